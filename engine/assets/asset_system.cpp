#include "engine/assets/asset_system.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/assets/bundle_store.h"
#include "engine/assets/json_reader.h"
#include "engine/assets/worker_pool.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/reachability.h"
#include "engine/render/png_codec.h"
#include "engine/render/texture_uploader.h"

namespace eng {
namespace {

/// What a worker hands back to the main loop for one address.
struct Decoded {
    std::string address;
    bool ok = false;
    AssetKind kind = AssetKind::Bytes;
    Image image;
    std::vector<uint8_t> bytes;
    nlohmann::json json;
};

/// An operation waiting to be completed on a frame after the one it was made in.
template <class Op, class Result> struct Due {
    std::shared_ptr<Op> op;
    Result result{};
    uint64_t frame = 0;
};

/// Finished worker results, shared by the workers and the main loop.
struct DoneQueue {
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<Decoded> items;
};

/// In lockstep: the frame a load completes at, its place among the loads started before it, and its bundle.
struct Appointment {
    uint64_t frame = 0;
    uint64_t order = 0;
    std::string bundle;
};

// A lockstep wait for a worker that never answers (a hung network) gives up after this long.
constexpr auto kLockstepWaitLimit = std::chrono::seconds(120);

/// A decoded picture whose texture is being filled a strip of rows at a time (wall-clock pacing), so that
/// one large picture never takes a frame's whole upload budget.
struct PictureUpload {
    Decoded decoded;
    std::shared_ptr<Texture> texture;
    int rowsDone = 0;
};

// Rows go up in strips of about this many bytes (a few tenths of a millisecond on a software rasteriser).
constexpr size_t kUploadStripBytes = 256 * 1024;
// Pictures from the uploader that complete in one frame (see SettleUploaded).
constexpr int kUploadedPicturesPerFrame = 4;

struct Resident {
    std::shared_ptr<const Asset> asset;
    int refs = 0;
};

std::string WithSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

} // namespace

struct AssetSystemState {
    uint64_t generation = 0; // tells a system set up anew from the one it replaced
    AssetSystemOptions options;
    AssetManifest manifest;
    std::shared_ptr<BundleStore> store;
    std::shared_ptr<WorkerPool> pool;

    // Main thread only.
    std::unordered_map<std::string, Resident> resident;
    std::unordered_map<std::string, std::vector<Due<AssetOperation, std::shared_ptr<const Asset>>>> pending;
    std::vector<Due<AssetOperation, std::shared_ptr<const Asset>>> dueLoads;
    std::vector<Due<DownloadSizeOperation, int>> dueSizes;
    /// Running average of one picture's upload time, for the per-frame budget; starts at a typical 256 x 256
    /// upload on a software rasteriser, so the first frames do not overrun while it is learnt.
    std::chrono::duration<double, std::milli> uploadEstimate{0.3};
    /// Pictures whose textures are being filled, oldest first.
    std::deque<PictureUpload> uploads;
    /// Pictures with the uploader, by its id (their pixels went with them), and those it has finished.
    std::unordered_map<uint64_t, Decoded> uploading;
    std::deque<TextureUploader::Finished> uploaded;

    // Workers -> main thread.
    std::shared_ptr<DoneQueue> done = std::make_shared<DoneQueue>();

    // Lockstep only: when each pending load completes, and worker results that came before their frame.
    std::unordered_map<std::string, Appointment> appointments;
    std::unordered_map<std::string, Decoded> early;
    uint64_t appointmentsMade = 0;
    /// Bundles a lockstep load has completed from (on the device from then on, as far as the frames know).
    std::unordered_set<std::string> settledBundles;

