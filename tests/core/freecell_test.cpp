/*
 * Tests FreeCellGame through a fake host and a temporary settings file: the deal, how long a run
 * may be lifted given the open free cells, the colour and rank checks, drops on columns, cells and
 * foundations, send-home, where a released card lands, autoplay chains and their Undo, wins, and
 * resizing. The fixture deals from a fixed seed. The tests then use helpers from the
 * free_cell_play namespace to clear the table, lay cards, build foundations and make filler moves.
 * A random-play row for the game is registered with the shared RandomPlayTest suite.
 */
#include <gtest/gtest.h>

#include <memory>

#include "cards/shuffle.h"
#include "games/freecell.h"
#include "services/profile.h"
#include "support/fake_host.h"
#include "support/free_cell_random_play.h"
#include "support/table_play.h"
#include "support/temp_settings.h"

namespace {

using namespace free_cell_play;

using table::kEmptyFoundation;

class FreeCellTest : public ::testing::Test {
  protected:
    FreeCellTest() { Open(); }

    void Open(const GameLayout& layout = FreeCellLargeLayout()) {
        // A fixed seed keeps the deal, and so the deck-index checks below, the same from run to
        // run.
        host.nextDealSeed = 4711;
        game = std::make_unique<FreeCellGame>(FreeCellGameRules(), layout, host, settings.File());
        game->Create();
    }

    TCardPileView& Column(int n) { return Nth(game->Columns(), n); }
    TCardPileView& Cell(int n) { return Nth(game->FreeCells(), n); }
    TCardPileView& Foundation(int n) { return Nth(game->Foundations(), n); }
    // The section name is fixed as FreeCell, while the first caption shown is spelt with a space.
    TProfile Section() const { return TProfile("FreeCell", settings.File()); }

