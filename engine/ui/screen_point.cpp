#include "engine/ui/screen_point.h"

namespace eng {

Vec2 ScreenToCanvasWorld(const RectTransform& rect, Vec2 screenPixels) {
    // TODO(canvas): through the rect's Canvas once it exists.
    (void)rect;
    return screenPixels;
}

bool ScreenPointToLocal(const RectTransform& rect, Vec2 screenPixels, Vec2& local) {
    const Affine2& m = rect.localToWorld();
    if (m.Determinant() == 0.0f) return false;
    local = m.Inverse().Apply(ScreenToCanvasWorld(rect, screenPixels));
    return true;
}

} // namespace eng
