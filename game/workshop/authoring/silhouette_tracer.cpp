/*
 * Turns the alpha mask of a picture into a closed chain of outline anchors. TraceEdge picks the
 * largest solid part and walks around its border pixels; TraceSilhouette smooths that chain,
 * resamples it evenly and lets FindCorners cut it where it turns sharply. Fitter then describes
 * each piece between two corners as a straight line or a cubic curve, splitting pieces that fit
 * badly. Work stays in pixels until the end, when positions are centred on the mask and scaled to
 * units. Window and length calculations rely on the samples being kResampleStepPx apart, so
 * resampling has to come before corner finding and fitting.
 */
#include "game/workshop/authoring/silhouette_tracer.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace game::authoring {
namespace {

/// The eight neighbours, counter-clockwise from east.
constexpr int kDx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
// Opposite directions are four apart: 2 is (0, 1) and 6 is (0, -1). TraceEdge relies on this
// circular order.
constexpr int kDy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr float kResampleStepPx = 2;
constexpr int kSmoothPasses = 2;
constexpr int kMaxSplitDepth = 6;

int DirectionOf(int dx, int dy) {
    for (int d = 0; d < 8; ++d)
        if (kDx[d] == dx && kDy[d] == dy) return d;
    return 0;
}

/// The label of the largest 4-connected solid part (labels are 1-based), with the labelling.
int LargestPart(const AlphaMask& mask, int threshold, std::vector<int>& label) {
    const int w = mask.width, h = mask.height;
    label.assign(size_t(w) * size_t(h), 0);
    int best = 0, bestSize = 0, next = 0;
    std::queue<int> open;
    for (int start = 0; start < w * h; ++start) {
        if (label[size_t(start)] || mask.alpha[size_t(start)] < threshold) continue;
        const int id = ++next;
        int size = 0;
        // Labelled when queued rather than when taken out, so a pixel enters the queue once and is
        // counted once.
        label[size_t(start)] = id;
        open.push(start);
        while (!open.empty()) {
            const int p = open.front();
            open.pop();
            ++size;
            const int x = p % w, y = p / w;
            const int nx[4] = {x + 1, x - 1, x, x}, ny[4] = {y, y, y + 1, y - 1};
            for (int k = 0; k < 4; ++k) {
                if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h) continue;
                const int q = nx[k] + ny[k] * w;
                if (label[size_t(q)] || mask.alpha[size_t(q)] < threshold) continue;
                label[size_t(q)] = id;
                open.push(q);
            }
        }
        // On a tie the part met first stays. With no solid pixel the result is 0, which is no
        // part's label.
        if (size > bestSize) best = id, bestSize = size;
    }
    return best;
}

std::vector<eng::Vec2> Smooth(const std::vector<eng::Vec2>& chain) {
    const size_t n = chain.size();
    std::vector<eng::Vec2> out(n);
    for (size_t i = 0; i < n; ++i) {
        eng::Vec2 sum{};
        // Mean of five neighbours around the closed chain; adding n before the cast keeps the
        // index from going negative at k = -2.
        for (int k = -2; k <= 2; ++k)
            sum += chain[(i + n + size_t(k + int(n))) % n];
        out[i] = sum / 5.f;
    }
    return out;
}

/// The closed chain at an even spacing along its length.
std::vector<eng::Vec2> Resample(const std::vector<eng::Vec2>& chain, float step) {
    std::vector<eng::Vec2> out;
    const size_t n = chain.size();
    if (n < 2) return chain;
    // Length already walked since the last point put out. With step 2 and edges of length 3, the
    // first edge gives a point at 2 and carries 1, so the second gives points at 1 and 3: the
    // spacing runs on across the joint.
    float carry = 0;
    out.push_back(chain[0]);
    for (size_t i = 0; i < n; ++i) {
        const eng::Vec2 a = chain[i], b = chain[(i + 1) % n];
        const float length = eng::Vec2::Distance(a, b);
        float at = step - carry;
        while (at <= length) {
            out.push_back(eng::Vec2::Lerp(a, b, at / length));
            at += step;
        }
        carry = length - (at - step);
    }
    // Without this the closing point could nearly coincide with the first one.
    if (out.size() > 1 && eng::Vec2::Distance(out.back(), out.front()) < step * 0.5f) out.pop_back();
    return out;
}

float TurnDegrees(const std::vector<eng::Vec2>& p, int k, int window) {
    const int n = int(p.size());
    const eng::Vec2 a = p[size_t((k - window + n) % n)], b = p[size_t(k)], c = p[size_t((k + window) % n)];
    // Angle between the chord arriving at k and the chord leaving it, each `window` samples long:
    // 0 on a straight run, 90 at a sharp right angle.
    return std::fabs(SetupOutline::SignedAngle(b - a, c - b));
}

