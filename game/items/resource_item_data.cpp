/*
 * Turns catalogue JSON into one record list per kind and answers look-ups on those lists. Master
 * and ForCharacter go through Cached, which calls LoadFromResources on a miss; that hands the JSON
 * to FromJson, which passes each record to ReadRecord. The ListFields table ties a JSON member
 * name to a kind and a vector, and the parser, the list look-ups and IsEmpty all walk it. Most
 * look-ups take a position in a list, not an itemIndex; PositionOfItemIndex converts one to the
 * other. The cache slots are the only state shared between calls.
 */
#include "game/items/resource_item_data.h"

#include <climits>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"

namespace game {
namespace {

using RID = ResourceItemData;
using T = ResourceItemType;

constexpr int kFormatVersion = 1;

// The const look-up returns a reference, so the empty list it hands out has to outlive the call.
const std::vector<ResourceItemProperty>& EmptyList() {
    static const std::vector<ResourceItemProperty> empty;
    return empty;
}

std::optional<CharacterType> CharacterFromName(std::string_view name) {
    if (name == CharacterTypeName(CharacterType::babyGirl)) return CharacterType::babyGirl;
    if (name == CharacterTypeName(CharacterType::babyBoy)) return CharacterType::babyBoy;
    return std::nullopt;
}

// Reads one record of the list of `kind`; false with `error` set when it is not in the catalogue's form.
bool ReadRecord(const nlohmann::json& j, ResourceItemType kind, ResourceItemProperty& out, std::string& error) {
    // The comma expression stores the message and then yields false, so every refusal sets the
    // error in the same statement that returns.
    if (!j.is_object()) return error = "a record is not an object", false;
    auto name = j.find("itemName");
    auto index = j.find("itemIndex");
    auto type = j.find("itemType");
    if (name == j.end() || !name->is_string()) return error = "a record has no itemName", false;
    // Stored before the other checks because their messages begin with the record's name.
    out.itemName = name->get<std::string>();
    // The range is checked on the 64-bit value, before the narrowing to int below: 2147483648 is
    // refused here instead of turning into some other index. The integer test has to come first,
    // since get would throw on a text.
    if (index == j.end() || !index->is_number_integer() || index->get<int64_t>() < 0 || index->get<int64_t>() > INT_MAX)
        return error = out.itemName + ": no itemIndex", false;
    out.itemIndex = int(index->get<int64_t>());
    if (type == j.end() || !type->is_string()) return error = out.itemName + ": no itemType", false;
    auto parsed = ResourceItemTypeFromName(type->get<std::string>());
    // Ensures that a record's itemType equals the kind of the list it stands in: a Frame record
    // inside the Pattern list is refused.
    if (!parsed || *parsed != kind)
        return error = out.itemName + ": itemType " + type->get<std::string>() + " in the list of " +
                       std::string(ResourceItemTypeName(kind)),
               false;
    out.itemType = *parsed;

    auto readBool = [&](const char* field, bool& value) {
        auto it = j.find(field);
        if (it == j.end()) return true; // the record's default
        if (!it->is_boolean()) return error = out.itemName + ": " + field + " is not true/false", false;
        value = it->get<bool>();
        return true;
    };
    // Evaluation stops at the first field that fails, so the error names that one.
    if (!readBool("IsDefaultItem", out.IsDefaultItem) || !readBool("IsOnCloud", out.IsOnCloud) ||
        !readBool("isRemoved", out.isRemoved))
        return false;
    if (auto it = j.find("EventName"); it != j.end()) {
        if (!it->is_string()) return error = out.itemName + ": EventName is not a text", false;
        out.EventName = it->get<std::string>();
    }
    if (auto it = j.find("CharacterList"); it != j.end()) {
        if (!it->is_array()) return error = out.itemName + ": CharacterList is not a list", false;
        for (const auto& c : *it) {
            auto character = c.is_string() ? CharacterFromName(c.get<std::string>()) : std::nullopt;
            // One unknown name refuses the whole record, not just the name. By then the record is
            // partly filled, so a caller must not use it after false.
            if (!character) return error = out.itemName + ": unknown child kind in CharacterList", false;
            out.CharacterList.push_back(*character);
        }
    }
    return true;
}

// The root is the resource root in force when the data was loaded; the data is null until the slot
// is first used.
struct CacheEntry {
    std::string root;
    std::shared_ptr<ResourceItemData> data;
};
CacheEntry& CacheFor(int slot) { // 0 master, 1 girl, 2 boy
    static CacheEntry cache[3];
    return cache[slot];
}

// Loads when the slot is empty or the resource root has changed since. A failed load is kept too,
// as an empty but non-null catalogue, so it is not tried again until the root changes or
// ClearCache is called. Replacing the entry leaves earlier holders with their old catalogue, which
// their shared pointer keeps alive.
std::shared_ptr<ResourceItemData> Cached(int slot, const std::string& path) {
    CacheEntry& entry = CacheFor(slot);
    const std::string root = eng::Resources::Root();
    if (!entry.data || entry.root != root) {
        entry.data = std::make_shared<ResourceItemData>(ResourceItemData::LoadFromResources(path));
        entry.root = root;
    }
    return entry.data;
}

} // namespace

// A new kind with a list needs a vector member, a row here and a larger array size. The size must
// equal the number of rows: a larger one compiles, but leaves entries with a null name and a null
// member pointer for the loops to trip over.
const std::array<RID::ListField, 25>& ResourceItemData::ListFields() {
    static const std::array<ListField, 25> fields = {{
        {"ListItem_Background", T::Background, &RID::ListItem_Background},
        {"ListItem_PhotoSticker", T::PhotoSticker, &RID::ListItem_PhotoSticker},
        {"ListItem_PoseAnim", T::PoseAnim, &RID::ListItem_PoseAnim},
        {"ListItem_ParticleEffect", T::ParticleEffect, &RID::ListItem_ParticleEffect},
        {"ListItem_Frame", T::Frame, &RID::ListItem_Frame},
        {"ListItem_GallerySticker", T::GallerySticker, &RID::ListItem_GallerySticker},
        {"ListItem_Boy_Shirt", T::Boy_Shirt, &RID::ListItem_Boy_Shirt},
        {"ListItem_Boy_Suit", T::Boy_Suit, &RID::ListItem_Boy_Suit},
        {"ListItem_Boy_Trouser", T::Boy_Trouser, &RID::ListItem_Boy_Trouser},
        {"ListItem_Girl_Dress", T::Girl_Dress, &RID::ListItem_Girl_Dress},
        {"ListItem_Girl_Shirt", T::Girl_Shirt, &RID::ListItem_Girl_Shirt},
        {"ListItem_Girl_Skirt", T::Girl_Skirt, &RID::ListItem_Girl_Skirt},
        {"ListItem_Girl_Trouser", T::Girl_Trouser, &RID::ListItem_Girl_Trouser},
        {"ListItem_Pattern", T::Pattern, &RID::ListItem_Pattern},
        {"ListItem_ClothesColor", T::ClothesColor, &RID::ListItem_ClothesColor},
        {"ListItem_ClothesMaterial", T::ClothesMaterial, &RID::ListItem_ClothesMaterial},
        {"ListItem_ClothesTexture", T::ClothesTexture, &RID::ListItem_ClothesTexture},
        {"ListItem_Decorate_Vehicle", T::DecorateItem_Vehicle, &RID::ListItem_Decorate_Vehicle},
        {"ListItem_Decorate_Animal", T::DecorateItem_Animal, &RID::ListItem_Decorate_Animal},
        {"ListItem_Decorate_Face", T::DecorateItem_Face, &RID::ListItem_Decorate_Face},
        {"ListItem_Decorate_Flower", T::DecorateItem_Flower, &RID::ListItem_Decorate_Flower},
        {"ListItem_Decorate_Belt", T::DecorateItem_Belt, &RID::ListItem_Decorate_Belt},
        {"ListItem_Decorate_Lace", T::DecorateItem_Lace, &RID::ListItem_Decorate_Lace},
        {"ListItem_Decorate_Needle", T::Needle, &RID::ListItem_Decorate_Needle},
        {"ListItem_Decorate_Clew", T::Clew, &RID::ListItem_Decorate_Clew},
    }};
    return fields;
}

std::string ResourceItemData::CataloguePath(CharacterType character) {
    return std::string(kMasterPath) + "_" + std::string(CharacterTypeName(character));
}

// Tests the enum's numeric range instead of the table, so the kinds that have a row in ListFields
// must stay in one unbroken run from Boy_Shirt to Clew.
bool ResourceItemData::HasList(ResourceItemType itemType) {
    const int v = int(itemType);
    return v >= int(T::Boy_Shirt) && v <= int(T::Clew);
}

std::vector<ResourceItemProperty>& ResourceItemData::GetListItemByResourceItemType(ResourceItemType itemType) {
    for (const ListField& f : ListFields())
        if (f.type == itemType) return this->*(f.list);
    // An earlier caller may have written into the scratch list through its reference, so it is
    // emptied before being handed out again. That earlier reference sees the same list.
    noList_.clear();
    return noList_;
}

const std::vector<ResourceItemProperty>&
ResourceItemData::GetListItemByResourceItemType(ResourceItemType itemType) const {
    for (const ListField& f : ListFields())
        if (f.type == itemType) return this->*(f.list);
    return EmptyList();
}

const ResourceItemProperty* ResourceItemData::GetItem(ResourceItemType itemType, int position) const {
    const auto& list = GetListItemByResourceItemType(itemType);
    if (position < 0 || size_t(position) >= list.size()) return nullptr;
    // Points into the vector itself, so it holds only while the catalogue lives and the list is
    // not changed.
    return &list[size_t(position)];
}

// Searches from the front, so the first of any duplicates wins. With item indices 4, 7 and 12 in
// the list, 7 gives position 1, which GetItem accepts.
int ResourceItemData::PositionOfItemIndex(ResourceItemType itemType, int itemIndex) const {
    const auto& list = GetListItemByResourceItemType(itemType);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].itemIndex == itemIndex) return int(i);
    return -1;
}

