#include "games/forty_thieves.h"

#include "games/rules.h"

// --- constants ---

namespace {

constexpr int kFortyThievesRows = 4;
// An emptied column gets up to three stock cards, the first face down as its base card.
constexpr int kRefillCards = 3;

}  // namespace

FortyThievesRules FortyThievesGameRules() {
    return {.constants = {"Forty Thieves", "FortyThieves", 10, 104, 1003, 2},
            .dealtRows = kFortyThievesRows,
            .baseCards = false,
            .buildsInSuit = true,
            .stockTakesDrags = true,
            .menu = FortyThievesMenu()};
}

FortyThievesGame::FortyThievesGame(const FortyThievesRules& rules, const GameLayout& layout,
                                   GameHost& host, std::filesystem::path settingsFile)
    : SolitaireGame(rules.constants, layout, rules.menu, host, std::move(settingsFile)),
      stock_(Group(PileRole::Stock).front()),
      waste_(Group(PileRole::Waste).front()),
      foundations_(Group(PileRole::Foundation)),
      columns_(Group(PileRole::Tableau)),
      rules_(rules),
      baseCards_(columns_.size()) {
    AutoplayFrom({PileRole::Tableau, PileRole::Waste});
}

// --- deal ---

// Row by row across the columns from the stock's top; with base cards the first row
// stays face down.
void FortyThievesGame::Deal(bool replay, bool quiet) {
    UpdateScoreAndCaption();
    TakeDeck(stock_->Pile, replay, quiet, stock_);
    const bool animate = Animating(quiet);
    for (int row = 0; row < rules_.dealtRows; ++row) {
        const bool baseRow = rules_.baseCards && row == 0;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const CardRef card = stock_->Pile.Top();
            stock_->Pile.RemoveCard(card);
            card->FaceUp = !baseRow;
            columns_[i]->Pile.AddCard(card);
            if (baseRow) baseCards_[i] = card;
            if (animate) columns_[i]->Repaint();
        }
        if (animate) {
            stock_->Repaint();
            Play(Sound::Deal);
        }
    }
    stock_->Repaint();
    UpdateStockHint();
    FinishDeal();
    FollowStockWithPeek();
}

// --- stock clicks ---

void FortyThievesGame::StockClick() {
    if (TurnStockCard(*stock_, *waste_)) {
        FollowStockWithPeek();
        UpdateBaseCards();
    }
    // An empty stock turns nothing and counts nothing, but autoplay still looks.
    UpdateStockHint();
    RunAutoplayPass();
}

void FortyThievesGame::Click(TCardPileView& view) {
    if (&view == stock_) StockClick();
}

void FortyThievesGame::KeyPress(char key) {
    if (key == ' ') StockClick();
}

std::vector<GameMove> FortyThievesGame::ClickMoves() {
    if (stock_->Pile.IsEmpty()) return {};
    return {{GameMove::Kind::Click, stock_}};
}

void FortyThievesGame::UpdateStockHint() {
    stock_->Hint = std::to_string(stock_->Pile.GetCardCount());
    stock_->ShowHint = !stock_->Pile.IsEmpty();
    stock_->Repaint();
}

// An open peek window shows the stock's next card, and goes when the stock runs out.
void FortyThievesGame::FollowStockWithPeek() {
    if (!HasPeek() || !Host().PeekShown()) return;
    if (stock_->Pile.IsEmpty())
        Host().HidePeek();
    else
        Host().ShowPeek(stock_->Pile.Top());
}

// With the stock gone there is no next card: the window would show one already played.
void FortyThievesGame::Peek() {
    if (const CardRef next = stock_->Pile.Top()) Host().ShowPeek(next);
}

void FortyThievesGame::MenuOpening() {
    if (TMenuItem* peek = MenuItem(kPeek)) peek->Enabled = !stock_->Pile.IsEmpty();
}

// --- pick-up tests ---

// Only the top card of a column or of the waste moves, and only one card at a time.
bool FortyThievesGame::PickUpAllowed(TCardPileView& source) {
    const CardRef& picked = source.PickedCard;
    return picked == source.Pile.Top() && picked->FaceUp;
}

