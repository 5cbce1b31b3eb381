/*
 * Loads item pictures by address and hands them to callbacks. LoadItemPicture serves scenes that
 * run their own routine and keeps nothing itself, while ItemAssetManager stores each sprite under
 * its list entry and answers later requests from that store. Both report a failed load to the
 * player and then end without calling back, so callers must not wait for an answer.
 */
#include "game/items/item_asset_manager.h"

#include "engine/assets/asset_system.h"
#include "engine/base/log.h"
#include "game/core/game_manager.h"
#include "game/items/resource_item_data.h"

namespace game {

void LimitItemPictureSizes() {
    eng::AssetSystem::SetPictureSizeLimit(std::string(ResourceItemTypeName(ResourceItemType::Background)),
                                          {kMaxBackdropSide, kMaxBackdropSide});
}

// Address and callback are taken by value because the routine still needs them after its waits,
// when the caller's own may be gone.
eng::Routine LoadItemPicture(std::string address, bool mayShowLoading,
                             std::function<void(std::shared_ptr<eng::Sprite>)> onLoaded) {
    // Remembers whether this call showed the indicator, so that it hides only what it showed.
    bool shown = false;
    if (mayShowLoading) {
        auto size = eng::AssetSystem::GetDownloadSize(address);
        co_await size;
        if (size->bytesToDownload() > 0 && GameManager::instance) {
            GameManager::instance->ShowLoading();
            shown = true;
        }
    }
    auto op = eng::AssetSystem::LoadAsync(address);
    co_await op;
    if (shown && GameManager::instance) GameManager::instance->HideLoading();
    std::shared_ptr<eng::Sprite> sprite = op->sprite();
    if (!sprite) {
        if (GameManager::instance)
            GameManager::instance->ShowErrorPopup(GameManager::kErrorTitle, GameManager::kNetworkErrorText);
        else
            eng::Log::Error("%s", GameManager::kNetworkErrorText);
        co_return;
    }
    if (onLoaded) onLoaded(std::move(sprite));
}

void ItemAssetManager::LoadStackSprite(std::shared_ptr<InventoryItemData> itemData, SpriteAction scriptAction,
                                       bool IsShowLoading) {
    if (!itemData) return;
    if (auto it = stackSpriteDict.find(itemData.get()); it != stackSpriteDict.end()) {
        // A stored sprite is delivered before this function returns, so callers must be ready for
        // the callback during the call.
        if (scriptAction) scriptAction(it->second, itemData);
        return;
    }
    StartRoutine(Load(std::move(itemData), std::move(scriptAction), IsShowLoading));
}

eng::Routine ItemAssetManager::Load(std::shared_ptr<InventoryItemData> itemData, SpriteAction scriptAction,
                                    bool IsShowLoading) {
    // Items 0-2 of every kind ship with the game and load without the indicator.
    if (IsShowLoading && itemData->ItemIndex > 2 && GameManager::instance) GameManager::instance->ShowLoading();
    auto op = eng::AssetSystem::LoadAsync(ResourceItemData::GetItemAddress(itemData->ItemType, itemData->ItemIndex));
    co_await op;
    // Shared by all loads, but set and read after the wait with no further wait between, so
    // overlapping loads do not mix their sprites.
    tempSingleSprite = op->sprite();
    if (IsShowLoading && GameManager::instance) GameManager::instance->HideLoading();
    if (!tempSingleSprite) {
        if (GameManager::instance)
            GameManager::instance->ShowErrorPopup(GameManager::kErrorTitle, GameManager::kNetworkErrorText);
        co_return;
    }
    // A second load of the same entry that finished first keeps its sprite.
    const InventoryItemData* key = itemData.get();
    // When two loads of one entry overlap, emplace leaves the first sprite in place, and both
    // callbacks receive that one.
    auto [it, added] = stackSpriteDict.emplace(key, tempSingleSprite);
    if (added) keepAlive_.emplace(key, itemData);
    if (scriptAction) scriptAction(it->second, itemData);
}

void ItemAssetManager::ReleaseStackSprite(ResourceItemType, int) {}

bool ItemAssetManager::IsInternetConnection() {
    return GameManager::IsInternetConnection();
}

} // namespace game
