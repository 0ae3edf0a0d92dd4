#include "games/klondike.h"

#include <array>

#include "games/rules.h"
#include "services/profile.h"

// --- constants ---

namespace {

constexpr int kColumns = 7;
constexpr float kDealingStockXOffset = 0.4f;
constexpr float kDealingStockYOffset = 0.1f;
constexpr float kStockXOffset = 1.0f;
constexpr float kStockYOffset = 0.2f;
constexpr const char* kDrawThreeKey = "DrawThree";

}  // namespace

KlondikeRules KlondikeGameRules() {
    return {{"Klondike", "Klondike", 5, 52, 1007, 1}, kColumns,     kDealingStockXOffset, kDealingStockYOffset,
            kStockXOffset,                            kStockYOffset, std::nullopt};
}

KlondikeGame::KlondikeGame(const KlondikeRules& rules, const GameLayout& layout, GameHost& host,
                           std::filesystem::path settingsFile)
    : SolitaireGame(rules.constants, layout, KlondikeMenu(), host, std::move(settingsFile)),
      stock_(Group(PileRole::Stock).front()),
      waste_(Group(PileRole::Waste).front()),
      recycle_(Group(PileRole::Recycle).front()),
      foundations_(Group(PileRole::Foundation)),
      columns_(Group(PileRole::Tableau)),
      rules_(rules) {
    AutoplayFrom({PileRole::Tableau, PileRole::Waste});
}

KlondikeGame::KlondikeGame(const GameLayout& layout, GameHost& host, std::filesystem::path settingsFile)
    : KlondikeGame(KlondikeGameRules(), layout, host, std::move(settingsFile)) {}

// --- deal ---

void KlondikeGame::Deal(bool replay, bool quiet) {
    UpdateScoreAndCaption();
    recycle_->Pile.Empty(!replay);
    SetStockOffsets(rules_.dealingXOffset, rules_.dealingYOffset);
    // A replay keeps the draw mode the deal was played in.
    if (!replay) {
        MenuItem(kDrawOne)->Enabled = true;
        MenuItem(kDrawThree)->Enabled = true;
    }
    TakeDeck(stock_->Pile, replay, quiet, stock_);
    const bool animate = Animating(quiet);
    for (int row = 0; row < rules_.columns; ++row) {
        for (int column = row; column < rules_.columns; ++column) {
            const CardRef card = stock_->Pile.Top();
            stock_->Pile.RemoveCard(card);
            if (column == row) card->FaceUp = true;
            columns_[static_cast<std::size_t>(column)]->Pile.AddCard(card);
            if (animate) columns_[static_cast<std::size_t>(column)]->Repaint();
        }
        if (animate) {
            stock_->Repaint();
            Play(Sound::Deal);
        }
    }
    SetStockOffsets(rules_.stockXOffset, rules_.stockYOffset);
    redealCount_ = 0;
    UpdateStockState();
    FinishDeal();
}

void KlondikeGame::SetStockOffsets(float x, float y) {
    stock_->XOffset = x;
    stock_->YOffset = y;
}

// --- stock clicks ---

void KlondikeGame::StockClick() {
    // Once the stock has been turned, the draw mode of this deal is settled.
    MenuItem(drawThree_ ? kDrawOne : kDrawThree)->Enabled = false;
    if (rules_.drawOneRedeals) stock_->State = RedealsUsedUp() ? FS_BLANK : FS_RECYCLE;
    if (stock_->Pile.IsEmpty()) {
        if (RedealsUsedUp()) {
            stock_->Repaint();
            return;
        }
        ++redealCount_;
        Recycle();
        // A recycle also turns the first cards of the new pass.
    }
    TCardPile turned;
    for (int k = 1; k <= DrawCount(); ++k) {
        const CardRef card = stock_->Pile.Top();
        if (!card) break;
        if (k == 1) {
            MoveWasteBatchToRecycle();
            CountMove();
        }
        stock_->Pile.RemoveCard(card);
        card->FaceUp = true;
        waste_->Pile.AddCard(card);
        turned.AddCard(card);
        stock_->Repaint();
        waste_->Repaint();
    }
    Undoes().RecordPile(stock_, waste_, turned);
    Play(Sound::Stock);
    RunAutoplayPass();
    UpdateStockState();
}

