/*
 * Builds a stage with a backdrop and one inactive object per effect kind, then lets the keyboard
 * choose which effect is active. The builder hands the backdrop image and the effects to the
 * script before its Start uses them. Start and the arrow keys both go through Show, which switches
 * the whole list, so one effect at most is active. Backdrop pictures load in a routine while the
 * scene keeps running.
 */
#include "game/photo/effects_test_scene.h"

#include <string>

#include "engine/assets/asset_system.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "game/photo/background_effects.h"

namespace game {
namespace {

constexpr eng::Color kBands{0.22f, 0.2f, 0.3f, 1};
constexpr eng::Vec2 kStage{1920, 1080};
/// The backdrops there are to cycle through (the shipped ones).
constexpr int kBackdrops = 3;

void BuildEffectsTestScene(eng::Scene&) {
    eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<eng::Camera>()->backgroundColor = kBands;

    eng::GameObject* canvasObject = eng::GameObject::CreateUI("Canvas");
    canvasObject->AddComponent<eng::Canvas>();
    canvasObject->AddComponent<eng::CanvasScaler>();
    eng::GameObject* stage = eng::GameObject::CreateUI("Stage", canvasObject->transform());
    stage->rectTransform()->SetSizeDelta(kStage);

    auto* script = eng::GameObject::Create("EffectsTestSceneScript")->AddComponent<EffectsTestSceneScript>();
    // Created before the effects, so it comes first among the stage's children and draws behind
    // them.
    eng::GameObject* backdrop = eng::GameObject::CreateUI("Backdrop", stage->transform());
    backdrop->rectTransform()->StretchToParent();
    script->backdrop = backdrop->AddComponent<eng::UIImage>();
    // A pale flat colour stands in until the first backdrop picture has loaded.
    script->backdrop->SetColor({0.86f, 0.9f, 0.96f, 1});
    script->backdrop->SetRaycastTarget(false);
    for (BackgroundEffectEnum kind : AllBackgroundEffects())
        script->effects.push_back(BuildBackgroundEffect(stage->transform(), kind));
}

} // namespace

void EffectsTestSceneScript::Show(int index) {
    const int count = int(effects.size());
    if (count == 0) return;
    // C++ keeps the sign in %, so the count is added before a second %. With 11 effects, Left from
    // 0 gives -1 % 11 = -1, then 10, the last effect; Right from 10 gives 11, then 0.
    shown = ((index % count) + count) % count;
    for (int i = 0; i < count; ++i)
        effects[size_t(i)]->SetActive(i == shown);
}

void EffectsTestSceneScript::Start() {
    StartRoutine(LoadBackdrop(backdropIndex));
    Show(0);
}

void EffectsTestSceneScript::Update() {
    if (eng::Input::GetKeyDown(eng::Key::Right)) Show(shown + 1);
    if (eng::Input::GetKeyDown(eng::Key::Left)) Show(shown - 1);
    if (eng::Input::GetKeyDown(eng::Key::B)) {
        backdropIndex = (backdropIndex + 1) % kBackdrops;
        StartRoutine(LoadBackdrop(backdropIndex));
    }
    if (eng::Input::GetKeyDown(eng::Key::Space)) eng::Time::timeScale = eng::Time::timeScale > 0 ? 0.0f : 1.0f;
}

eng::Routine EffectsTestSceneScript::LoadBackdrop(int index) {
    auto op = eng::AssetSystem::LoadAsync("Background_" + std::to_string(index));
    co_await op;
    // When no sprite arrives, the backdrop keeps the picture and colour it had, though
    // backdropIndex has already moved on.
    if (auto sprite = op->sprite()) {
        backdrop->SetSprite(sprite);
        // The sprite is tinted by the image's colour, so white replaces the placeholder tint.
        backdrop->SetColor(eng::Color::White());
    }
}

void RegisterEffectsTestScene() {
    eng::SceneManager::Register(kEffectsTestSceneName, BuildEffectsTestScene);
}

} // namespace game
