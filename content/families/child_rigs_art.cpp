// The child models' pictures, drawn in the house style at the size the game shows them: every part of the
// body, the faces, the hair of each look, the default clothes and the placeholder garments.
//
// [SECTION] Painter: cairo in rig units
// [SECTION] Looks
// [SECTION] Faces and hair
// [SECTION] Body
// [SECTION] Clothes shapes (default clothes and placeholders)
// [SECTION] The pictures of a look, shared pictures
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "content/core/canvas.h"
#include "content/core/palette.h"
#include "content/families/child_rigs.h"

namespace content::child_rigs {

using child_rig::Frame;
using child_rig::kPixelsPerUnit;
using eng::Color;

namespace {

// ---------------------------------------------------------------------------------------------------------
// [SECTION] Painter: cairo in rig units
// ---------------------------------------------------------------------------------------------------------

constexpr double kOutline = 5;     // outline width in pixels of the big parts
constexpr double kThinOutline = 4; // small parts
constexpr double kPi = 3.14159265358979323846;

/// A canvas over a frame of skeleton space: paths take rig units with y up.
class Painter {
public:
    // The canvas is the frame's size in pixels, rounded up to whole pixels, so the image can be a
    // fraction of a pixel larger than the frame asks for.
    explicit Painter(const Frame& f)
        : frame_(f), canvas_(int(std::ceil(f.width() * kPixelsPerUnit)), int(std::ceil(f.height() * kPixelsPerUnit))) {
        cr_ = canvas_.cr();
        // Translation comes before scaling because its offsets are already in pixels. With the
        // path methods negating y, a rig point (x, y) lands at pixel ((x - x0) * k, (y1 - y) * k),
        // k being kPixelsPerUnit. In the head's frame, x0 -245 and y1 1030, the point (0, 825)
        // lands at (245k, 205k).
        cairo_translate(cr_, -f.x0 * kPixelsPerUnit, f.y1 * kPixelsPerUnit);
        cairo_scale(cr_, kPixelsPerUnit, kPixelsPerUnit);
    }

    // For callers that need a cairo call this class doesn't wrap. They must negate y themselves
    // and give angles in y-down space, as Curls does.
    cairo_t* cr() const { return cr_; }
    void NewPath() { cairo_new_path(cr_); }
    // The flip to y-down happens by negating each y, not through a negative scale, so the context
    // itself stays y-down for arcs and angles.
    void Move(double x, double y) { cairo_move_to(cr_, x, -y); }
    void Line(double x, double y) { cairo_line_to(cr_, x, -y); }
    void Curve(double x1, double y1, double x2, double y2, double x3, double y3) {
        cairo_curve_to(cr_, x1, -y1, x2, -y2, x3, -y3);
    }
    void Close() { cairo_close_path(cr_); }
    /// Adds an ellipse to the current path.
    void AddEllipse(double cx, double cy, double rx, double ry) {
        // Without a new sub-path cairo would draw a line from the current point to the start of
        // the arc.
        cairo_new_sub_path(cr_);
        // Save and restore cover only the transformation; the path built in between survives the
        // restore. A later stroke then has an even width instead of being stretched by rx and ry.
        // Both radii must be nonzero, since cairo can't work with a zero scale.
        cairo_save(cr_);
        cairo_translate(cr_, cx, -cy);
        cairo_scale(cr_, rx, ry);
        cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr_);
        cairo_close_path(cr_);
    }
    void Ellipse(double cx, double cy, double rx, double ry) { NewPath(), AddEllipse(cx, cy, rx, ry); }
    void Circle(double cx, double cy, double r) { Ellipse(cx, cy, r, r); }
    /// A polygon whose corners are rounded with the radius given per point (x, y, radius triples).
    void AddRoundPoly(const std::vector<double>& p) {
        // Values left over after the last full triple are ignored. Neighbouring corners must not
        // coincide, because the edge lengths la and lb are divisors below.
        const size_t n = p.size() / 3;
        cairo_new_sub_path(cr_);
        for (size_t i = 0; i < n; ++i) {
            const double* a = &p[3 * ((i + n - 1) % n)];
            const double* q = &p[3 * i];
            const double* b = &p[3 * ((i + 1) % n)];
            const double la = std::hypot(a[0] - q[0], a[1] - q[1]), lb = std::hypot(b[0] - q[0], b[1] - q[1]);
            // The radius is held to half of the shorter adjoining edge so the curves of two
            // neighbouring corners can't overlap. In DrawShoe the corner at (cx - 56, 40) asks for
            // 30, but its edge down to (cx - 58, 4) is about 36 long, so it gets about 18.
            const double r = std::min({q[2], la / 2, lb / 2});
            const double p1x = q[0] + (a[0] - q[0]) / la * r, p1y = q[1] + (a[1] - q[1]) / la * r;
            const double p2x = q[0] + (b[0] - q[0]) / lb * r, p2y = q[1] + (b[1] - q[1]) / lb * r;
            if (i == 0)
                Move(p1x, p1y);
            else
                Line(p1x, p1y);
            // Both control points lie 55% of the way from the curve's ends to the corner. At a
            // right angle this comes very close to a quarter circle; at other angles it is still a
            // curve that leaves and meets the edges without a kink.
            Curve(p1x + (q[0] - p1x) * 0.55, p1y + (q[1] - p1y) * 0.55, p2x + (q[0] - p2x) * 0.55,
                  p2y + (q[1] - p2y) * 0.55, p2x, p2y);
        }
        Close();
    }
    void RoundPoly(const std::vector<double>& p) { NewPath(), AddRoundPoly(p); }
    /// A capsule (stadium) from (x0, y0) to (x1, y1) of radius r.
    void Capsule(double x0, double y0, double x1, double y1, double r) {
        NewPath();
        // For an arm going straight down from y 600 to y 390 this gives atan2(210, 0), a quarter
        // turn. The first cap then sweeps from 0 to half a turn, which in y-down space goes round
        // the lower end.
        const double a = std::atan2(-(y1 - y0), x1 - x0); // in the canvas's y-down user space
        cairo_arc(cr_, x1, -y1, r, a - kPi / 2, a + kPi / 2);
        // cairo_arc joins the current point to the start of the new arc, which makes one long side
        // of the capsule; Close makes the other.
        cairo_arc(cr_, x0, -y0, r, a + kPi / 2, a + 3 * kPi / 2);
        Close();
    }
    /// A smooth closed curve through x, y pairs.
    void Smooth(const std::vector<double>& xy) {
        // Works on a copy, because the canvas wants y-down points and the caller's list is const.
        std::vector<double> flipped(xy);
        for (size_t i = 1; i < flipped.size(); i += 2)
            flipped[i] = -flipped[i];
        canvas_.SmoothClosed(flipped.data(), int(flipped.size() / 2));
    }

