/*
 * Gives access to a body's motion: reads and writes go to the Box2D body while there is one, and
 * otherwise to State or, for the pose, to the transform. Enabling registers the component with the
 * physics world; disabling or destroying it unregisters it. Move requests are only recorded in
 * State for a later step.
 */
#include "engine/physics/rigidbody_2d.h"

#include "engine/physics/physics_internal.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/scene/transform.h"

namespace eng {

using physics::FromB2;
using physics::ToB2;

Rigidbody2D::Rigidbody2D() : state_(std::make_unique<State>()) {}

// Runs before state_ is destroyed, so the State still exists during Unregister.
Rigidbody2D::~Rigidbody2D() {
    physics::Unregister(*this);
}

void Rigidbody2D::OnEnable() {
    physics::Register(*this);
}
void Rigidbody2D::OnDisable() {
    physics::Unregister(*this);
}

Vec2 Rigidbody2D::velocity() const {
    return state_->body ? FromB2(state_->body->GetLinearVelocity()) : state_->velocity;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (state_->body)
        state_->body->SetLinearVelocity(ToB2(v));
    else
        state_->velocity = v;
}

float Rigidbody2D::angularVelocity() const {
    return (state_->body ? state_->body->GetAngularVelocity() : state_->angularVelocity) * Mathf::Rad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // Held in radians in both places, so the getter converts either source alike: 180 degrees per
    // second is stored as about 3.14.
    const float r = degreesPerSecond * Mathf::Deg2Rad;
    if (state_->body)
        state_->body->SetAngularVelocity(r);
    else
        state_->angularVelocity = r;
}

Vec2 Rigidbody2D::position() const {
    if (state_->body) return FromB2(state_->body->GetPosition());
    const Transform* t = transform();
    return t ? t->position().xy() : Vec2{};
}

float Rigidbody2D::rotation() const {
    if (state_->body) return state_->body->GetAngle() * Mathf::Rad2Deg;
    const Transform* t = transform();
    return t ? t->rotation() : 0.0f;
}

void Rigidbody2D::MovePosition(Vec2 p) {
    state_->hasMovePosition = true;
    state_->movePosition = p;
}

void Rigidbody2D::MoveRotation(float degrees) {
    // Kept in degrees, unlike State's angularVelocity. A later call replaces a target still
    // waiting.
    state_->hasMoveRotation = true;
    state_->moveRotation = degrees;
}

float Rigidbody2D::mass() const {
    if (!state_->registered) return 0;
    // Brings in colliders added or reshaped since the last step, and possibly the body itself,
    // hence the test afterwards.
    PhysicsWorld2D::SyncTransforms();
    return state_->body ? state_->body->GetMass() : 0.0f;
}

} // namespace eng
