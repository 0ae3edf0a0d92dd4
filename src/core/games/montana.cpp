#include "games/montana.h"

#include <array>

#include "games/rules.h"

// --- constants ---

namespace {

constexpr int kFirstColumn = 1;
// Shuffle Remaining may be used this often in one deal.
constexpr int kShufflesPerDeal = 2;

// The card may fill the gap right of `left`: the same suit, one rank higher.
bool Follows(const TCard& card, const TCard& left) {
    return rules::SameSuit(card, left) && rules::OneLower(left, card);
}

bool IsTwo(const TCard& card) {
    return card.Value == CV_TWO;
}

}  // namespace

GameConstants MontanaGameConstants() {
    return {"Montana", "Montana", 5, 48, 1008, 1};
}

MontanaGame::MontanaGame(const GameLayout& layout, GameHost& host,
                         std::filesystem::path settingsFile)
    : SolitaireGame(MontanaGameConstants(), layout, MontanaMenu(), host, std::move(settingsFile)),
      cells_(Group(PileRole::Tableau)),
      discard_(View("DiscardPileView")) {}

TCardPileView& MontanaGame::Cell(int row, int column) const {
    return *cells_.at(static_cast<std::size_t>(kColumns * (row - 1) + column - 1));
}

int MontanaGame::RowOf(const TCardPileView& cell) {
    return (cell.Number - 1) / kColumns + 1;
}

int MontanaGame::ColumnOf(const TCardPileView& cell) {
    return (cell.Number - 1) % kColumns + 1;
}

CardRef MontanaGame::LeftNeighbourCard(const TCardPileView& cell) const {
    const int column = ColumnOf(cell);
    return column == kFirstColumn ? nullptr : Cell(RowOf(cell), column - 1).Pile.Top();
}

TCardPileView* MontanaGame::CellHolding(int suit, int value) const {
    for (TCardPileView* cell : cells_) {
        const CardRef card = cell->Pile.Top();
        if (card && card->Suit == suit && card->Value == value) return cell;
    }
    return nullptr;
}

// --- deal ---

// Column by column from the deck's top, then the Aces come out, row by row.
void MontanaGame::Deal(bool replay, bool quiet) {
    UpdateScoreAndCaption();
    TCardPile deck;
    TakeDeck(deck, replay, quiet);
    for (const CardRef& card : deck.Cards) card->FaceUp = true;
    const bool animate = Animating(quiet);
    for (int column = 1; column <= kColumns; ++column) {
        if (animate) Play(Sound::Deal);
        for (int row = 1; row <= kRows; ++row) {
            const CardRef card = deck.Top();
            deck.RemoveCard(card);
            Cell(row, column).Pile.AddCard(card);
            if (animate) Cell(row, column).Repaint();
        }
    }
    for (TCardPileView* cell : cells_) {
        const CardRef card = cell->Pile.Top();
        if (!card || !rules::IsAce(*card)) continue;
        cell->Pile.RemoveCard(card);
        discard_->Pile.AddCard(card);
        if (!quiet) cell->Repaint();
    }
    shuffleCount_ = 0;
    MenuItem(kShuffleRemaining)->Enabled = true;
    FinishDeal();
}

