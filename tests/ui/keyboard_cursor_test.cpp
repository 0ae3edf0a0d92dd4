// The keyboard's cursor on one window: its frame shows only while the keys are in use,
// held cards go where a drag would take them or back, and a screen reader hears each
// pile's name, kept current, and is told of a refused move.
#include <QAccessible>
#include <QImage>

#include "games/freecell.h"
#include "games/keyboard_play.h"
#include "support/free_cell_play.h"
#include "support/window_fixture.h"

namespace {

using namespace free_cell_play;

// The frame's colour: pale yellow, dotted round the pile.
const QColor kFrameColour(255, 255, 160);

bool FrameShows(PileWidget& pile) {
    const QImage picture = pile.grab().toImage();
    for (int x = 0; x < picture.width(); ++x)
        if (picture.pixelColor(x, 0) == kFrameColour) return true;
    return false;
}

int PilesFramed(GameWindow& window) {
    int framed = 0;
    for (PileWidget* pile : window.Piles())
        if (pile->isVisible() && FrameShows(*pile)) ++framed;
    return framed;
}

QString NameOf(GameWindow& window, const TCardPileView& view) { return Said(*window.WidgetFor(view), QAccessible::Name); }


// Column 1: King of Clubs, Queen of Hearts; column 2: Jack of Spades; column 3: Ten of
// Hearts; column 4: Ace of Diamonds. Every pile is told to show it.
void LayTable(FreeCellGame& game) {
    ClearTable(game);
    Lay(Nth(game.Columns(), 1), {{CS_CLUBS, CV_KING}, {CS_HEARTS, CV_QUEEN}});
    Lay(Nth(game.Columns(), 2), {{CS_SPADES, CV_JACK}});
    Lay(Nth(game.Columns(), 3), {{CS_HEARTS, CV_TEN}});
    Lay(Nth(game.Columns(), 4), {{CS_DIAMONDS, CV_ACE}});
    for (const auto& view : game.Views()) view->Repaint();
}

TEST_F(WindowTest, TheCursorFrameShowsOnlyWhileTheKeysAreInUse) {
    GameWindow& window = Open("Free Cell", CZ_LARGE);
    EXPECT_EQ(PilesFramed(window), 0) << "at the deal";

    Key(window, Qt::Key_Tab);
    ASSERT_EQ(PilesFramed(window), 1);
    PileWidget* framed = qobject_cast<PileWidget*>(window.focusWidget());
    ASSERT_NE(framed, nullptr);
    EXPECT_TRUE(FrameShows(*framed));
    Key(window, Qt::Key_Right);
    EXPECT_FALSE(FrameShows(*framed)) << "the cursor moved on";
    EXPECT_EQ(PilesFramed(window), 1);

    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(2, window.height() - 2));
    EXPECT_EQ(PilesFramed(window), 0) << "after a mouse press";

    Key(window, Qt::Key_Tab);
    EXPECT_EQ(PilesFramed(window), 1);
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(PilesFramed(window), 0) << "at a new deal asked for from the keyboard";
}

// Up takes one card more of a column and the frame grows round them; the held run
// goes where a drag would take it.
TEST_F(WindowTest, UpAndDownChooseHowDeepTheCursorTakes) {
    GameWindow& window = Open("Free Cell", CZ_LARGE);
    FreeCellGame& game = GameOf<FreeCellGame>(window);
    LayTable(game);
    TCardPileView& first = Nth(game.Columns(), 1);
    TCardPileView& fifth = Nth(game.Columns(), 5);
    CursorTo(window, first);
    PileWidget& pile = *window.WidgetFor(first);
    EXPECT_EQ(window.Keyboard().Depth(pile), 1);
    Key(window, Qt::Key_Up);
    EXPECT_EQ(window.Keyboard().Depth(pile), 2);
    EXPECT_EQ(Said(window, QAccessible::Description), "2 cards from King of Clubs");
    Key(window, Qt::Key_Up);
    EXPECT_EQ(window.Keyboard().Depth(pile), 2) << "no deeper than the cards";
    Key(window, Qt::Key_Down);
    Key(window, Qt::Key_Down);
    EXPECT_EQ(window.Keyboard().Depth(pile), 1);
    Key(window, Qt::Key_Up);
    Key(window, Qt::Key_Return);
    ASSERT_TRUE(window.Keyboard().Lifting());
    CursorTo(window, fifth);
    Key(window, Qt::Key_Return);
    EXPECT_FALSE(window.Keyboard().Lifting());
    EXPECT_EQ(fifth.Pile.GetCardCount(), 2);
    EXPECT_TRUE(first.Pile.IsEmpty());
}