std::string ResourceItemData::GetThumbnailPath(ResourceItemType itemType, int position) const {
    const ResourceItemProperty* item = GetItem(itemType, position);
    auto folder = FilePathDictionary.find(itemType);
    if (!item || folder == FilePathDictionary.end()) return "";
    // The parts are joined as they are, so the folder has to end in a slash: "Items/Pattern/" and
    // "Pattern_12" give "Items/Pattern/Thumbnail/Pattern_12". A kind without a folder gets the
    // same empty text as a position outside the list.
    return folder->second + "Thumbnail/" + item->itemName;
}

std::string ResourceItemData::GetItemPath(ResourceItemType itemType, int position) const {
    const ResourceItemProperty* item = GetItem(itemType, position);
    auto folder = FilePathDictionary.find(itemType);
    if (!item || folder == FilePathDictionary.end()) return "";
    return folder->second + item->itemName;
}

std::shared_ptr<eng::Sprite> ResourceItemData::GetThumbnailSprite(ResourceItemType itemType, int position) const {
    const std::string path = GetThumbnailPath(itemType, position);
    return path.empty() ? nullptr : eng::Resources::LoadSprite(path);
}

std::shared_ptr<eng::Sprite> ResourceItemData::GetItemSprite(ResourceItemType itemType, int position) const {
    const std::string path = GetItemPath(itemType, position);
    return path.empty() ? nullptr : eng::Resources::LoadSprite(path);
}

