// The wardrobe's layout. The dressing room's backdrop is drawn by the main camera behind the child (a camera
// canvas), the child's shadow is a world sprite under its feet, and the UI canvas holds the book on the
// right with the garment tabs above it and the list on its page, the bin and the civil button beside the
// child, the next button on the floor, the two back buttons in the top-left corner (one shown), the
// garment's picture that follows a drag to the bin and the delete confirmation over everything.
#include <string>

#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/character/book_room.h"
#include "game/character/item_group_button.h"
#include "game/core/game_enums.h"
#include "game/ui/flow_menu_button.h"
#include "game/ui/hand_pointer.h"
#include "game/ui/scene_widgets.h"
#include "game/wardrobe/confirm_delete_ward_robe_item.h"
#include "game/wardrobe/custom_scale_popup.h"
#include "game/wardrobe/trash_item_script.h"
#include "game/wardrobe/ward_robe_item_scroller.h"
#include "game/wardrobe/ward_robe_scene_script.h"
#include "game/wardrobe/wardrobe_widgets.h"

namespace game {
namespace {

constexpr eng::Color kRoomFallback{0.90f, 0.86f, 0.98f, 1};
constexpr float kCornerButtonSize = 170;
constexpr eng::Vec2 kBackInset{120, -120};
/// Beside the child, between it and the book: the civil button above the bin; the next button on the floor.
constexpr eng::Vec2 kCivilPosition{250, 160};
constexpr eng::Vec2 kBinPosition{250, -100};
constexpr float kBinSize = 190;
constexpr eng::Vec2 kNextPosition{250, -390};
constexpr float kNextSize = 180;

/// The confirmation: a card with the garment's icon in a 300-unit box and the accept and close buttons.
constexpr eng::Vec2 kPanelSize{760, 620};
constexpr float kConfirmIconBox = ConfirmDeleteWardRobeItem::kIconBox;
constexpr eng::Vec2 kConfirmIconPosition{0, 70};
constexpr eng::Vec2 kAcceptPosition{140, -215};
constexpr eng::Vec2 kClosePosition{-140, -215};
constexpr float kPanelButtonSize = 150;

/// The child's tap area, from its feet up (world units, the child drawn at the choose-model scale).
constexpr eng::Vec2 kModelTapSize{2.6f, 5.6f};

/// The sample icons the content writes for each garment kind.
constexpr int kSamplesPerKind = 8;

void BuildList(eng::Transform* book, WardRobeSceneScript* script) {
    eng::GameObject* go = BookRoom::BuildList(book, "WardRobeList");
    auto* scroller = go->AddComponent<WardRobeItemScroller>();
    scroller->listMemberScroller = go->GetComponent<eng::ScrollList>();
    scroller->popupController = script;
    script->wardRobeItemController = scroller;
}

/// The delete confirmation, hidden until the bin asks for it.
void BuildConfirmPopup(eng::Transform* root, WardRobeSceneScript* script) {
    eng::GameObject* shade = eng::GameObject::CreateUI("ConfirmDeletePopup", root);
    shade->rectTransform()->StretchToParent();
    auto* dim = shade->AddComponent<eng::UIImage>();
    dim->SetColor({0.2f, 0.12f, 0.1f, 0.45f});
    // The dimmed room takes the taps beside the card and does nothing with them: the question is answered
    // on the card.
    shade->AddComponent<eng::Button>()->transition = eng::SelectableTransition::None;
    eng::UIImage* panel =
        widgets::AddImage(shade->transform(), "Panel", "Scenes/WardRobe/ConfirmPanel", {}, kPanelSize, widgets::kCream);
    eng::GameObject* iconGo = eng::GameObject::CreateUI("Icon", panel->transform());
    iconGo->rectTransform()->SetAnchoredPosition(kConfirmIconPosition);
    iconGo->rectTransform()->SetSizeDelta({kConfirmIconBox, kConfirmIconBox});
    iconGo->AddComponent<eng::RawImage>()->SetRaycastTarget(false);
    eng::Button* accept = wardrobe::AddIconButton(panel->transform(), "ConfirmDeleteItem", "UI/Icons/Accept",
                                                  kAcceptPosition, kPanelButtonSize);
    eng::Button* close =
        wardrobe::AddIconButton(panel->transform(), "CancelDelete", "UI/Icons/Close", kClosePosition, kPanelButtonSize);
    auto* popup = shade->AddComponent<ConfirmDeleteWardRobeItem>();
    popup->popupTransform = panel->transform();
    popup->closeButton = close;
    popup->confirmButton = accept;
    popup->itemImage = iconGo->GetComponent<eng::RawImage>();
    popup->scene = script;
    shade->SetActive(false);
    script->confirmDeletePopup = popup;
}

/// The garment's picture that follows the finger to the bin; it takes no taps.
void BuildDragProxy(eng::Transform* root, WardRobeSceneScript* script) {
    eng::GameObject* go = eng::GameObject::CreateUI("TrashItem", root);
    go->rectTransform()->SetSizeDelta({TrashItemScript::kPictureSize, TrashItemScript::kPictureSize});
    auto* picture = go->AddComponent<eng::RawImage>();
    picture->SetRaycastTarget(false);
    auto* proxy = go->AddComponent<TrashItemScript>();
    proxy->picture = picture;
    proxy->scene = script;
    proxy->trashBin = script->trashBin->rectTransform();
    go->SetActive(false);
    script->trashItem = proxy;
}

/// A world collider tagged as the child's: the scene script moves it to the child's feet.
eng::Transform* BuildModelTapArea() {
    eng::GameObject* go = eng::GameObject::Create("ModelTapArea");
    go->tag = WardRobeSceneScript::kModelTag;
    auto* box = go->AddComponent<eng::BoxCollider2D>();
    box->size = kModelTapSize;
    box->offset = {0, kModelTapSize.y / 2};
    return go->transform();
}

void BuildSamples(WardRobeSceneScript* script) {
    for (ResourceItemType kind :
         {ResourceItemType::Boy_Shirt, ResourceItemType::Boy_Trouser, ResourceItemType::Boy_Suit,
          ResourceItemType::Girl_Dress, ResourceItemType::Girl_Trouser, ResourceItemType::Girl_Shirt,
          ResourceItemType::Girl_Skirt}) {
        std::vector<std::string>& paths = script->clothesSampleDataDict[kind];
        const std::string name(ResourceItemTypeName(kind));
        for (int i = 0; i < kSamplesPerKind; ++i)
            paths.push_back("SampleClothes/" + name + "/Icon_" + std::to_string(i));
    }
}

} // namespace

void BuildWardRobeScene(eng::Scene&) {
    eng::Camera* camera = BookRoom::BuildCamera(kRoomFallback);
    BookRoom::BuildBackdrop(camera, "Scenes/WardRobe/Backdrop", kRoomFallback);
    eng::Transform* shadow = BookRoom::BuildShadow();

    eng::GameObject* canvas = widgets::CreateCanvas("Canvas");
    eng::Transform* root = canvas->transform();
    auto* script = eng::GameObject::Create("WardRobeSceneScript")->AddComponent<WardRobeSceneScript>();
    script->shadowOfCharacter = shadow;
    script->modelTapArea = BuildModelTapArea();
    BuildSamples(script);

    eng::GameObject* tabs = eng::GameObject::CreateUI("Tabs", root);
    tabs->rectTransform()->StretchToParent();
    for (int i = 0; i < ItemGroupButton::kTabCount; ++i)
        script->groupButtons.push_back(ItemGroupButton::BuildTab(tabs->transform(), script, i));

    eng::UIImage* book = BookRoom::BuildBook(root);
    script->bookRectTrans = book->rectTransform();
    BuildList(book->transform(), script);
    eng::Transform* hand = HandPointer::Create(book->transform(), "ListHand", BookRoom::kListHandFingertip);
    hand->gameObject()->SetActive(true);
    script->tutorialHand = hand->gameObject();

    script->civilButton =
        wardrobe::AddIconButton(root, "Civil", "Scenes/WardRobe/CivilOff", kCivilPosition, kCornerButtonSize);
    script->civilOnSprite = widgets::LoadSpriteOrNull("Scenes/WardRobe/CivilOn");
    script->civilOffSprite = widgets::LoadSpriteOrNull("Scenes/WardRobe/CivilOff");
    eng::Button* bin = wardrobe::AddIconButton(root, "TrashBin", "Scenes/WardRobe/Bin", kBinPosition, kBinSize);
    script->trashBin = bin->gameObject();
    bin->onClick.Subscribe(script, [script] { script->ShowConfirmDeletePopup(); });
    FlowMenuButton* next = widgets::AddFlowButton(root, "Next", "UI/Icons/Next", kNextPosition, kNextSize);
    next->UseChangeScene = true;
    next->targetScene = NameScene::PhotoScene;
    script->nextButton = next->selfButton;

    FlowMenuButton* back = widgets::AddFlowButton(root, "Back", "UI/Icons/Back", kBackInset, kCornerButtonSize, {0, 1});
    back->UseChangeScene = true;
    back->targetScene = NameScene::DecorateScene;
    script->backButton = back->selfButton;
    FlowMenuButton* toModel =
        widgets::AddFlowButton(root, "BackToModel", "UI/Icons/Back", kBackInset, kCornerButtonSize, {0, 1});
    toModel->UseChangeScene = true;
    toModel->targetScene = NameScene::ChooseModelScene;
    script->backButton_ToModelScene = toModel->selfButton;

    script->customScalePopup = CustomScalePopup::Build(root);
    BuildDragProxy(root, script);
    BuildConfirmPopup(root, script);
}

} // namespace game