TEST_F(WindowTest, PileNamesFollowTheKeysMovesAndARefusalIsSaid) {
    for (const _CardSize size : {CZ_LARGE, CZ_SMALL}) {
        GameWindow& window = Open("Free Cell", size);
        FreeCellGame& game = GameOf<FreeCellGame>(window);
        LayTable(game);
        TCardPileView& first = Nth(game.Columns(), 1);
        TCardPileView& second = Nth(game.Columns(), 2);
        TCardPileView& third = Nth(game.Columns(), 3);
        TCardPileView& fourth = Nth(game.Columns(), 4);
        EXPECT_EQ(NameOf(window, first), "Column 1: Queen of Hearts, 2 cards");
        EXPECT_EQ(NameOf(window, Nth(game.FreeCells(), 1)), "Free cell 1: empty");

        // Home sends the Ace to a foundation; from the emptied column it sends nothing
        // and says so.
        CursorTo(window, fourth);
        Key(window, Qt::Key_Home);
        EXPECT_EQ(NameOf(window, fourth), "Column 4: empty");
        EXPECT_EQ(NameOf(window, Nth(game.Foundations(), 1)), "Foundation 1: Ace of Diamonds, 1 card");
        Key(window, Qt::Key_Home);
        EXPECT_EQ(Said(window, QAccessible::Description), "Nothing goes home from Column 4.");
        EXPECT_EQ(Said(*window.WidgetFor(fourth), QAccessible::Description), "Nothing goes home from Column 4.");

        // The Jack goes on the Queen: both piles' names follow.
        CursorTo(window, second);
        Key(window, Qt::Key_Return);
        CursorTo(window, first);
        Key(window, Qt::Key_Return);
        EXPECT_EQ(NameOf(window, first), "Column 1: Jack of Spades, 3 cards");
        EXPECT_EQ(NameOf(window, second), "Column 2: empty");

        // A foundation without its Ace refuses the Ten: it stays held, and Escape puts
        // it back.
        CursorTo(window, third);
        Key(window, Qt::Key_Return);
        EXPECT_EQ(NameOf(window, third), "Column 3: empty") << "held";
        CursorTo(window, Nth(game.Foundations(), 2));
        Key(window, Qt::Key_Return);
        EXPECT_EQ(Said(window, QAccessible::Description), "Cannot put Ten of Hearts on Foundation 2.");
        EXPECT_TRUE(window.Keyboard().Lifting());
        Key(window, Qt::Key_Escape);
        EXPECT_FALSE(window.Keyboard().Lifting());
        EXPECT_EQ(NameOf(window, third), "Column 3: Ten of Hearts, 1 card");
        EXPECT_EQ(game.MoveCount(), 2);
        delete &window;  // closing would ask about the game in play
    }
}

// A drop on the pile the cards came from puts them back, as a release there does; so
// does a mouse press while they are held.
TEST_F(WindowTest, HeldCardsGoBackOnTheirOwnPileOrAtAMousePress) {
    GameWindow& window = Open("Free Cell", CZ_LARGE);
    FreeCellGame& game = GameOf<FreeCellGame>(window);
    LayTable(game);
    TCardPileView& second = Nth(game.Columns(), 2);
    CursorTo(window, second);
    Key(window, Qt::Key_Return);
    ASSERT_TRUE(window.Keyboard().Lifting());
    Key(window, Qt::Key_Return);
    EXPECT_FALSE(window.Keyboard().Lifting());
    EXPECT_EQ(NameOf(window, second), "Column 2: Jack of Spades, 1 card");

    Key(window, Qt::Key_Return);
    ASSERT_TRUE(window.Keyboard().Lifting());
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(2, window.height() - 2));
    EXPECT_FALSE(window.Keyboard().Lifting());
    EXPECT_EQ(second.Pile.GetCardCount(), 1);
    EXPECT_EQ(game.MoveCount(), 0);
}

}  // namespace
