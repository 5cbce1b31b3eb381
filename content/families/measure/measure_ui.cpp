// The measuring scene's UI pictures, drawn at their size in the 1920-wide canvas: the notebook (a top-bound
// pad with a weight line and a height line, each with its icon, a place for the question text and a field
// for the answer, and room for the three answer buttons), the highlighter stroke that marks the line being
// asked, an answer button, the pen that writes the answers (its origin at the nib), a sparkle and a burst
// of sparkles and confetti for the end.
#include <cmath>
#include <cstdint>

#include "content/families/measure/measure_art.h"
#include "content/families/measure/measure_ui_layout.h"

namespace content::measure {

using eng::Color;
using scene_art::Box;
using scene_art::Dark;
using scene_art::kPi;
using scene_art::Light;
using scene_art::ScenePainter;

namespace {

constexpr Color kPaper{1.00f, 0.98f, 0.92f, 1};
constexpr Color kLine{0.62f, 0.80f, 0.95f, 1};

// Leaves a closed path for the caller to paint. The 2 * points vertices lie 180 / points degrees
// apart, even ones at r0 and odd ones at r1, so a five-pointed star steps by 36 degrees. The first
// r0 vertex is at turn degrees; the default 90 points it straight up.
void Star(ScenePainter& p, double cx, double cy, double r0, double r1, int points, double turn = 90) {
    p.NewPath();
    for (int i = 0; i < 2 * points; ++i) {
        const double a = (turn + 180.0 * i / points) * kPi / 180, r = i % 2 ? r1 : r0;
        (i ? p.Line(cx + std::cos(a) * r, cy + std::sin(a) * r) : p.Move(cx + std::cos(a) * r, cy + std::sin(a) * r));
    }
    p.Close();
}

// Builds the path and leaves the painting to the caller: two mirrored curves run from the bottom
// tip (0.8 s below cy) to the notch (0.45 s above it) and back. Changing one curve's numbers
// without the other's makes the heart lopsided.
void Heart(ScenePainter& p, double cx, double cy, double s) {
    p.NewPath();
    p.Move(cx, cy - s * 0.8);
    p.Curve(cx - s * 1.3, cy, cx - s * 0.7, cy + s * 1.1, cx, cy + s * 0.45);
    p.Curve(cx + s * 0.7, cy + s * 1.1, cx + s * 1.3, cy, cx, cy - s * 0.8);
    p.Close();
}

/// A small weighing scale, the weight line's icon.
void ScaleIcon(ScenePainter& p, double cx, double cy) {
    p.Rect(cx - 40, cy - 36, cx + 40, cy - 20, 6);
    p.Style(Color{0.52f, 0.80f, 0.86f, 1}, 4, false, false);
    p.Rect(cx - 6, cy - 22, cx + 6, cy + 6, 3);
    p.Style(Color{0.52f, 0.80f, 0.86f, 1}, 3.5, false, false);
    p.Circle(cx, cy + 16, 26);
    p.Style(Color{0.98f, 0.62f, 0.56f, 1}, 4.5, false, true);
    p.Circle(cx, cy + 16, 17);
    p.Style(palette::Cream, 3, false, false);
    p.Polyline({cx, cy + 16, cx + 9, cy + 25}, palette::Red, 4);
}

/// A child beside a measuring stick with an arrow, the height line's icon.
void HeightIcon(ScenePainter& p, double cx, double cy) {
    p.Rect(cx + 14, cy - 40, cx + 30, cy + 40, 4);
    p.Style(Color{1.0f, 0.88f, 0.45f, 1}, 3.5, false, false);
    for (int i = 0; i < 6; ++i)
        p.Polyline({cx + 14, cy - 30 + i * 13, cx + (i % 2 ? 20 : 25), cy - 30 + i * 13}, palette::Outline, 2);
    p.Circle(cx - 14, cy + 22, 13);
    p.Style(palette::SkinLight, 3.5, false, false);
    p.RoundPoly({cx - 30, cy - 40, 5, cx + 2, cy - 40, 5, cx + 2, cy + 8, 10, cx - 30, cy + 8, 10});
    p.Style(palette::Sky, 3.5, false, false);
    p.Polyline({cx - 14, cy + 44, cx - 14, cy + 38}, palette::Outline, 3);
    // The red line lies just over the head, whose top is at 22 + 13 = 35, and stops 6 short of the
    // stick.
    p.Polyline({cx - 36, cy + 40, cx + 8, cy + 40}, palette::Red, 4);
}

// Drawn at 1 pixel per unit in a frame centred on the origin, so the layout constants apply as
// they are. Later shapes cover earlier ones, which makes the order of the steps matter.
Picture Notebook() {
    const Box f{-kNotebookW / 2, -kNotebookH / 2, kNotebookW / 2, kNotebookH / 2};
    ScenePainter p(f, 1);
    // Cover and paper.
    p.Rect(f.x0 + 6, f.y0 + 6, f.x1 - 6, f.y1 - 30, 36);
    p.Style(palette::Coral, 7, true, false);
    p.Rect(f.x0 + 30, f.y0 + 30, f.x1 - 30, f.y1 - 58, 22);
    p.Style(kPaper, 5, false, false);
    // The ruling spans the paper's full width, so it is clipped to the same rounded shape: its
    // lowest line, at 320 - 14 * 52 = -408, is 2 above the paper's bottom edge and would stick out
    // at the round corners. The two Rect calls must stay equal.
    p.Save();
    p.Rect(f.x0 + 30, f.y0 + 30, f.x1 - 30, f.y1 - 58, 22);
    p.ClipPath();
    for (double y = f.y1 - 120; y > f.y0 + 30; y -= 52)
        p.Polyline({f.x0 + 30, y, f.x1 - 30, y}, kLine.WithAlpha(0.7f), 2.5);
    p.Polyline({f.x0 + 104, f.y0 + 30, f.x0 + 104, f.y1 - 58}, palette::Rose.WithAlpha(0.6f), 3);
    // Ends the clip before the rings, which rise past the paper's top edge (382) to 436 and would
    // be cut off.
    p.Restore();
    // Rings along the top.
    for (int i = 0; i < 9; ++i) {
        const double x = f.x0 + 78 + i * (kNotebookW - 156) / 8.0;
        p.Rect(x - 9, f.y1 - 82, x + 9, f.y1 - 4, 9);
        p.Style(Color{0.80f, 0.82f, 0.86f, 1}, 4, false, true);
        p.Circle(x, f.y1 - 82, 7);
        p.Fill(Dark(palette::Coral, 0.4f));
    }
    // A tape measure across the head of the page.
    p.Rect(f.x0 + 60, kHeaderY - 20, f.x1 - 60, kHeaderY + 20, 8);
    p.Style(Color{1.0f, 0.88f, 0.45f, 1}, 4, false, false);
    for (int i = 0; i <= 40; ++i) {
        // 41 ticks, 14 apart, run from -280 to 280 on a tape that spans -290 to 290.
        const double x = f.x0 + 70 + i * (kNotebookW - 140) / 40.0;
        p.Polyline({x, kHeaderY + 20, x, kHeaderY + (i % 5 ? 10 : 2)}, palette::Outline, 2);
    }
    p.Circle(f.x1 - 60, kHeaderY, 26);
    p.Style(palette::Red, 4.5, false, true);
    p.Circle(f.x1 - 60, kHeaderY, 8);
    p.Fill(palette::White);
    // The two lines: icon, question place, answer field.
    for (int row = 0; row < 2; ++row) {
        // Row 0 is the weight line, row 1 the height line. The stretch from kQuestionX0 to
        // kQuestionX1 gets no shape here, as the question text goes there.
        const double y = row ? kHeightRowY : kWeightRowY;
        p.Circle(kIconX, y, 46);
        p.Style(row ? Light(palette::Lime, 0.5f) : Light(palette::Sky, 0.5f), 4, false, false);
        row ? HeightIcon(p, kIconX, y) : ScaleIcon(p, kIconX, y);
        p.Rect(kValueX0, y - kRowH / 2, kValueX1, y + kRowH / 2, 22);
        p.Style(palette::White, 4, false, false);
        // Ten dashes from 64 to 272; the limit of kValueX1 - 20 keeps the last one inside the
        // field, which ends at 290.
        for (double x = kValueX0 + 24; x < kValueX1 - 20; x += 22)
            p.Polyline({x, y - kRowH / 2 + 16, x + 10, y - kRowH / 2 + 16}, Dark(kLine, 0.1f), 3);
    }
    // Doodles.
    Star(p, f.x0 + 70, f.y0 + 80, 22, 10, 5);
    p.Style(palette::Sun, 3.5, false, false);
    Heart(p, f.x1 - 70, f.y0 + 78, 18);
    p.Style(palette::Pink, 3.5, false, false);
    Star(p, f.x1 - 110, f.y0 + 120, 12, 5, 5);
    p.Style(palette::Sky, 3, false, false);
    return {"Scenes/Measure/Notebook", f, p.Image(), 1, "the answer notebook (UI)"};
}

Picture RowMarker() {
    const Box f{-kMarkerW / 2, -kRowH / 2 - 14, kMarkerW / 2, kRowH / 2 + 14};
    ScenePainter p(f, 1);
    p.NewPath();
    p.Move(f.x0 + 40, f.y0 + 10);
    // Some control points lie up to 4 outside the frame, but the curves themselves stay inside it.
    // Pushing the points further out can cut the stroke off at the picture's edge.
    p.Curve(f.x0 + 200, f.y0 - 2, f.x1 - 200, f.y0 + 6, f.x1 - 10, f.y0 + 18);
    p.Curve(f.x1 + 4, f.y1 - 40, f.x1 - 6, f.y1 - 20, f.x1 - 30, f.y1 - 8);
    p.Curve(f.x1 - 200, f.y1 + 2, f.x0 + 200, f.y1 - 8, f.x0 + 14, f.y1 - 16);
    p.Curve(f.x0 + 2, f.y1 - 40, f.x0 + 4, f.y0 + 30, f.x0 + 40, f.y0 + 10);
    p.Close();
    p.Fill(Color{1.0f, 0.90f, 0.30f, 0.55f});
    Star(p, f.x0 + 34, f.y1 - 26, 20, 9, 5);
    p.Style(palette::Orange, 3.5, false, false);
    return {"Scenes/Measure/RowMarker", f, p.Image(), 1, "marks the notebook line being asked (UI)"};
}

Picture AnswerButton() {
    const Box f{-kButtonW / 2, -kButtonH / 2, kButtonW / 2, kButtonH / 2};
    ScenePainter p(f, 1);
    p.Rect(f.x0 + 6, f.y0 + 4, f.x1 - 6, f.y1 - 10, 40);
    p.Style(palette::Sky, 6, true, false);
    p.Rect(f.x0 + 20, f.y0 + 22, f.x1 - 20, f.y1 - 22, 28);
    p.Style(palette::White, 0, false, true);
    return {"Scenes/Measure/AnswerButton", f, p.Image(), 1, "an answer button; the game writes the number (UI)"};
}

// The pen lies along the 45 degree diagonal with its nib at (0, 0). The frame is not centred on
// that point: the origin is 16 / 220, about 0.073, of the way in from the left and from the
// bottom.
Picture Pen() {
    const Box f{-16, -16, 204, 204};
    ScenePainter p(f, 1);
    const double ux = std::cos(kPi / 4), uy = std::sin(kPi / 4);
    // Turns a distance from the nib along the pen into a point. Adding multiples of (-uy, ux)
    // steps across the pen, as the nib's back corners do by 14 to each side.
    auto at = [&](double d) { return std::pair<double, double>{d * ux, d * uy}; };
    auto [ax, ay] = at(52);
    // Nib, grip, barrel, cap end and clip.
    p.Poly({0, 0, at(46).first - 14 * uy, at(46).second + 14 * ux, at(46).first + 14 * uy, at(46).second - 14 * ux});
    p.Style(Color{0.96f, 0.86f, 0.70f, 1}, 3.5, false, false);
    p.Circle(6, 6, 6);
    p.Fill(palette::Violet);
    p.Capsule(ax, ay, at(200).first, at(200).second, 18);
    p.Style(palette::Violet, 4.5, true, true);
    // One wider than the barrel, to cover its edges. A capsule reaches its radius past its end
    // points, so this one starts at 52 - 19 = 33 and hides the nib's back edge at 46.
    p.Capsule(ax, ay, at(92).first, at(92).second, 19);
    p.Style(palette::Sun, 4, false, false);
    p.Capsule(at(196).first, at(196).second, at(238).first, at(238).second, 19);
    p.Style(palette::Coral, 4.5, false, true);
    p.Capsule(at(150).first + 22 * uy, at(150).second - 22 * ux, at(214).first + 22 * uy, at(214).second - 22 * ux, 5);
    p.Style(Color{0.82f, 0.84f, 0.88f, 1}, 3, false, false);
    Heart(p, at(140).first, at(140).second, 9);
    p.Style(palette::Pink, 2.5, false, false);
    return {"Scenes/Measure/Pen", f, p.Image(), 1, "the pen that writes the answers; its origin is the nib (UI)"};
}

Picture SparklePicture() {
    const Box f{-48, -48, 48, 48};
    ScenePainter p(f, 1);
    p.Glow(0, 0, 46, Color{1.0f, 0.95f, 0.6f, 0.6f});
    Star(p, 0, 0, 40, 9, 4);
    p.Style(Color{1.0f, 0.92f, 0.4f, 1}, 3.5, false, true);
    Star(p, 0, 0, 18, 5, 4, 45);
    p.Fill(palette::White.WithAlpha(0.9f));
    // Drawn in pixels but given in world units: dividing by 100 turns the 96 pixels into 0.96
    // units, which agrees with kPixelsPerUnit while that is 100.
    return {"Scenes/Measure/Sparkle",
            {f.x0 / 100, f.y0 / 100, f.x1 / 100, f.y1 / 100},
            p.Image(),
            kPixelsPerUnit,
            "one sparkle of the success effect"};
}

Picture Effect() {
    const Box f{-360, -360, 360, 360};
    ScenePainter p(f, 1);
    // The fixed seed makes the burst come out the same on each run.
    uint32_t seed = 20240917u;
    auto next = [&]() {
        seed = seed * 1664525u + 1013904223u;
        // Drops the low 8 bits, which repeat quickly in this kind of generator, and scales the
        // other 24 to the range from 0 up to, but not including, 1.
        return double(seed >> 8) / double(1u << 24);
    };
    for (int i = 0; i < 44; ++i) {
        // A slot is 360 / 44, about 8.2 degrees, and a piece shifts by less than 0.6 of it, so the
        // pieces keep their order round the ring. Radii from 170 to 340 leave the middle empty.
        const double a = 2 * kPi * (i + next() * 0.6) / 44, r = 170 + next() * 170;
        const double x = std::cos(a) * r, y = std::sin(a) * r;
        const Color c = palette::Cycle[size_t(i * 7) % std::size(palette::Cycle)];
        switch (i % 4) {
        case 0:
            // This case and the confetti draw a third random number and the other two do not, so
            // swapping cases also changes the pieces after them.
            Star(p, x, y, 26, 11, 5, next() * 72);
            p.Style(Light(c, 0.1f), 3.5, false, true);
            break;
        case 1:
            Star(p, x, y, 22, 5, 4, 0);
            p.Style(Color{1.0f, 0.92f, 0.4f, 1}, 3, false, false);
            break;
        case 2:
            Heart(p, x, y, 14);
            p.Style(c, 3, false, false);
            break;
        default: {
            const double t = next() * kPi, w = 9, h = 20;
            const double cs = std::cos(t), sn = std::sin(t);
            // The corners of a 2w by 2h rectangle turned by t. Half a turn is range enough, since
            // the rectangle then looks the same again.
            p.Poly({x - w * cs + h * sn, y - w * sn - h * cs, x + w * cs + h * sn, y + w * sn - h * cs,
                    x + w * cs - h * sn, y + w * sn + h * cs, x - w * cs - h * sn, y - w * sn + h * cs});
            p.Style(Light(c, 0.15f), 2.5, false, false);
            break;
        }
        }
    }
    return {"Scenes/Measure/Effect",
            {f.x0 / 100, f.y0 / 100, f.x1 / 100, f.y1 / 100},
            p.Image(),
            kPixelsPerUnit,
            "the success burst of sparkles, stars, hearts and confetti round an empty middle"};
}

} // namespace

std::vector<Picture> DrawUi() {
    std::vector<Picture> out;
    out.push_back(Notebook());
    out.push_back(RowMarker());
    out.push_back(AnswerButton());
    out.push_back(Pen());
    out.push_back(SparklePicture());
    out.push_back(Effect());
    return out;
}

} // namespace content::measure
