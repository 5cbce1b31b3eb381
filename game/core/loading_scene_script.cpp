/*
 * Waits kDelayBeforeHome seconds, then requests HomeScene; Start also has the item-use log read,
 * and a duplicate instance does neither.
 */
#include "game/core/loading_scene_script.h"

#include "engine/scene/scene_manager.h"
#include "game/core/shell_links.h"

namespace game {

void LoadingSceneScript::Start() {
    if (!RegisterInstance(false)) return;
    StartRoutine(LoadHomeScene());
    shell::LoadItemUsedTimesLog();
}

eng::Routine LoadingSceneScript::LoadHomeScene() {
    co_await eng::Seconds(kDelayBeforeHome);
    eng::SceneManager::LoadSceneAsync("HomeScene");
}

} // namespace game
