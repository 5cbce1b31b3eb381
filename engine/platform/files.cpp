/*
 * Reads, writes, deletes and lists files through POSIX calls and std::filesystem, reporting file
 * errors by return value. Both read functions share one template that loads a regular file up to a
 * cap, and both write functions share one routine that fills a temporary file and renames it over
 * the target. The listing by age builds on the plain listing and then sorts by time stamp. The
 * only state kept between calls is an atomic counter that numbers the temporary files.
 */
#include "engine/platform/files.h"

#include "engine/base/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <tuple>

namespace eng {
namespace {

/// Owns a POSIX file descriptor.
class UniqueFd {
public:
    explicit UniqueFd(int fd) : fd(fd) {}
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() {
        if (fd >= 0) ::close(fd);
    }
    int Get() const { return fd; }
    /// Closes now and reports the result (close can report a delayed write error).
    bool Close() {
        // The descriptor counts as gone even when close fails, so the destructor must not close
        // the number again: another thread may already have been given it.
        const int result = ::close(fd);
        fd = -1;
        return result == 0;
    }

private:
    int fd = -1;
};

bool IsMissingError(int error) {
    return error == ENOENT || error == ENOTDIR;
}

template <typename Buffer> std::optional<Buffer> ReadAll(const std::string& path, size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer (it is refused below as not a regular file).
    UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.Get() < 0) {
        if (!IsMissingError(errno)) Log::Warning("Files: cannot open %s: %s", path.c_str(), std::strerror(errno));
        return std::nullopt;
    }
    struct stat info {};
    // Asking the open descriptor rather than the path makes sure that the checked file is the one
    // read, even if the name is replaced meanwhile.
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        Log::Warning("Files: %s is not a regular file", path.c_str());
        return std::nullopt;
    }
    if (static_cast<uint64_t>(info.st_size) > maxBytes) {
        Log::Warning("Files: %s is too large (%lld bytes, limit %zu)", path.c_str(),
                     static_cast<long long>(info.st_size), maxBytes);
        return std::nullopt;
    }
    // The size is only a hint: the file may grow while it is read, so the cap is checked on what is read.
    const size_t cap = maxBytes == SIZE_MAX ? maxBytes : maxBytes + 1; // one byte more shows "too large"
    Buffer buffer;
    // The spare byte lets the end be found without growing: a 10-byte file gets 11 bytes, the
    // first read normally fills 10 and the second asks for 1 and gets 0.
    buffer.resize(static_cast<size_t>(info.st_size) + 1);
    size_t total = 0;
    while (true) {
        if (total == buffer.size()) {
            if (total > maxBytes) {
                Log::Warning("Files: %s is too large (limit %zu bytes)", path.c_str(), maxBytes);
                return std::nullopt;
            }
            // The buffer grows by at least 64 KiB, later doubling, up to the cap: 11 full bytes
            // become 65547, then 131094. It must grow, as a read of zero bytes would return 0 like
            // the end of the file.
            buffer.resize(std::min(cap, total + std::max<size_t>(total, 64 * 1024)));
        }
        const ssize_t got = ::read(file.Get(), buffer.data() + total, buffer.size() - total);
        if (got < 0) {
            if (errno == EINTR) continue;
            Log::Warning("Files: cannot read %s: %s", path.c_str(), std::strerror(errno));
            return std::nullopt;
        }
        if (got == 0) break;
        total += static_cast<size_t>(got);
    }
    if (total > maxBytes) {
        Log::Warning("Files: %s is too large (limit %zu bytes)", path.c_str(), maxBytes);
        return std::nullopt;
    }
    buffer.resize(total);
    return buffer;
}

// write may take fewer bytes than offered, so the loop moves on by what was taken until nothing is
// left. On failure errno stays as write set it, for the caller's log line.
bool WriteFully(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

void SyncFolder(const std::string& folder) {
    UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get()); // makes the rename itself durable; some file systems refuse, harmless
}

std::atomic<uint64_t> gTempCounter{0};

