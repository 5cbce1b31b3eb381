/*
 * Computes animation curves as pure functions of a time fraction, with no state, so calls may come
 * in any order. Evaluate fixes the two ends first and then picks one formula; Out curves are In
 * curves mirrored in time and value, and InOut curves join a half-size copy of each at t = 0.5.
 * Punch is separate: it starts and ends at zero. Name looks up a curve's text by its enum value.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/base/math.h"

namespace eng::Easing {
namespace {
constexpr float kBack = 1.70158f;            // the classic 10% overshoot of Back
constexpr float kBackInOut = kBack * 1.525f; // the same overshoot for each half of InOutBack
// Sets the wave length: with the factor 10 * t, one full swing takes 0.3 of the cycle. The InOut
// version uses 20 * t and swings once per 0.225.
constexpr float kElastic = 2.0f * Mathf::PI / 3.0f;
constexpr float kElasticInOut = 2.0f * Mathf::PI / 4.5f;

float Pow5(float t) {
    return t * t * t * t * t;
}

// Four parabolas of equal steepness. Since n = d * d, the first reaches 1 at t = 1 / d; the others
// dip to 0.75, 0.9375 and 0.984375 and meet at 1. For t = 0.5 the second applies: t becomes about
// -0.045 and the result is 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
} // namespace

float Evaluate(Ease ease, float t) {
    // The ends are returned directly because some formulas only come near them: InExpo would give
    // about 0.001 at 0. The limits also keep the square roots below from going negative.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float u = 1.0f - t;        // time left
    // Falls from 1 at t = 0.5 to 0 at t = 1. For InOutQuad at 0.75, w is 0.5 and the result is 1 -
    // 0.125 = 0.875.
    const float w = 2.0f - 2.0f * t; // for the second half of InOut curves
    switch (ease) {
    case Ease::Linear:
    case Ease::Custom:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * Mathf::PI * 0.5f);
    case Ease::OutSine:
        return std::sin(t * Mathf::PI * 0.5f);
    case Ease::InOutSine:
        return -(std::cos(Mathf::PI * t) - 1.0f) * 0.5f;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0f - u * u;
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : 1.0f - w * w * 0.5f;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.0f - u * u * u;
    case Ease::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - w * w * w * 0.5f;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        return 1.0f - u * u * u * u;
    case Ease::InOutQuart:
        // The first factor is 2 to the power of the degree minus one, so the halves meet: 8 *
        // 0.0625 = 0.5.
        return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - w * w * w * w * 0.5f;
    case Ease::InQuint:
        return Pow5(t);
    case Ease::OutQuint:
        return 1.0f - Pow5(u);
    case Ease::InOutQuint:
        return t < 0.5f ? 16.0f * Pow5(t) : 1.0f - Pow5(w) * 0.5f;
    case Ease::InExpo:
        return std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::exp2(20.0f * t - 10.0f) * 0.5f : (2.0f - std::exp2(-20.0f * t + 10.0f)) * 0.5f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - u * u);
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f : (std::sqrt(1.0f - w * w) + 1.0f) * 0.5f;
    case Ease::InBack:
        // Negative until t is about 0.63, with its lowest value near -0.1 at t = 0.42.
        return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack:
        return 1.0f - (kBack + 1.0f) * u * u * u + kBack * u * u;
    case Ease::InOutBack:
        return t < 0.5f ? (2.0f * t) * (2.0f * t) * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut) * 0.5f
                        : (w * w * ((kBackInOut + 1.0f) * -w + kBackInOut) + 2.0f) * 0.5f;
    case Ease::InElastic:
        // The offset 10.75 makes the sine -1 at t = 1, so the curve arrives at 1.
        return -std::exp2(10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElastic);
    case Ease::OutElastic:
        return std::exp2(-10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElastic) + 1.0f;
    case Ease::InOutElastic:
        return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut)) * 0.5f
                        : std::exp2(-20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut) * 0.5f + 1.0f;
    case Ease::InBounce:
        return 1.0f - OutBounce(u);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // At t = 0.25 this is (1 - OutBounce(0.5)) / 2, about 0.117.
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
    }
    // Reached only by a value outside the enum.
    return t;
}

float Punch(float t, int vibrato, float elasticity) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    const int n = vibrato < 1 ? 1 : vibrato;
    const float u = t * float(n);
    // With vibrato 10 and t = 0.15, u is 1.5 and k is 1: the middle of the first back-swing,
    // giving -0.9 times elasticity.
    const int k = int(u);
    // Rounding can lift u to n when t is just below 1.
    if (k >= n) return 0.0f;
    const float lobe = std::sin(Mathf::PI * (u - float(k))) * float(n - k) / float(n);
    return (k & 1) ? -Mathf::Clamp01(elasticity) * lobe : lobe;
}

const char* Name(Ease ease) {
    // The order must match enum Ease, because the value is the index. A new curve needs its name
    // at the same position.
    static constexpr const char* names[] = {
        "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
        "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
        "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",      "OutBack",
        "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce", "Custom"};
    auto i = size_t(ease);
    return i < std::size(names) ? names[i] : "?";
}

} // namespace eng::Easing
