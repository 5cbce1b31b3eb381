#pragma once
// The design scene ("Design"), laid over the current scene from the mini-game popup: the player's girl on
// her rug, the five tabs and their lists, the model panel, the clock, the looks button, the check button, the
// result panel, the back button and the end screen. Its art is Scenes/Design/* (docs/CONTENT.md).
namespace eng {
class Scene;
}

namespace game {

void BuildDesignScene(eng::Scene& scene);

} // namespace game
