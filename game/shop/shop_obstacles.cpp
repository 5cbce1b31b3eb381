/*
 * Turns the collider outlines of one interior's pieces into world-space polygons and tells whether
 * a circle touches them. The constructor transforms them once and stores each with its bounding
 * box; Blocks rejects by box, then tests containment and edge distance. MakeGrid hands Blocks to a
 * NodeGrid as its overlap test.
 */
#include "game/shop/shop_obstacles.h"

#include <algorithm>

namespace game {
namespace {

/// Whether p lies inside the simple polygon (even-odd rule).
bool Inside(const std::vector<eng::Vec2>& poly, eng::Vec2 p) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const eng::Vec2 a = poly[i], b = poly[j];
        // The first test holds only for an edge crossing p's height, so a level edge never reaches
        // the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

float SqrDistanceToSegment(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
    const eng::Vec2 ab = b - a;
    const float len = ab.SqrLength();
    // Clamping stays on the segment: from (0, 0) to (4, 0), p = (6, 3) gives 24 / 16 = 1.5, cut to
    // 1, so the squared distance is 13.
    const float t = len > 0 ? std::clamp(eng::Vec2::Dot(p - a, ab) / len, 0.0f, 1.0f) : 0.0f;
    return (a + ab * t - p).SqrLength();
}

} // namespace

ShopObstacles::ShopObstacles(const ShopLayout& layout, CharacterType kind) {
    for (const ShopPiecePlacement& piece : layout.Interior(kind).pieces) {
        const ShopPieceArt* art = layout.Art(piece.piece);
        if (!art) continue;
        for (const auto& local : art->colliders) {
            Outline outline;
            eng::Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
            for (eng::Vec2 p : local) {
                const eng::Vec2 w = piece.position + eng::Vec2::Scale(p, piece.scale);
                outline.points.push_back(w);
                lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
                hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
            }
            outline.bounds = eng::Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
            polygons_.push_back(outline.points);
            outlines_.push_back(std::move(outline));
        }
    }
}

bool ShopObstacles::Blocks(eng::Vec2 centre, float radius) const {
    const float reach = radius + kShapeSkin;
    for (const Outline& o : outlines_) {
        const eng::Rect& b = o.bounds;
        if (centre.x + reach <= b.xMin() || centre.x - reach >= b.xMax() || centre.y + reach <= b.yMin() ||
            centre.y - reach >= b.yMax())
            continue;
        // A small circle deep inside a large piece is far from its edges, so the edge test alone
        // would miss it.
        if (Inside(o.points, centre)) return true;
        for (size_t i = 0, j = o.points.size() - 1; i < o.points.size(); j = i++)
            if (SqrDistanceToSegment(centre, o.points[j], o.points[i]) < reach * reach) return true;
    }
    return false;
}

std::unique_ptr<NodeGrid> ShopObstacles::MakeGrid(const ShopLayout::Grid& grid) const {
    // The callback holds a pointer to this object and works only while it lives.
    return std::make_unique<NodeGrid>(grid.gridWorldSize, grid.nodeRadius, grid.center,
                                      [this](eng::Vec2 centre, float radius) { return Blocks(centre, radius); });
}

} // namespace game
