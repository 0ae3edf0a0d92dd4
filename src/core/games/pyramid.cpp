#include "games/pyramid.h"

#include <algorithm>
#include <array>
#include <string>

#include "games/rules.h"

// --- constants ---

namespace {

// The stock is laid squarer while the deal takes its cards, then shows its depth.
constexpr float kDealingStockYOffset = 0.2f;
constexpr float kStockYOffset = 0.6f;
constexpr std::array<const char*, PyramidGame::kPasses> kPassLabels = {"First Pass", "Second Pass",
                                                                       "Third Pass"};

// On the rank values from the Ace at 0, cards worth 13 between them add up to 11.
constexpr int kPairValueSum = 13 - 2;

bool PairsTo13(const TCard& a, const TCard& b) {
    return a.Value + b.Value == kPairValueSum;
}

int FirstOfRow(int row) {
    return row * (row - 1) / 2 + 1;
}

}  // namespace

GameConstants PyramidGameConstants() {
    return {"Pyramid", "Pyramid", 5, 52, 1009, 1};
}

PyramidGame::PyramidGame(const GameLayout& layout, GameHost& host,
                         std::filesystem::path settingsFile)
    : SolitaireGame(PyramidGameConstants(), layout, PyramidMenu(), host, std::move(settingsFile)),
      pyramid_(Group(PileRole::Tableau)),
      stock_(Group(PileRole::Stock).front()),
      play_(Group(PileRole::Reserve).front()),
      waste_(Group(PileRole::Waste).front()),
      discard_(Group(PileRole::Foundation).front()) {
    // A removal is made by the game, which sends both cards to the discard pile.
    for (TCardPileView* view : pyramid_) view->ManualDrop = true;
    play_->ManualDrop = true;
    waste_->ManualDrop = true;
}

int PyramidGame::RowOf(int n) {
    int row = 1;
    while (FirstOfRow(row + 1) <= n) ++row;
    return row;
}

// The shape never changes, and the table's free cards are worked out after every
// move: each card's overlapping views are worked out once.
const std::vector<int>& PyramidGame::CoveringViews(int n) {
    static const std::vector<std::vector<int>> covering = [] {
        std::vector<std::vector<int>> views(kPyramidCards + 1);
        for (int k = 1; k <= kPyramidCards; ++k)
            if (const int row = RowOf(k); row != kRows) views[static_cast<std::size_t>(k)] = {k + row, k + row + 1};
        return views;
    }();
    return covering.at(static_cast<std::size_t>(n));
}

std::vector<int> PyramidGame::CoveredViews(int n) {
    const int row = RowOf(n);
    const int position = n - FirstOfRow(row) + 1;
    std::vector<int> covered;
    if (position >= 2) covered.push_back(n - row);
    if (position <= row - 1) covered.push_back(n - row + 1);
    return covered;
}

int PyramidGame::NumberOf(const TCardPileView& view) const {
    return view.Role == PileRole::Tableau ? view.Number : 0;
}

// --- deal ---

void PyramidGame::Deal(bool replay, bool quiet) {
    UpdateScoreAndCaption();
    stock_->YOffset = kDealingStockYOffset;
    TakeDeck(stock_->Pile, replay, quiet);
    const bool animate = Animating(quiet);
    for (int n = 1; n <= kPyramidCards; ++n) {
        TCardPileView& view = PyramidView(n);
        const CardRef card = stock_->Pile.Top();
        stock_->Pile.RemoveCard(card);
        card->FaceUp = true;
        // Each row lies over the lower part of the row above.
        view.BringToFront();
        view.Visible = true;
        view.AllowDrag = RowOf(n) == kRows;
        view.Pile.AddCard(card);
        if (animate) {
            view.Repaint();
            stock_->Repaint();
        }
    }
    if (animate) Play(Sound::Deal);
    stock_->YOffset = kStockYOffset;
    pass_ = 1;
    ShowPass();
    FinishDeal();
    UpdateStock();
}

// --- stock clicks ---

