// What a screen reader says of a pile: its role and number, its top card, how many
// cards it holds and how many of them lie face down; a face-down card is never named.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "piles/pile_description.h"

namespace {

// One card as a case lays it: suit and value use the card constants, and faceUp decides whether
// the description may name it.
struct CardFace {
    int suit;
    int value;
    bool faceUp;
};

// One pile to describe and the exact text expected; xOffset and yOffset are the fan steps set on
// the view, and the tableau cases show them choosing the word.
struct Case {
    const char* what;
    PileRole role;
    int number;
    float xOffset;
    float yOffset;
    std::vector<CardFace> cards;  // bottom first
    std::string said;
};

TEST(PileDescriptionTest, SaysRoleNumberTopCardAndCounts) {
    // The three tableau cases differ only in their steps: a downward 20 is said as Column, a
    // sideways 12 as Row, and no step at all as Place. A stock's number is left out, and a count
    // of one is said as 1 card.
    const std::vector<Case> cases{
        {"a column with hidden cards", PileRole::Tableau, 3, 0, 20,
         {{CS_CLUBS, CV_TWO, false}, {CS_CLUBS, CV_THREE, false}, {CS_SPADES, CV_KING, true},
          {CS_CLUBS, CV_KING, true}, {CS_HEARTS, CV_QUEEN, true}},
         "Column 3: Queen of Hearts, 5 cards, 2 face down"},
        {"one card", PileRole::FreeCell, 2, 0, 0, {{CS_DIAMONDS, CV_ACE, true}}, "Free cell 2: Ace of Diamonds, 1 card"},
        {"an empty foundation", PileRole::Foundation, 4, 0, 0, {}, "Foundation 4: empty"},
        {"a stock names no card", PileRole::Stock, 0, 0.4f, 0.2f,
         {{CS_SPADES, CV_TEN, false}, {CS_HEARTS, CV_JACK, false}}, "Stock: 2 cards, face down"},
        {"a row fans right", PileRole::Tableau, 1, 12, 0, {{CS_CLUBS, CV_NINE, true}}, "Row 1: Nine of Clubs, 1 card"},
        {"a one-card place", PileRole::Tableau, 14, 0, 0, {}, "Place 14: empty"},
        {"a waste", PileRole::Waste, 1, 20, 2, {{CS_SPADES, CV_SEVEN, true}}, "Waste 1: Seven of Spades, 1 card"},
    };
    for (const Case& c : cases) {
        // A fresh view for each case, so no card of an earlier case stays in the pile.
        TCardPileView view("View", LARGE_CARD);
        view.Role = c.role;
        view.Number = c.number;
        view.XOffset = c.xOffset;
        view.YOffset = c.yOffset;
        // Cards are added in list order, so the last card listed is the top that gets named.
        for (const CardFace& card : c.cards) view.Pile.AddCard(std::make_shared<TCard>(card.suit, card.value, card.faceUp));
        EXPECT_EQ(PileDescription(view), c.said) << c.what;
    }
}

TEST(PileDescriptionTest, NamesEveryCardOfTheDeckOnce) {
    std::vector<std::string> names;
    for (int suit = 0; suit < SUIT_COUNT; ++suit)
        for (int value = 0; value < RANK_COUNT; ++value) names.push_back(CardName(TCard(suit, value, true)));
    EXPECT_EQ(names.front(), "Ace of Clubs");
    EXPECT_EQ(names.back(), "King of Hearts");
    std::sort(names.begin(), names.end());
    // After sorting, unique returns the end only when no two neighbours match, so every card has a
    // name of its own.
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
}

}  // namespace
