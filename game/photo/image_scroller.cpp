/*
 * Lays the gallery's photos out as a scrolling grid of framed thumbnails. ImageScroller cuts the
 * gallery's imageDataList into rows and acts as the scroll list's data source; GetRowView fills a
 * recycled ImageRowView, which passes one entry to each of its cells. The entries are shared with
 * the gallery, so a change made there appears at the next refresh without rebuilding the rows. A
 * tapped cell goes through ChooseItem, whose event repaints the listening cells, and then asks the
 * gallery to show the photo.
 */
#include "game/photo/image_scroller.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_image.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/core/sound_controller.h"
#include "game/photo/gallery_scene_script.h"
#include "game/ui/scene_widgets.h"

namespace game {
namespace {

/// A thumbnail is the small photo (243 x 180) under its frame's icon (275 x 211), a little above the
/// cell's centre so the chosen cell's rim shows evenly.
constexpr eng::Vec2 kThumbSize{243, 180};
constexpr eng::Vec2 kFrameIconSize{275, 211};
// In the gallery's 320 x 240 cell this leaves 8 at each side and 4 above and below. That margin is
// the only gap between neighbours, as the grid is laid out without spacing.
constexpr eng::Vec2 kCellBackSize{304, 232};
constexpr const char* kCellPicture = "Scenes/Gallery/Cell";
constexpr const char* kCellChosenPicture = "Scenes/Gallery/CellChosen";

} // namespace

// ---- the grid ----

void ImageScroller::Start() {
    EnsureSource();
}

void ImageScroller::OnDestroy() {
    if (eng::ScrollList* list = listMemberScroller.get())
        if (list->dataSource() == this) list->SetDataSource(nullptr);
}

void ImageScroller::EnsureSource() {
    eng::ScrollList* list = listMemberScroller.get();
    // Repeated calls do nothing, so loading and refreshing can call this without depending on
    // Start having run.
    if (!list || list->dataSource() == this) return;
    list->SetDataSource(this);
    // Copied at registration, so later changes to cellsPerRow do not reach the rows. LoadItemList
    // should not be given more photos per row than this, because ImageRowView::SetData shows no
    // more entries than it has cells.
    const int slots = cellsPerRow;
    list->RegisterRowView(kRowViewId, [slots](eng::Transform* parent) { return ImageRowView::Build(parent, slots); });
}

void ImageScroller::SetLayout(eng::Vec2 cellSize, eng::Vec2 spacing, float paddingTop, float paddingBottom,
                              float paddingRight, float paddingLeft) {
    eng::ScrollList* list = listMemberScroller.get();
    if (list) {
        list->paddingTop = paddingTop;
        list->paddingBottom = paddingBottom;
        list->paddingRight = paddingRight;
        list->paddingLeft = paddingLeft;
    }
    spacingHeight = spacing.y;
    spacingWidth = spacing.x;
    cellViewSize = cellSize;
    const bool horizontal = list && list->direction == eng::ScrollListDirection::Horizontal;
    // This is the size along the scroll direction: for a 320 x 240 cell it is 240 in a vertical
    // list and 320 in a horizontal one.
    cellViewHeight = horizontal ? cellSize.x : cellSize.y;
}

void ImageScroller::LoadItemList(int photosPerRow) {
    // At least 1, because the count is used as a divisor below.
    photosPerRow = std::max(1, photosPerRow);
    _data.clear();
    currentChosenItemRowIndex = -1;
    currentChosenItemElementIndex = -1;
    int inRow = 0;
    if (GallerySceneScript* gallery = popupController.get())
        for (const auto& entry : gallery->imageDataList) {
            // A new row starts whenever inRow has wrapped to 0: five photos at two per row give
            // rows of 2, 2 and 1.
            if (inRow == 0) _data.emplace_back();
            _data.back().dataList.push_back(entry);
            // The choice is rebuilt from the marks on the entries, so it survives a reload even
            // when the photo has moved to another cell.
            if (entry->IsCurrentChosen) {
                currentChosenItemRowIndex = int(_data.size()) - 1;
                currentChosenItemElementIndex = inRow;
            }
            inRow = (inRow + 1) % photosPerRow;
        }
    if (eng::ScrollList* list = listMemberScroller.get()) {
        EnsureSource();
        list->ReloadData(0);
        list->spacing = spacingHeight;
    }
}

void ImageScroller::JumpToFirst() {
    if (eng::ScrollList* list = listMemberScroller.get()) list->JumpToRow(0);
}

void ImageScroller::ChooseItem(int rowIndex, int elementIndex) {
    // Gives null for a position outside the rows, so the -1, -1 of no choice and positions left
    // from a longer list need no checks of their own.
    auto at = [this](int row, int element) -> ImageItemData* {
        if (row < 0 || row >= int(_data.size())) return nullptr;
        const auto& cells = _data[size_t(row)].dataList;
        return element >= 0 && element < int(cells.size()) ? cells[size_t(element)].get() : nullptr;
    };
    if (ImageItemData* previous = at(currentChosenItemRowIndex, currentChosenItemElementIndex))
        previous->IsCurrentChosen = false;
    currentChosenItemRowIndex = rowIndex;
    currentChosenItemElementIndex = elementIndex;
    if (ImageItemData* chosen = at(rowIndex, elementIndex)) chosen->IsCurrentChosen = true;
    // The event repaints the cells that are listening now, while the mark set above serves cells
    // filled later by scrolling. Both are needed to keep the chosen rim right.
    OnChosenItem.Invoke(rowIndex, elementIndex);
}

void ImageScroller::ReloadDataNoChangePos() {
    if (eng::ScrollList* list = listMemberScroller.get()) {
        EnsureSource();
        list->RefreshLayout();
    }
}

eng::GameObject* ImageScroller::GetRowView(eng::ScrollList& list, int row) {
    eng::GameObject* view = list.DequeueRowView(kRowViewId);
    // A row number outside the data returns the view without filling it.
    if (!view || row < 0 || row >= int(_data.size())) return view;
    if (auto* rowView = view->GetComponent<ImageRowView>())
        rowView->SetData(_data[size_t(row)].dataList, popupController.get(), this, row, cellViewSize, spacingWidth);
    return view;
}

// ---- a row ----

void ImageRowView::SetData(const std::vector<std::shared_ptr<ImageItemData>>& entries, GallerySceneScript* owner,
                           ImageScroller* list, int row, eng::Vec2 cellSize, float spacingWidth) {
    rowIndex = row;
    const int slots = int(itemList.size());
    const float step = cellSize.x + spacingWidth;
    // Centres the slots on the row: two slots 320 wide stand at -160 and 160, three at -320, 0 and
    // 320. The slot count is used, not the entry count, so a single photo in the last row stays at
    // the left.
    const float first = -(float(slots) - 1) * 0.5f;
    for (int e = 0; e < slots; ++e) {
        ImageCellView* cell = itemList[size_t(e)].get();
        if (!cell) continue;
        eng::GameObject* go = cell->gameObject();
        // A recycled row may have shown more photos before, so cells without an entry are hidden.
        if (e >= int(entries.size())) {
            if (go->activeSelf()) go->SetActive(false);
            continue;
        }
        // Activated before it is filled, because ImageCellView::SetData subscribes only a cell
        // that is active in the hierarchy.
        if (!go->activeSelf()) go->SetActive(true);
        cell->SetData(entries[size_t(e)], owner, list, row, e, cellSize);
        go->rectTransform()->SetAnchoredPosition({step * (float(e) + first), 0});
    }
}

eng::GameObject* ImageRowView::Build(eng::Transform* parent, int slots) {
    eng::GameObject* row = eng::GameObject::CreateUI("ImageRow", parent);
    auto* view = row->AddComponent<ImageRowView>();
    for (int e = 0; e < slots; ++e)
        view->itemList.emplace_back(ImageCellView::Build(row->transform()));
    return row;
}

// ---- a thumbnail ----

void ImageCellView::SetData(std::shared_ptr<ImageItemData> entry, GallerySceneScript* owner, ImageScroller* list,
                            int row, int element, eng::Vec2 cellSize) {
    data = std::move(entry);
    gallery = owner;
    rowIndex = row;
    elementIndex = element;
    if (!scroller) scroller = list;
    // A cell enabled before it had a scroller could not subscribe in OnEnable, so it does so here.
    // An inactive cell is left to OnEnable.
    if (gameObject()->activeInHierarchy()) Subscribe();
    gameObject()->rectTransform()->SetSizeDelta(cellSize);
    if (!data) return;
    if (eng::RawImage* icon = itemIcon.get()) icon->SetTexture(data->ImageTex);
    if (eng::UIImage* frame = frameIcon.get()) {
        // The none entry's picture stands for "no frame": the photo shows bare.
        const bool framed = data->FrameSprite && !(owner && data->FrameSprite == owner->textureNoneSprite);
        frame->SetSprite(framed ? data->FrameSprite : nullptr);
        frame->SetEnabled(framed);
    }
    gameObject()->name = data->ItemName;
    if (eng::UIImage* bg = selectedBG.get()) bg->SetSprite(data->IsCurrentChosen ? selectedSprite : unselectedSprite);
}

void ImageCellView::OnChosenItem(int row, int element) {
    // Each listening cell compares the position with its own, so the cell chosen before loses its
    // rim without anyone having to remember it.
    if (eng::UIImage* bg = selectedBG.get())
        bg->SetSprite(row == rowIndex && element == elementIndex ? selectedSprite : unselectedSprite);
}

void ImageCellView::OnClickCell() {
    GallerySceneScript* owner = gallery.get();
    if (!owner || !data) return;
    SoundController::Play(TypeSound::stiker_and_item);
    if (QuillButtonFlowController* hub = QuillButtonFlowController::instance) hub->SetTutorialStepDone(data->ToolType);
    owner->FinishTutorial();
    owner->SaveLastInteractItemState(data->ItemIndex);
    // The grid takes a position and the gallery a flat index: with two photos per row, row 1,
    // element 0 is photo 2.
    if (ImageScroller* list = scroller.get()) list->ChooseItem(rowIndex, elementIndex);
    owner->ShowImage(data->ItemIndex);
    if (clickSound)
        if (SoundController* sounds = SoundController::instance) sounds->PlaySoundEffect(clickSound);
}

void ImageCellView::Subscribe() {
    ImageScroller* list = scroller.get();
    // Does nothing without a scroller or when already subscribed to it, so SetData and OnEnable
    // can both call this without doubling the handler.
    if (!list || subscribedTo_.get() == list) return;
    if (ImageScroller* old = subscribedTo_.get()) old->OnChosenItem.Unsubscribe(chosenToken_);
    chosenToken_ = list->OnChosenItem.Subscribe(this, [this](int r, int e) { OnChosenItem(r, e); });
    subscribedTo_ = list;
}

void ImageCellView::Start() {
    // The handler reads the cell's gallery and data when tapped, so a recycled cell acts for the
    // photo it shows at that moment.
    if (eng::Button* button = selfButton.get()) button->onClick.Subscribe(this, [this] { OnClickCell(); });
}

void ImageCellView::OnEnable() {
    Subscribe();
}

void ImageCellView::OnDisable() {
    if (ImageScroller* old = subscribedTo_.get()) old->OnChosenItem.Unsubscribe(chosenToken_);
    // Forgotten as well as unsubscribed, otherwise Subscribe would take the cell as still
    // listening when it is enabled again.
    subscribedTo_ = nullptr;
}

ImageCellView* ImageCellView::Build(eng::Transform* parent) {
    eng::GameObject* go = eng::GameObject::CreateUI("ImageCell", parent);
    auto* cell = go->AddComponent<ImageCellView>();
    cell->selectedSprite = widgets::LoadSpriteOrNull(kCellChosenPicture);
    cell->unselectedSprite = widgets::LoadSpriteOrNull(kCellPicture);
    // The cell's own rectangle takes the taps; its picture sits inside it.
    auto* hit = go->AddComponent<eng::UIImage>();
    // Fully transparent, so it is not seen. The mount, photo and frame added below switch off
    // their raycasts, which leaves this image to receive the tap.
    hit->SetColor({1, 1, 1, 0});
    auto* button = go->AddComponent<eng::Button>();
    button->targetGraphic = hit;
    cell->selfButton = button;
    eng::UIImage* bg = widgets::AddImage(go->transform(), "Mount", kCellPicture, {}, kCellBackSize, widgets::kCream);
    bg->SetRaycastTarget(false);
    cell->selectedBG = bg;
    eng::GameObject* iconGo = eng::GameObject::CreateUI("Photo", go->transform());
    iconGo->rectTransform()->SetSizeDelta(kThumbSize);
    auto* icon = iconGo->AddComponent<eng::RawImage>();
    icon->SetRaycastTarget(false);
    cell->itemIcon = icon;
    eng::UIImage* frame = widgets::AddImage(go->transform(), "Frame", "", {}, kFrameIconSize, widgets::kWhite);
    frame->SetRaycastTarget(false);
    // Stays off until SetData finds a frame other than the none picture.
    frame->SetEnabled(false);
    cell->frameIcon = frame;
    return cell;
}

} // namespace game
