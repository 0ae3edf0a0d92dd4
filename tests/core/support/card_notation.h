#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cards/card.h"
#include "piles/card_pile_view.h"

// Cards written as a player reads them, rank then suit: "AC", "10S", "QH". A pile is
// written from its bottom card up: "KS QH JC". Tests lay out their own positions with
// these; a malformed card throws, so that a typing slip fails the test that made it.
namespace notation {

inline constexpr bool kFaceDown = false;

// Suit and rank, bottom first: for cards a test counts through rather than names.
using SuitsAndRanks = std::vector<std::pair<int, int>>;

inline int RankOf(std::string_view rank) {
    static constexpr std::string_view kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    for (int value = CV_ACE; value <= CV_KING; ++value)
        if (kRanks[value] == rank) return value;
    throw std::invalid_argument("no rank \"" + std::string(rank) + "\"");
}

inline int SuitOf(char suit) {
    switch (suit) {
        case 'C': return CS_CLUBS;
        case 'S': return CS_SPADES;
        case 'D': return CS_DIAMONDS;
        case 'H': return CS_HEARTS;
        default: throw std::invalid_argument(std::string("no suit '") + suit + "'");
    }
}

inline CardRef Card(int suit, int value, bool faceUp = true) {
    return std::make_shared<TCard>(suit, value, faceUp);
}

// One card: "QH" is the Queen of Hearts.
inline CardRef Card(std::string_view text, bool faceUp = true) {
    if (text.size() < 2) throw std::invalid_argument("no card \"" + std::string(text) + "\"");
    return Card(SuitOf(text.back()), RankOf(text.substr(0, text.size() - 1)), faceUp);
}

// The cards of a pile, bottom first, separated by spaces.
inline std::vector<CardRef> CardsFrom(std::string_view text, bool faceUp = true) {
    std::vector<CardRef> cards;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start) cards.push_back(Card(text.substr(start, end - start), faceUp));
        start = end + 1;
    }
    return cards;
}

// Lays the cards on whatever the view's pile already holds.
inline void Lay(TCardPileView& view, std::string_view text, bool faceUp = true) {
    for (const CardRef& card : CardsFrom(text, faceUp)) view.Pile.AddCard(card);
}

inline void Lay(TCardPileView& view, const SuitsAndRanks& cards, bool faceUp = true) {
    for (auto [suit, value] : cards) view.Pile.AddCard(Card(suit, value, faceUp));
}

}  // namespace notation
