#pragma once
// SkeletonMeshBuilder: turns a posed skeleton into triangles for the batcher. Slots are walked in draw order;
// each visible region or mesh attachment becomes vertices (placed by `transform`, usually the object's
// local-to-world matrix), texture coordinates from its atlas region and the colour skeleton x slot x
// attachment x tint, cut by any clipping attachment in effect. Consecutive attachments that share material,
// texture and blend mode form one batch. Buffers are kept, so a warmed-up skeleton builds without allocating.
//
//     builder.Build(skeleton, transform()->localToWorld());
//     builder.Submit(batcher);                    // one SubmitMesh per batch
//
// Blend modes: normal slots draw with the material's blend mode, additive slots additively; on pages with
// premultiplied alpha the colours are premultiplied and additive slots draw with zero alpha over
// premultiplied blending. Multiply and screen slots draw as normal.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_clipping.h"

namespace eng {

/// A run of triangles drawn with one state: vertices [firstVertex, firstVertex + vertexCount) and indices
/// [firstIndex, firstIndex + indexCount), the indices counted from firstVertex.
struct SkeletonBatch {
    DrawState state;
    /// The shared handle of state.material (nullptr when it has none), for components that hold materials.
    const std::shared_ptr<Material>* material = nullptr;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class SkeletonMeshBuilder {
public:
    /// Replaces the built mesh. overrideMaterial draws every attachment with that material (its texture is
    /// still the attachment's page).
    void Build(const Skeleton& skeleton, const Affine2& transform = {}, Color tint = Color::White(),
               const Material* overrideMaterial = nullptr);
    /// One SubmitMesh per batch into the open pass.
    void Submit(Batcher& batcher) const;

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint16_t>& indices() const { return indices_; }
    const std::vector<SkeletonBatch>& batches() const { return batches_; }
    std::span<const Vertex> BatchVertices(const SkeletonBatch& b) const {
        return {vertices_.data() + b.firstVertex, b.vertexCount};
    }
    std::span<const uint16_t> BatchIndices(const SkeletonBatch& b) const {
        return {indices_.data() + b.firstIndex, b.indexCount};
    }
    /// The world-space bounding box of what was built (empty when nothing was).
    Rect bounds() const;

    SkeletonClipping& clipper() { return clipper_; }

private:
    void Add(const DrawState& state, const std::shared_ptr<Material>* material, const float* xy, const float* uvs,
             size_t vertexCount, const uint16_t* tris, size_t indexCount, Color32 color, const Affine2& transform);

    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    std::vector<SkeletonBatch> batches_;
    std::vector<float> world_;
    SkeletonClipping clipper_;
};

} // namespace eng
