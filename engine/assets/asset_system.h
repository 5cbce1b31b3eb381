#pragma once
// The asset module: content the game loads by address (AssetSystem, here) or by built-in path (Resources,
// resources.h).
//
// AssetSystem loads item pictures and data by address ("Pattern_12", "Frame_3") from content bundles. The
// manifest (asset_manifest.h) says which bundle holds an address and what that bundle's size and SHA-256
// are; local bundles ship with the game, remote ones are downloaded from the content URL on first use,
// checked against the manifest and kept in the cache folder (bundle_store.h). Reading, downloading,
// checking and PNG decoding happen on worker threads; the main loop's pump (installed by the Engine in the
// EarlyUpdate phase) uploads decoded pictures to the GPU within a small time budget per frame and completes
// the operations, so a routine can simply wait:
//
//     auto op = eng::AssetSystem::LoadAsync("Frame_3");
//     co_await op;                                  // a later frame, always
//     if (auto sprite = op->sprite()) image->sprite = sprite; else ShowNetworkError();
//     ...
//     eng::AssetSystem::Release("Frame_3");         // once per successful load
//
//     auto size = eng::AssetSystem::GetDownloadSize("Frame_3");
//     co_await size;
//     if (size->bytesToDownload() > 0) ShowLoading();
//
// Reference counts: every LoadAsync that completes with an asset adds one reference to its address, and
// Release removes one. While the count is above 0 the system keeps the asset, and later loads of the
// address answer from memory; at 0 it lets go (the texture is freed once nobody else holds the sprite).
// Loads of one address that overlap share one load and complete on the same frame with the same asset.
//
// Content layout (the content generator writes it; every path can be set in AssetSystemOptions):
//
//     <content root>/manifest.json      the manifest
//     <content root>/bundles/           local bundles
//     <content root>/remote/            remote bundles as the server holds them (the default content URL is
//                                       this folder as a file:// URL, so a build works offline)
//     <data folder>/cache/              downloaded remote bundles
//
// Pictures are refused before decoding when their PNG header declares more than the address's size limit
// (SetPictureSizeLimit), so a small bundle cannot make the game spend gigabytes on pixels.
//
// The default content root is "<folder of the executable>/../content/". Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/asset_manifest.h"
#include "engine/assets/asset_operation.h"

namespace eng {

class TextureUploader;

struct AssetSystemOptions {
    /// Folder holding manifest.json, bundles/ and remote/ ("" = <exe folder>/../content/).
    std::string contentRoot;
    /// "" = <content root>/manifest.json.
    std::string manifestPath;
    /// Gives the manifest (the engine reads it on another core while the window opens, and this waits for
    /// that); empty: Configure reads manifestPath itself.
    std::function<std::optional<AssetManifest>()> readManifest;
    /// "" = <content root>/bundles/.
    std::string localBundleFolder;
    /// Base URL of the remote bundles: http://, https:// or file:// ("" = <content root>/remote/ as file://).
    std::string contentUrl;
    /// "" = <data folder>/cache/.
    std::string cacheFolder;
    /// No downloads at all; Reachability reports no internet.
    bool offline = false;
    /// Threads that read, download and decode.
    int workerThreads = 2;
    /// Main-thread time per frame for GPU uploads; at least one strip of rows goes up per frame regardless.
    double uploadBudgetMs = 1.0;
    /// Puts pictures on the GPU from a thread of its own (outside lockstep); without one they go up on the
    /// main thread a strip of rows at a time within uploadBudgetMs.
    std::shared_ptr<TextureUploader> uploader;
    /// Loads complete at frames the load itself decides, not when the machine gets round to them (runs on a
    /// fixed time step: the same script gives the same frames under any load). A load started on frame F
    /// completes on frame F + LockstepFrames(bytes it downloads); at that frame's pump the main loop waits
    /// for the worker if it is not done, and a result that came earlier waits for its frame.
    bool lockstep = false;
    /// A download that receives nothing for this long fails as a stalled server.
    long downloadStallSeconds = 15;
};

/// The largest picture an address may declare in its PNG header.
struct PictureSizeLimit {
    int maxWidth = 4096;
    int maxHeight = 4096;
};

class AssetSystem {
public:
    /// Sets the system up (again): reads the manifest, starts the workers, points Reachability at the content
    /// URL. Returns false (one log line) when the manifest is missing or bad: the system then runs with an
    /// empty manifest, so every load completes with nothing.
    static bool Configure(const AssetSystemOptions& options = {});
    /// Stops the workers, completes every pending operation with nothing and drops every asset. Needs the GL
    /// context still current when pictures were loaded.
    static void Shutdown();
    static bool IsConfigured();

    /// Starts (or joins) the load of `address`. Completes on a later frame with the asset or with nothing.
    static std::shared_ptr<AssetOperation> LoadAsync(const std::string& address);
    /// Completes on a later frame with the bytes the address still has to download (0 when its bundle is
    /// local or cached, or for an unknown address).
    static std::shared_ptr<DownloadSizeOperation> GetDownloadSize(const std::string& address);
    /// Removes one reference to `address` (see the header paragraph); a release without a reference logs.
    static void Release(const std::string& address);

    /// References held on `address` (0 when not loaded).
    static int ReferenceCount(const std::string& address);
    /// True when the manifest lists `address`.
    static bool HasAddress(const std::string& address);
    /// Loads still waiting for their bundle, decoding or upload.
    static size_t PendingLoads();
    /// Operations not completed yet (loads, including those answered from memory, and download sizes);
    /// 0 once every load started so far has completed.
    static size_t PendingOperations();

    /// Frames a lockstep load takes: kLockstepLoadFrames, plus one per kLockstepBytesPerFrame it downloads.
    static constexpr uint64_t kLockstepLoadFrames = 2;
    static constexpr uint64_t kLockstepBytesPerFrame = 64 * 1024;
    static uint64_t LockstepFrames(uint64_t downloadBytes);

    /// Runs `job` on the system's worker threads (CPU work the main loop must not wait for, such as PNG
    /// encoding); false, and the job not run, when the system is not configured. Any thread.
    static bool PostWork(std::function<void()> job);

    /// Pictures of addresses that start with `addressPrefix` + "_" may declare at most `limit` in their PNG
    /// header; the size is read from the header before anything is decoded, and a larger picture fails its
    /// load (one log line). Every other picture: PictureSizeLimit's default. Kept across Configure.
    static void SetPictureSizeLimit(const std::string& addressPrefix, PictureSizeLimit limit);
    /// The limit that applies to `address`.
    static PictureSizeLimit PictureSizeLimitOf(const std::string& address);

    /// One frame of main-thread work: uploads decoded pictures and completes due operations.
    static void Pump();
    /// The name the Engine installs Pump under in the player loop.
    static constexpr const char* kLoopSystemName = "assets";

    /// "<folder of the executable>/../content/".
    static std::string DefaultContentRoot();
};

} // namespace eng