std::vector<int> FindCorners(const std::vector<eng::Vec2>& p, const TraceOptions& o) {
    const int n = int(p.size());
    // The window in samples: 12 px at 2 px per sample is 6.
    const int window = std::max(2, int(o.cornerWindowPx / kResampleStepPx));
    std::vector<float> turn(p.size());
    for (int k = 0; k < n; ++k)
        turn[size_t(k)] = TurnDegrees(p, k, window);
    std::vector<int> corners;
    for (int k = 0; k < n; ++k) {
        if (turn[size_t(k)] < o.cornerDegrees) continue;
        bool peak = true;
        for (int d = -window; d <= window && peak; ++d) {
            const float other = turn[size_t((k + d + n) % n)];
            // Among equal turns the earlier sample wins, so a flat-topped peak gives one corner
            // instead of several.
            if (other > turn[size_t(k)] || (other == turn[size_t(k)] && d < 0)) peak = d == 0;
        }
        if (!peak) continue;
        // Two corners closer than the window are one rounded corner: keep the sharper.
        if (!corners.empty() && k - corners.back() < 2 * window) {
            if (turn[size_t(k)] > turn[size_t(corners.back())]) corners.back() = k;
            continue;
        }
        corners.push_back(k);
    }
    // The same merging across the seam, where the last corner and the first are neighbours. Taking
    // over the last index puts the front out of order, hence the sort. More than two are required
    // so that two remain.
    if (corners.size() > 2 && corners.front() + n - corners.back() < 2 * window) {
        if (turn[size_t(corners.back())] > turn[size_t(corners.front())]) corners.front() = corners.back();
        corners.pop_back();
        std::sort(corners.begin(), corners.end());
    }
    // A lone corner is replaced as well, since its stretch would start and end at the same sample.
    if (corners.size() < 2) {
        // A round shape: two points across it.
        int far = 0;
        for (int k = 0; k < n; ++k)
            if (eng::Vec2::Distance(p[0], p[size_t(k)]) > eng::Vec2::Distance(p[0], p[size_t(far)])) far = k;
        corners = {0, far};
    }
    return corners;
}

float DistanceToSegment(eng::Vec2 q, eng::Vec2 a, eng::Vec2 b) {
    const eng::Vec2 ab = b - a;
    const float len2 = ab.SqrLength();
    // Clamping measures points beyond either end to that end; a segment of zero length counts as
    // the point a.
    const float t = len2 > 0 ? eng::Mathf::Clamp01(eng::Vec2::Dot(q - a, ab) / len2) : 0.f;
    return eng::Vec2::Distance(q, a + ab * t);
}

/// The two inner control points of the cubic through a, q1 (at a third), q2 (at two thirds) and b.
std::pair<eng::Vec2, eng::Vec2> CubicThrough(eng::Vec2 a, eng::Vec2 q1, eng::Vec2 q2, eng::Vec2 b) {
    // At one third, 27 * q1 = 8a + 12c1 + 6c2 + b, and at two thirds the weights are reversed.
    // Moving a and b across leaves r1 = 12c1 + 6c2 and r2 = 6c1 + 12c2, so 2 * r1 - r2 = 18 * c1.
    const eng::Vec2 r1 = q1 * 27.f - a * 8.f - b, r2 = q2 * 27.f - a - b * 8.f;
    return {(r1 * 2.f - r2) / 18.f, (r2 * 2.f - r1) / 18.f};
}

// The largest distance from a sample to the curve, which is approximated by 59 straight pieces.
float CurveError(const std::vector<eng::Vec2>& seg, const std::vector<eng::Vec2>& controls) {
    constexpr int kSamples = 60;
    std::vector<eng::Vec2> curve;
    for (int j = 0; j < kSamples; ++j)
        curve.push_back(SetupOutline::Bezier(controls, float(j) / (kSamples - 1)));
    float worst = 0;
    for (const eng::Vec2& q : seg) {
        float best = 1e30f;
        for (int j = 1; j < kSamples; ++j)
            best = std::min(best, DistanceToSegment(q, curve[size_t(j - 1)], curve[size_t(j)]));
        worst = std::max(worst, best);
    }
    return worst;
}

// Collects anchors in chain order over successive Fit calls. It holds references to the samples
// and options, so both must outlive it.
struct Fitter {
    const std::vector<eng::Vec2>& p;
    const TraceOptions& o;
    std::vector<Anchor> anchors; // pixels for now

    eng::Vec2 At(int k) const { return p[size_t(k % int(p.size()))]; }

    /// The stretch from sample `from` to sample `to` (to > from, indices wrap): its anchors without the end.
    void Fit(int from, int to, int depth) {
        std::vector<eng::Vec2> seg;
        for (int k = from; k <= to; ++k)
            seg.push_back(At(k));
        const eng::Vec2 a = seg.front(), b = seg.back();
        float deviation = 0;
        for (const eng::Vec2& q : seg)
            deviation = std::max(deviation, DistanceToSegment(q, a, b));
        // Only the start is added; the end is the start of the next stretch. If nothing follows
        // it, the stretch is a straight line.
        anchors.push_back({a, true});
        if (deviation <= o.tolerancePx || seg.size() < 4) return;
        const int count = int(seg.size()) - 1;
        // Even spacing lets sample indices stand for thirds of the length: with count 9, samples 3
        // and 6.
        const auto [c1, c2] = CubicThrough(a, seg[size_t(count / 3)], seg[size_t(2 * count / 3)], b);
        // Halves of such a stretch would fall below minStretchPx, so its curve is kept even when
        // it misses the tolerance.
        const bool tooShort = float(count) * kResampleStepPx < 2 * o.minStretchPx;
        if (CurveError(seg, {a, c1, c2, b}) <= o.tolerancePx || tooShort || depth >= kMaxSplitDepth) {
            anchors.push_back({c1, false});
            anchors.push_back({c2, false});
            return;
        }
        // The first half adds this start again. The middle sample becomes a corner too, because it
        // starts the second half.
        anchors.pop_back();
        const int middle = from + count / 2;
        Fit(from, middle, depth + 1);
        Fit(middle, to, depth + 1);
    }
};

