#include "engine/ui/scroll_list.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "widget_fixture.h"

namespace eng {
namespace {

// 1000 rows of sizes 40..139, which the list fills from its pool.
class Rows : public ScrollListDataSource {
public:
    std::vector<float> sizes;
    std::map<uint32_t, int> rowOfView; // view handle -> row it shows
    int viewRequests = 0;
    int shown = 0;

    explicit Rows(int n) {
        for (int i = 0; i < n; ++i)
            sizes.push_back(40.0f + float((i * 37) % 100));
    }
    int GetNumberOfRows() override { return int(sizes.size()); }
    float GetRowSize(int row) override { return sizes[size_t(row)]; }
    GameObject* GetRowView(ScrollList& list, int row) override {
        ++viewRequests;
        GameObject* view = list.DequeueRowView("row");
        rowOfView[view->handleIndex()] = row;
        return view;
    }
    void RowVisibilityChanged(ScrollList&, int, GameObject*, bool visible) override { shown += visible ? 1 : -1; }
};

class ScrollListTest : public testing::SceneTest {
protected:
    static constexpr float kViewHeight = 1000;
    ScrollList* list = nullptr;
    Rows rows{1000};

    void SetUp() override {
        SceneTest::SetUp();
        GameObject* go = GameObject::CreateUI("List");
        go->rectTransform()->SetSizeDelta({400, kViewHeight});
        list = go->AddComponent<ScrollList>();
        list->paddingTop = 30;
        list->paddingBottom = 20;
        list->spacing = 10;
        list->RegisterRowView("row", [](Transform* parent) { return GameObject::CreateUI("Row", parent); });
        list->SetDataSource(&rows);
        list->ReloadData(0);
    }

    // Rows that overlap the viewport [s, s + view], worked out independently of the list.
    std::pair<int, int> ExpectedVisible() const {
        float s = list->scrollPosition(), at = list->paddingTop;
        int first = -1, last = -1;
        for (int r = 0; r < int(rows.sizes.size()); ++r) {
            float end = at + rows.sizes[size_t(r)];
            if (end > s && at < s + kViewHeight) {
                if (first < 0) first = r;
                last = r;
            }
            at = end + list->spacing;
        }
        return {first, last};
    }

    // The top edge of a row's view, measured down from the viewport's top edge.
    float TopBelowViewport(GameObject* view) const {
        float viewTop = list->viewport()->WorldRect().yMax();
        return viewTop - view->rectTransform()->WorldRect().yMax();
    }

    // Every visible row has an active view in its place; nothing else but one row either side is live.
    void CheckLiveRows() {
        auto [first, last] = ExpectedVisible();
        ASSERT_GE(first, 0);
        EXPECT_EQ(list->firstVisibleRow(), first);
        EXPECT_EQ(list->lastVisibleRow(), last);
        const int visible = last - first + 1;
        EXPECT_GE(list->liveViewCount(), visible);
        EXPECT_LE(list->liveViewCount(), visible + 2);
        for (int r = first; r <= last; ++r) {
            GameObject* view = list->GetViewAtRow(r);
            ASSERT_NE(view, nullptr) << "row " << r;
            EXPECT_TRUE(view->activeInHierarchy());
            EXPECT_EQ(rows.rowOfView[view->handleIndex()], r);
            EXPECT_NEAR(TopBelowViewport(view), list->RowStart(r) - list->scrollPosition(), 1e-2f);
            EXPECT_NEAR(view->rectTransform()->rect().height, rows.sizes[size_t(r)], 1e-3f);
        }
        EXPECT_EQ(rows.shown, list->liveViewCount());
    }