    ~AssetSystemState() {
        if (store) store->Cancel();
        pool.reset(); // joins the workers before anything they use goes
    }
};

namespace {

std::unique_ptr<AssetSystemState>& State() {
    static std::unique_ptr<AssetSystemState> state;
    return state;
}
uint64_t gLastGeneration = 0;

/// Whether a bundle is on the device: local, or remote and cached. In lockstep the answer must not depend on
/// how far a worker has got: a bundle whose load is still under way is not there yet (whatever its worker
/// has written), one a load has completed from is; the cache folder is read only while no load of the bundle
/// runs.
bool OnDevice(const AssetSystemState& s, const BundleInfo& info) {
    if (info.location != BundleLocation::Remote) return true;
    if (!s.options.lockstep) return s.store->IsCached(info);
    for (const auto& [address, at] : s.appointments)
        if (at.bundle == info.name) return false;
    return s.settledBundles.count(info.name) > 0 || s.store->IsCached(info);
}

std::vector<std::pair<std::string, PictureSizeLimit>>& PictureLimits() {
    static std::vector<std::pair<std::string, PictureSizeLimit>> limits;
    return limits;
}

/// Worker side of a load: the bundle, the entry, then the decoding its kind needs.
Decoded LoadOnWorker(BundleStore& store, const AssetEntry& entry, const BundleInfo& info, PictureSizeLimit limit) {
    Decoded out;
    out.address = entry.address;
    out.kind = entry.kind;
    std::shared_ptr<const Bundle> bundle = store.Get(info);
    if (!bundle) return out;
    bool found = false;
    std::span<const uint8_t> bytes = bundle->Find(entry.entry, &found);
    if (!found) {
        Log::Warning("asset %s: bundle %s has no entry %s", entry.address.c_str(), info.name.c_str(),
                     entry.entry.c_str());
        return out;
    }
    switch (entry.kind) {
    case AssetKind::Picture: {
        // The header's size is checked before any pixel memory is taken.
        PngLimits limits;
        limits.maxWidth = limit.maxWidth;
        limits.maxHeight = limit.maxHeight;
        limits.maxDecodedBytes = size_t(limit.maxWidth) * size_t(limit.maxHeight) * 4;
        std::string error;
        if (!DecodePng(bytes.data(), bytes.size(), out.image, &error, limits)) {
            Log::Warning("asset %s: bundle %s refused: %s is not a picture it may hold (%s; at most %dx%d)",
                         entry.address.c_str(), info.name.c_str(), entry.entry.c_str(), error.c_str(), limit.maxWidth,
                         limit.maxHeight);
            return out;
        }
        break;
    }
    case AssetKind::Json: {
        auto json = JsonReader::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                      entry.address);
        if (!json) return out;
        out.json = std::move(*json);
        out.bytes.assign(bytes.begin(), bytes.end());
        break;
    }
    case AssetKind::Bytes:
        out.bytes.assign(bytes.begin(), bytes.end());
        break;
    }
    out.ok = true;
    return out;
}

/// Main-thread side: the GPU upload for pictures (unless `filled` already holds the picture), then the shared
/// Asset.
std::shared_ptr<const Asset> MakeAsset(Decoded& d, const AssetEntry* entry, std::shared_ptr<Texture> filled) {
    if (!d.ok) return nullptr;
    auto asset = std::make_shared<Asset>();
    asset->address = d.address;
    asset->kind = d.kind;
    if (d.kind == AssetKind::Picture) {
        asset->texture = filled ? std::move(filled) : Texture::FromImage(d.image);
        if (!asset->texture) return nullptr; // FromImage logged
        asset->texture->name = d.address;
        asset->sprite = Sprite::Create(asset->texture, entry ? entry->pivot : Vec2{0.5f, 0.5f},
                                       entry ? entry->pixelsPerUnit : 100.0f);
        if (!asset->sprite) return nullptr;
        asset->sprite->name = d.address;
    } else {
        asset->bytes = std::move(d.bytes);
        asset->json = std::move(d.json);
    }
    return asset;
}

} // namespace

std::string AssetSystem::DefaultContentRoot() {
    std::string base;
    if (char* path = SDL_GetBasePath()) {
        base = path;
        SDL_free(path);
    } else {
        base = "./";
    }
    return WithSlash(base) + "../content/";
}