bool KlondikeGame::RedealsUsedUp() const {
    return rules_.drawOneRedeals && !drawThree_ && redealCount_ >= *rules_.drawOneRedeals;
}

// The whole waste goes back into the stock face down, the earliest drawn card on top.
void KlondikeGame::Recycle() {
    MoveWasteBatchToRecycle();
    Undoes().RecordPile(recycle_, stock_, recycle_->Pile);
    recycle_->Pile.CopyPileTo(stock_->Pile);
    stock_->Pile.Flip();
    recycle_->Pile.Empty(false);
    waste_->Repaint();
    stock_->Repaint();
}

// The cards of the previous draw slide under the next one into the recycle pile.
void KlondikeGame::MoveWasteBatchToRecycle() {
    TCardPile moved;
    for (int k = 0; k < DrawCount() && !waste_->Pile.IsEmpty(); ++k) {
        const CardRef card = waste_->Pile.Bottom();
        waste_->Pile.RemoveCard(card);
        recycle_->Pile.AddCard(card);
        moved.AddCard(card);
    }
    Undoes().RecordPile(waste_, recycle_, moved);
}

// When the waste has been played empty, the most recent older cards come back.
void KlondikeGame::RefillWaste() {
    if (!waste_->Pile.IsEmpty() || recycle_->Pile.IsEmpty()) return;
    TCardPile moved;
    for (int k = 0; k < DrawCount() && !recycle_->Pile.IsEmpty(); ++k) {
        const CardRef card = recycle_->Pile.Top();
        recycle_->Pile.RemoveCard(card);
        waste_->Pile.InsertCard(card, 0);
        moved.InsertCard(card, 0);
    }
    waste_->Repaint();
    Undoes().RecordPile(recycle_, waste_, moved);
}

void KlondikeGame::UpdateStockState() {
    if (!stock_->Pile.IsEmpty()) {
        stock_->Hint = std::to_string(stock_->Pile.GetCardCount());
        stock_->ShowHint = true;
    } else {
        stock_->ShowHint = false;
        const bool cardsToTurnAgain = !waste_->Pile.IsEmpty() || !recycle_->Pile.IsEmpty();
        stock_->State = cardsToTurnAgain && !RedealsUsedUp() ? FS_RECYCLE : FS_BLANK;
    }
    stock_->Repaint();
}

void KlondikeGame::Click(TCardPileView& view) {
    if (&view == stock_) StockClick();
}

void KlondikeGame::KeyPress(char key) {
    if (key == ' ') StockClick();
}

// A stock click plays while there is a card to turn or a waste to turn again.
std::vector<GameMove> KlondikeGame::ClickMoves() {
    const bool wasteLeft = !waste_->Pile.IsEmpty() || !recycle_->Pile.IsEmpty();
    if (stock_->Pile.IsEmpty() && (!wasteLeft || RedealsUsedUp())) return {};
    return {{GameMove::Kind::Click, stock_}};
}

// --- pick-up tests ---

// A face-down card is never lifted, not even from the top of a column.
bool KlondikeGame::PickUpAllowed(TCardPileView& source) {
    const CardRef& picked = source.PickedCard;
    if (!picked->FaceUp) return false;
    if (picked == source.Pile.Top()) return true;
    if (source.Role != PileRole::Tableau) return false;
    return rules::RunFrom(source.Pile, source.Pile.CardIndex(picked), rules::BuildsDownAlternating);
}

// --- drop tests ---

bool KlondikeGame::MayBuildOn(const TCard& card, const TCard& base) const {
    return rules::BuildsDownAlternating(card, base);
}

