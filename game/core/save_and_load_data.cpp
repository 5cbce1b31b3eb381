#include "game/core/save_and_load_data.h"

#include <filesystem>
#include <mutex>
#include <unordered_set>

#include "engine/base/log.h"
#include "engine/platform/background_writer.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"

namespace game {
namespace {

// The data files are a few kilobytes; anything far larger is not one of ours.
constexpr size_t kMaxDataFileBytes = size_t(16) << 20;

// The mutex guards only the set of paths; no file work happens while it is held.
struct Writer {
    eng::BackgroundWriter writer;
    std::mutex mutex;
    // Paths with a write asked for since the last Flush: a read of one of them waits for the writer first.
    std::unordered_set<std::string> unflushed;

    void FlushIfPending(const std::string& path) {
        bool pending = false;
        {
            std::lock_guard lock(mutex);
            pending = unflushed.count(path) != 0;
        }
        // Called after the lock's scope has ended, because FlushAll takes the same non-recursive
        // mutex and would deadlock otherwise.
        if (pending) FlushAll();
    }
    void FlushAll() {
        std::unordered_set<std::string> done;
        {
            std::lock_guard lock(mutex);
            // The set is emptied before the flush, not after: a path added meanwhile stays listed,
            // costing at most a needless wait later, whereas clearing afterwards could forget a
            // write still queued.
            done.swap(unflushed);
        }
        writer.Flush();
    }
};

Writer& TheWriter() {
    static Writer writer; // its destructor writes whatever is still queued at exit
    return writer;
}

/// A data file that is there but could not be read: too large for one of ours, a folder, or unreadable.
void ReportUnreadable(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) {
        const uintmax_t size = std::filesystem::file_size(path, ec);
        if (!ec && size > kMaxDataFileBytes) {
            eng::Log::Error("data file %s is too large (%ju bytes, limit %zu); not read", path.c_str(), size,
                            kMaxDataFileBytes);
            return;
        }
    }
    eng::Log::Error("data file %s cannot be read (see the line above); not read", path.c_str());
}

bool IsPlainName(const std::string& name) {
    // The extra "/" test also refuses harmless subfolder paths such as "a/b", so each data file
    // lies directly in the data folder.
    return eng::IsSafeRelativePath(name) && name.find('/') == std::string::npos;
}

} // namespace

std::string SaveAndLoadData::FilePath(const std::string& DataName) {
    if (!IsPlainName(DataName)) return "";
    return eng::DataFolder::Join(eng::DataFolder::Path(), DataName + kExtension);
}

void SaveAndLoadData::SaveJson(const std::string& DataName, const std::string& DataContent) {
    const std::string path = FilePath(DataName);
    if (path.empty()) {
        eng::Log::Error("SaveJson: \"%s\" is not a data name", DataName.c_str());
        return;
    }
    Writer& w = TheWriter();
    {
        std::lock_guard lock(w.mutex);
        // Listed before the write is queued, so a read that follows cannot miss it.
        w.unflushed.insert(path);
    }
    w.writer.Write(path, DataContent);
}

std::string SaveAndLoadData::ReadJson(const std::string& DataName) {
    const std::string path = FilePath(DataName);
    if (!path.empty()) {
        TheWriter().FlushIfPending(path);
        if (auto text = eng::Files::ReadAllText(path, kMaxDataFileBytes)) return *text;
        // A data file that is there but cannot be read is a fault; one not written yet (a first run) is not.
        if (eng::Files::Exists(path)) {
            ReportUnreadable(path);
            return "";
        }
    }
    eng::Log::Info("File not exist: %s%s", DataName.c_str(), kExtension);
    return "";
}

bool SaveAndLoadData::CheckIfFileExist(const std::string& DataName) {
    const std::string path = FilePath(DataName);
    if (path.empty()) return false;
    TheWriter().FlushIfPending(path);
    return eng::Files::Exists(path) && !eng::Files::IsDirectory(path);
}

bool SaveAndLoadData::Delete(const std::string& DataName) {
    const std::string path = FilePath(DataName);
    if (path.empty()) return false;
    TheWriter().FlushIfPending(path);
    if (!eng::Files::Exists(path)) return false;
    if (eng::Files::Delete(path)) return true;
    eng::Log::Error("cannot remove the data file %s", path.c_str());
    return false;
}

std::string SaveAndLoadData::MoveDamagedFileAside(const std::string& DataName) {
    const std::string path = FilePath(DataName);
    if (path.empty()) return "";
    TheWriter().FlushIfPending(path);
    if (!eng::Files::Exists(path)) return "";
    for (int k = 1; k < 1000; ++k) {
        // With N.txt.damaged-1 and -2 present, k = 3 is taken. After 999 occupied names the search
        // gives up and the damaged file stays where it is.
        const std::string aside = path + ".damaged-" + std::to_string(k);
        if (eng::Files::Exists(aside)) continue;
        std::error_code ec;
        // The error_code overload reports a failed rename through `ec` instead of throwing.
        std::filesystem::rename(path, aside, ec);
        if (ec) {
            eng::Log::Error("cannot move the damaged %s aside: %s", path.c_str(), ec.message().c_str());
            return "";
        }
        eng::Log::Warning("%s%s is damaged; kept as %s, starting afresh", DataName.c_str(), kExtension, aside.c_str());
        return aside;
    }
    eng::Log::Error("cannot move the damaged %s aside: too many damaged copies", path.c_str());
    return "";
}

void SaveAndLoadData::Flush() {
    TheWriter().FlushAll();
}

size_t SaveAndLoadData::FailedWrites() {
    return TheWriter().writer.FailedWrites();
}

} // namespace game
