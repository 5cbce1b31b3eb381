#pragma once
// A 1280 x 720 screen with a 1920-wide canvas, the EventSystem and Input installed, and pointer gestures
// injected as the platform would send them (pixels from the bottom-left, one event a frame).
#include "../scene/scene_fixture.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/player_loop.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/ui_image.h"

namespace eng::testing {

class WidgetTest : public SceneTest {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;
    Canvas* canvas = nullptr;

    void SetUp() override {
        SceneTest::SetUp();
        Input::Reset();
        Input::SetScreenSize(kWidth, kHeight);
        Input::Install();
        EventSystem::Install();
        GameObject* root = GameObject::CreateUI("Canvas");
        canvas = root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        root->AddComponent<GraphicRaycaster>();
        canvas->UpdateRootLayout(kWidth, kHeight);
    }
    void TearDown() override {
        SceneTest::TearDown();
        EventSystem::Uninstall();
        PlayerLoop::RemoveSystem("input");
        Input::Reset();
    }

    /// A UI object with an image (a raycast target) at a canvas position (canvas centre = screen centre).
    GameObject* Box(const char* name, Vec2 position, Vec2 size, Transform* parent = nullptr) {
        GameObject* go = GameObject::CreateUI(name, parent ? parent : canvas->transform());
        go->rectTransform()->SetSizeDelta(size);
        go->rectTransform()->SetAnchoredPosition(position);
        go->AddComponent<UIImage>();
        return go;
    }
    /// Canvas units -> screen pixels (1280 / 1920 = 2/3 pixel per unit, origin at the screen centre).
    Vec2 Screen(Vec2 canvasPoint) const { return canvas->CanvasToScreen(canvasPoint); }

    static void Down(Vec2 px) { Step(PointerAction::Down, px); }
    static void Move(Vec2 px) { Step(PointerAction::Move, px); }
    static void Up(Vec2 px) { Step(PointerAction::Up, px); }
    static void Tap(Vec2 px) {
        Down(px);
        Up(px);
    }
    /// A press at `from`, `steps` moves to `to` (one a frame) and a release there.
    static void DragGesture(Vec2 from, Vec2 to, int steps = 5) {
        Down(from);
        for (int i = 1; i <= steps; ++i)
            Move(Vec2::LerpUnclamped(from, to, float(i) / float(steps)));
        Up(to);
    }

private:
    static void Step(PointerAction action, Vec2 px) {
        Input::InjectPointer(action, px);
        Frames(1);
    }
};

} // namespace eng::testing
