/*
 * Runs the end of a mini-game, from showing the result to leaving the scene. Start hides the parts
 * and wires the buttons; the game then calls Open, which latches the result, builds the child's
 * copy, and shows the popup with the pictures, animation and sound for a win or a loss. The copy
 * reaches Open through `anim`, so it has to be built before the animation is chosen. Replay hands
 * the scene name to the scene controller, while Accept and the back button both leave through
 * BackHome.
 */
#include "game/minigames/mini_game_end_screen.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/character/character_anim_name.h"
#include "game/character/character_prefabs.h"
#include "game/core/game_data_state.h"
#include "game/core/game_logger.h"
#include "game/core/scene_controller.h"
#include "game/core/sound_controller.h"
#include "game/minigames/mini_game_popup_manager.h"

namespace game {
namespace {

/// Rig units -> canvas units of the child's copy in the end popup.
constexpr float kChildScale = 26;

} // namespace

void MiniGameEndScreen::Start() {
    if (eng::GameObject* shade = shadow.get()) shade->SetActive(false);
    // Put away until the game ends: a popup at scale 0 would still stand in front of the game's touches.
    if (eng::Transform* popup = endGamePopup.get()) {
        popup->SetLocalScale({0, 0, 1});
        popup->gameObject()->SetActive(false);
    }
    if (eng::GameObject* confetti = effect_Confetti.get()) confetti->SetActive(false);
    if (eng::Button* back = backButton.get()) back->onClick.Subscribe(this, [this] { BackHome(); });
    if (eng::Button* replay = replayButton.get()) replay->onClick.Subscribe(this, [this] { Replay(); });
    if (eng::Button* accept = acceptButton.get()) accept->onClick.Subscribe(this, [this] { Accept(); });
}

bool MiniGameEndScreen::Open(bool won) {
    // The flag is set on the first call and not cleared here, so a second call returns before it
    // can change `wingame` or play another sound.
    if (gameover) return false;
    gameover = true;
    wingame = won;
    if (eng::GameObject* shade = shadow.get()) shade->SetActive(true);
    // Has to come before the animation step below, which reads the `anim` that this call sets.
    MakeChildCopy();
    if (eng::Transform* popup = endGamePopup.get()) {
        popup->gameObject()->SetActive(true);
        // Start may not be the last to touch the scale, so it is put back to 0 here to give the
        // tween its full range; OutBack goes a little past 1 before it settles.
        popup->SetLocalScale({0, 0, 1});
        eng::Tweens::Scale(popup, 1.0f, kPopupSeconds).SetEase(eng::Ease::OutBack);
    }
    if (eng::GameObject* confetti = effect_Confetti.get()) confetti->SetActive(won);
    // `anim` is null when the copy could not be made; the popup then opens without a child.
    if (eng::SkeletonGraphic* child = anim.get(); child && child->valid())
        child->state()->SetAnimation(0, CharacterAnimName::Get(won ? AnimEnum::ChupAnh_4 : AnimEnum::LenCan_Sai), true);
    // Index 0 is the won title and 1 the lost one. A picture that failed to load leaves the title
    // as it was.
    if (eng::UIImage* title = text_endgame.get(); title && sp_text_endgame[won ? 0 : 1])
        title->SetSprite(sp_text_endgame[won ? 0 : 1]);
    SoundController::Play(won ? TypeSound::win : TypeSound::lose);
    return true;
}

void MiniGameEndScreen::MakeChildCopy() {
    eng::Transform* popup = endGamePopup.get();
    // The copy goes under child 1, so the popup needs at least two children.
    if (!popup || popup->childCount() < 2) return;
    const GameDataState* state = GameDataState::instance;
    const bool boy = state && state->characterType == CharacterType::babyBoy;
    // The selected index counts from 0 and the skins from 1: a boy with index 2 wears "boy3".
    // Without a game state the copy is "girl1".
    const int look = state ? state->SelectedCharacterIndex + 1 : 1;
    auto rig = LoadChildRig(boy ? kCharBoyPrefab : kCharGirlPrefab);
    if (!rig) return;
    eng::GameObject* go = eng::GameObject::CreateUI("EndChild", popup->GetChild(1));
    auto* child = go->AddComponent<eng::SkeletonGraphic>();
    child->meshScale = kChildScale;
    child->SetRaycastTarget(false);
    // On failure `anim` stays unset, so Open skips the animation.
    if (!child->Initialize(rig)) return;
    eng::Skeleton* skeleton = child->skeleton();
    skeleton->SetSkin((boy ? "boy" : "girl") + std::to_string(look));
    // The new skin's parts take effect through the setup pose, and the mesh is built from the
    // world transforms, so skin, pose, transforms and mesh go in this order.
    skeleton->SetToSetupPose();
    skeleton->UpdateWorldTransform();
    child->RebuildMesh();
    anim = child;
}

void MiniGameEndScreen::Replay() {
    GameLogger::LogButtonGame("Replay");
    SoundController::Play(TypeSound::button);
    if (SceneController::instance) SceneController::instance->ReloadMiniGame(sceneName);
}

void MiniGameEndScreen::Accept() {
    GameLogger::LogButtonGame("Accept");
    BackHome();
}

void MiniGameEndScreen::BackHome() {
    // The disabled back button doubles as the "leaving" flag. Accept comes through here too, so a
    // tap on it after the back button does nothing more.
    if (eng::Button* back = backButton.get(); back && !back->interactable()) return; // already leaving
    SoundController::Play(TypeSound::button);
    if (SoundController::instance) SoundController::instance->ReplaySoundBG();
    if (MiniGamePopupManager::instance) MiniGamePopupManager::instance->UnloadMinigame();
    if (eng::Button* back = backButton.get()) back->SetInteractable(false);
    if (SceneController::instance) SceneController::instance->UnLoadMiniGames();
    eng::SceneManager::UnloadSceneAsync(sceneName);
}

} // namespace game
