/*
 * Keeps one child's look in characterIndex and turns it into a skin, an idle animation, a pick
 * animation and a card tint. LookOf brings an index into range before it reaches a table, so the
 * names and the tint agree on the look. Swapping steps the index and redraws through ShowLook; a
 * tap stores the choice, creates the character, clears away the swap buttons and hands, and passes
 * the click to the base class last. The scene script's doneSelected is shared by both cards and
 * lets one pick through.
 */
#include "game/character/choose_character_button.h"

#include <array>

#include "engine/scene/game_object.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/character/char_scripts.h"
#include "game/character/character_anim_name.h"
#include "game/character/choose_char_scene_script.h"
#include "game/core/game_data_state.h"
#include "game/core/game_logger.h"
#include "game/core/sound_controller.h"

namespace game {
namespace {

/// The portrait eases from one animation into the next over this many seconds.
constexpr float kPortraitMix = 0.2f;
/// The card's little pop when its look changes.
constexpr eng::Vec3 kSwapPunch{0.08f, 0.08f, 0};
constexpr float kSwapPunchSeconds = 0.35f;

// Wraps in both directions. In C++ the remainder of a negative number is negative, hence the added
// count: -1 gives -1, then 2, and stays 2, while 3 gives 0.
int LookOf(int index) {
    return ((index % ChooseCharacterButton::kLookCount) + ChooseCharacterButton::kLookCount) %
           ChooseCharacterButton::kLookCount;
}

using Looks = std::array<AnimEnum, ChooseCharacterButton::kLookCount>;
// The four tables are indexed by look, so entry 0 belongs to skin "girl1" or "boy1"; a new look
// needs an entry in each of them and a higher kLookCount.
constexpr Looks kGirlIdle = {AnimEnum::MixDo_ChonNV_Girl1_2, AnimEnum::MixDo_ChonNV_Girl2_23,
                             AnimEnum::MixDo_ChonNV_Girl3_2};
// The boy's first and third looks share one idle animation, so only the skin and the tint tell
// them apart while the card waits.
constexpr Looks kBoyIdle = {AnimEnum::MixDo_ChonNV_Boy_idle1, AnimEnum::MixDo_ChonNV_Boy_idle2,
                            AnimEnum::MixDo_ChonNV_Boy_idle1};
constexpr Looks kGirlPick = {AnimEnum::MixDo_ChonNV_Girl1_1, AnimEnum::MixDo_ChonNV_Girl2_1,
                             AnimEnum::MixDo_ChonNV_Girl3_1};
constexpr Looks kBoyPick = {AnimEnum::MixDo_ChonNV_Boy_1, AnimEnum::MixDo_ChonNV_Boy_2, AnimEnum::MixDo_ChonNV_Boy_3};

} // namespace

std::string ChooseCharacterButton::SkinName(CharacterType type, int index) {
    return (type == CharacterType::babyBoy ? "boy" : "girl") + std::to_string(LookOf(index) + 1);
}

std::string ChooseCharacterButton::IdleAnimationName(CharacterType type, int index) {
    return CharacterAnimName::Get((type == CharacterType::babyBoy ? kBoyIdle : kGirlIdle)[size_t(LookOf(index))]);
}

std::string ChooseCharacterButton::PickAnimationName(CharacterType type, int index) {
    return CharacterAnimName::Get((type == CharacterType::babyBoy ? kBoyPick : kGirlPick)[size_t(LookOf(index))]);
}

void ChooseCharacterButton::Awake() {
    FlowMenuButton::Awake();
    if (eng::Button* swap = swapCharacterButton.get())
        swapToken_ = swap->onClick.Subscribe(this, [this] { SwapCharacter(); });
}

void ChooseCharacterButton::Start() {
    ShowLook();
}

void ChooseCharacterButton::OnDestroy() {
    if (eng::Button* swap = swapCharacterButton.get()) swap->onClick.Unsubscribe(swapToken_);
    FlowMenuButton::OnDestroy();
}

void ChooseCharacterButton::ShowLook() {
    // The index is a public field that can be set from outside, so it is wrapped before it selects
    // a tint.
    characterIndex = LookOf(characterIndex);
    if (eng::UIImage* card = cardImage.get()) card->SetColor(cardTints[size_t(characterIndex)]);
    eng::SkeletonGraphic* portrait = characterAnim.get();
    if (!portrait || !portrait->valid()) return;
    eng::Skeleton* skeleton = portrait->skeleton();
    // The skin is set before the slots are reset, so the setup pose is taken with the new look in
    // force. The mesh is rebuilt at the end, once the skin and the pose have changed.
    skeleton->SetSkin(SkinName(characterType, characterIndex));
    skeleton->SetSlotsToSetupPose();
    skeleton->UpdateWorldTransform();
    portrait->state()->SetAnimation(0, IdleAnimationName(characterType, characterIndex), true, kPortraitMix);
    portrait->RebuildMesh();
}

void ChooseCharacterButton::SwapCharacter() {
    GameLogger::LogButtonGame("SwapCharacter");
    SoundController::Play(TypeSound::button);
    characterIndex = LookOf(characterIndex + 1);
    ShowLook();
    // Ends a punch that is still running, so quick taps do not stack two tweens on the same scale.
    eng::Tweens::Kill(transform(), true);
    eng::Tweens::PunchScale(transform(), kSwapPunch, kSwapPunchSeconds, 6, 0.6f);
}

void ChooseCharacterButton::OnClickButton() {
    ChooseCharSceneScript* scene = chooseCharSceneScript.get();
    if (!scene || scene->doneSelected) return;
    // Set before anything else happens, so a further tap on either card returns above.
    scene->doneSelected = true;

    if (GameDataState* state = GameDataState::instance) {
        state->SelectedCharacterIndex = characterIndex;
        state->characterType = characterType;
    }
    if (CharScripts* characters = CharScripts::instance) characters->CreateCharacter();

    // Both cards' swap buttons go, and the first visit's hand, whichever card it points at.
    for (ChooseCharacterButton* card : {scene->btn_boy.get(), scene->btn_girl.get(), this}) {
        // The tapped card is in the list as well, so it is covered even if the scene does not
        // refer to it. Handling a card twice does no harm, as it only hides the same objects
        // again.
        if (!card) continue;
        if (eng::Button* swap = card->swapCharacterButton.get()) swap->gameObject()->SetActive(false);
        if (eng::GameObject* hand = card->tutorialHand.get()) hand->SetActive(false);
    }
    if (SoundController* sounds = SoundController::instance) sounds->PlayCongratSoundEffect();

    FlowMenuButton::OnClickButton();
}

void ChooseCharacterButton::OnEnableAllToolType() {
    if (eng::GameObject* hand = tutorialHand.get()) hand->SetActive(false);
    FlowMenuButton::OnEnableAllToolType();
}

} // namespace game
