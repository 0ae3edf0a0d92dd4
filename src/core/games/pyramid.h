#pragma once

#include <vector>

#include "games/protocol.h"

// Pyramid: 28 cards face up in seven rows, a stock turned one card at a time onto a
// play pile, three passes through it. Two free cards adding up to 13 go to the discard
// pile together, a King alone; the game is won when all 52 are there. A card is freed
// once both cards that overlap it are gone.
class PyramidGame : public SolitaireGame {
  public:
    static constexpr int kPyramidCards = 28;
    static constexpr int kRows = 7;
    static constexpr int kPasses = 3;

    PyramidGame(const GameLayout& layout, GameHost& host, std::filesystem::path settingsFile);

    // A left click on the stock, the middle button anywhere, or the space bar.
    void TurnStock();
    // Which time through the stock, 1 to 3.
    int Pass() const { return pass_; }

    void Click(TCardPileView& view) override;
    void KeyPress(char key) override;
    bool UsesKey(char key) const override { return key == ' '; }

    // View n of the pyramid, 1 to 28, counted row by row from the apex.
    TCardPileView& PyramidView(int n) const {
        return *pyramid_.at(static_cast<std::size_t>(n - 1));
    }
    TCardPileView& StockView() const { return *stock_; }
    TCardPileView& PlayView() const { return *play_; }
    TCardPileView& WasteView() const { return *waste_; }
    TCardPileView& DiscardView() const { return *discard_; }

    // The pyramid's shape: the row of view n, and the views that overlap it (none in
    // the bottom row) or that it overlaps (none at the apex).
    static int RowOf(int n);
    static const std::vector<int>& CoveringViews(int n);
    static std::vector<int> CoveredViews(int n);
    std::vector<int> PlayState() const override;
    void SetPlayState(const std::vector<int>& state) override;
    // Pairs make thirteen whatever their suits.
    bool SuitsPlay() const override { return false; }
    bool CannotBeWon() const override;

  protected:
    void Deal(bool replay, bool quiet) override;
    bool PickUpAllowed(TCardPileView& source) override;
    bool Accepts(TCardPileView& target, TCardPileView& source, const TCardPile& moving) override;
    void CompleteDrag(TCardPileView& source, TCardPileView& destination,
                      const TCardPile& moving) override;
    void SendHome(TCardPileView& pile) override;
    int ComputeScore() const override;

    bool HasDropTest(const TCardPileView& view) const override;
    DragRules DragBehaviour() const override { return {false, true}; }
    void DragStarted(TCardPileView& source) override;
    void DragEnded(TCardPileView& source) override;
    std::vector<GameMove> ClickMoves() override;
    void MiddleButton(TCardPileView*) override { TurnStock(); }
    UndoOutcome UndoLatest() override;
    bool UndoSoundsFirst() const override { return true; }
    void AfterUndo() override { UpdateStock(); }
    void OnWin() override;

  private:
    int NumberOf(const TCardPileView& view) const;
    bool InPyramid(const TCardPileView& view) const { return NumberOf(view) > 0; }
    bool Free(const TCardPileView& view) const;
    void UpdateAvailability();
    void RemoveFromTable(TCardPileView& view);
    void RestoreToTable(TCardPileView& view);
    void RepaintAround(const TCardPileView& view);
    void DiscardPartner(TCardPileView& target);
    void UpdateStock();
    void ShowPass();
    // The kinds of record one Undo tells apart.
    enum class RecordKind { None, Removal, StockTurn, NewPass, PlayCardAside };
    RecordKind KindOf(const UndoRecord& record) const;
    void TakeBackRemoval();
    void TakeBackNewPass();

    std::vector<TCardPileView*> pyramid_;
    TCardPileView* stock_;
    TCardPileView* play_;
    TCardPileView* waste_;
    TCardPileView* discard_;
    int pass_ = 1;
};

GameConstants PyramidGameConstants();

// The two tables of the Pyramid window and its popup menu.
const GameLayout& PyramidLargeLayout();
const GameLayout& PyramidSmallLayout();
MenuTable PyramidMenu();
