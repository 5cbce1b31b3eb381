#pragma once
// A 1024 x 1024 RGBA test picture in the look of the game's art: flat-filled rounded shapes with dark
// anti-aliased outlines, soft vertical and radial shading, a dotted pattern and a transparent background.
// Deterministic, so every run compresses the same pixels.
#include <algorithm>
#include <cmath>

#include "engine/render/image.h"

namespace bench_png {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// Porter-Duff "over" of a colour with coverage onto a premultiplied-free RGBA float pixel.
inline void Over(Rgba& dst, Rgba src, float coverage) {
    const float a = src.a * coverage;
    const float outA = a + dst.a * (1 - a);
    if (outA <= 0) return;
    dst.r = (src.r * a + dst.r * dst.a * (1 - a)) / outA;
    dst.g = (src.g * a + dst.g * dst.a * (1 - a)) / outA;
    dst.b = (src.b * a + dst.b * dst.a * (1 - a)) / outA;
    dst.a = outA;
}

// Signed distance to a rounded rectangle centred at (cx, cy) with half sizes (hx, hy) and corner radius r.
inline float RoundedRect(float x, float y, float cx, float cy, float hx, float hy, float r) {
    const float qx = std::fabs(x - cx) - hx + r, qy = std::fabs(y - cy) - hy + r;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

inline float Circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

// Approximate signed distance to an axis-aligned ellipse.
inline float Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
    const float k = std::hypot((x - cx) / rx, (y - cy) / ry);
    return (k - 1) * std::min(rx, ry);
}

inline float Coverage(float d) {
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// Fills a shape given its distance d, shading its colour by shade (1 = flat), and draws a 6 px outline.
inline void Shape(Rgba& px, float d, Rgba fill, float shade) {
    const Rgba ink{0.18f, 0.12f, 0.16f, 1};
    Rgba c{fill.r * shade, fill.g * shade, fill.b * shade, fill.a};
    Over(px, c, Coverage(d));
    Over(px, ink, Coverage(std::fabs(d) - 3.0f));
}

inline eng::Image MakeCartoonImage(int size = 1024) {
    eng::Image image(size, size, eng::PixelFormat::RGBA32);
    const float s = size / 1024.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float fx = x / s, fy = y / s;
            Rgba px;
            // A dress: body with soft vertical shading, sleeves, collar, buttons, a dotted skirt band.
            const float v = 0.85f + 0.15f * (fy / 1024.0f);
            Shape(px, RoundedRect(fx, fy, 512, 430, 250, 330, 90), {0.95f, 0.55f, 0.62f, 1}, v);
            Shape(px, Ellipse(fx, fy, 230, 640, 110, 170), {0.55f, 0.75f, 0.95f, 1}, v);
            Shape(px, Ellipse(fx, fy, 794, 640, 110, 170), {0.55f, 0.75f, 0.95f, 1}, v);
            Shape(px, Ellipse(fx, fy, 512, 760, 170, 70), {1.0f, 0.96f, 0.85f, 1}, 1);
            for (int i = 0; i < 4; ++i)
                Shape(px, Circle(fx, fy, 512, 660 - i * 90.0f, 22), {0.98f, 0.85f, 0.3f, 1}, 1);
            const float band = RoundedRect(fx, fy, 512, 190, 250, 80, 30);
            Shape(px, band, {0.45f, 0.8f, 0.55f, 1}, v);
            if (band < -4) {
                const float dx = std::fmod(fx, 48.0f) - 24, dy = std::fmod(fy, 48.0f) - 24;
                Over(px, {1, 1, 1, 1}, Coverage(std::hypot(dx, dy) - 9));
            }
            // A soft radial highlight on the body.
            const float glow = std::max(0.0f, 1 - std::hypot(fx - 420, fy - 560) / 220.0f);
            if (RoundedRect(fx, fy, 512, 430, 250, 330, 90) < -3) Over(px, {1, 1, 1, 1}, 0.35f * glow * glow);
            // A star-like badge with a gradient.
            const float badge = Circle(fx, fy, 860, 160, 90 + 12 * std::sin(5 * std::atan2(fy - 160, fx - 860)));
            Shape(px, badge, {0.6f + 0.3f * (fy - 70) / 180.0f, 0.45f, 0.9f, 1}, 1);
            auto q = [](float c) { return uint8_t(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); };
            image.SetPixel32(x, y, {q(px.r), q(px.g), q(px.b), q(px.a)});
        }
    }
    return image;
}

} // namespace bench_png
