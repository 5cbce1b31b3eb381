#include "engine/skeleton/animation.h"

#include <algorithm>

namespace eng {

namespace {

int LastAtOrBefore(const std::vector<float>& times, double time) {
    // Compared in double: a key time is the single-precision number the file's decimal rounds to.
    auto it = std::upper_bound(times.begin(), times.end(), time, [](double t, float key) { return t < double(key); });
    return int(it - times.begin()) - 1;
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
    curves_[frame] = CurveKind::Bezier;
    sampleStart_[frame] = uint32_t(samples_.size());
    const double t0 = times_[frame], t1 = nextTime;
    for (int ch = 0; ch < channels_; ++ch) {
        const float* c = controls + ch * 4;
        const double cx1 = c[0], cy1 = c[1], cx2 = c[2], cy2 = c[3];
        const double v0 = values_[frame * size_t(channels_) + size_t(ch)], v1 = nextValues[ch];
        // Forward differences of B(u) = P0 + 3u(P1 - P0) + 3u^2(P0 - 2P1 + P2) + u^3(P3 - 3P2 + 3P1 - P0) for
        // a step of h = 0.1: d1 = 3h(P1 - P0) + 3h^2 a2 + h^3 a3, d2 = 6h^2 a2 + 6h^3 a3, d3 = 6h^3 a3.
        const double tmpx = (t0 - cx1 * 2 + cx2) * 0.03, tmpy = (v0 - cy1 * 2 + cy2) * 0.03;
        const double dddx = ((cx1 - cx2) * 3 - t0 + t1) * 0.006, dddy = ((cy1 - cy2) * 3 - v0 + v1) * 0.006;
        double ddx = tmpx * 2 + dddx, ddy = tmpy * 2 + dddy;
        double dx = (cx1 - t0) * 0.3 + tmpx + dddx / 6, dy = (cy1 - v0) * 0.3 + tmpy + dddy / 6;
        double x = t0 + dx, y = v0 + dy;
        for (int n = 0; n < kBezierSamples; ++n) {
            samples_.push_back(float(x));
            samples_.push_back(float(y));
            dx += ddx, dy += ddy;
            ddx += dddx, ddy += dddy;
            x += dx, y += dy;
        }
    }
}

int CurveFrames::FrameAt(double time) const {
    return LastAtOrBefore(times_, time);
}

double CurveFrames::BezierValue(int frame, int channel, double time) const {
    const float* s = samples_.data() + sampleStart_[size_t(frame)] + size_t(channel) * kBezierSamples * 2;
    double x0 = times_[size_t(frame)], y0 = values(frame)[channel];
    for (int i = 0; i < kBezierSamples; ++i, s += 2) {
        if (double(s[0]) >= time) return s[0] > x0 ? y0 + (s[1] - y0) * (time - x0) / (s[0] - x0) : double(s[1]);
        x0 = s[0], y0 = s[1];
    }
    const double x1 = times_[size_t(frame) + 1], y1 = values(frame + 1)[channel];
    return x1 > x0 ? y0 + (y1 - y0) * (time - x0) / (x1 - x0) : y1;
}

bool CurveFrames::Evaluate(double time, float* out) const {
    const int frame = FrameAt(time);
    if (frame < 0) return false;
    const size_t n = size_t(channels_);
    const float* v = values(frame);
    if (frame + 1 >= int(times_.size()) || curves_[size_t(frame)] == CurveKind::Stepped) {
        for (size_t i = 0; i < n; ++i)
            out[i] = v[i];
        return true;
    }
    if (curves_[size_t(frame)] == CurveKind::Bezier) {
        for (size_t i = 0; i < n; ++i)
            out[i] = float(BezierValue(frame, int(i), time));
        return true;
    }
    const double t0 = times_[size_t(frame)], t1 = times_[size_t(frame) + 1];
    const double f = (time - t0) / (t1 - t0);
    const float* next = v + n;
    for (size_t i = 0; i < n; ++i)
        out[i] = float(v[i] + (next[i] - v[i]) * f);
    return true;
}

int AttachmentTimeline::FrameAt(double time) const {
    return LastAtOrBefore(times, time);
}
int DrawOrderTimeline::FrameAt(double time) const {
    return LastAtOrBefore(times, time);
}

} // namespace eng
