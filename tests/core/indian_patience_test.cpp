/*
 * Tests Indian Patience, run as a FortyThievesGame with the Indian Patience rules, through a
 * fixture that opens it on a fixed deal seed with a FakeHost and a temporary settings file.
 * Besides checking the dealt table, most tests call LayTable to build a chosen ten-column table
 * and make one stock click so that the game notes each column's bottom card as its base card. The
 * tests then drag, double-click and undo to check building down in another suit, how base cards
 * behave, refilling an emptied column from the stock while it lasts, the stored Autoplay setting
 * and the layout geometry.
 */
#include <gtest/gtest.h>

#include <memory>

#include "cards/shuffle.h"
#include "games/indian_patience.h"
#include "services/profile.h"
#include "support/card_notation.h"
#include "support/fake_host.h"
#include "support/table_play.h"
#include "support/temp_settings.h"

namespace {

using namespace notation;

class IndianPatienceTest : public ::testing::Test {
  protected:
    IndianPatienceTest() { Open(IndianPatienceLargeLayout()); }

    void Open(const GameLayout& layout) {
        // A fixed seed makes the dealt table, and the deck positions checked below, repeat.
        host.nextDealSeed = 20261211;
        game = std::make_unique<FortyThievesGame>(IndianPatienceGameRules(), layout, host,
                                                  settings.File());
        game->Create();
    }

    // A hand-built table: every column a face-down base card under the given face-up
    // cards, the stock of `stockCards` Tens of Clubs; one stock click then lets the game
    // take note of its base cards (and forget them, when it turned the last card).
    struct ColumnLay {
        // Suit and rank of the column's bottom card, which lies face up only when up is empty.
        std::pair<int, int> base;
        SuitsAndRanks up;
    };
    void LayTable(const std::vector<ColumnLay>& columns, int stockCards) {
        table::ClearTable(*game);
        // One card more than stockCards, because the click at the end turns one of them off the
        // stock.
        for (int i = 0; i <= stockCards; ++i) Stock().Pile.AddCard(Card("10C", kFaceDown));
        for (std::size_t i = 0; i < columns.size(); ++i) {
            TCardPileView& column = *game->Columns()[i];
            column.Pile.AddCard(
                Card(columns[i].base.first, columns[i].base.second, columns[i].up.empty()));
            for (auto [suit, value] : columns[i].up) column.Pile.AddCard(Card(suit, value));
        }
        game->StockClick();
        ASSERT_EQ(Stock().Pile.GetCardCount(), stockCards);
    }
    // Columns 1 to 10: the given ones, the rest a base card under a King of Clubs.
    static std::vector<ColumnLay> Columns(std::vector<ColumnLay> first) {
        while (first.size() < 10) first.push_back({{CS_SPADES, CV_TWO}, {{CS_CLUBS, CV_KING}}});
        return first;
    }

    TCardPileView& Column(int n) { return *game->Columns().at(static_cast<std::size_t>(n - 1)); }
    TCardPileView& Foundation(int n) {
        return *game->Foundations().at(static_cast<std::size_t>(n - 1));
    }
    TCardPileView& Stock() { return game->StockView(); }
    TProfile Section() const { return TProfile("IndianPatience", settings.File()); }

    TempSettings settings;
    FakeHost host;
    std::unique_ptr<FortyThievesGame> game;
};

TEST_F(IndianPatienceTest, ADealLaysAFaceDownBaseCardUnderTwoFaceUpCardsInEachColumn) {
    const TCardPile& deck = game->DealtDeck();
    for (int n = 1; n <= 10; ++n) {
        const TCardPile& pile = Column(n).Pile;
        ASSERT_EQ(pile.GetCardCount(), 3) << "column " << n;
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(pile.CardAt(row)->FaceUp, row > 0) << n << "/" << row;
            // The deal lays a row of ten at a time from the top: row r of column n is deck index
            // 103 - (10r + n - 1), so column 1 gets 103, 93 and 83, and column 10's third card is
            // 74.
            EXPECT_EQ(pile.CardAt(row), deck.CardAt(103 - (row * 10 + n - 1))) << n << "/" << row;
        }
        EXPECT_EQ(game->BaseCard(n), pile.Bottom());
    }
    // The 30 dealt cards leave deck indices 73 down to 0, 74 cards, in the stock.
    EXPECT_EQ(Stock().Pile.GetCardCount(), 74);
    EXPECT_EQ(Stock().Hint, "74");
    EXPECT_EQ(host.caption, "Indian Patience");
    // The kPeek command has no menu item in this game.
    EXPECT_EQ(game->MenuItem(FortyThievesGame::kPeek), nullptr);

