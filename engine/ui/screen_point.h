#pragma once
// Pointer positions (pixels from the bottom-left of the screen) in the local space of a UI rectangle, through
// the canvas the rectangle is drawn by. Widgets use it to turn pointer events into positions on themselves.
#include "engine/base/math.h"
#include "engine/scene/rect_transform.h"

namespace eng {

/// The screen point in the world space of `rect`'s canvas (canvas units, y up).
Vec2 ScreenToCanvasWorld(const RectTransform& rect, Vec2 screenPixels);
/// The screen point in `rect`'s local space (relative to its pivot); false when the rectangle's transform
/// cannot be inverted (zero scale).
bool ScreenPointToLocal(const RectTransform& rect, Vec2 screenPixels, Vec2& local);

} // namespace eng
