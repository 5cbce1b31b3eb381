/*
 * Builds the popups, the gate, the info panel and the settings row as trees of scene objects, then
 * hands their parts to the components that drive them. The two popups and the gate are built
 * inactive, the info panel is parked far down, and the settings row starts folded. BuildInfoPanel
 * comes before BuildSettingsPanel, which takes its result, connects it to the info button and
 * moves the dimmer and the panel in front of the row. Later siblings draw over earlier ones, so
 * the order of creation is part of the layout.
 */
#include "game/ui/popups/popup_builders.h"

#include <array>
#include <string>

#include "engine/assets/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/ui/popups/confirm_popup_game_manager.h"
#include "game/ui/popups/error_popup_game_manager.h"
#include "game/ui/popups/info_button_script.h"
#include "game/ui/popups/link_script.h"
#include "game/ui/popups/localization_manager.h"
#include "game/ui/popups/parental_gate.h"
#include "game/ui/popups/setting_button.h"
#include "game/ui/popups/share_button_script.h"
#include "game/ui/popups/ui_kit.h"
#include "game/ui/sound_button_script.h"

namespace game {
namespace {

// ---- popups (canvas units; the canvas is 1920 wide and 1080 high at 16:9) ----

constexpr eng::Vec2 kMessagePanelSize{1000, 560};
constexpr float kMessageTextFont = 54;
constexpr eng::Vec2 kMessageTextPos{0, 20};
constexpr eng::Vec2 kMessageTextSize{820, 280};
constexpr eng::Vec2 kConfirmButtonPos{0, -185};
constexpr eng::Vec2 kConfirmButtonSize{440, 124};
constexpr float kCloseIconSize = 124;
/// The close icon sits on the panel's top-right corner, a little inside it.
constexpr eng::Vec2 kCloseIconInset{-50, -50};

constexpr eng::Vec2 kGatePanelSize{1040, 940};
constexpr eng::Vec2 kGatePanelPos{0, -14};
constexpr eng::Vec2 kGateQuestionPos{0, 322};
constexpr eng::Vec2 kGateAnswerPos{0, 206};
constexpr eng::Vec2 kGateAnswerSize{340, 116};
constexpr eng::Vec2 kGateKeySize{210, 104};
// The column step leaves 22 between keys 210 wide, and the row step leaves 18 between keys 104
// high. Keys made larger than these steps would overlap.
constexpr float kGateKeyColumn = 232;
constexpr float kGateFirstRowY = 74;
constexpr float kGateRowStep = 122;
// The last key row is centred at -292 and ends at -344, while the note, 60 high around -408,
// begins at -378. The 34 between them is too little for another row.
constexpr eng::Vec2 kGateNotePos{0, -408};

constexpr eng::Vec2 kInfoPanelSize{1240, 800};
// With a height of 800 and its pivot in the middle, the parked panel has its top edge at -1100.
// That is more than the full 1080 of the canvas at 16:9, so the panel is out of sight whatever
// height it is anchored at.
constexpr float kInfoHiddenY = -1500;
constexpr float kInfoHideTime = 0.3f;
constexpr eng::Vec2 kInfoTextPos{0, 140};
constexpr eng::Vec2 kInfoTextSize{1060, 250};
constexpr eng::Vec2 kInfoLinksTitlePos{0, -30};
constexpr float kInfoLinksY = -140;
// Captions are as wide as this step, so neighbours touch without overlapping. The outer ones end
// at 370 + 185 = 555, inside the panel's half width of 620.
constexpr float kInfoLinkColumn = 370;
constexpr float kInfoLinkIconSize = 140;
constexpr eng::Vec2 kInfoNotePos{0, -330};

// ---- the settings row (its buttons slide along x; the numbers of the slides are on the components) ----

/// Where the settings button sits, from the canvas's top-left corner.
constexpr eng::Vec2 kSettingButtonFromCorner{110, -115};
constexpr float kSettingButtonSize = 150;
constexpr float kRowButtonSize = 128;
constexpr float kBarThickness = 150;

const char* const kInfoText =
    "Tailor is a sewing game for children. Measure your little customer, cut and sew the cloth, iron it, "
    "decorate it, then dress up and take photos in the studio!";
const char* const kGateNote = "Links and sharing leave the game: please ask a grown-up.";

eng::GameObject* FullScreen(eng::Transform* canvas, const std::string& name) {
    eng::GameObject* root = ui::Node(canvas, name, {}, {});
    root->rectTransform()->StretchToParent();
    return root;
}

// The text is filled in when the popup opens and its length is not known here, so the font may
// shrink from 54 down to 30 to fit the box.
eng::Text* MessageText(eng::Transform* panel, const std::string& name) {
    eng::Text* text = ui::Label(panel, name, "", int(kMessageTextFont), kMessageTextPos, kMessageTextSize);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(30);
    text->SetResizeTextMaxSize(int(kMessageTextFont));
    return text;
}

// Half the size is the top-right corner counted from the panel's centre, and the inset pulls it
// back by 50 each way. For the 1000 by 560 message panel (500, 280) becomes (450, 230), so the 124
// wide icon reaches 12 past both edges.
eng::Vec2 CloseIconPos(eng::Vec2 panelSize) {
    return panelSize * 0.5f + kCloseIconInset;
}

/// The bouncy press feedback of the settings row's buttons.
void PressFeedback(FlowMenuButton* button) {
    button->UsePunchScale = true;
    button->scaleVector = {-0.18f, -0.18f, 0};
    button->scaleDuration = 0.25f;
    button->scaleVibrato = 4;
    button->scaleElasticity = 0.5f;
}

/// A round icon button of the settings row with its flow-button script, waiting folded at x -373.
template <class Script>
Script* RowButton(eng::Transform* row, const std::string& name, const std::string& icon, float size) {
    // The row's buttons all start at the same folded x, stacked on one another, so the order of
    // the RowButton calls decides which one lies on top.
    eng::Button* button = ui::IconButton(row, name, icon, {SettingSlide::kFoldedX, 0}, size);
    auto* script = button->gameObject()->AddComponent<Script>();
    // Takes a FlowMenuButton pointer, so a Script of an unrelated type does not compile.
    PressFeedback(script);
    return script;
}

} // namespace

ConfirmPopupGameManager* BuildConfirmPopup(eng::Transform* canvas) {
    eng::GameObject* root = FullScreen(canvas, "ConfirmPopup");
    // Hidden before the children are added, and shown by SetError later. The component's fields
    // are assigned after AddComponent, so they must all be set before the popup is first activated
    // and binds its buttons.
    root->SetActive(false);
    ui::Dimmer(root->transform(), "ConfirmShadow");
    eng::UIImage* panel = ui::Panel(root->transform(), "ConfirmPanel", kMessagePanelSize);
    eng::Text* title = nullptr;
    // Hands back two things: the ribbon, which SetError hides for an empty title, and through the
    // last argument the text on it, which SetError fills.
    eng::GameObject* header = ui::Header(panel->transform(), kMessagePanelSize.y, 600, "", &title);
    title->gameObject()->name = "ConfirmTitle";
    eng::Text* content = MessageText(panel->transform(), "ConfirmContent");
    eng::Button* confirm = ui::TextButton(panel->transform(), "ConfirmButton", FixedText::kConfirmButton,
                                          kConfirmButtonPos, kConfirmButtonSize, ui::kPill, 54);
    eng::Button* decline =
        ui::IconButton(panel->transform(), "DeclineButton", "Close", CloseIconPos(kMessagePanelSize), kCloseIconSize);

    auto* popup = root->AddComponent<ConfirmPopupGameManager>();
    popup->popupTransform = panel->transform();
    popup->titleText = title;
    popup->titleBar = header;
    popup->contentText = content;
    popup->confirmButton = confirm;
    popup->declineButton = decline;
    return popup;
}

ErrorPopupGameManager* BuildErrorPopup(eng::Transform* canvas) {
    eng::GameObject* root = FullScreen(canvas, "ErrorPopup");
    root->SetActive(false);
    ui::Dimmer(root->transform(), "ErrorShadow");
    eng::UIImage* panel = ui::Panel(root->transform(), "ErrorPanel", kMessagePanelSize);
    eng::Text* title = nullptr;
    eng::GameObject* header = ui::Header(panel->transform(), kMessagePanelSize.y, 600, "", &title);
    title->gameObject()->name = "ErrorTitle";
    eng::Text* content = MessageText(panel->transform(), "ErrorContent");
    eng::Button* close = ui::IconButton(panel->transform(), "ErrorCloseButton", "Close",
                                        CloseIconPos(kMessagePanelSize), kCloseIconSize);
    // A big OK at the bottom closes it too: the easiest answer for a small hand.
    eng::Button* ok =
        ui::TextButton(panel->transform(), "ErrorOkButton", "OK", kConfirmButtonPos, kConfirmButtonSize, ui::kPill, 54);

    auto* popup = root->AddComponent<ErrorPopupGameManager>();
    popup->popupTransform = panel->transform();
    popup->titleText = title;
    popup->titleBar = header;
    popup->contentText = content;
    popup->closeButton = close;
    // The component has one field for a close button, and the corner icon takes it. OK is
    // therefore subscribed here, with the popup as subscriber, and ends in ClosePopup as well.
    ok->onClick.Subscribe(popup, [popup] { popup->ClosePopup(); });
    return popup;
}

ParentalGate* BuildParentalGate(eng::Transform* canvas) {
    eng::GameObject* root = FullScreen(canvas, "ParentalGate");
    // Inactive is also what closed means for the gate: isOpen reads activeSelf, so a root left
    // active would take digits before a question was asked.
    root->SetActive(false);
    eng::GameObject* shadow = ui::Dimmer(root->transform(), "GateShadow");
    shadow->GetComponent<eng::UIImage>()->SetColor({0, 0, 0, 0.7f});
    eng::UIImage* panel = ui::Panel(root->transform(), "GatePanel", kGatePanelSize);
    panel->rectTransform()->SetAnchoredPosition(kGatePanelPos);
    eng::Transform* p = panel->transform();
    ui::Header(p, kGatePanelSize.y, 640, "For grown-ups");
    eng::Text* question = ui::Label(p, "GateQuestion", "", 60, kGateQuestionPos, {960, 100});
    question->SetResizeTextForBestFit(true);
    question->SetResizeTextMinSize(36);
    question->SetResizeTextMaxSize(60);
    eng::UIImage* box = ui::Box(p, "GateAnswerBox", kGateAnswerPos, kGateAnswerSize);
    // The box is for display, so it should not catch taps.
    box->SetRaycastTarget(false);
    eng::Text* answer = ui::Label(box->transform(), "GateAnswer", "?", 76, {0, 2}, kGateAnswerSize, ui::kBlue);

    auto* gate = root->AddComponent<ParentalGate>();
    // Keys 1-9 in three rows, then Delete, 0 and OK.
    for (int digit = 0; digit <= 9; ++digit) {
        // Cells count row by row from the top left. Digit 6 gets cell 5, which is column 2 and row
        // 1, so x is 232 and y is 74 - 122 = -48. Digit 0 gets cell 10, the middle of the fourth
        // row, at x 0 and y -292.
        const int cell = digit == 0 ? 10 : digit - 1;
        const eng::Vec2 at{(cell % 3 - 1) * kGateKeyColumn, kGateFirstRowY - (cell / 3) * kGateRowStep};
        // The index has to be the digit itself, because ParentalGate::Bind types the index of the
        // pressed button.
        gate->digitButtons[size_t(digit)] =
            ui::KeyButton(p, "GateDigit" + std::to_string(digit), std::to_string(digit), at, kGateKeySize);
    }
    // 74 - 3 * 122 = -292, the height of key 0. Delete and OK take the places to its left and
    // right, cells 9 and 11, which the loop leaves free.
    const float lastRow = kGateFirstRowY - 3 * kGateRowStep;
    gate->deleteButton =
        ui::TextButton(p, "GateDelete", "Delete", {-kGateKeyColumn, lastRow}, kGateKeySize, ui::kCancelPill, 42);
    gate->okButton = ui::TextButton(p, "GateOk", "OK", {kGateKeyColumn, lastRow}, kGateKeySize, ui::kPill, 56);
    gate->closeButton = ui::IconButton(p, "GateClose", "Close", CloseIconPos(kGatePanelSize), kCloseIconSize);
    eng::Text* note = ui::Label(p, "GateNote", kGateNote, 32, kGateNotePos, {940, 60});
    note->SetResizeTextForBestFit(true);
    note->SetResizeTextMinSize(22);
    note->SetResizeTextMaxSize(32);

    gate->popupTransform = panel->transform();
    gate->questionText = question;
    gate->answerText = answer;
    // The root is inactive, so the gate may not have woken yet; registering it here lets Guard
    // find it before its first opening. When it does wake, Awake sees the handle taken and leaves
    // it. A gate registered earlier keeps its place.
    if (!ParentalGate::instance) ParentalGate::instance = gate;
    return gate;
}

// The dimmer goes at once, while the panel still slides down for 0.3 seconds from wherever it is.
// Killing the running tween first keeps a slide that has not finished from pulling the panel the
// other way. Null parts are skipped.
void InfoPanel::HideInfoPopup() const {
    if (protectShadow) protectShadow->SetActive(false);
    if (infoTable) {
        eng::Tweens::Kill(infoTable);
        eng::Tweens::AnchorPosY(infoTable, kInfoHiddenY, kInfoHideTime);
    }
}

// The dimmer and the panel sit side by side on the canvas with no common root, so code that shows,
// hides or reorders them must handle both. The dimmer is made first to lie behind the panel. The
// panel itself stays active and is merely parked out of view.
InfoPanel BuildInfoPanel(eng::Transform* canvas) {
    InfoPanel info;
    info.protectShadow = ui::Dimmer(canvas, "InfoShadow");
    info.protectShadow->SetActive(false);

    eng::UIImage* panel = ui::Panel(canvas, "InfoTable", kInfoPanelSize);
    info.infoTable = panel->rectTransform();
    info.infoTable->SetAnchoredPosition({0, kInfoHiddenY});
    eng::Transform* p = panel->transform();
    ui::Header(p, kInfoPanelSize.y, 560, LocalizationManager::GetLocalizedText(LocalizationKeyEnum::InfoTitle));
    eng::Text* about = ui::Label(p, "InfoText", kInfoText, 46, kInfoTextPos, kInfoTextSize);
    about->SetResizeTextForBestFit(true);
    about->SetResizeTextMinSize(28);
    about->SetResizeTextMaxSize(46);
    ui::Label(p, "OurGames", LocalizationManager::GetLocalizedText(LocalizationKeyEnum::Our_Games), 52,
              kInfoLinksTitlePos, {800, 80}, ui::kViolet);

    auto* links = panel->gameObject()->AddComponent<LinkScript>();
    struct LinkButton {
        const char* name;
        const char* icon;
        const char* caption;
        float x;
        eng::Ref<eng::Button>* field;
    };
    // The field pointers lead into the LinkScript made above, so the component must exist before
    // this table, and the loop fills its handles through them. The two store rows share one place
    // because one of them is to be seen.
    const LinkButton buttons[] = {
        {"QuillWeb", "Web", "Website", -kInfoLinkColumn, &links->quillWeb},
        {"QuillFB", "Social", "Our page", 0, &links->quillFB},
        {"Android", "Store", "Store page", kInfoLinkColumn, &links->android},
        {"Ios", "Store", "Store page", kInfoLinkColumn, &links->ios}, // hidden by LinkScript
    };
    for (const LinkButton& b : buttons) {
        *b.field = ui::IconButton(p, b.name, b.icon, {b.x, kInfoLinksY}, kInfoLinkIconSize);
        // The caption is centred 30 below the icon's lower edge, at -70 - 30 = -100 from the
        // icon's centre, so its 60 high box begins right at that edge. As a child of the button it
        // disappears together with it.
        ui::Label((*b.field)->transform(), "Caption", b.caption, 38, {0, -kInfoLinkIconSize * 0.5f - 30},
                  {kInfoLinkColumn, 60});
    }
    ui::Label(p, "InfoNote", "Links open after a grown-up answers a question.", 32, kInfoNotePos, {1000, 60});
    info.links = links;
    // No click handler is attached here; the button is handed out in the result for the caller to
    // connect.
    info.closeButton = ui::IconButton(p, "InfoClose", "Close", CloseIconPos(kInfoPanelSize), kCloseIconSize);
    return info;
}

SettingsPanel BuildSettingsPanel(eng::Transform* canvas, const InfoPanel& info) {
    SettingsPanel panel;
    // The row's origin: the settings button is at x -373 in it, as far from the corner as below.
    eng::GameObject* rowObject = ui::Node(canvas, "SettingsPanel", {}, {0, 0});
    panel.root = rowObject->rectTransform();
    // Both anchors lie on the canvas's top-left corner, so the row keeps its distance from it when
    // the canvas changes size.
    panel.root->SetAnchors({0, 1}, {0, 1});
    // Subtracting the folded x puts the folded button, not the row's origin, at the wanted place:
    // the origin goes to 110 + 373 = 483, and a button at -373 in the row then shows at 110.
    panel.root->SetAnchoredPosition(kSettingButtonFromCorner - eng::Vec2{SettingSlide::kFoldedX, 0});
    eng::Transform* row = rowObject->transform();

    // The bar: a mask that grows from the settings button to the right, over the UI kit's vertical bar laid
    // on its side.
    eng::GameObject* bgObject = ui::Node(row, "SettingBG", {SettingSlide::kFoldedX, 0}, SettingBG::kClosedSize);
    // With the pivot on the left edge, a change of width moves the right edge alone, so the bar
    // opens to the right.
    bgObject->rectTransform()->SetPivot({0, 0.5f});
    bgObject->AddComponent<eng::RectMask>();
    // The size is given before the turn, thickness by length, and the -90 rotation lays the length
    // along x. Centred at half the open width, the bar starts at the mask's left edge.
    eng::UIImage* bar = ui::Picture(bgObject->transform(), "Bar", "UI/SettingsBar", {SettingBG::kOpenSize.x * 0.5f, 0},
                                    {kBarThickness, SettingBG::kOpenSize.x}, eng::Color::White(), {0, 64, 0, 64});
    // Anchored to the mask's left edge rather than its middle, so the picture stands still while
    // the mask widens over it.
    bar->rectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
    bar->transform()->SetLocalRotation(-90);
    bar->SetRaycastTarget(false);
    // If the sprite could not be loaded, the bar becomes a plain cream strip.
    if (!bar->sprite()) bar->SetColor(ui::kCream);
    panel.background = bgObject->AddComponent<SettingBG>();
    panel.background->selfRectTransform = bgObject->rectTransform();

    // Mind the class names: the Sound button carries EffectButtonScript, while SoundButtonScript
    // belongs to the Music button.
    panel.effects = RowButton<EffectButtonScript>(row, "Sound", "SoundOn", kRowButtonSize);
    panel.effects->onButton = eng::Resources::LoadSprite("UI/Icons/SoundOn");
    panel.effects->offButton = eng::Resources::LoadSprite("UI/Icons/SoundOff");
    panel.music = RowButton<SoundButtonScript>(row, "Music", "MusicOn", kRowButtonSize);
    panel.music->onButton = eng::Resources::LoadSprite("UI/Icons/MusicOn");
    panel.music->offButton = eng::Resources::LoadSprite("UI/Icons/MusicOff");
    panel.share = RowButton<ShareButtonScript>(row, "Share", "Share", kRowButtonSize);
    panel.info = RowButton<InfoButtonScript>(row, "Info", "Info", kRowButtonSize);
    // These are the same two objects that InfoPanel::HideInfoPopup works on, so a replacement has
    // to reach both places.
    panel.info->InfoTable = info.infoTable;
    panel.info->ProtectShadow = info.protectShadow;
    // Last, so it covers the folded buttons and takes the taps there.
    panel.settingButton = RowButton<SettingButton>(row, "Setting", "Settings", kSettingButtonSize);

    // The info panel and its dimmer draw in front of the row.
    if (info.protectShadow) info.protectShadow->transform()->SetAsLastSibling();
    // The panel must follow its dimmer here. In the opposite order the dimmer would end up in
    // front and cover the panel.
    if (info.infoTable) info.infoTable->SetAsLastSibling();
    return panel;
}

} // namespace game
