/*
 * Turns a posed skeleton into vertex, index and batch arrays. Build empties the arrays, then walks
 * the slots in draw order: each drawable attachment is written as x,y pairs into the scratch
 * buffer world_, given a colour and draw state, cut by the clipper while a clip is open, and
 * passed to Add. Add applies the transform and extends the last batch or opens a new one. Submit
 * and bounds read what the last Build left behind.
 */
#include "engine/skeleton/skeleton_mesh.h"

#include <algorithm>

namespace eng {

namespace {
// Two triangles, 0-1-2 and 2-3-0, share the diagonal from corner 0 to corner 2, so the four
// corners must run in order around the rectangle.
constexpr uint16_t kQuad[6] = {0, 1, 2, 2, 3, 0};

Color32 ToColor32(Color c) {
    return Color32::From(c);
}
} // namespace

void SkeletonMeshBuilder::Build(const Skeleton& skeleton, const Affine2& transform, Color tint,
                                const Material* overrideMaterial) {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clipper_.ClipEnd();
    const Color skeletonColor = skeleton.color * tint;
    for (const Slot* slot : skeleton.drawOrder()) {
        const Attachment* attachment = slot->attachment().get();
        if (!attachment) {
            // An empty slot can still be the one a clip ends at; skipping this call would let the
            // clip run on over later slots.
            clipper_.ClipEnd(*slot);
            continue;
        }
        const float* uvs = nullptr;
        const uint16_t* tris = nullptr;
        size_t vertexCount = 0, indexCount = 0;
        switch (attachment->type()) {
        case AttachmentType::Region: {
            const auto& r = static_cast<const RegionAttachment&>(*attachment);
            world_.resize(8);
            r.ComputeWorldVertices(slot->bone(), world_.data());
            uvs = r.uvs, tris = kQuad, vertexCount = 4, indexCount = 6;
            break;
        }
        case AttachmentType::Mesh: {
            const auto& m = static_cast<const MeshAttachment&>(*attachment);
            if (!m.topology) break;
            int n = m.worldVerticesLength();
            world_.resize(size_t(n));
            m.ComputeWorldVertices(skeleton, *slot, 0, n, world_.data());
            uvs = m.uvs.data(), tris = m.topology->triangles.data();
            vertexCount = size_t(n / 2), indexCount = m.topology->triangles.size();
            if (m.uvs.size() < size_t(n)) vertexCount = 0; // no texture coordinates to draw with
            break;
        }
        case AttachmentType::Clipping:
            clipper_.ClipStart(skeleton, *slot, static_cast<const ClippingAttachment&>(*attachment));
            // Goes straight to the next slot, so the ClipEnd(*slot) at the bottom is not run for
            // the slot that has just opened the clip.
            continue;
        default:
            break;
        }
        if (vertexCount > 0 && indexCount > 0) {
            Color c = skeletonColor * slot->color * attachment->color;
            const AtlasPage* page = AttachmentPage(*attachment);
            const std::shared_ptr<Material>& ownShared = AttachmentMaterialShared(*attachment);
            const Material* own = ownShared.get();
            DrawState state;
            state.material = overrideMaterial ? overrideMaterial : own;
            const std::shared_ptr<Material>* shared = overrideMaterial || !own ? nullptr : &ownShared;
            // The attachment's own material draws with no texture set here. In the other cases the
            // own material's main texture comes first, then the page's, else none.
            if (overrideMaterial || !own)
                state.texture = own && own->mainTexture() ? own->mainTexture().get()
                                : page                    ? page->texture.get()
                                                          : nullptr;
            const bool pma = page && page->pma;
            const bool additive = slot->data().blend == SlotBlend::Additive;
            if (pma) {
                c.r *= c.a, c.g *= c.a, c.b *= c.a;
                // Premultiplied blending keeps (1 - alpha) of what is behind, so zero alpha keeps
                // all of it and the colour is added on top. A colour of (1, 0.5, 0) at alpha 0.5
                // becomes (0.5, 0.25, 0) at alpha 0.
                if (additive) c.a = 0;
                state.blend = BlendMode::Premultiplied;
            } else {
                state.blend = additive         ? BlendMode::Additive
                              : state.material ? state.material->blendMode()
                                               : BlendMode::Alpha;
            }
            // Additive slots on premultiplied pages had their alpha zeroed above, so a test on
            // alpha alone would drop them.
            if (c.a > 0 || (pma && additive)) {
                if (clipper_.isClipping()) {
                    clipper_.ClipTriangles(world_.data(), tris, indexCount, uvs);
                    const auto& cv = clipper_.clippedVertices();
                    Add(state, shared, cv.data(), clipper_.clippedUVs().data(), cv.size() / 2,
                        clipper_.clippedTriangles().data(), clipper_.clippedTriangles().size(), ToColor32(c),
                        transform);
                } else {
                    Add(state, shared, world_.data(), uvs, vertexCount, tris, indexCount, ToColor32(c), transform);
                }
            }
        }
        clipper_.ClipEnd(*slot);
    }
    clipper_.ClipEnd();
}

void SkeletonMeshBuilder::Add(const DrawState& state, const std::shared_ptr<Material>* material, const float* xy,
                              const float* uvs, size_t vertexCount, const uint16_t* tris, size_t indexCount,
                              Color32 color, const Affine2& transform) {
    if (vertexCount == 0 || indexCount == 0) return;
    SkeletonBatch* batch = batches_.empty() ? nullptr : &batches_.back();
    // Only the last batch is tried, which keeps the draw order. Indices are 16-bit and count from
    // the batch's first vertex: with 65000 vertices in it, 600 more would pass 65535 and start a
    // new batch.
    if (!batch || !(batch->state == state) || batch->vertexCount + vertexCount > 65535) {
        batches_.push_back({state, material, uint32_t(vertices_.size()), 0, uint32_t(indices_.size()), 0});
        // push_back may move the array, so the pointer is taken again.
        batch = &batches_.back();
    }
    // Read before vertexCount grows: with 4 vertices already in the batch, the quad's 0,1,2,2,3,0
    // are stored as 4,5,6,6,7,4.
    const uint16_t base = uint16_t(batch->vertexCount);
    for (size_t i = 0; i < vertexCount; ++i) {
        Vec2 p = transform.Apply({xy[i * 2], xy[i * 2 + 1]});
        vertices_.push_back({p, {uvs[i * 2], uvs[i * 2 + 1]}, color});
    }
    for (size_t i = 0; i < indexCount; ++i)
        indices_.push_back(uint16_t(base + tris[i]));
    batch->vertexCount += uint32_t(vertexCount);
    batch->indexCount += uint32_t(indexCount);
}

void SkeletonMeshBuilder::Submit(Batcher& batcher) const {
    for (const SkeletonBatch& b : batches_)
        batcher.SubmitMesh(b.state, BatchVertices(b), BatchIndices(b));
}

Rect SkeletonMeshBuilder::bounds() const {
    if (vertices_.empty()) return {};
    // Starts from a real vertex, since starting from zero would stretch the box to the origin.
    float x0 = vertices_[0].position.x, x1 = x0, y0 = vertices_[0].position.y, y1 = y0;
    for (const Vertex& v : vertices_) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

} // namespace eng
