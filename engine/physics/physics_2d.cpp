/*
 * Answers spatial questions about colliders: what lies on a point, in a circle, along a ray or
 * under a screen pixel. Transforms are synced first, because the helpers query Box2D's world as it
 * stands. Box2D proposes fixtures, and a callback maps them to colliders, filters them with the
 * mask and keeps one entry per collider. The results are then sorted: by hit fraction for rays, by
 * object distance for overlaps, by drawing order for screen hits. Ties end at the collider's order
 * number.
 */
#include "engine/physics/physics_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_internal.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"

namespace eng {

using physics::FromB2;
using physics::ToB2;

Rigidbody2D* RaycastHit2D::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
Transform* RaycastHit2D::transform() const {
    return collider ? collider->transform() : nullptr;
}

namespace {

/// Rays longer than this are cut to it (Box2D needs a finite segment).
constexpr float kMaxRayLength = 1e5f;

/// The colliders containing a point (one entry per collider), in no order.
void CollidersAt(Vec2 point, uint32_t layerMask, std::vector<Collider2D*>& out) {
    out.clear();
    struct Query : b2QueryCallback {
        b2Vec2 p{};
        uint32_t mask = 0;
        std::vector<Collider2D*>* out = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = physics::ColliderOf(f);
            // The box query reports fixtures whose broad-phase boxes overlap, so the exact test is
            // still needed. A collider with several fixtures may be reported more than once; the
            // search keeps it to one entry.
            if (c && physics::Queryable(*c, mask) && f->TestPoint(p) &&
                std::find(out->begin(), out->end(), c) == out->end())
                out->push_back(c);
            return true;
        }
    } query;
    query.p = ToB2(point);
    query.mask = layerMask;
    query.out = &out;
    b2AABB box;
    box.lowerBound = query.p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = query.p + b2Vec2(1e-4f, 1e-4f);
    physics::World().QueryAABB(&query, box);
}

// Same scheme as CollidersAt, with a circle-against-shape test. The circle's centre is stored in
// world coordinates, so its own transform is the identity. A piece that misses does not stop a
// later piece from adding the collider.
void CollidersInCircle(Vec2 center, float radius, uint32_t layerMask, std::vector<Collider2D*>& out) {
    out.clear();
    struct Query : b2QueryCallback {
        b2CircleShape circle;
        b2Transform identity;
        uint32_t mask = 0;
        std::vector<Collider2D*>* out = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = physics::ColliderOf(f);
            if (c && physics::Queryable(*c, mask) && std::find(out->begin(), out->end(), c) == out->end() &&
                b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
                out->push_back(c);
            return true;
        }
    } query;
    query.identity.SetIdentity();
    query.circle.m_p = ToB2(center);
    query.circle.m_radius = radius;
    query.mask = layerMask;
    query.out = &out;
    b2AABB box;
    box.lowerBound = ToB2(center - Vec2{radius, radius});
    box.upperBound = ToB2(center + Vec2{radius, radius});
    physics::World().QueryAABB(&query, box);
}

/// Nearest object position first; ties in the order the colliders were enabled.
void SortByDistance(Vec2 from, std::vector<Collider2D*>& colliders) {
    auto key = [from](const Collider2D* c) {
        // Measures to the object's position, not to its shape, and squared, which gives the same
        // order without a root: from (0, 0), an object at (3, 4) has key 25 and comes after one at
        // (1, 1) with key 2.
        const Transform* t = c->transform();
        return t ? (t->position().xy() - from).SqrLength() : 0.0f;
    };
    std::sort(colliders.begin(), colliders.end(), [&](const Collider2D* a, const Collider2D* b) {
        const float da = key(a), db = key(b);
        if (da != db) return da < db;
        return PhysicsAccess::Of(*a).order < PhysicsAccess::Of(*b).order;
    });
}

/// True when `a` comes before `b` in the hierarchy walk the renderer draws in (depth first, siblings in
/// order, scenes in the order AllScenes lists them): a is drawn earlier, behind b.
bool HierarchyBefore(const GameObject* a, const GameObject* b) {
    if (a == b) return false;
    // Reused between calls to save allocations during sorting; this ties the function to one
    // thread at a time.
    static std::vector<const GameObject*> pa, pb;
    pa.clear();
    pb.clear();
    for (const GameObject* g = a; g; g = g->parent())
        pa.push_back(g);
    for (const GameObject* g = b; g; g = g->parent())
        pb.push_back(g);
    std::reverse(pa.begin(), pa.end());
    std::reverse(pb.begin(), pb.end());
    if (pa[0]->scene() != pb[0]->scene()) {
        for (Scene* s : SceneManager::AllScenes()) {
            if (s == pa[0]->scene()) return true;
            if (s == pb[0]->scene()) return false;
        }
        return false;
    }
    size_t i = 0;
    // Skips the shared ancestors. For root/A/x and root/B/y the paths part at index 1, and the
    // sibling indices of A and B decide.
    while (i < pa.size() && i < pb.size() && pa[i] == pb[i])
        ++i;
    if (i == pa.size()) return true; // a is an ancestor of b: drawn first
    if (i == pb.size()) return false;
    return pa[i]->transform()->GetSiblingIndex() < pb[i]->transform()->GetSiblingIndex();
}

// Looks on the object first, then up through its parents, so a collider on a child without a
// renderer takes its parent's sorting. A disabled renderer is passed over.
const Renderer* RendererFor(const GameObject* go) {
    for (; go; go = go->parent())
        for (const auto& c : go->components())
            if (auto* r = dynamic_cast<const Renderer*>(c.get()); r && r->isActiveAndEnabled()) return r;
    return nullptr;
}

} // namespace

