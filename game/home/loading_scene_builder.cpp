// The start scene: the long-lived objects of the run (game state, game manager, scene controller, button
// hub, sound controller, item picture loader, clothes loader, character controller, analytics) and the
// persistent canvas (the small loading indicator, the confirm and error popups, the parental gate, the
// loading screen with its spinner), and the splash the player sees for the first two seconds.
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "game/analytics/quill_analytics.h"
#include "game/character/atlas_region_loader.h"
#include "game/character/char_scripts.h"
#include "game/core/game_data_state.h"
#include "game/core/game_manager.h"
#include "game/core/keep_across_scenes.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/core/scene_controller.h"
#include "game/core/sound_controller.h"
#include "game/home/loading_scene_script.h"
#include "game/items/item_asset_manager.h"
#include "game/ui/back_key.h"
#include "game/ui/popups/confirm_popup_game_manager.h"
#include "game/ui/popups/error_popup_game_manager.h"
#include "game/ui/popups/popup_builders.h"
#include "game/ui/scene_widgets.h"

namespace game {
namespace {

/// The persistent canvas draws over every scene's canvas.
constexpr int kPersistentCanvasOrder = 100;
constexpr float kSpinnerSize = 256;
constexpr float kIndicatorSize = 128;
constexpr float kSpinnerTurnSeconds = 1.2f;
constexpr eng::Color kIndicatorDim{0, 0, 0, 0.25f};

/// Turns `t` round for ever (clockwise), whether or not it is shown.
void Spin(eng::Transform* t) {
    eng::Tweens::LocalRotate(t, -360, kSpinnerTurnSeconds)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Restart);
}

/// The persistent canvas and what GameManager shows on it.
eng::GameObject* BuildPersistentCanvas(GameManager* manager) {
    eng::GameObject* canvas = widgets::CreateCanvas("PersistentCanvas", kPersistentCanvasOrder);
    canvas->AddComponent<KeepAcrossScenes>();
    eng::Transform* root = canvas->transform();

    // The small indicator while an item downloads: a light dimmer that takes the taps, and a spinner.
    eng::UIImage* indicator = widgets::AddImage(root, "LoadingIndicator", "UI/Shadow", {}, {}, kIndicatorDim);
    indicator->SetColor(kIndicatorDim);
    indicator->rectTransform()->StretchToParent();
    indicator->SetRaycastTarget(true);
    eng::UIImage* indicatorSpinner = widgets::AddImage(indicator->transform(), "IndicatorSpinner",
                                                       "UI/LoadingIndicator", {}, {kIndicatorSize, kIndicatorSize});
    Spin(indicatorSpinner->transform());
    indicator->gameObject()->SetActive(false);
    manager->loadingPanel = indicator->gameObject();

    manager->confirmPopup = BuildConfirmPopup(root);
    manager->errorPopup = BuildErrorPopup(root);
    BuildParentalGate(root); // over the other popups

    // The loading screen: a full-screen black image faded between alpha 0 and 0.5, and the spinning icon.
    eng::UIImage* screen = widgets::AddImage(root, "LoadingScreen", "UI/LoadingBlack", {}, {}, eng::Color::Black());
    screen->rectTransform()->StretchToParent();
    screen->SetColor(eng::Color::Black().WithAlpha(0));
    screen->SetType(eng::UIImage::Type::Filled);
    screen->SetFillMethod(eng::UIImage::FillMethod::Vertical);
    screen->SetRaycastTarget(true);
    screen->gameObject()->SetActive(false);
    manager->imgPanelLoading = screen;

    eng::UIImage* spinner =
        widgets::AddImage(root, "LoadingSpinner", "UI/LoadingSpinner", {}, {kSpinnerSize, kSpinnerSize});
    Spin(spinner->transform());
    spinner->gameObject()->SetActive(false);
    manager->objLoadingRotate = spinner->gameObject();
    return canvas;
}

constexpr const char* kSplashBackdrop = "Scenes/Loading/Backdrop";
constexpr const char* kSplashTitle = "Scenes/Home/Title";

/// What the player sees for the first two seconds.
void BuildSplash() {
    eng::GameObject* canvas = widgets::CreateCanvas("Canvas");
    eng::Transform* root = canvas->transform();
    widgets::AddBackdrop(root, kSplashBackdrop, widgets::kCream);
    // The probe keeps the texture shared while the image loads it again, so the picture is decoded once.
    if (auto title = widgets::LoadSpriteOrNull(kSplashTitle))
        widgets::AddImage(root, "Title", kSplashTitle, {0, 110}, {1200, 400});
    else
        widgets::AddLabel(root, "Title", "Tailor", {0, 110}, {1200, 300}, 180);
    eng::UIImage* spinner =
        widgets::AddImage(root, "SplashSpinner", "UI/LoadingIndicator", {0, -280}, {kIndicatorSize, kIndicatorSize});
    Spin(spinner->transform());
}

} // namespace

const std::vector<std::string>& SplashPictures() {
    static const std::vector<std::string> pictures{kSplashBackdrop, kSplashTitle};
    return pictures;
}

void BuildLoadingScene(eng::Scene&) {
    // The long-lived services live under one root, which the first of them moves to the persistent scene.
    eng::GameObject* persistent = eng::GameObject::Create("Persistent");
    eng::Transform* services = persistent->transform();

    eng::GameObject::Create("GameDataState", services)->AddComponent<GameDataState>();
    auto* manager = eng::GameObject::Create("GameManager", services)->AddComponent<GameManager>();
    manager->gameObject()->AddComponent<BackKey>();
    auto* controller = eng::GameObject::Create("SceneController", services)->AddComponent<SceneController>();
    eng::GameObject::Create("QuillButtonFlowController", services)->AddComponent<QuillButtonFlowController>();
    CreateSoundController(eng::GameObject::Create("SoundController", services));
    eng::GameObject::Create("ItemAssetManager", services)->AddComponent<ItemAssetManager>();
    eng::GameObject::Create("AtlasRegionLoader", services)->AddComponent<AtlasRegionLoader>();
    eng::GameObject::Create("CharScripts", services)->AddComponent<CharScripts>();
    QuillAnalytics::CreateAnalyticsObjects(); // persistent at once, before the scene's roots wake

    BuildSplash();
    eng::GameObject::Create("LoadingSceneScript")->AddComponent<LoadingSceneScript>();
    controller->persistentCanvas = BuildPersistentCanvas(manager);
}

} // namespace game
