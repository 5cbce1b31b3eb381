/*
 * The scene's flat list of entries is cut into rows, and the scrolling list then asks for one row
 * at a time, which fills a reused row view and its cells. A tap travels the other way: the cell
 * calls ChooseItem, which moves the chosen flag between entries and raises OnChosenItem, and each
 * subscribed cell compares the announced place with its own to pick its background. Rows and cells
 * share the entry objects, so a cell refilled after scrolling still finds the right flag.
 * SetLayout belongs before LoadItemList, because the row gap reaches the list only during a load.
 */
#include "game/wardrobe/ward_robe_item_scroller.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/character/char_scripts.h"
#include "game/core/game_manager.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/core/sound_controller.h"
#include "game/ui/scene_widgets.h"
#include "game/wardrobe/ward_robe_scene_script.h"

namespace game {
namespace {

// Limit for the icon's longer side, 22 units less than a 172-unit cell so that the background
// stays visible around it.
constexpr float kIconMaxSize = 150;
constexpr eng::Vec2 kBadgePosition{-30, -30};
constexpr eng::Vec2 kLabelSize{80, 44};
constexpr int kLabelFontSize = 30;
/// Entries still to download carry this badge (wardrobe entries are all on the device).
constexpr const char* kDownloadBadge = "UI/Icons/Store";
constexpr const char* kPlaceholderPicture = "Scenes/WardRobe/Placeholder";
// Tint used only when neither the entry's icon nor the placeholder picture is available.
constexpr eng::Color kPlaceholder{0.85f, 0.80f, 0.90f, 1};

} // namespace

// ---- the list ----

void WardRobeItemScroller::Start() {
    EnsureSource();
}

void WardRobeItemScroller::OnDestroy() {
    // The list holds a pointer to this object as its data source, so it is cleared before the
    // object goes. The check leaves a source set by someone else in place.
    if (eng::ScrollList* list = listMemberScroller.get())
        if (list->dataSource() == this) list->SetDataSource(nullptr);
}

void WardRobeItemScroller::EnsureSource() {
    eng::ScrollList* list = listMemberScroller.get();
    // Returning early when this is already the source lets Start and LoadItemList both call here,
    // in either order, without registering the row view twice.
    if (!list || list->dataSource() == this) return;
    list->SetDataSource(this);
    list->RegisterRowView(kRowViewId, [](eng::Transform* parent) { return WardRobeItemRowView::Build(parent); });
}

void WardRobeItemScroller::SetLayout(eng::Vec2 cellSize, eng::Vec2 spacing, float paddingTop, float paddingBottom) {
    // Only stored here; LoadItemList copies it to the list, whereas the paddings below are written
    // to the list at once.
    spacingHeight = spacing.y;
    if (eng::ScrollList* list = listMemberScroller.get()) {
        list->paddingTop = paddingTop;
        list->paddingBottom = paddingBottom;
    }
    cellViewHeight = cellSize.y;
    cellViewSize = cellSize;
    spacingWidth = spacing.x;
}

void WardRobeItemScroller::LoadItemList() {
    _data.clear();
    // With -1 in both indices, ChooseItem finds no previous entry to clear if nothing in the new
    // data is marked.
    currentChosenItemRowIndex = -1;
    currentChosenItemElementIndex = -1;
    currentItemData = InventoryRowData{};
    currentDataCount = 0;
    if (WardRobeSceneScript* scene = popupController.get())
        for (const auto& entry : scene->clothesItemDataList) {
            // currentDataCount is the column the next entry will take, and column 0 opens a new
            // row. Seven entries make rows of 3, 3 and 1 and leave the count at 1.
            if (currentDataCount == 0) _data.emplace_back();
            _data.back().dataList.push_back(entry);
            // The chosen place is recovered from the entry's own flag, so the selection survives a
            // rebuild even when the entry has moved to another row.
            if (entry->IsCurrentChosen) {
                currentChosenItemRowIndex = int(_data.size()) - 1;
                currentChosenItemElementIndex = currentDataCount;
            }
            currentDataCount = (currentDataCount + 1) % kCellsPerRow;
        }
    if (eng::ScrollList* list = listMemberScroller.get()) {
        // Start may not have run yet, so the source is set before the reload asks for rows.
        EnsureSource();
        list->spacing = spacingHeight;
        list->ReloadData(0);
    }
}

void WardRobeItemScroller::ChooseItem(int rowIndex, int elementIndex) {
    // Gives null for any place outside the rows, including the initial -1, so both lookups below
    // can be made without further checks.
    auto at = [this](int row, int element) -> InventoryItemData* {
        if (row < 0 || row >= int(_data.size())) return nullptr;
        const auto& cells = _data[size_t(row)].dataList;
        return element >= 0 && element < int(cells.size()) ? cells[size_t(element)].get() : nullptr;
    };
    // Clearing comes before setting, so choosing the same cell twice leaves it marked.
    if (InventoryItemData* previous = at(currentChosenItemRowIndex, currentChosenItemElementIndex))
        previous->IsCurrentChosen = false;
    currentChosenItemRowIndex = rowIndex;
    currentChosenItemElementIndex = elementIndex;
    if (InventoryItemData* chosen = at(rowIndex, elementIndex)) chosen->IsCurrentChosen = true;
    // Raised last, when indices and flags already agree. It is raised for a place outside the rows
    // too.
    OnChosenItem.Invoke(rowIndex, elementIndex);
}

void WardRobeItemScroller::EnableDragging() {
    if (eng::ScrollList* list = listMemberScroller.get()) list->SetDragging(true);
}

void WardRobeItemScroller::DisableDragging() {
    if (eng::ScrollList* list = listMemberScroller.get()) list->SetDragging(false);
}

eng::GameObject* WardRobeItemScroller::GetRowView(eng::ScrollList& list, int row) {
    eng::GameObject* view = list.DequeueRowView(kRowViewId);
    // For a row outside the data the view is returned as it came, without being filled.
    if (!view || row < 0 || row >= int(_data.size())) return view;
    if (auto* rowView = view->GetComponent<WardRobeItemRowView>())
        rowView->SetData(_data[size_t(row)].dataList, popupController.get(), this, row, cellViewSize, spacingWidth);
    return view;
}

// ---- a row ----

void WardRobeItemRowView::SetData(const std::vector<std::shared_ptr<InventoryItemData>>& itemDataList,
                                  WardRobeSceneScript* PopupController, WardRobeItemScroller* Scroller, int RowIndex,
                                  eng::Vec2 cellSize, float spacingWidth) {
    // The loop runs over the cells, not the entries: a reused row may have shown three entries
    // before, and in a shorter row the surplus cells must be switched off.
    for (int e = 0; e < int(itemList.size()); ++e) {
        WardRobeItemCellView* cell = itemList[size_t(e)].get();
        if (!cell) continue;
        eng::GameObject* go = cell->gameObject();
        if (e >= int(itemDataList.size())) {
            go->SetActive(false);
            continue;
        }
        // Activation precedes the cell's SetData, which subscribes to the scroller only while the
        // cell is active in the hierarchy.
        go->SetActive(true);
        cell->SetData(itemDataList[size_t(e)], PopupController, Scroller, RowIndex, e);
        go->rectTransform()->SetSizeDelta(cellSize);
        // The factor e - 1 puts the middle cell at 0, which centres a row of exactly three; a
        // 100-unit cell with a gap of 20 gives -120, 0 and 120.
        go->rectTransform()->SetAnchoredPosition({(cellSize.x + spacingWidth) * float(e - 1), 0});
    }
}

eng::GameObject* WardRobeItemRowView::Build(eng::Transform* parent) {
    eng::GameObject* row = eng::GameObject::CreateUI("WardRobeRow", parent);
    auto* view = row->AddComponent<WardRobeItemRowView>();
    // Uses the same constant that LoadItemList fills rows by, so every entry of a full row has a
    // cell.
    for (int e = 0; e < WardRobeItemScroller::kCellsPerRow; ++e)
        view->itemList.emplace_back(WardRobeItemCellView::Build(row->transform()));
    return row;
}

// ---- a cell ----

std::string WardRobeItemCellView::CellNameOf(const InventoryItemData& entry) {
    if (entry.IsUserCustomItem) return "MyClothes_" + std::to_string(entry.ItemIndex);
    std::string name = entry.ItemName;
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

std::string WardRobeItemCellView::LabelOf(const InventoryItemData& entry) {
    // Keeps what stands before the first underscore: "12_shirt" gives "12". Without an underscore
    // find returns npos and the whole name is used.
    if (entry.IsUserCustomItem) return entry.ItemName.substr(0, entry.ItemName.find('_'));
    return "x" + std::to_string(entry.ItemIndexForCharacter);
}

void WardRobeItemCellView::SetData(std::shared_ptr<InventoryItemData> ItemData, WardRobeSceneScript* PopupController,
                                   WardRobeItemScroller* Scroller, int RowIndex, int ElementIndex) {
    itemData = std::move(ItemData);
    popupController = PopupController;
    rowIndex = RowIndex;
    elementIndex = ElementIndex;
    // The first scroller given is kept on later fills, unlike the scene and the place, which are
    // replaced each time.
    if (!scroller) scroller = Scroller;
    // On a cell's first fill OnEnable may have run before the scroller was known, so the
    // subscription is made up for here. An inactive cell gets it from OnEnable later.
    if (gameObject()->activeInHierarchy()) Subscribe();
    if (!itemData) return;
    if (eng::Text* label = itemIndexText.get()) label->SetText(LabelOf(*itemData));
    if (eng::RawImage* icon = itemIcon.get()) {
        // An icon that could not be read shows a soft placeholder: the cell can still be picked and deleted.
        if (!itemData->ToolTexture && !placeholderTexture)
            placeholderTexture = eng::Resources::LoadTexture(kPlaceholderPicture);
        // Null only if both pictures are missing; the cell then shows a tinted 150-unit square.
        const std::shared_ptr<eng::Texture>& texture =
            itemData->ToolTexture ? itemData->ToolTexture : placeholderTexture;
        icon->SetTexture(texture);
        icon->SetColor(texture ? widgets::kWhite : kPlaceholder);
        const float w = texture ? float(texture->width()) : kIconMaxSize;
        const float h = texture ? float(texture->height()) : kIconMaxSize;
        // Fits the longer side to 150 and keeps the proportions: 300 x 200 is halved to 150 x 100,
        // and 75 x 50 is doubled to the same size. The floor of 1 avoids dividing by zero.
        const float scale = kIconMaxSize / std::max({w, h, 1.0f});
        icon->rectTransform()->SetSizeDelta({w * scale, h * scale});
    }
    // Redraws the background from the entry's flag, since a reused cell still shows the state of
    // its last entry. An unmarked entry passes -1, which cannot match a filled cell because its
    // indices start at 0.
    OnChosenItem(itemData->IsCurrentChosen ? RowIndex : -1, itemData->IsCurrentChosen ? ElementIndex : -1);
    gameObject()->name = CellNameOf(*itemData);
    if (eng::GameObject* badge = newGO.get()) badge->SetActive(false);
    if (eng::UIImage* badge = badgeImage.get()) {
        const bool show = itemData->CachedState != CacheStateEnum::HasCache;
        badge->gameObject()->SetActive(show);
        if (show) {
            // Loaded on first need and then kept by the cell for later fills.
            if (!downloadIconSprite) downloadIconSprite = widgets::LoadSpriteOrNull(kDownloadBadge);
            badge->SetSprite(downloadIconSprite);
            badge->rectTransform()->SetAnchoredPosition(kBadgePosition);
        }
    }
}

void WardRobeItemCellView::OnChosenItem(int RowIndex, int ElementIndex) {
    if (eng::UIImage* bg = selectedBG.get())
        bg->SetSprite(RowIndex == rowIndex && ElementIndex == elementIndex ? selectedSprite : unselectedSprite);
}

void WardRobeItemCellView::OnClickMemberCell() {
    WardRobeSceneScript* scene = popupController.get();
    if (!scene || !itemData) return;
    if (itemData->IsUserCustomItem)
        scene->ShowTrashItem(itemData->ItemIndex);
    else
        scene->HideTrashItem(itemData->ItemIndex);
    if (QuillButtonFlowController* hub = QuillButtonFlowController::instance)
        hub->SetTutorialStepDone(itemData->ToolType);
    // The tutorial calls come before the cache state is examined, so a tap that ends below for
    // lack of a network still counts for them.
    scene->FinishTutorial();
    // An entry on the device moves the mark and goes on to the scene. One not cached needs a
    // connection and goes to the scene without moving the mark. In any other state the tap ends
    // here.
    if (itemData->CachedState == CacheStateEnum::HasCache) {
        SoundController::Play(TypeSound::select_item_quan_ao);
        if (WardRobeItemScroller* list = scroller.get()) list->ChooseItem(rowIndex, elementIndex);
    } else if (itemData->CachedState == CacheStateEnum::NotCache) {
        if (!GameManager::IsInternetConnection()) {
            if (GameManager* manager = GameManager::instance)
                manager->ShowErrorPopup("Error", "Please check your network connection !!!");
            return;
        }
        SoundController::Play(TypeSound::select_item_quan_ao);
    } else {
        return;
    }
    if (CharScripts* characters = CharScripts::instance) characters->PlayAnimWhenChangeClothes();
    scene->ClickButtonItemClothes(itemData);
}

void WardRobeItemCellView::Subscribe() {
    WardRobeItemScroller* list = scroller.get();
    // SetData and OnEnable both call this, so a repeat must do nothing: a second subscription
    // would overwrite the token needed to remove the first.
    if (!list || subscribedTo_.get() == list) return;
    // The token belongs to the old scroller's event, so it is used there before being replaced.
    if (WardRobeItemScroller* old = subscribedTo_.get()) old->OnChosenItem.Unsubscribe(chosenToken_);
    chosenToken_ = list->OnChosenItem.Subscribe(this, [this](int r, int e) { OnChosenItem(r, e); });
    subscribedTo_ = list;
}

void WardRobeItemCellView::Start() {
    // The click handler is added here and not in OnEnable, which would add another one each time a
    // reused cell is switched back on.
    if (eng::Button* button = selfButton.get())
        clickToken_ = button->onClick.Subscribe(this, [this] { OnClickMemberCell(); });
}

void WardRobeItemCellView::OnEnable() {
    Subscribe();
}

void WardRobeItemCellView::OnDisable() {
    if (WardRobeItemScroller* old = subscribedTo_.get()) old->OnChosenItem.Unsubscribe(chosenToken_);
    // Without this reset the guard in Subscribe would take the cell for still subscribed when it
    // is enabled again, and it would miss later choices.
    subscribedTo_ = nullptr;
}

WardRobeItemCellView* WardRobeItemCellView::Build(eng::Transform* parent) {
    eng::GameObject* go = eng::GameObject::CreateUI("WardRobeCell", parent);
    // A starting size only; the row's SetData replaces it with the size given to SetLayout.
    go->rectTransform()->SetSizeDelta({172, 172});
    auto* cell = go->AddComponent<WardRobeItemCellView>();
    cell->selectedSprite = widgets::LoadSpriteOrNull("Scenes/WardRobe/CellChosen");
    cell->unselectedSprite = widgets::LoadSpriteOrNull("Scenes/WardRobe/Cell");
    auto* bg = go->AddComponent<eng::UIImage>();
    bg->SetSprite(cell->unselectedSprite);
    cell->selectedBG = bg;
    auto* button = go->AddComponent<eng::Button>();
    // The button and the selection share this one image, so OnChosenItem changes the sprite of the
    // graphic the button targets.
    button->targetGraphic = bg;
    cell->selfButton = button;
    eng::GameObject* iconGo = eng::GameObject::CreateUI("Icon", go->transform());
    auto* icon = iconGo->AddComponent<eng::RawImage>();
    // The icon lies over the button's graphic and must let taps through to it.
    icon->SetRaycastTarget(false);
    cell->itemIcon = icon;
    cell->itemIndexText = widgets::AddLabel(go->transform(), "Label", "", {-50, -62}, kLabelSize, kLabelFontSize);
    eng::UIImage* badge =
        widgets::AddImage(go->transform(), "Badge", "", kBadgePosition, {48, 48}, widgets::kWhite, {1, 1});
    // Hidden until SetData meets an entry that is not on the device.
    badge->gameObject()->SetActive(false);
    cell->badgeImage = badge;
    return cell;
}

} // namespace game
