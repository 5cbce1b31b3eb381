// The draw-and-cut scene's art, as built-in resources:
//   builtin/Scenes/DrawCut/<Picture>.png   Table, FinishBackdrop (50 pixels a unit), Cloth, Chalk, Scissors, Dash,
//                                          Corner, Dust, Effect, Sparkle (100 pixels a unit), ChalkIcon and
//                                          ScissorsIcon (the pictures at the screen's edge, 240 x 240)
//   builtin/Scenes/DrawCut/layout.json     the tools' tips as pivots: {"chalkTip": [x, y], "scissorsTip": [x, y]}
// The cloth is drawn in whites and light greys: the scene tints it with the garment kind's colour. The dash
// and corner points are white too (the scene colours reached dashes). The scissors point along +x, the way the
// scene turns them along the path.
#include <cmath>
#include <string>

#include "content/core/content_writer.h"
#include "content/core/family.h"
#include "content/core/palette.h"
#include "content/families/shop/scene_painter.h"

namespace content::drawcut {
namespace {

using scene_art::Box;
using scene_art::ScenePainter;
namespace pal = palette;

constexpr double kPpu = 100;
constexpr double kBackdropPpu = 50;
const std::string kFolder = "Scenes/DrawCut/";

/// The pivot of a picture over `frame` at its origin.
nlohmann::json PivotOf(const Box& frame) {
    return nlohmann::json::array({-frame.x0 / frame.width(), -frame.y0 / frame.height()});
}

eng::Image Table() {
    const Box f{-12, -5.2, 12, 5.2};
    ScenePainter p(f, kBackdropPpu);
    p.Rect(f.x0, f.y0, f.x1, f.y1);
    p.FillGradient(f.y0, f.y1, {0.80f, 0.58f, 0.40f, 1}, {0.90f, 0.70f, 0.50f, 1});
    // Planks and a little grain.
    for (double y = f.y0 + 1.3; y < f.y1; y += 1.3)
        p.Polyline({f.x0, y, f.x1, y}, {0.68f, 0.47f, 0.31f, 1}, 4);
    for (int i = 0; i < 40; ++i) {
        const double y = f.y0 + 0.26 * i + 0.1, x = -11 + std::fmod(i * 5.3, 22.0);
        p.Polyline({x, y, x + 1.6, y + 0.04, x + 3.0, y}, {0.76f, 0.54f, 0.36f, 1}, 2);
    }
    p.Glow(0, 0, 9, {1, 0.95f, 0.85f, 0.25f});
    return p.Image();
}

eng::Image FinishBackdrop() {
    const Box f{-12, -5.2, 12, 5.2};
    ScenePainter p(f, kBackdropPpu);
    p.Rect(f.x0, f.y0, f.x1, f.y1);
    p.FillGradient(f.y0, f.y1, {0.62f, 0.64f, 0.70f, 1}, {0.78f, 0.80f, 0.85f, 1});
    p.Glow(0, 0, 6, {1, 1, 1, 0.35f});
    for (int i = 0; i < 60; ++i) {
        p.Circle(-11.5 + std::fmod(i * 3.7, 23.0), -5 + std::fmod(i * 1.9, 10.0), 0.08);
        p.Fill({1, 1, 1, 0.25f});
    }
    return p.Image();
}

eng::Image Cloth() {
    const Box f{-3, -3, 3, 3};
    ScenePainter p(f, kPpu);
    p.Rect(-2.85, -2.8, 2.85, 2.85, 0.35);
    p.Style(pal::White, 5, true, true);
    p.Save();
    p.Rect(-2.85, -2.8, 2.85, 2.85, 0.35);
    p.ClipPath();
    for (double t = -2.8; t < 2.9; t += 0.18) {
        p.Polyline({t, -3, t, 3}, {0.86f, 0.86f, 0.88f, 0.55f}, 1.5);
        p.Polyline({-3, t, 3, t}, {0.86f, 0.86f, 0.88f, 0.55f}, 1.5);
    }
    p.Restore();
    // A stitched hem just inside the edge.
    for (double t = -2.6; t < 2.6; t += 0.3) {
        p.Polyline({t, 2.62, t + 0.16, 2.62}, {0.72f, 0.72f, 0.76f, 1}, 3);
        p.Polyline({t, -2.57, t + 0.16, -2.57}, {0.72f, 0.72f, 0.76f, 1}, 3);
        p.Polyline({-2.62, t, -2.62, t + 0.16}, {0.72f, 0.72f, 0.76f, 1}, 3);
        p.Polyline({2.62, t, 2.62, t + 0.16}, {0.72f, 0.72f, 0.76f, 1}, 3);
    }
    return p.Image();
}

/// A chalk stick leaning right, its tip at (tipX, tipY).
void DrawChalk(ScenePainter& p, double tipX, double tipY, double size) {
    const double dx = 0.35 * size, dy = 1.15 * size, r = 0.16 * size;
    p.Capsule(tipX + 0.05 * size, tipY + 0.12 * size, tipX + dx, tipY + dy, r);
    p.Style(pal::Paper, 4, true, true);
    p.Capsule(tipX + dx * 0.55, tipY + dy * 0.55, tipX + dx, tipY + dy, r * 0.98);
    p.Style(pal::Sky, 4, true, true);
}

eng::Image Chalk(Box& frame) {
    frame = {-0.3, -0.1, 0.7, 1.4};
    ScenePainter p(frame, kPpu);
    DrawChalk(p, 0, 0, 1);
    return p.Image();
}

/// Scissors pointing along +x with the blades' joint at (cx, cy).
void DrawScissors(ScenePainter& p, double cx, double cy, double size) {
    auto blade = [&](double side) {
        p.RoundPoly({cx - 0.1 * size, cy + side * 0.05 * size, 0.04 * size, cx + 0.95 * size, cy + side * 0.02 * size,
                     0.03 * size, cx + 0.1 * size, cy + side * 0.2 * size, 0.05 * size});
        p.Style({0.86f, 0.88f, 0.92f, 1}, 4, true, true);
    };
    auto handle = [&](double side) {
        p.Capsule(cx, cy, cx - 0.35 * size, cy + side * 0.3 * size, 0.06 * size);
        p.Style(pal::Coral, 4, false, false);
        p.Ellipse(cx - 0.55 * size, cy + side * 0.42 * size, 0.26 * size, 0.2 * size);
        p.Style(pal::Coral, 4, true, true);
        p.Ellipse(cx - 0.55 * size, cy + side * 0.42 * size, 0.13 * size, 0.09 * size);
        p.Fill({0, 0, 0, 0});
    };
    handle(1), handle(-1);
    blade(1), blade(-1);
    p.Circle(cx, cy, 0.07 * size);
    p.Style(pal::Sun, 3, false, false);
}

eng::Image Scissors(Box& frame) {
    frame = {-0.9, -0.7, 1.05, 0.7};
    ScenePainter p(frame, kPpu);
    DrawScissors(p, 0, 0, 1);
    return p.Image();
}

eng::Image Icon(bool chalk) {
    const Box f{-1.2, -1.2, 1.2, 1.2};
    ScenePainter p(f, kPpu);
    p.Circle(0, 0, 1.1);
    p.Style(pal::Cream, 6, true, true);
    if (chalk)
        DrawChalk(p, -0.25, -0.75, 1.2);
    else
        DrawScissors(p, -0.05, 0, 1.05);
    return p.Image();
}

eng::Image Dash() {
    ScenePainter p({-0.07, -0.16, 0.07, 0.16}, kPpu);
    p.Capsule(0, -0.1, 0, 0.1, 0.045);
    p.Style(pal::White, 2.5, false, false);
    return p.Image();
}

eng::Image Corner() {
    ScenePainter p({-0.2, -0.2, 0.2, 0.2}, kPpu);
    p.Circle(0, 0, 0.15);
    p.Style(pal::White, 3.5, true, true);
    p.Circle(0, 0, 0.05);
    p.Fill(pal::Outline);
    return p.Image();
}

eng::Image Dust() {
    ScenePainter p({-0.35, -0.35, 0.35, 0.35}, kPpu);
    p.Glow(0, 0, 0.3, {1, 1, 1, 0.8f});
    for (int i = 0; i < 7; ++i) {
        p.Circle(0.2 * std::cos(i * 0.9), 0.2 * std::sin(i * 1.3), 0.03);
        p.Fill({1, 1, 1, 0.8f});
    }
    return p.Image();
}

eng::Image Effect() {
    ScenePainter p({-3, -3, 3, 3}, kPpu);
    p.Glow(0, 0, 2.9, {1.0f, 0.92f, 0.55f, 0.8f});
    for (int i = 0; i < 12; ++i) {
        const double a0 = i * M_PI / 6, a1 = a0 + M_PI / 14;
        p.Poly({0, 0, 2.9 * std::cos(a0), 2.9 * std::sin(a0), 2.9 * std::cos(a1), 2.9 * std::sin(a1)});
        p.Fill({1.0f, 0.98f, 0.85f, 0.55f});
    }
    return p.Image();
}

eng::Image Sparkle() {
    ScenePainter p({-0.35, -0.35, 0.35, 0.35}, kPpu);
    p.RoundPoly({0, 0.32,  0.02, 0.08,  0.08,  0.02, 0.32,  0, 0.02, 0.08,  -0.08, 0.02,
                 0, -0.32, 0.02, -0.08, -0.08, 0.02, -0.32, 0, 0.02, -0.08, 0.08,  0.02});
    p.Style(pal::Sun, 3, false, true);
    return p.Image();
}

void Generate(ContentWriter& out) {
    Box chalkFrame, scissorsFrame;
    const std::pair<const char*, eng::Image> pictures[] = {
        {"Table", Table()},
        {"FinishBackdrop", FinishBackdrop()},
        {"Cloth", Cloth()},
        {"Chalk", Chalk(chalkFrame)},
        {"Scissors", Scissors(scissorsFrame)},
        {"ChalkIcon", Icon(true)},
        {"ScissorsIcon", Icon(false)},
        {"Dash", Dash()},
        {"Corner", Corner()},
        {"Dust", Dust()},
        {"Effect", Effect()},
        {"Sparkle", Sparkle()},
    };
    for (const auto& [name, image] : pictures)
        out.WriteBuiltinPng(kFolder + name + ".png", image);
    out.WriteBuiltinJson(kFolder + "layout.json",
                         {{"chalkTip", PivotOf(chalkFrame)}, {"scissorsTip", PivotOf(scissorsFrame)}});
}

TAILOR_FAMILY("drawcut", Generate);

} // namespace
} // namespace content::drawcut
