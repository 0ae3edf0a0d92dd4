#include "games/castle.h"

#include "games/rules.h"

// --- constants ---

namespace {

constexpr int kCardsPerRow = 6;

}  // namespace

GameConstants CastleGameConstants() { return {"Beleaguered Castle", "Castle", 5, 52, 1001, 1}; }

CastleGame::CastleGame(const GameLayout& layout, GameHost& host, std::filesystem::path settingsFile)
    : SolitaireGame(CastleGameConstants(), layout, CastleMenu(), host, std::move(settingsFile)),
      rows_(Group(PileRole::Tableau)),
      foundations_(Group(PileRole::Foundation)),
      deck_(Group(PileRole::Stock).front()) {
    AutoplayFrom({PileRole::Tableau});
}

// --- deal ---

// The deck lies in the deck view while it is dealt. The Aces go up first, in the order
// the deck brings them from its bottom; the rows are then dealt from its top, passing
// over the Aces, which are home already. No autoplay follows a deal, and the caption
// keeps its bare name until the first move.
void CastleGame::Deal(bool replay, bool quiet) {
    UpdateScoreAndCaption();
    TCardPile& deck = deck_->Pile;
    TakeDeck(deck, replay, quiet);
    const bool animate = Animating(quiet);
    for (const CardRef& card : deck.Cards) {
        card->FaceUp = true;
        if (!rules::IsAce(*card)) continue;
        for (TCardPileView* foundation : foundations_) {
            if (!foundation->Pile.IsEmpty()) continue;
            foundation->Pile.AddCard(card);
            if (animate) {
                foundation->Repaint();
                Play(Sound::Deal);
            }
            break;
        }
    }
    for (int sweep = 0; sweep < kCardsPerRow; ++sweep) {
        for (TCardPileView* row : rows_) {
            while (const CardRef card = deck.Top()) {
                deck.RemoveCard(card);
                if (rules::IsAce(*card)) continue;
                row->Pile.AddCard(card);
                break;
            }
            if (animate) {
                row->Repaint();
                deck_->Repaint();
            }
        }
        if (animate) Play(Sound::Deal);
    }
    deck.Empty(false);
    FinishDeal();
}

// --- stock clicks ---

// There is no stock: the deck is dealt out whole.

// --- pick-up tests ---

// Only a row's top card moves, and only on its own.
bool CastleGame::PickUpAllowed(TCardPileView& source) {
    return source.Role == PileRole::Tableau && source.PickedCard == source.Pile.Top();
}

// --- drop tests ---

// A row takes any card when empty, else a card one rank lower whatever its suit. A
// foundation takes the next card of its suit; an empty one takes nothing.
bool CastleGame::Accepts(TCardPileView& target, TCardPileView& source, const TCardPile& moving) {
    const CardRef& card = moving.Bottom();
    if (&target == &source || !card || moving.GetCardCount() != 1) return false;
    const CardRef& top = target.Pile.Top();
    switch (target.Role) {
    case PileRole::Tableau:
        return !top || rules::OneLower(*card, *top);
    case PileRole::Foundation:
        return top && rules::SameSuit(*card, *top) && rules::OneLower(*top, *card);
    default:
        return false;
    }
}

// --- default destination ---

// A row with cards before an empty row, and either before a foundation.
TCardPileView* CastleGame::DefaultDestination(TCardPileView& source, const TCardPile& moving) {
    return BuiltColumnThenEmptyThenFoundation(rows_, foundations_, source, moving);
}

// --- complete drag ---

// The base's plain move: a drag makes no sound, even onto a foundation.

// --- send home ---

TCardPileView* CastleGame::FoundationTaking(const TCard& card) const {
    for (TCardPileView* foundation : foundations_) {
        const CardRef top = foundation->Pile.Top();
        if (top && rules::SameSuit(card, *top) && rules::OneLower(*top, card)) return foundation;
    }
    return nullptr;
}

// The after-move step runs whether or not the card went home.
void CastleGame::SendHome(TCardPileView& pile) {
    const CardRef card = pile.Pile.Top();
    if (!card) return;
    if (TCardPileView* foundation = FoundationTaking(*card)) SendTopCardHome(pile, *foundation);
    AfterMoveStep();
}

void CastleGame::MiddleButton(TCardPileView* view) {
    if (view != nullptr && view->Role == PileRole::Tableau) SendHome(*view);
}

// --- autoplay candidates ---

// Every row top card that fits goes home, with no regard for what still lies in the
// rows. A win whose window dealt anew ends the pass: the new deal starts without autoplay.
bool CastleGame::AutoplaySendsHome(const TCard& top) const { return FoundationTaking(top) != nullptr; }

// --- undo record kinds ---

// Every record is one plain move, taken back on its own; the base does it.

// --- score and caption ---

// The Aces count: a game in play scores 4 at least.
int CastleGame::ComputeScore() const { return rules::CardCount(foundations_); }

// --- options ---

// Only Autoplay, which the base reads and writes.

// Every row takes any card when empty, and each foundation grows from its own Ace.
bool CastleGame::MayBuildOn(const TCard& card, const TCard& base) const { return rules::OneLower(card, base); }

bool CastleGame::Interchangeable(PileRole role) const {
    return role == PileRole::Tableau || role == PileRole::Foundation;
}
