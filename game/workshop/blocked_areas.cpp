/*
 * Decides whether a press falls on an active blocked area by testing it in two spaces. UI
 * rectangles are projected to screen pixels and compared there first; box colliders are then
 * compared in world units, after PixelToWorld has converted the press. A missing or inactive entry
 * is skipped, and the first hit ends the search.
 */
#include "game/workshop/blocked_areas.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/box_collider_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"

namespace game {

eng::Vec2 BlockedAreas::PixelToWorld(eng::Vec2 pixel, float screenWidth, float screenHeight) {
    // A screen without a size gives the origin instead of a division by zero. On a 2000 x 1000
    // screen the pixel (2000, 1000) becomes (10, 5).
    if (screenWidth <= 0 || screenHeight <= 0) return {};
    return {(pixel.x / screenWidth - 0.5f) * 10 * screenWidth / screenHeight, pixel.y * 10 / screenHeight - 5};
}

bool BlockedAreas::Contains(eng::Vec2 pixel, float screenWidth, float screenHeight) const {
    for (const eng::Ref<eng::RectTransform>& ref : listBlockTransform) {
        eng::RectTransform* rect = ref.get();
        if (!rect || !rect->gameObject()->activeInHierarchy()) continue;
        eng::Canvas* canvas = rect->gameObject()->GetComponentInParent<eng::Canvas>();
        if (!canvas) continue;
        const eng::Canvas* root = canvas->rootCanvas();
        // The bounds start inverted so the first corner sets them; a rotated rectangle blocks its
        // whole upright bounding box.
        eng::Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
        for (const eng::Vec3& corner : rect->GetWorldCorners()) {
            const eng::Vec2 s = root->WorldToScreen(corner.xy());
            lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
            hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
        }
        if (pixel.x >= lo.x && pixel.x <= hi.x && pixel.y >= lo.y && pixel.y <= hi.y) return true;
    }
    const eng::Vec2 world = PixelToWorld(pixel, screenWidth, screenHeight);
    for (const eng::Ref<eng::BoxCollider2D>& ref : listBlockBoxCollider) {
        eng::BoxCollider2D* box = ref.get();
        if (!box || !box->gameObject()->activeInHierarchy()) continue;
        const eng::Transform* t = box->transform();
        const eng::Vec3 scale = t->lossyScale();
        const eng::Vec2 centre = t->position().xy() + eng::Vec2{box->offset.x * scale.x, box->offset.y * scale.y};
        // Absolute values keep a mirrored object's negative scale from giving a half size that no
        // point could match.
        const eng::Vec2 half{std::fabs(box->size.x * scale.x) / 2, std::fabs(box->size.y * scale.y) / 2};
        if (std::fabs(world.x - centre.x) <= half.x && std::fabs(world.y - centre.y) <= half.y) return true;
    }
    return false;
}

} // namespace game
