// Plays a hundred games in one window of each given game and prints how far the
// resident memory grew between the tenth game and the hundredth. Each game is dealt,
// then played by up to forty random legal moves through the mouse path, with the window
// repainting after each. Run offscreen.
//   hundred_games [game ...]      (default: every game)
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <random>

#include "bench_support.h"
#include "cards/shuffle.h"
#include "games/game_window.h"
#include "games/registry.h"
#include "support/table_play.h"

namespace {

constexpr int kGames = 100;
constexpr int kWarmGames = 10;
constexpr int kMovesPerGame = 40;

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

void Play(SolitaireGame& game, const GameMove& move) {
    TCardPileView& source = *move.source;
    if (move.kind == GameMove::Kind::Click) {
        table::Press(game, source);
        game.Click(source);
        return;
    }
    table::Drag(game, source, source.Pile.GetCardCount() - move.cardCount, *move.destination);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QuietShell shell("hundred-games");
    // New Game over a game in play asks first: the answer is yes.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
    });
    answer.start(1);
    std::vector<std::string> games;
    for (int i = 1; i < argc; ++i) games.emplace_back(argv[i]);
    if (games.empty())
        for (const GameEntry& entry : GameRegistry())
            if (entry.Playable()) games.push_back(entry.listText);
    std::mt19937 random(1996);
    long worstGrowth = 0;
    std::string worstName;
    for (const std::string& name : games) {
        GameWindow* window = OpenGameWindow(*FindGame(name), CZ_LARGE, 11);
        SolitaireGame& game = window->Game();
        QApplication::processEvents();
        long warm = 0;
        for (int played = 1; played <= kGames; ++played) {
            for (int m = 0; m < kMovesPerGame && !game.Won(); ++m) {
                const std::vector<GameMove> moves = game.LegalMoves();
                if (moves.empty()) break;
                Play(game, moves[random() % moves.size()]);
                QApplication::processEvents();
            }
            const auto before = table::Snapshot(game);
            game.RunCommand(Command::NewGame);
            QApplication::processEvents();
            if (table::Snapshot(game) == before) {
                std::fprintf(stderr, "%s: New Game did not deal a new game\n", name.c_str());
                return 1;
            }
            if (played == kWarmGames) warm = ResidentKiB();
        }
        const long growth = ResidentKiB() - warm;
        std::printf("%-20s resident %ld KiB after game %d, %+ld KiB by game %d\n", name.c_str(), warm, kWarmGames,
                    growth, kGames);
        if (growth > worstGrowth || worstName.empty()) {
            worstGrowth = growth;
            worstName = name;
        }
        window->close();
        delete window;
    }
    ReportRow("growth", Format("%+.0f KiB", static_cast<double>(worstGrowth)) + " (" + worstName + ")",
              "games 10 to 100 in one window");
    return 0;
}
