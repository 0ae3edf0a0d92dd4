#pragma once

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "games/layout.h"
#include "games/game_window.h"
#include "games/keyboard_play.h"
#include "games/pile_widget.h"
#include "games/shell_services.h"
#include "support/card_notation.h"
#include "support/scratch_folder.h"

// Every game's popup menu ends with the solver's commands, after its own items and a
// separator: a hint and winnable deals only.
// The deal every window test opens on unless it names another.
inline constexpr std::uint32_t kWindowTestSeed = 20261211;

// The items every game's menu ends with, as the window of a test's usual deal shows them.
inline const QStringList kSolverMenuLines{"-", "Re&do|Ctrl+Y", "H&int|H", "&Winnable Deals Only|",
                                          QString::fromStdString(SelectDealCaption(kWindowTestSeed)) + "|"};

// Empties every pile of the game, so that a test can lay out its own position.
inline void EmptyTable(const SolitaireGame& game) {
    for (const auto& view : game.Views()) view->Pile.Empty(true);
}

inline void ClearTable(GameWindow& window) { EmptyTable(window.Game()); }

// Lays cards on the window's view of that name, written "KS QH" from the bottom up, or
// as suits and ranks for cards a test counts through. The window shows them once told
// to repaint.
inline void Lay(GameWindow& window, const std::string& viewName, std::string_view cards, bool faceUp = true) {
    notation::Lay(*window.Game().View(viewName), cards, faceUp);
}

inline void Lay(GameWindow& window, const std::string& viewName, const notation::SuitsAndRanks& cards,
                bool faceUp = true) {
    notation::Lay(*window.Game().View(viewName), cards, faceUp);
}

// The window's game as the game it is.
template <class Game>
Game& GameOf(GameWindow& window) {
    return dynamic_cast<Game&>(window.Game());
}

// What assistive technology hears of a widget.
inline QString Said(QObject& object, QAccessible::Text text) {
    return QAccessible::queryAccessibleInterface(&object)->text(text);
}

inline void Key(GameWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&window, key, modifiers);
}

// Tab until the keyboard's cursor stands on the pile.
inline void CursorTo(GameWindow& window, const TCardPileView& view) {
    const int most = static_cast<int>(window.Piles().size()) + 1;
    for (int i = 0; i < most && !window.Keyboard().CursorOn(*window.WidgetFor(view)); ++i) Key(window, Qt::Key_Tab);
    ASSERT_TRUE(window.Keyboard().CursorOn(*window.WidgetFor(view))) << view.Name;
}

// Where a view stands in the large and in the small window.
struct ViewPlace {
    const char* name;
    QRect large;
    QRect small;
};

// A game window on its own settings file, with the shell's hooks recorded.
class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        saved_ = Shell();
        Shell().settingsFile = folder_.Path() / "Solitaire.ini";
        Shell().setCloseAllowed = [this](bool allowed) { closeAllowed = allowed; };
        Shell().dealAnimation = [] { return false; };
    }
    ~WindowTest() override {
        for (const GameEntry& entry : GameRegistry())
            for (const std::string& name : {entry.largeWindowClass, entry.smallWindowClass})
                if (QPointer<GameWindow>& window = WindowReference(name)) delete window.data();
        Shell() = saved_;
    }

    GameWindow& Open(const std::string& game, _CardSize size, std::uint32_t seed = kWindowTestSeed) {
        GameWindow* window = OpenGameWindow(*FindGame(game), size, seed);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }

    static PileWidget& Pile(GameWindow& window, const std::string& viewName) {
        return *window.WidgetFor(*window.Game().View(viewName));
    }

    static void ExpectViewsInPlace(GameWindow& window, std::span<const ViewPlace> places, bool large) {
        for (const ViewPlace& place : places)
            EXPECT_EQ(Pile(window, place.name).geometry(), large ? place.large : place.small) << place.name;
    }

    // A left-button drag from one point of a pile to a point of the window.
    static void DragTo(GameWindow& window, PileWidget& from, QPoint start, QPoint endInWindow) {
        QTest::mousePress(&from, Qt::LeftButton, Qt::NoModifier, start);
        const QPoint startInWindow = from.mapTo(&window, start);
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = startInWindow + (endInWindow - startInWindow) * step / 4;
            QMouseEvent move(QEvent::MouseMove, from.mapFrom(&window, at), from.mapToGlobal(from.mapFrom(&window, at)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&from, &move);
        }
        QTest::mouseRelease(&from, Qt::LeftButton, Qt::NoModifier, from.mapFrom(&window, endInWindow));
    }

    ScratchFolder folder_;
    ShellServices saved_;
    bool closeAllowed = false;
};
