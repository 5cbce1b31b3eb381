/*
 * Builds a row of cell slots once and refills it each time the row view is given other entries.
 * Build creates the cells; SetData then hands each cell its entry and its (row, slot) place,
 * positions it and shows it, or hides it when the row has no entry for that slot. Entries beyond
 * the slot count are ignored.
 */
#include "game/items/item_row_view.h"

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "game/items/item_cell_view.h"

namespace game {

void ItemRowView::SetData(const std::vector<std::shared_ptr<InventoryItemData>>& ItemDataList, ItemScroller* scroller,
                          SceneScriptWithItemList* PopupController, int RowIndex, eng::Vec2 CellSize,
                          float SpacingWidth) {
    const int slots = int(itemList.size());
    // Slots are placed around the row's centre whatever the row holds, so a short row stays left-aligned.
    const float step = CellSize.x + SpacingWidth;
    // Offset of slot 0 in steps: three slots give -1, so with a step of 228 the cells sit at x =
    // -228, 0 and 228.
    const float first = -(float(slots) - 1) * 0.5f;
    for (int e = 0; e < slots; ++e) {
        ItemCellView* cell = itemList[size_t(e)].get();
        if (!cell) continue;
        eng::GameObject* cellObject = cell->gameObject();
        if (e >= int(ItemDataList.size())) {
            if (cellObject->activeSelf()) cellObject->SetActive(false);
            continue;
        }
        cell->SetData(ItemDataList[size_t(e)], scroller, PopupController, RowIndex, e);
        if (eng::RectTransform* rect = cellObject->rectTransform()) {
            rect->SetSizeDelta(CellSize);
            rect->SetAnchoredPosition({step * (float(e) + first), 0});
        }
        if (!cellObject->activeSelf()) cellObject->SetActive(true);
    }
}

eng::GameObject* ItemRowView::Build(eng::Transform* parent, int slots, const CellFactory& cellFactory) {
    eng::GameObject* row = eng::GameObject::CreateUI("ItemRow", parent);
    auto* view = row->AddComponent<ItemRowView>();
    for (int e = 0; e < slots; ++e) {
        ItemCellView* cell = cellFactory ? cellFactory(row->transform()) : ItemCellView::Build(row->transform());
        // A factory that returns null adds no slot, and the row is then centred on the cells it
        // did get.
        if (cell) view->itemList.emplace_back(cell);
    }
    return row;
}

} // namespace game
