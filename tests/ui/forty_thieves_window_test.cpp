/*
 * Tests the Forty Thieves and Indian Patience windows, which share FortyThievesGame: their layouts
 * at both card sizes and when made taller, their popup menus, the peek window over the stock, and
 * Indian Patience's move and refill rules on a hand-laid table. kFortyWindows gives each game's
 * name, window classes, stock tooltip and small foundations' left edge for the layout test.
 * Helpers read menu lines, close the popup menu once it shows and check the peek picture's rounded
 * corners.
 */
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "cards/card_imagery.h"
#include "games/forty_thieves.h"
#include "support/window_fixture.h"

namespace {


// One row per game; smallFoundationLeft is the only pile position that differs between the two
// games.
struct FortyWindowCase {
    const char* game;
    const char* largeClass;
    const char* smallClass;
    const char* stockHint;
    int smallFoundationLeft;
};

// The small foundations start at 80 for Forty Thieves and at 79 for Indian Patience.
const FortyWindowCase kFortyWindows[] = {
    {"Forty Thieves", "TFortyThievesForm", "TsFortyThievesForm", "64", 80},
    {"Indian Patience", "TIndianPatienceForm", "TsIndianPatienceForm", "74", 79},
};

// The outer minimum heights count the caption and frame.
constexpr int kCaptionAndFrameHeight = 30;

TEST_F(WindowTest, FortyThievesWindowsStandWhereTheirLayoutsPutThem) {
    for (const FortyWindowCase& expected : kFortyWindows)
        for (_CardSize size : {CZ_LARGE, CZ_SMALL}) {
            const bool large = size == CZ_LARGE;
            SCOPED_TRACE(std::string(expected.game) + (large ? " large" : " small"));
            const int foundationLeft = expected.smallFoundationLeft;
            // Small foundations stand 72 pixels apart, so FoundPile8 is at 80 + 7 * 72 = 584 for
            // Forty Thieves and 583 for Indian Patience; large ones step 88 from 96 to 712.
            const ViewPlace places[] = {
                {"DeckPileView", {8, 8, 137, 145}, {8, 8, 107, 113}},
                {"DiscardPileView", {152, 8, 729, 125}, {128, 8, 593, 95}},
                {"TableauPile1", {8, 160, 80, 377}, {8, 136, 61, 270}},
                {"TableauPile10", {800, 160, 80, 377}, {656, 136, 61, 270}},
                {"FoundPile1", {96, 546, 80, 125}, {foundationLeft, 418, 61, 95}},
                {"FoundPile8", {712, 546, 80, 125}, {foundationLeft + 7 * 72, 418, 61, 95}},
            };
            GameWindow& window = Open(expected.game, size);
            const QSize client = large ? QSize(885, 675) : QSize(725, 520);
            EXPECT_EQ(window.size(), client);
            EXPECT_EQ(window.objectName(), large ? expected.largeClass : expected.smallClass);
            EXPECT_EQ(window.windowTitle(), expected.game);
            EXPECT_EQ(window.minimumWidth(), client.width()) << "only the height can change";
            EXPECT_EQ(window.maximumWidth(), client.width());
            // The inner minimum is 600 - 30 = 570 when large and 490 when small.
            EXPECT_EQ(window.minimumHeight(), (large ? 600 : 520) - kCaptionAndFrameHeight);
            ExpectViewsInPlace(window, places, large);
            EXPECT_EQ(Pile(window, "DeckPileView").toolTip(), expected.stockHint);

            // Taller: the columns reach down and the foundations keep to the bottom edge.
            window.resize(client.width(), client.height() + 100);
            // After 100 more pixels each column grows by 100 and each foundation moves down by
            // 100, for example from 546 to 646.
            EXPECT_EQ(Pile(window, "TableauPile4").height(), (large ? 377 : 270) + 100);
            EXPECT_EQ(Pile(window, "FoundPile5").y(), (large ? 546 : 418) + 100);
            window.close();
        }
}

QStringList MenuLines(GameWindow& window) {
    QStringList lines;
    for (QAction* action : window.PopupMenu().actions())
        lines << (action->isSeparator() ? "-"
                                        : action->text() + "|" + action->shortcut().toString());
    return lines;
}

TEST_F(WindowTest, FortyThievesMenusListTheirItemsInOrder) {
    // Only Forty Thieves has Peek on F2, and its Statistics caption marks the t; Undo starts
    // disabled with no move made.
    GameWindow& forty = Open("Forty Thieves", CZ_LARGE);
    EXPECT_EQ(MenuLines(forty),
              (QStringList{"&Undo|Ctrl+Z", "-", "&Autoplay|Ctrl+A", "-", "&New Game|Ctrl+N",
                           "&Restart|Ctrl+R", "Pee&k...|F2", "&Preferences...|Ctrl+P",
                           "Rul&es...|F1", "S&tatistics...|Ctrl+S"} + kSolverMenuLines));
    EXPECT_FALSE(forty.Action(Command::Undo)->isEnabled());
    forty.close();
    GameWindow& indian = Open("Indian Patience", CZ_SMALL);
    EXPECT_EQ(MenuLines(indian),
              (QStringList{"&Undo|Ctrl+Z", "-", "&Autoplay|Ctrl+A", "-", "&New Game|Ctrl+N",
                           "&Restart|Ctrl+R", "&Preferences...|Ctrl+P", "Rul&es...|F1",
                           "&Statistics...|Ctrl+S"} + kSolverMenuLines));
}

// The popup menu opened by the right button, closed again as soon as it shows.
void OpenAndCloseMenu(GameWindow& window) {
    // The timer is queued before the click so it still fires while the popup is open.
    QTimer::singleShot(50, [] {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    QTest::mouseClick(&window, Qt::RightButton, Qt::NoModifier, QPoint(860, 140));
}

// The twelve pixels that round the card's corners carry the dialog's colour; the
// pixels beside them keep the card's.
void ExpectRoundedCorners(const TFTPeekDlg& peek, const TCard& card) {
    // Three pixels at each of the four corners must show the Button colour of the dialog's
    // palette, while points inside match the card's own bitmap.
    const QImage shown = peek.Picture().toImage();
    const QImage face = CardImagery::GetCardBitmap(card).toImage();
    ASSERT_EQ(shown.size(), QSize(80, 125));
    const QColor buttonFace = peek.palette().color(QPalette::Button);
    const QPoint corners[] = {{1, 0},    {0, 0},    {0, 1},    {79, 0},  {78, 0},  {79, 1},
                              {79, 124}, {78, 124}, {79, 123}, {0, 124}, {1, 124}, {0, 123}};
    for (const QPoint& pixel : corners)
        EXPECT_EQ(shown.pixelColor(pixel), buttonFace) << pixel.x() << "," << pixel.y();
    for (const QPoint& pixel : {QPoint(40, 60), QPoint(10, 10), QPoint(70, 115)})
        EXPECT_EQ(shown.pixelColor(pixel), face.pixelColor(pixel)) << pixel.x() << "," << pixel.y();
}

TEST_F(WindowTest, ThePeekWindowStaysOnTopFollowsTheStockAndGoesWhenItRunsOut) {
    GameWindow& window = Open("Forty Thieves", CZ_LARGE);
    auto& game = static_cast<FortyThievesGame&>(window.Game());
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // F2 reaches the window only once it is active.
    QTest::keyClick(&window, Qt::Key_F2);
    TFTPeekDlg* peek = window.PeekWindow();
    ASSERT_NE(peek, nullptr);
    EXPECT_TRUE(peek->isVisible());
    EXPECT_FALSE(peek->isModal());
    EXPECT_TRUE(peek->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(peek->windowTitle(), "Peek");
    // The peek window tracks the stock's top card through each click and Undo.
    EXPECT_EQ(peek->Card(), game.StockView().Pile.Top());
    ExpectRoundedCorners(*peek, *peek->Card());

    // The game plays on beneath it: a stock click shows the next card.
    QTest::mouseClick(&Pile(window, "DeckPileView"), Qt::LeftButton, Qt::NoModifier,
                      QPoint(20, 20));
    EXPECT_EQ(peek->Card(), game.StockView().Pile.Top());
    window.Action(Command::Undo)->trigger();
    EXPECT_EQ(peek->Card(), game.StockView().Pile.Top());
    // After the Undo the top card lies face down, yet the peek still shows its face.
    EXPECT_FALSE(peek->Card()->FaceUp) << "the face is shown whatever way up the card lies";

    // OK hides it; F2 brings it back.
    QTest::mouseClick(peek->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    EXPECT_FALSE(peek->isVisible());
    QTest::keyClick(&window, Qt::Key_F2);
    EXPECT_TRUE(peek->isVisible());

    while (game.StockView().Pile.GetCardCount() > 1) game.StockClick();
    EXPECT_TRUE(peek->isVisible());
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_FALSE(peek->isVisible()) << "the last stock card was turned";
    // The Peek action keeps its enabled state until the menu is opened and refreshed.
    EXPECT_TRUE(window.Action(FortyThievesGame::kPeek)->isEnabled()) << "until the menu opens again";
    OpenAndCloseMenu(window);
    EXPECT_FALSE(window.Action(FortyThievesGame::kPeek)->isEnabled());

    // Closing the game, once the player agrees to quit it, takes the peek window along.
    QPointer<TFTPeekDlg> kept(peek);
    QTimer::singleShot(50, [] {
        if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(kept.isNull());
}

TEST_F(WindowTest, IndianPatienceTakesACardOfAnotherSuitAndRefillsAnEmptiedColumn) {
    GameWindow& window = Open("Indian Patience", CZ_LARGE);
    auto& game = static_cast<FortyThievesGame&>(window.Game());
    // The stock gets four clubs and each column a Two of Spades laid with false, which later
    // proves face down; columns 1 to 3 get 7H, 8H and 8C, and the rest a King of Diamonds.
    EmptyTable(game);
    notation::Lay(game.StockView(), "2C 3C 4C 5C", false);
    for (TCardPileView* column : game.Columns()) notation::Lay(*column, "2S", false);
    notation::Lay(*game.Columns()[0], "7H");
    notation::Lay(*game.Columns()[1], "8H");
    notation::Lay(*game.Columns()[2], "8C");
    for (TCardPileView* column : game.Columns())
        if (column->Pile.GetCardCount() == 1) notation::Lay(*column, "KD");
    window.RefreshPiles();

    // Released over the Eight of Hearts, whose suit refuses it: it goes to the default
    // destination, the Eight of Clubs.
    DragTo(window, Pile(window, "TableauPile1"), QPoint(30, 20 + 30),
           Pile(window, "TableauPile2").geometry().center());
    // The Seven of Hearts cannot go on the Eight of Hearts, so it lands on the Eight of Clubs in
    // column 3.
    EXPECT_EQ(game.Columns()[2]->Pile.Top()->Value, CV_SEVEN);
    EXPECT_TRUE(game.Columns()[0]->Pile.Top()->FaceUp) << "the base card alone turns up";

    // The Two of Spades goes home by double-click; the column is refilled at once.
    notation::Lay(*game.Foundations()[0], "AS");
    QTest::mouseDClick(&Pile(window, "TableauPile1"), Qt::LeftButton, Qt::NoModifier,
                       QPoint(30, 30));
    // The emptied column is refilled with three stock cards, leaving the stock at 1; one Undo
    // takes back the home move and the refill together, leaving one move and a stock of 4.
    EXPECT_EQ(game.Columns()[0]->Pile.GetCardCount(), 3);
    EXPECT_EQ(Pile(window, "DeckPileView").toolTip(), "1");
    EXPECT_EQ(game.MoveCount(), 3);
    EXPECT_EQ(window.windowTitle(), "Indian Patience   Score: 2");
    window.Action(Command::Undo)->trigger();
    EXPECT_EQ(game.Columns()[0]->Pile.GetCardCount(), 1);
    EXPECT_EQ(game.MoveCount(), 1);
    EXPECT_EQ(Pile(window, "DeckPileView").toolTip(), "4");
}

}  // namespace
