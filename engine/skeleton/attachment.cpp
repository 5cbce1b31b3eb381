/*
 * Turns the stored shape of an attachment into world positions and page texture coordinates, and
 * makes copies that show another picture. Positions are worked out at each call from the bones'
 * current world matrices and the slot's deform, so the bones have to be up to date first. Texture
 * coordinates are baked by UpdateRegion and stay as they are until it runs again, which is why
 * RepointAttachment calls it last, once the copy's region and shape are filled in.
 */
#include "engine/skeleton/attachment.h"

#include <cmath>

#include "engine/skeleton/skeleton.h"

namespace eng {

namespace {

/// One bone's share of a weighted vertex: v is the vertex in the bone's space and its weight (x, y, weight).
inline Vec2 WeightedPoint(const Bone& bone, const float* v) {
    // The weight scales the bone's translation as well, so the shares of a vertex add up to a
    // blended position only when its weights sum to 1; nothing here normalises them.
    return {(bone.a * v[0] + bone.b * v[1] + bone.worldX) * v[2], (bone.c * v[0] + bone.d * v[1] + bone.worldY) * v[2]};
}

} // namespace

// start and count are in floats, two per vertex: start 4 and count 6 cover vertices 2, 3 and 4.
// The first of them goes to out[offset] whatever start is. Without vertex data out is left
// untouched.
void VertexAttachment::ComputeWorldVertices(const Skeleton& skeleton, const Slot& slot, int start, int count,
                                            float* out, int offset, int stride) const {
    if (!vertexData) return;
    const VertexData& vd = *vertexData;
    const std::vector<float>& deform = slot.deform;
    // A deform of another length is ignored, since its offsets would pair with the wrong vertices
    // or be read past the end. A weighted shape with 10 entries holds 30 floats in vertices and
    // needs a deform of 20.
    const bool deformed = !deform.empty() && int(deform.size()) == vd.deformLength();
    const int end = start + count;
    if (!vd.weighted()) {
        const Bone& bone = slot.bone();
        const float a = bone.a, b = bone.b, c = bone.c, d = bone.d, x = bone.worldX, y = bone.worldY;
        const float* __restrict v = vd.vertices.data();
        float* __restrict dst = out;
        if (deformed) {
            const float* __restrict o = deform.data();
            for (int i = start, w = offset; i < end; i += 2, w += stride) {
                const float vx = v[i] + o[i], vy = v[i + 1] + o[i + 1];
                dst[w] = a * vx + b * vy + x, dst[w + 1] = c * vx + d * vy + y;
            }
        } else {
            for (int i = start, w = offset; i < end; i += 2, w += stride) {
                const float vx = v[i], vy = v[i + 1];
                dst[w] = a * vx + b * vy + x, dst[w + 1] = c * vx + d * vy + y;
            }
        }
        return;
    }
    // Skip the vertices before `start`: each lists its bone count, then its bones.
    int bi = 0, entry = 0;
    // Weighted vertices vary in size, so the place of start is found by walking. With bones {2, 0,
    // 1, 1, 3, ...} and start 4, the steps give bi 3, entry 2, then bi 5, entry 3: reading begins
    // at bones[5], vertices[9] and deform[6].
    for (int i = 0; i < start; i += 2) {
        int n = vd.bones[size_t(bi)];
        bi += n + 1;
        entry += n;
    }
    const std::vector<Bone>& bones = skeleton.bones();
    const int* counts = vd.bones.data() + bi;
    const float* v = vd.vertices.data() + size_t(entry) * 3;
    if (deformed) {
        const float* o = deform.data() + size_t(entry) * 2;
        for (int i = start, w = offset; i < end; i += 2, w += stride) {
            const int n = *counts++;
            float wx = 0, wy = 0;
            // Offsets are added in each bone's own space before its matrix applies, so a vertex on
            // two bones uses two offsets. The pointers run on from vertex to vertex without being
            // reset.
            for (int k = 0; k < n; ++k, v += 3, o += 2) {
                const Bone& bone = bones[size_t(*counts++)];
                const float vx = v[0] + o[0], vy = v[1] + o[1], weight = v[2];
                wx += (bone.a * vx + bone.b * vy + bone.worldX) * weight;
                wy += (bone.c * vx + bone.d * vy + bone.worldY) * weight;
            }
            out[w] = wx, out[w + 1] = wy;
        }
        return;
    }
    // Most vertices follow one or two bones: those are written out, without the loop and the running sum.
    const Bone* bp = bones.data();
    for (int i = start, w = offset; i < end; i += 2, w += stride) {
        const int n = *counts++;
        if (n == 1) {
            const Vec2 p = WeightedPoint(bp[counts[0]], v);
            counts += 1, v += 3;
            out[w] = p.x, out[w + 1] = p.y;
        } else if (n == 2) {
            const Vec2 p = WeightedPoint(bp[counts[0]], v), q = WeightedPoint(bp[counts[1]], v + 3);
            counts += 2, v += 6;
            out[w] = p.x + q.x, out[w + 1] = p.y + q.y;
        } else {
            // Three or more bones land here, and so does a count of 0, which writes the point (0,
            // 0).
            float wx = 0, wy = 0;
            for (int k = 0; k < n; ++k, v += 3) {
                const Vec2 p = WeightedPoint(bp[*counts++], v);
                wx += p.x, wy += p.y;
            }
            out[w] = wx, out[w + 1] = wy;
        }
    }
}

// The corners and texture coordinates are a snapshot, so this has to run again after a change to
// the placement, size or region. Scale applies to the corners first, then rotation, then x and y.
void RegionAttachment::UpdateRegion() {
    float x0, y0, x1, y1;
    const AtlasRegion* r = region.get();
    if (r && r->originalWidth > 0 && r->originalHeight > 0) {
        // The quad covers the packed pixels inside the original picture's rectangle of width x height.
        float sx = width / float(r->originalWidth) * scaleX, sy = height / float(r->originalHeight) * scaleY;
        // With width 100, originalWidth 50, scaleX 1, offsetX 5 and a packed width of 40, sx is 2,
        // x0 is -50 + 10 = -40 and x1 is -40 + 80 = 40.
        x0 = -width / 2 * scaleX + float(r->offsetX) * sx;
        y0 = -height / 2 * scaleY + float(r->offsetY) * sy;
        x1 = x0 + float(r->width) * sx;
        y1 = y0 + float(r->height) * sy;
    } else {
        x0 = -width / 2 * scaleX, x1 = width / 2 * scaleX;
        y0 = -height / 2 * scaleY, y1 = height / 2 * scaleY;
    }
    float rad = rotation * Mathf::Deg2Rad, cs = std::cos(rad), sn = std::sin(rad);
    const float corners[8] = {x0, y0, x0, y1, x1, y1, x1, y0};
    for (int i = 0; i < 8; i += 2) {
        offsets[i] = x + cs * corners[i] - sn * corners[i + 1];
        offsets[i + 1] = y + sn * corners[i] + cs * corners[i + 1];
    }
    // Bottom-left, top-left, top-right, bottom-right of the picture.
    const float st[8] = {0, 1, 0, 0, 1, 0, 1, 1};
    for (int i = 0; i < 8; i += 2) {
        // st runs down from the top while uvs run up, so without a region the bottom-left corner
        // (0, 1) becomes (0, 0).
        Vec2 uv = r ? r->PageUV(st[i], st[i + 1]) : Vec2{st[i], 1 - st[i + 1]};
        uvs[i] = uv.x, uvs[i + 1] = uv.y;
    }
}

void MeshAttachment::UpdateRegion() {
    if (!topology) return;
    const std::vector<float>& ruv = topology->regionUVs;
    uvs.resize(ruv.size());
    const AtlasRegion* r = region.get();
    if (!r || r->width <= 0 || r->height <= 0 || r->originalWidth <= 0 || r->originalHeight <= 0) {
        for (size_t i = 0; i + 1 < ruv.size(); i += 2)
            uvs[i] = ruv[i], uvs[i + 1] = 1 - ruv[i + 1];
        return;
    }
    // Mesh coordinates cover the original picture; the packed pixels are the part left after stripping.
    float top = float(r->originalHeight - r->offsetY - r->height);
    // An original width of 100, offsetX 10 and a packed width of 80 turn u 0.5 into (50 - 10) / 80
    // = 0.5, and u 0 into -0.125, which lies outside the packed part.
    for (size_t i = 0; i + 1 < ruv.size(); i += 2) {
        float s = (ruv[i] * float(r->originalWidth) - float(r->offsetX)) / float(r->width);
        float t = (ruv[i + 1] * float(r->originalHeight) - top) / float(r->height);
        Vec2 uv = r->PageUV(s, t);
        uvs[i] = uv.x, uvs[i + 1] = uv.y;
    }
}

Vec2 PointAttachment::ComputeWorldPosition(const Bone& bone) const {
    return bone.LocalToWorld({x, y});
}

// The direction itself goes through the bone's matrix, so scale, shear and reflection count too:
// with a = -1, d = 1 and b = c = 0, a rotation of 0 comes out as 180.
float PointAttachment::ComputeWorldRotation(const Bone& bone) const {
    float r = rotation * Mathf::Deg2Rad;
    float cx = std::cos(r), cy = std::sin(r);
    return std::atan2(bone.c * cx + bone.d * cy, bone.a * cx + bone.b * cy) * Mathf::Rad2Deg;
}

std::shared_ptr<Attachment> RepointAttachment(const Attachment& source, std::shared_ptr<const AtlasRegion> region,
                                              std::shared_ptr<Material> material) {
    if (!region) return nullptr;
    if (source.type() == AttachmentType::Region) {
        const auto& src = static_cast<const RegionAttachment&>(source);
        auto copy = std::make_shared<RegionAttachment>(src);
        copy->path = region->name;
        copy->region = std::move(region);
        copy->material = std::move(material);
        copy->UpdateRegion();
        return copy;
    }
    if (source.type() == AttachmentType::Mesh) {
        const auto& src = static_cast<const MeshAttachment&>(source);
        auto copy = std::make_shared<MeshAttachment>();
        copy->name = src.name;
        copy->color = src.color;
        copy->vertexData = src.vertexData;
        copy->topology = src.topology;
        // The constructor pointed this at the copy itself. With the source's value,
        // Slot::SetAttachment finds the same timeline attachment on both and keeps the slot's
        // deform when one replaces the other.
        copy->timelineAttachment = src.timelineAttachment;
        copy->width = src.width;
        copy->height = src.height;
        copy->path = region->name;
        copy->region = std::move(region);
        copy->material = std::move(material);
        // The copy shares the source's vertices; it links to the mesh that owns them.
        copy->parentMesh = src.parentMesh;
        if (!copy->parentMesh)
            copy->parentMesh = std::shared_ptr<const MeshAttachment>(std::make_shared<MeshAttachment>(src));
        copy->UpdateRegion();
        return copy;
    }
    return nullptr;
}

// The result refers into the attachment or its region's page, so it must not outlive them. The
// static empty handle gives attachments without a material something to refer to.
const std::shared_ptr<Material>& AttachmentMaterialShared(const Attachment& attachment) {
    static const std::shared_ptr<Material> none;
    const std::shared_ptr<Material>* own = nullptr;
    const AtlasRegion* region = nullptr;
    if (attachment.type() == AttachmentType::Region) {
        const auto& r = static_cast<const RegionAttachment&>(attachment);
        own = &r.material, region = r.region.get();
    } else if (attachment.type() == AttachmentType::Mesh) {
        const auto& m = static_cast<const MeshAttachment&>(attachment);
        own = &m.material, region = m.region.get();
    }
    if (own && *own) return *own;
    return region && region->page ? region->page->material : none;
}

const Material* AttachmentMaterial(const Attachment& attachment) {
    return AttachmentMaterialShared(attachment).get();
}

const AtlasPage* AttachmentPage(const Attachment& attachment) {
    const AtlasRegion* region = nullptr;
    if (attachment.type() == AttachmentType::Region)
        region = static_cast<const RegionAttachment&>(attachment).region.get();
    else if (attachment.type() == AttachmentType::Mesh)
        region = static_cast<const MeshAttachment&>(attachment).region.get();
    return region ? region->page.get() : nullptr;
}

} // namespace eng
