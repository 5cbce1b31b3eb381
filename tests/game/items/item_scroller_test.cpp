// The list view over the engine's recycling list: entries split into rows, cells placed by slot, the chosen
// cell and its backdrops, the jump to the last pick, restoring a saved position, and a long list that keeps
// only a screenful of row views alive while it scrolls end to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "engine/ui/ui_image.h"
#include "tests/game/items/lists_fixture.h"

namespace game::testing {
namespace {

using T = ResourceItemType;

class ItemScrollerTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        script = OpenRecording();
        ASSERT_TRUE(script);
        scroller = script->itemScroller.get();
        ASSERT_TRUE(scroller);
        thumbnail = ResourceItemData::ForCharacter(CharacterType::babyGirl)->GetThumbnailSprite(T::Pattern, 0);
    }
    /// Gives the owner `count` pattern-like entries of `kind` and lays them out `perRow` to a row.
    void Fill(int count, int perRow, T kind = T::Pattern, std::vector<int> chosen = {}) {
        script->itemDataList.clear();
        for (int i = 0; i < count; ++i) {
            auto e = std::make_shared<InventoryItemData>();
            e->ItemType = kind;
            e->ItemIndex = i;
            e->ItemIndexForCharacter = i;
            e->ItemName = std::string(ResourceItemTypeName(kind)) + "_" + std::to_string(i);
            e->ToolSprite = thumbnail;
            e->CachedState = CacheStateEnum::HasCache;
            e->IsCurrentChosen = std::find(chosen.begin(), chosen.end(), i) != chosen.end();
            script->itemDataList.push_back(e);
        }
        scroller->LoadItemList(perRow);
    }
    bool ShowsChosen(ItemCellView* cell) {
        return cell && cell->selectedBG->sprite() == cell->selectedSprite && cell->chosenBadge->activeSelf();
    }

    RecordingListScript* script = nullptr;
    ItemScroller* scroller = nullptr;
    std::shared_ptr<eng::Sprite> thumbnail;
};

