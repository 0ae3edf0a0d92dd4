// A monkey on every game window: random presses, drags, double-clicks, keys and menu
// commands, the shell's dialogs opened and answered. Nothing crashes or hangs (the
// sanitizer run adds: nothing leaks), and the table stays sound.
#include <gtest/gtest.h>

#include <cstdio>

#include "support/monkey.h"
#include "support/soak.h"

namespace {

constexpr int kEventsPerWindow = 400;

TEST(MonkeyTest, EveryWindowInBothSizesSurvivesRandomInputWithItsTableSound) {
    MonkeyShell shell;
    Monkey monkey(shell, 20261212);
    const int events = kEventsPerWindow * SoakRounds(1);
    for (const GameEntry& entry : GameRegistry()) {
        if (!entry.Playable()) continue;
        for (_CardSize size : {CZ_LARGE, CZ_SMALL}) monkey.Run(entry, size, events);
    }
    std::printf("monkey: %ld events sent, %ld menus and dialogs answered, %ld failures\n", monkey.figures.events,
                monkey.figures.answered, monkey.figures.failures);
    EXPECT_EQ(monkey.figures.failures, 0);
    for (const std::string& broken : monkey.figures.broken) ADD_FAILURE() << broken;
    EXPECT_GT(monkey.figures.answered, 0) << "the monkey opened no menu or dialog";
}

}  // namespace
