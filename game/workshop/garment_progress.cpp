/*
 * Turns a garment in progress into JSON text and back, and keeps that text in one named save file.
 * ToJson and Read are the two halves of one format, so a field added to one must be added to the
 * other under the same name. Loading goes from Load through FromJson to Read, whose helpers report
 * a bad value by throwing with its place in the document; FromJson turns that exception into
 * nullopt, and Load then moves the file aside.
 */
#include "game/workshop/garment_progress.h"

#include <nlohmann/json.hpp>

#include "engine/assets/json_reader.h"
#include "engine/base/json_fields.h"
#include "engine/base/log.h"
#include "game/core/game_data_state.h"
#include "game/core/save_and_load_data.h"

namespace game {
namespace {

using nlohmann::json;
namespace F = eng::JsonFields;

// Read accepts just this number, so raising it makes every file written before the change
// unreadable.
constexpr int kFormat = 1;
/// More than any garment holds; a file beyond it is not one of ours.
constexpr size_t kMaxEntries = 2000;
constexpr int kMaxIndex = 100000;

json PairJson(eng::Vec2 v) {
    return json::array({v.x, v.y});
}

// The kind is stored by name, so renumbering ResourceItemType leaves old files readable, while
// renaming a kind does not. The child and the layers are stored as numbers and have the opposite
// rule.
json ItemJson(const GarmentItem& item) {
    return {{"kind", std::string(ResourceItemTypeName(item.type))}, {"index", item.index}};
}

// The inverse of ResourceItemTypeName, found by trying each kind in turn. Fail has to throw, as
// there is no value to return after it.
ResourceItemType KindNamed(const std::string& name, const std::string& where) {
    for (int v = 0; v < kResourceItemTypeCount; ++v)
        if (ResourceItemTypeName(ResourceItemType(v)) == name) return ResourceItemType(v);
    F::Fail(where, "unknown item kind \"" + name + "\"");
}

// An index of -1 is let through because a default GarmentItem carries it and ToJson writes it
// unchanged.
GarmentItem ReadItem(const json& value, const std::string& where) {
    const json& object = F::Object(value, where);
    return {KindNamed(F::Text(object, "kind", "", where), where + ".kind"),
            F::Whole(object, "index", -1, -1, kMaxIndex, where)};
}

// The range is checked before the cast. Layers are saved as numbers, so the values from Texture to
// Decorate are part of the file format.
ClothesMaskType ReadLayer(const json& value, const std::string& where) {
    return ClothesMaskType(F::Whole(value, int(ClothesMaskType::Texture), int(ClothesMaskType::Decorate), where));
}

// For members that have no usable default; those read with a default, such as rotation, go through
// the other helpers. The result refers into `object`, which must outlive it.
const json& Field(const json& object, const char* key, const std::string& where) {
    const json* member = F::Member(object, key);
    if (!member) F::Fail(where + "." + key, "missing");
    return *member;
}

GarmentProgress Read(const json& root) {
    const std::string where = "garment";
    F::Object(root, where);
    // A missing format takes the default 0 and is refused like any other unknown number.
    if (F::Whole(root, "format", 0, 0, 1000, where) != kFormat) F::Fail(where + ".format", "not a known format");
    GarmentProgress g;
    // Only 0 and 1 pass, so a further CharacterType would need a wider range here.
    g.child = CharacterType(F::Whole(root, "child", 0, 0, 1, where));
    g.look = F::Whole(root, "look", 0, 0, 100, where);
    g.garmentKind = KindNamed(F::Text(root, "garmentKind", "", where), where + ".garmentKind");
    // KindNamed accepts any item kind; this narrows it to those that are garments.
    if (!GarmentKindOf(g.garmentKind)) F::Fail(where + ".garmentKind", "not a garment kind");
    g.garmentIndex = F::Whole(root, "garmentIndex", -1, 0, kMaxIndex, where);
    // -1 is valid here: Snapshot leaves it when the catalogue has no record of the model.
    g.garmentItemIndex = F::Whole(root, "garmentItemIndex", -1, -1, kMaxIndex, where);
    if (const json* material = F::Member(root, "material")) g.material = ReadItem(*material, where + ".material");
    const json& pieces = F::Array(Field(root, "pieces", where), where + ".pieces", kMaxEntries);
    for (size_t i = 0; i < pieces.size(); ++i) {
        // The index goes into the place reported on failure, so a bad size in the fourth piece is
        // named as "garment.pieces[3].size".
        const std::string at = where + ".pieces[" + std::to_string(i) + "]";
        const json& p = F::Object(pieces[i], at);
        GarmentPiece piece;
        piece.item = ReadItem(Field(p, "item", at), at + ".item");
        piece.layer = ReadLayer(Field(p, "layer", at), at + ".layer");
        piece.sleeves = F::Flag(p, "sleeves", false, at);
        piece.position = F::Pair(Field(p, "position", at), at + ".position", 1e5);
        piece.size = F::Pair(Field(p, "size", at), at + ".size", 1e5);
        piece.rotation = F::Number(p, "rotation", 0, at);
        piece.zoom = F::Number(p, "zoom", 1, at);
        // Not compared with the length of placings. Rebuild goes through placings by number, so a
        // piece numbered beyond that list is read but not placed.
        piece.placing = F::Whole(p, "placing", 0, 0, int(kMaxEntries), at);
        g.pieces.push_back(piece);
    }
    const json& placings = F::Array(Field(root, "placings", where), where + ".placings", kMaxEntries);
    for (size_t i = 0; i < placings.size(); ++i)
        g.placings.push_back(ReadLayer(placings[i], where + ".placings[" + std::to_string(i) + "]"));
    const json& decorations = F::Array(Field(root, "decorations", where), where + ".decorations", kMaxEntries);
    for (size_t i = 0; i < decorations.size(); ++i) {
        const std::string at = where + ".decorations[" + std::to_string(i) + "]";
        const json& d = F::Object(decorations[i], at);
        GarmentDecoration decoration;
        decoration.item = ReadItem(Field(d, "item", at), at + ".item");
        decoration.position = F::Pair(Field(d, "position", at), at + ".position", 1e5);
        decoration.scale = F::Pair(Field(d, "scale", at), at + ".scale", 100);
        decoration.rotation = F::Number(d, "rotation", 0, at);
        g.decorations.push_back(decoration);
    }
    return g;
}

} // namespace

// Rebuild uses this both to load the picture and as the key of its picture map, so equal items
// share one load.
std::string GarmentItem::Address() const {
    return std::string(ResourceItemTypeName(type)) + "_" + std::to_string(index);
}

// The three arrays are written even when empty, because Read insists on them. The material is the
// exception: without one its key is left out, and Read takes the absence as no material.
std::string GarmentProgress::ToJson() const {
    json root = {{"format", kFormat},
                 {"child", int(child)},
                 {"look", look},
                 {"garmentKind", std::string(ResourceItemTypeName(garmentKind))},
                 {"garmentIndex", garmentIndex},
                 {"garmentItemIndex", garmentItemIndex},
                 {"pieces", json::array()},
                 {"placings", json::array()},
                 {"decorations", json::array()}};
    if (material) root["material"] = ItemJson(*material);
    for (const GarmentPiece& p : pieces)
        root["pieces"].push_back({{"item", ItemJson(p.item)},
                                  {"layer", int(p.layer)},
                                  {"sleeves", p.sleeves},
                                  {"position", PairJson(p.position)},
                                  {"size", PairJson(p.size)},
                                  {"rotation", p.rotation},
                                  {"zoom", p.zoom},
                                  {"placing", p.placing}});
    for (ClothesMaskType layer : placings)
        root["placings"].push_back(int(layer));
    for (const GarmentDecoration& d : decorations)
        root["decorations"].push_back({{"item", ItemJson(d.item)},
                                       {"position", PairJson(d.position)},
                                       {"scale", PairJson(d.scale)},
                                       {"rotation", d.rotation}});
    return root.dump();
}

// All or nothing: Read fills a local value, so a bad field near the end discards everything read
// before it. Only field errors are caught here.
std::optional<GarmentProgress> GarmentProgress::FromJson(std::string_view text) {
    std::optional<json> root = eng::JsonReader::Parse(text, GameDataState::GarmentInProgressDataName);
    if (!root) return std::nullopt;
    try {
        return Read(*root);
    } catch (const eng::JsonFieldError& e) {
        eng::Log::Warning("the garment in progress cannot be read: %s", e.what());
        return std::nullopt;
    }
}

std::optional<GarmentProgress> GarmentProgress::Load() {
    const char* name = GameDataState::GarmentInProgressDataName;
    // Having no file is the normal case, so it returns before anything is logged or moved aside.
    if (!SaveAndLoadData::CheckIfFileExist(name)) return std::nullopt;
    std::optional<GarmentProgress> garment = FromJson(SaveAndLoadData::ReadJson(name));
    if (!garment) SaveAndLoadData::MoveDamagedFileAside(name);
    return garment;
}

// The text is complete before SaveJson is called, so changing the garment afterwards does not
// alter what this call saves.
void GarmentProgress::Save() const {
    SaveAndLoadData::SaveJson(GameDataState::GarmentInProgressDataName, ToJson());
}

void GarmentProgress::Remove() {
    SaveAndLoadData::Delete(GameDataState::GarmentInProgressDataName);
}

} // namespace game