TEST_F(ItemScrollerTest, EntriesFillRowsInOrderAndAShortLastRowKeepsTheSlotPositions) {
    struct Case {
        int entries;
        int perRow;
        std::vector<int> rows;
    } cases[] = {{7, 3, {3, 3, 1}}, {6, 3, {3, 3}},       {1, 3, {1}},
                 {0, 3, {}},        {7, 2, {2, 2, 2, 1}}, {4, 1, {1, 1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entries) + " by " + std::to_string(c.perRow));
        Fill(c.entries, c.perRow);
        std::vector<int> rows;
        int next = 0;
        for (const auto& row : scroller->_data) {
            rows.push_back(int(row.dataList.size()));
            for (const auto& e : row.dataList)
                EXPECT_EQ(e->ItemIndex, next++);
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(ListOf(*script).numberOfRows(), int(c.rows.size()));
    }

    // Seven by three on the three-slot rows of the panel: the single cell of the last row sits where the
    // first cell of a full row sits, and the other two slots are hidden.
    Fill(7, 3);
    ItemCellView* full = CellAt(*script, 0, 0);
    ItemCellView* single = CellAt(*script, 2, 0);
    ASSERT_TRUE(full && single);
    EXPECT_EQ(single->itemData->ItemIndex, 6);
    EXPECT_EQ(single->gameObject()->name, "Pattern_6");
    const eng::Vec2 first = full->gameObject()->rectTransform()->anchoredPosition();
    EXPECT_EQ(single->gameObject()->rectTransform()->anchoredPosition(), first);
    EXPECT_FLOAT_EQ(first.x, -(scroller->cellViewSize.x + scroller->spacingWidth));
    EXPECT_EQ(CellAt(*script, 0, 2)->gameObject()->rectTransform()->anchoredPosition().x, -first.x);
    EXPECT_FALSE(CellAt(*script, 2, 1)->gameObject()->activeSelf());
    EXPECT_FALSE(CellAt(*script, 2, 2)->gameObject()->activeSelf());
    EXPECT_TRUE(CellAt(*script, 1, 2)->gameObject()->activeSelf());
}

TEST_F(ItemScrollerTest, TheChosenCellComesFromTheEntriesAndChoosingMovesTheMark) {
    Fill(9, 3);
    EXPECT_EQ(scroller->currentChosenItemRowIndex, -1);
    EXPECT_EQ(scroller->currentChosenItemElementIndex, -1);
    Fill(9, 3, T::Pattern, {4, 7}); // a later chosen entry wins
    EXPECT_EQ(scroller->currentChosenItemRowIndex, 2);
    EXPECT_EQ(scroller->currentChosenItemElementIndex, 1);

    Fill(9, 3);
    scroller->ChooseItem(0, 1);
    EXPECT_TRUE(script->itemDataList[1]->IsCurrentChosen);
    EXPECT_TRUE(ShowsChosen(CellAt(*script, 0, 1)));
    scroller->ChooseItem(1, 2);
    EXPECT_FALSE(script->itemDataList[1]->IsCurrentChosen);
    EXPECT_TRUE(script->itemDataList[5]->IsCurrentChosen);
    int chosenCells = 0;
    for (int row = 0; row < 3; ++row)
        for (int slot = 0; slot < 3; ++slot)
            chosenCells += ShowsChosen(CellAt(*script, row, slot));
    EXPECT_EQ(chosenCells, 1);
    EXPECT_TRUE(ShowsChosen(CellAt(*script, 1, 2)));

    // A reused cell shows its entry's choice again only for frames.
    scroller->ReloadData(0);
    EXPECT_FALSE(ShowsChosen(CellAt(*script, 1, 2))) << "a pattern cell's backdrop comes from its entry again";
    Fill(9, 3, T::Frame);
    scroller->ChooseItem(1, 2);
    scroller->ReloadData(0);
    EXPECT_TRUE(ShowsChosen(CellAt(*script, 1, 2)));
    EXPECT_FALSE(ShowsChosen(CellAt(*script, 0, 0)));
}

TEST_F(ItemScrollerTest, TheListJumpsNearTheLastPickCountingInRowsOfThree) {
    struct Case {
        int position;
        int row;
    } cases[] = {{0, 0}, {2, 0}, {5, 0}, {6, 0}, {7, 1}, {8, 1}, {9, 1}, {13, 3}, {29, 8}, {300, 98}};
    for (const Case& c : cases)
        EXPECT_EQ(ItemScroller::LastInteractRow(c.position), c.row) << c.position;

    Fill(500, 3);
    script->lastListItemType = T::Pattern;
    scroller->JumpToLastInteractItem();
    EXPECT_EQ(ListOf(*script).firstVisibleRow(), 0) << "no pick yet: the list stays";
    ListOf(*script).JumpToRow(20);
    script->SaveLastInteractItemState(7); // position 7, the third row
    scroller->JumpToLastInteractItem();
    EXPECT_EQ(ListOf(*script).firstVisibleRow(), 1);
    // Three per row whatever the layout: position 300 on a list of two per row still goes to row 98.
    scroller->LoadItemList(2);
    script->SaveLastInteractItemState(300);
    scroller->JumpToLastInteractItem();
    EXPECT_EQ(ListOf(*script).firstVisibleRow(), 98);
    // An index that is not listed counts as position 0.
    script->SaveLastInteractItemState(12345);
    scroller->JumpToLastInteractItem();
    EXPECT_EQ(ListOf(*script).firstVisibleRow(), 0);
}

TEST_F(ItemScrollerTest, ASavedPositionIsRestoredUnlessTheListWasJustPlacedOnTheLastPick) {
    Fill(60, 3);
    script->lastListItemType = T::Pattern;
    scroller->JumpToIndex(0, 0.5f, false);
    EXPECT_NEAR(scroller->GetItemOffset(), 0.5f, 1e-4f);
    const int middle = scroller->GetItemIndex();
    EXPECT_GT(middle, 0);

    script->SaveLastInteractItemState(3);
    ListOf(*script).JumpToRow(2);
    scroller->JumpToIndex(middle, 0.5f, false);
    EXPECT_EQ(scroller->GetItemIndex(), 2) << "placed on the pick: stays";
    EXPECT_EQ(script->lastInteractItemIndexDict[T::Pattern], -1);
    scroller->JumpToIndex(middle, 1.0f, false);
    EXPECT_NEAR(scroller->GetItemOffset(), 1.0f, 1e-4f);
    scroller->JumpToLast();
    EXPECT_EQ(ListOf(*script).lastVisibleRow(), 19);
    scroller->JumpToFirst();
    EXPECT_EQ(scroller->GetItemIndex(), 0);
}

TEST_F(ItemScrollerTest, ScrollingFiveHundredEntriesKeepsOnlyTheVisibleRowsAlive) {
    Fill(500, 3);
    eng::ScrollList& list = ListOf(*script);
    ASSERT_EQ(list.numberOfRows(), 167);
    const int onScreen = int(list.viewSize() / (scroller->cellViewHeight + scroller->spacingHeight)) + 2;
    std::set<int> seenFirst;
    int maxLive = 0;
    for (float at = 0; at <= list.contentSize(); at += 37) {
        list.SetScrollPosition(at);
        if (int(at) % 370 == 0) Frames(1);
        const int live = list.liveViewCount();
        maxLive = std::max(maxLive, live);
        // One row of look-ahead each side of the visible ones, no more.
        EXPECT_LE(live, list.lastVisibleRow() - list.firstVisibleRow() + 3) << "at " << at;
        // The live rows are the active row views; every other row view waits in the pool, inactive.
        int active = 0, rowViews = 0;
        for (const auto& child : list.content()->gameObject()->children()) {
            if (!child->GetComponent<ItemRowView>()) continue;
            ++rowViews;
            active += child->activeSelf();
        }
        EXPECT_EQ(active, live) << "at " << at;
        EXPECT_EQ(rowViews, list.createdViewCount());
        // Each live row shows its own entries.
        for (int i = 0; i < live; ++i) {
            const int row = list.LiveRowAt(i);
            ItemCellView* cell = CellAt(*script, row, 0);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->itemData->ItemIndex, row * 3);
        }
        seenFirst.insert(list.firstVisibleRow());
    }
    EXPECT_EQ(*seenFirst.rbegin(), list.firstVisibleRow());
    EXPECT_GT(seenFirst.size(), 150u) << "the scroll went through the whole list";
    EXPECT_LE(maxLive, onScreen + 2);
    EXPECT_LE(list.createdViewCount(), onScreen + 3) << "row views are reused, not made per row";
    int cells = 0;
    for (const auto& child : list.content()->gameObject()->children())
        if (auto* row = child->GetComponent<ItemRowView>()) cells += int(row->itemList.size());
    EXPECT_EQ(cells, list.createdViewCount() * 3);
}

} // namespace
} // namespace game::testing
