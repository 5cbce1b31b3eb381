#pragma once
// SceneController: lays a mini-game scene over the current scene and takes it away again. Opening hides the
// root objects of the scene named by GameDataState::currentScene (CommonUtils), the persistent canvas and
// the child; closing restores them (the child only in scenes that show it). The child belongs to the
// character layer above, so the controller only announces it: OnHideCharacter and OnShowCharacter, to which
// the child's controller (CharScripts) listens. The mini-game unloads its own scene after calling
// UnLoadMiniGames.
//
//     SceneController::instance->LoadMiniGameScreenAdditive("Matching");
//     ...                                                     // the mini-game's close button:
//     SceneController::instance->UnLoadMiniGames();
//     eng::SceneManager::UnloadSceneAsync("Matching");
//     SceneController::instance->ReloadMiniGame("Matching");   // a replay: the game from scratch
#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/persistent_singleton.h"

namespace eng {
class GameObject;
}

namespace game {

class SceneController : public eng::PersistentSingleton<SceneController> {
public:
    /// The running additive load, if any.
    eng::RoutineHandle curCo;
    /// The persistent UI canvas (shell buttons, loading screen, popups).
    eng::Ref<eng::GameObject> persistentCanvas;

    /// Loads mini-game scene `name` additively over the current scene and makes it the active scene.
    void LoadMiniGameScreenAdditive(const std::string& name);
    /// Brings the current scene back after a mini-game.
    void UnLoadMiniGames();
    /// Unloads mini-game scene `name` and lays it over the current scene again (the game starts from scratch;
    /// the scene below stays hidden with its remembered states).
    void ReloadMiniGame(const std::string& name);

    /// A mini-game opened: the child hides with the scene.
    static inline eng::Event<> OnHideCharacter;
    /// A mini-game closed over a scene that shows the child: the child shows again.
    static inline eng::Event<> OnShowCharacter;

    /// Scenes that do not show the child: closing a mini-game there leaves it hidden.
    static bool SceneHidesCharacter(const std::string& sceneName);

protected:
    void Awake() override { RegisterInstance(); }

private:
    eng::Routine LoadAdditive(std::string name);
};

} // namespace game
