// The decorate scene's layout. The work table is the main camera's backdrop; the garment canvas (ClothesMask)
// comes from the pattern scene and stands left of the middle; the UI canvas holds, right of the garment, the
// tabs, the item list and the next button, the control bar that slides in between the garment and the list,
// the back and start-over buttons in the top corners, and over everything the still picture shown while the
// garment is saved. Every number below is in canvas units of the 1920-wide UI canvas (at least 1080 high).
#include <string>

#include "engine/assets/resources.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_enums.h"
#include "game/items/item_list_panel.h"
#include "game/ui/flow_menu_button.h"
#include "game/ui/popups/quill_ui_popup.h"
#include "game/ui/scene_widgets.h"
#include "game/workshop/decorate_scene_parts.h"
#include "game/workshop/decorate_scene_script.h"
#include "game/workshop/decorate_tabs.h"

namespace game {
namespace {

constexpr eng::Color kTableFallback{0.97f, 0.90f, 0.78f, 1};
constexpr eng::Color kBarFallback{1.0f, 0.95f, 0.86f, 1};
constexpr int kBackdropOrder = -100;
/// The still picture draws over the scene's UI (0) and under the loading screen and popups.
constexpr int kStillPictureOrder = 40;

/// The right side: the list panel, the tabs above it, the next button under it.
constexpr eng::Vec2 kPanelSize{640, 540};
constexpr eng::Vec2 kPanelPosition{-360, -10};
constexpr float kTabY = 330;
constexpr float kFirstTabX = -590;
constexpr float kTabStep = 150;
constexpr float kTabRise = 10;
constexpr float kTabScale = 0.7f;
constexpr float kNextSize = 150;
constexpr eng::Vec2 kNextPosition{-150, -340};
/// The top corners: back (left), start over (right).
constexpr float kCornerButtonSize = 130;
constexpr eng::Vec2 kBackPosition{90, -90};
constexpr eng::Vec2 kStartOverPosition{-110, -90};

/// The control bar: a column of six buttons on a card, put away beyond the right edge.
constexpr eng::Vec2 kBarSize{160, 800};
constexpr float kBarHiddenX = 240;
constexpr float kBarButtonSize = 104;
constexpr float kBarTopY = 315;
constexpr float kBarStep = 126;
/// The badge shown on the still picture while the garment is written.
constexpr float kSavingBadgeSize = 260;

eng::Button* AddBarButton(eng::Transform* bar, const std::string& name, const std::string& icon, float y) {
    eng::UIImage* image =
        widgets::AddImage(bar, name, icon, {0, y}, {kBarButtonSize, kBarButtonSize}, {0.93f, 0.42f, 0.60f, 1});
    image->SetRaycastTarget(true);
    return image->gameObject()->AddComponent<eng::Button>();
}

void BuildControlBar(eng::Transform* root, DecorateSceneScript* script) {
    eng::GameObject* side = eng::GameObject::CreateUI("ControlBarSide", root);
    side->rectTransform()->SetAnchors({1, 0.5f}, {1, 0.5f});
    eng::UIImage* card = widgets::AddImage(side->transform(), "ControlBar", "Scenes/Decorate/ControlBar",
                                           {kBarHiddenX, 0}, kBarSize, kBarFallback);
    card->SetRaycastTarget(true); // taps between the buttons do not reach the garment behind
    auto* popup = side->AddComponent<Quill_UIPopup>();
    popup->popupTransform = card->transform();
    auto* controls = side->AddComponent<ControlDecorateAccessoriesItem>();
    const struct {
        eng::Ref<eng::Button> ControlDecorateAccessoriesItem::*field;
        const char* name;
        const char* icon;
    } buttons[] = {
        {&ControlDecorateAccessoriesItem::scaleUpButton, "ScaleUp", "UI/Icons/ScaleUp"},
        {&ControlDecorateAccessoriesItem::scaleDownButton, "ScaleDown", "UI/Icons/ScaleDown"},
        {&ControlDecorateAccessoriesItem::rotateLeftButton, "RotateLeft", "UI/Icons/RotateLeft"},
        {&ControlDecorateAccessoriesItem::rotateRightButton, "RotateRight", "UI/Icons/RotateRight"},
        {&ControlDecorateAccessoriesItem::flipButton, "Flip", "UI/Icons/Flip"},
        {&ControlDecorateAccessoriesItem::deleteButton, "DeleteDecoration", "UI/Icons/Delete"},
    };
    for (size_t i = 0; i < std::size(buttons); ++i)
        controls->*buttons[i].field =
            AddBarButton(card->transform(), buttons[i].name, buttons[i].icon, kBarTopY - kBarStep * float(i));
    script->ResizeBar = popup;
    script->resizeBarControls = controls;
}

void BuildTabs(eng::Transform* root, DecorateSceneScript* script) {
    for (int i = 0; i < DecorateTabs::kSlots; ++i) {
        eng::GameObject* go = eng::GameObject::CreateUI("Tab_" + std::to_string(i), root);
        eng::RectTransform* rt = go->rectTransform();
        rt->SetAnchors({1, 0.5f}, {1, 0.5f});
        rt->SetAnchoredPosition({kFirstTabX + kTabStep * float(i), kTabY});
        go->transform()->SetLocalScale({kTabScale, kTabScale, 1});
        auto* image = go->AddComponent<eng::UIImage>();
        auto* button = go->AddComponent<eng::Button>();
        eng::UIImage* icon = widgets::AddImage(go->transform(), "Icon", "", {0, 8}, {110, 110});
        // The tab is made inactive until its table is set: a slot the garment does not fill removes itself
        // when it is enabled.
        go->SetActive(false);
        auto* tab = go->AddComponent<DecorateGroupButton>();
        tab->decorateSceneScript = script;
        tab->selfButton = button;
        tab->selfImage = image;
        tab->iconImage = icon;
        tab->groupIndex = i;
        tab->tabs = DecorateTabs::Slot(i);
        tab->activeSprite = widgets::LoadSpriteOrNull("UI/TabActive");
        tab->deactiveSprite = widgets::LoadSpriteOrNull("UI/TabInactive");
        for (int chosen = 0; chosen < DecorateTabs::kSlots; ++chosen)
            tab->positionList.push_back({kFirstTabX + kTabStep * float(i), kTabY + (chosen == i ? kTabRise : 0)});
        image->SetSprite(tab->deactiveSprite);
        image->SetNativeSize();
        script->groupButtons.push_back(tab);
        go->SetActive(true);
    }
}

void BuildList(eng::Transform* root, DecorateSceneScript* script) {
    ItemListPanelOptions options;
    options.title = "Decorations";
    options.panelSize = kPanelSize;
    options.hiddenPosition = kPanelPosition; // the list stays in view: hiding it does not move it
    options.cellsPerRow = 3;
    options.cellSize = DecorateSceneScript::kCellSize;
    options.spacing = DecorateSceneScript::kCellSpacing;
    options.paddingTop = options.paddingBottom = DecorateSceneScript::kListPadding;
    options.closeButton = false;
    eng::GameObject* side = eng::GameObject::CreateUI("ListSide", root);
    side->rectTransform()->SetAnchors({1, 0.5f}, {1, 0.5f});
    BuildItemListPanel(side->transform(), script, options);
    script->panelShownY = kPanelPosition.y;
}

void BuildStillPicture(DecorateSceneScript* script) {
    eng::GameObject* canvas = widgets::CreateCanvas("StillPictureCanvas", kStillPictureOrder);
    eng::GameObject* cover = eng::GameObject::CreateUI("StillPicture", canvas->transform());
    cover->rectTransform()->StretchToParent();
    auto* picture = cover->AddComponent<eng::RawImage>();
    picture->SetRaycastTarget(true); // nothing under the picture takes taps while the garment is written
    widgets::AddImage(cover->transform(), "SavingBadge", "Scenes/Decorate/SavingBadge", {0, 0},
                      {kSavingBadgeSize, kSavingBadgeSize})
        ->SetRaycastTarget(false);
    cover->SetActive(false);
    script->overlayCamera = cover;
    script->overlayImage = picture;
}

} // namespace

void BuildDecorateScene(eng::Scene&) {
    eng::Camera* camera = widgets::AddMainCamera(kTableFallback);
    const std::string backdrop = "Scenes/Decorate/Backdrop";
    const bool hasBackdrop = eng::Files::Exists(eng::Resources::Root() + backdrop + ".png");
    widgets::AddCameraBackdrop(camera, hasBackdrop ? backdrop : "", kTableFallback, kBackdropOrder);

    eng::GameObject* canvas = widgets::CreateCanvas("Canvas");
    eng::Transform* root = canvas->transform();
    auto* script = eng::GameObject::Create("DecorateSceneScript")->AddComponent<DecorateSceneScript>();

    BuildTabs(root, script);
    BuildList(root, script);
    BuildControlBar(root, script);
    FlowMenuButton* next = widgets::AddFlowButton(root, "Next", "UI/Icons/Next", kNextPosition, kNextSize, {1, 0.5f});
    next->UseChangeScene = false; // the save changes the scene once the garment is written
    next->targetScene = NameScene::WardRobeScene;
    script->nextButton = next;
    FlowMenuButton* back =
        widgets::AddFlowButton(root, "Back", "UI/Icons/Back", kBackPosition, kCornerButtonSize, {0, 1});
    back->UseChangeScene = true;
    back->targetScene = NameScene::PatternScene;
    FlowMenuButton* startOver = widgets::AddFlowButton(root, "StartOver", "UI/Icons/StartOver", kStartOverPosition,
                                                       kCornerButtonSize, {1, 1}, {0.92f, 0.45f, 0.45f, 1});
    startOver->UseChangeScene = true;
    startOver->IsBackToTheShop = true;
    startOver->targetScene = NameScene::ShopScene;
    BuildStillPicture(script);
}

} // namespace game
