#pragma once
// ReadOnlyFolder: makes a real folder unwritable for this process for the life of the object, also when the
// tests run as root (the permission bits first, then the file system's immutable flag, which root obeys
// too). Ok() is false when neither works here; the test then skips.
//
//     ReadOnlyFolder locked(folder);
//     if (!locked.Ok()) GTEST_SKIP() << "this file system cannot make a folder read-only for root";
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace game::testing {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        namespace fs = std::filesystem;
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        if (!Writable(folder_)) return;
        immutable_ = SetImmutable(folder_, true);
    }
    ~ReadOnlyFolder() {
        if (immutable_) SetImmutable(folder_, false);
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool Ok() const { return !Writable(folder_); }

    static bool Writable(const std::filesystem::path& folder) {
        const std::filesystem::path probe = folder / "probe";
        const bool ok = bool(std::ofstream(probe));
        std::error_code ignored;
        std::filesystem::remove(probe, ignored);
        return ok;
    }

private:
    static bool SetImmutable(const std::filesystem::path& path, bool on) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return ok;
    }

    std::filesystem::path folder_;
    bool immutable_ = false;
};

} // namespace game::testing
