// The choose-model scene's layout. The room's backdrop is drawn by the main camera behind the child (a camera
// canvas), the child's shadow is a world sprite under its feet, and the UI canvas holds the book on the right
// with the garment tabs peeking out above it, the list of garments on the book's page, the next button, the
// wardrobe shortcut in the bottom-left corner and the back button in the top-left corner.
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/ui_image.h"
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
/// The backdrop canvas draws before every world object of the main camera.
constexpr int kBackdropOrder = -100;
constexpr int kShadowOrder = -10;
/// The shadow picture (400 x 100 pixels at 100 per unit) at the child's feet.
constexpr float kShadowScale = 0.55f;

/// The book (640 x 1040 at 0.95) stands at the right edge, 32 units in, 44 below the middle.
constexpr eng::Vec2 kBookSize{640, 1040};
constexpr float kBookScale = 0.95f;
constexpr eng::Vec2 kBookPosition{-32 - kBookSize.x * kBookScale * 0.5f, -44};
/// The list on the book's page, in book units: the page lies right of the spiral rings. The list is drawn at
/// 0.85, so three 172-unit cells 50 apart fit the page.
constexpr eng::Vec2 kListOffset{18, 15};
constexpr eng::Vec2 kPageSize{540, 930};
constexpr float kListScale = 0.85f;
constexpr int kCellsPerRow = 3;
/// The hand of the first visit points at the first garment of the list (book units).
constexpr eng::Vec2 kListHandFingertip{-150, 345};

/// The tabs (UI/TabActive 200 x 120 at 0.75) above the book's top edge, from the canvas's right edge; the
/// chosen one stands 10 units higher.
constexpr int kTabCount = 4;
constexpr float kTabScale = 0.75f;
constexpr float kFirstTabX = -505;
constexpr float kTabStep = 135;
constexpr float kTabY = 469;
constexpr float kChosenTabRise = 10;
constexpr float kTabIconScale = 0.8f;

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

/// Each tab's garment kind for the boy and for the girl (the girl's fourth tab only).
struct TabKinds {
    std::optional<ResourceItemType> boy, girl;
};
constexpr std::array<TabKinds, kTabCount> kTabKinds = {{
    {ResourceItemType::Boy_Shirt, ResourceItemType::Girl_Dress},
    {ResourceItemType::Boy_Suit, ResourceItemType::Girl_Shirt},
    {ResourceItemType::Boy_Trouser, ResourceItemType::Girl_Skirt},
    {std::nullopt, ResourceItemType::Girl_Trouser},
}};

std::string TabIcon(ResourceItemType kind, bool active) {
    return "Scenes/ChooseModel/Tab_" + std::string(ResourceItemTypeName(kind)) + (active ? "_Active" : "_Inactive");
}

eng::Transform* BuildShadow() {
    eng::GameObject* go = eng::GameObject::Create("CharShadow");
    go->transform()->SetLocalScale({kShadowScale, kShadowScale, 1});
    auto* renderer = go->AddComponent<eng::SpriteRenderer>();
    renderer->sprite = widgets::LoadSpriteOrNull("Scenes/ChooseModel/CharShadow");
    renderer->sortingOrder = kShadowOrder;
    return go->transform();
}

