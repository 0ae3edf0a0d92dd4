#include "games/spider.h"

#include "games/rules.h"
#include "services/profile.h"

// --- constants ---

namespace {

// Five rounds across the columns; the last round serves only the first four, so
// those hold five cards and the rest four.
constexpr int kDealRounds = 5;
constexpr int kLongColumns = 4;
// A complete run, King down to Ace.
constexpr int kRunLength = 13;
// One Undo takes back a whole row from the stock: one card per column.
constexpr int kStockRow = 10;
constexpr const char* kSameSuitKey = "SameSuitBuilds";
constexpr const char* kFillGapsFirst = "You must fill empty tableau spaces first.";

}  // namespace

GameConstants SpiderGameConstants() {
    return {"Spider", "Spider", 10, 104, 1012, 2};
}

SpiderGame::SpiderGame(const GameLayout& layout, GameHost& host, std::filesystem::path settingsFile)
    : SolitaireGame(SpiderGameConstants(), layout, SpiderMenu(), host, std::move(settingsFile)),
      stock_(Group(PileRole::Stock).front()),
      foundations_(Group(PileRole::Foundation)),
      columns_(Group(PileRole::Tableau)) {}

// --- deal ---

// A new deal opens the same-suit option for this game; a restart leaves it as the
// game left it.
void SpiderGame::Deal(bool replay, bool quiet) {
    UpdateScoreAndCaption();
    if (!replay) MenuItem(kSameSuitMoves)->Enabled = true;
    TakeDeck(stock_->Pile, replay, quiet);
    stock_->Repaint();
    const bool animate = Animating(quiet);
    for (int round = 0; round < kDealRounds; ++round) {
        const bool lastRound = round == kDealRounds - 1;
        const int served = lastRound ? kLongColumns : static_cast<int>(columns_.size());
        for (int c = 0; c < served; ++c) {
            TCardPileView& column = *columns_[static_cast<std::size_t>(c)];
            const bool longColumn = c < kLongColumns;
            const CardRef card = stock_->Pile.Top();
            stock_->Pile.RemoveCard(card);
            // Each column's last card lies face up.
            card->FaceUp = longColumn ? lastRound : round == kDealRounds - 2;
            column.Pile.AddCard(card);
            if (animate) column.Repaint();
        }
        if (animate) {
            stock_->Repaint();
            Play(Sound::Deal);
        }
    }
    UpdateStockHint();
    FinishDeal();
}

// --- stock clicks ---

// A row of ten, one face-up card per column, each its own record so that Undo can
// put the stock back in order. A click on an empty stock still counts and sounds.
void SpiderGame::StockClick() {
    if (AnyColumnEmpty()) {
        Host().Inform(kFillGapsFirst);
        return;
    }
    for (TCardPileView* column : columns_) {
        const CardRef card = stock_->Pile.Top();
        if (!card) break;
        stock_->Pile.RemoveCard(card);
        card->FaceUp = true;
        column->Pile.AddCard(card);
        column->Repaint();
        Undoes().RecordCard(stock_, column, card);
    }
    Play(Sound::Deal);
    CountMove();
    SettleSameSuitOption();
    UpdateStockHint();
}

bool SpiderGame::AnyColumnEmpty() const {
    for (const TCardPileView* column : columns_)
        if (column->Pile.IsEmpty()) return true;
    return false;
}

void SpiderGame::UpdateStockHint() {
    stock_->ShowHint = !stock_->Pile.IsEmpty();
    stock_->Hint = std::to_string(stock_->Pile.GetCardCount());
    stock_->Repaint();
}

void SpiderGame::Click(TCardPileView& view) {
    if (&view == stock_) StockClick();
}

void SpiderGame::KeyPress(char key) {
    if (key == ' ') StockClick();
}

// The stock plays while it has a row to give and every column can take a card.
std::vector<GameMove> SpiderGame::ClickMoves() {
    if (stock_->Pile.IsEmpty() || AnyColumnEmpty()) return {};
    return {{GameMove::Kind::Click, stock_}};
}

// --- pick-up tests ---

// Without a send home, Shift and Ctrl change nothing: the press picks up as ever.
void SpiderGame::OnViewMouseDown(TCardPileView& view, MouseButton button, Modifiers modifiers) {
    SolitaireGame::OnViewMouseDown(view, button,
                                   button == MouseButton::Left ? Modifiers{} : modifiers);
}

