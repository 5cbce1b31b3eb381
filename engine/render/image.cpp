/*
 * Implements pixel storage and block copies for both formats. Block reads and writes share one
 * scheme: clip the block to the image, then walk the remaining rows with one pointer into the
 * image and one into the block. RGBA32 rows are copied whole because their bytes match Color32,
 * while RGB24 goes pixel by pixel to add or drop alpha. A Resize discards the contents, so
 * pointers from Row or data() should be fetched again afterwards.
 */
#include "engine/render/image.h"

#include <cstring>

#include "engine/base/log.h"

namespace eng {

static_assert(sizeof(Color32) == 4, "RGBA32 rows are copied as Color32 arrays");

namespace {
// End (exclusive) of a block starting at start with the given size, clipped to limit; no int overflow.
int ClipEnd(int start, int size, int limit) {
    // The sum is made in 64 bits: start 2147483600 with size 100 would overflow an int, but here
    // it is simply clipped to limit.
    return int(std::min<int64_t>(int64_t(start) + size, limit));
}
} // namespace

Image::Image(int width, int height, PixelFormat format) {
    Resize(width, height, format);
}

void Image::Resize(int width, int height, PixelFormat format) {
    // One bad dimension zeroes both, so Resize(5, 0) gives a 0x0 image.
    width_ = width > 0 && height > 0 ? width : 0;
    height_ = width > 0 && height > 0 ? height : 0;
    format_ = format;
    // assign() never gives back capacity, so a scratch image that shrinks and grows again keeps its storage.
    bytes_.assign(size_t(width_) * size_t(height_) * size_t(BytesPerPixel(format_)), 0);
}

Color32 Image::GetPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const uint8_t* p = Row(y) + size_t(x) * BytesPerPixel(format_);
    // RGB24 has no fourth byte; p[3] would belong to the next pixel or lie past the end.
    return {p[0], p[1], p[2], format_ == PixelFormat::RGBA32 ? p[3] : uint8_t(255)};
}

void Image::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = Row(y) + size_t(x) * BytesPerPixel(format_);
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    if (format_ == PixelFormat::RGBA32) p[3] = c.a;
}

std::vector<Color32> Image::GetPixels32() const {
    return GetPixels32(0, 0, width_, height_);
}

void Image::SetPixels32(const std::vector<Color32>& pixels) {
    SetPixels32(0, 0, width_, height_, pixels);
}

std::vector<Color32> Image::GetPixels32(int x, int y, int blockWidth, int blockHeight) const {
    if (blockWidth <= 0 || blockHeight <= 0) return {};
    std::vector<Color32> out(size_t(blockWidth) * size_t(blockHeight));
    // Only the part of the block inside the image is read; the rest stays clear.
    const int x0 = std::max(x, 0), x1 = ClipEnd(x, blockWidth, width_);
    const int y0 = std::max(y, 0), y1 = ClipEnd(y, blockHeight, height_);
    const int bpp = BytesPerPixel(format_);
    for (int iy = y0; iy < y1; ++iy) {
        const uint8_t* src = Row(iy) + size_t(x0) * bpp;
        // Skips the block columns left of the image: with x = -2 and a block 5 wide, image column
        // 0 lands in block column 2.
        Color32* dst = out.data() + size_t(iy - y) * blockWidth + (x0 - x);
        if (format_ == PixelFormat::RGBA32) {
            // A block wholly beside the image makes x1 - x0 negative, which would turn into a huge
            // size_t without the clamp. x = -10 with width 4 gives -6 - 0.
            std::memcpy(static_cast<void*>(dst), src, size_t(std::max(x1 - x0, 0)) * 4);
        } else {
            for (int ix = x0; ix < x1; ++ix, src += 3, ++dst)
                *dst = {src[0], src[1], src[2], 255};
        }
    }
    return out;
}

void Image::SetPixels32(int x, int y, int blockWidth, int blockHeight, const std::vector<Color32>& pixels) {
    if (blockWidth <= 0 || blockHeight <= 0) return;
    // The vector must cover the full block, even the parts that get clipped, because source rows
    // are blockWidth apart. Extra pixels are ignored.
    if (pixels.size() < size_t(blockWidth) * size_t(blockHeight)) {
        Log::Warning("Image::SetPixels32: %zu pixels given for a %dx%d block; nothing written", pixels.size(),
                     blockWidth, blockHeight);
        return;
    }
    const int x0 = std::max(x, 0), x1 = ClipEnd(x, blockWidth, width_);
    const int y0 = std::max(y, 0), y1 = ClipEnd(y, blockHeight, height_);
    const int bpp = BytesPerPixel(format_);
    for (int iy = y0; iy < y1; ++iy) {
        uint8_t* dst = Row(iy) + size_t(x0) * bpp;
        const Color32* src = pixels.data() + size_t(iy - y) * blockWidth + (x0 - x);
        if (format_ == PixelFormat::RGBA32) {
            std::memcpy(dst, src, size_t(std::max(x1 - x0, 0)) * 4);
        } else {
            for (int ix = x0; ix < x1; ++ix, dst += 3, ++src) {
                dst[0] = src->r;
                dst[1] = src->g;
                dst[2] = src->b;
            }
        }
    }
}

void Image::Fill(Color32 c) {
    if (empty()) return;
    const int bpp = BytesPerPixel(format_);
    const uint8_t px[4] = {c.r, c.g, c.b, c.a};
    // Fill the first row pixel by pixel, then copy it to the others.
    uint8_t* row0 = bytes_.data();
    // Copies bpp bytes of px, so RGB24 takes the first three and drops alpha.
    for (int x = 0; x < width_; ++x)
        std::memcpy(row0 + size_t(x) * bpp, px, bpp);
    for (int y = 1; y < height_; ++y)
        std::memcpy(Row(y), row0, stride());
}

} // namespace eng
