/*
 * Turns the owner's flat entry list into rows and serves them to the recycling list on demand.
 * LoadItemList cuts the rows and reloads the list, which then asks GetRowView for each row it
 * needs; the jump, drag and position methods only talk to the list. Rows share their entries with
 * the owner through shared pointers, so a mark set by ChooseItem is seen on both sides and
 * survives the next load. The list, the row factory and the layout have to be set before the first
 * load.
 */
#include "game/items/item_scroller.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "game/core/sound_controller.h"
#include "game/items/item_row_view.h"
#include "game/items/scene_script_with_item_list.h"

namespace game {
namespace {

/// JumpToLastInteractItem counts in rows of three whatever the per-row count, and keeps two rows above.
constexpr int kJumpRowWidth = 3;
constexpr int kJumpLeadRows = 2;

} // namespace

void ItemScroller::Start() {
    EnsureSource();
}

// Detaches only while this is still the data source, so a list that has since been given another
// source keeps it.
void ItemScroller::OnDestroy() {
    if (eng::ScrollList* list = listMemberScroller.get())
        if (list->dataSource() == this) list->SetDataSource(nullptr);
}

// Can be called repeatedly: it binds only when the list has changed or has another source. The row
// factory is registered at that moment alone, so it must be set before the first binding; a
// factory assigned later is not picked up until the list is bound again. Returns false without a
// list.
bool ItemScroller::EnsureSource() {
    eng::ScrollList* list = listMemberScroller.get();
    if (!list) return false;
    if (boundList_.get() != list || list->dataSource() != this) {
        list->SetDataSource(this);
        if (itemInventoryCellView) list->RegisterRowView(kRowViewId, itemInventoryCellView);
        boundList_ = list;
    }
    return true;
}

void ItemScroller::SetLayout(eng::Vec2 CellSize, eng::Vec2 Spacing, float PaddingTop, float PaddingBottom,
                             float PaddingRight, float PaddingLeft) {
    eng::ScrollList* list = listMemberScroller.get();
    if (list) {
        list->paddingTop = PaddingTop;
        list->paddingBottom = PaddingBottom;
        list->paddingRight = PaddingRight;
        list->paddingLeft = PaddingLeft;
    }
    // These values are kept even without a list, while the paddings are then dropped. The row gap
    // reaches the list only at the next LoadItemList.
    spacingHeight = Spacing.y;
    cellViewSize = CellSize;
    spacingWidth = Spacing.x;
    const bool horizontal = list && list->direction == eng::ScrollListDirection::Horizontal;
    // A row's size is measured along the scroll direction, so a horizontal list takes the cell's
    // width. Without a list the height is used.
    cellViewHeight = horizontal ? CellSize.x : CellSize.y;
}

void ItemScroller::LoadItemList(int ItemPerRow) {
    // A count of 0 would never match the full-row test below and would put every entry into one
    // row.
    ItemPerRow = std::max(1, ItemPerRow);
    _data.clear();
    currentItemData = InventoryRowData{};
    // A short last row leaves this count above zero after a load, so it has to be reset before the
    // next one.
    currentDataCount = 0;
    currentChosenItemRowIndex = -1;
    currentChosenItemElementIndex = -1;
    if (SceneScriptWithItemList* owner = popupController.get()) {
        for (const auto& entry : owner->itemDataList) {
            if (currentDataCount == 0) {
                currentItemData = InventoryRowData{};
                currentItemData.dataList.reserve(size_t(ItemPerRow));
            }
            currentItemData.dataList.push_back(entry);
            // The row being filled is not in _data yet, so _data.size() is its index. With three
            // per row, entry 4 is met when one row is stored and one entry is in progress, giving
            // (1, 1).
            if (entry->IsCurrentChosen) { // a later chosen entry wins
                currentChosenItemRowIndex = int(_data.size());
                currentChosenItemElementIndex = currentDataCount;
            }
            if (++currentDataCount == ItemPerRow) {
                _data.push_back(std::move(currentItemData));
                currentItemData = InventoryRowData{};
                currentDataCount = 0;
            }
        }
        // Stores the short last row: seven entries at three per row become rows of 3, 3 and 1.
        if (currentDataCount > 0) {
            _data.push_back(std::move(currentItemData));
            currentItemData = InventoryRowData{};
        }
    }
    if (eng::ScrollList* list = listMemberScroller.get()) {
        // The spacing and the data source must be in place before the reload, which lays the rows
        // out. This also runs without an owner, so the list is then emptied.
        list->spacing = spacingHeight;
        EnsureSource();
        list->ReloadData(0);
    }
}

void ItemScroller::ChooseItem(int RowIndex, int ElementIndex) {
    auto entryAt = [this](int row, int element) -> InventoryItemData* {
        if (row < 0 || row >= int(_data.size())) return nullptr;
        const auto& cells = _data[size_t(row)].dataList;
        return element >= 0 && element < int(cells.size()) ? cells[size_t(element)].get() : nullptr;
    };
    // The old mark is removed before the new one is set, so choosing the same cell again leaves it
    // marked. Positions outside the rows are skipped, so (-1, -1) clears the choice; the event is
    // raised even then. No row view is refreshed here.
    if (InventoryItemData* previous = entryAt(currentChosenItemRowIndex, currentChosenItemElementIndex))
        previous->IsCurrentChosen = false;
    currentChosenItemRowIndex = RowIndex;
    currentChosenItemElementIndex = ElementIndex;
    if (InventoryItemData* chosen = entryAt(RowIndex, ElementIndex)) chosen->IsCurrentChosen = true;
    OnChosenItem.Invoke(RowIndex, ElementIndex);
}

void ItemScroller::JumpToFirst() {
    if (eng::ScrollList* list = listMemberScroller.get()) list->JumpToRow(0);
}

void ItemScroller::JumpToLast() {
    if (eng::ScrollList* list = listMemberScroller.get()) list->JumpToRow(std::max(0, list->numberOfRows() - 1));
}

int ItemScroller::LastInteractRow(int b) {
    // Pads b up to a multiple of three. For b = 10, a is 2 and the result is 12 / 3 - 2 = 2;
    // positions 0 to 6 all give row 0.
    const int a = b % kJumpRowWidth == 0 ? 0 : kJumpRowWidth - b % kJumpRowWidth;
    return std::max(0, (a + b) / kJumpRowWidth - kJumpLeadRows);
}

void ItemScroller::JumpToLastInteractItem() {
    SceneScriptWithItemList* owner = popupController.get();
    eng::ScrollList* list = listMemberScroller.get();
    if (!owner || !list) return;
    auto last = owner->lastInteractItemIndexDict.find(owner->lastListItemType);
    if (last == owner->lastInteractItemIndexDict.end()) return;
    // The owner remembers a catalogue ItemIndex, not a list position, so the entry is searched
    // for. If it is not in the list, b stays 0 and the list goes to the top.
    int b = 0;
    for (int i = 0; i < int(owner->itemDataList.size()); ++i) {
        if (owner->itemDataList[size_t(i)]->ItemIndex == last->second) {
            b = i;
            break;
        }
    }
    list->JumpToRow(LastInteractRow(b));
}

void ItemScroller::JumpToIndex(int lastIndexItem, float lastOffsetItem, bool isImmediate) {
    (void)lastIndexItem;
    (void)isImmediate;
    if (SceneScriptWithItemList* owner = popupController.get()) {
        auto last = owner->lastInteractItemIndexDict.find(owner->lastListItemType);
        // Works once per pick: this call leaves the scroll position alone, and the next one,
        // finding -1, restores the offset.
        if (last != owner->lastInteractItemIndexDict.end() && last->second >= 0) {
            // The list was just placed on the last pick (JumpToLastInteractItem); that pick is used up.
            last->second = -1;
            return;
        }
    }
    ReloadData(lastOffsetItem);
}

void ItemScroller::ReloadData(float Offset) {
    if (eng::ScrollList* list = listMemberScroller.get()) {
        EnsureSource();
        list->ReloadData(Offset);
    }
}

int ItemScroller::GetItemIndex() const {
    eng::ScrollList* list = listMemberScroller.get();
    return list ? list->firstVisibleRow() : -1;
}

float ItemScroller::GetItemOffset() const {
    eng::ScrollList* list = listMemberScroller.get();
    return list ? list->normalizedPosition() : 0.0f;
}

void ItemScroller::DragForward() {
    SoundController::Play(TypeSound::button);
    if (eng::ScrollList* list = listMemberScroller.get()) list->SetVelocity(-velocity);
}

void ItemScroller::DragBack() {
    SoundController::Play(TypeSound::button);
    if (eng::ScrollList* list = listMemberScroller.get()) list->SetVelocity(velocity);
}

eng::GameObject* ItemScroller::GetRowView(eng::ScrollList& list, int row) {
    eng::GameObject* view = list.DequeueRowView(kRowViewId);
    if (!view) return nullptr;
    // A row outside the data returns the view with whatever it held before.
    if (row >= 0 && row < int(_data.size()))
        if (ItemRowView* rowView = view->GetComponent<ItemRowView>())
            rowView->SetData(_data[size_t(row)].dataList, this, popupController.get(), row, cellViewSize, spacingWidth);
    return view;
}

} // namespace game