// --- drop tests ---

bool FortyThievesGame::Builds(const TCard& card, const TCard& onto) const {
    if (rules_.buildsInSuit) return rules::BuildsDownInSuit(card, onto);
    return rules::OneLower(card, onto) && !rules::SameSuit(card, onto);
}

// While base cards are remembered nothing builds on one, and one never changes columns.
bool FortyThievesGame::Accepts(TCardPileView& target, TCardPileView& source,
                               const TCardPile& moving) {
    const CardRef& card = moving.Bottom();
    if (&target == &source || !card || moving.GetCardCount() != 1) return false;
    if (target.Role == PileRole::Foundation) return rules::FitsFoundation(*card, target.Pile);
    if (target.Role != PileRole::Tableau) return false;
    const CardRef& top = target.Pile.Top();
    if (!top) return true;
    // The building test first: it is cheap and mostly says no.
    return Builds(*card, *top) && !IsBaseCard(top) && !IsBaseCard(card);
}

// The stock takes no drop of its own; where it shows none, a release over it still
// sends the card to the destination found so far.
bool FortyThievesGame::DropLandsOver(const TCardPileView& view) const {
    return rules_.stockTakesDrags || &view != stock_;
}

bool FortyThievesGame::IsBaseCard(const CardRef& card) const {
    for (const std::weak_ptr<TCard>& base : baseCards_)
        if (base.lock() == card) return true;
    return false;
}

CardRef FortyThievesGame::BaseCard(int column) const {
    return baseCards_.at(static_cast<std::size_t>(column - 1)).lock();
}

// --- default destination ---

// A column with cards before an empty one, then a foundation.
TCardPileView* FortyThievesGame::DefaultDestination(TCardPileView& source,
                                                    const TCardPile& moving) {
    return BuiltColumnThenEmptyThenFoundation(columns_, foundations_, source, moving);
}

// --- complete drag ---

void FortyThievesGame::CompleteDrag(TCardPileView& source, TCardPileView& destination,
                                    const TCardPile& moving) {
    CountMove();
    Undoes().RecordPile(&source, &destination, moving);
    RefillEmptyColumns();
    UpdateBaseCards();
    AfterMoveStep();
}

// While the stock lasts an emptied column is dealt up to three cards at once, the
// first face down as its new base card; a lone last card lies face up. Each refill is
// a move of its own, recorded right after the move that emptied the column.
void FortyThievesGame::RefillEmptyColumns() {
    if (!rules_.baseCards) return;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        TCardPileView& column = *columns_[i];
        if (!column.Pile.IsEmpty() || stock_->Pile.IsEmpty()) continue;
        TCardPile dealt;
        for (int k = 0; k < kRefillCards && !stock_->Pile.IsEmpty(); ++k) {
            const CardRef card = stock_->Pile.Top();
            stock_->Pile.RemoveCard(card);
            stock_->Repaint();
            card->FaceUp = k > 0;
            if (k == 0) baseCards_[i] = card;
            column.Pile.AddCard(card);
            dealt.AddCard(card);
            column.Repaint();
        }
        Play(Sound::Deal);
        if (dealt.GetCardCount() == 1) {
            dealt.Bottom()->FaceUp = true;
            column.Repaint();
        }
        Undoes().RecordPile(stock_, &column, dealt);
        CountMove();
        // The stock's count follows every card it gives, not only the turned ones.
        UpdateStockHint();
    }
}

// Every column's bottom card is its base card. While the stock lasts a base card lies
// face down under other cards and face up alone; once the stock is empty the base
// cards are forgotten and play as ordinary cards.
void FortyThievesGame::UpdateBaseCards() {
    if (!rules_.baseCards) return;
    const bool stockLasts = !stock_->Pile.IsEmpty();
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        TCardPileView& column = *columns_[i];
        const CardRef bottom = column.Pile.Bottom();
        if (!bottom) continue;
        baseCards_[i] = bottom;
        const bool alone = column.Pile.GetCardCount() == 1;
        if (alone && !bottom->FaceUp && !stockLasts) {
            // With the stock gone nothing turns it down again: Undo takes the turn back.
            FlipExposedCard(column);
        } else if (alone ? !bottom->FaceUp : bottom->FaceUp && stockLasts) {
            bottom->FaceUp = alone;
            column.Repaint();
        }
    }
    if (!stockLasts) ForgetBaseCards();
}

