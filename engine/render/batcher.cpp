/*
 * Collects one pass of geometry in CPU arrays and turns it into few GL draws. Submissions append
 * vertices and indices first, then record a batch whose ranges are worked out from the array
 * sizes, then tag the new vertices with a depth when the pre-pass is on. EndPass decides whether
 * the pre-pass can run, appends the opaque cores behind the normal geometry, uploads everything
 * once and draws the batch lists. Submissions outside BeginPass and EndPass are dropped. The
 * object needs its GL context current when built, drawn with and destroyed.
 */
#include "engine/render/batcher.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>

#include "engine/base/log.h"
#include "engine/render/gl_state.h"
#include "engine/render/sprite.h"

namespace eng {

namespace {

/// Pre-pass depths: submission k is drawn at 1 - (k + 1) / 2^20, later ones nearer (GL_LESS), which a
/// 24-bit depth buffer tells apart; a pass with more submissions than fit in [-1, 1] goes without.
constexpr float kDepthStep = 1.0f / 1048576.0f;
// At 2097150 submissions the depth is 1 - 2097150 / 1048576, about -0.999998, still inside the
// clip range. Floats hold multiples of 2^-20 exactly here, so no two submissions share a depth.
constexpr uint32_t kMaxDepthSubmissions = 2 * 1048576 - 2;

} // namespace

Batcher::Batcher(GraphicsDevice& device) : device_(device) {
    GLuint vao = 0, buffers[3] = {0, 0, 0};
    glGenVertexArrays(1, &vao);
    glGenBuffers(3, buffers);
    vao_ = vao;
    vbo_ = buffers[0];
    ibo_ = buffers[1];
    depthVbo_ = buffers[2];
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The element buffer binding is stored in the vertex array object, so EndPass gets it back by
    // binding vao_. The GL_ARRAY_BUFFER binding is not; each attribute pointer captures the buffer
    // bound at the time of its call.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0 and 128 as about 0.502.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    // a_depth: its own buffer, enabled only in passes with an opaque pre-pass (else it reads 0).
    glBindBuffer(GL_ARRAY_BUFFER, depthVbo_);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(float), nullptr);
    glBindVertexArray(0);
    // The argument tells whether the vertex colour is skipped too: untinted_ still multiplies by
    // it, plain_ does not. ProgramFor picks between them per batch.
    untinted_ = CreateUntintedDefaultShader(false);
    plain_ = CreateUntintedDefaultShader(true);
    // Room for 1024 quads: 4 vertices and 6 indices each.
    vertices_.reserve(4096);
    indices_.reserve(6144);
    batches_.reserve(256);
    gl::CheckError("Batcher setup");
}

Batcher::~Batcher() {
    GLuint vao = vao_, buffers[3] = {vbo_, ibo_, depthVbo_};
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(3, buffers);
}

// Clears only the frame counters; an open pass and lastPassDrawCalls_ are left as they are.
void Batcher::BeginFrame() {
    frame_ = {};
}

void Batcher::BeginPass(const Affine2& viewProjection, int viewportX, int viewportY, int viewportWidth,
                        int viewportHeight) {
    // An open pass is drawn first, because its batches still need the old projection and viewport,
    // which are overwritten below.
    if (inPass_) EndPass();
    viewProjection_ = viewProjection;
    viewport_[0] = viewportX;
    viewport_[1] = viewportY;
    viewport_[2] = viewportWidth;
    viewport_[3] = viewportHeight;
    gl::SetViewport(viewportX, viewportY, viewportWidth, viewportHeight);
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    depths_.clear();
    occluders_.clear();
    prepassBatches_.clear();
    // Latched for the whole pass, so a later SetOpaquePrepass call cannot leave some of its
    // vertices without a depth.
    prepass_ = wantPrepass_;
    submissions_ = 0;
    inPass_ = true;
}

