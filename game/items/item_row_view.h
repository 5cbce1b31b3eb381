#pragma once
// ItemRowView: one row of an item list, a view the recycling list reuses as rows scroll in and out. It holds
// a fixed set of cell slots (itemList, left to right) and places them by slot around the row's centre, so a
// short last row keeps the cell positions of full rows and hides its empty slots.
//
//     scroller->itemInventoryCellView = [](eng::Transform* parent) { return ItemRowView::Build(parent, 3); };
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"
#include "game/items/item_types.h"

namespace eng {
class GameObject;
class Transform;
} // namespace eng

namespace game {

class ItemCellView;
class ItemScroller;
class SceneScriptWithItemList;

class ItemRowView : public eng::Behaviour {
public:
    /// Makes one cell (an object with an ItemCellView) under a row.
    using CellFactory = std::function<ItemCellView*(eng::Transform* parent)>;

    /// The row's cell slots, left to right (as many as the scene's per-row count).
    std::vector<eng::Ref<ItemCellView>> itemList;

    /// Fills slot e with entry e of the row (sized to CellSize, at x = (CellSize.x + SpacingWidth) x
    /// (e - (slots - 1) / 2)) and hides the slots the row has no entry for.
    void SetData(const std::vector<std::shared_ptr<InventoryItemData>>& ItemDataList, ItemScroller* scroller,
                 SceneScriptWithItemList* PopupController, int RowIndex, eng::Vec2 CellSize, float SpacingWidth);

    /// A row view with `slots` cells made by `cellFactory` (the standard cell when empty).
    static eng::GameObject* Build(eng::Transform* parent, int slots, const CellFactory& cellFactory = {});
};

} // namespace game
