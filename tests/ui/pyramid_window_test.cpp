/*
 * Checks the Pyramid game window at both card sizes against a table of expected geometry: a fixed
 * window size, the 28 pyramid views row by row, the stock, play, waste and discard views, and the
 * pass label. Other tests cover the popup menu's captions, the label colour following a table
 * colour set through the preferences hook, and play by mouse and keyboard. The fixture sends mouse
 * events through the window's platform handle, so they are routed as real ones would be.
 * OpenPyramid must run before Game, Put or DragTo, because they all use the window it stores.
 */
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QWindow>

#include "games/pyramid.h"
#include "games/table_colour.h"
#include "support/window_fixture.h"

namespace {

// Expected layout for one card size, checked entry by entry against the opened window.
struct PyramidTable {
    _CardSize size;
    QSize client;
    const char* windowClass;
    // rowTops[r] is the top edge shared by every view in row r, counted from the apex.
    int rowTops[7];
    // Row r holds r + 1 left edges, so the seven rows list 28 views, numbered left to right and
    // then downwards.
    std::vector<int> rowLefts[7];
    QSize card;
    QRect stock, play, waste, discard, label;
    int labelFontHeight;
};

// In the large table the rows start 48 apart while cards are 125 tall, so each row covers the
// lower part of the row above. In the bottom row the left edges step by 88 for 80-wide cards,
// which leaves 8-pixel gaps.
const PyramidTable kPyramidTables[] = {
    {CZ_LARGE,
     {640, 586},
     "TPyramidForm",
     {8, 56, 104, 152, 200, 248, 296},
     {{288},
      {240, 328},
      {192, 280, 368},
      {144, 232, 320, 408},
      {104, 192, 280, 368, 456},
      {56, 144, 232, 320, 408, 496},
      {16, 104, 192, 280, 368, 456, 544}},
     {80, 125},
     {136, 432, 113, 145},
     {272, 432, 80, 125},
     {368, 432, 113, 145},
     {544, 440, 80, 125},
     {8, 560, 71, 19},
     16},
    {CZ_SMALL,
     {520, 480},
     "TsPyramidForm",
     {8, 48, 88, 128, 168, 208, 248},
     {{232},
      {200, 264},
      {168, 232, 296},
      {128, 197, 267, 336},
      {88, 160, 232, 304, 376},
      {50, 122, 194, 267, 339, 411},
      {16, 88, 160, 232, 304, 376, 448}},
     {61, 95},
     {112, 353, 88, 113},
     {216, 353, 61, 95},
     {296, 353, 88, 113},
     {448, 361, 61, 95},
     {5, 454, 60, 16},
     13},
};

// Numbers run from 1 at the apex. Rows one to six hold 1+2+…+6 = 21 views, so 22 to 28 form the
// bottom row.
std::string PyramidName(int n) {
    return "CardPileView" + std::to_string(n);
}

// Where a widget lies in its parent's stack: later means drawn over the earlier ones.
int StackIndex(const QWidget& widget) {
    return static_cast<int>(widget.parentWidget()->children().indexOf(&widget));
}

TEST_F(WindowTest, PyramidWindowsHaveAFixedSizeWithEveryViewInItsPlace) {
    for (const PyramidTable& t : kPyramidTables) {
        SCOPED_TRACE(t.windowClass);
        // A fresh window opens for each size, and the one before is closed at the end of its
        // iteration.
        GameWindow& window = Open("Pyramid", t.size);
        EXPECT_EQ(window.objectName(), t.windowClass);
        EXPECT_EQ(window.windowTitle(), "Pyramid");
        EXPECT_EQ(window.size(), t.client);
        // Equal minimum, maximum and current sizes pin the window, and the maximise button is off
        // as well.
        EXPECT_EQ(window.minimumSize(), t.client) << "the window cannot be resized";
        EXPECT_EQ(window.maximumSize(), t.client);
        EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // n numbers the views in table order. After 1+2+…+7 = 28 views it stands at 29, which is
        // checked after the loops.
        int n = 1;
        for (int row = 0; row < 7; ++row)
            for (int left : t.rowLefts[row]) {
                PileWidget& pile = Pile(window, PyramidName(n));
                // For example, large row index 1 has lefts {240, 328}, so view 3 must lie at (328,
                // 56) with size 80×125.
                EXPECT_EQ(pile.geometry(), QRect(QPoint(left, t.rowTops[row]), t.card)) << n;
                EXPECT_TRUE(pile.isVisible()) << n;
                ++n;
            }
        EXPECT_EQ(n, 29);
        EXPECT_EQ(Pile(window, "DeckPileView").geometry(), t.stock);
        EXPECT_EQ(Pile(window, "PlayPileView").geometry(), t.play);
        EXPECT_EQ(Pile(window, "WastePileView").geometry(), t.waste);
        EXPECT_EQ(Pile(window, "DiscardPileView").geometry(), t.discard);
        // The stock's tooltip shows how many cards it still holds.
        EXPECT_EQ(Pile(window, "DeckPileView").toolTip(), "24");

        // Each row lies over the one above it.
        for (int k = 2; k <= 28; ++k)
            for (int covered : PyramidGame::CoveredViews(k))
                EXPECT_GT(StackIndex(Pile(window, PyramidName(k))),
                          StackIndex(Pile(window, PyramidName(covered))))
                    << k << " over " << covered;

        QLabel* label = window.TableLabelWidget();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->objectName(), "Label1");
        EXPECT_EQ(label->pos(), t.label.topLeft());
        // Only lower bounds are checked, because the label widens to fit longer text such as
        // "Second Pass".
        EXPECT_GE(label->width(), t.label.width()) << "it grows with its text, never shrinks";
        EXPECT_GE(label->height(), t.label.height());
        EXPECT_EQ(label->text(), "First Pass");
        EXPECT_EQ(label->font().family(), "Arial");
        EXPECT_TRUE(label->font().italic());
        EXPECT_EQ(label->font().pixelSize(), t.labelFontHeight);
        window.close();
    }
}

