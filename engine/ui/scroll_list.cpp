/*
 * Shows a long list while keeping views only for the rows in and next to the viewport. ReadLayout
 * turns the data source's sizes into start offsets; the scroll position and those offsets give the
 * live range, and UpdateRows recycles the rows that left it before asking the source for new ones.
 * GetRowView normally takes its view from DequeueRowView, which reuses a pooled view before making
 * one. A change in row count or sizes must go through ReloadData or RefreshLayout, since scrolling
 * works from the stored offsets.
 */
#include "engine/ui/scroll_list.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/prefab.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/rect_mask.h"

namespace eng {

// ---- data source and pools ----

void ScrollList::SetDataSource(ScrollListDataSource* source) {
    source_ = source;
    // A source that is also an Object is watched through a Ref. Any other source is kept as a
    // plain pointer, so its owner must clear it here before destroying it.
    auto* object = dynamic_cast<Object*>(source);
    sourceIsObject_ = object != nullptr;
    sourceOwner_ = Ref<Object>(object);
}

ScrollListDataSource* ScrollList::dataSource() const {
    // The flag tells a Ref that lost its object from one that is empty because the source was
    // never an Object.
    if (sourceIsObject_ && !sourceOwner_) return nullptr;
    return source_;
}

int ScrollList::FindPool(const std::string& id) const {
    // Callers keep the index, not a pointer: live rows and dequeued views remember their pool by
    // it, so pools must not be reordered or removed.
    for (size_t i = 0; i < pools_.size(); ++i)
        if (pools_[i].id == id) return int(i);
    return -1;
}

void ScrollList::RegisterRowView(const std::string& reuseIdentifier, Factory factory) {
    // Registering an identifier again replaces its factory only; views already pooled stay and are
    // still handed out.
    int index = FindPool(reuseIdentifier);
    if (index < 0) {
        pools_.push_back({reuseIdentifier, {}, {}});
        index = int(pools_.size()) - 1;
    }
    pools_[size_t(index)].factory = std::move(factory);
}

GameObject* ScrollList::DequeueRowView(const std::string& reuseIdentifier) {
    if (!EnsureSetup()) return nullptr;
    int index = FindPool(reuseIdentifier);
    if (index < 0) {
        // An identifier that was never registered gets a pool without a factory, and its views
        // then come from the prefab of the same name.
        pools_.push_back({reuseIdentifier, {}, {}});
        index = int(pools_.size()) - 1;
    }
    Pool& pool = pools_[size_t(index)];
    GameObject* view = nullptr;
    // A pooled view may have been destroyed in the meantime; such entries are dropped until a
    // usable one turns up.
    while (!view && !pool.free.empty()) {
        view = pool.free.back().get();
        pool.free.pop_back();
        if (view && view->isDestroyPending()) view = nullptr;
    }
    if (!view) {
        RectTransform* parent = content();
        if (pool.factory)
            view = pool.factory(parent);
        else if (Prefabs::Has(reuseIdentifier))
            view = Prefabs::Instantiate(reuseIdentifier, parent);
        if (!view) {
            Log::Error("ScrollList %s: no row view can be made for \"%s\"", gameObject()->name.c_str(),
                       reuseIdentifier.c_str());
            return nullptr;
        }
        if (!view->rectTransform()) {
            Log::Error("ScrollList %s: the row view \"%s\" has no RectTransform", gameObject()->name.c_str(),
                       reuseIdentifier.c_str());
            Destroy(view);
            return nullptr;
        }
        // A factory is free to ignore the parent it was given.
        if (view->transform()->parent() != parent) view->transform()->SetParent(parent, false);
        ++createdViews_;
    }
    view->SetActive(true);
    // AddRow reads this record to learn which pool the returned view belongs to.
    dequeued_.push_back({Ref<GameObject>(view), index});
    return view;
}

int ScrollList::pooledViewCount() const {
    int n = 0;
    for (auto& pool : pools_)
        for (auto& v : pool.free)
            if (v) ++n;
    return n;
}

// ---- setup and layout ----

void ScrollList::Awake() {
    EnsureSetup();
}

void ScrollList::OnDestroy() {
    if (auto* sr = scrollRect_.get()) sr->onValueChanged.Unsubscribe(scrollToken_);
}

bool ScrollList::EnsureSetup() {
    // Can be called any number of times, and the public operations do so because they may run
    // before Awake. Only missing parts are created, so a ScrollRect, viewport or content set up
    // beforehand is kept.
    GameObject* go = gameObject();
    if (!go || !go->rectTransform()) return false;
    ScrollRect* sr = scrollRect_.get();
    if (!sr) {
        sr = go->GetComponent<ScrollRect>();
        if (!sr) sr = go->AddComponent<ScrollRect>();
        scrollRect_ = sr;
        scrollToken_ = sr->onValueChanged.Subscribe(this, [this](Vec2) { OnScrolled(); });
    }
    if (!sr->viewport) {
        GameObject* v = GameObject::CreateUI("Viewport", go->transform());
        v->rectTransform()->StretchToParent();
        v->AddComponent<RectMask>();
        sr->viewport = v->rectTransform();
    }
    if (!sr->content) {
        GameObject* c = GameObject::CreateUI("Content", sr->viewport.get());
        sr->content = c->rectTransform();
    }
    // Written on every call, so the ScrollRect follows a later change of direction.
    sr->vertical = vertical();
    sr->horizontal = !vertical();
    return true;
}

ScrollRect* ScrollList::scrollRect() {
    EnsureSetup();
    return scrollRect_.get();
}
RectTransform* ScrollList::content() {
    ScrollRect* sr = scrollRect();
    return sr ? sr->content.get() : nullptr;
}
RectTransform* ScrollList::viewport() {
    ScrollRect* sr = scrollRect();
    return sr ? sr->viewRect() : nullptr;
}

void ScrollList::ReadLayout() {
    ScrollListDataSource* source = dataSource();
    const int n = source ? std::max(0, source->GetNumberOfRows()) : 0;
    // Negative spacing counts as zero, which keeps the starts in increasing order for the binary
    // searches.
    const float gap = std::max(0.0f, spacing);
    starts_.resize(size_t(n));
    sizes_.resize(size_t(n));
    // With a top padding of 10, spacing 5 and two rows of 40, the starts are 10 and 55 and the
    // content ends at 95 plus the bottom padding; no gap follows the last row.
    float at = vertical() ? paddingTop : paddingLeft;
    for (int r = 0; r < n; ++r) {
        float size = source->GetRowSize(r);
        if (!(size > 0)) size = 0; // negative and NaN
        starts_[size_t(r)] = at;
        sizes_[size_t(r)] = size;
        at += size + (r + 1 < n ? gap : 0.0f);
    }
    contentSize_ = at + (vertical() ? paddingBottom : paddingRight);
}

void ScrollList::ApplyContentSize() {
    RectTransform* c = content();
    if (!c) return;
    if (vertical()) {
        // Anchor and pivot sit on the leading edge, so the anchored position is directly the
        // distance scrolled.
        c->SetAnchors({0, 1}, {1, 1});
        c->SetPivot({0.5f, 1});
        c->SetSizeDelta({0, contentSize_});
    } else {
        c->SetAnchors({0, 0}, {0, 1});
        c->SetPivot({0, 0.5f});
        c->SetSizeDelta({contentSize_, 0});
    }
}

float ScrollList::viewSize() const {
    auto* sr = scrollRect_.get();
    RectTransform* v = sr ? sr->viewRect() : nullptr;
    if (!v) return 0;
    Rect r = v->rect();
    return vertical() ? r.height : r.width;
}

float ScrollList::RowStart(int row) const {
    return row >= 0 && row < numberOfRows() ? starts_[size_t(row)] : 0.0f;
}
float ScrollList::RowSize(int row) const {
    return row >= 0 && row < numberOfRows() ? sizes_[size_t(row)] : 0.0f;
}

float ScrollList::scrollPosition() const {
    auto* sr = scrollRect_.get();
    RectTransform* c = sr ? sr->content.get() : nullptr;
    if (!c) return 0;
    // Scrolling forward moves vertical content up (positive y) but horizontal content left
    // (negative x), hence the sign.
    return vertical() ? c->anchoredPosition().y : -c->anchoredPosition().x;
}

float ScrollList::ClampScroll(float position) const {
    // Content of 1000 in a view of 300 can scroll from 0 to 700; content shorter than the view
    // stays at 0.
    return Mathf::Clamp(position, 0.0f, std::max(0.0f, contentSize_ - viewSize()));
}

void ScrollList::PlaceContent(float position) {
    ScrollRect* sr = scrollRect();
    if (!sr || !sr->content) return;
    // Ends any movement still under way, which would otherwise carry the content off the requested
    // position. Rows are not filled here: callers follow with UpdateRows.
    sr->StopMovement();
    sr->SetContentAnchoredPosition(vertical() ? Vec2{0, position} : Vec2{-position, 0});
}

void ScrollList::SetScrollPosition(float position) {
    if (!EnsureSetup()) return;
    PlaceContent(ClampScroll(position));
    UpdateRows();
}

float ScrollList::normalizedPosition() const {
    // Content that fits the view reports 0. The result is not clamped, so a position beyond either
    // end falls outside 0..1.
    const float hidden = contentSize_ - viewSize();
    return hidden > 0 ? scrollPosition() / hidden : 0.0f;
}

void ScrollList::SetNormalizedPosition(float position) {
    SetScrollPosition(Mathf::Clamp01(position) * std::max(0.0f, contentSize_ - viewSize()));
}

// ---- reload, refresh, jump ----

void ScrollList::ReloadData(float normalizedPosition) {
    if (!EnsureSetup()) return;
    // The order matters: rows are handed back while their indices still match the old layout, the
    // new sizes are read next, and the content must have its size before a position in it is set.
    RecycleAll();
    ReadLayout();
    ApplyContentSize();
    lastViewSize_ = viewSize();
    PlaceContent(Mathf::Clamp01(normalizedPosition) * std::max(0.0f, contentSize_ - lastViewSize_));
    UpdateRows();
}

void ScrollList::RefreshLayout() {
    if (!EnsureSetup()) return;
    // Read before anything changes; unlike ReloadData this keeps the distance scrolled, limited to
    // the new content size.
    const float position = scrollPosition();
    RecycleAll();
    ReadLayout();
    ApplyContentSize();
    lastViewSize_ = viewSize();
    PlaceContent(ClampScroll(position));
    UpdateRows();
}

void ScrollList::RefreshActiveRows() {
    if (!EnsureSetup()) return;
    // Asks the source for the views again but not for count or sizes, so it suits changed row
    // contents only.
    RecycleAll();
    UpdateRows();
}

void ScrollList::JumpToRow(int row, float offset, float viewportPivot, float rowPivot) {
    if (!EnsureSetup()) return;
    float target = 0;
    if (numberOfRows() > 0) {
        row = Mathf::Clamp(row, 0, numberOfRows() - 1);
        // Lines up a point of the row with a point of the viewport: a row at 400 of size 100 in a
        // view of 300, both pivots 0.5, gives 400 + 50 - 150 = 300, which centres it. An offset of
        // 20 gives 280 and shows the row 20 units further from the leading edge.
        target = RowStart(row) + rowPivot * RowSize(row) - viewportPivot * viewSize() - offset;
    }
    PlaceContent(ClampScroll(target));
    UpdateRows();
}

int ScrollList::firstVisibleRow() const {
    const int n = numberOfRows();
    if (n == 0) return -1;
    const float s = scrollPosition();
    // Rows end in increasing order (sizes and spacing are never negative).
    int lo = 0, hi = n;
    // Finds the first row ending past the scroll position: with rows ending at 40, 90 and 140 and
    // a position of 45 it is row 1. A row ending exactly at the position does not count.
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (starts_[size_t(mid)] + sizes_[size_t(mid)] > s)
            hi = mid;
        else
            lo = mid + 1;
    }
    // Past the end of all rows the search gives n, so the last row is reported.
    return std::min(lo, n - 1);
}

