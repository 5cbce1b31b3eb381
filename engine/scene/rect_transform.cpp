/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a local position.
 * Neither is cached: both are worked out from the parent's rectangle on demand, which in turn asks
 * its own parent. Transform does cache world matrices, so each setter here ends by marking them
 * stale. Under a parent that is not a RectTransform the anchors have no effect, and the stored
 * localPosition_ is used as it is.
 */
#include "engine/scene/rect_transform.h"

#include <algorithm>

namespace eng {

bool RectTransform::ParentRect(Rect& out) const {
    auto* p = dynamic_cast<const RectTransform*>(parent());
    if (!p) return false;
    out = p->rect();
    return true;
}

// With a parent spanning -50 to 50 in x, anchors 0 and 1 and pivot 0.25, amin is -50, amax is 50
// and the reference point is -25.
Vec2 RectTransform::AnchorReference(const Rect& pr) const {
    Vec2 amin = pr.min() + Vec2::Scale(pr.size(), anchorMin_);
    Vec2 amax = pr.min() + Vec2::Scale(pr.size(), anchorMax_);
    return amin + Vec2::Scale(amax - amin, pivot_);
}

Vec3 RectTransform::ResolvedLocalPosition() const {
    Rect pr;
    if (!ParentRect(pr)) return localPosition_;
    Vec2 p = AnchorReference(pr) + anchoredPosition_;
    return {p.x, p.y, localPosition_.z};
}

// Inverse of ResolvedLocalPosition: anchors and pivot stay and anchoredPosition_ takes up the
// move. Under a RectTransform only z is written to localPosition_, because x and y there are not
// read.
void RectTransform::SetLocalPosition(Vec3 p) {
    Rect pr;
    if (ParentRect(pr)) {
        anchoredPosition_ = Vec2{p.x, p.y} - AnchorReference(pr);
        localPosition_.z = p.z;
    } else {
        localPosition_ = p;
        anchoredPosition_ = {p.x, p.y};
    }
    MarkDirty();
}

// A parent 200 wide, anchors 0.25 to 0.75 and a size delta of 20 give a width of 120; with pivot
// 0.5 the rectangle starts at x = -60.
Rect RectTransform::rect() const {
    Rect pr;
    Vec2 size = sizeDelta_;
    if (ParentRect(pr)) size += Vec2::Scale(pr.size(), anchorMax_ - anchorMin_);
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetAnchorMin(Vec2 v) {
    anchorMin_ = v;
    MarkDirtyLayout();
}
void RectTransform::SetAnchorMax(Vec2 v) {
    anchorMax_ = v;
    MarkDirtyLayout();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    MarkDirtyLayout();
}
void RectTransform::SetPivot(Vec2 v) {
    pivot_ = v;
    MarkDirtyLayout();
}

void RectTransform::SetPivotKeepingPlace(Vec2 v) {
    // The pivot moves by delta * size inside the rectangle; moving the pivot point by the same amount in the
    // parent's space (through rotation and scale) keeps every corner where it was.
    Vec3 before = localPosition();
    Vec2 delta = Vec2::Scale(v - pivot_, size());
    Vec2 shift = Affine2::TRS({}, localRotation_, {localScale_.x, localScale_.y}).ApplyVector(delta);
    pivot_ = v;
    // Has to follow the change of pivot_, since SetLocalPosition subtracts an anchor reference
    // that depends on the new pivot.
    SetLocalPosition({before.x + shift.x, before.y + shift.y, before.z});
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    anchoredPosition_ = v;
    // Without a RectTransform parent ResolvedLocalPosition returns localPosition_, so the new x
    // and y must be copied there to take effect.
    if (!dynamic_cast<const RectTransform*>(parent())) localPosition_ = {v.x, v.y, localPosition_.z};
    MarkDirty();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    sizeDelta_ = v;
    MarkDirtyLayout();
}

// Solves rect() for the size delta: in a parent 200 wide with anchors 0 to 1, a size of 150 stores
// -50. The result fits the parent's present size; with anchors apart, a later resize of the parent
// changes this size too.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect pr;
    Vec2 parentSize = ParentRect(pr) ? pr.size() : Vec2{};
    Vec2 anchorSpan = Vec2::Scale(parentSize, anchorMax_ - anchorMin_);
    if (axis == 0)
        sizeDelta_.x = size - anchorSpan.x;
    else
        sizeDelta_.y = size - anchorSpan.y;
    MarkDirtyLayout();
}

void RectTransform::StretchToParent() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    anchoredPosition_ = {};
    sizeDelta_ = {};
    MarkDirtyLayout();
}

void RectTransform::MarkDirtyLayout() {
    // Children place themselves from this rectangle, so they move with it.
    ForceDirty();
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    const Affine2& m = localToWorld();
    float z = position().z;
    Vec2 c[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    std::array<Vec3, 4> out;
    for (int i = 0; i < 4; ++i) out[size_t(i)] = Vec3(m.Apply(c[i]), z);
    return out;
}

Rect RectTransform::WorldRect() const {
    auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

// Tests in local space, so a rotated rectangle is matched by its own shape and not by its
// WorldRect. Points on the edges count as inside.
bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    Vec2 local = worldToLocal().Apply(world);
    Rect r = rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

} // namespace eng
