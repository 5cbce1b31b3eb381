// The shop's furniture and wall decorations, each a picture of its own ("Scenes/Shop/<Name>") drawn in a
// three-quarter view: a front face and, above it, the top seen from a little higher, so a depth d on the floor
// is d units up the picture. A piece that stands on the floor has its origin at the middle of its footprint's
// front edge, and its collider is that footprint: the floor it covers, a rectangle (a polygon for round
// bases) from the front edge d units back. Every piece has a solid base, so its footprint is drawn, not
// an empty space between legs. Wall decorations and the rug have no collider.
#include <cmath>
#include <functional>

#include "content/families/shop/shop_art.h"

namespace content::shop {

using eng::Color;
using scene_art::Box;
using scene_art::Dark;
using scene_art::kPi;
using scene_art::Light;
using scene_art::Mix;
using scene_art::ScenePainter;

namespace {

// These materials are shared by several pieces, with components from 0 to 1 and alpha last.
// Lighter and darker tones are mostly mixed on the spot with Light and Dark, so a change to kWood
// also changes blocks, posts and the dark inside of the fabric shelf.
constexpr Color kWood{0.80f, 0.56f, 0.36f, 1};
constexpr Color kWoodLight{0.92f, 0.74f, 0.52f, 1};
constexpr Color kCream{1.00f, 0.95f, 0.84f, 1};
constexpr Color kMint{0.62f, 0.88f, 0.78f, 1};
constexpr Color kLeaf{0.42f, 0.74f, 0.40f, 1};
constexpr Color kSilver{0.82f, 0.84f, 0.88f, 1};
constexpr Color kGlass{0.78f, 0.90f, 0.97f, 1};
constexpr double kThin = 3.5;

/// Depth of the pieces that stand against the back wall: their footprints reach the skirting board.
constexpr double kWallDepth = 0.55;

// Corners run counter-clockwise from the front left one, given x0 < x1. The counter's call with
// -1.8, 1.8 and 0.55 gives (-1.8, 0), (1.8, 0), (1.8, 0.55), (-1.8, 0.55). The front edge stays at
// y = 0 because that is where the picture's origin lies.
Polygon RectCollider(double x0, double x1, double depth) {
    return {{float(x0), 0}, {float(x1), 0}, {float(x1), float(depth)}, {float(x0), float(depth)}};
}

/// A polygon around an ellipse footprint (front edge at y = 0).
Polygon EllipseCollider(double rx, double depth, int corners = 12) {
    // The ring is left open: the first point is not repeated at the end. Since the corners lie on
    // the ellipse, the polygon is slightly smaller than the ellipse itself.
    Polygon out;
    for (int i = 0; i < corners; ++i) {
        // Starting at -90 degrees puts the first corner on the front edge. With rx 0.46, depth
        // 0.32 and 12 corners, i = 0 gives (0, 0), i = 3 gives (0.46, 0.16) and i = 6 gives (0,
        // 0.32).
        const double a = -kPi / 2 + 2 * kPi * i / corners;
        out.push_back({float(rx * std::cos(a)), float(depth / 2 + depth / 2 * std::sin(a))});
    }
    return out;
}

// Each piece goes through here. The callback paints in local units, and whatever it puts outside
// `frame` is lost, so a taller or wider drawing needs a larger frame as well. The frames of
// standing pieces begin at y = -0.1 to leave room for the outline along the floor. Leaving out
// `colliders` makes a piece that blocks nothing.
Piece Draw(const std::string& name, const std::string& what, const Box& frame,
           const std::function<void(ScenePainter&)>& draw, std::vector<Polygon> colliders = {}) {
    // The same scale is used for all pieces, so 0.01 units is one pixel and a 5 pixel outline is
    // 0.05 units wide.
    ScenePainter p(frame, kPixelsPerUnit);
    draw(p);
    return {"Scenes/Shop/" + name, frame, p.Image(), std::move(colliders), what};
}

/// A block: front face [x0, x1] x [0, h], top face [x0, x1] x [h, h + d] (lighter).
void Block(ScenePainter& p, double x0, double x1, double y0, double h, double d, Color c, double r = 0.05) {
    // The top goes first and starts 0.02 below the front face's upper edge, so that the front,
    // painted over it, leaves no gap at the joint. The mirror's base, with h 0.22 and d 0.55, gets
    // a top from 0.2 to 0.77 and a front from 0 to 0.22.
    p.Rect(x0, y0 + h - 0.02, x1, y0 + h + d, r);
    p.Style(Light(c, 0.3f), 4, false, false);
    p.Rect(x0, y0, x1, y0 + h, r);
    p.Style(c, 4.5, true, false);
}

// Only builds the path; the caller has to paint it with Style or Fill before starting another one.
// `r0` is the radius of the tips and `r1` that of the notches.
void Star(ScenePainter& p, double cx, double cy, double r0, double r1, int points = 5) {
    p.NewPath();
    for (int i = 0; i < 2 * points; ++i) {
        // Corners alternate between tip and notch, 180 / points degrees apart. With 5 points the
        // ten corners are 36 degrees apart: a tip at 90 (straight up), a notch at 126, the next
        // tip at 162.
        const double a = (90 + 180.0 * i / points) * kPi / 180, r = i % 2 ? r1 : r0;
        (i ? p.Line(cx + std::cos(a) * r, cy + std::sin(a) * r) : p.Move(cx + std::cos(a) * r, cy + std::sin(a) * r));
    }
    p.Close();
}

/// A bolt of cloth seen end-on: a disc with a spiral, in `c`.
void Bolt(ScenePainter& p, double cx, double cy, double r, Color c) {
    // The disc is painted first because the spiral and the core lie on top of it.
    p.Circle(cx, cy, r);
    p.Style(c, 3.5, true, true);
    p.NewPath();
    for (int i = 0; i <= 40; ++i) {
        // The spiral makes two full turns while its radius grows from 0.15 r to 0.85 r, which
        // keeps it clear of the disc's outline. The 40 steps are 18 degrees each, fine enough to
        // look round at this size.
        const double t = i / 40.0, a = t * 4 * kPi, rr = r * (0.15 + 0.7 * t);
        (i ? p.Line(cx + std::cos(a) * rr, cy + std::sin(a) * rr)
           : p.Move(cx + std::cos(a) * rr, cy + std::sin(a) * rr));
    }
    p.Stroke(Dark(c, 0.3f), 2.5);
    // The core's radius, 0.16 r, is just larger than the spiral's starting radius of 0.15 r, so it
    // covers the inner end of the line.
    p.Circle(cx, cy, r * 0.16);
    p.Fill(Dark(c, 0.45f));
}

/// A stack of folded cloth: `n` soft slabs.
void Folded(ScenePainter& p, double cx, double y, double w, int n, size_t colour) {
    // Slabs are 0.15 tall and stacked upwards from `y`, so the stack is n x 0.15 high. Odd slabs
    // are 0.03 narrower on both sides, which gives the uneven edge of folded cloth: with cx 0.02
    // and w 0.42 the first runs from -0.19 to 0.23, the second from -0.16 to 0.20.
    for (int i = 0; i < n; ++i) {
        // The remainder lets callers pass any running number as `colour`, even one far beyond the
        // palette's length.
        const Color c = palette::Cycle[(colour + size_t(i) * 4) % std::size(palette::Cycle)];
        p.Rect(cx - w / 2 + (i % 2) * 0.03, y + i * 0.15, cx + w / 2 - (i % 2) * 0.03, y + i * 0.15 + 0.15, 0.06);
        p.Style(Light(c, 0.25f), 3, true, false);
    }
}

// ---- pieces ----

Piece Counter() {
    // `w` is half the width, `h` the height of the front face and `d` the depth of the top. They
    // are constexpr, which is what lets the lambda below use their values without capturing them;
    // as plain variables they would have to be captured.
    constexpr double w = 1.8, h = 1.5, d = 0.55;
    return Draw(
        "Counter", "the cash counter", {-1.95, -0.1, 1.95, 3.0},
        [](ScenePainter& p) {
            // Front and top.
            p.Rect(-w, 0, w, h, 0.06);
            p.Style(kCream, 5, true, false);
            for (int side : {-1, 1}) {
                // The two panels mirror each other, but the corners are chosen per side so that x0
                // stays below x1: -1.62 to -0.12 on the left, 0.12 to 1.62 on the right.
                p.Rect(side > 0 ? 0.12 : -w + 0.18, 0.22, side > 0 ? w - 0.18 : -0.12, h - 0.38, 0.14);
                p.Style(Light(palette::Coral, 0.45f), 3.5, false, true);
                Star(p, side * 0.9, 0.72, 0.2, 0.09);
                p.Style(palette::Sun, 3, false, false);
            }
            // The band runs from 1.2 to 1.34, between the panels' upper edge at 1.12 and the
            // worktop's lower edge at 1.4.
            p.Rect(-w, h - 0.3, w, h - 0.16, 0.02);
            p.Fill(palette::Coral);
            // The worktop, thick and overhanging.
            p.Rect(-w - 0.08, h - 0.02, w + 0.08, h + d, 0.06);
            p.Style(kWoodLight, 4.5, false, false);
            // This strip is the worktop's front edge. It comes after the top surface to cover the
            // surface's lower outline. The worktop overhangs the body by 0.08 on each side, while
            // the collider keeps to the body's width, where the counter meets the floor.
            p.Rect(-w - 0.08, h - 0.1, w + 0.08, h + 0.06, 0.04);
            p.Style(kWood, 4, false, false);
            // The till on the right.
            p.RoundPoly({0.45, h + 0.2, 0.06, 1.55, h + 0.2, 0.06, 1.5, h + 0.85, 0.1, 0.5, h + 0.85, 0.1});
            p.Style(palette::Teal, 4.5, true, true);
            // Heights from h upwards are positions on the worktop: the things on it stand at about
            // h + 0.2, that is 0.2 units back from its front edge. The till's screen part starts
            // where its body ends, at h + 0.85.
            p.RoundPoly({0.6, h + 0.85, 0.04, 1.4, h + 0.85, 0.04, 1.3, h + 1.25, 0.06, 0.7, h + 1.25, 0.06});
            p.Style(Light(palette::Teal, 0.3f), 4, false, false);
            p.Rect(0.76, h + 0.95, 1.24, h + 1.15, 0.04);
            p.Style(Color{0.78f, 0.95f, 0.72f, 1}, 3, false, false);
            // Two rows of four keys, at x 0.68, 0.90, 1.12 and 1.34; the last column gets its own
            // colour.
            for (int row = 0; row < 2; ++row)
                for (int col = 0; col < 4; ++col) {
                    p.Circle(0.68 + col * 0.22, h + 0.38 + row * 0.2, 0.065);
                    p.Style(col == 3 ? palette::Coral : kCream, 2.5, false, false);
                }
            // A bell, a jar of buttons and folded cloth.
            p.Rect(-1.55, h + 0.2, -1.05, h + 0.26, 0.02);
            p.Style(kWood, 3, false, false);
            p.RoundPoly({-1.5, h + 0.25, 0.03, -1.1, h + 0.25, 0.03, -1.17, h + 0.5, 0.12, -1.43, h + 0.5, 0.12});
            p.Style(palette::Sun, 4, true, true);
            p.Circle(-1.3, h + 0.56, 0.05);
            p.Style(palette::Sun, 3, false, false);
            p.RoundPoly({-0.85, h + 0.2, 0.06, -0.35, h + 0.2, 0.06, -0.32, h + 0.72, 0.08, -0.88, h + 0.72, 0.08});
            // The glass is painted before the buttons, so they stay bright instead of being dimmed
            // by it, and the lid comes after both to close the jar's upper edge.
            p.Style(kGlass.WithAlpha(0.9f), 4, false, true);
            const Color buttons[] = {palette::Red, palette::Sun, palette::Blue, palette::Pink, palette::Lime};
            for (int i = 0; i < 5; ++i) {
                // Integer division and remainder fill rows of three from the bottom: buttons 0 to
                // 2 lie at h + 0.33, buttons 3 and 4 at h + 0.48. The loop's count has to match
                // the length of `buttons`.
                p.Circle(-0.75 + (i % 3) * 0.16, h + 0.33 + (i / 3) * 0.15, 0.07);
                p.Style(buttons[i], 2.5, false, false);
            }
            p.Rect(-0.92, h + 0.72, -0.28, h + 0.82, 0.04);
            p.Style(palette::Rose, 3, false, false);
            // The stack spans -0.19 to 0.23, which just fits between the jar's lid, ending at
            // -0.28, and the till, starting at 0.45.
            Folded(p, 0.02, h + 0.2, 0.42, 3, 0);
        },
        {RectCollider(-w, w, d)});
}

// Built from back to front: the top, the wooden front, a dark recess inside it, then the goods and
// boards shelf by shelf, and last the crown, which hides the joint between front and top.
Piece FabricShelf() {
    constexpr double w = 1.75, h = 2.8, d = kWallDepth;
    return Draw("FabricShelf", "shelves of cloth bolts", {-1.9, -0.1, 1.9, 3.45},
                [](ScenePainter& p) {
                    p.Rect(-w, h - 0.02, w, h + d, 0.05);
                    p.Style(kWoodLight, 4, false, false);
                    p.Rect(-w, 0, w, h, 0.06);
                    p.Style(kWood, 5, true, false);
                    // The recess leaves a wooden border of 0.14 at the sides and the top. Its dark
                    // fill has no outline and makes the goods look as if they stood inside.
                    p.Rect(-w + 0.14, 0.16, w - 0.14, h - 0.14, 0.04);
                    p.Fill(Dark(kWood, 0.28f));
                    const double shelves[] = {0.16, 0.98, 1.8};
                    // One counter runs through all three shelves so that they don't repeat the
                    // same order of colours. On the first shelf the lower bolts take 0 to 3, the
                    // upper ones 9, 14 and 19, and the folded stacks start at 19 and 26; the
                    // second shelf goes on from 19.
                    size_t colour = 0;
                    for (double y : shelves) {
                        // Bolts stacked in a pyramid on the left, folded cloth on the right.
                        const double r = 0.17;
                        // Neighbouring centres are 0.36 apart and the radius is 0.17, which leaves
                        // a gap of 0.02 between the bolts.
                        for (int i = 0; i < 4; ++i) {
                            Bolt(p, -1.38 + i * 0.36, y + 0.08 + r, r,
                                 palette::Cycle[colour++ % std::size(palette::Cycle)]);
                        }
                        // The upper bolts sit in the hollows of the lower row: half a step (0.18)
                        // to the side and 1.7 r (0.289) higher. That puts the centres about 0.34
                        // apart, which is 2 r, so the bolts just touch. A new radius or spacing
                        // needs the 2.7 worked out again.
                        for (int i = 0; i < 3; ++i)
                            Bolt(p, -1.2 + i * 0.36, y + 0.08 + 2.7 * r, r,
                                 palette::Cycle[(colour += 5) % std::size(palette::Cycle)]);
                        // The taller stack is 4 x 0.15 = 0.6 high and ends at y + 0.68, below the
                        // next board, whose lower edge is at y + 0.78. A fifth slab would run into
                        // it.
                        Folded(p, 0.75, y + 0.08, 0.5, 4, colour);
                        Folded(p, 1.3, y + 0.08, 0.5, 3, colour + 7);
                        // The board comes after the goods, so its front edge covers the lower half
                        // of their outlines. Its upper edge, y + 0.08, is the height the goods
                        // stand on.
                        p.Rect(-w + 0.1, y - 0.04, w - 0.1, y + 0.08, 0.02);
                        p.Style(kWoodLight, 3.5, false, false);
                    }
                    // A crown on top.
                    p.RoundPoly({-w - 0.05, h - 0.06, 0.04, w + 0.05, h - 0.06, 0.04, w + 0.05, h + 0.1, 0.04,
                                 -w - 0.05, h + 0.1, 0.04});
                    p.Style(kWood, 4, false, false);
                },
                {RectCollider(-w, w, d)});
}

Piece Mirror() {
    constexpr double w = 0.62, d = kWallDepth;
    return Draw("Mirror", "a standing mirror", {-0.85, -0.1, 0.85, 3.2},
                [](ScenePainter& p) {
                    // Only this base touches the floor, so its width and depth are also the
                    // collider's.
                    Block(p, -w, w, 0, 0.22, d, kWood);
                    for (int side : {-1, 1}) {
                        p.Rect(side * 0.56 - 0.06, 0.5, side * 0.56 + 0.06, 2.55, 0.05);
                        p.Style(kWood, 4, true, false);
                        p.Circle(side * 0.56, 2.62, 0.09);
                        p.Style(palette::Sun, 3.5, false, true);
                    }
                    // Two ellipses about the same centre: the larger is the coloured frame, the
                    // smaller the glass painted over its middle.
                    p.Ellipse(0, 1.7, 0.56, 1.05);
                    p.Style(Light(palette::Pink, 0.25f), 5, false, false);
                    p.Ellipse(0, 1.7, 0.44, 0.92);
                    // The path is kept after the gradient so that the next line can outline the
                    // same ellipse. The gradient's range, 0.8 to 2.6, nearly matches the glass,
                    // which reaches from 0.78 to 2.62.
                    p.FillGradient(0.8, 2.6, Light(kGlass, 0.3f), kGlass, true);
                    p.Stroke(palette::Outline, 3.5);
                    // The streaks of light run past the glass and are cut off by a clip. A cairo
                    // clip can only get smaller until the state is restored, so without this pair
                    // the heart, which starts at 2.7 above the glass, would not show at all.
                    p.Save();
                    // The ellipse is built again because the stroke above used up the path, and
                    // clipping uses it up once more.
                    p.Ellipse(0, 1.7, 0.44, 0.92);
                    p.ClipPath();
                    p.Poly({-0.5, 1.3, -0.2, 2.7, -0.02, 2.7, -0.32, 1.3});
                    p.Fill(palette::White.WithAlpha(0.55f));
                    p.Poly({-0.05, 1.0, 0.2, 2.1, 0.3, 2.1, 0.05, 1.0});
                    p.Fill(palette::White.WithAlpha(0.4f));
                    p.Restore();
                    // A little heart on top.
                    p.NewPath();
                    p.Move(0, 2.7);
                    // The heart is two mirrored curves: from the tip at 2.7 up the left side to
                    // the notch at 2.94, then back down the right side. Its tip overlaps the
                    // frame, which ends at 2.75.
                    p.Curve(-0.22, 2.84, -0.14, 3.04, 0, 2.94);
                    p.Curve(0.14, 3.04, 0.22, 2.84, 0, 2.7);
                    p.Close();
                    p.Style(palette::Rose, 3.5, false, true);
                },
                {RectCollider(-w, w, d)});
}

// `x` is the middle of the base plate and `y` its lower edge. The drawing reaches from x - 0.62 to
// about x + 0.78, because the wheel sticks out on the right, and up to y + 0.98.
void SewingMachine(ScenePainter& p, double x, double y) {
    // Base plate, the arm and the head, the wheel, the needle and a spool on top.
    p.Rect(x - 0.62, y, x + 0.62, y + 0.16, 0.05);
    p.Style(Dark(kMint, 0.15f), 4, false, false);
    p.RoundPoly({x + 0.2, y + 0.14, 0.05, x + 0.55, y + 0.14, 0.05, x + 0.55, y + 0.78, 0.18, x - 0.5, y + 0.78, 0.18,
                 x - 0.5, y + 0.5, 0.06, x + 0.2, y + 0.5, 0.06});
    p.Style(kMint, 4.5, true, true);
    // The head overlaps the left end of the arm and is painted after it, so the two read as one
    // body.
    p.RoundPoly({x - 0.5, y + 0.62, 0.04, x - 0.3, y + 0.62, 0.04, x - 0.3, y + 0.32, 0.04, x - 0.5, y + 0.32, 0.04});
    p.Style(kMint, 4, false, false);
    // The needle stops at y + 0.17, just above the base plate's upper edge at y + 0.16.
    p.Polyline({x - 0.4, y + 0.32, x - 0.4, y + 0.17}, kSilver, 4);
    p.Circle(x + 0.62, y + 0.55, 0.16);
    p.Style(palette::Coral, 4, false, true);
    p.Circle(x + 0.62, y + 0.55, 0.05);
    p.Fill(palette::Outline);
    p.Rect(x + 0.05, y + 0.78, x + 0.17, y + 0.98, 0.03);
    p.Style(palette::Pink, 3, false, false);
    // The thread runs from the top of the spool to the head, so it has to be moved along with
    // either of them.
    p.Polyline({x + 0.1, y + 0.98, x - 0.4, y + 0.62}, palette::Rose, 2.5);
    Star(p, x - 0.1, y + 0.66, 0.08, 0.035);
    p.Style(palette::White, 2, false, false);
}

Piece SewingTable() {
    constexpr double w = 1.4, h = 1.2, d = 0.6;
    return Draw(
        "SewingTable", "the sewing table with its machine", {-1.55, -0.1, 1.6, 2.85},
        [](ScenePainter& p) {
            // A cabinet with a shaded knee space and two drawers.
            p.Rect(-w, 0, w, h, 0.06);
            p.Style(Light(palette::Sky, 0.35f), 5, true, false);
            // The knee space is only painted on: it reaches down to the floor line, but the
            // collider below still covers the cabinet's whole width.
            p.Rect(-w + 0.15, 0.0, 0.2, h - 0.2, 0.08);
            p.Fill(Dark(Light(palette::Sky, 0.35f), 0.3f), true);
            p.Stroke(palette::Outline, 3.5);
            // The drawers span 0.15 to 0.55 and 0.63 to 1.03. The knobs sit in their middle, at x
            // (0.35 + 1.4 - 0.15) / 2 = 0.8 and heights 0.35 and 0.83.
            for (int i = 0; i < 2; ++i) {
                p.Rect(0.35, 0.15 + i * 0.48, w - 0.15, 0.55 + i * 0.48, 0.06);
                p.Style(Light(palette::Sky, 0.5f), 3.5, false, true);
                p.Circle((0.35 + w - 0.15) / 2, 0.35 + i * 0.48, 0.06);
                p.Style(palette::Sun, 3, false, false);
            }
            p.Rect(-w - 0.06, h - 0.02, w + 0.06, h + d, 0.05);
            p.Style(kWoodLight, 4.5, false, false);
            p.Rect(-w - 0.06, h - 0.08, w + 0.06, h + 0.06, 0.03);
            p.Style(kWood, 4, false, false);
            // Cloth under the needle, the machine, a pincushion and scissors.
            p.RoundPoly({-1.2, h + 0.15, 0.05, -0.1, h + 0.12, 0.05, -0.02, h + 0.36, 0.05, -1.1, h + 0.4, 0.05});
            // The cloth is painted before the machine, which therefore stands on it and covers
            // part of it.
            p.Style(Light(palette::Violet, 0.35f), 3.5, false, false);
            SewingMachine(p, -0.45, h + 0.2);
            p.Circle(0.95, h + 0.36, 0.2);
            p.Style(palette::Red, 4, true, true);
            // Both pins start inside the cushion's disc and end at the centre of their coloured
            // heads, so pin and head share the same end point.
            p.Polyline({0.88, h + 0.5, 0.8, h + 0.68}, kSilver, 3);
            p.Polyline({1.02, h + 0.52, 1.1, h + 0.7}, kSilver, 3);
            p.Circle(0.8, h + 0.68, 0.04);
            p.Fill(palette::Sun);
            p.Circle(1.1, h + 0.7, 0.04);
            p.Fill(palette::Blue);
            p.Polyline({0.95, h + 0.56, 0.95, h + 0.64}, Light(palette::Lime, 0.0f), 8);
        },
        {RectCollider(-w, w, d)});
}

Piece Mannequin() {
    return Draw("Mannequin", "a dress form with a dress being made", {-0.75, -0.1, 0.75, 3.0},
                [](ScenePainter& p) {
                    // A heavy round base, a pole, the form with a pinned dress.
                    p.Ellipse(0, 0.15, 0.46, 0.16);
                    p.Style(kWood, 4.5, true, false);
                    // The base is a low drum made of a lower ellipse, this band and an upper
                    // ellipse. The band has no outline and joins the two at their widest part; the
                    // upper ellipse then covers most of it.
                    p.Rect(-0.46, 0.1, 0.46, 0.16);
                    p.Fill(kWood);
                    p.Ellipse(0, 0.2, 0.46, 0.15);
                    p.Style(kWoodLight, 4, false, false);
                    p.Rect(-0.05, 0.24, 0.05, 1.3, 0.03);
                    p.Style(kWood, 3.5, false, false);
                    // The points go up the left side from the hem to the neck and down the right
                    // side as a mirror image. Narrowing the waist means changing both -0.38 and
                    // 0.38 at y 2.05, or the form becomes lopsided.
                    p.Smooth({-0.42, 1.3,  -0.5, 1.75, -0.38, 2.05, -0.48, 2.35, -0.34, 2.55, -0.14, 2.62, 0, 2.6,
                              0.14,  2.62, 0.34, 2.55, 0.48,  2.35, 0.38,  2.05, 0.5,   1.75, 0.42,  1.3,  0, 1.22});
                    p.Style(kCream, 4.5, true, true);
                    p.Rect(-0.07, 2.6, 0.07, 2.74, 0.03);
                    p.Style(kWood, 3, false, false);
                    p.Circle(0, 2.82, 0.1);
                    p.Style(kWoodLight, 3.5, false, true);
                    // The dress: a bodice and a flared skirt pinned on.
                    p.RoundPoly({-0.36, 1.98, 0.06, 0.36, 1.98,  0.06, 0.4,  2.42, 0.1,  0.16, 2.5,
                                 0.06,  0,    2.36, 0.06, -0.16, 2.5,  0.06, -0.4, 2.42, 0.1});
                    p.Style(palette::Pink, 4, true, true);
                    // Skirt and bodice share the line at y 1.98 with the same ends, ±0.36. The
                    // belt painted later along that line is 6 pixels thick and covers the 4 pixel
                    // outlines where they meet.
                    p.RoundPoly({-0.36, 1.98, 0.04, 0.36, 1.98, 0.04, 0.62, 1.04, 0.1, -0.62, 1.04, 0.1});
                    p.Style(palette::Pink, 4, true, false);
                    // The folds fan out towards the hem: each starts at i x 0.1 and ends at i x
                    // 0.22, so the outermost go from 0.2 to 0.44 and stay within the skirt.
                    for (int i = -2; i <= 2; ++i)
                        p.Polyline({i * 0.1, 1.96, i * 0.22, 1.1}, Dark(palette::Pink, 0.2f), 2.5);
                    p.Polyline({-0.34, 1.98, 0.34, 1.98}, palette::Rose, 6);
                    // A tape measure over the shoulders and pins.
                    p.Arc3(-0.3, 2.5, -0.26, 2.1, -0.3, 1.9, -0.22, 1.7, palette::Sun, 7);
                    p.Arc3(0.3, 2.5, 0.26, 2.2, 0.3, 2.0, 0.2, 1.85, palette::Sun, 7);
                    for (double x : {-0.2, 0.05, 0.25}) {
                        p.Circle(x, 1.9, 0.04);
                        p.Fill(palette::Red);
                    }
                },
                {EllipseCollider(0.46, 0.32)});
}

/// A garment on a hanger at (x, top) for the rack.
void Hanging(ScenePainter& p, double x, double top, int kind, Color c) {
    // Everything is measured downwards from `top`. Hook and hanger come first so that the garment
    // covers the hanger's lower part.
    p.Polyline({x, top + 0.02, x, top - 0.12}, kSilver, 3);
    // The arc is slightly more than the upper half of a circle. With the rack's `top` of 2.48 it
    // peaks at 2.61, just over the rail's upper edge at 2.6, so the hook seems to loop over the
    // rail.
    p.Arc(x + 0.04, top + 0.07, 0.06, -10, 190);
    p.Stroke(kSilver, 3);
    p.Polyline({x - 0.26, top - 0.24, x, top - 0.12, x + 0.26, top - 0.24}, kSilver, 3.5);
    // Values other than 0, 1 and 2 draw a skirt. The dress hangs lowest, 1.3 below `top`, and the
    // shirt is widest, 0.44 to each side.
    switch (kind) {
    case 0: // shirt
        p.RoundPoly({x - 0.26, top - 0.2,  0.05, x - 0.44, top - 0.45, 0.04, x - 0.3,  top - 0.56, 0.03,
                     x - 0.22, top - 0.46, 0.02, x - 0.22, top - 1.05, 0.05, x + 0.22, top - 1.05, 0.05,
                     x + 0.22, top - 0.46, 0.02, x + 0.3,  top - 0.56, 0.03, x + 0.44, top - 0.45, 0.04,
                     x + 0.26, top - 0.2,  0.05, x,        top - 0.28, 0.04});
        p.Style(c, 3.5, true, true);
        for (int i = 0; i < 3; ++i) {
            p.Circle(x, top - 0.45 - i * 0.2, 0.03);
            p.Fill(palette::White);
        }
        break;
    case 1: // dress
        p.RoundPoly({x - 0.2,   top - 0.2, 0.04,      x - 0.18,  top - 0.55, 0.04,      x - 0.4,
                     top - 1.3, 0.06,      x + 0.4,   top - 1.3, 0.06,       x + 0.18,  top - 0.55,
                     0.04,      x + 0.2,   top - 0.2, 0.04,      x,          top - 0.3, 0.04});
        p.Style(c, 3.5, true, true);
        p.Polyline({x - 0.18, top - 0.56, x + 0.18, top - 0.56}, palette::White, 4);
        break;
    case 2: // trousers
        p.RoundPoly({x - 0.22,  top - 0.24, 0.03,      x + 0.22,  top - 0.24, 0.03,      x + 0.24,
                     top - 1.2, 0.03,       x + 0.03,  top - 1.2, 0.03,       x,         top - 0.5,
                     0.02,      x - 0.03,   top - 1.2, 0.03,      x - 0.24,   top - 1.2, 0.03});
        p.Style(c, 3.5, true, false);
        break;
    default: // skirt
        p.RoundPoly({x - 0.2, top - 0.24, 0.03, x + 0.2, top - 0.24, 0.03, x + 0.38, top - 0.8, 0.06, x - 0.38,
                     top - 0.8, 0.06});
        p.Style(c, 3.5, true, false);
        // Like the skirt itself, the pleats widen downwards, from 0.08 apart at the waist to 0.2
        // apart near the hem.
        for (int i = -1; i <= 1; ++i)
            p.Polyline({x + i * 0.08, top - 0.28, x + i * 0.2, top - 0.76}, Dark(c, 0.2f), 2.5);
        break;
    }
}

Piece ClothesRack() {
    constexpr double w = 1.3, d = kWallDepth;
    return Draw("ClothesRack", "a rail of finished clothes", {-1.45, -0.1, 1.45, 2.85},
                [](ScenePainter& p) {
                    Block(p, -w, w, 0, 0.2, d, kWood);
                    for (int side : {-1, 1}) {
                        // The posts start at 0.6, within the base's top face (0.18 to 0.75), so
                        // they seem to stand on it some way back from the front edge.
                        p.Rect(side * 1.18 - 0.05, 0.6, side * 1.18 + 0.05, 2.55, 0.04);
                        p.Style(kSilver, 3.5, false, false);
                    }
                    // The rail comes after the posts, whose upper ends at 2.55 disappear behind
                    // it, and before the clothes, whose hooks have to lie over it.
                    p.Rect(-1.28, 2.5, 1.28, 2.6, 0.05);
                    p.Style(kSilver, 3.5, false, true);
                    const Color colours[] = {palette::Sky, palette::Rose, palette::Blue, palette::Sun, palette::Lime};
                    const int kinds[] = {0, 1, 2, 3, 0};
                    // Garments hang 0.44 apart from -0.88 to 0.88, so wide ones overlap and the
                    // one further right lies in front. `colours` and `kinds` are read with the
                    // same index and need an entry for each of the five.
                    for (int i = 0; i < 5; ++i)
                        Hanging(p, -0.88 + i * 0.44, 2.48, kinds[i], Light(colours[i], 0.15f));
                },
                {RectCollider(-w, w, d)});
}

Piece Chair() {
    constexpr double w = 0.7, d = 0.5;
    return Draw(
        "Chair", "a soft armchair for waiting", {-0.85, -0.1, 0.85, 1.7},
        [](ScenePainter& p) {
            // All parts of the chair take their colour from this one, lighter for surfaces seen
            // from above and darker for the arms, so a new cover needs one change.
            const Color velvet = Light(palette::Coral, 0.15f);
            // Back, seat (a skirt down to the floor), round arms.
            p.RoundPoly({-0.56, 0.5, 0.1, 0.56, 0.5, 0.1, 0.6, 1.45, 0.3, 0, 1.58, 0.3, -0.6, 1.45, 0.3});
            p.Style(velvet, 4.5, true, true);
            for (double x : {-0.25, 0.25}) {
                p.Circle(x, 1.12, 0.045);
                p.Fill(Dark(velvet, 0.35f));
            }
            // The seat cushion goes between back and front: it hides the back's lower edge, and
            // the front panel, ending at 0.5, then covers its lowest 0.06.
            p.Rect(-0.6, 0.44, 0.6, 0.72, 0.1);
            p.Style(Light(velvet, 0.25f), 4, false, false);
            p.Rect(-0.6, 0, 0.6, 0.5, 0.06);
            p.Style(velvet, 4.5, true, false);
            // A fringe of lower half circles. They are 0.2 apart with radius 0.1, so they meet end
            // to end from -0.6 to 0.6.
            for (int i = 0; i < 6; ++i) {
                p.Arc(-0.5 + i * 0.2, 0.06, 0.1, 180, 360);
                p.Stroke(Dark(velvet, 0.25f), 2.5);
            }
            for (int side : {-1, 1}) {
                // Multiplying x by `side` mirrors the arm. The outer edge uses `w`, so the drawn
                // arms end exactly where the collider does.
                p.RoundPoly({side * 0.5, 0, 0.05, side * w, 0, 0.05, side * w, 0.86, 0.12, side * 0.5, 0.86, 0.12});
                p.Style(Dark(velvet, 0.06f), 4, true, false);
                p.Ellipse(side * 0.6, 0.88, 0.13, 0.09);
                p.Style(Light(velvet, 0.2f), 4, false, true);
            }
        },
        {RectCollider(-w, w, d)});
}

/// A big leaf from (x0, y0) towards angle `a` (degrees), `len` long.
void Leaf(ScenePainter& p, double x0, double y0, double a, double len, double width, Color c) {
    // (ux, uy) is the unit vector along the leaf and (nx, ny) the one to its left. For a = 90 they
    // are about (0, 1) and (-1, 0), so the tip lies straight above the base.
    const double r = a * kPi / 180, ux = std::cos(r), uy = std::sin(r), nx = -uy, ny = ux;
    const double tx = x0 + ux * len, ty = y0 + uy * len;
    p.NewPath();
    p.Move(x0, y0);
    p.Curve(x0 + ux * len * 0.3 + nx * width, y0 + uy * len * 0.3 + ny * width, tx - ux * len * 0.2 + nx * width * 0.6,
            ty - uy * len * 0.2 + ny * width * 0.6, tx, ty);
    // The first curve goes out along the left side and this one returns along the right with the
    // offsets negated, which makes the leaf symmetric. `width` moves the control points and not
    // the edge itself: the leaf reaches only about 0.6 x width to each side.
    p.Curve(tx - ux * len * 0.2 - nx * width * 0.6, ty - uy * len * 0.2 - ny * width * 0.6,
            x0 + ux * len * 0.3 - nx * width, y0 + uy * len * 0.3 - ny * width, x0, y0);
    p.Close();
    p.Style(c, 3.5, false, true);
    // The vein runs from 10% to 85% of the length, so it stays inside the outline at both ends.
    p.Polyline({x0 + ux * len * 0.1, y0 + uy * len * 0.1, tx - ux * len * 0.15, ty - uy * len * 0.15}, Dark(c, 0.25f),
               2.5);
}

// Unlike the half widths used elsewhere, `wTop` and `wBottom` are full widths. The pot stands on y
// = 0, centred on x = 0, and its rim ends at h + 0.04.
void Pot(ScenePainter& p, double wTop, double wBottom, double h, Color c) {
    p.RoundPoly({-wBottom / 2, 0, 0.05, wBottom / 2, 0, 0.05, wTop / 2, h, 0.03, -wTop / 2, h, 0.03});
    p.Style(c, 4.5, true, false);
    p.Rect(-wTop / 2 - 0.05, h - 0.14, wTop / 2 + 0.05, h + 0.04, 0.04);
    p.Style(Light(c, 0.2f), 4, false, false);
}

Piece PlantTall() {
    return Draw("PlantTall", "a tall leafy plant in a pot", {-0.95, -0.1, 0.95, 2.55},
                [](ScenePainter& p) {
                    // The order is the depth: the two dark, low leaves are painted first and lie
                    // behind the lighter ones. The longest, 1.7 at 100 degrees, ends at about 0.8
                    // + 1.67 = 2.47, close to the frame's upper edge at 2.55, so longer leaves
                    // need a taller frame.
                    const struct {
                        double a, len, width;
                        Color c;
                    } leaves[] = {{160, 0.9, 0.26, Dark(kLeaf, 0.1f)},
                                  {20, 0.9, 0.26, Dark(kLeaf, 0.1f)},
                                  {125, 1.3, 0.3, kLeaf},
                                  {55, 1.3, 0.3, kLeaf},
                                  {100, 1.7, 0.3, Light(kLeaf, 0.1f)},
                                  {78, 1.55, 0.3, Light(kLeaf, 0.15f)},
                                  {140, 1.1, 0.26, Light(kLeaf, 0.05f)}};
                    for (const auto& l : leaves)
                        Leaf(p, 0, 0.8, l.a, l.len, l.width, l.c);
                    // The leaves all start at the pot's height, 0.8, so the pot has to come after
                    // them for its rim to hide where they meet. The collider's ±0.31 is half the
                    // bottom width of 0.62: leaves do not block the floor.
                    Pot(p, 0.8, 0.62, 0.8, palette::Coral);
                    p.Polyline({-0.3, 0.45, 0.3, 0.45}, palette::White.WithAlpha(0.8f), 5);
                },
                {RectCollider(-0.31, 0.31, 0.25)});
}

Piece PlantSmall() {
    return Draw(
        "PlantSmall", "a small pot of flowers", {-0.55, -0.1, 0.55, 1.2},
        [](ScenePainter& p) {
            p.Smooth({-0.42, 0.55, -0.46, 0.85, -0.25, 1.05, 0, 1.1, 0.25, 1.05, 0.46, 0.85, 0.42, 0.55, 0, 0.5});
            p.Style(kLeaf, 4, true, true);
            const struct {
                double x, y;
                Color c;
            } flowers[] = {{-0.22, 0.86, palette::Pink},
                           {0.14, 0.96, palette::Sun},
                           {0.28, 0.7, palette::Pink},
                           {-0.05, 0.7, palette::White}};
            // Later flowers lie over earlier ones where they come close, so the order of the table
            // matters.
            for (const auto& f : flowers) {
                for (int i = 0; i < 5; ++i) {
                    // Five petals, 72 degrees apart, lie on a circle of radius 0.07. With radius
                    // 0.06 they overlap each other but leave a tiny hole in the middle, which the
                    // dot of 0.04 covers.
                    const double a = i * 2 * kPi / 5;
                    p.Circle(f.x + std::cos(a) * 0.07, f.y + std::sin(a) * 0.07, 0.06);
                    p.Style(f.c, 2.5, false, false);
                }
                p.Circle(f.x, f.y, 0.04);
                p.Fill(palette::Orange);
            }
            // The pot comes last and hides the lower edge of the leaves. As with the tall plant,
            // the collider's half width, 0.22, is half of the pot's bottom width.
            Pot(p, 0.56, 0.44, 0.5, palette::Sky);
        },
        {RectCollider(-0.22, 0.22, 0.2)});
}

Piece Basket() {
    return Draw("Basket", "a basket of cloth rolls and yarn", {-0.75, -0.1, 0.75, 1.45},
                [](ScenePainter& p) {
                    // Rolls and yarn behind the front of the basket.
                    const Color rolls[] = {palette::Violet, palette::Sun, palette::Teal};
                    for (int i = 0; i < 3; ++i) {
                        // The rolls lean a little differently, at 100, 88 and 76 degrees, and
                        // start at y 0.4, where the basket's front, painted later, hides their
                        // lower ends.
                        const double x = -0.35 + i * 0.33, a = (100 - i * 12) * kPi / 180;
                        p.Capsule(x, 0.4, x + std::cos(a) * 0.8, 0.4 + std::sin(a) * 0.8, 0.12);
                        p.Style(Light(rolls[i], 0.2f), 3.5, false, true);
                    }
                    for (int i = 0; i < 2; ++i) {
                        const double x = -0.25 + i * 0.5, y = 0.7;
                        p.Circle(x, y, 0.2);
                        p.Style(i ? palette::Pink : palette::Lime, 3.5, false, true);
                        // The strand is placed relative to the ball's centre, so it moves with the
                        // ball.
                        p.Arc3(x - 0.16, y + 0.1, x - 0.05, y - 0.05, x + 0.08, y - 0.1, x + 0.18, y - 0.02,
                               Dark(i ? palette::Pink : palette::Lime, 0.25f), 2.5);
                    }
                    // A loose end of yarn. The basket covers its beginning, and only the part
                    // beyond the basket's right side stays visible, down to (0.62, 0.05).
                    p.Arc3(0.25, 0.6, 0.4, 0.35, 0.55, 0.3, 0.62, 0.05, palette::Pink, 3);
                    // The wicker basket.
                    p.RoundPoly({-0.5, 0, 0.06, 0.5, 0, 0.06, 0.62, 0.65, 0.04, -0.62, 0.65, 0.04});
                    p.Style(Color{0.90f, 0.72f, 0.45f, 1}, 4.5, true, false);
                    for (int row = 0; row < 3; ++row)
                        p.Polyline({-0.55 + row * 0.02, 0.15 + row * 0.2, 0.55 - row * 0.02, 0.15 + row * 0.2},
                                   Color{0.72f, 0.52f, 0.30f, 1}, 2.5);
                    // The rim comes last to cover the upper edge of the wicker and the lower part
                    // of the yarn balls.
                    p.Rect(-0.66, 0.6, 0.66, 0.72, 0.05);
                    p.Style(Color{0.82f, 0.62f, 0.38f, 1}, 4, false, false);
                },
                {RectCollider(-0.5, 0.5, 0.35)});
}

Piece Rug() {
    // The origin is the rug's centre, since it lies flat and has no front edge standing on the
    // floor. No collider is passed, so characters can walk over it.
    return Draw("Rug", "a round rug in the middle of the floor", {-2.6, -1.05, 2.6, 1.05}, [](ScenePainter& p) {
        p.NewPath();
        for (int i = 0; i <= 72; ++i) {
            // The wave gives the edge 24 small points. With 72 steps, every third corner has
            // radius 1.025 and the two between have 0.9875. The number of steps has to suit the
            // wave: with 24 steps each corner would land on a peak and the edge would be smooth.
            const double a = 2 * kPi * i / 72, r = 1 + 0.025 * std::cos(a * 24);
            const double x = std::cos(a) * 2.5 * r, y = std::sin(a) * 0.95 * r;
            (i ? p.Line(x, y) : p.Move(x, y));
        }
        p.Close();
        p.Style(Light(palette::Violet, 0.45f), 4, false, false);
        // The rings go from large to small, because each is a filled ellipse that covers the
        // middle of the one before.
        p.Ellipse(0, 0, 2.1, 0.78);
        p.Style(Light(palette::Sun, 0.45f), 3, false, false);
        p.Ellipse(0, 0, 1.6, 0.58);
        p.Style(Light(palette::Teal, 0.5f), 3, false, false);
        for (int i = 0; i < 10; ++i) {
            const double a = 2 * kPi * i / 10;
            // The dots lie halfway between two rings: 1.85 is the middle of 2.1 and 1.6, and 0.68
            // that of 0.78 and 0.58.
            p.Circle(std::cos(a) * 1.85, std::sin(a) * 0.68, 0.06);
            p.Fill(palette::Rose.WithAlpha(0.8f));
        }
        p.Ellipse(0, 0, 0.8, 0.28);
        p.Style(Light(palette::Pink, 0.35f), 3, false, false);
    });
}

Piece Clock() {
    return Draw("Clock", "a wall clock", {-0.55, -0.55, 0.55, 0.72}, [](ScenePainter& p) {
        // These discs go first, so the clock's body covers their lower parts.
        for (int side : {-1, 1}) {
            p.Circle(side * 0.3, 0.42, 0.12);
            p.Style(palette::Sun, 3.5, false, true);
        }
        p.Circle(0, 0, 0.48);
        p.Style(palette::Teal, 5, true, true);
        p.Circle(0, 0, 0.38);
        p.Style(kCream, 3.5, false, false);
        for (int i = 0; i < 12; ++i) {
            const double a = i * kPi / 6;
            // The marks are 30 degrees apart, starting at the right. Each third one, at the
            // quarters, is larger.
            p.Circle(std::cos(a) * 0.31, std::sin(a) * 0.31, i % 3 ? 0.02 : 0.035);
            p.Fill(palette::Outline);
        }
        p.Polyline({0, 0, 0.14, 0.12}, palette::Outline, 5);
        p.Polyline({0, 0, -0.04, 0.27}, palette::Outline, 4);
        p.Circle(0, 0, 0.04);
        p.Fill(palette::Coral);
    });
}

Piece ThreadRack() {
    return Draw("ThreadRack", "a wall rack of thread spools", {-0.85, -0.6, 0.85, 0.6}, [](ScenePainter& p) {
        p.Rect(-0.8, -0.55, 0.8, 0.55, 0.08);
        p.Style(kWoodLight, 4.5, false, false);
        // The counter goes up by 5 before each use and is not reset between the rows: the first
        // row takes 6, 11, 16 and so on up to 31, the second continues with 36.
        size_t colour = 1;
        for (int row = 0; row < 2; ++row) {
            p.Rect(-0.74, -0.46 + row * 0.52, 0.74, -0.38 + row * 0.52, 0.02);
            p.Style(kWood, 3, false, false);
            for (int i = 0; i < 6; ++i) {
                // Spools stand on their board's upper edge, -0.38 in the lower row and 0.14 in the
                // upper. Each is 0.34 tall, so the lower row ends at -0.04, below the second board
                // at 0.06.
                const double x = -0.6 + i * 0.24, y = -0.38 + row * 0.52;
                p.Rect(x - 0.07, y, x + 0.07, y + 0.04, 0.01);
                p.Style(kWoodLight, 2, false, false);
                p.Rect(x - 0.06, y + 0.04, x + 0.06, y + 0.3, 0.03);
                p.Style(palette::Cycle[(colour += 5) % std::size(palette::Cycle)], 2.5, false, true);
                p.Rect(x - 0.08, y + 0.3, x + 0.08, y + 0.34, 0.01);
                p.Style(kWoodLight, 2, false, false);
            }
        }
    });
}

Piece Sign() {
    return Draw("Sign", "the shop's sign: a big button with needle and thread", {-0.85, -0.8, 0.85, 0.95},
                [](ScenePainter& p) {
                    // The cord comes before the button, which covers both of its ends: (±0.4, 0.5)
                    // is about 0.64 from the centre, within the radius of 0.75.
                    p.Polyline({-0.4, 0.5, 0, 0.9, 0.4, 0.5}, palette::Outline, 3.5);
                    p.Circle(0, 0.9, 0.05);
                    p.Fill(palette::Sun);
                    p.Circle(0, 0, 0.75);
                    p.Style(palette::Rose, 5, true, true);
                    p.Circle(0, 0, 0.6);
                    p.Stroke(Light(palette::Rose, 0.35f), 4);
                    for (int i = 0; i < 4; ++i) {
                        // The bits of `i` choose the signs, so 0 to 3 give the four corners of a
                        // square: lower left, lower right, upper left, upper right.
                        p.Circle(i % 2 ? 0.17 : -0.17, i / 2 ? 0.17 : -0.17, 0.09);
                        p.Style(Dark(palette::Rose, 0.35f), 3, false, false);
                    }
                    // A needle through the button with a curling thread.
                    p.Capsule(-0.55, -0.5, 0.55, 0.45, 0.045);
                    p.Style(kSilver, 3.5, false, true);
                    p.Ellipse(0.47, 0.38, 0.03, 0.05);
                    p.Fill(palette::Outline);
                    // The thread starts next to the needle's eye and is painted last, so it lies
                    // over both the needle and the button.
                    p.Arc3(0.48, 0.4, 0.85, 0.2, 0.3, -0.65, -0.3, -0.35, palette::Sun, 5);
                });
}

} // namespace

// Generate writes each picture under its path and passes the pieces on to the layout and the
// previews in this order. A new piece has to be added here to be written at all, and its name must
// be unique, since two equal names would share one file path.
std::vector<Piece> DrawFurniture() {
    std::vector<Piece> out;
    out.push_back(Counter());
    out.push_back(FabricShelf());
    out.push_back(Mirror());
    out.push_back(SewingTable());
    out.push_back(Mannequin());
    out.push_back(ClothesRack());
    out.push_back(Chair());
    out.push_back(PlantTall());
    out.push_back(PlantSmall());
    out.push_back(Basket());
    out.push_back(Rug());
    out.push_back(Clock());
    out.push_back(ThreadRack());
    out.push_back(Sign());
    return out;
}

} // namespace content::shop
