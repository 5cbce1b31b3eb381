#pragma once
// The operations the asset system hands out. Both always complete on a later frame, on the main loop, and
// can be awaited by routines (`auto op = co_await AssetSystem::LoadAsync("Frame_3");`).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/base/async_operation.h"

namespace eng {

/// A load by address: completes with the asset, or with nothing when it cannot be had (unknown address,
/// remote bundle while offline, a download or file that failed its checks).
class AssetOperation : public AsyncOperation {
public:
    explicit AssetOperation(std::string address) : address_(std::move(address)) {}

    const std::string& address() const { return address_; }
    /// The asset once done (nullptr before, or when the load failed).
    const std::shared_ptr<const Asset>& asset() const { return asset_; }
    bool succeeded() const { return asset_ != nullptr; }
    /// Shortcuts for pictures and data; empty when the asset is of another kind or missing.
    std::shared_ptr<Sprite> sprite() const { return asset_ ? asset_->sprite : nullptr; }
    std::shared_ptr<Texture> texture() const { return asset_ ? asset_->texture : nullptr; }
    const std::vector<uint8_t>* bytes() const {
        return asset_ && asset_->kind != AssetKind::Picture ? &asset_->bytes : nullptr;
    }
    const nlohmann::json* json() const { return asset_ && asset_->kind == AssetKind::Json ? &asset_->json : nullptr; }

    /// Sets the result and completes (the asset system's main-loop pump calls this).
    void Finish(std::shared_ptr<const Asset> asset) {
        asset_ = std::move(asset);
        Complete();
    }

private:
    std::string address_;
    std::shared_ptr<const Asset> asset_;
};

/// The bytes an address still needs to download: 0 when its bundle is local or already in the cache, and
/// 0 while the operation is not done.
class DownloadSizeOperation : public AsyncOperation {
public:
    explicit DownloadSizeOperation(std::string address) : address_(std::move(address)) {}

    const std::string& address() const { return address_; }
    /// Readable at any time: 0 until done.
    uint64_t bytesToDownload() const { return isDone() ? bytes_ : 0; }

    void Finish(uint64_t bytes) {
        bytes_ = bytes;
        Complete();
    }

private:
    std::string address_;
    uint64_t bytes_ = 0;
};

} // namespace eng
