/*
 * Builds spoken names for cards and piles. Rank and suit come from two tables indexed by the
 * card's Value and Suit. A pile's word comes from its role, with a tableau named by the direction
 * it fans, followed by its number. The description counts all cards and the face-down ones, and
 * names only the top card, and only when it lies face up.
 */
#include "piles/pile_description.h"

#include <array>

namespace {

// Index 0 is Ace, so Value runs from 0 to 12. at() throws std::out_of_range for anything else
// rather than reading past the table.
constexpr std::array<const char*, RANK_COUNT> kRankNames{"Ace",   "Two",  "Three", "Four", "Five",  "Six", "Seven",
                                                         "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
// The order must match the numbering of Suit, since Suit indexes this table directly.
constexpr std::array<const char*, SUIT_COUNT> kSuitNames{"Clubs", "Spades", "Diamonds", "Hearts"};

// A column fans its cards down, a row (Beleaguered Castle's) fans them right; a place
// that shows one card at a time (a Montana cell, a card of the pyramid) fans none.
const char* TableauWord(const TCardPileView& view) {
    // Downward fanning is tested first, so a view fanning both ways is called Column.
    if (view.YOffset > 0.0f) return "Column";
    if (view.XOffset > 0.0f) return "Row";
    return "Place";
}

const char* RoleWord(const TCardPileView& view) {
    switch (view.Role) {
    case PileRole::Stock:
        return "Stock";
    case PileRole::Waste:
        return "Waste";
    case PileRole::Recycle:
        return "Turned stock";
    case PileRole::Foundation:
        return "Foundation";
    case PileRole::Tableau:
        return TableauWord(view);
    case PileRole::FreeCell:
        return "Free cell";
    case PileRole::Reserve:
        return "Reserve";
    // None, and any value outside the listed roles, falls through to the generic word.
    case PileRole::None:
        break;
    }
    return "Pile";
}

// Counted(1, "card", "cards") gives "1 card" and Counted(5, ...) gives "5 cards"; zero takes the
// plural.
std::string Counted(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string CardName(const TCard& card) {
    return std::string(kRankNames.at(static_cast<std::size_t>(card.Value))) + " of " +
           kSuitNames.at(static_cast<std::size_t>(card.Suit));
}

std::string PileTitle(const TCardPileView& view) {
    std::string title = RoleWord(view);
    // A view with Number 0 gets no number, so it reads just "Stock".
    if (view.Number > 0) title += " " + std::to_string(view.Number);
    return title;
}

// For example, a 4-card pile with every card face down reads "Stock: 4 cards, face down", and an
// empty pile reads "Foundation 2: empty".
std::string PileDescription(const TCardPileView& view) {
    const std::string title = PileTitle(view) + ": ";
    const TCardPile& pile = view.Pile;
    if (pile.IsEmpty()) return title + "empty";
    int faceDown = 0;
    for (const CardRef& card : pile.Cards)
        if (!card->FaceUp) ++faceDown;
    const int count = pile.GetCardCount();
    const CardRef top = pile.Top();
    // A face-down top hides the card's name and also the split between face-up and face-down
    // cards; only the total is spoken.
    if (!top->FaceUp) return title + Counted(count, "card", "cards") + ", face down";
    std::string description = title + CardName(*top) + ", " + Counted(count, "card", "cards");
    if (faceDown > 0) description += ", " + std::to_string(faceDown) + " face down";
    return description;
}
