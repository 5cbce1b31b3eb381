/*
 * Swaps the current scene for a mini-game laid over it and back. Opening hides what is below, then
 * a routine loads the mini-game and makes it active; closing undoes the hiding but unloads
 * nothing. Both look up GameDataState::currentScene, so it must not change in between, or a
 * different scene is unhidden.
 */
#include "game/core/scene_controller.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "game/core/common_utils.h"
#include "game/core/game_data_state.h"

namespace game {

void SceneController::LoadMiniGameScreenAdditive(const std::string& name) {
    CommonUtils::HideAllObjectsOfScene(std::string(SceneNameOf(GameDataState::currentScene)));
    if (eng::GameObject* canvas = persistentCanvas.get()) canvas->SetActive(false);
    StopRoutine(curCo);
    curCo = StartRoutine(LoadAdditive(name));
    OnHideCharacter.Invoke();
}

// The name is taken by value because the routine outlives the call that started it.
eng::Routine SceneController::LoadAdditive(std::string name) {
    auto op = eng::SceneManager::LoadSceneAsync(name, eng::LoadSceneMode::Additive);
    while (!op->isDone())
        co_await eng::NextFrame();
    if (eng::Scene* scene = eng::SceneManager::GetSceneByName(name)) eng::SceneManager::SetActiveScene(scene);
}

void SceneController::ReloadMiniGame(const std::string& name) {
    eng::SceneManager::UnloadSceneAsync(name);
    StopRoutine(curCo);
    curCo = StartRoutine(LoadAdditive(name));
}

void SceneController::UnLoadMiniGames() {
    if (eng::GameObject* canvas = persistentCanvas.get()) canvas->SetActive(true);
    const std::string sceneName(SceneNameOf(GameDataState::currentScene));
    CommonUtils::UnhideAllObjectsOfScene(sceneName);
    // Closing over "SewingScene", for example, raises no event, so the child stays hidden there.
    if (!SceneHidesCharacter(sceneName)) OnShowCharacter.Invoke();
}

bool SceneController::SceneHidesCharacter(const std::string& sceneName) {
    return sceneName == "SewingScene" || sceneName == "PatternScene" || sceneName == "DecorateScene" ||
           sceneName == "GalleryScene";
}

} // namespace game