std::vector<CharacterType> ResourceItemData::GetListCharacterForItem(ResourceItemType itemType, int position) const {
    const ResourceItemProperty* item = GetItem(itemType, position);
    return item ? item->CharacterList : std::vector<CharacterType>{};
}

std::string ResourceItemData::GetItemTypePrefixString(ResourceItemType itemType) {
    return std::string(ResourceItemTypeName(itemType)) + "_";
}

// Built from the kind and index alone, without a look at any catalogue, so an index that no list
// holds gets an address too. It takes the catalogue index, not a list position.
std::string ResourceItemData::GetItemAddress(ResourceItemType itemType, int itemIndex) {
    return GetItemTypePrefixString(itemType) + std::to_string(itemIndex);
}

// Also true for a well-formed file whose lists are absent or whose records were all skipped, so it
// does not prove that loading failed.
bool ResourceItemData::IsEmpty() const {
    for (const ListField& f : ListFields())
        if (!(this->*(f.list)).empty()) return false;
    return true;
}

// Faults in the outer structure refuse the whole catalogue, while a fault inside a record only
// drops that record.
std::optional<ResourceItemData> ResourceItemData::FromJson(const nlohmann::json& json, std::string& error) {
    if (!json.is_object()) return error = "not an object", std::nullopt;
    // A file without a version is accepted; one that has it must give the integer 1, so the text
    // "1" is refused.
    if (auto v = json.find("formatVersion"); v != json.end() && !(v->is_number_integer() && *v == kFormatVersion))
        return error = "unsupported formatVersion " + v->dump(), std::nullopt;
    ResourceItemData data;
    auto folders = json.find("FilePathDictionary");
    if (folders == json.end() || !folders->is_object()) return error = "no FilePathDictionary", std::nullopt;
    for (const auto& [kindName, folder] : folders->items()) {
        auto type = ResourceItemTypeFromName(kindName);
        // Unlike a bad record, a single bad folder entry refuses the whole catalogue.
        if (!type || !folder.is_string()) return error = "FilePathDictionary: bad entry " + kindName, std::nullopt;
        data.FilePathDictionary[*type] = folder.get<std::string>();
    }
    for (const ListField& f : ListFields()) {
        auto list = json.find(f.name);
        if (list == json.end()) continue; // an absent list is an empty one
        if (!list->is_array()) return error = std::string(f.name) + " is not a list", std::nullopt;
        auto& out = data.*(f.list);
        out.reserve(list->size());
        // One bad record costs only itself: the rest of its list still loads.
        for (size_t position = 0; position < list->size(); ++position) {
            // A fresh record for each entry, so nothing read from a refused one carries over into
            // the next.
            ResourceItemProperty record;
            std::string recordError;
            // A skipped record leaves no gap: if the second of three is bad, the third lands at
            // position 1. The logged position is the one in the file, so it can differ from
            // positions in the loaded list.
            if (ReadRecord((*list)[position], f.type, record, recordError))
                out.push_back(std::move(record));
            else
                eng::Log::Error("item catalogue: %s record %zu skipped: %s", f.name, position, recordError.c_str());
        }
    }
    return data;
}

