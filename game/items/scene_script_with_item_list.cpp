/*
 * Turns a catalogue kind into list entries, scrolls the list view, and books what the player
 * applies. A list is opened by building itemDataList first and sliding the panel afterwards.
 * lastListItemType ties the parts together: scroll positions are saved under it, and a finished
 * cache pass updates the entries only if it still names the pass's kind. Cache passes run as
 * routines alongside the interface and meet the lists through cacheStateDict, keyed by kind and
 * catalogue position. A pick ends in one of the two click handlers, which write the applied-item
 * record, count the use and hide the panel.
 */
#include "game/items/scene_script_with_item_list.h"

#include <string_view>

#include "engine/assets/asset_system.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "game/core/game_data_state.h"
#include "game/core/item_used_times_log.h"
#include "game/items/item_asset_manager.h"
#include "game/items/item_scroller.h"
#include "game/items/resource_item_data.h"
#include "game/ui/popups/quill_ui_popup.h"

namespace game {
namespace {

/// Where the guided hand goes over an opened list: x, and y = handOnItemOffset x 0.8 - 620.
constexpr float kHandX = 70;
constexpr float kHandOffsetScale = 0.8f;
constexpr float kHandY = -620;

// A range test, so it relies on the garment kinds standing together in the enum, from Boy_Shirt to
// Girl_Skirt. A kind inserted between them becomes a garment here, and is then recorded once per
// kind instead of once per item.
bool IsGarmentModel(ResourceItemType type) {
    return type >= ResourceItemType::Boy_Shirt && type <= ResourceItemType::Girl_Skirt;
}
// Relies on enum order too: whatever lies between Vehicle and Lace is counted per item in
// RecordAppliedItem.
bool IsDecoration(ResourceItemType type) {
    return type >= ResourceItemType::DecorateItem_Vehicle && type <= ResourceItemType::DecorateItem_Lace;
}
// These kinds get an extra first entry with index -1, so their list rows do not line up with
// catalogue positions.
bool HasNoneEntry(ResourceItemType type) {
    return type == ResourceItemType::ClothesMaterial || type == ResourceItemType::ParticleEffect ||
           type == ResourceItemType::Frame;
}

/// The applied item's logged name: kind name, index, "_", event tag, "_D" for default items.
std::string LoggedName(ResourceItemType type, int index, const std::string& event, const std::string& defaultItem) {
    // The underscore is added even when the event tag is empty: Boy_Shirt, index 4, no tag,
    // default item gives "Boy_Shirt4__D".
    std::string name(ResourceItemTypeName(type));
    name += std::to_string(index);
    name += '_';
    name += event;
    name += defaultItem;
    return name;
}

} // namespace

// ---- lifecycle ----

void SceneScriptWithItemList::Start() {
    // The tokens are kept because OnDestroy needs them to unsubscribe. Without a popup nothing is
    // subscribed, but the cache states are still requested. A scene that overrides Start has to
    // call this one to get either.
    if (Quill_UIPopup* popup = accessoriesPopup.get()) {
        hideToken_ = popup->OnHidePopup.Subscribe(this, [this] { OnHideListItem(); });
        showToken_ = popup->OnStartShowPopup.Subscribe(this, [this] { OnFinishShowingListItem(); });
    }
    LoadCacheStateDict();
}

void SceneScriptWithItemList::OnDestroy() {
    // The subscribed handlers capture this, so they have to be gone before the script is; a popup
    // that outlived it would otherwise call into a destroyed object.
    if (Quill_UIPopup* popup = accessoriesPopup.get()) {
        popup->OnHidePopup.Unsubscribe(hideToken_);
        popup->OnStartShowPopup.Unsubscribe(showToken_);
    }
}

void SceneScriptWithItemList::LoadCacheStateDict() {
    // No state is recorded on this path, so entries built later fall back to HasCache.
    eng::Log::Error("%s: the scene lists no item kinds (LoadCacheStateDict is not overridden)",
                    gameObject()->name.c_str());
}

// ---- opening lists ----

void SceneScriptWithItemList::ClickButtonMenuItem(ResourceItemType ItemType) {
    // Building comes before sliding, so a panel handler that runs from here on already finds
    // lastListItemType set to the new kind.
    ResetListItem(ItemType);
    if (Quill_UIPopup* popup = accessoriesPopup.get()) popup->DoMoveY(panelShownY, panelShowTime);
    // With handOnItemOffset at 200 the hand lands at y = 200 x 0.8 - 620 = -460.
    if (eng::GameObject* hand = handOnItem.get())
        if (eng::RectTransform* rect = hand->rectTransform())
            rect->SetAnchoredPosition({kHandX, handOnItemOffset * kHandOffsetScale + kHandY});
}

void SceneScriptWithItemList::ResetListItem(ResourceItemType ItemType) {
    ItemScroller* scroller = itemScroller.get();
    // listBuilt_ is needed because lastListItemType starts out as Background: without it, opening
    // Background first would look like a repeat and leave the list empty.
    if (listBuilt_ && ItemType == lastListItemType) {
        if (scroller) {
            // The existing entries are kept, with the use counts and cache states they have
            // gathered; only the layout and scroll position change. Catalogue and use log are not
            // read again.
            scroller->LoadItemList(itemCellPerRow);
            scroller->JumpToLastInteractItem();
        }
        return;
    }
    lastListItemType = ItemType;
    listBuilt_ = true;
    // This shared pointer keeps the catalogue alive while records refers into it.
    std::shared_ptr<ResourceItemData> catalogue = CurrentCatalogue();
    const std::vector<ResourceItemProperty>& records =
        static_cast<const ResourceItemData&>(*catalogue).GetListItemByResourceItemType(ItemType);
    itemDataList.clear();
    if (HasNoneEntry(ItemType)) AddNoneEntry(ItemType);

    const ItemUsedTimesLog* useLog = GameDataState::itemUsedTimes.get();
    // p counts removed records too, because it is the catalogue position that cacheStateDict and
    // SelectGarment work with. If the second of three records is removed, the two entries carry
    // ItemIndexForCharacter 0 and 2, not 0 and 1.
    for (int p = 0; p < int(records.size()); ++p) {
        const ResourceItemProperty& record = records[size_t(p)];
        if (record.isRemoved) continue;
        auto entry = std::make_shared<InventoryItemData>();
        entry->ItemName = record.itemName;
        entry->ItemIndex = record.itemIndex;
        entry->ItemIndexForCharacter = p;
        entry->ItemType = ItemType;
        entry->ToolType = ToolEnum::None;
        // A virtual call: a scene that marks a current choice overrides it and may decide by
        // catalogue index or by position.
        entry->IsCurrentChosen = IsChoosenItem(record.itemIndex, p);
        entry->ToolSprite = catalogue->GetThumbnailSprite(ItemType, p);
        entry->ItemEventType = record.EventName;
        entry->IsDefaultItem = record.IsDefaultItem;
        // A state already found out for this kind is taken at once; otherwise the kind's pass corrects it.
        auto state = cacheStateDict.find({ItemType, p});
        entry->CachedState = state != cacheStateDict.end() ? state->second : CacheStateEnum::HasCache;
        // An item without a log record, or a game without a log, leaves both usage fields at their
        // initial values.
        if (const ItemUseCount* use = useLog ? useLog->Find(ItemType, record.itemIndex) : nullptr) {
            entry->UsedTimes = use->Item1;
            entry->LastTimeUsedThisItemInSecond = use->Item2;
        }
        itemDataList.push_back(std::move(entry));
    }
    // The list keeps catalogue order.
    if (scroller) {
        scroller->LoadItemList(itemCellPerRow);
        scroller->JumpToFirst();
    }
}

void SceneScriptWithItemList::AddNoneEntry(ResourceItemType kind) {
    auto none = std::make_shared<InventoryItemData>();
    // Cache passes record positions from 0 upwards, so -1 matches no key in cacheStateDict and the
    // HasCache set below is never overwritten by a pass.
    none->ItemIndex = -1;
    none->ItemIndexForCharacter = -1;
    none->ItemType = kind;
    none->ItemName = kNoneItemName;
    none->ToolSprite = textureNoneSprite;
    none->IsDefaultItem = true;
    none->CachedState = CacheStateEnum::HasCache;
    none->ItemEventType = "";
    none->UsedTimes = kNoneItemUsedTimes;
    none->LastTimeUsedThisItemInSecond = 0;
    none->IsCurrentChosen = false;
    itemDataList.push_back(std::move(none));
}

// ---- the panel ----

void SceneScriptWithItemList::OnFinishShowingListItem() {
    ItemScroller* scroller = itemScroller.get();
    // Runs when the panel starts to show. A kind whose panel has not been hidden yet has no saved
    // row, and the position chosen by ResetListItem stands.
    auto row = lastItemIndexDict.find(lastListItemType);
    if (!scroller || row == lastItemIndexDict.end()) return;
    auto offset = lastItemOffsetDict.find(lastListItemType);
    scroller->JumpToIndex(row->second, offset != lastItemOffsetDict.end() ? offset->second : 0.0f, false);
}

void SceneScriptWithItemList::OnHideListItem() {
    ItemScroller* scroller = itemScroller.get();
    if (!scroller) return;
    // Saved under lastListItemType, so this has to run while that still names the list on view;
    // after a switch the position would be filed under the wrong kind.
    lastItemIndexDict[lastListItemType] = scroller->GetItemIndex();
    lastItemOffsetDict[lastListItemType] = scroller->GetItemOffset();
}

void SceneScriptWithItemList::HidePanel() {
    if (Quill_UIPopup* popup = accessoriesPopup.get()) popup->HidePopup();
}

void SceneScriptWithItemList::SaveLastInteractItemState(int ItemIndex) {
    lastInteractItemIndexDict[lastListItemType] = ItemIndex;
}

void SceneScriptWithItemList::FinishTutorial() {
    if (eng::GameObject* hand = handOnItem.get()) hand->SetActive(false);
}

// ---- cache states ----

void SceneScriptWithItemList::LoadCacheStateDictForResourceItemType(ResourceItemType kind, bool IsResetCache) {
    StartRoutine(CacheStatePass(kind, IsResetCache));
}

eng::Routine SceneScriptWithItemList::CacheStatePass(ResourceItemType kind, bool IsResetCache) {
    // Raised here and lowered on the last line, so the count covers the time spent waiting for
    // answers as well.
    ++runningCachePasses_;
    // The catalogue is held for the whole pass, so its list stays valid even if the shared one is reloaded.
    std::shared_ptr<ResourceItemData> catalogue = CurrentCatalogue();
    const std::vector<ResourceItemProperty>& records =
        static_cast<const ResourceItemData&>(*catalogue).GetListItemByResourceItemType(kind);
    const int count = int(records.size());
    // Only a first pass writes provisional states. A reset leaves the old ones in place until each
    // answer arrives, so known entries do not drop back to Undefined.
    if (!IsResetCache)
        for (int p = 0; p < count; ++p)
            cacheStateDict[{kind, p}] =
                records[size_t(p)].IsOnCloud ? CacheStateEnum::Undefined : CacheStateEnum::HasCache;
    // Every query is asked at once; the answers are taken in list order.
    std::vector<std::shared_ptr<eng::DownloadSizeOperation>> sizes;
    // Sending all queries before the first wait lets them overlap, instead of each one waiting for
    // the one before. sizes[p] belongs to records[p], which is what lets the next loop key the
    // answers by position.
    sizes.reserve(size_t(count));
    for (int p = 0; p < count; ++p)
        sizes.push_back(
            eng::AssetSystem::GetDownloadSize(ResourceItemData::GetItemAddress(kind, records[size_t(p)].itemIndex)));
    for (int p = 0; p < count; ++p) {
        co_await sizes[size_t(p)];
        // Zero bytes left to download means the assets are on the device. Items shipped with the
        // game are queried too, so the answer replaces their provisional HasCache.
        cacheStateDict[{kind, p}] =
            sizes[size_t(p)]->bytesToDownload() > 0 ? CacheStateEnum::NotCache : CacheStateEnum::HasCache;
    }
    // The player may have opened another kind during the waits. In that case the entries on view
    // are left alone, and the new states are picked up from cacheStateDict when this kind's list
    // is next built.
    if (kind == lastListItemType) {
        for (const auto& entry : itemDataList) {
            auto state = cacheStateDict.find({kind, entry->ItemIndexForCharacter});
            if (state != cacheStateDict.end()) entry->CachedState = state->second;
        }
    }
    // A first pass changes the entries without reloading the view; only a reset redraws it, and it
    // redraws whichever list is current by then.
    if (IsResetCache) ResetCacheUI();
    --runningCachePasses_;
}

void SceneScriptWithItemList::ResetCacheStateForCurrentItemType() {
    eng::Log::Info("Reset Cache");
    // The kind is passed by value, so the pass stays with it even if another list is opened
    // meanwhile.
    LoadCacheStateDictForResourceItemType(lastListItemType, true);
}

void SceneScriptWithItemList::ResetCacheUI() {
    eng::Log::Info("Reset cache UI");
    // Called for its saving alone, although nothing is being hidden: the reload below reads the
    // offset it has just stored, which keeps the list where the player left it.
    OnHideListItem();
    if (ItemScroller* scroller = itemScroller.get()) scroller->ReloadData(lastItemOffsetDict[lastListItemType]);
}

CacheStateEnum SceneScriptWithItemList::CacheStateOf(ResourceItemType kind, int position) const {
    // Uses find so that asking adds no record. A missing record reads as Undefined here, whereas a
    // newly built list entry falls back to HasCache.
    auto it = cacheStateDict.find({kind, position});
    return it != cacheStateDict.end() ? it->second : CacheStateEnum::Undefined;
}

// ---- picking ----

void SceneScriptWithItemList::RecordAppliedItem(ResourceItemType ItemType, int ItemIndex,
                                                const std::string& ItemEventType,
                                                const std::string& DefaultItemString) {
    const std::string name = LoggedName(ItemType, ItemIndex, ItemEventType, DefaultItemString);
    // Kinds that fit neither branch, such as Background, leave the dictionary unchanged.
    if (IsGarmentModel(ItemType)) {
        // One garment per kind: the last one picked.
        auto [it, added] = itemOnCharacterDict.try_emplace(std::string(ResourceItemTypeName(ItemType)));
        ItemLogger& record = it->second;
        // Kind and quantity are set once; later picks replace only name and index. Picking shirt 2
        // and then shirt 5 leaves a single record with ItemIndex 5 and ItemQty 1.
        if (added) {
            record.ItemType = ItemType;
            record.ItemQty = 1;
        }
        record.ItemName = name;
        record.ItemIndex = ItemIndex;
    } else if (IsDecoration(ItemType) || ItemType == ResourceItemType::Frame) {
        // One record per item, counting how often it is applied.
        std::string key(ResourceItemTypeName(ItemType));
        // The index is part of the key, so each item has a record of its own: applying
        // DecorateItem_Face 4 twice gives "DecorateItem_Face4" with ItemQty 2.
        key += std::to_string(ItemIndex);
        auto [it, added] = itemOnCharacterDict.try_emplace(std::move(key));
        if (added)
            it->second = ItemLogger{ItemType, name, ItemIndex, 1};
        else
            ++it->second.ItemQty;
    }
}

void SceneScriptWithItemList::CountUse(ResourceItemType ItemType, int ItemIndex) {
    GameDataState::IncreaseItemUsedTimeLog(ItemType, ItemIndex);
    // The entry is updated beside the log because reopening the same kind reuses the entries and
    // would otherwise show the old count.
    for (const auto& entry : itemDataList) {
        if (entry->ItemIndex != ItemIndex) continue;
        ++entry->UsedTimes;
        entry->LastTimeUsedThisItemInSecond = GameDataState::GetCurrentTime();
        break;
    }
}

void SceneScriptWithItemList::ClickButtonItem(const InventoryItemData& item, std::shared_ptr<eng::Sprite> ItemSprite,
                                              std::shared_ptr<eng::Sprite> ItemSprite2) {
    (void)ItemSprite2;
    // Listeners are told before anything is recorded, so during this call itemOnCharacterDict and
    // the use counts do not include the pick yet.
    OnItemPicked.Invoke(item, ItemSprite);
    RecordAppliedItem(item.ItemType, item.ItemIndex, item.ItemEventType, DefaultItemString(item));
    CountUse(item.ItemType, item.ItemIndex);
    HidePanel();
}

void SceneScriptWithItemList::ClickButtonItemClothes(const InventoryItemData& item) {
    // Keyed by kind name alone, the same key RecordAppliedItem uses for garments, so a newly worn
    // garment replaces the record of the previous one of its kind.
    auto [it, added] = itemOnCharacterDict.try_emplace(std::string(ResourceItemTypeName(item.ItemType)));
    ItemLogger& record = it->second;
    if (added) {
        record.ItemType = item.ItemType;
        record.ItemQty = 1;
    }
    record.ItemName = LoggedName(item.ItemType, item.ItemIndex, item.ItemEventType, DefaultItemString(item));
    record.ItemIndex = item.ItemIndex;
    CountUse(item.ItemType, item.ItemIndex);
    // SelectGarment gets the position in the child's list, while the record and the use log above
    // go by the catalogue index; the two numbers can differ.
    GameDataState::SelectGarment(item.ItemType, item.ItemIndexForCharacter);
    HidePanel();
}

// ---- loaders and queries ----

void SceneScriptWithItemList::LoadSingleSprite(std::shared_ptr<InventoryItemData> itemData, SpriteAction scriptAction,
                                               bool IsShowLoading) {
    // Without a loader the call ends after the warning and scriptAction is not run.
    if (!ItemAssetManager::instance) {
        eng::Log::Warning("%s: no item picture loader; %s is not loaded", gameObject()->name.c_str(),
                          itemData ? itemData->ItemName.c_str() : "nothing");
        return;
    }
    ItemAssetManager::instance->LoadStackSprite(std::move(itemData), std::move(scriptAction), IsShowLoading);
}

void SceneScriptWithItemList::LoadFrameSprite(std::shared_ptr<InventoryItemData> itemData, SpriteAction pictureHandler,
                                              bool IsShowLoading) {
    // Goes through the virtual loader, so a scene that overrides only LoadSingleSprite handles
    // frames with it as well.
    LoadSingleSprite(std::move(itemData), std::move(pictureHandler), IsShowLoading);
}

void SceneScriptWithItemList::LoadClothes(std::shared_ptr<InventoryItemData> itemData, ClothesAction clothesHandler,
                                          bool IsShowLoading, ClothesAction failedHandler) {
    // garmentWearer is static and shared by all item-list scenes. While it is empty, neither
    // clothesHandler nor failedHandler is run.
    if (!garmentWearer) {
        eng::Log::Warning("item list: no character to wear %s", itemData ? itemData->ItemName.c_str() : "nothing");
        return;
    }
    garmentWearer(std::move(itemData), GetClothesNextButton(), std::move(clothesHandler), IsShowLoading,
                  std::move(failedHandler));
}

bool SceneScriptWithItemList::IsChoosenItem(int ItemIndex, int ItemIndexForCharacter) {
    (void)ItemIndex;
    (void)ItemIndexForCharacter;
    return false;
}

std::shared_ptr<ResourceItemData> SceneScriptWithItemList::CurrentCatalogue() const {
    const CharacterType child =
        GameDataState::instance ? GameDataState::instance->characterType : CharacterType::babyGirl;
    auto it = resourceItemDataDict.find(child);
    // A null catalogue stored for the child counts as missing and falls through to the shared one.
    if (it != resourceItemDataDict.end() && it->second) return it->second;
    return ResourceItemData::ForCharacter(child);
}

} // namespace game
