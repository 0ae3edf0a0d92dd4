// A full file system and a read-only folder: every write fails, the old file stays
// as it was, nothing is left behind, and the program goes on. Both are real: a tiny
// tmpfs filled to the brim, then mounted read-only, in a mount namespace of a child
// process of its own (skipped where no namespace can be had).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "services/ini_file.h"
#include "services/placement.h"
#include "services/preferences.h"
#include "support/planned_games.h"
#include "support/scratch_folder.h"

namespace {

constexpr const char* kTinyFileSystem = "size=64k";
constexpr std::string_view kSkipped = "skip: ";

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

// Becomes root of a mount namespace of our own: directly when allowed, else inside a
// user namespace.
bool EnterMountNamespace() {
    if (::unshare(CLONE_NEWNS) == 0) return true;
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    WriteFile("/proc/self/setgroups", "deny");
    WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
    WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    return true;
}

// Fills the file system until a write fails for want of space.
void FillUp(const std::filesystem::path& filler) {
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
}

// Every way the program writes the settings file; what each reports.
std::string WriteEverything(const std::filesystem::path& file) {
    std::string refused;
    if (IniFile(file).Write("Klondike", "Autoplay", "False")) refused += " option";
    TProfile preferences("Preferences", file);
    WritePreferences(preferences, PreferenceValues{});
    if (SavePlacement(file, "MainWindow", WindowPlacement{.left = 1, .top = 2, .right = 3, .bottom = 4}))
        refused += " placement";
    RecordNextGame(file);
    return refused.empty() ? std::string() : "writes reported success:" + refused;
}

std::string Folder(const std::filesystem::path& folder) {
    std::string names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names += entry.path().filename().string() + " ";
    return names;
}

// Runs in the child; returns what went wrong, or nothing.
std::string FullAndReadOnly(const std::filesystem::path& mountPoint) {
    if (!EnterMountNamespace()) return std::string(kSkipped) + "no mount namespace";
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tablewise-test", mountPoint.c_str(), "tmpfs", 0, kTinyFileSystem) != 0)
        return std::string(kSkipped) + "no tmpfs";

    const auto folder = mountPoint / "Tablewise";
    const auto file = folder / "Solitaire.ini";
    std::filesystem::create_directories(folder);
    RecordNextGame(file);
    RecordNextGame(file);
    const std::string old = ReadBytes(file);
    const std::string listing = Folder(folder);

    FillUp(mountPoint / "filler");
    if (auto why = WriteEverything(file); !why.empty()) return "full disk: " + why;
    if (ReadBytes(file) != old) return "full disk: the file changed";
    if (Folder(folder) != listing) return "full disk: left behind: " + Folder(folder);

    std::filesystem::remove(mountPoint / "filler");
    if (RecordNextGame(file) != 3 || RecordedGames(file) != 3) return "space again: the game was not recorded";
    const std::string recorded = ReadBytes(file);

    if (::mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        return std::string(kSkipped) + "no read-only remount";
    if (auto why = WriteEverything(file); !why.empty()) return "read-only: " + why;
    if (ReadBytes(file) != recorded) return "read-only: the file changed";
    if (Folder(folder) != listing) return "read-only: left behind: " + Folder(folder);
    return {};
}

TEST(SettingsFullDisk, FullAndReadOnlyFileSystemsKeepTheOldFile) {
    ScratchFolder scratch;
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        const std::string result = FullAndReadOnly(scratch.Path());
        (void)!::write(ends[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(ends[1]);
    std::string result;
    char buffer[512];
    for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;) result.append(buffer, std::size_t(got));
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the program did not go on: status " << status;
    if (result.starts_with(kSkipped)) GTEST_SKIP() << result;
    EXPECT_EQ(result, "");
}

}  // namespace
