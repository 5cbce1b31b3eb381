#pragma once
// Rigidbody2D: makes its object a body of the physics world. The colliders of the same object are its
// shapes; without any it still moves (with a mass of 1).
//   Dynamic    moved by gravity, velocity and contacts; after each physics step its position and rotation
//              are written to the object's transform.
//   Kinematic  moved by the game: by its transform, by MovePosition (a velocity that takes it to the place
//              in the next step, so dynamic bodies it meets are pushed rather than overlapped), or by a
//              velocity; contacts never push it.
//   Static     does not move by physics (as a collider without a Rigidbody2D).
// Setting the transform of any body teleports it there before the next step.
//
//     auto* rb = go->AddComponent<Rigidbody2D>();
//     rb->bodyType = RigidbodyType2D::Kinematic;
//     rb->MovePosition({2, 0});
#include <memory>

#include "engine/base/math.h"
#include "engine/scene/behaviour.h"

namespace eng {

struct PhysicsAccess;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Behaviour {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    /// Multiplies the world's gravity for this body (0: floats).
    float gravityScale = 1.0f;
    /// Off: the body and its colliders leave the simulation (no contacts, no queries) but keep their state.
    bool simulated = true;
    /// Contacts and torques never turn the body.
    bool freezeRotation = false;

    /// Linear velocity in world units per second.
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Where the body is in the physics world (it reaches the transform after a step).
    Vec2 position() const;
    /// Degrees, counter-clockwise.
    float rotation() const;
    /// Moves the body to `position` during the next physics step (then its velocity is what it was).
    void MovePosition(Vec2 position);
    /// Turns the body to `degrees` during the next physics step.
    void MoveRotation(float degrees);
    /// The body's mass (from its colliders' areas and densities).
    float mass() const;

    struct State; ///< the physics world's bookkeeping

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct PhysicsAccess;
    std::unique_ptr<State> state_;
};

} // namespace eng
