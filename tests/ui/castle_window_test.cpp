/*
 * Tests the Beleaguered Castle window in its two card sizes through the shared window fixture,
 * which opens the window, finds pile widgets by name, lays cards and drags with the mouse. One
 * test checks that each size keeps a fixed client size and puts every pile view where its table
 * row says. The others check the popup menu's order, captions and shortcuts, how mouse drags and
 * double-clicks move cards on a table laid out by hand, and how the Autoplay switch and the window
 * placement are stored in the settings file.
 */
#include <QAction>
#include <QMenu>

#include "games/castle.h"
#include "services/placement.h"
#include "services/profile.h"
#include "support/window_fixture.h"

namespace {

// One row per card size: the window class and client size, the x of the left rows (1 to 4), the
// foundations and the right rows (5 to 8), the vertical step between rows, the row and card sizes,
// the deck's corner, and the section its placement is stored under.
struct CastleTable {
    _CardSize size;
    const char* windowClass;
    QSize client;
    int leftRowsLeft, foundationsLeft, rightRowsLeft, topStep;
    QSize row, card;
    QPoint deck;
    const char* placementSection;
};

const CastleTable kCastleTables[] = {
    {CZ_LARGE, "TCastleForm", {748, 554}, 16, 336, 432, 136, {305, 125}, {80, 125}, {112, 520}, "Castle"},
    {CZ_SMALL, "TsCastleForm", {561, 422}, 8, 248, 328, 104, {232, 95}, {61, 95}, {120, 392}, "sCastle"},
};

TEST_F(WindowTest, CastleWindowsAreOfOneFixedSizeWithEveryViewInPlace) {
    for (const CastleTable& table : kCastleTables) {
        SCOPED_TRACE(table.windowClass);
        GameWindow& window = Open("Beleaguered Castle", table.size);
        EXPECT_EQ(window.objectName(), table.windowClass);
        EXPECT_EQ(window.windowTitle(), "Beleaguered Castle");
        EXPECT_EQ(window.size(), table.client);
        EXPECT_EQ(window.minimumSize(), table.client);
        EXPECT_EQ(window.maximumSize(), table.client);
        EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        for (int i = 0; i < 4; ++i) {
            // Rows start 8 pixels down, one step apart: in the large window, the third row (i = 2)
            // stands at 8 + 136 × 2 = 280.
            const int top = 8 + table.topStep * i;
            const std::string n = std::to_string(i + 1);
            EXPECT_EQ(Pile(window, "TableauPileView" + n).geometry(), QRect(QPoint(table.leftRowsLeft, top), table.row));
            EXPECT_EQ(Pile(window, "FoundationPileView" + n).geometry(),
                      QRect(QPoint(table.foundationsLeft, top), table.card));
            // Row i + 5 is the right-hand partner of row i + 1 at the same height.
            EXPECT_EQ(Pile(window, "TableauPileView" + std::to_string(i + 5)).geometry(),
                      QRect(QPoint(table.rightRowsLeft, top), table.row));
        }
        EXPECT_EQ(Pile(window, "DeckPileView").geometry(), QRect(table.deck, QSize(25, 29)));
        // After the deal the deck pile holds no card.
        EXPECT_TRUE(window.Game().View("DeckPileView")->Pile.IsEmpty());
        // The deck view reaches into row 4's place, and hides nothing of it.
        PileWidget& row4 = Pile(window, "TableauPileView4");
        const QRect overlap = Pile(window, "DeckPileView").geometry() & row4.geometry();
        ASSERT_FALSE(overlap.isEmpty());
        // The deck view's pixels over the overlap must equal row 4's own pixels there (mapped into
        // row 4's coordinates by subtracting its position), so the deck view draws nothing on top
        // of the row.
        EXPECT_EQ(window.grab(overlap).toImage(), row4.grab(overlap.translated(-row4.pos())).toImage());
        window.close();
    }
}

TEST_F(WindowTest, CastleMenuInOrderWithCaptionsAndShortcuts) {
    GameWindow& window = Open("Beleaguered Castle", CZ_SMALL);
    QStringList captions;
    for (QAction* action : window.PopupMenu().actions())
        captions << (action->isSeparator() ? "-" : action->text() + "|" + action->shortcut().toString());
    EXPECT_EQ(captions, (QStringList{"&Undo|Ctrl+Z", "-", "&Autoplay|Ctrl+A", "-", "&New Game|Ctrl+N",
                                     "&Restart|Ctrl+R", "&Preferences...|Ctrl+P", "Rul&es...|F1",
                                     "&Statistics...|Ctrl+S"} + kSolverMenuLines));
    EXPECT_FALSE(window.Action(Command::Undo)->isEnabled());
    EXPECT_FALSE(window.Action(Command::Autoplay)->isChecked());
}

TEST_F(WindowTest, CastleMouseMovesOnlyTheTopCardOfARowAndSendsItHome) {
    GameWindow& window = Open("Beleaguered Castle", CZ_LARGE);
    const SolitaireGame& game = window.Game();
    EmptyTable(game);
    // An Ace on each foundation, suit n − 1 on foundation n, so only a Two can go home.
    for (int n = 1; n <= 4; ++n) Lay(window, "FoundationPileView" + std::to_string(n), {{n - 1, CV_ACE}});
    // Laid bottom to top, so the Five is on top; the Kings in the other rows leave no row the Five
    // or Eight can go on.
    Lay(window, "TableauPileView1", "2H 8C 5S");
    Lay(window, "TableauPileView6", "9D");
    for (int n : {2, 3, 4, 5, 7, 8}) Lay(window, "TableauPileView" + std::to_string(n), "KD");
    window.RefreshPiles();
    PileWidget& row1 = Pile(window, "TableauPileView1");
    const QPoint overRow6 = Pile(window, "TableauPileView6").geometry().center();

    // The Eight lies under the Five: gripped by its visible strip, it stays.
    DragTo(window, row1, QPoint(14, 60), overRow6);
    EXPECT_EQ(game.View("TableauPileView1")->Pile.GetCardCount(), 3);
    EXPECT_EQ(game.MoveCount(), 0);

    // The Five fits nowhere: dragged over the Nine, it comes back.
    DragTo(window, row1, QPoint(2 * 12 + 40, 60), overRow6);
    EXPECT_EQ(game.View("TableauPileView1")->Pile.GetCardCount(), 3);
    EXPECT_EQ(game.MoveCount(), 0);

    // Into a row emptied for it; then the Eight, released over the bare table, goes to
    // the default destination, the Nine.
    game.View("TableauPileView8")->Pile.Empty(true);
    window.RefreshPiles();
    DragTo(window, row1, QPoint(2 * 12 + 40, 60), Pile(window, "TableauPileView8").geometry().center());
    EXPECT_EQ(game.View("TableauPileView8")->Pile.GetCardCount(), 1);
    // Once the Five has gone, 12 + 40 grips the Eight, now on top; (600, 548) lies over no pile.
    DragTo(window, row1, QPoint(12 + 40, 60), QPoint(600, 548));
    EXPECT_EQ(game.View("TableauPileView6")->Pile.GetCardCount(), 2);
    EXPECT_EQ(game.MoveCount(), 2);

    // The Two of Hearts goes home by double-click, to the Hearts foundation.
    QTest::mouseDClick(&row1, Qt::LeftButton, Qt::NoModifier, QPoint(40, 60));
    EXPECT_TRUE(game.View("TableauPileView1")->Pile.IsEmpty());
    EXPECT_EQ(game.View("FoundationPileView" + std::to_string(CS_HEARTS + 1))->Pile.GetCardCount(), 2);
    // The score counts the foundation cards: four Aces plus the Two of Hearts make 5, and Undo
    // takes it back to 4.
    EXPECT_EQ(window.windowTitle(), "Beleaguered Castle   Score: 5");
    EXPECT_TRUE(window.Action(Command::Undo)->isEnabled());
    window.Action(Command::Undo)->trigger();
    EXPECT_EQ(window.windowTitle(), "Beleaguered Castle   Score: 4");
}

TEST_F(WindowTest, CastleOptionsAndStatisticsShareOneSectionAndEachSizeKeepsItsPlace) {
    GameWindow& small = Open("Beleaguered Castle", CZ_SMALL);
    small.Action(Command::Autoplay)->trigger();
    EXPECT_TRUE(small.close());
    QTest::qWait(20);
    // Options go to the "Castle" section whatever the size, while each size stores its placement
    // under its own section, so only "sCastle" exists until the large window closes.
    const auto settings = folder_.Path() / "Solitaire.ini";
    EXPECT_EQ(TProfile("Castle", settings).ReadBoolean("Autoplay"), true);
    EXPECT_TRUE(LoadPlacement(settings, "sCastle").has_value());
    EXPECT_FALSE(LoadPlacement(settings, "Castle").has_value());

    GameWindow& large = Open("Beleaguered Castle", CZ_LARGE);
    EXPECT_TRUE(large.Action(Command::Autoplay)->isChecked()) << "the large window reads the same switch";
    EXPECT_TRUE(large.close());
    QTest::qWait(20);
    EXPECT_TRUE(LoadPlacement(settings, "Castle").has_value());
}

}  // namespace