/// One tab, hidden while it sets up; it shows itself only for a child it lists a kind for.
ItemGroupButton* BuildTab(eng::Transform* parent, ChooseModelSceneScript* script, int index) {
    eng::GameObject* go = eng::GameObject::CreateUI("Tab_" + std::to_string(index), parent);
    go->SetActive(false);
    eng::RectTransform* rt = go->rectTransform();
    rt->SetAnchors({1, 0.5f}, {1, 0.5f});
    rt->SetAnchoredPosition({kFirstTabX + kTabStep * float(index), kTabY});
    rt->SetSizeDelta({200, 120});
    go->transform()->SetLocalScale({kTabScale, kTabScale, 1});
    auto* image = go->AddComponent<eng::UIImage>();
    auto* button = go->AddComponent<eng::Button>();
    eng::UIImage* icon = widgets::AddImage(go->transform(), "Icon", "", {0, 0}, {120, 120});
    icon->transform()->SetLocalScale({kTabIconScale, kTabIconScale, 1});

    auto* tab = go->AddComponent<ItemGroupButton>();
    tab->chooseModelSceneScript = script;
    tab->selfButton = button;
    tab->selfImage = image;
    tab->iconImage = icon;
    tab->groupIndex = index;
    tab->activeSprite = widgets::LoadSpriteOrNull("UI/TabActive");
    tab->deactiveSprite = widgets::LoadSpriteOrNull("UI/TabInactive");
    const TabKinds& kinds = kTabKinds[size_t(index)];
    const std::array<std::pair<CharacterType, std::optional<ResourceItemType>>, 2> perChild = {
        {{CharacterType::babyBoy, kinds.boy}, {CharacterType::babyGirl, kinds.girl}}};
    for (const auto& [child, kind] : perChild) {
        if (!kind) continue;
        tab->clothesItemTypeDict[child] = *kind;
        tab->activeIconSpriteDict[child] = widgets::LoadSpriteOrNull(TabIcon(*kind, true));
        tab->deactiveIconSpriteDict[child] = widgets::LoadSpriteOrNull(TabIcon(*kind, false));
    }
    for (int chosen = 0; chosen < kTabCount; ++chosen)
        tab->positionList.push_back(
            {kFirstTabX + kTabStep * float(index), kTabY + (chosen == index ? kChosenTabRise : 0)});
    // Until the first pick: the plain look.
    image->SetSprite(tab->deactiveSprite);
    go->SetActive(true);
    return tab;
}

/// The list of garments on the book's page, wired to the scene script.
void BuildList(eng::Transform* book, ChooseModelSceneScript* script) {
    eng::GameObject* go = eng::GameObject::CreateUI("ItemList", book);
    eng::RectTransform* rt = go->rectTransform();
    rt->SetAnchoredPosition(kListOffset);
    rt->SetSizeDelta(kPageSize * (1.0f / kListScale));
    go->transform()->SetLocalScale({kListScale, kListScale, 1});
    // A clear backdrop, so a drag that starts between cells still moves the list.
    auto* catcher = go->AddComponent<eng::UIImage>();
    catcher->SetColor({1, 1, 1, 0});
    auto* list = go->AddComponent<eng::ScrollList>();
    list->direction = eng::ScrollListDirection::Vertical;
    auto* scroller = go->AddComponent<ItemScroller>();
    scroller->listMemberScroller = list;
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
    eng::Camera* camera = widgets::AddMainCamera(kRoomFallback);
    widgets::AddCameraBackdrop(camera, "Scenes/ChooseModel/Backdrop", kRoomFallback, kBackdropOrder);
    eng::Transform* shadow = BuildShadow();

    eng::GameObject* canvas = widgets::CreateCanvas("Canvas");
    eng::Transform* root = canvas->transform();
    auto* script = eng::GameObject::Create("ChooseModelSceneScript")->AddComponent<ChooseModelSceneScript>();
    script->shadowOfCharacter = shadow;

    // The tabs first, so the book's top edge covers their lower part.
    eng::GameObject* tabs = eng::GameObject::CreateUI("Tabs", root);
    tabs->rectTransform()->StretchToParent();
    for (int i = 0; i < kTabCount; ++i)
        script->groupButtons.push_back(BuildTab(tabs->transform(), script, i));

    eng::UIImage* book = widgets::AddImage(root, "Book", "Scenes/ChooseModel/Book", kBookPosition, kBookSize,
                                           widgets::kCream, {1, 0.5f});
    book->transform()->SetLocalScale({kBookScale, kBookScale, 1});
    script->bookRectTrans = book->rectTransform();
    BuildList(book->transform(), script);
    // The first visit's hand over the list; the first press on a garment hides it.
    eng::Transform* listHand = HandPointer::Create(book->transform(), "ListHand", kListHandFingertip);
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
