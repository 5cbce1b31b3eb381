#pragma once
// Attachments: what a slot shows or marks. Region (a picture on a quad), mesh (a picture on a triangle mesh,
// its vertices bound to one bone or weighted over several), linked mesh (a mesh that shares another mesh's
// vertices and takes its own picture), clipping (a polygon that cuts the slots drawn after it up to its end
// slot), bounding box (a polygon for hit tests) and point (a position and direction). Attachments belong to
// skins and are shared by every skeleton made from the same data; they never change once loaded, so a copy
// is made to show one somewhere else (RepointAttachment).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/skeleton/atlas.h"

namespace eng {

class Bone;
class Skeleton;
class Slot;

enum class AttachmentType { Region, Mesh, Clipping, BoundingBox, Point, Path };

class Attachment {
public:
    virtual ~Attachment() = default;
    AttachmentType type() const { return type_; }

    /// The name it has in its skin.
    std::string name;
    /// Multiplied into the slot's colour.
    Color color = Color::White();

protected:
    explicit Attachment(AttachmentType type) : type_(type) {}

private:
    AttachmentType type_;
};

/// Vertex positions of a mesh, clipping or bounding box, shared by linked meshes and re-pointed copies.
/// Unweighted: `vertices` holds x, y per vertex in the slot bone's space. Weighted: `bones` holds, per vertex,
/// the number of bones n and then n bone indices; `vertices` holds x, y, weight per entry (in that bone's
/// space), in the same order.
struct VertexData {
    std::vector<int> bones;
    std::vector<float> vertices;
    /// Vertex count x 2.
    int worldVerticesLength = 0;
    bool weighted() const { return !bones.empty(); }
    /// Floats a deform key holds: x, y per vertex (unweighted) or per entry (weighted).
    int deformLength() const { return weighted() ? int(vertices.size() / 3 * 2) : int(vertices.size()); }
};

/// An attachment whose shape is a list of vertices (bound to bones).
class VertexAttachment : public Attachment {
public:
    std::shared_ptr<const VertexData> vertexData;
    /// The attachment whose deform keys move this one (itself, or a linked mesh's parent).
    const VertexAttachment* timelineAttachment = this;

    int worldVerticesLength() const { return vertexData ? vertexData->worldVerticesLength : 0; }
    /// World positions (x, y pairs) of `count` floats' worth of vertices from float `start`, written to
    /// out[offset], out[offset + stride], ... with the slot's deform applied when it has one.
    void ComputeWorldVertices(const Skeleton& skeleton, const Slot& slot, int start, int count, float* out,
                              int offset = 0, int stride = 2) const;

protected:
    using Attachment::Attachment;
};

/// A picture on a quad placed in the bone's space.
class RegionAttachment : public Attachment {
public:
    RegionAttachment() : Attachment(AttachmentType::Region) {}

    /// The atlas region's name (the attachment's name unless the file gave one).
    std::string path;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 32, height = 32;
    std::shared_ptr<const AtlasRegion> region;
    /// nullptr: the region page's material.
    std::shared_ptr<Material> material;

    /// Corner offsets in the bone's space (bottom-left, top-left, top-right, bottom-right; x, y each) and their
    /// texture coordinates, made by UpdateRegion from the placement, the size and the region.
    float offsets[8] = {};
    float uvs[8] = {};

    void UpdateRegion();
    /// The four corners in world space (8 floats from out[offset], `stride` apart). Inline (in skeleton.h,
    /// after Bone): it runs for every region every frame.
    inline void ComputeWorldVertices(const Bone& bone, float* out, int offset = 0, int stride = 2) const;
};

/// Triangles and texture coordinates of a mesh, shared by its linked meshes.
struct MeshTopology {
    /// Texture coordinates over the original picture (u right, v down, 0..1), per vertex.
    std::vector<float> regionUVs;
    std::vector<uint16_t> triangles;
    /// Vertices on the hull x 2 (the first ones), and hull edge pairs (editor data kept for tools).
    int hullLength = 0;
    std::vector<int> edges;
};

class MeshAttachment : public VertexAttachment {
public:
    MeshAttachment() : VertexAttachment(AttachmentType::Mesh) {}

    std::string path;
    std::shared_ptr<const MeshTopology> topology;
    std::shared_ptr<const AtlasRegion> region;
    std::shared_ptr<Material> material;
    /// For a linked mesh, the mesh whose vertices it shares (nullptr for an ordinary mesh).
    std::shared_ptr<const MeshAttachment> parentMesh;
    /// Size of the original picture (editor data, kept for copies).
    float width = 0, height = 0;
    /// Texture coordinates in the page (u, v up), per vertex; made by UpdateRegion.
    std::vector<float> uvs;

    bool isLinked() const { return parentMesh != nullptr; }
    void UpdateRegion();
};

/// Cuts the slots drawn after its slot, up to and including endSlot, to its polygon.
class ClippingAttachment : public VertexAttachment {
public:
    ClippingAttachment() : VertexAttachment(AttachmentType::Clipping) {}
    /// Slot index where clipping stops (-1: the end of the draw order).
    int endSlot = -1;
};

class BoundingBoxAttachment : public VertexAttachment {
public:
    BoundingBoxAttachment() : VertexAttachment(AttachmentType::BoundingBox) {}
};

/// A curve of cubic beziers that path constraints place bones along; not drawn. Vertices come in threes per
/// point: the handle before it, the point, the handle after it.
class PathAttachment : public VertexAttachment {
public:
    PathAttachment() : VertexAttachment(AttachmentType::Path) {}

    /// The last point joins back to the first.
    bool closed = false;
    /// Bones are spread by distance along the curve (false: by the curves' parameter, each curve's share
    /// of the path given by `lengths`).
    bool constantSpeed = true;
    /// Length of the path up to the end of each curve (skeleton units).
    std::vector<float> lengths;
};

class PointAttachment : public Attachment {
public:
    PointAttachment() : Attachment(AttachmentType::Point) {}
    float x = 0, y = 0, rotation = 0;
    Vec2 ComputeWorldPosition(const Bone& bone) const;
    /// World rotation in degrees.
    float ComputeWorldRotation(const Bone& bone) const;
};

/// A copy of `source` that samples `region` and draws with `material` (nullptr: the region page's material).
/// A region attachment keeps its placement and size and takes the region's texture rectangle; a mesh becomes
/// a linked mesh sharing the source's vertices and triangles, with the region's texture coordinates. Other
/// kinds draw no picture and come back as nullptr, as does a null region.
std::shared_ptr<Attachment> RepointAttachment(const Attachment& source, std::shared_ptr<const AtlasRegion> region,
                                              std::shared_ptr<Material> material = nullptr);

/// The material an attachment draws with (its own, else its region page's), and its page, for renderers.
const Material* AttachmentMaterial(const Attachment& attachment);
/// The same as the shared handle (an empty one when there is none).
const std::shared_ptr<Material>& AttachmentMaterialShared(const Attachment& attachment);
const AtlasPage* AttachmentPage(const Attachment& attachment);

} // namespace eng
