// The monkey's long run: random presses, drags, double-clicks, keys and menu commands on
// every game window in both card sizes, the shell's dialogs opened and answered, the
// table checked after each window's run. Offscreen unless a platform is given.
//   monkey [events per window] [game ...]      (default: 3000 events, every game)
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_arguments.h"
#include "platform/quiet_output.h"
#include "support/monkey.h"

namespace {

constexpr int kDefaultEvents = 3000;

}  // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    InstallQuietMessages();
    KeepQtSettingsOut();
    QApplication app(argc, argv);
    const BenchArguments arguments(argc, argv, kDefaultEvents);
    const int events = arguments.count;
    const std::vector<const GameEntry*>& games = arguments.games;

    long failures = 0;
    long events_sent = 0;
    {
        MonkeyShell shell;
        Monkey monkey(shell, 20261212);
        // TABLEWISE_MONKEY_SHOTS=<folder> keeps a picture of each window as the monkey left it.
        if (const QString folder = qEnvironmentVariable("TABLEWISE_MONKEY_SHOTS"); !folder.isEmpty())
            monkey.finished = [folder](GameWindow& window) {
                window.grab().save(folder + "/" + window.objectName() + ".png");
            };
        std::printf("%-20s %-6s %8s %7s %9s %9s %9s\n", "game", "cards", "events", "played", "answered", "failures",
                    "seconds");
        for (const GameEntry* entry : games)
            for (_CardSize size : {CZ_LARGE, CZ_SMALL}) {
                const Monkey::Figures before = monkey.figures;
                const auto start = std::chrono::steady_clock::now();
                monkey.Run(*entry, size, events);
                const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                std::printf("%-20s %-6s %8ld %7ld %9ld %9ld %9.1f\n", entry->listText.c_str(),
                            size == CZ_SMALL ? "small" : "large", monkey.figures.events - before.events,
                            monkey.figures.played - before.played,
                            monkey.figures.answered - before.answered, monkey.figures.failures - before.failures,
                            seconds);
                std::fflush(stdout);
            }
        for (const std::string& broken : monkey.figures.broken) std::printf("  FAIL %s\n", broken.c_str());
        failures = monkey.figures.failures;
        events_sent = monkey.figures.events;
        std::printf("events sent: %ld, menus and dialogs answered: %ld, failures: %ld\n", events_sent,
                    monkey.figures.answered, failures);
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
