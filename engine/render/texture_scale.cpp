/*
 * Resamples an image by blending four source pixels for each target pixel, first along x in two
 * neighbouring rows, then along y between the results. The output is gathered in a separate buffer
 * and copied back at the end, because the image is both source and destination.
 */
#include "engine/render/texture_scale.h"

#include <cmath>
#include <cstring>

#include "engine/base/log.h"

namespace eng {

void BilinearScale(Image& image, int newWidth, int newHeight) {
    if (newWidth <= 0 || newHeight <= 0) {
        Log::Warning("BilinearScale: target size %dx%d rejected", newWidth, newHeight);
        return;
    }
    if (image.empty()) {
        Log::Warning("BilinearScale: empty source image");
        return;
    }
    const int w = image.width(), h = image.height();
    const int bpp = BytesPerPixel(image.format());
    // A source 5 wide scaled to 8 steps by 4 / 8 = 0.5, so the last target pixel samples at 7 *
    // 0.5 = 3.5. A source 1 wide steps by 0 and repeats its only column.
    const float ratioX = float(w - 1) / float(newWidth);
    const float ratioY = float(h - 1) / float(newHeight);

    std::vector<uint8_t> scaled(size_t(newWidth) * size_t(newHeight) * size_t(bpp));
    const uint8_t* src = image.data();
    const size_t stride = image.stride();
    auto channel = [](uint8_t v) { return float(v) / 255.0f; };
    for (int y = 0; y < newHeight; ++y) {
        const float fy = float(y) * ratioY;
        const int y0 = std::min(int(std::floor(fy)), h - 1);
        // In a one-row source this falls back to row 0, so the read stays inside the image.
        const int y1 = std::min(y0 + 1, h - 1);
        const float ty = fy - float(y0);
        const uint8_t* row0 = src + size_t(y0) * stride;
        const uint8_t* row1 = src + size_t(y1) * stride;
        uint8_t* out = scaled.data() + size_t(y) * size_t(newWidth) * bpp;
        for (int x = 0; x < newWidth; ++x, out += bpp) {
            const float fx = float(x) * ratioX;
            const int x0 = std::min(int(std::floor(fx)), w - 1);
            const int x1 = std::min(x0 + 1, w - 1);
            const float tx = fx - float(x0);
            for (int c = 0; c < bpp; ++c) {
                const float bottom =
                    Mathf::LerpUnclamped(channel(row0[size_t(x0) * bpp + c]), channel(row0[size_t(x1) * bpp + c]), tx);
                const float top =
                    Mathf::LerpUnclamped(channel(row1[size_t(x0) * bpp + c]), channel(row1[size_t(x1) * bpp + c]), tx);
                // Same 8-bit rounding as Color32::From.
                out[c] = uint8_t(std::lround(Mathf::Clamp01(Mathf::LerpUnclamped(bottom, top, ty)) * 255.0f));
            }
        }
    }
    // Resizing may replace the pixel buffer, so src and the row pointers must not be used from
    // here on. The single copy relies on the resized rows being as tightly packed as those in
    // scaled.
    image.Resize(newWidth, newHeight);
    std::memcpy(image.data(), scaled.data(), scaled.size());
}

} // namespace eng
