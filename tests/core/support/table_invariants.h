#pragma once

#include <array>
#include <set>
#include <sstream>
#include <string>

#include "games/protocol.h"

// What every game keeps true of its table whatever is played, as plain checks that
// name the first thing broken (empty: all sound). The random-play tests and the soak
// bench share them.
namespace invariants {

// Every card of the game's decks lies on the table exactly once: no card lost, no card
// object laid twice, and each suit and rank as often as there are decks.
inline std::string CardsConserved(const SolitaireGame& game) {
    const int decks = game.Constants().decks;
    std::set<const TCard*> seen;
    std::array<int, DECK_SIZE> faces{};
    int cards = 0;
    for (const auto& view : game.Views())
        for (const CardRef& card : view->Pile.Cards) {
            ++cards;
            if (!seen.insert(card.get()).second) return "a card lies twice, once in " + view->Name;
            if (card->Suit < 0 || card->Suit >= SUIT_COUNT || card->Value < 0 || card->Value >= RANK_COUNT)
                return "a card with no face in " + view->Name;
            ++faces[static_cast<std::size_t>(card->FaceIndex())];
        }
    if (cards != DECK_SIZE * decks)
        return std::to_string(cards) + " cards on the table, not " + std::to_string(DECK_SIZE * decks);
    for (int face = 0; face < DECK_SIZE; ++face)
        if (faces[static_cast<std::size_t>(face)] != decks)
            return "card " + std::to_string(face) + " lies " + std::to_string(faces[static_cast<std::size_t>(face)]) +
                   " times";
    return {};
}

// No column shows a face-down card on top: a card exposed in play is turned up, and
// undo turns it back down only under the card that covered it.
inline std::string ColumnsShowTheirTops(const SolitaireGame& game) {
    for (const TCardPileView* column : game.Group(PileRole::Tableau))
        if (const CardRef top = column->Pile.Top(); top && !top->FaceUp) return column->Name + " shows a face-down top";
    return {};
}

// The cards lifted from `source` are all face up.
inline std::string LiftedFaceUp(const TCardPileView& source) {
    for (const CardRef& card : source.DragPile.Cards)
        if (!card->FaceUp) return "a face-down card lifted from " + source.Name;
    return {};
}

// The score runs from nothing to the winning score and reaches it exactly when the game
// is won; the move count never goes below nothing and stands at nothing until a move.
inline std::string ScoreAndCountInBounds(const SolitaireGame& game) {
    const int winning = game.Constants().winningScore;
    std::ostringstream broken;
    if (game.Score() < 0 || game.Score() > winning)
        broken << "score " << game.Score() << " outside 0.." << winning;
    else if (game.Won() && game.Score() != winning)
        broken << "won with score " << game.Score();
    else if (game.MoveCount() < 0)
        broken << "move count " << game.MoveCount();
    else if (game.State() == Lifecycle::Untouched && game.MoveCount() != 0)
        broken << "an untouched game counts " << game.MoveCount() << " moves";
    return broken.str();
}

// All of the above that hold between any two steps.
inline std::string SoundTable(const SolitaireGame& game) {
    for (std::string broken : {CardsConserved(game), ColumnsShowTheirTops(game), ScoreAndCountInBounds(game)})
        if (!broken.empty()) return broken;
    return {};
}

}  // namespace invariants
