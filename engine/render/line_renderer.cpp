/*
 * Turns a list of points into a textured, coloured ribbon and submits it as one mesh. Draw first
 * reduces the positions to distinct world-space points, then measures the length, then places two
 * vertices per point on either side of the line. Width and colour follow the distance travelled.
 * The point, vertex and index buffers are members that are refilled on each Draw.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"

namespace eng {

namespace {
constexpr float kMinSegment = 1e-6f;
constexpr size_t kMaxPoints = 16000; // two vertices per point must fit 16-bit indices
// Turns a vector 90 degrees counter-clockwise, so (1, 0) becomes (0, 1), the left side of the
// direction of travel.
Vec2 Perp(Vec2 v) {
    return {-v.y, v.x};
}
} // namespace

void LineRenderer::SetPosition(int index, Vec3 p) {
    if (index >= 0 && index < int(positions_.size())) positions_[size_t(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < int(positions_.size()) ? positions_[size_t(index)] : Vec3{};
}

void LineRenderer::Draw(Batcher& batcher) {
    // Distinct points in world space (repeated points would give no direction).
    points_.clear();
    const Affine2* local = useWorldSpace ? nullptr : &transform()->localToWorld();
    for (const Vec3& p : positions_) {
        Vec2 w = local ? local->Apply({p.x, p.y}) : Vec2{p.x, p.y};
        if (points_.empty() || (w - points_.back()).SqrLength() > kMinSegment * kMinSegment) points_.push_back(w);
        if (points_.size() >= kMaxPoints) break;
    }
    bool closed = loop && points_.size() > 2 && (points_.front() - points_.back()).SqrLength() > kMinSegment;
    // The repeated start point gives the closing segment its own end vertices, with t = 1 where
    // the first point has t = 0.
    if (closed) points_.push_back(points_.front());
    size_t n = points_.size();
    if (n < 2) return;

    float total = 0;
    for (size_t i = 1; i < n; ++i)
        total += Vec2::Distance(points_[i - 1], points_[i]);
    vertices_.clear();
    indices_.clear();
    float run = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) run += Vec2::Distance(points_[i - 1], points_[i]);
        // Progress goes by length, not by index: points at distances 0, 1 and 4 get t = 0, 0.25
        // and 1.
        float t = total > 0 ? run / total : 0.0f;
        float half = Mathf::LerpUnclamped(startWidth, endWidth, t) * 0.5f;
        // The normals of the segments before and after this point; a closed line wraps around.
        bool hasPrev = i > 0 || closed, hasNext = i + 1 < n || closed;
        // First and last point coincide on a closed line, so wrapping skips the duplicate: with n
        // = 5, point 0 looks back to 3 and point 4 ahead to 1.
        Vec2 prev = hasPrev ? points_[i > 0 ? i - 1 : n - 2] : points_[i];
        Vec2 next = hasNext ? points_[i + 1 < n ? i + 1 : 1] : points_[i];
        Vec2 nIn = hasPrev ? Perp((points_[i] - prev).Normalized()) : Vec2{};
        Vec2 nOut = hasNext ? Perp((next - points_[i]).Normalized()) : Vec2{};
        Vec2 offset;
        if (!hasPrev) {
            offset = nOut * half;
        } else if (!hasNext) {
            offset = nIn * half;
        } else {
            Vec2 sum = nIn + nOut;
            if (sum.SqrLength() < 1e-8f) {
                offset = nOut * half; // the line turns straight back
            } else {
                Vec2 miter = sum.Normalized();
                // Lengthens the offset so the ribbon keeps its width through a corner: a 90 degree
                // turn gives half / 0.707. The floor of 0.5 limits spikes to twice half, reached
                // at a 120 degree turn.
                offset = miter * (half / std::max(Vec2::Dot(miter, nOut), 0.5f));
            }
        }
        Color32 c = Color32::From(Color::LerpUnclamped(startColor, endColor, t));
        vertices_.push_back({points_[i] - offset, {t, 0}, c});
        vertices_.push_back({points_[i] + offset, {t, 1}, c});
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1. For i = 1, b is 0 and the triangles are 0, 2, 3
            // and 3, 1, 0.
            uint16_t b = uint16_t(2 * (i - 1));
            const uint16_t quad[6] = {b, uint16_t(b + 2), uint16_t(b + 3), uint16_t(b + 3), uint16_t(b + 1), b};
            indices_.insert(indices_.end(), quad, quad + 6);
        }
    }
    batcher.SubmitMesh(State(nullptr), vertices_, indices_);
}

} // namespace eng
