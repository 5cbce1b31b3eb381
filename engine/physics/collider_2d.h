#pragma once
// Collider2D: the base of the 2D shapes the physics world knows (BoxCollider2D, CircleCollider2D,
// PolygonCollider2D). A collider takes part while it is active and enabled. It belongs to the Rigidbody2D of
// its own object when that has one; without one it is a static collider (it never moves by physics, but it
// follows its transform when the game moves it). Its shape follows the object's world transform, scale
// included, whether that is a Transform or a RectTransform; changes are picked up before each physics step
// and before each query.
//
//     auto* zone = go->AddComponent<BoxCollider2D>();
//     zone->size = {2, 1};
//     zone->isTrigger = true;     // reports overlaps (ITriggerHandler2D) instead of colliding
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/behaviour.h"

namespace eng {

class Rigidbody2D;
struct PhysicsAccess;

/// A collider's outline in its object's local space: a circle, or a simple polygon of either winding
/// (concave ones are split into convex parts).
struct ColliderOutline2D {
    bool isCircle = false;
    Vec2 center{};
    float radius = 0;
    std::vector<Vec2> points;
    bool operator==(const ColliderOutline2D&) const = default;
};

class Collider2D : public Behaviour {
public:
    Collider2D();
    ~Collider2D() override;

    /// Reports overlaps to ITriggerHandler2D instead of colliding.
    bool isTrigger = false;
    /// Moves the shape in the object's local space.
    Vec2 offset{};
    /// Mass per unit of area (for the bodies of Rigidbody2D objects).
    float density = 1.0f;
    float friction = 0.4f;
    /// 0: no bounce, 1: bounces back as fast as it came.
    float bounciness = 0.0f;

    /// The Rigidbody2D this collider moves with; nullptr for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    /// Whether a world point lies inside the collider as the physics world sees it now.
    bool OverlapPoint(Vec2 worldPoint) const;
    /// The world-space box around the collider (empty when it has no shape in the world).
    Rect bounds() const;

    /// Fills `out` with the outline in local space (the world calls it while syncing; `out` is reused).
    virtual void GetOutline(ColliderOutline2D& out) const = 0;

    struct State; ///< the physics world's bookkeeping (bodies and fixtures)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct PhysicsAccess;
    std::unique_ptr<State> state_;
};

} // namespace eng