    const auto dealt = table::Snapshot(*game);
    // Twelve stock turns change the table; the confirmed Restart must bring back the dealt
    // snapshot exactly.
    for (int i = 0; i < 12; ++i) game->StockClick();
    host.animation = true;
    host.confirmAnswers = {true};
    game->RunCommand(Command::Restart);
    EXPECT_EQ(host.questions, (std::vector<std::string>{"Restart this game of Indian Patience?"}));
    EXPECT_EQ(table::Snapshot(*game), dealt);
    EXPECT_EQ(host.Count(Sound::Deal), 3) << "one for each row of an animated deal";
}

TEST_F(IndianPatienceTest, ColumnsBuildDownInAnySuitButTheCardsOwnAndNeverOnOrWithABaseCard) {
    // While stock remains, a base card lying alone neither takes a card nor moves to a column;
    // with stockCards 0 the click turned the last card and both are allowed.
    struct Case {
        const char* name;
        ColumnLay moving;
        ColumnLay target;
        int stockCards;
        bool accepted;
    } cases[] = {
        {"Seven of Hearts on the Eight of Hearts",
         {{CS_CLUBS, CV_TWO}, {{CS_HEARTS, CV_SEVEN}}},
         {{CS_CLUBS, CV_TWO}, {{CS_HEARTS, CV_EIGHT}}},
         5,
         false},
        {"Seven of Hearts on the Eight of Clubs",
         {{CS_CLUBS, CV_TWO}, {{CS_HEARTS, CV_SEVEN}}},
         {{CS_CLUBS, CV_TWO}, {{CS_CLUBS, CV_EIGHT}}},
         5,
         true},
        {"Seven of Hearts on the Eight of Spades",
         {{CS_CLUBS, CV_TWO}, {{CS_HEARTS, CV_SEVEN}}},
         {{CS_CLUBS, CV_TWO}, {{CS_SPADES, CV_EIGHT}}},
         5,
         true},
        {"Seven of Hearts on the Eight of Diamonds",
         {{CS_CLUBS, CV_TWO}, {{CS_HEARTS, CV_SEVEN}}},
         {{CS_CLUBS, CV_TWO}, {{CS_DIAMONDS, CV_EIGHT}}},
         5,
         true},
        {"Six of Hearts on the Eight of Clubs",
         {{CS_CLUBS, CV_TWO}, {{CS_HEARTS, CV_SIX}}},
         {{CS_CLUBS, CV_TWO}, {{CS_CLUBS, CV_EIGHT}}},
         5,
         false},
        {"on a base card alone",
         {{CS_CLUBS, CV_TWO}, {{CS_HEARTS, CV_SEVEN}}},
         {{CS_CLUBS, CV_EIGHT}, {}},
         5,
         false},
        {"a base card alone to another column",
         {{CS_HEARTS, CV_SEVEN}, {}},
         {{CS_CLUBS, CV_TWO}, {{CS_CLUBS, CV_EIGHT}}},
         5,
         false},
        {"on a former base card, the stock gone",
         {{CS_CLUBS, CV_TWO}, {{CS_HEARTS, CV_SEVEN}}},
         {{CS_CLUBS, CV_EIGHT}, {}},
         0,
         true},
        {"a former base card, the stock gone",
         {{CS_HEARTS, CV_SEVEN}, {}},
         {{CS_CLUBS, CV_TWO}, {{CS_CLUBS, CV_EIGHT}}},
         0,
         true},
    };
    for (const Case& c : cases) {
        // Column 1 holds the moving card and column 2 the target; columns 3 to 10 are filler.
        LayTable(Columns({c.moving, c.target}), c.stockCards);
        const int moves = game->MoveCount();
        ASSERT_TRUE(table::Drag(*game, Column(1), PILE_TOP, Column(2))) << c.name;
        // Every moving card is a Seven, so a Seven on column 2 marks an accepted drop.
        EXPECT_EQ(Column(2).Pile.Top()->Value == CV_SEVEN, c.accepted) << c.name;
        EXPECT_EQ(game->MoveCount() > moves, c.accepted) << c.name;
    }
}

