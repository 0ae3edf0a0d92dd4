#pragma once

#include <memory>
#include <vector>

#include "games/protocol.h"

// Where the Forty Thieves games part ways; everything else they play alike.
struct FortyThievesRules {
    GameConstants constants;
    // Rows dealt across the ten columns.
    int dealtRows;
    // The first row is dealt face down and its cards are the columns' base cards: while
    // the stock lasts nothing builds on a base card, it never moves to another column,
    // and an emptied column is refilled from the stock at once.
    bool baseCards;
    // Columns build down in the card's own suit; otherwise in any suit but its own.
    bool buildsInSuit;
    // A card dragged over the stock may land (on the destination found so far).
    bool stockTakesDrags;
    // The popup menu; with a "Peek1" item the game shows the stock's next card on request.
    MenuTable menu;
};

// Forty Thieves: ten columns built down by suit, a stock turned one card at a time onto
// the waste with no redeal, and eight foundations built up by suit. Only single cards
// move. Indian Patience is the same game with base cards, refills and another building
// rule.
class FortyThievesGame : public SolitaireGame {
  public:
    // The menu commands of this game's own.
    static constexpr Command kPeek = OwnCommand(0);
    static constexpr int kColumns = 10;

    FortyThievesGame(const FortyThievesRules& rules, const GameLayout& layout, GameHost& host,
                     std::filesystem::path settingsFile);

    void StockClick();
    // Shows the peek window with the stock's next card.
    void Peek();

    void Click(TCardPileView& view) override;
    void KeyPress(char key) override;
    bool UsesKey(char key) const override { return key == ' '; }
    void MenuOpening() override;

    TCardPileView& StockView() const { return *stock_; }
    TCardPileView& WasteView() const { return *waste_; }
    const std::vector<TCardPileView*>& Foundations() const { return foundations_; }
    const std::vector<TCardPileView*>& Columns() const { return columns_; }
    // The card recorded as the bottom of column n (from 1), while base cards are remembered.
    CardRef BaseCard(int column) const;
    std::vector<int> PlayState() const override;
    void SetPlayState(const std::vector<int>& state) override;
    bool Interchangeable(PileRole role) const override;
    bool HomeSafeOnceLowerRanksAre() const override { return true; }
    bool MayBuildOn(const TCard& card, const TCard& base) const override { return Builds(card, base); }

  protected:
    void Deal(bool replay, bool quiet) override;
    bool PickUpAllowed(TCardPileView& source) override;
    bool Accepts(TCardPileView& target, TCardPileView& source, const TCardPile& moving) override;
    TCardPileView* DefaultDestination(TCardPileView& source, const TCardPile& moving) override;
    void CompleteDrag(TCardPileView& source, TCardPileView& destination,
                      const TCardPile& moving) override;
    void SendHome(TCardPileView& pile) override;
    bool AutoplaySendsHome(const TCard& top) const override;
    UndoOutcome UndoLatest() override;
    void AfterUndo() override;
    std::vector<GameMove> ClickMoves() override;
    bool DropLandsOver(const TCardPileView& view) const override;
    int ComputeScore() const override;
    void GameCommand(Command command) override;
    void MiddleButton(TCardPileView*) override { StockClick(); }

  private:
    bool Builds(const TCard& card, const TCard& onto) const;
    bool IsBaseCard(const CardRef& card) const;
    bool HasPeek() { return MenuItem(kPeek) != nullptr; }
    void RefillEmptyColumns();
    void UpdateBaseCards();
    void ForgetBaseCards();
    void UpdateStockHint();
    void FollowStockWithPeek();

    TCardPileView* stock_;
    TCardPileView* waste_;
    std::vector<TCardPileView*> foundations_;
    std::vector<TCardPileView*> columns_;
    FortyThievesRules rules_;
    // Remembered, not kept: a base card lives in its pile.
    std::vector<std::weak_ptr<TCard>> baseCards_;
};

FortyThievesRules FortyThievesGameRules();

const GameLayout& FortyThievesLargeLayout();
const GameLayout& FortyThievesSmallLayout();
MenuTable FortyThievesMenu();
