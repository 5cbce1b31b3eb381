#pragma once
// BoxCollider2D: a rectangle of `size` centred on `offset` in its object's local space (so it turns and
// scales with the object). On a RectTransform, fitRect makes it the object's rectangle instead.
#include "engine/physics/collider_2d.h"

namespace eng {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
    /// With a RectTransform: use its rect (size and pivot) and ignore `size`; `offset` still applies.
    bool fitRect = false;

    void GetOutline(ColliderOutline2D& out) const override;
};

} // namespace eng