TEST_F(IndianPatienceTest, ABaseCardLeftAloneTurnsUpTakesNothingAndGoesOnlyHome) {
    // Column 1's Nine of Clubs fits on column 2's Ten of Diamonds, which will expose the Seven of
    // Hearts base card.
    LayTable(Columns({{{CS_HEARTS, CV_SEVEN}, {{CS_CLUBS, CV_NINE}}},
                      {{CS_DIAMONDS, CV_FIVE}, {{CS_DIAMONDS, CV_TEN}}},
                      {{CS_SPADES, CV_TWO}, {{CS_CLUBS, CV_EIGHT}}}}),
             6);
    // Foundation 4 gets Hearts up to the Six so that the Seven can go home.
    for (int value = CV_ACE; value <= CV_SIX; ++value)
        Foundation(4).Pile.AddCard(Card(CS_HEARTS, value));
    EXPECT_FALSE(Column(1).Pile.Bottom()->FaceUp);

    ASSERT_TRUE(table::Drag(*game, Column(1), PILE_TOP, Column(2)));
    const CardRef seven = Column(1).Pile.Top();
    ASSERT_EQ(Column(1).Pile.GetCardCount(), 1);
    EXPECT_TRUE(seven->FaceUp) << "the base card alone lies face up";
    EXPECT_EQ(game->BaseCard(1), seven);

    // Nothing builds on it, and it goes to no other column; a foundation takes it.
    for (const GameMove& move : game->LegalMoves()) {
        EXPECT_NE(move.destination, &Column(1));
        if (move.source == &Column(1)) {
            EXPECT_EQ(move.destination, &Foundation(4));
        }
    }

    // Home by double-click: the emptied column gets three stock cards at once.
    const std::vector<CardRef> stockBefore = Stock().Pile.Cards;
    const int moves = game->MoveCount();
    const int records = game->History().RecordCount();
    host.sounds.clear();
    game->DoubleClick(Column(1));
    EXPECT_EQ(Foundation(4).Pile.Top(), seven);
    ASSERT_EQ(Column(1).Pile.GetCardCount(), 3);
    // stockBefore[5] is the top of the six-card stock; it becomes the new face-down base, with two
    // face-up cards over it.
    EXPECT_EQ(Column(1).Pile.CardAt(0), stockBefore[5]);
    EXPECT_FALSE(Column(1).Pile.CardAt(0)->FaceUp);
    EXPECT_TRUE(Column(1).Pile.CardAt(1)->FaceUp);
    EXPECT_TRUE(Column(1).Pile.CardAt(2)->FaceUp);
    EXPECT_EQ(game->BaseCard(1), stockBefore[5]);
    EXPECT_EQ(host.sounds, (std::vector<Sound>{Sound::Autoplay, Sound::Deal}));
    // Two moves and two history records: one for the move home and one for the refill.
    EXPECT_EQ(game->MoveCount(), moves + 2);
    EXPECT_EQ(game->History().RecordCount(), records + 2);
    EXPECT_EQ(Stock().Hint, "3");

    // One Undo takes back the refill with the move that caused it.
    game->Undo();
    EXPECT_EQ(Stock().Pile.Cards, stockBefore) << "the stock in its former order";
    for (const CardRef& card : Stock().Pile.Cards) EXPECT_FALSE(card->FaceUp);
    ASSERT_EQ(Column(1).Pile.GetCardCount(), 1);
    EXPECT_EQ(Column(1).Pile.Top(), seven);
    EXPECT_TRUE(seven->FaceUp);
    EXPECT_EQ(game->MoveCount(), moves);
    EXPECT_EQ(game->History().RecordCount(), records);
    EXPECT_EQ(host.Count(Sound::Undo), 1);
    // Three stock cards go back, so the hint reads 6 again.
    EXPECT_EQ(Stock().Hint, "6");
    EXPECT_EQ(game->Score(), 6);

    // And the undone drag puts the base card face down again under its Nine.
    game->Undo();
    EXPECT_EQ(Column(1).Pile.GetCardCount(), 2);
    EXPECT_FALSE(seven->FaceUp);
}