    // Fills and outlines the current path. The outline width comes in image pixels and is divided
    // by kPixelsPerUnit because the context is scaled; callers that need the same shape again have
    // to trace it again, as the striped shirt does.
    void Style(Color fill, double outlinePx = kOutline, bool shade = true, bool highlight = true) {
        StyleOptions o;
        o.outline = float(outlinePx / kPixelsPerUnit);
        o.shadow = false;
        o.shade = shade;
        o.highlight = highlight;
        canvas_.Style(fill, o);
    }
    void Fill(Color c, bool preserve = false) { canvas_.Fill(c, preserve); }
    // With preserve set, the path is kept for the next call, which is how the eyes and mouths are
    // filled and then outlined from one path.
    void Stroke(Color c, double px, bool preserve = false) { canvas_.Stroke(c, px / kPixelsPerUnit, preserve); }
    /// An open stroke through points (x, y pairs), smoothed by quadratic corners.
    void Polyline(const std::vector<double>& xy, Color c, double px) {
        // The points are joined by straight segments. A last x without a y is skipped by the i + 1
        // test.
        NewPath();
        for (size_t i = 0; i + 1 < xy.size(); i += 2)
            (i ? Line(xy[i], xy[i + 1]) : Move(xy[i], xy[i + 1]));
        Stroke(c, px);
    }
    /// A single cubic stroke.
    void Arc3(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3, Color c,
              double px) {
        NewPath();
        Move(x0, y0);
        Curve(x1, y1, x2, y2, x3, y3);
        Stroke(c, px);
    }
    void Save() { cairo_save(cr_); }
    void Restore() { cairo_restore(cr_); }
    // Narrows the clip to the current path and uses the path up, so a new one is needed before
    // drawing. A clip can only shrink; put it between Save and Restore, or it limits everything
    // drawn afterwards.
    void ClipPath() { cairo_clip(cr_); }

