#include "games/queen_italy.h"

#include "games/rules.h"

// --- constants ---

namespace {

constexpr int kTerraceCards = 11;
// Columns 1 to 4 get a card at the deal; the rest wait for the base to be chosen.
constexpr int kDealtColumns = 4;
// A foundation holds one card of every rank, from the base round to the rank below it.
constexpr int kFoundationCards = RANK_COUNT;

}  // namespace

GameConstants QueenItalyConstants() { return {"Queen of Italy", "QueenItaly", 5, 104, 1010, 2}; }

QueenItalyGame::QueenItalyGame(const GameLayout& layout, GameHost& host, std::filesystem::path settingsFile)
    : SolitaireGame(QueenItalyConstants(), layout, QueenItalyMenu(), host, std::move(settingsFile)),
      stock_(Group(PileRole::Stock).front()),
      waste_(Group(PileRole::Waste).front()),
      terrace_(Group(PileRole::Reserve).front()),
      foundations_(Group(PileRole::Foundation)),
      columns_(Group(PileRole::Tableau)),
      wasteXOffset_(waste_->XOffset) {
    AutoplayFrom({PileRole::Reserve, PileRole::Tableau, PileRole::Waste});
}

// --- deal ---

// The terrace and the first four columns; the rest of the table waits for the base.
void QueenItalyGame::Deal(bool replay, bool quiet) {
    UpdateScoreAndCaption();
    TakeDeck(stock_->Pile, replay, quiet, stock_);
    const bool animate = Animating(quiet);
    auto dealTopCardTo = [this](TCardPileView& pile) {
        const CardRef card = stock_->Pile.Top();
        stock_->Pile.RemoveCard(card);
        card->FaceUp = true;
        pile.Pile.AddCard(card);
    };
    for (int i = 0; i < kTerraceCards; ++i) {
        dealTopCardTo(*terrace_);
        if (animate) terrace_->Repaint();
    }
    if (animate) {
        stock_->Repaint();
        Play(Sound::Deal);
    }
    for (int n = 0; n < kDealtColumns; ++n) {
        TCardPileView& column = *columns_[static_cast<std::size_t>(n)];
        dealTopCardTo(column);
        if (animate) {
            column.Repaint();
            Play(Sound::Deal);
        }
    }
    baseChosen_ = false;
    redeals_ = 0;
    stock_->State = FS_RECYCLE;
    FitWasteFan();
    UpdateStockHint();
    FinishDeal();
}

// The pressed card starts the first foundation and fixes the base; every empty column
// then gets a card from the stock. Nothing of this is a move, and none of it goes back.
void QueenItalyGame::ChooseBase(TCardPileView& column) {
    const CardRef base = column.PickedCard;
    column.Pile.RemoveCard(base);
    foundations_.front()->Pile.AddCard(base);
    column.Repaint();
    foundations_.front()->Repaint();
    baseChosen_ = true;
    baseValue_ = base->Value;
    const bool animate = Animating(false);
    for (TCardPileView* empty : columns_) {
        const CardRef card = stock_->Pile.Top();
        if (!card || !empty->Pile.IsEmpty()) continue;
        stock_->Pile.RemoveCard(card);
        card->FaceUp = true;
        empty->Pile.AddCard(card);
        if (animate) {
            empty->Repaint();
            Play(Sound::Deal);
        }
    }
    stock_->Repaint();
    UpdateStockHint();
    for (TCardPileView* each : columns_) each->Repaint();
}

// Until the base is chosen a press on a dealt column card chooses it, and nothing
// else on the table plays.
void QueenItalyGame::OnViewMouseDown(TCardPileView& view, MouseButton button, Modifiers modifiers) {
    if (!baseChosen_ && button == MouseButton::Left && view.Role == PileRole::Tableau && view.PickedCard) {
        ChooseBase(view);
        return;
    }
    SolitaireGame::OnViewMouseDown(view, button, modifiers);
}

// --- stock clicks ---

