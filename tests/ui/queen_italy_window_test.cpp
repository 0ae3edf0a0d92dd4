/*
 * Checks the Queen of Italy window at both card sizes: where each view stands, that only the
 * height can be resized, and that the stock, waste and tableau follow the bottom edge when it is.
 * Other tests check the popup menu's captions and shortcuts, and play by mouse: a base is chosen
 * first, then the stock is turned and a card dragged, with undo enabled only once there is a move
 * to undo.
 */
#include <QAction>
#include <QMenu>

#include "games/queen_italy.h"
#include "support/window_fixture.h"

namespace {


TEST_F(WindowTest, QueenOfItalyViewsStandWhereTheLayoutsPutThem) {
    // Each entry gives a view name, then its large rectangle, then its small one;
    // ExpectViewsInPlace picks the rectangle by the large flag. Only the first and last foundation
    // and tableau views are listed.
    const ViewPlace places[] = {
        {"TerracePileView", {344, 8, 225, 125}, {248, 8, 170, 95}},
        {"FoundPile1", {96, 139, 80, 125}, {48, 107, 61, 95}},
        {"FoundPile8", {712, 139, 80, 125}, {552, 107, 61, 95}},
        {"TableauPileView1", {56, 272, 80, 273}, {16, 208, 61, 207}},
        {"TableauPileView9", {760, 272, 80, 273}, {592, 208, 61, 207}},
        {"DeckPileView", {12, 552, 117, 145}, {12, 424, 89, 110}},
        {"DiscardPileView", {136, 552, 745, 125}, {104, 424, 566, 95}},
    };
    for (_CardSize size : {CZ_LARGE, CZ_SMALL}) {
        const bool large = size == CZ_LARGE;
        SCOPED_TRACE(large ? "large" : "small");
        GameWindow& window = Open("Queen of Italy", size);
        const QSize client = large ? QSize(882, 700) : QSize(670, 540);
        EXPECT_EQ(window.size(), client);
        EXPECT_EQ(window.objectName(), large ? "TQueenItalyForm" : "TsQueenItalyForm");
        EXPECT_EQ(window.windowTitle(), "Queen of Italy");
        // The width is pinned from both sides; the height is left free and is exercised by the
        // bottom-edge test.
        EXPECT_EQ(window.minimumWidth(), client.width()) << "only the height can change";
        EXPECT_EQ(window.maximumWidth(), client.width());
        ExpectViewsInPlace(window, places, large);
        EXPECT_EQ(Pile(window, "DeckPileView").toolTip(), "89");
        window.close();
    }
}

TEST_F(WindowTest, QueenOfItalyMenuCarriesTheCaptionsAndShortcuts) {
    GameWindow& window = Open("Queen of Italy", CZ_SMALL);
    QStringList captions;
    for (QAction* action : window.PopupMenu().actions())
        captions << (action->isSeparator() ? "-" : action->text() + "|" + action->shortcut().toString());
    // Unlike Pyramid, this menu has an Autoplay item, which starts unchecked.
    EXPECT_EQ(captions, (QStringList{"&Undo|Ctrl+Z", "-", "&Autoplay|Ctrl+A", "-", "&New Game|Ctrl+N",
                                     "&Restart|Ctrl+R", "&Preferences...|Ctrl+P", "Rul&es...|F1",
                                     "&Statistics...|Ctrl+S"} + kSolverMenuLines));
    EXPECT_FALSE(window.Action(Command::Undo)->isEnabled());
    EXPECT_FALSE(window.Action(Command::Autoplay)->isChecked());
}

// The player's first click chooses the base; then the stock turns and a card moves
// by the mouse. Undo stays off until there is a move to take back.
TEST_F(WindowTest, QueenOfItalyIsPlayedByTheMouseFromTheBaseChoiceOn) {
    GameWindow& window = Open("Queen of Italy", CZ_LARGE);
    auto& game = static_cast<QueenItalyGame&>(window.Game());
    const CardRef chosen = game.Columns()[1]->Pile.Top();
    // Clicking the second column's top card chooses the base: that card becomes foundation 0's top
    // and the stock tooltip drops from 89 to 83. The choice is not an undoable move.
    QTest::mouseClick(&Pile(window, "TableauPileView2"), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    ASSERT_TRUE(game.BaseChosen());
    EXPECT_EQ(game.Foundations()[0]->Pile.Top(), chosen);
    EXPECT_EQ(Pile(window, "DeckPileView").toolTip(), "83");
    EXPECT_FALSE(window.Action(Command::Undo)->isEnabled());

    QTest::mouseClick(&Pile(window, "DeckPileView"), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // One click and one Space press turn two cards: the waste holds 2 and the tooltip falls from
    // 83 to 81.
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_EQ(game.WasteView().Pile.GetCardCount(), 2);
    EXPECT_EQ(Pile(window, "DeckPileView").toolTip(), "81");
    EXPECT_TRUE(window.Action(Command::Undo)->isEnabled());

    // A hand-laid column pair: the red Nine onto the black Ten, past the empty columns.
    for (TCardPileView* column : game.Columns()) column->Pile.Empty(true);
    game.Columns()[0]->Pile.AddCard(std::make_shared<TCard>(CS_HEARTS, CV_NINE, true));
    game.Columns()[6]->Pile.AddCard(std::make_shared<TCard>(CS_CLUBS, CV_TEN, true));
    // The piles were edited directly, so the views must be refreshed before the drag can find the
    // cards.
    window.RefreshPiles();
    DragTo(window, Pile(window, "TableauPileView1"), QPoint(30, 30),
           Pile(window, "TableauPileView7").geometry().center());
    EXPECT_EQ(game.Columns()[6]->Pile.GetCardCount(), 2);
    // Three moves: two stock turns and the drag. The base choice is not counted.
    EXPECT_EQ(game.MoveCount(), 3);
    window.Action(Command::Undo)->trigger();
    EXPECT_EQ(game.Columns()[0]->Pile.GetCardCount(), 1);
}

TEST_F(WindowTest, QueenOfItalyKeepsTheStockAndWasteAlongTheBottomEdge) {
    for (_CardSize size : {CZ_LARGE, CZ_SMALL}) {
        const bool large = size == CZ_LARGE;
        GameWindow& window = Open("Queen of Italy", size);
        const int height = large ? 740 : 600;
        window.resize(window.width(), height);
        // At the opened heights these formulas give the laid-out positions: 700 − 148 = 552 and
        // 540 − 116 = 424 for the stock and waste, and 700 − 427 = 273 and 540 − 333 = 207 for
        // tableau height. After the resize to 740 the stock sits at 592 and the tableau is 313
        // tall, while the terrace stays at 8.
        EXPECT_EQ(Pile(window, "DeckPileView").y(), height - (large ? 148 : 116));
        EXPECT_EQ(Pile(window, "DiscardPileView").y(), height - (large ? 148 : 116));
        EXPECT_EQ(Pile(window, "TableauPileView5").height(), height - (large ? 427 : 333));
        EXPECT_EQ(Pile(window, "TerracePileView").y(), 8);
        window.close();
    }
}

}  // namespace
