// Placement as a player sees it under a window manager, which frames the windows and
// moves them on its own time. These run on a real display with a window manager
// (tests/ui/under-window-manager starts Xvfb and openbox for them); offscreen, where
// nothing frames a window, they are skipped.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>

#include <functional>
#include <string>

#include "games/window_placement.h"
#include "support/launcher_fixture.h"
#include "support/window_fixture.h"

namespace {

constexpr int kWindowManagerPatienceMs = 10000;

bool OnRealDisplay() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// The window manager answers in its own time: wait for what it must do.
bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > kWindowManagerPatienceMs) return false;
        QTest::qWait(10);
    }
    // One more round, so that nothing the window manager still sends moves it after.
    QTest::qWait(100);
    return done();
}

std::string Describe(const QRect& rect) {
    return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " + std::to_string(rect.width()) + "x" +
           std::to_string(rect.height());
}

// The client area is what the player sees placed; Qt's own frame figure can lag the
// window manager, so the test holds the window to its client rectangle.
using PlacementUnderWindowManager = WindowTest;

TEST_F(PlacementUnderWindowManager, AGameWindowComesBackWhereAndAsLargeAsItWasClosedEveryTime) {
    if (!OnRealDisplay()) GTEST_SKIP() << "needs a display with a window manager";
    GameWindow* window = &Open("Klondike", CZ_LARGE);
    ASSERT_TRUE(WaitFor([&] { return placement::Framed(*window); })) << "no window manager framed the window";
    const QRect client(150, 120, 700, 560);
    window->setGeometry(client);
    ASSERT_TRUE(WaitFor([&] { return window->geometry() == client; }));

    for (int opening = 1; opening <= 3; ++opening) {
        ASSERT_TRUE(window->close());
        QTest::qWait(50);
        window = &Open("Klondike", CZ_LARGE);
        EXPECT_TRUE(WaitFor([&] { return window->geometry() == client; }))
            << "opening " << opening << ": " << Describe(window->geometry());
    }

    // Closed maximised: back maximised, and restoring it finds the normal place.
    window->showMaximized();
    ASSERT_TRUE(WaitFor([&] { return window->isMaximized(); }));
    ASSERT_TRUE(window->close());
    QTest::qWait(50);
    window = &Open("Klondike", CZ_LARGE);
    EXPECT_TRUE(WaitFor([&] { return window->isMaximized(); }));
    window->showNormal();
    EXPECT_TRUE(WaitFor([&] { return window->geometry() == client; })) << "restored: " << Describe(window->geometry());
    window->close();
}

class LauncherUnderWindowManager : public LauncherTest {};

TEST_F(LauncherUnderWindowManager, TheLauncherComesBackWhereItWasClosed) {
    if (!OnRealDisplay()) GTEST_SKIP() << "needs a display with a window manager";
    TSolitaireForm* launcher = &Start();
    launcher->show();
    ASSERT_TRUE(WaitFor([&] { return placement::Framed(*launcher); })) << "no window manager framed the launcher";
    const QRect client(QPoint(220, 190), launcher->size());
    launcher->setGeometry(client);
    ASSERT_TRUE(WaitFor([&] { return launcher->geometry() == client; }));

    for (int start = 1; start <= 3; ++start) {
        ASSERT_TRUE(launcher->close());
        launcher = &StartAgain();
        launcher->show();
        EXPECT_TRUE(WaitFor([&] { return launcher->geometry() == client; }))
            << "start " << start << ": " << Describe(launcher->geometry());
    }
}

}  // namespace