bool KlondikeGame::Accepts(TCardPileView& target, TCardPileView& source, const TCardPile& moving) {
    const CardRef& bottom = moving.Bottom();
    if (&target == &source || !bottom) return false;
    if (target.Role == PileRole::Tableau) {
        const CardRef& top = target.Pile.Top();
        return top ? rules::BuildsDownAlternating(*bottom, *top) : rules::IsKing(*bottom);
    }
    if (target.Role == PileRole::Foundation)
        return moving.GetCardCount() == 1 && rules::FitsFoundation(*bottom, target.Pile);
    return false;
}

// --- default destination ---

TCardPileView* KlondikeGame::DefaultDestination(TCardPileView& source, const TCardPile& moving) {
    for (TCardPileView* column : columns_)
        if (Accepts(*column, source, moving)) return column;
    for (TCardPileView* foundation : foundations_)
        if (Accepts(*foundation, source, moving)) return foundation;
    return nullptr;
}

// --- complete drag ---

void KlondikeGame::CompleteDrag(TCardPileView& source, TCardPileView& destination, const TCardPile& moving) {
    Undoes().RecordPile(&source, &destination, moving);
    RefillWaste();
    FlipExposedCard(source);
    CountMove();
    AfterMoveStep();
}

// --- send home ---

void KlondikeGame::SendHome(TCardPileView& pile) {
    const CardRef card = pile.Pile.Top();
    if (!card) return;
    TCardPileView* target = card->FaceUp ? rules::FoundationFor(*card, foundations_) : nullptr;
    if (target != nullptr) {
        SendTopCardHome(pile, *target);
        if (&pile != waste_) FlipExposedCard(pile);
    }
    AfterMoveStep();
    RefillWaste();
}

// --- autoplay candidates ---

// The columns in order, then the waste; the stock shows what is left to turn after.
bool KlondikeGame::AutoplaySendsHome(const TCard& top) const {
    return rules::FoundationFor(top, foundations_) != nullptr;
}

void KlondikeGame::AutoplayPass() {
    SolitaireGame::AutoplayPass();
    UpdateStockState();
}

// --- undo record kinds ---

// One Undo takes back one counted move with the records that belong to it: a draw
// with the batch that slid under it, a recycle with its batch, a move with the card it
// turned over and the refill it caused.
// The recycle is taken back by an Undo of its own, yet the click counted one move for
// the recycle and the draw together: that Undo takes no move back, or the count would
// fall below what was played (and below nothing after a recycle right at the deal).
UndoOutcome KlondikeGame::UndoLatest() {
    return {TakeBackMove() ? 1 : 0};
}

// A turned card and a refill are recorded after the move that caused them, and
// autoplay may have slipped a move of its own in between (a waste card sent home,
// a column card following it home and turning up the card beneath, then the refill).
// So after either the records before are taken back in turn, until a move has gone
// back with them, and no column is left with a face-down card on top. Answers whether
// what went back was a counted move: a draw that turned a card, a send home or a drag,
// not a recycle's batch nor a click on an empty stock.
bool KlondikeGame::TakeBackMove() {
    const UndoRecord record = LatestRecord();
    switch (KindOf(record)) {
    case RecordKind::None:
        return false;
    case RecordKind::TurnedCard:
        TakeBackFlip();
        return TakeBackMove();
    case RecordKind::Draw: {
        const bool turned = !record.cards->IsEmpty();
        record.cards->Flip();
        TakeBackOneRecord();
        // A click on an empty stock over an empty waste recycles nothing and turns
        // nothing: its recycle goes back with it, and gives the redeal back.
        if (!turned && KindOf(LatestRecord()) == RecordKind::Recycle) return TakeBackMove();
        TakeBackOneRecord();  // the batch that slid under the draw
        return turned;
    }
    case RecordKind::Recycle:
        --redealCount_;
        [[fallthrough]];
    case RecordKind::Refill:
        for (const CardRef& card : record.cards->Cards) card->FaceUp = true;
        TakeBackOneRecord();
        return TakeBackMove();
    case RecordKind::WasteBatch:
        TakeBackOneRecord();
        return false;
    case RecordKind::Move:
        TakeBackOneRecord();
        return true;
    }
    return false;
}

