// Times New Game in every game window, both card sizes, animation and sound off: the
// command, the fresh deal, and the table repainted. Run offscreen.
//   new_game_repaint [rounds]
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "bench_support.h"
#include "games/game_window.h"
#include "games/registry.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QuietShell shell("new-game");
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    double worst = 0.0;
    std::string worstName;
    for (const GameEntry& entry : GameRegistry()) {
        // Entries that are not playable get no window and no timing.
        if (!entry.Playable()) continue;
        for (const _CardSize size : {CZ_LARGE, CZ_SMALL}) {
            GameWindow* window = OpenGameWindow(entry, size);
            QApplication::processEvents();
            std::vector<double> deals;
            for (int round = 0; round < rounds; ++round) {
                // repaint() paints right away, so the painting is counted inside the timed call
                // and not left to a later pass of the event loop.
                deals.push_back(MillisecondsOf([&] {
                    window->Game().RunCommand(Command::NewGame);
                    window->repaint();
                }));
            }
            // With the default 15 rounds, the median is the 8th sorted time.
            const double median = Median(deals);
            const std::string name = entry.listText + (size == CZ_SMALL ? " (small)" : "");
            std::printf("%-28s %.2f ms median, %.2f ms at worst\n", name.c_str(), median,
                        *std::max_element(deals.begin(), deals.end()));
            // Strict comparison keeps the first window on a tie, across every game and both card
            // sizes.
            if (median > worst) {
                worst = median;
                worstName = name;
            }
            // Each window is deleted before the next one opens.
            delete window;
        }
    }
    ReportRow("newgame", Format("%.2f ms", worst) + " (" + worstName + ")",
              Format("%.2f× a 60 Hz frame", worst / kFrameMs));
    return 0;
}
