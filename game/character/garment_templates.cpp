// Loading garment templates by address (the holder file, then every file it names), keeping the newest per
// kind, releasing the older; the built-in samples.
#include "game/character/garment_templates.h"

#include <optional>
#include <unordered_map>

#include "engine/assets/asset_system.h"
#include "engine/base/log.h"
#include "game/character/garment_slot_lists.h"
#include "game/core/game_manager.h"

namespace game {
namespace {

using Operations = std::unordered_map<std::string, std::shared_ptr<eng::AssetOperation>>;

/// How a holder reaches its files among finished loads (a file whose load failed reads as missing).
SkeletonAtlasAssetHolder::Files FilesOf(const Operations& files) {
    auto find = [&files](const std::string& path) -> const eng::AssetOperation* {
        auto it = files.find(path);
        return it == files.end() ? nullptr : it->second.get();
    };
    SkeletonAtlasAssetHolder::Files access;
    access.text = [find](const std::string& path) -> std::optional<std::string> {
        const eng::AssetOperation* op = find(path);
        const std::vector<uint8_t>* bytes = op ? op->bytes() : nullptr;
        if (!bytes) return std::nullopt;
        return std::string(bytes->begin(), bytes->end());
    };
    access.json = [find](const std::string& path) -> std::optional<nlohmann::json> {
        const eng::AssetOperation* op = find(path);
        if (!op || !op->json()) return std::nullopt;
        return *op->json();
    };
    access.texture = [find](const std::string& path) -> std::shared_ptr<eng::Texture> {
        const eng::AssetOperation* op = find(path);
        return op ? op->texture() : nullptr;
    };
    return access;
}

} // namespace

std::string GarmentTemplates::Address(ResourceItemType kind, int indexForCharacter) {
    return std::string(ResourceItemTypeName(kind)) + "_" + std::to_string(indexForCharacter);
}

const GarmentTemplates::Holder& GarmentTemplates::HolderOf(ResourceItemType kind) const {
    static const Holder kNone;
    auto it = atlasHolderDict_.find(kind);
    return it == atlasHolderDict_.end() ? kNone : it->second.holder;
}

void GarmentTemplates::Release(const TemplateObject& object) {
    if (!eng::AssetSystem::IsConfigured()) return;
    for (const std::string& address : object.addresses)
        eng::AssetSystem::Release(address);
}

void GarmentTemplates::ReleaseAll() {
    for (auto& [kind, object] : atlasHolderDict_)
        Release(object);
    atlasHolderDict_.clear();
}

eng::Routine GarmentTemplates::Load(eng::Ref<eng::Object> owner, ResourceItemType kind, int indexForCharacter,
                                    bool showLoading, bool reportFailure) {
    isLoaded_ = false;
    const std::string address = Address(kind, indexForCharacter);
    auto size = eng::AssetSystem::GetDownloadSize(address);
    auto load = eng::AssetSystem::LoadAsync(address);
    // The size is a local look-up (manifest and cache) answered with the load's first frame; waiting for it
    // is what lets the indicator show for a download at all.
    co_await size;
    if (!owner) co_return;
    if (size->bytesToDownload() > 0) {
        showLoading = true;
        if (GameManager::instance) GameManager::instance->ShowLoading();
    }
    co_await load;
    if (!owner) co_return;

    TemplateObject object;
    if (load->succeeded()) {
        object.addresses.push_back(address);
        if (const nlohmann::json* holderFile = load->json()) {
            co_await LoadHolder(owner, *holderFile, address, object);
            if (!owner) co_return;
        } else {
            eng::Log::Error("garment template %s: not a holder", address.c_str());
        }
    }
    if (showLoading && GameManager::instance) GameManager::instance->HideLoading();
    // A bundle that arrived whole but whose picture, atlas or holder cannot be built is as unusable as one
    // that never arrived: the child sees the same popup, and the garment already on stays.
    if (!object.holder) {
        if (load->succeeded())
            eng::Log::Error("garment template %s arrived but could not be built (see the lines above)",
                            address.c_str());
        Release(object);
        if (!reportFailure) co_return;
        if (GameManager::instance)
            GameManager::instance->ShowErrorPopup(GameManager::kErrorTitle, GameManager::kNetworkErrorText);
        else
            eng::Log::Error("%s: %s", GameManager::kErrorTitle, GameManager::kNetworkErrorText);
        co_return;
    }
    isLoaded_ = true;
    if (auto it = atlasHolderDict_.find(kind); it != atlasHolderDict_.end()) Release(it->second);
    atlasHolderDict_[kind] = std::move(object);
}

eng::Routine GarmentTemplates::LoadHolder(eng::Ref<eng::Object> owner, const nlohmann::json& holderFile,
                                          std::string address, TemplateObject& object) {
    Operations files;
    for (const std::string& path : SkeletonAtlasAssetHolder::FilePaths(holderFile))
        files[path] = eng::AssetSystem::LoadAsync(path);
    for (auto& [path, op] : files)
        co_await op;
    if (!owner) co_return;
    for (auto& [path, op] : files)
        if (op->succeeded()) object.addresses.push_back(path);
    object.holder = SkeletonAtlasAssetHolder::Build(holderFile, FilesOf(files), address);
}

GarmentTemplates::Holder GarmentTemplates::Sample(ClothesType kind, int index) {
    return Shipped(GarmentSlotLists::Of(kind).samplePath + std::to_string(index));
}

GarmentTemplates::Holder GarmentTemplates::Shipped(const std::string& path) {
    Holder& cached = shippedHolders_[path];
    if (!cached) cached = SkeletonAtlasAssetHolder::LoadFromResources(path);
    Holder holder = cached;
    if (!holder) shippedHolders_.erase(path);
    return holder;
}

void GarmentTemplates::KeepSample(ResourceItemType sampleType, Holder holder) {
    atlasHolderDict_[sampleType] = TemplateObject{std::move(holder), {}};
}

} // namespace game
