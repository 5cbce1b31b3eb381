#pragma once
// Quill_UIPopup: the base of the game's sliding and scaling panels (the item list panel, scene panels, the
// wardrobe's delete question). Its popupTransform is the moving panel; its local position when the popup
// starts is its hidden place (originalLocalPos). Showing moves the panel to a place on screen (DoMoveX /
// DoMoveY) or grows it (ScaleOut); hiding puts it back at once (HidePopup) or shrinks it (ScaleIn):
//
//     auto* popup = go->AddComponent<Quill_UIPopup>();
//     popup->popupTransform = panel->transform();          // placed at its hidden place, off screen
//     popup->greyBackground = dimmer;                       // optional
//     popup->closeButton = close;                           // optional: bound to ClosePopup when it starts
//     popup->DoMoveY(0, 0.4f);                              // slides in; OnFinishMove when it arrives
//
// The close button logs "ClosePopup" and plays the button sound; with isScale the panel shrinks to nothing
// in 0.35 s and the popup object goes inactive, else the panel jumps back and OnHidePopup is raised.
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Button;
class GameObject;
class Transform;
} // namespace eng

namespace game {

class Quill_UIPopup : public eng::Behaviour {
public:
    /// How long the close button's shrink takes.
    static constexpr float kCloseScaleTime = 0.35f;

    /// The moving panel.
    eng::Ref<eng::Transform> popupTransform;
    /// Dimmer behind the panel; may be absent.
    eng::Ref<eng::GameObject> greyBackground;
    /// Closes the popup; may be absent.
    eng::Ref<eng::Button> closeButton;
    /// The panel's local position when the popup started (its hidden place).
    eng::Vec3 originalLocalPos{};
    /// Closing shrinks the panel instead of putting it back.
    bool isScale = false;

    eng::Event<> OnHidePopup;
    eng::Event<> OnStartShowPopup;
    /// A show movement (DoMoveX, DoMoveY, ScaleOut) ended.
    eng::Event<> OnFinishMove;

    /// Shows by moving the panel's local y / x to `endValue` over `time` seconds.
    void DoMoveY(float endValue, float time);
    void DoMoveX(float endValue, float time);
    /// Shows by scaling the panel to `endScale` over `time` (overshooting ease).
    void ScaleOut(float endScale, float time);
    /// Hides by scaling the panel to `endScale` over `time` (pulling back first); then OnHidePopup and the
    /// popup object goes inactive.
    void ScaleIn(float endScale, float time);
    /// Hides at once: the panel back at originalLocalPos, the dimmer hidden, OnHidePopup.
    virtual void HidePopup();
    /// The close button's handler.
    void ClosePopup();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void BeginShow();

    eng::EventToken closeToken_ = 0;
};

} // namespace game
