#pragma once
// SetupOutline: the outline authoring tool. An author (or the silhouette tracer, silhouette_tracer.h) places a
// closed chain of anchors around a garment and marks some of them as corners; the tool turns the chain into
// stretches (one per corner), draws the smooth path (a straight line for a stretch of two anchors, a Bézier
// curve with the anchors as control points for a longer one), lays dash points along it at an even spacing,
// puts a corner point at the start of every stretch, turns every dash to point along the path and writes
// the outline (OutlineData, saved as JSON by outline_file.h). The game never runs it: the content build does,
// and the draw-and-cut scene loads what it wrote.
//
//     SetupOutline tool;
//     tool.anchors = {{{0, 0}, true}, {{1, 0}, true}, {{1, 1}, true}, {{0, 1}, true}};
//     tool.pointDistance = 0.1f;
//     OutlineData outline = tool.Build("Shirt_0");   // 40 dashes, 4 corner points
//
// Mirrored anchors: an anchor with a twin (`mirror`) sets the twin's position to its own, negated on x and/or
// y, before anything is built, so symmetric outlines stay symmetric; marking one of them as a corner marks
// both, and removing one removes both.
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace game::authoring {

/// One anchor of the chain (local units of the outline object).
struct Anchor {
    eng::Vec2 position{};
    /// A corner: one stretch ends here and the next begins.
    bool isStepPoint = false;
    /// The twin kept symmetric to this anchor (an index into the chain), -1 for none.
    int mirror = -1;
    bool isMirrorX = false;
    bool isMirrorY = false;
};

/// One stretch of the outline: anchors (indices into the chain) from the corner that starts it to the corner
/// that ends it, both included.
struct AnchorPointForBorder {
    int PointCount = 2;
    std::vector<int> AnchorPoints;
};

/// One dash: where it is and its turn about the view axis (degrees) so that its downward side points to the
/// next dash.
struct DashPoint {
    eng::Vec2 position{};
    float rotation = 0;
};

/// What the tool writes: the outline object's dash and corner lists and the name of its final-garment sprite.
struct OutlineData {
    std::string name;
    /// "DashPoint_{0}" in this order, a closed chain.
    std::vector<DashPoint> dashes;
    /// "StepPoint_{0}": the first anchor of every stretch.
    std::vector<eng::Vec2> corners;
    /// The sprite the cut garment shows (the outline's own name when complete).
    std::string finalClothes;
    /// The garment picture the outline was made for, pixels (0 when unknown).
    int textureWidth = 0;
    int textureHeight = 0;
};

class SetupOutline {
public:
    /// Samples of a curved stretch.
    static constexpr int kCurveSamples = 100;
    /// The default distance between dashes (local units); real outlines set their own.
    static constexpr float kDefaultPointDistance = 0.01f;

    /// The chain, in outline order; the first anchor is a corner.
    std::vector<Anchor> anchors;
    /// The outline object's own position (added to every point of the path).
    eng::Vec2 origin{};
    float pointDistance = kDefaultPointDistance;

    /// The stretches and the drawn path (filled by the steps below).
    std::vector<AnchorPointForBorder> anchorGroupList;
    std::vector<eng::Vec2> lineRenderer;

    /// Every twin takes its anchor's mirrored position.
    void ApplyMirrors();
    /// Marks anchor `index` (and its twin) as a corner or not, and rebuilds the stretches.
    void SetStepPoint(int index, bool isStepPoint);
    /// Removes anchor `index` and its twin, and rebuilds the stretches.
    void RemoveAnchor(int index);

    /// Splits the chain into stretches at its corners and closes it back to the first anchor.
    void SetUpAnchorGroupList();
    /// The path through the stretches: two points per straight stretch, kCurveSamples per curved one.
    void UpdateLineRenderer();
    /// Dashes along the path at an even spacing per stretch (sets each stretch's PointCount).
    std::vector<DashPoint> GenPoint();
    /// A corner point at the first anchor of every stretch.
    std::vector<eng::Vec2> GenPointForStep() const;
    /// Turns each dash so that its downward direction points to the next one (the last to the first).
    static void RotatePoint(std::vector<DashPoint>& dashes);

    /// All the steps: mirrors, stretches, path, dashes, corners, turns.
    OutlineData Build(const std::string& name);

    /// The Bézier point of the control points at t.
    static eng::Vec2 Bezier(const std::vector<eng::Vec2>& controls, float t);
    /// Signed angle in degrees from `from` to `to`.
    static float SignedAngle(eng::Vec2 from, eng::Vec2 to);
};

/// The problems of an outline, each the outline's name followed by " null final clothes" (no sprite, or one
/// of another name), " sai step count" (no corner points, or not as many as `cornerObjects`), " sai dot count"
/// (likewise for the dashes and `dashObjects`); empty when it is sound.
std::vector<std::string> CheckOutline(const OutlineData& outline, const std::string& finalSpriteName,
                                      size_t cornerObjects, size_t dashObjects);

} // namespace game::authoring
