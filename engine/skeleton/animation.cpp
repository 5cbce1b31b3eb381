/*
 * Stores keyed values and finds what they are at a given time. Keys are appended in time order,
 * and a bezier is attached to the last key before the next one is added; its curve is sampled at
 * that moment, so evaluating needs only a key search and a straight interpolation. The attachment
 * and draw order timelines use the same key search.
 */
#include "engine/skeleton/animation.h"

#include <algorithm>

namespace eng {

namespace {

// Needs sorted times. With keys 0, 1, 1, 2 a time of 1 gives index 2, the later duplicate; a time
// before the first key, or an empty list, gives -1.
int LastAtOrBefore(const std::vector<float>& times, float time) {
    auto it = std::upper_bound(times.begin(), times.end(), time);
    return int(it - times.begin()) - 1;
}

float CubicAt(float p0, float p1, float p2, float p3, float u) {
    float v = 1 - u;
    return v * v * v * p0 + 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u * p3;
}

} // namespace

void CurveFrames::AddFrame(float time, const float* values) {
    times_.push_back(time);
    values_.insert(values_.end(), values, values + channels_);
    curves_.push_back(CurveKind::Linear);
    sampleStart_.push_back(0);
}

void CurveFrames::SetBezier(const float* controls, float nextTime, const float* nextValues) {
    const size_t frame = times_.size() - 1;
    const float t0 = times_[frame], t1 = nextTime;
    if (!(t1 > t0)) return; // a zero-length step has no curve to sample
    curves_[frame] = CurveKind::Bezier;
    sampleStart_[frame] = uint32_t(samples_.size());
    for (int ch = 0; ch < channels_; ++ch) {
        const float* c = controls + ch * 4;
        // Control times outside the keys would make the curve run backwards in time.
        float cx1 = std::clamp(c[0], t0, t1), cx2 = std::clamp(c[2], t0, t1);
        float v0 = values_[frame * size_t(channels_) + size_t(ch)], v1 = nextValues[ch];
        for (int j = 0; j <= kBezierSamples; ++j) {
            float target = t0 + (t1 - t0) * float(j) / float(kBezierSamples);
            float lo = 0, hi = 1;
            // Bisects for the curve parameter whose time equals the target. The clamped control
            // times keep time from decreasing as u grows, so 24 halvings narrow u to about 6e-8.
            for (int it = 0; it < 24; ++it) {
                float mid = (lo + hi) * 0.5f;
                if (CubicAt(t0, cx1, cx2, t1, mid) < target)
                    lo = mid;
                else
                    hi = mid;
            }
            samples_.push_back(CubicAt(v0, c[1], c[3], v1, (lo + hi) * 0.5f));
        }
    }
}

int CurveFrames::FrameAt(float time) const {
    return LastAtOrBefore(times_, time);
}

bool CurveFrames::Evaluate(float time, float* out) const {
    const int frame = FrameAt(time);
    if (frame < 0) return false;
    const size_t n = size_t(channels_);
    const float* v = values_.data() + size_t(frame) * n;
    if (frame + 1 >= int(times_.size()) || curves_[size_t(frame)] == CurveKind::Stepped) {
        for (size_t i = 0; i < n; ++i)
            out[i] = v[i];
        return true;
    }
    const float t0 = times_[size_t(frame)], t1 = times_[size_t(frame) + 1];
    const float f = t1 > t0 ? (time - t0) / (t1 - t0) : 1.0f;
    if (curves_[size_t(frame)] == CurveKind::Linear) {
        const float* next = v + n;
        for (size_t i = 0; i < n; ++i)
            out[i] = v[i] + (next[i] - v[i]) * f;
        return true;
    }
    float pos = f * float(kBezierSamples);
    // The clamp keeps j + 1 inside the channel's 17 samples: f = 0.5 gives pos 8 and j = 8, while
    // a pos of 16 uses j = 15 with k = 1.
    int j = std::clamp(int(pos), 0, kBezierSamples - 1);
    float k = pos - float(j);
    const float* s = samples_.data() + sampleStart_[size_t(frame)];
    for (size_t i = 0; i < n; ++i, s += kBezierSamples + 1)
        out[i] = s[j] + (s[j + 1] - s[j]) * k;
    return true;
}

int AttachmentTimeline::FrameAt(float time) const {
    return LastAtOrBefore(times, time);
}
int DrawOrderTimeline::FrameAt(float time) const {
    return LastAtOrBefore(times, time);
}

} // namespace eng
