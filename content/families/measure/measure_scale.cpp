// The scale: a low platform the model steps onto, a column at its back right with the height marks, a
// centimetre display with its lamp, and on top a round dial with a kilogram display and its lamp. The
// pointer, the sliding headpiece of the height gauge ("Ruler") and the lamps' glow are pictures of their own.
//
// Scale: origin at the middle of the platform's top, where the model's soles are. The platform's front
// face (0.24 units, the height of the model's shoes at scale 0.3) hides the feet of a model standing on the
// floor just behind it. Pointer: origin at the hub, pointing straight up at rotation 0. Ruler: origin at the
// middle of the underside of its arm (the edge that touches the head and reads the marks).
#include <cmath>
#include <string>

#include "content/families/measure/measure_art.h"

namespace content::measure {

using eng::Color;
using scene_art::Box;
using scene_art::Dark;
using scene_art::kPi;
using scene_art::Light;
using scene_art::ScenePainter;

namespace {

constexpr Color kBody{0.52f, 0.80f, 0.86f, 1}; // soft teal enamel
constexpr Color kTrim{0.98f, 0.62f, 0.56f, 1}; // coral
constexpr Color kFace{1.00f, 0.98f, 0.92f, 1};
constexpr Color kLcd{0.78f, 0.92f, 0.70f, 1};
constexpr Color kMat{0.46f, 0.52f, 0.62f, 1};
constexpr Color kTape{1.00f, 0.88f, 0.45f, 1};

void Lcd(ScenePainter& p, double cx, double cy, double w, double h) {
    p.Rect(cx - w / 2 - 0.06, cy - h / 2 - 0.06, cx + w / 2 + 0.06, cy + h / 2 + 0.06, 0.08);
    p.Style(Dark(kBody, 0.25f), 4, false, false);
    p.Rect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, 0.05);
    p.FillGradient(cy - h / 2, cy + h / 2, Dark(kLcd, 0.1f), Light(kLcd, 0.2f), true);
    p.Stroke(palette::Outline, 3);
    p.Rect(cx - w / 2 + 0.04, cy + h / 2 - 0.08, cx + w / 2 - 0.04, cy + h / 2 - 0.04, 0.02);
    p.Fill(palette::White.WithAlpha(0.45f));
}

void Lamp(ScenePainter& p, double cx, double cy) {
    p.Rect(cx - 0.11, cy - 0.07, cx + 0.11, cy, 0.02);
    p.Style(Dark(kBody, 0.2f), 3, false, false);
    p.NewPath();
    p.Move(cx - 0.09, cy - 0.01);
    p.Curve(cx - 0.09, cy + 0.14, cx + 0.09, cy + 0.14, cx + 0.09, cy - 0.01);
    p.Close();
    p.Style(Color{1.0f, 0.92f, 0.7f, 1}, 3, false, true);
}

Picture Scale() {
    const Box frame{-1.0, -0.45, 1.95, 6.1};
    ScenePainter p(frame, kPixelsPerUnit);
    // The column, behind the platform's back edge.
    p.Rect(kColumnX0, 0.05, kColumnX1, kDialY - 0.3, 0.06);
    p.Style(kBody, 5, false, true);
    p.Rect(kColumnX0 + 0.05, 0.2, kColumnX0 + 0.16, kDialY - 0.5, 0.03);
    p.Fill(Light(kBody, 0.35f));
    // The height marks on a tape down the column: every 2 cm, longer every 10, numbered 90 .. 140.
    const double tape0 = kCmScale * 88, tape1 = kCmScale * 142;
    p.Rect(kColumnX0 + 0.02, tape0, kColumnX1 - 0.02, tape1, 0.03);
    p.Style(kTape, 3.5, false, false);
    for (int cm = 90; cm <= 140; cm += 2) {
        const double y = kCmScale * cm, len = cm % 10 == 0 ? 0.2 : cm % 5 == 0 ? 0.13 : 0.08;
        p.Polyline({kColumnX0 + 0.02, y, kColumnX0 + 0.02 + len, y}, palette::Outline, cm % 10 == 0 ? 3 : 2);
        if (cm % 10 == 0) p.StrokeText(std::to_string(cm), kColumnX1 - 0.04, y - 0.045, 0.09, palette::Outline, 2.2, 1);
    }
    // The range of the children's heights, lightly marked.
    p.Rect(kColumnX0 + 0.02, kCmScale * 110, kColumnX0 + 0.05, kCmScale * 125);
    p.Fill(palette::Coral.WithAlpha(0.8f));

    // The centimetre display with its lamp, on a bracket.
    p.Rect(kColumnX1 - 0.05, kCmWindowY - 0.1, kCmWindowX + kCmWindowW / 2 + 0.02, kCmWindowY + 0.1, 0.04);
    p.Style(Dark(kBody, 0.1f), 3.5, false, false);
    Lcd(p, kCmWindowX, kCmWindowY, kCmWindowW, kCmWindowH);
    p.StrokeText("cm", kCmWindowX, kCmWindowY - kCmWindowH / 2 - 0.2, 0.12, palette::Outline, 2.5, 0.5);
    Lamp(p, kCmLampX, kCmLampY);

    // The dial on top.
    p.Rect(kDialX - 0.2, kDialY - kDialRadius - 0.25, kDialX + 0.2, kDialY - kDialRadius + 0.1, 0.05);
    p.Style(Dark(kBody, 0.1f), 4, false, false);
    Lamp(p, kKgLampX, kKgLampY);
    p.Circle(kDialX, kDialY, kDialRadius + 0.1);
    p.Style(kTrim, 5.5, true, true);
    p.Circle(kDialX, kDialY, kDialRadius - 0.04);
    p.Style(kFace, 4, false, false);
    // The children's weights, a soft green band (15 .. 30 kg).
    p.NewPath();
    for (int i = 0; i <= 30; ++i) {
        const double deg = 90 - kDegreesPerKg * (15 + 15.0 * i / 30), a = deg * kPi / 180;
        const double x = kDialX + std::cos(a) * (kDialRadius - 0.1), y = kDialY + std::sin(a) * (kDialRadius - 0.1);
        (i ? p.Line(x, y) : p.Move(x, y));
    }
    p.Stroke(Color{0.62f, 0.86f, 0.55f, 1}, 12);
    for (int kg = 0; kg < 80; kg += 2) {
        const double a = (90 - kDegreesPerKg * kg) * kPi / 180, r1 = kDialRadius - 0.08;
        const double r0 = r1 - (kg % 10 == 0 ? 0.14 : 0.07);
        p.Polyline({kDialX + std::cos(a) * r0, kDialY + std::sin(a) * r0, kDialX + std::cos(a) * r1,
                    kDialY + std::sin(a) * r1},
                   palette::Outline, kg % 10 == 0 ? 3.5 : 2);
        if (kg % 10 == 0) {
            const double rl = kDialRadius - 0.33;
            const std::string label = std::to_string(kg);
            p.StrokeText(label, kDialX + std::cos(a) * rl, kDialY + std::sin(a) * rl - 0.055, 0.11, palette::Outline,
                         2.4, 0.5);
        }
    }
    p.StrokeText("kg", kDialX, kDialY + 0.2, 0.11, Dark(kTrim, 0.3f), 2.4, 0.5);
    Lcd(p, kKgWindowX, kKgWindowY, kKgWindowW, kKgWindowH);
    // A gloss over the glass.
    p.Arc(kDialX, kDialY, kDialRadius - 0.12, 100, 160);
    p.Stroke(palette::White.WithAlpha(0.6f), 6);

    // The platform: a top with a rubber mat, and a front face.
    p.Rect(-0.88, -0.16, 0.88, 0.2, 0.08);
    p.Style(Light(kBody, 0.2f), 5, false, false);
    p.Rect(-0.74, -0.1, 0.74, 0.15, 0.06);
    p.Fill(kMat);
    for (int i = 0; i < 7; ++i)
        p.Polyline({-0.62 + i * 0.2, -0.06, -0.62 + i * 0.2, 0.11}, Light(kMat, 0.2f), 2.5);
    p.Rect(-0.88, -0.4, 0.88, -0.14, 0.06);
    p.Style(kBody, 5, true, false);
    p.Rect(-0.88, -0.28, 0.88, -0.22);
    p.Fill(kTrim);
    for (int side : {-1, 1}) {
        p.Rect(side * 0.7 - 0.1, -0.45, side * 0.7 + 0.1, -0.38, 0.03);
        p.Style(Dark(kBody, 0.3f), 3, false, false);
    }
    return {"Scenes/Measure/Scale", frame, p.Image(), kPixelsPerUnit, "the scale with its dial and height column"};
}

Picture Pointer() {
    const Box frame{-0.11, -0.2, 0.11, kDialRadius - 0.08};
    ScenePainter p(frame, kPixelsPerUnit);
    p.RoundPoly(
        {-0.045, -0.16, 0.03, 0.045, -0.16, 0.03, 0.028, 0.3, 0.01, 0, kDialRadius - 0.13, 0.005, -0.028, 0.3, 0.01});
    p.Style(palette::Red, 3, false, true);
    p.Circle(0, 0, 0.085);
    p.Style(Dark(kTrim, 0.2f), 3.5, false, true);
    p.Circle(0, 0, 0.03);
    p.Fill(palette::Sun);
    return {"Scenes/Measure/Pointer", frame, p.Image(), kPixelsPerUnit, "the dial's pointer"};
}

/// The headpiece: an arm over the model's head from the column, a sleeve round the column with a pointer at
/// the marks, and a knob to pull it by. Drawn in world units at 100 pixels per unit; the picture is then
/// given in the gauge's local units (the root is scaled by kGaugeScale), 30 pixels per local unit.
Picture Ruler() {
    // World units relative to the origin (the arm's underside above the model's middle).
    const double col0 = kColumnX0, sleeve0 = col0 - 0.06, sleeve1 = kColumnX1 + 0.06;
    const Box world{-0.98, -0.16, sleeve1 + 0.26, 0.3};
    ScenePainter p(world, kPixelsPerUnit);
    // The knob.
    p.Rect(sleeve1 - 0.02, 0.0, sleeve1 + 0.14, 0.12, 0.03);
    p.Style(Dark(kBody, 0.15f), 3, false, false);
    p.Circle(sleeve1 + 0.16, 0.06, 0.08);
    p.Style(kTrim, 3.5, false, true);
    // The arm with a soft pad underneath.
    p.RoundPoly({-0.95, 0.0, 0.06, col0, 0.0, 0.0, col0, 0.18, 0.0, -0.95, 0.18, 0.09});
    p.Style(kBody, 4.5, false, true);
    p.Rect(-0.9, 0.0, col0 - 0.05, 0.05, 0.025);
    p.Fill(Light(kTrim, 0.3f));
    // The sleeve round the column: a frame with a window, so the marks show at the reading line (its
    // lower bar's top edge, level with the arm's underside), and a pointer at the marks.
    p.NewPath();
    p.AddRect(sleeve0, -0.1, sleeve1, 0.24, 0.06);
    p.AddRect(sleeve0 + 0.07, 0.0, sleeve1 - 0.07, 0.15, 0.02);
    cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_EVEN_ODD);
    p.Style(Light(kBody, 0.15f), 4, false, false);
    cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_WINDING);
    p.Poly({col0 + 0.06, 0.0, col0 + 0.2, 0.045, col0 + 0.2, -0.045});
    p.Style(palette::Red, 2.5, false, false);
    Picture out{"Scenes/Measure/Ruler",
                {world.x0 / kGaugeScale, world.y0 / kGaugeScale, world.x1 / kGaugeScale, world.y1 / kGaugeScale},
                p.Image(),
                kPixelsPerUnit * kGaugeScale,
                "the height gauge's sliding headpiece"};
    return out;
}

Picture LampGlow() {
    const Box frame{-0.5, -0.5, 0.5, 0.5};
    ScenePainter p(frame, kPixelsPerUnit);
    p.Glow(0, 0, 0.5, Color{1.0f, 0.86f, 0.35f, 0.95f});
    p.Glow(0, 0, 0.2, Color{1.0f, 1.0f, 0.92f, 1.0f});
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4, r0 = 0.2, r1 = i % 2 ? 0.34 : 0.46;
        p.Polyline({std::cos(a) * r0, std::sin(a) * r0, std::cos(a) * r1, std::sin(a) * r1},
                   Color{1.0f, 0.95f, 0.6f, 0.9f}, 4);
    }
    return {"Scenes/Measure/Light", frame, p.Image(), kPixelsPerUnit, "a lamp's glow while a display counts"};
}

} // namespace

Picture DrawBackdrop();

std::vector<Picture> DrawWorld() {
    std::vector<Picture> out;
    out.push_back(DrawBackdrop());
    out.push_back(Scale());
    out.push_back(Pointer());
    out.push_back(Ruler());
    out.push_back(LampGlow());
    return out;
}

} // namespace content::measure
