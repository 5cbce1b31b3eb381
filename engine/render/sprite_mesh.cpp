#include "engine/render/sprite_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/base/log.h"

namespace eng {

namespace {

struct PointI {
    int64_t x = 0, y = 0;
    bool operator<(const PointI& o) const { return x < o.x || (x == o.x && y < o.y); }
    bool operator==(const PointI&) const = default;
};

struct PointD {
    double x = 0, y = 0;
};

int64_t Cross(const PointI& o, const PointI& a, const PointI& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double Cross(PointD a, PointD b) {
    return a.x * b.y - a.y * b.x;
}

PointD Sub(PointD a, PointD b) {
    return {a.x - b.x, a.y - b.y};
}

/// Andrew's monotone chain: the convex hull counter-clockwise, without collinear points.
std::vector<PointI> ConvexHull(std::vector<PointI> points) {
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;
    std::vector<PointI> hull(points.size() * 2);
    size_t k = 0;
    for (const PointI& p : points) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

/// Removes edges until at most maxVertices corners remain: an edge b-c goes by extending its two neighbour
/// edges a-b and c-d until they meet, so the polygon only grows. Each step takes the edge whose removal
/// adds the least area, among those whose new corner stays inside the rectangle [0, w] x [0, h].
void Simplify(std::vector<PointD>& poly, size_t maxVertices, double w, double h) {
    constexpr double kInside = 1e-9;
    while (poly.size() > maxVertices) {
        const size_t n = poly.size();
        double bestArea = std::numeric_limits<double>::infinity();
        size_t best = n;
        PointD bestCorner{};
        for (size_t i = 0; i < n; ++i) {
            PointD a = poly[(i + n - 1) % n], b = poly[i], c = poly[(i + 1) % n], d = poly[(i + 2) % n];
            PointD d1 = Sub(b, a), d2 = Sub(d, c);
            double den = Cross(d1, d2);
            if (den <= 1e-12) continue; // the neighbour edges are parallel or open away from each other
            double t = Cross(Sub(c, a), d2) / den;
            PointD q{a.x + d1.x * t, a.y + d1.y * t};
            if (q.x < -kInside || q.y < -kInside || q.x > w + kInside || q.y > h + kInside) continue;
            double added = 0.5 * std::abs(Cross(Sub(c, b), Sub(q, b)));
            if (added < bestArea) bestArea = added, best = i, bestCorner = q;
        }
        if (best == n) return;
        bestCorner.x = std::clamp(bestCorner.x, 0.0, w);
        bestCorner.y = std::clamp(bestCorner.y, 0.0, h);
        poly[best] = bestCorner;
        poly.erase(poly.begin() + long((best + 1) % n));
    }
}

SpriteMesh FromPolygon(const std::vector<PointD>& poly) {
    SpriteMesh mesh;
    mesh.vertices.reserve(poly.size());
    for (const PointD& p : poly)
        mesh.vertices.push_back({float(p.x), float(p.y)});
    for (size_t i = 1; i + 1 < poly.size(); ++i) {
        mesh.indices.push_back(0);
        mesh.indices.push_back(uint16_t(i));
        mesh.indices.push_back(uint16_t(i + 1));
    }
    return mesh;
}

/// The largest rectangle of pixels with alpha 255 (histogram method, one pass over the rows), turned into
/// the part of the sprite where bilinear filtering reads only those pixels: from the centre of its first
/// pixel to the centre of its last, less a quarter pixel of safety for rounding in the rasteriser. It stays
/// off the rectangle's edges even where they are opaque: what filtering reads past them depends on the
/// texture (a neighbour in a sheet, the other side of a repeating texture).
Rect OpaqueCore(const Image& image, int x0, int y0, int w, int h) {
    if (image.format() != PixelFormat::RGBA32) return {0, 0, float(w), float(h)};
    std::vector<int> run(size_t(w) + 1, 0); // opaque pixels ending at this row, per column; a 0 sentinel
    std::vector<int> stack;
    stack.reserve(size_t(w) + 1);
    long bestArea = 0;
    int bx0 = 0, by0 = 0, bx1 = -1, by1 = -1; // inclusive pixel bounds
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = image.Row(y0 + y) + size_t(x0) * 4;
        for (int x = 0; x < w; ++x)
            run[size_t(x)] = row[size_t(x) * 4 + 3] == 255 ? run[size_t(x)] + 1 : 0;
        stack.clear();
        for (int x = 0; x <= w; ++x) {
            while (!stack.empty() && run[size_t(stack.back())] >= run[size_t(x)]) {
                int height = run[size_t(stack.back())];
                stack.pop_back();
                int left = stack.empty() ? 0 : stack.back() + 1;
                long area = long(height) * (x - left);
                if (height > 0 && area > bestArea) {
                    bestArea = area;
                    bx0 = left, bx1 = x - 1, by1 = y, by0 = y - height + 1;
                }
            }
            stack.push_back(x);
        }
    }
    if (bestArea == 0) return {};
    constexpr float kSafety = 0.25f;
    float left = bx0 + 0.5f + kSafety, right = bx1 + 0.5f - kSafety;
    float bottom = by0 + 0.5f + kSafety, top = by1 + 0.5f - kSafety;
    if (right - left < 8.0f || top - bottom < 8.0f) return {};
    return Rect::MinMax(left, bottom, right, top);
}

} // namespace

float SpriteMesh::Area() const {
    double twice = 0;
    for (size_t i = 0, n = vertices.size(); i < n; ++i) {
        Vec2 a = vertices[i], b = vertices[(i + 1) % n];
        twice += double(a.x) * b.y - double(b.x) * a.y;
    }
    return float(twice * 0.5);
}

bool SpriteMesh::Contains(Vec2 p, float tolerance) const {
    const size_t n = vertices.size();
    if (n < 3) return false;
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = vertices[i], b = vertices[(i + 1) % n];
        Vec2 edge = b - a;
        float length = edge.Length();
        if (length <= 0) continue;
        // Signed distance to the left of the edge (inside, for a counter-clockwise polygon).
        if (Vec2::Cross(edge, p - a) / length < -tolerance) return false;
    }
    return true;
}

SpriteMesh BuildTightSpriteMesh(const Image& image, const Rect& rect, int maxVertices) {
    const int x0 = int(std::lround(rect.x)), y0 = int(std::lround(rect.y));
    const int w = int(std::lround(rect.width)), h = int(std::lround(rect.height));
    if (w <= 0 || h <= 0) return {};
    const std::vector<PointD> whole = {{0, 0}, {double(w), 0}, {double(w), double(h)}, {0, double(h)}};
    if (x0 < 0 || y0 < 0 || x0 + w > image.width() || y0 + h > image.height()) {
        Log::Error("Sprite mesh: rectangle %d,%d %dx%d outside its %dx%d image; using the whole rectangle", x0, y0, w,
                   h, image.width(), image.height());
        return FromPolygon(whole);
    }
    if (image.format() != PixelFormat::RGBA32) {
        SpriteMesh mesh = FromPolygon(whole);
        mesh.opaqueRect = OpaqueCore(image, x0, y0, w, h);
        return mesh;
    }

    // Corners of every row's span of visible pixels, widened by half a pixel on each side (where bilinear
    // filtering still reads them), in half-pixel units so the hull is exact.
    std::vector<PointI> points;
    points.reserve(size_t(h) * 4);
    const int64_t w2 = int64_t(w) * 2, h2 = int64_t(h) * 2;
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = image.Row(y0 + y) + size_t(x0) * 4;
        int first = -1, last = -1;
        for (int x = 0; x < w; ++x) {
            if (row[size_t(x) * 4 + 3] != 0) {
                if (first < 0) first = x;
                last = x;
            }
        }
        if (first < 0) continue;
        int64_t left = std::max<int64_t>(0, 2 * int64_t(first) - 1),
                right = std::min<int64_t>(w2, 2 * int64_t(last) + 3);
        int64_t bottom = std::max<int64_t>(0, 2 * int64_t(y) - 1), top = std::min<int64_t>(h2, 2 * int64_t(y) + 3);
        points.push_back({left, bottom});
        points.push_back({right, bottom});
        points.push_back({right, top});
        points.push_back({left, top});
    }
    if (points.empty()) return {};

    std::vector<PointI> hull = ConvexHull(std::move(points));
    std::vector<PointD> poly;
    poly.reserve(hull.size());
    for (const PointI& p : hull)
        poly.push_back({double(p.x) * 0.5, double(p.y) * 0.5});
    Simplify(poly, size_t(std::clamp(maxVertices, 4, 64)), double(w), double(h));
    SpriteMesh mesh = FromPolygon(poly);
    mesh.opaqueRect = OpaqueCore(image, x0, y0, w, h);
    return mesh;
}

} // namespace eng
