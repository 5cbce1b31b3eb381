#pragma once
// Easing curves for tweens: the standard Penner family (In / Out / InOut of Sine, Quad, Cubic, Quart, Quint,
// Expo, Circ, Back, Elastic and Bounce) plus Linear. Each maps the time fraction 0..1 of a tween cycle to
// its value fraction; every curve returns exactly 0 at 0 and exactly 1 at 1 (Back and Elastic overshoot in
// between). A tween may instead use any function of its own (TweenHandle::SetEase(EaseFunction)).
#include <cstdint>
#include <functional>

namespace eng {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    /// A curve function set on the tween; evaluates as Linear where there is none.
    Custom,
};

/// A custom curve: time fraction 0..1 -> value fraction (0 at 0 and 1 at 1 for a tween to land on its ends).
using EaseFunction = std::function<float(float)>;

namespace Easing {
/// The value fraction of `ease` at time fraction t (clamped to 0..1).
float Evaluate(Ease ease, float t);
/// The name used in logs and tests ("OutQuad").
const char* Name(Ease ease);
/// The punch curve: the offset, as a fraction of the punch vector, at time fraction t of a punch.
/// The time is cut into max(vibrato, 1) equal lobes; lobe k (from 0) is a half sine wave of amplitude
/// (n - k) / n, so the amplitude falls linearly from the full vector to zero. Even lobes swing forward
/// (along the vector), odd lobes swing back, scaled by elasticity (clamped to 0..1: 0 = the back-swing
/// never passes the rest value, 1 = it goes as far back as forward). The first lobe peaks at exactly the
/// vector at t = 1 / (2n); the curve is 0 at t = 0 and exactly 0 at t = 1.
float Punch(float t, int vibrato, float elasticity);
} // namespace Easing

} // namespace eng
