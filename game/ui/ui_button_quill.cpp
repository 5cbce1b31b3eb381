/*
 * Puts a time gate between the engine button's click and onClickEvent, so listeners hear accepted
 * presses only.
 */
#include "game/ui/ui_button_quill.h"

#include "engine/base/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/core/game_logger.h"
#include "game/core/sound_controller.h"

namespace game {

void UIButton_Quill::Awake() {
    if (!selfButton) selfButton = GetComponent<eng::Button>();
    if (auto* button = selfButton.get()) clickToken_ = button->onClick.Subscribe(this, [this] { OnClickButton(); });
}

void UIButton_Quill::OnDestroy() {
    if (auto* button = selfButton.get()) button->onClick.Unsubscribe(clickToken_);
}

void UIButton_Quill::SetInteractable(bool canInteract) {
    if (auto* button = selfButton.get()) button->SetInteractable(canInteract);
}

void UIButton_Quill::OnClickButton() {
    const float now = eng::Time::realtimeSinceStartup;
    // An ignored press leaves timer alone, so rapid tapping doesn't prolong the wait. With the
    // defaults, a press at time 0 passes, since 0 < -1 + 1 is false.
    if (now < timer + disableDoubleClickTime) return;
    timer = now;
    GameLogger::LogButtonGame(gameObject()->name);
    SoundController::Play(TypeSound::button);
    PlayPunches(transform());
    onClickEvent.Invoke();
}

} // namespace game
