#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "games/protocol.h"

// Plays the table as a player would, through the same calls the window makes.
namespace table {

// Presses on card `index` of the view (PILE_TOP: the top card) with the left button,
// where a player can grip it; on an empty pile, at its corner.
inline void Press(SolitaireGame& game, TCardPileView& view, int index = PILE_TOP, Modifiers modifiers = {}) {
    const int i = index == PILE_TOP ? view.Pile.GetCardCount() - 1 : index;
    const auto grip = view.GripPoint(i);
    const auto [x, y] = grip ? *grip : std::make_pair(view.CardLeft(i < 0 ? 0 : i) + 2, view.CardTop(i < 0 ? 0 : i) + 2);
    game.MouseDown(view, MouseButton::Left, modifiers, x, y);
}

// A whole drag: press, lift, pass over each of `over` (null: bare table), release.
inline bool Drag(SolitaireGame& game, TCardPileView& from, int index, const std::vector<TCardPileView*>& over) {
    Press(game, from, index);
    if (!game.StartDrag(from)) return false;
    for (TCardPileView* view : over) game.DragOver(view);
    game.Drop();
    return true;
}

inline bool Drag(SolitaireGame& game, TCardPileView& from, int index, TCardPileView& to) {
    return Drag(game, from, index, std::vector<TCardPileView*>{&to});
}

// A foundation built up to this rank is left empty.
inline constexpr int kEmptyFoundation = CV_ACE - 1;

// Empties every pile, so that a test can lay out its own position.
inline void ClearTable(SolitaireGame& game) {
    for (const auto& view : game.Views()) view->Pile.Empty(true);
}

// Every card of every pile, bottom to top, with its face: the table as a player sees it.
struct PlacedCard {
    std::string view;
    const TCard* card;
    bool faceUp;
    bool operator==(const PlacedCard&) const = default;
};

inline void PrintTo(const PlacedCard& placed, std::ostream* os) {
    *os << placed.view << ":" << int(placed.card->Suit) << "/" << int(placed.card->Value)
        << (placed.faceUp ? "+" : "-");
}

inline std::vector<PlacedCard> Snapshot(const SolitaireGame& game) {
    std::vector<PlacedCard> cards;
    for (const auto& view : game.Views())
        for (const CardRef& card : view->Pile.Cards) cards.push_back({view->Name, card.get(), card->FaceUp});
    return cards;
}

inline int CardsOnTable(const SolitaireGame& game) {
    int count = 0;
    for (const auto& view : game.Views()) count += view->Pile.GetCardCount();
    return count;
}

}  // namespace table
