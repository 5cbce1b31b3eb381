/*
 * Builds a graphic's mesh on demand and caches it. GetMesh rebuilds when the rectangle changed,
 * MeshOutdated says so or the dirty flag is set: the graphic fills the mesh, then active mesh
 * effects and finally the vertex hook rework the vertices in place.
 */
#include "engine/ui/graphic.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mesh_effect.h"

namespace eng {

uint16_t UIMesh::AddVertex(const UIVertex& v) {
    if (vertices.size() >= kMaxVertices) return uint16_t(kMaxVertices);
    vertices.push_back(v);
    return uint16_t(vertices.size() - 1);
}

void UIMesh::AddTriangle(uint16_t a, uint16_t b, uint16_t c) {
    // An index with no vertex behind it drops the whole triangle, so vertices must be added before
    // the triangles that use them.
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) return;
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

void UIMesh::AddQuad(const UIVertex (&q)[4]) {
    if (vertices.size() + 4 > kMaxVertices) return;
    auto base = uint16_t(vertices.size());
    vertices.insert(vertices.end(), q, q + 4);
    // Both triangles share a diagonal: base 4 gives 4, 5, 6 and 6, 7, 4.
    const uint16_t quad[6] = {base, uint16_t(base + 1), uint16_t(base + 2), uint16_t(base + 2), uint16_t(base + 3),
                              base};
    indices.insert(indices.end(), quad, quad + 6);
}

void UIMesh::AddQuad(const Rect& p, const Rect& uv, Color32 color) {
    const UIVertex q[4] = {
        {{p.xMin(), p.yMin()}, {uv.xMin(), uv.yMin()}, color},
        {{p.xMax(), p.yMin()}, {uv.xMax(), uv.yMin()}, color},
        {{p.xMax(), p.yMax()}, {uv.xMax(), uv.yMax()}, color},
        {{p.xMin(), p.yMax()}, {uv.xMin(), uv.yMax()}, color},
    };
    AddQuad(q);
}

void Graphic::SetVertexHook(VertexHook hook) {
    vertexHook_ = std::move(hook);
    // The hook's result is baked into the cached mesh, so a new hook needs a rebuild.
    verticesDirty_ = true;
}

Canvas* Graphic::canvas() const {
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

void Graphic::OnPopulateMesh(UIMesh& mesh) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    mesh.AddQuad(rt->rect(), {0, 0, 1, 1}, Color32{255, 255, 255, 255});
}

const UIMesh& Graphic::GetMesh(float pixelsPerUnit) {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    if (r != lastRect_ || MeshOutdated(pixelsPerUnit)) verticesDirty_ = true;
    if (!verticesDirty_) return mesh_;

    pixelsPerUnit_ = pixelsPerUnit;
    lastRect_ = r;
    // Cleared before the rebuild, so a dirty mark set while populating survives and causes another
    // one on the next call.
    verticesDirty_ = false;
    ++rebuildCount_;
    mesh_.Clear();
    OnPopulateMesh(mesh_);

    size_t count = mesh_.vertices.size();
    if (gameObject())
        for (auto& c : gameObject()->components())
            if (auto* effect = dynamic_cast<MeshEffect*>(c.get()); effect && effect->isActiveAndEnabled())
                effect->ModifyMesh(mesh_.vertices);
    if (vertexHook_) vertexHook_(mesh_.vertices);
    // The indices were made for the original vertices, so a changed count empties the mesh. It
    // stays empty until something triggers the next rebuild.
    if (mesh_.vertices.size() != count) {
        Log::Error("Graphic %s: a mesh effect changed the vertex count (%zu -> %zu); nothing is drawn",
                   gameObject() ? gameObject()->name.c_str() : "?", count, mesh_.vertices.size());
        mesh_.Clear();
    }
    return mesh_;
}

} // namespace eng
