/*
 * Implements the card pile operations over a vector of shared card references whose front is the
 * bottom card: adding, inserting, removing and finding cards, then dealing a fresh deck, emptying,
 * flipping and shuffling. PILE_TOP always means the top, but other out-of-range indices are
 * handled differently: InsertPile clamps them, while InsertCard and CardAt throw. Shuffle draws
 * from the per-thread shuffle generator, so a given seed always yields the same order.
 */
#include "cards/card_pile.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "cards/shuffle.h"

void TCardPile::AddCard(CardRef card) { Cards.push_back(std::move(card)); }

void TCardPile::InsertCard(CardRef card, int index) {
    if (index == PILE_TOP) {
        AddCard(std::move(card));
        return;
    }
    // An index equal to the count is allowed and appends: with 3 cards, index 3 puts the card on
    // top, while index 4 throws.
    if (index < 0 || index > GetCardCount())
        throw std::out_of_range("TCardPile::InsertCard: index " + std::to_string(index));
    Cards.insert(Cards.begin() + index, std::move(card));
}

void TCardPile::AddPile(const TCardPile& other) { InsertPile(other, PILE_TOP); }

void TCardPile::InsertPile(const TCardPile& other, int index) {
    // The other pile may be this very pile: then its cards are copied first.
    if (&other == this) {
        // Copying first keeps the source range valid, since inserting into Cards may reallocate it
        // and invalidate the iterators being read from.
        const TCardPile copy = other;
        InsertPile(copy, index);
        return;
    }
    // Out-of-range indices are clamped rather than refused: -5 inserts at the bottom, and 20 on a
    // 10-card pile appends.
    const auto at = (index == PILE_TOP) ? Cards.end() : Cards.begin() + std::clamp(index, 0, GetCardCount());
    Cards.insert(at, other.Cards.begin(), other.Cards.end());
}

void TCardPile::CopyPileTo(TCardPile& destination) const { destination.AddPile(*this); }

void TCardPile::RemoveCard(const TCard* card) {
    // Matches by pointer identity, so only the first reference to that exact card goes; a card not
    // in the pile is silently ignored.
    const auto found = std::find_if(Cards.begin(), Cards.end(), [card](const CardRef& c) { return c.get() == card; });
    if (found != Cards.end()) Cards.erase(found);
}

CardRef TCardPile::CardAt(int index) const {
    if (Cards.empty()) return nullptr;
    if (index == PILE_TOP) return Cards.back();
    if (index < 0 || index >= GetCardCount())
        throw std::out_of_range("TCardPile::CardAt: list index out of bounds (" + std::to_string(index) + ")");
    return Cards[static_cast<std::size_t>(index)];
}

int TCardPile::CardIndex(const TCard* card) const {
    for (std::size_t i = 0; i < Cards.size(); ++i)
        if (Cards[i].get() == card) return static_cast<int>(i);
    // -1 means the card is not in this pile.
    return -1;
}

void TCardPile::AddDeck() {
    // Value is the outer loop, so every suit of one value is added before the next value starts.
    for (int value = CV_ACE; value <= CV_KING; ++value)
        for (int suit = CS_CLUBS; suit <= CS_HEARTS; ++suit) AddCard(std::make_shared<TCard>(suit, value, false));
}

void TCardPile::Empty(bool free) {
    if (free) {
        // Release from the top down, as the cards were stacked.
        while (!Cards.empty()) Cards.pop_back();
    }
    Cards.clear();
}

void TCardPile::Flip() {
    std::reverse(Cards.begin(), Cards.end());
    // After reversal and turning, the former top card lies at the bottom, facing the other way.
    for (const CardRef& card : Cards) card->Flip();
}

void TCardPile::Shuffle() {
    const int n = GetCardCount();
    for (int i = 0; i + 1 < n; ++i) {
        // Each position i swaps with a random position from i to n-1: with n = 52 and i = 0, j is
        // Draw() % 52, so any of the 52 cards can land at the bottom.
        const int j = i + shuffle::Draw() % (n - i);
        std::swap(Cards[static_cast<std::size_t>(i)], Cards[static_cast<std::size_t>(j)]);
    }
}
