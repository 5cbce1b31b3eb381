/*
 * Runs the start scene's two jobs, the timed change to the home scene and the log load, once
 * registering the instance succeeds.
 */
#include "game/home/loading_scene_script.h"

#include "engine/scene/scene_manager.h"
#include "game/core/item_used_times_log.h"

namespace game {

void LoadingSceneScript::Start() {
    if (!RegisterInstance(false)) return;
    StartRoutine(LoadHomeScene());
    ItemUsedTimesLog::LoadIntoGameState();
}

eng::Routine LoadingSceneScript::LoadHomeScene() {
    co_await eng::Seconds(kDelayBeforeHome);
    eng::SceneManager::LoadSceneAsync("HomeScene");
}

} // namespace game
