#pragma once
// ItemScroller: the list view of a design scene's item list. It splits its owner's itemDataList
// (SceneScriptWithItemList) into rows of a fixed number of cells, feeds the engine's recycling ScrollList
// (which keeps only the rows on screen alive and reuses their views), tracks the chosen cell and restores
// scroll positions:
//
//     scroller->listMemberScroller = list;                      // the eng::ScrollList of the panel
//     scroller->itemInventoryCellView = [](eng::Transform* parent) { return ItemRowView::Build(parent, 3); };
//     scroller->popupController = sceneScript;
//     scroller->SetLayout({200, 200}, {24, 24}, 20, 20, 20, 20);   // before the owner builds a list
//     scroller->LoadItemList(3);                                // what ResetListItem does
//
// Rows are numbered from 0 at the top (the leading edge); a chosen cell is (row, position in the row), or
// (-1, -1) when there is none.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/scroll_list.h"
#include "game/items/item_types.h"

namespace game {

class ItemRowView;
class SceneScriptWithItemList;

class ItemScroller : public eng::Behaviour, public eng::ScrollListDataSource {
public:
    /// Makes a fresh row view (an object with an ItemRowView) under `parent`; the list reuses what it makes.
    using RowFactory = std::function<eng::GameObject*(eng::Transform* parent)>;
    /// The reuse identifier of the row views in the recycling list.
    static inline const std::string kRowViewId = "ItemRow";

    /// The rows, each with up to the per-row count of entries.
    std::vector<InventoryRowData> _data;
    /// The recycling list of the panel.
    eng::Ref<eng::ScrollList> listMemberScroller;
    /// The row template: the list makes its row views with it.
    RowFactory itemInventoryCellView;
    /// The scene base that owns the entries.
    eng::Ref<SceneScriptWithItemList> popupController;
    /// Row being filled during LoadItemList, and the entries already in it.
    InventoryRowData currentItemData;
    int currentDataCount = 0;
    /// Scroll speed given by DragForward (-velocity) and DragBack (+velocity), as the ScrollList takes it.
    eng::Vec2 velocity{550, 0};
    /// Size of one row along the scroll direction, of one cell, and the gaps between cells and rows.
    float cellViewHeight = 0;
    eng::Vec2 cellViewSize{};
    float spacingWidth = 0;
    float spacingHeight = 0;
    /// Raised with (row, position) when a cell is chosen.
    eng::Event<int, int> OnChosenItem;
    int currentChosenItemRowIndex = -1;
    int currentChosenItemElementIndex = -1;

    /// Sets the list's paddings, the cell size and the gaps (scenes call it before ResetListItem).
    void SetLayout(eng::Vec2 CellSize, eng::Vec2 Spacing, float PaddingTop, float PaddingBottom, float PaddingRight,
                   float PaddingLeft);
    /// Rebuilds the rows from the owner's itemDataList, takes the chosen cell from the entries'
    /// IsCurrentChosen (a later one wins) and reloads the list at its start.
    void LoadItemList(int ItemPerRow);
    /// Makes a cell the chosen one: the previous entry loses its mark, the new one gets it, OnChosenItem.
    void ChooseItem(int RowIndex, int ElementIndex);
    /// Scroll at once to the first / last row.
    void JumpToFirst();
    void JumpToLast();
    /// Scroll at once near the row of the owner's last pick in its current kind (nothing without one).
    void JumpToLastInteractItem();
    /// Restores a saved position (the normalised `lastOffsetItem`), unless the list was just placed on the
    /// last pick: that pick is then marked used (-1) and the list stays.
    void JumpToIndex(int lastIndexItem, float lastOffsetItem, bool isImmediate);
    /// Rebuilds the visible rows and scrolls to the normalised position `Offset`.
    void ReloadData(float Offset);
    /// The first visible row, and the normalised scroll position (0 at the start, 1 at the end).
    int GetItemIndex() const;
    float GetItemOffset() const;
    /// The scroll buttons: the "button" sound and a push of the list.
    void DragForward();
    void DragBack();

    /// The row of the list position `b` the list jumps to for a last pick there (3 per row, two rows of lead).
    static int LastInteractRow(int b);

    // The recycling list's data source.
    int GetNumberOfRows() override { return int(_data.size()); }
    float GetRowSize(int /*row*/) override { return cellViewHeight; }
    eng::GameObject* GetRowView(eng::ScrollList& list, int row) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    /// Makes this the list's data source and registers the row template (once a list is set).
    bool EnsureSource();

    eng::Ref<eng::ScrollList> boundList_;
};

} // namespace game
