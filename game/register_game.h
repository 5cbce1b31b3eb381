#pragma once
// RegisterGame: registers every scene of the game with the SceneManager and tells the executable where a run
// starts ("LoadingScene") and what --demo plays.
#include "engine/runtime/app_config.h"

void RegisterGame(eng::AppConfig& config);
