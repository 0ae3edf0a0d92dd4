#include "games/golf.h"

#include <array>
#include <cstdlib>

#include "games/rules.h"
#include "services/profile.h"

// --- constants ---

namespace {

constexpr int kCardsPerColumn = 5;
constexpr const char* kKingStopsKey = "KingStopsSequence";

}  // namespace

GameConstants GolfGameConstants() { return {"Golf", "Golf", 5, 52, 1005, 1}; }

GolfGame::GolfGame(const GameLayout& layout, GameHost& host, std::filesystem::path settingsFile)
    : SolitaireGame(GolfGameConstants(), layout, GolfMenu(), host, std::move(settingsFile)),
      stock_(Group(PileRole::Stock).front()),
      waste_(Group(PileRole::Waste).front()),
      columns_(Group(PileRole::Tableau)) {}

// --- deal ---

void GolfGame::Deal(bool replay, bool quiet) {
    UpdateScoreAndCaption();
    TakeDeck(stock_->Pile, replay, quiet, stock_);
    const bool animate = Animating(quiet);
    for (int pass = 0; pass < kCardsPerColumn; ++pass) {
        for (TCardPileView* column : columns_) {
            const CardRef card = stock_->Pile.Top();
            stock_->Pile.RemoveCard(card);
            card->FaceUp = true;
            column->Pile.AddCard(card);
            if (animate) column->Repaint();
        }
        if (animate) {
            stock_->Repaint();
            Play(Sound::Deal);
        }
    }
    RefreshStockHint();
    FinishDeal();
    // The deal turns the first stock card itself, and that turn counts as a move.
    TurnStockCard(*stock_, *waste_, !quiet);
    RefreshStockHint();
    UpdateScoreAndCaption();
    SetOptionEnabled(true);
}

// --- stock clicks ---

// A click on an empty stock turns nothing, yet play has begun all the same. The
// option is settled before the after-move step: a win may deal anew from there.
void GolfGame::StockClick() {
    TurnStockCard(*stock_, *waste_);
    RefreshStockHint();
    SetOptionEnabled(false);
    AfterMoveStep();
}

void GolfGame::RefreshStockHint() {
    stock_->ShowHint = !stock_->Pile.IsEmpty();
    stock_->Hint = stock_->ShowHint ? std::to_string(stock_->Pile.GetCardCount()) : std::string();
    stock_->Repaint();
}

void GolfGame::Click(TCardPileView& view) {
    if (&view == stock_) StockClick();
}

void GolfGame::KeyPress(char key) {
    if (key == ' ') StockClick();
}

// The stock plays while it holds a card; a column's top card plays when it fits.
std::vector<GameMove> GolfGame::ClickMoves() {
    std::vector<GameMove> moves;
    if (!stock_->Pile.IsEmpty()) moves.push_back({GameMove::Kind::Click, stock_});
    for (TCardPileView* column : columns_) {
        const CardRef top = column->Pile.Top();
        if (top && PlaysOnWaste(*top)) moves.push_back({GameMove::Kind::Click, column});
    }
    return moves;
}

// --- pick-up tests ---

// The left button plays a column card the moment it goes down, with or without Shift
// or Ctrl: Golf sends nothing home. Any press on a column card settles the King option.
void GolfGame::OnViewMouseDown(TCardPileView& view, MouseButton button, Modifiers modifiers) {
    if (view.Role == PileRole::Tableau && button == MouseButton::Left) {
        PressColumn(view);
        return;
    }
    SolitaireGame::OnViewMouseDown(view, button, modifiers);
}

void GolfGame::PressColumn(TCardPileView& column) {
    const CardRef card = column.PickedCard;
    if (!card) return;
    SetOptionEnabled(false);
    if (card != column.Pile.Top() || waste_->Pile.IsEmpty()) return;
    if (!PlaysOnWaste(*card)) {
        // It may be moved about, but it always comes back.
        column.DragPermitted = PickUpAllowed(column);
        return;
    }
    MoveTopCard(column, *waste_);
    AfterMoveStep();
}

