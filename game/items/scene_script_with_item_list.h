#pragma once
// SceneScriptWithItemList: the base of every scene script that lets the player pick items from a sliding list
// (choose-model, sewing, pattern, decorate, photo studio, gallery). It builds the list of one item kind from
// the catalogue of the current child, shows it in a sliding panel (a Quill_UIPopup holding an ItemScroller),
// remembers per kind where the list was scrolled and which item was picked last, finds out which items are
// already on the device (download-size queries, one routine per kind), keeps the record of applied items and
// counts uses in the item-use log. Picked items reach the scene through the virtual operations:
//
//     class PatternSceneScript : public SceneScriptWithItemList {
//         void Start() override { SceneScriptWithItemList::Start(); ... }          // base first
//         void LoadCacheStateDict() override {
//             LoadCacheStateDictForResourceItemType(ResourceItemType::Pattern, false);   // one per listed kind
//         }
//         void ClickButtonItem(const InventoryItemData& item, std::shared_ptr<eng::Sprite> sprite,
//                              std::shared_ptr<eng::Sprite> sprite2) override {
//             SceneScriptWithItemList::ClickButtonItem(item, sprite, sprite2);      // records, counts, hides
//             ApplyPattern(sprite);
//         }
//     };
//     // a group button: itemScroller->SetLayout(...); ClickButtonMenuItem(ResourceItemType::Pattern);
//
// A press on a list cell goes through ItemCellView: it routes the entry by kind and cache state to a loader
// (this script's LoadSingleSprite, ItemAssetManager, LoadClothes or LoadFrameSprite) and ends
// in ClickButtonItem / ClickButtonItemClothes.
//
// Cache states: an entry is HasCache when its assets are on the device, NotCache when they must be downloaded
// and Undefined while that is being found out (a press on it is ignored). A list built while the states of its
// kind are known takes them at once; otherwise its entries are HasCache until the kind's pass ends and
// corrects them.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"
#include "engine/scene/behaviour.h"
#include "game/items/item_logger.h"
#include "game/items/item_types.h"

namespace eng {
class Button;
class GameObject;
class Sprite;
} // namespace eng

namespace game {

class ItemScroller;
class Quill_UIPopup;
class ResourceItemData;

class SceneScriptWithItemList : public eng::Behaviour {
public:
    using SpriteAction = std::function<void(std::shared_ptr<eng::Sprite>, std::shared_ptr<InventoryItemData>)>;
    using ClothesAction = std::function<void(std::shared_ptr<InventoryItemData>)>;
    /// Puts a picked garment model on the child: (entry, the button to make usable once it is on, what to call
    /// then, whether to show the loading indicator, what to call when it cannot be put on). The child's
    /// controller sets it while it lives (the character sits above the lists, so the lists never name it);
    /// empty while there is no child.
    using GarmentWearer = std::function<void(std::shared_ptr<InventoryItemData>, eng::Ref<eng::Button>, ClothesAction,
                                             bool, ClothesAction)>;
    static inline GarmentWearer garmentWearer;
    /// Every pick of any item-list scene, with the picture it brought (none for items without one): lets the
    /// garment canvas know which item a picture on it came from.
    static inline eng::Event<const InventoryItemData&, const std::shared_ptr<eng::Sprite>&> OnItemPicked;

    /// The name of the none entry of the ClothesMaterial, ParticleEffect and Frame lists (the same for all three).
    static constexpr const char* kNoneItemName = "ClothesMaterial_None";
    /// UsedTimes of the none entry, so that it never counts as rarely used.
    static constexpr int kNoneItemUsedTimes = 999999;

    // ---- scene data ----

    /// Per-child catalogues; a child kind missing here reads the shared one (ResourceItemData::ForCharacter).
    std::map<CharacterType, std::shared_ptr<ResourceItemData>> resourceItemDataDict;
    /// The pointing hand of the guided first visit over the list; may be absent.
    eng::Ref<eng::GameObject> handOnItem;
    /// Vertical placement value of handOnItem (scenes set 200 when they open a group).
    float handOnItemOffset = 0;
    /// Entries per row of the list view.
    int itemCellPerRow = 3;
    /// The sliding panel that holds the list view.
    eng::Ref<Quill_UIPopup> accessoriesPopup;
    /// Local y the panel slides to when a list opens, and how long it takes.
    float panelShownY = 220;
    float panelShowTime = 0.5f;
    /// The list view.
    eng::Ref<ItemScroller> itemScroller;
    /// Picture of the none entry.
    std::shared_ptr<eng::Sprite> textureNoneSprite;

    // ---- state ----

    /// The kind whose list is (or was last) built.
    ResourceItemType lastListItemType = ResourceItemType::Background;
    /// Per kind: first visible row and normalised scroll position when its panel was last hidden.
    std::map<ResourceItemType, int> lastItemIndexDict;
    std::map<ResourceItemType, float> lastItemOffsetDict;
    /// Per kind: catalogue itemIndex of the item picked last; -1 once the list has been placed on it.
    std::map<ResourceItemType, int> lastInteractItemIndexDict;
    /// The entries of the current list, in list order.
    std::vector<std::shared_ptr<InventoryItemData>> itemDataList;
    /// (kind, position in the child's list) -> whether that item's assets are on the device.
    std::map<std::pair<ResourceItemType, int>, CacheStateEnum> cacheStateDict;
    /// The items currently applied: one record per garment kind name ("Boy_Shirt"), one per decoration or
    /// frame ("DecorateItem_Face4").
    std::map<std::string, ItemLogger> itemOnCharacterDict;

    // ---- opening lists ----

