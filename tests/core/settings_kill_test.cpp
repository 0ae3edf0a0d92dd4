// Crash safety of the settings file: a child records games through the real
// statistics path and is killed with SIGKILL at random moments, many times over.
// TABLEWISE_KILLS sets how many (200 by default; the bench runs 1000).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "services/atomic_file.h"
#include "support/planned_games.h"
#include "support/scratch_folder.h"

namespace {

constexpr int kDefaultKills = 200;
// Long enough for the child to record several games: kills land before, during and
// between replacements alike.
constexpr int kLongestWaitMicroseconds = 20000;
constexpr int kStartTimeoutMilliseconds = 20000;

// Everything the player had before the first game: none of it may ever go missing.
constexpr std::string_view kSeed =
    "; Tablewise settings\n"
    "[MainWindow]\n"
    "Flags=0\n"
    "NormPos=10,20,400,300\n"
    "\n"
    "[Preferences]\n"
    "BackIndex=2\n"
    "CardSize=1\n"
    "DoSound=False\n"
    "CustomImage=/home/player/back.bmp\n"
    "\n"
    "[Klondike]\n"
    "DrawThree=False\n"
    "Autoplay=True\n"
    "\n"
    "[Golf]\n"
    "KingStopsSequence=True\n";

int KillsWanted() {
    const char* text = std::getenv("TABLEWISE_KILLS");
    const int kills = text ? std::atoi(text) : 0;
    return kills > 0 ? kills : kDefaultKills;
}

// One run of the writer, its output read through a pipe.
class Writer {
public:
    explicit Writer(const std::filesystem::path& file) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(ends[1], STDOUT_FILENO);
            ::execl(TABLEWISE_SETTINGS_WRITER, TABLEWISE_SETTINGS_WRITER, file.c_str(), nullptr);
            ::_exit(127);
        }
        ::close(ends[1]);
        out_ = ends[0];
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer() {
        Kill();
        if (out_ >= 0) ::close(out_);
    }

    // True once the child has finished starting up.
    bool WaitUntilStarted() {
        while (text_.find("started\n") == std::string::npos) {
            pollfd wait{out_, POLLIN, 0};
            if (::poll(&wait, 1, kStartTimeoutMilliseconds) <= 0 || !ReadSome()) return false;
        }
        return true;
    }

    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status_, 0);
        pid_ = -1;
        while (ReadSome()) {
        }
    }
    pid_t Pid() const { return pid_; }
    bool DiedOfTheKill() const { return WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL; }

    // The games recorded by the last report the child made; nothing before the first.
    std::optional<int> LastReported() const {
        const auto end = text_.rfind('\n');
        if (end == std::string::npos || end == 0) return std::nullopt;
        const auto start = text_.rfind('\n', end - 1);
        const std::string line = text_.substr(start + 1, end - start - 1);
        if (line == "started") return std::nullopt;
        return std::stoi(line);
    }

private:
    bool ReadSome() {
        char buffer[4096];
        const ssize_t got = ::read(out_, buffer, sizeof buffer);
        if (got <= 0) return false;
        text_.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int status_ = 0;
    std::string text_;
};

bool HasTemporaryOf(const ScratchFolder& folder, const std::string& pid) {
    for (const std::string& name : folder.Names()) {
        if (name.starts_with(".Solitaire.ini.tmp-" + pid + "-")) return true;
    }
    return false;
}

TEST(SettingsKill, KilledWritersNeverLoseOrSplitARecord) {
    const int kills = KillsWanted();
    ScratchFolder folder;
    const auto file = folder.Path() / "Solitaire.ini";
    // The same games recorded without interruption, as far as the killed writer got.
    const auto expected = folder.Path() / "expected" / "Solitaire.ini";
    std::filesystem::create_directories(expected.parent_path());
    WriteBytes(file, kSeed);
    WriteBytes(expected, kSeed);

    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> wait(0, kLongestWaitMicroseconds);
    int survived = 0, failures = 0, recorded = 0, leftovers = 0, uncleaned = 0;
    auto fail = [&](int kill, const std::string& what) {
        if (++failures <= 10) ADD_FAILURE() << "after kill " << kill << ": " << what;
    };

    std::optional<Writer> writer(std::in_place, file);
    ASSERT_TRUE(writer->WaitUntilStarted());
    for (int kill = 1; kill <= kills; ++kill) {
        std::this_thread::sleep_for(std::chrono::microseconds(wait(random)));
        const std::string pid = std::to_string(writer->Pid());
        writer->Kill();
        if (!writer->DiedOfTheKill()) fail(kill, "the writer ended on its own");
        const int reported = writer->LastReported().value_or(recorded);

        const int found = RecordedGames(file);
        if (found < recorded) fail(kill, "counts went backwards: " + std::to_string(found) + " after " +
                                             std::to_string(recorded));
        // The one game in flight may have landed without being reported.
        if (found != reported && found != reported + 1)
            fail(kill, std::to_string(found) + " games in the file, " + std::to_string(reported) + " reported");
        while (RecordedGames(expected) < found) RecordNextGame(expected);
        if (ReadBytes(file) != ReadBytes(expected))
            fail(kill, "the file is not the record of " + std::to_string(found) + " whole games");
        recorded = std::max(recorded, found);

        if (HasTemporaryOf(folder, pid)) ++leftovers;
        writer.emplace(file);
        if (!writer->WaitUntilStarted()) {
            fail(kill, "the next start did not finish");
            break;
        }
        // What the killed writer left is gone once the next one has started.
        if (HasTemporaryOf(folder, pid)) ++uncleaned;
        ++survived;
    }
    writer.reset();

    std::printf("settings kill test: %d kills survived, %d games recorded, %d kills left a temporary file "
                "(all removed at the next start: %s), %d failures\n",
                survived, recorded, leftovers, uncleaned == 0 ? "yes" : "no", failures);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(uncleaned, 0);
    EXPECT_EQ(survived, kills);
}

}  // namespace
