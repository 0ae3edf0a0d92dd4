/*
 * Reads whole files and replaces them atomically on POSIX. A replacement follows a symbolic link
 * to its target and writes the contents to a uniquely named temporary in the same folder. It
 * copies the old file's permission bits, flushes to disk, renames the temporary over the target
 * and syncs the folder. Temporary names carry the target's name, the process number and two
 * counters, so leftovers of dead or long-idle writers are recognised and removed before each
 * write. Filesystem calls take an error_code, and failures come back as false, a status or an
 * empty path.
 */
#include "services/atomic_file.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask, as for any new file
// Covers setuid, setgid and sticky as well as the read, write and execute bits.
constexpr mode_t kPermissionBits = 07777;
// After this many names are found already taken, CreateTemporary gives up.
constexpr int kTemporaryNameAttempts = 100;
constexpr std::string_view kTemporaryMark = ".tmp-";
// A replacement takes milliseconds; a temporary this old belongs to no live write,
// even when its process number has since been taken by another process.
constexpr auto kStaleTemporaryAge = std::chrono::minutes(10);

// Closes the descriptor on every early return.
class FileDescriptor {
public:
    // Owns one descriptor, with -1 meaning none. Close may be called early to learn its result,
    // after which the destructor does nothing.
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // The descriptor is marked closed even when close fails, so it is never closed twice.
    bool Close() {
        if (fd_ < 0) return true;
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        return closed;
    }

private:
    int fd_;
};

// write may take fewer bytes than asked, so the remainder is retried. EINTR repeats the call, and
// any other error gives false.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Writing through a symbolic link must keep the link, so the real file is replaced.
std::filesystem::path ResolveLink(const std::filesystem::path& file) {
    // canonical follows the whole chain of links to the final file. If that fails, as with a
    // dangling link, the link path itself is used, and the rename then replaces the link.
    std::error_code error;
    if (!std::filesystem::is_symlink(file, error)) return file;
    std::filesystem::path target = std::filesystem::canonical(file, error);
    return error ? file : target;
}

// For settings.ini the prefix is ".settings.ini.tmp-", a hidden name in the same folder.
std::string TemporaryPrefix(const std::filesystem::path& file) {
    return "." + file.filename().string() + std::string(kTemporaryMark);
}

// The static counter rises on every call, so names differ between writes of one process as well as
// between attempts. Process 4321's third call on attempt 1 gives ".settings.ini.tmp-4321-3-1".
std::filesystem::path TemporaryName(const std::filesystem::path& file, int attempt) {
    static unsigned counter = 0;
    ++counter;
    std::string name = TemporaryPrefix(file) + std::to_string(::getpid()) + "-" + std::to_string(counter) + "-" +
                       std::to_string(attempt);
    return file.parent_path() / name;
}

// Parses an unsigned decimal at the front and consumes it from text, which is passed by reference.
// A missing or too-large number gives none and leaves text as it was.
std::optional<unsigned> LeadingNumber(std::string_view& text) {
    unsigned value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || stop == text.data()) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(stop - text.data()));
    return value;
}

// The writer's process number when the name is exactly one of our temporaries.
std::optional<pid_t> WriterOfTemporary(std::string_view name, std::string_view prefix) {
    // Only prefix, number, dash, number, dash, number with nothing after is accepted.
    // ".a.tmp-4321-3-1" gives 4321, while ".a.tmp-4321-3" gives none. Zero is refused because kill
    // treats 0 as the caller's process group.
    if (!name.starts_with(prefix)) return std::nullopt;
    name.remove_prefix(prefix.size());
    const auto pid = LeadingNumber(name);
    for (int part = 0; part < 2; ++part) {
        if (!name.starts_with('-')) return std::nullopt;
        name.remove_prefix(1);
        if (!LeadingNumber(name)) return std::nullopt;
    }
    if (!pid || !name.empty() || *pid == 0 || *pid > static_cast<unsigned>(std::numeric_limits<pid_t>::max()))
        return std::nullopt;
    return static_cast<pid_t>(*pid);
}

// Signal 0 sends nothing and only checks. Success, or EPERM (the process exists under another
// user), means it is alive.
bool ProcessRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// Only plain files, not links, qualify. A temporary of an exited process is stale at once; one of
// this process or of a running one only after ten minutes untouched. One whose modification time
// cannot be read is kept.
bool IsStale(const std::filesystem::directory_entry& entry, pid_t writer) {
    std::error_code error;
    if (!entry.is_regular_file(error) || entry.is_symlink(error)) return false;
    if (writer != ::getpid() && !ProcessRuns(writer)) return true;
    const auto modified = entry.last_write_time(error);
    return !error && std::filesystem::file_time_type::clock::now() - modified > kStaleTemporaryAge;
}

