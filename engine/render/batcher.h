#pragma once
// Batcher: the one path from sprites, UI graphics, lines and skeleton meshes to GL draw calls. A pass (one
// camera or one canvas) starts with its view-projection (vertex space -> clip space) and viewport; the
// renderers then submit quads and indexed triangle meshes in draw order, each with a DrawState (texture,
// material, blend mode, clip rectangle). Consecutive submissions with an equal DrawState join one batch; a
// batch breaks only when one of those four changes. EndPass uploads every vertex of the pass at once and
// issues one glDrawElements per batch. Buffers are kept between passes, so a warmed-up frame allocates
// nothing.
//
//     batcher.BeginFrame();                                   // resets the per-frame counters
//     batcher.BeginPass(camera.ViewProjection(), 0, 0, 1920, 1080);
//     batcher.SubmitQuad({.texture = tex.get()}, transform, localRect, sprite.uvRect(), Color32{...});
//     batcher.SubmitSprite({.texture = sprite.texture().get()}, transform, sprite, Color32{...});
//     batcher.EndPass();
//     int calls = batcher.frameStats().drawCalls;
//
// Opaque pre-pass (SetOpaquePrepass, off by default; needs a depth buffer in the framebuffer): tight sprites
// drawn untinted and opaque-looking (alpha or premultiplied blending, the default shader, no clip) bring
// their opaque core (sprite_mesh.h). EndPass then draws those cores first, nearest first, without blending
// and writing depth, and the whole pass after them in submission order with a depth test, so pixels that a
// later sprite's core covers are never shaded. Each submission gets a depth from its place in the order,
// so the picture is the one painter's order gives. A pass that draws with a shader other than the
// built-in ones, or into a framebuffer without depth, is drawn without it.
//
// Texture: the draw's own, else the material's _MainTex, else white. Material: the draw's own, else the
// device's default (Sprites/Default); a Sprites/Default material whose _Color is white draws with a variant
// that skips that multiply (and the vertex colour's, when every vertex of the batch is white). The clip rectangle is
// given in vertex space and becomes a scissor box (its bounding box in target pixels). Textures and materials named by
// pointer must stay alive until EndPass; material values are read at EndPass.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/blend_mode.h"
#include "engine/render/graphics_device.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace eng {

class Sprite;

/// One vertex as the shaders read it: position in vertex space, texture coordinate, colour (8 bits each).
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color32 color{255, 255, 255, 255};
};

/// What a submission is drawn with; equal states share a batch.
struct DrawState {
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    BlendMode blend = BlendMode::Alpha;
    /// Scissor: only pixels inside clipRect (vertex space) are drawn.
    bool clip = false;
    Rect clipRect{};
    bool operator==(const DrawState&) const = default;
};

/// The view-projection that shows `view` (vertex space) across the whole viewport: its bottom-left corner at
/// clip (-1, -1), its top-right at (1, 1).
constexpr Affine2 OrthographicProjection(const Rect& view) {
    float sx = view.width != 0 ? 2.0f / view.width : 0.0f;
    float sy = view.height != 0 ? 2.0f / view.height : 0.0f;
    return {sx, 0, 0, sy, -1.0f - view.x * sx, -1.0f - view.y * sy};
}

/// Counters since BeginFrame.
struct BatcherStats {
    /// Every glDraw call, pre-pass ones included.
    int drawCalls = 0;
    int passes = 0;
    int quads = 0;
    int meshes = 0;
    int vertices = 0;
    int indices = 0;
    /// Opaque cores drawn by pre-passes.
    int occluders = 0;
};

class Batcher {
public:
    explicit Batcher(GraphicsDevice& device);
    ~Batcher();
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;

