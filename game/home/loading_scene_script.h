#pragma once
// LoadingSceneScript: the start scene ("LoadingScene"). Its builder creates every long-lived object of the
// run (game state, game manager with the persistent canvas, scene controller, button hub, sound
// controller, ...); the script waits 2 seconds and then replaces the start scene with the home scene,
// without the loading screen, and meanwhile reads the item-use log.
#include <string>
#include <vector>

#include "engine/base/routine.h"
#include "engine/scene/persistent_singleton.h"

namespace eng {
class Scene;
}

namespace game {

class LoadingSceneScript : public eng::PersistentSingleton<LoadingSceneScript> {
public:
    static constexpr const char* kSceneName = "LoadingScene";
    /// Seconds the start scene shows before the home scene.
    static constexpr float kDelayBeforeHome = 2.0f;

protected:
    void Start() override;

private:
    eng::Routine LoadHomeScene();
};

/// Builds the start scene (registered as "LoadingScene").
void BuildLoadingScene(eng::Scene& scene);
/// The large pictures of the splash (resource paths), which the game decodes while the window opens.
const std::vector<std::string>& SplashPictures();

} // namespace game
