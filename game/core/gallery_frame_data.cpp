/*
 * Converts the photo-to-frame map to and from JSON and keeps it in a data file. LoadOrCreate reads
 * through FromJson, which accepts the whole text or nothing, and falls back to an empty record.
 * Save writes what ToJson produces.
 */
#include "game/core/gallery_frame_data.h"

#include <climits>

#include <nlohmann/json.hpp>

#include "engine/assets/json_reader.h"
#include "engine/base/log.h"
#include "game/core/save_and_load_data.h"

namespace game {
namespace {
constexpr const char* kLabel = "FrameData.txt";
}

std::string GalleryFrameDataJson::ToJson() const {
    // Starting from an explicit object makes an empty map come out as {} and not null.
    nlohmann::ordered_json dict = nlohmann::ordered_json::object();
    for (const auto& [photo, frame] : FrameDataDict)
        dict[photo] = frame;
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    root["FrameDataDict"] = std::move(dict);
    return root.dump();
}

std::optional<GalleryFrameDataJson> GalleryFrameDataJson::FromJson(std::string_view text) {
    auto json = eng::JsonReader::Parse(text, kLabel); // logs its own line
    if (!json) return std::nullopt;
    auto fail = [](const std::string& what) {
        eng::Log::Warning("%s: %s", kLabel, what.c_str());
        return std::nullopt;
    };
    if (!json->is_object()) return fail("not an object");
    auto dict = json->find("FrameDataDict");
    if (dict == json->end() || !dict->is_object()) return fail("no \"FrameDataDict\" object");
    GalleryFrameDataJson record;
    for (const auto& [photo, frame] : dict->items()) {
        if (!frame.is_number_integer()) return fail("the frame of \"" + photo + "\" is not an int");
        // Read wide and checked before narrowing: 3000000000 is refused, not wrapped into some
        // other frame.
        const auto v = frame.get<int64_t>();
        if (v < INT_MIN || v > INT_MAX) return fail("the frame of \"" + photo + "\" is out of range");
        record.FrameDataDict[photo] = int(v);
    }
    return record;
}

GalleryFrameDataJson GalleryFrameDataJson::LoadOrCreate() {
    if (SaveAndLoadData::CheckIfFileExist(kDataName)) {
        if (auto record = FromJson(SaveAndLoadData::ReadJson(kDataName))) return std::move(*record);
        // Has to come before the fresh record is saved under the same name, or that would
        // overwrite the damaged file.
        SaveAndLoadData::MoveDamagedFileAside(kDataName);
    }
    GalleryFrameDataJson fresh;
    fresh.Save();
    return fresh;
}

void GalleryFrameDataJson::Save() const {
    SaveAndLoadData::SaveJson(kDataName, ToJson());
}

} // namespace game
