// The item-list scene base over the generated catalogue: which entries a kind's list holds and in what
// order (none entries, removed records, use counts), when a list is rebuilt, what a pick records and counts,
// the cache states found out by download-size queries, and the scroll position kept per kind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/item_used_times_log.h"
#include "tests/game/items/lists_fixture.h"

namespace game::testing {
namespace {

using T = ResourceItemType;

class ListBuildingTest : public ListsTest {};

TEST_F(ListBuildingTest, ListsFollowTheCatalogueWithANoneEntryFirstForCloths_EffectsAndFrames) {
    RecordingListScript* script = OpenRecording();
    ASSERT_TRUE(script);
    struct Case {
        T kind;
        bool none;
    } cases[] = {{T::Frame, true},    {T::ClothesMaterial, true}, {T::ParticleEffect, true},
                 {T::Pattern, false}, {T::Background, false},     {T::Girl_Dress, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ResourceItemTypeName(c.kind)));
        script->ResetListItem(c.kind);
        const auto& records = Records(c.kind);
        ASSERT_FALSE(records.empty());
        const size_t offset = c.none ? 1 : 0;
        ASSERT_EQ(script->itemDataList.size(), records.size() + offset);
        if (c.none) {
            const InventoryItemData& none = *script->itemDataList.front();
            EXPECT_EQ(none.ItemName, "ClothesMaterial_None"); // the same name for all three kinds
            EXPECT_EQ(none.ItemIndex, -1);
            EXPECT_EQ(none.ItemIndexForCharacter, -1);
            EXPECT_EQ(none.ItemType, c.kind);
            EXPECT_EQ(none.ToolSprite, script->textureNoneSprite);
            EXPECT_TRUE(none.IsDefaultItem);
            EXPECT_EQ(none.CachedState, CacheStateEnum::HasCache);
            EXPECT_EQ(none.ItemEventType, "");
            EXPECT_EQ(none.UsedTimes, 999999);
            EXPECT_FALSE(none.IsCurrentChosen);
        }
        // Catalogue item k at list position k + offset (frame k at k + 1).
        for (size_t k = 0; k < records.size(); ++k) {
            const InventoryItemData& e = *script->itemDataList[k + offset];
            EXPECT_EQ(e.ItemName, records[k].itemName);
            EXPECT_EQ(e.ItemIndex, records[k].itemIndex);
            EXPECT_EQ(e.ItemIndexForCharacter, int(k));
            EXPECT_EQ(e.ItemType, c.kind);
            EXPECT_EQ(e.IsDefaultItem, records[k].IsDefaultItem);
            EXPECT_EQ(e.ItemEventType, records[k].EventName);
            EXPECT_EQ(e.ToolType, ToolEnum::None);
            EXPECT_NE(e.ToolSprite, nullptr) << e.ItemName << " has no thumbnail";
        }
    }
    // Kinds without a list give an empty list.
    script->ResetListItem(T::Boy_Shirt_Sample);
    EXPECT_TRUE(script->itemDataList.empty());
    EXPECT_EQ(script->itemScroller->_data.size(), 0u);
}

TEST_F(ListBuildingTest, RemovedRecordsAreLeftOutAndTheEntriesAfterThemKeepTheirCataloguePositions) {
    RecordingListScript* script = OpenRecording();
    ASSERT_TRUE(script);
    auto catalogue = std::make_shared<ResourceItemData>(*ResourceItemData::ForCharacter(CharacterType::babyGirl));
    auto& patterns = catalogue->GetListItemByResourceItemType(T::Pattern);
    ASSERT_GE(patterns.size(), 8u);
    patterns[2].isRemoved = true;
    patterns[5].isRemoved = true;
    script->resourceItemDataDict[CharacterType::babyGirl] = catalogue;

    script->ResetListItem(T::Pattern);
    std::vector<int> positions, indices;
    for (const auto& e : script->itemDataList) {
        positions.push_back(e->ItemIndexForCharacter);
        indices.push_back(e->ItemIndex);
    }
    ASSERT_EQ(positions.size(), patterns.size() - 2);
    EXPECT_EQ(std::vector<int>(positions.begin(), positions.begin() + 5), (std::vector<int>{0, 1, 3, 4, 6}));
    EXPECT_EQ(std::vector<int>(indices.begin(), indices.begin() + 5), (std::vector<int>{0, 1, 3, 4, 6}));
    // The cache pass keeps its records by catalogue position too, removed or not.
    script->LoadCacheStateDictForResourceItemType(T::Pattern, false);
    WaitForCachePasses(*script);
    for (const auto& e : script->itemDataList)
        EXPECT_EQ(e->CachedState, script->CacheStateOf(T::Pattern, e->ItemIndexForCharacter)) << e->ItemName;
}

TEST_F(ListBuildingTest, UseCountsComeFromTheItemUseLogAndTheListKeepsCatalogueOrder) {
    RecordingListScript* script = OpenRecording();
    ASSERT_TRUE(script);
    auto log = std::make_shared<ItemUsedTimesLog>();
    log->ItemUsedTimes[T::Pattern][5] = {7, 123456};
    log->ItemUsedTimes[T::Pattern][1] = {2, 654321};
    log->ItemUsedTimes[T::ClothesColor][5] = {40, 1}; // another kind's counts stay out
    GameDataState::itemUsedTimes = log;

    script->ResetListItem(T::Pattern);
    const auto& list = script->itemDataList;
    ASSERT_GT(list.size(), 6u);
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->ItemIndex, int(i)) << "the most used items are not moved forward";
        const int uses = i == 5 ? 7 : i == 1 ? 2 : 0;
        EXPECT_EQ(list[i]->UsedTimes, uses) << i;
        EXPECT_EQ(list[i]->LastTimeUsedThisItemInSecond, i == 5 ? 123456 : i == 1 ? 654321 : 0) << i;
    }

    // A pick counts in the log and on the entry.
    const int before = GameDataState::GetCurrentTime();
    script->ClickButtonItem(Entry(T::Pattern, 1, 1, "N", true), nullptr, nullptr);
    EXPECT_EQ(list[1]->UsedTimes, 3);
    EXPECT_GE(list[1]->LastTimeUsedThisItemInSecond, before);
    ASSERT_NE(GameDataState::itemUsedTimes->Find(T::Pattern, 1), nullptr);
    EXPECT_EQ(GameDataState::itemUsedTimes->Find(T::Pattern, 1)->Item1, 3);
    EXPECT_EQ(list[0]->ItemIndex, 0) << "a pick does not reorder the list";
}

