/*
 * Switches a scene's root objects off and on through static state. Hiding stores each root and its
 * flag in two lists that share an index. Unhiding the same scene reads them back, while another
 * scene is simply switched on.
 */
#include "game/core/common_utils.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"

namespace game {
namespace {

// A scene that is not found gives an empty list, so hiding it records no roots.
std::vector<eng::GameObject*> RootsOf(const std::string& sceneName) {
    eng::Scene* scene = eng::SceneManager::GetSceneByName(sceneName);
    return scene ? scene->GetRootGameObjects() : std::vector<eng::GameObject*>{};
}

} // namespace

void CommonUtils::HideAllObjectsOfScene(const std::string& sceneName) {
    eng::Log::Info("sceneName: %s", sceneName.c_str());
    currentSceneName = sceneName;
    rootObjects.clear();
    stateBeforeHideList.clear();
    for (eng::GameObject* root : RootsOf(sceneName)) {
        rootObjects.emplace_back(root);
        // Read before deactivating, or every flag would be stored as false.
        stateBeforeHideList.push_back(root->activeSelf());
        root->SetActive(false);
    }
}

void CommonUtils::UnhideAllObjectsOfScene(const std::string& sceneName) {
    eng::Log::Info("sceneName: %s", sceneName.c_str());
    if (sceneName == currentSceneName) {
        // An empty reference is skipped without shifting the index, so the other roots still get
        // their own flags.
        for (size_t i = 0; i < rootObjects.size() && i < stateBeforeHideList.size(); ++i)
            if (eng::GameObject* root = rootObjects[i].get()) root->SetActive(stateBeforeHideList[i]);
        return;
    }
    currentSceneName.clear();
    rootObjects.clear();
    for (eng::GameObject* root : RootsOf(sceneName)) {
        rootObjects.emplace_back(root);
        root->SetActive(true);
    }
}

void CommonUtils::ResetClassState() {
    currentSceneName.clear();
    rootObjects.clear();
    stateBeforeHideList.clear();
}

} // namespace game
