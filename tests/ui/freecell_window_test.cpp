/*
 * Checks the FreeCell and Sea Towers game windows at both card sizes and plays a few moves in them
 * with the mouse. A table of cases gives each window's client size, object name, caption and a
 * sample of pile-view rectangles for large and small cards. One test runs every case through Open,
 * checks it against the table and closes it before the next. The other tests open a single window
 * and check its popup menu, or clear the table, lay their own cards and call RefreshPiles before
 * any mouse input. They then read pile counts and the move count back from the game.
 */
#include <QAction>
#include <QMenu>

#include "games/freecell.h"
#include "support/window_fixture.h"

namespace {


// Expectations for one game's window; each paired field holds the large-card value and the
// small-card value, and the test picks one by the card size under test.
struct FreeCellWindowCase {
    const char* game;
    const char* caption;
    // largeClass and smallClass are compared with the window's objectName, not with any C++ type.
    const char* largeClass;
    const char* smallClass;
    QSize largeClient;
    QSize smallClient;
    // Each ViewPlace names a pile view and gives its rectangle with large cards, then with small
    // cards; ExpectViewsInPlace picks one by the large flag.
    std::vector<ViewPlace> places;
};

// Only the first and last view of each row are listed, and the gaps between them follow from the
// step. For example, the large Free Cell free cells step 88 pixels: view 1 at x 8 and view 4 at 8
// + 3 × 88 = 272; the small ones step 64, giving 8 + 3 × 64 = 200.
const FreeCellWindowCase kFreeCellWindows[] = {
    {"Free Cell",
     "FreeCell",
     "TFreeCellForm",
     "TsFreeCellForm",
     {776, 541},
     {590, 409},
     {
         {"FreePileView1", {8, 8, 80, 125}, {8, 8, 61, 95}},
         {"FreePileView4", {272, 8, 80, 125}, {200, 8, 61, 95}},
         {"FoundPileView1", {424, 8, 80, 125}, {331, 8, 61, 95}},
         {"FoundPileView4", {688, 8, 80, 125}, {523, 8, 61, 95}},
         {"TableauPileView1", {40, 140, 80, 393}, {16, 108, 61, 300}},
         {"TableauPileView8", {656, 140, 80, 393}, {520, 108, 61, 300}},
     }},
    {"Sea Towers",
     "Sea Towers",
     "TSeaHavenForm",
     "TsSeaHavenForm",
     {887, 571},
     {725, 480},
     {
         {"FoundPileView1", {8, 8, 80, 125}, {8, 8, 61, 95}},
         {"FoundPileView2", {96, 8, 80, 125}, {72, 8, 61, 95}},
         {"FreePileView1", {272, 8, 80, 125}, {234, 8, 61, 95}},
         {"FreePileView4", {536, 8, 80, 125}, {426, 8, 61, 95}},
         {"FoundPileView3", {712, 8, 80, 125}, {592, 8, 61, 95}},
         {"FoundPileView4", {800, 8, 80, 125}, {656, 8, 61, 95}},
         {"TableauPileView1", {8, 140, 80, 429}, {8, 108, 61, 370}},
         {"TableauPileView10", {800, 140, 80, 429}, {656, 108, 61, 370}},
     }},
};

TEST_F(WindowTest, FreeCellWindowsStandWhereTheirLayoutsPutThem) {
    for (const FreeCellWindowCase& expected : kFreeCellWindows)
        for (_CardSize size : {CZ_LARGE, CZ_SMALL}) {
            const bool large = size == CZ_LARGE;
            // The trace names game and size, so a failure inside the shared loop says which of the
            // four windows broke.
            SCOPED_TRACE(std::string(expected.game) + (large ? " large" : " small"));
            GameWindow& window = Open(expected.game, size);
            const QSize client = large ? expected.largeClient : expected.smallClient;
            EXPECT_EQ(window.size(), client);
            EXPECT_EQ(window.objectName(), large ? expected.largeClass : expected.smallClass);
            EXPECT_EQ(window.windowTitle(), expected.caption);
            // Equal minimum and maximum width pin the width to the client width; the height limits
            // are not checked.
            EXPECT_EQ(window.minimumWidth(), client.width()) << "only the height can change";
            EXPECT_EQ(window.maximumWidth(), client.width());
            ExpectViewsInPlace(window, expected.places, large);
            window.close();
        }
}

// Each menu entry becomes "text|shortcut", with "-" for a separator, so order, captions and
// shortcuts are all compared at once; the solver lines are appended at the end.
TEST_F(WindowTest, FreeCellMenuRestartsWithRedeal) {
    GameWindow& window = Open("Free Cell", CZ_SMALL);
    QStringList captions;
    for (QAction* action : window.PopupMenu().actions())
        captions << (action->isSeparator() ? "-"
                                           : action->text() + "|" + action->shortcut().toString());
    EXPECT_EQ(captions,
              (QStringList{"&Undo|Ctrl+Z", "-", "&Autoplay|Ctrl+A", "-", "&New Game|Ctrl+N",
                           "&Restart|Ctrl+R", "&Preferences...|Ctrl+P", "Rul&es...|F1",
                           "&Statistics...|Ctrl+S"} + kSolverMenuLines));
    ASSERT_NE(window.Action(Command::Restart), nullptr);
    // On a fresh deal no move has been made yet, so Undo starts disabled.
    EXPECT_FALSE(window.Action(Command::Undo)->isEnabled());
}

TEST_F(WindowTest, ADragWithTheMouseMovesARunInFreeCell) {
    GameWindow& window = Open("Free Cell", CZ_LARGE);
    const SolitaireGame& game = window.Game();
    ClearTable(window);
    Lay(window, "TableauPileView1", "8S 7H 6C");
    Lay(window, "TableauPileView5", "8C");
    window.RefreshPiles();

    // Two cards from the Seven, over column 5, released over the bare table below it.
    PileWidget& from = Pile(window, "TableauPileView1");
    const QPoint overColumn5 = Pile(window, "TableauPileView5").geometry().center();
    // The press at y 30 lands on the Seven, the second of the three laid cards, so the Seven and
    // the Six travel together.
    DragTo(window, from, QPoint(30, 30), overColumn5);
    // Column 5 held only 8C, so 1 + 2 moved cards = 3; column 1 keeps just 8S.
    EXPECT_EQ(game.View("TableauPileView5")->Pile.GetCardCount(), 3);
    EXPECT_EQ(game.View("TableauPileView1")->Pile.GetCardCount(), 1);
    // The two-card run counts as a single move.
    EXPECT_EQ(game.MoveCount(), 1);

    // The top card into a free cell, then the free cell's card back by double-click.
    DragTo(window, Pile(window, "TableauPileView5"), QPoint(30, 2 * 20 + 30),
           Pile(window, "FreePileView2").geometry().center());
    EXPECT_EQ(game.View("FreePileView2")->Pile.GetCardCount(), 1);
    QTest::mouseDClick(&Pile(window, "FreePileView2"), Qt::LeftButton, Qt::NoModifier,
                       QPoint(30, 30));
    EXPECT_EQ(game.View("FreePileView1")->Pile.GetCardCount(), 1)
        << "no foundation takes it: the first free cell";
    // Undo is enabled once moves have been made.
    EXPECT_TRUE(window.Action(Command::Undo)->isEnabled());
}

TEST_F(WindowTest, SeaTowersRefusesAQueenOnAnEmptyColumnAndTakesAKing) {
    GameWindow& window = Open("Sea Towers", CZ_SMALL);
    const SolitaireGame& game = window.Game();
    ClearTable(window);
    // Columns 3 to 10 each get an Ace, which leaves column 2 as the only empty column for the
    // drags below.
    for (int n = 3; n <= 10; ++n)
        Lay(window, "TableauPileView" + std::to_string(n), "AD");
    Lay(window, "TableauPileView1", "KH QH");
    window.RefreshPiles();

    PileWidget& from = Pile(window, "TableauPileView1");
    const QPoint emptyColumn = Pile(window, "TableauPileView2").geometry().center();
    // This press picks the Queen alone, and the expectation below shows that an empty column
    // refuses her.
    DragTo(window, from, QPoint(20, 16 + 20), emptyColumn);
    EXPECT_EQ(game.View("TableauPileView1")->Pile.GetCardCount(), 2) << "the Queen came back";
    // This press picks the top card, the King, so the King and the Queen above it move as one run.
    DragTo(window, from, QPoint(20, 8), emptyColumn);
    EXPECT_EQ(game.View("TableauPileView2")->Pile.GetCardCount(), 2)
        << "the King took its Queen along";
    EXPECT_EQ(window.windowTitle(), "Sea Towers");
}

}  // namespace
