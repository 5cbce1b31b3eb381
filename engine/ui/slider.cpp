/*
 * Maps a value in a range to anchors for a fill and a handle, and maps pointer positions back to
 * the value. Value changes go through Set, which clamps, redraws and then raises the event if
 * asked; the drag code ends there too. A press fixes grabOffset_, which UpdateDrag subtracts for
 * the rest of the drag, so OnPointerDown must come before OnDrag.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/ui/screen_point.h"

namespace eng {

void Slider::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetMinValue(float v) {
    SetRange(v, maxValue_);
}
void Slider::SetMaxValue(float v) {
    SetRange(minValue_, v);
}

void Slider::SetRange(float min, float max) {
    // A NaN or infinite limit is refused whole, leaving the old range and value.
    if (!std::isfinite(min) || !std::isfinite(max)) return;
    minValue_ = min;
    maxValue_ = max;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

float Slider::ClampValue(float v) const {
    // The range may be given backwards (min 10, max 0), so the limits are ordered before the
    // clamp.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    // A NaN never equals value_, so Set would report a change each time; the lower limit stands in
    // for it.
    if (std::isnan(v)) v = lo;
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers_) v = std::nearbyint(v);
    return v;
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    const float next = ClampValue(v);
    const bool changed = next != value_;
    value_ = next;
    // Redrawn even when the value is the same, because the range may have moved: value 5 is at 0.5
    // in 0..10 but at 0.25 in 0..20.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(Mathf::LerpUnclamped(minValue_, maxValue_, Mathf::Clamp01(t)));
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const int a = axis();
    auto along = [a](Vec2& v) -> float& { return a == 0 ? v.x : v.y; };
    if (RectTransform* fill = fillRect.get()) {
        Vec2 lo{0, 0}, hi{1, 1};
        // At t 0.25 a reversed fill spans 0.75..1 of its parent, a normal one 0..0.25.
        if (reversed())
            along(lo) = 1 - t;
        else
            along(hi) = t;
        fill->SetAnchors(lo, hi);
        // With zero offset and size delta the rectangle is exactly the span between its anchors.
        fill->SetAnchoredPosition({});
        fill->SetSizeDelta({});
    }
    if (RectTransform* handle = handleRect.get()) {
        Vec2 lo{0, 0}, hi{1, 1};
        along(lo) = along(hi) = reversed() ? 1 - t : t;
        handle->SetAnchors(lo, hi);
        // The handle keeps its own size along the track and stretches across it.
        Vec2 size = handle->sizeDelta();
        if (a == 0)
            size.y = 0;
        else
            size.x = 0;
        handle->SetSizeDelta(size);
        handle->SetAnchoredPosition({});
    }
}

RectTransform* Slider::trackRect() const {
    if (RectTransform* h = handleRect.get())
        if (auto* p = dynamic_cast<RectTransform*>(h->parent())) return p;
    if (RectTransform* f = fillRect.get())
        if (auto* p = dynamic_cast<RectTransform*>(f->parent())) return p;
    return rectTransform();
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* track = trackRect();
    if (!track) return;
    Vec2 local;
    if (!ScreenPointToLocal(*track, e.position, local)) return;
    local -= grabOffset_;
    const Rect r = track->rect();
    const float length = axis() == 0 ? r.width : r.height;
    if (length <= 0) return;
    float t = axis() == 0 ? (local.x - r.xMin()) / length : (local.y - r.yMin()) / length;
    // t is measured from the left or bottom edge, so reversed sliders flip it: a pointer at 30 of
    // 120 gives 0.25, or 0.75 reversed.
    if (reversed()) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsInteractable()) return;
    Selectable::OnPointerDown(e);
    grabOffset_ = {};
    RectTransform* handle = handleRect.get();
    RectTransform* track = trackRect();
    Vec2 local;
    if (handle && track && handle->ContainsWorldPoint(ScreenToCanvasWorld(*handle, e.position)) &&
        ScreenPointToLocal(*track, e.position, local)) {
        // Grabbing the handle: keep the pointer's distance from its centre along the track.
        Vec2 centre = track->worldToLocal().Apply(handle->localToWorld().Apply(handle->rect().center()));
        grabOffset_ = local - centre;
        if (axis() == 0)
            grabOffset_.y = 0;
        else
            grabOffset_.x = 0;
    } else {
        UpdateDrag(e);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    // The handle follows the pointer from the first pixel.
    e.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Clamps the stored value again and places the fill and handle; enabling raises no event.
    Set(value_, false);
}

} // namespace eng