// The runs in place stay; the rest of the cards are shuffled with the Aces and dealt
// again behind them. A row with a run keeps a gap right after it, so the player can
// build on at once; a lone Two that already had a gap beside it needs none kept.
// Aces dealt into the grid give way to the next cards; the last ones leave gaps.
void MontanaGame::ShuffleRemaining() {
    if (shuffleCount_ >= kShufflesPerDeal || Won()) return;
    const bool animate = Animating(false);
    TCardPile gathered;
    std::array<int, kRows + 1> dealFrom{};
    for (int row = 1; row <= kRows; ++row) {
        const int run = RunLength(row);
        int firstGathered = kFirstColumn;
        if (run == 0) {
            dealFrom[row] = kFirstColumn;
        } else if (Cell(row, 2).Pile.IsEmpty()) {
            firstGathered = 2;
            dealFrom[row] = 2;
        } else {
            firstGathered = run + 1;
            dealFrom[row] = run + 2;
        }
        for (int column = firstGathered; column <= kColumns; ++column) {
            TCardPileView& cell = Cell(row, column);
            if (const CardRef card = cell.Pile.Top()) {
                cell.Pile.RemoveCard(card);
                gathered.AddCard(card);
                // The gap kept after a run is dealt nothing, so it shows its emptiness now.
                if (animate) cell.Repaint();
            }
        }
    }
    gathered.AddPile(discard_->Pile);
    discard_->Pile.Empty(false);
    gathered.Shuffle();
    Play(Sound::Shuffle);

    auto dealNextTo = [&gathered](TCardPileView& cell) {
        if (const CardRef card = gathered.Top()) {
            gathered.RemoveCard(card);
            cell.Pile.AddCard(card);
        }
    };
    for (int row = 1; row <= kRows; ++row) {
        for (int column = dealFrom[row]; column <= kColumns; ++column) {
            dealNextTo(Cell(row, column));
            if (animate) Cell(row, column).Repaint();
        }
        if (animate) Play(Sound::Deal);
    }
    for (int row = 1; row <= kRows; ++row) {
        for (int column = dealFrom[row]; column <= kColumns; ++column) {
            TCardPileView& cell = Cell(row, column);
            while (const CardRef card = cell.Pile.Top()) {
                if (!rules::IsAce(*card)) break;
                cell.Pile.RemoveCard(card);
                discard_->Pile.AddCard(card);
                dealNextTo(cell);
            }
            cell.Repaint();
        }
    }
    // A shuffle is no move: what came before it cannot be taken back.
    Undoes().Clear();
    discard_->Pile.AddPile(gathered);
    ++shuffleCount_;
    if (shuffleCount_ >= kShufflesPerDeal) MenuItem(kShuffleRemaining)->Enabled = false;
    if (!animate)
        for (TCardPileView* cell : cells_) cell->Repaint();
}

// --- stock clicks ---

// There is no stock; the clicks are on cards and gaps, and each plays on the press.

void MontanaGame::OnViewMouseDown(TCardPileView& view, MouseButton button, Modifiers) {
    if (button == MouseButton::Right || view.Role != PileRole::Tableau) return;
    if (view.Pile.IsEmpty()) {
        FillGap(view);
        return;
    }
    // A card that has a place goes there at once, and no drag starts.
    if (!SendToGap(view) && button == MouseButton::Left)
        view.DragPermitted = view.PickedCard != nullptr && PickUpAllowed(view);
}

// A Two goes to the first gap of the first column, even from the first column of
// another row; any other card to the gap right of its predecessor, of which there is
// at most one.
TCardPileView* MontanaGame::GapFor(const TCard& card) const {
    if (IsTwo(card)) {
        for (int row = 1; row <= kRows; ++row)
            if (Cell(row, kFirstColumn).Pile.IsEmpty()) return &Cell(row, kFirstColumn);
        return nullptr;
    }
    // Most cells hold a card: the neighbour is read only beside a gap.
    for (int column = 2; column <= kColumns; ++column)
        for (int row = 1; row <= kRows; ++row) {
            TCardPileView& gap = Cell(row, column);
            if (!gap.Pile.IsEmpty()) continue;
            const CardRef& left = Cell(row, column - 1).Pile.Top();
            if (left && Follows(card, *left)) return &gap;
        }
    return nullptr;
}

// A gap in the first column takes the Two of the Three beside it; failing a Three,
// the first Two not yet in the first column. Any other gap takes the card that
// follows its left neighbour: none after a King or after another gap.
TCardPileView* MontanaGame::CardFor(const TCardPileView& gap) const {
    if (ColumnOf(gap) == kFirstColumn) {
        const CardRef right = Cell(RowOf(gap), 2).Pile.Top();
        if (right && right->Value == CV_THREE) return CellHolding(right->Suit, CV_TWO);
        for (TCardPileView* cell : cells_) {
            const CardRef card = cell->Pile.Top();
            if (card && IsTwo(*card) && ColumnOf(*cell) != kFirstColumn) return cell;
        }
        return nullptr;
    }
    const CardRef left = LeftNeighbourCard(gap);
    if (!left || rules::IsKing(*left)) return nullptr;
    return CellHolding(left->Suit, left->Value + 1);
}

