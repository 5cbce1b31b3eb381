/*
 * Resets the static fields only; the persistent instance keeps its choices.
 */
#include "game/core/game_data_state.h"

namespace game {

void GameDataState::ResetClassState() {
    // Other shared owners keep the log alive.
    itemUsedTimes.reset();
    SelectGarment(ResourceItemType::Boy_Shirt, -1);
    lastSaveClothesName.clear();
    currentScene = SceneType::LOADING_SCENE;
}

} // namespace game
