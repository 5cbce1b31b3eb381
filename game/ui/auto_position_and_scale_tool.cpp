/*
 * Moves and shrinks an element once at start, by the ratio r of the screen's shape to 16:9.
 */
#include "game/ui/auto_position_and_scale_tool.h"

#include "engine/input/input.h"
#include "engine/scene/rect_transform.h"

namespace game {

void AutoPositionAndScaleTool::Start() {
    Adapt(eng::Input::screenWidth(), eng::Input::screenHeight());
}

// Works from the current position and scale, so a second call would shrink an already adapted
// element again.
void AutoPositionAndScaleTool::Adapt(int width, int height) {
    if (width <= 0 || height <= 0) return;
    const float w = float(width), h = float(height);
    constexpr float kWide = 16.0f / 9.0f;
    // A 2000 x 1000 screen gives r = 0.889; a 4:3 one gives 1.33 and returns below.
    const float r = h / w * kWide;
    if (r >= 1) return;
    if (eng::RectTransform* rt = rectTransform()) {
        eng::Vec2 p = rt->anchoredPosition();
        if (CanBeAutoPosition) p.y = h * (p.y * kWide) / w;
        // The offset applies even with CanBeAutoPosition off. At r = 0.889, y = 90 becomes 80, and
        // an offset of 18 adds 2.
        p.y += autoPositionOffset * (1.0f - h * 1.7777778f / w);
        rt->SetAnchoredPosition(p);
    }
    if (CanBeScale) {
        const eng::Vec3 s = transform()->localScale();
        transform()->SetLocalScale({h * (s.x * kWide) / w, h * (s.y * kWide) / w, h * (s.z * kWide) / w});
    }
}

} // namespace game
