/*
 * Evaluates short keyframe curves, of numbers and of colours, by straight-line interpolation. Both
 * Evaluate methods settle the empty, single-key and out-of-range cases first, then share two
 * templates that find the segment and the fraction within it. Keys are used in the order given and
 * never sorted.
 */
#include "engine/particles/particle_curve.h"

#include <algorithm>

namespace eng {

namespace {

/// The index of the first key after t (1 .. count - 1) for keys sorted by time; the caller handles the ends.
template <class KeyArray> int SegmentEnd(const KeyArray& keys, int count, float t) {
    // Starts at 1 so that end - 1 is a valid key; needs at least two keys.
    int i = 1;
    while (i < count - 1 && keys[size_t(i)].time < t)
        ++i;
    return i;
}

template <class KeyArray> float SegmentT(const KeyArray& keys, int end, float t) {
    const float t0 = keys[size_t(end - 1)].time, t1 = keys[size_t(end)].time;
    // Ascending keys give t0 < t <= t1 here; the guard avoids dividing by an empty or reversed
    // span.
    return t1 > t0 ? std::clamp((t - t0) / (t1 - t0), 0.0f, 1.0f) : 1.0f;
}

} // namespace

FloatCurve::FloatCurve(std::initializer_list<Key> keys) {
    for (const Key& key : keys)
        if (count_ < kMaxKeys) keys_[size_t(count_++)] = key;
}

float FloatCurve::Evaluate(float t) const {
    if (count_ == 0) return 1.0f;
    if (count_ == 1 || t <= keys_[0].time) return keys_[0].value;
    if (t >= keys_[size_t(count_ - 1)].time) return keys_[size_t(count_ - 1)].value;
    const int end = SegmentEnd(keys_, count_, t);
    return Mathf::LerpUnclamped(keys_[size_t(end - 1)].value, keys_[size_t(end)].value, SegmentT(keys_, end, t));
}

ColorGradient::ColorGradient(std::initializer_list<Key> keys) {
    for (const Key& key : keys)
        if (count_ < kMaxKeys) keys_[size_t(count_++)] = key;
}

ColorGradient ColorGradient::FadeInOut(float fadeIn, float fadeOut) {
    const Color white = Color::White(), clear{1, 1, 1, 0};
    // Keys ascend only while fadeIn + fadeOut <= 1. With (0.2, 0.3) they sit at 0, 0.2, 0.7 and 1,
    // so t = 0.85 gives alpha 0.5.
    return {{0, clear}, {fadeIn, white}, {1 - fadeOut, white}, {1, clear}};
}

Color ColorGradient::Evaluate(float t) const {
    if (count_ == 0) return Color::White();
    if (count_ == 1 || t <= keys_[0].time) return keys_[0].color;
    if (t >= keys_[size_t(count_ - 1)].time) return keys_[size_t(count_ - 1)].color;
    const int end = SegmentEnd(keys_, count_, t);
    return Color::LerpUnclamped(keys_[size_t(end - 1)].color, keys_[size_t(end)].color, SegmentT(keys_, end, t));
}

} // namespace eng