bool MontanaGame::SendToGap(TCardPileView& cell) {
    const CardRef card = cell.Pile.Top();
    TCardPileView* gap = card ? GapFor(*card) : nullptr;
    if (gap == nullptr) return false;
    MoveTopCard(cell, *gap);
    AfterMoveStep();
    return true;
}

// A gap after a King is the end of a row: its click is no move at all. Every other
// gap click ends with the after-move step, whether or not a card came.
void MontanaGame::FillGap(TCardPileView& gap) {
    const CardRef left = LeftNeighbourCard(gap);
    if (left && rules::IsKing(*left)) return;
    if (TCardPileView* from = CardFor(gap)) MoveTopCard(*from, gap);
    AfterMoveStep();
}

// Every cell that plays when pressed: a card with a gap to go to, a gap with a card
// to fetch.
std::vector<GameMove> MontanaGame::ClickMoves() {
    std::vector<GameMove> moves;
    for (TCardPileView* cell : cells_) {
        const CardRef card = cell->Pile.Top();
        if (card ? GapFor(*card) != nullptr : CardFor(*cell) != nullptr)
            moves.push_back({GameMove::Kind::Click, cell});
    }
    return moves;
}

// --- pick-up tests ---

// Only a card with nowhere to go stays under the pointer to be dragged; any other
// card has already jumped to its gap on the press.
bool MontanaGame::PickUpAllowed(TCardPileView& source) {
    const CardRef& card = source.Pile.Top();
    return card && GapFor(*card) == nullptr;
}

// --- drop tests ---

bool MontanaGame::Accepts(TCardPileView& target, TCardPileView&, const TCardPile& moving) {
    if (target.Role != PileRole::Tableau || !target.Pile.IsEmpty()) return false;
    const CardRef& card = moving.Bottom();
    if (!card) return false;
    if (ColumnOf(target) == kFirstColumn) return IsTwo(*card);
    const CardRef left = LeftNeighbourCard(target);
    return left && Follows(*card, *left);
}

// --- default destination ---

// None (the base's): a card goes only to a gap it was carried over.

// --- complete drag ---

// The base's plain move: moving cards makes no sound.

// --- send home ---

// Home is the gap where the card belongs; a double-click sends it there.
void MontanaGame::SendHome(TCardPileView& pile) {
    if (pile.Role == PileRole::Tableau) SendToGap(pile);
}

// --- autoplay candidates ---

// Montana has no autoplay.

// --- undo record kinds ---

// Every record is one card moved, taken back on its own; the base does it.

void MontanaGame::OnWin() {
    MenuItem(kShuffleRemaining)->Enabled = false;
}

// --- score and caption ---

int MontanaGame::RunLength(int row) const {
    const CardRef first = Cell(row, kFirstColumn).Pile.Top();
    if (!first || !IsTwo(*first)) return 0;
    int length = 1;
    CardRef previous = first;
    for (int column = 2; column <= kColumns; ++column) {
        const CardRef card = Cell(row, column).Pile.Top();
        if (!card || !Follows(*card, *previous)) break;
        ++length;
        previous = card;
    }
    return length;
}

int MontanaGame::ComputeScore() const {
    int score = 0;
    for (int row = 1; row <= kRows; ++row) score += RunLength(row);
    return score;
}

// --- options ---

// Montana has no options; its one command of its own is Shuffle Remaining.
void MontanaGame::GameCommand(Command command) {
    if (command == kShuffleRemaining) ShuffleRemaining();
}

// --- what a solver needs beside the piles ---

std::vector<int> MontanaGame::PlayState() const { return {shuffleCount_}; }

void MontanaGame::SetPlayState(const std::vector<int>& state) {
    if (state.empty()) return;
    shuffleCount_ = state[0];
    MenuItem(kShuffleRemaining)->Enabled = shuffleCount_ < kShufflesPerDeal;
}

// A shuffle deals the cards anew, and no one can tell how.
bool MontanaGame::ChanceLeft() const { return shuffleCount_ < kShufflesPerDeal && !Won(); }
