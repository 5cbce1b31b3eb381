#include "game/register_game.h"

void RegisterGame(eng::AppConfig& config) {
    config.title = "Tailor";
}
