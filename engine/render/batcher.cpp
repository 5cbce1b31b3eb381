#include "engine/render/batcher.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/base/log.h"
#include "engine/render/gl_state.h"
#include "engine/render/sprite.h"

namespace eng {

Batcher::Batcher(GraphicsDevice& device) : device_(device) {
    GLuint vao = 0, buffers[2] = {0, 0};
    glGenVertexArrays(1, &vao);
    glGenBuffers(2, buffers);
    vao_ = vao;
    vbo_ = buffers[0];
    ibo_ = buffers[1];
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    vertices_.reserve(4096);
    indices_.reserve(6144);
    batches_.reserve(256);
    gl::CheckError("Batcher setup");
}

Batcher::~Batcher() {
    GLuint vao = vao_, buffers[2] = {vbo_, ibo_};
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(2, buffers);
}

void Batcher::BeginFrame() {
    frame_ = {};
}

void Batcher::BeginPass(const Affine2& viewProjection, int viewportX, int viewportY, int viewportWidth,
                        int viewportHeight) {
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
    inPass_ = true;
}

DrawState Batcher::Resolve(const DrawState& state) const {
    DrawState r = state;
    if (!r.material) r.material = device_.defaultMaterial().get();
    if (!r.texture)
        r.texture = r.material->mainTexture() ? r.material->mainTexture().get() : device_.whiteTexture().get();
    if (!r.clip) r.clipRect = {};
    return r;
}

void Batcher::AddBatch(const DrawState& resolved, uint32_t indexCount, uint32_t firstVertex) {
    uint32_t lastVertex = uint32_t(vertices_.size()) - 1;
    if (!batches_.empty() && batches_.back().state == resolved) {
        batches_.back().indexCount += indexCount;
        batches_.back().lastVertex = lastVertex;
        return;
    }
    batches_.push_back({resolved, uint32_t(indices_.size()) - indexCount, indexCount, firstVertex, lastVertex});
}

void Batcher::SubmitQuad(const DrawState& state, const Vertex (&corners)[4]) {
    if (!inPass_) return;
    uint32_t base = uint32_t(vertices_.size());
    vertices_.insert(vertices_.end(), corners, corners + 4);
    const uint32_t quad[6] = {base, base + 1, base + 2, base + 2, base + 3, base};
    indices_.insert(indices_.end(), quad, quad + 6);
    AddBatch(Resolve(state), 6, base);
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
    if (!inPass_) return;
    const SpriteMesh& mesh = sprite.mesh();
    if (sprite.meshType() != SpriteMeshType::Tight || state.blend == BlendMode::Opaque || !sprite.texture()) {
        SubmitQuad(state, t, sprite.bounds(), sprite.uvRect(), color);
        return;
    }
    if (mesh.empty()) return;
    // Texture coordinates from the texture's current size, as Sprite::uvRect.
    const Rect& px = sprite.rect();
    const float iw = 1.0f / float(sprite.texture()->width()), ih = 1.0f / float(sprite.texture()->height());
    uint32_t base = uint32_t(vertices_.size());
    for (Vec2 p : mesh.vertices)
        vertices_.push_back({t.Apply(sprite.MeshPointToLocal(p)), {(px.x + p.x) * iw, (px.y + p.y) * ih}, color});
    for (uint16_t i : mesh.indices)
        indices_.push_back(base + i);
    AddBatch(Resolve(state), uint32_t(mesh.indices.size()), base);
    ++frame_.meshes;
}

void Batcher::SubmitMesh(const DrawState& state, std::span<const Vertex> vertices, std::span<const uint16_t> indices) {
    if (!inPass_ || vertices.empty() || indices.size() < 3) return;
    size_t count = indices.size() - indices.size() % 3;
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
    AddBatch(Resolve(state), uint32_t(count), base);
    ++frame_.meshes;
}

void Batcher::ScissorFor(const Rect& clip, int out[4]) const {
    const Affine2& m = viewProjection_;
    Vec2 corners[4] = {m.Apply(clip.min()), m.Apply({clip.xMax(), clip.yMin()}), m.Apply(clip.max()),
                       m.Apply({clip.xMin(), clip.yMax()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    auto px = [&](float ndc) { return int(std::lround(viewport_[0] + (ndc + 1.0f) * 0.5f * viewport_[2])); };
    auto py = [&](float ndc) { return int(std::lround(viewport_[1] + (ndc + 1.0f) * 0.5f * viewport_[3])); };
    int ix0 = px(x0), ix1 = px(x1), iy0 = py(y0), iy1 = py(y1);
    out[0] = ix0;
    out[1] = iy0;
    out[2] = std::max(0, ix1 - ix0);
    out[3] = std::max(0, iy1 - iy0);
}

void Batcher::EndPass() {
    if (!inPass_) return;
    inPass_ = false;
    lastPassDrawCalls_ = 0;
    ++frame_.passes;
    if (batches_.empty()) return;

    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);
    frame_.vertices += int(vertices_.size());
    frame_.indices += int(indices_.size());

    const float vp[9] = {viewProjection_.a,  viewProjection_.b,  0, viewProjection_.c, viewProjection_.d, 0,
                         viewProjection_.tx, viewProjection_.ty, 1};
    const GLuint white = device_.whiteTexture()->glName();
    const Material* lastMaterial = nullptr;
    for (const Batch& b : batches_) {
        const DrawState& s = b.state;
        if (s.material != lastMaterial) {
            s.material->Apply(white);
            const Shader* shader = s.material->shader().get();
            if (shader) glUniformMatrix3fv(shader->viewProjectionLocation(), 1, GL_FALSE, vp);
            lastMaterial = s.material;
        }
        if (!s.material->shader()) continue;
        gl::BindTexture(0, s.texture->glName());
        gl::SetBlend(s.blend);
        if (s.clip) {
            int box[4];
            ScissorFor(s.clipRect, box);
            gl::SetScissor(true, box[0], box[1], box[2], box[3]);
        } else {
            gl::SetScissor(false, 0, 0, 0, 0);
        }
        // The vertex range lets the driver fetch only this batch's vertices (a software rasteriser would
        // otherwise process the whole pass's buffer for every draw).
        glDrawRangeElements(GL_TRIANGLES, b.firstVertex, b.lastVertex, GLsizei(b.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(size_t(b.firstIndex) * sizeof(uint32_t)));
        ++lastPassDrawCalls_;
    }
    frame_.drawCalls += lastPassDrawCalls_;
    glBindVertexArray(0);
}

} // namespace eng