// An empty stock takes the waste back and turns its first card at once. After a
// redeal the next card is turned only once the waste has been played empty.
void QueenItalyGame::StockClick() {
    if (!baseChosen_) return;
    if (stock_->Pile.IsEmpty() && !waste_->Pile.IsEmpty()) Redeal();
    const bool waitingForWaste = Redealt() && !waste_->Pile.IsEmpty();
    if (!waitingForWaste && TurnStockCard(*stock_, *waste_)) UpdateStockHint();
    AfterMoveStep();
}

// The waste goes back face down with the card turned first on top again. A redeal is
// no move of its own; an empty waste leaves nothing to redeal.
void QueenItalyGame::Redeal() {
    Undoes().RecordPile(waste_, stock_, waste_->Pile);
    waste_->Pile.CopyPileTo(stock_->Pile);
    stock_->Pile.Flip();
    waste_->Pile.Empty(false);
    FitWasteFan();
    waste_->Repaint();
    ++redeals_;
    stock_->State = FS_BLANK;
    stock_->Repaint();
}

bool QueenItalyGame::StockClickPlays() const {
    if (stock_->Pile.IsEmpty()) return !waste_->Pile.IsEmpty();
    return !(Redealt() && !waste_->Pile.IsEmpty());
}

void QueenItalyGame::UpdateStockHint() {
    stock_->ShowHint = !stock_->Pile.IsEmpty();
    stock_->Hint = stock_->ShowHint ? std::to_string(stock_->Pile.GetCardCount()) : std::string();
    stock_->Repaint();
}

// A long first pass would fan the waste past the window's edge and hide the card in
// play; the fan closes up just enough to keep every card, the top one whole, in view.
void QueenItalyGame::FitWasteFan() {
    const int gaps = waste_->Pile.GetCardCount() - 1;
    const int room = waste_->Width - waste_->CardSize().width;
    float offset = wasteXOffset_;
    if (gaps > 0 && offset * static_cast<float>(gaps) > static_cast<float>(room))
        offset = static_cast<float>(room) / static_cast<float>(gaps);
    if (offset == waste_->XOffset) return;
    waste_->XOffset = offset;
    waste_->Repaint();
}

// A card turned onto the waste may need the fan closed up before the waste is shown.
void QueenItalyGame::FitBeforeShowing(TCardPileView& pile) {
    if (&pile == waste_) FitWasteFan();
}

void QueenItalyGame::Click(TCardPileView& view) {
    if (&view == stock_) StockClick();
}

void QueenItalyGame::KeyPress(char key) {
    if (key == ' ') StockClick();
}

// Before the base is chosen each dealt column card is a choice; afterwards the stock
// plays while it has a card to turn or a waste to take back.
std::vector<GameMove> QueenItalyGame::ClickMoves() {
    std::vector<GameMove> clicks;
    if (!baseChosen_) {
        for (TCardPileView* column : columns_)
            if (!column->Pile.IsEmpty()) clicks.push_back({GameMove::Kind::Click, column});
    } else if (StockClickPlays()) {
        clicks.push_back({GameMove::Kind::Click, stock_});
    }
    return clicks;
}

// --- pick-up tests ---

// Only single cards move: the top card of a column, the waste or the terrace.
bool QueenItalyGame::PickUpAllowed(TCardPileView& source) {
    return baseChosen_ && source.PickedCard == source.Pile.Top();
}

// --- drop tests ---

// Columns build down in alternating colours and round the corner, a King on an Ace;
// an empty column takes any card, except that terrace cards only ever go home.
bool QueenItalyGame::Accepts(TCardPileView& target, TCardPileView& source, const TCardPile& moving) {
    const CardRef& card = moving.Bottom();
    if (&target == &source || !card || moving.GetCardCount() != 1) return false;
    if (target.Role == PileRole::Tableau) {
        if (source.Role == PileRole::Reserve) return false;
        const CardRef& top = target.Pile.Top();
        if (!top) return true;
        if (rules::IsKing(*card)) return rules::IsAce(*top) && rules::OtherColour(*card, *top);
        return rules::BuildsDownAlternating(*card, *top);
    }
    if (target.Role == PileRole::Foundation) return FitsFoundation(*card, target.Pile);
    return false;
}

