#pragma once
// AppConfig: what the game tells the generic executable (app/main.cpp) about itself. The game's
// registration function registers its scenes and fills this in; the executable knows nothing else about
// the game:
//
//     void RegisterGame(eng::AppConfig& config) {
//         eng::SceneManager::Register("LoadingScene", BuildLoadingScene);
//         ...
//         config.startScene = "LoadingScene";
//         config.demoScript = kDemoScript;     // what --demo plays
//     }
//
// The executable always registers the engine's own "TestScene" (engine/testing/test_scene.h) as well, so a build
// without the game still starts, and `--scene TestScene` works in every build.
#include <map>
#include <string>
#include <vector>

namespace eng {

/// The scene a run falls back to when nothing else is registered: the engine's own test scene
/// (engine/testing/test_scene.h registers it under this name).
inline constexpr const char* kFallbackStartScene = "TestScene";

struct AppConfig {
    /// The scene a run starts in. Empty: "LoadingScene" when it is registered, else "TestScene".
    std::string startScene;
    /// The script --demo plays (script text, see docs/AUTOMATION.md). Empty: a short built-in demo on
    /// TestScene.
    std::string demoScript;
    /// The window's title.
    std::string title = "Tailor";
    /// By start scene: the large pictures its first frame shows (resource paths), decoded on background
    /// threads while the window opens (eng::Resources::Prefetch).
    std::map<std::string, std::vector<std::string>> firstPictures;
};

/// The scene a run starts in: `requested` (from --scene) when given, else the configured start scene,
/// else "LoadingScene", else "TestScene" — the first one that is registered. A requested scene that is not
/// registered gives "" and an error line naming the registered scenes.
std::string ResolveStartScene(const AppConfig& config, const std::string& requested, std::string* error);

} // namespace eng
