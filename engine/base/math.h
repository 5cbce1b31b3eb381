/*
 * Does scalar, vector, colour, rectangle and transform arithmetic on plain values, with no heap
 * use or shared state. Lerp runs t through Mathf::Clamp01 and stays between its ends, while
 * LerpUnclamped extrapolates. The == operators compare components exactly, so computed floats are
 * better compared with Mathf::Approximately. Affine2 builds, composes and inverts transforms,
 * using Vec2 for points and Mathf for the degree conversion; Color32 rounds a Color to bytes and
 * converts back through Color::FromBytes.
 */
#pragma once
// Small value types for 2D games: Vec2, Vec3, Vec4, Color, Rect, Affine2 (a 2D affine transform) and the
// scalar helpers of Mathf. y points up everywhere; angles are in degrees unless a name says otherwise.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1e-6f;

// Expects lo <= hi. A NaN fails both comparisons and comes back unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends give 0 instead of a division by zero. Descending ranges work too: a = 10, b = 0, v =
// 7.5 gives -2.5 / -10 = 0.25.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude but never drops below 1e-6: about 0.001 for
    // values near 1000, and 1e-6 for values near zero, where a purely relative test would almost
    // never pass.
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
/// v wrapped into [0, length).
inline float Repeat(float v, float length) { return Clamp(v - std::floor(v / length) * length, 0.0f, length); }
/// The shortest signed difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    // Repeat brings negative differences up into range first. From 350 to 10 the difference -340
    // wraps to 20; from 10 to 350 it is 340, which the next line turns into -20. Exactly half a
    // turn stays +180.
    float d = Repeat(to - from, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}
inline float MoveTowards(float v, float target, float maxDelta) {
    // Snaps to target once it is within maxDelta, so repeated calls land on it without
    // overshooting: 0 towards 10 in steps of 3 gives 3, 6, 9, 10. A negative maxDelta moves away
    // from target.
    return std::fabs(target - v) <= maxDelta ? target : v + (target > v ? maxDelta : -maxDelta);
}
/// Sign with +1 for zero.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
} // namespace Mathf

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrLength() const { return x * x + y * y; }
    // Vectors no longer than 1e-5 give the zero vector, which avoids dividing by a length near
    // zero; callers must not count on a unit result.
    Vec2 Normalized() const { float l = Length(); return l > 1e-5f ? Vec2{x / l, y / l} : Vec2{}; }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // With y up, positive when b lies counter-clockwise of a: (1, 0) with (0, 1) gives 1. Parallel
    // vectors give 0.
    static constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
    static constexpr Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vec2 MoveTowards(Vec2 v, Vec2 target, float maxDelta) {
        Vec2 d = target - v;
        float l = d.Length();
        // The separate zero test matters for a negative maxDelta, where l <= maxDelta fails even
        // at the target and d / l would divide by zero.
        return l <= maxDelta || l == 0.0f ? target : v + d / l * maxDelta;
    }
    static constexpr Vec2 Zero() { return {0, 0}; }
    static constexpr Vec2 One() { return {1, 1}; }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec2 xy() const { return {x, y}; }
    // Explicit because it drops z, whereas a Vec2 converts to a Vec3 implicitly with z = 0.
    constexpr explicit operator Vec2() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
    static constexpr Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
};
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vec4&) const = default;
};

/// Linear RGBA colour with components in 0..1.
struct Color {
    // The default is opaque white, which leaves another colour unchanged when multiplied with it.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled along with the colour channels, and as in the other operators nothing is
    // clamped, so results can leave 0..1.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static Color Lerp(Color x, Color y, float t) { t = Mathf::Clamp01(t); return x + (y - x) * t; }
    static constexpr Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }
    /// From 8-bit components.
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// From 0xRRGGBB or 0xRRGGBBAA (hasAlpha).
    static constexpr Color FromHex(uint32_t hex, bool hasAlpha = false) {
        // The narrowing casts keep the low 8 bits of each shift: 0xFF8000 gives r = 255, g = 128,
        // b = 0 and alpha 255. Without hasAlpha the top byte is ignored.
        return hasAlpha ? FromBytes(uint8_t(hex >> 24), uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex))
                        : FromBytes(uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex));
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }
};

/// 8-bit RGBA colour, as stored in images.
struct Color32 {
    // Unlike Color, the default here is transparent black.
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(Color c) {
        // Clamping comes first because a value outside 0..255 would wrap in the cast to uint8_t.
        // Rounding to nearest turns 0.5 into 128 and lets a byte survive the trip through ToColor
        // and back.
        auto q = [](float v) { return uint8_t(std::lround(Mathf::Clamp01(v) * 255.0f)); };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
};

/// Axis-aligned rectangle: x, y is the bottom-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr bool operator==(const Rect&) const = default;
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vec2 size() const { return {width, height}; }
    // The left and bottom edges are inside, the right and top edges outside, so a point on the
    // border shared by two adjoining rectangles belongs to one of them only. A zero or negative
    // size contains nothing.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool Overlaps(const Rect& o) const {
        // The comparisons are strict, so rectangles that merely touch along an edge do not
        // overlap.
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    // The corners are not reordered: x1 < x0 or y1 < y0 gives a negative size.
    static constexpr Rect MinMax(float x0, float y0, float x1, float y1) { return {x0, y0, x1 - x0, y1 - y0}; }
};

/// 2D affine transform: | a c tx |
///                      | b d ty |  applied to column vectors (x, y, 1).
struct Affine2 {
    // The default is the identity transform.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    constexpr bool operator==(const Affine2&) const = default;
    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out tx and ty, as suits directions and offsets, which must not shift with the origin.
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    /// this * o: applies o first.
    constexpr Affine2 operator*(const Affine2& o) const {
        // The translation of o passes through this transform's linear part before tx and ty are
        // added, so order matters: Translation({5, 0}) * Scale({2, 2}) takes (1, 0) to (7, 0),
        // while the reverse product takes it to (12, 0).
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }
    constexpr Affine2 Inverse() const {
        float det = Determinant();
        // A transform that flattens the plane has no inverse and yields the identity; a caller
        // that needs to tell the cases apart must check Determinant itself.
        if (det == 0.0f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // Undoing p' = M p + t means p = M^-1 p' - M^-1 t, hence the negated products. For a scale
        // of 2 with tx = 10, ia is 0.5 and the new tx is -5, so x = 10 maps back to 0.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    /// Translation * rotation (degrees, counter-clockwise) * scale.
    static Affine2 TRS(Vec2 t, float degrees, Vec2 s) {
        float r = degrees * Mathf::Deg2Rad;
        float cs = std::cos(r), sn = std::sin(r);
        // Scale multiplies whole columns because it acts before the rotation, along the unrotated
        // axes. With 90 degrees and scale (2, 1), the point (1, 0) first becomes (2, 0) and then
        // about (0, 2), before t is added.
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    static constexpr Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
};

} // namespace eng