// Only a column's top card that does not play can be lifted, and only while the
// waste holds a card.
bool GolfGame::PickUpAllowed(TCardPileView& source) {
    const CardRef& picked = source.PickedCard;
    return source.Role == PileRole::Tableau && picked && picked == source.Pile.Top() && picked->FaceUp &&
           !waste_->Pile.IsEmpty() && !PlaysOnWaste(*picked);
}

// One rank above or below the waste's top card, in any suit, with no wrap between
// Ace and King; nothing goes on a King while the King stops the sequence.
bool GolfGame::PlaysOnWaste(const TCard& card) const {
    const CardRef top = waste_->Pile.Top();
    return top && Follows(card, *top);
}

bool GolfGame::Follows(const TCard& card, const TCard& top) const {
    if (kingStops_ && rules::IsKing(top)) return false;
    return std::abs(card.Value - top.Value) == 1;
}

// --- drop tests ---

// No view runs a drop test (HasDropTest), and the base's would refuse anyway: there is
// no default destination, and a drag never completes.

// --- send home ---

// Golf sends nothing home and has no autoplay: the base's defaults.

// --- undo record kinds ---

// A card turned from the stock goes back face down; a played card back to its column.
UndoOutcome GolfGame::UndoLatest() {
    if (LatestRecord().source == stock_)
        TakeBackStockTurn();
    else
        TakeBackOneRecord();
    return {};
}

// --- hopeless positions ---

// Every column card must go onto the waste straight after a card it follows, and a
// card is followed straight away by one card at most; a stock card needs no card
// before it. So the column cards of any set of ranks need at least as many cards
// still to come, or on top of the waste now, that one of them could follow. Ranks a
// rank apart share no card to follow, and one two apart share the rank between, so
// the sets that tell are runs of every other rank.
bool GolfGame::CannotBeWon() const {
    std::array<int, RANK_COUNT> onColumns{};
    // Cards still to come, and the waste's top card, by rank: each may be followed once.
    std::array<int, RANK_COUNT> toFollow{};
    for (const TCardPileView* column : columns_)
        for (const CardRef& card : column->Pile.Cards) {
            ++onColumns[card->Value];
            ++toFollow[card->Value];
        }
    for (const CardRef& card : stock_->Pile.Cards) ++toFollow[card->Value];
    if (const CardRef top = waste_->Pile.Top()) ++toFollow[top->Value];

    constexpr int kEveryOther = 2;
    for (int first = 0; first < RANK_COUNT; ++first) {
        int needed = 0;
        int available = 0;
        int countedUpTo = -1;
        for (int last = first; last < RANK_COUNT; last += kEveryOther) {
            needed += onColumns[last];
            for (int before : {last - 1, last + 1})
                if (before > countedUpTo && before < RANK_COUNT && before >= 0 &&
                    Follows(TCard(0, last, true), TCard(0, before, true))) {
                    countedUpTo = before;
                    available += toFollow[before];
                }
            if (needed > available) return true;
        }
    }
    return false;
}

// --- score and caption ---

int GolfGame::ComputeScore() const { return waste_->Pile.GetCardCount(); }

// --- options ---

void GolfGame::ReadOptions(TProfile& profile) {
    SolitaireGame::ReadOptions(profile);
    kingStops_ = profile.ReadBoolean(kKingStopsKey).value_or(true);
    MenuItem(kKingStopsSequence)->Checked = kingStops_;
}

void GolfGame::GameCommand(Command command) {
    if (command != kKingStopsSequence) return;
    TMenuItem* item = MenuItem(kKingStopsSequence);
    item->Checked = !item->Checked;
    Profile().WriteBoolean(kKingStopsKey, item->Checked);
    kingStops_ = item->Checked;
}

// The option may change after each deal until play has begun.
void GolfGame::SetOptionEnabled(bool enabled) { MenuItem(kKingStopsSequence)->Enabled = enabled; }

// Only the top card of a column plays, wherever the column stands.
bool GolfGame::Interchangeable(PileRole role) const { return role == PileRole::Tableau; }

// A card on the waste is out of play for good; only the top one takes the next.
bool GolfGame::OnlyTopCardPlays(const TCardPileView& view) const { return &view == waste_; }
