#pragma once
// UIButton_Quill: a plain button with the flow buttons' press feedback and none of their scene changing. A
// press within disableDoubleClickTime seconds (real time) of the last accepted one is ignored; an accepted
// press logs the button's object name, plays the "button" sound, runs the punches that are switched on and
// then raises onClickEvent.
//
//     auto* close = go->AddComponent<UIButton_Quill>();    // a Button on the same object
//     close->UsePunchScale = true;
//     close->scaleVector = {-0.2f, -0.2f, 0};
//     close->onClickEvent.Subscribe(this, [this] { Hide(); });
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"
#include "game/ui/button_punches.h"

namespace eng {
class Button;
}

namespace game {

class UIButton_Quill : public eng::Behaviour, public ButtonPunches {
public:
    eng::Event<> onClickEvent;
    /// The button it listens to (the Button on its own object when unset).
    eng::Ref<eng::Button> selfButton;
    float disableDoubleClickTime = 1.0f;
    /// Real time of the last accepted press.
    float timer = -1.0f;

    void SetInteractable(bool canInteract);
    /// The press handler (bound to the button's click).
    void OnClickButton();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::EventToken clickToken_ = 0;
};

} // namespace game
