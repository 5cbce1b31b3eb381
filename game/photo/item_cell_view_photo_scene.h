#pragma once
// ItemCellView_PhotoScene: a cell of the photo studio's list. A backdrop cell shows its chosen state with a
// picture of its own (selectedSpriteForBG, a wide frame round the backdrop's thumbnail); every other cell
// is the standard cell, marked when its entry is the chosen one of its kind (the studio remembers the last
// pick per kind, so a reopened list marks it again).
//
//     scroller->itemInventoryCellView = [](eng::Transform* row) {
//         return ItemRowView::Build(row, 1, ItemCellView_PhotoScene::Build);
//     };
#include <memory>

#include "game/items/item_cell_view.h"

namespace game {

class ItemCellView_PhotoScene : public ItemCellView {
public:
    static constexpr const char* kSelectedBackgroundSprite = "Scenes/Photo/CellBackgroundChosen";
    static constexpr const char* kBackgroundCellSprite = "Scenes/Photo/CellBackground";

    /// The largest a backdrop's thumbnail and any other picture is drawn.
    static constexpr float kBackgroundIconMax = 288;
    static constexpr float kIconMax = 176;

    std::shared_ptr<eng::Sprite> selectedSpriteForBG;

    void SetData(std::shared_ptr<InventoryItemData> ItemData, ItemScroller* scroller,
                 SceneScriptWithItemList* PopupController, int RowIndex, int ElementIndex) override;
    void OnChosenItem(int RowIndex, int ElementIndex) override;

    /// A standard cell with this component under a row.
    static ItemCellView* Build(eng::Transform* parent);

private:
    /// The chosen or plain look, with the backdrop cell's own chosen picture.
    void ShowPhotoChosen(bool chosen);
    std::shared_ptr<eng::Sprite> plainSprite_; // the standard cell's selected sprite, kept for other kinds
    std::shared_ptr<eng::Sprite> standardUnselected_;
    std::shared_ptr<eng::Sprite> backgroundCellSprite_; // a backdrop cell's plain look
};

} // namespace game
