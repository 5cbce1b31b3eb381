#pragma once
// Internal to engine/physics (included by its .cpp files only): the Box2D side of the components and the
// world's registry. Box2D objects are owned by the world and made and destroyed only through these calls,
// outside b2World::Step; fixtures carry their collider as a generation-checked handle, never as a pointer.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/base/ref.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace eng {

class Camera;
class Transform;

/// A body's place as the transform gives it: world position and rotation in degrees.
struct Pose2D {
    Vec2 position{};
    float rotation = 0;
    bool operator==(const Pose2D&) const = default;
};

/// The linear part of an object's world matrix with its rotation taken out: what turns a local outline into
/// the body's frame (scale, mirroring and any shear from the parents).
struct ShapeMatrix2D {
    float a = 1, b = 0, c = 0, d = 1;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    bool operator==(const ShapeMatrix2D&) const = default;
};

struct Collider2D::State {
    /// The collider's Ref packed as index << 32 | generation.
    uint64_t handle = 0;
    /// Its fixtures' user data: a serial number the world maps to `handle` (a fixture holds only a uintptr_t,
    /// too small for the handle on 32-bit platforms such as the browser's).
    uintptr_t fixtureKey = 0;
    /// Place in the order colliders were enabled (query ties).
    uint64_t order = 0;
    bool registered = false;
    /// The body its fixtures are on: its Rigidbody2D's, or one of its own (ownsBody).
    b2Body* body = nullptr;
    bool ownsBody = false;
    Ref<Rigidbody2D> attached;
    /// The Rigidbody2D of its object as last looked up (findBody: look again).
    Ref<Rigidbody2D> candidate;
    bool findBody = true;
    std::vector<b2Fixture*> fixtures;
    /// Pose of its own body as last synced.
    Pose2D pose;
    /// What the fixtures were built from.
    bool built = false;
    ColliderOutline2D outline;
    ShapeMatrix2D shape;
    bool isTrigger = false;
    float density = 0, friction = 0, bounciness = 0;
    bool warned = false;
    /// The world matrix's linear part and rotation last seen, and the shape matrix made from them (so a
    /// collider that did not turn or scale costs no trigonometry).
    ShapeMatrix2D seenLinear{0, 0, 0, 0};
    float seenRotation = 0;
    ShapeMatrix2D seenShape;
};

struct Rigidbody2D::State {
    bool registered = false;
    b2Body* body = nullptr;
    /// Pose as last synced or written back.
    Pose2D pose;
    /// The settings the body has now.
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    float gravityScale = 1;
    bool simulated = true;
    bool freezeRotation = false;
    /// Held until the body exists.
    Vec2 velocity{};
    float angularVelocity = 0; // radians per second
    bool hasMovePosition = false;
    Vec2 movePosition{};
    bool hasMoveRotation = false;
    float moveRotation = 0; // degrees
};

struct PhysicsAccess {
    static Collider2D::State& Of(const Collider2D& c) { return *c.state_; }
    static Rigidbody2D::State& Of(const Rigidbody2D& r) { return *r.state_; }
};

namespace physics {

b2World& World();
void Register(Collider2D& collider);
void Unregister(Collider2D& collider);
void Register(Rigidbody2D& body);
void Unregister(Rigidbody2D& body);
/// The live collider a fixture belongs to, or nullptr.
Collider2D* ColliderOf(const b2Fixture* fixture);
/// Enabled colliders in enable order.
const std::vector<Collider2D*>& Colliders();
/// Whether queries may report this collider for `layerMask`.
bool Queryable(const Collider2D& collider, uint32_t layerMask);

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

/// A screen hit with the sorting values it was ordered by.
struct ScreenHit {
    RaycastHit2D hit;
    int sortingLayer = 0;
    int sortingOrder = 0;
};
/// Colliders under a screen point of `camera`, front-most first (Physics2D::RaycastFromScreen).
void ScreenHits(const Camera& camera, Vec2 screenPixels, uint32_t layerMask, std::vector<ScreenHit>& out);

/// Splits a simple polygon (either winding) into convex counter-clockwise pieces of at most maxVertices
/// corners each, dropping corners closer than minEdge and slivers; false when nothing usable is left.
bool SplitConvex(const std::vector<Vec2>& polygon, int maxVertices, float minEdge,
                 std::vector<std::vector<Vec2>>& pieces);

} // namespace physics
} // namespace eng
