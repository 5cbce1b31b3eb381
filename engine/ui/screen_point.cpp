/*
 * Converts screen pixels to canvas world units and then, through the inverse transform, to a
 * rectangle's local space.
 */
#include "engine/ui/screen_point.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace eng {
namespace {
Canvas* CanvasOf(const RectTransform& rect) {
    GameObject* go = rect.gameObject();
    return go ? go->GetComponentInParent<Canvas>() : nullptr;
}
} // namespace

Vec2 ScreenToCanvasWorld(const RectTransform& rect, Vec2 screenPixels) {
    // Outside a canvas, world units are taken as pixels.
    if (Canvas* canvas = CanvasOf(rect)) return canvas->ScreenToWorld(screenPixels);
    return screenPixels;
}

bool ScreenPointToLocal(const RectTransform& rect, Vec2 screenPixels, Vec2& local) {
    const Affine2& m = rect.localToWorld();
    // A zero determinant means the transform has no inverse; local is left unchanged, so callers
    // must check the result.
    if (m.Determinant() == 0.0f) return false;
    local = m.Inverse().Apply(ScreenToCanvasWorld(rect, screenPixels));
    return true;
}

} // namespace eng
