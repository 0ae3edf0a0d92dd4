#pragma once

#include <vector>

#include "games/protocol.h"

// Queen of Italy: two decks, a terrace of eleven face-up cards that only go home, nine
// columns built down in alternating colours round the corner, a stock turned one card
// at a time, and eight foundations that start from a base value the player chooses
// from the four dealt column cards before play begins.
class QueenItalyGame : public SolitaireGame {
public:
    QueenItalyGame(const GameLayout& layout, GameHost& host, std::filesystem::path settingsFile);

    void StockClick();
    bool BaseChosen() const { return baseChosen_; }
    int BaseValue() const { return baseValue_; }
    // The waste has been turned over into the stock, and not taken back.
    bool Redealt() const { return redeals_ > 0; }

    void Click(TCardPileView& view) override;
    void KeyPress(char key) override;
    bool UsesKey(char key) const override { return key == ' '; }

    TCardPileView& StockView() const { return *stock_; }
    TCardPileView& WasteView() const { return *waste_; }
    TCardPileView& TerraceView() const { return *terrace_; }
    const std::vector<TCardPileView*>& Foundations() const { return foundations_; }
    const std::vector<TCardPileView*>& Columns() const { return columns_; }
    std::vector<int> PlayState() const override;
    void SetPlayState(const std::vector<int>& state) override;

protected:
    void Deal(bool replay, bool quiet) override;
    bool PickUpAllowed(TCardPileView& source) override;
    bool Accepts(TCardPileView& target, TCardPileView& source, const TCardPile& moving) override;
    TCardPileView* DefaultDestination(TCardPileView& source, const TCardPile& moving) override;
    void CompleteDrag(TCardPileView& source, TCardPileView& destination, const TCardPile& moving) override;
    void SendHome(TCardPileView& pile) override;
    bool AutoplaySendsHome(const TCard& top) const override;
    int ComputeScore() const override;

    std::vector<GameMove> ClickMoves() override;
    void OnViewMouseDown(TCardPileView& view, MouseButton button, Modifiers modifiers) override;
    void MiddleButton(TCardPileView*) override { StockClick(); }
    UndoOutcome UndoLatest() override;
    void AfterUndo() override;
    void FitBeforeShowing(TCardPileView& pile) override;

private:
    void ChooseBase(TCardPileView& column);
    bool StockClickPlays() const;
    void Redeal();
    bool FitsFoundation(const TCard& card, const TCardPile& foundation) const;
    TCardPileView* HomeFor(const TCard& card) const;
    void UpdateStockHint();
    void FitWasteFan();

    TCardPileView* stock_;
    TCardPileView* waste_;
    TCardPileView* terrace_;
    std::vector<TCardPileView*> foundations_;
    std::vector<TCardPileView*> columns_;
    float wasteXOffset_;
    bool baseChosen_ = false;
    int baseValue_ = CV_ACE;
    int redeals_ = 0;
};

GameConstants QueenItalyConstants();

const GameLayout& QueenItalyLargeLayout();
const GameLayout& QueenItalySmallLayout();
MenuTable QueenItalyMenu();
