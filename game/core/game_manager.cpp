#include "game/core/game_manager.h"

#include "engine/assets/resources.h"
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
    if (changing_) return;
    if (LoadsDirectly(nameScene)) {
        BeginSceneChange();
        StartRoutine(LoadDirectly(sceneName));
        return;
    }
    if (isLoading) return;
    isLoading = true;
    BeginSceneChange();
    fade_ = StartRoutine(FadeIn(sceneName));
}

void GameManager::BeginSceneChange() {
    changing_ = true;
    if (eng::EventSystem* events = eng::EventSystem::current) events->SetEnabled(false);
}

void GameManager::EndSceneChange() {
    changing_ = false;
    if (eng::EventSystem* events = eng::EventSystem::current) events->SetEnabled(true);
}

eng::Routine GameManager::LoadDirectly(std::string sceneName) {
    eng::SceneManager::LoadSceneAsync(sceneName);
    // The load is carried out at the end of a frame; the new scene counts from the frame it is active.
    while (!eng::SceneManager::GetActiveScene() || eng::SceneManager::GetActiveScene()->name() != sceneName)
        co_await eng::NextFrame();
    float shown = 0;
    while (shown < kDirectSettle) {
        co_await eng::NextFrame();
        shown += eng::Time::deltaTime;
    }
    EndSceneChange();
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
    EndSceneChange();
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

void GameManager::ShowConfirmPopup(const std::string& tittle, const std::string& content,
                                   const std::string& picturePath) {
    if (confirmPopup) confirmPopup->SetError(tittle, content, eng::Resources::LoadSprite(picturePath));
}

bool GameManager::IsInternetAvailable() const {
    return IsInternetConnection();
}

bool GameManager::IsInternetConnection() {
    return eng::Reachability::IsInternetAvailable();
}

bool GameManager::IsPointerOverUI() {
    // The event system follows the pointer, which a touch device drives with its first finger, so a touch
    // that began this frame over the UI is already in its last raycast. During a scene change every tap
    // belongs to the loading screen.
    if (instance && instance->IsChangingScene()) return true;
    return eng::EventSystem::IsPointerOverUI();
}

} // namespace game