    // Takes the picture as it stands at the moment of the call, so it belongs after the last
    // stroke.
    eng::Image Image() const { return canvas_.ToImage(); }

private:
    Frame frame_;
    Canvas canvas_;
    // Belongs to canvas_ and is not destroyed here; it is usable only as long as the canvas lives.
    cairo_t* cr_ = nullptr;
};

// Gives a at t 0 and b at t 1. Values of t outside that range are not clamped and overshoot the
// two colors.
Color Mix(Color a, Color b, float t) {
    return Color::LerpUnclamped(a, b, t);
}
// Shades toward the outline color instead of black, so folds, seams and brows stay in tune with
// the outlines.
Color Dark(Color c, float t = 0.35f) {
    return Mix(c, palette::Outline, t);
}

// ---------------------------------------------------------------------------------------------------------
// [SECTION] Looks
// ---------------------------------------------------------------------------------------------------------

constexpr Color kEyeBrown{0.45f, 0.27f, 0.15f, 1};
constexpr Color kEyeBlue{0.22f, 0.46f, 0.82f, 1};
constexpr Color kEyeGreen{0.22f, 0.56f, 0.36f, 1};
constexpr Color kDenim{0.32f, 0.50f, 0.80f, 1};
constexpr Color kKhaki{0.80f, 0.67f, 0.44f, 1};
constexpr Color kNavy{0.22f, 0.28f, 0.52f, 1};
constexpr Color kUnderwear{0.95f, 0.95f, 0.98f, 1};
// Fill of all the placeholder garments except the lace, which is translucent white.
constexpr Color kPlaceholder{0.93f, 0.91f, 0.86f, 1};

// ---------------------------------------------------------------------------------------------------------
// [SECTION] Faces and hair
// ---------------------------------------------------------------------------------------------------------

constexpr double kHeadX = 0, kHeadY = 825, kHeadRx = 200, kHeadRy = 188;
// Distance of each eye from the middle line, and the height of both; brows, lids and lashes are
// all placed from these two numbers.
constexpr double kEyeX = 78, kEyeY = 828;

// The ears go first so that the head covers their inner part. An ear reaches from x 158 to 234 and
// the head's edge is near 199 at that height, which leaves about 35 units showing.
void DrawHead(Painter& p, const Look& look) {
    for (int side : {-1, 1}) {
        p.Circle(side * 196, 808, 38);
        p.Style(look.skinTone, kOutline, false, false);
        // The fold inside the ear. Both its ends, at x 186 and 188, lie under the head drawn next,
        // so only the bend shows.
        p.Arc3(side * 186, 828, side * 208, 820, side * 208, 796, side * 188, 790, Dark(look.skinTone, 0.3f), 3);
    }
    p.Ellipse(kHeadX, kHeadY, kHeadRx, kHeadRy);
    p.Style(look.skinTone, kOutline, false, true);
    for (int side : {-1, 1}) {
        // The cheeks are partly transparent so the skin tone comes through and one pink suits all
        // the looks.
        p.Ellipse(side * 118, 762, 32, 19);
        p.Fill(palette::Pink.WithAlpha(0.55f));
    }
    p.Arc3(-9, 790, -5, 782, 5, 782, 9, 790, Dark(look.skinTone, 0.45f), 3.5);
}

/// Brows over both eyes, raised by `lift` and turned by `tilt` degrees (inner ends up for positive tilt).
void DrawBrows(Painter& p, const Look& look, double lift, double tilt) {
    // Worked out from the hair color, so a new hair color needs no brow color of its own.
    const Color brow = Dark(look.hair, 0.35f);
    for (int side : {-1, 1}) {
        const double cx = side * kEyeX, cy = kEyeY + 64 + lift;
        const double t = tilt * kPi / 180;
        // Half the brow's length, turned by the tilt. At the sad face's 16 degrees dx is about 23
        // and dy about 6.6, so the inner end rises by 6.6 and the outer end drops by the same
        // amount. The control points 6 units above the centre give the arch.
        const double dx = 24 * std::cos(t), dy = 24 * std::sin(t);
        // inner end is toward the middle (-side)
        p.Arc3(cx + side * dx, cy - dy, cx + side * 8, cy + 6, cx - side * 8, cy + 6, cx - side * dx, cy + dy, brow,
               5.5);
    }
}

// Squash scales heights only, around the eye's centre line: 1 gives a half height of 35 and the
// sad face's 0.8 gives 28, while the width stays the same.
void DrawOpenEyes(Painter& p, const Look& look, double squash, bool lashes) {
    const Color iris = look.eyes;
    for (int side : {-1, 1}) {
        const double cx = side * kEyeX, cy = kEyeY, rx = 27, ry = 35 * squash;
        p.Ellipse(cx, cy, rx, ry);
        // The path is kept so the outline follows exactly the same ellipse.
        p.Fill(Dark(iris, 0.55f), true);
        p.Stroke(palette::Outline, kThinOutline);
        // The lighter iris sits a little low. At squash 1 it reaches about 30 below the centre and
        // 22 above it, within the 35 of the whole eye, so a thicker dark band stays along the top.
        p.Ellipse(cx, cy - 4 * squash, rx * 0.78, ry * 0.74);
        p.Fill(iris);
        p.Ellipse(cx, cy - 2 * squash, rx * 0.46, ry * 0.48);
        p.Fill(palette::Outline);
        // The glints are offset to the same side in both eyes, not mirrored, so the light seems to
        // come from one direction.
        p.Circle(cx + 9, cy + 12 * squash, 10);
        p.Fill(palette::White);
        p.Circle(cx - 9, cy - 13 * squash, 4.5);
        p.Fill(palette::White.WithAlpha(0.9f));
        if (lashes) {
            // Lashes are multiplied by side so that they point away from the nose on both eyes.
            p.Polyline({cx + side * 22, cy + 24 * squash, cx + side * 34, cy + 33 * squash}, palette::Outline, 4.5);
            p.Polyline({cx + side * 26, cy + 14 * squash, cx + side * 38, cy + 18 * squash}, palette::Outline, 4.5);
        }
    }
}

/// Eyes: "open", "blink" (closed, calm), "happy" (closed arcs, cheerful) or "sad".
void DrawEyes(Painter& p, const Look& look, const std::string& mood) {
    // Each mood paints its brows into the same picture as the eyes, so swapping the eye picture
    // changes the brows too. A new mood needs a branch here and an entry in DrawLook's list.
    if (mood == "open") {
        DrawOpenEyes(p, look, 1, look.girl);
        DrawBrows(p, look, 0, 0);
    } else if (mood == "blink") {
        // The ends are at kEyeY + 2 and the control points at kEyeY - 14, so the closed lid sags
        // to y 818 in the middle. The happy eye below does the reverse and arches up to about 839.
        for (int side : {-1, 1})
            p.Arc3(side * kEyeX - 25, kEyeY + 2, side * kEyeX - 12, kEyeY - 14, side * kEyeX + 12, kEyeY - 14,
                   side * kEyeX + 25, kEyeY + 2, palette::Outline, 6);
        if (look.girl)
            for (int side : {-1, 1})
                p.Polyline({side * kEyeX + side * 24, kEyeY + 2, side * kEyeX + side * 35, kEyeY + 8}, palette::Outline,
                           4.5);
        DrawBrows(p, look, 0, 0);
    } else if (mood == "happy") {
        for (int side : {-1, 1})
            p.Arc3(side * kEyeX - 26, kEyeY - 8, side * kEyeX - 14, kEyeY + 18, side * kEyeX + 14, kEyeY + 18,
                   side * kEyeX + 26, kEyeY - 8, palette::Outline, 6.5);
        // The raised brows make room for the upward arcs and add to the cheerful look.
        DrawBrows(p, look, 10, 0);
    } else if (mood == "sad") {
        DrawOpenEyes(p, look, 0.8, look.girl);
        // Heavy upper lids.
        for (int side : {-1, 1}) {
            const double cx = side * kEyeX;
            p.NewPath();
            // The lid is a patch of skin over the top of the eye. The squashed eye ends at y 856
            // and is 27 wide on each side, so a patch up to 862 and 32 wide on each side hides its
            // upper rim completely.
            p.Move(cx - 32, kEyeY + 34);
            p.Line(cx + 32, kEyeY + 34);
            p.Line(cx + 32, kEyeY + 8 + side * 6);
            p.Curve(cx + 10, kEyeY + 14, cx - 10, kEyeY + 14, cx - 32, kEyeY + 8 - side * 6);
            p.Close();
            p.Fill(look.skinTone, true);
            p.Save();
            p.NewPath();
            p.Move(cx + 30, kEyeY + 8 + side * 6);
            p.Curve(cx + 10, kEyeY + 14, cx - 10, kEyeY + 14, cx - 30, kEyeY + 8 - side * 6);
            // Only the lower edge of the lid is stroked, a little narrower than the patch; the
            // patch's other edges have to blend into the face.
            p.Stroke(palette::Outline, kThinOutline);
            p.Restore();
        }
        DrawBrows(p, look, -2, 16);
    } else {
        // A misspelt mood stops the build of the pictures instead of leaving a face without eyes.
        throw std::runtime_error("unknown eyes '" + mood + "'");
    }
}

// Takes no look, because the mouths are drawn once and shared. All moods must fit the mouth frame,
// y 690 to 790.
void DrawMouth(Painter& p, const std::string& mood) {
    const Color mouth{0.62f, 0.16f, 0.20f, 1};
    if (mood == "smile") {
        // The middle of the curve is at 734, below the ends at 752. The sad mouth turns this
        // round: ends at 726, middle at 742.5.
        p.Arc3(-36, 752, -22, 728, 22, 728, 36, 752, palette::Outline, 6);
    } else if (mood == "grin") {
        p.NewPath();
        p.Move(-44, 756);
        p.Curve(-15, 750, 15, 750, 44, 756);
        p.Curve(40, 712, 18, 700, 0, 700);
        p.Curve(-18, 700, -40, 712, -44, 756);
        p.Close();
        // The path must be kept here, since ClipPath takes it over as the mask for the tongue and
        // teeth.
        p.Fill(mouth, true);
        p.Save();
        p.ClipPath();
        // The tongue reaches down to 686 although the mouth ends at 700; the clip cuts it to the
        // lower lip.
        p.Ellipse(0, 702, 26, 16);
        p.Fill(palette::Coral);
        p.NewPath();
        // The teeth start at 758, above the lip's corners at 756, so their upper edge is shaped by
        // the clip and leaves no gap under the lip.
        p.Move(-44, 758);
        p.Line(44, 758);
        p.Line(40, 744);
        p.Line(-40, 744);
        p.Close();
        p.Fill(palette::White);
        p.Restore();
        // The clip used up the path, so the same outline is traced again. It is stroked last and
        // outside the clip, to lie over the edges of tongue and teeth at full width. Keep the two
        // tracings identical.
        p.NewPath();
        p.Move(-44, 756);
        p.Curve(-15, 750, 15, 750, 44, 756);
        p.Curve(40, 712, 18, 700, 0, 700);
        p.Curve(-18, 700, -40, 712, -44, 756);
        p.Close();
        p.Stroke(palette::Outline, kThinOutline);
    } else if (mood == "o") {
        p.Ellipse(0, 738, 16, 21);
        p.Fill(mouth, true);
        p.Stroke(palette::Outline, kThinOutline);
    } else if (mood == "sad") {
        p.Arc3(-30, 726, -16, 748, 16, 748, 30, 726, palette::Outline, 6);
    } else {
        throw std::runtime_error("unknown mouth '" + mood + "'");
    }
}

/// Little curls drawn along an arc, for curly hair.
void Curls(Painter& p, double cx, double cy, double r, double a0, double a1, int count, Color hair) {
    // A light, half transparent version of the hair color, so the curls show even on black hair.
    const Color c = Mix(hair, palette::White, 0.22f).WithAlpha(0.55f);
    for (int i = 0; i < count; ++i) {
        // Spreads the curls evenly and keeps them half a step from both ends. With 40 to 140
        // degrees and 6 curls the first is at about 48.3 and the last at about 131.7. Angles are
        // in degrees, counterclockwise with y up; a count of 0 draws nothing.
        const double a = (a0 + (a1 - a0) * (i + 0.5) / count) * kPi / 180;
        const double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
        p.NewPath();
        // Straight to cairo, so y is negated by hand and the angles run in y-down space: from 1.05
        // to 1.85 pi they pass over the top, making a small arch that is open below.
        cairo_arc(p.cr(), x, -y, 12, 1.05 * kPi, 1.85 * kPi);
        p.Stroke(c, 3);
    }
}

// A style without a case would give an empty picture and no error, so a new hair style needs a
// case both here and in DrawHairFront.
void DrawHairBack(Painter& p, const Look& look) {
    const Color hair = look.hair;
    switch (look.hairStyle) {
    case HairStyle::Pigtails:
        for (int side : {-1, 1}) {
            // The tails come before the cap of hair so that it covers their roots, and the bands
            // come last to sit over the join. The products use double literals because an int
            // computed at run time isn't allowed in a braced list of doubles.
            p.Smooth({side * 205.0, 905, side * 262.0, 872, side * 290.0, 790, side * 282.0, 700, side * 258.0, 640,
                      side * 236.0, 700, side * 226.0, 790, side * 200.0, 850});
            p.Style(hair);
        }
        p.Ellipse(0, 860, 214, 204);
        p.Style(hair);
        for (int side : {-1, 1}) {
            p.Ellipse(side * 222, 880, 22, 26);
            p.Style(palette::Rose, kThinOutline, false, true);
        }
        break;
    case HairStyle::Bob:
        // One shape that also hangs down behind the neck, to y 640, well below the middle of the
        // face.
        p.Smooth({-238, 660, -252, 820, -226, 965, -130, 1055, 0, 1075, 130,  1055,
                  226,  965, 252,  820, 238,  660, 150,  640,  0, 650,  -150, 640});
        p.Style(hair);
        break;
    case HairStyle::Puffs:
        for (int side : {-1, 1}) {
            p.Circle(side * 178, 1008, 92);
            p.Style(hair);
            Curls(p, side * 178, 1008, 58, 200, 340, 3, hair);
            p.Ellipse(side * 138, 965, 34, 18);
            p.Style(palette::Red, kThinOutline, false, true);
        }
        p.Ellipse(0, 858, 216, 205);
        p.Style(hair);
        break;
    case HairStyle::Swoop:
    case HairStyle::Spiky:
        // These two styles differ only in front; behind the head a plain cap is enough for both.
        p.Ellipse(0, 862, 214, 198);
        p.Style(hair);
        break;
    case HairStyle::Curly: {
        std::vector<double> pts;
        // Fifteen points from -25 to 205 degrees, with the radius switching between 222 and 238,
        // give a bumpy outline. The topmost, i = 7, is at 90 degrees with radius 238, so y is 860
        // + 226, or 1086, under the frame's top of 1110.
        for (int i = 0; i <= 14; ++i) {
            const double a = (-25 + 230.0 * i / 14) * kPi / 180;
            const double r = (i % 2 ? 238 : 222);
            pts.push_back(std::cos(a) * r), pts.push_back(860 + std::sin(a) * r * 0.95);
        }
        // The last curl is at the lower left, so the closing points run from left to right; in the
        // other order the outline would cross itself.
        pts.insert(pts.end(), {-170, 740, 0, 720, 170, 740});
        p.Smooth(pts);
        p.Style(hair);
        break;
    }
    }
}

// Each style traces the outer edge from left to right and then returns along the fringe from right
// to left, making one closed shape that leaves the face free. Keep that direction when moving
// points, or the outline crosses itself.
void DrawHairFront(Painter& p, const Look& look) {
    const Color hair = look.hair;
    switch (look.hairStyle) {
    case HairStyle::Pigtails:
        // A side-parted fringe over the forehead.
        p.Smooth({-210, 850, -204, 950, -150, 1022, -50, 1052, 60,  1050, 150, 1018, 204, 952,  212,
                  850,  188, 900,  140, 938,  60,   930, -10,  960, -70,  920, -130, 930, -180, 900});
        p.Style(hair);
        // The parting, drawn as a single darker line from near the top of the hair down to the
        // fringe.
        p.Arc3(-10, 1040, -14, 1010, -12, 985, -10, 962, Dark(hair, 0.4f), 3.5);
        break;
    case HairStyle::Bob:
        p.Smooth({-228, 720, -218, 920, -170, 1010, -60, 1052, 60,  1052, 170,  1010, 218,  920, 228,  720,
                  196,  740, 192,  900, 120,  918,  40,  912,  -40, 912,  -120, 918,  -192, 900, -196, 740});
        p.Style(hair);
        // Four thin strands, which break up the otherwise flat fringe.
        for (int x : {-90, -20, 50, 120})
            p.Arc3(x, 1030, x - 4, 990, x - 2, 950, x, 922, Dark(hair, 0.35f), 3);
        break;
    case HairStyle::Puffs: {
        std::vector<double> pts = {-212, 840,  -206, 948,  -150, 1020, -50, 1050,
                                   50,   1050, 150,  1020, 206,  948,  212, 840};
        // The fringe runs from x 200 to -200 in steps of 50. Its height alternates between 930 and
        // 952 and falls by 0.28 per unit from the middle: 930 at x 0, 910 at x 150 and 874 at x
        // 200, where it meets the side of the head.
        for (int i = 0; i <= 8; ++i) {
            const double x = 200 - 400.0 * i / 8;
            pts.push_back(x), pts.push_back((i % 2 ? 952 : 930) - std::fabs(x) * 0.28);
        }
        p.Smooth(pts);
        p.Style(hair);
        Curls(p, 0, 860, 165, 40, 140, 6, hair);
        break;
    }
    case HairStyle::Swoop:
        p.Smooth({-212, 840, -206, 952, -150, 1030, -40, 1062, 80,  1054, 170,  1010, 212,  940,
                  214,  850, 190,  905, 120,  940,  40,  920,  -40, 905,  -110, 945,  -170, 920});
        p.Style(hair);
        p.Arc3(-60, 1045, 10, 1010, 60, 980, 90, 950, Dark(hair, 0.35f), 3.5);
        break;
    case HairStyle::Spiky: {
        std::vector<double> pts = {-212, 850};
        // Tips and the valleys between them, from left to right. The 9 points added after them
        // form the jagged fringe on the way back.
        const double spikes[][2] = {{-206, 960}, {-238, 1020}, {-150, 1030}, {-150, 1100}, {-60, 1050}, {-20, 1115},
                                    {40, 1055},  {110, 1100},  {140, 1030},  {230, 1030},  {206, 960}};
        for (auto& s : spikes)
            pts.push_back(s[0]), pts.push_back(s[1]);
        pts.insert(pts.end(),
                   {212, 850, 180, 920, 120, 930, 90, 900, 40, 935, -20, 905, -70, 935, -130, 915, -185, 925});
        std::vector<double> rounded;
        // Turns the pairs into the triples RoundPoly expects. A radius of 14 only blunts the tips;
        // Smooth would turn the spikes into waves.
        for (size_t i = 0; i < pts.size(); i += 2)
            rounded.insert(rounded.end(), {pts[i], pts[i + 1], 14});
        p.RoundPoly(rounded);
        p.Style(hair);
        break;
    }
    case HairStyle::Curly: {
        std::vector<double> pts = {-214, 850,  -208, 950,  -150, 1025, -50, 1058,
                                   50,   1058, 150,  1025, 208,  950,  214, 850};
        // Like the fringe of the puffs, but with a point every 40 units and a stronger drop: 968
        // in the middle, at i = 5, and 880 at both ends.
        for (int i = 0; i <= 10; ++i) {
            const double x = 200 - 400.0 * i / 10;
            pts.push_back(x), pts.push_back((i % 2 ? 968 : 940) - std::fabs(x) * 0.3);
        }
        p.Smooth(pts);
        p.Style(hair);
        Curls(p, 0, 870, 150, 35, 145, 7, hair);
        break;
    }
    }
}

// ---------------------------------------------------------------------------------------------------------
// [SECTION] Body
// ---------------------------------------------------------------------------------------------------------

constexpr double kArmX = 140, kShoulderY = 600, kWristY = 390, kArmR = 30;
// The limb pictures are drawn straight down along these joint positions. The round ends go past
// the joints by the radius: a leg reaches y 27, inside the shoe, whose top is at 66.
constexpr double kLegX = 55, kHipJointY = 330, kAnkleY = 62, kLegR = 35;

void DrawBody(Painter& p, const Look& look) {
    p.RoundPoly({-36, 600, 6, 36, 690, 6, 36, 600, 6});
    p.RoundPoly({-38, 590, 4, -38, 695, 10, 38, 695, 10, 38, 590, 4});
    // The neck runs from 590 to 695. Its base disappears under the vest, which has its neckline at
    // 612, and its top overlaps the head, whose lowest point is at 637, so neither end has to be a
    // finished edge.
    p.Style(look.skinTone, kOutline, true, false);
    // Vest.
    p.RoundPoly({-112, 300, 20,  -122, 430, 40,  -116, 575, 60,  -70, 622, 40,  0, 612,
                 20,   70,  622, 40,   116, 575, 60,   122, 430, 40,  112, 300, 20});
    p.Style(kUnderwear);
    // Shorts, ending above the trousers' crotch so they never show between the legs.
    p.RoundPoly({-116, 372, 16, 116, 372, 16, 120, 304, 16, 8, 300, 8, -8, 300, 8, -120, 304, 16});
    // The shorts end at y 300 and the trousers' crotch is at 296. Lowering the one or raising the
    // other breaks that cover.
    p.Style(palette::Sky);
}

// Side is -1 for the parts named _L, at negative x, and 1 for those named _R. The arm's round end
// reaches y 360 and overlaps the hand, which goes up to 398.
void DrawArm(Painter& p, const Look& look, int side) {
    p.Capsule(side * kArmX, kShoulderY, side * kArmX, kWristY, kArmR);
    p.Style(look.skinTone, kOutline, true, false);
}

void DrawHand(Painter& p, const Look& look, int side) {
    const double cx = side * kArmX, cy = 362;
    p.Circle(cx - side * 22, cy + 18, 15); // the thumb, toward the body
    p.Style(look.skinTone, kThinOutline, false, false);
    // The palm is drawn over the thumb. The thumb's centre is about 28 from the palm's and its
    // radius is 15, so only some 7 units stick out past the palm's 36.
    p.Circle(cx, cy, 36);
    p.Style(look.skinTone, kOutline, true, true);
}

void DrawLeg(Painter& p, const Look& look, int side) {
    const double x = side * kLegX;
    p.Capsule(x, kHipJointY, x, kAnkleY, kLegR);
    p.Style(look.skinTone, kOutline, true, false);
    // A sock over the lower leg.
    p.Save();
    // The mask is 2 units narrower than the leg, to keep most of the sock off the outline.
    p.Capsule(x, kHipJointY, x, kAnkleY, kLegR - 2);
    p.ClipPath();
    p.NewPath();
    // The sock is a plain rectangle from y 20 to 130 that the clip shapes into the leg; 20 is
    // below the leg's end at 27, so the whole foot is white.
    p.Move(x - 50, 20);
    p.Line(x + 50, 20);
    p.Line(x + 50, 130);
    p.Line(x - 50, 130);
    p.Close();
    p.Fill(palette::White);
    p.NewPath();
    p.Move(x - 50, 118);
    p.Line(x + 50, 118);
    // The sock's stripe takes the color of the shoes, so they match in each look.
    p.Stroke(look.shoes.WithAlpha(0.8f), 5);
    p.Restore();
    // The outline is drawn once more, after the clip is lifted, because the sock may have covered
    // its inner edge.
    p.Capsule(x, kHipJointY, x, kAnkleY, kLegR);
    p.Stroke(palette::Outline, kOutline);
}

void DrawShoe(Painter& p, const Look& look, int side) {
    // Shoes are set 7 units further out than the legs, which are at 55.
    const double cx = side * 62;
    p.RoundPoly({cx - 58, 4, 18, cx + 58, 4, 18, cx + 56, 40, 30, cx + 20, 66, 24, cx - 20, 66, 24, cx - 56, 40, 30});
    p.Style(look.shoes);
    p.NewPath();
    p.Move(cx - 57, 16);
    p.Line(cx + 57, 16);
    p.Stroke(palette::White.WithAlpha(0.85f), 5);
}

// ---------------------------------------------------------------------------------------------------------
// [SECTION] Clothes shapes (default clothes and placeholders)
// ---------------------------------------------------------------------------------------------------------

void TeeShape(Painter& p) {
    // Traces the path and paints nothing, so the caller decides what to do with it: the shirts
    // style it or clip to it, and the placeholder fills it with a neutral color. The other Shape
    // functions work the same way, except BowShape, which paints as well.
    p.RoundPoly({-126, 306, 18,  -130, 440, 40,  -124, 565, 50,  -104, 624, 40,  -56, 648, 14,  -28, 632, 20,  0, 616,
                 30,   28,  632, 20,   56,  648, 14,   104, 624, 40,   124, 565, 50,  130, 440, 40,  126, 306, 18});
}

void TankShape(Painter& p) {
    p.RoundPoly({-118, 306, 18, -122, 440, 40, -112, 560, 30, -84, 600, 16, -76, 646, 6,
                 -50,  646, 6,  -44,  600, 20, 0,    574, 30, 44,  600, 20, 50,  646, 6,
                 76,   646, 6,  84,   600, 16, 112,  560, 30, 122, 440, 40, 118, 306, 18});
}

void DrawTop(Painter& p, const Look& look) {
    const Color c = look.topColor;
    // The tank top is finished here, since the neckline trim below follows the neck of the tee
    // shape.
    if (look.top == TopStyle::Tank) {
        TankShape(p);
        p.Style(c);
        p.Polyline({-100, 330, 100, 330}, look.topTrim, 7);
        for (int x : {-60, 0, 60}) {
            p.Circle(x, 450, 16);
            p.Style(palette::White, kThinOutline, false, false);
        }
        return;
    }
    TeeShape(p);
    if (look.top == TopStyle::Stripes) {
        // Stripes are painted in three steps: the base color, white bands clipped to the shirt,
        // and then the outline over both.
        p.Fill(c, true);
        p.Save();
        p.ClipPath();
        // Bands 28 high, starting every 64 units: 340, 404, 468, 532 and 596. The next would start
        // at 660, above the shirt's top.
        for (int y = 340; y < 660; y += 64) {
            p.NewPath();
            p.Move(-150, y);
            p.Line(150, y);
            p.Line(150, y + 28);
            p.Line(-150, y + 28);
            p.Close();
            p.Fill(palette::White);
        }
        p.Restore();
        // The clip used up the path, so the shirt is traced again for its outline.
        TeeShape(p);
        // The fill has zero alpha, so the stripes painted before stay visible under the outline.
        p.Style(c.WithAlpha(0.0f));
    } else {
        p.Style(c);
    }
    // Neckline trim.
    p.Arc3(-50, 644, -28, 600, 28, 600, 50, 644, look.topTrim, 9);
    if (look.top == TopStyle::Tee && look.girl) {
        // A heart on the chest.
        p.NewPath();
        // Starts at the lower tip, goes up round the left lobe to the dip at 515 and comes back
        // round the right one with mirrored control points.
        p.Move(0, 440);
        p.Curve(-60, 480, -40, 540, 0, 515);
        p.Curve(40, 540, 60, 480, 0, 440);
        p.Close();
        p.Style(palette::White, kThinOutline, false, true);
    } else if (look.top == TopStyle::Tee) {
        p.NewPath();
        const double cx = 0, cy = 490, r0 = 52, r1 = 24;
        for (int i = 0; i < 10; ++i) {
            // A star with five points: corners every 36 degrees from the top, with even ones at
            // radius 52 and odd ones at 24. The first is at (0, 542), the second at about (-14,
            // 509).
            const double a = (90 + 36 * i) * kPi / 180, r = i % 2 ? r1 : r0;
            (i ? p.Line(cx + std::cos(a) * r, cy + std::sin(a) * r)
               : p.Move(cx + std::cos(a) * r, cy + std::sin(a) * r));
        }
        p.Close();
        p.Style(palette::Sun, kThinOutline, false, true);
    } else if (look.top == TopStyle::Blouse || look.top == TopStyle::Polo) {
        // A collar of two rounded flaps.
        for (int side : {-1, 1}) {
            p.RoundPoly({side * 4.0, 610, 4, side * 58.0, 652, 10, side * 70.0, 600, 24, side * 22.0, 580, 20});
            p.Style(look.topTrim, kThinOutline, false, true);
        }
        // The blouse shares the collar but gets no buttons; for it this loop does nothing.
        for (int y : {540, 480, 420})
            if (look.top == TopStyle::Polo) {
                p.Circle(0, y, 9);
                p.Style(palette::White, 3, false, false);
            }
    }
}

void SleeveShape(Painter& p, int side) {
    const double x = side * kArmX;
    // Centred on the arm and at least 12 units wider on each side, with its top at 640 above the
    // arm's round end at 630, so no skin shows past the sleeve.
    p.RoundPoly({x - 42, 515, 10, x - 44, 590, 30, x - 20, 640, 30, x + 20, 640, 30, x + 44, 590, 30, x + 42, 515, 10});
}

void DrawSleeve(Painter& p, const Look& look, int side) {
    SleeveShape(p, side);
    p.Style(look.topColor);
    p.Polyline({side * kArmX - 40, 530, side * kArmX + 40, 530}, look.topTrim, 8);
}

/// Trousers. The legs part between x -14 and 14 below the crotch: the mesh stretches that gap when they
/// move, so it stays empty.
void PantShape(Painter& p, double hem) {
    // Hem is the height of the trouser ends. It has to stay below 270, where the inner legs begin,
    // or the outline of the gap folds over itself.
    p.RoundPoly({-122, 440, 10,  122, 440, 10,  126, 300, 40,  122, hem,  10,  14, hem,  8,   14, 270,
                 14,   0,   296, 10,  -14, 270, 14,  -14, hem, 8,   -122, hem, 10, -126, 300, 40});
}

void DrawPant(Painter& p, const Look& look) {
    const bool shorts = look.bottom == BottomStyle::Shorts;
    // Long trousers end at 62, the height of the ankle joint, where the shoe covers the hem.
    const double hem = shorts ? 220 : 62;
    PantShape(p, hem);
    p.Style(look.bottomColor);
    p.Polyline({-120, 404, 120, 404}, Dark(look.bottomColor, 0.3f), 4);
    // The front seam stops at 310, just above the crotch at 296.
    p.Polyline({0, 440, 0, 310}, Dark(look.bottomColor, 0.3f), 3.5);
    if (look.bottom == BottomStyle::Jeans) {
        for (int side : {-1, 1}) {
            p.Arc3(side * 110, 398, side * 100, 360, side * 70, 350, side * 60, 398, palette::Sun.WithAlpha(0.9f), 3);
            // The turned-up hem is at a fixed height, which fits because jeans have the long hem
            // of 62.
            p.Polyline({side * 120.0, 96, side * 16.0, 96}, Dark(look.bottomColor, 0.25f), 6);
        }
    } else {
        for (int side : {-1, 1})
            p.Polyline({side * 64.0, 300, side * 62.0, hem + 20}, Dark(look.bottomColor, 0.2f), 3);
    }
}

void SkirtShape(Painter& p) {
    // Widens from 120 on each side at the waist to 174 at the hem, and has no gap between the
    // legs, which is why it isn't drawn as a mesh.
    p.RoundPoly({-120, 442, 10, 120, 442, 10, 174, 206, 24, -174, 206, 24});
}

void DrawSkirt(Painter& p, const Look& look) {
    SkirtShape(p);
    p.Style(look.bottomColor);
    p.Polyline({-118, 404, 118, 404}, Dark(look.bottomColor, 0.3f), 4);
    // Five pleats that fan out with the skirt: 40 apart at the top and 64 at the bottom, so the
    // outermost right one goes from x 80 to 128.
    for (int i = -2; i <= 2; ++i)
        p.Polyline({i * 40.0, 400, i * 64.0, 214}, Dark(look.bottomColor, 0.25f), 3.5);
    p.Polyline({-168, 232, 168, 232}, palette::White.WithAlpha(0.85f), 6);
}

void BowShape(Painter& p, Color c) {
    // Painted from back to front: loops, then tails, and the knot last to hide where they all
    // meet.
    for (int side : {-1, 1}) {
        p.RoundPoly({side * 8.0, 600, 6, side * 54.0, 636, 14, side * 56.0, 566, 14});
        p.Style(c, kThinOutline, true, true);
    }
    for (int side : {-1, 1}) {
        p.RoundPoly({side * 6.0, 592, 4, side * 30.0, 560, 6, side * 14.0, 558, 6});
        p.Style(c, kThinOutline, false, false);
    }
    p.Ellipse(0, 600, 14, 16);
    p.Style(Dark(c, 0.15f), kThinOutline, false, true);
}

void DressShape(Painter& p) {
    // Bodice and skirt in one outline, with the narrowest point at the waist, y 440, and the
    // widest at the hem, y 170.
    p.RoundPoly({-112, 440, 30, -118, 565, 40, -84, 610, 16, -76, 654, 6,  -48,  654, 6,
                 -40,  606, 20, 0,    584, 30, 40,  606, 20, 48,  654, 6,  76,   654, 6,
                 84,   610, 16, 118,  565, 40, 112, 440, 30, 178, 170, 30, -178, 170, 30});
}

void SuitShape(Painter& p) {
    // Shirt and trousers in one outline. The gap between the legs has the same numbers as in
    // PantShape, 14 on each side and a crotch at 296, and has to stay empty for the same reason.
    p.RoundPoly({-128, 300, 30, -132, 440, 40, -124, 565, 50, -104, 624, 40, -56, 650, 14, 0,    600, 20,
                 56,   650, 14, 104,  624, 40, 124,  565, 50, 132,  440, 40, 128, 300, 30, 124,  60,  10,
                 14,   60,  8,  14,   270, 14, 0,    296, 10, -14,  270, 14, -14, 60,  8,  -124, 60,  10});
}

// ---------------------------------------------------------------------------------------------------------
// [SECTION] The pictures of a look, shared pictures
// ---------------------------------------------------------------------------------------------------------

const std::map<std::string, Frame>& PartFrames() {
    // Left, bottom, right and top of each part in rig units. The canvas is exactly this big, so
    // whatever goes past it is cut off, outlines included. The left palm spans x -176 to -104 in a
    // frame from -185 to -95, which leaves 9 units for its outline.
    static const std::map<std::string, Frame> frames = {
        {"head", {-245, 620, 245, 1030}},       {"eyes", {-130, 770, 130, 935}},
        {"mouth", {-70, 690, 70, 790}},         {"hair_back", {-300, 560, 300, 1110}},
        {"hair_front", {-245, 820, 245, 1125}}, {"body", {-140, 270, 140, 700}},
        {"arm_L", {-180, 350, -100, 640}},      {"arm_R", {100, 350, 180, 640}},
        {"hand_L", {-185, 310, -95, 405}},      {"hand_R", {95, 310, 185, 405}},
        {"leg_L", {-100, 20, -10, 375}},        {"leg_R", {10, 20, 100, 375}},
        {"shoe_L", {-130, -8, 10, 80}},         {"shoe_R", {-10, -8, 130, 80}},
    };
    return frames;
}

Picture Draw(const std::string& name, const Frame& frame, const std::function<void(Painter&)>& draw) {
    // A new painter for each picture, so no clip, path or transformation carries over. The
    // callback runs before this returns, which is why callers may capture locals by reference.
    Painter p(frame);
    draw(p);
    return {name, frame, p.Image(), false};
}

Picture DrawMesh(const std::string& name, const Frame& frame, const std::function<void(Painter&)>& draw) {
    Picture picture = Draw(name, frame, draw);
    // The mesh flag changes nothing in the drawing; it only marks pictures that are to be bent
    // instead of moved as a whole.
    picture.mesh = true;
    return picture;
}

} // namespace

