#include "services/settings_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <mutex>
#include <thread>

#include "services/atomic_file.h"

namespace {

// Another copy holds the lock for one read and one replacement of a small file.
constexpr auto kLongestWait = std::chrono::seconds(2);
constexpr auto kRetryEvery = std::chrono::milliseconds(2);

// The lock this process holds: taken by the first holder, let go by the last.
struct ProcessHold {
    std::recursive_mutex turn;
    int depth = 0;
    int folder = -1;
};

ProcessHold& Hold() {
    static ProcessHold hold;
    return hold;
}

// The folder opened and locked; -1 when it cannot be, or not in time.
int LockFolder(const std::filesystem::path& file) {
    const std::filesystem::path folder = FolderOfReplacement(file);
    if (folder.empty()) return -1;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    const auto giveUpAt = std::chrono::steady_clock::now() + kLongestWait;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= giveUpAt) {
            ::close(fd);
            return -1;
        }
        std::this_thread::sleep_for(kRetryEvery);
    }
    return fd;
}

}  // namespace

SettingsLock::SettingsLock(const std::filesystem::path& file) {
    ProcessHold& hold = Hold();
    hold.turn.lock();
    if (hold.depth++ == 0) hold.folder = LockFolder(file);
}

SettingsLock::~SettingsLock() {
    ProcessHold& hold = Hold();
    if (--hold.depth == 0 && hold.folder >= 0) {
        ::close(hold.folder);  // closing the only descriptor lets the lock go
        hold.folder = -1;
    }
    hold.turn.unlock();
}
