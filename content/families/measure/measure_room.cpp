// The measuring corner of the tailor's workshop: a warm wall with a window, bunting and a lamp, a giraffe
// growth chart, a plant, and a wooden floor whose back edge is above the line the model walks along.
// 24 x 10.2 units (2400 x 1020 pixels) centred on the origin, so it fills screens up to 2.35 : 1 with the
// camera 10 units tall.
#include <cmath>

#include "content/families/measure/measure_art.h"

namespace content::measure {

using eng::Color;
using scene_art::Box;
using scene_art::Dark;
using scene_art::kPi;
using scene_art::Light;
using scene_art::ScenePainter;

namespace {

constexpr Color kWall{0.99f, 0.90f, 0.78f, 1};
constexpr Color kWallStripe{1.00f, 0.94f, 0.84f, 1};
constexpr Color kFloor{0.90f, 0.70f, 0.50f, 1};
constexpr Color kWood{0.78f, 0.54f, 0.34f, 1};
constexpr Color kSky{0.62f, 0.85f, 0.98f, 1};
constexpr Color kLeaf{0.42f, 0.74f, 0.40f, 1};
// Where wall meets floor. The walking line, kFloorY = -3.99, must stay below it for the model to
// stand on the floor.
constexpr double kWallLine = -2.3;

// (x, y) is the middle of the board's bottom edge. Shapes are painted back to front, so the board,
// neck, spots, head and face must keep this order.
void Giraffe(ScenePainter& p, double x, double y) {
    // A growth chart: a tall board with a giraffe looking over its top.
    p.Rect(x - 0.5, y, x + 0.5, y + 4.6, 0.12);
    p.Style(Light(palette::Sky, 0.55f), 4.5, false, false);
    // Thirteen ticks from y + 0.3 to y + 4.26, inside the 4.6 high board, long on even steps and
    // short on odd ones. The 0.33 step is decoration and does not follow kCmScale.
    for (int i = 0; i <= 12; ++i) {
        const double yy = y + 0.3 + i * 0.33;
        p.Polyline({x - 0.5, yy, x - 0.5 + (i % 2 ? 0.16 : 0.3), yy}, Dark(palette::Sky, 0.3f), 2.5);
    }
    const Color skin{1.0f, 0.80f, 0.38f, 1}, spot{0.86f, 0.55f, 0.26f, 1};
    p.RoundPoly({x + 0.02, y + 0.2, 0.1, x + 0.34, y + 0.2, 0.1, x + 0.3, y + 4.5, 0.1, x + 0.06, y + 4.5, 0.1});
    p.Style(skin, 4, false, false);
    // The spots alternate between x + 0.12 and x + 0.23; with a half-width of 0.06 they stay
    // inside the tapering neck.
    for (int i = 0; i < 6; ++i) {
        p.Ellipse(x + 0.17 + (i % 2 ? 0.06 : -0.05), y + 0.6 + i * 0.65, 0.06, 0.09);
        p.Fill(spot);
    }
    p.Ellipse(x + 0.2, y + 4.7, 0.32, 0.24);
    p.Style(skin, 4.5, false, true);
    p.Ellipse(x + 0.42, y + 4.62, 0.16, 0.12);
    p.Style(Light(spot, 0.3f), 3.5, false, false);
    // Each horn starts at y + 4.9, just inside the head's outline, so no gap shows between them.
    for (int side : {-1, 1}) {
        p.Polyline({x + 0.2 + side * 0.1, y + 4.9, x + 0.2 + side * 0.14, y + 5.08}, palette::Outline, 4);
        p.Circle(x + 0.2 + side * 0.14, y + 5.1, 0.045);
        p.Fill(spot);
    }
    p.Circle(x + 0.24, y + 4.76, 0.04);
    p.Fill(palette::Outline);
    p.Arc3(x + 0.36, y + 4.56, x + 0.4, y + 4.52, x + 0.46, y + 4.52, x + 0.5, y + 4.56, palette::Outline, 2.5);
}

// The corners are those of the glass; the frame, curtains and rod extend beyond them, the rod by
// 0.6 on each side.
void Window(ScenePainter& p, double x0, double y0, double x1, double y1) {
    p.Rect(x0 - 0.14, y0 - 0.14, x1 + 0.14, y1 + 0.14, 0.1);
    p.Style(Light(kWood, 0.35f), 5, false, false);
    p.Rect(x0, y0, x1, y1, 0.05);
    p.FillGradient(y0, y1, Light(kSky, 0.5f), kSky);
    // The hill runs 0.5 past the glass on both sides, and the clip cuts it to the pane. Restore
    // must come before the outline, bars and curtains, or they would be clipped as well.
    p.Save();
    p.Rect(x0, y0, x1, y1, 0.05);
    p.ClipPath();
    p.Smooth({x0 - 0.5, y0 - 0.2, x0 + 0.6, y0 + 0.9, x0 + 1.6, y0 + 0.6, x1 - 0.5, y0 + 1.0, x1 + 0.5, y0 + 0.4,
              x1 + 0.5, y0 - 0.4});
    p.Style(kLeaf, 4, true, true);
    p.Circle(x1 - 0.6, y1 - 0.6, 0.32);
    p.Fill(Color{1.0f, 0.92f, 0.55f, 1});
    p.Ellipse(x0 + 0.9, y1 - 0.9, 0.42, 0.16);
    p.Fill(palette::White);
    p.Restore();
    // Stroked after the clip is lifted: a stroke is centred on its path, so its outer half would
    // otherwise be lost.
    p.Rect(x0, y0, x1, y1, 0.05);
    p.Stroke(palette::Outline, 4.5);
    p.Polyline({(x0 + x1) / 2, y0, (x0 + x1) / 2, y1}, Light(kWood, 0.35f), 8);
    p.Polyline({x0, (y0 + y1) / 2, x1, (y0 + y1) / 2}, Light(kWood, 0.35f), 8);
    for (int side : {-1, 1}) {
        const double cx = side < 0 ? x0 - 0.05 : x1 + 0.05;
        p.RoundPoly({cx - 0.4, y1 + 0.3, 0.05, cx + 0.4, y1 + 0.3, 0.05, cx + side * 0.1, y0 + 0.8, 0.2,
                     cx + side * 0.35, y0 - 0.2, 0.1, cx - side * 0.3, y0 - 0.2, 0.1});
        p.Style(palette::Pink, 4.5, true, true);
    }
    // Drawn last to cover the curtains' top edges, which lie at y1 + 0.3 in the middle of the rod.
    p.Rect(x0 - 0.6, y1 + 0.24, x1 + 0.6, y1 + 0.36, 0.05);
    p.Style(kWood, 3.5, false, false);
}

} // namespace

// Paints back to front: wall, panelling, floor, wall decorations, furniture, rug. The frame is
// symmetric about the origin, so the pivot comes out at (0.5, 0.5) and the layout can place the
// picture at (0, 0). Its half-height of 5.1 leaves 0.1 to spare beyond the camera's 5.
Picture DrawBackdrop() {
    const Box frame{-12, -5.1, 12, 5.1};
    ScenePainter p(frame, kPixelsPerUnit);
    // Wall with stripes and a panelled lower part.
    p.Rect(frame.x0, kWallLine, frame.x1, frame.y1);
    p.Fill(kWall);
    for (double x = frame.x0 + 0.2; x < frame.x1; x += 1.1) {
        p.Rect(x, kWallLine + 1.2, x + 0.45, frame.y1);
        p.Fill(kWallStripe);
    }
    // Starting at 0.75 puts the dots in the gaps between stripes, which cover 0.2 to 0.65 of each
    // 1.1 step.
    for (double x = frame.x0 + 0.75; x < frame.x1; x += 1.1)
        for (double y = kWallLine + 1.7; y < frame.y1; y += 0.9) {
            // Odd columns move up by half the 0.9 spacing. The first column gives 0.75 / 1.1 =
            // 0.68, rounded to 1, and later ones add 1 each, so small errors in the summed x
            // cannot flip the parity.
            p.Circle(x, y + (int(std::lround((x - frame.x0) / 1.1)) % 2 ? 0.45 : 0), 0.05);
            p.Fill(palette::Coral.WithAlpha(0.35f));
        }
    p.Rect(frame.x0, kWallLine, frame.x1, kWallLine + 1.2);
    p.Fill(Color{1.0f, 0.97f, 0.92f, 1});
    // The condition asks for room for a whole panel, so the right edge does not cut through one.
    for (double x = frame.x0 + 0.3; x + 1.2 < frame.x1; x += 1.5) {
        p.Rect(x, kWallLine + 0.2, x + 1.2, kWallLine + 1.02, 0.08);
        p.Stroke(Dark(kWall, 0.15f), 3);
    }
    // Covers the seam at kWallLine + 1.2, where the stripes meet the panelling.
    p.Rect(frame.x0, kWallLine + 1.14, frame.x1, kWallLine + 1.28, 0.03);
    p.Style(Light(kWood, 0.25f), 4, false, false);
    // Floor planks.
    p.Rect(frame.x0, frame.y0, frame.x1, kWallLine);
    p.FillGradient(frame.y0, kWallLine, Dark(kFloor, 0.08f), Light(kFloor, 0.08f));
    for (double y = kWallLine - 0.45; y > frame.y0; y -= 0.55)
        p.Polyline({frame.x0, y, frame.x1, y}, Dark(kFloor, 0.2f).WithAlpha(0.5f), 2.5);
    // Joints shift by 0, 0.9 and 1.8 in turn, thirds of the 2.7 plank length, so neighbouring rows
    // do not line up; the fourth row repeats the first.
    int row = 0;
    for (double y = kWallLine; y > frame.y0; y -= 0.55, ++row)
        for (double x = frame.x0 + (row % 3) * 0.9; x < frame.x1; x += 2.7)
            p.Polyline({x, y, x, y - 0.55}, Dark(kFloor, 0.2f).WithAlpha(0.45f), 2.5);
    // Painted after the planks to hide the seam between wall and floor.
    p.Rect(frame.x0, kWallLine - 0.06, frame.x1, kWallLine + 0.12);
    p.Style(kWood, 4, false, false);

    // Things on the wall.
    Window(p, -0.8, 0.2, 2.2, 3.4);
    Giraffe(p, 7.6, kWallLine + 0.15);
    // Each string is 7.6 wide and starts 8 after the last, leaving gaps of 0.4. The third ends at
    // 12.1, just past the frame.
    for (int swoop = 0; swoop < 3; ++swoop) {
        const double a = -11.5 + swoop * 8, b = a + 7.6, top = 4.8, sag = 0.45;
        // 4t(1 - t) is 0 at both ends and 1 in the middle, so the string hangs from 4.8 down to
        // 4.35.
        auto at = [&](double t) { return std::pair<double, double>{a + (b - a) * t, top - sag * 4 * t * (1 - t)}; };
        p.NewPath();
        for (int i = 0; i <= 24; ++i) {
            auto [x, y] = at(i / 24.0);
            (i ? p.Line(x, y) : p.Move(x, y));
        }
        p.Stroke(palette::Outline, 3.5);
        // Each flag takes 12% to 88% of its eighth of the string, and its upper corners come from
        // the same curve, so they follow the sag.
        for (int i = 0; i < 8; ++i) {
            auto [xa, ya] = at((i + 0.12) / 8);
            auto [xb, yb] = at((i + 0.88) / 8);
            // The modulo keeps the index valid for a palette of another length; the swoop term
            // starts each string at a different colour.
            const Color flag = palette::Cycle[size_t(i * 5 + swoop * 2) % std::size(palette::Cycle)];
            p.RoundPoly({xa, ya, 0.02, xb, yb, 0.02, (xa + xb) / 2, (ya + yb) / 2 - 0.45, 0.05});
            p.Style(Light(flag, 0.2f), 3, false, false);
        }
    }
    // A lamp hanging over the scale.
    p.Polyline({4.7, 5.2, 4.7, 3.6}, palette::Outline, 4);
    // The lamp's coordinates are plain numbers around x 4.7, the present kModelX, so it does not
    // follow if the scale is moved.
    p.NewPath();
    p.Move(4.15, 3.0);
    p.Curve(4.2, 3.7, 5.2, 3.7, 5.25, 3.0);
    p.Close();
    p.Style(palette::Sun, 4.5, true, true);
    p.Ellipse(4.7, 2.98, 0.2, 0.08);
    p.Fill(Color{1.0f, 0.98f, 0.85f, 1});
    // A plant on the floor, a stool with a basket of tape measures.
    const double px = -3.1, py = kWallLine - 0.35;
    // Leaves fan from 60 to 120 degrees, evenly about the vertical. They start at the pot's rim
    // and are drawn first, so the pot covers their lower ends.
    for (int i = 0; i < 6; ++i) {
        const double a = (60 + i * 12) * kPi / 180;
        p.Capsule(px, py + 0.7, px + std::cos(a) * 1.2, py + 0.7 + std::sin(a) * 1.4, 0.14);
        p.Style(i % 2 ? kLeaf : Light(kLeaf, 0.15f), 3.5, false, true);
    }
    p.RoundPoly({px - 0.3, py, 0.05, px + 0.3, py, 0.05, px + 0.38, py + 0.7, 0.03, px - 0.38, py + 0.7, 0.03});
    p.Style(palette::Coral, 4.5, true, false);
    // The base is 0.25 below the wall line, on the floor but well behind the walking line. Seat,
    // legs and basket are all measured from it.
    const double sx = 1.1, sy = kWallLine - 0.25;
    p.Rect(sx - 0.55, sy + 0.8, sx + 0.55, sy + 0.95, 0.05);
    p.Style(kWood, 4, false, false);
    for (int side : {-1, 1}) {
        p.Rect(sx + side * 0.4 - 0.06, sy, sx + side * 0.4 + 0.06, sy + 0.82, 0.03);
        p.Style(kWood, 3.5, false, false);
    }
    p.RoundPoly(
        {sx - 0.4, sy + 0.95, 0.05, sx + 0.4, sy + 0.95, 0.05, sx + 0.48, sy + 1.4, 0.03, sx - 0.48, sy + 1.4, 0.03});
    p.Style(Color{0.92f, 0.74f, 0.48f, 1}, 4, true, false);
    // Drawn after the basket: the rolls reach down to sy + 1.34 and lap over its rim at sy + 1.4.
    for (int i = 0; i < 3; ++i) {
        p.Circle(sx - 0.25 + i * 0.25, sy + 1.48, 0.14);
        p.Style(i == 1 ? palette::Sun : palette::Pink, 3, false, true);
    }
    // A round rug where the scale stands.
    p.Ellipse(kModelX, kFloorY - 0.1, 2.2, 0.5);
    // The rug is placed from kModelX and kFloorY, so it moves with the scale. Coming last, it
    // covers the planks.
    p.Style(Light(palette::Violet, 0.45f), 4, false, false);
    p.Ellipse(kModelX, kFloorY - 0.1, 1.7, 0.34);
    p.Stroke(palette::White.WithAlpha(0.7f), 4);
    // The frame and pixels per unit must be those given to the painter, because the pivot is
    // computed from them. The layout and preview look for the name "Backdrop".
    return {"Scenes/Measure/Backdrop", frame, p.Image(), kPixelsPerUnit, "the measuring corner's backdrop"};
}

} // namespace content::measure