    TempSettings settings;
    FakeHost host;
    std::unique_ptr<FreeCellGame> game;
};

TEST_F(FreeCellTest, ANewDealFillsFourColumnsOfSevenAndFourOfSixFromTheDeckTop) {
    const TCardPile& deck = game->DealtDeck();
    ASSERT_EQ(deck.GetCardCount(), 52);
    for (int n = 1; n <= 8; ++n) {
        ASSERT_EQ(Column(n).Pile.GetCardCount(), n <= 4 ? 7 : 6) << "column " << n;
        for (const CardRef& card : Column(n).Pile.Cards) EXPECT_TRUE(card->FaceUp);
    }
    // Dealing starts at deck index 51 and runs across the eight columns a row at a time. Row one
    // uses 51 down to 44, and column 1's second card is 43. Since 52 = 6 × 8 + 4, the seventh row
    // fills only columns 1 to 4, ending with index 0 in column 4.
    EXPECT_EQ(Column(1).Pile.Bottom(), deck.CardAt(51));
    EXPECT_EQ(Column(8).Pile.Bottom(), deck.CardAt(44));
    EXPECT_EQ(Column(1).Pile.CardAt(1), deck.CardAt(43));
    EXPECT_EQ(Column(4).Pile.Top(), deck.CardAt(0)) << "the last card closes row seven in column 4";
    for (int n = 1; n <= 4; ++n) {
        EXPECT_TRUE(Cell(n).Pile.IsEmpty());
        EXPECT_TRUE(Foundation(n).Pile.IsEmpty());
    }
    EXPECT_EQ(host.captions, (std::vector<std::string>{"Free Cell", "FreeCell"}));
    EXPECT_TRUE(host.sounds.empty()) << "the first deal of a window is quiet";
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
    EXPECT_EQ(game->MoveCount(), 0);
}

// Restart replays the deal without a shuffle sound. An animated New Game plays one shuffle and a
// deal sound for each of the seven rows.
TEST_F(FreeCellTest, AnimatedDealsPaceSevenRowsAndRestartReplaysTheDeal) {
    const auto dealt = table::Snapshot(*game);
    MakeMoves(*game, 7);
    host.confirmAnswers = {true};
    game->RunCommand(Command::Restart);
    EXPECT_EQ(host.questions, (std::vector<std::string>{"Restart this game of FreeCell?"}));
    EXPECT_EQ(table::Snapshot(*game), dealt);
    EXPECT_EQ(host.Count(Sound::Restart), 1);
    EXPECT_EQ(host.Count(Sound::Shuffle), 0);
    EXPECT_FALSE(Section().ReadInteger("GamesAttempted").has_value())
        << "a restarted game is not recorded";

    host.animation = true;
    game->NewGame();
    EXPECT_EQ(host.Count(Sound::Deal), 7);
    EXPECT_EQ(host.Count(Sound::Shuffle), 1);
}

TEST_F(FreeCellTest, ARunMayBeAsLongAsTheEmptyFreeCellsPlusOne) {
    // A five-card alternating run is used to check the lifting limit at different numbers of open
    // cells.
    ExpectLiftLimit(*game, {{CS_SPADES, CV_TEN},
                            {CS_HEARTS, CV_NINE},
                            {CS_CLUBS, CV_EIGHT},
                            {CS_DIAMONDS, CV_SEVEN},
                            {CS_SPADES, CV_SIX}});

    // Three cards with two cells open may go to an empty column.
    ClearTable(*game);
    Lay(Column(1), "10S 9H 8C 7D");
    Lay(Cell(1), "KC");
    Lay(Cell(2), "KD");
    // With two of four cells taken, two remain open, so a run of three may lift; from index 1 that
    // is the Nine, the Eight and the Seven.
    ASSERT_TRUE(table::Drag(*game, Column(1), 1, Column(6)));
    EXPECT_EQ(Column(6).Pile.GetCardCount(), 3);
    EXPECT_EQ(game->MoveCount(), 1);
}

TEST_F(FreeCellTest, ARunThatDoesNotAlternateInColourIsRefusedWhole) {
    ClearTable(*game);
    Lay(Column(1), "8H 7D 6S");
    Lay(Column(2), "9H 7C 6D");
    struct Case {
        int column, index;
        bool allowed;
    } cases[] = {
        {1, 0, false},                               // two reds in a row
        {1, 1, true},  {1, 2, true}, {2, 0, false},  // a gap in rank
        {2, 1, true},
    };
    for (const Case& c : cases) {
        // DragPermitted is read straight after the press, so it reflects the whole run above the
        // pressed card.
        table::Press(*game, Column(c.column), c.index);
        EXPECT_EQ(Column(c.column).DragPermitted, c.allowed) << c.column << "/" << c.index;
    }
}

TEST_F(FreeCellTest, DropTestsOfColumnsFreeCellsAndFoundations) {
    struct Case {
        const char* name;
        Cards moving;
        TCardPileView* (*target)(FreeCellGame&);
        Cards targetHolds;
        bool accepted;
    };
    // Captureless lambdas convert to the function pointer in Case, and each case looks up its pile
    // again on the game after it is cleared.
    auto column2 = [](FreeCellGame& g) { return &Nth(g.Columns(), 2); };
    auto cell2 = [](FreeCellGame& g) { return &Nth(g.FreeCells(), 2); };
    auto foundation1 = [](FreeCellGame& g) { return &Nth(g.Foundations(), 1); };
    const Case cases[] = {
        {"a Five to an empty column", {{CS_HEARTS, CV_FIVE}}, column2, {}, true},
        {"red Six on black Seven", {{CS_HEARTS, CV_SIX}}, column2, {{CS_CLUBS, CV_SEVEN}}, true},
        {"red Six on red Seven", {{CS_HEARTS, CV_SIX}}, column2, {{CS_DIAMONDS, CV_SEVEN}}, false},
        {"red Five on black Seven", {{CS_HEARTS, CV_FIVE}}, column2, {{CS_CLUBS, CV_SEVEN}}, false},
        {"two cards to a free cell", {{CS_HEARTS, CV_SIX}, {CS_CLUBS, CV_FIVE}}, cell2, {}, false},
        {"a card to a full free cell", {{CS_HEARTS, CV_SIX}}, cell2, {{CS_CLUBS, CV_KING}}, false},
        {"a card to an empty free cell", {{CS_HEARTS, CV_SIX}}, cell2, {}, true},
        {"a Two to an empty foundation", {{CS_CLUBS, CV_TWO}}, foundation1, {}, false},
        {"an Ace to an empty foundation", {{CS_CLUBS, CV_ACE}}, foundation1, {}, true},
        {"the next Club", {{CS_CLUBS, CV_TWO}}, foundation1, {{CS_CLUBS, CV_ACE}}, true},
        {"a Two of another suit", {{CS_SPADES, CV_TWO}}, foundation1, {{CS_CLUBS, CV_ACE}}, false},
        {"two cards to a foundation",
         {{CS_CLUBS, CV_TWO}, {CS_HEARTS, CV_ACE}},
         foundation1,
         {{CS_CLUBS, CV_ACE}},
         false},
    };
    for (const Case& c : cases) {
        ClearTable(*game);
        TCardPileView& target = *c.target(*game);
        // Every other column holds an Ace, so no default destination catches a refused drop.
        for (int n = 2; n <= 8; ++n)
            if (&Column(n) != &target) Lay(Column(n), "AD");
        Lay(target, c.targetHolds);
        Lay(Cell(1), "QS");  // two cells open: a two-card run may lift
        Lay(Cell(3), "JS");
        Lay(Column(1), c.moving);
        // The moving run's top card is kept, because an accepted drop is recognised by that exact
        // card ending on top of the target.
        const CardRef movingTop = Column(1).Pile.Top();
        ASSERT_TRUE(table::Drag(*game, Column(1), 0, target)) << c.name;
        EXPECT_EQ(Column(1).Pile.IsEmpty(), c.accepted) << c.name;
        EXPECT_EQ(target.Pile.Top() == movingTop, c.accepted) << c.name;
    }

    // From one free cell to another empty one, not onto itself.
    ClearTable(*game);
    for (int n = 1; n <= 8; ++n) Lay(Column(n), "AD");
    Lay(Cell(3), "9H");
    const int moves = game->MoveCount();
    // Dropping a cell card back onto its own cell leaves it there and counts no move.
    ASSERT_TRUE(table::Drag(*game, Cell(3), 0, Cell(3)));
    EXPECT_EQ(Cell(3).Pile.GetCardCount(), 1);
    EXPECT_EQ(game->MoveCount(), moves);
    ASSERT_TRUE(table::Drag(*game, Cell(3), 0, Cell(4)));
    EXPECT_EQ(Cell(4).Pile.GetCardCount(), 1);
    EXPECT_EQ(game->MoveCount(), moves + 1);
    // Pressing a foundation's top card never allows it to be lifted.
    table::Press(*game, Foundation(1), PILE_TOP);
    EXPECT_FALSE(game->StartDrag(Foundation(1))) << "foundation cards never lift";
}

TEST_F(FreeCellTest, SendHomeGoesToAFoundationElseToTheFirstEmptyFreeCell) {
    ClearTable(*game);
    // Foundation 1 reaches the Six and foundation 2 the Five, so the Seven of Clubs goes home and
    // makes the score 7 + 5 = 12, while the Seven of Spades cannot.
    BuildFoundations(*game, {CV_SIX, CV_FIVE, kEmptyFoundation, kEmptyFoundation});
    Lay(Column(1), "7C");
    Lay(Column(2), "7S");
    Lay(Column(3), "AH AD");

    game->DoubleClick(Column(1));
    EXPECT_EQ(Foundation(1).Pile.GetCardCount(), 7);
    EXPECT_EQ(host.caption, "FreeCell   Score: 12");
    EXPECT_EQ(host.Count(Sound::Autoplay), 1);

    game->DoubleClick(Column(2));  // its foundation shows a Five
    EXPECT_EQ(Cell(1).Pile.GetCardCount(), 1);
    EXPECT_EQ(host.Count(Sound::Autoplay), 1) << "a move to a free cell is silent";

    // The middle button sends the Ace of Diamonds to the first empty foundation, number 3. Then
    // the modifier press sends the Ace of Hearts to number 4, which brings the total to four
    // moves.
    game->MouseDown(Column(3), MouseButton::Middle, {}, 2, 2);
    EXPECT_EQ(Foundation(3).Pile.Top()->Suit, CS_DIAMONDS)
        << "an Ace goes to the first empty foundation";
    table::Press(*game, Column(3), PILE_TOP, Modifiers{true, false});
    EXPECT_FALSE(game->StartDrag(Column(3)));
    EXPECT_EQ(Foundation(4).Pile.Top()->Suit, CS_HEARTS);
    EXPECT_EQ(game->MoveCount(), 4);
    EXPECT_EQ(host.Count(Sound::Autoplay), 3);

    // From free cell 3 to the first empty free cell, and the middle button on a cell does nothing.
    ClearTable(*game);
    Lay(Cell(2), "KC");
    Lay(Cell(3), "9H");
    // The middle button on a free cell moves nothing, whereas a double-click moves the Nine to the
    // first empty cell, cell 1.
    game->MouseDown(Cell(3), MouseButton::Middle, {}, 2, 2);
    EXPECT_EQ(Cell(3).Pile.GetCardCount(), 1);
    game->DoubleClick(Cell(3));
    EXPECT_EQ(Cell(1).Pile.Top()->Value, CV_NINE);
    EXPECT_TRUE(Cell(3).Pile.IsEmpty());

    // With every cell full nothing moves and no move is counted; nor does a spare Ace park.
    Lay(Cell(3), "10H");
    Lay(Cell(4), "JH");
    Lay(Column(5), "4S");
    const int moves = game->MoveCount();
    // All four cells are now full, so neither the column's Four nor the cell's Jack can move.
    game->DoubleClick(Column(5));
    game->DoubleClick(Cell(4));
    EXPECT_EQ(Column(5).Pile.GetCardCount(), 1);
    EXPECT_EQ(game->MoveCount(), moves);
    // Every foundation now has an Ace. The second Ace of Clubs fits none of them and is not parked
    // in the now-empty cell 1.
    BuildFoundations(*game, {CV_ACE, CV_ACE, CV_ACE, CV_ACE});
    Cell(1).Pile.Empty(false);
    Lay(Column(6), "AC");  // a second Ace of Clubs, with every foundation taken
    game->DoubleClick(Column(6));
    EXPECT_TRUE(Cell(1).Pile.IsEmpty());
    EXPECT_EQ(Column(6).Pile.GetCardCount(), 1);
}

TEST_F(FreeCellTest, TheDestinationIsTheLastAcceptingPileElseABuiltColumnBeforeAnEmptyOne) {
    ClearTable(*game);
    Lay(Column(1), "JC");
    Lay(Column(3), "5S");
    Lay(Column(5), "QD");
    Lay(Column(6), "QH");
    Lay(Column(7), "8H");
    Lay(Column(8), "10C");

    // Passed over the Queen of Hearts, then a refusing column and a free cell it never
    // entered, released over the table: it lands on that Queen.
    ASSERT_TRUE(table::Drag(*game, Column(1), 0, {&Column(6), &Column(3), nullptr}));
    EXPECT_EQ(Column(6).Pile.GetCardCount(), 2);

    // Released at once: the first built column that takes it, not the empty column 1.
    ASSERT_TRUE(table::Drag(*game, Column(6), 1, {nullptr}));
    EXPECT_EQ(Column(5).Pile.GetCardCount(), 2);

    // No built column takes the Eight: the first empty column does; never a free cell.
    ASSERT_TRUE(table::Drag(*game, Column(7), 0, {nullptr}));
    EXPECT_EQ(Column(1).Pile.GetCardCount(), 1);
    EXPECT_EQ(game->MoveCount(), 3);

    // Nothing takes it but the empty free cells, which are never chosen unless passed
    // over: the card goes back and nothing is counted or recorded.
    for (int n : {2, 4, 6, 7}) Lay(Column(n), "AS");
    // With columns 2, 4, 6 and 7 filled, no column takes the Ten of Clubs, and the drag never
    // enters a free cell, so the card returns and no move or record is added.
    ASSERT_TRUE(table::Drag(*game, Column(8), 0, {nullptr, &Column(2)}));
    EXPECT_EQ(Column(8).Pile.GetCardCount(), 1);
    EXPECT_EQ(game->MoveCount(), 3);
    EXPECT_EQ(game->History().RecordCount(), 3);
    EXPECT_EQ(host.Count(Sound::Autoplay), 0) << "drags are silent";
}

TEST_F(FreeCellTest, AutoplayChainsEachMoveItsOwnUndoRecord) {
    // Autoplay is turned on through the command, which also writes the option to the settings
    // file.
    game->RunCommand(Command::Autoplay);
    EXPECT_EQ(Section().ReadBoolean("Autoplay"), true);
    ClearTable(*game);
    Lay(Column(1), "AC 9D");
    Lay(Column(2), "10S");
    Lay(Column(3), "3C");
    Lay(Cell(4), "2C");

    // Uncovering the Ace sends it home; the Two follows from its free cell, the Three from its
    // column.
    ASSERT_TRUE(table::Drag(*game, Column(1), 1, Column(2)));
    EXPECT_EQ(game->Score(), 3);
    EXPECT_EQ(game->MoveCount(), 4);
    EXPECT_EQ(game->History().RecordCount(), 4);
    EXPECT_EQ(host.Count(Sound::Autoplay), 3);

    // Each Undo takes back one recorded move: first the Three, then the Two and the Ace, leaving
    // only the drag counted.
    game->RunCommand(Command::Undo);
    EXPECT_EQ(Column(3).Pile.GetCardCount(), 1) << "the Three is back";
    EXPECT_EQ(game->Score(), 2) << "and stays back: undo runs no pass";
    EXPECT_EQ(host.caption, "FreeCell   Score: 2");
    game->Undo();
    game->Undo();
    EXPECT_EQ(Column(1).Pile.GetCardCount(), 1);
    EXPECT_EQ(Cell(4).Pile.GetCardCount(), 1);
    EXPECT_EQ(game->MoveCount(), 1);
    EXPECT_EQ(host.Count(Sound::Undo), 3);

    // The next move runs the pass again.
    Lay(Column(5), "KH");
    // Any new move runs the autoplay pass again, which sends the Ace, Two and Three back home.
    game->DoubleClick(Column(5));
    EXPECT_EQ(game->Score(), 3);
}

// The last King goes up by autoplay; the win window's New Game then gets its own
// pass at once.
TEST_F(FreeCellTest, AScriptedWinRecordsOnceAndItsNewDealGetsAnAutoplayPass) {
    // The seed is found first and used for the next deal, so the deal after the win has an Ace
    // that autoplay can send home at once.
    const std::uint32_t aceOnTop =
        SeedWithAnAceOnTop(FreeCellGameRules(), FreeCellLargeLayout(), settings.File());
    ClearTable(*game);
    BuildFoundations(*game, {CV_KING, CV_KING, CV_KING, CV_JACK});
    Lay(Column(1), "QH");
    Lay(Cell(1), "KH");
    MakeMoves(*game, 6);  // the King hops from cell to cell and ends in cell 1
    ASSERT_EQ(Cell(1).Pile.GetCardCount(), 1);
    game->ToggleAutoplay();
    host.winAnswer = WIN_NEW_GAME;
    host.nextDealSeed = aceOnTop;
    // The Queen of Hearts goes up by a silent drag, and autoplay then sends the King from cell 1,
    // which wins. The new deal's autoplay moves add to the sound count, so it equals 1 plus the
    // new score.
    ASSERT_TRUE(table::Drag(*game, Column(1), 0, Foundation(4)));

    EXPECT_EQ(host.winWindows, 1);
    EXPECT_TRUE(host.questions.empty()) << "a won game is left without asking";
    EXPECT_EQ(host.Count(Sound::Autoplay), 1 + game->Score())
        << "the drag was silent, each autoplay move was not";
    EXPECT_EQ(Section().ReadInteger("GamesWon"), 1);
    EXPECT_EQ(Section().ReadInteger("GamesAttempted"), 1);
    EXPECT_GE(game->Score(), 1) << "the new deal's Aces went home at once";
    EXPECT_EQ(game->MoveCount(), game->Score());
    EXPECT_EQ(game->History().RecordCount(), game->Score());
    EXPECT_EQ(table::CardsOnTable(*game), 52);
}

TEST_F(FreeCellTest, AfterTheWinUndoIsOffAndNothingIsAsked) {
    ClearTable(*game);
    BuildFoundations(*game, {CV_KING, CV_KING, CV_KING, CV_JACK});
    Lay(Column(7), "QH");
    Lay(Column(8), "KH");
    MakeMoves(*game, 6);
    // The double-click sends the Queen of Hearts home. The loop then double-clicks every cell; the
    // empty ones do nothing, and the one holding the King sends it home, which makes 52.
    game->DoubleClick(Column(7));
    for (TCardPileView* cell : game->FreeCells()) game->DoubleClick(*cell);
    EXPECT_TRUE(game->Won());
    EXPECT_EQ(host.caption, "FreeCell   Score: 52");
    EXPECT_FALSE(game->MenuItem(Command::Undo)->Enabled);
    EXPECT_TRUE(game->CloseQuery());
    game->RunCommand(Command::Restart);
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(Section().ReadInteger("GamesWon"), 1);
}

// At 700 the columns get 700 − 148 = 552. On the small layout at 500 they get 500 − 109 = 391, and
// the minimum heights are 480 and 300.
TEST_F(FreeCellTest, ColumnsReachTheBottomAndTheWidthStaysFixed) {
    game->Resize(700);
    EXPECT_EQ(Column(8).Height, 700 - 148);
    EXPECT_TRUE(game->Layout().FixedWidth());
    EXPECT_EQ(game->Layout().minimumHeight, 480);
    Open(FreeCellSmallLayout());
    game->Resize(500);
    EXPECT_EQ(Column(1).Height, 500 - 109);
    EXPECT_EQ(game->Layout().minimumHeight, 300);
}

INSTANTIATE_TEST_SUITE_P(FreeCell, RandomPlayTest, ::testing::Values(FreeCellFamilyRow("Free Cell", 7919, 3, 11)),
                         RandomPlayCaseName);

}  // namespace
