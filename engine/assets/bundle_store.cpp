/*
 * Serves verified bundles to several threads at once. Get answers from a short list of recent
 * bundles, else waits for a load of the same name already running, else runs Resolve itself and
 * publishes the result to the waiters. Resolve picks the source and sends the bytes through Check,
 * whether they come from disk or the network. The mutex guards the list, the in-flight map and its
 * records, but is not held during Resolve, so different bundles can load in parallel.
 */
#include "engine/assets/bundle_store.h"

#include <sys/stat.h>

#include "engine/assets/sha256.h"
#include "engine/base/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/reachability.h"

namespace eng {
namespace {

std::string ParentFolder(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

// downloader_ reads the options_ member because the parameter has already been moved from; this
// relies on options_ being declared before downloader_.
BundleStore::BundleStore(BundleStoreOptions options) : options_(std::move(options)), downloader_(options_.downloader) {}

std::string BundleStore::CachePath(const BundleInfo& info) const {
    return DataFolder::Join(options_.cacheFolder, info.file);
}

bool BundleStore::IsCached(const BundleInfo& info) const {
    if (info.location != BundleLocation::Remote) return false;
    struct stat st {};
    return ::stat(CachePath(info).c_str(), &st) == 0 && S_ISREG(st.st_mode) && uint64_t(st.st_size) == info.size;
}

std::shared_ptr<const Bundle> BundleStore::Get(const BundleInfo& info) {
    std::shared_ptr<InFlight> mine;
    {
        std::unique_lock lock(mutex_);
        for (auto it = recent_.begin(); it != recent_.end(); ++it)
            if (it->first == info.name) {
                // splice relinks the node at the front without copying it, which keeps the list
                // ordered by last use.
                recent_.splice(recent_.begin(), recent_, it);
                return recent_.front().second;
            }
        if (auto it = inFlight_.find(info.name); it != inFlight_.end()) {
            // This copy keeps the record alive after the loading thread erases it from the map.
            std::shared_ptr<InFlight> shared = it->second;
            // One condition variable serves every bundle, so a wake-up may be for another name;
            // the predicate sends such a thread back to waiting.
            resolved_.wait(lock, [&] { return shared->done; });
            return shared->bundle;
        }
        mine = std::make_shared<InFlight>();
        inFlight_.emplace(info.name, mine);
    }
    std::shared_ptr<const Bundle> bundle = Resolve(info);
    {
        std::lock_guard lock(mutex_);
        mine->bundle = bundle;
        mine->done = true;
        // Erasing and adding to the recent list under one lock leaves no gap in which another
        // caller could miss both and load again. A failure is handed to the current waiters but
        // not remembered, so the next Get tries afresh.
        inFlight_.erase(info.name);
        if (bundle && options_.keepRecent > 0) {
            recent_.emplace_front(info.name, bundle);
            // One entry was added, so one removal restores the limit. Callers still holding the
            // dropped bundle keep it alive through their shared_ptr.
            if (recent_.size() > options_.keepRecent) recent_.pop_back();
        }
    }
    resolved_.notify_all();
    return bundle;
}

std::shared_ptr<const Bundle> BundleStore::Check(std::vector<uint8_t> bytes, const BundleInfo& info,
                                                 const char* source) {
    // The cheap size test comes first, so a file of the wrong length is never hashed.
    if (bytes.size() != info.size) {
        Log::Warning("bundle %s (%s) rejected: %zu bytes, the manifest says %llu", info.name.c_str(), source,
                     bytes.size(), static_cast<unsigned long long>(info.size));
        return nullptr;
    }
    if (Sha256::HexOf(bytes) != info.sha256) {
        Log::Warning("bundle %s (%s) rejected: its SHA-256 differs from the manifest's", info.name.c_str(), source);
        return nullptr;
    }
    auto parsed = Bundle::Parse(std::move(bytes), info.name + " (" + source + ")");
    if (!parsed) return nullptr;
    return std::make_shared<const Bundle>(std::move(*parsed));
}

std::shared_ptr<const Bundle> BundleStore::Resolve(const BundleInfo& info) {
    // Read one byte more than expected, so that an oversized file fails the size check instead of the read.
    const size_t readCap = size_t(info.size) + 1;
    if (info.location == BundleLocation::Local) {
        const std::string path = DataFolder::Join(options_.localFolder, info.file);
        auto bytes = Files::ReadAllBytes(path, readCap);
        if (!bytes) {
            Log::Warning("bundle %s: cannot read %s", info.name.c_str(), path.c_str());
            return nullptr;
        }
        return Check(std::move(*bytes), info, "local");
    }

    const std::string cachePath = CachePath(info);
    if (Files::Exists(cachePath)) {
        if (auto bytes = Files::ReadAllBytes(cachePath, readCap))
            if (auto bundle = Check(std::move(*bytes), info, "cached")) return bundle;
        // A damaged cache file is of no use to anyone: remove it and fetch the bundle again.
        Files::Delete(cachePath);
    }
    // Tested only after the cache, so cached bundles still load offline.
    if (Reachability::IsOffline()) {
        Log::Warning("bundle %s is not cached and the game is offline", info.name.c_str());
        return nullptr;
    }
    if (cancelled_) return nullptr;
    const std::string url = Downloader::JoinUrl(options_.contentUrl, info.file);
    // Passing the flag's address lets a Cancel from another thread reach a download already
    // running.
    DownloadResult download = downloader_.Fetch(url, size_t(info.size), &cancelled_);
    if (!download.ok) {
        Log::Warning("bundle %s: download failed: %s", info.name.c_str(), download.error.c_str());
        return nullptr;
    }
    // Checked and parsed before it is written: a bad download never reaches the cache.
    auto bundle = Check(std::move(download.bytes), info, "downloaded");
    if (!bundle) return nullptr;
    // The bytes come from the parsed bundle because Check took over the download's buffer. A
    // failed write costs only the cached copy; the caller still gets the bundle.
    if (!Files::CreateDirectories(ParentFolder(cachePath)) || !Files::WriteAllBytes(cachePath, bundle->bytes()))
        Log::Warning("bundle %s: cannot write it to the cache (it is used from memory)", info.name.c_str());
    return bundle;
}

} // namespace eng
