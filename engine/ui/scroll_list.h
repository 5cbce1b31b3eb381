#pragma once
// ScrollList: the recycling list behind every item list of the game. A data source says how many rows there
// are, how large each is along the scroll direction, and fills a view for a row when the list asks for one.
// Only the rows inside the viewport, plus one row before and one after, exist as live views; a row that
// scrolls away is deactivated and its view goes back to the list's pool, from which the data source takes it
// again (by reuse identifier) for the next row that comes in. So a list of a thousand rows costs a screenful
// of views.
//
//     class ItemScroller : public Behaviour, public ScrollListDataSource {
//         int GetNumberOfRows() override { return int(rows.size()); }
//         float GetRowSize(int row) override { return 180; }
//         GameObject* GetRowView(ScrollList& list, int row) override {
//             GameObject* view = list.DequeueRowView("ItemRow");   // pooled, or made by the factory
//             view->GetComponent<ItemRowView>()->SetData(rows[row], ...);
//             return view;
//         }
//     };
//     list->RegisterRowView("ItemRow", [](Transform* parent) { return BuildItemRow(parent); });
//     list->SetDataSource(scroller);
//     list->ReloadData(0);
//
// The list sits on an object with a RectTransform and uses the ScrollRect of that object (added when
// missing) for dragging, inertia and the elastic edges. Without a viewport or content set on that ScrollRect,
// the list makes them: a "Viewport" child that fills the object (with a RectMask, so rows outside it neither show nor
// take taps) and a "Content" child of the viewport. The list sizes the content and places the row views in it; a view
// is stretched across the content (less the padding across the scroll direction) and sized to its row along it.
//
// Positions along the scroll direction are measured from the content's leading edge (its top for a vertical
// list, its left for a horizontal one): row r starts at padding-before + the sizes of rows 0..r-1 + r x
// spacing. The scroll position is how far the content has moved past the viewport's leading edge (0: the
// start shows); it runs from 0 to contentSize() - viewSize() (0 when everything fits), and past those ends
// only while an elastic edge is pulled. The normalised position is scrollPosition / (contentSize - viewSize),
// 0 at the start and 1 at the end, 0 when everything fits.
//
// A data source that is a component is held by handle: once its object is destroyed the list has no source
// (and no rows). Views should come from DequeueRowView; a view made any other way is destroyed when its row
// leaves instead of being pooled.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/scroll_rect.h"

namespace eng {

class ScrollList;

/// What a ScrollList asks of the game.
class ScrollListDataSource {
public:
    virtual ~ScrollListDataSource() = default;
    virtual int GetNumberOfRows() = 0;
    /// Size of a row along the scroll direction (negative counts as 0).
    virtual float GetRowSize(int row) = 0;
    /// A filled view for `row`, normally taken from `list.DequeueRowView(...)`.
    virtual GameObject* GetRowView(ScrollList& list, int row) = 0;
    /// A row's view became live (after GetRowView and placing) or is leaving (before it is deactivated).
    virtual void RowVisibilityChanged(ScrollList& list, int row, GameObject* view, bool visible) {}
};

enum class ScrollListDirection : uint8_t { Vertical, Horizontal };

class ScrollList : public Behaviour {
public:
    using Factory = std::function<GameObject*(Transform* parent)>;

    ScrollListDirection direction = ScrollListDirection::Vertical;
    /// Space before the first row and after the last along a vertical list (top, bottom), and across it
    /// (left, right: the rows are that much narrower); the other way round for a horizontal list.
    float paddingTop = 0;
    float paddingBottom = 0;
    float paddingLeft = 0;
    float paddingRight = 0;
    /// Gap between rows (negative counts as 0).
    float spacing = 0;

    /// Raised with normalizedPosition() when the list scrolls or its content changes size.
    Event<float> onValueChanged;

    void SetDataSource(ScrollListDataSource* source);
    ScrollListDataSource* dataSource() const;

    /// Views for `reuseIdentifier` are made by `factory` (under the content) when the pool has none.
    void RegisterRowView(const std::string& reuseIdentifier, Factory factory);
    /// An active view of this kind: one from the pool, else a new one from the registered factory, else from
    /// the prefab registered under `reuseIdentifier` (Prefabs). nullptr (with a log line) when none can be
    /// made. Call it from GetRowView.
    GameObject* DequeueRowView(const std::string& reuseIdentifier);

