/*
 * Stores keyframed curves of one or more channels, evaluates them at a given time, and finds the
 * current key of attachment and draw order timelines. Keys are appended in ascending time; a
 * Bezier shape is set while its key is still the last one and is cut into straight pieces then, so
 * evaluation needs only a lookup and a line. Evaluation finds the key at or before the time, then
 * interpolates towards the next. A flag maintained while keys are added lets hinted evaluation and
 * Seek skip the search when the values never change.
 */
#include "engine/skeleton/animation.h"

#include <algorithm>
#include <limits>

namespace eng {

namespace {

// Gives -1 when time is before the first key or there are no keys. The search is binary, so times
// must ascend. Of keys sharing a time the last wins: with 0, 0.5, 0.5, 1 a time of 0.5 gives 2.
int LastAtOrBefore(const std::vector<float>& times, double time) {
    // Compared in double: a key time is the single-precision number the file's decimal rounds to.
    auto it = std::upper_bound(times.begin(), times.end(), time, [](double t, float key) { return t < double(key); });
    return int(it - times.begin()) - 1;
}

} // namespace

void CurveFrames::AddFrame(float time, const float* values) {
    // Each new key is compared with the first one, so a single differing channel clears constant_
    // for good.
    if (!times_.empty())
        for (int i = 0; i < channels_; ++i)
            constant_ = constant_ && values[i] == values_[size_t(i)];
    times_.push_back(time);
    values_.insert(values_.end(), values, values + channels_);
    curves_.push_back(CurveKind::Linear);
    sampleStart_.push_back(0);
}

// Shapes the last key added, so one must exist and the next must not be appended yet; that is why
// its time and values are passed in. Each channel takes four floats in controls: time and value of
// the first handle, then of the second, as absolute coordinates.
void CurveFrames::SetBezier(const float* controls, float nextTime, const float* nextValues) {
    const size_t frame = times_.size() - 1;
    curves_[frame] = CurveKind::Bezier;
    sampleStart_[frame] = uint32_t(samples_.size());
    const double t0 = times_[frame], t1 = nextTime;
    for (int ch = 0; ch < channels_; ++ch) {
        const float* c = controls + ch * 4;
        // Equal keys can still have a bulge between them, so both handles must sit at the first
        // key's value too.
        constant_ = constant_ && c[1] == values_[size_t(ch)] && c[3] == values_[size_t(ch)];
        const double cx1 = c[0], cy1 = c[1], cx2 = c[2], cy2 = c[3];
        const double v0 = values_[frame * size_t(channels_) + size_t(ch)], v1 = nextValues[ch];
        // Forward differences of B(u) = P0 + 3u(P1 - P0) + 3u^2(P0 - 2P1 + P2) + u^3(P3 - 3P2 + 3P1 - P0) for
        // a step of h = 0.1: d1 = 3h(P1 - P0) + 3h^2 a2 + h^3 a3, d2 = 6h^2 a2 + 6h^3 a3, d3 = 6h^3 a3.
        const double tmpx = (t0 - cx1 * 2 + cx2) * 0.03, tmpy = (v0 - cy1 * 2 + cy2) * 0.03;
        const double dddx = ((cx1 - cx2) * 3 - t0 + t1) * 0.006, dddy = ((cy1 - cy2) * 3 - v0 + v1) * 0.006;
        double ddx = tmpx * 2 + dddx, ddy = tmpy * 2 + dddy;
        double dx = (cx1 - t0) * 0.3 + tmpx + dddx / 6, dy = (cy1 - v0) * 0.3 + tmpy + dddy / 6;
        double x = t0 + dx, y = v0 + dy;
        // The nine samples (single precision, as the format's runtimes keep them), between the two keys.
        float px[kBezierSamples + 2], py[kBezierSamples + 2];
        px[0] = float(t0), py[0] = float(v0);
        for (int n = 1; n <= kBezierSamples; ++n) {
            px[n] = float(x), py[n] = float(y);
            dx += ddx, dy += ddy;
            ddx += dddx, ddy += dddy;
            x += dx, y += dy;
        }
        // The end point is the next key itself rather than the summed differences, so rounding
        // leaves no jump there.
        px[kBezierSamples + 1] = float(t1), py[kBezierSamples + 1] = float(v1);
        // Per piece: start time, end time, start value, slope.
        const size_t at = samples_.size();
        samples_.resize(at + kPieceFloats);
        // Taken after the resize, which may move the storage.
        float* piece = samples_.data() + at;
        for (int k = 0; k < kPieces; ++k) {
            const double run = double(px[k + 1]) - px[k];
            piece[k] = px[k];
            piece[kPieces + k] = px[k + 1];
            // A piece with no duration takes its end value and a zero slope, which avoids dividing
            // by zero.
            piece[2 * kPieces + k] = run > 0 ? py[k] : py[k + 1];
            piece[3 * kPieces + k] = run > 0 ? float((double(py[k + 1]) - py[k]) / run) : 0.0f;
        }
    }
}

int CurveFrames::FrameAt(double time) const {
    return LastAtOrBefore(times_, time);
}

double CurveFrames::BezierValue(int frame, int channel, double time) const {
    // Ten straight pieces: the one holding `time` is the number of pieces ending before it.
    const float* p = samples_.data() + sampleStart_[size_t(frame)] + size_t(channel) * kPieceFloats;
    const float* ends = p + kPieces;
    const float t = float(time); // within one key's span: single precision tells the pieces apart
    // With pieces ending at 0.1, 0.2, 0.3 and so on, a time of 0.25 has two ends before it and
    // gives piece 2. The last end is not tested, so i stays within the pieces.
    int i = 0;
    for (int k = 0; k < kPieces - 1; ++k)
        i += ends[k] < t ? 1 : 0;
    return double(p[2 * kPieces + i]) + double(p[3 * kPieces + i]) * (time - double(p[i]));
}

bool CurveFrames::Evaluate(double time, float* out) const {
    return EvaluateFrame(FrameAt(time), time, out);
}

bool CurveFrames::Evaluate(double time, float* out, int& hint) const {
    if (constant_) {
        // Even a constant curve has no value before its first key. The hint is left as it was.
        if (times_.empty() || time < double(times_[0])) return false;
        for (int i = 0; i < channels_; ++i)
            out[i] = values_[size_t(i)];
        return true;
    }
    return EvaluateFrame(FrameNear(time, hint), time, out);
}

int CurveFrames::FrameNear(double time, int& hint) const {
    const int n = int(times_.size());
    // Forward playback mostly stays on the hinted key or moves to the next, so these two are tried
    // before the binary search. A hint of -1 is skipped and key 0 is tried.
    for (int h = hint; h <= hint + 1; ++h) {
        if (h < 0 || h >= n) continue;
        if (double(times_[size_t(h)]) <= time && (h + 1 == n || time < double(times_[size_t(h) + 1]))) return hint = h;
    }
    return hint = FrameAt(time);
}

// Reduces the curve around time to one line per channel, v0 + slope * (t - t0), and the span from
// start to end where those lines hold. Before the first key has is false and the span ends at that
// key.
void CurveFrames::Seek(double time, Cursor& c) const {
    constexpr double kForever = std::numeric_limits<double>::infinity();
    const int n = int(times_.size());
    if (n == 0 || time < double(times_[0])) {
        c.has = false, c.start = -kForever, c.end = n == 0 ? kForever : double(times_[0]);
        return;
    }
    c.has = true;
    const int frame = constant_ ? 0 : FrameNear(time, c.frame);
    c.start = times_[size_t(frame)];
    c.end = frame + 1 < n && !constant_ ? double(times_[size_t(frame) + 1]) : kForever;
    const float* v = values(frame);
    const CurveKind kind = frame + 1 < n && !constant_ ? curves_[size_t(frame)] : CurveKind::Stepped;
    for (int i = 0; i < channels_; ++i) {
        if (kind == CurveKind::Stepped) {
            c.t0[i] = 0, c.v0[i] = v[i], c.slope[i] = 0;
        } else if (kind == CurveKind::Linear) {
            const double t0 = times_[size_t(frame)], t1 = times_[size_t(frame) + 1];
            // The chosen key is the last at or before time, so the next is strictly later and the
            // divisor is positive.
            c.t0[i] = float(t0), c.v0[i] = v[i], c.slope[i] = float((double(v[i + channels_]) - v[i]) / (t1 - t0));
        } else {
            // The piece BezierValue takes: the number of pieces ending before the time.
            const float* p = samples_.data() + sampleStart_[size_t(frame)] + size_t(i) * kPieceFloats;
            const float* ends = p + kPieces;
            const float t = float(time);
            int k = 0;
            for (int e = 0; e < kPieces - 1; ++e)
                k += ends[e] < t ? 1 : 0;
            c.t0[i] = p[k], c.v0[i] = p[2 * kPieces + k], c.slope[i] = p[3 * kPieces + k];
            // Channels break at different times, so the span shrinks to the overlap of their
            // pieces: 0.2 to 0.3 and 0.25 to 0.35 leave 0.25 to 0.3.
            if (k > 0) c.start = std::max(c.start, double(ends[k - 1]));
            c.end = std::min(c.end, double(ends[k]));
        }
    }
}

bool CurveFrames::EvaluateFrame(int frame, double time, float* out) const {
    if (frame < 0) return false;
    const size_t n = size_t(channels_);
    const float* v = values(frame);
    // The last key holds its values whatever its curve kind, as there is no next key to move
    // towards.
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
    // Between keys at 1 and 3 with values 10 and 20, a time of 1.5 gives f = 0.25 and the value
    // 12.5.
    const double f = (time - t0) / (t1 - t0);
    const float* next = v + n;
    for (size_t i = 0; i < n; ++i)
        out[i] = float(v[i] + (next[i] - v[i]) * f);
    return true;
}

// A result of -1 means no key has been reached yet, so check it before using it as an index.
int AttachmentTimeline::FrameAt(double time) const {
    return LastAtOrBefore(times, time);
}
int DrawOrderTimeline::FrameAt(double time) const {
    return LastAtOrBefore(times, time);
}

} // namespace eng
