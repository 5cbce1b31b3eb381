/*
 * Picks the scene a run starts in and supplies the text of the fallback demo. An explicitly
 * requested scene either resolves or fails with an error, while a configured one that is not
 * registered only logs a warning and falls through to the defaults.
 */
#include "engine/testing/app_config.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/test_scene.h"

namespace eng {

std::string ResolveStartScene(const AppConfig& config, const std::string& requested, std::string* error) {
    if (!requested.empty()) {
        if (SceneManager::IsRegistered(requested)) return requested;
        std::vector<std::string> names = SceneManager::RegisteredNames();
        // Sorting gives the message the same order whatever order the names come in.
        std::sort(names.begin(), names.end());
        std::string list;
        for (const std::string& n : names)
            list += (list.empty() ? "" : ", ") + n;
        if (error) *error = "unknown scene '" + requested + "' (registered: " + list + ")";
        return "";
    }
    if (!config.startScene.empty()) {
        if (SceneManager::IsRegistered(config.startScene)) return config.startScene;
        Log::Warning("start scene %s is not registered", config.startScene.c_str());
    }
    if (SceneManager::IsRegistered("LoadingScene")) return "LoadingScene";
    // The last resort is returned without asking whether it is registered.
    return kTestSceneName;
}

const char* BuiltinDemoScript() {
    return "# Built-in demo: the engine's test scene, played by itself.\n"
           "wait-scene TestScene 5\n"
           "screenshot demo_01_start.png\n"
           "tap PlayButton\n"
           "wait-active Panel 1\n"
           "expect-text Status Played 1\n"
           "drag-to DragHandle Panel 0.5\n"
           "expect-text Status Dropped\n"
           "screenshot demo_02_played.png\n"
           "dump demo_tree.json\n"
           "quit\n";
}

} // namespace eng
