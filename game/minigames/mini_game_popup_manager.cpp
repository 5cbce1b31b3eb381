/*
 * Opens and closes the mini-game popup and starts the chosen game. Each game button leads to
 * LoadMiniGame, which looks the name up, locks the four buttons, keeps the names in `nextScene`
 * and `nextMiniGame`, and passes the scene to the scene controller. The buttons stay locked until
 * UnloadMinigame, which the end screen calls on the way back. The grey layer's active flag is also
 * the popup's open state, so there is no separate flag to keep in step.
 */
#include "game/minigames/mini_game_popup_manager.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/core/game_logger.h"
#include "game/core/scene_controller.h"
#include "game/core/sound_controller.h"
#include "game/minigames/mini_game_names.h"

namespace game {

void MiniGamePopupManager::Awake() {
    RegisterInstance(false);
    if (eng::GameObject* grey = greyBackground.get()) grey->SetActive(false); // the popup starts closed
}

void MiniGamePopupManager::Start() {
    struct Wiring {
        eng::Button* button;
        const char* scene;
    };
    const Wiring wiring[] = {{matchingGameButton.get(), MINIGAME_MATCHING},
                             {deliveryGameButton.get(), MINIGAME_DELIVERY},
                             {catchGameButton.get(), MINIGAME_CATCHING},
                             {designGameButton.get(), MINIGAME_DESIGN}};
    for (const Wiring& w : wiring) {
        if (!w.button) continue;
        // The handler outlives this loop, so it captures its own copy of the scene name.
        std::string scene = w.scene;
        w.button->onClick.Subscribe(this, [this, scene] { LoadMiniGame(scene); });
    }
    if (eng::Button* close = closeButton.get()) close->onClick.Subscribe(this, [this] { ClosePopup(); });
}

void MiniGamePopupManager::OpenPopup() {
    if (eng::Transform* panel = popupTransform.get()) {
        // Stops a slide that is still running; otherwise opening during a close would leave two
        // tweens pulling the same y in opposite directions.
        eng::Tweens::Kill(panel);
        eng::Tweens::LocalMoveY(panel, kShownY, kSlideSeconds).SetEase(eng::Ease::OutBack);
    }
    if (eng::GameObject* grey = greyBackground.get()) grey->SetActive(true);
}

void MiniGamePopupManager::ClosePopup() {
    SoundController::Play(TypeSound::button);
    if (eng::Transform* panel = popupTransform.get()) {
        eng::Tweens::Kill(panel);
        eng::Tweens::LocalMoveY(panel, kHiddenY, kSlideSeconds).SetEase(eng::Ease::InBack);
    }
    // The grey layer goes at once while the panel still slides for 0.4 s, so IsOpen is already
    // false during the slide.
    if (eng::GameObject* grey = greyBackground.get()) grey->SetActive(false);
}

bool MiniGamePopupManager::IsOpen() const {
    const eng::GameObject* grey = greyBackground.get();
    return grey && grey->activeSelf();
}

void MiniGamePopupManager::LoadMiniGame(const std::string& name) {
    // Logged before the name is checked, so a press that starts nothing is recorded too.
    GameLogger::LogButtonGame("PlayMiniGame_" + name);
    SoundController::Play(TypeSound::button);
    // Two kinds of name stop here: one that is not in the table, and one whose entry has
    // `playable` set to false.
    const MiniGameInfo* game = FindMiniGame(name);
    // A name without a game keeps the popup as it is (its buttons stay usable).
    if (!game || !game->playable || !SceneController::instance) return;
    // Locked before loading begins, so a second tap can't lay another game over the first.
    SetGameButtonsInteractable(false);
    // Written only when the stored value is false, which saves a needless write.
    if (!game->lastResult.Get()) game->lastResult.Set(true);
    nextScene = std::string(game->scene);
    nextMiniGame = std::string(game->shortName);
    GameLogger::LogStartMinigame(nextMiniGame);
    SceneController::instance->LoadMiniGameScreenAdditive(nextScene);
}

void MiniGamePopupManager::UnloadMinigame() {
    SetGameButtonsInteractable(true);
}

std::array<eng::Ref<eng::Button>, 4> MiniGamePopupManager::GameButtons() const {
    return {matchingGameButton, deliveryGameButton, catchGameButton, designGameButton};
}

void MiniGamePopupManager::SetGameButtonsInteractable(bool interactable) {
    // The array holds copies of the references, but they lead to the same buttons. The close
    // button is not among them and keeps its state.
    for (const eng::Ref<eng::Button>& ref : GameButtons())
        if (eng::Button* button = ref.get()) button->SetInteractable(interactable);
}

} // namespace game
