#pragma once
// Graphic: the base of everything a canvas draws (UIImage, RawImage, Text, and the selectables built on them).
// A graphic lives on a GameObject with a RectTransform below a Canvas. It describes itself as a mesh in its
// own local space (canvas units, relative to its pivot, the rectangle being rectTransform()->rect()); the
// canvas renderer places that mesh with the object's world transform and draws it through the batcher in
// hierarchy order.
//
// Writing a graphic: override OnPopulateMesh to fill the mesh (and mainTexture() if it draws a texture);
// call SetVerticesDirty() from every setter that changes what OnPopulateMesh produces. The mesh is rebuilt
// only when it is dirty, when the rectangle changed size or pivot, or when MeshOutdated() says so; colour,
// material, tint and position changes never rebuild it.
//
//     class Cross : public Graphic {
//     protected:
//         void OnPopulateMesh(UIMesh& mesh) override {
//             Rect r = rectTransform()->rect();
//             mesh.AddQuad({r.x, r.center().y - 2, r.width, 4}, {0, 0, 1, 1}, Color32{255, 255, 255, 255});
//             mesh.AddQuad({r.center().x - 2, r.y, 4, r.height}, {0, 0, 1, 1}, Color32{255, 255, 255, 255});
//         }
//     };
//
// Colour: each vertex's colour is multiplied, when drawn, by color() (the designer's tint), stateTint()
// (for selectables: pressed, disabled) and the alpha of enclosing CanvasGroups. Bending or recolouring a
// mesh: put a MeshEffect component on the object (see mesh_effect.h) or set a vertex hook; both run after
// OnPopulateMesh on every rebuild and may move vertices and change their colours and texture coordinates,
// but must keep their number.
//
// Pointer hits: with raycastTarget on, the graphic is hit where its rectangle contains the pointer (and
// IsRaycastLocationValid agrees), inside every RectMask above it; GraphicRaycaster does the testing. A fully
// transparent graphic is still hit (invisible blockers are made that way); set raycastTarget off instead.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/batcher.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/rect_transform.h"

namespace eng {

class Canvas;

/// A UI mesh vertex: position in the graphic's local space, texture coordinate, colour (8 bits a channel).
/// The same layout the batcher draws (eng::Vertex).
using UIVertex = Vertex;

/// The mesh of a graphic: vertices in local space and triangles (every three indices make one).
struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<uint16_t> indices;

    /// Largest vertex count a mesh holds; further quads and vertices are dropped.
    static constexpr size_t kMaxVertices = 65535;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }
    /// Adds a vertex and returns its index (kMaxVertices when the mesh is full and it was dropped).
    uint16_t AddVertex(const UIVertex& v);
    void AddTriangle(uint16_t a, uint16_t b, uint16_t c);
    /// Corners in the order bottom-left, bottom-right, top-right, top-left.
    void AddQuad(const UIVertex (&corners)[4]);
    /// An axis-aligned rectangle with texture coordinates `uv` (x, y = bottom-left).
    void AddQuad(const Rect& position, const Rect& uv, Color32 color);
};

class Graphic : public Behaviour {
public:
    // ---- appearance ----

    /// The tint multiplied into every vertex (white by default). Changing it does not rebuild the mesh.
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    /// A second tint for selectables' state looks (normal, pressed, disabled); white by default. Kept apart
    /// from color() so a state change never loses the designer's colour.
    Color stateTint() const { return stateTint_; }
    void SetStateTint(Color c) { stateTint_ = c; }

    /// The material override; nullptr draws with the device's default material (Sprites/Default).
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    /// The texture drawn; nullptr lets the batcher use the material's _MainTex, else white.
    virtual const Texture* mainTexture() const { return nullptr; }

    /// Whether pointer events can hit this graphic (on by default).
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // ---- mesh ----

    using VertexHook = std::function<void(std::vector<UIVertex>&)>;
    /// A function run over the vertices after every rebuild (after MeshEffect components); empty to clear.
    void SetVertexHook(VertexHook hook);
    /// Asks for a rebuild before the next draw (subclasses call it from their setters).
    void SetVerticesDirty() { verticesDirty_ = true; }
    bool verticesDirty() const { return verticesDirty_; }

    /// The mesh in local space, rebuilt first when something changed. pixelsPerUnit is how many target pixels
    /// one local unit covers where it is drawn (text picks its raster size from it). The canvas renderer
    /// calls this while drawing; tests may call it directly.
    const UIMesh& GetMesh(float pixelsPerUnit = 1.0f);
    /// How many times the mesh was rebuilt (lets tests check that unchanged graphics are not rebuilt).
    uint32_t rebuildCount() const { return rebuildCount_; }

    // ---- placement ----

    /// The nearest Canvas on this object or above it (nullptr outside a canvas).
    Canvas* canvas() const;
    /// Whether a point in local space counts as a hit, beyond lying inside the rectangle (a filled image
    /// refuses its unfilled part, for example). True by default.
    virtual bool IsRaycastLocationValid(Vec2 localPoint) const { return true; }

protected:
    /// Fills the mesh (already cleared) in local space. The default is the rectangle in white.
    virtual void OnPopulateMesh(UIMesh& mesh);
    /// True when the mesh must be rebuilt for a reason the graphic tracks itself (a text whose raster size
    /// or atlas changed). Called before every draw.
    virtual bool MeshOutdated(float pixelsPerUnit) const { return false; }
    /// Target pixels per local unit of the rebuild in progress (or of the last one).
    float renderScale() const { return pixelsPerUnit_; }

private:
    Color color_ = Color::White();
    Color stateTint_ = Color::White();
    std::shared_ptr<Material> material_;
    bool raycastTarget_ = true;
    VertexHook vertexHook_;
    UIMesh mesh_;
    bool verticesDirty_ = true;
    Rect lastRect_{};
    float pixelsPerUnit_ = 1.0f;
    uint32_t rebuildCount_ = 0;
};

} // namespace eng
