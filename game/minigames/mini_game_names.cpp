/*
 * Finds a mini-game's table entry by an exact, case-sensitive match of its scene name.
 */
#include "game/minigames/mini_game_names.h"

namespace game {

const MiniGameInfo* FindMiniGame(std::string_view scene) {
    // The result points into the constant table, so callers may keep it and must not free it.
    for (const MiniGameInfo& game : kMiniGames)
        if (game.scene == scene) return &game;
    return nullptr;
}

} // namespace game
