/*
 * Tests the Sea Towers game of the free-cell family. Each test builds a FreeCellGame from the Sea
 * Towers rules and a large or small layout, over a fake host and a temporary settings file. It
 * then lays chosen cards, drives presses, drags and double-clicks, and checks the piles, move
 * count, sounds, caption and the settings section. The fixed deal seed makes the deal positions
 * repeatable against DealtDeck indices. A random-play row also runs this game through the shared
 * RandomPlayTest.
 */
#include <gtest/gtest.h>

#include <memory>

#include "cards/shuffle.h"
#include "games/registry.h"
#include "games/sea_towers.h"
#include "services/profile.h"
#include "support/fake_host.h"
#include "support/free_cell_random_play.h"
#include "support/table_play.h"
#include "support/temp_settings.h"

namespace {

using namespace free_cell_play;

class SeaTowersTest : public ::testing::Test {
  protected:
    SeaTowersTest() { Open(); }

    // The seed is fixed, so every Open deals the same cards. Calling Open again mid-test swaps in
    // a new game, for example with the small layout, and destroys the old one while keeping the
    // same host and settings file.
    void Open(const GameLayout& layout = SeaTowersLargeLayout()) {
        host.nextDealSeed = 1234;
        game = std::make_unique<FreeCellGame>(SeaTowersGameRules(), layout, host, settings.File());
        game->Create();
    }

    // Tests number piles from 1, as in Column(1) to Column(10).
    TCardPileView& Column(int n) { return Nth(game->Columns(), n); }
    TCardPileView& Cell(int n) { return Nth(game->FreeCells(), n); }
    TCardPileView& Foundation(int n) { return Nth(game->Foundations(), n); }
    // Settings are kept under "SeaHavenTowers", not under the caption's name.
    TProfile Section() const { return TProfile("SeaHavenTowers", settings.File()); }

