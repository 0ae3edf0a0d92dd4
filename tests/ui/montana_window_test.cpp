/*
 * Opens the Montana game window through the WindowTest fixture and checks its fixed size at both
 * card sizes, where sample grid piles sit, and its popup menu. It also checks play by mouse and by
 * F2. The play test empties the table and lays a few cards by pile number through LayCard. It
 * calls RefreshPiles before any click so the widgets show those cards.
 */
#include <QAction>
#include <QMenu>

#include "games/montana.h"
#include "support/window_fixture.h"

namespace {


TEST_F(WindowTest, MontanaWindowsHaveOneSizeAndTheGridWhereTheLayoutsPutIt) {
    // Each pile has two rectangles: the first at the large card size of 80x125 and the second at
    // the small size of 61x95. The large flag passed to ExpectViewsInPlace chooses between them.
    const ViewPlace places[] = {
        {"CardPileView1", {0, 8, 80, 125}, {3, 8, 61, 95}},
        {"CardPileView13", {960, 8, 80, 125}, {735, 8, 61, 95}},
        {"CardPileView14", {0, 152, 80, 125}, {3, 112, 61, 95}},
        {"CardPileView33", {480, 296, 80, 125}, {369, 216, 61, 95}},
        {"CardPileView52", {960, 440, 80, 125}, {735, 320, 61, 95}},
    };
    for (_CardSize size : {CZ_LARGE, CZ_SMALL}) {
        const bool large = size == CZ_LARGE;
        SCOPED_TRACE(large ? "large" : "small");
        GameWindow& window = Open("Montana", size);
        EXPECT_EQ(window.objectName(), large ? "TMontanaForm" : "TsMontanaForm");
        EXPECT_EQ(window.size(), large ? QSize(1041, 580) : QSize(800, 420));
        EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the window cannot be resized";
        EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(window.windowTitle(), "Montana");
        ExpectViewsInPlace(window, places, large);
        EXPECT_FALSE(Pile(window, "DiscardPileView").isVisible());
        window.close();
    }
}

TEST_F(WindowTest, MontanaMenuHasShuffleRemainingAndNoAutoplay) {
    GameWindow& window = Open("Montana", CZ_SMALL);
    QStringList captions;
    for (QAction* action : window.PopupMenu().actions())
        captions << (action->isSeparator() ? "-"
                                           : action->text() + "|" + action->shortcut().toString());
    // Each caption is joined to its shortcut by '|', and separators read as '-'. The shared solver
    // lines follow the game's own entries, and no Autoplay entry may appear.
    EXPECT_EQ(captions,
              (QStringList{"&Undo|Ctrl+Z", "-", "S&huffle Remaining|F2", "-", "&New Game|Ctrl+N",
                           "&Restart|Ctrl+R", "&Preferences...|Ctrl+P", "Rul&es...|F1",
                           "&Statistics...|Ctrl+S"} + kSolverMenuLines));
    EXPECT_FALSE(window.Action(Command::Undo)->isEnabled());
    EXPECT_TRUE(window.Action(MontanaGame::kShuffleRemaining)->isEnabled());
    EXPECT_EQ(window.Action(Command::Autoplay), nullptr);
}

void LayCard(GameWindow& window, int viewNumber, int suit, int value) {
    window.Game()
        .View("CardPileView" + std::to_string(viewNumber))
        ->Pile.AddCard(std::make_shared<TCard>(suit, value, true));
}

TEST_F(WindowTest, MontanaPlaysOnThePressOfAGapOrACardAndF2ShufflesTwice) {
    GameWindow& window = Open("Montana", CZ_LARGE);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto& game = static_cast<MontanaGame&>(window.Game());
    EmptyTable(game);
    LayCard(window, 18, CS_SPADES, CV_NINE);  // row 2, column 5; a gap right of it
    LayCard(window, 41, CS_SPADES, CV_TEN);
    LayCard(window, 3, CS_HEARTS, CV_QUEEN);  // row 1, column 3; a gap right of it
    LayCard(window, 35, CS_HEARTS, CV_KING);
    window.RefreshPiles();

    // Piles number thirteen to a row, so pile 19 is the gap at row 2, column 6, beside the Nine at
    // pile 18; pressing that gap pulls the Ten of Spades into it.
    QTest::mouseClick(&Pile(window, "CardPileView19"), Qt::LeftButton, Qt::NoModifier,
                      QPoint(40, 60));
    EXPECT_EQ(game.Cell(2, 6).Pile.Top()->Value, CV_TEN) << "the gap fetched the Ten of Spades";
    // Pressing the King itself at pile 35 moves it into the gap at row 1, column 4, just right of
    // its Queen at pile 3.
    QTest::mouseClick(&Pile(window, "CardPileView35"), Qt::LeftButton, Qt::NoModifier,
                      QPoint(40, 60));
    EXPECT_EQ(game.Cell(1, 4).Pile.Top()->Value, CV_KING) << "the King jumped after its Queen";
    EXPECT_EQ(game.MoveCount(), 2);
    EXPECT_TRUE(window.Action(Command::Undo)->isEnabled());

    // A shuffle is counted apart from moves: the move count stays at 2 while undo is cleared.
    // After the second shuffle the command is disabled, so two shuffles are allowed.
    QTest::keyClick(&window, Qt::Key_F2);
    EXPECT_EQ(game.ShuffleCount(), 1);
    EXPECT_FALSE(window.Action(Command::Undo)->isEnabled())
        << "nothing before a shuffle can be taken back";
    QTest::keyClick(&window, Qt::Key_F2);
    EXPECT_EQ(game.ShuffleCount(), 2);
    EXPECT_FALSE(window.Action(MontanaGame::kShuffleRemaining)->isEnabled());
    EXPECT_EQ(game.MoveCount(), 2);
}

}  // namespace
