// The customer's speech bubble and the request icons shown in it. The bubble is a round cloud whose tail
// points down and to the left, towards the head of a child standing below-left of it (mirrored by the scene
// when the child is near the right edge). Its origin is the middle of the round part, where the icon goes
// (kIconX, kIconY). Each icon is one garment of its kind, large and plain, so "I want a shirt" reads at once.
#include <cmath>

#include "content/families/shop/shop_art.h"

namespace content::shop {

using eng::Color;
using scene_art::Box;
using scene_art::Dark;
using scene_art::kPi;
using scene_art::Light;
using scene_art::ScenePainter;

namespace {

// Draws the shop's request pictures as vector shapes and hands each back as a named Piece.
// DrawRequests is the way in: it makes three bubbles that differ only in rim colour, then one icon
// for each entry of kRequestKinds, every picture on a ScenePainter of its own so no path or paint
// carries over. The helpers paint straight onto the painter they are given, later shapes covering
// earlier ones, so the order of calls within a picture is part of the design. The frames also set
// the pivot, which Piece::Pivot works out from their lower-left corner.
constexpr Box kBubbleFrame{-1.2, -1.2, 1.2, 1.1};
constexpr Box kIconFrame{-kIconSize / 2, -kIconSize / 2, kIconSize / 2, kIconSize / 2};

// Paints the same outline three times, each pass hiding the inner half of the stroke before it.
// Strokes are centred on the path, so the 14 pixel outline reaches 7 outwards and the 7 pixel rim
// 3.5; from outside in this leaves 3.5 pixels of outline, 3.5 of rim, then white.
Piece Bubble(const std::string& name, Color rim) {
    ScenePainter p(kBubbleFrame, kPixelsPerUnit);
    // One outline: round from the tail's right root all the way to its left root, then out to the tip.
    auto body = [&]() {
        // Angles run anticlockwise from 258 to 595 degrees, which is 235 after a full turn. The
        // sweep is thus 337 degrees and leaves a gap of 23 at the lower left for the tail. Adding
        // 360 keeps a1 above a0; without it the loop would trace only the short arc across the
        // gap.
        const double rx = 1.06, ry = 0.9, a0 = 258, a1 = 360 + 235;
        auto at = [&](double deg) {
            const double a = deg * kPi / 180;
            return std::pair<double, double>{kIconX + rx * std::cos(a), kIconY + ry * std::sin(a)};
        };
        p.NewPath();
        for (int i = 0; i <= 96; ++i) {
            auto [x, y] = at(a0 + (a1 - a0) * i / 96);
            (i ? p.Line(x, y) : p.Move(x, y));
        }
        auto [lx, ly] = at(a1);
        auto [rx0, ry0] = at(a0);
        // The roots follow kIconX and kIconY, but the tip stays at (-1.08, -1.12), so moving the
        // round part reshapes the tail. The tip lies 0.12 units from the left of the frame and
        // 0.08 from the bottom, and the outer half of the outline stroke has to fit in that
        // margin.
        p.Curve(lx - 0.06, ly - 0.25, -0.86, -0.98, -1.08, -1.12);
        p.Curve(-0.72, -1.06, rx0 - 0.2, ry0 - 0.22, rx0, ry0);
        p.Close();
    };
    body();
    p.Fill(palette::White, true);
    p.Stroke(palette::Outline, 14);
    // The path is built again because the stroke above used it up; the true passed to Fill keeps
    // it only as far as the following Stroke.
    body();
    p.Fill(palette::White, true);
    p.Stroke(rim, 7);
    body();
    p.Fill(palette::White);
    // A soft inner ring and a gloss.
    p.Ellipse(kIconX, kIconY, 0.86, 0.72);
    p.Stroke(Light(rim, 0.65f), 4);
    p.Ellipse(kIconX - 0.5, kIconY + 0.5, 0.22, 0.1);
    p.Fill(Light(rim, 0.75f));
    return {name, kBubbleFrame, p.Image(), {}, "the customer's speech bubble"};
}

// Eight points 45 degrees apart alternate between r and 0.3 r, giving a star with four tips. With
// r = 0.13 the notches lie 0.039 from the centre.
void Sparkle(ScenePainter& p, double cx, double cy, double r) {
    p.NewPath();
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4, rr = i % 2 ? r * 0.3 : r;
        (i ? p.Line(cx + std::cos(a) * rr, cy + std::sin(a) * rr)
           : p.Move(cx + std::cos(a) * rr, cy + std::sin(a) * rr));
    }
    p.Close();
    p.Style(palette::Sun, 2.5, false, false);
}

// Stacks n dots downwards from y0. For the boy's shirt, y0 = 0.18 and step = 0.18 put them at
// 0.18, 0, -0.18 and -0.36.
void Buttons(ScenePainter& p, double x, double y0, int n, double step, Color c) {
    for (int i = 0; i < n; ++i) {
        p.Circle(x, y0 - i * step, 0.035);
        p.Style(c, 2, false, false);
    }
}

// Chooses the garment by exact, case-sensitive name. A kind that matches no branch raises no error
// and yields a picture with just the sparkle, so a new entry in kRequestKinds needs a branch here.
// RoundPoly lists are triples of x, y and corner radius, while Poly, Smooth and Polyline take
// plain x, y pairs.
void Icon(ScenePainter& p, const std::string& kind) {
    const double o = 5.5; // outline pixels
    if (kind == "Boy_Shirt") {
        const Color c = palette::Sky;
        p.RoundPoly({-0.2, 0.5,  0.04,  -0.56, 0.36, 0.06, -0.64, 0.06, 0.06, -0.44, -0.02, 0.04, -0.38,
                     0.18, 0.02, -0.36, -0.52, 0.06, 0.36, -0.52, 0.06, 0.38, 0.18,  0.02,  0.44, -0.02,
                     0.04, 0.64, 0.06,  0.06,  0.56, 0.36, 0.06,  0.2,  0.5,  0.04,  0,     0.38, 0.04});
        p.Style(c, o);
        // Multiplying x by side mirrors one set of coordinates about x = 0, which keeps both
        // halves equal; the other garments use the same device.
        for (int side : {-1, 1}) {
            p.RoundPoly(
                {side * 0.02, 0.36, 0.02, side * 0.22, 0.52, 0.03, side * 0.28, 0.3, 0.04, side * 0.08, 0.26, 0.03});
            p.Style(palette::White, 4, false, false);
        }
        Buttons(p, 0, 0.18, 4, 0.18, palette::White);
        p.Rect(0.12, -0.06, 0.3, 0.1, 0.03);
        p.Stroke(Dark(c, 0.3f), 3);
    } else if (kind == "Boy_Trouser") {
        const Color c = Color{0.30f, 0.46f, 0.80f, 1};
        p.RoundPoly({-0.38, 0.56, 0.04, 0.38, 0.56,  0.04, 0.44, -0.6,  0.05, 0.08, -0.6,
                     0.05,  0,    0.14, 0.03, -0.08, -0.6, 0.05, -0.44, -0.6, 0.05});
        p.Style(c, o);
        p.Rect(-0.38, 0.44, 0.38, 0.56, 0.02);
        p.Style(Dark(c, 0.2f), 4, false, false);
        // The loops run from 0.42 to 0.58 and so stick out 0.02 beyond the waistband on both
        // sides. They must follow it or it would cover them.
        for (double x : {-0.24, 0.0, 0.24}) {
            p.Rect(x - 0.03, 0.42, x + 0.03, 0.58, 0.01);
            p.Fill(Light(c, 0.3f));
        }
        for (int side : {-1, 1})
            p.Arc3(side * 0.36, 0.4, side * 0.3, 0.22, side * 0.18, 0.2, side * 0.14, 0.4, palette::Sun, 3);
        // The seam stops at 0.16, just above the point at 0.14 where the legs part.
        p.Polyline({0, 0.44, 0, 0.16}, Dark(c, 0.3f), 3);
    } else if (kind == "Boy_Suit") {
        const Color c = Color{0.40f, 0.46f, 0.66f, 1};
        p.RoundPoly({-0.2, 0.52,  0.04, -0.56, 0.38,  0.08, -0.6, -0.46, 0.06, -0.14, -0.56, 0.04,
                     0.14, -0.56, 0.04, 0.6,   -0.46, 0.06, 0.56, 0.38,  0.08, 0.2,   0.52,  0.04});
        p.Style(c, o);
        // Shirt front, tie and lapels.
        p.Poly({-0.2, 0.52, 0.2, 0.52, 0, -0.16});
        p.Fill(palette::White, true);
        p.Stroke(palette::Outline, 3.5);
        p.RoundPoly({-0.06, 0.44, 0.02, 0.06, 0.44, 0.02, 0.1, 0.0, 0.03, 0, -0.12, 0.02, -0.1, 0.0, 0.03});
        p.Style(palette::Red, 3.5, false, true);
        // Lapels come after the shirt front and tie to overlap their edges: at y = 0 a lapel's
        // inner edge is at about x = 0.07, while the tie reaches 0.1.
        for (int side : {-1, 1}) {
            p.Poly({side * 0.2, 0.52, side * 0.34, 0.22, side * 0.2, 0.16, side * 0.02, -0.2});
            p.Style(Dark(c, 0.12f), 3.5, false, false);
        }
        Buttons(p, 0.09, -0.28, 2, 0.16, palette::Sun);
        p.Polyline({-0.48, 0.1, -0.3, 0.1}, palette::White, 5);
    } else if (kind == "Girl_Dress") {
        const Color c = palette::Pink;
        p.RoundPoly({-0.2, 0.56, 0.04, -0.34, 0.5,  0.04, -0.26, 0.08, 0.04, -0.6, -0.56, 0.08, 0.6, -0.56,
                     0.08, 0.26, 0.08, 0.04,  0.34, 0.5,  0.04,  0.2,  0.56, 0.04, 0,     0.42, 0.04});
        p.Style(c, o);
        p.Polyline({-0.27, 0.1, 0.27, 0.1}, palette::Rose, 8);
        for (int side : {-1, 1}) {
            p.RoundPoly({0, 0.1, 0.02, side * 0.16, 0.2, 0.04, side * 0.16, 0.0, 0.04});
            p.Style(palette::Rose, 3, false, false);
        }
        p.Arc3(-0.56, -0.44, -0.2, -0.5, 0.2, -0.5, 0.56, -0.44, palette::White, 5);
        for (int i = 0; i < 3; ++i) {
            p.Circle(-0.28 + i * 0.28, -0.24, 0.05);
            p.Fill(palette::White);
        }
    } else if (kind == "Girl_Trouser") {
        const Color c = Color{0.72f, 0.60f, 0.92f, 1};
        p.RoundPoly({-0.34, 0.56, 0.04, 0.34, 0.56,  0.04, 0.5,  -0.6, 0.05, 0.08, -0.6,
                     0.05,  0,    0.12, 0.03, -0.08, -0.6, 0.05, -0.5, -0.6, 0.05});
        p.Style(c, o);
        p.Rect(-0.34, 0.44, 0.34, 0.56, 0.02);
        p.Style(palette::Pink, 4, false, false);
        // A flower on one leg.
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * kPi / 5;
            p.Circle(-0.26 + std::cos(a) * 0.07, -0.24 + std::sin(a) * 0.07, 0.06);
            p.Style(palette::Sun, 2.5, false, false);
        }
        p.Circle(-0.26, -0.24, 0.045);
        p.Fill(palette::Orange);
        p.Polyline({0.1, -0.5, 0.46, -0.5}, palette::White, 4);
    } else if (kind == "Girl_Shirt") {
        const Color c = Color{1.0f, 0.80f, 0.45f, 1};
        p.RoundPoly({-0.2, 0.5, 0.04, -0.4, 0.44, 0.1, -0.4, -0.52, 0.08, 0.4, -0.52,
                     0.08, 0.4, 0.44, 0.1,  0.2,  0.5, 0.04, 0,     0.36, 0.04});
        p.Style(c, o);
        // Sleeves start at x = 0.36, inside the body's edge at 0.4, so no gap shows at the
        // shoulder.
        for (int side : {-1, 1}) {
            p.Smooth({side * 0.36, 0.46, side * 0.56, 0.4, side * 0.6, 0.14, side * 0.48, 0.04, side * 0.36, 0.1});
            p.Style(c, o, false, true);
            p.Polyline({side * 0.43, 0.08, side * 0.56, 0.13}, palette::White, 4);
        }
        // A peter-pan collar and a bow.
        for (int side : {-1, 1}) {
            p.Smooth({side * 0.01, 0.38, side * 0.22, 0.52, side * 0.3, 0.36, side * 0.14, 0.24});
            p.Style(palette::White, 3.5, false, false);
        }
        // The bow's loops meet at (0, 0.24), where the knot drawn afterwards hides their points.
        // The buttons begin at 0.02, clear of the loops, which end at 0.12.
        for (int side : {-1, 1}) {
            p.RoundPoly({0, 0.24, 0.02, side * 0.18, 0.34, 0.04, side * 0.18, 0.12, 0.04});
            p.Style(palette::Red, 3, false, true);
        }
        p.Circle(0, 0.24, 0.05);
        p.Style(palette::Red, 3, false, false);
        Buttons(p, 0, 0.02, 3, 0.16, palette::White);
    } else if (kind == "Girl_Skirt") {
        const Color c = palette::Rose;
        p.RoundPoly({-0.3, 0.36, 0.04, 0.3, 0.36, 0.04, 0.64, -0.42, 0.1, -0.64, -0.42, 0.1});
        p.Style(Light(c, 0.1f), o);
        // Pleats fan out because the step is 0.1 at the top and 0.26 at the hem: the outermost
        // runs from x = 0.2 to 0.52. Their tops at 0.3 lie under the waistband, which starts at
        // 0.26 and therefore has to be painted after them.
        for (int i = -2; i <= 2; ++i)
            p.Polyline({i * 0.1, 0.3, i * 0.26, -0.38}, Dark(c, 0.15f), 3);
        p.Rect(-0.32, 0.26, 0.32, 0.44, 0.04);
        p.Style(Dark(c, 0.1f), 4.5, false, false);
        p.Arc3(-0.6, -0.32, -0.2, -0.4, 0.2, -0.4, 0.6, -0.32, palette::White, 5);
        for (int side : {-1, 1}) {
            p.RoundPoly({0.02 * side, 0.35, 0.02, side * 0.22, 0.48, 0.04, side * 0.22, 0.22, 0.04});
            p.Style(palette::Sun, 3, false, true);
        }
        p.Circle(0, 0.35, 0.06);
        p.Style(palette::Sun, 3, false, false);
    }
    // Shared by every kind and painted last, so it stays on top of the garment.
    Sparkle(p, 0.5, 0.5, 0.13);
}

} // namespace

std::vector<Piece> DrawRequests() {
    std::vector<Piece> out;
    out.push_back(Bubble("Scenes/Shop/Bubble", palette::Sun));
    out.push_back(Bubble("Scenes/Shop/Bubble_Boy", palette::Sky));
    out.push_back(Bubble("Scenes/Shop/Bubble_Girl", palette::Pink));
    // The same k.kind selects the drawing and completes the piece's name, so renaming a kind
    // changes both and the branch in Icon must follow.
    for (const RequestKind& k : kRequestKinds) {
        ScenePainter p(kIconFrame, kPixelsPerUnit);
        Icon(p, k.kind);
        out.push_back({std::string("Scenes/Shop/Request_") + k.kind,
                       kIconFrame,
                       p.Image(),
                       {},
                       std::string("request icon: ") + k.kind});
    }
    return out;
}

} // namespace content::shop
