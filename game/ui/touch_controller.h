#pragma once
// TouchController: the workshop's touch tracker. Each frame it follows the pointer in world units (the view
// is 10 units high and centred on the origin), ignores touches that start on a tool bar or button (the
// blocking areas), raises StartTouching / StopTouching around a valid touch, and, while the chalk or the
// scissors is picked, draws a trail through the last 10 touch points. While IsBlockedByOtherTouch is set
// (the confirm popup is showing) it does nothing at all.
//
//     auto* touch = go->AddComponent<TouchController>();
//     touch->listBlockTransform.push_back(toolBar->rectTransform());
//     touch->drawLineRenderer = trail;
//     touch->StartTouching.Subscribe(this, [this] { BeginCut(); });
//
// Blocking areas: a world box blocks where |x - centre| <= size x scale / 2 on both axes; a UI rectangle
// blocks where the pointer lies inside it on the screen (measured through its canvas; a rectangle whose
// object is inactive is not on the screen and blocks nothing). Only where the touch starts counts.
//
// One per workshop scene; `instance` is the first one created and is cleared when it is destroyed.
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"

namespace eng {
class BoxCollider2D;
class GameObject;
class LineRenderer;
class RectTransform;
} // namespace eng

namespace game {

class TouchController : public eng::Behaviour {
public:
    /// The most trail points kept: the oldest is dropped when one more arrives.
    static constexpr int kMaxTrailPoints = 10;

    static inline TouchController* instance = nullptr;

    /// UI rectangles where a touch must not start (tool bars, buttons).
    std::vector<eng::Ref<eng::RectTransform>> listBlockTransform;
    /// World boxes where a touch must not start.
    std::vector<eng::Ref<eng::BoxCollider2D>> listBlockBoxCollider;
    /// The chalk / scissors trail.
    eng::Ref<eng::LineRenderer> drawLineRenderer;
    /// Screen size in pixels, taken when created.
    float screenWidth = 0;
    float screenHeight = 0;
    /// A guided-mode hand hidden when a touch starts (may be absent).
    eng::Ref<eng::GameObject> onHairHand;

    /// A valid touch began / ended.
    eng::Event<> StartTouching;
    eng::Event<> StopTouching;

    float currentPosX = 0;
    float currentPosY = 0;
    eng::Vec2 currentTouchPos{};
    /// The position at the previous frame of the touch (at its first frame: where it began).
    eng::Vec2 intialTouchPos{};
    /// Movement since the previous frame, world units.
    eng::Vec2 deltaVector{};
    bool isTouching = false;
    /// All touch handling is paused (the confirm popup sets it while it shows).
    bool IsBlockedByOtherTouch = false;
    /// The last trail points, oldest first (z 0).
    std::vector<eng::Vec3> touchPosList;

    /// A pointer position (pixels from the bottom-left of a width x height screen) in world units.
    static eng::Vec2 ScreenToWorld(eng::Vec2 pointerPixels, float width, float height);
    /// Whether a touch at this pointer position lies in one of the blocking areas.
    bool IsBlocked(eng::Vec2 pointerPixels) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BeginTouch(eng::Vec2 pointerPixels);
    void MoveTouch(eng::Vec2 pointerPixels);
    void EndTouch();
    void AddTrailPoint();
    bool InsideBlockBox(eng::Vec2 world) const;
    bool InsideBlockRect(eng::Vec2 pointerPixels) const;
    void SetPosition(eng::Vec2 world);
};

} // namespace game
