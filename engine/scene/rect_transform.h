#pragma once
// RectTransform: the Transform of UI objects. Its place is given relative to its parent's rectangle by
// anchors (normalised corners of an anchor box in the parent), a pivot (normalised point of its own
// rectangle), anchoredPosition (pivot relative to the anchor reference point) and sizeDelta (size beyond
// the anchor box). localPosition follows from those whenever the parent is a RectTransform too.
#include <array>

#include "engine/scene/transform.h"

namespace eng {

class RectTransform : public Transform {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    /// Changes the pivot and moves the rectangle (like setting the field in an editor).
    void SetPivot(Vec2 v);
    /// Changes the pivot but keeps the rectangle where it is on screen.
    void SetPivotKeepingPlace(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    /// Sets the size along one axis (0 = x, 1 = y) to `size`, whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Stretches to fill the parent (anchors 0..1, zero offsets).
    void StretchToParent();

    /// The rectangle in local space, relative to the pivot.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    /// Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> GetWorldCorners() const;
    /// Axis-aligned world rectangle around the corners.
    Rect WorldRect() const;
    /// Whether a world point lies inside the rectangle (rotation and scale respected).
    bool ContainsWorldPoint(Vec2 world) const;

    Vec3 localPosition() const override { return ResolvedLocalPosition(); }
    void SetLocalPosition(Vec3 p) override;

protected:
    Vec3 ResolvedLocalPosition() const override;

private:
    /// The parent's rectangle in its local space; zero-size when the parent is not a RectTransform.
    bool ParentRect(Rect& out) const;
    Vec2 AnchorReference(const Rect& parentRect) const;
    void MarkDirtyLayout();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
};

} // namespace eng
