#pragma once
// PixelReadback: reads a rectangle of a render target back to the CPU without stalling the frame. Start
// copies the pixels into a GPU pixel buffer and sets a fence; the copy runs while the frame goes on, and a
// later frame collects the pixels (Ready tells whether the GPU has finished; Collect waits only if it has
// not). One readback object is reused for any number of reads.
//
//     eng::PixelReadback readback;
//     readback.Start(*target, x, y, w, h);      // this frame: the read is queued on the GPU
//     co_await eng::NextFrame{};
//     eng::Image pixels;
//     readback.Collect(pixels);                 // next frame: RGBA32, w x h, rows from the bottom
//
// As RenderTarget::ReadPixels, the rectangle is clipped to the target and pixels outside it read as
// transparent black. ReadTexturePixels reads a whole texture back (synchronously), for textures whose CPU
// copy was not kept (a garment's pieces).
#include <cstdint>

#include "engine/render/image.h"

namespace eng {

class RenderTarget;
class Texture;

class PixelReadback {
public:
    PixelReadback() = default;
    ~PixelReadback();
    PixelReadback(const PixelReadback&) = delete;
    PixelReadback& operator=(const PixelReadback&) = delete;

    /// Queues the read of (x, y, w, h) of the target; false (and one log line) for an empty rectangle. A read
    /// not collected yet is dropped.
    bool Start(RenderTarget& target, int x, int y, int w, int h);
    /// Whether a read is queued and not collected yet.
    bool pending() const { return pending_; }
    /// Whether the GPU has finished the queued read (Collect will not wait).
    bool Ready();
    /// The pixels of the queued read into out (RGBA32, w x h); waits for the GPU if it has not finished.
    /// False when nothing was queued.
    bool Collect(Image& out);

private:
    void ReleaseFence();

    uint32_t buffer_ = 0;
    size_t bufferBytes_ = 0;
    void* fence_ = nullptr;
    bool pending_ = false;
    int width_ = 0, height_ = 0;
    /// The part of the rectangle inside the target, relative to the rectangle.
    int insideX_ = 0, insideY_ = 0, insideW_ = 0, insideH_ = 0;
};

/// The texture's pixels into out (its size, RGBA32); false (and one log line) when it cannot be read.
bool ReadTexturePixels(const Texture& texture, Image& out);

} // namespace eng
