#pragma once
// The item kinds of the catalogue and the records of an item list: ResourceItemType (40 kinds; garment models
// 1-7, samples 26-32, default clothes 33-39), CharacterType, ClothesType and ClothesPartType (the garment
// kinds and the body part each covers), CacheStateEnum, and InventoryItemData / InventoryRowData (one entry and
// one row of an item list). The numbers are stored in saved data; never renumber them.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/game_enums.h"

namespace eng {
class Sprite;
class Texture;
} // namespace eng

namespace game {

enum class ResourceItemType : int {
    None = 0,
    Boy_Shirt,
    Boy_Trouser,
    Boy_Suit,
    Girl_Dress,
    Girl_Trouser,
    Girl_Shirt,
    Girl_Skirt,
    Pattern,
    ClothesColor,
    ClothesMaterial,
    ClothesTexture,
    DecorateItem_Vehicle,
    DecorateItem_Animal,
    DecorateItem_Face,
    DecorateItem_Flower,
    DecorateItem_Belt,
    DecorateItem_Lace,
    Background,
    PhotoSticker,
    PoseAnim,
    ParticleEffect,
    Frame,
    GallerySticker,
    Needle,
    Clew,
    Boy_Shirt_Sample,
    Boy_Trouser_Sample,
    Boy_Suit_Sample,
    Girl_Dress_Sample,
    Girl_Trouser_Sample,
    Girl_Shirt_Sample,
    Girl_Skirt_Sample,
    Boy_Shirt_Default,
    Boy_Trouser_Default,
    Boy_Suit_Default,
    Girl_Dress_Default,
    Girl_Trouser_Default,
    Girl_Shirt_Default,
    Girl_Skirt_Default,
};
inline constexpr int kResourceItemTypeCount = 40;

/// The kind's name as saved data and addresses spell it ("Boy_Shirt", "DecorateItem_Lace"); "" outside.
std::string_view ResourceItemTypeName(ResourceItemType type);
std::optional<ResourceItemType> ResourceItemTypeFromName(std::string_view name);

enum class CharacterType : int { babyGirl = 0, babyBoy = 1 };
std::string_view CharacterTypeName(CharacterType type);

/// The seven garment kinds, in the order k of the garment families.
enum class ClothesType : int {
    Boy_Shirt = 0,
    Boy_Trouser = 1,
    Boy_Suit = 2,
    Girl_Dress = 3,
    Girl_Trouser = 4,
    Girl_Shirt = 5,
    Girl_Skirt = 6,
};

/// The part of the body a garment covers.
enum class ClothesPartType : int { Suit = 0, Shirt = 1, Trouser = 2, Skirt = 3 };

/// Whether an item's assets are on the device.
enum class CacheStateEnum : int { Undefined = 0, HasCache = 1, NotCache = 2 };

/// Garment kind k as a model (1 + k), a sample (26 + k) and a default (33 + k) kind.
constexpr ResourceItemType GarmentModelType(ClothesType k) { return ResourceItemType(1 + int(k)); }
constexpr ResourceItemType GarmentSampleType(ClothesType k) { return ResourceItemType(26 + int(k)); }
constexpr ResourceItemType GarmentDefaultType(ClothesType k) { return ResourceItemType(33 + int(k)); }
/// The garment kind of a model, sample or default kind; nothing for any other kind.
constexpr std::optional<ClothesType> GarmentKindOf(ResourceItemType type) {
    int v = int(type);
    if (v >= 1 && v <= 7) return ClothesType(v - 1);
    if (v >= 26 && v <= 32) return ClothesType(v - 26);
    if (v >= 33 && v <= 39) return ClothesType(v - 33);
    return std::nullopt;
}
/// The body part a kind covers; Suit for every kind that is not a garment.
constexpr ClothesPartType ClothesPartOf(ResourceItemType type) {
    auto k = GarmentKindOf(type);
    if (!k) return ClothesPartType::Suit;
    switch (*k) {
    case ClothesType::Boy_Shirt:
    case ClothesType::Girl_Shirt: return ClothesPartType::Shirt;
    case ClothesType::Boy_Trouser:
    case ClothesType::Girl_Trouser: return ClothesPartType::Trouser;
    case ClothesType::Girl_Skirt: return ClothesPartType::Skirt;
    default: return ClothesPartType::Suit;
    }
}

/// One entry of an item list.
struct InventoryItemData {
    std::string ItemName;               ///< catalogue name, or "<Kind>_None" for the none entry
    int ItemIndex = -1;                 ///< catalogue itemIndex; -1 for the none entry
    int ItemIndexForCharacter = -1;     ///< position in the per-child-kind list; -1 for the none entry
    CacheStateEnum CachedState = CacheStateEnum::Undefined;
    ToolEnum ToolType = ToolEnum::None; ///< the guided step that choosing this entry completes
    ResourceItemType ItemType = ResourceItemType::None;
    std::shared_ptr<eng::Sprite> ToolSprite;   ///< the picture shown in the cell
    std::shared_ptr<eng::Texture> ToolTexture; ///< set by scenes whose entries carry a texture
    std::string ItemEventType;
    bool IsDefaultItem = false;
    int UsedTimes = 0;
    int LastTimeUsedThisItemInSecond = 0; ///< seconds since 1 January 2020; 0 if never used
    bool IsCurrentChosen = false;
    bool IsUserCustomItem = false;
};

/// One row of an item list.
struct InventoryRowData {
    std::vector<std::shared_ptr<InventoryItemData>> dataList;
};

} // namespace game