    /// Reads the rows again (count and sizes), drops every live view back into the pool, scrolls to the
    /// normalised position (0 start, 1 end; clamped) and asks for the views of the rows that then show.
    void ReloadData(float normalizedPosition = 0);
    /// As ReloadData, but keeps the scroll position (in units, clamped to the new content), for a change of
    /// row count, sizes, padding or spacing.
    void RefreshLayout();
    /// Asks the data source again for the views of the live rows, without moving or re-reading the layout.
    void RefreshActiveRows();

    /// Scrolls at once so that the point `rowPivot` of the row (0: its leading edge, i.e. its top in a vertical
    /// list or its left in a horizontal one; 1: its trailing edge) lies `offset` units past the point
    /// `viewportPivot` of the viewport (0: its leading edge, 1: its trailing edge). Positive offsets move the
    /// row further into the view (down in a vertical list, right in a horizontal one). The result is clamped
    /// to the content, so the last rows stop at the end; `row` is clamped to the rows there are. Stops any
    /// sliding; a running drag continues from the new place.
    ///     JumpToRow(r)               row r's top edge at the viewport's top
    ///     JumpToRow(r, 20)           20 units below it
    ///     JumpToRow(r, 0, 0.5, 0.5)  row r centred in the viewport
    void JumpToRow(int row, float offset = 0, float viewportPivot = 0, float rowPivot = 0);

    /// The first row whose trailing edge is past the viewport's leading edge (clamped to the last row); -1
    /// when there are no rows.
    int firstVisibleRow() const;
    /// The last row whose leading edge is before the viewport's trailing edge; -1 when there are no rows.
    int lastVisibleRow() const;
    int numberOfRows() const { return int(sizes_.size()); }
    /// Where row r starts from the content's leading edge, and its size (0 for a row that does not exist).
    float RowStart(int row) const;
    float RowSize(int row) const;

    float scrollPosition() const;
    /// Scrolls to `position` units from the start, clamped.
    void SetScrollPosition(float position);
    float normalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// The content's size and the viewport's size along the scroll direction.
    float contentSize() const { return contentSize_; }
    float viewSize() const;

    /// The content's speed in units per second (as ScrollRect::velocity: a vertical list scrolls forward with
    /// a positive y, a horizontal one with a negative x).
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    /// Whether the player may drag the list (false also ends a running drag).
    bool dragging() const;
    void SetDragging(bool enabled);

    ScrollRect* scrollRect();
    RectTransform* content();
    RectTransform* viewport();

    /// The live view of a row, or nullptr.
    GameObject* GetViewAtRow(int row) const;
    /// Rows with a live view, in row order.
    int liveViewCount() const { return int(live_.size()); }
    int LiveRowAt(int i) const { return live_[size_t(i)].row; }
    /// Views waiting in the pool, and views made so far by factories or prefabs.
    int pooledViewCount() const;
    int createdViewCount() const { return createdViews_; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct LiveRow {
        int row = -1;
        Ref<GameObject> view;
        int pool = -1; ///< index into pools_, -1: not a pooled view
    };
    struct Pool {
        std::string id;
        Factory factory;
        std::vector<Ref<GameObject>> free;
    };
    struct Dequeued {
        Ref<GameObject> view;
        int pool = -1;
    };

    bool EnsureSetup();
    void ReadLayout();
    void ApplyContentSize();
    /// Moves the content so the scroll position is `position` (not clamped).
    void PlaceContent(float position);
    float ClampScroll(float position) const;
    void UpdateRows();
    void LiveRange(int& lo, int& hi) const;
    void AddRow(int row);
    void PlaceView(RectTransform& view, int row) const;
    void Recycle(LiveRow& row);
    void RecycleAll();
    int FindPool(const std::string& id) const;
    bool vertical() const { return direction == ScrollListDirection::Vertical; }
    void OnScrolled();

    ScrollListDataSource* source_ = nullptr;
    Ref<Object> sourceOwner_;
    bool sourceIsObject_ = false;

    Ref<ScrollRect> scrollRect_;
    EventToken scrollToken_ = 0;
    std::vector<float> starts_;
    std::vector<float> sizes_;
    float contentSize_ = 0;
    float lastViewSize_ = -1;
    float lastNotified_ = -1e30f;

    std::vector<LiveRow> live_;
    std::vector<LiveRow> leaving_;
    std::vector<Pool> pools_;
    std::vector<Dequeued> dequeued_;
    int createdViews_ = 0;
    bool updating_ = false;
    bool updateAgain_ = false;
};

} // namespace eng
