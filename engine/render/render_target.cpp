/*
 * Builds, resizes and reads back off-screen framebuffers, binding them through the gl helpers that
 * keep track of the current one. Create and Resize both finish in Attach, which connects the
 * colour texture and optional depth buffer and checks the result. Bind leaves the target current,
 * whereas Attach and ReadPixels put the previous framebuffer back. The reading itself is done by a
 * free function that works on whatever is bound.
 */
#include "engine/render/render_target.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/gl_state.h"

namespace eng {

std::shared_ptr<RenderTarget> RenderTarget::Create(int width, int height, bool depth) {
    auto color = Texture::Create(width, height, PixelFormat::RGBA32);
    if (!color) return nullptr;
    auto target = std::make_shared<RenderTarget>(Key{});
    target->color_ = std::move(color);
    target->width_ = width;
    target->height_ = height;
    target->wantDepth_ = depth;
    GLuint fb = 0;
    glGenFramebuffers(1, &fb);
    // Stored before Attach, so that if it fails the destructor frees the GL names.
    target->framebuffer_ = fb;
    if (!target->Attach()) return nullptr;
    return target;
}

RenderTarget::~RenderTarget() {
    GLuint fb = framebuffer_, depth = depth_;
    if (fb != 0) {
        if (gl::BoundFramebuffer() == fb) gl::BindFramebuffer(0);
        // GL may hand a deleted name out again, so the tracked state must drop it first.
        gl::ForgetFramebuffer(fb);
        glDeleteFramebuffers(1, &fb);
    }
    if (depth != 0) glDeleteRenderbuffers(1, &depth);
}

bool RenderTarget::Attach() {
    GLuint previous = gl::BoundFramebuffer();
    gl::BindFramebuffer(framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_->glName(), 0);
    if (wantDepth_) {
        // The renderbuffer is generated once; later calls only give it new storage at the current
        // size.
        if (depth_ == 0) {
            GLuint rb = 0;
            glGenRenderbuffers(1, &rb);
            depth_ = rb;
        }
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Restored before the status is judged, so both outcomes leave the caller's binding alone.
    gl::BindFramebuffer(previous);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("RenderTarget: framebuffer %d x %d incomplete (0x%x)", width_, height_, status);
        return false;
    }
    return gl::CheckError("RenderTarget attach");
}

bool RenderTarget::Resize(int width, int height) {
    // An unchanged size keeps the contents.
    if (width == width_ && height == height_) return true;
    if (!color_->Resize(width, height)) return false;
    // Set before Attach, which sizes the depth storage from these fields.
    width_ = width;
    height_ = height;
    return Attach();
}

void RenderTarget::Bind() {
    gl::BindFramebuffer(framebuffer_);
    gl::SetViewport(0, 0, width_, height_);
}

bool RenderTarget::ReadPixels(int x, int y, int w, int h, Image& out) {
    GLuint previous = gl::BoundFramebuffer();
    gl::BindFramebuffer(framebuffer_);
    bool ok = ReadFramebufferPixels(width_, height_, x, y, w, h, out);
    gl::BindFramebuffer(previous);
    return ok;
}

Image RenderTarget::ReadPixels(int x, int y, int w, int h) {
    Image out;
    if (!ReadPixels(x, y, w, h, out)) return {};
    return out;
}

bool ReadFramebufferPixels(int fbWidth, int fbHeight, int x, int y, int w, int h, Image& out) {
    // Checked before out is touched, so a refused rectangle leaves it as it was.
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) {
        Log::Error("ReadPixels: bad rectangle %d x %d", w, h);
        return false;
    }
    out.Resize(w, h, out.format());
    // The part of the rectangle inside the framebuffer; the rest stays transparent black.
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    // With a framebuffer 100 wide, x = -10 and w = 50 give x0 = 0 and x1 = 40, so 40 columns are
    // read.
    int x1 = std::min(x + w, fbWidth), y1 = std::min(y + h, fbHeight);
    // A rectangle wholly outside counts as success, with out already resized.
    if (x1 <= x0 || y1 <= y0) return true;
    int cw = x1 - x0, ch = y1 - y0;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    bool whole = cw == w && ch == h;
    // GL can write straight into the image only when nothing was clipped and the layouts match.
    if (whole && out.format() == PixelFormat::RGBA32) {
        glReadPixels(x0, y0, cw, ch, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
        return gl::CheckError("glReadPixels");
    }
    // GLES guarantees only RGBA reads: read RGBA rows, then place (and drop alpha) row by row.
    thread_local std::vector<uint8_t> rgba;
    rgba.resize(size_t(cw) * ch * 4);
    glReadPixels(x0, y0, cw, ch, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (!gl::CheckError("glReadPixels")) return false;
    int bpp = BytesPerPixel(out.format());
    for (int row = 0; row < ch; ++row) {
        const uint8_t* src = rgba.data() + size_t(row) * cw * 4;
        // Skips the clipped rows and columns: x = -10, y = -5 and w = 50 put the first pixel at 5
        // * 50 + 10 = 260 pixels into the image.
        uint8_t* dst = out.data() + (size_t(y0 - y + row) * w + (x0 - x)) * bpp;
        if (bpp == 4) {
            std::memcpy(dst, src, size_t(cw) * 4);
        } else {
            for (int i = 0; i < cw; ++i) {
                dst[i * 3 + 0] = src[i * 4 + 0];
                dst[i * 3 + 1] = src[i * 4 + 1];
                dst[i * 3 + 2] = src[i * 4 + 2];
            }
        }
    }
    return true;
}

} // namespace eng
