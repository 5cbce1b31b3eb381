// The shop's rooms: one wall picture and one floor picture per interior (the boy's in mint and sky, the
// girl's in peach and rose), both covering the whole shop world (22 x 14 units) with the origin in the middle.
// The back wall stands behind the floor from y = kWallLine up; the side walls are wedges along the world's
// left and right edges whose floor edges run to the back corners. The left one holds the open door the
// customers come through; the right one a window. The walls' colliders cover the wall areas (the back wall
// from its skirting board, the side walls up to their floor edges) and leave the door open.
#include <cmath>

#include "content/families/shop/shop_art.h"

namespace content::shop {

using eng::Color;
using scene_art::Box;
using scene_art::Dark;
using scene_art::Light;
using scene_art::Mix;
using scene_art::ScenePainter;

namespace {

struct RoomColors {
    Color wallpaper, stripe, motif, wainscot, floor, floorSeam;
    bool hearts = false;
};

RoomColors ColorsOf(bool girl) {
    if (girl)
        return {{1.00f, 0.86f, 0.80f, 1},
                {1.00f, 0.92f, 0.88f, 1},
                {0.98f, 0.62f, 0.70f, 1},
                {0.99f, 0.95f, 0.90f, 1},
                {0.91f, 0.70f, 0.50f, 1},
                {0.74f, 0.52f, 0.36f, 1},
                true};
    return {{0.76f, 0.90f, 0.86f, 1},
            {0.86f, 0.95f, 0.92f, 1},
            {0.45f, 0.70f, 0.92f, 1},
            {0.97f, 0.95f, 0.89f, 1},
            {0.88f, 0.66f, 0.44f, 1},
            {0.70f, 0.48f, 0.32f, 1},
            false};
}

constexpr Box kWorld{-kWorldWidth / 2, -kWorldHeight / 2, kWorldWidth / 2, kWorldHeight / 2};
constexpr Color kWood{0.78f, 0.54f, 0.34f, 1};
constexpr Color kSky{0.62f, 0.85f, 0.98f, 1};
constexpr Color kLeaf{0.45f, 0.76f, 0.42f, 1};
constexpr double kSkirtingTop = 3.15, kSkirtingBottom = 2.85, kRailY = 4.0, kCeilingY = 6.75;

void Heart(ScenePainter& p, double cx, double cy, double s) {
    p.NewPath();
    p.Move(cx, cy - s * 0.8);
    p.Curve(cx - s * 1.3, cy, cx - s * 0.7, cy + s * 1.1, cx, cy + s * 0.45);
    p.Curve(cx + s * 0.7, cy + s * 1.1, cx + s * 1.3, cy, cx, cy - s * 0.8);
    p.Close();
}

void Star(ScenePainter& p, double cx, double cy, double r0, double r1, int points = 5, double turn = 90) {
    p.NewPath();
    for (int i = 0; i < 2 * points; ++i) {
        const double a = (turn + 180.0 * i / points) * scene_art::kPi / 180, r = i % 2 ? r1 : r0;
        (i ? p.Line(cx + std::cos(a) * r, cy + std::sin(a) * r) : p.Move(cx + std::cos(a) * r, cy + std::sin(a) * r));
    }
    p.Close();
}

/// The back wall between the corners: wallpaper above the rail, panels below, skirting, cornice, bunting.
void BackWall(ScenePainter& p, const RoomColors& c) {
    const double x0 = -kCornerX, x1 = kCornerX;
    p.Rect(x0, kSkirtingBottom, x1, 7.5);
    p.Fill(c.wallpaper);
    // Wide soft stripes and a small motif between them.
    for (double x = x0 + 0.3; x < x1; x += 1.2) {
        p.Rect(x, kRailY, x + 0.5, kCeilingY);
        p.Fill(c.stripe);
    }
    for (double x = x0 + 1.15; x < x1; x += 1.2)
        for (double y = kRailY + 0.45; y < kCeilingY - 0.2; y += 0.85) {
            const double yy = y + (int(std::floor((x - x0) / 1.2)) % 2 ? 0.42 : 0);
            if (yy > kCeilingY - 0.25) continue;
            if (c.hearts)
                Heart(p, x, yy, 0.11);
            else
                Star(p, x, yy, 0.14, 0.06);
            p.Fill(c.motif.WithAlpha(0.55f));
        }
    // Panels under the rail.
    p.Rect(x0, kSkirtingTop, x1, kRailY);
    p.Fill(c.wainscot);
    for (double x = x0 + 0.25; x + 1.3 < x1; x += 1.55) {
        p.Rect(x, kSkirtingTop + 0.14, x + 1.3, kRailY - 0.16, 0.08);
        p.Fill(Dark(c.wainscot, 0.06f), true);
        p.Stroke(Dark(c.wainscot, 0.18f), 3);
    }
    p.Rect(x0, kRailY - 0.06, x1, kRailY + 0.1, 0.03);
    p.Style(Light(kWood, 0.25f), 4, false, false);
    p.Rect(x0, kSkirtingBottom, x1, kSkirtingTop, 0.02);
    p.Style(kWood, 4, true, false);
    // Cornice and ceiling (seen on tall screens).
    p.Rect(x0 - 3, kCeilingY, x1 + 3, 7.5);
    p.Fill(Light(c.wainscot, 0.3f));
    p.Rect(x0 - 3, kCeilingY - 0.08, x1 + 3, kCeilingY + 0.12, 0.03);
    p.Style(Light(kWood, 0.35f), 4, false, false);
    // Bunting in two swoops under the top of a wide screen.
    for (int swoop = 0; swoop < 2; ++swoop) {
        const double a = swoop ? 0.3 : -7.6, b = swoop ? 7.6 : -0.3, top = 5.92, sag = 0.42;
        auto at = [&](double t) { return std::pair<double, double>{a + (b - a) * t, top - sag * 4 * t * (1 - t)}; };
        p.NewPath();
        for (int i = 0; i <= 24; ++i) {
            auto [x, y] = at(i / 24.0);
            (i ? p.Line(x, y) : p.Move(x, y));
        }
        p.Stroke(palette::Outline, 3.5);
        const int flags = 9;
        for (int i = 0; i < flags; ++i) {
            auto [xa, ya] = at((i + 0.12) / flags);
            auto [xb, yb] = at((i + 0.88) / flags);
            const Color flag = palette::Cycle[size_t(i * 5 + swoop * 3) % std::size(palette::Cycle)];
            p.RoundPoly({xa, ya, 0.02, xb, yb, 0.02, (xa + xb) / 2, (ya + yb) / 2 - 0.42, 0.05});
            p.Style(Light(flag, 0.2f), 3, false, false);
        }
    }
}

/// The left wedge with the door (mirrored for the right wedge, which has a window instead). Openings have
/// upright sides and tops that run parallel to the wedge's floor edge, as the wall leans away.
void SideWall(ScenePainter& p, const RoomColors& c, bool left) {
    const double s = left ? 1 : -1;
    auto X = [&](double y) { return s * SideWallX(y); };
    const double edge = s * -kWorldWidth / 2 * 1.05, bottom = -kWorldHeight / 2 - 0.5;
    auto band = [&](double above) {
        p.Poly({edge, bottom, X(bottom), bottom, X(kWallLine), kWallLine, X(kWallLine), kWallLine + above, edge,
                bottom + above});
    };
    p.Poly({edge, bottom, X(bottom), bottom, X(kWallLine), kWallLine, s * -kCornerX, 7.5, edge, 7.5});
    p.Fill(Dark(c.wallpaper, 0.1f));
    band(1.1);
    p.Fill(Dark(c.wainscot, 0.08f));
    p.Polyline({X(kWallLine), kWallLine + 1.1, edge, bottom + 1.1}, Light(kWood, 0.25f), 7);
    band(0.3);
    p.Style(Dark(kWood, 0.1f), 4, false, false);
    p.Polyline({s * -kCornerX, kWallLine, s * -kCornerX, 7.5}, Dark(c.wallpaper, 0.3f), 4);

    // A point on the wall: `along` on the floor edge at height y0, then `up` units straight up.
    auto W = [&](double y0, double up) { return std::pair<double, double>{X(y0), y0 + up}; };
    auto quad = [&](double ya, double yb, double up0, double up1) {
        auto [x0, y0] = W(ya, up0);
        auto [x1, y1] = W(yb, up0);
        auto [x2, y2] = W(yb, up1);
        auto [x3, y3] = W(ya, up1);
        p.Poly({x0, y0, x1, y1, x2, y2, x3, y3});
    };
    if (left) {
        const double ya = kDoorBottomY, yb = kDoorTopY, h = 4.1;
        // The frame, the view of the street, the outline.
        quad(ya - 0.3, yb + 0.3, 0, h + 0.3);
        p.Style(kWood, 5, true, false);
        quad(ya - 0.12, yb + 0.12, 0, h + 0.12);
        p.Style(Light(kWood, 0.3f), 3.5, false, false);
        quad(ya, yb, 0, h);
        p.FillGradient(ya, yb + h, Light(kSky, 0.5f), kSky);
        p.Save();
        quad(ya, yb, 0, h);
        p.ClipPath();
        quad(ya - 1, yb + 1, -1, 0.55);
        p.Fill(Color{0.88f, 0.84f, 0.78f, 1});
        auto [bx0, by0] = W(ya, 0.5);
        auto [bx1, by1] = W(yb, 0.5);
        p.Smooth({bx0 - 0.3, by0, bx0 + 0.1, by0 + 0.9, (bx0 + bx1) / 2, (by0 + by1) / 2 + 1.3, bx1, by1 + 0.8,
                  bx1 + 0.3, by1 - 0.1, (bx0 + bx1) / 2, (by0 + by1) / 2 - 0.2});
        p.Style(kLeaf, 4, true, true);
        for (int i = 0; i < 3; ++i) {
            auto [fx, fy] = W(ya + (yb - ya) * (0.25 + 0.25 * i), 1.05 + (i % 2) * 0.35);
            p.Circle(fx, fy, 0.08);
            p.Style(i == 1 ? palette::Sun : palette::Pink, 2.5, false, false);
        }
        auto [cx, cy] = W((ya + yb) / 2, 3.2);
        p.Ellipse(cx, cy, 0.32, 0.15);
        p.Fill(palette::White.WithAlpha(0.95f));
        p.Restore();
        quad(ya, yb, 0, h);
        p.Stroke(palette::Outline, 4.5);
        // A striped awning over the door and a round welcome sign beside it.
        for (int i = 0; i < 6; ++i) {
            const double y0 = ya - 0.5 + (yb - ya + 1.0) * i / 6, y1 = ya - 0.5 + (yb - ya + 1.0) * (i + 1) / 6;
            quad(y0, y1, h + 0.35, h + 0.85);
            p.Fill(i % 2 ? palette::White : (c.hearts ? palette::Pink : palette::Sky));
        }
        quad(ya - 0.5, yb + 0.5, h + 0.35, h + 0.85);
        p.Stroke(palette::Outline, 4);
        auto [sx, sy] = W(yb + 0.9, 2.6);
        p.Polyline({sx - 0.2, sy + 0.28, sx, sy + 0.5, sx + 0.2, sy + 0.28}, palette::Outline, 3);
        p.Ellipse(sx, sy, 0.28, 0.26);
        p.Style(palette::Sun, 4, true, true);
        Heart(p, sx, sy - 0.02, 0.11);
        p.Style(palette::Red, 3, false, false);
    } else {
        // A window with a sky, a tree and a flower box.
        const double ya = -0.9, yb = 1.9, up0 = 1.3, up1 = 3.4;
        quad(ya - 0.2, yb + 0.2, up0 - 0.15, up1 + 0.15);
        p.Style(Light(kWood, 0.3f), 5, false, false);
        quad(ya, yb, up0, up1);
        p.FillGradient(ya + up0, yb + up1, Light(kSky, 0.45f), kSky);
        p.Save();
        quad(ya, yb, up0, up1);
        p.ClipPath();
        auto [tx, ty] = W((ya + yb) / 2 - 0.3, up0 + 0.7);
        p.Circle(tx, ty, 0.6);
        p.Style(kLeaf, 4, true, true);
        auto [cx, cy] = W((ya + yb) / 2 + 0.5, up1 - 0.5);
        p.Ellipse(cx, cy, 0.3, 0.13);
        p.Fill(palette::White);
        p.Restore();
        quad(ya, yb, up0, up1);
        p.Stroke(palette::Outline, 4.5);
        auto [mx0, my0] = W((ya + yb) / 2, up0);
        auto [mx1, my1] = W((ya + yb) / 2, up1);
        p.Polyline({mx0, my0, mx1, my1}, Light(kWood, 0.3f), 7);
        auto [hx0, hy0] = W(ya, (up0 + up1) / 2);
        auto [hx1, hy1] = W(yb, (up0 + up1) / 2);
        p.Polyline({hx0, hy0, hx1, hy1}, Light(kWood, 0.3f), 7);
        // Curtains gathered at the sides.
        for (int side = 0; side < 2; ++side) {
            const double y0 = side ? yb - 0.5 : ya, y1 = side ? yb : ya + 0.5;
            quad(y0, y1, up0 - 0.2, up1 + 0.2);
            p.Style(c.hearts ? palette::Pink : palette::Teal, 4, true, true);
        }
        quad(ya - 0.1, yb + 0.1, up0 - 0.55, up0 - 0.1);
        p.Style(palette::Coral, 4, true, false);
        for (int i = 0; i < 5; ++i) {
            auto [fx, fy] = W(ya + (yb - ya) * (i + 0.5) / 5, up0 - 0.05);
            p.Circle(fx, fy, 0.13);
            p.Style(i % 2 ? palette::Pink : palette::Sun, 3, false, false);
        }
    }
}

Piece Walls(bool girl) {
    const RoomColors c = ColorsOf(girl);
    ScenePainter p(kWorld, kPixelsPerUnit);
    BackWall(p, c);
    SideWall(p, c, true);
    SideWall(p, c, false);
    Piece piece{girl ? "Scenes/Shop/Walls_Girl" : "Scenes/Shop/Walls_Boy", kWorld, p.Image(), {}, "walls"};
    const double w = kWorldWidth / 2, h = kWorldHeight / 2;
    piece.colliders.push_back({{-w, kSkirtingBottom}, {w, kSkirtingBottom}, {w, h}, {-w, h}});
    // Left wall below and above the door; the right wall whole.
    piece.colliders.push_back(
        {{-w, -h}, {float(SideWallX(kDoorBottomY)), float(kDoorBottomY)}, {-w, float(kDoorBottomY)}});
    piece.colliders.push_back({{-w, float(kDoorTopY)},
                               {float(SideWallX(kDoorTopY)), float(kDoorTopY)},
                               {float(SideWallX(kSkirtingBottom)), float(kSkirtingBottom)},
                               {-w, float(kSkirtingBottom)}});
    piece.colliders.push_back(
        {{w, -h}, {w, float(kSkirtingBottom)}, {float(-SideWallX(kSkirtingBottom)), float(kSkirtingBottom)}});
    return piece;
}

Piece Floor(bool girl) {
    const RoomColors c = ColorsOf(girl);
    const Box frame{kWorld.x0, kWorld.y0, kWorld.x1, kWallLine + 0.5};
    ScenePainter p(frame, kPixelsPerUnit);
    p.Rect(frame.x0, frame.y0, frame.x1, frame.y1);
    p.FillGradient(frame.y0, frame.y1, Dark(c.floor, 0.06f), Light(c.floor, 0.08f));
    // Planks run towards the back; their seams lean like the side walls' edges.
    const double lean = (kWorldWidth / 2 - kCornerX) / (kWallLine + kWorldHeight / 2) / kCornerX;
    const double plank = 0.62;
    for (int i = -20; i <= 20; ++i) {
        const double xBack = i * plank * 0.8; // at the wall line
        auto X = [&](double y) { return xBack * (1 + (kWallLine - y) * lean); };
        p.Polyline({X(kWallLine + 0.5), kWallLine + 0.5, X(frame.y0), frame.y0}, c.floorSeam.WithAlpha(0.55f), 3);
        // Staggered end joints.
        for (double y = kWallLine - 0.9 - (i % 3) * 0.8; y > frame.y0; y -= 2.6) {
            const double xa = X(y), xb = (i + 1) * plank * 0.8 * (1 + (kWallLine - y) * lean);
            p.Polyline({xa, y, xb, y}, c.floorSeam.WithAlpha(0.45f), 2.5);
        }
        // A soft sheen along some planks.
        if (i % 2 == 0)
            p.Polyline({X(kWallLine) + 0.12, kWallLine - 0.3, X(frame.y0 + 1) + 0.18, frame.y0 + 1},
                       Light(c.floor, 0.3f).WithAlpha(0.35f), 5);
    }
    // Daylight from the door on the floor, and a welcome mat at the threshold.
    const double ya = kDoorBottomY, yb = kDoorTopY;
    p.Poly({SideWallX(ya), ya, SideWallX(yb), yb, SideWallX(yb) + 3.2, yb - 0.5, SideWallX(ya) + 3.4, ya - 0.9});
    p.Save();
    p.ClipPath();
    p.Rect(SideWallX(ya) - 1, ya - 2, SideWallX(yb) + 4, yb + 1);
    cairo_pattern_t* g = cairo_pattern_create_linear(SideWallX(yb), 0, SideWallX(yb) + 3.3, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.98, 0.85, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.98, 0.85, 0);
    cairo_set_source(p.cr(), g);
    cairo_fill(p.cr());
    cairo_pattern_destroy(g);
    p.Restore();
    const Color mat = girl ? palette::Rose : palette::Teal;
    auto mat4 = [&](double inset) {
        const double y0 = ya + 0.12 + inset, y1 = yb - 0.12 - inset;
        p.RoundPoly({SideWallX(y0) + 0.18 + inset, y0, 0.12, SideWallX(y1) + 0.18 + inset, y1, 0.12,
                     SideWallX(y1) + 1.25 - inset, y1, 0.12, SideWallX(y0) + 1.25 - inset, y0, 0.12});
    };
    mat4(0);
    p.Style(Light(mat, 0.2f), 4, false, false);
    mat4(0.12);
    p.Stroke(palette::White.WithAlpha(0.8f), 3);
    return {girl ? "Scenes/Shop/Floor_Girl" : "Scenes/Shop/Floor_Boy", frame, p.Image(), {}, "floor"};
}

} // namespace

eng::Vec2 Piece::Pivot() const {
    return {float(-frame.x0 * kPixelsPerUnit / image.width()), float(-frame.y0 * kPixelsPerUnit / image.height())};
}

std::vector<Piece> DrawRooms() {
    std::vector<Piece> out;
    for (bool girl : {false, true}) {
        out.push_back(Walls(girl));
        out.push_back(Floor(girl));
    }
    return out;
}

} // namespace content::shop
