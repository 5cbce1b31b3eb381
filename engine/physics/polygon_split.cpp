// Convex decomposition for PolygonCollider2D: Box2D takes convex polygons of at most 8 corners, so a larger
// or concave outline becomes several fixtures of one collider. Clean-up first (near-duplicate and collinear
// corners), then one piece when the outline is convex and small enough, a fan of pieces when it is convex
// but large, and ear clipping into triangles when it is concave.
#include <algorithm>
#include <cmath>

#include "engine/physics/physics_internal.h"

namespace eng::physics {
namespace {

float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return Vec2::Cross(a - o, b - o);
}

float SignedArea(const std::vector<Vec2>& p) {
    float area = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i)
        area += Vec2::Cross(p[i], p[(i + 1) % n]);
    return area * 0.5f;
}

/// Drops corners that repeat their neighbour or lie on the line through their neighbours.
void Clean(std::vector<Vec2>& p, float minEdge) {
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            const size_t n = p.size();
            Vec2 prev = p[(i + n - 1) % n], cur = p[i], next = p[(i + 1) % n];
            const float edge = Vec2::Distance(prev, cur);
            const float span = Vec2::Distance(prev, next);
            // Height of `cur` above the line prev-next: a corner that sticks out less than minEdge is noise.
            const bool flat = span > 0 && std::fabs(Cross(prev, cur, next)) / span < minEdge * 0.5f;
            if (edge < minEdge || flat) {
                p.erase(p.begin() + long(i));
                changed = true;
                break;
            }
        }
    }
}

bool Convex(const std::vector<Vec2>& p) {
    for (size_t i = 0, n = p.size(); i < n; ++i)
        if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) <= 0) return false;
    return true;
}

bool InTriangle(Vec2 q, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, q) >= 0 && Cross(b, c, q) >= 0 && Cross(c, a, q) >= 0;
}

bool Usable(const std::vector<Vec2>& piece, float minEdge) {
    if (piece.size() < 3) return false;
    for (size_t i = 0; i < piece.size(); ++i)
        for (size_t j = i + 1; j < piece.size(); ++j)
            if (Vec2::Distance(piece[i], piece[j]) < minEdge) return false;
    return SignedArea(piece) > minEdge * minEdge;
}

} // namespace

bool SplitConvex(const std::vector<Vec2>& polygon, int maxVertices, float minEdge,
                 std::vector<std::vector<Vec2>>& pieces) {
    pieces.clear();
    std::vector<Vec2> p = polygon;
    Clean(p, minEdge);
    if (p.size() < 3) return false;
    const float area = SignedArea(p);
    if (std::fabs(area) <= minEdge * minEdge) return false;
    if (area < 0) std::reverse(p.begin(), p.end());

    auto add = [&](std::vector<Vec2> piece) {
        if (Usable(piece, minEdge)) pieces.push_back(std::move(piece));
    };
    if (Convex(p)) {
        // A fan from the first corner: every piece shares corner 0 and the last corner of the piece before.
        const size_t step = size_t(maxVertices) - 2;
        for (size_t start = 1; start + 1 < p.size(); start += step) {
            std::vector<Vec2> piece{p[0]};
            for (size_t k = start; k < p.size() && k <= start + step; ++k)
                piece.push_back(p[k]);
            add(std::move(piece));
        }
        return !pieces.empty();
    }

    // Ear clipping: cut off a convex corner whose triangle holds no other corner, until three are left.
    while (p.size() > 3) {
        const size_t n = p.size();
        bool cut = false;
        for (size_t i = 0; i < n && !cut; ++i) {
            Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
            if (Cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
                if (InTriangle(p[j], a, b, c)) empty = false;
            }
            if (!empty) continue;
            add({a, b, c});
            p.erase(p.begin() + long(i));
            cut = true;
        }
        if (!cut) break; // self-intersecting outline: keep what was cut so far
    }
    if (p.size() == 3) add(p);
    return !pieces.empty();
}

} // namespace eng::physics
