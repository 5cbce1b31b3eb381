#pragma once
// BlockedAreas: screen areas where a press may not start a tool's drag (the tool buttons, the item table).
// A blocked rectangle is a UI object (its screen rectangle counts); a blocked box is a 2D box collider in
// the world of the main view, 10 units high and centred on the origin.
//
//     BlockedAreas blocked{{toolBar->rectTransform()}, {}};
//     if (!blocked.Contains(eng::Input::pointerPosition(), W, H)) StartDrag();
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace eng {
class BoxCollider2D;
class RectTransform;
} // namespace eng

namespace game {

struct BlockedAreas {
    std::vector<eng::Ref<eng::RectTransform>> listBlockTransform;
    std::vector<eng::Ref<eng::BoxCollider2D>> listBlockBoxCollider;

    /// Whether a press at `pixel` (from the bottom-left of a W x H screen) lies in any active area.
    bool Contains(eng::Vec2 pixel, float screenWidth, float screenHeight) const;
    /// The world point of a screen pixel in a view 10 units high centred on the origin.
    static eng::Vec2 PixelToWorld(eng::Vec2 pixel, float screenWidth, float screenHeight);
};

} // namespace game
