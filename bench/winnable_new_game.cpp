// With Winnable Deals Only on, how long New Game takes to deal, in the window as a
// player sees it: the option turned on over a fresh window, then New Game after New
// Game, each asked for once the one before has dealt and `PLAY_MS` (default 0) has
// passed, as if the deal had been played that long. Prints per game the median and 95th
// percentile of the wait, the share dealt within 2 s, and the share dealt as proven.
// Run offscreen.
//   winnable_new_game [new games per game] [game ...]    (default: 20, every game)
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_arguments.h"
#include "bench_support.h"
#include "games/game_window.h"
#include "games/registry.h"

namespace {

constexpr int kDefaultNewGames = 20;
constexpr double kPromptSeconds = 2.0;

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5)];
}

// Runs the event loop, asleep while it has nothing to do (the message timer wakes it
// every few milliseconds), so that it takes no core from the search it waits for.
void WaitForEvents() { QApplication::processEvents(QEventLoop::WaitForMoreEvents); }

// Runs the event loop until the window deals a deal other than `seed`.
double SecondsUntilDealt(GameWindow& window, std::uint32_t seed) {
    QElapsedTimer clock;
    clock.start();
    while (window.Game().DealSeed() == seed) WaitForEvents();
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QuietShell shell("winnable-new-game");
    // The message that a deal was dealt as usual is answered at once.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    answer.start(10);
    const BenchArguments arguments(argc, argv, kDefaultNewGames);
    const int playMs = std::getenv("PLAY_MS") ? std::atoi(std::getenv("PLAY_MS")) : 0;
    std::printf("%-20s %9s %10s %10s %12s %8s\n", "game", "new games", "median s", "p95 s", "within 2 s", "proven");
    for (const GameEntry* entry : arguments.games) {
        GameWindow* window = OpenGameWindow(*entry, CZ_LARGE, 1);
        QApplication::processEvents();
        const std::string ownSection = entry->constants.settingsSection;
        std::uint32_t seed = window->Game().DealSeed();
        const bool untouched = window->Game().State() == Lifecycle::Untouched;
        window->Action(Command::WinnableDealsOnly)->trigger();
        // An untouched first deal is dealt again, proven; Golf's deal has turned a card.
        if (untouched) SecondsUntilDealt(*window, seed);
        std::vector<double> waits;
        int prompt = 0;
        int proven = 0;
        for (int n = 0; n < arguments.count; ++n) {
            QElapsedTimer played;
            played.start();
            while (played.elapsed() < playMs) WaitForEvents();
            seed = window->Game().DealSeed();
            window->Action(Command::NewGame)->trigger();
            const double wait = SecondsUntilDealt(*window, seed);
            waits.push_back(wait);
            prompt += wait <= kPromptSeconds ? 1 : 0;
            proven += window->Game().StatisticsSection() != ownSection ? 1 : 0;
        }
        std::printf("%-20s %9d %10.2f %10.2f %11.0f%% %7.0f%%\n", entry->listText.c_str(), arguments.count,
                    Percentile(waits, 0.5), Percentile(waits, 0.95), 100.0 * prompt / arguments.count,
                    100.0 * proven / arguments.count);
        std::fflush(stdout);
        window->close();
        delete window;
    }
    return 0;
}