// A play card left over goes to the waste first, so at the end of a pass it takes
// part in the next one. A click that finds nothing to turn has moved only that card.
void PyramidGame::TurnStock() {
    if (const CardRef card = play_->Pile.Top()) {
        play_->Pile.RemoveCard(card);
        waste_->Pile.AddCard(card);
        Undoes().RecordCard(play_, waste_, card);
        play_->Repaint();
        waste_->Repaint();
    }
    auto turnTopCard = [this] {
        const CardRef card = stock_->Pile.Top();
        stock_->Pile.RemoveCard(card);
        card->FaceUp = true;
        play_->Pile.AddCard(card);
        Undoes().RecordCard(stock_, play_, card);
        play_->Repaint();
    };
    if (!stock_->Pile.IsEmpty()) {
        turnTopCard();
        CountMove();
    } else if (pass_ < kPasses && !waste_->Pile.IsEmpty()) {
        // The waste turned over becomes the stock, the card that went there first on top.
        Undoes().RecordPile(waste_, stock_, waste_->Pile);
        stock_->Pile.AddPile(waste_->Pile);
        stock_->Pile.Flip();
        waste_->Pile.Empty(false);
        waste_->Repaint();
        ++pass_;
        turnTopCard();
    } else {
        return;
    }
    ShowPass();
    Play(Sound::Stock);
    AfterMoveStep();
    UpdateStock();
}

void PyramidGame::Click(TCardPileView& view) {
    if (&view == stock_) TurnStock();
}

void PyramidGame::KeyPress(char key) {
    if (key == ' ') TurnStock();
}

// The stock click plays while it turns a card, starts a pass or moves the play card.
std::vector<GameMove> PyramidGame::ClickMoves() {
    const bool passLeft = pass_ < kPasses && !waste_->Pile.IsEmpty();
    if (stock_->Pile.IsEmpty() && play_->Pile.IsEmpty() && !passLeft) return {};
    return {{GameMove::Kind::Click, stock_}};
}

void PyramidGame::UpdateStock() {
    const bool empty = stock_->Pile.IsEmpty();
    stock_->ShowHint = !empty;
    if (!empty) stock_->Hint = std::to_string(stock_->Pile.GetCardCount());
    stock_->State = empty && pass_ >= kPasses ? FS_BLANK : FS_RECYCLE;
    stock_->Repaint();
}

void PyramidGame::ShowPass() {
    Host().SetTableLabel(kPassLabels[static_cast<std::size_t>(pass_ - 1)]);
}

// --- pick-up tests ---

// Only a free card lifts: the pyramid views that nothing overlaps any more (their
// AllowDrag), and the top cards of the play pile and the waste.
bool PyramidGame::PickUpAllowed(TCardPileView& source) {
    return source.PickedCard == source.Pile.Top();
}

bool PyramidGame::Free(const TCardPileView& view) const {
    if (InPyramid(view)) return view.AllowDrag;
    return &view == play_ || &view == waste_;
}

// A pyramid card is free once both cards overlapping it are gone.
void PyramidGame::UpdateAvailability() {
    for (int n = 1; n <= kPyramidCards; ++n) {
        const std::vector<int>& covering = CoveringViews(n);
        PyramidView(n).AllowDrag = std::all_of(covering.begin(), covering.end(), [this](int k) {
            return PyramidView(k).Pile.IsEmpty();
        });
    }
}

// --- hopeless positions ---

namespace {

// Whether pyramid view `k` lies under view `n`, overlapped by it or by a card that it
// overlaps: each row up, the cards under a card reach one place further left.
bool LiesUnder(int k, int n) {
    const int row = PyramidGame::RowOf(n);
    const int rowOfK = PyramidGame::RowOf(k);
    const int position = n - FirstOfRow(row) + 1;
    const int positionOfK = k - FirstOfRow(rowOfK) + 1;
    return rowOfK < row && positionOfK >= position - (row - rowOfK) && positionOfK <= position;
}

}  // namespace

