/*
 * Turns a seam's corners into plain drawing data: dots with stitches along the seam, and dots
 * along a border on each side. InitGuidePoint splits each stretch with Divide; BorderLine then
 * shifts the stretches sideways and joins them through IntersectLines, and BorderDots splits the
 * result again. Nothing is kept between calls. Corner order matters: it sets the dot names, the
 * stitch directions and which side is left.
 */
#include "game/workshop/sewing_guide_points.h"

#include <cmath>
#include <cstdio>

namespace game {
namespace {

constexpr float kParallel = 1e-6f;
constexpr float kDegrees = 57.29577951308232f;

std::string DotName(const char* stem, size_t a, int b) {
    char name[64];
    std::snprintf(name, sizeof name, "%s_%zu_%d", stem, a, b);
    return name;
}

/// count + 1 points at the fractions i / count of a -> b, count = nearest whole number of `spacing` steps.
std::vector<eng::Vec2> Divide(eng::Vec2 a, eng::Vec2 b, float spacing) {
    // The step is adjusted to fit the stretch: 350 units at spacing 60 is 5.83, rounded to 6 steps
    // of 58.3 and so 7 points. A count of 0 leaves only the start point and avoids dividing by
    // zero below.
    const int count = spacing > 0 ? int(std::nearbyint(eng::Vec2::Distance(a, b) / spacing)) : 0;
    std::vector<eng::Vec2> points;
    if (count <= 0) {
        points.push_back(a);
        return points;
    }
    for (int i = 0; i <= count; ++i)
        points.push_back(eng::Vec2::LerpUnclamped(a, b, float(i) / float(count)));
    return points;
}

std::vector<GuideDot> BorderDots(const std::vector<eng::Vec2>& border, float spacing, const char* stem) {
    std::vector<GuideDot> dots;
    // A corner between two divided stretches appears twice, as the last dot of one and the first
    // of the next, under different names.
    for (size_t k = 0; k + 1 < border.size(); ++k) {
        const std::vector<eng::Vec2> points = Divide(border[k], border[k + 1], spacing);
        for (size_t j = 0; j < points.size(); ++j)
            dots.push_back({DotName(stem, k, int(j)), points[j], std::nullopt});
    }
    return dots;
}

} // namespace

std::optional<eng::Vec2> IntersectLines(eng::Vec2 a0, eng::Vec2 da, eng::Vec2 b0, eng::Vec2 db) {
    const float denominator = eng::Vec2::Cross(da, db);
    // Cross grows with both lengths, so scaling the limit by them tests the sine of the angle
    // alone. The separate zero test catches a zero direction, where 0 < 0 is false.
    if (std::fabs(denominator) < kParallel * da.Length() * db.Length() || denominator == 0) return std::nullopt;
    const float t = eng::Vec2::Cross(b0 - a0, db) / denominator;
    return a0 + da * t;
}

std::vector<eng::Vec2> BorderLine(const std::vector<eng::Vec2>& corners, float distance, bool clockwise) {
    std::vector<eng::Vec2> border;
    if (corners.size() < 2) return border;
    const eng::Vec2 horizontal{1, 0};
    // The shifted stretches: a point on each and its direction.
    std::vector<eng::Vec2> origin, direction;
    for (size_t k = 0; k + 1 < corners.size(); ++k) {
        const eng::Vec2 d = (corners[k + 1] - corners[k]).Normalized();
        const eng::Vec2 normal = clockwise ? eng::Vec2{d.y, -d.x} : eng::Vec2{-d.y, d.x};
        origin.push_back(corners[k] + normal * distance);
        direction.push_back(d);
    }
    const size_t last = origin.size() - 1;
    // With corners (-300, 200), (250, 200), (250, -150), distance 30 and clockwise, the first
    // shifted stretch is itself horizontal, so the start falls back to (-300, 170); the turn is at
    // (220, 170) and the end at (220, -150).
    border.push_back(IntersectLines(corners.front(), horizontal, origin[0], direction[0]).value_or(origin[0]));
    for (size_t k = 0; k < last; ++k) {
        // The shifted corner k + 1 when the two stretches run the same way.
        const eng::Vec2 shifted = origin[k + 1];
        border.push_back(IntersectLines(origin[k], direction[k], origin[k + 1], direction[k + 1]).value_or(shifted));
    }
    const eng::Vec2 end = origin[last] + (corners.back() - corners[corners.size() - 2]);
    border.push_back(IntersectLines(corners.back(), horizontal, origin[last], direction[last]).value_or(end));
    return border;
}

PreparedSeam InitGuidePoint(const std::vector<eng::Vec2>& corners, const SeamSpacing& spacing) {
    PreparedSeam seam;
    if (corners.size() < 2) return seam;
    for (size_t k = 0; k + 1 < corners.size(); ++k) {
        const std::vector<eng::Vec2> points = Divide(corners[k], corners[k + 1], spacing.guidePointDistance);
        for (size_t i = 0; i < points.size(); ++i) {
            GuideDot dot{DotName("GuidePoint", k, int(i)), points[i], std::nullopt};
            if (i > 0) {
                const eng::Vec2 back = points[i - 1] - points[i];
                // The stitch is centred halfway back: for a dot at (60, 0) after one at (0, 0) it
                // sits at (-30, 0), 60 wide, at 180 degrees.
                dot.stitch = GuideStitch{back * 0.5f, back.Length(), 8, std::atan2(back.y, back.x) * kDegrees};
            }
            seam.guidePoints.push_back(std::move(dot));
        }
    }
    seam.leftBorder = BorderLine(corners, spacing.deltaOffsetDistance, true);
    seam.rightBorder = BorderLine(corners, spacing.deltaOffsetDistance, false);
    seam.leftPoints = BorderDots(seam.leftBorder, spacing.borderguidePointDistance, "LeftPoint");
    seam.rightPoints = BorderDots(seam.rightBorder, spacing.borderguidePointDistance, "RightPoint");
    return seam;
}

} // namespace game
