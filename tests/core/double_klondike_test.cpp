/*
 * Exercises the Double Klondike rules of KlondikeGame through a fake host and a temporary settings
 * file: the two-deck deal, duplicate Aces on separate foundations, the empty-column rule, the
 * limited redeal in draw one against the repeated one in draw three, where options are stored,
 * resizing and the lost-position check. The fixture deals a game from a fixed seed before every
 * test. Most tests then clear the table and lay chosen cards, so that a rule is checked without
 * depending on the shuffle. Piles are reached 1-based through small helpers, and Open can replace
 * the game with another layout while keeping the same host and settings file.
 */
#include <gtest/gtest.h>

#include <memory>

#include "cards/shuffle.h"
#include "games/double_klondike.h"
#include "services/profile.h"
#include "support/card_notation.h"
#include "support/fake_host.h"
#include "support/table_play.h"
#include "support/temp_settings.h"

namespace {

using namespace notation;

class DoubleKlondikeTest : public ::testing::Test {
protected:
    // Every test starts from a freshly dealt large-layout game.
    DoubleKlondikeTest() { Open(); }

    // The seed is set before the game is built so that each deal is the same from run to run;
    // calling Open again replaces the game but keeps the host and the settings file.
    void Open(const GameLayout& layout = DoubleKlondikeLargeLayout()) {
        host.nextDealSeed = 20261212;
        game = std::make_unique<KlondikeGame>(DoubleKlondikeGameRules(), layout, host, settings.File());
        game->Create();
    }

    void ClearTable() { table::ClearTable(*game); }

    // Clicks the stock until it is empty.
    void TurnWholeStock() {
        while (!Stock().Pile.IsEmpty()) game->StockClick();
    }

    // These helpers are 1-based: Column(1) is index 0 of Columns().
    TCardPileView& Column(int n) { return *game->Columns()[static_cast<std::size_t>(n - 1)]; }
    TCardPileView& Foundation(int n) { return *game->Foundations()[static_cast<std::size_t>(n - 1)]; }
    TCardPileView& Stock() { return game->StockView(); }
    TCardPileView& Waste() { return game->WasteView(); }