bool AssetSystem::Configure(const AssetSystemOptions& options) {
    Shutdown();
    auto state = std::make_unique<AssetSystemState>();
    state->generation = ++gLastGeneration;
    AssetSystemOptions& o = state->options;
    o = options;
    o.contentRoot = WithSlash(o.contentRoot.empty() ? DefaultContentRoot() : o.contentRoot);
    if (o.manifestPath.empty()) o.manifestPath = o.contentRoot + "manifest.json";
    o.localBundleFolder = WithSlash(o.localBundleFolder.empty() ? o.contentRoot + "bundles/" : o.localBundleFolder);
    if (o.contentUrl.empty()) o.contentUrl = Downloader::FileUrl(o.contentRoot + "remote/");
    o.contentUrl = WithSlash(o.contentUrl);
    o.cacheFolder = WithSlash(o.cacheFolder.empty() ? DataFolder::Path() + "cache/" : o.cacheFolder);

    bool ok = true;
    std::optional<AssetManifest> manifest = o.readManifest ? o.readManifest() : AssetManifest::Load(o.manifestPath);
    o.readManifest = nullptr;
    if (manifest)
        state->manifest = std::move(*manifest);
    else
        ok = false;

    BundleStoreOptions storeOptions;
    storeOptions.localFolder = o.localBundleFolder;
    storeOptions.cacheFolder = o.cacheFolder;
    storeOptions.contentUrl = o.contentUrl;
    storeOptions.downloader.stallSeconds = o.downloadStallSeconds;
    state->store = std::make_shared<BundleStore>(storeOptions);
    state->pool = std::make_shared<WorkerPool>(o.workerThreads);

    Reachability::SetContentUrl(o.contentUrl);
    Reachability::SetOffline(o.offline);
    if (!Reachability::IsLocalContent()) {
        // The probe may be called from any thread, also while the system shuts down: it holds the pool weakly.
        std::weak_ptr<WorkerPool> weakPool = state->pool;
        std::shared_ptr<BundleStore> store = state->store;
        const std::string url = o.contentUrl;
        auto probe = [weakPool, store, url] {
            if (auto pool = weakPool.lock())
                pool->Post([store, url] {
                    if (!Reachability::IsOffline()) store->downloader().Probe(url);
                });
        };
        Reachability::SetProbe(probe);
        probe();
    } else {
        Reachability::SetProbe(nullptr);
    }
    State() = std::move(state);
    return ok;
}

void AssetSystem::Shutdown() {
    auto& state = State();
    if (!state) return;
    Reachability::SetProbe(nullptr);
    state->store->Cancel();
    state->pool.reset();
    std::unique_ptr<AssetSystemState> old = std::move(state);
    // Every operation completes, with nothing; handlers may start new loads, which see no system.
    for (auto& [address, ops] : old->pending)
        for (auto& due : ops)
            due.op->Finish(nullptr);
    for (auto& due : old->dueLoads)
        due.op->Finish(nullptr);
    for (auto& due : old->dueSizes)
        due.op->Finish(0);
}

bool AssetSystem::PostWork(std::function<void()> job) {
    auto& state = State();
    if (!state || !state->pool) return false;
    state->pool->Post(std::move(job));
    return true;
}

bool AssetSystem::IsConfigured() {
    return State() != nullptr;
}

