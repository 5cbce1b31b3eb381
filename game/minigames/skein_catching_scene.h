#pragma once
// The skein-catching scene ("SkeinCatching"), laid over the current scene from the mini-game popup.
// Its art is Scenes/SkeinCatching/* (docs/CONTENT.md).
namespace eng {
class Scene;
}

namespace game {

void BuildSkeinCatchingScene(eng::Scene& scene);

} // namespace game