ResourceItemData ResourceItemData::LoadFromResources(const std::string& path) {
    auto json = eng::Resources::LoadJson(path); // a missing or unparsable file logs its own line
    if (!json) {
        eng::Log::Error("item catalogue %s could not be read; the catalogue is empty", path.c_str());
        return {};
    }
    std::string error;
    auto data = FromJson(*json, error);
    if (!data) {
        eng::Log::Error("item catalogue %s: %s; the catalogue is empty", path.c_str(), error.c_str());
        return {};
    }
    // Moves the catalogue out of the optional; returning *data alone would copy every list.
    return std::move(*data);
}

std::shared_ptr<ResourceItemData> ResourceItemData::Master() {
    return Cached(0, kMasterPath);
}

std::shared_ptr<ResourceItemData> ResourceItemData::ForCharacter(CharacterType character) {
    // Slot and path must stay paired, because Cached compares only the root and would return
    // whatever the slot holds for a different path.
    return Cached(character == CharacterType::babyGirl ? 1 : 2, CataloguePath(character));
}

// Only the cache lets go here: catalogues already handed out stay valid, and the next request
// loads a new one.
void ResourceItemData::ClearCache() {
    for (int slot = 0; slot < 3; ++slot)
        CacheFor(slot) = {};
}

} // namespace game
