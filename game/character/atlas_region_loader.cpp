// Putting garments on the model: the kind table, the slot list and its apply step, the template load, the
// four sources (Custom, Model, Sample, Default), the outfit cache and the bow. The tuck and proportion steps
// are in atlas_region_loader_civil.cpp.
#include "game/character/atlas_region_loader.h"

#include <unordered_map>

#include "engine/assets/asset_system.h"
#include "engine/base/log.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "game/core/game_data_state.h"
#include "game/core/game_manager.h"

namespace game {
namespace {

constexpr const char* kNothing = "clothes/nothing";
constexpr const char* kLeftSleeveSlot = "clothes/L_arm";
constexpr const char* kRightSleeveSlot = "clothes/R_arm";

/// Where a garment kind goes on the rig and how its pieces are named.
struct KindSlots {
    bool boy = false;
    /// Shirts are tops, trousers and skirts bottoms; suits and dresses neither (they leave the cache alone).
    bool top = false;
    bool bottom = false;
    std::array<const char*, 2> bodySlots{};
    bool sleeves = false;
    AtlasRegionLoader::Prefixes custom{};
    AtlasRegionLoader::Prefixes sample{};
    /// The names a Custom change gives the player's textures (followed by the garment number).
    std::array<const char*, 3> textureNames{};
    /// Resource folder and stem of the samples ("SampleClothes/Boy_Shirt/Boy_Shirt" + index).
    const char* samplePath = "";
};

// In ClothesType order. A dress sample uses the suit's names.
const KindSlots kKinds[7] = {
    {.boy = true,
     .top = true,
     .bodySlots = {"shirt", "shirt2"},
     .sleeves = true,
     .custom = {"clothes/shirt", "clothes/L_arm", "clothes/R_arm"},
     .sample = {"clothes/macdinh/shirt", "clothes/macdinh/L_arm", "clothes/macdinh/R_arm"},
     .textureNames = {"shirt", "L_arm", "R_arm"},
     .samplePath = "SampleClothes/Boy_Shirt/Boy_Shirt"},
    {.boy = true,
     .bottom = true,
     .bodySlots = {"pant", nullptr},
     .custom = {"clothes/pant", "", ""},
     .sample = {"clothes/macdinh/pant", "", ""},
     .textureNames = {"pant", "pant", "pant"},
     .samplePath = "SampleClothes/Boy_Trouser/Boy_Trouser"},
    {.boy = true,
     .bodySlots = {"clothes/suit", nullptr},
     .sleeves = true,
     .custom = {"clothes/suit", "clothes/L_arm_suit", "clothes/R_arm_suit"},
     .sample = {"clothes/macdinh/suit", "clothes/macdinh/L_arm_suit", "clothes/macdinh/R_arm_suit"},
     .textureNames = {"suit", "L_arm_suit", "R_arm_suit"},
     .samplePath = "SampleClothes/Boy_Suit/Boy_Suit"},
    {.bodySlots = {"dress", nullptr},
     .sleeves = true,
     .custom = {"clothes/dress", "clothes/dress_L_arm", "clothes/dress_R_arm"},
     .sample = {"clothes/macdinh/suit", "clothes/macdinh/L_arm_suit", "clothes/macdinh/R_arm_suit"},
     .textureNames = {"dress", "dress_L_arm", "dress_R_arm"},
     .samplePath = "SampleClothes/Girl_Dress/Girl_Dress"},
    {.bottom = true,
     .bodySlots = {"pant", nullptr},
     .custom = {"clothes/pant", "", ""},
     .sample = {"clothes/macdinh/pant", "", ""},
     .textureNames = {"pant", "pant", "pant"},
     .samplePath = "SampleClothes/Girl_Trouser/Girl_Trouser"},
    {.top = true,
     .bodySlots = {"shirt", "shirt2"},
     .sleeves = true,
     .custom = {"clothes/shirt", "clothes/L_arm", "clothes/R_arm"},
     .sample = {"clothes/macdinh/shirt", "clothes/macdinh/L_arm", "clothes/macdinh/R_arm"},
     .textureNames = {"shirt", "L_arm", "R_arm"},
     .samplePath = "SampleClothes/Girl_Shirt/Girl_Shirt"},
    {.bottom = true,
     .bodySlots = {"skirt", nullptr},
     .custom = {"clothes/skirt", "", ""},
     .sample = {"clothes/macdinh/skirt", "", ""},
     .textureNames = {"skirt", "skirt", "skirt"},
     .samplePath = "SampleClothes/Girl_Skirt/Girl_Skirt"},
};

const KindSlots& SlotsOf(ClothesType kind) {
    return kKinds[size_t(kind)];
}

bool IsSkirtType(ResourceItemType type) {
    return type == ResourceItemType::Girl_Skirt || type == ResourceItemType::Girl_Skirt_Sample ||
           type == ResourceItemType::Girl_Skirt_Default;
}

void RemoveAll(std::string& text, std::string_view part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

std::string Numbered(std::string_view prefix, int n) {
    std::string out(prefix);
    out += std::to_string(n);
    return out;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Lifecycle and the model

void AtlasRegionLoader::Awake() {
    if (!RegisterInstance()) return;
    dataScaleCivil = DataScaleCivil::Load();
    LoadTables();
}

void AtlasRegionLoader::OnDestroy() {
    if (instance == this)
        for (auto& [kind, object] : atlasHolderDict)
            ReleaseTemplate(object);
    atlasHolderDict.clear();
    PersistentSingleton::OnDestroy();
}

void AtlasRegionLoader::SetSkeletonAnim(eng::SkeletonAnimation* animation) {
    skeletonAnimation = animation;
    shirtBoneIndex_ = leftPantBoneIndex_ = rightPantBoneIndex_ = -1;
    if (eng::Skeleton* s = skeleton()) {
        shirtBoneIndex_ = s->data().FindBone("ao");
        leftPantBoneIndex_ = s->data().FindBone("L_day");
        rightPantBoneIndex_ = s->data().FindBone("R_day");
    }
}

eng::Skeleton* AtlasRegionLoader::skeleton() const {
    eng::SkeletonAnimation* animation = skeletonAnimation.get();
    return animation ? animation->skeleton() : nullptr;
}

eng::SkeletonAnimation* AtlasRegionLoader::skeletonRenderer() const {
    return skeletonAnimation.get();
}

eng::Bone* AtlasRegionLoader::BoneAt(int index) const {
    eng::Skeleton* s = skeleton();
    return s && index >= 0 && size_t(index) < s->bones().size() ? &s->bones()[size_t(index)] : nullptr;
}
eng::Bone* AtlasRegionLoader::shirtBone() const {
    return BoneAt(shirtBoneIndex_);
}
eng::Bone* AtlasRegionLoader::leftPantBone() const {
    return BoneAt(leftPantBoneIndex_);
}
eng::Bone* AtlasRegionLoader::rightPantBone() const {
    return BoneAt(rightPantBoneIndex_);
}

bool AtlasRegionLoader::IsGirl() const {
    return !GameDataState::instance || GameDataState::instance->characterType == CharacterType::babyGirl;
}

int AtlasRegionLoader::CharacterIndex() const {
    return GameDataState::instance ? GameDataState::instance->SelectedCharacterIndex : 0;
}

// ---------------------------------------------------------------------------------------------------------------
// Slot list and apply step

AtlasRegionLoader::Prefixes AtlasRegionLoader::CustomPrefixes(ClothesType kind) {
    return SlotsOf(kind).custom;
}

AtlasRegionLoader::Prefixes AtlasRegionLoader::SamplePrefixes(ClothesType kind) {
    return SlotsOf(kind).sample;
}

std::string AtlasRegionLoader::RegionNameOf(std::string_view attachmentName) {
    std::string name(attachmentName);
    RemoveAll(name, "clothes/");
    RemoveAll(name, "macdinh/");
    return name;
}

void AtlasRegionLoader::SetSlotList(ClothesType kind, const SkeletonAtlasAssetHolder* holder, int index,
                                    const Prefixes& prefixes, bool wearLeft, bool wearRight) {
    const KindSlots& k = SlotsOf(kind);
    const int n = index + 1;
    slotList.clear();
    const std::shared_ptr<const eng::Atlas> body = holder ? holder->atlasMainAsset : nullptr;
    for (const char* slot : k.bodySlots)
        if (slot) slotList.push_back({slot, Numbered(prefixes[0], n), body});
    if (!k.sleeves) return;
    auto sleeve = [&](const char* slot, const std::shared_ptr<eng::Atlas>& atlas, std::string_view prefix, bool wear) {
        if (atlas && wear)
            slotList.push_back({slot, Numbered(prefix, n), atlas});
        else
            slotList.push_back({slot, kNothing, nullptr});
    };
    sleeve(kLeftSleeveSlot, holder ? holder->atlasLeftHandAsset : nullptr, prefixes[1], wearLeft);
    sleeve(kRightSleeveSlot, holder ? holder->atlasRightHandAsset : nullptr, prefixes[2], wearRight);
}

void AtlasRegionLoader::SetSlotList_Boy_Suit(const SkeletonAtlasAssetHolder* h, int i, const Prefixes& p) {
    SetSlotList(ClothesType::Boy_Suit, h, i, p);
}
void AtlasRegionLoader::SetSlotList_Boy_Shirt(const SkeletonAtlasAssetHolder* h, int i, const Prefixes& p) {
    SetSlotList(ClothesType::Boy_Shirt, h, i, p);
}
void AtlasRegionLoader::SetSlotList_Boy_Trouser(const SkeletonAtlasAssetHolder* h, int i, const Prefixes& p) {
    SetSlotList(ClothesType::Boy_Trouser, h, i, p);
}
void AtlasRegionLoader::SetSlotList_Girl_Dress(const SkeletonAtlasAssetHolder* h, int i, const Prefixes& p) {
    SetSlotList(ClothesType::Girl_Dress, h, i, p);
}
void AtlasRegionLoader::SetSlotList_Girl_Shirt(const SkeletonAtlasAssetHolder* h, int i, const Prefixes& p) {
    SetSlotList(ClothesType::Girl_Shirt, h, i, p);
}
void AtlasRegionLoader::SetSlotList_Girl_Skirt(const SkeletonAtlasAssetHolder* h, int i, const Prefixes& p) {
    SetSlotList(ClothesType::Girl_Skirt, h, i, p);
}
void AtlasRegionLoader::SetSlotList_Girl_Trouser(const SkeletonAtlasAssetHolder* h, int i, const Prefixes& p) {
    SetSlotList(ClothesType::Girl_Trouser, h, i, p);
}

void AtlasRegionLoader::ChangeClothesAfterLoadHolder() {
    eng::Skeleton* s = skeleton();
    if (!s) return;
    for (const SlotRegionPair& pair : slotList) {
        if (!s->SetAttachment(pair.slotName, pair.regionName)) continue; // unknown name: logged, slot unchanged
        if (pair.atlas) RepointSlot(*s->FindSlot(pair.slotName), *pair.atlas, pair.regionName);
    }
}

void AtlasRegionLoader::RepointSlot(eng::Slot& slot, const eng::Atlas& atlas, std::string_view attachmentName) {
    const std::shared_ptr<const eng::Attachment> source = slot.attachment();
    if (!source) return;
    const std::string regionName = RegionNameOf(attachmentName);
    auto region = atlas.FindRegionShared(regionName);
    if (!region) {
        eng::Log::Warning("clothes: the garment's atlas has no region %s; %s keeps the rig's picture",
                          regionName.c_str(), slot.data().name.c_str());
        return;
    }
    // The copy keeps the rig's placement and size and draws with the region page's material (the holder's).
    if (auto copy = eng::RepointAttachment(*source, std::move(region))) slot.SetAttachment(std::move(copy));
}

// ---------------------------------------------------------------------------------------------------------------
// Hiding and the bow

void AtlasRegionLoader::HideSlots(std::initializer_list<const char*> slots) {
    eng::Skeleton* s = skeleton();
    if (!s) return;
    for (const char* slot : slots)
        s->SetAttachment(slot, kNothing);
}

void AtlasRegionLoader::Hide_Boy_Suit() {
    HideSlots({"clothes/suit", kLeftSleeveSlot, kRightSleeveSlot});
}
void AtlasRegionLoader::Hide_Boy_Shirt() {
    HideSlots({"shirt", "shirt2", kLeftSleeveSlot, kRightSleeveSlot});
}
void AtlasRegionLoader::Hide_Boy_Trouser() {
    HideSlots({"pant"});
}
void AtlasRegionLoader::Hide_Girl_Dress() {
    HideSlots({"dress", kLeftSleeveSlot, kRightSleeveSlot});
}
void AtlasRegionLoader::Hide_Girl_Shirt() {
    HideSlots({"shirt", "shirt2", kLeftSleeveSlot, kRightSleeveSlot});
}
void AtlasRegionLoader::Hide_Girl_Skirt() {
    HideSlots({"skirt"});
}
void AtlasRegionLoader::Hide_Girl_Trouser() {
    HideSlots({"pant"});
}

void AtlasRegionLoader::ShowHideBowForGirl(bool IsHide) {
    if (!IsGirl() || CharacterIndex() != 2) return;
    if (eng::Skeleton* s = skeleton()) s->SetAttachment("bow0", IsHide ? "bow0" : kNothing);
}

void AtlasRegionLoader::TakeOffFor(ClothesType kind) {
    if (kind == ClothesType::Girl_Dress || kind == ClothesType::Girl_Shirt) ShowHideBowForGirl(false);
    if (SlotsOf(kind).boy) {
        Hide_Boy_Suit();
        Hide_Boy_Shirt();
        Hide_Boy_Trouser();
    } else {
        Hide_Girl_Dress();
        Hide_Girl_Shirt();
        Hide_Girl_Skirt();
        Hide_Girl_Trouser();
    }
}

void AtlasRegionLoader::WearTextures(const SkeletonAtlasAssetHolder& holder, const Texture& body, const Texture& left,
                                     const Texture& right) {
    if (holder.bodyMaterial && body) holder.bodyMaterial->SetMainTexture(body);
    if (holder.leftHandMaterial && left) holder.leftHandMaterial->SetMainTexture(left);
    if (holder.rightHandMaterial && right) holder.rightHandMaterial->SetMainTexture(right);
}

// ---------------------------------------------------------------------------------------------------------------
// The template load

AtlasRegionLoader::Holder AtlasRegionLoader::HolderOf(ResourceItemType kind) const {
    auto it = atlasHolderDict.find(kind);
    return it == atlasHolderDict.end() ? nullptr : it->second.holder;
}

void AtlasRegionLoader::ReleaseTemplate(const TemplateObject& object) {
    if (!eng::AssetSystem::IsConfigured()) return;
    for (const std::string& address : object.addresses)
        eng::AssetSystem::Release(address);
}

eng::Routine AtlasRegionLoader::LoadSkeletonAtlasHolder(ResourceItemType kind, int catalogueIndex,
                                                        int indexForCharacter, bool showLoading) {
    (void)catalogueIndex; // the address is made from the index for the character
    eng::Ref<AtlasRegionLoader> self(this);
    isLoaded = false;
    const std::string address = std::string(ResourceItemTypeName(kind)) + "_" + std::to_string(indexForCharacter);
    auto size = eng::AssetSystem::GetDownloadSize(address);
    auto load = eng::AssetSystem::LoadAsync(address);
    // The size is a local look-up (manifest and cache) answered with the load's first frame; waiting for it
    // is what lets the indicator show for a download at all.
    co_await size;
    if (!self) co_return;
    if (size->bytesToDownload() > 0) {
        showLoading = true;
        if (GameManager::instance) GameManager::instance->ShowLoading();
    }
    co_await load;
    if (!self) co_return;

    TemplateObject object;
    if (load->succeeded()) {
        object.addresses.push_back(address);
        if (const nlohmann::json* holderFile = load->json()) {
            std::unordered_map<std::string, std::shared_ptr<eng::AssetOperation>> files;
            for (const std::string& path : SkeletonAtlasAssetHolder::FilePaths(*holderFile))
                files[path] = eng::AssetSystem::LoadAsync(path);
            for (auto& [path, op] : files)
                co_await op;
            if (!self) co_return;
            for (auto& [path, op] : files)
                if (op->succeeded()) object.addresses.push_back(path);
            auto find = [&](const std::string& path) -> const eng::AssetOperation* {
                auto it = files.find(path);
                return it == files.end() ? nullptr : it->second.get();
            };
            SkeletonAtlasAssetHolder::Files access;
            access.text = [&](const std::string& path) -> std::optional<std::string> {
                const eng::AssetOperation* op = find(path);
                const std::vector<uint8_t>* bytes = op ? op->bytes() : nullptr;
                if (!bytes) return std::nullopt;
                return std::string(bytes->begin(), bytes->end());
            };
            access.json = [&](const std::string& path) -> std::optional<nlohmann::json> {
                const eng::AssetOperation* op = find(path);
                if (!op || !op->json()) return std::nullopt;
                return *op->json();
            };
            access.texture = [&](const std::string& path) -> std::shared_ptr<eng::Texture> {
                const eng::AssetOperation* op = find(path);
                return op ? op->texture() : nullptr;
            };
            object.holder = SkeletonAtlasAssetHolder::Build(*holderFile, access, address);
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
        ReleaseTemplate(object);
        if (GameManager::instance)
            GameManager::instance->ShowErrorPopup(GameManager::kErrorTitle, GameManager::kNetworkErrorText);
        else
            eng::Log::Error("%s: %s", GameManager::kErrorTitle, GameManager::kNetworkErrorText);
        co_return;
    }
    isLoaded = true;
    if (auto it = atlasHolderDict.find(kind); it != atlasHolderDict.end()) ReleaseTemplate(it->second);
    atlasHolderDict[kind] = std::move(object);
}

// ---------------------------------------------------------------------------------------------------------------
// Custom, Model and Sample

void AtlasRegionLoader::Remember(ClothesType kind, ResourceItemType type, Holder holder, int index,
                                 const Prefixes& prefixes, Texture body, Texture left, Texture right) {
    if (SlotsOf(kind).top) {
        cacheTopType = type;
        cacheShirtIndex = index;
        cacheAtlasHolder_Shirt = std::move(holder);
        cacheRegionBodyName = prefixes[0];
        cacheRegionLeftHandName = prefixes[1];
        cacheRegionRightHandName = prefixes[2];
        cacheBodyTexture = std::move(body);
        cacheLeftHandTexture = std::move(left);
        cacheRightHandTexture = std::move(right);
    } else if (SlotsOf(kind).bottom) {
        cacheBottomType = type;
        cacheSkirtPantIndex = index;
        cacheAtlasHolder_SkirtPant = std::move(holder);
        cacheRegionBodyBotName = prefixes[0];
        cacheSkirtPantTexture = std::move(body);
    }
}

void AtlasRegionLoader::FitOutfit() {
    AutoSetCivilState();
    SetCivil(isCivil);
    AutoSetScale();
}

eng::Routine AtlasRegionLoader::ChangeClothes_Custom(ClothesType kind, int ItemIndex, Texture BodyTexture,
                                                     Texture LeftHandTexture, Texture RightHandTexture) {
    eng::Ref<AtlasRegionLoader> self(this);
    const ResourceItemType type = GarmentModelType(kind);
    co_await LoadSkeletonAtlasHolder(type, ItemIndex, ItemIndex, false);
    if (!self || !isLoaded) co_return;
    atlasHolder = HolderOf(type);
    if (!atlasHolder) co_return;
    if (!BodyTexture) {
        eng::Log::Error("clothes: %s %d made by the player has no body picture", ResourceItemTypeName(type).data(),
                        ItemIndex);
        co_return;
    }
    const KindSlots& k = SlotsOf(kind);
    TakeOffFor(kind);
    const int n = ItemIndex + 1;
    BodyTexture->name = Numbered(k.textureNames[0], n);
    if (LeftHandTexture) LeftHandTexture->name = Numbered(k.textureNames[1], n);
    if (RightHandTexture) RightHandTexture->name = Numbered(k.textureNames[2], n);
    WearTextures(*atlasHolder, BodyTexture, LeftHandTexture, RightHandTexture);
    // A sleeve the template has but the player's garment brings no picture for shows nothing (the material
    // would otherwise show whichever garment's sleeve it held last).
    SetSlotList(kind, atlasHolder.get(), ItemIndex, k.custom, LeftHandTexture != nullptr, RightHandTexture != nullptr);
    ChangeClothesAfterLoadHolder();
    if (!k.top && !k.bottom) co_return;
    Remember(kind, type, atlasHolder, ItemIndex, k.custom, BodyTexture, LeftHandTexture, RightHandTexture);
    PutBackOtherHalf(kind);
    FitOutfit();
}

eng::Routine AtlasRegionLoader::ChangeClothes_Model(ClothesType kind, std::shared_ptr<InventoryItemData> ItemData,
                                                    ItemAction ScriptAction, bool ShowLoadingPanel,
                                                    eng::Ref<eng::Button> btnNext, ItemAction FailedAction) {
    if (!ItemData) co_return;
    eng::Ref<AtlasRegionLoader> self(this);
    co_await LoadSkeletonAtlasHolder(ItemData->ItemType, ItemData->ItemIndex, ItemData->ItemIndexForCharacter,
                                     ShowLoadingPanel);
    if (!self) co_return;
    if (!isLoaded) {
        if (FailedAction) FailedAction(ItemData);
        co_return;
    }
    atlasHolder = HolderOf(ItemData->ItemType);
    if (!atlasHolder) co_return;
    if (eng::Button* button = btnNext.get()) button->SetInteractable(true);
    if (ScriptAction) ScriptAction(ItemData);
    if (!self || !atlasHolder) co_return;
    const KindSlots& k = SlotsOf(kind);
    TakeOffFor(kind);
    WearTextures(*atlasHolder, atlasHolder->bodyTexture, atlasHolder->leftHandTexture, atlasHolder->rightHandTexture);
    SetSlotList(kind, atlasHolder.get(), ItemData->ItemIndexForCharacter, k.custom);
    ChangeClothesAfterLoadHolder();
    if (!k.top && !k.bottom) co_return;
    Remember(kind, GarmentModelType(kind), nullptr, ItemData->ItemIndex, {"", "", ""}, nullptr, nullptr, nullptr);
    PutDefaultOtherHalf(kind);
    FitOutfit();
}

bool AtlasRegionLoader::ChangeClothes_Sample(ClothesType kind, int index) {
    const KindSlots& k = SlotsOf(kind);
    TakeOffFor(kind);
    Holder& cached = sampleHolders_[{kind, index}];
    if (!cached) cached = SkeletonAtlasAssetHolder::LoadFromResources(k.samplePath + std::to_string(index));
    atlasHolder = cached;
    if (!atlasHolder) {
        sampleHolders_.erase({kind, index});
        return false;
    }
    WearTextures(*atlasHolder, atlasHolder->bodyTexture, atlasHolder->leftHandTexture, atlasHolder->rightHandTexture);
    const ResourceItemType sampleType = GarmentSampleType(kind);
    if (k.top) atlasHolderDict[sampleType] = TemplateObject{atlasHolder, {}};
    SetSlotList(kind, atlasHolder.get(), index, k.sample);
    ChangeClothesAfterLoadHolder();
    if (!k.top && !k.bottom) return true;
    Remember(kind, sampleType, atlasHolder, index, k.sample, atlasHolder->bodyTexture, atlasHolder->leftHandTexture,
             atlasHolder->rightHandTexture);
    PutBackOtherHalf(kind);
    FitOutfit();
    return true;
}

#define TAILOR_GARMENT_CHANGES(Kind)                                                                                   \
    eng::Routine AtlasRegionLoader::ChangeClothes_##Kind##_Custom(int ItemIndex, Texture BodyTexture,                  \
                                                                  Texture LeftHandTexture, Texture RightHandTexture) { \
        return ChangeClothes_Custom(ClothesType::Kind, ItemIndex, std::move(BodyTexture), std::move(LeftHandTexture),  \
                                    std::move(RightHandTexture));                                                      \
    }                                                                                                                  \
    eng::Routine AtlasRegionLoader::ChangeClothes_##Kind##_Model(std::shared_ptr<InventoryItemData> ItemData,          \
                                                                 ItemAction ScriptAction, bool ShowLoadingPanel,       \
                                                                 eng::Ref<eng::Button> btnNext) {                      \
        return ChangeClothes_Model(ClothesType::Kind, std::move(ItemData), std::move(ScriptAction), ShowLoadingPanel,  \
                                   btnNext);                                                                           \
    }
TAILOR_GARMENT_CHANGES(Boy_Suit)
TAILOR_GARMENT_CHANGES(Boy_Shirt)
TAILOR_GARMENT_CHANGES(Boy_Trouser)
TAILOR_GARMENT_CHANGES(Girl_Dress)
TAILOR_GARMENT_CHANGES(Girl_Shirt)
TAILOR_GARMENT_CHANGES(Girl_Skirt)
TAILOR_GARMENT_CHANGES(Girl_Trouser)
#undef TAILOR_GARMENT_CHANGES

// ---------------------------------------------------------------------------------------------------------------
// The other half: remembered or default

void AtlasRegionLoader::PutBackOtherHalf(ClothesType changed) {
    // A remembered half without a holder came from a catalogue model and cannot be re-applied: it counts as
    // no remembered garment.
    const bool bottomKnown = cacheSkirtPantIndex >= 0 && cacheAtlasHolder_SkirtPant;
    const bool topKnown = cacheShirtIndex >= 0 && cacheAtlasHolder_Shirt;
    switch (changed) {
    case ClothesType::Boy_Shirt:
        if (bottomKnown)
            ChangeCacheClothes_Boy_Pant();
        else
            ShowClothesDefault_Boy_Trouser();
        break;
    case ClothesType::Boy_Trouser:
        if (topKnown)
            ChangeCacheClothes_Boy_Shirt();
        else
            ShowClothesDefault_Boy_Shirt();
        break;
    case ClothesType::Girl_Shirt:
        if (!bottomKnown)
            DefaultBottomOfGirl();
        else if (IsSkirtType(cacheBottomType))
            ChangeCacheClothes_Girl_Skirt();
        else
            ChangeCacheClothes_Girl_Pant();
        break;
    case ClothesType::Girl_Trouser:
    case ClothesType::Girl_Skirt:
        if (topKnown)
            ChangeCacheClothes_Girl_Shirt();
        else
            ShowClothesDefault_Girl_Shirt();
        break;
    default:
        break;
    }
}

void AtlasRegionLoader::PutDefaultOtherHalf(ClothesType changed) {
    switch (changed) {
    case ClothesType::Boy_Shirt:
        ShowClothesDefault_Boy_Trouser();
        break;
    case ClothesType::Boy_Trouser:
        ShowClothesDefault_Boy_Shirt();
        break;
    case ClothesType::Girl_Shirt:
        DefaultBottomOfGirl();
        break;
    case ClothesType::Girl_Trouser:
    case ClothesType::Girl_Skirt:
        ShowClothesDefault_Girl_Shirt();
        break;
    default:
        break;
    }
}

void AtlasRegionLoader::DefaultBottomOfGirl() {
    const int k = CharacterIndex();
    if (k == 0)
        ShowClothesDefault_Girl_Trouser();
    else if (k == 1 || k == 2)
        ShowClothesDefault_Girl_Skirt();
}

void AtlasRegionLoader::ReapplyTop(ClothesType kind) {
    if (!cacheAtlasHolder_Shirt) return;
    if (kind == ClothesType::Girl_Shirt) ShowHideBowForGirl(false);
    WearTextures(*cacheAtlasHolder_Shirt, cacheBodyTexture, cacheLeftHandTexture, cacheRightHandTexture);
    SetSlotList(kind, cacheAtlasHolder_Shirt.get(), cacheShirtIndex,
                {cacheRegionBodyName, cacheRegionLeftHandName, cacheRegionRightHandName},
                cacheLeftHandTexture != nullptr, cacheRightHandTexture != nullptr);
    ChangeClothesAfterLoadHolder();
}

void AtlasRegionLoader::ReapplyBottom(ClothesType kind) {
    if (!cacheAtlasHolder_SkirtPant) return;
    WearTextures(*cacheAtlasHolder_SkirtPant, cacheSkirtPantTexture, nullptr, nullptr);
    SetSlotList(kind, cacheAtlasHolder_SkirtPant.get(), cacheSkirtPantIndex, {cacheRegionBodyBotName, "", ""});
    ChangeClothesAfterLoadHolder();
}

void AtlasRegionLoader::ChangeCacheClothes_Boy_Shirt() {
    ReapplyTop(ClothesType::Boy_Shirt);
}
void AtlasRegionLoader::ChangeCacheClothes_Boy_Pant() {
    ReapplyBottom(ClothesType::Boy_Trouser);
}
void AtlasRegionLoader::ChangeCacheClothes_Girl_Shirt() {
    ReapplyTop(ClothesType::Girl_Shirt);
}
void AtlasRegionLoader::ChangeCacheClothes_Girl_Skirt() {
    ReapplyBottom(ClothesType::Girl_Skirt);
}
void AtlasRegionLoader::ChangeCacheClothes_Girl_Pant() {
    ReapplyBottom(ClothesType::Girl_Trouser);
}

// ---------------------------------------------------------------------------------------------------------------
// Default clothes

void AtlasRegionLoader::ShowClothesDefault_Boy_Shirt() {
    const int k = CharacterIndex();
    if (k < 0 || k > 2) return;
    Remember(ClothesType::Boy_Shirt, ResourceItemType::Boy_Shirt_Default, nullptr, -1, {"", "", ""}, nullptr, nullptr,
             nullptr);
    if (eng::Skeleton* s = skeleton()) {
        s->SetAttachment("shirt", "shirt0");
        s->SetAttachment("shirt2", "shirt0");
        s->SetAttachment(kLeftSleeveSlot, "L_arm0");
        s->SetAttachment(kRightSleeveSlot, "R_arm0");
    }
    AutoSetCivilState();
    cacheShirtIndex = -(k + 1);
}

void AtlasRegionLoader::ShowClothesDefault_Girl_Shirt() {
    const int k = CharacterIndex();
    if (k < 0 || k > 2) return;
    ShowHideBowForGirl(true);
    if (eng::Skeleton* s = skeleton()) {
        s->SetAttachment("shirt", "shirt0");
        s->SetAttachment("shirt2", "shirt0");
        s->SetAttachment(kLeftSleeveSlot, k == 1 ? kNothing : "L_arm0");
        s->SetAttachment(kRightSleeveSlot, k == 1 ? kNothing : "R_arm0");
    }
    // The lookup still sees the top remembered before this one.
    AutoSetCivilState();
    Remember(ClothesType::Girl_Shirt, ResourceItemType::Girl_Shirt_Default, nullptr, -(k + 1), {"", "", ""}, nullptr,
             nullptr, nullptr);
}

void AtlasRegionLoader::ShowClothesDefault_Boy_Trouser() {
    const int k = CharacterIndex();
    if (k >= 0 && k <= 2)
        Remember(ClothesType::Boy_Trouser, ResourceItemType::Boy_Trouser_Default, nullptr, -(k + 1), {"", "", ""},
                 nullptr, nullptr, nullptr);
    if (eng::Skeleton* s = skeleton()) s->SetAttachment("pant", "pant0");
    AutoSetCivilState();
}

void AtlasRegionLoader::ShowClothesDefault_Girl_Trouser() {
    Remember(ClothesType::Girl_Trouser, ResourceItemType::Girl_Trouser_Default, nullptr, -1, {"", "", ""}, nullptr,
             nullptr, nullptr);
    if (eng::Skeleton* s = skeleton()) s->SetAttachment("pant", "pant0");
    AutoSetCivilState();
}

void AtlasRegionLoader::ShowClothesDefault_Girl_Skirt() {
    const int k = CharacterIndex();
    if (k == 1 || k == 2)
        Remember(ClothesType::Girl_Skirt, ResourceItemType::Girl_Skirt_Default, nullptr, -(k + 1), {"", "", ""},
                 nullptr, nullptr, nullptr);
    if (eng::Skeleton* s = skeleton()) s->SetAttachment("skirt", "skirt0");
    AutoSetCivilState();
}

void AtlasRegionLoader::SetDefaultClothes_Boy() {
    Hide_Boy_Suit();
    Hide_Boy_Shirt();
    Hide_Boy_Trouser();
    ShowClothesDefault_Boy_Trouser();
    ShowClothesDefault_Boy_Shirt();
    SetCivil(isCivil);
    AutoSetScale();
}

void AtlasRegionLoader::SetDefaultClothes_Girl() {
    Hide_Girl_Dress();
    Hide_Girl_Shirt();
    Hide_Girl_Skirt();
    Hide_Girl_Trouser();
    const int k = CharacterIndex();
    if (k == 0) {
        ShowClothesDefault_Girl_Trouser();
        ShowClothesDefault_Girl_Shirt();
    } else if (k == 1 || k == 2) {
        ShowClothesDefault_Girl_Skirt();
        ShowClothesDefault_Girl_Shirt();
    }
    SetCivil(isCivil);
    AutoSetScale();
}

} // namespace game
