/*
 * Builds a small scene in code: a camera, a world sprite with a label, and a canvas whose controls
 * report through one Status text. Play clicks, drops and the Escape key all overwrite that text,
 * so it shows the latest event and a script can read the outcome there. RegisterTestScene gives
 * the builder to the SceneManager under the scene's name. The demo script finds the objects by
 * name and expects exact wording, so names, texts and script have to change together.
 */
#include "engine/testing/test_scene.h"

#include <string>

#include "engine/input/event_handlers.h"
#include "engine/input/input.h"
#include "engine/platform/preference_store.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace eng {
namespace {

// Layout in canvas units (1920 wide), relative to the canvas centre.
constexpr Vec2 kPlayButtonSize{400, 160};
// Status covers y 160 to 280 and PlayButton y -80 to 80, so neither lies over the other.
constexpr Vec2 kStatusPosition{0, 220};
constexpr Vec2 kStatusSize{900, 120};
// Panel covers x -350 to 350 and the drag handle x -710 to -570, so they start apart and a drag
// between them really moves the handle.
constexpr Vec2 kPanelPosition{0, -260};
constexpr Vec2 kPanelSize{700, 140};
constexpr Vec2 kLockedPosition{640, 0};
constexpr Vec2 kLockedSize{320, 140};
constexpr Vec2 kHandlePosition{-640, -300};
constexpr Vec2 kHandleSize{140, 140};
// The world square: 2 x 2 units, left of the centre.
constexpr Vec3 kSpritePosition{-3, 0, 0};
constexpr float kSpriteSide = 2;
// World text above the square.
constexpr Vec3 kWorldLabelPosition{-3, 1.6f, 0};
constexpr float kWorldLabelSize = 0.6f;

constexpr Color kSky = Color{0.62f, 0.82f, 0.96f, 1};
constexpr Color kOrange = Color{1.0f, 0.55f, 0.1f, 1};
constexpr Color kGreen = Color{0.35f, 0.75f, 0.4f, 1};
constexpr Color kCream = Color{1.0f, 0.95f, 0.85f, 1};
constexpr Color kGrey = Color{0.6f, 0.6f, 0.6f, 1};
constexpr Color kInk = Color{0.2f, 0.15f, 0.1f, 1};

/// A UI square that follows the pointer while dragged and reports the drop in Status.
class TestDragHandle : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<Text> status;

    // The position is kept once per drag, and OnDrag works from it each time instead of adding up
    // steps, so rounding does not accumulate.
    void OnBeginDrag(PointerEventData&) override { start_ = rectTransform()->anchoredPosition(); }
    void OnDrag(PointerEventData& e) override {
        Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
        // Pointer positions are in pixels and anchored positions in canvas units. If 1280 pixels
        // show 1920 units, the factor is about 0.667 and a 100 pixel move becomes 150 units. With
        // no canvas, one pixel counts as one unit.
        const float scale = canvas ? canvas->rootCanvas()->scaleFactor() : 1.0f;
        // Measuring from the press point includes any movement made before the drag was
        // recognised, so the grabbed spot stays under the pointer.
        rectTransform()->SetAnchoredPosition(start_ + (e.position - e.pressPosition) / scale);
    }
    void OnEndDrag(PointerEventData&) override {
        // Any end of a drag counts as a drop, wherever the handle was released.
        if (status) status->SetText("Dropped");
    }

private:
    Vec2 start_{};
};

/// The back key (Escape) writes "Back" into Status, for scripts that press keys.
class TestBackKey : public Behaviour {
public:
    Ref<Text> status;

protected:
    void Update() override {
        if (Input::GetKeyDown(Key::Escape) && status) status->SetText("Back");
    }
};

// Pass objects made with CreateUI: the rect transform is used without a null test.
RectTransform* Place(GameObject* go, Vec2 position, Vec2 size) {
    RectTransform* rect = go->rectTransform();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

Text* AddText(GameObject* go, const std::string& text, int fontSize) {
    auto* label = go->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetColor(kInk);
    // Text must not catch the pointer, or a hit on PlayButton's caption would land on the Label
    // object instead of the button's image.
    label->SetRaycastTarget(false);
    return label;
}

} // namespace

