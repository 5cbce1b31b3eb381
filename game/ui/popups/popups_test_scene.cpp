// "popups-test": the settings row, the info panel and buttons that open each shell popup, on a canvas of
// its own, for screenshots and trying the popups out (tailor --scene popups-test). It makes the button hub
// and the sound controller itself when the run has none.
#include <string>

#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/core/sound_controller.h"
#include "game/ui/popups/confirm_popup_game_manager.h"
#include "game/ui/popups/error_popup_game_manager.h"
#include "game/ui/popups/localization_manager.h"
#include "game/ui/popups/parental_gate.h"
#include "game/ui/popups/popup_builders.h"
#include "game/ui/popups/ui_kit.h"

namespace game {
namespace {

constexpr const char* kSceneName = kPopupsTestSceneName;
constexpr eng::Color kBackdrop{0.99f, 0.93f, 0.84f, 1};
constexpr eng::Vec2 kOpenButtonSize{520, 124};
constexpr float kFirstButtonY = 150;
// The three buttons stand at y 150, 150 - 160 = -10 and 150 - 320 = -170. With a height of 124, a
// step of 160 leaves a gap of 36 between them. The status line continues from the same numbers at
// 150 - 480 + 10 = -320, so changing either constant moves it too.
constexpr float kButtonStep = 160;

void BuildPopupsTestScene(eng::Scene&) {
    // The parts of the settings row look up the hub once, when they wake or start, and subscribe
    // to nothing if there is none. The hub therefore has to be created before BuildSettingsPanel,
    // or the row would not react to its button.
    if (!QuillButtonFlowController::instance)
        eng::GameObject::Create("ButtonHub")->AddComponent<QuillButtonFlowController>();
    if (!SoundController::instance) CreateSoundController(eng::GameObject::Create("SoundController"));

    eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<eng::Camera>()->backgroundColor = kBackdrop;

    eng::GameObject* canvasObject = eng::GameObject::CreateUI("Canvas");
    canvasObject->AddComponent<eng::Canvas>();
    canvasObject->AddComponent<eng::CanvasScaler>();
    canvasObject->AddComponent<eng::GraphicRaycaster>();
    eng::Transform* canvas = canvasObject->transform();

    // The sprite is probed first so that a run without the picture keeps the camera's plain
    // backdrop colour instead of getting an empty image across the canvas. The zero position and
    // size do not matter, since the image is stretched to its parent right after, and it takes no
    // raycasts because it is only decoration.
    if (eng::Resources::LoadSprite("Scenes/Home/Backdrop")) {
        eng::UIImage* backdrop = ui::Picture(canvas, "Backdrop", "Scenes/Home/Backdrop", {}, {});
        backdrop->rectTransform()->StretchToParent();
        backdrop->SetRaycastTarget(false);
    }
    ui::Label(canvas, "Heading", "Popups", 84, {0, kFirstButtonY + 170}, {900, 120}, ui::kInk);

    // The info panel comes first because the settings row needs it: the row's info button opens
    // this panel.
    InfoPanel info = BuildInfoPanel(canvas);
    BuildSettingsPanel(canvas, info);

    eng::Button* openConfirm =
        ui::TextButton(canvas, "OpenConfirm", "Confirm popup", {0, kFirstButtonY}, kOpenButtonSize);
    eng::Button* openError = ui::TextButton(canvas, "OpenError", "Error popup", {0, kFirstButtonY - kButtonStep},
                                            kOpenButtonSize, ui::kCancelPill);
    eng::Button* openGate =
        ui::TextButton(canvas, "OpenGate", "Grown-up gate", {0, kFirstButtonY - 2 * kButtonStep}, kOpenButtonSize);
    eng::Text* status = ui::Label(canvas, "Status", "", 44, {0, kFirstButtonY - 3 * kButtonStep + 10}, {1200, 80});

    // The info panel draws over the test buttons.
    info.protectShadow->transform()->SetAsLastSibling();
    // The panel is moved to the end after its dimmer, so it ends up in front of it. In the reverse
    // order the dimmer would cover the panel.
    info.infoTable->SetAsLastSibling();

    // These are created after the info panel was raised, which makes them later siblings that draw
    // over it. The gate stays the last of the three.
    ConfirmPopupGameManager* confirm = BuildConfirmPopup(canvas);
    ErrorPopupGameManager* error = BuildErrorPopup(canvas);
    ParentalGate* gate = BuildParentalGate(canvas);

    // The handlers outlive this function, so they reach the text through a Ref and test it; a
    // message that comes after the text is gone is dropped.
    eng::Ref<eng::Text> statusRef(status);
    auto say = [statusRef](const std::string& text) {
        if (statusRef) statusRef->SetText(text);
    };
    // The lambda copies `info`, a local of this function. The copy holds only pointers, so the
    // panel's objects must still exist when the button is clicked.
    info.closeButton->onClick.Subscribe(info.closeButton, [info] { info.HideInfoPopup(); });
    confirm->OnConfirmAction.Subscribe(confirm, [say] { say("Confirmed"); });
    confirm->OnDeclineAction.Subscribe(confirm, [say] { say("Declined"); });
    openConfirm->onClick.Subscribe(openConfirm, [confirm] { confirm->SetError("", FixedText::kStartOver); });
    openError->onClick.Subscribe(openError,
                                 [error] { error->SetError(FixedText::kErrorTitle, FixedText::kNetworkError); });
    eng::Ref<ParentalGate> gateRef(gate);
    openGate->onClick.Subscribe(openGate, [gateRef, say] {
        if (gateRef) gateRef->Ask([say] { say("Gate passed"); });
    });
}

} // namespace

void RegisterPopupsTestScene() {
    // Nothing is built here. The builder is handed over as a function, to be run when the scene is
    // wanted.
    eng::SceneManager::Register(kSceneName, BuildPopupsTestScene);
}

} // namespace game
