// The program as the player starts it, with one game opened from the launcher's list:
// the time from the click to the game window painted with its cards. Run it under a
// display (Xvfb), one process per opening, so that nothing is cached from an earlier one;
// the card size is the one the settings file prefers.
//   open_game "List name"          prints the time (and the CPU time and page faults
//                                  of the opening) and closes
//   open_game --list               names the games, one a line
//   open_game "List name" idle     prints the timers still running once the window has
//                                  painted and settled, then idles until standard input
//                                  closes, for its CPU time to be read from outside
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QListWidget>
#include <QSocketNotifier>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include "bench_support.h"
#include "first_paint.h"
#include "games/game_window.h"
#include "games/registry.h"
#include "shell/launcher/solitaire_form.h"
#include "shell/launcher/tablewise_app.h"

namespace {

// Long enough for the one-shot timers a click starts in Qt itself (the list waits out a
// double-click before it scrolls to the pressed item) to have run.
constexpr int kSettleMs = 1000;
constexpr int kPlayerReactionMs = 300;

// Under `perf record -D -1 --control fifo:F` with PERF_CONTROL=F, only the opening is sampled.
void TellPerf(const char* command) {
    const char* fifo = std::getenv("PERF_CONTROL");
    if (fifo == nullptr) return;
    const int fd = ::open(fifo, O_WRONLY);
    if (fd < 0) return;
    [[maybe_unused]] const auto written = ::write(fd, command, std::strlen(command));
    ::close(fd);
}

GameWindow* ShownGameWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* game = qobject_cast<GameWindow*>(window); game != nullptr && game->isVisible()) return game;
    return nullptr;
}

// Timers registered on every object the program can reach from its windows and the
// application object.
int RunningTimers() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    int count = 0;
    std::function<void(QObject*)> walk = [&](QObject* object) {
        count += static_cast<int>(dispatcher->registeredTimers(object).size());
        for (QObject* child : object->children()) walk(child);
    };
    walk(qApp);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->parent() == nullptr) walk(window);
    return count;
}

class Opening : public QObject {
public:
    Opening(std::string game, bool idle) : game_(std::move(game)), idle_(idle) {}

    void Click(TSolitaireForm& launcher) {
        auto* list = launcher.findChild<QListWidget*>(QStringLiteral("GameSelectListBox"));
        const auto found = list->findItems(QString::fromStdString(game_), Qt::MatchExactly);
        if (found.isEmpty()) {
            std::fprintf(stderr, "no game called %s\n", game_.c_str());
            QApplication::exit(2);
            return;
        }
        const QPoint at = list->visualItemRect(found.front()).center();
        // Under callgrind the instructions of the opening alone are counted.
        CALLGRIND_ZERO_STATS;
        getrusage(RUSAGE_SELF, &usageAtClick_);
        TellPerf("enable\n");
        clock_.start();
        // A press and a release sent as the window system would: no test library is
        // loaded into the process whose memory is measured.
        QWidget* viewport = list->viewport();
        const QPointF global = viewport->mapToGlobal(QPointF(at));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
        GameWindow* window = ShownGameWindow();
        if (window == nullptr) {
            std::fprintf(stderr, "%s did not open\n", game_.c_str());
            QApplication::exit(2);
            return;
        }
        window_ = window;
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // Every pile paints in the same pass as the window; this runs once it is on screen.
            QTimer::singleShot(0, this, [this] { Painted(); });
        }
        return false;
    }

private:
    void Painted() {
        const double ms = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
        CALLGRIND_DUMP_STATS_AT("opened");
        TellPerf("disable\n");
        if (!idle_) {
            std::printf("open-ms %.3f\n", ms);
            rusage now{};
            getrusage(RUSAGE_SELF, &now);
            const auto msOf = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
            std::printf("open-cpu user %.1f ms, system %.1f ms, %ld minor faults\n",
                        msOf(now.ru_utime) - msOf(usageAtClick_.ru_utime),
                        msOf(now.ru_stime) - msOf(usageAtClick_.ru_stime), now.ru_minflt - usageAtClick_.ru_minflt);
            window_->close();
            QApplication::quit();
            return;
        }
        QTimer::singleShot(kSettleMs, this, [this] {
            std::printf("idle-ready timers %d\n", RunningTimers());
            std::fflush(stdout);
            // No timer of our own while idle: standard input closing ends the run.
            stdinWatch_ = std::make_unique<QSocketNotifier>(0, QSocketNotifier::Read);
            connect(stdinWatch_.get(), &QSocketNotifier::activated, this, [this] {
                char buffer[64];
                if (::read(0, buffer, sizeof buffer) > 0) return;
                stdinWatch_->setEnabled(false);
                window_->close();
                QApplication::quit();
            });
        });
    }

    std::string game_;
    bool idle_;
    QElapsedTimer clock_;
    rusage usageAtClick_{};
    QPointer<GameWindow> window_;
    bool painted_ = false;
    std::unique_ptr<QSocketNotifier> stdinWatch_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: open_game \"List name\" [idle] | open_game --list\n");
        return 2;
    }
    if (std::string(argv[1]) == "--list") {
        for (const GameEntry& entry : GameRegistry())
            if (entry.Playable()) std::printf("%s\n", entry.listText.c_str());
        return 0;
    }
    Opening opening(argv[1], argc > 2 && std::string(argv[2]) == "idle");
    int qtArgc = 1;
    return RunTablewise(qtArgc, argv, [&](TSolitaireForm& launcher) {
        // A player clicks some time after the launcher shows, when what its start set
        // going (the opening sound's connection) is over.
        launcher.AfterFirstPaint(
            [&] { QTimer::singleShot(kPlayerReactionMs, &launcher, [&] { opening.Click(launcher); }); });
    });
}
