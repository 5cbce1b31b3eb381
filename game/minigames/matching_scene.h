#pragma once
// The matching scene ("Matching"), laid over the current scene from the mini-game popup: the board of
// outlines, the strip of pieces, the clock, the back button and the end screen. Its art is
// Scenes/Matching/* (docs/CONTENT.md).
namespace eng {
class Scene;
}

namespace game {

void BuildMatchingScene(eng::Scene& scene);

} // namespace game
