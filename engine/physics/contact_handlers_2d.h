#pragma once
// Contact callbacks: a Behaviour implements the interfaces it wants and the physics world calls them on every
// active and enabled Behaviour of both objects of a contact, after the physics step of the frame it began or
// ended in (never inside the step, so handlers may move, deactivate or destroy anything).
//
//     class Basket : public Behaviour, public ITriggerHandler2D {
//         void OnTriggerEnter2D(Collider2D& other) override { ++caught; }
//         void OnTriggerExit2D(Collider2D* other) override { --caught; }   // other: nullptr once destroyed
//     };
//
// Trigger callbacks come for pairs where at least one collider isTrigger, collision callbacks for pairs of
// solid colliders. A collider that goes away (disabled, deactivated, destroyed) while touching ends its
// contacts: the other side gets the exit, the side that went away gets nothing more. Of the two objects of a
// contact, the one whose collider was enabled first is told first.
#include "engine/base/math.h"

namespace eng {

class Collider2D;
class Rigidbody2D;

/// A contact between two solid colliders, as seen from one side.
struct Collision2D {
    /// The other object's collider; nullptr in an exit once that collider has been destroyed.
    Collider2D* collider = nullptr;
    /// This object's collider.
    Collider2D* otherCollider = nullptr;
    /// The other collider's Rigidbody2D, if it has one (nullptr when gone).
    Rigidbody2D* rigidbody = nullptr;
    /// Where the contact began, in world space (enter only).
    Vec2 point{};
    /// From this object towards the other at the beginning of the contact (enter only).
    Vec2 normal{};
    /// The other body's velocity relative to this one's when the contact began (enter only).
    Vec2 relativeVelocity{};
};

/// Overlaps with trigger colliders.
class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    /// Another collider began to overlap one of this object's colliders.
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    /// The overlap ended; `other` is nullptr when that collider has been destroyed.
    virtual void OnTriggerExit2D(Collider2D* other) {}
};

/// Touches between solid colliders.
class ICollisionHandler2D {
public:
    virtual ~ICollisionHandler2D() = default;
    virtual void OnCollisionEnter2D(Collision2D& collision) {}
    virtual void OnCollisionExit2D(Collision2D& collision) {}
};

} // namespace eng
