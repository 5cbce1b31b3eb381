#include "game/core/game_manager.h"

#include "engine/base/log.h"
#include "engine/input/event_system.h"
#include "engine/platform/reachability.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"

namespace game {

void GameManager::Awake() {
    RegisterInstance();
}

void GameManager::ShowLoadingScene(NameScene nameScene) {
    eng::SceneManager::LoadSceneAsync(std::string(NameSceneText(nameScene)));
}

void GameManager::HideLoadingScene() {}

void GameManager::ShowLoading() {
    if (loadingPanel) loadingPanel->SetActive(true);
}

void GameManager::HideLoading() {
    if (loadingPanel) loadingPanel->SetActive(false);
}

void GameManager::ShowErrorPopup(const std::string& tittle, const std::string& content) {
    eng::Log::Error("%s: %s", tittle.c_str(), content.c_str());
}

void GameManager::ShowConfirmPopup(const std::string&, const std::string&) {}

bool GameManager::IsInternetAvailable() const {
    return IsInternetConnection();
}

bool GameManager::IsInternetConnection() {
    return eng::Reachability::IsInternetAvailable();
}

bool GameManager::IsPointerOverUI() {
    return eng::EventSystem::IsPointerOverUI();
}

eng::Routine GameManager::FadeIn(std::string) {
    co_return;
}

eng::Routine GameManager::FadeOut() {
    co_return;
}

} // namespace game
