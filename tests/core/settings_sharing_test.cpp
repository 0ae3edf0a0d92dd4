// Two copies of the program sharing one settings file: games recorded by both at the
// same moment must all land, none overwritten by the other's replacement of the file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "services/ini_file.h"
#include "support/planned_games.h"
#include "support/scratch_folder.h"

namespace {

constexpr int kWriters = 2;
constexpr int kGamesEach = 60;

// Starts a writer that records this many games and leaves; its output is not read.
pid_t StartWriter(const std::filesystem::path& file, int games) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const std::string count = std::to_string(games);
        ::execl(TABLEWISE_SETTINGS_WRITER, TABLEWISE_SETTINGS_WRITER, file.c_str(), count.c_str(), nullptr);
        ::_exit(127);
    }
    return pid;
}

TEST(SettingsSharing, GamesRecordedByTwoProgramsAtOnceAllLand) {
    ScratchFolder folder;
    const std::filesystem::path file = folder.Path() / "Solitaire.ini";
    std::vector<pid_t> writers;
    for (int i = 0; i < kWriters; ++i) writers.push_back(StartWriter(file, kGamesEach));
    for (pid_t writer : writers) {
        ASSERT_GT(writer, 0);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    EXPECT_EQ(RecordedGames(file), kWriters * kGamesEach);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Solitaire.ini"}) << "no temporary file is left behind";
}

// A copy of the program stopped while it holds the lock (here, the lock taken and never
// let go) keeps the others waiting a moment, not for ever: the write still lands.
TEST(SettingsSharing, AWriteGoesAheadWhenTheLockIsNeverLetGo) {
    ScratchFolder folder;
    const std::filesystem::path file = folder.Path() / "Solitaire.ini";
    const int held = ::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(IniFile(file).Write("Preferences", "CardSize", "0"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    ::close(held);
    EXPECT_EQ(IniFile(file).Read("Preferences", "CardSize"), "0");
}

}  // namespace
