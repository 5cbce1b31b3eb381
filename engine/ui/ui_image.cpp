/*
 * Builds the mesh of a sprite drawn in a rectangle: whole, as a nine-part frame, repeated, or
 * partly filled. The property setters mark the vertices dirty when a value changes; OnPopulateMesh
 * then picks the builder for the type. Positions are in the rectangle's local units and texture
 * coordinates are cut from the sprite's uv rectangle. Sprite pixels become units through
 * unitsPerSpritePixel, and Sliced and Tiled further divide by the pixels-per-unit multiplier.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"

namespace eng {

namespace {

constexpr Color32 kWhite{255, 255, 255, 255};
// Tiled images stop at this many tiles (a mesh holds at most 65535 vertices).
constexpr int kMaxTiles = 16000;

/// Maps a point of rectangle r to the matching point of uv rectangle uv.
Vec2 MapUv(Vec2 p, const Rect& r, const Rect& uv) {
    float u = r.width != 0 ? (p.x - r.x) / r.width : 0;
    float v = r.height != 0 ? (p.y - r.y) / r.height : 0;
    return {uv.x + u * uv.width, uv.y + v * uv.height};
}

/// Where a ray from p (inside the unit square) at `degrees` leaves the square.
Vec2 SquareExit(Vec2 p, float degrees) {
    float a = degrees * Mathf::Deg2Rad;
    Vec2 d{std::cos(a), std::sin(a)};
    // s becomes the smallest distance along the ray to a side it heads for: from (0.5, 0.5) at 0
    // degrees only the right side counts, s is 0.5 and the exit is (1, 0.5).
    float s = INFINITY;
    if (d.x > 1e-6f) s = std::min(s, (1 - p.x) / d.x);
    // The 1e-6 margin matters for axis-aligned rays. At 90 degrees the float cosine comes out near
    // -4e-8 rather than 0; from pivot (0, 0) that would count as hitting the left side at distance
    // 0 and return the pivot instead of (0, 1).
    if (d.x < -1e-6f) s = std::min(s, -p.x / d.x);
    if (d.y > 1e-6f) s = std::min(s, (1 - p.y) / d.y);
    if (d.y < -1e-6f) s = std::min(s, -p.y / d.y);
    if (!std::isfinite(s)) s = 0;
    Vec2 q = p + d * s;
    return {Mathf::Clamp01(q.x), Mathf::Clamp01(q.y)};
}

} // namespace

void UIImage::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetVerticesDirty();
}
void UIImage::SetType(Type type) {
    if (type != type_) type_ = type, SetVerticesDirty();
}
void UIImage::SetPreserveAspect(bool on) {
    if (on != preserveAspect_) preserveAspect_ = on, SetVerticesDirty();
}
void UIImage::SetFillMethod(FillMethod method) {
    if (method != fillMethod_) fillMethod_ = method, SetVerticesDirty();
}
void UIImage::SetFillOrigin(int origin) {
    if (origin != fillOrigin_) fillOrigin_ = origin, SetVerticesDirty();
}
void UIImage::SetFillAmount(float amount) {
    amount = Mathf::Clamp01(amount);
    if (amount != fillAmount_) fillAmount_ = amount, SetVerticesDirty();
}
void UIImage::SetFillClockwise(bool clockwise) {
    if (clockwise != fillClockwise_) fillClockwise_ = clockwise, SetVerticesDirty();
}
void UIImage::SetBorder(Vec4 border) {
    if (!(border == border_)) border_ = border, SetVerticesDirty();
}
void UIImage::SetFillCenter(bool on) {
    if (on != fillCenter_) fillCenter_ = on, SetVerticesDirty();
}
void UIImage::SetPixelsPerUnitMultiplier(float m) {
    // Kept above zero because Sliced and Tiled divide by it.
    m = std::max(0.01f, m);
    if (m != pixelsPerUnitMultiplier_) pixelsPerUnitMultiplier_ = m, SetVerticesDirty();
}

const Texture* UIImage::mainTexture() const {
    return sprite_ ? sprite_->texture().get() : nullptr;
}

float UIImage::unitsPerSpritePixel() const {
    float reference = 100.0f;
    if (Canvas* c = canvas())
        if (auto* scaler = c->rootCanvas()->GetComponent<CanvasScaler>()) reference = scaler->referencePixelsPerUnit();
    float ppu = sprite_ ? sprite_->pixelsPerUnit() : 100.0f;
    // A reference of 100 and a sprite with 50 pixels per unit give 2 units per sprite pixel.
    return ppu > 0 ? reference / ppu : 1.0f;
}

Vec2 UIImage::NativeSize() const {
    if (!sprite_) return {};
    return sprite_->rect().size() * unitsPerSpritePixel();
}

void UIImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite_ || !rt) return;
    Vec2 size = NativeSize();
    rt->SetSizeWithCurrentAnchors(0, size.x);
    rt->SetSizeWithCurrentAnchors(1, size.y);
    SetVerticesDirty();
}

Rect UIImage::SpriteUv() const {
    return sprite_ ? sprite_->uvRect() : Rect{0, 0, 1, 1};
}

Rect UIImage::DrawRect() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    // A missing rt leaves an empty rectangle, so the height test also returns before rt->pivot()
    // is read.
    if (!preserveAspect_ || !sprite_ || sprite_->rect().height <= 0 || r.height <= 0) return r;
    float spriteAspect = sprite_->rect().width / sprite_->rect().height;
    float rectAspect = r.width / r.height;
    Vec2 pivot = rt->pivot();
    // The rectangle is wider than the sprite: keep the height and cut the width. A square sprite
    // in 200 x 100 gets w 100, and the spare 100 is split by the pivot, 50 on the left at pivot
    // 0.5.
    if (rectAspect > spriteAspect) {
        float w = r.height * spriteAspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        float h = r.width / spriteAspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

bool UIImage::MeshOutdated(float) const {
    return sprite_ && sprite_->uvRect() != builtUv_;
}

void UIImage::OnPopulateMesh(UIMesh& mesh) {
    // Stored before the early returns, so an image that draws nothing is not reported outdated
    // over and over.
    builtUv_ = SpriteUv();
    if (!rectTransform()) return;
    Rect r = DrawRect();
    if (r.width <= 0 || r.height <= 0) return;
    switch (type_) {
    case Type::Simple:
        Simple(mesh, r);
        break;
    case Type::Sliced:
        // Sliced and Tiled get the whole rectangle; the shape from preserveAspect_ goes only to
        // Simple and Filled.
        Sliced(mesh, rectTransform()->rect());
        break;
    case Type::Tiled:
        Tiled(mesh, rectTransform()->rect());
        break;
    case Type::Filled:
        Filled(mesh, r);
        break;
    }
}

void UIImage::Simple(UIMesh& mesh, const Rect& r) const {
    mesh.AddQuad(r, SpriteUv(), kWhite);
}

void UIImage::Sliced(UIMesh& mesh, const Rect& r) const {
    // The border holds left, bottom, right and top (x, y, z, w) in sprite pixels; with none of
    // them there is nothing to slice.
    if (!sprite_ || (border_.x <= 0 && border_.y <= 0 && border_.z <= 0 && border_.w <= 0)) {
        Simple(mesh, r);
        return;
    }
    const Rect uv = SpriteUv();
    const Rect& px = sprite_->rect();
    float unit = unitsPerSpritePixel() / pixelsPerUnitMultiplier_;
    // Borders in local units, shrunk together when the rectangle is smaller than they are.
    float l = border_.x * unit, b = border_.y * unit, rr = border_.z * unit, t = border_.w * unit;
    // Borders of 30 + 30 in a width of 40 are scaled by 2/3 to 20 each, so the left and right
    // columns meet instead of crossing.
    if (l + rr > r.width && l + rr > 0) {
        float k = r.width / (l + rr);
        l *= k, rr *= k;
    }
    if (b + t > r.height && b + t > 0) {
        float k = r.height / (b + t);
        b *= k, t *= k;
    }
    const float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rr, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b, r.yMax() - t, r.yMax()};
    // The uv cuts use the unscaled borders, so a shrunk corner still shows its whole part of the
    // sprite.
    const float us[4] = {uv.xMin(), uv.xMin() + border_.x / px.width * uv.width,
                         uv.xMax() - border_.z / px.width * uv.width, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + border_.y / px.height * uv.height,
                         uv.yMax() - border_.w / px.height * uv.height, uv.yMax()};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter_) continue;
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            mesh.AddQuad(Rect::MinMax(xs[i], ys[j], xs[i + 1], ys[j + 1]),
                         Rect::MinMax(us[i], vs[j], us[i + 1], vs[j + 1]), kWhite);
        }
}

void UIImage::Tiled(UIMesh& mesh, const Rect& r) const {
    Vec2 tile = NativeSize() / pixelsPerUnitMultiplier_;
    if (!sprite_ || tile.x <= 0 || tile.y <= 0) {
        Simple(mesh, r);
        return;
    }
    // The small subtraction keeps rounding from adding a sliver of a tile when the size divides
    // evenly, such as 4.00001 for 4. A width of 200 with tiles of 64 gives 3.125, so nx is 4.
    int nx = int(std::ceil(r.width / tile.x - 1e-4f)), ny = int(std::ceil(r.height / tile.y - 1e-4f));
    if (double(nx) * double(ny) > kMaxTiles) {
        // Too many tiles for one mesh: draw fewer, larger ones rather than nothing.
        float k = std::sqrt(float(double(nx) * double(ny) / kMaxTiles));
        tile = tile * k;
        nx = int(std::ceil(r.width / tile.x)), ny = int(std::ceil(r.height / tile.y));
    }
    const Rect uv = SpriteUv();
    for (int j = 0; j < ny; ++j) {
        float y0 = r.y + float(j) * tile.y, y1 = std::min(r.yMax(), y0 + tile.y);
        float fv = (y1 - y0) / tile.y;
        for (int i = 0; i < nx; ++i) {
            float x0 = r.x + float(i) * tile.x, x1 = std::min(r.xMax(), x0 + tile.x);
            // The last column is cut at the edge and its uv alike: from 192 to 200 is 8 of 64, so
            // fu is 0.125.
            float fu = (x1 - x0) / tile.x;
            mesh.AddQuad(Rect::MinMax(x0, y0, x1, y1), {uv.x, uv.y, uv.width * fu, uv.height * fv}, kWhite);
        }
    }
}

void UIImage::Filled(UIMesh& mesh, const Rect& r) const {
    if (fillAmount_ <= 0) return;
    const Rect uv = SpriteUv();
    if (fillAmount_ >= 1) {
        Simple(mesh, r);
        return;
    }
    float a = fillAmount_;
    switch (fillMethod_) {
    case FillMethod::Horizontal: {
        bool fromRight = fillOrigin_ == int(OriginHorizontal::Right);
        Rect p = fromRight ? Rect{r.xMax() - r.width * a, r.y, r.width * a, r.height}
                           : Rect{r.x, r.y, r.width * a, r.height};
        // Position and uv are cut from the same side, so the sprite is uncovered, not squeezed: at
        // 0.25 from the right both show the last quarter.
        Rect u = fromRight ? Rect{uv.xMax() - uv.width * a, uv.y, uv.width * a, uv.height}
                           : Rect{uv.x, uv.y, uv.width * a, uv.height};
        mesh.AddQuad(p, u, kWhite);
        return;
    }
    case FillMethod::Vertical: {
        bool fromTop = fillOrigin_ == int(OriginVertical::Top);
        Rect p =
            fromTop ? Rect{r.x, r.yMax() - r.height * a, r.width, r.height * a} : Rect{r.x, r.y, r.width, r.height * a};
        Rect u = fromTop ? Rect{uv.x, uv.yMax() - uv.height * a, uv.width, uv.height * a}
                         : Rect{uv.x, uv.y, uv.width, uv.height * a};
        mesh.AddQuad(p, u, kWhite);
        return;
    }
    case FillMethod::Radial90: {
        // Pivot corner and the angle clockwise fills start from (counter-clockwise fills start 90 degrees on).
        static constexpr Vec2 pivots[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static constexpr float starts[4] = {90, 0, 270, 180};
        int o = Mathf::Clamp(fillOrigin_, 0, 3);
        // From corner (0, 0) a clockwise fill turns from 90 down to 0 degrees and a
        // counter-clockwise one from 0 up to 90, so both stay inside the square.
        float start = fillClockwise_ ? starts[o] : starts[o] - 90;
        Radial(mesh, r, pivots[o], start, 90);
        return;
    }
    case FillMethod::Radial180: {
        static constexpr Vec2 pivots[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static constexpr float starts[4] = {180, 90, 0, 270};
        int o = Mathf::Clamp(fillOrigin_, 0, 3);
        float start = fillClockwise_ ? starts[o] : starts[o] - 180;
        Radial(mesh, r, pivots[o], start, 180);
        return;
    }
    case FillMethod::Radial360: {
        // Origins are bottom, right, top and left. A full turn fits in both directions, so the
        // start does not depend on fillClockwise_.
        static constexpr float starts[4] = {270, 0, 90, 180};
        int o = Mathf::Clamp(fillOrigin_, 0, 3);
        Radial(mesh, r, {0.5f, 0.5f}, starts[o], 360);
        return;
    }
    }
}

void UIImage::Radial(UIMesh& mesh, const Rect& r, Vec2 pivot, float start, float range) const {
    // Work in the unit square of the rectangle, so the fill angle reads the same on any aspect.
    const float dir = fillClockwise_ ? -1.0f : 1.0f;
    const float sweep = fillAmount_ * range;
    // Outline points keyed by t, the degrees swept from start. Six are enough: the start, at most
    // four corners and the end.
    struct Point {
        float t;
        Vec2 p;
    } points[6];
    int n = 0;
    points[n++] = {0, SquareExit(pivot, start)};
    static constexpr Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (Vec2 c : corners) {
        Vec2 d = c - pivot;
        if (d.SqrLength() < 1e-8f) continue;
        float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        float t = Mathf::Repeat(dir * (angle - start), 360.0f);
        // Corners at either end of the sweep are dropped because the start and end points already
        // lie there.
        if (t > 1e-4f && t < sweep - 1e-4f) points[n++] = {t, c};
    }
    std::sort(points + 1, points + n, [](const Point& x, const Point& y) { return x.t < y.t; });
    // Radial360 from the top, clockwise, at 0.25 sweeps 90 degrees: the start is (0.5, 1), corner
    // (1, 1) comes at t 45 and the end is (1, 0.5), so two triangles cover the top right quarter.
    points[n++] = {sweep, SquareExit(pivot, start + dir * sweep)};

    const Rect uv = SpriteUv();
    const Rect unit{0, 0, 1, 1};
    auto vertex = [&](Vec2 q) {
        Vec2 p{r.x + q.x * r.width, r.y + q.y * r.height};
        return UIVertex{p, MapUv(q, unit, uv), kWhite};
    };
    uint16_t centre = mesh.AddVertex(vertex(pivot));
    uint16_t prev = mesh.AddVertex(vertex(points[0].p));
    for (int i = 1; i < n; ++i) {
        uint16_t next = mesh.AddVertex(vertex(points[i].p));
        mesh.AddTriangle(centre, prev, next);
        prev = next;
    }
}

} // namespace eng