Frame PartFrame(const std::string& part) {
    auto it = PartFrames().find(part);
    // A missing entry is an error here, because without a frame the picture would have neither
    // size nor place.
    if (it == PartFrames().end()) throw std::runtime_error("unknown body part '" + part + "'");
    return it->second;
}

const std::vector<Look>& Looks(bool girl) {
    // Both tables are built on the first call and live until the program ends, so the returned
    // reference stays valid. Rows fill the fields of Look by position; two colors in the wrong
    // order still compile, so check new rows against the struct.
    static const std::vector<Look> girls = {
        {"girl1", true, palette::SkinLight, palette::HairBrown, kEyeBrown, HairStyle::Pigtails, TopStyle::Tee,
         palette::Pink, palette::Rose, true, BottomStyle::Jeans, kDenim, palette::Red, false},
        {"girl2", true, palette::SkinMedium, palette::HairBlond, kEyeBlue, HairStyle::Bob, TopStyle::Tank, palette::Sun,
         palette::Orange, false, BottomStyle::Skirt, palette::Teal, palette::Violet, false},
        {"girl3", true, palette::SkinDark, palette::HairBlack, kEyeGreen, HairStyle::Puffs, TopStyle::Blouse,
         Color{0.76f, 0.64f, 0.94f, 1}, palette::White, true, BottomStyle::Skirt, palette::Rose, palette::Pink, true},
    };
    static const std::vector<Look> boys = {
        {"boy1", false, palette::SkinLight, palette::HairBrown, kEyeBlue, HairStyle::Swoop, TopStyle::Tee,
         palette::Green, palette::Lime, true, BottomStyle::Jeans, kDenim, palette::Orange, false},
        {"boy2", false, palette::SkinDark, palette::HairBlack, kEyeBrown, HairStyle::Curly, TopStyle::Stripes,
         palette::Red, palette::White, true, BottomStyle::Shorts, kKhaki, palette::Blue, false},
        {"boy3", false, palette::SkinMedium, palette::HairBlond, kEyeGreen, HairStyle::Spiky, TopStyle::Polo,
         palette::Sky, palette::White, true, BottomStyle::Trousers, kNavy, palette::Red, false},
    };
    // Callers get the list itself and not a copy.
    return girl ? girls : boys;
}