void Batcher::TagDepth(uint32_t first) {
    if (!prepass_) return;
    // Past the limit the whole pass falls back to plain submission order; PrepassApplies then
    // returns false and the depths gathered so far go unused.
    if (submissions_ >= kMaxDepthSubmissions) {
        prepass_ = false;
        return;
    }
    float depth = 1.0f - float(++submissions_) * kDepthStep;
    // Keeps depths_ parallel to vertices_: the first resize brings it up to where this submission
    // starts, the second gives the new vertices their shared depth. A second quad, for example,
    // fills entries 4 to 7 with 1 - 2 / 2^20.
    depths_.resize(first, 0.0f);
    depths_.resize(vertices_.size(), depth);
}

// Replaces null pointers by the objects actually drawn with, so that a state relying on defaults
// and one naming the same objects compare equal and can share a batch.
DrawState Batcher::Resolve(const DrawState& state) const {
    DrawState r = state;
    if (!r.material) r.material = device_.defaultMaterial().get();
    if (!r.texture)
        r.texture = r.material->mainTexture() ? r.material->mainTexture().get() : device_.whiteTexture().get();
    // The rectangle takes part in the comparison even when clipping is off, so a leftover value
    // would split batches for nothing.
    if (!r.clip) r.clipRect = {};
    return r;
}

// Must run after the submission's vertices and indices are appended, since it derives the ranges
// from the array sizes. Two equal quads give one batch: first index 0, count 6, vertices 0 to 3,
// then count 12 and last vertex 7.
void Batcher::AddBatch(const DrawState& resolved, uint32_t indexCount, uint32_t firstVertex, bool tinted) {
    uint32_t lastVertex = uint32_t(vertices_.size()) - 1;
    // Only the newest batch is considered; joining an older one would draw this submission before
    // those in between.
    if (!batches_.empty() && batches_.back().state == resolved) {
        batches_.back().indexCount += indexCount;
        batches_.back().lastVertex = lastVertex;
        // One coloured vertex is enough to make the whole batch use a program that reads vertex
        // colours.
        batches_.back().tinted |= tinted;
        return;
    }
    batches_.push_back({resolved, uint32_t(indices_.size()) - indexCount, indexCount, firstVertex, lastVertex, tinted});
}

namespace {

// Alpha counts as well: a half-transparent white still needs the vertex colour multiply to fade.
bool IsWhite(Color32 c) {
    return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
}

} // namespace

void Batcher::SubmitQuad(const DrawState& state, const Vertex (&corners)[4]) {
    if (!inPass_) return;
    uint32_t base = uint32_t(vertices_.size());
    vertices_.insert(vertices_.end(), corners, corners + 4);
    // Two triangles sharing the diagonal from corner 0 to corner 2; with base 4 the indices are 4,
    // 5, 6, 6, 7, 4.
    const uint32_t quad[6] = {base, base + 1, base + 2, base + 2, base + 3, base};
    indices_.insert(indices_.end(), quad, quad + 6);
    AddBatch(Resolve(state), 6, base,
             !IsWhite(corners[0].color) || !IsWhite(corners[1].color) || !IsWhite(corners[2].color) ||
                 !IsWhite(corners[3].color));
    TagDepth(base);
    ++frame_.quads;
}

void Batcher::SubmitQuad(const DrawState& state, const Affine2& t, const Rect& local, const Rect& uv, Color32 color) {
    const Vertex corners[4] = {
        {t.Apply({local.xMin(), local.yMin()}), {uv.xMin(), uv.yMin()}, color},
        {t.Apply({local.xMax(), local.yMin()}), {uv.xMax(), uv.yMin()}, color},
        {t.Apply({local.xMax(), local.yMax()}), {uv.xMax(), uv.yMax()}, color},
        {t.Apply({local.xMin(), local.yMax()}), {uv.xMin(), uv.yMax()}, color},
    };
    SubmitQuad(state, corners);
}

