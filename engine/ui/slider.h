#pragma once
// Slider: a value between minValue and maxValue that the player sets by dragging a handle or tapping the
// track. The value is always kept inside the range (and whole with wholeNumbers, halves rounding to even);
// onValueChanged fires only when the value actually changes, and SetValueWithoutNotify changes it silently
// (for code that mirrors the value into another control without looping back).
//
// Layout: the fill rectangle grows from the start of the track to the value and the handle sits at the value.
// Both are placed by their anchors inside their parents (the "fill area" and the "handle slide area"), along
// the slider's direction; across it they keep stretching over their parents. A press or drag converts the
// pointer into the handle's parent (or, without a handle, the fill's parent) through the canvas: the point's
// place along that rectangle is the new normalised value. A press on the handle itself keeps the distance
// between the pointer and the handle's centre, so grabbing the handle does not make it jump.
//
//     auto* slider = go->AddComponent<Slider>();
//     slider->fillRect = fill;  slider->handleRect = handle;  slider->targetGraphic = handleImage;
//     slider->SetRange(0.5f, 1.5f);
//     slider->onValueChanged.Subscribe(this, [this](float v) { OnSliderValueChanged(v); });
#include "engine/base/event.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/selectable.h"

namespace eng {

/// Where the minimum is and where the value grows to.
enum class SliderDirection : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    /// Stretched from the start of its parent to the value.
    Ref<RectTransform> fillRect;
    /// Placed at the value inside its parent.
    Ref<RectTransform> handleRect;

    /// Raised with the new value when it changes (by the player or by SetValue).
    Event<float> onValueChanged;

    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection d);

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    /// Each sets the range and pulls the value into it (notifying when that changes it).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetRange(float min, float max);
    bool wholeNumbers() const { return wholeNumbers_; }
    /// On: the value is rounded to whole numbers (notifying when that changes it).
    void SetWholeNumbers(bool on);

    float value() const { return value_; }
    /// Clamps (and rounds) `v`; raises onValueChanged when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// The value as 0..1 from minValue to maxValue (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    /// Places the fill and the handle for the current value (the setters do it; call it after changing
    /// fillRect or handleRect).
    void UpdateVisuals();

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    int axis() const {
        return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
    }
    /// The rectangle the pointer is measured against.
    RectTransform* trackRect() const;
    void UpdateDrag(const PointerEventData& e);

    SliderDirection direction_ = SliderDirection::LeftToRight;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    /// Pointer minus handle centre at the press, in the track's local space.
    Vec2 grabOffset_{};
};

} // namespace eng
