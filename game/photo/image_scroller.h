#pragma once
// The gallery's photo grid: ImageScroller turns the gallery's photo entries (GallerySceneScript::imageDataList,
// newest first) into rows for the engine's recycling ScrollList, ImageRowView places a row's cells side by
// side, and ImageCellView shows one thumbnail (the small photo, the frame's icon over it, the chosen or plain
// cell behind) and shows that photo in the large view when tapped.
//
//     scroller->listMemberScroller = list;
//     scroller->popupController = gallery;
//     scroller->SetLayout({320, 240}, {0, 0}, 30, 30, 10, 10);
//     scroller->LoadItemList(2);          // after the gallery changed imageDataList
//     scroller->ChooseItem(0, 0);
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/scroll_list.h"
#include "game/core/game_enums.h"

namespace eng {
class AudioClip;
class Button;
class GameObject;
class RawImage;
class Sprite;
class Texture;
class Transform;
class UIImage;
} // namespace eng

namespace game {

class GallerySceneScript;

/// One stored photo in the grid.
struct ImageItemData {
    /// The photo's file name (the same in "Normal" and "Small").
    std::string ItemName;
    /// Its position in the gallery's list.
    int ItemIndex = 0;
    ToolEnum ToolType = ToolEnum::None;
    /// The small picture (a placeholder when the file could not be read).
    std::shared_ptr<eng::Texture> ImageTex;
    /// Drawn over the thumbnail: the frame's icon, the frame itself once loaded, or the none-entry picture.
    std::shared_ptr<eng::Sprite> FrameSprite;
    bool IsCurrentChosen = false;
};

/// One grid row.
struct ImageRowData {
    std::vector<std::shared_ptr<ImageItemData>> dataList;
};

class ImageScroller : public eng::Behaviour, public eng::ScrollListDataSource {
public:
    static inline const std::string kRowViewId = "ImageRow";

    std::vector<ImageRowData> _data;
    eng::Ref<eng::ScrollList> listMemberScroller;
    eng::Ref<GallerySceneScript> popupController;
    /// Cells per row the row views are made with (the gallery's photos per row).
    int cellsPerRow = 2;
    eng::Vec2 cellViewSize{320, 240};
    float cellViewHeight = 240;
    float spacingWidth = 0;
    float spacingHeight = 0;
    /// Raised with (row, element) when a thumbnail becomes the chosen one.
    eng::Event<int, int> OnChosenItem;
    int currentChosenItemRowIndex = -1;
    int currentChosenItemElementIndex = -1;

    /// The list's paddings, the gaps and the cell size; the row size follows the scroll direction.
    void SetLayout(eng::Vec2 cellSize, eng::Vec2 spacing, float paddingTop, float paddingBottom, float paddingRight,
                   float paddingLeft);
    /// Rebuilds the rows (a new row before every n-th entry), takes the chosen cell from the entries and
    /// reloads the list at its start.
    void LoadItemList(int photosPerRow);
    void JumpToFirst();
    /// Marks (row, element) chosen, the previous mark cleared, and raises OnChosenItem.
    void ChooseItem(int rowIndex, int elementIndex);
    /// Refreshes the visible rows where the list stands (a frame icon changed).
    void ReloadDataNoChangePos();

    int GetNumberOfRows() override { return int(_data.size()); }
    float GetRowSize(int) override { return cellViewHeight; }
    eng::GameObject* GetRowView(eng::ScrollList& list, int row) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void EnsureSource();
};

class ImageCellView : public eng::Behaviour {
public:
    eng::Ref<eng::RawImage> itemIcon;
    eng::Ref<eng::UIImage> frameIcon;
    eng::Ref<eng::UIImage> selectedBG;
    std::shared_ptr<eng::Sprite> selectedSprite, unselectedSprite;
    eng::Ref<eng::Button> selfButton;
    /// Played on the effects channel after the photo is shown (none: silent).
    std::shared_ptr<eng::AudioClip> clickSound;
    std::shared_ptr<ImageItemData> data;
    eng::Ref<GallerySceneScript> gallery;
    eng::Ref<ImageScroller> scroller;
    int rowIndex = -1;
    int elementIndex = -1;

    void SetData(std::shared_ptr<ImageItemData> entry, GallerySceneScript* owner, ImageScroller* list, int row,
                 int element, eng::Vec2 cellSize);
    void OnChosenItem(int row, int element);
    /// The press: the item sound, the tutorial step, the gallery's FinishTutorial, the last-pick record, the
    /// mark, ShowImage and the cell's own click sound.
    void OnClickCell();

    static ImageCellView* Build(eng::Transform* parent);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    eng::EventToken chosenToken_ = 0;
    eng::Ref<ImageScroller> subscribedTo_;
};

class ImageRowView : public eng::Behaviour {
public:
    std::vector<eng::Ref<ImageCellView>> itemList;
    int rowIndex = -1;

    /// Fills the cells that have an entry (at x = (cell width + gap) x (e - (slots - 1) / 2)), hides the rest.
    void SetData(const std::vector<std::shared_ptr<ImageItemData>>& entries, GallerySceneScript* owner,
                 ImageScroller* list, int row, eng::Vec2 cellSize, float spacingWidth);

    static eng::GameObject* Build(eng::Transform* parent, int slots);
};

} // namespace game
