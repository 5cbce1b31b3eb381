#pragma once
// The records of an item list: CacheStateEnum (whether an item's assets are on the device), InventoryItemData
// and InventoryRowData (one entry and one row of an item list). The item kinds themselves (ResourceItemType,
// CharacterType, ClothesType, ClothesPartType) are in game/core/item_kinds.h, shared with the content
// generator.
//
//     auto entry = std::make_shared<InventoryItemData>();
//     entry->ItemType = ResourceItemType::Pattern;
#include <memory>
#include <string>
#include <vector>

#include "game/core/game_enums.h"
#include "game/core/item_kinds.h"

namespace eng {
class Sprite;
class Texture;
} // namespace eng

namespace game {

/// Whether an item's assets are on the device.
enum class CacheStateEnum : int { Undefined = 0, HasCache = 1, NotCache = 2 };

/// One entry of an item list.
struct InventoryItemData {
    std::string ItemName;           ///< catalogue name, or "<Kind>_None" for the none entry
    int ItemIndex = -1;             ///< catalogue itemIndex; -1 for the none entry
    int ItemIndexForCharacter = -1; ///< position in the per-child-kind list; -1 for the none entry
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
