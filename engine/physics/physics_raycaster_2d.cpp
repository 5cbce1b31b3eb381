/*
 * Converts the ordered collider hits under a screen point into RaycastResults, carrying their
 * sorting values along and encoding their order as depth.
 */
#include "engine/physics/physics_raycaster_2d.h"

#include "engine/physics/physics_internal.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace eng {

void PhysicsRaycaster2D::Raycast(Vec2 screen, std::vector<RaycastResult>& out) {
    const Camera* camera = GetComponent<Camera>();
    if (!camera || !camera->isActiveAndEnabled() || !isActiveAndEnabled()) return;
    // Static to keep its capacity between calls; all raycasters share it, so Raycast must not be
    // re-entered while the loop below reads it.
    static std::vector<physics::ScreenHit> hits;
    physics::ScreenHits(*camera, screen, eventMask & camera->cullingMask, hits);
    // Three hits get depths 3, 2 and 1.
    for (size_t i = 0; i < hits.size(); ++i) {
        const physics::ScreenHit& h = hits[i];
        RaycastResult r;
        r.object = h.hit.collider->gameObject();
        r.sortingLayer = h.sortingLayer;
        r.sortingOrder = h.sortingOrder;
        // Hits arrive front-most first; a higher depth is further in front.
        r.depth = int(hits.size() - i);
        r.distance = h.hit.distance;
        r.screenPosition = screen;
        const Transform* t = h.hit.collider->transform();
        // The hit point is 2D, so z comes from the collider's transform.
        r.worldPosition = Vec3(h.hit.point, t ? t->position().z : 0.0f);
        out.push_back(r);
    }
}

} // namespace eng
