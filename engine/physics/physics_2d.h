#pragma once
// engine/physics: 2D physics for world objects, on Box2D 2.4, which never shows outside this module.
// Components:
//   Rigidbody2D                 a body (Dynamic / Kinematic / Static) moved by the world or by the game
//   BoxCollider2D, CircleCollider2D, PolygonCollider2D   shapes; isTrigger for overlap-only zones
//   ITriggerHandler2D, ICollisionHandler2D               callbacks on the Behaviours of both objects
//   PhysicsRaycaster2D          pointer events for world objects with colliders (beside a Camera)
// The world (PhysicsWorld2D) runs in the player loop's Physics phase (the Engine installs it); Physics2D answers
// queries at any time, against the scene as it is (it syncs moved colliders first):
//
//     PhysicsWorld2D::Install();
//     auto* basket = GameObject::Create("Basket");
//     basket->AddComponent<BoxCollider2D>()->isTrigger = true;
//     RaycastHit2D hit = Physics2D::Raycast({0, 5}, {0, -1});
//     for (Collider2D* c : Physics2D::OverlapCircleAll({0, 0}, 1.5f, 1u << kItemLayer)) ...
//
// Each query first syncs the world (a walk over the enabled colliders, cheap for the few hundred a scene
// has). Layer masks select colliders by GameObject::layer (bit n = layer n). Queries report triggers too unless
// queriesHitTriggers is false. A ray that starts inside a collider does not hit that collider. Units are
// world units (the main camera shows 10 of them top to bottom); y points up.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_handlers_2d.h"
#include "engine/physics/physics_raycaster_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace eng {

class Camera;
class Transform;

/// One hit of a query. Valid during the frame it was made in (it holds a plain pointer).
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    /// Where the ray met the collider (for a screen point query: the world point).
    Vec2 point{};
    /// The surface normal there (zero for a screen point query).
    Vec2 normal{};
    /// Along the ray from its origin (for a screen point query: depth in front of the camera).
    float distance = 0;
    /// distance / the ray's length.
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
};

class Physics2D {
public:
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// Whether queries report trigger colliders.
    static inline bool queriesHitTriggers = true;

    /// The nearest collider along the ray (an empty hit when none).
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = Infinity, uint32_t layerMask = AllLayers);
    /// Every collider along the ray, nearest first (one hit per collider).
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = Infinity,
                                                uint32_t layerMask = AllLayers);
    /// Every collider under a screen point of `camera` (pixels from the bottom-left of its target), front-most
    /// first as drawn: by the sorting layer and order of the renderer on the collider's object (or its nearest
    /// parent with one; none counts as layer 0, order 0), then later in the hierarchy first, then nearer the
    /// camera. Nothing when the point is outside the camera's view.
    static std::vector<RaycastHit2D> RaycastFromScreen(const Camera& camera, Vec2 screenPixels,
                                                       uint32_t layerMask = AllLayers);
    /// The same into `out` (cleared first), without allocating once `out` has grown.
    static void RaycastFromScreen(const Camera& camera, Vec2 screenPixels, uint32_t layerMask,
                                  std::vector<RaycastHit2D>& out);

    /// A collider containing the point (the nearest by object position when several do), or nullptr.
    static Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = AllLayers);
    /// Every collider containing the point, nearest object position first (ties: in the order they were
    /// enabled).
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = AllLayers);
    /// A collider overlapping the circle (the nearest by object position), or nullptr.
    static Collider2D* OverlapCircle(Vec2 center, float radius, uint32_t layerMask = AllLayers);
    /// Every collider overlapping the circle, nearest object position first (ties: in enable order).
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask = AllLayers);
};

} // namespace eng
