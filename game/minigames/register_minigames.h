#pragma once
// Registers the mini-game scenes that are built ("SkeinCatching", "CarDelivery"); the others keep their
// stand-ins until they land.
namespace game {

void RegisterMiniGameScenes();

} // namespace game
