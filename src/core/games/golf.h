#pragma once

#include <vector>

#include "games/protocol.h"

// Golf: seven columns of five face-up cards and a stock, every card to go onto one
// waste pile, a rank above or below the waste's top card. Played by clicks: a press
// on a column's top card plays it when it fits, and no pile ever takes a dragged card.
class GolfGame : public SolitaireGame {
public:
    // The menu commands of this game's own.
    static constexpr Command kKingStopsSequence = OwnCommand(0);
    GolfGame(const GameLayout& layout, GameHost& host, std::filesystem::path settingsFile);

    // The stock clicked (also the middle button anywhere and Space).
    void StockClick();
    bool KingStops() const { return kingStops_; }

    void Click(TCardPileView& view) override;
    void KeyPress(char key) override;
    bool UsesKey(char key) const override { return key == ' '; }

    TCardPileView& StockView() const { return *stock_; }
    TCardPileView& WasteView() const { return *waste_; }
    const std::vector<TCardPileView*>& Columns() const { return columns_; }
    bool Interchangeable(PileRole role) const override;
    bool OnlyTopCardPlays(const TCardPileView& view) const override;
    // Cards play by rank alone.
    bool SuitsPlay() const override { return false; }
    bool CannotBeWon() const override;

protected:
    void Deal(bool replay, bool quiet) override;
    bool PickUpAllowed(TCardPileView& source) override;
    bool HasDropTest(const TCardPileView&) const override { return false; }
    void OnViewMouseDown(TCardPileView& view, MouseButton button, Modifiers modifiers) override;
    void MiddleButton(TCardPileView*) override { StockClick(); }
    std::vector<GameMove> ClickMoves() override;
    UndoOutcome UndoLatest() override;
    void AfterUndo() override { RefreshStockHint(); }
    int ComputeScore() const override;
    void ReadOptions(TProfile& profile) override;
    void GameCommand(Command command) override;

private:
    void PressColumn(TCardPileView& column);
    bool PlaysOnWaste(const TCard& card) const;
    bool Follows(const TCard& card, const TCard& top) const;
    void RefreshStockHint();
    void SetOptionEnabled(bool enabled);

    TCardPileView* stock_;
    TCardPileView* waste_;
    std::vector<TCardPileView*> columns_;
    bool kingStops_ = true;
};

GameConstants GolfGameConstants();

// The two tables of the Golf window and its popup menu.
const GameLayout& GolfLargeLayout();
const GameLayout& GolfSmallLayout();
MenuTable GolfMenu();
