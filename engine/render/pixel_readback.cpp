/*
 * Copies pixels from the GPU to an Image, either in steps that let the caller carry on meanwhile
 * or in one call for a texture. Start() queues a copy into a pixel buffer with a fence behind it,
 * Ready() polls the fence, and Collect() waits if needed and moves the bytes into the image. One
 * readback is pending at a time, and the buffer is kept for the next. ReadTexturePixels() instead
 * reads through a temporary framebuffer.
 */
#include "engine/render/pixel_readback.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/gl_state.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"

#ifdef __EMSCRIPTEN__
// WebGL 2's copy of a buffer's bytes (Emscripten offers it under the GL name).
extern "C" void glGetBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, void* data);
#endif

namespace eng {

PixelReadback::~PixelReadback() {
    ReleaseFence();
    if (buffer_ != 0) {
        GLuint b = buffer_;
        glDeleteBuffers(1, &b);
    }
}

void PixelReadback::ReleaseFence() {
    if (fence_) glDeleteSync(static_cast<GLsync>(fence_));
    fence_ = nullptr;
}

bool PixelReadback::Start(RenderTarget& target, int x, int y, int w, int h) {
    // A bad size is refused before anything changes, so an earlier pending readback survives it; a
    // valid Start() replaces that readback.
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) {
        Log::Error("PixelReadback: bad rectangle %d x %d", w, h);
        return false;
    }
    ReleaseFence();
    width_ = w, height_ = h;
    // Clips to the target and remembers where the clipped part sits in the request. With x = -10,
    // w = 100 and a target 64 wide, x0 = 0, x1 = 64, insideX_ = 10 and insideW_ = 64.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, target.width()), y1 = std::min(y + h, target.height());
    insideX_ = x0 - x, insideY_ = y0 - y;
    insideW_ = std::max(0, x1 - x0), insideH_ = std::max(0, y1 - y0);
    pending_ = true;
    // Entirely outside the target: no fence exists, so Ready() is true at once and Collect()
    // returns a zeroed image.
    if (insideW_ == 0 || insideH_ == 0) return true;

    const size_t bytes = size_t(insideW_) * size_t(insideH_) * 4;
    if (buffer_ == 0) {
        GLuint b = 0;
        glGenBuffers(1, &b);
        buffer_ = b;
    }
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer_);
    // The storage only ever grows, so repeated readbacks of the same size or smaller reuse it.
    if (bytes > bufferBytes_) {
        glBufferData(GL_PIXEL_PACK_BUFFER, GLsizeiptr(bytes), nullptr, GL_STREAM_READ);
        bufferBytes_ = bytes;
    }
    const GLuint previous = gl::BoundFramebuffer();
    gl::BindFramebuffer(target.glFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // With a pack buffer bound, the null pointer means offset 0 in that buffer, and the call need
    // not wait for the pixels.
    glReadPixels(x0, y0, insideW_, insideH_, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    fence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Ready() polls without a flush flag, so the fence must be sent to the GPU here or it might
    // never signal.
    glFlush();
    gl::BindFramebuffer(previous);
    // Left bound, it would make later glReadPixels calls treat their memory pointers as buffer
    // offsets.
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    if (!gl::CheckError("PixelReadback start")) {
        pending_ = false;
        return false;
    }
    return true;
}

bool PixelReadback::Ready() {
    if (!pending_) return false;
    if (!fence_) return true;
    // A zero timeout makes this a poll that does not block.
    const GLenum state = glClientWaitSync(static_cast<GLsync>(fence_), 0, 0);
    return state == GL_ALREADY_SIGNALED || state == GL_CONDITION_SATISFIED;
}

bool PixelReadback::Collect(Image& out) {
    if (!pending_) return false;
    // Each successful Start() can be collected once; a second call returns false.
    pending_ = false;
    out.Resize(width_, height_, PixelFormat::RGBA32);
    std::fill(out.bytes().begin(), out.bytes().end(), uint8_t{0});
    if (insideW_ == 0 || insideH_ == 0) return true;
    if (fence_) {
        constexpr GLuint64 kSecond = 1000000000ull;
        // Reached without waiting for Ready(), this blocks for at most one second.
        glClientWaitSync(static_cast<GLsync>(fence_), GL_SYNC_FLUSH_COMMANDS_BIT, kSecond);
        ReleaseFence();
    }
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer_);
    const size_t rowBytes = size_t(insideW_) * 4;
#ifdef __EMSCRIPTEN__
    // WebGL 2 maps no buffer for reading; it copies the buffer's bytes out instead.
    std::vector<uint8_t> copy(rowBytes * size_t(insideH_));
    glGetBufferSubData(GL_PIXEL_PACK_BUFFER, 0, GLsizeiptr(copy.size()), copy.data());
    const void* mapped = copy.data();
#else
    const void* mapped =
        glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, GLsizeiptr(rowBytes * size_t(insideH_)), GL_MAP_READ_BIT);
#endif
    bool ok = mapped != nullptr;
    if (ok) {
        const auto* src = static_cast<const uint8_t*>(mapped);
        // Buffer rows are tightly packed, while image rows start at the clipped offset: insideX_ =
        // 10 skips 40 bytes. Pixels outside the target stay zero.
        for (int row = 0; row < insideH_; ++row)
            std::memcpy(out.Row(insideY_ + row) + size_t(insideX_) * 4, src + size_t(row) * rowBytes, rowBytes);
#ifndef __EMSCRIPTEN__
        // GL refuses to read pixels into a buffer that is still mapped, so the next Start()
        // depends on this.
        glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
#endif
    } else {
        Log::Error("PixelReadback: the pixel buffer cannot be mapped");
    }
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    return ok && gl::CheckError("PixelReadback collect");
}

bool ReadTexturePixels(const Texture& texture, Image& out) {
    if (texture.glName() == 0 || texture.width() <= 0 || texture.height() <= 0) {
        Log::Error("ReadTexturePixels: no texture");
        return false;
    }
    GLuint fb = 0;
    glGenFramebuffers(1, &fb);
    const GLuint previous = gl::BoundFramebuffer();
    gl::BindFramebuffer(fb);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.glName(), 0);
    // Fails for texture formats that cannot be rendered to.
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (ok) {
        out.Resize(texture.width(), texture.height(), PixelFormat::RGBA32);
        ok = ReadFramebufferPixels(texture.width(), texture.height(), 0, 0, texture.width(), texture.height(), out);
    } else {
        Log::Error("ReadTexturePixels: texture %s cannot be read back", texture.name.c_str());
    }
    gl::BindFramebuffer(previous);
    // GL may reuse the deleted name for a new framebuffer, and a cache still holding it would skip
    // that bind.
    gl::ForgetFramebuffer(fb);
    glDeleteFramebuffers(1, &fb);
    return ok;
}

} // namespace eng
