#pragma once
// ItemCellView: one cell of an item list: the entry's thumbnail on a backdrop that shows whether the cell is
// the chosen one (with a tick badge), and the button that picks the entry. A press reports the guided step,
// remembers the pick, and then, once the entry's cache state is known, routes it by kind and cache state:
//
//   garment models                 the scene's LoadClothes (the child puts the model on) -> ClickButtonItemClothes
//   items to download              ItemAssetManager (the pattern, decorate and photo kinds, poses, effects,
//                                  needles, yarns and others), or the scene's loader (photo stickers), or the
//                                  gallery's frame loader (frames, gallery stickers)
//   items on the device            the scene's own loader (patterns, decorations, backdrops, stickers), no
//                                  load at all (poses, effects, needles, yarns, none entries), the gallery's
//                                  frame loader, or ItemAssetManager (any other kind)
//
// and every picture arrives in the picture handler, which calls the owner's ClickButtonItem. An entry to
// download is refused with the network error while the device is offline. A garment model that cannot be
// put on (its download failed, or its bundle cannot be built) gives its tick back to the cell chosen before
// and the next button its state from before the press. The cell subscribes to the list view's OnChosenItem
// while it is active.
#include <functional>
#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"
#include "game/core/sound_controller.h"
#include "game/items/item_types.h"

namespace eng {
class Button;
class GameObject;
class Sprite;
class Transform;
class UIImage;
} // namespace eng

namespace game {

class ItemScroller;
class SceneScriptWithItemList;

/// Where a pressed entry's picture comes from.
enum class ItemPressLoader {
    NoPicture,   ///< the picture handler at once, with no sprite
    SceneLoader, ///< the owner's LoadSingleSprite
    StackLoader, ///< ItemAssetManager::LoadStackSprite
    FrameLoader, ///< the owner's LoadFrameSprite (the gallery's frame loader)
    Clothes,     ///< the character controller puts the garment model on
};

/// How a press on an entry is handled once its cache state is known and it may be used.
struct ItemPressRoute {
    TypeSound sound = TypeSound::stiker_and_item;
    ItemPressLoader loader = ItemPressLoader::StackLoader;
    bool showLoading = false;
    /// The entry's ItemIndex becomes the owner's current frame first.
    bool setsFrameIndex = false;
};

class ItemCellView : public eng::Behaviour {
public:
    static constexpr const char* kSelectedSprite = "UI/CellSelected";
    static constexpr const char* kUnselectedSprite = "UI/CellUnselected";
    static constexpr const char* kChosenBadgeSprite = "UI/BadgeChosen";
    /// The standard cell's size, and the largest its picture is drawn (a larger thumbnail is scaled down).
    static constexpr float kCellSize = 200;
    static constexpr float kIconMaxSize = 160;

    eng::Ref<SceneScriptWithItemList> popupController;
    eng::Ref<ItemScroller> itemScroller;
    /// Shows the entry's ToolSprite at its native size (scaled down to iconMaxSize when larger).
    eng::Ref<eng::UIImage> itemIcon;
    float iconMaxSize = kIconMaxSize;
    /// The backdrop: selectedSprite for the chosen cell, unselectedSprite otherwise.
    eng::Ref<eng::UIImage> selectedBG;
    std::shared_ptr<eng::Sprite> selectedSprite;
    std::shared_ptr<eng::Sprite> unselectedSprite;
    /// Shown together with selectedSprite; may be absent.
    eng::Ref<eng::GameObject> chosenBadge;
    eng::Ref<eng::Button> selfButton;
    /// A "new item" badge; entries carry no such mark, so it stays hidden.
    eng::Ref<eng::GameObject> newGO;
    std::shared_ptr<InventoryItemData> itemData;
    int rowIndex = -1;
    int elementIndex = -1;

    /// Shows an entry: picture, object name, backdrop (chosen only for a chosen Frame entry).
    virtual void SetData(std::shared_ptr<InventoryItemData> ItemData, ItemScroller* scroller,
                         SceneScriptWithItemList* PopupController, int RowIndex, int ElementIndex);
    /// The list view chose (RowIndex, ElementIndex): the backdrop shows whether that is this cell.
    virtual void OnChosenItem(int RowIndex, int ElementIndex);

    /// The press handler (bound to selfButton when the cell starts).
    void OnClickItem();
    /// The picture handler: the picture of a pressed entry arrived (nullptr: no picture). An entry that was not
    /// on the device makes the owner find out its cache states again; then ClickButtonItem on the owner.
    void OnItemSpriteLoaded(std::shared_ptr<eng::Sprite> sprite, std::shared_ptr<InventoryItemData> entry);
    /// The clothes handler: the character now wears a pressed garment model; ClickButtonItemClothes on the owner.
    void OnClothesChanged(std::shared_ptr<InventoryItemData> entry);
    /// The two handlers for `owner`, for deliveries that outlive the cell (its row scrolled away and was reused).
    static void DeliverPicture(SceneScriptWithItemList* owner, std::shared_ptr<eng::Sprite> sprite,
                               const std::shared_ptr<InventoryItemData>& entry);
    static void DeliverClothes(SceneScriptWithItemList* owner, const std::shared_ptr<InventoryItemData>& entry);

    /// The route of a press on an entry of `kind` in `state` (HasCache or NotCache) with catalogue `itemIndex`.
    static ItemPressRoute RouteFor(ResourceItemType kind, CacheStateEnum state, int itemIndex);

    /// Adds the cell's component to its object (a scene's own kind of cell, ItemCellView_PhotoScene).
    using CellMaker = std::function<ItemCellView*(eng::GameObject*)>;
    /// The standard cell under `parent`: backdrop (also the button's graphic), picture, tick badge, new badge;
    /// its component made by `make` (an ItemCellView when empty).
    static ItemCellView* Build(eng::Transform* parent, const CellMaker& make = {});

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Shows the chosen or the plain backdrop.
    void ShowChosen(bool chosen);

private:
    /// The list's choice and the next button's state before a press.
    struct ChoiceBefore {
        int row = -1;
        int element = -1;
        bool nextUsable = false;
    };
    /// Puts `before` back while this cell is still the chosen one (for a garment that did not go on).
    std::function<void(std::shared_ptr<InventoryItemData>)> UndoChoiceOnFailure(ChoiceBefore before,
                                                                                eng::Ref<eng::Button> next);
    void Subscribe();
    void Unsubscribe();

    eng::Ref<ItemScroller> subscribedTo_;
    eng::EventToken chosenToken_ = 0;
    eng::EventToken clickToken_ = 0;
};

} // namespace game
