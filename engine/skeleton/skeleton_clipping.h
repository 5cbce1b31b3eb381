#pragma once
// SkeletonClipping: cuts a skeleton's triangles to a clipping attachment's polygon on the CPU, as a tucked
// shirt is cut along the trousers' waist. The polygon may be concave: it is split into triangles (ear
// clipping), each convex, and every input triangle is clipped against each of them (Sutherland-Hodgman);
// texture coordinates of the new vertices are interpolated inside the original triangle. Buffers are kept
// between calls, so clipping a warmed-up skeleton allocates nothing.
//
//     clipper.ClipStart(skeleton, slot, clipAttachment);      // at the clipping slot in draw order
//     if (clipper.isClipping()) clipper.ClipTriangles(xy, triangles, count, uvs);   // for each slot after it
//     clipper.ClipEnd(slot);                                   // after each slot: stops at the end slot
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class ClippingAttachment;
class Skeleton;
class Slot;

class SkeletonClipping {
public:
    /// Starts clipping to the attachment in `slot` (ignored while already clipping or for a polygon with fewer
    /// than three vertices).
    void ClipStart(const Skeleton& skeleton, const Slot& slot, const ClippingAttachment& clip);
    /// Starts clipping to a polygon given directly (x, y pairs, either winding); endSlot -1 never ends by slot.
    void ClipStart(const float* polygon, int vertexCount, int endSlot = -1);
    /// Stops when `slot` is the clip's end slot.
    void ClipEnd(const Slot& slot);
    void ClipEnd();
    bool isClipping() const { return clipping_; }

    /// Clips triangles (indices into vertices / uvs, x, y and u, v pairs) to the polygon; the result replaces
    /// the previous one.
    void ClipTriangles(const float* vertices, const uint16_t* triangles, size_t indexCount, const float* uvs);
    const std::vector<float>& clippedVertices() const { return outVertices_; }
    const std::vector<float>& clippedUVs() const { return outUVs_; }
    const std::vector<uint16_t>& clippedTriangles() const { return outTriangles_; }

    /// The convex pieces the polygon was split into: triangles, 6 floats each (counter-clockwise).
    const std::vector<float>& convexPieces() const { return pieces_; }

    /// Splits a simple polygon (x, y pairs, counter-clockwise) into triangles by ear clipping; appends index
    /// triples to `out`. False for a polygon it could not split (self-intersecting); what it split is kept.
    static bool Triangulate(const std::vector<float>& polygon, std::vector<int>& out, std::vector<int>& scratch);

private:
    void ClipPolygon(const float* piece);

    bool clipping_ = false;
    int endSlot_ = -1;
    std::vector<float> polygon_;
    std::vector<int> triangles_;
    std::vector<int> scratch_;
    std::vector<float> pieces_;
    std::vector<float> polyA_, polyB_;
    std::vector<float> outVertices_, outUVs_;
    std::vector<uint16_t> outTriangles_;
};

} // namespace eng
