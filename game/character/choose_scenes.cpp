/*
 * Hands the scene manager two builder functions without calling them, each keyed by the kSceneName
 * constant of the matching script class.
 */
#include "game/character/choose_scenes.h"

#include "engine/scene/scene_manager.h"
#include "game/character/choose_char_scene_script.h"
#include "game/character/choose_model_scene_script.h"

namespace game {

void RegisterChooseScenes() {
    eng::SceneManager::Register(ChooseCharSceneScript::kSceneName, BuildChooseCharScene);
    eng::SceneManager::Register(ChooseModelSceneScript::kSceneName, BuildChooseModelScene);
}

} // namespace game