// Up in suit from the base value, an Ace on a King, thirteen cards in all.
bool QueenItalyGame::FitsFoundation(const TCard& card, const TCardPile& foundation) const {
    const CardRef top = foundation.Top();
    if (!top) return card.Value == baseValue_;
    if (foundation.GetCardCount() >= kFoundationCards || !rules::SameSuit(card, *top)) return false;
    return card.Value == top->Value + 1 || (rules::IsAce(card) && rules::IsKing(*top));
}

// --- default destination ---

TCardPileView* QueenItalyGame::DefaultDestination(TCardPileView& source, const TCardPile& moving) {
    for (TCardPileView* column : columns_)
        if (!column->Pile.IsEmpty() && Accepts(*column, source, moving)) return column;
    for (TCardPileView* column : columns_)
        if (Accepts(*column, source, moving)) return column;
    for (TCardPileView* foundation : foundations_)
        if (Accepts(*foundation, source, moving)) return foundation;
    return nullptr;
}

// --- complete drag ---

void QueenItalyGame::CompleteDrag(TCardPileView& source, TCardPileView& destination, const TCardPile& moving) {
    CountMove();
    Undoes().RecordPile(&source, &destination, moving);
    if (&source == waste_) FitWasteFan();
    AfterMoveStep();
}

// --- send home ---

// A base-value card opens the first empty foundation; any other card goes on the
// first foundation it continues. Both are exactly the foundations that accept it.
TCardPileView* QueenItalyGame::HomeFor(const TCard& card) const {
    for (TCardPileView* foundation : foundations_)
        if (FitsFoundation(card, foundation->Pile)) return foundation;
    return nullptr;
}

void QueenItalyGame::SendHome(TCardPileView& pile) {
    const CardRef card = pile.Pile.Top();
    if (!baseChosen_ || !card) return;
    if (TCardPileView* home = HomeFor(*card)) {
        SendTopCardHome(pile, *home);
        if (&pile == waste_) FitWasteFan();
    }
    AfterMoveStep();
}

// --- autoplay candidates ---

// The terrace first, then the columns, then the waste. A pass overtaken by a New Game
// from the win window leaves the fresh deal alone.
bool QueenItalyGame::AutoplaySendsHome(const TCard& top) const { return HomeFor(top) != nullptr; }

// --- undo record kinds ---

// A turned card goes back face down; a redeal gives the waste back face up and, as it
// was never counted, takes back no move.
UndoOutcome QueenItalyGame::UndoLatest() {
    const UndoRecord record = LatestRecord();
    TakeBackOneRecord();
    if (record.source == stock_) {
        if (const CardRef top = stock_->Pile.Top()) top->FaceUp = false;
        stock_->Repaint();
    } else if (record.Is(waste_, stock_)) {
        for (const CardRef& card : waste_->Pile.Cards) card->FaceUp = true;
        --redeals_;
        stock_->State = Redealt() ? FS_BLANK : FS_RECYCLE;
        waste_->Repaint();
        stock_->Repaint();
        return {0};
    }
    return {};
}

void QueenItalyGame::AfterUndo() {
    FitWasteFan();
    UpdateStockHint();
}

// --- score and caption ---

int QueenItalyGame::ComputeScore() const { return rules::CardCount(foundations_); }

// --- options ---

// Only Autoplay, which the base reads and writes.

// --- what a solver needs beside the piles ---

std::vector<int> QueenItalyGame::PlayState() const { return {baseChosen_ ? 1 : 0, baseValue_, redeals_}; }

void QueenItalyGame::SetPlayState(const std::vector<int>& state) {
    if (state.size() < 3) return;
    baseChosen_ = state[0] != 0;
    baseValue_ = state[1];
    redeals_ = state[2];
}
