#pragma once
// The wardrobe's list: WardRobeItemScroller turns the scene's entries (WardRobeSceneScript::clothesItemDataList)
// into rows of three for the engine's recycling ScrollList; WardRobeItemRowView places a row's cells at
// (cell width + gap) x (e - 1), so -222, 0 and 222 with 172-unit cells 50 apart; WardRobeItemCellView shows
// one entry (its icon, the label: the garment index for the player's own garments, "x<n>" for samples) and
// puts it on when tapped.
//
//     scroller->listMemberScroller = list;
//     scroller->popupController = scene;
//     scroller->SetLayout({172, 172}, {50, 50}, 50, 50);
//     scroller->LoadItemList();        // after the scene changed clothesItemDataList
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/scroll_list.h"
#include "game/items/item_types.h"

namespace eng {
class Button;
class GameObject;
class RawImage;
class Sprite;
class Text;
class Texture;
class Transform;
class UIImage;
} // namespace eng

namespace game {

class WardRobeSceneScript;
class WardRobeItemRowView;

class WardRobeItemScroller : public eng::Behaviour, public eng::ScrollListDataSource {
public:
    static constexpr int kCellsPerRow = 3;
    static inline const std::string kRowViewId = "WardRobeRow";

    std::vector<InventoryRowData> _data;
    eng::Ref<eng::ScrollList> listMemberScroller;
    eng::Ref<WardRobeSceneScript> popupController;
    InventoryRowData currentItemData;
    int currentDataCount = 0;
    /// Raised with (row, element) when an entry is marked as chosen.
    eng::Event<int, int> OnChosenItem;
    int currentChosenItemRowIndex = -1;
    int currentChosenItemElementIndex = -1;
    float cellViewHeight = 172;
    eng::Vec2 cellViewSize{172, 172};
    float spacingWidth = 50;
    float spacingHeight = 50;

    /// Rebuilds the rows from the scene's entries and reloads the list at its start.
    void LoadItemList();
    void SetLayout(eng::Vec2 cellSize, eng::Vec2 spacing, float paddingTop, float paddingBottom);
    /// Marks (row, element) chosen (the previous mark cleared) and raises OnChosenItem.
    void ChooseItem(int rowIndex, int elementIndex);
    /// The list's vertical scrolling on or off (off while an entry is dragged to the bin).
    void EnableDragging();
    void DisableDragging();

    int GetNumberOfRows() override { return int(_data.size()); }
    float GetRowSize(int) override { return cellViewHeight; }
    eng::GameObject* GetRowView(eng::ScrollList& list, int row) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void EnsureSource();
};

class WardRobeItemCellView : public eng::Behaviour {
public:
    eng::Ref<eng::RawImage> itemIcon;
    eng::Ref<eng::UIImage> selectedBG;
    std::shared_ptr<eng::Sprite> selectedSprite, unselectedSprite;
    eng::Ref<eng::Text> itemIndexText;
    eng::Ref<WardRobeSceneScript> popupController;
    eng::Ref<WardRobeItemScroller> scroller;
    eng::Ref<eng::Button> selfButton;
    eng::Ref<eng::UIImage> badgeImage;
    eng::Ref<eng::GameObject> newGO;
    std::shared_ptr<eng::Sprite> downloadIconSprite;
    /// Shown for an entry whose icon could not be read.
    std::shared_ptr<eng::Texture> placeholderTexture;
    std::shared_ptr<InventoryItemData> itemData;
    int rowIndex = -1;
    int elementIndex = -1;

    void SetData(std::shared_ptr<InventoryItemData> ItemData, WardRobeSceneScript* PopupController,
                 WardRobeItemScroller* Scroller, int RowIndex, int ElementIndex);
    /// The cell's object name, for scripts: "MyClothes_<position>" for the player's garments (0 the newest),
    /// the sample's resource path with "_" for "/" ("SampleClothes_Girl_Shirt_Icon_2").
    static std::string CellNameOf(const InventoryItemData& entry);
    /// The label of an entry: the garment index of the player's garment, "x<n>" for a sample.
    static std::string LabelOf(const InventoryItemData& entry);
    void OnChosenItem(int RowIndex, int ElementIndex);
    void OnClickMemberCell();

    static WardRobeItemCellView* Build(eng::Transform* parent);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    eng::EventToken chosenToken_ = 0;
    eng::EventToken clickToken_ = 0;
    eng::Ref<WardRobeItemScroller> subscribedTo_;
};

class WardRobeItemRowView : public eng::Behaviour {
public:
    std::vector<eng::Ref<WardRobeItemCellView>> itemList;

    void SetData(const std::vector<std::shared_ptr<InventoryItemData>>& itemDataList,
                 WardRobeSceneScript* PopupController, WardRobeItemScroller* Scroller, int RowIndex, eng::Vec2 cellSize,
                 float spacingWidth);

    static eng::GameObject* Build(eng::Transform* parent);
};

} // namespace game
