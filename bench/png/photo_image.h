#pragma once
// A 1024 x 1024 RGB test picture in the look of a photo taken in the game's photo studio: a smooth
// backdrop gradient, soft-edged out-of-focus light blobs, a figure with skin-like shading and fine fabric
// texture, and sensor-like noise of a few levels on every pixel, so that neighbouring pixels almost never
// repeat (the hard case for PNG's filters and deflate, unlike the flat cartoon picture). Deterministic.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/image.h"

namespace bench_png {

inline eng::Image MakePhotoImage(int size = 1024) {
    eng::Image image(size, size, eng::PixelFormat::RGB24);
    uint32_t noise = 0x9e3779b9u;
    auto next = [&noise] { // xorshift32: a cheap, repeatable sensor noise
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        return int(noise % 9) - 4;
    };
    const float s = 1024.0f / float(size);
    struct Blob {
        float x, y, r, red, green, blue;
    };
    const Blob blobs[] = {{180, 820, 140, 1.0f, 0.85f, 0.6f},
                          {820, 760, 180, 0.6f, 0.8f, 1.0f},
                          {640, 900, 90, 1.0f, 0.7f, 0.8f},
                          {120, 300, 120, 0.8f, 1.0f, 0.7f}};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float fx = x * s, fy = y * s;
            float r = 0.35f + 0.3f * fy / 1024, g = 0.3f + 0.2f * fx / 1024, b = 0.5f + 0.25f * (1 - fy / 1024);
            for (const Blob& o : blobs) {
                const float d = std::hypot(fx - o.x, fy - o.y) / o.r, w = 0.35f * std::exp(-d * d * 2);
                r += w * o.red, g += w * o.green, b += w * o.blue;
            }
            // The figure: an ellipse of skin-toned shading, a dress with a woven texture below it.
            const float head = std::hypot((fx - 512) / 110, (fy - 700) / 140);
            if (head < 1) {
                const float shade = 0.75f + 0.25f * std::sqrt(1 - head * head);
                r = 0.95f * shade, g = 0.75f * shade, b = 0.62f * shade;
            }
            const float dress = std::max(std::abs(fx - 512) / (200 + 0.3f * (560 - fy)), (560 - fy) / 460);
            if (fy < 560 && dress < 1) {
                const float weave = 0.06f * std::sin(fx * 0.9f) * std::sin(fy * 0.7f);
                const float fold = 0.12f * std::sin(fx * 0.03f + fy * 0.01f);
                r = 0.8f + weave + fold, g = 0.3f + weave + fold * 0.5f, b = 0.4f + weave;
            }
            auto q = [&](float c) { return uint8_t(std::clamp(int(std::lround(c * 255)) + next(), 0, 255)); };
            image.SetPixel32(x, y, {q(r), q(g), q(b), 255});
        }
    }
    return image;
}

} // namespace bench_png
