#pragma once
// BundleStore: turns a manifest's BundleInfo into a checked, parsed Bundle, for the asset system's worker
// threads. A local bundle is read from the bundle folder; a remote one from the cache folder, or else
// downloaded from the content URL and then written to the cache atomically. Every file, whatever its
// source, must have the manifest's size and SHA-256 before it is parsed; a cached file that fails is
// deleted (and fetched again), a download that fails is never written. Failures give nullptr and one log
// line.
//
// Concurrent requests for one bundle share one read or download; the last few bundles used stay parsed in
// memory so that loading several addresses of one bundle reads it once. Thread-safe.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/assets/asset_manifest.h"
#include "engine/assets/bundle.h"
#include "engine/assets/downloader.h"

namespace eng {

struct BundleStoreOptions {
    /// Folder of the local bundles (with a trailing "/").
    std::string localFolder;
    /// Folder of the cached remote bundles (created when needed).
    std::string cacheFolder;
    /// Base URL of the remote bundles.
    std::string contentUrl;
    /// How many parsed bundles stay in memory after use.
    size_t keepRecent = 4;
    DownloaderOptions downloader;
};

class BundleStore {
public:
    explicit BundleStore(BundleStoreOptions options);

    /// The checked bundle, or nullptr (one log line). Blocks the calling thread while reading or downloading.
    std::shared_ptr<const Bundle> Get(const BundleInfo& info);
    /// True when a remote bundle's file is in the cache with the manifest's size (not hash-checked here).
    bool IsCached(const BundleInfo& info) const;
    /// The cache file of a remote bundle.
    std::string CachePath(const BundleInfo& info) const;
    /// Stops downloads in progress (they fail as cancelled) and every later one.
    void Cancel() { cancelled_ = true; }
    const BundleStoreOptions& options() const { return options_; }
    const Downloader& downloader() const { return downloader_; }

private:
    struct InFlight {
        bool done = false;
        std::shared_ptr<const Bundle> bundle;
    };

    std::shared_ptr<const Bundle> Resolve(const BundleInfo& info);
    std::shared_ptr<const Bundle> Check(std::vector<uint8_t> bytes, const BundleInfo& info, const char* source);

    BundleStoreOptions options_;
    Downloader downloader_;
    std::atomic<bool> cancelled_ = false;
    std::mutex mutex_;
    std::condition_variable resolved_;
    std::unordered_map<std::string, std::shared_ptr<InFlight>> inFlight_;
    std::list<std::pair<std::string, std::shared_ptr<const Bundle>>> recent_; // most recent first
};

} // namespace eng
