/*
 * Drives the Spider game window through the shared WindowTest fixture. The tests cover its layout
 * and fixed width at both card sizes, its popup menu and Same Suit Moves option, dragging a run
 * and dealing from the stock, and the message shown when the stock is clicked while a column is
 * empty. Each test opens the window with Open and finds piles by object name. The stock's tooltip
 * shows its card count, which serves as the check that cards were dealt or restored.
 */
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include "games/spider.h"
#include "support/window_fixture.h"

namespace {


TEST_F(WindowTest, SpiderWindowsStandWhereTheirLayoutsPutThem) {
    // Each entry names a view and gives its rectangle at large and then at small card size, the
    // larger rectangles coming first.
    const ViewPlace places[] = {
        {"DeckPileView", {8, 8, 137, 145}, {8, 8, 107, 113}},
        {"FoundPile1", {184, 6, 80, 125}, {208, 6, 61, 95}},
        {"FoundPile2", {272, 6, 80, 125}, {272, 6, 61, 95}},
        {"FoundPile8", {800, 6, 80, 125}, {656, 6, 61, 95}},
        {"TableauPile1", {8, 161, 80, 488}, {8, 129, 61, 370}},
        {"TableauPile2", {96, 161, 80, 488}, {80, 129, 61, 370}},
        {"TableauPile10", {800, 161, 80, 488}, {656, 129, 61, 370}},
    };
    for (_CardSize size : {CZ_LARGE, CZ_SMALL}) {
        const bool large = size == CZ_LARGE;
        SCOPED_TRACE(large ? "large" : "small");
        GameWindow& window = Open("Spider", size);
        const QSize client = large ? QSize(887, 646) : QSize(725, 506);
        EXPECT_EQ(window.size(), client);
        EXPECT_EQ(window.objectName(), large ? "TSpiderForm" : "TsSpiderForm");
        EXPECT_EQ(window.windowTitle(), "Spider");
        EXPECT_EQ(window.minimumWidth(), client.width()) << "only the height can change";
        EXPECT_EQ(window.maximumWidth(), client.width());
        ExpectViewsInPlace(window, places, large);
        EXPECT_EQ(Pile(window, "DeckPileView").toolTip(), "60");
        window.resize(client.width(), client.height() + 50);
        // Only the tableau grows: its height is the client height less a fixed margin, so 646 −
        // 158 = 488 matches the large table above, and a small window grown to 556 gives 556 − 136
        // = 420.
        EXPECT_EQ(Pile(window, "TableauPile4").height(),
                  client.height() + 50 - (large ? 158 : 136));
        window.close();
    }
}

TEST_F(WindowTest, SpiderMenuCarriesTheSameSuitOptionInItsPlace) {
    GameWindow& window = Open("Spider", CZ_LARGE);
    QStringList captions;
    // Separators read as "-" and each action as its text and shortcut joined by "|", so one
    // comparison checks order, captions and keys.
    for (QAction* action : window.PopupMenu().actions())
        captions << (action->isSeparator() ? "-"
                                           : action->text() + "|" + action->shortcut().toString());
    EXPECT_EQ(captions,
              (QStringList{"&Undo|Ctrl+Z", "-", "Same Suit &Moves|", "-", "&New Game|Ctrl+N",
                           "&Restart|Ctrl+R", "&Preferences...|Ctrl+P", "Rul&es...|F1",
                           "&Statistics...|Ctrl+S"} + kSolverMenuLines));
    ASSERT_NE(window.Action(Command::Restart), nullptr);
    EXPECT_FALSE(window.Action(Command::Undo)->isEnabled());
    QAction& sameSuit = *window.Action(SpiderGame::kSameSuitMoves);
    EXPECT_TRUE(sameSuit.isCheckable());
    // Same Suit Moves starts unchecked and toggles when triggered.
    EXPECT_FALSE(sameSuit.isChecked());
    sameSuit.trigger();
    EXPECT_TRUE(sameSuit.isChecked());

    // A click on the stock deals a row and closes the option for this game.
    QTest::mouseClick(&Pile(window, "DeckPileView"), Qt::LeftButton, Qt::NoModifier,
                      QPoint(20, 20));
    // The stock falls from 60 to 50, one card to each of the ten columns.
    EXPECT_EQ(Pile(window, "DeckPileView").toolTip(), "50");
    EXPECT_FALSE(sameSuit.isEnabled());
    EXPECT_TRUE(window.Action(Command::Undo)->isEnabled());
    // Undoing the deal restores the stock count and leaves nothing more to undo.
    window.Action(Command::Undo)->trigger();
    EXPECT_EQ(Pile(window, "DeckPileView").toolTip(), "60");
    EXPECT_FALSE(window.Action(Command::Undo)->isEnabled());
}

TEST_F(WindowTest, SpiderRunDraggedOverTheTableLandsOnItsSuitAndSpaceDeals) {
    GameWindow& window = Open("Spider", CZ_SMALL);
    auto& game = static_cast<SpiderGame&>(window.Game());
    EmptyTable(game);
    auto lay = [](TCardPileView* view, int suit, int value, bool faceUp = true) {
        view->Pile.AddCard(std::make_shared<TCard>(suit, value, faceUp));
    };
    // A face-down Two of Clubs under each column keeps every column filled, so the later deal is
    // not refused, and it gives a card to turn up once the run leaves the first column.
    for (TCardPileView* column : game.Columns()) lay(column, CS_CLUBS, CV_TWO, false);
    lay(game.Columns()[0], CS_HEARTS, CV_EIGHT);
    lay(game.Columns()[0], CS_SPADES, CV_SEVEN);
    lay(game.Columns()[2], CS_DIAMONDS, CV_NINE);
    lay(game.Columns()[6], CS_HEARTS, CV_NINE);
    // Ten cards, one per column, so a single deal empties the stock.
    for (int i = 0; i < 10; ++i) lay(&game.StockView(), CS_SPADES, CV_ACE, false);
    window.RefreshPiles();

    // The Eight with its Seven, released over the bare table below the foundations.
    DragTo(window, Pile(window, "TableauPile1"), QPoint(20, 16 + 8), QPoint(170, 115));
    // The run lands on the Nine of Hearts in the seventh column rather than the Nine of Diamonds
    // in the third, leaving four cards there: the face-down Two, the Nine, the Eight and the
    // Seven.
    EXPECT_EQ(game.Columns()[6]->Pile.GetCardCount(), 4) << "the Nine of Hearts took them";
    EXPECT_TRUE(game.Columns()[0]->Pile.Top()->FaceUp) << "the card beneath turned up";
    EXPECT_EQ(game.MoveCount(), 2);

    // Space deals the last ten cards and adds one move.
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_TRUE(game.StockView().Pile.IsEmpty());
    EXPECT_EQ(Pile(window, "DeckPileView").toolTip(), "") << "no tooltip over an empty stock";
    EXPECT_EQ(game.MoveCount(), 3);
}

TEST_F(WindowTest, SpiderStockWithAnEmptyColumnTellsThePlayer) {
    GameWindow& window = Open("Spider", CZ_LARGE);
    // An empty fifth column makes the stock refuse to deal.
    window.Game().View("TableauPile5")->Pile.Empty(true);
    window.RefreshPiles();
    QString shown;
    // The message box is modal, so the click below does not return until the box closes; the
    // timer, set first, reads the box's text and dismisses it with Return.
    QTimer::singleShot(50, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    QTest::mouseClick(&Pile(window, "DeckPileView"), Qt::LeftButton, Qt::NoModifier,
                      QPoint(20, 20));
    EXPECT_EQ(shown, "You must fill empty tableau spaces first.");
    // The stock keeps all 60 cards because the refused click dealt nothing.
    EXPECT_EQ(window.Game().View("DeckPileView")->Pile.GetCardCount(), 60);
}

}  // namespace
