/*
 * Shows one list entry in a reusable cell and turns a press on it into a load and a delivery to
 * the scene script. SetData fills the cell and ties it to its list, whose OnChosenItem event then
 * keeps the highlight right. OnClickItem filters out presses that cannot go on, marks the choice,
 * and asks RouteFor for the sound and the loader. Results reach the owner through the static
 * Deliver functions, which do not depend on the cell, because it may show another entry by then.
 * Only clothes loads get a failure callback that puts the earlier choice back.
 */
#include "game/items/item_cell_view.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_manager.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/items/item_asset_manager.h"
#include "game/items/item_scroller.h"
#include "game/items/scene_script_with_item_list.h"

namespace game {
namespace {

/// The cell backdrops are 9-sliced (picture pixels on each side).
constexpr eng::Vec4 kCellBorder{48, 48, 48, 48};
/// Backdrop colour when the cell pictures are missing.
constexpr eng::Color kCellFallback{1.0f, 0.96f, 0.88f, 1};
/// The tick badge: its size and how far its centre sits inside the cell's top-right corner.
constexpr float kBadgeSize = 64;
// Half the badge is 32, so with its centre 22 inside the corner it sticks out 10 beyond the cell's
// top and right edges.
constexpr eng::Vec2 kBadgeInset{-22, -22};

// Both ends count. The result rests on the declaration order of ResourceItemType, so moving or
// inserting a kind there can change its route here.
bool InRange(ResourceItemType type, ResourceItemType first, ResourceItemType last) {
    return type >= first && type <= last;
}

} // namespace

// ---- the route of a press ----

ItemPressRoute ItemCellView::RouteFor(ResourceItemType kind, CacheStateEnum state, int itemIndex) {
    using T = ResourceItemType;
    // OnClickItem returns early on Undefined, so for its calls the other case is NotCache.
    const bool onDevice = state == CacheStateEnum::HasCache;
    // A negative index stands for an entry without a picture, which is delivered with a null
    // sprite where the route is NoPicture.
    const bool none = itemIndex < 0;
    ItemPressRoute r;
    r.sound = TypeSound::stiker_and_item;
    // An entry to download goes to the persistent loader, without the indicator, unless its kind says otherwise.
    r.loader = ItemPressLoader::StackLoader;
    r.showLoading = false;
    // Clothes take this route whatever the cache state or index.
    if (InRange(kind, T::Boy_Shirt, T::Girl_Skirt)) {
        r.sound = TypeSound::select_item_quan_ao;
        r.loader = ItemPressLoader::Clothes;
        r.showLoading = true;
    } else if (InRange(kind, T::Pattern, T::ClothesTexture)) {
        // If not on the device, these kinds keep the defaults from above: the sticker sound, the
        // persistent loader and no indicator.
        if (onDevice) {
            r.sound = TypeSound::select_item_quan_ao;
            r.loader = none ? ItemPressLoader::NoPicture : ItemPressLoader::SceneLoader;
            r.showLoading = true;
        }
    } else if (InRange(kind, T::DecorateItem_Vehicle, T::DecorateItem_Lace) || kind == T::Background ||
               kind == T::PhotoSticker) {
        // Of this group only PhotoSticker uses the scene's loader when it still has to be
        // downloaded, and then without the indicator; the others stay with the persistent loader.
        if (onDevice) {
            r.loader = none ? ItemPressLoader::NoPicture : ItemPressLoader::SceneLoader;
            r.showLoading = true;
        } else if (kind == T::PhotoSticker) {
            r.loader = ItemPressLoader::SceneLoader;
        }
    } else if (kind == T::PoseAnim || kind == T::ParticleEffect || kind == T::Needle || kind == T::Clew) {
        // On the device these kinds need no picture at all, so the press is delivered at once;
        // otherwise the persistent loader runs first.
        if (onDevice) r.loader = ItemPressLoader::NoPicture;
    } else if (kind == T::Frame || kind == T::GallerySticker) {
        r.setsFrameIndex = kind == T::Frame;
        // The condition groups as (onDevice && none), so an entry with a negative index that is
        // not on the device still goes to the frame loader.
        r.loader = onDevice && none ? ItemPressLoader::NoPicture : ItemPressLoader::FrameLoader;
        r.showLoading = true;
    } else if (onDevice) {
        // Kinds not named above keep the persistent loader; being on the device only turns the
        // indicator on.
        r.showLoading = true;
    }
    return r;
}

// ---- showing an entry ----

void ItemCellView::SetData(std::shared_ptr<InventoryItemData> ItemData, ItemScroller* scroller,
                           SceneScriptWithItemList* PopupController, int RowIndex, int ElementIndex) {
    itemData = std::move(ItemData);
    itemScroller = scroller;
    popupController = PopupController;
    rowIndex = RowIndex;
    elementIndex = ElementIndex;
    // With a null entry the references and indexes are already replaced, but the picture, name and
    // highlight stay as they were.
    if (!itemData) return;
    if (eng::UIImage* icon = itemIcon.get()) {
        icon->SetSprite(itemData->ToolSprite);
        icon->SetEnabled(itemData->ToolSprite != nullptr); // no picture: no blank square either
        if (itemData->ToolSprite) {
            icon->SetNativeSize();
            const eng::Vec2 native = icon->NativeSize();
            const float largest = std::max(native.x, native.y);
            // Shrinks by the longer side and never enlarges: a 200 x 400 picture with iconMaxSize
            // 160 gets 160 / 400 = 0.4 and shows at 80 x 160. An iconMaxSize of 0 or less turns
            // the limit off.
            const float scale = iconMaxSize > 0 && largest > iconMaxSize ? iconMaxSize / largest : 1.0f;
            icon->transform()->SetLocalScale({scale, scale, 1});
        }
    }
    gameObject()->name = itemData->ItemName;
    // Resets the highlight a reused cell may still carry. Only Frame entries take it from their
    // own data; other kinds start unchosen here.
    ShowChosen(itemData->ItemType == ResourceItemType::Frame && itemData->IsCurrentChosen);
    if (eng::GameObject* badge = newGO.get())
        if (badge->activeSelf()) badge->SetActive(false);
    // A cell made while its row was being activated had no list view to follow yet.
    if (gameObject()->activeInHierarchy()) Subscribe();
}

void ItemCellView::ShowChosen(bool chosen) {
    if (eng::UIImage* backdrop = selectedBG.get()) {
        const std::shared_ptr<eng::Sprite>& sprite = chosen ? selectedSprite : unselectedSprite;
        if (backdrop->sprite() != sprite) backdrop->SetSprite(sprite);
    }
    if (eng::GameObject* badge = chosenBadge.get())
        if (badge->activeSelf() != chosen) badge->SetActive(chosen);
}

void ItemCellView::OnChosenItem(int RowIndex, int ElementIndex) {
    // Every subscribed cell compares the chosen position with its own, so the same event lights
    // the new cell and clears the old one.
    ShowChosen(RowIndex == rowIndex && ElementIndex == elementIndex);
}

// ---- lifecycle ----

void ItemCellView::Start() {
    if (eng::Button* button = selfButton.get())
        clickToken_ = button->onClick.Subscribe(this, [this] { OnClickItem(); });
}

void ItemCellView::OnEnable() {
    Subscribe();
}

void ItemCellView::OnDisable() {
    Unsubscribe();
}

void ItemCellView::OnDestroy() {
    Unsubscribe();
    if (eng::Button* button = selfButton.get()) button->onClick.Unsubscribe(clickToken_);
}

void ItemCellView::Subscribe() {
    ItemScroller* scroller = itemScroller.get();
    // Makes repeated calls harmless, as both OnEnable and SetData come here. If the cell was given
    // a different list, the old subscription is dropped before the new one is made.
    if (subscribedTo_.get() == scroller) return;
    Unsubscribe();
    if (!scroller) return;
    chosenToken_ = scroller->OnChosenItem.Subscribe(this, [this](int row, int element) { OnChosenItem(row, element); });
    subscribedTo_ = scroller;
}

void ItemCellView::Unsubscribe() {
    // Uses subscribedTo_ and not itemScroller, because SetData may already have replaced
    // itemScroller while the token still belongs to the earlier list.
    if (ItemScroller* scroller = subscribedTo_.get()) scroller->OnChosenItem.Unsubscribe(chosenToken_);
    subscribedTo_ = nullptr;
    chosenToken_ = 0;
}

// ---- pressing ----

void ItemCellView::OnClickItem() {
    // Holds the entry for the whole press, even if the calls below lead to SetData giving this
    // cell another one.
    std::shared_ptr<InventoryItemData> entry = itemData;
    SceneScriptWithItemList* owner = popupController.get();
    if (!entry || !owner) return;
    // The tutorial step and the last touched item are recorded before the checks below, so they
    // count even for a press that stops there.
    if (QuillButtonFlowController* hub = QuillButtonFlowController::instance) hub->SetTutorialStepDone(entry->ToolType);
    owner->FinishTutorial();
    owner->SaveLastInteractItemState(entry->ItemIndex);
    // Until the entry's cache state is known the press does nothing more.
    if (entry->CachedState == CacheStateEnum::Undefined) return;
    // An offline press on an entry that needs downloading ends before ChooseItem, so the highlight
    // stays on the earlier choice.
    if (entry->CachedState == CacheStateEnum::NotCache) {
        const bool online =
            GameManager::instance ? GameManager::instance->IsInternetAvailable() : GameManager::IsInternetConnection();
        if (!online) {
            SoundController::Play(TypeSound::button);
            if (GameManager::instance)
                GameManager::instance->ShowErrorPopup(GameManager::kErrorTitle, GameManager::kNetworkErrorText);
            else
                eng::Log::Error("%s", GameManager::kNetworkErrorText);
            return;
        }
    }
    // What was chosen before, for a garment that turns out not to go on.
    ChoiceBefore before;
    if (ItemScroller* scroller = itemScroller.get()) {
        // Must be read before ChooseItem, which moves the list's current position to this cell.
        before = {scroller->currentChosenItemRowIndex, scroller->currentChosenItemElementIndex};
        if (eng::Button* next = owner->GetClothesNextButton().get()) before.nextUsable = next->interactable();
        scroller->ChooseItem(rowIndex, elementIndex);
    }

    const ItemPressRoute route = RouteFor(entry->ItemType, entry->CachedState, entry->ItemIndex);
    // Set before any loader starts, so the owner already knows the index when the picture is
    // delivered.
    if (route.setsFrameIndex) owner->SetCurrentFrameIndex(entry->ItemIndex);
    SoundController::Play(route.sound);
    // Deliveries may come after this cell's row has scrolled away and been reused: they go to the owner.
    eng::Ref<SceneScriptWithItemList> ownerRef(owner);
    auto picture = [ownerRef](std::shared_ptr<eng::Sprite> sprite, std::shared_ptr<InventoryItemData> delivered) {
        DeliverPicture(ownerRef.get(), std::move(sprite), delivered);
    };
    switch (route.loader) {
    case ItemPressLoader::NoPicture:
        // No wait is involved: the owner gets the entry with a null sprite during the press
        // itself.
        DeliverPicture(owner, nullptr, entry);
        break;
    case ItemPressLoader::SceneLoader:
        owner->LoadSingleSprite(entry, picture, route.showLoading);
        break;
    case ItemPressLoader::FrameLoader:
        owner->LoadFrameSprite(entry, picture, route.showLoading);
        break;
    case ItemPressLoader::StackLoader:
        if (ItemAssetManager::instance)
            ItemAssetManager::instance->LoadStackSprite(entry, picture, route.showLoading);
        else
            eng::Log::Warning("item list: no item picture loader for %s", entry->ItemName.c_str());
        break;
    case ItemPressLoader::Clothes:
        // Takes two callbacks, one for success and one for failure. The failure one restores the
        // highlight and the next button, as the garment was marked chosen before it was loaded.
        owner->LoadClothes(
            entry,
            [ownerRef](std::shared_ptr<InventoryItemData> delivered) { DeliverClothes(ownerRef.get(), delivered); },
            route.showLoading, UndoChoiceOnFailure(before, owner->GetClothesNextButton()));
        break;
    }
}

std::function<void(std::shared_ptr<InventoryItemData>)> ItemCellView::UndoChoiceOnFailure(ChoiceBefore before,
                                                                                          eng::Ref<eng::Button> next) {
    eng::Ref<ItemScroller> scroller(itemScroller.get());
    // Copies the position, because the cell may belong to another row by the time the failure
    // arrives.
    const int row = rowIndex, element = elementIndex;
    return [scroller, next, before, row, element](std::shared_ptr<InventoryItemData>) {
        // Only while the failed cell is still the chosen one: a later press has its own say.
        ItemScroller* list = scroller.get();
        // If (0, 1) is pressed and then (0, 2) before the first load fails, the list stands at (0,
        // 2), and the late failure of (0, 1) changes nothing.
        if (!list || list->currentChosenItemRowIndex != row || list->currentChosenItemElementIndex != element) return;
        list->ChooseItem(before.row, before.element);
        if (eng::Button* button = next.get()) button->SetInteractable(before.nextUsable);
    };
}

void ItemCellView::OnItemSpriteLoaded(std::shared_ptr<eng::Sprite> sprite, std::shared_ptr<InventoryItemData> entry) {
    // Delivers to the owner the cell has now, whereas the callbacks made in OnClickItem keep the
    // owner from the time of the press.
    DeliverPicture(popupController.get(), std::move(sprite), entry);
}

void ItemCellView::OnClothesChanged(std::shared_ptr<InventoryItemData> entry) {
    DeliverClothes(popupController.get(), entry);
}

void ItemCellView::DeliverPicture(SceneScriptWithItemList* owner, std::shared_ptr<eng::Sprite> sprite,
                                  const std::shared_ptr<InventoryItemData>& entry) {
    // The owner may have gone while the picture was loading; the delivery is then dropped.
    if (!owner || !entry) return;
    // An entry that had to be downloaded is on the device now: its kind's states are found out again.
    if (entry->CachedState != CacheStateEnum::HasCache) owner->ResetCacheStateForCurrentItemType();
    owner->ClickButtonItem(*entry, std::move(sprite), nullptr);
}

void ItemCellView::DeliverClothes(SceneScriptWithItemList* owner, const std::shared_ptr<InventoryItemData>& entry) {
    if (!owner || !entry) return;
    // As with pictures, the states are reset before the owner handles the garment, so its handler
    // runs after the old states are discarded.
    if (entry->CachedState != CacheStateEnum::HasCache) owner->ResetCacheStateForCurrentItemType();
    owner->ClickButtonItemClothes(*entry);
}

// ---- the standard cell ----

ItemCellView* ItemCellView::Build(eng::Transform* parent, const CellMaker& make) {
    eng::GameObject* go = eng::GameObject::CreateUI("ItemCell", parent);
    go->rectTransform()->SetSizeDelta({kCellSize, kCellSize});
    // A maker can add a derived cell to the object. It must return a valid one, since the result
    // is used without a check.
    ItemCellView* cell = make ? make(go) : go->AddComponent<ItemCellView>();
    cell->selectedSprite = eng::Resources::LoadSprite(kSelectedSprite);
    cell->unselectedSprite = eng::Resources::LoadSprite(kUnselectedSprite);

    auto* backdrop = go->AddComponent<eng::UIImage>();
    backdrop->SetType(eng::UIImage::Type::Sliced);
    backdrop->SetBorder(kCellBorder);
    backdrop->SetSprite(cell->unselectedSprite);
    // The tint is applied only without a picture; with one, it would colour the sprite.
    if (!cell->unselectedSprite) backdrop->SetColor(kCellFallback);
    cell->selectedBG = backdrop;

    auto* button = go->AddComponent<eng::Button>();
    button->targetGraphic = backdrop;
    cell->selfButton = button;

    eng::GameObject* iconObject = eng::GameObject::CreateUI("Icon", go->transform());
    auto* icon = iconObject->AddComponent<eng::UIImage>();
    // Lets taps pass through to the backdrop, which is the button's target graphic; the badge's
    // tick does the same.
    icon->SetRaycastTarget(false);
    icon->SetPreserveAspect(true);
    // Stays off until SetData finds a sprite for the entry.
    icon->SetEnabled(false);
    cell->itemIcon = icon;

    eng::GameObject* badge = eng::GameObject::CreateUI("Chosen", go->transform());
    eng::RectTransform* badgeRect = badge->rectTransform();
    badgeRect->SetAnchors({1, 1}, {1, 1});
    badgeRect->SetSizeDelta({kBadgeSize, kBadgeSize});
    badgeRect->SetAnchoredPosition(kBadgeInset);
    auto* tick = badge->AddComponent<eng::UIImage>();
    tick->SetRaycastTarget(false);
    if (auto sprite = eng::Resources::LoadSprite(kChosenBadgeSprite))
        tick->SetSprite(std::move(sprite));
    else
        tick->SetEnabled(false);
    // Starts hidden to match the unselected backdrop set above; ShowChosen changes the two
    // together from here on.
    badge->SetActive(false);
    cell->chosenBadge = badge;

    eng::GameObject* fresh = eng::GameObject::CreateUI("New", go->transform());
    fresh->SetActive(false);
    cell->newGO = fresh;
    return cell;
}

} // namespace game
