#include "games/example.h"

#include "games/rules.h"

// --- constants ---

// Caption name, settings section, confirmation limit, winning score, help topic, decks.
GameConstants ExampleGameConstants() { return {"Example", "Example", 5, 52, 1013, 1}; }

ExampleGame::ExampleGame(const GameLayout& layout, GameHost& host, std::filesystem::path settingsFile)
    : SolitaireGame(ExampleGameConstants(), layout, ExampleMenu(), host, std::move(settingsFile)),
      foundations_(Group(PileRole::Foundation)),
      columns_(Group(PileRole::Tableau)) {
    AutoplayFrom({PileRole::Tableau});  // the piles autoplay tries, role by role
}

// --- deal ---

void ExampleGame::Deal(bool replay, bool quiet) {
    UpdateScoreAndCaption();
    TCardPile deck;
    TakeDeck(deck, replay, quiet);
    // ... lay the deck out on the columns, face up or down, animating when Animating(quiet) ...
    FinishDeal();
}

// --- pick-up tests ---

bool ExampleGame::PickUpAllowed(TCardPileView& source) { return source.PickedCard && source.PickedCard->FaceUp; }

// --- drop tests ---

bool ExampleGame::Accepts(TCardPileView& target, TCardPileView& source, const TCardPile& moving) {
    (void)source;
    (void)target;
    (void)moving;
    return false;  // the one drop test: drags, send home, autoplay and the legal-move list all ask it
}

// --- default destination ---

TCardPileView* ExampleGame::DefaultDestination(TCardPileView& source, const TCardPile& moving) {
    return BuiltColumnThenEmptyThenFoundation(columns_, foundations_, source, moving);
}

// --- complete drag ---

// The base's plain move (counted, recorded, the after-move step) unless the game
// overrides CompleteDrag: follow-ups such as FlipExposedCard go there.

// --- send home ---

void ExampleGame::SendHome(TCardPileView& pile) {
    const CardRef card = pile.Pile.Top();
    if (!card) return;
    if (TCardPileView* home = rules::FoundationFor(*card, foundations_)) SendTopCardHome(pile, *home);
    AfterMoveStep();
}

// --- autoplay candidates ---

bool ExampleGame::AutoplaySendsHome(const TCard& top) const {
    return rules::FoundationFor(top, foundations_) != nullptr;
}

// --- score and caption ---

int ExampleGame::ComputeScore() const { return rules::CardCount(foundations_); }

// --- options ---

void ExampleGame::GameCommand(Command command) {
    if (command == kExampleOption) {
        // ... toggle the option, write it with Profile() ...
    }
}
