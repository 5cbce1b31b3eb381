// Pressing a list cell: the route by kind and cache state (sound, which loader, the loading indicator, the
// gallery's frame index) down to what the scene receives, presses ignored while the cache state is unknown,
// and a garment model put on the real child before the scene hears of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/game/items/lists_fixture.h"

namespace game::testing {
namespace {

using T = ResourceItemType;
using L = ItemPressLoader;

// Presses real list cells and checks what reaches the scene. Each case builds a kind's list with
// ResetListItem, brings one cell into view through CellFor, overwrites its entry's CachedState and
// calls OnClickItem. The outcome is read from the recording script's picks, loaderCalls and
// frameIndices, and from shared state such as SoundController and GameDataState. Those records
// pile up from press to press, so a case that reuses the script clears what it is about to check.
// Loads that finish on later frames need the engine stepped before their result can be read.
class ItemPressTest : public ListsTest {
protected:
    /// The cell showing list position `position` of the current list (scrolled into view).
    ItemCellView* CellFor(RecordingListScript& script, int position) {
        // With three cells per row, position 7 is row 2, slot 1. The jump has to come before
        // CellAt because the list keeps views only for rows on or near the screen. Positions count
        // in the list as it stands, so build the list first.
        const int row = position / script.itemCellPerRow;
        ListOf(script).JumpToRow(row);
        return CellAt(script, row, position % script.itemCellPerRow);
    }
};

TEST_F(ItemPressTest, APressIsRoutedByKindAndCacheStateToTheRightLoaderAndReachesTheScene) {
    RecordingListScript* script = OpenRecording();
    ASSERT_TRUE(script);
    SoundController& sounds = *SoundController::instance;
    eng::GameObject& indicator = *GameManager::instance->loadingPanel;
    constexpr auto Has = CacheStateEnum::HasCache;
    constexpr auto Not = CacheStateEnum::NotCache;
    constexpr auto quanAo = TypeSound::select_item_quan_ao;
    constexpr auto sticker = TypeSound::stiker_and_item;
    struct Case {
        T kind;
        CacheStateEnum state;
        int position; ///< in the list (the none entry is position 0 of its kinds)
        TypeSound sound;
        L loader;
        // Compared only in the SceneLoader and FrameLoader rows, where the recorded call carries
        // the flag. A StackLoader row checks the real indicator instead, and a NoPicture row makes
        // no loader call.
        bool showLoading;
        // True for the Frame kind only. At position 0 the none entry is pressed, so the expected
        // frame index is -1, not 0.
        bool setsFrame;
    } cases[] = {
        {T::Pattern, Has, 4, quanAo, L::SceneLoader, true, false},
        {T::Pattern, Not, 5, sticker, L::StackLoader, false, false},
        {T::ClothesColor, Has, 1, quanAo, L::SceneLoader, true, false},
        {T::ClothesMaterial, Has, 0, quanAo, L::NoPicture, false, false},
        {T::ClothesTexture, Not, 7, sticker, L::StackLoader, false, false},
        {T::DecorateItem_Face, Has, 3, sticker, L::SceneLoader, true, false},
        {T::DecorateItem_Lace, Not, 4, sticker, L::StackLoader, false, false},
        {T::Background, Has, 1, sticker, L::SceneLoader, true, false},
        {T::Background, Not, 6, sticker, L::StackLoader, false, false},
        {T::PhotoSticker, Has, 2, sticker, L::SceneLoader, true, false},
        {T::PhotoSticker, Not, 5, sticker, L::SceneLoader, false, false},
        {T::PoseAnim, Has, 2, sticker, L::NoPicture, false, false},
        {T::PoseAnim, Not, 4, sticker, L::StackLoader, false, false},
        {T::ParticleEffect, Has, 0, sticker, L::NoPicture, false, false},
        {T::Needle, Has, 1, sticker, L::NoPicture, false, false},
        {T::Clew, Not, 8, sticker, L::StackLoader, false, false},
        {T::Frame, Has, 0, sticker, L::NoPicture, false, true},
        {T::Frame, Has, 3, sticker, L::FrameLoader, true, true},
        {T::Frame, Not, 6, sticker, L::FrameLoader, true, true},
        {T::GallerySticker, Has, 2, sticker, L::FrameLoader, true, false},
        {T::GallerySticker, Not, 9, sticker, L::FrameLoader, true, false},
    };
    // All rows share one script. Neighbouring rows of the same kind also share their entries,
    // because ResetListItem lays out an unchanged kind again without rebuilding it.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ResourceItemTypeName(c.kind)) + " at " + std::to_string(c.position) +
                     (c.state == Has ? " on the device" : " to download"));
        script->ResetListItem(c.kind);
        ItemCellView* cell = CellFor(*script, c.position);
        ASSERT_TRUE(cell);
        // Held separately from the cell, since the entry is still compared after frames have been
        // stepped and a recycled cell may show another entry by then.
        std::shared_ptr<InventoryItemData> entry = cell->itemData;
        // Set after the list is built, which assigns states of its own, and before the press,
        // which picks its route from this value.
        entry->CachedState = c.state;
        script->picks.clear();
        script->loaderCalls.clear();
        script->frameIndices.clear();
        // Many neighbouring rows expect the same sound, so one left over from the previous press
        // would otherwise satisfy the check.
        sounds.typeSoundEffect = TypeSound::none;
        // The sprite cache keeps growing over the table, so a StackLoader row checks for one more
        // entry than before rather than a fixed size.
        const size_t cachedBefore = ItemAssetManager::instance->stackSpriteDict.size();

