#pragma once

#include <optional>

#include "games/protocol.h"

// Where the Klondike games part ways; everything else they play alike.
struct KlondikeRules {
    GameConstants constants;
    // Columns dealt 1, 2, ... cards, the top one face up.
    int columns;
    // The stock view's card offsets while the deal is being laid, and in play.
    float dealingXOffset, dealingYOffset;
    float stockXOffset, stockYOffset;
    // How often the waste may go back into the stock in Draw One; unlimited when
    // absent. Draw Three never has a limit.
    std::optional<int> drawOneRedeals;
};

// Klondike: seven columns, four foundations built up by suit, and a stock turned onto
// the waste one or three cards at a time with unlimited redeals. Double Klondike is
// the same game with two decks and other numbers.
class KlondikeGame : public SolitaireGame {
public:
    // The menu commands of this game's own.
    static constexpr Command kDrawThree = OwnCommand(0);
    static constexpr Command kDrawOne = OwnCommand(1);
    KlondikeGame(const KlondikeRules& rules, const GameLayout& layout, GameHost& host,
                 std::filesystem::path settingsFile);
    KlondikeGame(const GameLayout& layout, GameHost& host, std::filesystem::path settingsFile);

    void StockClick();
    void SetDrawMode(bool drawThree);
    bool DrawThree() const { return drawThree_; }
    int RedealCount() const { return redealCount_; }

    void Click(TCardPileView& view) override;
    void KeyPress(char key) override;
    bool UsesKey(char key) const override { return key == ' '; }

    TCardPileView& StockView() const { return *stock_; }
    TCardPileView& WasteView() const { return *waste_; }
    TCardPileView& RecycleView() const { return *recycle_; }
    const std::vector<TCardPileView*>& Foundations() const { return foundations_; }
    const std::vector<TCardPileView*>& Columns() const { return columns_; }
    std::vector<int> PlayState() const override;
    void SetPlayState(const std::vector<int>& state) override;
    bool Interchangeable(PileRole role) const override;
    bool StockComesRound() const override { return !RedealsUsedUp(); }
    bool HomeSafeOnceLowerRanksAre() const override { return true; }
    bool MayBuildOn(const TCard& card, const TCard& base) const override;
    std::vector<int> RuleState() const override;
    bool CannotBeWon() const override;

protected:
    void Deal(bool replay, bool quiet) override;
    bool PickUpAllowed(TCardPileView& source) override;
    bool Accepts(TCardPileView& target, TCardPileView& source, const TCardPile& moving) override;
    TCardPileView* DefaultDestination(TCardPileView& source, const TCardPile& moving) override;
    void CompleteDrag(TCardPileView& source, TCardPileView& destination, const TCardPile& moving) override;
    void SendHome(TCardPileView& pile) override;
    void AutoplayPass() override;
    bool AutoplaySendsHome(const TCard& top) const override;
    UndoOutcome UndoLatest() override;
    std::vector<GameMove> ClickMoves() override;
    void AfterUndo() override { UpdateStockState(); }
    void OnWin() override;
    int ComputeScore() const override;
    void ReadOptions(TProfile& profile) override;
    void GameCommand(Command command) override;
    void MiddleButton(TCardPileView*) override { StockClick(); }

private:
    int DrawCount() const { return drawThree_ ? 3 : 1; }
    bool RedealsUsedUp() const;
    void Recycle();
    void MoveWasteBatchToRecycle();
    void RefillWaste();
    void UpdateStockState();
    // The kinds of record one Undo tells apart.
    enum class RecordKind { None, TurnedCard, Draw, Recycle, Refill, WasteBatch, Move };
    RecordKind KindOf(const UndoRecord& record) const;
    bool TakeBackMove();
    void SetStockOffsets(float x, float y);

    TCardPileView* stock_;
    TCardPileView* waste_;
    TCardPileView* recycle_;
    std::vector<TCardPileView*> foundations_;
    std::vector<TCardPileView*> columns_;
    KlondikeRules rules_;
    bool drawThree_ = true;
    int redealCount_ = 0;
};

KlondikeRules KlondikeGameRules();

// The two tables of the Klondike window; the popup menu serves Double Klondike too.
const GameLayout& KlondikeLargeLayout();
const GameLayout& KlondikeSmallLayout();
MenuTable KlondikeMenu();
