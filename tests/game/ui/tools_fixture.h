#pragma once
// The smallest scene the touch tracker, the UI utilities and the tool buttons need: a main camera (10 units
// tall), a 1920-wide overlay canvas with pointer hits, the persistent GameDataState and the button hub. Tests
// add their own objects after SetUp and drive the pointer one event a frame, in screen pixels.
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_data_state.h"
#include "game/core/quill_button_flow_controller.h"
#include "tests/game/game_fixture.h"

namespace game::testing {

class ToolsTest : public GameTest {
protected:
    static constexpr const char* kScene = "ToolsTestScene";
    eng::Canvas* canvas = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        if (!eng::SceneManager::IsRegistered(kScene))
            eng::SceneManager::Register(kScene, [](eng::Scene&) {
                eng::GameObject* cam = eng::GameObject::Create("Main Camera");
                cam->tag = "MainCamera";
                cam->AddComponent<eng::Camera>();
                eng::GameObject* root = eng::GameObject::CreateUI("Canvas");
                root->AddComponent<eng::Canvas>();
                root->AddComponent<eng::CanvasScaler>();
                root->AddComponent<eng::GraphicRaycaster>();
                // The persistent services share one root, made last: a root that moves itself to the
                // persistent scene while the scene wakes up must not be followed by other roots (the wake-up
                // pass would skip the next one).
                eng::GameObject* services = eng::GameObject::Create("Services");
                services->AddComponent<GameDataState>();
                services->AddComponent<QuillButtonFlowController>();
            });
        LoadScene(kScene);
        canvas = eng::GameObject::Find("Canvas")->GetComponent<eng::Canvas>();
    }

    GameDataState& State() { return *GameDataState::instance; }
    QuillButtonFlowController& Hub() { return *QuillButtonFlowController::instance; }

    /// A UI object with an image (a pointer target) at a canvas position under `parent` (the canvas).
    eng::GameObject* Box(const char* name, eng::Vec2 position, eng::Vec2 size, eng::Transform* parent = nullptr) {
        eng::GameObject* go = eng::GameObject::CreateUI(name, parent ? parent : canvas->transform());
        go->rectTransform()->SetSizeDelta(size);
        go->rectTransform()->SetAnchoredPosition(position);
        go->AddComponent<eng::UIImage>();
        return go;
    }
    /// Canvas units -> screen pixels.
    eng::Vec2 Screen(eng::Vec2 canvasPoint) const { return canvas->CanvasToScreen(canvasPoint); }

    void Pointer(eng::PointerAction action, eng::Vec2 px) {
        eng::Input::InjectPointer(action, px);
        Frames(1);
    }
    void Down(eng::Vec2 px) { Pointer(eng::PointerAction::Down, px); }
    void Move(eng::Vec2 px) { Pointer(eng::PointerAction::Move, px); }
    void Up(eng::Vec2 px) { Pointer(eng::PointerAction::Up, px); }
    void Tap(eng::Vec2 px) {
        Down(px);
        Up(px);
    }
};

} // namespace game::testing