TEST_F(WindowTest, PyramidMenuHasNoAutoplay) {
    // Unlike Queen of Italy, this menu has no Autoplay item or its separator. Each entry is
    // written "caption|shortcut" or "-" for a separator, followed by the solver's lines from the
    // fixture.
    GameWindow& window = Open("Pyramid", CZ_LARGE);
    QStringList captions;
    for (QAction* action : window.PopupMenu().actions())
        captions << (action->isSeparator() ? "-"
                                           : action->text() + "|" + action->shortcut().toString());
    EXPECT_EQ(captions,
              (QStringList{"&Undo|Ctrl+Z", "-", "&New Game|Ctrl+N", "&Restart|Ctrl+R",
                           "&Preferences...|Ctrl+P", "Rul&es...|F1", "&Statistics...|Ctrl+S"} + kSolverMenuLines));
    EXPECT_FALSE(window.Action(Command::Undo)->isEnabled());
}

// The label is white on a dark table and black on a light one, from 0x7FFFFF up, and
// follows the colour chosen in the preferences.
TEST_F(WindowTest, ThePassLabelFollowsTheTableColour) {
    GameWindow& window = Open("Pyramid", CZ_SMALL);
    // Before any preference changes, the opened table makes the label white.
    EXPECT_EQ(window.TableLabelWidget()->palette().color(QPalette::WindowText), QColor(Qt::white));
    struct Case {
        std::uint32_t table;
        QColor text;
    } cases[] = {
        {0x7FFFFE, Qt::white}, {0x7FFFFF, Qt::black}, {0xFFFFFF, Qt::black}, {0x004000, Qt::white}};
    for (const Case& c : cases) {
        // The hook stands in for the preferences dialog. It writes the case's colour into the
        // parent's Window palette role, as if the player had chosen it.
        Shell().showPreferences = [&c](QWidget* parent) {
            QPalette table = parent->palette();
            table.setColor(QPalette::Window, ColorFromTableValue(c.table));
            parent->setPalette(table);
        };
        window.Action(Command::Preferences)->trigger();
        // The first two cases straddle the threshold: 0x7FFFFE still gives white, while 0x7FFFFF
        // already gives black.
        EXPECT_EQ(window.TableLabelWidget()->palette().color(QPalette::WindowText), c.text)
            << c.table;
    }
}

// A fixture for mouse play on one Pyramid window, kept in window_.
class PyramidWindowTest : public WindowTest {
  protected:
    // The mouse as the platform delivers it: to the window, which routes each event to
    // the widget under the pointer or to the one the button went down on.
    void Press(QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mousePress(window_->windowHandle(), Qt::LeftButton, modifiers, at);
    }
    void MoveTo(QPoint at) { QTest::mouseMove(window_->windowHandle(), at); }
    void Release(QPoint at) {
        QTest::mouseRelease(window_->windowHandle(), Qt::LeftButton, {}, at);
    }

    // A drag from the centre of one view, released at a point of the window.
    void DragTo(const std::string& from, QPoint to) {
        const QPoint start = Pile(*window_, from).geometry().center();
        Press(start);
        // The pointer passes through four evenly spaced points. From (100,100) to (300,500), for
        // example, it visits (150,200), (200,300), (250,400) and (300,500).
        for (int step = 1; step <= 4; ++step) MoveTo(start + (to - start) * step / 4);
        Release(to);
    }

    // The window is stored so that Game, Put and DragTo can reach it. Call this first in each
    // test.
    GameWindow& OpenPyramid(_CardSize size = CZ_LARGE) {
        window_ = &Open("Pyramid", size);
        return *window_;
    }

