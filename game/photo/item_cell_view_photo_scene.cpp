/*
 * Builds the photo studio's cells and keeps their background sprites matched to the entry each one
 * holds. SetData sets the icon limit, fills the cell through the base class and repaints it
 * through ShowPhotoChosen, which OnChosenItem also uses when the pick changes.
 */
#include "game/photo/item_cell_view_photo_scene.h"

#include "engine/assets/resources.h"
#include "engine/scene/game_object.h"

namespace game {

ItemCellView* ItemCellView_PhotoScene::Build(eng::Transform* parent) {
    return ItemCellView::Build(parent, [](eng::GameObject* go) -> ItemCellView* {
        auto* cell = go->AddComponent<ItemCellView_PhotoScene>();
        cell->selectedSpriteForBG = eng::Resources::LoadSprite(kSelectedBackgroundSprite);
        cell->backgroundCellSprite_ = eng::Resources::LoadSprite(kBackgroundCellSprite);
        return cell;
    });
}

void ItemCellView_PhotoScene::SetData(std::shared_ptr<InventoryItemData> ItemData, ItemScroller* scroller,
                                      SceneScriptWithItemList* PopupController, int RowIndex, int ElementIndex) {
    // The standard sprites are saved before ShowPhotoChosen first overwrites the two fields;
    // saving them later could keep a backdrop's sprites as the standard pair.
    if (!plainSprite_) {
        plainSprite_ = selectedSprite;
        standardUnselected_ = unselectedSprite;
    }
    // A backdrop's thumbnail fills its wide cell; other pictures keep a margin in their 212-unit cells.
    iconMaxSize = ItemData && ItemData->ItemType == ResourceItemType::Background ? kBackgroundIconMax : kIconMax;
    ItemCellView::SetData(ItemData, scroller, PopupController, RowIndex, ElementIndex);
    if (itemData) ShowPhotoChosen(itemData->IsCurrentChosen);
}

void ItemCellView_PhotoScene::OnChosenItem(int RowIndex, int ElementIndex) {
    ShowPhotoChosen(RowIndex == rowIndex && ElementIndex == elementIndex);
}

void ItemCellView_PhotoScene::ShowPhotoChosen(bool chosen) {
    const bool backdrop = itemData && itemData->ItemType == ResourceItemType::Background;
    // Both fields are assigned on every call, so a cell that goes from a backdrop to a sticker
    // gets its standard pair back. A backdrop sprite that is null also falls back to the standard
    // one.
    unselectedSprite = backdrop && backgroundCellSprite_ ? backgroundCellSprite_ : standardUnselected_;
    selectedSprite = backdrop && selectedSpriteForBG ? selectedSpriteForBG : plainSprite_;
    ShowChosen(chosen);
}

} // namespace game
