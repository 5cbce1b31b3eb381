#include "game/core/game_manager.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/input/event_system.h"
#include "engine/platform/reachability.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_image.h"
#include "game/core/message_popup.h"

namespace game {
namespace {

constexpr float kLoadingAlpha = 0.5f;

/// The workshop scenes follow each other at once, without the loading screen.
bool LoadsDirectly(NameScene scene) {
    return scene == NameScene::MeasureScene || scene == NameScene::DrawAndCutScene || scene == NameScene::SewingScene ||
           scene == NameScene::IronScene;
}

} // namespace

void GameManager::Awake() {
    RegisterInstance();
}

void GameManager::ShowLoadingScene(NameScene nameScene) {
    const std::string sceneName(NameSceneText(nameScene));
    if (LoadsDirectly(nameScene)) {
        eng::SceneManager::LoadSceneAsync(sceneName);
        return;
    }
    if (isLoading) return;
    isLoading = true;
    fade_ = StartRoutine(FadeIn(sceneName));
}

eng::Routine GameManager::FadeIn(std::string sceneName) {
    if (imgPanelLoading) {
        imgPanelLoading->gameObject()->SetActive(true);
        imgPanelLoading->SetFillAmount(1.0f);
    }
    if (objLoadingRotate) objLoadingRotate->SetActive(true);
    float elapsed = 0;
    while (elapsed < timeShow) {
        elapsed += eng::Time::deltaTime;
        if (imgPanelLoading)
            imgPanelLoading->SetColor(
                eng::Color::Black().WithAlpha(eng::Mathf::Lerp(0, kLoadingAlpha, elapsed / timeShow)));
        co_await eng::NextFrame();
    }
    // The screen stays at half black on the persistent canvas until the next scene hides it.
    eng::SceneManager::LoadSceneAsync(sceneName);
}

void GameManager::HideLoadingScene() {
    if (!isLoading) return;
    StopRoutine(fadeOut_);
    fadeOut_ = StartRoutine(FadeOut());
}

eng::Routine GameManager::FadeOut() {
    if (objLoadingRotate) objLoadingRotate->SetActive(false);
    float elapsed = 0;
    while (elapsed < timeHide) {
        elapsed += eng::Time::deltaTime;
        if (imgPanelLoading)
            imgPanelLoading->SetColor(
                eng::Color::Black().WithAlpha(eng::Mathf::Lerp(kLoadingAlpha, 0, elapsed / timeHide)));
        co_await eng::NextFrame();
    }
    if (imgPanelLoading) imgPanelLoading->gameObject()->SetActive(false);
    isLoading = false;
}

void GameManager::ShowLoading() {
    if (loadingPanel) loadingPanel->SetActive(true);
}

void GameManager::HideLoading() {
    if (loadingPanel) loadingPanel->SetActive(false);
}

void GameManager::ShowErrorPopup(const std::string& tittle, const std::string& content) {
    if (errorPopup) errorPopup->SetError(tittle, content);
    eng::Log::Error("%s", content.c_str());
}

void GameManager::ShowConfirmPopup(const std::string& tittle, const std::string& content) {
    if (confirmPopup) confirmPopup->SetError(tittle, content);
}

bool GameManager::IsInternetAvailable() const {
    return IsInternetConnection();
}

bool GameManager::IsInternetConnection() {
    return eng::Reachability::IsInternetAvailable();
}

bool GameManager::IsPointerOverUI() {
    // The event system follows the pointer, which a touch device drives with its first finger, so a touch
    // that began this frame over the UI is already in its last raycast.
    return eng::EventSystem::IsPointerOverUI();
}

} // namespace game
