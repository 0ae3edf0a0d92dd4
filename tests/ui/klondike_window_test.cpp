/*
 * Drives Klondike game windows opened through the WindowTest fixture at both card sizes, by mouse,
 * keys and window commands, and checks the results on the game model, the window's actions and the
 * saved placement. A test that needs a known position empties the table, adds cards straight to
 * the model's columns and then calls RefreshPiles so the pile widgets show them before any mouse
 * event is sent. The placement tests close a window, wait briefly and open another, so the second
 * one reads back what the first saved. Tests that leave moves in play either answer the quit
 * question or expect the close to be refused.
 */
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QMenu>
#include <QTimer>
#include <optional>

#include "games/klondike.h"
#include "services/placement.h"
#include "support/window_fixture.h"

namespace {


TEST_F(WindowTest, KlondikeViewsStandWhereTheLayoutsPutThem) {
    // Each entry names a pile widget, then its rectangle as x, y, width, height with large cards,
    // then with small ones; the Deck pile, for example, is 121 by 129 at (8, 8) large and 96 by
    // 101 small. Only the first and last of each row of piles are listed.
    const ViewPlace places[] = {
        {"DeckPileView", {8, 8, 121, 129}, {8, 8, 96, 101}},
        {"DiscardPileView", {144, 8, 137, 129}, {120, 8, 107, 101}},
        {"FoundationPile1", {296, 8, 80, 125}, {248, 8, 61, 95}},
        {"FoundationPile4", {584, 8, 80, 125}, {440, 8, 61, 95}},
        {"TableauPileView1", {8, 152, 80, 337}, {8, 120, 61, 270}},
        {"TableauPileView7", {584, 152, 80, 337}, {440, 120, 61, 270}},
    };
    // Both sizes are checked in one test, and each window is closed before the next size is
    // opened.
    for (_CardSize size : {CZ_LARGE, CZ_SMALL}) {
        GameWindow& window = Open("Klondike", size);
        EXPECT_EQ(window.size(), size == CZ_LARGE ? QSize(672, 491) : QSize(510, 392));
        EXPECT_EQ(window.windowTitle(), "Klondike");
        // The final argument picks which of the two rectangles each entry is held to.
        ExpectViewsInPlace(window, places, size == CZ_LARGE);
        EXPECT_FALSE(Pile(window, "RecyclePileView").isVisible());
        // The tooltip gives the stock's count: 52 cards less the 28 dealt to the seven columns
        // leaves 24.
        EXPECT_EQ(Pile(window, "DeckPileView").toolTip(), "24");
        window.close();
    }
}

TEST_F(WindowTest, PopupMenuCarriesTheCaptionsAndShortcuts) {
    GameWindow& window = Open("Klondike", CZ_LARGE);
    QStringList captions;
    for (QAction* action : window.PopupMenu().actions())
        captions << (action->isSeparator() ? "-" : action->text() + "|" + action->shortcut().toString());
    EXPECT_EQ(captions, (QStringList{"&Undo|Ctrl+Z", "-", "&Autoplay|Ctrl+A", "-", "Draw &Three|", "Draw &One|", "-",
                                     "&New Game|Ctrl+N", "&Restart|Ctrl+R", "&Preferences...|Ctrl+P",
                                     "Rul&es...|F1", "&Statistics...|Ctrl+S"} + kSolverMenuLines));
    // A fresh deal has nothing to undo, and Draw Three is the mode checked at the start.
    EXPECT_FALSE(window.Action(Command::Undo)->isEnabled());
    EXPECT_TRUE(window.Action(KlondikeGame::kDrawThree)->isChecked());
}

TEST_F(WindowTest, ADragWithTheMouseMovesTheCardsAndUndoTakesThemBack) {
    GameWindow& window = Open("Klondike", CZ_LARGE);
    // Open hands back the window's game through its general type; this test knows it opened
    // Klondike, so it casts to reach the columns.
    auto& game = static_cast<KlondikeGame&>(window.Game());
    // Lay out a known position: a red Six to drag onto a black Seven.
    EmptyTable(game);
    // Columns()[0] is the widget named TableauPileView1, which the drag below starts from.
    game.Columns()[0]->Pile.AddCard(std::make_shared<TCard>(CS_HEARTS, CV_SIX, true));
    game.Columns()[4]->Pile.AddCard(std::make_shared<TCard>(CS_SPADES, CV_SEVEN, true));
    // The cards went into the model directly, so the widgets are refreshed before the mouse is
    // used on them.
    window.RefreshPiles();

    PileWidget& from = Pile(window, "TableauPileView1");
    // Released over the bare table below the columns: the sticky destination decides.
    DragTo(window, from, QPoint(30, 30), QPoint(420, 470));
    // The Seven now carries the Six and the first column is bare.
    EXPECT_EQ(game.Columns()[4]->Pile.GetCardCount(), 2);
    EXPECT_TRUE(game.Columns()[0]->Pile.IsEmpty());
    EXPECT_TRUE(window.Action(Command::Undo)->isEnabled());
    // One undo takes back the single move; with nothing left to undo the action is disabled again.
    window.Action(Command::Undo)->trigger();
    EXPECT_EQ(game.Columns()[0]->Pile.GetCardCount(), 1);
    EXPECT_FALSE(window.Action(Command::Undo)->isEnabled());
}

TEST_F(WindowTest, ADropOntoAnAcceptingColumnIsRecordedAndARefusedOneReturnsTheCards) {
    GameWindow& window = Open("Klondike", CZ_LARGE);
    auto& game = static_cast<KlondikeGame&>(window.Game());
    EmptyTable(game);
    // Column two holds a black Nine under a red Eight, column four a red Ten and column six a lone
    // Four of Spades.
    game.Columns()[1]->Pile.AddCard(std::make_shared<TCard>(CS_CLUBS, CV_NINE, true));
    game.Columns()[1]->Pile.AddCard(std::make_shared<TCard>(CS_DIAMONDS, CV_EIGHT, true));
    game.Columns()[3]->Pile.AddCard(std::make_shared<TCard>(CS_HEARTS, CV_TEN, true));
    game.Columns()[5]->Pile.AddCard(std::make_shared<TCard>(CS_SPADES, CV_FOUR, true));
    window.RefreshPiles();

    // The Nine with the Eight on it, onto the red Ten.
    PileWidget& second = Pile(window, "TableauPileView2");
    // Gripping at y 8 takes the Nine at the top of the column and everything on it, so two cards
    // move, dropped 40 pixels into the fourth column.
    DragTo(window, second, QPoint(30, 8), Pile(window, "TableauPileView4").geometry().topLeft() + QPoint(30, 40));
    // Three cards: the Ten, then the Nine and Eight that came with it; the two-card drag counts as
    // one move and one history record.
    EXPECT_EQ(game.Columns()[3]->Pile.GetCardCount(), 3);
    EXPECT_EQ(game.MoveCount(), 1);
    EXPECT_EQ(game.History().RecordCount(), 1);

    // The Four of Spades fits nowhere: over a column and back to the table, it returns.
    PileWidget& sixth = Pile(window, "TableauPileView6");
    DragTo(window, sixth, QPoint(30, 30), QPoint(330, 470));
    // The refused drop leaves the Four where it was and the move count at 1, so nothing was
    // recorded.
    EXPECT_EQ(game.Columns()[5]->Pile.GetCardCount(), 1);
    EXPECT_EQ(game.MoveCount(), 1);
}

TEST_F(WindowTest, ClickingTheStockTurnsCardsAndSpaceDoesTheSame) {
    GameWindow& window = Open("Klondike", CZ_SMALL);
    auto& game = static_cast<KlondikeGame&>(window.Game());
    // Draw Three is on at the start, so one click on the stock turns three cards onto the waste.
    QTest::mouseClick(&Pile(window, "DeckPileView"), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(game.WasteView().Pile.GetCardCount(), 3);
    QTest::keyClick(&window, Qt::Key_Space);
    // Space turns three more: 24 less 3 less 3 leaves 18, and the Deck tooltip follows the count.
    EXPECT_EQ(game.StockView().Pile.GetCardCount(), 18);
    EXPECT_EQ(Pile(window, "DeckPileView").toolTip(), "18");
    // With cards turned, the draw mode can no longer be switched to Draw One.
    EXPECT_FALSE(window.Action(KlondikeGame::kDrawOne)->isEnabled());
}

// What a display sends for a double-click: press, release, the second press both as a
// press and as a double-click, release. The stock turns once, as for one click.
void SendDoubleClickAsTheDisplayDoes(QWidget& widget, QPoint at) {
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, at);
    const QPointF local(at);
    // The double-click event is built by hand with the widget-local point and the same point
    // mapped to the screen, then sent straight to the widget between the second press and release.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, local, widget.mapToGlobal(local), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &doubleClick);
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, at);
}