int ScrollList::lastVisibleRow() const {
    const int n = numberOfRows();
    if (n == 0) return -1;
    const float end = scrollPosition() + viewSize();
    // The first row starting at or past the trailing edge, minus one.
    auto it = std::lower_bound(starts_.begin(), starts_.end(), end);
    // With starts 0, 50, 100 and an edge at 100 the search stops at index 2, giving row 1. The
    // lower bound of 0 covers an edge that lies before the first row, inside the leading padding.
    return std::max(0, int(it - starts_.begin()) - 1);
}

Vec2 ScrollList::velocity() const {
    auto* sr = scrollRect_.get();
    return sr ? sr->velocity() : Vec2{};
}
void ScrollList::SetVelocity(Vec2 v) {
    if (ScrollRect* sr = scrollRect()) sr->SetVelocity(v);
}
bool ScrollList::dragging() const {
    auto* sr = scrollRect_.get();
    return sr ? sr->dragging : true;
}
void ScrollList::SetDragging(bool enabled) {
    if (ScrollRect* sr = scrollRect()) sr->dragging = enabled;
}

// ---- live rows ----

void ScrollList::LiveRange(int& lo, int& hi) const {
    const int n = numberOfRows();
    if (n == 0 || viewSize() <= 0) {
        // An empty range: UpdateRows then recycles every live row and adds none. A viewport
        // without a size yet ends up here until LateUpdate sees it grow.
        lo = 0;
        hi = -1;
        return;
    }
    // One row of look-ahead on each side, so a row is filled before it shows.
    lo = std::max(0, firstVisibleRow() - 1);
    hi = std::min(n - 1, lastVisibleRow() + 1);
}