void BuildTestScene(Scene&) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Camera>()->backgroundColor = kSky;

    GameObject* spriteObject = GameObject::Create("TestSprite");
    spriteObject->transform()->SetPosition(kSpritePosition);
    auto* spriteRenderer = spriteObject->AddComponent<SpriteRenderer>();
    spriteRenderer->color = kOrange;
    // With no graphics device the renderer keeps no sprite and the scale is left alone, but the
    // rest of the scene is still built.
    if (GraphicsDevice* device = GraphicsDevice::current()) {
        // The device's 1 x 1 white texture at one pixel per unit is a 1 x 1 unit square; scale makes the side.
        spriteRenderer->sprite = Sprite::Create(device->whiteTexture(), {0.5f, 0.5f}, 1.0f);
        if (spriteRenderer->sprite) spriteRenderer->sprite->name = "TestSquare";
        spriteObject->transform()->SetLocalScale({kSpriteSide, kSpriteSide, 1});
    }

    GameObject* labelObject = GameObject::Create("WorldLabel");
    labelObject->transform()->SetPosition(kWorldLabelPosition);
    auto* worldLabel = labelObject->AddComponent<TextMesh>();
    worldLabel->SetText("Square");
    worldLabel->SetFontSize(kWorldLabelSize);
    worldLabel->SetAnchor(TextAnchor::MiddleCenter);
    worldLabel->color = kInk;

    GameObject* canvasObject = GameObject::CreateUI("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>();
    // Lets the event system hit the canvas's graphics; without it the buttons and the drag handle
    // would get no pointer events.
    canvasObject->AddComponent<GraphicRaycaster>();
    Transform* root = canvasObject->transform();

    // Made before the other controls because the drag handle, the back key and the click callback
    // all need its text.
    GameObject* statusObject = GameObject::CreateUI("Status", root);
    Place(statusObject, kStatusPosition, kStatusSize);
    Text* status = AddText(statusObject, "Ready", 64);

    GameObject* play = GameObject::CreateUI("PlayButton", root);
    Place(play, {0, 0}, kPlayButtonSize);
    play->AddComponent<UIImage>()->SetColor(kGreen);
    auto* button = play->AddComponent<Button>();
    GameObject* label = GameObject::CreateUI("Label", play->transform());
    label->rectTransform()->StretchToParent();
    AddText(label, "Play", 56);

    GameObject* panel = GameObject::CreateUI("Panel", root);
    Place(panel, kPanelPosition, kPanelSize);
    panel->AddComponent<UIImage>()->SetColor(kCream);
    // Starts hidden so that its appearance proves a click arrived; later clicks leave it shown.
    panel->SetActive(false);

    GameObject* locked = GameObject::CreateUI("LockedButton", root);
    Place(locked, kLockedPosition, kLockedSize);
    locked->AddComponent<UIImage>()->SetColor(kGrey);
    // No callback is subscribed to this button, so pressing it cannot change Status or the play
    // count.
    locked->AddComponent<Button>()->SetInteractable(false);

    GameObject* handle = GameObject::CreateUI("DragHandle", root);
    Place(handle, kHandlePosition, kHandleSize);
    handle->AddComponent<UIImage>()->SetColor(kOrange);
    handle->AddComponent<TestDragHandle>()->status = status;
    // Placed on the canvas object, which stays active, so the key is polled whether or not Panel
    // is shown.
    canvasObject->AddComponent<TestBackKey>()->status = status;

    // The callback holds Refs and tests them, so a click that outlives either object skips it
    // instead of using a dangling pointer.
    Ref<Text> statusRef = status;
    Ref<GameObject> panelRef = panel;
    button->onClick.Subscribe(button, [statusRef, panelRef] {
        // A missing preference reads as 0, so the first click gives 1; a stored 4 gives "Played
        // 5". The count carries over between runs.
        const int plays = Prefs::GetInt(kTestScenePlaysKey, 0) + 1;
        Prefs::SetInt(kTestScenePlaysKey, plays);
        // Saved before Status changes, so a script that sees the new text can rely on the save
        // having been requested.
        Prefs::Save();
        if (statusRef) statusRef->SetText("Played " + std::to_string(plays));
        if (panelRef) panelRef->SetActive(true);
    });
}

void RegisterTestScene() {
    SceneManager::Register(kTestSceneName, BuildTestScene);
}

const char* BuiltinDemoScript() {
    // The steps depend on their order: the tap activates Panel, which is then the drag's
    // destination. "Played 1" appears only if the stored count is absent or 0 at the start. Each
    // command needs its own newline, since the adjacent literals join into one string.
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
