#pragma once
// The item catalogue: ResourceItemProperty (one record) and ResourceItemData (a catalogue: a folder per kind
// and one ordered list of records per listed kind). There is a master catalogue and one per child kind,
// generated into the built-in resources (Catalogue/ResourceItemData.json, ResourceItemData_babyGirl.json,
// ResourceItemData_babyBoy.json; docs/CONTENT.md gives the format). Scenes read the one of the current child:
//
//     auto catalogue = ResourceItemData::ForCharacter(GameDataState::instance->characterType);
//     for (const ResourceItemProperty& item : catalogue->GetListItemByResourceItemType(ResourceItemType::Pattern))
//         if (!item.isRemoved) AddEntry(item);
//     auto thumb = catalogue->GetThumbnailSprite(ResourceItemType::Pattern, position);   // by list position
//     std::string address = ResourceItemData::GetItemAddress(ResourceItemType::Pattern, 12);   // "Pattern_12"
//
// A record keeps its catalogue itemIndex in every per-child list; its position there (the entry's
// ItemIndexForCharacter) may differ. A catalogue file that is not in the expected form gives an empty
// catalogue and one error line naming the file and what is wrong; nothing throws.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/items/item_types.h"

namespace eng {
class Sprite;
}

namespace game {

/// One catalogue record.
struct ResourceItemProperty {
    std::string itemName; ///< "{kind}_{itemIndex}", also the item's asset address
    int itemIndex = 0;    ///< index within its kind in the master catalogue
    ResourceItemType itemType = ResourceItemType::None;
    bool IsDefaultItem = false;
    std::string EventName = "N";
    bool IsOnCloud = true; ///< assets are remote (false: shipped with the game)
    std::vector<CharacterType> CharacterList;
    bool isRemoved = false; ///< kept in the catalogue, never listed
};

class ResourceItemData {
public:
    /// Built-in resource paths (without extension) of the generated catalogues.
    static constexpr const char* kMasterPath = "Catalogue/ResourceItemData";
    /// "Catalogue/ResourceItemData_babyGirl" / "_babyBoy".
    static std::string CataloguePath(CharacterType character);

    /// Kind -> folder among the built-in resources ("Items/Pattern/"); its "Thumbnail/" sub-folder holds
    /// the thumbnails.
    std::map<ResourceItemType, std::string> FilePathDictionary;
    std::vector<ResourceItemProperty> ListItem_Background, ListItem_PhotoSticker, ListItem_PoseAnim,
        ListItem_ParticleEffect, ListItem_Frame, ListItem_GallerySticker, ListItem_Boy_Shirt, ListItem_Boy_Suit,
        ListItem_Boy_Trouser, ListItem_Girl_Dress, ListItem_Girl_Shirt, ListItem_Girl_Skirt, ListItem_Girl_Trouser,
        ListItem_Pattern, ListItem_ClothesColor, ListItem_ClothesMaterial, ListItem_ClothesTexture,
        ListItem_Decorate_Vehicle, ListItem_Decorate_Animal, ListItem_Decorate_Face, ListItem_Decorate_Flower,
        ListItem_Decorate_Belt, ListItem_Decorate_Lace, ListItem_Decorate_Needle, ListItem_Decorate_Clew;

    /// The kind's list itself (not a copy). For None, the sample and the default kinds (which have no list)
    /// an empty list: the non-const form hands out a scratch list emptied on every such call.
    std::vector<ResourceItemProperty>& GetListItemByResourceItemType(ResourceItemType itemType);
    const std::vector<ResourceItemProperty>& GetListItemByResourceItemType(ResourceItemType itemType) const;
    /// Whether the kind has a list in the catalogue (the 25 item kinds 1-25).
    static bool HasList(ResourceItemType itemType);

    /// The record at `position` of the kind's list; nullptr outside the list.
    const ResourceItemProperty* GetItem(ResourceItemType itemType, int position) const;
    /// The position of the record with catalogue index `itemIndex` in the kind's list; -1 if it has none.
    int PositionOfItemIndex(ResourceItemType itemType, int itemIndex) const;

    /// FilePathDictionary[kind] + "Thumbnail/" + itemName of the record at `position` ("" outside the list).
    std::string GetThumbnailPath(ResourceItemType itemType, int position) const;
    /// FilePathDictionary[kind] + itemName of the record at `position` ("" outside the list).
    std::string GetItemPath(ResourceItemType itemType, int position) const;
    /// The thumbnail of the record at `position` from the built-in resources; nullptr if there is none.
    std::shared_ptr<eng::Sprite> GetThumbnailSprite(ResourceItemType itemType, int position) const;
    /// The item picture of the record at `position` from the built-in resources; nullptr if there is none.
    std::shared_ptr<eng::Sprite> GetItemSprite(ResourceItemType itemType, int position) const;
    /// The CharacterList of the record at `position`; empty outside the list.
    std::vector<CharacterType> GetListCharacterForItem(ResourceItemType itemType, int position) const;

    /// The kind's name and an underscore ("Background_").
    static std::string GetItemTypePrefixString(ResourceItemType itemType);
    /// An item's asset address, which is also its catalogue name: prefix + decimal index ("Pattern_12").
    static std::string GetItemAddress(ResourceItemType itemType, int itemIndex);

    /// True when no list holds a record (a catalogue that failed to load).
    bool IsEmpty() const;

    /// The catalogue in the generated JSON form; nullopt with `error` set (no log) for any other form.
    static std::optional<ResourceItemData> FromJson(const nlohmann::json& json, std::string& error);
    /// The catalogue at a built-in resource path; an empty catalogue and one error line when it is missing
    /// or not in the expected form.
    static ResourceItemData LoadFromResources(const std::string& path);

    /// The shared catalogues, loaded on first use (again after ClearCache or when the resource root
    /// changes). Never null.
    static std::shared_ptr<ResourceItemData> Master();
    static std::shared_ptr<ResourceItemData> ForCharacter(CharacterType character);
    static void ClearCache();

    /// The 25 list fields in catalogue order: JSON member name and kind.
    struct ListField {
        const char* name;
        ResourceItemType type;
        std::vector<ResourceItemProperty> ResourceItemData::*list;
    };
    static const std::array<ListField, 25>& ListFields();

private:
    std::vector<ResourceItemProperty> noList_; ///< what kinds without a list get (always emptied first)
};

} // namespace game
