#pragma once
// CharacterRequest: the customer's speech bubble (the object "RequestBubble"). It follows the child every
// frame, above its head; near the right wall it moves to the other side and mirrors, near the back wall it
// comes down, and it never rises above the top of the screen. A press on it goes on with the request
// (ShopSceneScript::NextScene). While the guided first visit runs, a pointing hand shows on it.
#include <array>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/scene/behaviour.h"

namespace eng {
class GameObject;
class Transform;
} // namespace eng

namespace game {

class ShopSceneScript;

class CharacterRequest : public eng::Behaviour, public eng::IPointerDownHandler {
public:
    /// From the child's x on, the bubble moves to the child's other side and mirrors.
    static constexpr float kMirrorFromX = 7.0f;
    /// From the child's y on, the bubble comes down.
    static constexpr float kLowerFromY = 0.6f;
    /// The pointing hand's bob towards its fingertip, world units and seconds each way.
    static constexpr float kHandBob = 0.15f;
    static constexpr float kHandBobTime = 0.5f;

    eng::Ref<ShopSceneScript> shopSceneScript;
    /// [0] always; [1] near the right wall (and mirrored); [2] near the back wall; [3] unused.
    std::array<eng::Vec3, 4> offset{};
    eng::Ref<eng::Transform> targetFollow;
    eng::Ref<eng::GameObject> handGuide;
    /// The garment icon, kept the right way round when the bubble mirrors.
    eng::Ref<eng::Transform> icon;
    /// Half the bubble's height: on a wide screen it comes down to stay in view.
    float halfHeight = 1.15f;

    /// Puts the bubble where it belongs for the child's position now.
    void Follow();

    void OnPointerDown(eng::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    eng::Vec3 handRest_{};
    bool handRestKnown_ = false;
};

} // namespace game
