#pragma once
// The game on a real headless engine at 1920 x 1080, for the benches that time a scene: the generated content
// (TAILOR_CONTENT_ROOT, else the build's), an empty data folder of the bench's own under the temporary folder,
// and the game's scenes registered. The bench's target defines TAILOR_BINARY_DIR.
//
//     auto engine = bench::StartGame("photo");        // nullptr when the engine cannot start
//     eng::SceneManager::LoadSceneNow(game::PhotoSceneScript::kSceneName);
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/runtime/app_config.h"
#include "engine/runtime/engine.h"
#include "game/register_game.h"

namespace bench {

inline std::unique_ptr<eng::Engine> StartGame(const std::string& name) {
    const char* root = std::getenv("TAILOR_CONTENT_ROOT");
    eng::EngineOptions options;
    options.headless = true;
    options.width = 1920;
    options.height = 1080;
    options.contentRoot = root ? root : std::string(TAILOR_BINARY_DIR) + "/content";
    options.dataDir = (std::filesystem::temp_directory_path() / ("tailor-bench-" + name)).string();
    std::filesystem::remove_all(options.dataDir);
    std::filesystem::create_directories(options.dataDir);
    auto engine = std::make_unique<eng::Engine>(options);
    if (!engine->Init()) return nullptr;
    eng::AppConfig config;
    RegisterGame(config);
    return engine;
}

} // namespace bench
