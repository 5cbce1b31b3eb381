#pragma once
// Builders of the shell's popups and of the settings panel: each creates the objects of one piece under a
// canvas, laid out with the UI kit (UI/Panel, UI/PanelHeader, UI/SettingsBar, UI/ButtonWide, UI/Icons/...),
// sets the component fields that the scene would otherwise set, and returns the component the caller wires.
// A missing picture leaves its image blank; nothing here fails.
//
// The start scene (persistent canvas, which must draw above the scenes' canvases):
//
//     Transform* canvas = persistentCanvas->transform();
//     gameManager->confirmPopup = BuildConfirmPopup(canvas);   // hidden until ShowConfirmPopup
//     gameManager->errorPopup = BuildErrorPopup(canvas);       // hidden until ShowErrorPopup
//     BuildParentalGate(canvas);                               // last: it draws over every other popup
//     CreateSoundController(persistentRoot);                   // game/core/sound_controller.h
//
// The home scene (its own canvas), after QuillButtonFlowController exists:
//
//     InfoPanel info = BuildInfoPanel(canvas);                  // hidden (slid down to y -1500)
//     SettingsPanel settings = BuildSettingsPanel(canvas, info);   // top-left corner, folded
//     info.closeButton->onClick.Subscribe(home, [home] { home->HideInfoPopup(); });
//     // HomeSceneScript::HideInfoPopup may simply call info.HideInfoPopup().
//
// Object names are the buttons' roles, so scripts tap them by name and the usage events read well:
// "Setting", "Music", "Sound", "Info", "Share", "ConfirmButton", "DeclineButton", "ErrorCloseButton",
// "ErrorOkButton", "InfoClose", "QuillWeb", "QuillFB", "Android", "Ios", "GateDigit0".."GateDigit9",
// "GateDelete", "GateOk", "GateClose"; texts: "ConfirmTitle", "ConfirmContent", "ErrorTitle", "ErrorContent",
// "GateQuestion", "GateAnswer".
#include <string>

namespace eng {
class Button;
class GameObject;
class RectTransform;
class Transform;
} // namespace eng

namespace game {

class ConfirmPopupGameManager;
class ErrorPopupGameManager;
class ParentalGate;
class LinkScript;
class SettingButton;
class SettingBG;
class SoundButtonScript;
class EffectButtonScript;
class InfoButtonScript;
class ShareButtonScript;

/// The confirm popup (dimmer, panel with title, text, a CONFIRM and a close button), inactive until
/// SetError opens it. The caller stores it in GameManager::confirmPopup.
ConfirmPopupGameManager* BuildConfirmPopup(eng::Transform* canvas);

/// The error popup (dimmer, panel with title, text and a close button), inactive until SetError opens it.
/// The caller stores it in GameManager::errorPopup.
ErrorPopupGameManager* BuildErrorPopup(eng::Transform* canvas);

/// The grown-up question that stands before every external link and the share-the-game text. One per run,
/// on the persistent canvas, built after the other popups so it draws over them; it registers itself as
/// ParentalGate::instance. Without it links and sharing refuse (one log line) rather than open unguarded.
ParentalGate* BuildParentalGate(eng::Transform* canvas);

/// The info panel of the home scene and what opens and closes it.
struct InfoPanel {
    /// The sliding panel (anchored y 0 when shown, -1500 when hidden).
    eng::RectTransform* infoTable = nullptr;
    /// The dimmer behind it (inactive while hidden).
    eng::GameObject* protectShadow = nullptr;
    /// Its close button ("InfoClose"); the home scene binds it to its HideInfoPopup.
    eng::Button* closeButton = nullptr;
    /// The link buttons inside the panel.
    LinkScript* links = nullptr;

    /// What the home scene's HideInfoPopup does: hide the shadow and slide the panel to anchored y -1500
    /// over 0.3 s.
    void HideInfoPopup() const;
};

/// Builds the info panel under `canvas`, hidden.
InfoPanel BuildInfoPanel(eng::Transform* canvas);

/// The settings row: a settings button that folds out a bar with music, effects, share and info buttons.
struct SettingsPanel {
    /// The row's root, anchored to the canvas's top-left corner.
    eng::RectTransform* root = nullptr;
    SettingButton* settingButton = nullptr;
    SettingBG* background = nullptr;
    SoundButtonScript* music = nullptr;
    EffectButtonScript* effects = nullptr;
    InfoButtonScript* info = nullptr;
    ShareButtonScript* share = nullptr;
};

/// Builds the settings row under `canvas`, folded, with its info button opening `info` (whose objects are
/// moved in front of the row). The buttons are flow buttons: QuillButtonFlowController::instance must exist
/// when the scene starts (they subscribe to its settings notifications when they wake).
SettingsPanel BuildSettingsPanel(eng::Transform* canvas, const InfoPanel& info);

/// The name of the popups' test scene.
inline constexpr const char* kPopupsTestSceneName = "popups-test";
/// Registers the "popups-test" scene: a settings row and buttons that open each popup (for screenshots and
/// trying the popups out). RegisterGameTestScene calls it when a run asks for that scene.
void RegisterPopupsTestScene();

} // namespace game