TEST_F(IndianPatienceTest, TheLastStockCardRefillsFaceUpAndThenBaseCardsAreOrdinaryCards) {
    // Column 1's Seven lies alone face up; with one stock card left, its refill takes the last
    // card.
    LayTable(Columns({{{CS_HEARTS, CV_SEVEN}, {}},
                      {{CS_DIAMONDS, CV_FIVE}, {{CS_DIAMONDS, CV_TEN}}},
                      {{CS_SPADES, CV_TWO}, {{CS_CLUBS, CV_JACK}}},
                      {{CS_SPADES, CV_TWO}, {{CS_CLUBS, CV_SIX}}}}),
             1);
    for (int value = CV_ACE; value <= CV_SIX; ++value)
        Foundation(4).Pile.AddCard(Card(CS_HEARTS, value));
    const CardRef last = Stock().Pile.Top();
    game->DoubleClick(Column(1));
    ASSERT_EQ(Column(1).Pile.GetCardCount(), 1);
    EXPECT_EQ(Column(1).Pile.Top(), last);
    EXPECT_TRUE(last->FaceUp) << "a lone card comes face up";
    EXPECT_FALSE(Stock().ShowHint);
    EXPECT_EQ(game->BaseCard(2), nullptr) << "with the stock gone the base cards are forgotten";

    // A face-down base card uncovered now turns up and moves like any card; the
    // drag's Undo turns it down again under the Ten.
    const int moves = game->MoveCount();
    // Column 2's Ten of Diamonds goes onto column 3's Jack of Clubs, uncovering the Five of
    // Diamonds.
    ASSERT_TRUE(table::Drag(*game, Column(2), PILE_TOP, Column(3)));
    EXPECT_TRUE(Column(2).Pile.Top()->FaceUp);
    game->Undo();
    ASSERT_EQ(Column(2).Pile.GetCardCount(), 2);
    EXPECT_FALSE(Column(2).Pile.Bottom()->FaceUp);
    EXPECT_EQ(Column(2).Pile.Top()->Value, CV_TEN);
    EXPECT_EQ(game->MoveCount(), moves);
    ASSERT_TRUE(table::Drag(*game, Column(2), PILE_TOP, Column(3)));
    EXPECT_TRUE(Column(2).Pile.Top()->FaceUp);
    // The Five then builds on column 4's Six of Clubs, emptying column 2.
    ASSERT_TRUE(table::Drag(*game, Column(2), PILE_TOP, Column(4)));
    EXPECT_EQ(Column(4).Pile.Top()->Value, CV_FIVE);
    EXPECT_TRUE(Column(2).Pile.IsEmpty()) << "an emptied column stays empty";
    // The Ten comes back from column 3 into the empty column.
    ASSERT_TRUE(table::Drag(*game, Column(3), PILE_TOP, Column(2)));
    EXPECT_EQ(Column(2).Pile.Top()->Value, CV_TEN) << "and takes any card";
}

TEST_F(IndianPatienceTest, AutoplayIsRememberedInItsOwnSection) {
    // Toggling from the default stores true under this game's own section.
    game->ToggleAutoplay();
    EXPECT_EQ(Section().ReadBoolean("Autoplay"), true);
}

TEST_F(IndianPatienceTest, TheTablesAreFortyThievesOnesWithOwnSectionsAndSmallFoundations) {
    // At height 760 the large table's column 1 is 462 high and foundation 8's top is at 631; the
    // small table at 600 gives 350 and 498.
    struct Case {
        const GameLayout& layout;
        const char* placement;
        int foundationLeft, foundationStep, height, columnMargin, foundationMargin;
    } cases[] = {{IndianPatienceLargeLayout(), "IndianPatience", 96, 88, 760, 298, 129},
                 {IndianPatienceSmallLayout(), "sIndianPatience", 79, 72, 600, 250, 102}};
    for (const Case& c : cases) {
        Open(c.layout);
        EXPECT_EQ(c.layout.placementSection, c.placement);
        for (int n = 1; n <= 8; ++n)
            EXPECT_EQ(Foundation(n).Left, c.foundationLeft + c.foundationStep * (n - 1));
        game->Resize(c.height);
        EXPECT_EQ(Column(1).Height, c.height - c.columnMargin);
        EXPECT_EQ(Foundation(8).Top, c.height - c.foundationMargin);
    }
}

}  // namespace