    float maxScroll() const { return list->contentSize() - kViewHeight; }
};

TEST_F(ScrollListTest, LayoutAddsPaddingSizesAndSpacing) {
    float sum = 0;
    for (float s : rows.sizes)
        sum += s;
    EXPECT_FLOAT_EQ(list->contentSize(), 30 + sum + 999 * 10 + 20);
    EXPECT_FLOAT_EQ(list->RowStart(0), 30);
    EXPECT_FLOAT_EQ(list->RowStart(2), 30 + rows.sizes[0] + rows.sizes[1] + 20);
    EXPECT_FLOAT_EQ(list->viewSize(), kViewHeight);
    EXPECT_NEAR(list->content()->rect().height, list->contentSize(), 1e-2f);
}

TEST_F(ScrollListTest, OnlyVisibleRowsPlusTwoAreLiveWherever) {
    for (float p : {0.0f, 0.001f, 0.25f, 0.5f, 0.7731f, 0.999f, 1.0f}) {
        SCOPED_TRACE(p);
        list->SetNormalizedPosition(p);
        CheckLiveRows();
    }
    // Positions that fall in a gap or exactly on a row's edge.
    for (float s : {list->RowStart(10) - 5, list->RowStart(10), list->RowStart(11) - 10}) {
        SCOPED_TRACE(s);
        list->SetScrollPosition(s);
        CheckLiveRows();
    }
}

TEST_F(ScrollListTest, JumpToRowPlacesTheRowAsDocumented) {
    struct Case {
        int row;
        float offset, viewportPivot, rowPivot;
        int expectRow;           // the row that is placed (after clamping the index)
        float expectTopBelowTop; // where its top edge ends up below the viewport's top; NAN: at the end
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0},   // the top padding scrolls out of view
        {0, 30, 0, 0, 0, 30}, // and back in; no further: clamped at the start
        {0, 50, 0, 0, 0, 30},
        {400, 0, 0, 0, 400, 0},
        {400, 25, 0, 0, 400, 25},
        {400, -25, 0, 0, 400, -25},
        {400, 0, 0.5f, 0.5f, 400, kViewHeight * 0.5f - rows.sizes[400] * 0.5f},
        {400, 0, 1, 1, 400, kViewHeight - rows.sizes[400]},
        {999, 0, 0, 0, 999, NAN}, // clamped: the content's end meets the viewport's end
        {-7, 0, 0, 0, 0, 0},
        {5000, 0, 0, 0, 999, NAN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << c.row << " offset " << c.offset);
        list->JumpToRow(c.row, c.offset, c.viewportPivot, c.rowPivot);
        GameObject* view = list->GetViewAtRow(c.expectRow);
        ASSERT_NE(view, nullptr);
        if (std::isnan(c.expectTopBelowTop)) {
            EXPECT_NEAR(list->scrollPosition(), maxScroll(), 1e-2f);
            EXPECT_NEAR(list->normalizedPosition(), 1.0f, 1e-5f);
            float bottomAbove = view->rectTransform()->WorldRect().yMin() - list->viewport()->WorldRect().yMin();
            EXPECT_NEAR(bottomAbove, 20, 1e-2f) << "last row sits on the bottom padding";
        } else {
            EXPECT_NEAR(TopBelowViewport(view), c.expectTopBelowTop, 1e-2f);
        }
        CheckLiveRows();
    }
}

TEST_F(ScrollListTest, ScrollingBackAndForthReusesTheSameViews) {
    // A first sweep to the end and back makes every view the list will ever need.
    auto sweep = [&] {
        for (float s = 0; s <= maxScroll(); s += 173)
            list->SetScrollPosition(s);
        for (float s = maxScroll(); s >= 0; s -= 211)
            list->SetScrollPosition(s);
    };
    sweep();
    std::set<uint32_t> views;
    for (auto& [handle, row] : rows.rowOfView)
        views.insert(handle);
    const int created = list->createdViewCount();
    EXPECT_LE(created, list->liveViewCount() + 8) << "a screenful of views, not one per row";
    const size_t live = Object::LiveCount();

    for (int i = 0; i < 3; ++i)
        sweep();
    list->JumpToRow(700);
    list->JumpToRow(3);
    Frames(1);
    EXPECT_EQ(list->createdViewCount(), created);
    EXPECT_EQ(Object::LiveCount(), live);
    for (auto& [handle, row] : rows.rowOfView)
        EXPECT_TRUE(views.count(handle)) << "a new view appeared";
    // Pooled views are inactive children of the content, live ones active.
    int inactive = 0;
    for (int i = 0; i < list->content()->childCount(); ++i)
        inactive += list->content()->GetChild(i)->gameObject()->activeSelf() ? 0 : 1;
    EXPECT_EQ(inactive, list->pooledViewCount());
    EXPECT_EQ(list->content()->childCount(), list->pooledViewCount() + list->liveViewCount());
    CheckLiveRows();
}

TEST_F(ScrollListTest, ReloadDataGoesToTheNormalisedPosition) {
    for (float p : {0.0f, 0.5f, 1.0f, -3.0f, 7.0f}) {
        SCOPED_TRACE(p);
        list->SetScrollPosition(1234);
        list->ReloadData(p);
        EXPECT_NEAR(list->scrollPosition(), Mathf::Clamp01(p) * maxScroll(), 1e-2f);
        EXPECT_NEAR(list->normalizedPosition(), Mathf::Clamp01(p), 1e-5f);
        CheckLiveRows();
    }
}

TEST_F(ScrollListTest, RefreshKeepsThePositionAndAsksForTheLiveRowsAgain) {
    list->JumpToRow(500, 13);
    const float before = list->scrollPosition();
    const int requests = rows.viewRequests;
    list->RefreshActiveRows();
    EXPECT_EQ(list->scrollPosition(), before);
    EXPECT_EQ(rows.viewRequests - requests, list->liveViewCount());
    CheckLiveRows();

    // A layout change keeps the position in units...
    rows.sizes[0] += 100;
    list->RefreshLayout();
    EXPECT_EQ(list->scrollPosition(), before);
    CheckLiveRows();
    // ...and clamps it when the content shrinks below it.
    rows.sizes.resize(20);
    list->RefreshLayout();
    EXPECT_NEAR(list->scrollPosition(), maxScroll(), 1e-2f);
    CheckLiveRows();
}

TEST_F(ScrollListTest, ShortAndEmptyListsStayAtTheStart) {
    rows.sizes.resize(3);
    list->ReloadData(1);
    EXPECT_EQ(list->scrollPosition(), 0);
    EXPECT_EQ(list->normalizedPosition(), 0);
    EXPECT_EQ(list->liveViewCount(), 3);
    list->JumpToRow(2);
    EXPECT_EQ(list->scrollPosition(), 0);

    rows.sizes.clear();
    list->ReloadData(0.5f);
    EXPECT_EQ(list->liveViewCount(), 0);
    EXPECT_EQ(list->firstVisibleRow(), -1);
    EXPECT_EQ(list->pooledViewCount(), list->createdViewCount());
    list->JumpToRow(4); // nothing to jump to: no crash, stays put
    EXPECT_EQ(list->scrollPosition(), 0);
}

TEST_F(ScrollListTest, DestroyedDataSourceLeavesAnEmptyList) {
    struct Source : Behaviour, Rows {
        Source() : Rows(50) {}
    };
    auto* source = GameObject::Create("Source")->AddComponent<Source>();
    list->SetDataSource(source);
    list->ReloadData(0);
    EXPECT_GT(list->liveViewCount(), 0);
    Destroy(source->gameObject());
    Frames(1);
    EXPECT_EQ(list->dataSource(), nullptr);
    list->ReloadData(0);
    EXPECT_EQ(list->liveViewCount(), 0);
}

TEST_F(ScrollListTest, HorizontalListRunsLeftToRight) {
    list->direction = ScrollListDirection::Horizontal;
    list->paddingLeft = 15;
    list->paddingTop = list->paddingBottom = 10;
    list->rectTransform()->SetSizeDelta({kViewHeight, 300});
    list->ReloadData(0);
    list->JumpToRow(100, 40);
    GameObject* view = list->GetViewAtRow(100);
    ASSERT_NE(view, nullptr);
    Rect v = list->viewport()->WorldRect(), r = view->rectTransform()->WorldRect();
    EXPECT_NEAR(r.xMin() - v.xMin(), 40, 1e-2f);
    EXPECT_NEAR(r.width, rows.sizes[100], 1e-3f);
    EXPECT_NEAR(r.height, 280, 1e-3f) << "padding across the list";
    GameObject* next = list->GetViewAtRow(101);
    ASSERT_NE(next, nullptr);
    EXPECT_NEAR(next->rectTransform()->WorldRect().xMin(), r.xMax() + 10, 1e-2f);
    list->ReloadData(1);
    EXPECT_NEAR(list->scrollPosition(), list->contentSize() - kViewHeight, 1e-2f);
    EXPECT_EQ(list->lastVisibleRow(), 999);
}

// The list on a canvas, driven by pointer gestures: 100 rows of 100 units, each a button.
class ScrollListPointerTest : public testing::WidgetTest, public ScrollListDataSource {
protected:
    ScrollList* list = nullptr;
    std::map<uint32_t, int> rowOfView;
    std::vector<int> clicked;