// A pyramid card goes only beside a free card that makes 13 with it, and none of the
// cards under it is free while it stays: a card whose every partner left lies under it
// can never go.
bool PyramidGame::CannotBeWon() const {
    // By rank: how many cards are left off the pyramid, and where the pyramid's lie.
    std::array<int, RANK_COUNT> offPyramid{};
    // One deck holds a card of each suit. A table laid out with more (a test's) has the
    // cards past those taken as lying off the pyramid, which can only call less lost.
    std::array<std::array<int, SUIT_COUNT>, RANK_COUNT> inPyramid{};
    std::array<int, RANK_COUNT> countInPyramid{};
    for (const auto& view : Views()) {
        if (view.get() == discard_ || InPyramid(*view)) continue;
        for (const CardRef& card : view->Pile.Cards) ++offPyramid[card->Value];
    }
    for (int n = 1; n <= kPyramidCards; ++n) {
        const CardRef card = PyramidView(n).Pile.Top();
        if (!card) continue;
        int& count = countInPyramid[card->Value];
        if (count < SUIT_COUNT)
            inPyramid[card->Value][count++] = n;
        else
            ++offPyramid[card->Value];
    }

    for (int n = 1; n <= kPyramidCards; ++n) {
        const CardRef card = PyramidView(n).Pile.Top();
        if (!card || rules::IsKing(*card)) continue;
        const int partner = kPairValueSum - card->Value;
        if (offPyramid[partner] > 0) continue;
        const auto partners = inPyramid[partner].begin();
        if (std::all_of(partners, partners + countInPyramid[partner], [n](int k) { return LiesUnder(k, n); }))
            return true;
    }
    return false;
}

// --- drop tests ---

bool PyramidGame::HasDropTest(const TCardPileView& view) const {
    return InPyramid(view) || &view == play_ || &view == waste_ || &view == discard_;
}

// The discard pile takes a King alone; a free card takes the card that makes 13 with
// it. While the waste's top card is dragged, the card beneath is its possible partner.
bool PyramidGame::Accepts(TCardPileView& target, TCardPileView&, const TCardPile& moving) {
    if (moving.GetCardCount() != 1) return false;
    const CardRef& card = moving.Top();
    if (&target == discard_) return rules::IsKing(*card);
    const CardRef& partner = target.Pile.Top();
    return partner && Free(target) && PairsTo13(*card, *partner);
}

// --- default destination ---

// None (the base's): a card lands only on the pile under the pointer.

// A pyramid card's view is away while its card is dragged, so the cards it overlapped
// show whole; it comes back, on top of its neighbours, when the card does.
void PyramidGame::DragStarted(TCardPileView& source) {
    if (!InPyramid(source)) return;
    source.Visible = false;
    source.Repaint();
    RepaintAround(source);
}

void PyramidGame::DragEnded(TCardPileView& source) {
    if (!InPyramid(source) || source.Pile.IsEmpty()) return;
    RestoreToTable(source);
    RepaintAround(source);
}

// --- complete drag ---

// The dragged card is still in its source's drag pile, or back on the waste when it
// was dropped on the card beneath it: either way it goes to the discard pile first,
// then its partner, each recorded as its own move of one Undo.
void PyramidGame::CompleteDrag(TCardPileView& source, TCardPileView& destination,
                               const TCardPile& moving) {
    for (const CardRef& card : moving.Cards) source.Pile.RemoveCard(card);
    source.DragPile.Empty(false);
    discard_->Pile.AddPile(moving);
    Undoes().RecordPile(&source, discard_, moving);
    const bool pair = &destination != discard_;
    if (pair) DiscardPartner(destination);
    if (InPyramid(source))
        RemoveFromTable(source);
    else
        source.Repaint();
    UpdateAvailability();
    discard_->Repaint();
    if (InPyramid(source)) RepaintAround(source);
    if (pair && InPyramid(destination)) RepaintAround(destination);
    CountMove();
    Play(pair && InPyramid(destination) ? Sound::AutoplayAsync : Sound::Autoplay);
    AfterMoveStep();
}

void PyramidGame::DiscardPartner(TCardPileView& target) {
    const CardRef card = target.Pile.Top();
    if (InPyramid(target)) {
        Undoes().RecordPile(&target, discard_, target.Pile);
        target.Pile.Empty(false);
        RemoveFromTable(target);
    } else {
        Undoes().RecordCard(&target, discard_, card);
        target.Pile.RemoveCard(card);
        target.Repaint();
    }
    discard_->Pile.AddCard(card);
}

// A removed card's view leaves the table under its neighbours; the undo brings it back
// over them.
void PyramidGame::RemoveFromTable(TCardPileView& view) {
    view.SendToBack();
    view.Visible = false;
    view.Repaint();
}

