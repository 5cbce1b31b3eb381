#pragma once
// The item catalogue as content data: item kinds (the game's ResourceItemType, 40 values), catalogue records
// (ResourceItemProperty), catalogues (ResourceItemData) and the two authoring rules that fill them:
// AddDataFromScript appends a batch of records to the master catalogue, SetDataRef derives the per-child-kind
// catalogues from the master. The catalogue family writes the results as JSON (docs/CONTENT.md gives the
// file format); the garment family uses the same tables for its addresses and thumbnails.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/item_kinds.h"

namespace content::catalogue {

/// ResourceItemType and CharacterType: the game's own lists (game/core/item_kinds.h), so the numbers the
/// catalogue is written with are the numbers the game reads.
using ItemType = game::ResourceItemType;
inline constexpr int kItemTypeCount = game::kResourceItemTypeCount;
using CharacterType = game::CharacterType;
using game::CharacterTypeName;

/// The kind's name as the game spells it ("Boy_Shirt", "DecorateItem_Lace", ...).
std::string_view ItemTypeName(ItemType type);
std::optional<ItemType> ItemTypeFromName(std::string_view name);

/// The garment kind k (0..6: boy shirt, boy trouser, boy suit, girl dress, girl trouser, girl shirt, girl
/// skirt) as a garment model, a sample and a default kind.
inline ItemType GarmentModelType(int k) {
    return game::GarmentModelType(game::ClothesType(k));
}
inline ItemType GarmentSampleType(int k) {
    return game::GarmentSampleType(game::ClothesType(k));
}
inline ItemType GarmentDefaultType(int k) {
    return game::GarmentDefaultType(game::ClothesType(k));
}

/// One catalogue list: its field name in ResourceItemData and its kind, in the catalogue's order.
struct ListField {
    const char* field;
    ItemType type;
};
/// The 25 lists of ResourceItemData in catalogue order.
const std::array<ListField, 25>& ListFields();

/// ResourceItemProperty.
struct ItemRecord {
    std::string itemName;
    int itemIndex = 0;
    ItemType itemType = ItemType::None;
    bool IsDefaultItem = false;
    std::string EventName = "N";
    bool IsOnCloud = true;
    std::vector<CharacterType> CharacterList;
    bool isRemoved = false;
};

/// ResourceItemData: folders per kind and one list of records per listed kind.
struct ItemData {
    std::map<ItemType, std::string> FilePathDictionary;
    std::map<ItemType, std::vector<ItemRecord>> lists;

    /// The kind's list (empty for kinds without a list).
    const std::vector<ItemRecord>& List(ItemType type) const;
};

/// The settings of one AddDataFromScript run.
struct AddDataSettings {
    int StartIndex = 0;
    int EndIndex = 0;
    ItemType newItemType = ItemType::None;
    int numberDefaultItems = 3;
    bool newItemIsOnCloud = true;
    std::string newItemEventName = "N";
    std::vector<CharacterType> newItemCharacterList;
};

/// Appends a record for every index from StartIndex to EndIndex that is not yet in the kind's list: its name
/// "{kind}_{i}", index i, a copy of the settings' character list and event name, a default (and shipped)
/// item for the first numberDefaultItems indices of the batch, remote (when the settings say so) after them.
void AddDataFromScript(ItemData& master, const AddDataSettings& settings);

/// Derives a per-child-kind catalogue: the master's folders, and every master record, in order, in the
/// lists of the child kinds its CharacterList names.
ItemData SetDataRef(const ItemData& master, CharacterType character);

/// The item's address and catalogue name: "{kind}_{index}".
std::string ItemAddress(ItemType type, int index);

/// The catalogue as JSON: {"FilePathDictionary": {kind: folder}, "ListItem_...": [records...]}, every list
/// present (empty ones too), every record field present.
nlohmann::json ToJson(const ItemData& data);
nlohmann::json ToJson(const ItemRecord& record);

} // namespace content::catalogue
