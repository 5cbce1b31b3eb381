#pragma once
// Values that change over a particle's life: a FloatCurve (size, speed) and a ColorGradient (tint and fade),
// each a few keys at normalised life 0..1 with straight lines between them and the end keys held beyond
// them. Both are plain fixed-size values, so emitter settings copy without allocating.
//
//     FloatCurve grow = FloatCurve::Linear(0.2f, 1.0f);                  // from 20 % to full size
//     ColorGradient fade{{{0, Color::White()}, {0.8f, Color::White()}, {1, {1, 1, 1, 0}}}};
//     float s = grow.Evaluate(0.5f);                                      // 0.6
#include <array>
#include <initializer_list>

#include "engine/base/math.h"

namespace eng {

/// A uniform random pick between two values (min == max: always that value).
struct FloatRange {
    float min = 0;
    float max = 0;
    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
    constexpr float Lerp(float t) const { return min + (max - min) * t; }
};

/// Up to kMaxKeys (time, value) keys, times ascending in 0..1; no keys evaluates to 1.
class FloatCurve {
public:
    static constexpr int kMaxKeys = 6;
    struct Key {
        float time = 0;
        float value = 0;
    };

    constexpr FloatCurve() = default;
    /// Keys past kMaxKeys are dropped.
    FloatCurve(std::initializer_list<Key> keys);
    static FloatCurve Constant(float value) { return {{0, value}}; }
    static FloatCurve Linear(float from, float to) { return {{0, from}, {1, to}}; }

    float Evaluate(float t) const;
    int keyCount() const { return count_; }

private:
    std::array<Key, kMaxKeys> keys_{};
    int count_ = 0;
};

/// Up to kMaxKeys (time, colour) keys, times ascending in 0..1; no keys evaluates to white.
class ColorGradient {
public:
    static constexpr int kMaxKeys = 6;
    struct Key {
        float time = 0;
        Color color = Color::White();
    };

    constexpr ColorGradient() = default;
    ColorGradient(std::initializer_list<Key> keys);
    /// White, fading in over the first `fadeIn` and out over the last `fadeOut` of the life.
    static ColorGradient FadeInOut(float fadeIn, float fadeOut);

    Color Evaluate(float t) const;

private:
    std::array<Key, kMaxKeys> keys_{};
    int count_ = 0;
};

} // namespace eng