std::vector<Picture> DrawLook(const Look& look) {
    // The look's skin name starts every picture name, which keeps the looks apart when their
    // pictures are put together.
    const std::string s = look.skin + "/";
    std::vector<Picture> out;
    out.push_back(Draw(s + "head", PartFrame("head"), [&](Painter& p) { DrawHead(p, look); }));
    for (const char* mood : {"open", "blink", "happy", "sad"})
        out.push_back(Draw(s + "eyes/" + mood, PartFrame("eyes"), [&](Painter& p) { DrawEyes(p, look, mood); }));
    out.push_back(Draw(s + "hair_back", PartFrame("hair_back"), [&](Painter& p) { DrawHairBack(p, look); }));
    out.push_back(Draw(s + "hair_front", PartFrame("hair_front"), [&](Painter& p) { DrawHairFront(p, look); }));
    out.push_back(Draw(s + "body", PartFrame("body"), [&](Painter& p) { DrawBody(p, look); }));
    for (int side : {-1, 1}) {
        // The suffix goes into both the picture's name and the lookup of its frame, so a new limb
        // part needs an _L and an _R entry in PartFrames.
        const std::string lr = side < 0 ? "_L" : "_R";
        out.push_back(Draw(s + "arm" + lr, PartFrame("arm" + lr), [&](Painter& p) { DrawArm(p, look, side); }));
        out.push_back(Draw(s + "hand" + lr, PartFrame("hand" + lr), [&](Painter& p) { DrawHand(p, look, side); }));
        out.push_back(Draw(s + "leg" + lr, PartFrame("leg" + lr), [&](Painter& p) { DrawLeg(p, look, side); }));
        out.push_back(Draw(s + "shoe" + lr, PartFrame("shoe" + lr), [&](Painter& p) { DrawShoe(p, look, side); }));
    }
    // Clothes take their frames from child_rig and not from PartFrames, and the placeholders use
    // the same ones, so both cover the same area of the body.
    out.push_back(Draw(s + "shirt0", child_rig::kShirtFrame, [&](Painter& p) { DrawTop(p, look); }));
    // A look without sleeves gets no sleeve pictures at all, rather than empty ones. The number of
    // pictures therefore varies: 20 for girl1, 18 for girl2 in her tank top and 21 for girl3 with
    // her bow.
    if (look.sleeves) {
        out.push_back(Draw(s + "L_arm0", child_rig::kLeftSleeveFrame, [&](Painter& p) { DrawSleeve(p, look, -1); }));
        out.push_back(Draw(s + "R_arm0", child_rig::kRightSleeveFrame, [&](Painter& p) { DrawSleeve(p, look, 1); }));
    }
    // A look has either a skirt or trousers. Only the trousers are a mesh, since their legs have
    // to follow the child's legs.
    if (look.bottom == BottomStyle::Skirt)
        out.push_back(Draw(s + "skirt0", child_rig::kSkirtFrame, [&](Painter& p) { DrawSkirt(p, look); }));
    else
        out.push_back(DrawMesh(s + "pant0", child_rig::kPantFrame, [&](Painter& p) { DrawPant(p, look); }));
    if (look.bow) out.push_back(Draw(s + "bow0", child_rig::kBowFrame, [&](Painter& p) { BowShape(p, palette::Red); }));
    return out;
}

