// The choose-model scene's layout. The room's backdrop is drawn by the main camera behind the child (a camera
// canvas), the child's shadow is a world sprite under its feet, and the UI canvas holds the book on the right
// with the garment tabs peeking out above it, the list of garments on the book's page, the next button, the
// wardrobe shortcut in the bottom-left corner and the back button in the top-left corner.
#include <string>

#include "engine/render/camera.h"
#include "engine/render/camera_fit.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/ui_image.h"
#include "game/character/book_room.h"
#include "game/character/choose_model_scene_script.h"
#include "game/character/item_group_button.h"
#include "game/core/game_enums.h"
#include "game/items/item_row_view.h"
#include "game/items/item_scroller.h"
#include "game/ui/flow_menu_button.h"
#include "game/ui/hand_pointer.h"
#include "game/ui/my_button.h"
#include "game/ui/scene_widgets.h"

namespace game {
namespace {

constexpr eng::Color kRoomFallback{0.80f, 0.92f, 0.93f, 1};
constexpr int kCellsPerRow = 3;

constexpr float kCornerButtonSize = 170;
constexpr eng::Vec2 kBackInset{120, -120};
constexpr eng::Vec2 kWardrobeInset{130, 140};
/// The next button beside the child, at the room's floor; it wiggles 80 units left of its holder.
constexpr eng::Vec2 kNextPosition{250, -390};
constexpr float kNextSize = 180;
/// The next button's hand, turned half round, points down at the button from above its left side (the
/// room's floor leaves no space below it, the book none on its right).
constexpr eng::Vec2 kNextHandFingertip{-40, 45};
constexpr float kNextHandTurn = 180;

/// The list of garments on the book's page, wired to the scene script.
void BuildList(eng::Transform* book, ChooseModelSceneScript* script) {
    eng::GameObject* go = BookRoom::BuildList(book, "ItemList");
    auto* scroller = go->AddComponent<ItemScroller>();
    scroller->listMemberScroller = go->GetComponent<eng::ScrollList>();
    scroller->popupController = script;
    scroller->itemInventoryCellView = [](eng::Transform* parent) { return ItemRowView::Build(parent, kCellsPerRow); };
    scroller->SetLayout(ChooseModelSceneScript::kCellSize, ChooseModelSceneScript::kCellSpacing,
                        ChooseModelSceneScript::kListPaddingTopBottom, ChooseModelSceneScript::kListPaddingTopBottom, 0,
                        0);
    script->itemScroller = scroller;
    script->itemCellPerRow = kCellsPerRow;
}

} // namespace

void BuildChooseModelScene(eng::Scene&) {
    eng::Camera* camera = BookRoom::BuildCamera(kRoomFallback);
    BookRoom::BuildBackdrop(camera, "Scenes/ChooseModel/Backdrop", kRoomFallback);
    eng::Transform* shadow = BookRoom::BuildShadow();

    eng::GameObject* canvas = widgets::CreateCanvas("Canvas");
    eng::Transform* root = canvas->transform();
    auto* script = eng::GameObject::Create("ChooseModelSceneScript")->AddComponent<ChooseModelSceneScript>();
    script->shadowOfCharacter = shadow;

    // The tabs first, so the book's top edge covers their lower part.
    eng::GameObject* tabs = eng::GameObject::CreateUI("Tabs", root);
    tabs->rectTransform()->StretchToParent();
    for (int i = 0; i < ItemGroupButton::kTabCount; ++i)
        script->groupButtons.push_back(ItemGroupButton::BuildTab(tabs->transform(), script, i));

    eng::UIImage* book = BookRoom::BuildBook(root);
    script->bookRectTrans = book->rectTransform();
    BuildList(book->transform(), script);
    // The first visit's hand over the list; the first press on a garment hides it.
    eng::Transform* listHand = HandPointer::Create(book->transform(), "ListHand", BookRoom::kListHandFingertip);
    listHand->gameObject()->SetActive(true);
    script->handOnItem = listHand->gameObject();

    // The next button stays unusable until a picked garment has loaded. Its holder keeps its place while the
    // button wiggles between x 0 and -80 on later visits; the hand shows the first time it becomes usable.
    eng::GameObject* nextHolder = eng::GameObject::CreateUI("NextHolder", root);
    nextHolder->rectTransform()->SetAnchoredPosition(kNextPosition);
    nextHolder->rectTransform()->SetSizeDelta({kNextSize, kNextSize});
    eng::UIImage* nextImage =
        widgets::AddImage(nextHolder->transform(), "Next", "UI/Icons/Next", {}, {kNextSize, kNextSize});
    nextImage->SetRaycastTarget(true);
    auto* next = nextImage->gameObject()->AddComponent<eng::Button>();
    next->SetInteractable(false);
    eng::Transform* nextHand = HandPointer::Create(nextHolder->transform(), "NextHand", kNextHandFingertip);
    nextHand->SetLocalRotation(kNextHandTurn);
    auto* wiggle = nextImage->gameObject()->AddComponent<MyButton>();
    wiggle->btn = next;
    wiggle->objHand = nextHand->gameObject();
    script->nextButton = next;

    FlowMenuButton* wardrobe =
        widgets::AddFlowButton(root, "GoToWardRobe", "Scenes/ChooseModel/WardrobeButton", kWardrobeInset,
                               kCornerButtonSize, {0, 0}, {0.62f, 0.45f, 0.90f, 1});
    wardrobe->UseChangeScene = true;
    wardrobe->targetScene = NameScene::WardRobeScene;
    wardrobe->gameObject()->SetActive(false); // shown once the wardrobe has been reached
    script->goToWardRobeButton = wardrobe->selfButton;

    FlowMenuButton* back = widgets::AddFlowButton(root, "Back", "UI/Icons/Back", kBackInset, kCornerButtonSize, {0, 1});
    back->UseChangeScene = true;
    back->targetScene = NameScene::ShopScene;
}

} // namespace game
