/*
 * Subscribes to both cards' click actions and sends either click through one shared routine, which
 * animates the portrait, enlarges the card and schedules the scene change. The cards and portraits
 * are references that the layout builder fills in, and they are checked for null before use.
 * Subscriptions are made under this script as owner, so teardown can drop them per card without
 * keeping tokens.
 */
#include "game/character/choose_char_scene_script.h"

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/tweens.h"
#include "game/character/choose_character_button.h"
#include "game/core/game_enums.h"
#include "game/core/game_manager.h"
#include "game/core/sound_controller.h"
#include "game/ui/guided_first_visit.h"

namespace game {
namespace {

constexpr float kPickedCardScale = 1.08f;
constexpr float kPickedCardSeconds = 0.35f;

} // namespace

void ChooseCharSceneScript::Awake() {
    instance = this;
}

void ChooseCharSceneScript::Start() {
    if (SoundController* sounds = SoundController::instance) sounds->PlaySoundBG(TypeSound::background_2);
    if (GameManager* manager = GameManager::instance) manager->HideLoadingScene();
    GuidedFirstVisit::OnSceneStart(SceneType::CHOOSE_CHAR_SCENE);
    // The builder assigns the cards after adding this component, so they are read here and not in
    // Awake.
    if (ChooseCharacterButton* boy = btn_boy.get()) boy->OnClickAction.Subscribe(this, [this] { SetBoyAnim(); });
    if (ChooseCharacterButton* girl = btn_girl.get()) girl->OnClickAction.Subscribe(this, [this] { SetGirlAnim(); });
}

void ChooseCharSceneScript::OnDestroy() {
    if (ChooseCharacterButton* boy = btn_boy.get()) boy->OnClickAction.UnsubscribeAll(this);
    if (ChooseCharacterButton* girl = btn_girl.get()) girl->OnClickAction.UnsubscribeAll(this);
    // Clears the pointer only if it still names this script; a newer one that took it over in
    // Awake keeps it.
    if (instance == this) instance = nullptr;
}

void ChooseCharSceneScript::SetBoyAnim() {
    PlayPick(btn_boy.get(), boy_anim.get());
}

void ChooseCharSceneScript::SetGirlAnim() {
    PlayPick(btn_girl.get(), girl_anim.get());
}

// A missing portrait, an invalid one or an unknown animation leaves the duration at 0, so the pick
// still changes the scene, just without waiting for a jump.
void ChooseCharSceneScript::PlayPick(ChooseCharacterButton* button, eng::SkeletonGraphic* portrait) {
    SoundController::Play(TypeSound::select_character);
    float duration = 0;
    if (button && portrait && portrait->valid()) {
        const std::string name =
            ChooseCharacterButton::PickAnimationName(button->characterType, button->characterIndex);
        if (portrait->state()->SetAnimation(0, name, false))
            duration = portrait->skeleton()->data().AnimationDuration(name);
    }
    // The picked card steps forward while its child jumps.
    if (button)
        eng::Tweens::Scale(button->transform(), kPickedCardScale, kPickedCardSeconds).SetEase(eng::Ease::OutBack);
    // The scene changes halfway through the jump, so the fade starts while the child is still in the air.
    StopRoutine(changeScene_);
    // A 1.2-second jump gives a delay of 0.6 seconds. The call still pending from an earlier pick
    // was stopped above, so two changes never wait together.
    changeScene_ = Invoke(duration * 0.5f, [this] { ChangeScene(); });
}

void ChooseCharSceneScript::ChangeScene() {
    // The builder gives both cards the same target scene, so the boy's card serves for either
    // child.
    if (ChooseCharacterButton* boy = btn_boy.get()) boy->ChangeScene();
}

} // namespace game
