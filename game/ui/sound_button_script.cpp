/*
 * Drives the two sound switches of the settings row. Waking fills in unset references and
 * registers with the row's slide, and Start shows the first picture. An accepted press flips the
 * controller's flag, then reads it back to choose the picture, so the buttons keep no copy of the
 * state.
 */
#include "game/ui/sound_button_script.h"

#include "engine/scene/game_object.h"
#include "engine/ui/ui_image.h"
#include "game/core/sound_controller.h"

namespace game {

SoundSwitchButton::SoundSwitchButton(float openX, float openTime, float closedTime)
    : slide_{openX, openTime, SettingSlide::kFoldedX, closedTime} {}

void SoundSwitchButton::Awake() {
    FlowMenuButton::Awake();
    if (!selfImage) selfImage = GetComponent<eng::UIImage>();
    if (!selfRectTransform) selfRectTransform = rectTransform();
    // Comes after the rectangle is filled in, since the slide is handed that pointer.
    slide_.Subscribe(this, selfRectTransform.get());
}

void SoundSwitchButton::Start() {
    ShowState();
}

void SoundSwitchButton::OnDestroy() {
    SettingSlide::Unsubscribe(this);
    FlowMenuButton::OnDestroy();
}

void SoundSwitchButton::ShowState() {
    if (selfImage) selfImage->SetSprite(IsOn() ? onButton : offButton);
}

void SoundSwitchButton::OnClickButton() {
    LogSettingButton(gameObject(), LogName());
    // A refused press leaves before the switch, so a quick second tap cannot flip the sound
    // straight back.
    if (!PressAccepted(timer, [this] { FlowMenuButton::OnClickButton(); })) return;
    if (SoundController* sounds = SoundController::instance) Toggle(*sounds);
    ShowState();
}

bool SoundButtonScript::IsOn() const {
    return !SoundController::instance || SoundController::instance->isTurnOnBGMusic;
}

void SoundButtonScript::Toggle(SoundController& sounds) {
    if (sounds.isTurnOnBGMusic)
        sounds.SetMusicOff();
    else
        sounds.SetMusicOn();
}

bool EffectButtonScript::IsOn() const {
    return !SoundController::instance || SoundController::instance->isTurnOnEffect;
}

void EffectButtonScript::Toggle(SoundController& sounds) {
    if (sounds.isTurnOnEffect)
        sounds.SetSoundOff();
    else
        sounds.SetSoundOn();
}

} // namespace game
