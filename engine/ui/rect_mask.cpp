/*
 * Supplies the mask's world rectangle, or an empty one without a RectTransform.
 */
#include "engine/ui/rect_mask.h"

#include "engine/scene/rect_transform.h"

namespace eng {

Rect RectMask::WorldClipRect() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->WorldRect() : Rect{};
}

} // namespace eng
