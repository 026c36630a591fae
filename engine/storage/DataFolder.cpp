#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kFolderName = "citydrive";

std::mutex g_mutex;
std::filesystem::path g_path;  // empty until first use or SetPath
int g_lockFd = -1;             // the open lock file while this process holds a folder
std::filesystem::path g_locked;

std::string Reason(int error) { return std::generic_category().message(error); }

void CreateFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::Error(fmt::format("DataFolder: cannot create {}: {}", folder.string(), ec.message()));
}

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return {};
}

// Writes all of `bytes`, riding over short writes and interrupted calls.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Makes the rename itself durable: without it a crash can bring back the old directory entry.
bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

const std::filesystem::path& DataFolder::Path() {
    std::lock_guard lock(g_mutex);
    if (g_path.empty()) {
        g_path = DefaultPath();
        CreateFolder(g_path);
    }
    return g_path;
}

void DataFolder::SetPath(const std::filesystem::path& folder) {
    std::error_code ec;
    // Absolute, so a later change of working folder cannot move the player's data.
    std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    if (ec) absolute = folder;
    std::lock_guard lock(g_mutex);
    g_path = absolute;
    CreateFolder(g_path);
}

std::filesystem::path DataFolder::DefaultPath() {
    // The base-directory rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / kFolderName;
    const std::filesystem::path home = HomeFolder();
    if (!home.empty()) return home / ".local" / "share" / kFolderName;
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    Log::Warning("DataFolder: no home folder; the game's data goes to the temporary folder");
    return (ec ? std::filesystem::path("/tmp") : temp) / kFolderName;
}

std::filesystem::path DataFolder::File(std::string_view name) {
    // Names come from game code but also from stored and remote values: one that could reach outside
    // the folder (or name the folder itself) is refused rather than cleaned up.
    const bool refused = name.empty() || name == "." || name.find("..") != std::string_view::npos ||
                         name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos;
    if (refused) {
        // Quoted and escaped: the name may hold control characters or a NUL.
        Log::Error(fmt::format("DataFolder: refused file name {:?}: it must be a plain name inside the data folder",
                               name));
        return {};
    }
    return Path() / std::filesystem::path(name);
}

std::optional<std::string> DataFolder::Read(const std::filesystem::path& file) {
    if (file.empty()) return std::nullopt;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) Log::Error(fmt::format("DataFolder: cannot read {}: {}", file.string(), Reason(errno)));
        return std::nullopt;
    }
    std::string bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        bytes.reserve(static_cast<size_t>(info.st_size));
    } else {
        Log::Error(fmt::format("DataFolder: {} is not a regular file", file.string()));
        ::close(fd);
        return std::nullopt;
    }
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            Log::Error(fmt::format("DataFolder: cannot read {}: {}", file.string(), Reason(errno)));
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

bool DataFolder::WriteAtomic(const std::filesystem::path& file, std::string_view bytes) {
    if (file.empty() || !file.has_filename()) {
        Log::Error(fmt::format("DataFolder: cannot write \"{}\": no file name", file.string()));
        return false;
    }
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    // The temp file sits beside the target so the rename never crosses file systems; the leading dot
    // keeps it out of listings, and a crash before the rename leaves only this, never a torn target.
    // Appended piece by piece: GCC 12 at -O3 gives a false -Wrestrict on "." + name + "...".
    std::string tempName(".");
    tempName.append(file.filename().string()).append(".tmp-XXXXXX");
    std::string temp = (folder / tempName).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::Error(fmt::format("DataFolder: cannot write {}: {}", file.string(), Reason(errno)));
        return false;
    }
    const char* step = nullptr;
    if (!WriteAll(fd, bytes)) step = "write";
    else if (::fsync(fd) != 0) step = "sync";
    int error = step ? errno : 0;
    if (::close(fd) != 0 && !step) {
        step = "close";
        error = errno;
    }
    if (!step && ::rename(temp.c_str(), file.c_str()) != 0) {
        step = "replace";
        error = errno;
    }
    if (step) {
        ::unlink(temp.c_str());
        Log::Error(fmt::format("DataFolder: cannot {} {}: {}; the previous file is kept", step, file.string(),
                               Reason(error)));
        return false;
    }
    // The new contents are in place and visible; a folder that cannot be synced only makes the
    // replacement less certain to survive a power cut, so it is worth a warning, not a failure.
    if (!SyncFolder(folder))
        Log::Warning(fmt::format("DataFolder: cannot sync folder {}: {}", folder.string(), Reason(errno)));
    return true;
}

bool DataFolder::Exists(const std::filesystem::path& file) {
    if (file.empty()) return false;
    std::error_code ec;
    return std::filesystem::exists(file, ec);
}

bool DataFolder::Delete(const std::filesystem::path& file) {
    if (file.empty()) return false;
    std::error_code ec;
    std::filesystem::remove(file, ec);
    if (ec) Log::Error(fmt::format("DataFolder: cannot delete {}: {}", file.string(), ec.message()));
    return !std::filesystem::exists(file, ec) && !ec;
}

bool DataFolder::Lock(std::string* why) {
    const std::filesystem::path folder = Path();
    std::lock_guard lock(g_mutex);
    if (g_lockFd >= 0 && g_locked == folder) return true;
    const std::filesystem::path file = folder / "citydrive.lock";
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (why) *why = fmt::format("the data folder {} cannot be locked: {}", folder.string(), Reason(errno));
        return false;
    }
    // flock, not fcntl: it belongs to this open file, so nothing else in the process that opens and
    // closes the same file (a backup copy, a test) can drop it by accident.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        char holder[32] = {};
        const ssize_t n = ::pread(fd, holder, sizeof holder - 1, 0);
        ::close(fd);
        std::string pid = n > 0 ? std::string(holder, static_cast<size_t>(n)) : std::string();
        while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
        if (why) {
            *why = error == EWOULDBLOCK
                       ? fmt::format("the data folder {} is in use by another copy of the game{}; close it first",
                                     folder.string(), pid.empty() ? "" : " (process " + pid + ")")
                       : fmt::format("the data folder {} cannot be locked: {}", folder.string(), Reason(error));
        }
        return false;
    }
    // The holder's process number, for the message a second copy shows.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0)
        Log::Warning(fmt::format("DataFolder: cannot note the process in {}", file.string()));
    if (g_lockFd >= 0) ::close(g_lockFd);
    g_lockFd = fd;
    g_locked = folder;
    return true;
}

}  // namespace engine
