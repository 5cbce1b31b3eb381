#pragma once
// RectMask: clips everything drawn below its object to its rectangle, by the batcher's scissor box, and
// makes the parts outside it refuse pointer hits too (a scrolling list's rows outside its viewport cannot be
// pressed). Masks nest: the clip is the overlap of every enabled mask above a graphic. Graphics that lie
// wholly outside the clip are not drawn at all. The scissor is axis-aligned: a rotated mask clips to the box
// around its corners.
#include "engine/base/math.h"
#include "engine/scene/behaviour.h"

namespace eng {

class RectMask : public Behaviour {
public:
    /// The clip rectangle in the canvas's world space (screen pixels for overlays).
    Rect WorldClipRect() const;
};

} // namespace eng
