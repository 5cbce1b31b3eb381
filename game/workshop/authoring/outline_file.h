#pragma once
// The outline file: an OutlineData as JSON, the form in which the content build ships every garment's outline
// ("DrawPrefab/Boy_Shirt/Shirt_0.json") and the draw-and-cut scene reads it back.
//
//     {"formatVersion": 1, "name": "Shirt_0", "finalClothes": "Shirt_0", "texture": [420, 460],
//      "dashes": [[x, y, rotation], ...], "corners": [[x, y], ...]}
//
//     nlohmann::json j = OutlineToJson(outline);
//     std::optional<OutlineData> back = OutlineFromJson(j, &error);   // nullopt on a damaged file
//
// Reading is strict: a wrong version, a missing list, a point that is not two or three finite numbers or more
// than kMaxPoints points make the whole file unreadable rather than half an outline.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/workshop/authoring/setup_outline.h"

namespace game::authoring {

inline constexpr int kOutlineFormatVersion = 1;
/// More dashes or corners than any garment needs: a file beyond it is not an outline.
inline constexpr size_t kMaxPoints = 4096;

nlohmann::json OutlineToJson(const OutlineData& outline);
std::optional<OutlineData> OutlineFromJson(const nlohmann::json& json, std::string* error = nullptr);

} // namespace game::authoring
