/*
 * Moves a content rectangle behind a view rectangle in response to drags, the scroll wheel,
 * leftover speed and an elastic pull at the edges. Drag events turn pointer movement into a
 * content position, while LateUpdate applies the wheel first and then Step, which handles sliding
 * and springing back. Bounds and edge corrections are computed in the view's space, but the
 * content moves in its parent's space, so vectors are converted between the two. CalculateOffset
 * is the shared edge test, and each move ends in NotifyIfChanged, which raises onValueChanged when
 * the content or view bounds differ from those last recorded.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/screen_point.h"

namespace eng {
namespace {

float& Axis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// A critically damped spring towards `target` that takes about `smoothTime` seconds; `speed` carries the
// spring's velocity from frame to frame. It never overshoots the target.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps a zero smoothTime from dividing by zero in omega.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the step passed the target from either side: going from 8 to 10, a result of 10.5
    // becomes 10. The speed is dropped as well, so the next frame does not carry on past it.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        speed = 0;
    }
    return result;
}

// How far the content moves when pulled `overStretch` units past an edge: less and less the further it goes,
// never more than the view's size.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // With a view of 400, a pull of 100 gives (1 - 1 / 1.1375) * 400, about 48 units. The sign of
    // the pull is kept.
    return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretch);
}

// Axis-aligned box of `rect` in the local space of `space`, taken over its transformed corners, so
// a rotated rect yields the box that encloses it.
Rect BoundsIn(const RectTransform& rect, const RectTransform& space) {
    auto corners = rect.GetWorldCorners();
    Affine2 toLocal = space.worldToLocal();
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (auto& c : corners) {
        Vec2 p = toLocal.Apply(c.xy());
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

} // namespace

// Without a viewport, the object's own rect serves as the view.
RectTransform* ScrollRect::viewRect() const {
    if (auto* v = viewport.get()) return v;
    return rectTransform();
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* view = viewRect();
    return view ? view->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.get();
    RectTransform* view = viewRect();
    if (!c || !view) return {};
    if (c->parent() == view && c->localRotation() == 0.0f) {
        // The usual case, worked out without going through world space (exact, so edges meet exactly).
        const Rect r = c->rect();
        const Vec3 p = c->localPosition(), s = c->localScale();
        const float x0 = p.x + r.xMin() * s.x, x1 = p.x + r.xMax() * s.x;
        const float y0 = p.y + r.yMin() * s.y, y1 = p.y + r.yMax() * s.y;
        // A negative scale swaps the two edges, so they are sorted again here.
        return Rect::MinMax(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
    }
    return BoundsIn(*c, *view);
}

// Converts a displacement, not a point: only rotation and scale matter. When the content sits
// directly under the view the two spaces are the same and the vector passes unchanged.
Vec2 ScrollRect::ViewToContentParent(Vec2 v) const {
    RectTransform* c = content.get();
    RectTransform* view = viewRect();
    if (!c || !view || c->parent() == view || !c->parent()) return v;
    return c->parent()->InverseTransformVector(view->TransformVector(Vec3(v))).xy();
}

Vec2 ScrollRect::ContentParentToView(Vec2 v) const {
    RectTransform* c = content.get();
    RectTransform* view = viewRect();
    if (!c || !view || c->parent() == view || !c->parent()) return v;
    return view->InverseTransformVector(c->parent()->TransformVector(Vec3(v))).xy();
}

// Returns the view-space shift that would bring the content back to its edges after moving it by
// `delta`; zero means it is within bounds. Only enabled axes are tested, and unrestricted movement
// always gives zero.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == ScrollMovementType::Unrestricted || !content) return offset;
    const Rect view = ViewBounds();
    Rect c = ContentBounds();
    c.x += delta.x;
    c.y += delta.y;
    if (horizontal) {
        if (c.width <= view.width || c.xMin() > view.xMin())
            offset.x = view.xMin() - c.xMin();
        else if (c.xMax() < view.xMax())
            offset.x = view.xMax() - c.xMax();
    }
    if (vertical) {
        // Content that fits rests against the top. With a view from -400 to 0 and content 1000
        // tall, a top at -30 gives +30, while a bottom at -350 gives -50.
        if (c.height <= view.height || c.yMax() < view.yMax())
            offset.y = view.yMax() - c.yMax();
        else if (c.yMin() > view.yMin())
            offset.y = view.yMin() - c.yMin();
    }
    // Rounding noise of the transforms is no reason to move.
    constexpr float kTolerance = 1e-3f;
    if (std::fabs(offset.x) < kTolerance) offset.x = 0;
    if (std::fabs(offset.y) < kTolerance) offset.y = 0;
    return offset;
}

Vec2 ScrollRect::normalizedPosition() const {
    const Rect view = ViewBounds();
    const Rect c = ContentBounds();
    // The values reported when nothing is hidden: left and top. Vertically 1 is the top and 0 the
    // bottom, so content 1000 tall in a view of 400 with tops aligned gives (-400 + 1000) / 600 =
    // 1.
    Vec2 p{0, 1};
    if (c.width > view.width) p.x = (view.xMin() - c.xMin()) / (c.width - view.width);
    if (c.height > view.height) p.y = (view.yMin() - c.yMin()) / (c.height - view.height);
    return p;
}

// Each axis moves and notifies separately, so changing both can raise onValueChanged twice, the
// first time with the old y.
void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalizedPositionAxis(0, p.x);
    SetNormalizedPositionAxis(1, p.y);
}

// The value is not clamped, so one outside 0 to 1 places the content past an edge. Speed on this
// axis is cleared only if the content really moves.
void ScrollRect::SetNormalizedPositionAxis(int axis, float value) {
    RectTransform* c = content.get();
    if (!c) return;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float hidden = Axis(bounds.size(), axis) - Axis(view.size(), axis);
    // The content's minimum edge that gives `value`; with nothing hidden, the rest position (left or top).
    float targetMin = 0;
    if (hidden > 0)
        targetMin = Axis(view.min(), axis) - value * hidden;
    else
        targetMin = axis == 0 ? view.xMin() : view.yMax() - bounds.height;
    Vec2 shift{};
    Axis(shift, axis) = targetMin - Axis(bounds.min(), axis);
    if (std::fabs(Axis(shift, axis)) < 1e-4f) return;
    SetContentAnchoredPosition(c->anchoredPosition() + ViewToContentParent(shift));
    Axis(velocity_, axis) = 0;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    // A running drag continues relative to the new place instead of snapping back.
    if (isDragging_) contentStartPosition_ += position - c->anchoredPosition();
    if (position != c->anchoredPosition()) c->SetAnchoredPosition(position);
    NotifyIfChanged();
}

// Unlike SetContentAnchoredPosition, this keeps a disabled axis where it is and leaves the drag's
// start position alone.
void ScrollRect::MoveContent(Vec2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    if (!horizontal) position.x = c->anchoredPosition().x;
    if (!vertical) position.y = c->anchoredPosition().y;
    if (position != c->anchoredPosition()) c->SetAnchoredPosition(position);
    NotifyIfChanged();
}

void ScrollRect::NotifyIfChanged() {
    const Rect c = ContentBounds();
    const Rect v = ViewBounds();
    if (notifiedOnce_ && c == lastContentBounds_ && v == lastViewBounds_) return;
    const bool first = !notifiedOnce_;
    // Recorded before the event is raised, so a listener that scrolls again is compared with the
    // new state. The first call after enabling only sets this baseline and raises nothing.
    lastContentBounds_ = c;
    lastViewBounds_ = v;
    notifiedOnce_ = true;
    if (!first) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    // A press stops a sliding list, so the player can catch it.
    if (e.button == PointerButton::Left) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !dragging || !isActiveAndEnabled() || !content) return;
    RectTransform* view = viewRect();
    // The pointer is stored in the view's space, which stays put while the content moves beneath
    // it.
    if (!view || !ScreenPointToLocal(*view, e.position, pointerStartLocal_)) return;
    contentStartPosition_ = content->anchoredPosition();
    isDragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!isDragging_ || e.button != PointerButton::Left) return;
    RectTransform* c = content.get();
    RectTransform* view = viewRect();
    if (!dragging || !c || !view || !isActiveAndEnabled()) {
        isDragging_ = false;
        return;
    }
    Vec2 local;
    if (!ScreenPointToLocal(*view, e.position, local)) return;
    // Worked out from the drag's start rather than the last frame, so edge resistance does not
    // build up from event to event.
    Vec2 position = contentStartPosition_ + ViewToContentParent(local - pointerStartLocal_);
    // Keep the content inside its bounds (Clamped) or let it go past them with growing resistance (Elastic).
    Vec2 offset = CalculateOffset(ContentParentToView(position - c->anchoredPosition()));
    if (movementType == ScrollMovementType::Clamped) {
        position += ViewToContentParent(offset);
    } else if (movementType == ScrollMovementType::Elastic) {
        const Rect v = ViewBounds();
        Vec2 pull{};
        for (int axis = 0; axis < 2; ++axis) {
            const float o = Axis(offset, axis);
            // Adding all of `o` would return the content to the edge; holding back the rubber part
            // leaves it that far outside. Dragged 100 past the edge of a 400 view, it shows about
            // 48 past.
            if (o != 0) Axis(pull, axis) = o - RubberDelta(o, Axis(v.size(), axis));
        }
        position += ViewToContentParent(pull);
    }
    MoveContent(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button == PointerButton::Left) isDragging_ = false;
}

void ScrollRect::OnEnable() {
    notifiedOnce_ = false;
    NotifyIfChanged();
    // Gives the first Step a valid position to measure drag speed from.
    if (content) lastPosition_ = content->anchoredPosition();
}

void ScrollRect::OnDisable() {
    isDragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    HandleScrollWheel();
    Step(Time::unscaledDeltaTime);
}

void ScrollRect::HandleScrollWheel() {
    const Vec2 wheel = Input::scrollDelta();
    RectTransform* c = content.get();
    if (wheel == Vec2{} || !dragging || isDragging_ || !c || !EventSystem::current) return;
    GameObject* hovered = EventSystem::current->pointerEventData().pointerEnter.get();
    // One ScrollRect is looked up for the hovered object, so with nested ones a single rect takes
    // the wheel.
    if (!hovered || hovered->GetComponentInParent<ScrollRect>() != this) return;
    // The wheel turned away from the player shows what lies above (the content moves down); a list that
    // scrolls one way only takes either wheel axis.
    Vec2 delta{wheel.x, -wheel.y};
    if (vertical && !horizontal) {
        // The stronger wheel axis wins: a wheel of (3, 1) on a vertical list gives a delta.y of
        // -3.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = -delta.x;
        delta.x = 0;
    } else if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vec2 position = c->anchoredPosition() + ViewToContentParent(delta * scrollSensitivity);
    // The wheel stops at the edges even in Elastic mode.
    if (movementType != ScrollMovementType::Unrestricted)
        position += ViewToContentParent(CalculateOffset(ContentParentToView(position - c->anchoredPosition())));
    velocity_ = {};
    MoveContent(position);
}

void ScrollRect::Step(float dt) {
    RectTransform* c = content.get();
    // A zero dt would also break the division by dt further down.
    if (!c || dt <= 0) return;
    if (isDragging_ && !dragging) isDragging_ = false;
    const Vec2 offset = CalculateOffset({});
    // A non-zero offset alone is enough to enter, so content left outside by a resize is pulled
    // back without any speed.
    if (!isDragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = c->anchoredPosition();
        const Vec2 offsetParent = ViewToContentParent(offset);
        for (int axis = 0; axis < 2; ++axis) {
            if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) {
                Axis(velocity_, axis) = 0;
                continue;
            }
            float& speed = Axis(velocity_, axis);
            const float o = Axis(offsetParent, axis);
            if (movementType == ScrollMovementType::Elastic && o != 0) {
                float& p = Axis(position, axis);
                // The slide's speed feeds the spring, so content flung past an edge slows down and
                // returns smoothly. This branch works even with inertia off.
                p = SmoothDamp(p, p + o, speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                // The spring only nears the edge; the last fraction of a unit is snapped.
                if (speed == 0 && std::fabs(p - (Axis(c->anchoredPosition(), axis) + o)) < 0.1f)
                    p = Axis(c->anchoredPosition(), axis) + o;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at a rate
                // of 0.25, a speed of 1000 is 500 after half a second and 250 after one.
                speed *= std::pow(decelerationRate, dt);
                if (std::fabs(speed) < 1) speed = 0;
                Axis(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (movementType == ScrollMovementType::Clamped) {
            // Tests the position about to be applied, since the content itself has not moved yet.
            Vec2 fix = CalculateOffset(ContentParentToView(position - c->anchoredPosition()));
            position += ViewToContentParent(fix);
            // Sliding into an edge stops there.
            if (fix.x != 0) velocity_.x = 0;
            if (fix.y != 0) velocity_.y = 0;
        }
        MoveContent(position);
    }
    if (isDragging_ && inertia) {
        const Vec2 frameVelocity = (c->anchoredPosition() - lastPosition_) / dt;
        // Blends towards the latest frame's speed, by a fifth at a dt of 0.02. Holding the pointer
        // still before release therefore lets the speed fade instead of flinging the content.
        velocity_ = Vec2::Lerp(velocity_, frameVelocity, dt * 10);
    }
    // Updated on frames without a drag too, so a new drag's first speed sample spans a single
    // step.
    lastPosition_ = c->anchoredPosition();
    // The content may have moved or changed size by other means (a list growing, a tween).
    NotifyIfChanged();
}

} // namespace eng
