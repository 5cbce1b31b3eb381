/*
 * Two settings buttons, one for music and one for effects, that share the same pattern. Neither
 * keeps an on/off state of its own: a click asks SoundController to switch, and ShowState then
 * picks the picture from the controller's flag. Both join the settings slide in Awake and leave it
 * in OnDestroy.
 */
#include "game/core/sound_button_script.h"

#include "engine/scene/game_object.h"
#include "engine/ui/ui_image.h"
#include "game/core/sound_controller.h"

namespace game {

void SoundButtonScript::Awake() {
    FlowMenuButton::Awake();
    if (!selfImage) selfImage = GetComponent<eng::UIImage>();
    if (!selfRectTransform) selfRectTransform = rectTransform();
    // Comes after the fallback above, so the slide is given the button's own transform when none
    // was set.
    slide_.Subscribe(this, selfRectTransform.get());
}

void SoundButtonScript::Start() {
    ShowState();
}

void SoundButtonScript::OnDestroy() {
    SettingSlide::Unsubscribe(this);
    FlowMenuButton::OnDestroy();
}

void SoundButtonScript::ShowState() {
    // With no SoundController the button shows the "on" picture.
    const bool on = !SoundController::instance || SoundController::instance->isTurnOnBGMusic;
    if (selfImage) selfImage->SetSprite(on ? onButton : offButton);
}

void SoundButtonScript::OnClickButton() {
    LogSettingButton(gameObject(), "Music");
    // The press is logged before this check, so a refused press is logged too but switches
    // nothing.
    if (!PressAccepted(timer, [this] { FlowMenuButton::OnClickButton(); })) return;
    if (SoundController* sounds = SoundController::instance) {
        if (sounds->isTurnOnBGMusic)
            sounds->SetMusicOff();
        else
            sounds->SetMusicOn();
    }
    ShowState();
}

void EffectButtonScript::Awake() {
    FlowMenuButton::Awake();
    if (!selfImage) selfImage = GetComponent<eng::UIImage>();
    if (!selfRectTransform) selfRectTransform = rectTransform();
    slide_.Subscribe(this, selfRectTransform.get());
}

void EffectButtonScript::Start() {
    ShowState();
}

void EffectButtonScript::OnDestroy() {
    SettingSlide::Unsubscribe(this);
    FlowMenuButton::OnDestroy();
}

void EffectButtonScript::ShowState() {
    const bool on = !SoundController::instance || SoundController::instance->isTurnOnEffect;
    if (selfImage) selfImage->SetSprite(on ? onButton : offButton);
}

// Same order as the music button: log, check the press, switch, redraw. Without a controller the
// press changes no setting and the picture stays "on".
void EffectButtonScript::OnClickButton() {
    LogSettingButton(gameObject(), "Sound");
    if (!PressAccepted(timer, [this] { FlowMenuButton::OnClickButton(); })) return;
    if (SoundController* sounds = SoundController::instance) {
        if (sounds->isTurnOnEffect)
            sounds->SetSoundOff();
        else
            sounds->SetSoundOn();
    }
    ShowState();
}

} // namespace game