void Batcher::SubmitSprite(const DrawState& state, const Affine2& t, const Sprite& sprite, Color32 color) {
    if (!inPass_ || !sprite.texture()) return;
    const SpriteMesh& mesh = sprite.mesh();
    const bool tight = sprite.meshType() == SpriteMeshType::Tight && state.blend != BlendMode::Opaque;
    if (tight && mesh.empty()) return; // nothing visible
    const Rect& px = sprite.rect();
    const float iw = 1.0f / float(sprite.texture()->width()), ih = 1.0f / float(sprite.texture()->height());
    // With the default saving of 0.25, a mesh covering 0.6 of its rectangle is drawn as a mesh and
    // one covering 0.8 as a quad.
    if (tight && sprite.meshAreaShare() <= 1.0f - minTightSaving_) {
        // Texture coordinates from the texture's current size, as Sprite::uvRect.
        uint32_t base = uint32_t(vertices_.size());
        // Mesh points are texels relative to the sprite's rectangle, so its origin is added before
        // scaling: rectangle x 64 and point x 16 in a texture 256 wide give u = 80 / 256 = 0.3125.
        for (Vec2 p : mesh.vertices)
            vertices_.push_back({t.Apply(sprite.MeshPointToLocal(p)), {(px.x + p.x) * iw, (px.y + p.y) * ih}, color});
        for (uint16_t i : mesh.indices)
            indices_.push_back(base + i);
        AddBatch(Resolve(state), uint32_t(mesh.indices.size()), base, !IsWhite(color));
        TagDepth(base);
        ++frame_.meshes;
    } else {
        SubmitQuad(state, t, sprite.bounds(), sprite.uvRect(), color);
    }
    // The opaque core hides what lies under it only when drawn as it is: untinted alpha, straight or
    // premultiplied blending, the default shader (checked again at EndPass, where materials are read).
    const Rect& core = mesh.opaqueRect;
    // TagDepth may just have switched prepass_ off, so it is read again here. Only the alpha of
    // the tint matters, because a red or grey core hides what is below as well as a white one.
    if (!prepass_ || !tight || core.width <= 0 || core.height <= 0 || color.a != 255 || state.clip ||
        (state.blend != BlendMode::Alpha && state.blend != BlendMode::Premultiplied))
        return;
    DrawState resolved = Resolve(state);
    if (resolved.material->shader() != device_.GetShader(BuiltinShader::Default)) return;
    const Vec2 corners[4] = {core.min(), {core.xMax(), core.yMin()}, core.max(), {core.xMin(), core.yMax()}};
    // The core takes the depth just given to the sprite's own vertices. Under GL_LESS the sprite's
    // later draw then fails on the core's pixels, which are already shaded, while submissions
    // above it still pass.
    Occluder o{resolved, {}, depths_.empty() ? 0.0f : depths_.back()};
    for (int i = 0; i < 4; ++i)
        o.corners[i] = {t.Apply(sprite.MeshPointToLocal(corners[i])),
                        {(px.x + corners[i].x) * iw, (px.y + corners[i].y) * ih},
                        color};
    occluders_.push_back(o);
}