        cell->OnClickItem();
        EXPECT_EQ(sounds.typeSoundEffect, c.sound);
        // The dictionary stores the entry's ItemIndex, not its list position; the two differ in
        // kinds that start with a none entry.
        EXPECT_EQ(script->lastInteractItemIndexDict[c.kind], entry->ItemIndex);
        EXPECT_TRUE(entry->IsCurrentChosen);
        // Comparing the whole vector also catches a second call, or a call for a kind that has no
        // frame.
        EXPECT_EQ(script->frameIndices, c.setsFrame ? std::vector<int>{entry->ItemIndex} : std::vector<int>{});
        const std::string defaultItem = entry->IsDefaultItem ? "_D" : "";
        switch (c.loader) {
        case L::NoPicture:
        case L::SceneLoader: {
            // Delivered at once (the recording scene's loader answers at once), with its picture.
            ASSERT_EQ(script->picks.size(), 1u);
            const auto& pick = script->picks[0];
            // The two routes differ here: both deliver within the press, but NoPicture hands over
            // a null sprite.
            EXPECT_EQ(pick.sprite, c.loader == L::SceneLoader ? script->sceneSprite : nullptr);
            EXPECT_EQ(pick.type, c.kind);
            EXPECT_EQ(pick.index, entry->ItemIndex);
            EXPECT_EQ(pick.indexForCharacter, entry->ItemIndexForCharacter);
            EXPECT_EQ(pick.event, entry->ItemEventType);
            EXPECT_EQ(pick.defaultItem, defaultItem);
            if (c.loader == L::SceneLoader) {
                ASSERT_EQ(script->loaderCalls.size(), 1u);
                EXPECT_EQ(script->loaderCalls[0].loader, "scene");
                EXPECT_EQ(script->loaderCalls[0].showLoading, c.showLoading);
            } else {
                EXPECT_TRUE(script->loaderCalls.empty());
            }
            break;
        }
        case L::FrameLoader:
            // The gallery's own frame handler gets it; nothing comes back through the list.
            ASSERT_EQ(script->loaderCalls.size(), 1u);
            EXPECT_EQ(script->loaderCalls[0].loader, "frame");
            EXPECT_EQ(script->loaderCalls[0].index, entry->ItemIndex);
            EXPECT_EQ(script->loaderCalls[0].showLoading, c.showLoading);
            EXPECT_TRUE(script->picks.empty());
            break;
        case L::StackLoader:
            // This route goes through ItemAssetManager, not the scene's recording loader, so its
            // trace is in stackSpriteDict.
            EXPECT_TRUE(script->loaderCalls.empty());
            EXPECT_FALSE(indicator.activeSelf()) << "items to download load without the indicator";
            EXPECT_TRUE(script->picks.empty()) << "a first load completes on a later frame";
            WaitForLoads();
            EXPECT_EQ(ItemAssetManager::instance->stackSpriteDict.size(), cachedBefore + 1);
            ASSERT_EQ(script->picks.size(), 1u);
            EXPECT_NE(script->picks[0].sprite, nullptr);
            EXPECT_EQ(script->picks[0].index, entry->ItemIndex);
            // The picture of an entry that was not on the device makes the kind's states be found out again
            // (this scene asked for none at its start, so any record comes from that).
            WaitForCachePasses(*script);
            EXPECT_EQ(script->CacheStateOf(c.kind, entry->ItemIndexForCharacter), CacheStateEnum::HasCache)
                << "downloaded now";
            // The pass also updates the entry, which was forced to NotCache above, because its
            // kind is still the one listed.
            EXPECT_EQ(entry->CachedState, CacheStateEnum::HasCache);
            break;
        // Garments need a created character and several frames to load, so they have their own
        // test below.
        case L::Clothes:
            break;
        }
    }
    // No listed kind falls to the last row of the table; an unlisted one would use the persistent loader.
    EXPECT_EQ(ItemCellView::RouteFor(T::None, CacheStateEnum::HasCache, 4).loader, L::StackLoader);
    EXPECT_TRUE(ItemCellView::RouteFor(T::None, CacheStateEnum::HasCache, 4).showLoading);
    EXPECT_FALSE(ItemCellView::RouteFor(T::None, CacheStateEnum::NotCache, 4).showLoading);
    EXPECT_EQ(networkErrors, 0);
}