    /// Builds (or re-lays out) the kind's list and slides the panel in.
    void ClickButtonMenuItem(ResourceItemType ItemType);
    /// (Re)builds the kind's list without moving the panel: a kind already listed is laid out again and
    /// scrolled to its last pick; another kind is rebuilt from the catalogue and scrolled to the first row.
    virtual void ResetListItem(ResourceItemType ItemType);
    /// Finds out which items of `kind` are on the device (an asynchronous routine; several may run at once).
    /// `IsResetCache` false: first records the kind (items shipped with the game HasCache, remote ones
    /// Undefined); true: refreshes the list view when done.
    void LoadCacheStateDictForResourceItemType(ResourceItemType kind, bool IsResetCache);

    // ---- called by the list cells ----

    /// Remembers the item picked in the current kind's list.
    void SaveLastInteractItemState(int ItemIndex);
    /// Finds out the cache states of the current kind again (after a download).
    void ResetCacheStateForCurrentItemType();
    /// Ends the guided hint over the list (base: hides handOnItem).
    virtual void FinishTutorial();
    /// The player picked `item` and its sprite is ready (nullptr for items without a picture or the none
    /// entry). Base: records it in itemOnCharacterDict, counts the use, updates its entry, hides the panel.
    /// The entry carries what the design passes one by one: ItemType, ItemIndex, ItemIndexForCharacter,
    /// ItemEventType and DefaultItemString (DefaultItemString(item)).
    virtual void ClickButtonItem(const InventoryItemData& item, std::shared_ptr<eng::Sprite> ItemSprite,
                                 std::shared_ptr<eng::Sprite> ItemSprite2);
    /// The child now wears the picked garment model `item`. Base: records it, counts the use, makes it
    /// GameDataState's chosen garment (SelectGarment with its kind and ItemIndexForCharacter) and hides the
    /// panel.
    virtual void ClickButtonItemClothes(const InventoryItemData& item);

    /// What the logged name of a pick ends with: "_D" for an item shipped with the game, else "".
    static std::string DefaultItemString(const InventoryItemData& item) { return item.IsDefaultItem ? "_D" : ""; }

    // ---- loaders the list cells route to (scenes with loaders of their own override them) ----

    /// The scene's picture loader for a picked item (pattern, decorate and photo scenes have their own).
    /// Base: ItemAssetManager::LoadStackSprite.
    virtual void LoadSingleSprite(std::shared_ptr<InventoryItemData> itemData, SpriteAction scriptAction,
                                  bool IsShowLoading);
    /// A picked frame or gallery sticker (not the none entry). The gallery sends it to its own frame loader and
    /// frame handler; the base hands it to LoadSingleSprite with the cell's `pictureHandler`.
    virtual void LoadFrameSprite(std::shared_ptr<InventoryItemData> itemData, SpriteAction pictureHandler,
                                 bool IsShowLoading);
    /// A picked garment model: the child puts it on (garmentWearer, with GetClothesNextButton) and then
    /// `clothesHandler` runs; `failedHandler` runs instead when it cannot be put on. Base: a warning when
    /// there is no child to wear it.
    virtual void LoadClothes(std::shared_ptr<InventoryItemData> itemData, ClothesAction clothesHandler,
                             bool IsShowLoading, ClothesAction failedHandler = nullptr);
    /// A frame entry was pressed (the none entry gives -1): the gallery's currentFrameIndex. Base: nothing.
    virtual void SetCurrentFrameIndex(int frameIndex) { (void)frameIndex; }
    /// The button the character controller makes usable once a picked garment model is on (the choose-model
    /// scene's next button). Base: none.
    virtual eng::Ref<eng::Button> GetClothesNextButton() const { return {}; }

    // ---- queries ----

    /// Whether the entry of this item starts chosen when its list is built. Base: false.
    virtual bool IsChoosenItem(int ItemIndex, int ItemIndexForCharacter);
    /// The catalogue of the current child (GameDataState::characterType).
    std::shared_ptr<ResourceItemData> CurrentCatalogue() const;
    /// The recorded cache state of (kind, position); Undefined when there is no record.
    CacheStateEnum CacheStateOf(ResourceItemType kind, int position) const;
    /// Cache-state routines still running.
    int runningCacheStatePasses() const { return runningCachePasses_; }

protected:
    /// The creation handler: subscribes to the panel and determines the cache states (LoadCacheStateDict).
    void Start() override;
    /// The destruction handler: removes the panel subscriptions.
    void OnDestroy() override;
    /// Which kinds' cache states the scene needs: one LoadCacheStateDictForResourceItemType(kind, false) per
    /// kind it lists. Base: one error line.
    virtual void LoadCacheStateDict();

    /// The panel started to show: back to the kind's saved scroll position, if any.
    void OnFinishShowingListItem();
    /// The panel was hidden: saves the kind's first visible row and scroll position.
    void OnHideListItem();
    /// Saves the scroll position and reloads the list view there (after new cache states).
    void ResetCacheUI();

    /// Adds the none entry of `kind` to itemDataList.
    void AddNoneEntry(ResourceItemType kind);
    /// Records an applied item in itemOnCharacterDict (garment models by kind, decorations and frames by item).
    void RecordAppliedItem(ResourceItemType ItemType, int ItemIndex, const std::string& ItemEventType,
                           const std::string& DefaultItemString);
    /// Counts a use in the item-use log and on the item's entry.
    void CountUse(ResourceItemType ItemType, int ItemIndex);
    void HidePanel();

private:
    eng::Routine CacheStatePass(ResourceItemType kind, bool IsResetCache);

    bool listBuilt_ = false; ///< a list has been built (lastListItemType alone cannot tell at scene start)
    int runningCachePasses_ = 0;
    eng::EventToken hideToken_ = 0;
    eng::EventToken showToken_ = 0;
};

} // namespace game