    TempSettings settings;
    FakeHost host;
    std::unique_ptr<KlondikeGame> game;
};

// The nine columns hold 1 + 2 + … + 9 = 45 cards, so 104 − 45 = 59 stay in the stock; in each
// column only the last card is face up.
TEST_F(DoubleKlondikeTest, ANewDealLaysNineColumnsAndFiftyNineInTheStock) {
    ASSERT_EQ(game->Columns().size(), 9u);
    ASSERT_EQ(game->Foundations().size(), 8u);
    for (int n = 1; n <= 9; ++n) {
        const TCardPile& pile = Column(n).Pile;
        ASSERT_EQ(pile.GetCardCount(), n);
        for (int i = 0; i < n; ++i) EXPECT_EQ(pile.CardAt(i)->FaceUp, i == n - 1) << "column " << n;
    }
    EXPECT_EQ(Stock().Pile.GetCardCount(), 59);
    EXPECT_EQ(Stock().Hint, "59");
    EXPECT_EQ(host.caption, "Double Klondike");
    EXPECT_EQ(game->DealtDeck().GetCardCount(), 104);
    EXPECT_FLOAT_EQ(Stock().XOffset, 0.4f);
    EXPECT_FLOAT_EQ(Stock().YOffset, 0.2f);
}

// The first Ace takes foundation 1 and the second, with foundation 1 already started, takes
// foundation 2; the Two then goes on the first foundation that fits. The score of 3 matches the
// three cards on the foundations.
TEST_F(DoubleKlondikeTest, TwoAcesOfASuitGoToTwoFoundationsAndATwoToTheFirstThatFits) {
    ClearTable();
    Column(1).Pile.AddCard(Card("AH"));
    Column(2).Pile.AddCard(Card("AH"));
    Column(3).Pile.AddCard(Card("2H"));
    game->DoubleClick(Column(1));
    game->DoubleClick(Column(2));
    EXPECT_EQ(Foundation(1).Pile.GetCardCount(), 1);
    EXPECT_EQ(Foundation(2).Pile.GetCardCount(), 1);
    game->DoubleClick(Column(3));
    EXPECT_EQ(Foundation(1).Pile.GetCardCount(), 2);
    EXPECT_EQ(Foundation(2).Pile.GetCardCount(), 1);
    EXPECT_EQ(host.caption, "Double Klondike   Score: 3");
}

// Drag returns true even when the drop is refused, so the refusal shows only in the pile counts.
// Dragging from index 0 carries the King together with the Queen above it, which is why column 9
// ends with 2 cards.
TEST_F(DoubleKlondikeTest, OnlyAKingWithTheCardsAboveItFillsAnEmptyColumn) {
    ClearTable();
    Column(1).Pile.AddCard(Card("KC"));
    Column(1).Pile.AddCard(Card("QH"));
    Column(2).Pile.AddCard(Card("QS"));
    Column(3).Pile.AddCard(Card("2D"));
    EXPECT_TRUE(table::Drag(*game, Column(2), 0, Column(9)));
    EXPECT_EQ(Column(2).Pile.GetCardCount(), 1) << "a Queen does not fill an empty column";
    EXPECT_TRUE(table::Drag(*game, Column(1), 0, Column(9)));
    EXPECT_EQ(Column(9).Pile.GetCardCount(), 2);
    EXPECT_TRUE(Column(1).Pile.IsEmpty());
}

// Draw One goes through the stock twice: the empty stock shows the recycle mark once,
// then nothing, and clicks on it change nothing and count nothing.
TEST_F(DoubleKlondikeTest, DrawOneRecyclesOnceAndThenTheStockStaysEmpty) {
    // Passing false selects draw one; the options test below reads DrawThree as false after the
    // same call.
    game->SetDrawMode(false);
    TurnWholeStock();
    EXPECT_EQ(Stock().State, FS_RECYCLE);
    // The single recycle both spends the redeal and turns the first card of the new pass, so the
    // stock is not empty afterwards.
    game->StockClick();
    EXPECT_EQ(game->RedealCount(), 1);
    EXPECT_FALSE(Stock().Pile.IsEmpty()) << "the recycle turns the first card of the new pass";
    TurnWholeStock();
    EXPECT_EQ(Stock().State, FS_BLANK);
    // The table, the move count and the sound count are captured so that the two clicks past the
    // redeal can be shown to change none of them.
    const auto before = table::Snapshot(*game);
    const int moves = game->MoveCount();
    const auto sounds = host.sounds.size();
    game->StockClick();
    game->StockClick();
    EXPECT_EQ(table::Snapshot(*game), before);
    EXPECT_EQ(game->MoveCount(), moves);
    EXPECT_EQ(host.sounds.size(), sounds) << "a click past the redeal plays nothing";
    EXPECT_EQ(Stock().State, FS_BLANK);
}

// Taking back the recycle click (two Undos) gives the redeal back.
TEST_F(DoubleKlondikeTest, UndoingTheRecycleGivesTheRedealBack) {
    game->SetDrawMode(false);
    TurnWholeStock();
    game->StockClick();
    ASSERT_EQ(game->RedealCount(), 1);
    // Here the recycle click needs two Undos, whereas the empty-waste click in the next test is
    // taken back by one.
    game->Undo();
    game->Undo();
    EXPECT_EQ(game->RedealCount(), 0);
    EXPECT_TRUE(Stock().Pile.IsEmpty());
    EXPECT_EQ(Stock().State, FS_RECYCLE);
    game->StockClick();
    EXPECT_FALSE(Stock().Pile.IsEmpty()) << "the waste can be recycled once more";
}

// With nothing left in the stock or the waste, a click still spends the redeal on an
// empty recycle; its Undo gives it back, so that undoing further, until the waste holds
// cards again, leaves them to be turned once more.
TEST_F(DoubleKlondikeTest, UndoingAClickOnAnEmptyStockAndWasteGivesTheRedealBack) {
    game->SetDrawMode(false);
    ClearTable();
    const int moves = game->MoveCount();
    game->StockClick();
    ASSERT_EQ(game->RedealCount(), 1);
    game->Undo();
    EXPECT_EQ(game->RedealCount(), 0);
    EXPECT_EQ(game->MoveCount(), moves);
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled) << "one Undo takes the whole click back";
    // Once the redeal has been given back, a card placed in the waste makes the next click a real
    // recycle, which also turns that card straight away.
    Waste().Pile.AddCard(Card("5S"));
    game->StockClick();
    EXPECT_EQ(game->RedealCount(), 1);
    EXPECT_EQ(Stock().Pile.GetCardCount(), 0) << "the recycled card is turned at once";
    EXPECT_EQ(Waste().Pile.GetCardCount(), 1);
}