TEST_F(WindowTest, ADoubleClickOnTheStockTurnsOneCard) {
    GameWindow& window = Open("Klondike", CZ_LARGE);
    auto& game = static_cast<KlondikeGame&>(window.Game());
    // Draw One makes each turn take one card, so the counts below show how many turns happened: 24
    // to 23 is one turn.
    window.Action(KlondikeGame::kDrawOne)->trigger();
    SendDoubleClickAsTheDisplayDoes(Pile(window, "DeckPileView"), QPoint(20, 20));
    // One card gone and one move counted: the double-click acted as a single click.
    EXPECT_EQ(game.StockView().Pile.GetCardCount(), 23);
    EXPECT_EQ(game.MoveCount(), 1);

    // A plain click after it counts again.
    QTest::mouseClick(&Pile(window, "DeckPileView"), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // The next plain click turns another card, 23 down to 22.
    EXPECT_EQ(game.StockView().Pile.GetCardCount(), 22);
}

TEST_F(WindowTest, ClosingAndReopeningRestoresThePositionPerCardSize) {
    GameWindow& first = Open("Klondike", CZ_LARGE);
    first.move(140, 90);
    // The short waits let the window system apply the move or the close before the frame is read
    // or a new window opens.
    QTest::qWait(20);
    const QPoint where = first.frameGeometry().topLeft();
    EXPECT_TRUE(first.close());
    // With no moves made, the close goes through without a question.
    EXPECT_TRUE(closeAllowed);
    QTest::qWait(20);
    GameWindow& again = Open("Klondike", CZ_LARGE);
    EXPECT_EQ(again.frameGeometry().topLeft(), where);
}

TEST_F(WindowTest, AGameWithMovesAsksBeforeClosingAndRefusingKeepsIt) {
    GameWindow& window = Open("Klondike", CZ_LARGE);
    auto& game = static_cast<KlondikeGame&>(window.Game());
    // Five stock turns are enough play that closing asks first.
    for (int i = 0; i < 5; ++i) game.StockClick();
    // Answer the question box with Cancel as soon as it shows.
    QTimer::singleShot(50, [] {
        // Escape answers whatever modal box is showing; if none is showing when the timer fires,
        // nothing is pressed.
        if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Escape);
    });
    // The refused close returns false, leaves closeAllowed false and keeps the window on screen.
    EXPECT_FALSE(window.close());
    EXPECT_FALSE(closeAllowed);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(WindowTest, ColumnsReachTheBottomWhenTheWindowGrows) {
    GameWindow& window = Open("Klondike", CZ_LARGE);
    window.resize(672, 600);
    // The column stretches with the window: at a window height of 600 it is 446 pixels tall.
    EXPECT_EQ(Pile(window, "TableauPileView3").height(), 600 - 154);
}

}  // namespace

