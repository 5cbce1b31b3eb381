/*
 * Picks the scene a run starts in: a requested name is final, registered or not, while an
 * unregistered configured name only logs a warning and falls through to the defaults.
 */
#include "engine/runtime/app_config.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"

namespace eng {

std::string ResolveStartScene(const AppConfig& config, const std::string& requested, std::string* error) {
    if (!requested.empty()) {
        if (SceneManager::IsRegistered(requested)) return requested;
        std::vector<std::string> names = SceneManager::RegisteredNames();
        // Sorting gives the error message a stable order, whatever order the registry returns.
        std::sort(names.begin(), names.end());
        std::string list;
        for (const std::string& n : names)
            list += (list.empty() ? "" : ", ") + n;
        // Callers may pass null and rely on the empty result alone.
        if (error) *error = "unknown scene '" + requested + "' (registered: " + list + ")";
        return "";
    }
    if (!config.startScene.empty()) {
        if (SceneManager::IsRegistered(config.startScene)) return config.startScene;
        Log::Warning("start scene %s is not registered", config.startScene.c_str());
    }
    if (SceneManager::IsRegistered("LoadingScene")) return "LoadingScene";
    return kFallbackStartScene;
}

} // namespace eng