bool WriteAtomically(const std::string& path, const uint8_t* data, size_t size) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") {
        Log::Warning("Files: cannot write %s: not a file name", path.c_str());
        return false;
    }
    // Hidden temporary name in the same folder (rename only replaces atomically within one file system).
    const std::string prefix = folder + "/." + name.substr(0, 200) + ".tmp-" + std::to_string(::getpid()) + "-";
    // The name was cut to 200 bytes so that the dot, the suffix, the process id and the counter
    // still fit into the 255 bytes that Linux file systems commonly allow.
    std::string temp;
    int fd = -1;
    // Names look like "saves/.a.txt.tmp-4021-0". O_EXCL refuses one that exists, for instance left
    // behind by a crash, and the loop then tries the next number; another error ends it at once,
    // with errno kept for the log.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = prefix + std::to_string(gTempCounter.fetch_add(1));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        Log::Warning("Files: cannot write %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    UniqueFd file(fd);
    // The order matters: the data has to be on disk before the rename, or a crash could leave the
    // target's name on an incomplete file. step records the call that failed, for the log.
    const char* step = "write";
    bool ok = WriteFully(file.Get(), data, size);
    if (ok) {
        step = "fsync";
        ok = ::fsync(file.Get()) == 0;
    }
    if (ok) {
        step = "close";
        ok = file.Close();
    }
    if (ok) {
        step = "rename";
        ok = ::rename(temp.c_str(), path.c_str()) == 0;
    }
    if (!ok) {
        // Saved first because unlink may change errno.
        const int error = errno;
        ::unlink(temp.c_str());
        Log::Warning("Files: cannot write %s (%s): %s", path.c_str(), step, std::strerror(error));
        return false;
    }
    SyncFolder(folder);
    return true;
}

std::string ChildPath(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

} // namespace

bool Files::Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool Files::IsDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::optional<std::vector<uint8_t>> Files::ReadAllBytes(const std::string& path, size_t maxBytes) {
    return ReadAll<std::vector<uint8_t>>(path, maxBytes);
}

std::optional<std::string> Files::ReadAllText(const std::string& path, size_t maxBytes) {
    return ReadAll<std::string>(path, maxBytes);
}

bool Files::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes) {
    return WriteAtomically(path, bytes.data(), bytes.size());
}

bool Files::WriteAllText(const std::string& path, std::string_view text) {
    return WriteAtomically(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

bool Files::Delete(const std::string& path) {
    struct stat info {};
    // lstat looks at a symbolic link itself, so a link is removed and not its target, even when it
    // points to a folder. A missing file returns false without a log line.
    if (::lstat(path.c_str(), &info) != 0) return false;
    if (S_ISDIR(info.st_mode)) {
        Log::Warning("Files: not deleting %s: it is a folder", path.c_str());
        return false;
    }
    if (::unlink(path.c_str()) != 0) {
        Log::Warning("Files: cannot delete %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

bool Files::CreateDirectories(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (IsDirectory(path)) return true;
    Log::Warning("Files: cannot create folder %s: %s", path.c_str(), ec ? ec.message().c_str() : "not a folder");
    return false;
}

std::vector<std::string> Files::ListFolder(const std::string& path, ListKind kind) {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(path, ec);
    // increment(ec) stands in for ++, which would throw on an error; a missing folder already sets
    // ec on opening, so the loop is skipped.
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        std::error_code typeError;
        // Both tests follow symbolic links. Sockets, FIFOs and links without a target are neither
        // file nor folder and are left out whatever the kind.
        const bool isFile = it->is_regular_file(typeError);
        const bool isFolder = !isFile && it->is_directory(typeError);
        if ((isFile && kind != ListKind::Folders) || (isFolder && kind != ListKind::Files)) {
            names.push_back(std::move(name));
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Files::ListFolderByCreationTime(const std::string& path) {
    struct Entry {
        int64_t seconds = 0;
        uint32_t nanoseconds = 0;
        std::string name;
    };
    std::vector<Entry> entries;
    for (std::string& name : ListFolder(path, ListKind::Files)) {
        Entry entry;
        const std::string full = ChildPath(path, name);
#ifdef STATX_BTIME
        // Where STATX_BTIME is defined, the block after #endif is the else of this test; elsewhere
        // it runs for each file by itself.
        struct statx info {};
        if (::statx(AT_FDCWD, full.c_str(), AT_STATX_SYNC_AS_STAT, STATX_BTIME | STATX_MTIME, &info) == 0) {
            // stx_mask tells which times were really filled in; a file system without birth times
            // leaves that bit clear.
            const statx_timestamp& time = (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_mtime;
            entry.seconds = time.tv_sec;
            entry.nanoseconds = time.tv_nsec;
        } else
#endif
        { // no birth time on this system (the browser's file system): the last change stands in for it
            struct stat fallback {};
            if (::stat(full.c_str(), &fallback) != 0) continue; // removed while listing
            entry.seconds = fallback.st_mtim.tv_sec;
            entry.nanoseconds = static_cast<uint32_t>(fallback.st_mtim.tv_nsec);
        }
        entry.name = std::move(name);
        entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.seconds, a.nanoseconds, a.name) < std::tie(b.seconds, b.nanoseconds, b.name);
    });
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (Entry& entry : entries)
        names.push_back(std::move(entry.name));
    return names;
}

} // namespace eng