GameObject* ScrollList::GetViewAtRow(int row) const {
    for (auto& l : live_)
        if (l.row == row) return l.view.get();
    return nullptr;
}

void ScrollList::PlaceView(RectTransform& view, int row) const {
    const float start = RowStart(row);
    const float size = RowSize(row);
    if (vertical()) {
        view.SetAnchors({0, 1}, {1, 1});
        view.SetPivot({0.5f, 1});
        // Paddings of 20 left and 10 right make the row 30 narrower than the content and shift its
        // centre by 5, so its edges lie 20 and 10 inside. The y is negative because rows run down
        // from the top edge.
        view.SetSizeDelta({-(paddingLeft + paddingRight), size});
        view.SetAnchoredPosition({(paddingLeft - paddingRight) * 0.5f, -start});
    } else {
        view.SetAnchors({0, 0}, {0, 1});
        view.SetPivot({0, 0.5f});
        view.SetSizeDelta({size, -(paddingTop + paddingBottom)});
        view.SetAnchoredPosition({start, (paddingBottom - paddingTop) * 0.5f});
    }
}

void ScrollList::AddRow(int row) {
    ScrollListDataSource* source = dataSource();
    if (!source) return;
    // Collects what DequeueRowView hands out during the GetRowView call below.
    dequeued_.clear();
    GameObject* view = source->GetRowView(*this, row);
    // Stays -1 for a view the source made by itself; Recycle destroys such a view instead of
    // pooling it.
    int pool = -1;
    for (auto& d : dequeued_) {
        if (d.view.get() == view) {
            pool = d.pool;
            d.view.Reset();
        }
    }
    // Views taken but not handed back go straight back into their pools.
    for (auto& d : dequeued_) {
        if (GameObject* unused = d.view.get()) {
            unused->SetActive(false);
            pools_[size_t(d.pool)].free.push_back(d.view);
        }
    }
    dequeued_.clear();
    // The row does not become live, so the next UpdateRows with it in range asks for it again.
    if (!view) {
        Log::Warning("ScrollList %s: no view for row %d", gameObject()->name.c_str(), row);
        return;
    }
    RectTransform* rt = view->rectTransform();
    if (!rt) {
        Log::Error("ScrollList %s: the view of row %d has no RectTransform", gameObject()->name.c_str(), row);
        return;
    }
    RectTransform* c = content();
    if (rt->parent() != c) rt->SetParent(c, false);
    if (!view->activeSelf()) view->SetActive(true);
    PlaceView(*rt, row);
    // Inserting at the lower bound keeps live_ sorted by row.
    auto at = std::lower_bound(live_.begin(), live_.end(), row, [](const LiveRow& l, int r) { return l.row < r; });
    live_.insert(at, LiveRow{row, Ref<GameObject>(view), pool});
    // Told last, when the view is placed and GetViewAtRow already finds it.
    source->RowVisibilityChanged(*this, row, view, true);
}

