#pragma once
// InitGuidePoint: prepares a sewing base from its seam. Given the seam's corners (cloth units, in order) it
// lays guide dots along every stretch, a stitch from each dot back to the one before it, and two dashed
// border lines at a fixed distance on both sides of the seam. The content build runs it to write the
// prepared bases (Scenes/Sewing/Base_<k>.json); the sewing scene only reads what it made.
//
//     PreparedSeam seam = InitGuidePoint({{-300, 200}, {250, 200}, {250, -150}}, {.guidePointDistance = 60});
//     for (const GuideDot& dot : seam.guidePoints) ...   // "GuidePoint_0_0", "GuidePoint_0_1", ...
//
// Only engine/base: the content generator compiles this file into itself.
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace game {

/// The thread drawn from a dot back to the dot before it (in the dot's own coordinates).
struct GuideStitch {
    eng::Vec2 position{};
    float width = 0;
    float height = 8;
    /// Degrees of the vector from the dot to the one before it.
    float angle = 0;
};

struct GuideDot {
    std::string name;
    eng::Vec2 position{};
    std::optional<GuideStitch> stitch;
};

struct PreparedSeam {
    std::vector<GuideDot> guidePoints;
    std::vector<GuideDot> leftPoints;
    std::vector<GuideDot> rightPoints;
    /// The border lines' corners (for drawing and checking).
    std::vector<eng::Vec2> leftBorder;
    std::vector<eng::Vec2> rightBorder;
};

struct SeamSpacing {
    float guidePointDistance = 60;
    float borderguidePointDistance = 24;
    /// How far the border lines run from the seam.
    float deltaOffsetDistance = 30;
    /// Side of a border dot.
    float borderDotSize = 8;
};

/// Lays out the dots and stitches of a seam with at least two corners (fewer gives an empty result).
PreparedSeam InitGuidePoint(const std::vector<eng::Vec2>& corners, const SeamSpacing& spacing);

/// The corners of the border line `distance` from the seam on one side: the clockwise normal (dy, -dx)
/// when `clockwise`, else (-dy, dx). It starts on the horizontal line through the first corner and ends on
/// the horizontal line through the last one; between them it turns where consecutive shifted stretches
/// meet. Where two of those lines are parallel it keeps the shifted corner itself.
std::vector<eng::Vec2> BorderLine(const std::vector<eng::Vec2>& corners, float distance, bool clockwise);

/// Where the line through a0 along da meets the line through b0 along db; nullopt for parallel lines.
std::optional<eng::Vec2> IntersectLines(eng::Vec2 a0, eng::Vec2 da, eng::Vec2 b0, eng::Vec2 db);

} // namespace game