    int GetNumberOfRows() override { return 100; }
    float GetRowSize(int) override { return 100; }
    GameObject* GetRowView(ScrollList& l, int row) override {
        GameObject* view = l.DequeueRowView("button");
        rowOfView[view->handleIndex()] = row;
        return view;
    }

    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* go = GameObject::CreateUI("List", canvas->transform());
        go->rectTransform()->SetSizeDelta({600, 800}); // canvas y -400..400
        list = go->AddComponent<ScrollList>();
        list->RegisterRowView("button", [this](Transform* parent) {
            GameObject* row = GameObject::CreateUI("Row", parent);
            row->AddComponent<UIImage>();
            Ref<GameObject> self(row);
            row->AddComponent<Button>()->onClick.Subscribe(
                [this, self] { clicked.push_back(rowOfView[self->handleIndex()]); });
            return row;
        });
        list->SetDataSource(this);
        list->ReloadData(0);
    }
};

TEST_F(ScrollListPointerTest, DraggingScrollsWithoutClickingAndATapClicksTheRowUnderIt) {
    // Up 300 units in six moves of 50 (33 px, past the drag threshold at the first): the content follows
    // from the first move on.
    Down(Screen({0, -200}));
    for (int i = 1; i <= 6; ++i)
        Move(Screen({0, -200.0f + 50 * float(i)}));
    EXPECT_NEAR(list->scrollPosition(), 250, 0.5f);
    Up(Screen({0, 100}));
    EXPECT_TRUE(clicked.empty()) << "a drag is no tap";
    EXPECT_GT(list->velocity().y, 0) << "the release keeps it sliding";
    Frames(300);
    EXPECT_EQ(list->velocity(), Vec2{});
    const float settled = list->scrollPosition();
    EXPECT_GT(settled, 250);
    EXPECT_LE(list->liveViewCount(), list->lastVisibleRow() - list->firstVisibleRow() + 1 + 2);

    // Row r spans content 100r..100r+100; the viewport's top is at canvas y 400.
    const int row = int((settled + 350) / 100); // under canvas y 400 - 350 = 50
    Tap(Screen({0, 50}));
    EXPECT_EQ(clicked, (std::vector<int>{row}));

    // The look-ahead row below the viewport is live but masked: a tap there reaches nothing.
    clicked.clear();
    ASSERT_NE(list->GetViewAtRow(list->lastVisibleRow() + 1), nullptr);
    Tap(Screen({0, -420}));
    EXPECT_TRUE(clicked.empty());

    // The mouse wheel over the list: towards the player scrolls on, away scrolls back (never past the start).
    Move(Screen({100, 0}));
    const float atWheel = list->scrollPosition();
    Input::InjectScroll({0, -2});
    Frames(1);
    EXPECT_NEAR(list->scrollPosition(), atWheel + 2 * list->scrollRect()->scrollSensitivity, 1e-2f);
    Input::InjectScroll({0, 100});
    Frames(1);
    EXPECT_EQ(list->scrollPosition(), 0);
    Move(Screen({800, 0})); // off the list: the wheel is not for it
    Input::InjectScroll({0, -2});
    Frames(1);
    EXPECT_EQ(list->scrollPosition(), 0);

    // With dragging off the list stays put and the rows still take taps.
    list->SetDragging(false);
    const float before = list->scrollPosition();
    DragGesture(Screen({0, -200}), Screen({0, 100}), 6);
    Move(Screen({100, 0}));
    Input::InjectScroll({0, -2});
    Frames(10);
    EXPECT_EQ(list->scrollPosition(), before);
    Tap(Screen({0, 50}));
    EXPECT_EQ(clicked.size(), 1u);
}

} // namespace
} // namespace eng
