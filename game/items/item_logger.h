#pragma once
// ItemLogger: one item the player has applied in a design scene (SceneScriptWithItemList::itemOnCharacterDict).
// Garment models keep one record per kind (the last model picked); decorations and frames one record per
// item, counting how many times it was applied.
#include <string>

#include "game/items/item_types.h"

namespace game {

struct ItemLogger {
    ResourceItemType ItemType = ResourceItemType::None;
    /// "{kind}{index}_{event}{_D}", e.g. "Boy_Shirt3_N" or "Frame0_N_D".
    std::string ItemName;
    int ItemIndex = -1;
    /// How many times the item is applied.
    int ItemQty = 0;
};

} // namespace game
