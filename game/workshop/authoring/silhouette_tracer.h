#pragma once
// The silhouette tracer: the anchors of a garment's outline, taken from the alpha of its picture. It follows
// the outer edge of the picture's largest solid part, finds the corners (where the edge turns sharply within a
// short stretch: shoulders, sleeve ends, the hem's corners, the crotch of trousers) and fits each stretch
// between two corners with a straight line or a cubic curve through the edge; a stretch that one curve cannot
// follow is split at its middle (that point becomes a corner too). The chain starts at the corner that begins
// the longest stretch, so the first two corners lie well apart. Anchors are in the outline's local units: the
// picture's centre is the origin, `pixelsPerUnit` pixels a unit, y up.
//
//     AlphaMask mask{image.width(), image.height(), alphaRowsFromBottom};
//     SetupOutline tool;
//     tool.anchors = TraceSilhouette(mask, {});
//     tool.pointDistance = 0.4f;
#include <cstdint>
#include <vector>

#include "game/workshop/authoring/setup_outline.h"

namespace game::authoring {

/// A picture's alpha, row by row from the bottom (index x + y * width).
struct AlphaMask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
};

struct TraceOptions {
    /// Pixels at or above this alpha are the garment.
    int threshold = 128;
    float pixelsPerUnit = 100;
    /// The edge turning more than this within cornerWindowPx on either side is a corner.
    float cornerDegrees = 50;
    float cornerWindowPx = 14;
    /// How far the fitted path may stray from the edge, pixels.
    float tolerancePx = 3;
    /// A stretch shorter than this is never split further, pixels.
    float minStretchPx = 40;
};

/// The anchor chain around the picture's largest solid part; empty when the picture has none.
std::vector<Anchor> TraceSilhouette(const AlphaMask& mask, const TraceOptions& options);

/// The outer edge of the largest solid part as pixel centres in picture pixels (y up), in tracing order.
std::vector<eng::Vec2> TraceEdge(const AlphaMask& mask, int threshold);

} // namespace game::authoring