std::filesystem::path ResolvedAbsolute(const std::filesystem::path& requested, std::error_code& error) {
    return std::filesystem::absolute(ResolveLink(requested), error);
}

// Opens a fresh temporary file beside the target, never reusing an existing name.
int CreateTemporary(const std::filesystem::path& file, std::filesystem::path& temporary) {
    // O_EXCL makes open fail with EEXIST rather than reuse an existing file, and only that error
    // tries another name. Any other failure returns -1 at once.
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        temporary = TemporaryName(file, attempt);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Makes the rename itself durable; a folder that cannot be synced is no reason to fail.
void SyncFolder(const std::filesystem::path& folder) {
    // O_DIRECTORY refuses anything that is not a folder.
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.IsOpen()) ::fsync(dir.Get());
}

}  // namespace

// A missing file or missing folder gives Missing. Any other open failure, a non-regular file or a
// read error gives Failed, with bytes emptied. Reading goes in 8192-byte chunks until end of file,
// retrying on EINTR.
FileContents ReadWholeFile(const std::filesystem::path& file) {
    FileContents result;
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.IsOpen()) {
        result.status = (errno == ENOENT || errno == ENOTDIR) ? FileReadStatus::Missing : FileReadStatus::Failed;
        return result;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = FileReadStatus::Failed;
        return result;
    }
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            result.status = FileReadStatus::Failed;
            result.bytes.clear();
            return result;
        }
        if (got == 0) break;
        result.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    result.status = FileReadStatus::Read;
    return result;
}

// Only the target's own folder is scanned, for names carrying its prefix. A directory error ends
// the scan quietly, and the count removed so far is returned.
int RemoveStaleTemporaries(const std::filesystem::path& requested) {
    std::error_code error;
    const std::filesystem::path file = ResolvedAbsolute(requested, error);
    if (error) return 0;
    const std::string prefix = TemporaryPrefix(file);
    int removed = 0;
    std::filesystem::directory_iterator entries(file.parent_path(), error);
    // increment with an error_code stops the loop on failure instead of throwing.
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const auto writer = WriterOfTemporary(entries->path().filename().string(), prefix);
        if (writer && IsStale(*entries, *writer) && ::unlink(entries->path().c_str()) == 0) ++removed;
    }
    return removed;
}

// An empty path means the requested path could not be resolved.
std::filesystem::path FolderOfReplacement(const std::filesystem::path& requested) {
    std::error_code error;
    const std::filesystem::path file = ResolvedAbsolute(requested, error);
    return error ? std::filesystem::path() : file.parent_path();
}

bool ReplaceFileAtomically(const std::filesystem::path& requested, std::string_view contents) {
    std::error_code error;
    const std::filesystem::path file = ResolvedAbsolute(requested, error);
    if (error) return false;
    const std::filesystem::path folder = file.parent_path();
    // A missing folder is created, so a first write into a new folder succeeds.
    std::filesystem::create_directories(folder, error);
    if (error) return false;
    RemoveStaleTemporaries(file);

    std::filesystem::path temporary;
    FileDescriptor fd(CreateTemporary(file, temporary));
    if (!fd.IsOpen()) return false;

    struct stat oldInfo {};
    // The mode is copied only when a regular file already exists. A new file keeps 0666 narrowed
    // by the umask.
    const bool keepMode = ::stat(file.c_str(), &oldInfo) == 0 && S_ISREG(oldInfo.st_mode);
    bool ok = !keepMode || ::fchmod(fd.Get(), oldInfo.st_mode & kPermissionBits) == 0;
    ok = ok && WriteAll(fd.Get(), contents);
    // fsync before rename puts the new contents on disk before the name points at them, so a crash
    // leaves either the old file or the complete new one.
    ok = ok && ::fsync(fd.Get()) == 0;
    // Close runs even after an earlier failure, so the descriptor is always released, and its
    // result counts toward success.
    ok = fd.Close() && ok;
    // Within one folder, rename swaps the target for the temporary in a single step.
    ok = ok && ::rename(temporary.c_str(), file.c_str()) == 0;
    // On any failure the temporary is unlinked and the target is left as it was.
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}
