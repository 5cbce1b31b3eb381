// The gallery's layout (on the 1920 x 1080 reference canvas; wider screens get more room at the sides, taller
// ones above and below). The large view (the chosen photo under its frame, on a board) is centred in the room
// left of the panel, with the save, share and delete buttons under it; the photo grid and the frame
// list share one place on the right (anchored to the right edge: the shown one at x -20, the other off
// screen), with the two tabs above them; the two back buttons sit in the top-left corner (one shown).
#include <string>

#include "engine/assets/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_enums.h"
#include "game/items/item_cell_view.h"
#include "game/items/item_row_view.h"
#include "game/items/item_scroller.h"
#include "game/photo/gallery_buttons.h"
#include "game/photo/gallery_scene_script.h"
#include "game/ui/flow_menu_button.h"
#include "game/ui/hand_pointer.h"
#include "game/ui/scene_widgets.h"

namespace game {
namespace {

constexpr eng::Color kRoomFallback{0.97f, 0.92f, 0.86f, 1};

/// The large view: the frame picture (1040 x 800) shown at 0.78 on a board, centred in the room the panel
/// leaves on the left (the panel and its margin take 720 on the right: 360 left of the canvas's centre).
constexpr eng::Vec2 kViewCentre{-360, 10};
constexpr eng::Vec2 kFrameArtSize{1040, 800};
constexpr eng::Vec2 kPhotoSize{920, 680};
constexpr float kViewScale = 0.78f;
constexpr eng::Vec2 kBoardSize{880, 690};
/// The photo buttons in a row under the large view.
constexpr float kPhotoButtonY = -420;
constexpr float kPhotoButtonStep = 210;
constexpr float kPhotoButtonSize = 170;

/// The grid and the frame list: a panel anchored to the right edge, its right side at x -20 when shown.
constexpr eng::Vec2 kPanelSize{680, 860};
constexpr float kPanelY = -60;
constexpr float kListMargin = 10;
/// The tabs above the panel, from the panel's right side.
constexpr eng::Vec2 kTabSize{220, 130};
constexpr float kTabY = 455;
constexpr float kPhotoTabX = -480, kFrameTabX = -230;
/// Frame thumbnails (275 x 211) fit a 320 x 240 cell.
constexpr float kFrameIconMax = 280;

constexpr float kBackSize = 170;
constexpr eng::Vec2 kBackInset{120, -120};

eng::RectTransform* RightPanel(eng::Transform* parent, const std::string& name, float x) {
    eng::UIImage* panel =
        widgets::AddImage(parent, name, "Scenes/Gallery/Panel", {x, kPanelY}, kPanelSize, widgets::kCream, {1, 0.5f});
    eng::RectTransform* rect = panel->rectTransform();
    rect->SetPivot({1, 0.5f});
    rect->SetAnchoredPosition({x, kPanelY});
    return rect;
}

eng::ScrollList* AddList(eng::RectTransform* panel, const std::string& name) {
    eng::GameObject* go = eng::GameObject::CreateUI(name, panel);
    go->rectTransform()->SetSizeDelta(kPanelSize - eng::Vec2{2 * kListMargin, 2 * kListMargin});
    auto* catcher = go->AddComponent<eng::UIImage>(); // a drag between cells still moves the list
    catcher->SetColor({1, 1, 1, 0});
    auto* list = go->AddComponent<eng::ScrollList>();
    list->direction = eng::ScrollListDirection::Vertical;
    return list;
}

void BuildPhotoGrid(eng::Transform* root, GallerySceneScript* script) {
    eng::RectTransform* panel = RightPanel(root, "PhotoGrid", GallerySceneScript::kShownX);
    eng::ScrollList* list = AddList(panel, "PhotoList");
    auto* grid = list->gameObject()->AddComponent<ImageScroller>();
    grid->listMemberScroller = list;
    grid->popupController = script;
    grid->cellsPerRow = GallerySceneScript::kPhotosPerRow;
    script->imageScroller = grid;
    script->photoGridPanel = panel;
}

void BuildFrameList(eng::Transform* root, GallerySceneScript* script) {
    eng::RectTransform* panel = RightPanel(root, "FrameList", GallerySceneScript::kHiddenX);
    eng::ScrollList* list = AddList(panel, "FrameItems");
    auto* scroller = list->gameObject()->AddComponent<ItemScroller>();
    scroller->listMemberScroller = list;
    scroller->popupController = script;
    scroller->itemInventoryCellView = [](eng::Transform* parent) {
        return ItemRowView::Build(parent, GallerySceneScript::kPhotosPerRow, [](eng::Transform* row) {
            ItemCellView* cell = ItemCellView::Build(row);
            cell->iconMaxSize = kFrameIconMax;
            return cell;
        });
    };
    script->itemScroller = scroller;
    script->itemCellPerRow = GallerySceneScript::kPhotosPerRow;
    script->frameListPanel = panel;
    script->textureNoneSprite = widgets::LoadSpriteOrNull("Items/None");
    eng::Transform* hand = HandPointer::Create(panel, "FrameHand", {0, 0});
    hand->gameObject()->SetActive(false);
    script->handOnItem = hand->gameObject();
}

GalleryGroupButton* AddTab(eng::Transform* root, GallerySceneScript* script, const std::string& name, int group,
                           ResourceItemType kind, float x, const std::string& art) {
    eng::UIImage* image =
        widgets::AddImage(root, name, "Scenes/Gallery/" + art, {x, kTabY}, kTabSize, widgets::kCream, {1, 0.5f});
    image->SetRaycastTarget(true);
    auto* button = image->gameObject()->AddComponent<eng::Button>();
    auto* tab = image->gameObject()->AddComponent<GalleryGroupButton>();
    tab->sceneScript = script;
    tab->selfButton = button;
    tab->selfImage = image;
    tab->groupIndex = group;
    tab->resourceItemType = kind;
    tab->activeSprite = widgets::LoadSpriteOrNull("Scenes/Gallery/" + art + "On");
    tab->deactiveSprite = widgets::LoadSpriteOrNull("Scenes/Gallery/" + art);
    return tab;
}

void BuildLargeView(eng::Transform* root, GallerySceneScript* script) {
    eng::UIImage* board =
        widgets::AddImage(root, "ViewBoard", "Scenes/Gallery/Board", kViewCentre, kBoardSize, widgets::kCream);
    eng::GameObject* view = eng::GameObject::CreateUI("LargeView", board->transform());
    view->rectTransform()->SetSizeDelta(kPhotoSize * kViewScale);
    auto* photo = view->AddComponent<eng::RawImage>();
    photo->SetRaycastTarget(false);
    photo->SetEnabled(false);
    script->showRawImage = photo;
    eng::UIImage* frame = widgets::AddImage(board->transform(), "Frame", "", {}, kFrameArtSize * kViewScale);
    script->defaultFrame = widgets::LoadSpriteOrNull("Scenes/Gallery/DefaultFrame");
    frame->SetSprite(script->defaultFrame);
    script->frameImage = frame;
}

template <class T>
eng::Button* AddPhotoButton(eng::Transform* root, GallerySceneScript* script, const std::string& name, float dx) {
    FlowMenuButton* button = widgets::AddFlowButton(root, name, "Scenes/Gallery/" + name,
                                                    {kViewCentre.x + dx, kPhotoButtonY}, kPhotoButtonSize, {0.5f, 0.5f},
                                                    {0.96f, 0.55f, 0.42f, 1}, "", [script](eng::GameObject* go) {
                                                        auto* photoButton = go->AddComponent<T>();
                                                        photoButton->gallerySceneScript = script;
                                                        return photoButton;
                                                    });
    return button->selfButton.get();
}

void BuildBackButtons(eng::Transform* root, GallerySceneScript* script) {
    FlowMenuButton* back = widgets::AddFlowButton(root, "Back", "Scenes/Gallery/Back", kBackInset, kBackSize, {0, 1});
    back->selfButton->onClick.Subscribe(script, [script] { script->BtnBack(); });
    script->backButton = back->gameObject();
    FlowMenuButton* home =
        widgets::AddFlowButton(root, "BackToHome", "Scenes/Gallery/BackHome", kBackInset, kBackSize, {0, 1});
    home->UseChangeScene = true;
    home->targetScene = NameScene::HomeScene;
    home->gameObject()->SetActive(false);
    script->backButton_ToHomeScene = home->gameObject();
}

/// Everything of the gallery under `node` (a full-screen object), the script on `node` itself.
GallerySceneScript* BuildGalleryInto(eng::GameObject* node, bool insideStudio) {
    eng::Transform* root = node->transform();
    widgets::AddBackdrop(root, "Scenes/Gallery/Backdrop", kRoomFallback)->SetRaycastTarget(true);
    auto* script = node->AddComponent<GallerySceneScript>();
    script->insideStudio = insideStudio;
    BuildLargeView(root, script);
    BuildPhotoGrid(root, script);
    BuildFrameList(root, script);
    GalleryGroupButton* photos = AddTab(root, script, "PhotoTab", GallerySceneScript::kPhotoTab,
                                        ResourceItemType::Background, kPhotoTabX, "TabPhotos");
    photos->selfImage->SetSprite(photos->activeSprite); // the grid shows first
    GalleryGroupButton* frames = AddTab(root, script, "FrameTab", GallerySceneScript::kFrameTab,
                                        ResourceItemType::Frame, kFrameTabX, "TabFrames");
    script->frameButton = frames->selfButton;
    script->saveButton = AddPhotoButton<SaveImageButton>(root, script, "Save", -kPhotoButtonStep);
    script->shareButton = AddPhotoButton<ShareImageButton>(root, script, "Share", 0);
    script->deleteButton = AddPhotoButton<DeleteImageButton>(root, script, "Delete", kPhotoButtonStep);
    BuildBackButtons(root, script);
    return script;
}

} // namespace

eng::GameObject* BuildGalleryOverlay(eng::Transform* parent) {
    eng::GameObject* node = eng::GameObject::CreateUI("Gallery", parent);
    node->SetActive(false); // the script wakes when the studio first shows it
    node->rectTransform()->StretchToParent();
    BuildGalleryInto(node, true);
    return node;
}

void BuildGalleryScene(eng::Scene&) {
    eng::GameObject* canvas = widgets::CreateCanvas("Canvas");
    eng::GameObject* node = eng::GameObject::CreateUI("Gallery", canvas->transform());
    node->rectTransform()->StretchToParent();
    BuildGalleryInto(node, false);
}

} // namespace game