// Gives 14 pictures for girls and 10 for boys. The names don't say which, but those that occur in
// both sets are drawn the same way, so either copy will do.
std::vector<Picture> DrawShared(bool girl) {
    std::vector<Picture> out;
    for (const char* mood : {"smile", "grin", "o", "sad"})
        out.push_back(Draw(std::string("mouth/") + mood, PartFrame("mouth"), [&](Painter& p) { DrawMouth(p, mood); }));
    // An empty picture, 8 by 8 units around the origin, for when a picture is required but nothing
    // should be seen.
    out.push_back(Draw("nothing", {-4, -4, 4, 4}, [](Painter&) {}));
    const Color c = kPlaceholder;
    out.push_back(Draw("placeholder/shirt", child_rig::kShirtFrame, [&](Painter& p) {
        TeeShape(p);
        p.Style(c);
    }));
    out.push_back(Draw("placeholder/L_arm", child_rig::kLeftSleeveFrame, [&](Painter& p) {
        SleeveShape(p, -1);
        p.Style(c);
    }));
    out.push_back(Draw("placeholder/R_arm", child_rig::kRightSleeveFrame, [&](Painter& p) {
        SleeveShape(p, 1);
        p.Style(c);
    }));
    out.push_back(DrawMesh("placeholder/pant", child_rig::kPantFrame, [&](Painter& p) {
        // Drawn with the long hem, so the placeholder stands for full-length trousers.
        PantShape(p, 62);
        p.Style(c);
    }));
    if (girl) {
        out.push_back(Draw("placeholder/skirt", child_rig::kSkirtFrame, [&](Painter& p) {
            SkirtShape(p);
            p.Style(c);
        }));
        out.push_back(DrawMesh("placeholder/dress", child_rig::kDressFrame, [&](Painter& p) {
            DressShape(p);
            p.Style(c);
        }));
        out.push_back(Draw("placeholder/sticker", child_rig::kStickerFrame, [&](Painter& p) {
            p.NewPath();
            for (int i = 0; i < 10; ++i) {
                // The same star as on the boys' tee, only smaller: radius 46 and 20 around a
                // centre at y 500.
                const double a = (90 + 36 * i) * kPi / 180, r = i % 2 ? 20 : 46;
                const double x = std::cos(a) * r, y = 500 + std::sin(a) * r;
                (i ? p.Line(x, y) : p.Move(x, y));
            }
            p.Close();
            p.Style(c, kThinOutline);
        }));
        out.push_back(Draw("placeholder/belt", child_rig::kBeltFrame, [&](Painter& p) {
            // Lies from 402 to 438, just under the top edge of skirt and trousers at about 440.
            p.RoundPoly({-124, 402, 8, 124, 402, 8, 124, 438, 8, -124, 438, 8});
            p.Style(c, kThinOutline);
        }));
        out.push_back(Draw("placeholder/lace", child_rig::kLaceFrame, [&](Painter& p) {
            // Reaches 4 units further out on each side than the dress and 10 further down, so it
            // shows as a border when both are worn; being translucent, it lets the garment show
            // through.
            p.RoundPoly({-110, 432, 10, 110, 432, 10, 182, 160, 30, -182, 160, 30});
            p.Style(palette::White.WithAlpha(0.6f), kThinOutline, false, false);
        }));
    } else {
        out.push_back(DrawMesh("placeholder/suit", child_rig::kSuitFrame, [&](Painter& p) {
            SuitShape(p);
            p.Style(c);
        }));
    }
    return out;
}

} // namespace content::child_rigs