void Batcher::SubmitMesh(const DrawState& state, std::span<const Vertex> vertices, std::span<const uint16_t> indices) {
    if (!inPass_ || vertices.empty() || indices.size() < 3) return;
    // Leftover indices that form no full triangle are ignored: 8 indices draw 2 triangles.
    size_t count = indices.size() - indices.size() % 3;
    // Checked in full before anything is appended, so a rejected mesh leaves the arrays and
    // batches untouched.
    for (size_t i = 0; i < count; ++i) {
        if (indices[i] >= vertices.size()) {
            if (!loggedBadMesh_)
                Log::Error("Batcher: mesh index %u past its %zu vertices; mesh skipped", unsigned(indices[i]),
                           vertices.size());
            loggedBadMesh_ = true;
            return;
        }
    }
    uint32_t base = uint32_t(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (size_t i = 0; i < count; ++i)
        indices_.push_back(base + indices[i]);
    bool tinted = false;
    for (const Vertex& v : vertices)
        tinted = tinted || !IsWhite(v.color);
    AddBatch(Resolve(state), uint32_t(count), base, tinted);
    TagDepth(base);
    ++frame_.meshes;
}

// Maps the four corners to clip space and takes their extremes, since under a rotated projection
// any corner can be the outermost.
void Batcher::ScissorFor(const Rect& clip, int out[4]) const {
    const Affine2& m = viewProjection_;
    Vec2 corners[4] = {m.Apply(clip.min()), m.Apply({clip.xMax(), clip.yMin()}), m.Apply(clip.max()),
                       m.Apply({clip.xMin(), clip.yMax()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    // Edges are rounded, not sizes, so clips that share an edge meet on the same pixel. With a
    // viewport at 0 and 800 wide, clip x from -0.5 to 0.5 becomes 200 to 600, a width of 400.
    auto px = [&](float ndc) { return int(std::lround(viewport_[0] + (ndc + 1.0f) * 0.5f * viewport_[2])); };
    auto py = [&](float ndc) { return int(std::lround(viewport_[1] + (ndc + 1.0f) * 0.5f * viewport_[3])); };
    int ix0 = px(x0), ix1 = px(x1), iy0 = py(y0), iy1 = py(y1);
    out[0] = ix0;
    out[1] = iy0;
    out[2] = std::max(0, ix1 - ix0);
    out[3] = std::max(0, iy1 - iy0);
}

bool Batcher::PrepassApplies() {
    if (!prepass_ || occluders_.empty() || depths_.size() != vertices_.size()) return false;
    // Every batch must draw with a built-in vertex stage, which places it at its depth.
    const Shader* builtin[kBuiltinShaderCount];
    for (int i = 0; i < kBuiltinShaderCount; ++i)
        builtin[i] = device_.GetShader(BuiltinShader(i)).get();
    for (const Batch& b : batches_) {
        const Shader* shader = b.state.material->shader().get();
        if (std::find(builtin, builtin + kBuiltinShaderCount, shader) == builtin + kBuiltinShaderCount) return false;
    }
    // Asked last, after the cheaper checks, and answered for the framebuffer bound now, so the
    // pass's target must still be bound at EndPass.
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    return depthBits > 0;
}

void Batcher::AppendOccluders() {
    // Grouped by draw state (one draw call per texture), nearest first within a group, so most pixels are
    // shaded once by the core on top and the ones below fail the depth test. The depth test alone decides
    // what is left, so the grouping cannot change the picture.
    std::sort(occluders_.begin(), occluders_.end(), [](const Occluder& a, const Occluder& b) {
        // std::less orders unrelated pointers consistently, which the built-in < does not promise
        // and std::sort relies on.
        std::less<const void*> before;
        if (a.state.texture != b.state.texture) return before(a.state.texture, b.state.texture);
        if (a.state.material != b.state.material) return before(a.state.material, b.state.material);
        return a.depth < b.depth;
    });
    for (const Occluder& o : occluders_) {
        if (o.state.material->color().a < 1.0f) continue; // a translucent tint: not opaque after all
        // The cores go behind the pass's own geometry, so index ranges already recorded in
        // batches_ stay valid. depths_ grows in step, as one upload serves both draw lists.
        uint32_t base = uint32_t(vertices_.size());
        vertices_.insert(vertices_.end(), o.corners, o.corners + 4);
        depths_.resize(vertices_.size(), o.depth);
        const uint32_t quad[6] = {base, base + 1, base + 2, base + 2, base + 3, base};
        indices_.insert(indices_.end(), quad, quad + 6);
        uint32_t lastVertex = base + 3, firstIndex = uint32_t(indices_.size()) - 6;
        const bool tinted = !IsWhite(o.corners[0].color);
        if (!prepassBatches_.empty() && prepassBatches_.back().state == o.state) {
            prepassBatches_.back().indexCount += 6;
            prepassBatches_.back().lastVertex = lastVertex;
            prepassBatches_.back().tinted |= tinted;
        } else {
            prepassBatches_.push_back({o.state, firstIndex, 6, base, lastVertex, tinted});
        }
        ++frame_.occluders;
    }
}

const Shader* Batcher::ProgramFor(const Material& material, bool tinted) const {
    const Shader* shader = material.shader().get();
    // If either variant is missing, the material's own shader is used, which gives the same
    // picture with more multiplies.
    if (shader == device_.GetShader(BuiltinShader::Default).get() && untinted_ && plain_ &&
        material.color() == Color::White())
        return tinted ? untinted_.get() : plain_.get();
    return shader;
}

void Batcher::DrawBatches(const std::vector<Batch>& batches, bool opaque) {
    // Column-major, as GL expects: the x axis, the y axis, then the translation.
    const float vp[9] = {viewProjection_.a,  viewProjection_.b,  0, viewProjection_.c, viewProjection_.d, 0,
                         viewProjection_.tx, viewProjection_.ty, 1};
    const GLuint white = device_.whiteTexture()->glName();
    const Material* lastMaterial = nullptr;
    const Shader* lastProgram = nullptr;
    for (const Batch& b : batches) {
        const DrawState& s = b.state;
        const Shader* program = ProgramFor(*s.material, b.tinted);
        if (!program) continue;
        // Uniforms belong to a program, so the matrix is sent again after a switch. Both trackers
        // start null, which makes the first drawn batch bind its program whatever an earlier call
        // left behind.
        if (s.material != lastMaterial || program != lastProgram) {
            if (program == untinted_.get() || program == plain_.get())
                gl::UseProgram(program->glProgram()); // its only property is _MainTex, on unit 0
            else
                s.material->Apply(white);
            glUniformMatrix3fv(program->viewProjectionLocation(), 1, GL_FALSE, vp);
            lastMaterial = s.material;
            lastProgram = program;
        }
        gl::BindTexture(0, s.texture->glName());
        gl::SetBlend(opaque ? BlendMode::Opaque : s.blend);
        if (s.clip) {
            int box[4];
            ScissorFor(s.clipRect, box);
            gl::SetScissor(true, box[0], box[1], box[2], box[3]);
        } else {
            // Also lifts the scissor left by a clipped batch or by EndPass's depth clear.
            gl::SetScissor(false, 0, 0, 0, 0);
        }
        // The vertex range lets the driver fetch only this batch's vertices (a software rasteriser would
        // otherwise process the whole pass's buffer for every draw).
        glDrawRangeElements(GL_TRIANGLES, b.firstVertex, b.lastVertex, GLsizei(b.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(size_t(b.firstIndex) * sizeof(uint32_t)));
        // Adds up over both calls of a pre-pass; EndPass sets it to zero beforehand.
        ++lastPassDrawCalls_;
    }
}

void Batcher::EndPass() {
    if (!inPass_) return;
    inPass_ = false;
    lastPassDrawCalls_ = 0;
    ++frame_.passes;
    // An empty pass still counts in frame_.passes, with zero draw calls, and uploads nothing.
    if (batches_.empty()) return;

    const bool prepass = PrepassApplies();
    // Must come before the uploads, because it adds vertices, indices and depths.
    if (prepass) AppendOccluders();
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);
    frame_.vertices += int(vertices_.size());
    frame_.indices += int(indices_.size());

    // The list can be empty even when the pre-pass applies, if every core was dropped for a
    // translucent material colour.
    if (prepass && !prepassBatches_.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, depthVbo_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(depths_.size() * sizeof(float)), depths_.data(), GL_STREAM_DRAW);
        glEnableVertexAttribArray(3);
        // This pass's depths start from a clean depth buffer (inside its viewport only).
        gl::SetScissor(true, viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
        // glClear obeys the depth mask, so writing has to be on before the clear.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        DrawBatches(prepassBatches_, true);
        // The main draw tests against the cores but writes no depth. Triangles of one submission
        // share a depth, so with writes on, overlapping ones would reject each other.
        glDepthMask(GL_FALSE);
        DrawBatches(batches_, false);
        glDisable(GL_DEPTH_TEST);
        // Writing is turned back on so that later depth clears take effect.
        glDepthMask(GL_TRUE);
        glDisableVertexAttribArray(3);
    } else {
        DrawBatches(batches_, false);
    }
    frame_.drawCalls += lastPassDrawCalls_;
    glBindVertexArray(0);
}

} // namespace eng
