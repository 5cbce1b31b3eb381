#pragma once
// CircleCollider2D: a circle of `radius` around `offset` in its object's local space. It stays round under
// non-uniform scale: the radius grows with the larger of the two scale axes.
#include "engine/physics/collider_2d.h"

namespace eng {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    void GetOutline(ColliderOutline2D& out) const override;
};

} // namespace eng
