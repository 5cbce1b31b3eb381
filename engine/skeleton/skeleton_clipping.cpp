/*
 * Splits a clip polygon into counter-clockwise triangles and cuts meshes against them, carrying
 * texture coordinates along. ClipStart has to run first: it fills pieces_ and raises clipping_,
 * and ClipTriangles then reads pieces_ for one mesh after another until ClipEnd lowers the flag.
 * ClipTriangles does not test clipping_ itself, so the caller asks isClipping(). Work buffers are
 * members that are cleared and refilled, so one object cannot serve two threads at once, and a new
 * ClipTriangles call overwrites the last result.
 */
#include "engine/skeleton/skeleton_clipping.h"

#include <cmath>

#include "engine/skeleton/attachment.h"
#include "engine/skeleton/skeleton.h"

namespace eng {

namespace {

// Twice the signed area of triangle a, b, c: positive when c lies left of the line from a to b,
// zero when the three are in line. For (0,0), (1,0), (0,1) it gives 1.
float Cross(float ax, float ay, float bx, float by, float cx, float cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

// Shoelace sum in which j trails i by one vertex, so the closing edge is counted first.
// Counter-clockwise order gives a positive area.
float SignedArea(const std::vector<float>& p) {
    float area = 0;
    size_t n = p.size() / 2;
    for (size_t i = 0, j = n - 1; i < n; j = i++)
        area += p[j * 2] * p[i * 2 + 1] - p[i * 2] * p[j * 2 + 1];
    return area * 0.5f;
}

} // namespace

bool SkeletonClipping::Triangulate(const std::vector<float>& polygon, std::vector<int>& out,
                                   std::vector<int>& scratch) {
    const int n = int(polygon.size() / 2);
    // scratch is the ring of corners not yet cut off, as indices into polygon. Cutting an ear
    // erases its middle corner, and the search then restarts on the smaller ring.
    scratch.clear();
    for (int i = 0; i < n; ++i)
        scratch.push_back(i);
    auto x = [&](int i) { return polygon[size_t(i) * 2]; };
    auto y = [&](int i) { return polygon[size_t(i) * 2 + 1]; };
    int guard = 0;
    while (scratch.size() > 3) {
        const int m = int(scratch.size());
        bool clipped = false;
        for (int k = 0; k < m; ++k) {
            int a = scratch[size_t((k + m - 1) % m)], b = scratch[size_t(k)], c = scratch[size_t((k + 1) % m)];
            if (Cross(x(a), y(a), x(b), y(b), x(c), y(c)) <= 0) continue; // reflex or flat: not an ear
            bool inside = false;
            for (int q : scratch) {
                if (q == a || q == b || q == c) continue;
                // Points on the border count as inside, so a candidate ear that another corner
                // merely touches is passed over for now.
                if (Cross(x(a), y(a), x(b), y(b), x(q), y(q)) >= 0 && Cross(x(b), y(b), x(c), y(c), x(q), y(q)) >= 0 &&
                    Cross(x(c), y(c), x(a), y(a), x(q), y(q)) >= 0) {
                    inside = true;
                    break;
                }
            }
            if (inside) continue;
            out.push_back(a), out.push_back(b), out.push_back(c);
            scratch.erase(scratch.begin() + k);
            clipped = true;
            break;
        }
        if (!clipped) {
            // Only flat corners left (collinear points): drop one, else the polygon crosses itself.
            bool dropped = false;
            for (int k = 0; k < m && !dropped; ++k) {
                int a = scratch[size_t((k + m - 1) % m)], b = scratch[size_t(k)], c = scratch[size_t((k + 1) % m)];
                if (std::fabs(Cross(x(a), y(a), x(b), y(b), x(c), y(c))) < 1e-9f) {
                    scratch.erase(scratch.begin() + k);
                    dropped = true;
                }
            }
            if (!dropped || ++guard > n) return false;
        }
    }
    // The last three corners become a triangle only if they turn left; a flat remainder adds
    // nothing and still counts as success.
    if (scratch.size() == 3 &&
        Cross(x(scratch[0]), y(scratch[0]), x(scratch[1]), y(scratch[1]), x(scratch[2]), y(scratch[2])) > 0)
        out.push_back(scratch[0]), out.push_back(scratch[1]), out.push_back(scratch[2]);
    return true;
}

void SkeletonClipping::ClipStart(const Skeleton& skeleton, const Slot& slot, const ClippingAttachment& clip) {
    if (clipping_) return;
    int n = clip.worldVerticesLength();
    if (n < 6) return;
    polygon_.resize(size_t(n));
    clip.ComputeWorldVertices(skeleton, slot, 0, n, polygon_.data(), 0, 2);
    ClipStart(polygon_.data(), n / 2, clip.endSlot);
}

void SkeletonClipping::ClipStart(const float* polygon, int vertexCount, int endSlot) {
    if (clipping_ || vertexCount < 3) return;
    // The other overload passes polygon_'s own storage, already filled. A vector must not be
    // assigned from a range inside itself, so the copy is skipped then.
    if (polygon != polygon_.data()) polygon_.assign(polygon, polygon + size_t(vertexCount) * 2);
    if (SignedArea(polygon_) < 0) { // make it counter-clockwise
        for (int i = 0, j = vertexCount - 1; i < j; ++i, --j)
            std::swap(polygon_[size_t(i) * 2], polygon_[size_t(j) * 2]),
                std::swap(polygon_[size_t(i) * 2 + 1], polygon_[size_t(j) * 2 + 1]);
    }
    triangles_.clear();
    Triangulate(polygon_, triangles_, scratch_);
    pieces_.clear();
    for (int i : triangles_)
        pieces_.push_back(polygon_[size_t(i) * 2]), pieces_.push_back(polygon_[size_t(i) * 2 + 1]);
    endSlot_ = endSlot;
    // A polygon that gave no triangles leaves clipping off, although endSlot_ is set;
    // ClipEnd(slot) looks at clipping_ first.
    clipping_ = !pieces_.empty();
}

void SkeletonClipping::ClipEnd(const Slot& slot) {
    if (clipping_ && endSlot_ == slot.data().index) ClipEnd();
}

void SkeletonClipping::ClipEnd() {
    clipping_ = false;
    endSlot_ = -1;
}

// Cuts the polygon in polyA_ by the three edges of piece and leaves the result in polyA_; polyB_
// collects the output of one edge before the swap. An empty polyA_ means nothing overlaps. A
// straight cut adds at most one corner to a convex polygon, so a triangle ends with at most six.
void SkeletonClipping::ClipPolygon(const float* piece) {
    // Sutherland-Hodgman: keep what lies left of each counter-clockwise edge.
    for (int e = 0; e < 3 && !polyA_.empty(); ++e) {
        float ex0 = piece[e * 2], ey0 = piece[e * 2 + 1];
        float ex1 = piece[((e + 1) % 3) * 2], ey1 = piece[((e + 1) % 3) * 2 + 1];
        polyB_.clear();
        size_t n = polyA_.size() / 2;
        for (size_t i = 0; i < n; ++i) {
            float px = polyA_[i * 2], py = polyA_[i * 2 + 1];
            size_t j = (i + 1) % n;
            float qx = polyA_[j * 2], qy = polyA_[j * 2 + 1];
            float sp = Cross(ex0, ey0, ex1, ey1, px, py), sq = Cross(ex0, ey0, ex1, ey1, qx, qy);
            if (sp >= 0) polyB_.push_back(px), polyB_.push_back(py);
            if ((sp >= 0) != (sq >= 0)) {
                // The two signs differ here, so the divisor is not zero. With sp = 3 and sq = -1
                // the crossing lies at t = 3 / 4 of the way from p to q.
                float t = sp / (sp - sq);
                polyB_.push_back(px + (qx - px) * t), polyB_.push_back(py + (qy - py) * t);
            }
        }
        std::swap(polyA_, polyB_);
    }
}

void SkeletonClipping::ClipTriangles(const float* vertices, const uint16_t* triangles, size_t indexCount,
                                     const float* uvs) {
    outVertices_.clear();
    outUVs_.clear();
    outTriangles_.clear();
    const size_t pieceCount = pieces_.size() / 6;
    for (size_t t = 0; t + 2 < indexCount; t += 3) {
        const int ia = triangles[t], ib = triangles[t + 1], ic = triangles[t + 2];
        const float ax = vertices[ia * 2], ay = vertices[ia * 2 + 1];
        const float bx = vertices[ib * 2], by = vertices[ib * 2 + 1];
        const float cx = vertices[ic * 2], cy = vertices[ic * 2 + 1];
        // Twice the signed area again, so its sign tells the winding; it is also the divisor of
        // the weights below.
        const float det = (by - cy) * (ax - cx) + (cx - bx) * (ay - cy);
        if (std::fabs(det) < 1e-12f) continue; // a flat triangle covers nothing
        const float inv = 1.0f / det;
        const bool ccw = det > 0;
        for (size_t p = 0; p < pieceCount; ++p) {
            polyA_.clear();
            // The clipper keeps the left of each edge; give it the triangle counter-clockwise.
            if (ccw) {
                polyA_.insert(polyA_.end(), {ax, ay, bx, by, cx, cy});
            } else {
                polyA_.insert(polyA_.end(), {ax, ay, cx, cy, bx, by});
            }
            ClipPolygon(&pieces_[p * 6]);
            // Corners on the piece's edges come out twice; drop repeats so no triangle is flat.
            size_t n = 0;
            // Compacts in place: n never passes i, so a corner is read before its place is
            // overwritten.
            for (size_t i = 0; i < polyA_.size() / 2; ++i) {
                float x = polyA_[i * 2], y = polyA_[i * 2 + 1];
                if (n > 0 && std::fabs(x - polyA_[n * 2 - 2]) < 1e-5f && std::fabs(y - polyA_[n * 2 - 1]) < 1e-5f)
                    continue;
                polyA_[n * 2] = x, polyA_[n * 2 + 1] = y, ++n;
            }
            // The corners form a ring, so the last ones are also compared with the first.
            while (n > 1 && std::fabs(polyA_[0] - polyA_[n * 2 - 2]) < 1e-5f &&
                   std::fabs(polyA_[1] - polyA_[n * 2 - 1]) < 1e-5f)
                --n;
            if (n < 3) continue;
            // Tested before this polygon appends anything, so vertices, UVs and indices still
            // match when the loop stops early.
            if (outVertices_.size() / 2 + n > 65535) return; // 16-bit indices: the rest is dropped
            const uint16_t base = uint16_t(outVertices_.size() / 2);
            for (size_t i = 0; i < n; ++i) {
                float x = polyA_[i * 2], y = polyA_[i * 2 + 1];
                // Barycentric weights of the new corner in the input triangle; inv carries the
                // sign of det, so they hold for both windings. With a (0,0), b (1,0), c (0,1), the
                // point (0.5, 0) gets wa 0.5, wb 0.5, wc 0.
                float wa = ((by - cy) * (x - cx) + (cx - bx) * (y - cy)) * inv;
                float wb = ((cy - ay) * (x - cx) + (ax - cx) * (y - cy)) * inv;
                float wc = 1 - wa - wb;
                outVertices_.push_back(x), outVertices_.push_back(y);
                outUVs_.push_back(uvs[ia * 2] * wa + uvs[ib * 2] * wb + uvs[ic * 2] * wc);
                outUVs_.push_back(uvs[ia * 2 + 1] * wa + uvs[ib * 2 + 1] * wb + uvs[ic * 2 + 1] * wc);
            }
            // A convex polygon: a fan, wound as the input triangle was.
            for (size_t i = 1; i + 1 < n; ++i) {
                // With base 10 and four corners this writes 10, 11, 12 and 10, 12, 13, or 10, 12,
                // 11 and 10, 13, 12 for a clockwise input.
                outTriangles_.push_back(base);
                if (ccw) {
                    outTriangles_.push_back(uint16_t(base + i)), outTriangles_.push_back(uint16_t(base + i + 1));
                } else {
                    outTriangles_.push_back(uint16_t(base + i + 1)), outTriangles_.push_back(uint16_t(base + i));
                }
            }
        }
    }
}

} // namespace eng