std::shared_ptr<AssetOperation> AssetSystem::LoadAsync(const std::string& address) {
    auto op = std::make_shared<AssetOperation>(address);
    auto& state = State();
    const uint64_t frame = Time::frameCount;
    if (!state) {
        Log::Warning("asset %s: the asset system is not configured", address.c_str());
        // No pump runs without a system: complete at once rather than never.
        op->Finish(nullptr);
        return op;
    }
    if (auto it = state->resident.find(address); it != state->resident.end()) {
        ++it->second.refs;
        state->dueLoads.push_back({op, it->second.asset, frame});
        return op;
    }
    if (auto it = state->pending.find(address); it != state->pending.end()) {
        it->second.push_back({op, nullptr, frame});
        return op;
    }
    const AssetEntry* entry = state->manifest.FindAsset(address);
    if (!entry) {
        Log::Warning("asset %s: no such address in the manifest", address.c_str());
        state->dueLoads.push_back({op, nullptr, frame});
        return op;
    }
    state->pending[address].push_back({op, nullptr, frame});
    std::shared_ptr<DoneQueue> done = state->done;
    std::shared_ptr<BundleStore> store = state->store;
    const BundleInfo info = *state->manifest.FindBundle(entry->bundle);
    if (state->options.lockstep) {
        const bool download = !OnDevice(*state, info);
        state->appointments[address] = {frame + LockstepFrames(download ? info.size : 0), state->appointmentsMade++,
                                        info.name};
    }
    const PictureSizeLimit limit = PictureSizeLimitOf(address);
    state->pool->Post([done, store, job = *entry, info, limit] {
        Decoded decoded = LoadOnWorker(*store, job, info, limit);
        {
            std::lock_guard lock(done->mutex);
            done->items.push_back(std::move(decoded));
        }
        done->arrived.notify_all();
    });
    return op;
}

void AssetSystem::SetPictureSizeLimit(const std::string& addressPrefix, PictureSizeLimit limit) {
    auto& limits = PictureLimits();
    for (auto& [prefix, known] : limits)
        if (prefix == addressPrefix) {
            known = limit;
            return;
        }
    limits.emplace_back(addressPrefix, limit);
}

PictureSizeLimit AssetSystem::PictureSizeLimitOf(const std::string& address) {
    for (const auto& [prefix, limit] : PictureLimits())
        if (address.size() > prefix.size() && address.compare(0, prefix.size(), prefix) == 0 &&
            address[prefix.size()] == '_')
            return limit;
    return {};
}

std::shared_ptr<DownloadSizeOperation> AssetSystem::GetDownloadSize(const std::string& address) {
    auto op = std::make_shared<DownloadSizeOperation>(address);
    auto& state = State();
    if (!state) {
        op->Finish(0);
        return op;
    }
    if (!state->manifest.FindAsset(address)) Log::Warning("asset %s: no such address in the manifest", address.c_str());
    state->dueSizes.push_back({op, 0, Time::frameCount});
    return op;
}

void AssetSystem::Release(const std::string& address) {
    auto& state = State();
    if (!state) return;
    auto it = state->resident.find(address);
    if (it == state->resident.end()) {
        Log::Warning("asset %s: released more often than loaded", address.c_str());
        return;
    }
    if (--it->second.refs <= 0) state->resident.erase(it);
}

int AssetSystem::ReferenceCount(const std::string& address) {
    auto& state = State();
    if (!state) return 0;
    auto it = state->resident.find(address);
    return it == state->resident.end() ? 0 : it->second.refs;
}

bool AssetSystem::HasAddress(const std::string& address) {
    auto& state = State();
    return state && state->manifest.FindAsset(address) != nullptr;
}

size_t AssetSystem::PendingLoads() {
    auto& state = State();
    return state ? state->pending.size() : 0;
}

size_t AssetSystem::PendingOperations() {
    auto& state = State();
    if (!state) return 0;
    size_t waiting = state->dueLoads.size() + state->dueSizes.size();
    for (const auto& [address, ops] : state->pending)
        waiting += ops.size();
    return waiting;
}

uint64_t AssetSystem::LockstepFrames(uint64_t downloadBytes) {
    return kLockstepLoadFrames + downloadBytes / kLockstepBytesPerFrame;
}

