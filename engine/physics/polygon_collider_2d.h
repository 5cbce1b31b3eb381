#pragma once
// PolygonCollider2D: a simple polygon (convex or concave, either winding) given by its corners in its
// object's local space, moved by `offset`. Fewer than three distinct corners, or no area, give no shape
// (with one log line).
#include <vector>

#include "engine/physics/collider_2d.h"

namespace eng {

class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;

    void GetOutline(ColliderOutline2D& out) const override;
};

} // namespace eng