namespace physics {

void ScreenHits(const Camera& camera, Vec2 screen, uint32_t layerMask, std::vector<ScreenHit>& out) {
    out.clear();
    const int w = camera.pixelWidth(), h = camera.pixelHeight();
    // The left and bottom edges count as inside, the right and top do not: at width 800, x = 799.5
    // passes and 800 does not.
    if (w <= 0 || h <= 0 || screen.x < 0 || screen.y < 0 || screen.x >= float(w) || screen.y >= float(h)) return;
    PhysicsWorld2D::SyncTransforms();
    const Vec3 world = camera.ScreenToWorldPoint({screen.x, screen.y, 0});
    const float cameraZ = camera.transform() ? camera.transform()->position().z : 0.0f;
    static std::vector<Collider2D*> found;
    CollidersAt(world.xy(), layerMask, found);
    for (Collider2D* c : found) {
        ScreenHit s;
        s.hit.collider = c;
        s.hit.point = world.xy();
        // Depth along z from the camera, not a length along a ray; negative when the object's z is
        // below the camera's.
        s.hit.distance = (c->transform() ? c->transform()->position().z : 0.0f) - cameraZ;
        if (const Renderer* r = RendererFor(c->gameObject())) {
            s.sortingLayer = r->sortingLayer;
            s.sortingOrder = r->sortingOrder;
        }
        out.push_back(s);
    }
    std::sort(out.begin(), out.end(), [](const ScreenHit& a, const ScreenHit& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        const GameObject* ga = a.hit.collider->gameObject();
        const GameObject* gb = b.hit.collider->gameObject();
        // The arguments are swapped to put the later drawn object first. Colliders on one object
        // share its z, so they fall through to the order number.
        if (ga != gb) return HierarchyBefore(gb, ga); // drawn later = in front
        if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
        return PhysicsAccess::Of(*a.hit.collider).order < PhysicsAccess::Of(*b.hit.collider).order;
    });
}

} // namespace physics

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    std::vector<RaycastHit2D> hits;
    const Vec2 dir = direction.Normalized();
    const float length = std::min(distance, kMaxRayLength);
    // Written as !(length > 0) so that a NaN distance is refused as well as zero and negative
    // ones. An infinite distance has already been cut to kMaxRayLength.
    if (dir.SqrLength() == 0 || !(length > 0) || !std::isfinite(origin.x) || !std::isfinite(origin.y)) return hits;
    PhysicsWorld2D::SyncTransforms();
    struct Cast : b2RayCastCallback {
        uint32_t mask = 0;
        b2Vec2 origin{};
        std::vector<RaycastHit2D>* hits = nullptr;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            Collider2D* c = physics::ColliderOf(f);
            if (!c || !physics::Queryable(*c, mask)) return -1; // as if it were not there
            // A collider made of several pieces can be hit on an inner edge from inside another piece.
            const auto& fixtures = PhysicsAccess::Of(*c).fixtures;
            // If the ray starts inside one piece, the whole collider is left out, as Box2D does
            // for a single convex shape that contains the start. Returning 1 keeps the ray at full
            // length.
            if (fixtures.size() > 1)
                for (const b2Fixture* piece : fixtures)
                    if (piece->TestPoint(origin)) return 1;
            for (RaycastHit2D& h : *hits)
                if (h.collider == c) {
                    // Box2D reports fixtures in no set order, so the nearest piece must win: after
                    // a hit at 0.6, one at 0.4 replaces it and one at 0.8 is ignored.
                    if (fraction < h.fraction)
                        h.fraction = fraction, h.point = FromB2(point), h.normal = FromB2(normal);
                    return 1;
                }
            RaycastHit2D h;
            h.collider = c;
            h.point = FromB2(point);
            h.normal = FromB2(normal);
            h.fraction = fraction;
            hits->push_back(h);
            return 1; // keep going: every collider along the ray
        }
    } cast;
    cast.mask = layerMask;
    cast.origin = ToB2(origin);
    cast.hits = &hits;
    physics::World().RayCast(&cast, ToB2(origin), ToB2(origin + dir * length));
    // Uses the cut length that was really cast: fraction 0.25 of a ray 10 long is distance 2.5.
    for (RaycastHit2D& h : hits)
        h.distance = h.fraction * length;
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.fraction != b.fraction) return a.fraction < b.fraction;
        return PhysicsAccess::Of(*a.collider).order < PhysicsAccess::Of(*b.collider).order;
    });
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    std::vector<RaycastHit2D> hits = RaycastAll(origin, direction, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastFromScreen(const Camera& camera, Vec2 screenPixels, uint32_t layerMask) {
    std::vector<RaycastHit2D> out;
    RaycastFromScreen(camera, screenPixels, layerMask, out);
    return out;
}

void Physics2D::RaycastFromScreen(const Camera& camera, Vec2 screenPixels, uint32_t layerMask,
                                  std::vector<RaycastHit2D>& out) {
    static std::vector<physics::ScreenHit> hits;
    physics::ScreenHits(camera, screenPixels, layerMask, hits);
    out.clear();
    for (const physics::ScreenHit& h : hits)
        out.push_back(h.hit);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, uint32_t layerMask) {
    std::vector<Collider2D*> out;
    // CollidersAt does not sync by itself, so this must come first or moved objects could be found
    // at their old place.
    PhysicsWorld2D::SyncTransforms();
    CollidersAt(point, layerMask, out);
    SortByDistance(point, out);
    return out;
}

// With several colliders on the point, the one whose object position is nearest wins, not the one
// drawn in front.
Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask) {
    std::vector<Collider2D*> all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask) {
    std::vector<Collider2D*> out;
    // A radius of 0 is allowed; negative, NaN and infinite ones give an empty result.
    if (!(radius >= 0) || !std::isfinite(radius)) return out;
    PhysicsWorld2D::SyncTransforms();
    CollidersInCircle(center, radius, layerMask, out);
    SortByDistance(center, out);
    return out;
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, uint32_t layerMask) {
    std::vector<Collider2D*> all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

} // namespace eng