// A face-up card with a run above it going down a rank at a time; in one suit as
// well when the same-suit option is on.
bool SpiderGame::PickUpAllowed(TCardPileView& source) {
    const CardRef& picked = source.PickedCard;
    if (source.Role != PileRole::Tableau || !picked->FaceUp) return false;
    const bool sameSuit = SameSuitMoves();
    return rules::RunFrom(source.Pile, source.Pile.CardIndex(picked),
                          [sameSuit](const TCard& card, const TCard& below) {
                              return card.FaceUp && (sameSuit ? rules::BuildsDownInSuit(card, below)
                                                              : rules::OneLower(card, below));
                          });
}

// --- drop tests ---

// A column takes anything one rank lower than its top, whatever the suits and the
// option say, and anything at all when empty. A foundation takes one whole run of a suit.
bool SpiderGame::Accepts(TCardPileView& target, TCardPileView& source, const TCardPile& moving) {
    const CardRef& bottom = moving.Bottom();
    if (&target == &source || !bottom) return false;
    if (target.Role == PileRole::Tableau) {
        const CardRef& top = target.Pile.Top();
        return !top || rules::OneLower(*bottom, *top);
    }
    if (target.Role == PileRole::Foundation) {
        if (!target.Pile.IsEmpty() || moving.GetCardCount() != kRunLength) return false;
        for (const CardRef& card : moving.Cards)
            if (!rules::SameSuit(*card, *bottom)) return false;
        return true;
    }
    return false;
}

// --- default destination ---

// A finished run goes home; otherwise a column whose top continues the suit, then any
// column that takes the cards, an empty one included.
TCardPileView* SpiderGame::DefaultDestination(TCardPileView& source, const TCardPile& moving) {
    for (TCardPileView* foundation : foundations_)
        if (Accepts(*foundation, source, moving)) return foundation;
    for (TCardPileView* column : columns_) {
        const CardRef top = column->Pile.Top();
        if (top && rules::SameSuit(*top, *moving.Bottom()) && Accepts(*column, source, moving))
            return column;
    }
    for (TCardPileView* column : columns_)
        if (Accepts(*column, source, moving)) return column;
    return nullptr;
}

// --- complete drag ---

// A drag counts twice. The option is settled before the after-move step: a win's
// New Game deals a fresh game whose option must stay open.
void SpiderGame::CompleteDrag(TCardPileView& source, TCardPileView& destination,
                              const TCardPile& moving) {
    CountMove();
    Undoes().RecordPile(&source, &destination, moving);
    FlipExposedCard(source);
    CountMove();
    SettleSameSuitOption();
    AfterMoveStep();
}

// --- send home ---

// Spider has no send home (the base's default): a double-click does nothing, and a
// finished run goes to a foundation by dragging, where the default destination takes it.

// --- autoplay candidates ---

// No autoplay either.

// --- undo record kinds ---

// One Undo takes back one action: a move with the card it turned over, or a whole
// row from the stock, which goes back silently and leaves the move count alone.
UndoOutcome SpiderGame::UndoLatest() {
    const UndoRecord record = LatestRecord();
    if (record.source == stock_) {
        TakeBackStockRow();
        return {0, false};
    }
    if (record.IsFlip()) TakeBackFlip();
    TakeBackOneRecord();
    return {};
}

// Column 10's card goes back first, so the stock regains its former order.
void SpiderGame::TakeBackStockRow() {
    for (int k = 0; k < kStockRow && LatestRecord().source == stock_; ++k) TakeBackStockTurn();
}

// --- score and caption ---

int SpiderGame::ComputeScore() const {
    return rules::CardCount(foundations_);
}

// --- options ---

void SpiderGame::ReadOptions(TProfile& profile) {
    SolitaireGame::ReadOptions(profile);
    MenuItem(kSameSuitMoves)->Checked = profile.ReadBoolean(kSameSuitKey).value_or(false);
}

bool SpiderGame::SameSuitMoves() {
    return MenuItem(kSameSuitMoves)->Checked;
}

void SpiderGame::ToggleSameSuit() {
    TMenuItem* item = MenuItem(kSameSuitMoves);
    item->Checked = !item->Checked;
    Profile().WriteBoolean(kSameSuitKey, item->Checked);
}

// Once play has begun the option stays as it is until the next new deal.
void SpiderGame::SettleSameSuitOption() {
    MenuItem(kSameSuitMoves)->Enabled = false;
}

void SpiderGame::GameCommand(Command command) {
    if (command == kSameSuitMoves) ToggleSameSuit();
}

// Every column takes any card when empty, and a foundation any finished run.
bool SpiderGame::Interchangeable(PileRole role) const {
    return role == PileRole::Tableau || role == PileRole::Foundation;
}