void PyramidGame::RestoreToTable(TCardPileView& view) {
    view.BringToFront();
    view.Visible = true;
    view.Repaint();
}

// The rows overlap, so the views from the row above a changed card down to the
// bottom row are drawn again.
void PyramidGame::RepaintAround(const TCardPileView& view) {
    const int from = FirstOfRow(std::max(1, RowOf(NumberOf(view)) - 1));
    for (int n = from; n <= kPyramidCards; ++n)
        if (PyramidView(n).Visible) PyramidView(n).Invalidate();
}

// --- send home ---

// A free King goes to the discard pile at a double-click or a Shift or Ctrl click,
// silently. Anything else stays.
void PyramidGame::SendHome(TCardPileView& pile) {
    const CardRef card = pile.Pile.Top();
    if (!card || Won()) return;
    if (Free(pile) && rules::IsKing(*card)) {
        pile.Pile.RemoveCard(card);
        discard_->Pile.AddCard(card);
        Undoes().RecordCard(&pile, discard_, card);
        if (InPyramid(pile)) {
            RemoveFromTable(pile);
            UpdateAvailability();
            RepaintAround(pile);
        } else {
            pile.Repaint();
        }
        discard_->Repaint();
        CountMove();
    }
    AfterMoveStep();
}

// --- autoplay candidates ---

// Pyramid has no autoplay.

// --- undo record kinds ---

// One Undo takes back one action with all its records: a pair (two records to the
// discard pile), a King (one), a stock turn with the play card it moved to the waste,
// a new pass with the waste it turned over, or a click that only moved the play card.
UndoOutcome PyramidGame::UndoLatest() {
    const UndoRecord record = LatestRecord();
    switch (KindOf(record)) {
    case RecordKind::Removal: {
        // Nothing pairs with a King, so a King's record stands alone.
        const bool king = rules::IsKing(*record.cards->Bottom());
        TakeBackRemoval();
        if (!king) TakeBackRemoval();
        return {};
    }
    case RecordKind::StockTurn: {
        TakeBackStockTurn();
        UndoOutcome outcome;
        if (KindOf(LatestRecord()) == RecordKind::NewPass) {
            TakeBackNewPass();
            outcome.movesTakenBack = 0;
        }
        if (KindOf(LatestRecord()) == RecordKind::PlayCardAside) TakeBackOneRecord();
        return outcome;
    }
    case RecordKind::None:
    case RecordKind::NewPass:
    case RecordKind::PlayCardAside:
        break;
    }
    TakeBackOneRecord();
    return {0};
}

PyramidGame::RecordKind PyramidGame::KindOf(const UndoRecord& record) const {
    if (record.source == nullptr) return RecordKind::None;
    if (record.target == discard_) return RecordKind::Removal;
    if (record.source == stock_) return RecordKind::StockTurn;
    if (record.Is(waste_, stock_)) return RecordKind::NewPass;
    if (record.Is(play_, waste_)) return RecordKind::PlayCardAside;
    return RecordKind::None;
}

void PyramidGame::TakeBackRemoval() {
    Undoes().Peek();
    TCardPileView* source = Undoes().LastSource;
    TakeBackOneRecord();
    if (!InPyramid(*source)) return;
    RestoreToTable(*source);
    UpdateAvailability();
    RepaintAround(*source);
}

// The cards go back onto the waste face up, in the order they lay there.
void PyramidGame::TakeBackNewPass() {
    for (const CardRef& card : Undoes().LastCards->Cards) card->FaceUp = true;
    TakeBackOneRecord();
    --pass_;
    ShowPass();
}

void PyramidGame::OnWin() {
    pass_ = kPasses;
    UpdateStock();
}

// --- score and caption ---

int PyramidGame::ComputeScore() const {
    return discard_->Pile.GetCardCount();
}

// --- options ---

// None: the settings section holds only the statistics.

// --- what a solver needs beside the piles ---

std::vector<int> PyramidGame::PlayState() const { return {pass_}; }

void PyramidGame::SetPlayState(const std::vector<int>& state) {
    if (state.empty()) return;
    pass_ = state[0];
    ShowPass();
}