TEST_F(DoubleKlondikeTest, DrawThreeRecyclesAgainAndAgain) {
    // The draw mode is left as dealt, and four passes in a row each recycle, so the redeal count
    // keeps rising with no limit.
    for (int pass = 1; pass <= 4; ++pass) {
        TurnWholeStock();
        EXPECT_EQ(Stock().State, FS_RECYCLE) << "pass " << pass;
        game->StockClick();
        EXPECT_FALSE(Stock().Pile.IsEmpty()) << "pass " << pass;
    }
    EXPECT_EQ(game->RedealCount(), 4);
}

TEST_F(DoubleKlondikeTest, OptionsLiveInTheDoubleKlondikeSection) {
    game->SetDrawMode(false);
    game->ToggleAutoplay();
    // The options are written under the DoubleKlondike section; the plain Klondike section in the
    // same file stays unwritten.
    TProfile profile("DoubleKlondike", settings.File());
    EXPECT_EQ(profile.ReadBoolean("DrawThree"), false);
    EXPECT_EQ(profile.ReadBoolean("Autoplay"), true);
    EXPECT_FALSE(TProfile("Klondike", settings.File()).ReadBoolean("DrawThree").has_value());
}

// On the large layout the columns take the height minus 165: 600 → 435. On the small one they take
// it minus 139: 500 → 361. The ninth column starts at 64 + 72 × 8 = 640.
TEST_F(DoubleKlondikeTest, ResizeStretchesTheColumnsInBothSizes) {
    game->Resize(600);
    EXPECT_EQ(Column(9).Height, 600 - 165);
    Open(DoubleKlondikeSmallLayout());
    game->Resize(500);
    EXPECT_EQ(Column(9).Height, 500 - 139);
    EXPECT_EQ(Column(9).Left, 64 + 72 * 8);
}

// With two decks a card is held only when both cards of its suit one rank lower and all
// four cards it could be built on lie beneath it.
TEST_F(DoubleKlondikeTest, APositionIsLostOnlyWhenEveryCopyOfWhatACardNeedsLiesBeneathIt) {
    ClearTable();
    // Beneath the face-down Seven of Hearts lie all four black Eights and both Sixes of Hearts, so
    // nothing can ever free it and the game cannot be won.
    Lay(Column(1), "8C 8S 8C 6H 8S 6H 7H", kFaceDown);
    Lay(Column(1), "2D");
    EXPECT_TRUE(game->CannotBeWon());
    ClearTable();
    // One Eight of Spades is moved to column 2. With a black Eight outside the buried pile, the
    // Seven can still be reached.
    Lay(Column(1), "8C 8S 8C 6H 6H 7H", kFaceDown);
    Lay(Column(1), "2D");
    Lay(Column(2), "8S");
    EXPECT_FALSE(game->CannotBeWon()) << "a black Eight elsewhere takes the Seven";
}


}  // namespace