    PyramidGame& Game() { return static_cast<PyramidGame&>(window_->Game()); }

    // Replaces whatever card view n holds with one new card, then repaints so the widget shows it.
    void Put(int n, int suit, int value) {
        TCardPileView& view = Game().PyramidView(n);
        view.Pile.Empty(true);
        view.Pile.AddCard(std::make_shared<TCard>(suit, value, true));
        view.Repaint();
    }

    GameWindow* window_ = nullptr;
};

TEST_F(PyramidWindowTest, APairDraggedWithTheMouseLeavesTheTable) {
    OpenPyramid();
    // A Queen at the bottom-left corner, with an Ace and a Two as her right-hand neighbours.
    Put(22, CS_HEARTS, CV_QUEEN);
    Put(23, CS_CLUBS, CV_ACE);
    Put(24, CS_CLUBS, CV_TWO);
    PileWidget& queen = Pile(*window_, PyramidName(22));

    // While it is dragged its place shows the cards it overlapped, and the mouse stays
    // with the drag.
    const QPoint start = queen.geometry().center();
    Press(start);
    MoveTo(start + QPoint(0, 40));
    // Once the drag has begun, the Queen's pile is empty, and her widget sits below view 16 above
    // her and view 23 beside her.
    EXPECT_TRUE(Game().PyramidView(22).Pile.IsEmpty());
    EXPECT_LT(StackIndex(queen), StackIndex(Pile(*window_, PyramidName(16))));
    EXPECT_LT(StackIndex(queen), StackIndex(Pile(*window_, PyramidName(23))));
    MoveTo(QPoint(600, 520));
    // Released over the table: the Queen comes back into view.
    Release(QPoint(600, 520));
    EXPECT_TRUE(queen.isVisible());
    EXPECT_EQ(Game().PyramidView(22).Pile.GetCardCount(), 1);
    // A drop that is given back counts as no move.
    EXPECT_EQ(Game().MoveCount(), 0);

    // Onto the Two, which does not pair: back again.
    DragTo(PyramidName(22), Pile(*window_, PyramidName(24)).geometry().center());
    EXPECT_TRUE(queen.isVisible());

    // Onto the Ace: both go, and their places show the table.
    DragTo(PyramidName(22), Pile(*window_, PyramidName(23)).geometry().center());
    EXPECT_FALSE(queen.isVisible());
    EXPECT_FALSE(Pile(*window_, PyramidName(23)).isVisible());
    EXPECT_EQ(Game().DiscardView().Pile.GetCardCount(), 2);
    EXPECT_EQ(window_->windowTitle(), "Pyramid   Score: 2");
    EXPECT_TRUE(window_->Action(Command::Undo)->isEnabled());

    // Undo brings both back, over their neighbours.
    window_->Action(Command::Undo)->trigger();
    EXPECT_TRUE(queen.isVisible());
    EXPECT_TRUE(Pile(*window_, PyramidName(23)).isVisible());
    // Undo also restores the stacking, so the Queen sits over row six's view 16 again.
    EXPECT_GT(StackIndex(queen), StackIndex(Pile(*window_, PyramidName(16))));
    EXPECT_EQ(window_->windowTitle(), "Pyramid");
}

TEST_F(PyramidWindowTest, ClicksTurnTheStockAndRemoveKings) {
    OpenPyramid(CZ_SMALL);
    // A King is removed on its own: a double-click on it sends it to the discard pile.
    Put(28, CS_SPADES, CV_KING);
    QTest::mouseDClick(&Pile(*window_, PyramidName(28)), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(Pile(*window_, PyramidName(28)).isVisible());
    EXPECT_EQ(Game().DiscardView().Pile.GetCardCount(), 1);

    PileWidget& stock = Pile(*window_, "DeckPileView");
    // After 24 clicks the stock is empty and its tooltip blank, while the waste holds 23 cards.
    for (int turn = 0; turn < 24; ++turn)
        QTest::mouseClick(&stock, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(stock.toolTip().isEmpty());
    EXPECT_EQ(Game().WasteView().Pile.GetCardCount(), 23);
    // Space starts the second pass. The label changes its text and must widen to show all of it,
    // and the stock's tooltip shows 23 again.
    QTest::keyClick(window_, Qt::Key_Space);
    QLabel& label = *window_->TableLabelWidget();
    EXPECT_EQ(label.text(), "Second Pass");
    EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(label.text()))
        << "the whole text shows";
    EXPECT_EQ(stock.toolTip(), "23");
    // Undoing the new pass restores the first-pass label and leaves the waste at 23 cards.
    window_->Action(Command::Undo)->trigger();
    EXPECT_EQ(window_->TableLabelWidget()->text(), "First Pass");
    EXPECT_EQ(Game().WasteView().Pile.GetCardCount(), 23);
}

}  // namespace
