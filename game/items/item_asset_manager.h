#pragma once
// ItemAssetManager: the persistent loader of item pictures for the list cells of kinds without a
// scene-specific loader. It delivers the sprite of a list entry through a callback, loading it by the
// item's address the first time and keeping it for the rest of the run. Entries are compared by identity
// (the same InventoryItemData object), so a rebuilt list loads again (the asset system may answer from its
// own cache). Items 0-2 of a kind ship with the game and load without the loading indicator; a load that
// fails (a remote item while offline) shows the network error and calls nothing back.
//
//     ItemAssetManager::instance->LoadStackSprite(entry, [this](auto sprite, auto entry) { Apply(sprite); }, true);
#include <functional>
#include <map>
#include <memory>

#include "engine/base/routine.h"
#include "engine/scene/persistent_singleton.h"
#include "game/items/item_types.h"

namespace eng {
class Sprite;
}

namespace game {

/// Backdrops are screen-sized: their pictures may declare at most this in their PNG header.
inline constexpr int kMaxBackdropSide = 2048;
/// Sets the asset system's picture size limits for item addresses: backdrops kMaxBackdropSide square, every
/// other item picture the engine's default (4096 square). A bundle whose picture declares more is refused
/// before decoding. Called once by RegisterGame.
void LimitItemPictureSizes();

/// Loads the picture at an item address for a scene's own loader (a routine the scene starts): with
/// `mayShowLoading`, the loading indicator shows while the picture downloads (only when the address has
/// bytes to fetch); a load that fails shows the network error and calls nothing. `onLoaded` gets the sprite.
///
///     StartRoutine(LoadItemPicture("Frame_7", true, [this](auto sprite) { Apply(sprite); }));
eng::Routine LoadItemPicture(std::string address, bool mayShowLoading,
                             std::function<void(std::shared_ptr<eng::Sprite>)> onLoaded);

class ItemAssetManager : public eng::PersistentSingleton<ItemAssetManager> {
public:
    using SpriteAction = std::function<void(std::shared_ptr<eng::Sprite>, std::shared_ptr<InventoryItemData>)>;

    /// Entry (by identity) -> its sprite; filled on each successful load, never emptied during a run.
    std::map<const InventoryItemData*, std::shared_ptr<eng::Sprite>> stackSpriteDict;
    /// The sprite of the load that completed last (nullptr when it failed).
    std::shared_ptr<eng::Sprite> tempSingleSprite;

    /// Delivers the entry's sprite to `scriptAction`, now when it is cached, else after loading it.
    void LoadStackSprite(std::shared_ptr<InventoryItemData> itemData, SpriteAction scriptAction, bool IsShowLoading);
    /// Does nothing: delivered sprites stay for the run.
    void ReleaseStackSprite(ResourceItemType resourceItemType, int itemIndex);
    static bool IsInternetConnection();

protected:
    void Awake() override { RegisterInstance(); }

private:
    eng::Routine Load(std::shared_ptr<InventoryItemData> itemData, SpriteAction scriptAction, bool IsShowLoading);
    // Keeps each cached entry alive, so its address can never be reused by another entry.
    std::map<const InventoryItemData*, std::shared_ptr<InventoryItemData>> keepAlive_;
};

} // namespace game