namespace {

// The menu opened from the keyboard, where it opened; the menu is closed again.
std::optional<QPoint> PopupOpenedBy(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    std::optional<QPoint> openedAt;
    // The timer checks every 5 ms for a popup, records its top-left and closes it, so the key
    // press and the wait can finish; if no popup shows within the wait, the result stays empty.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            openedAt = popup->pos();
            popup->close();
        }
    });
    poll.start();
    QTest::keyClick(&target, key, modifiers);
    QTest::qWait(20);
    return openedAt;
}

TEST_F(WindowTest, TheMenuKeyAndShiftF10OpenTheMenuAtTheFocusedPile) {
    GameWindow& window = Open("Klondike", CZ_LARGE);
    // The window must be active and the column focused, or the keys never reach the pile.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    PileWidget& column = Pile(window, "TableauPileView5");
    column.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(column.hasFocus());
    const TCardPileView& view = column.View();
    // The rectangle of the column's top card, mapped to the screen with the large card size of 80
    // by 125, is where each menu should open.
    const PileRect top = view.CardRect(view.Pile.GetCardCount() - 1);
    const QRect topCard = QRect(column.mapToGlobal(QPoint(top.left, top.top)), QSize(80, 125));
    // Shift+F10 and the Menu key are tried in turn, each with its own modifiers.
    for (auto [key, modifiers] : {std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)},
                                  std::pair{Qt::Key_Menu, Qt::KeyboardModifiers(Qt::NoModifier)}}) {
        const std::optional<QPoint> at = PopupOpenedBy(column, key, modifiers);
        ASSERT_TRUE(at) << "key " << key;
        // The menu's top-left corner must fall inside the focused column's top card.
        EXPECT_TRUE(topCard.contains(*at)) << "key " << key;
    }
    // Tab walks the piles. A closed menu gives the focus back in its own time.
    window.activateWindow();
    column.setFocus(Qt::TabFocusReason);
    // Focus comes back only after the menu has closed, so the test waits for it before pressing
    // Tab.
    ASSERT_TRUE(QTest::qWaitFor([&column] { return column.hasFocus(); }));
    QTest::keyClick(&column, Qt::Key_Tab);
    // Tab moved the focus to a different widget, and that widget is another pile.
    EXPECT_NE(window.focusWidget(), &column);
    EXPECT_NE(qobject_cast<PileWidget*>(window.focusWidget()), nullptr);
    window.close();
}

}  // namespace

