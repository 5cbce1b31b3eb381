#pragma once
// The car-delivery scene ("CarDelivery"), laid over the current scene from the mini-game popup. Its art is
// Scenes/CarDelivery/* (docs/CONTENT.md).
namespace eng {
class Scene;
}

namespace game {

void BuildCarDeliveryScene(eng::Scene& scene);

} // namespace game