namespace {

/// A worker's result reaches the operations waiting for its address: the upload, the reference, and their
/// completion in this frame's pass.
void Settle(AssetSystemState& s, Decoded& decoded, std::chrono::duration<double, std::milli>* uploadTook,
            std::shared_ptr<Texture> filled = nullptr) {
    auto ops = s.pending.find(decoded.address);
    if (ops == s.pending.end()) return;
    const auto uploadStart = std::chrono::steady_clock::now();
    std::shared_ptr<const Asset> asset = MakeAsset(decoded, s.manifest.FindAsset(decoded.address), std::move(filled));
    if (decoded.kind == AssetKind::Picture) {
        if (uploadTook) *uploadTook = std::chrono::steady_clock::now() - uploadStart;
        // Freeing a large pixel buffer that another thread allocated can take a millisecond (the memory
        // goes back to the system): a worker frees it instead.
        s.pool->Post([pixels = std::move(decoded.image)] {});
    }
    if (asset) {
        Resident& r = s.resident[decoded.address];
        r.asset = asset;
        r.refs += int(ops->second.size());
    }
    for (auto& due : ops->second)
        s.dueLoads.push_back({std::move(due.op), asset, due.frame});
    s.pending.erase(ops);
    if (auto at = s.appointments.find(decoded.address); at != s.appointments.end()) {
        if (decoded.ok) s.settledBundles.insert(at->second.bundle);
        s.appointments.erase(at);
    }
}

/// The next finished worker result, if any.
std::optional<Decoded> TakeDone(AssetSystemState& s) {
    std::lock_guard lock(s.done->mutex);
    if (s.done->items.empty()) return std::nullopt;
    Decoded decoded = std::move(s.done->items.front());
    s.done->items.pop_front();
    return decoded;
}

/// Starts filling the texture of a decoded picture that is still wanted; other results settle at once.
void BeginSettle(AssetSystemState& s, Decoded& decoded) {
    const bool wanted = s.pending.count(decoded.address) > 0;
    if (!wanted || !decoded.ok || decoded.kind != AssetKind::Picture) {
        Settle(s, decoded, nullptr);
        return;
    }
    if (s.options.uploader) {
        const uint64_t id = s.options.uploader->Post(std::move(decoded.image));
        s.uploading[id] = std::move(decoded);
        return;
    }
    auto texture = Texture::CreateUnfilled(decoded.image.width(), decoded.image.height(), decoded.image.format());
    if (!texture) {
        decoded.ok = false; // CreateUnfilled logged
        Settle(s, decoded, nullptr);
        return;
    }
    s.uploads.push_back({std::move(decoded), std::move(texture), 0});
}

/// One strip of the oldest picture's rows; the picture settles once its last row is up.
void UploadStrip(AssetSystemState& s) {
    PictureUpload& up = s.uploads.front();
    const Image& image = up.decoded.image;
    const int stripRows = std::max(1, int(kUploadStripBytes / std::max<size_t>(1, image.stride())));
    const int rows = std::min(stripRows, image.height() - up.rowsDone);
    if (!up.texture->UploadRows(image, up.rowsDone, rows)) up.decoded.ok = false;
    up.rowsDone += rows;
    if (up.decoded.ok && up.rowsDone < image.height()) return;
    PictureUpload done = std::move(s.uploads.front());
    s.uploads.pop_front();
    Settle(s, done.decoded, nullptr, done.decoded.ok ? std::move(done.texture) : nullptr);
}

/// Pictures the uploader has put on the GPU complete, a few per frame: a texture's first draw in the main
/// context still costs the driver about a tenth of a millisecond, so a list of fifty finishing at once
/// would otherwise make one long frame.
void SettleUploaded(AssetSystemState& s) {
    for (TextureUploader::Finished& up : s.options.uploader->TakeFinished())
        s.uploaded.push_back(std::move(up));
    for (int n = 0; n < kUploadedPicturesPerFrame && !s.uploaded.empty(); ++n) {
        TextureUploader::Finished up = std::move(s.uploaded.front());
        s.uploaded.pop_front();
        auto it = s.uploading.find(up.id);
        if (it == s.uploading.end()) continue; // posted before the system was set up anew
        Decoded decoded = std::move(it->second);
        s.uploading.erase(it);
        if (!up.texture) decoded.ok = false;
        Settle(s, decoded, nullptr, std::move(up.texture));
    }
}

/// Wall-clock pacing: pictures go up a strip of rows at a time, oldest first, and the next strip starts only
/// when it should still end within the frame's budget (judged by the strips so far); at least one step
/// happens each frame. Results other than pictures settle as they come.
void SettleWithinBudget(AssetSystemState& s) {
    if (s.options.uploader) SettleUploaded(s);
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto budget = std::chrono::duration<double, std::milli>(s.options.uploadBudgetMs);
    bool first = true;
    while (first || (Clock::now() - start) + s.uploadEstimate < budget) {
        first = false;
        if (s.uploads.empty()) {
            std::optional<Decoded> decoded = TakeDone(s);
            if (!decoded) break;
            BeginSettle(s, *decoded);
            continue;
        }
        const auto stripStart = Clock::now();
        UploadStrip(s);
        s.uploadEstimate = s.uploadEstimate * 0.75 + (Clock::now() - stripStart) * 0.25;
    }
}

/// Lockstep pacing: every load whose frame has come completes now, in the order the loads started,
/// waiting for its worker when it is not done yet; results that come early wait for their frame.
void SettleByAppointment(AssetSystemState& s, uint64_t frame) {
    std::vector<std::pair<Appointment, std::string>> due;
    for (const auto& [address, at] : s.appointments)
        if (at.frame <= frame) due.push_back({at, address});
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first.order < b.first.order; });
    auto takeArrived = [&s] {
        for (Decoded& d : s.done->items)
            s.early[d.address] = std::move(d);
        s.done->items.clear();
    };
    {
        std::unique_lock lock(s.done->mutex);
        takeArrived();
        for (const auto& entry : due) {
            const std::string& address = entry.second;
            const bool came = s.done->arrived.wait_for(lock, kLockstepWaitLimit, [&] {
                takeArrived();
                return s.early.count(address) > 0;
            });
            if (!came) Log::Error("asset %s: no answer from the loader within the lockstep limit", address.c_str());
        }
    }
    for (const auto& [at, address] : due) {
        auto it = s.early.find(address);
        if (it == s.early.end()) {
            Decoded nothing;
            nothing.address = address;
            Settle(s, nothing, nullptr);
            continue;
        }
        Decoded decoded = std::move(it->second);
        s.early.erase(it);
        Settle(s, decoded, nullptr);
    }
}

} // namespace