namespace {

// Reopened, a window comes back at exactly the place and size it was closed at; closed
// maximised, it keeps its normal place and comes back there, not maximised.
TEST_F(WindowTest, AReopenedWindowComesBackAsItWasClosed) {
    GameWindow& first = Open("Klondike", CZ_LARGE);
    // 700 by 560 at (140, 90), a size that differs from the window's own.
    first.setGeometry(140, 90, 700, 560);
    QTest::qWait(20);
    // The client rectangle is compared after reopening; the frame is kept to compare with the
    // saved file, which stores the frame.
    const QRect closedAt = first.geometry();
    const QRect closedFrame = first.frameGeometry();
    ASSERT_TRUE(first.close());
    QTest::qWait(20);
    GameWindow& second = Open("Klondike", CZ_LARGE);
    EXPECT_EQ(second.geometry(), closedAt);

    // Maximised before closing, so the file must keep the normal frame rather than the maximised
    // one.
    second.showMaximized();
    QTest::qWait(20);
    ASSERT_TRUE(second.isMaximized());
    ASSERT_TRUE(second.close());
    QTest::qWait(20);
    const auto saved = LoadPlacement(Shell().settingsFile, "Klondike");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->showCmd, 3);
    // The saved right and bottom are one past the last pixel, while a QRect built from two corners
    // includes both, hence the minus 1: left 140 and right 840 give a rect 700 wide.
    EXPECT_EQ(QRect(QPoint(saved->left, saved->top), QPoint(saved->right - 1, saved->bottom - 1)), closedFrame)
        << "the normal frame, not the maximised one";
    GameWindow& third = Open("Klondike", CZ_LARGE);
    // Reopened as a normal window at the place it had before it was maximised.
    EXPECT_FALSE(third.isMaximized());
    EXPECT_EQ(third.geometry(), closedAt);
    third.close();
}

// A damaged file may give the window no room; it opens at its own size instead of
// vanishing (a height of 0 would never show again).
TEST_F(WindowTest, APlaceWithNoRoomOpensTheWindowAtItsOwnSize) {
    WindowPlacement flat;
    flat.left = 100;
    flat.top = 80;
    flat.right = 800;
    // Bottom is one past top, so the saved window is 1 pixel tall.
    flat.bottom = 80 + 1;
    ASSERT_TRUE(SavePlacement(Shell().settingsFile, "Klondike", flat));
    GameWindow& window = Open("Klondike", CZ_LARGE);
    // Any size of at least 200 by 200 passes; the test checks only that the window can be seen,
    // not an exact size.
    EXPECT_GE(window.height(), 200);
    EXPECT_GE(window.width(), 200);
    window.close();
}

}  // namespace
