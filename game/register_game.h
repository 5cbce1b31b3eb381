#pragma once
// RegisterGame: registers every scene of the game with the SceneManager and tells the executable where a run
// starts ("LoadingScene") and what --demo plays. The game's test scenes ("list-test", "popups-test") are
// registered only when a run asks for one by name, so an ordinary run never carries them:
//
//     RegisterGame(config);
//     RegisterGameTestScene(options.scene);   // false (and nothing registered) for any other name
#include <string>

#include "engine/runtime/app_config.h"

void RegisterGame(eng::AppConfig& config);
/// Registers the game's test scene `name` when it is one; false otherwise.
bool RegisterGameTestScene(const std::string& name);
/// Script lines that sew whichever prepared base the sewing scene drew to its end, on any screen: `rounds`
/// rounds of drags in eight directions between the scene's marks (the demo and the journey test play them).
std::string SewingPulls(int rounds);
/// The rounds that are enough for every prepared base.
inline constexpr int kSewingRounds = 11;
