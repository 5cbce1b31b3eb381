#pragma once
// RenderTarget: an off-screen framebuffer a camera (or any pass) draws into: a colour texture, RGBA 8 bits
// per channel, plus an optional 24-bit depth buffer. Its colour texture can be drawn like any other texture
// (a photo preview, a capture shown on screen). ReadPixels copies a rectangle back into an eng::Image with
// rows from the bottom, as everywhere else in the engine.
//
//     auto target = eng::RenderTarget::Create(1920, 1080);
//     target->Bind();                        // viewport = the whole target
//     ... clear and draw ...
//     eng::Image shot(0, 0, eng::PixelFormat::RGB24);
//     target->ReadPixels(0, 0, 1920, 1080, shot);   // shot becomes 1920 x 1080 RGB24
#include <cstdint>
#include <memory>

#include "engine/base/math.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace eng {

class RenderTarget {
    struct Key {};

public:
    /// nullptr (and one log line) for a size the GPU cannot hold.
    static std::shared_ptr<RenderTarget> Create(int width, int height, bool depth = false);

    explicit RenderTarget(Key) {}
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// New size, contents transparent black; false (target unchanged) for a bad size.
    bool Resize(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool hasDepth() const { return depth_ != 0; }
    const std::shared_ptr<Texture>& colorTexture() const { return color_; }

    /// Makes this the framebuffer drawn into, with the viewport covering it.
    void Bind();

    /// Copies the rectangle (x, y from the bottom-left, in pixels) into out, which is resized to w x h and
    /// keeps its pixel format (RGB24 drops alpha). The rectangle is clipped to the target; pixels outside it
    /// read as transparent black. False (out untouched) for an empty rectangle.
    bool ReadPixels(int x, int y, int w, int h, Image& out);
    /// The same into a new RGBA32 image (empty on failure).
    Image ReadPixels(int x, int y, int w, int h);
    Image ReadPixels(const Rect& r) {
        return ReadPixels(int(std::floor(r.x)), int(std::floor(r.y)), int(std::lround(r.width)),
                          int(std::lround(r.height)));
    }

    uint32_t glFramebuffer() const { return framebuffer_; }

private:
    bool Attach();

    uint32_t framebuffer_ = 0;
    uint32_t depth_ = 0;
    bool wantDepth_ = false;
    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<Texture> color_;
};

/// Reads a rectangle of the framebuffer bound now (a RenderTarget or the screen) of size fbWidth x fbHeight;
/// the rules of RenderTarget::ReadPixels.
bool ReadFramebufferPixels(int fbWidth, int fbHeight, int x, int y, int w, int h, Image& out);

} // namespace eng
