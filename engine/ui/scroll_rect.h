#pragma once
// ScrollRect: a scroll area. A content rectangle moves inside a viewport rectangle (normally with a RectMask,
// so that only the part inside the viewport shows): the player drags it, it keeps sliding after the release
// and slows down (inertia), and it springs back (Elastic) or stops (Clamped) at the content's edges.
//
//     auto* scroll = panel->AddComponent<ScrollRect>();
//     scroll->viewport = viewportRect;        // null: the scroll area's own rectangle
//     scroll->content = contentRect;          // a child of the viewport
//     scroll->horizontal = false;             // vertical only
//     scroll->onValueChanged.Subscribe([](Vec2 p) { ... });
//
// Positions are those of the content's anchoredPosition, in the viewport's local units; velocity is the
// content's speed in those units per second (y up: a positive y moves the content up). The normalised
// position is 0..1 per axis: x 0 = the content's left edge at the viewport's left, 1 = its right edge at the
// viewport's right; y 0 = its bottom at the bottom, 1 = its top at the top. Along an axis on which the content
// is no larger than the viewport, the content keeps its left (x) or top (y) edge at the viewport's, and the
// normalised position reads 0 (x) or 1 (y).
//
// Movement runs on unscaled time in LateUpdate, so a paused game still scrolls.
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/input/event_handlers.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/rect_transform.h"

namespace eng {

/// How the content behaves at its edges.
enum class ScrollMovementType : uint8_t {
    Unrestricted, ///< moves anywhere
    Elastic,      ///< may be pulled past an edge (with growing resistance) and springs back on release
    Clamped,      ///< stops at the edges
};

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    /// The moving rectangle; a child of the viewport.
    Ref<RectTransform> content;
    /// The visible window; null: this object's own rectangle.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovementType movementType = ScrollMovementType::Elastic;
    /// Seconds the content takes (roughly) to spring back after being pulled past an edge.
    float elasticity = 0.1f;
    /// Whether the content keeps moving after a release.
    bool inertia = true;
    /// Part of the speed left after one second of sliding (0: stops at once, 1: never slows down).
    float decelerationRate = 0.135f;
    /// Whether the player may drag the content (false: drags and the mouse wheel are ignored, a running drag
    /// stops; scrolling by code and the inertia of a given velocity still work).
    bool dragging = true;
    /// Units the content moves per notch of the mouse wheel, while the pointer is over the scroll area (and
    /// no inner scroll area). The wheel never pulls past an edge.
    float scrollSensitivity = 60;

    /// Raised with normalizedPosition() whenever the content's position or size changes.
    Event<Vec2> onValueChanged;

    /// A drag is in progress.
    bool isDragging() const { return isDragging_; }
    Vec2 velocity() const { return velocity_; }
    /// Sets the content's speed (units per second); it then slides and slows down as after a release.
    void SetVelocity(Vec2 v) { velocity_ = v; }
    /// Stops sliding (the spring back at an edge still runs).
    void StopMovement() { velocity_ = {}; }

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPositionAxis(0, x); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPositionAxis(1, y); }

    /// Moves the content to an anchored position at once. A running drag carries on from there.
    void SetContentAnchoredPosition(Vec2 position);

    /// The content's rectangle and the viewport's rectangle, both in the viewport's local space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    /// The viewport rectangle in use (viewport, or this object's own).
    RectTransform* viewRect() const;

    // ---- pointer handlers (the EventSystem calls them; positions in pixels) ----
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    /// Runs one step of the movement (LateUpdate calls it with the unscaled frame time).
    void Step(float deltaSeconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void SetNormalizedPositionAxis(int axis, float value);
    void HandleScrollWheel();
    /// How far the content must move (in viewport units) to be inside its bounds after moving by `delta`.
    Vec2 CalculateOffset(Vec2 delta) const;
    /// Moves the content without touching the drag state; notifies when something changed.
    void MoveContent(Vec2 position);
    void NotifyIfChanged();
    /// Viewport-local vector -> the content's parent space (identity when the content is a direct child).
    Vec2 ViewToContentParent(Vec2 v) const;
    Vec2 ContentParentToView(Vec2 v) const;

    Vec2 velocity_{};
    bool isDragging_ = false;
    Vec2 pointerStartLocal_{};
    Vec2 contentStartPosition_{};
    Vec2 lastPosition_{};
    // Last state reported through onValueChanged.
    Rect lastContentBounds_{};
    Rect lastViewBounds_{};
    bool notifiedOnce_ = false;
};

} // namespace eng
