/*
 * Ties a collider's life to the physics world and answers questions about its shape there.
 * Enabling registers it, disabling or destroying unregisters it. Point and bounds queries sync
 * transforms, then read the Box2D fixtures in state_, while GetOutline goes the other way and
 * describes the shape in local space.
 */
#include "engine/physics/collider_2d.h"

#include <algorithm>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"

namespace eng {

Collider2D::Collider2D() : state_(std::make_unique<State>()) {}

Collider2D::~Collider2D() {
    // state_ is still alive here, since members are destroyed after the destructor's body.
    physics::Unregister(*this);
}

void Collider2D::OnEnable() {
    physics::Register(*this);
}
void Collider2D::OnDisable() {
    physics::Unregister(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    const State& st = *state_;
    // A body the collider owns itself is not a Rigidbody2D's, so the collider counts as static.
    return st.body && !st.ownsBody ? st.attached.get() : nullptr;
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    if (!state_->registered) return false;
    PhysicsWorld2D::SyncTransforms();
    for (const b2Fixture* f : state_->fixtures)
        if (f->TestPoint(physics::ToB2(worldPoint))) return true;
    return false;
}

Rect Collider2D::bounds() const {
    if (!state_->registered) return {};
    PhysicsWorld2D::SyncTransforms();
    const State& st = *state_;
    if (st.fixtures.empty() || !st.body) return {};
    b2AABB box;
    bool first = true;
    for (const b2Fixture* f : st.fixtures) {
        // From the shape, not the broad phase: a body out of the simulation has no broad-phase boxes.
        b2AABB piece;
        f->GetShape()->ComputeAABB(&piece, st.body->GetTransform(), 0);
        // b2AABB starts uninitialised, so the first piece is copied and only later ones are
        // merged.
        if (first)
            box = piece;
        else
            box.Combine(piece);
        first = false;
    }
    return Rect::MinMax(box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y);
}

void BoxCollider2D::GetOutline(ColliderOutline2D& out) const {
    Rect r{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    if (fitRect)
        if (const RectTransform* rt = rectTransform()) r = rt->rect();
    out.isCircle = false;
    out.points.clear();
    // Counter-clockwise from the lower left: size (2, 1) with offset (3, 0) gives (2, -0.5), (4,
    // -0.5), (4, 0.5), (2, 0.5).
    out.points.push_back(Vec2{r.xMin(), r.yMin()} + offset);
    out.points.push_back(Vec2{r.xMax(), r.yMin()} + offset);
    out.points.push_back(Vec2{r.xMax(), r.yMax()} + offset);
    out.points.push_back(Vec2{r.xMin(), r.yMax()} + offset);
}

void CircleCollider2D::GetOutline(ColliderOutline2D& out) const {
    out.isCircle = true;
    out.center = offset;
    out.radius = radius;
    // Old points must go: out is reused, and operator== compares them even for circles.
    out.points.clear();
}

void PolygonCollider2D::GetOutline(ColliderOutline2D& out) const {
    out.isCircle = false;
    out.points.clear();
    for (Vec2 p : points)
        out.points.push_back(p + offset);
}

} // namespace eng
