#pragma once

#include <vector>

#include "games/protocol.h"

// Spider: two decks on ten columns, built down by rank whatever the suit; a run of
// thirteen in one suit, King to Ace, goes to one of eight foundations. The stock is
// dealt out a row of ten at a time. No send home and no autoplay.
class SpiderGame : public SolitaireGame {
  public:
    // The menu commands of this game's own.
    static constexpr Command kSameSuitMoves = OwnCommand(0);
    SpiderGame(const GameLayout& layout, GameHost& host, std::filesystem::path settingsFile);

    // Deals a row of ten from the stock, when no column stands empty.
    void StockClick();
    // The "Same Suit Moves" option: runs of one suit only are lifted together.
    bool SameSuitMoves();

    void Click(TCardPileView& view) override;
    void KeyPress(char key) override;
    bool UsesKey(char key) const override { return key == ' '; }

    TCardPileView& StockView() const { return *stock_; }
    const std::vector<TCardPileView*>& Foundations() const { return foundations_; }
    const std::vector<TCardPileView*>& Columns() const { return columns_; }
    bool Interchangeable(PileRole role) const override;

  protected:
    void Deal(bool replay, bool quiet) override;
    bool PickUpAllowed(TCardPileView& source) override;
    bool Accepts(TCardPileView& target, TCardPileView& source, const TCardPile& moving) override;
    TCardPileView* DefaultDestination(TCardPileView& source, const TCardPile& moving) override;
    void CompleteDrag(TCardPileView& source, TCardPileView& destination,
                      const TCardPile& moving) override;
    UndoOutcome UndoLatest() override;
    std::vector<GameMove> ClickMoves() override;
    void AfterUndo() override { UpdateStockHint(); }
    int ComputeScore() const override;
    void ReadOptions(TProfile& profile) override;
    void GameCommand(Command command) override;
    void MiddleButton(TCardPileView*) override { StockClick(); }
    void OnViewMouseDown(TCardPileView& view, MouseButton button, Modifiers modifiers) override;

  private:
    bool AnyColumnEmpty() const;
    void UpdateStockHint();
    void ToggleSameSuit();
    void SettleSameSuitOption();
    void TakeBackStockRow();

    TCardPileView* stock_;
    std::vector<TCardPileView*> foundations_;
    std::vector<TCardPileView*> columns_;
};

GameConstants SpiderGameConstants();

// The two tables of the Spider window and its popup menu.
const GameLayout& SpiderLargeLayout();
const GameLayout& SpiderSmallLayout();
MenuTable SpiderMenu();