    void BeginFrame();
    /// Starts a pass into the framebuffer bound now; sets the viewport.
    void BeginPass(const Affine2& viewProjection, int viewportX, int viewportY, int viewportWidth, int viewportHeight);
    /// Four corners in the order bottom-left, bottom-right, top-right, top-left.
    void SubmitQuad(const DrawState& state, const Vertex (&corners)[4]);
    /// The rectangle `local` placed by `transform`, with texture coordinates from `uv` (x, y = bottom-left).
    void SubmitQuad(const DrawState& state, const Affine2& transform, const Rect& local, const Rect& uv, Color32 color);
    /// A sprite at `transform` (its own units, as Sprite::bounds): its rectangle, or its tight mesh when it has
    /// one. An Opaque blend draws the rectangle (a tight mesh would leave out the transparent pixels it
    /// must write); a tight sprite without visible pixels submits nothing.
    void SubmitSprite(const DrawState& state, const Affine2& transform, const Sprite& sprite, Color32 color);
    /// Triangles: every three indices into `vertices` make one. A mesh with an index past its vertices is
    /// skipped (logged once).
    void SubmitMesh(const DrawState& state, std::span<const Vertex> vertices, std::span<const uint16_t> indices);
    /// Draws everything submitted since BeginPass.
    void EndPass();

    /// See the opaque pre-pass above; takes effect from the next BeginPass.
    void SetOpaquePrepass(bool enabled) { wantPrepass_ = enabled; }
    bool opaquePrepass() const { return wantPrepass_; }
    /// A tight sprite is drawn as its mesh only when the mesh leaves out at least this share of its
    /// rectangle (default 0.25); otherwise its rectangle is cheaper to draw than the extra triangles and
    /// edges (a software rasteriser fills whole rectangles on a fast path).
    void SetTightMeshMinSaving(float share) { minTightSaving_ = share; }

    const BatcherStats& frameStats() const { return frame_; }
    /// Draw calls of the last finished pass.
    int lastPassDrawCalls() const { return lastPassDrawCalls_; }
    bool inPass() const { return inPass_; }
    const Affine2& viewProjection() const { return viewProjection_; }

private:
    struct Batch {
        DrawState state;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        uint32_t firstVertex = 0;
        uint32_t lastVertex = 0;
        /// Some vertex colour is not white.
        bool tinted = false;
    };
    /// A sprite's opaque core, drawn by the pre-pass.
    struct Occluder {
        DrawState state;
        Vertex corners[4];
        float depth = 0.0f;
    };
    DrawState Resolve(const DrawState& state) const;
    void AddBatch(const DrawState& resolved, uint32_t indexCount, uint32_t firstVertex, bool tinted);
    void ScissorFor(const Rect& clip, int out[4]) const;
    /// Gives the vertices added since `first` this submission's depth (pre-pass passes only).
    void TagDepth(uint32_t first);
    bool PrepassApplies();
    void AppendOccluders();
    void DrawBatches(const std::vector<Batch>& batches, bool opaque);
    /// The program a batch draws with: the material's, or for a white Sprites/Default material a variant
    /// without its _Color (and without the vertex colour when every vertex is white).
    const Shader* ProgramFor(const Material& material, bool tinted) const;

    GraphicsDevice& device_;
    uint32_t vao_ = 0;
    uint32_t vbo_ = 0;
    uint32_t ibo_ = 0;
    uint32_t depthVbo_ = 0;
    std::shared_ptr<Shader> untinted_;
    std::shared_ptr<Shader> plain_;
    std::vector<Vertex> vertices_;
    std::vector<float> depths_;
    std::vector<Occluder> occluders_;
    std::vector<Batch> prepassBatches_;
    std::vector<uint32_t> indices_;
    std::vector<Batch> batches_;
    Affine2 viewProjection_{};
    int viewport_[4] = {0, 0, 0, 0};
    bool inPass_ = false;
    bool wantPrepass_ = false;
    bool prepass_ = false; // this pass
    uint32_t submissions_ = 0;
    float minTightSaving_ = 0.25f;
    bool loggedBadMesh_ = false;
    int lastPassDrawCalls_ = 0;
    BatcherStats frame_{};
};

} // namespace eng
