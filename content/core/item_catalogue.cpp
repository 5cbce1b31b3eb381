/*
 * Builds the master item catalogue in batches, filters it into one catalogue per character, and
 * turns either into JSON. AddDataFromScript fills the master first, because SetDataRef copies the
 * records it finds at that moment and later additions do not reach the copy. The table from
 * ListFields ties the steps together: it decides which kinds may be filled, which lists are copied
 * and which are written.
 */
#include "content/core/item_catalogue.h"

#include <stdexcept>

namespace content::catalogue {
namespace {

// List returns a reference, so a kind without a list needs an empty vector that outlives the call.
const std::vector<ItemRecord> kEmpty;

} // namespace

std::string_view ItemTypeName(ItemType type) {
    const std::string_view name = game::ResourceItemTypeName(type);
    return name.empty() ? std::string_view("None") : name;
}

std::optional<ItemType> ItemTypeFromName(std::string_view name) {
    return game::ResourceItemTypeFromName(name);
}

// Field names can't be derived from ItemTypeName: DecorateItem_Vehicle is stored under
// "ListItem_Decorate_Vehicle". Keep the array size equal to the number of rows, since a missing
// row would leave a null field name that ToJson then uses as a key.
const std::array<ListField, 25>& ListFields() {
    static const std::array<ListField, 25> fields = {{
        {"ListItem_Background", ItemType::Background},
        {"ListItem_PhotoSticker", ItemType::PhotoSticker},
        {"ListItem_PoseAnim", ItemType::PoseAnim},
        {"ListItem_ParticleEffect", ItemType::ParticleEffect},
        {"ListItem_Frame", ItemType::Frame},
        {"ListItem_GallerySticker", ItemType::GallerySticker},
        {"ListItem_Boy_Shirt", ItemType::Boy_Shirt},
        {"ListItem_Boy_Suit", ItemType::Boy_Suit},
        {"ListItem_Boy_Trouser", ItemType::Boy_Trouser},
        {"ListItem_Girl_Dress", ItemType::Girl_Dress},
        {"ListItem_Girl_Shirt", ItemType::Girl_Shirt},
        {"ListItem_Girl_Skirt", ItemType::Girl_Skirt},
        {"ListItem_Girl_Trouser", ItemType::Girl_Trouser},
        {"ListItem_Pattern", ItemType::Pattern},
        {"ListItem_ClothesColor", ItemType::ClothesColor},
        {"ListItem_ClothesMaterial", ItemType::ClothesMaterial},
        {"ListItem_ClothesTexture", ItemType::ClothesTexture},
        {"ListItem_Decorate_Vehicle", ItemType::DecorateItem_Vehicle},
        {"ListItem_Decorate_Animal", ItemType::DecorateItem_Animal},
        {"ListItem_Decorate_Face", ItemType::DecorateItem_Face},
        {"ListItem_Decorate_Flower", ItemType::DecorateItem_Flower},
        {"ListItem_Decorate_Belt", ItemType::DecorateItem_Belt},
        {"ListItem_Decorate_Lace", ItemType::DecorateItem_Lace},
        {"ListItem_Decorate_Needle", ItemType::Needle},
        {"ListItem_Decorate_Clew", ItemType::Clew},
    }};
    return fields;
}

const std::vector<ItemRecord>& ItemData::List(ItemType type) const {
    auto it = lists.find(type);
    return it == lists.end() ? kEmpty : it->second;
}

static bool HasList(ItemType type) {
    for (const ListField& f : ListFields())
        if (f.type == type) return true;
    return false;
}

std::string ItemAddress(ItemType type, int index) {
    return std::string(ItemTypeName(type)) + "_" + std::to_string(index);
}

void AddDataFromScript(ItemData& master, const AddDataSettings& s) {
    // Checked before lists is indexed, so a refused kind leaves no empty list behind in the
    // master.
    if (!HasList(s.newItemType))
        throw std::runtime_error("no catalogue list for " + std::string(ItemTypeName(s.newItemType)));
    std::vector<ItemRecord>& list = master.lists[s.newItemType];
    for (int i = s.StartIndex; i <= s.EndIndex; ++i) {
        // Compares an index with a list position, so it relies on record i sitting at position i;
        // start a batch no further than the current end of the list. With 12 records and a batch
        // of 10 to 14, only 12, 13 and 14 are appended, and existing records keep their old
        // settings.
        if (i < int(list.size())) continue; // already in the list
        ItemRecord r;
        r.itemName = ItemAddress(s.newItemType, i);
        r.itemIndex = i;
        r.itemType = s.newItemType;
        r.CharacterList = s.newItemCharacterList;
        r.EventName = s.newItemEventName;
        // Defaults count from StartIndex, not from the first record appended: with StartIndex 10
        // and 3 defaults, 10 to 12 are default and never on the cloud, and 13 onwards follow
        // newItemIsOnCloud.
        r.IsDefaultItem = i < s.StartIndex + s.numberDefaultItems;
        r.IsOnCloud = s.newItemIsOnCloud && i >= s.StartIndex + s.numberDefaultItems;
        list.push_back(std::move(r));
    }
}

ItemData SetDataRef(const ItemData& master, CharacterType character) {
    ItemData out;
    out.FilePathDictionary = master.FilePathDictionary;
    for (const ListField& f : ListFields()) {
        // Indexing creates the list even when no record matches.
        std::vector<ItemRecord>& list = out.lists[f.type];
        for (const ItemRecord& r : master.List(f.type))
            for (CharacterType c : r.CharacterList)
                if (c == character) {
                    // The copy keeps its itemIndex, so position and index can differ here: if only
                    // records 0 and 2 match, record 2 lands at position 1.
                    list.push_back(r);
                    // Stops a character named twice in CharacterList from adding the record twice.
                    break;
                }
    }
    return out;
}

nlohmann::json ToJson(const ItemRecord& r) {
    nlohmann::json characters = nlohmann::json::array();
    for (CharacterType c : r.CharacterList)
        characters.push_back(CharacterTypeName(c));
    return {{"itemName", r.itemName},           {"itemIndex", r.itemIndex}, {"itemType", ItemTypeName(r.itemType)},
            {"IsDefaultItem", r.IsDefaultItem}, {"EventName", r.EventName}, {"IsOnCloud", r.IsOnCloud},
            {"CharacterList", characters},      {"isRemoved", r.isRemoved}};
}

nlohmann::json ToJson(const ItemData& data) {
    nlohmann::json out = nlohmann::json::object();
    nlohmann::json folders = nlohmann::json::object();
    for (const auto& [type, folder] : data.FilePathDictionary)
        folders[std::string(ItemTypeName(type))] = folder;
    out["FilePathDictionary"] = folders;
    for (const ListField& f : ListFields()) {
        // Starting from an explicit array makes an empty list come out as [] instead of null.
        nlohmann::json list = nlohmann::json::array();
        for (const ItemRecord& r : data.List(f.type))
            list.push_back(ToJson(r));
        out[f.field] = list;
    }
    return out;
}

} // namespace content::catalogue
