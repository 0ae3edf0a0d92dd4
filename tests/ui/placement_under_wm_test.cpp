// Placement as a player sees it under a window manager, which frames the windows and
// moves them on its own time. These run on a real display with a window manager
// (tests/ui/under-window-manager starts Xvfb and openbox for them); offscreen, where
// nothing frames a window, they are skipped.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>

#include <array>
#include <functional>
#include <string>

#include "games/window_placement.h"
#include "services/placement.h"
#include "support/launcher_fixture.h"
#include "support/window_fixture.h"

namespace {

constexpr int kWindowManagerPatienceMs = 10000;
constexpr const char* kKlondikeSection = "Klondike";
constexpr const char* kLauncherSection = "MainWindow";
constexpr int kShowMaximized = 3;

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

// "NormPos": left, top, right and bottom.
std::array<int, 4> NormalRectangle(const WindowPlacement& saved) {
    return {saved.left, saved.top, saved.right, saved.bottom};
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
    window->close();
}

// A maximised window is saved as maximised over its normal place, and the next opening
// puts it in that normal place as the player knew it, not maximised.
TEST_F(PlacementUnderWindowManager, AGameWindowClosedMaximisedComesBackNormalWhereItWasBeforeTheMaximise) {
    if (!OnRealDisplay()) GTEST_SKIP() << "needs a display with a window manager";
    GameWindow* window = &Open("Klondike", CZ_LARGE);
    ASSERT_TRUE(WaitFor([&] { return placement::Framed(*window); })) << "no window manager framed the window";
    const QRect client(150, 120, 700, 560);
    window->setGeometry(client);
    ASSERT_TRUE(WaitFor([&] { return window->geometry() == client; }));
    ASSERT_TRUE(window->close());
    const auto closedNormal = LoadPlacement(Shell().settingsFile, kKlondikeSection);
    ASSERT_TRUE(closedNormal.has_value());

    window = &Open("Klondike", CZ_LARGE);
    ASSERT_TRUE(WaitFor([&] { return window->geometry() == client; }));
    window->showMaximized();
    ASSERT_TRUE(WaitFor([&] { return window->isMaximized() && window->geometry() != client; }));
    ASSERT_TRUE(window->close());
    const auto closedMaximised = LoadPlacement(Shell().settingsFile, kKlondikeSection);
    ASSERT_TRUE(closedMaximised.has_value());
    EXPECT_EQ(closedMaximised->showCmd, kShowMaximized);
    EXPECT_EQ(NormalRectangle(*closedMaximised), NormalRectangle(*closedNormal));

    window = &Open("Klondike", CZ_LARGE);
    EXPECT_TRUE(WaitFor([&] { return !window->isMaximized() && window->geometry() == client; }))
        << (window->isMaximized() ? "maximised: " : "normal: ") << Describe(window->geometry());
    window->close();
}

class LauncherUnderWindowManager : public LauncherTest {
protected:
    // Starts the launcher, lets the window manager frame it and moves it to a known
    // place; answers that place.
    QRect PlacedLauncher(TSolitaireForm*& launcher) {
        launcher = &Start();
        launcher->show();
        EXPECT_TRUE(WaitFor([&] { return placement::Framed(*launcher); })) << "no window manager framed the launcher";
        const QRect client(QPoint(220, 190), launcher->size());
        launcher->setGeometry(client);
        EXPECT_TRUE(WaitFor([&] { return launcher->geometry() == client; }));
        return client;
    }
};

TEST_F(LauncherUnderWindowManager, TheLauncherComesBackWhereItWasClosed) {
    if (!OnRealDisplay()) GTEST_SKIP() << "needs a display with a window manager";
    TSolitaireForm* launcher = nullptr;
    const QRect client = PlacedLauncher(launcher);
    ASSERT_FALSE(HasFailure());

    for (int start = 1; start <= 3; ++start) {
        ASSERT_TRUE(launcher->close());
        launcher = &StartAgain();
        launcher->show();
        EXPECT_TRUE(WaitFor([&] { return launcher->geometry() == client; }))
            << "start " << start << ": " << Describe(launcher->geometry());
    }
}

// The player cannot maximise the launcher, but a settings file can say it was: it
// starts in its normal place all the same.
TEST_F(LauncherUnderWindowManager, ALauncherSavedMaximisedStartsInItsNormalPlace) {
    if (!OnRealDisplay()) GTEST_SKIP() << "needs a display with a window manager";
    TSolitaireForm* launcher = nullptr;
    const QRect client = PlacedLauncher(launcher);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(launcher->close());
    auto saved = LoadPlacement(Shell().settingsFile, kLauncherSection);
    ASSERT_TRUE(saved.has_value());
    saved->showCmd = kShowMaximized;
    ASSERT_TRUE(SavePlacement(Shell().settingsFile, kLauncherSection, *saved));

    launcher = &StartAgain();
    launcher->show();
    EXPECT_TRUE(WaitFor([&] { return !launcher->isMaximized() && launcher->geometry() == client; }))
        << (launcher->isMaximized() ? "maximised: " : "normal: ") << Describe(launcher->geometry());
}

}  // namespace
