#pragma once
// Stand-in scenes: every scene of the design flow and every mini-game that is not built yet is registered
// as a simple scene with a backdrop, its title and the flow buttons that lead on along the flow (Back,
// Next, StartOver, Home; mini-games a CloseMiniGame button). A stand-in behaves as its scene will towards
// the shell: it records GameDataState::currentScene where its scene does, starts its music and hides the
// loading screen when it starts. A scene registered before RegisterPlaceholderScenes runs keeps its own
// builder, so each real scene replaces its stand-in by being registered first.
#include <string>
#include <vector>

namespace game {

/// Registers a stand-in for every flow and mini-game scene that has no builder yet.
void RegisterPlaceholderScenes();

/// The names of the scenes that have stand-ins (registered or not).
std::vector<std::string> PlaceholderSceneNames();

} // namespace game
