#pragma once
// The prepared sewing bases: each is a file Scenes/Sewing/Base_<k>.json that the content build writes (the
// cloth picture, the seam's corners, the guide dots with their stitches and the border dots InitGuidePoint
// laid out, and the base's settings). ReadSewingBase reads one; BuildSewingBase makes the cloth with its
// SewingMachineScript from it.
//
//     std::vector<PreparedBase> bases = LoadSewingBases();                // every Base_<k> there is
//     SewingMachineScript* base = BuildSewingBase(toolCanvas, bases[k]);
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/math.h"
#include "game/workshop/sewing_guide_points.h"

namespace eng {
class Transform;
}

namespace game {

class SewingMachineScript;

struct PreparedBase {
    static constexpr const char* kPathStem = "Scenes/Sewing/Base_";
    /// Bases are numbered from 0; the loader stops at the first missing number (at most this many).
    static constexpr int kMaxBases = 16;

    std::string name;
    std::string clothPicture;
    eng::Vec2 clothSize{800, 600};
    std::vector<eng::Vec2> corners;
    PreparedSeam seam;
    float dragSpeed = 160;
    float limit = 0;
    float guideDotSize = 22;
    float borderDotSize = 8;
};

/// One base from its JSON; nullopt (one log line) when it is damaged or has fewer than two corners.
std::optional<PreparedBase> ReadSewingBase(const nlohmann::json& json, const std::string& label);
/// Every prepared base that reads.
std::vector<PreparedBase> LoadSewingBases();
/// The cloth (a UI object under `parent`) with its corners, dots, stitches and border dots.
SewingMachineScript* BuildSewingBase(eng::Transform* parent, const PreparedBase& base);

} // namespace game
