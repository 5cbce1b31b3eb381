/*
 * Ties each mini-game's scene name to the function that builds it, so the scene manager can run
 * the right builder for a name; a new mini-game needs its own line in RegisterMiniGameScenes.
 */
#include "game/minigames/register_minigames.h"

#include "engine/scene/scene_manager.h"
#include "game/minigames/car_delivery_scene.h"
#include "game/minigames/design_scene.h"
#include "game/minigames/matching_scene.h"
#include "game/minigames/mini_game_names.h"
#include "game/minigames/skein_catching_scene.h"

namespace game {

void RegisterMiniGameScenes() {
    eng::SceneManager::Register(MINIGAME_CATCHING, BuildSkeinCatchingScene);
    eng::SceneManager::Register(MINIGAME_DELIVERY, BuildCarDeliveryScene);
    eng::SceneManager::Register(MINIGAME_MATCHING, BuildMatchingScene);
    eng::SceneManager::Register(MINIGAME_DESIGN, BuildDesignScene);
}

} // namespace game