TEST_F(ListBuildingTest, TheSameKindIsLaidOutAgainWithoutRebuildingAndAnotherKindIsRebuiltFromTheTop) {
    RecordingListScript* script = OpenRecording();
    ASSERT_TRUE(script);
    // The first list of a scene is built even when its kind is lastListItemType's start value.
    ASSERT_EQ(script->lastListItemType, T::Background);
    script->ResetListItem(T::Background);
    ASSERT_FALSE(script->itemDataList.empty());
    const InventoryItemData* first = script->itemDataList.front().get();
    script->ResetListItem(T::Background);
    EXPECT_EQ(script->itemDataList.front().get(), first) << "same kind: same entries";

    script->ResetListItem(T::PhotoSticker);
    EXPECT_EQ(script->lastListItemType, T::PhotoSticker);
    ListOf(*script).JumpToRow(4);
    ASSERT_GT(ListOf(*script).firstVisibleRow(), 0);
    script->ResetListItem(T::Background);
    EXPECT_NE(script->itemDataList.front().get(), first) << "a kind listed again after another is rebuilt";
    EXPECT_EQ(ListOf(*script).firstVisibleRow(), 0);
}

TEST_F(ListBuildingTest, PicksAreRecordedPerGarmentKindOrPerDecorationAndFrame) {
    RecordingListScript* script = OpenRecording();
    ASSERT_TRUE(script);
    struct Pick {
        T type;
        int index;
        bool isDefault;
    };
    struct Case {
        const char* what;
        std::vector<Pick> picks;
        const char* key; ///< nullptr: nothing is recorded
        const char* name;
        int index;
        int qty;
    } cases[] = {
        {"the same decoration twice",
         {{T::DecorateItem_Face, 4, false}, {T::DecorateItem_Face, 4, false}},
         "DecorateItem_Face4",
         "DecorateItem_Face4_N",
         4,
         2},
        {"two shirts", {{T::Boy_Shirt, 3, false}, {T::Boy_Shirt, 7, false}}, "Boy_Shirt", "Boy_Shirt7_N", 7, 1},
        {"a default frame", {{T::Frame, 0, true}}, "Frame0", "Frame0_N_D", 0, 1},
        {"the none frame", {{T::Frame, -1, true}}, "Frame-1", "Frame-1_N_D", -1, 1},
        {"a pattern", {{T::Pattern, 3, false}}, nullptr, "", 0, 0},
        {"a pose", {{T::PoseAnim, 2, false}}, nullptr, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        script->itemOnCharacterDict.clear();
        for (const Pick& p : c.picks)
            script->ClickButtonItem(Entry(p.type, p.index, p.index, "N", p.isDefault), nullptr, nullptr);
        if (!c.key) {
            EXPECT_TRUE(script->itemOnCharacterDict.empty());
            continue;
        }
        ASSERT_EQ(script->itemOnCharacterDict.size(), 1u);
        const auto it = script->itemOnCharacterDict.find(c.key);
        ASSERT_NE(it, script->itemOnCharacterDict.end());
        EXPECT_EQ(it->second.ItemName, c.name);
        EXPECT_EQ(it->second.ItemIndex, c.index);
        EXPECT_EQ(it->second.ItemQty, c.qty);
        EXPECT_EQ(it->second.ItemType, c.picks.front().type);
    }

    // A garment model the child now wears: recorded by kind and made the current garment; the panel hides.
    script->itemOnCharacterDict.clear();
    script->ClickButtonMenuItem(T::Girl_Dress);
    Frames(40);
    Quill_UIPopup& popup = *script->accessoriesPopup;
    ASSERT_NE(popup.popupTransform->localPosition().y, popup.originalLocalPos.y) << "the panel slid in";
    script->ClickButtonItemClothes(Entry(T::Girl_Dress, 5, 4, "N", false));
    EXPECT_EQ(GameDataState::currentSelectedClothesItemIndex, 4);
    EXPECT_EQ(GameDataState::currentSelectedClothesItemType, T::Girl_Dress);
    ASSERT_EQ(script->itemOnCharacterDict.count("Girl_Dress"), 1u);
    EXPECT_EQ(script->itemOnCharacterDict["Girl_Dress"].ItemName, "Girl_Dress5_N");
    EXPECT_EQ(popup.popupTransform->localPosition().y, popup.originalLocalPos.y) << "the panel is hidden again";
    ASSERT_NE(GameDataState::itemUsedTimes->Find(T::Girl_Dress, 5), nullptr);
}

TEST_F(ListBuildingTest, CacheStatesComeFromDownloadSizesWithSeveralKindsAtOnce) {
    RecordingListScript* script = OpenRecording();
    ASSERT_TRUE(script);
    script->ResetListItem(T::ClothesColor);
    script->LoadCacheStateDictForResourceItemType(T::Pattern, false);
    script->LoadCacheStateDictForResourceItemType(T::ClothesColor, false);
    EXPECT_EQ(script->runningCacheStatePasses(), 2);
    // Before any answer: items shipped with the game are on the device, remote ones not known yet.
    for (T kind : {T::Pattern, T::ClothesColor}) {
        const auto& records = Records(kind);
        for (int p = 0; p < int(records.size()); ++p)
            EXPECT_EQ(script->CacheStateOf(kind, p),
                      records[size_t(p)].IsOnCloud ? CacheStateEnum::Undefined : CacheStateEnum::HasCache)
                << ResourceItemTypeName(kind) << " " << p;
    }
    // A list built meanwhile takes those states: presses on its remote entries wait.
    script->ResetListItem(T::Pattern);
    EXPECT_EQ(script->itemDataList[0]->CachedState, CacheStateEnum::HasCache);
    EXPECT_EQ(script->itemDataList[5]->CachedState, CacheStateEnum::Undefined);

    WaitForCachePasses(*script);
    for (T kind : {T::Pattern, T::ClothesColor}) {
        const auto& records = Records(kind);
        for (int p = 0; p < int(records.size()); ++p)
            EXPECT_EQ(script->CacheStateOf(kind, p),
                      records[size_t(p)].IsOnCloud ? CacheStateEnum::NotCache : CacheStateEnum::HasCache)
                << ResourceItemTypeName(kind) << " " << p << ": remote bundles are not in this test's cache";
    }
    // The listed kind's entries follow; the none-free pattern list has a record for every entry.
    for (const auto& e : script->itemDataList)
        EXPECT_EQ(e->CachedState, script->CacheStateOf(T::Pattern, e->ItemIndexForCharacter)) << e->ItemName;

    // A kind whose pass ends while another is listed leaves the listed entries alone; the none entry keeps
    // its state in its own kind's pass.
    script->ResetListItem(T::ClothesMaterial);
    for (const auto& e : script->itemDataList)
        e->CachedState = CacheStateEnum::Undefined;
    script->LoadCacheStateDictForResourceItemType(T::Pattern, false);
    WaitForCachePasses(*script);
    EXPECT_EQ(script->itemDataList[1]->CachedState, CacheStateEnum::Undefined);
    script->LoadCacheStateDictForResourceItemType(T::ClothesMaterial, false);
    WaitForCachePasses(*script);
    EXPECT_EQ(script->itemDataList[0]->CachedState, CacheStateEnum::Undefined) << "the none entry has no record";
    EXPECT_EQ(script->itemDataList[1]->CachedState, CacheStateEnum::HasCache);
    EXPECT_EQ(script->itemDataList.back()->CachedState, CacheStateEnum::NotCache);
}

TEST_F(ListBuildingTest, APanelShownAgainReopensAtTheKindsSavedPositionOrAtTheLastPick) {
    RecordingListScript* script = OpenRecording();
    ASSERT_TRUE(script);
    Quill_UIPopup& popup = *script->accessoriesPopup;
    script->ClickButtonMenuItem(T::PhotoSticker); // 24 stickers: 8 rows
    ListOf(*script).JumpToRow(3);
    const float offset = ListOf(*script).normalizedPosition();
    ASSERT_GT(offset, 0);
    popup.HidePopup();
    EXPECT_EQ(script->lastItemIndexDict[T::PhotoSticker], 3);
    EXPECT_FLOAT_EQ(script->lastItemOffsetDict[T::PhotoSticker], offset);

    // Shown again without a pick, the same kind and after another kind: back at the saved place.
    script->ClickButtonMenuItem(T::PhotoSticker);
    EXPECT_EQ(ListOf(*script).firstVisibleRow(), 3);
    popup.HidePopup();
    script->ClickButtonMenuItem(T::Background);
    EXPECT_EQ(ListOf(*script).firstVisibleRow(), 0);
    popup.HidePopup();
    script->ClickButtonMenuItem(T::PhotoSticker);
    EXPECT_EQ(ListOf(*script).firstVisibleRow(), 3);
    EXPECT_FLOAT_EQ(ListOf(*script).normalizedPosition(), offset);

    // After a pick at list position 16 the list opens near it (row 4) once; the pick is then used up, and the
    // next opening goes back to the saved place.
    script->SaveLastInteractItemState(script->itemDataList[16]->ItemIndex);
    ListOf(*script).JumpToRow(0);
    popup.HidePopup();
    script->ClickButtonMenuItem(T::PhotoSticker);
    EXPECT_EQ(ListOf(*script).firstVisibleRow(), 4);
    EXPECT_EQ(script->lastInteractItemIndexDict[T::PhotoSticker], -1);
    ListOf(*script).JumpToRow(1);
    popup.HidePopup();
    script->ClickButtonMenuItem(T::PhotoSticker);
    EXPECT_EQ(ListOf(*script).firstVisibleRow(), 1);
}

} // namespace
} // namespace game::testing