void ScrollList::Recycle(LiveRow& row) {
    GameObject* view = row.view.get();
    if (!view) return;
    // The source hears of the row leaving while its view has not yet been deactivated or pooled,
    // so it can still read state from it.
    if (ScrollListDataSource* source = dataSource()) source->RowVisibilityChanged(*this, row.row, view, false);
    if (!row.view || view->isDestroyPending()) return; // the handler destroyed it
    if (row.pool >= 0) {
        view->SetActive(false);
        pools_[size_t(row.pool)].free.push_back(row.view);
    } else {
        Destroy(view);
    }
}

void ScrollList::RecycleAll() {
    // live_ is emptied before the handlers run, so GetViewAtRow no longer finds rows that are on
    // their way out.
    leaving_.swap(live_);
    live_.clear();
    for (auto& l : leaving_)
        Recycle(l);
    leaving_.clear();
}

void ScrollList::UpdateRows() {
    // A data source callback that scrolls the list asks for another pass instead of re-entering.
    if (updating_) {
        updateAgain_ = true;
        return;
    }
    updating_ = true;
    int passes = 0;
    do {
        updateAgain_ = false;
        int lo = 0, hi = -1;
        LiveRange(lo, hi);
        leaving_.clear();
        size_t keep = 0;
        for (size_t i = 0; i < live_.size(); ++i) {
            // A live row whose view was destroyed elsewhere is dropped too, and the loop further
            // down builds it again if it is in range.
            if (live_[i].row < lo || live_[i].row > hi || !live_[i].view)
                leaving_.push_back(live_[i]);
            else
                live_[keep++] = live_[i];
        }
        live_.resize(keep);
        // Recycling comes before adding so the freed views can be reused at once: moving from rows
        // 0-6 to 1-7, row 7 can take the view of row 0 if both use the same identifier.
        for (auto& l : leaving_)
            Recycle(l);
        leaving_.clear();
        for (int r = lo; r <= hi; ++r)
            if (!GetViewAtRow(r)) AddRow(r);
    } while (updateAgain_ && ++passes < 4);
    updating_ = false;
    const float p = normalizedPosition();
    if (p != lastNotified_) {
        // Stored before the event, so an update started by a handler at the same position does not
        // raise it again.
        lastNotified_ = p;
        onValueChanged.Invoke(p);
    }
}

void ScrollList::OnScrolled() {
    // A scroll event during a pass is ignored here; SetScrollPosition and JumpToRow ask for the
    // extra pass through their own UpdateRows call.
    if (!updating_) UpdateRows();
}

void ScrollList::LateUpdate() {
    if (!scrollRect_) return;
    // The viewport may get its real size after the data was loaded (a canvas laid out later).
    const float v = viewSize();
    // Only the set of live rows is renewed; the scroll position is left as it is.
    if (v != lastViewSize_) {
        lastViewSize_ = v;
        UpdateRows();
    }
}

} // namespace eng