// A stock click records a draw (stock to waste, empty when the stock was) after the
// batch of the previous draw (waste to recycle), and a recycle (recycle to stock)
// before both; a refill goes from the recycle pile to the waste.
KlondikeGame::RecordKind KlondikeGame::KindOf(const UndoRecord& record) const {
    if (record.source == nullptr) return RecordKind::None;
    if (record.IsFlip()) return RecordKind::TurnedCard;
    if (record.source == stock_) return RecordKind::Draw;
    if (record.Is(recycle_, waste_)) return RecordKind::Refill;
    if (record.source == recycle_) return RecordKind::Recycle;
    if (record.Is(waste_, recycle_)) return RecordKind::WasteBatch;
    return RecordKind::Move;
}

void KlondikeGame::OnWin() {
    stock_->State = FS_BLANK;
    stock_->Repaint();
}

// --- score and caption ---

int KlondikeGame::ComputeScore() const { return rules::CardCount(foundations_); }

// --- options ---

void KlondikeGame::ReadOptions(TProfile& profile) {
    SolitaireGame::ReadOptions(profile);
    drawThree_ = profile.ReadBoolean(kDrawThreeKey).value_or(true);
    MenuItem(kDrawThree)->Checked = drawThree_;
    MenuItem(kDrawOne)->Checked = !drawThree_;
}

void KlondikeGame::SetDrawMode(bool drawThree) {
    drawThree_ = drawThree;
    MenuItem(kDrawThree)->Checked = drawThree;
    MenuItem(kDrawOne)->Checked = !drawThree;
    Profile().WriteBoolean(kDrawThreeKey, MenuItem(kDrawThree)->Checked);
}

void KlondikeGame::GameCommand(Command command) {
    if (command == kDrawThree) SetDrawMode(true);
    if (command == kDrawOne) SetDrawMode(false);
}

// --- what a solver needs beside the piles ---

std::vector<int> KlondikeGame::PlayState() const { return {redealCount_}; }

void KlondikeGame::SetPlayState(const std::vector<int>& state) {
    if (!state.empty()) redealCount_ = state[0];
}

// Redeals count only where they run out.
std::vector<int> KlondikeGame::RuleState() const {
    return {rules_.drawOneRedeals && !drawThree_ ? redealCount_ : 0};
}

// A card held down for good: every card of its suit one rank lower lies beneath it in its
// column, so it cannot go home before it leaves, and so does every card it could be
// built on, while, not being a King, it may not go to an empty column. Only a face-down
// card or a column's lowest face-up card can be held so: a face-up card above the
// lowest may leave with the run it lies in.
bool KlondikeGame::CannotBeWon() const {
    const int decks = Constants().decks;
    for (const TCardPileView* column : columns_) {
        std::array<int, DECK_SIZE> beneath{};
        for (const CardRef& card : column->Pile.Cards) {
            if (card->Value != CV_ACE && card->Value != CV_KING) {
                const int lower = beneath[static_cast<std::size_t>(card->FaceIndex() - 1)];
                int bases = 0;
                for (int suit = CS_CLUBS; suit <= CS_HEARTS; ++suit)
                    if (const TCard base(suit, card->Value + 1); rules::OtherColour(base, *card))
                        bases += beneath[static_cast<std::size_t>(base.FaceIndex())];
                constexpr int kBaseSuits = 2;
                if (lower == decks && bases == kBaseSuits * decks) return true;
            }
            if (card->FaceUp) break;
            ++beneath[static_cast<std::size_t>(card->FaceIndex())];
        }
    }
    return false;
}

// An empty column takes any King and a foundation any Ace: only their cards tell them apart.
bool KlondikeGame::Interchangeable(PileRole role) const {
    return role == PileRole::Tableau || role == PileRole::Foundation;
}
