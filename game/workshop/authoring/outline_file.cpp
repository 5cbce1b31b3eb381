/*
 * Turns an OutlineData into a JSON object and back. Writing flattens a dash to three numbers and a
 * corner to two. Reading checks the version, the name and both lists before it converts points one
 * by one through ReadNumbers. The first failed check returns through Fail, which sets the caller's
 * error text if there is one, so a half-filled outline is not handed back.
 */
#include "game/workshop/authoring/outline_file.h"

#include <cmath>

namespace game::authoring {
namespace {

bool ReadNumbers(const nlohmann::json& point, size_t count, float* out) {
    if (!point.is_array() || point.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!point[i].is_number()) return false;
        out[i] = point[i].get<float>();
        // Tested after the narrowing to float, so a number too large for a float, such as 1e300,
        // is refused too.
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}

std::optional<OutlineData> Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return std::nullopt;
}

} // namespace

nlohmann::json OutlineToJson(const OutlineData& outline) {
    nlohmann::json dashes = nlohmann::json::array(), corners = nlohmann::json::array();
    for (const DashPoint& d : outline.dashes)
        dashes.push_back({d.position.x, d.position.y, d.rotation});
    for (const eng::Vec2& c : outline.corners)
        corners.push_back({c.x, c.y});
    return {{"formatVersion", kOutlineFormatVersion},
            {"name", outline.name},
            {"finalClothes", outline.finalClothes},
            {"texture", {outline.textureWidth, outline.textureHeight}},
            {"dashes", dashes},
            {"corners", corners}};
}

std::optional<OutlineData> OutlineFromJson(const nlohmann::json& json, std::string* error) {
    if (!json.is_object()) return Fail(error, "not an object");
    // A missing version reads as 0, which does not match version 1.
    if (json.value("formatVersion", 0) != kOutlineFormatVersion) return Fail(error, "unknown format version");
    const auto name = json.find("name");
    const auto finalClothes = json.find("finalClothes");
    const auto dashes = json.find("dashes");
    const auto corners = json.find("corners");
    if (name == json.end() || !name->is_string()) return Fail(error, "no name");
    if (dashes == json.end() || !dashes->is_array() || dashes->size() > kMaxPoints) return Fail(error, "no dash list");
    if (corners == json.end() || !corners->is_array() || corners->size() > kMaxPoints)
        return Fail(error, "no corner list");
    OutlineData out;
    out.name = name->get<std::string>();
    // Optional: when it is absent or not a string, the field stays empty and the outline still
    // loads.
    if (finalClothes != json.end() && finalClothes->is_string()) out.finalClothes = finalClothes->get<std::string>();
    // No texture entry leaves both sizes at 0, but a malformed one rejects the whole file.
    if (const auto texture = json.find("texture"); texture != json.end()) {
        float size[2] = {0, 0};
        if (!ReadNumbers(*texture, 2, size) || size[0] < 0 || size[1] < 0) return Fail(error, "bad texture size");
        out.textureWidth = int(size[0]), out.textureHeight = int(size[1]);
    }
    for (const nlohmann::json& d : *dashes) {
        float v[3] = {0, 0, 0};
        if (!ReadNumbers(d, 3, v)) return Fail(error, "bad dash");
        out.dashes.push_back({{v[0], v[1]}, v[2]});
    }
    for (const nlohmann::json& c : *corners) {
        float v[2] = {0, 0};
        if (!ReadNumbers(c, 2, v)) return Fail(error, "bad corner");
        out.corners.push_back({v[0], v[1]});
    }
    return out;
}

} // namespace game::authoring
