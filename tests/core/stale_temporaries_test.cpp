/*
 * Checks that writing a settings file, and the start-up cleaning call, remove leftover temporaries
 * named after that file whose writer's process has died or that have sat for hours, while keeping
 * everything that only resembles such a leftover. Each leftover holds a cut-off settings text, and
 * its name carries a process number and two counters after ".tmp-". Tests compare sorted folder
 * listings, so the order the folder returns names in does not matter.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "services/atomic_file.h"
#include "services/ini_file.h"
#include "support/scratch_folder.h"

namespace {

// A process number that surely runs no process: a child that has exited and been reaped.
pid_t FinishedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

struct StaleTemporariesTest : ::testing::Test {
    ScratchFolder folder;
    std::filesystem::path file = folder.Path() / "Solitaire.ini";

    std::filesystem::path Leftover(const std::string& name) {
        const auto path = folder.Path() / name;
        // A truncated section, as a writer stopped part way through would leave it.
        WriteBytes(path, "[Klondike]\nGamesAtt");
        return path;
    }
    std::vector<std::string> SortedNames() const {
        auto names = folder.Names();
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(StaleTemporariesTest, AWriteRemovesTheLeftoversOfKilledWritersOnly) {
    const std::string dead = std::to_string(FinishedProcess());
    const std::string parent = std::to_string(::getppid());  // runs for as long as this test
    WriteBytes(file, "[Klondike]\nGamesAttempted=3\n");

    Leftover(".Solitaire.ini.tmp-" + dead + "-1-0");                // its writer was killed
    Leftover(".Solitaire.ini.tmp-" + dead + "-17-3");
    // The parent process is alive, yet this file is expected to go: a leftover two hours old
    // counts as stale whatever its process number.
    const auto old = Leftover(".Solitaire.ini.tmp-" + parent + "-9-0");  // process number taken again since
    std::filesystem::last_write_time(old, std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    // Left alone: a replacement at work in another running process, other files' and
    // look-alike names, and a folder.
    Leftover(".Solitaire.ini.tmp-" + parent + "-4-0");
    Leftover(".Other.ini.tmp-" + dead + "-1-0");
    Leftover(".Solitaire.ini.tmp-" + dead + "-1");
    Leftover(".Solitaire.ini.tmp-" + dead + "-1-0.bak");
    Leftover("Solitaire.ini.tmp-" + dead + "-1-0");
    Leftover(".Solitaire.ini.tmp-4294967295-1-0");  // no process number at all
    // A folder with a leftover's name must survive the cleaning.
    std::filesystem::create_directory(folder.Path() / (".Solitaire.ini.tmp-" + dead + "-2-0"));

    // The write itself triggers the cleaning, and it must still succeed.
    ASSERT_TRUE(IniFile(file).Write("Klondike", "GamesAttempted", "4"));

    // Everything but the three stale leftovers and the rewritten settings file; the two from the
    // dead process and the aged one are gone.
    std::vector<std::string> expected{".Other.ini.tmp-" + dead + "-1-0",
                                      ".Solitaire.ini.tmp-4294967295-1-0",
                                      ".Solitaire.ini.tmp-" + dead + "-1",
                                      ".Solitaire.ini.tmp-" + dead + "-1-0.bak",
                                      ".Solitaire.ini.tmp-" + dead + "-2-0",
                                      ".Solitaire.ini.tmp-" + parent + "-4-0",
                                      "Solitaire.ini",
                                      "Solitaire.ini.tmp-" + dead + "-1-0"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(SortedNames(), expected);
    // The cleaning does not disturb the replacement that carries the new value.
    EXPECT_EQ(IniFile(file).Read("Klondike", "GamesAttempted"), "4");
}

TEST_F(StaleTemporariesTest, StartUpCleaningReportsWhatItRemoved) {
    const std::string dead = std::to_string(FinishedProcess());
    // An empty folder gives a count of 0.
    EXPECT_EQ(RemoveStaleTemporaries(file), 0) << "no file and no leftovers";
    Leftover(".Solitaire.ini.tmp-" + dead + "-1-0");
    Leftover(".Solitaire.ini.tmp-" + dead + "-2-0");
    EXPECT_EQ(RemoveStaleTemporaries(file), 2);
    EXPECT_TRUE(folder.Names().empty());
    // A folder that does not exist counts 0 instead of failing.
    EXPECT_EQ(RemoveStaleTemporaries(folder.Path() / "missing" / "Solitaire.ini"), 0);
}

}  // namespace
