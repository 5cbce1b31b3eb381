// The fit panel's layout: the tape-measure button above the civil button beside the child, and the panel
// over the room's left side (the wardrobe cupboard), leaving the child, the back button and the book in
// view: a row per
// proportion (its picture, a slider, a number field), then the pose buttons and the pose's name.
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/ui/scene_widgets.h"
#include "game/wardrobe/custom_scale_popup.h"
#include "game/wardrobe/wardrobe_widgets.h"

namespace game {
namespace {

constexpr eng::Vec2 kFitButtonPosition{250, 400};
constexpr float kFitButtonSize = 150;

// The anchor is the middle of the parent's left edge, so the panel keeps its distance from that
// side on wider screens.
constexpr eng::Vec2 kPanelAnchor{0, 0.5f};
constexpr eng::Vec2 kPanelPosition{265, -40};
constexpr eng::Vec2 kPanelSize{470, 700};
// This and the positions below are relative to the panel. Taken as centres, the close button
// covers x 155 to 245 and the title ends at 150, so widening the title makes them overlap.
constexpr eng::Vec2 kClosePosition{200, 315};
constexpr float kCloseSize = 90;
constexpr eng::Vec2 kTitlePosition{0, 285};
constexpr eng::Vec2 kTitleSize{300, 80};
constexpr int kTitleFont = 50;

/// The three rows, top to bottom: picture, slider and field placed along each.
constexpr float kRowTop = 160;
// The rows sit at y 160, 35 and -90.
constexpr float kRowStep = 125;
// Taken as centres, the picture spans x -213 to -137, the slider -110 to 80 and the field 100 to
// 210, all within the panel's half width of 235. Moving or widening one part uses up the gaps to
// its neighbours.
constexpr float kRowPictureX = -175;
constexpr float kRowPictureSize = 76;
constexpr float kSliderX = -15;
constexpr eng::Vec2 kSliderSize{190, 40};
constexpr eng::Vec2 kHandleGrow{48, 26};
constexpr float kFieldX = 155;
constexpr eng::Vec2 kFieldSize{110, 64};
constexpr int kFieldFont = 28;

// Lies 165 below the last row. A fourth row at the same step would land at -215 and run into the
// pose buttons, which reach up to -205.
constexpr float kPoseRowY = -255;
constexpr float kPlayX = -150;
constexpr float kStopX = -40;
constexpr float kPoseButtonSize = 100;
constexpr eng::Vec2 kPoseNamePosition{110, -255};
constexpr eng::Vec2 kPoseNameSize{190, 56};
constexpr int kPoseNameFont = 30;

/// Ranges of the sliders: the shirt's size, and each leg's placing (the game's values lie well inside).
struct Row {
    // Prefix of the row's object names, as in "ShirtSlider", "ShirtField" and "ShirtPicture".
    const char* name;
    const char* picture;
    // start must lie within min and max: the field prints it as it stands, whereas the slider
    // pulls it into range, and the two would then disagree.
    float min, max, start;
};
// The order is tied to the slider and field arrays in AddRows, which are matched by index.
constexpr Row kRows[] = {{"Shirt", "Scenes/WardRobe/FitShirt", 0.8f, 1.2f, 1},
                         {"LeftPant", "Scenes/WardRobe/FitLeftLeg", -1, 1, 0},
                         {"RightPant", "Scenes/WardRobe/FitRightLeg", -1, 1, 0}};

// The track's object carries the Slider itself. The fill and the handle each sit in an area
// stretched over the track, so they are laid out against its full size.
eng::Slider* AddSlider(eng::Transform* parent, const Row& row, float y) {
    eng::UIImage* track = widgets::AddImage(parent, std::string(row.name) + "Slider", "Scenes/WardRobe/SliderTrack",
                                            {kSliderX, y}, kSliderSize, widgets::kCream);
    track->SetRaycastTarget(true);
    eng::GameObject* fillArea = eng::GameObject::CreateUI("FillArea", track->transform());
    fillArea->rectTransform()->StretchToParent();
    eng::UIImage* fill = widgets::AddImage(fillArea->transform(), "Fill", "Scenes/WardRobe/SliderFill", {}, {0, 0});
    // The fill lies over the track and must let presses through to it.
    fill->SetRaycastTarget(false);
    eng::GameObject* slide = eng::GameObject::CreateUI("HandleArea", track->transform());
    slide->rectTransform()->StretchToParent();
    eng::UIImage* handle = widgets::AddImage(slide->transform(), "Handle", "Scenes/WardRobe/SliderHandle", {}, {});
    handle->rectTransform()->SetSizeDelta(kHandleGrow);
    handle->SetRaycastTarget(true);
    auto* slider = track->gameObject()->AddComponent<eng::Slider>();
    slider->fillRect = fill->rectTransform();
    slider->handleRect = handle->rectTransform();
    slider->targetGraphic = handle;
    // The range goes first, because the value is held to the range in force when it is set.
    // Setting the start silently keeps building the panel from touching the bones.
    slider->SetRange(row.min, row.max);
    slider->SetValueWithoutNotify(row.start);
    return slider;
}

// The box takes the taps and carries the InputField; the label inside it only displays the text.
eng::InputField* AddField(eng::Transform* parent, const Row& row, float y) {
    eng::UIImage* box = widgets::AddImage(parent, std::string(row.name) + "Field", "Scenes/WardRobe/Field",
                                          {kFieldX, y}, kFieldSize, widgets::kWhite);
    box->SetRaycastTarget(true);
    eng::Text* label = widgets::AddLabel(box->transform(), "Value", CustomScalePopup::FormatValue(row.start), {},
                                         kFieldSize, kFieldFont);
    auto* field = box->gameObject()->AddComponent<eng::InputField>();
    field->textComponent = label;
    field->contentType = eng::InputContentType::DecimalNumber;
    // Six characters fit the longest text FormatValue gives within these ranges, a negative leg
    // value such as "-0.125".
    field->characterLimit = 6;
    field->SetTextWithoutNotify(CustomScalePopup::FormatValue(row.start));
    return field;
}

void AddRows(eng::Transform* panel, CustomScalePopup* popup) {
    // Pointers to the popup's own references, so the assignments in the loop fill its members
    // directly.
    eng::Ref<eng::Slider>* sliders[] = {&popup->shirtScaleSlider, &popup->leftPantScaleSlider,
                                        &popup->rightPantScaleSlider};
    eng::Ref<eng::InputField>* fields[] = {&popup->shirtScaleInput, &popup->leftPantScaleInput,
                                           &popup->rightPantScaleInput};
    // The count must match kRows and both arrays above; a new row needs an entry in all three, a
    // bone in CustomScalePopup's lookups and room on the panel.
    for (int i = 0; i < 3; ++i) {
        const Row& row = kRows[i];
        const float y = kRowTop - kRowStep * float(i);
        widgets::AddImage(panel, std::string(row.name) + "Picture", row.picture, {kRowPictureX, y},
                          {kRowPictureSize, kRowPictureSize})
            ->SetRaycastTarget(false);
        *sliders[i] = AddSlider(panel, row, y);
        *fields[i] = AddField(panel, row, y);
    }
}

} // namespace

// Builds the button and the panel as siblings under one "FitTool" object that carries the script.
// Closing the panel thus hides neither the fit button nor the component, while deactivating
// FitTool hides everything at once.
CustomScalePopup* CustomScalePopup::Build(eng::Transform* root) {
    eng::GameObject* tool = eng::GameObject::CreateUI("FitTool", root);
    // Stretched over the root, so the button and the panel are placed against the whole canvas
    // area.
    tool->rectTransform()->StretchToParent();
    auto* popup = tool->AddComponent<CustomScalePopup>();
    popup->openScalePopupButton = wardrobe::AddIconButton(tool->transform(), "FitButton", "Scenes/WardRobe/FitButton",
                                                          kFitButtonPosition, kFitButtonSize);

    eng::UIImage* panel = widgets::AddImage(tool->transform(), "FitPanel", "Scenes/WardRobe/FitPanel", kPanelPosition,
                                            kPanelSize, widgets::kCream, kPanelAnchor);
    panel->SetRaycastTarget(true); // taps on the card stay on it
    // Only the panel is handed over as scalePopup, so the open and close buttons switch it and
    // leave the fit button in place.
    popup->scalePopup = panel->gameObject();
    widgets::AddLabel(panel->transform(), "FitTitle", "Fit", kTitlePosition, kTitleSize, kTitleFont);
    popup->closeScalePopupButton =
        wardrobe::AddIconButton(panel->transform(), "FitClose", "UI/Icons/Close", kClosePosition, kCloseSize);
    AddRows(panel->transform(), popup);
    popup->playAnimButton =
        wardrobe::AddIconButton(panel->transform(), "PlayPose", "UI/Icons/Play", {kPlayX, kPoseRowY}, kPoseButtonSize);
    popup->stopPlayingAnimButton = wardrobe::AddIconButton(panel->transform(), "StopPose", "Scenes/WardRobe/Stop",
                                                           {kStopX, kPoseRowY}, kPoseButtonSize);
    // Starts empty to match currentAnimationIndex 0, no pose played yet.
    popup->animationText =
        widgets::AddLabel(panel->transform(), "PoseName", "", kPoseNamePosition, kPoseNameSize, kPoseNameFont);
    // The panel starts closed, so when the wardrobe activates FitTool only the fit button appears
    // until it is pressed.
    panel->gameObject()->SetActive(false);
    return popup;
}

} // namespace game