void FortyThievesGame::ForgetBaseCards() {
    for (std::weak_ptr<TCard>& base : baseCards_) base.reset();
}

// --- send home ---

// An Ace to the first empty foundation, any other card onto the next lower card of its
// suit. Whether or not it moved, the table catches up and the caption is refreshed.
void FortyThievesGame::SendHome(TCardPileView& pile) {
    const CardRef card = pile.Pile.Top();
    if (!card) return;
    if (TCardPileView* target = rules::FoundationFor(*card, foundations_))
        SendTopCardHome(pile, *target);
    RefillEmptyColumns();
    UpdateBaseCards();
    AfterMoveStep();
}

// --- autoplay candidates ---

// The columns in order, then the waste. A won game sends nothing more home.
bool FortyThievesGame::AutoplaySendsHome(const TCard& top) const {
    return !Won() && rules::FoundationFor(top, foundations_) != nullptr;
}

// --- undo record kinds ---

// A refill record (from the stock to a column) goes back into the stock in its old
// order and face down, and takes the move that emptied the column back with it. Any
// other record is one move; a card back on the stock lies face down again. A base card
// turned up once the stock is gone is recorded as a turn after the move that left it
// alone, and goes back face down with it.
UndoOutcome FortyThievesGame::UndoLatest() {
    // A base card the move left alone, turned up after the stock ran out, goes with it.
    if (LatestRecord().IsFlip()) TakeBackFlip();
    const UndoRecord record = LatestRecord();
    if (record.source != stock_ || record.target == waste_) {
        TakeBackOneRecord();
        if (const CardRef top = stock_->Pile.Top()) top->FaceUp = false;
        stock_->Repaint();
        return {};
    }
    record.cards->Flip();
    TakeBackOneRecord();
    const int count = stock_->Pile.GetCardCount();
    for (int k = 1; k <= kRefillCards && k <= count; ++k)
        stock_->Pile.CardAt(count - k)->FaceUp = false;
    stock_->Repaint();
    TakeBackOneRecord();
    return {2};
}

void FortyThievesGame::AfterUndo() {
    UpdateBaseCards();
    UpdateStockHint();
    FollowStockWithPeek();
}

// --- score and caption ---

int FortyThievesGame::ComputeScore() const {
    return rules::CardCount(foundations_);
}

// --- options ---

// Only Autoplay, which the base reads and writes; the menu's own items are here.
void FortyThievesGame::GameCommand(Command command) {
    if (command == kPeek) Peek();
}

// --- what a solver needs beside the piles ---

// The columns differ only by their cards, unless each keeps a base card of its own. (The
// two foundations of a suit do too, but keyed as alike they cost more time in sorting
// than they save: fewer Indian Patience deals were proven within a second.)
bool FortyThievesGame::Interchangeable(PileRole role) const {
    return role == PileRole::Tableau && !rules_.baseCards;
}

// With two decks, which of two equal cards is a column's base is not on the table: each
// column's base is kept by its place in the column (-1 for none).
std::vector<int> FortyThievesGame::PlayState() const {
    std::vector<int> state;
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        const CardRef base = baseCards_[column].lock();
        state.push_back(base ? columns_[column]->Pile.CardIndex(base) : -1);
    }
    return state;
}

void FortyThievesGame::SetPlayState(const std::vector<int>& state) {
    for (std::size_t column = 0; column < columns_.size() && column < state.size(); ++column) {
        const auto& cards = columns_[column]->Pile.Cards;
        const int at = state[column];
        baseCards_[column] = at >= 0 && at < static_cast<int>(cards.size()) ? cards[static_cast<std::size_t>(at)] : nullptr;
    }
}