// Undefined is the state of a remote entry until its download size is known. The press still
// stores the item index and hides the hand, but stops before choosing the cell, playing a sound or
// starting a loader.
TEST_F(ItemPressTest, APressWhileTheCacheStateIsUnknownOnlyReportsThePick) {
    RecordingListScript* script = OpenRecording();
    ASSERT_TRUE(script);
    eng::GameObject* hand = eng::GameObject::CreateUI("Hand", script->itemScroller->gameObject()->transform());
    script->handOnItem = hand;
    script->ResetListItem(T::Pattern);
    ItemCellView* cell = CellFor(*script, 4);
    ASSERT_TRUE(cell);
    cell->itemData->CachedState = CacheStateEnum::Undefined;
    SoundController::instance->typeSoundEffect = TypeSound::none;
    cell->OnClickItem();
    // Patterns have no none entry, so list position 4 is also item index 4.
    EXPECT_EQ(script->lastInteractItemIndexDict[T::Pattern], 4);
    EXPECT_FALSE(hand->activeSelf()) << "the guided hint ends";
    EXPECT_FALSE(cell->itemData->IsCurrentChosen);
    EXPECT_EQ(script->itemScroller->currentChosenItemRowIndex, -1);
    EXPECT_EQ(SoundController::instance->typeSoundEffect, TypeSound::none);
    // A stack load delivers on a later frame, so checking picks straight after the press would
    // miss one that had been started.
    Frames(3);
    EXPECT_TRUE(script->picks.empty());
    EXPECT_TRUE(script->loaderCalls.empty());
}

TEST_F(ItemPressTest, AGarmentModelIsPutOnTheChildBeforeTheSceneHearsOfIt) {
    RecordingListScript* script = OpenRecording({}, true);
    ASSERT_TRUE(script);
    GameDataState::instance->characterType = CharacterType::babyBoy;
    GameDataState::instance->SelectedCharacterIndex = 0;
    CharScripts::instance->CreateCharacter();
    // The garment goes onto this skeleton; without one, stop here instead of stepping through the
    // whole wait below.
    ASSERT_TRUE(AtlasRegionLoader::instance->skeleton());

    struct Case {
        // The two positions lie on either side of the default shirts: position 1 is a default item
        // and reports "_D", position 4 reports an empty suffix.
        int position;
        CacheStateEnum state;
    } cases[] = {{1, CacheStateEnum::HasCache}, {4, CacheStateEnum::NotCache}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        script->ResetListItem(T::Boy_Shirt);
        ItemCellView* cell = CellFor(*script, c.position);
        ASSERT_TRUE(cell);
        cell->itemData->CachedState = c.state;
        script->picks.clear();
        cell->OnClickItem();
        EXPECT_EQ(SoundController::instance->typeSoundEffect, TypeSound::select_item_quan_ao);
        EXPECT_TRUE(script->picks.empty()) << "the garment loads first";
        // The limit is 600 frames, not a length of time, as the loop never sleeps. It ends at the
        // first pick, and the size check after it fails if none came.
        for (int i = 0; i < 600 && script->picks.empty(); ++i)
            engine->Step();
        ASSERT_EQ(script->picks.size(), 1u);
        const auto& pick = script->picks[0];
        EXPECT_TRUE(pick.clothes);
        EXPECT_EQ(pick.type, T::Boy_Shirt);
        EXPECT_EQ(pick.index, cell->itemData->ItemIndex);
        EXPECT_EQ(pick.defaultItem, c.position < 3 ? "_D" : "");
        // This holds the entry's position in the catalogue (ItemIndexForCharacter), which equals
        // the list position here because shirts have no none entry.
        EXPECT_EQ(GameDataState::currentSelectedClothesItemIndex, c.position);
        EXPECT_EQ(GameDataState::currentSelectedClothesItemType, T::Boy_Shirt);
        // Garments are keyed by kind alone, so the second shirt replaces the first under the same
        // key.
        EXPECT_EQ(script->itemOnCharacterDict["Boy_Shirt"].ItemIndex, cell->itemData->ItemIndex);
    }
}

} // namespace
} // namespace game::testing
