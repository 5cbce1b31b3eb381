/*
 * Climbs to the topmost ancestor, so everything under that root outlives the scene too.
 */
#include "game/core/keep_across_scenes.h"

#include "engine/scene/game_object.h"

namespace game {

void KeepAcrossScenes::Awake() {
    eng::GameObject* root = gameObject();
    while (root->parent())
        root = root->parent();
    eng::DontDestroyOnLoad(root);
}

} // namespace game
