#pragma once

#include <vector>

#include "games/protocol.h"

// Montana: the whole deck dealt face up into four rows of thirteen cells, the Aces
// taken out to leave four gaps. A gap takes the card one higher in suit than its left
// neighbour, a gap in the first column takes a Two; each row is to run Two to King.
// Played by clicks: a card jumps to the gap where it belongs, a gap fetches its card.
class MontanaGame : public SolitaireGame {
  public:
    // The menu commands of this game's own.
    static constexpr Command kShuffleRemaining = OwnCommand(0);
    static constexpr int kRows = 4;
    static constexpr int kColumns = 13;

    MontanaGame(const GameLayout& layout, GameHost& host, std::filesystem::path settingsFile);

    // The cell in `row` and `column`, both counted from 1.
    TCardPileView& Cell(int row, int column) const;
    // Every cell, row by row: CardPileView1 to CardPileView52.
    const std::vector<TCardPileView*>& Cells() const { return cells_; }
    // Where the Aces wait, out of play and out of sight.
    TCardPileView& DiscardView() const { return *discard_; }
    int ShuffleCount() const { return shuffleCount_; }
    std::vector<int> PlayState() const override;
    void SetPlayState(const std::vector<int>& state) override;
    bool ChanceLeft() const override;

  protected:
    void Deal(bool replay, bool quiet) override;
    bool PickUpAllowed(TCardPileView& source) override;
    bool Accepts(TCardPileView& target, TCardPileView& source, const TCardPile& moving) override;
    void SendHome(TCardPileView& pile) override;
    int ComputeScore() const override;
    void OnViewMouseDown(TCardPileView& view, MouseButton button, Modifiers modifiers) override;
    std::vector<GameMove> ClickMoves() override;
    void OnWin() override;
    void GameCommand(Command command) override;

  private:
    static int RowOf(const TCardPileView& cell);
    static int ColumnOf(const TCardPileView& cell);
    CardRef LeftNeighbourCard(const TCardPileView& cell) const;
    TCardPileView* CellHolding(int suit, int value) const;
    // The gap a click on this card sends it to; none when it has nowhere to go.
    TCardPileView* GapFor(const TCard& card) const;
    // The cell whose card a click on this gap brings; none when nothing may come.
    TCardPileView* CardFor(const TCardPileView& gap) const;
    bool SendToGap(TCardPileView& cell);
    void FillGap(TCardPileView& gap);
    // The cards in place at the start of the row: a Two and its suit upward.
    int RunLength(int row) const;
    void ShuffleRemaining();

    std::vector<TCardPileView*> cells_;
    TCardPileView* discard_;
    int shuffleCount_ = 0;
};

GameConstants MontanaGameConstants();

// The two tables of the Montana window and its popup menu.
const GameLayout& MontanaLargeLayout();
const GameLayout& MontanaSmallLayout();
MenuTable MontanaMenu();
