/*
 * Sets the five static fields back to their declared start values; the instance's own fields keep
 * theirs.
 */
#include "game/core/game_data_state.h"

namespace game {

void GameDataState::ResetClassState() {
    itemUsedTimes.reset();
    currentSelectedClothesItemIndex = -1;
    currentSelectedClothesItemType = ResourceItemType::Boy_Shirt;
    lastSaveClothesName.clear();
    currentScene = SceneType::LOADING_SCENE;
}

} // namespace game
