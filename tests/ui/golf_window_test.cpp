/*
 * Checks the Golf window at both card sizes and plays a short game in it. The tests cover its
 * fixed size, its pile positions, the score in the caption and the stock count shown as the deck
 * view's tooltip. They also check the checkable king option in the popup menu and the profile
 * value it writes, and a window position shared by both card sizes. Play goes by mouse press,
 * click, middle click and Undo. The play test clears the table and lays chosen cards, then calls
 * RefreshPiles before any input.
 */
#include <QAction>
#include <QMenu>

#include "games/golf.h"
#include "services/profile.h"
#include "support/window_fixture.h"

namespace {


TEST_F(WindowTest, GolfWindowsHaveOneFixedSizeAndTheirViewsStandInPlace) {
    // Each entry gives the large-card rectangle, then the small-card one; the deck and discard
    // views sit below the seven columns.
    const ViewPlace places[] = {
        {"TableauPileView1", {24, 8, 80, 265}, {24, 8, 61, 200}},
        {"TableauPileView7", {600, 8, 80, 265}, {504, 8, 61, 200}},
        {"DeckPileView", {8, 288, 113, 137}, {8, 224, 97, 105}},
        {"DiscardPileView", {128, 288, 569, 125}, {112, 224, 473, 95}},
    };
    for (_CardSize size : {CZ_LARGE, CZ_SMALL}) {
        const bool large = size == CZ_LARGE;
        SCOPED_TRACE(large ? "large" : "small");
        GameWindow& window = Open("Golf", size);
        // Unlike FreeCell, both dimensions are fixed: minimum, maximum and actual size are the
        // same, and the window offers no maximize button.
        const QSize client = large ? QSize(700, 430) : QSize(585, 340);
        EXPECT_EQ(window.size(), client);
        EXPECT_EQ(window.minimumSize(), client);
        EXPECT_EQ(window.maximumSize(), client);
        EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(window.objectName(), large ? "TGolfForm" : "TsGolfForm");
        // At the deal the caption shows score 1, the stock tooltip reads 16, and Undo is already
        // enabled.
        EXPECT_EQ(window.windowTitle(), "Golf   Score: 1");
        ExpectViewsInPlace(window, places, large);
        EXPECT_EQ(Pile(window, "DeckPileView").toolTip(), "16");
        EXPECT_TRUE(window.Action(Command::Undo)->isEnabled());
        window.close();
    }
}

TEST_F(WindowTest, GolfMenuHasTheKingOptionAndNoAutoplay) {
    GameWindow& window = Open("Golf", CZ_LARGE);
    QStringList captions;
    for (QAction* action : window.PopupMenu().actions())
        captions << (action->isSeparator() ? "-" : action->text() + "|" + action->shortcut().toString());
    // The king option has no shortcut, so its line ends in a bare "|".
    EXPECT_EQ(captions, (QStringList{"&Undo|Ctrl+Z", "-", "&King Stops Sequence|", "-", "&New Game|Ctrl+N",
                                     "&Restart|Ctrl+R", "&Preferences...|Ctrl+P", "Rul&es...|F1",
                                     "&Statistics...|Ctrl+S"} + kSolverMenuLines));
    // The option starts checked; one trigger unchecks it and writes "False" under
    // KingStopsSequence, which is read back through TProfile from the shell's settings file.
    QAction* kingStops = window.Action(GolfGame::kKingStopsSequence);
    EXPECT_TRUE(kingStops->isCheckable());
    EXPECT_TRUE(kingStops->isChecked());
    kingStops->trigger();
    EXPECT_FALSE(kingStops->isChecked());
    EXPECT_EQ(TProfile("Golf", Shell().settingsFile).ReadText("KingStopsSequence"), "False");
}

// Both card sizes keep their place in the one section.
TEST_F(WindowTest, GolfWindowsShareTheirPlacement) {
    GameWindow& first = Open("Golf", CZ_LARGE);
    // The short waits let the move, and then the close, be processed before the frame position is
    // read and the small window opens.
    first.move(150, 70);
    QTest::qWait(20);
    const QPoint where = first.frameGeometry().topLeft();
    EXPECT_TRUE(first.close());
    QTest::qWait(20);
    GameWindow& small = Open("Golf", CZ_SMALL);
    // The small window must open at the frame position the large one was left at.
    EXPECT_EQ(small.frameGeometry().topLeft(), where);
}

TEST_F(WindowTest, GolfPlaysAColumnCardWhenTheButtonGoesDown) {
    GameWindow& window = Open("Golf", CZ_LARGE);
    const SolitaireGame& game = window.Game();
    ClearTable(window);
    Lay(window, "DiscardPileView", "7C");
    Lay(window, "TableauPileView2", "9S 8H");
    Lay(window, "TableauPileView6", "10D");
    // The stock is laid with false, the same flag the other Lay calls leave out; the Four is
    // turned first and the King after it, so the stock tooltip counts 2, then 1, then empty.
    Lay(window, "DeckPileView", "KD 4D", false);
    window.RefreshPiles();

    // The Eight goes at the press, before any release.
    PileWidget& second = Pile(window, "TableauPileView2");
    // The press at y 50 lands on the Eight, the second card of column 2, and the Eight is played
    // onto the Seven on the waste before any release.
    QTest::mousePress(&second, Qt::LeftButton, Qt::NoModifier, QPoint(30, 20 + 30));
    EXPECT_EQ(game.View("DiscardPileView")->Pile.Top()->Value, CV_EIGHT);
    QTest::mouseRelease(&second, Qt::LeftButton, Qt::NoModifier, QPoint(30, 20 + 30));
    EXPECT_EQ(window.windowTitle(), "Golf   Score: 2");
    // After the first play the king option is disabled.
    EXPECT_FALSE(window.Action(GolfGame::kKingStopsSequence)->isEnabled());

    // The Ten does not fit: dragged onto the waste it comes back.
    DragTo(window, Pile(window, "TableauPileView6"), QPoint(30, 30),
           Pile(window, "DiscardPileView").geometry().center());
    EXPECT_EQ(game.View("TableauPileView6")->Pile.GetCardCount(), 1);
    // The refused drag leaves the Ten in its column and the move count at 2.
    EXPECT_EQ(game.MoveCount(), 2);

    // A click on the stock turns a card; the middle button on the bare table
    // between the columns and the waste turns another.
    QTest::mouseClick(&Pile(window, "DeckPileView"), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(game.View("DiscardPileView")->Pile.Top()->Value, CV_FOUR);
    EXPECT_EQ(Pile(window, "DeckPileView").toolTip(), "1");
    // The middle click goes to the window itself at a point outside every pile widget.
    QTest::mouseClick(&window, Qt::MiddleButton, Qt::NoModifier, QPoint(400, 280));
    EXPECT_EQ(game.View("DeckPileView")->Pile.GetCardCount(), 0);
    // An empty stock shows an empty tooltip, not "0".
    EXPECT_EQ(Pile(window, "DeckPileView").toolTip(), "");
    EXPECT_EQ(window.windowTitle(), "Golf   Score: 4");

    // Undo takes back the last turn: one card returns to the stock and the score drops from 4 to
    // 3.
    window.Action(Command::Undo)->trigger();
    EXPECT_EQ(Pile(window, "DeckPileView").toolTip(), "1");
    EXPECT_EQ(window.windowTitle(), "Golf   Score: 3");
}

}  // namespace