    TempSettings settings;
    FakeHost host;
    std::unique_ptr<FreeCellGame> game;
};

// Ten columns of five cards plus two cells make 52. Column 1's bottom card is deck card 51 and
// column 10's is card 42, so the bottom cards go one per column down the deck, and cards 1 and 0
// land in cells 3 and 2.
TEST_F(SeaTowersTest, ANewDealFillsTenColumnsOfFiveAndLeavesTwoCardsInFreeCells) {
    const TCardPile& deck = game->DealtDeck();
    for (int n = 1; n <= 10; ++n) {
        ASSERT_EQ(Column(n).Pile.GetCardCount(), 5) << "column " << n;
        for (const CardRef& card : Column(n).Pile.Cards) EXPECT_TRUE(card->FaceUp);
    }
    EXPECT_EQ(Column(1).Pile.Bottom(), deck.CardAt(51));
    EXPECT_EQ(Column(10).Pile.Bottom(), deck.CardAt(42));
    EXPECT_EQ(Column(10).Pile.Top(), deck.CardAt(2));
    EXPECT_EQ(Cell(3).Pile.Cards, (std::vector<CardRef>{deck.CardAt(1)})) << "the 51st card";
    EXPECT_EQ(Cell(2).Pile.Cards, (std::vector<CardRef>{deck.CardAt(0)})) << "the 52nd card";
    EXPECT_TRUE(Cell(2).Pile.Top()->FaceUp && Cell(3).Pile.Top()->FaceUp);
    EXPECT_TRUE(Cell(1).Pile.IsEmpty());
    EXPECT_TRUE(Cell(4).Pile.IsEmpty());
    EXPECT_EQ(host.caption, "Sea Towers");
    EXPECT_TRUE(host.sounds.empty());

    // The constructor's deal made no sound. With animation on, a new deal should sound Deal five
    // times and still put all 52 cards on the table.
    host.animation = true;
    game->NewGame();
    EXPECT_EQ(host.Count(Sound::Deal), 5);
    EXPECT_EQ(table::CardsOnTable(*game), 52);
}

TEST_F(SeaTowersTest, FoundationsStandAtBothEndsAndAreScannedInTheirNumbering) {
    std::vector<int> lefts;
    for (TCardPileView* foundation : game->Foundations()) lefts.push_back(foundation->Left);
    // Foundations 1 and 2 sit at the left end and 3 and 4 at the right, numbered left to right.
    EXPECT_EQ(lefts, (std::vector<int>{8, 96, 712, 800}));
    EXPECT_EQ(Foundation(3).Name, "FoundPileView3");
    Open(SeaTowersSmallLayout());
    EXPECT_EQ(Foundation(4).Left, 656);
    EXPECT_EQ(Foundation(4).Name, "FoundPileView4");

    // Aces fill the foundations by number, so the third goes to the right end.
    ClearTable(*game);
    // The last card listed is on top. The three double-clicks send AC to foundation 1, AS to 2 and
    // AH to 3, which leaves 4 empty.
    Lay(Column(1), "AH AS AC");
    for (int i = 0; i < 3; ++i) game->DoubleClick(Column(1));
    EXPECT_EQ(Foundation(3).Pile.Top()->Suit, CS_HEARTS);
    EXPECT_TRUE(Foundation(4).Pile.IsEmpty());
}

TEST_F(SeaTowersTest, RunsInSuitLiftUpToTheEmptyFreeCellsPlusOne) {
    // The run is five Spades in suit, from Ten down to Six.
    ExpectLiftLimit(*game, {{CS_SPADES, CV_TEN},
                            {CS_SPADES, CV_NINE},
                            {CS_SPADES, CV_EIGHT},
                            {CS_SPADES, CV_SEVEN},
                            {CS_SPADES, CV_SIX}});
}

TEST_F(SeaTowersTest, ARunThatChangesSuitIsRefusedWhole) {
    ClearTable(*game);
    Lay(Column(1), "8H 7C 6C");  // alternates, not in suit
    Lay(Column(2), "8H 7D 6D");
    for (int n : {1, 2}) {
        // Index 0 takes the whole run, and 8H to 7C (or 7D) changes suit, so it is refused. Index
        // 1 is a run in one suit, so it lifts.
        table::Press(*game, Column(n), 0);
        EXPECT_FALSE(Column(n).DragPermitted) << n;
        table::Press(*game, Column(n), 1);
        EXPECT_TRUE(Column(n).DragPermitted) << n;
    }
}

TEST_F(SeaTowersTest, OnlyKingsFillEmptyColumnsAndColumnsBuildInSuit) {
    struct Case {
        const char* name;
        Cards moving;
        Cards target;
        bool accepted;
    } cases[] = {
        {"a Queen to an empty column", {{CS_HEARTS, CV_QUEEN}}, {}, false},
        {"a King to an empty column", {{CS_HEARTS, CV_KING}}, {}, true},
        {"a run headed by a King", {{CS_HEARTS, CV_KING}, {CS_HEARTS, CV_QUEEN}}, {}, true},
        {"a black Six on a red Seven", {{CS_CLUBS, CV_SIX}}, {{CS_HEARTS, CV_SEVEN}}, false},
        {"a red Six of another suit", {{CS_DIAMONDS, CV_SIX}}, {{CS_HEARTS, CV_SEVEN}}, false},
        {"the Six of the Seven's suit", {{CS_HEARTS, CV_SIX}}, {{CS_HEARTS, CV_SEVEN}}, true},
    };
    for (const Case& c : cases) {
        ClearTable(*game);
        for (int n = 3; n <= 10; ++n) Lay(Column(n), "AD");
        Lay(Column(2), c.target);
        Lay(Column(1), c.moving);
        ASSERT_TRUE(table::Drag(*game, Column(1), 0, Column(2))) << c.name;
        // A move counts as accepted when the target gained every moving card; a King and Queen
        // dropped on an empty column gives 0 + 2 = 2.
        EXPECT_EQ(
            Column(2).Pile.GetCardCount() == static_cast<int>(c.target.size() + c.moving.size()),
            c.accepted)
            << c.name;
        EXPECT_EQ(Column(1).Pile.IsEmpty(), c.accepted) << c.name;
    }
}

TEST_F(SeaTowersTest, ReleasedOverTheTableACardGoesToAColumnThenAFoundationElseBack) {
    ClearTable(*game);
    BuildFoundations(*game, {CV_FIVE, CV_ACE, CV_ACE, CV_ACE});
    Lay(Column(1), "6C");
    Lay(Column(2), "KH");
    Lay(Column(5), "7C");
    Lay(Column(7), "QS");

    // A target of nullptr releases the card over no pile, so the game picks where it goes.
    ASSERT_TRUE(table::Drag(*game, Column(1), 0, {nullptr}));
    // The 6C lands on the 7C even though foundation 1, built to Five, would take it. Moved again
    // from Column 5, it goes up, giving that foundation six cards.
    EXPECT_EQ(Column(5).Pile.GetCardCount(), 2)
        << "a column before the foundation that also takes it";
    ASSERT_TRUE(table::Drag(*game, Column(5), 1, {nullptr}));
    EXPECT_EQ(Column(5).Pile.GetCardCount(), 1) << "then only the foundation takes it";
    EXPECT_EQ(Foundation(1).Pile.GetCardCount(), 6);
    ASSERT_TRUE(table::Drag(*game, Column(2), 0, {nullptr}));
    EXPECT_EQ(Column(1).Pile.GetCardCount(), 1) << "a King to the first empty column";
    ASSERT_TRUE(table::Drag(*game, Column(7), 0, {nullptr}));
    EXPECT_EQ(Column(7).Pile.GetCardCount(), 1) << "a Queen with nowhere to go returns";
    // The returned Queen adds no move, so the count is 3.
    EXPECT_EQ(game->MoveCount(), 3);
}

TEST_F(SeaTowersTest, SendHomeParksInTheFirstEmptyFreeCellAndChangesNothingWhenAllAreFull) {
    ClearTable(*game);
    Lay(Column(1), "9H");
    Lay(Cell(1), "KC");
    Lay(Cell(3), "QC");
    // A middle press on the 9H parks it in Cell 2, since Cell 1 is full. The QC then moves from
    // Cell 3 to Cell 4, the next empty cell. With the JC laid, all four cells are full and a
    // further double-click leaves the snapshot, the count of 2 and the silence unchanged.
    game->MouseDown(Column(1), MouseButton::Middle, {}, 2, 2);
    EXPECT_EQ(Cell(2).Pile.GetCardCount(), 1);
    game->DoubleClick(Cell(3));
    EXPECT_EQ(Cell(4).Pile.Top()->Value, CV_QUEEN);
    Lay(Cell(3), "JC");
    const auto full = table::Snapshot(*game);
    game->DoubleClick(Cell(3));
    EXPECT_EQ(table::Snapshot(*game), full);
    EXPECT_EQ(game->MoveCount(), 2);
    EXPECT_TRUE(host.sounds.empty());
}

TEST_F(SeaTowersTest, SettingsAndRulesLiveInItsOwnSectionAndPage) {
    game->RunCommand(Command::Autoplay);
    EXPECT_EQ(Section().ReadBoolean("Autoplay"), true);
    game->RunCommand(Command::Rules);
    EXPECT_EQ(host.helpTopics, (std::vector<int>{1011}));

    const GameEntry& entry = *FindGame("Sea Towers");
    EXPECT_EQ(entry.largeWindowClass, "TSeaHavenForm");
    EXPECT_EQ(entry.smallWindowClass, "TsSeaHavenForm");
    // The small layout's placement section is the settings section with "s" in front.
    EXPECT_EQ(entry.LayoutFor(CZ_SMALL)->placementSection, "sSeaHavenTowers");
    EXPECT_FALSE(entry.fitsSvga);
}

// The last King goes up by autoplay, in the middle of a pass: the win window's New
// Game deals a table that no pass touches, not even the one the win interrupted.
TEST_F(SeaTowersTest, AScriptedWinIsFollowedByNoAutoplayPass) {
    // This seed becomes the next deal. An empty history and a move count of 0 afterwards show that
    // no autoplay pass touched the new table.
    const std::uint32_t aceOnTop =
        SeedWithAnAceOnTop(SeaTowersGameRules(), SeaTowersLargeLayout(), settings.File());
    ClearTable(*game);
    BuildFoundations(*game, {CV_KING, CV_KING, CV_JACK, CV_KING});
    Lay(Column(4), "QD");
    Lay(Cell(1), "KD");
    MakeMoves(*game, 6);
    ASSERT_EQ(Cell(1).Pile.GetCardCount(), 1);
    game->ToggleAutoplay();
    host.winAnswer = WIN_NEW_GAME;
    host.nextDealSeed = aceOnTop;
    // Playing the QD lets autoplay lift the KD from Cell 1, the last card, so the game is won in
    // the middle of the pass.
    game->DoubleClick(Column(4));

    EXPECT_EQ(host.winWindows, 1);
    EXPECT_EQ(Section().ReadInteger("GamesWon"), 1);
    EXPECT_EQ(game->Score(), 0);
    EXPECT_EQ(game->MoveCount(), 0);
    EXPECT_TRUE(game->History().IsEmpty());
    EXPECT_EQ(host.caption, "Sea Towers");
}

TEST_F(SeaTowersTest, AfterTheWinTheTableStaysWithUndoOff) {
    ClearTable(*game);
    // Only one Queen is missing its King, so the KS makes all 52 cards.
    BuildFoundations(*game, {CV_KING, CV_QUEEN, CV_KING, CV_KING});
    Lay(Column(10), "KS");
    game->DoubleClick(Column(10));
    EXPECT_TRUE(game->Won());
    EXPECT_EQ(host.caption, "Sea Towers   Score: 52");
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
    EXPECT_FALSE(Section().ReadInteger("GamesAttempted").has_value()) << "one move does not count";
}

TEST_F(SeaTowersTest, ColumnsReachTheBottom) {
    game->Resize(600);
    // Columns stretch to the new bottom edge, less a fixed amount for each layout.
    EXPECT_EQ(Column(10).Height, 600 - 142);
    Open(SeaTowersSmallLayout());
    game->Resize(500);
    EXPECT_EQ(Column(1).Height, 500 - 110);
    EXPECT_EQ(game->Layout().minimumHeight, 360);
}

// Sea Towers joins the shared random-play suite as one more row, beside the registry's rows.
INSTANTIATE_TEST_SUITE_P(SeaTowers, RandomPlayTest,
                         ::testing::Values(FreeCellFamilyRow("Sea Towers", 104729, 17, 5)), RandomPlayCaseName);

}  // namespace
