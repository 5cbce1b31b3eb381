#pragma once
// GraphicRaycaster: tells the EventSystem which graphics of a canvas lie under the pointer. Put it beside a
// root Canvas: it tests every active graphic of that canvas tree with raycastTarget on (nested override
// canvases included, unless they carry a raycaster of their own) whose rectangle contains the point, inside
// every RectMask above it, and not below a CanvasGroup that lets hits through. Hits are reported with the
// canvas's sorting order and their draw order as depth, so the EventSystem's sort puts the front-most first;
// overlay canvases lie in front of camera canvases (sortPriority 2 and 1).
#include <vector>

#include "engine/input/raycaster.h"
#include "engine/scene/behaviour.h"

namespace eng {

class Canvas;

class GraphicRaycaster : public Behaviour, public Raycaster {
public:
    static constexpr int kOverlayPriority = 2;
    static constexpr int kCameraPriority = 1;

    void Raycast(Vec2 screenPixels, std::vector<RaycastResult>& out) override;
    int sortPriority() const override;
    bool isUI() const override { return true; }

protected:
    void OnEnable() override { RegisterRaycaster(); }
    void OnDisable() override { UnregisterRaycaster(); }
};

} // namespace eng