void AssetSystem::Pump() {
    auto& state = State();
    if (!state) return;
    AssetSystemState& s = *state;
    const uint64_t generation = s.generation;
    auto same = [generation] { return State() && State()->generation == generation; };
    const uint64_t frame = Time::frameCount;
    if (s.options.lockstep)
        SettleByAppointment(s, frame);
    else
        SettleWithinBudget(s);

    // Operations made on an earlier frame complete now. Completion handlers may start new loads, which
    // append to these lists: take them out first.
    std::vector<Due<AssetOperation, std::shared_ptr<const Asset>>> loads;
    loads.swap(s.dueLoads);
    std::vector<Due<DownloadSizeOperation, int>> sizes;
    sizes.swap(s.dueSizes);
    // A handler may shut the system down (or set it up anew): the rest then completes without touching it.
    for (auto& due : sizes) {
        if (!same()) {
            due.op->Finish(0);
        } else if (due.frame >= frame) {
            s.dueSizes.push_back(std::move(due));
        } else {
            uint64_t bytes = 0;
            if (const AssetEntry* entry = s.manifest.FindAsset(due.op->address())) {
                const BundleInfo* info = s.manifest.FindBundle(entry->bundle);
                if (!OnDevice(s, *info)) bytes = info->size;
            }
            due.op->Finish(bytes);
        }
    }
    for (auto& due : loads) {
        const bool live = same();
        if (live && due.frame >= frame)
            s.dueLoads.push_back(std::move(due));
        else
            due.op->Finish(live || due.frame < frame ? std::move(due.result) : nullptr);
    }
}

} // namespace eng