/// Turns the chain so that it starts at the corner whose next corner lies farthest from it (the stretches as
/// fitted, splits included), so the hint between the first two corners runs along a real stretch.
void StartAtTheLongestStretch(std::vector<Anchor>& anchors) {
    std::vector<size_t> corners;
    for (size_t i = 0; i < anchors.size(); ++i)
        if (anchors[i].isStepPoint) corners.push_back(i);
    if (corners.size() < 2) return;
    size_t best = corners[0];
    float longest = -1;
    for (size_t i = 0; i < corners.size(); ++i) {
        const eng::Vec2 a = anchors[corners[i]].position, b = anchors[corners[(i + 1) % corners.size()]].position;
        if (eng::Vec2::Distance(a, b) > longest) longest = eng::Vec2::Distance(a, b), best = corners[i];
    }
    // Rotation keeps the cyclic order, and no mirror index needs adjusting because the fitted
    // anchors have none.
    std::rotate(anchors.begin(), anchors.begin() + long(best), anchors.end());
}

} // namespace

std::vector<eng::Vec2> TraceEdge(const AlphaMask& mask, int threshold) {
    const int w = mask.width, h = mask.height;
    if (w <= 0 || h <= 0 || mask.alpha.size() != size_t(w) * size_t(h)) return {};
    std::vector<int> label;
    const int part = LargestPart(mask, threshold, label);
    if (part == 0) return {};
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && label[size_t(x + y * w)] == part; };
    int start = 0;
    while (label[size_t(start)] != part)
        ++start;
    const int sx = start % w, sy = start / w;
    // Moore-neighbour tracing: the pixel below the first one (in bottom-up scan order) is outside.
    std::vector<eng::Vec2> chain{{float(sx) + 0.5f, float(sy) + 0.5f}};
    int x = sx, y = sy, back = 6;
    int secondX = -1, secondY = -1;
    const size_t limit = size_t(w) * size_t(h) * 4 + 8;
    for (size_t guard = 0; guard < limit; ++guard) {
        int found = -1;
        for (int k = 1; k <= 8; ++k) {
            // Begins just after a neighbour known to be outside, so the first hit is the next
            // border pixel and the one before it is outside.
            const int d = (back + k) % 8;
            if (inside(x + kDx[d], y + kDy[d])) {
                found = d;
                break;
            }
        }
        if (found < 0) break; // a single pixel
        const int prev = (found + 7) % 8;
        const int nx = x + kDx[found], ny = y + kDy[found];
        // The outside neighbour seen from the new pixel: moving east (0) after finding 7 outside
        // gives direction 6.
        back = DirectionOf(x + kDx[prev] - nx, y + kDy[prev] - ny);
        // Reaching the start is not enough, as a thin shape can pass through it midway; the walk
        // ends when it repeats its first move.
        if (x == sx && y == sy && nx == secondX && ny == secondY) break;
        if (secondX < 0) secondX = nx, secondY = ny;
        x = nx, y = ny;
        if (!(x == sx && y == sy)) chain.push_back({float(x) + 0.5f, float(y) + 0.5f});
    }
    return chain;
}

std::vector<Anchor> TraceSilhouette(const AlphaMask& mask, const TraceOptions& options) {
    std::vector<eng::Vec2> edge = TraceEdge(mask, options.threshold);
    if (edge.size() < 8) return {};
    for (int i = 0; i < kSmoothPasses; ++i)
        edge = Smooth(edge);
    const std::vector<eng::Vec2> p = Resample(edge, kResampleStepPx);
    std::vector<int> corners = FindCorners(p, options);
    const int n = int(p.size());

    Fitter fitter{p, options, {}};
    for (size_t i = 0; i < corners.size(); ++i) {
        const int from = corners[i];
        int to = corners[(i + 1) % corners.size()];
        // Past the seam the end index runs beyond n, and At wraps it: from 90 to 10 with n = 100
        // becomes 90 to 110.
        if (to <= from) to += n;
        fitter.Fit(from, to, 0);
    }
    StartAtTheLongestStretch(fitter.anchors);
    const eng::Vec2 centre{float(mask.width) / 2, float(mask.height) / 2};
    for (Anchor& a : fitter.anchors)
        a.position = (a.position - centre) / options.pixelsPerUnit;
    return fitter.anchors;
}

} // namespace game::authoring
