#pragma once
// PhysicsRaycaster2D: lets the EventSystem send pointer events (down, up, click, drag, enter, exit) to world
// objects with 2D colliders seen through a camera. Put it beside the Camera:
//
//     camera->gameObject()->AddComponent<PhysicsRaycaster2D>();
//     sticker->AddComponent<CircleCollider2D>();   // sticker's behaviours now get IPointerDownHandler etc.
//
// It reports every collider under the pointer (Physics2D::RaycastFromScreen) whose layer is in both eventMask
// and the camera's culling mask. Its hits lie behind every UI canvas (sortPriority 0; isUI false, so they
// never count as IsPointerOverUI). Among themselves they sort front-most first as drawn: the renderer on the
// collider's object (or its nearest parent with one) by sorting layer and order, then later in the hierarchy
// in front, then nearer the camera.
#include <cstdint>
#include <vector>

#include "engine/input/raycaster.h"
#include "engine/scene/behaviour.h"

namespace eng {

class PhysicsRaycaster2D : public Behaviour, public Raycaster {
public:
    static constexpr int kPriority = 0;

    /// Object layers that receive pointer events (bit n = layer n).
    uint32_t eventMask = 0xFFFFFFFFu;

    void Raycast(Vec2 screenPixels, std::vector<RaycastResult>& out) override;
    int sortPriority() const override { return kPriority; }
    bool isUI() const override { return false; }

protected:
    void OnEnable() override { RegisterRaycaster(); }
    void OnDisable() override { UnregisterRaycaster(); }
};

} // namespace eng
