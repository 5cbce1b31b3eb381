// Room pieces the scene backdrops share: walls, floors, bunting, light, a window, and the tailor's things
// (cloth rolls, spools, buttons, yarn) in the house style.
//
// Contents: the pen (strokes, discs, stars, hearts, shades), walls and floors, bunting and light beams, the
// arched window, the tailor's things, shelves and floor shadows.
#include <cmath>

#include "content/families/ui/scene_art.h"

namespace content::ui {

namespace pal = content::palette;

// Steps a linear congruential generator whose state wraps at 32 bits, then uses the top 24 bits,
// as the low ones of such a generator repeat quickly. Dividing by 2^24 keeps the fraction below 1:
// a half between 10 and 20 gives 15. The order of calls decides which value lands where, so an
// extra call shifts those after it.
double Scatter::Next(double lo, double hi) {
    state_ = state_ * 1664525u + 1013904223u;
    return lo + (hi - lo) * double(state_ >> 8) / double(1u << 24);
}

// The colour and line width stay set on cr afterwards. A caller that still needs the path has to
// build it again.
void Stroke(cairo_t* cr, double width, Color c) {
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The fill goes first so the inner half of the outline lies over its edge, and it preserves the
// path because Stroke needs it.
void FillStroke(cairo_t* cr, Color fill, double width) {
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    Stroke(cr, width);
}

// Dropping the old path first also keeps cairo_arc from drawing a line from an earlier current
// point to the circle.
void Disc(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

// Ten corners 36 degrees apart alternate between r and 0.45 r. Starting at -90 degrees puts the
// first tip straight up, since y points down.
void Star(cairo_t* cr, double x, double y, double r, double angle) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + angle + i * kPi / 5, rr = i % 2 ? r * 0.45 : r;
        i ? cairo_line_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr)
          : cairo_move_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr);
    }
    cairo_close_path(cr);
}

// Runs from the bottom tip up the left side, over the left lobe to the notch at y - 0.4 s, then
// back along the mirrored right side. A change to one half needs the same change with the opposite
// x sign in the other.
void Heart(cairo_t* cr, double x, double y, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + s * 0.9);
    cairo_curve_to(cr, x - s * 0.7, y + s * 0.4, x - s * 1.1, y - s * 0.1, x - s * 0.9, y - s * 0.5);
    cairo_curve_to(cr, x - s * 0.7, y - s * 1.0, x - s * 0.1, y - s * 0.9, x, y - s * 0.4);
    cairo_curve_to(cr, x + s * 0.1, y - s * 0.9, x + s * 0.7, y - s * 1.0, x + s * 0.9, y - s * 0.5);
    cairo_curve_to(cr, x + s * 1.1, y - s * 0.1, x + s * 0.7, y + s * 0.4, x, y + s * 0.9);
    cairo_close_path(cr);
}

// Paints through a clip made from the path. The save and restore pair is needed because a clip can
// only shrink, and it also brings back the caller's source colour; cairo does not save the path
// with that state, so the path is still there afterwards. Beyond from and to, the end alphas
// simply continue.
void Gradient(cairo_t* cr, Color c, double from, double to, double a0, double a1) {
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, from, 0, to);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, a0);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, a1);
    // The context takes its own reference to the pattern, so destroying ours after painting leaks
    // nothing and breaks nothing.
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// Starts at alpha 0, so the part above `from` keeps its plain fill. Callers fill with the
// preserving call first and stroke after it.
void LowerShade(cairo_t* cr, Color fill, double from, double to, double alpha) {
    Gradient(cr, pal::Shade(fill), from, to, 0, alpha);
}

// The clip cuts the last stripe and the dots at the wall's edges. The rectangle joins whatever
// path is current, so callers should arrive with an empty one.
void StripedWall(cairo_t* cr, double x, double y, double w, double h, Color base, double stripe) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    SetColor(cr, base);
    cairo_paint(cr);
    const Color light = Mix(base, pal::White, 0.4f);
    const Color dot = Mix(base, pal::White, 0.75f);
    int i = 0;
    // Stepping by two stripe widths leaves the base colour showing between light stripes. stripe
    // must be above zero or the loop would not advance.
    for (double sx = x; sx < x + w; sx += 2 * stripe, ++i) {
        cairo_rectangle(cr, sx, y, stripe, h);
        SetColor(cr, light);
        cairo_fill(cr);
        // Dots are 80 pixels apart, and every second light stripe starts 40 lower, so neighbouring
        // columns are staggered by half a step.
        for (double sy = y + (i % 2 ? 40 : 0); sy < y + h; sy += 80) {
            Disc(cr, sx + stripe / 2, sy, stripe * 0.09);
            SetColor(cr, dot);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void WoodFloor(cairo_t* cr, double top, double w, double h, Color wood) {
    cairo_rectangle(cr, 0, top, w, h - top);
    SetColor(cr, wood);
    cairo_fill(cr);
    // Planks: rows growing towards the viewer, joints staggered.
    const Color line = pal::Shade(wood).WithAlpha(0.55f);
    // Rows grow by 1.22 each time, 34, then about 41.5, then 50.6 pixels, which reads as planks
    // coming closer.
    double y = top, rowH = 34;
    int row = 0;
    while (y < h) {
        const double next = y + rowH;
        cairo_new_path(cr);
        cairo_move_to(cr, 0, next);
        cairo_line_to(cr, w, next);
        Stroke(cr, 3, line);
        // Joints sit 280 pixels apart and odd rows shift by half of that: 60, 340, 620 in one row,
        // 200, 480, 760 in the next.
        for (double x = (row % 2 ? 140 : 0) + 60; x < w; x += 280) {
            cairo_new_path(cr);
            cairo_move_to(cr, x, y + 3);
            cairo_line_to(cr, x, next - 3);
            Stroke(cr, 3, line);
        }
        // A soft light streak along each plank.
        cairo_rectangle(cr, 0, y + rowH * 0.2, w, rowH * 0.18);
        SetColor(cr, pal::White.WithAlpha(0.08f));
        cairo_fill(cr);
        y = next;
        rowH *= 1.22;
        ++row;
    }
    // Skirting board, and the wall's shadow on the floor.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, top + 40);
    cairo_pattern_add_color_stop_rgba(g, 0, kShadow.r, kShadow.g, kShadow.b, 0.25);
    cairo_pattern_add_color_stop_rgba(g, 1, kShadow.r, kShadow.g, kShadow.b, 0);
    cairo_rectangle(cr, 0, top, w, 40);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The board stands on the wall side of `top` and is drawn after the planks. It reaches 10
    // pixels past both sides, so the lines at its ends fall outside the picture.
    cairo_rectangle(cr, -10, top - 30, w + 20, 30);
    FillStroke(cr, pal::Paper);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, top - 20);
    cairo_line_to(cr, w, top - 20);
    Stroke(cr, 3, pal::Shade(pal::Paper).WithAlpha(0.6f));
}

void Bunting(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int flags, int colourOffset) {
    // A quadratic curve passes only halfway to its control point, hence sag * 2: with both ends at
    // y 100 and sag 50, the control point is at 200 and the middle of the string at 25 + 100 + 25
    // = 150.
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2 + sag * 2; // quadratic control point
    // Evaluates the same curve that cairo draws below as a cubic, so the flags hang exactly on the
    // string.
    auto at = [&](double t, double& x, double& y) {
        x = (1 - t) * (1 - t) * x0 + 2 * (1 - t) * t * mx + t * t * x1;
        y = (1 - t) * (1 - t) * y0 + 2 * (1 - t) * t * my + t * t * y1;
    };
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + (mx - x0) * 2 / 3, y0 + (my - y0) * 2 / 3, x1 + (mx - x1) * 2 / 3, y1 + (my - y1) * 2 / 3,
                   x1, y1);
    Stroke(cr, 4);
    const Color colours[] = {pal::Coral, pal::Sun, pal::Teal, pal::Pink, pal::Lime, pal::Sky, pal::Violet, pal::Orange};
    // A flag takes at most 80 percent of its share of the span: 800 pixels and 10 flags give 64.
    // The span is x1 - x0, so the string must run from left to right.
    const double size = std::min(70.0, (x1 - x0) / flags * 0.8);
    for (int i = 0; i < flags; ++i) {
        // The half step centres a flag in its share, so with 10 flags t runs from 0.05 to 0.95 and
        // none hangs at the very ends.
        const double t = (i + 0.5) / flags;
        double x, y, xa, ya, xb, yb;
        at(t, x, y);
        at(t - 0.01, xa, ya);
        at(t + 0.01, xb, yb);
        // The slope is taken between two points just before and after the flag, and turns the flag
        // with the string.
        const double a = std::atan2(yb - ya, xb - xa);
        // Within this save the origin is the flag's hanging point, so the shade distances below
        // are measured down the flag, not down the picture.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        cairo_new_path(cr);
        cairo_move_to(cr, -size / 2, 0);
        cairo_line_to(cr, size / 2, 0);
        cairo_line_to(cr, 0, size * 1.1);
        cairo_close_path(cr);
        // The 8 must match the number of colours, and colourOffset must not be negative, or the
        // index could be too.
        const Color c = colours[(i + colourOffset) % 8];
        SetColor(cr, c);
        cairo_fill_preserve(cr);
        LowerShade(cr, c, size * 0.5, size * 1.1, 0.8);
        Stroke(cr, 5);
        Disc(cr, 0, size * 0.38, size * 0.1);
        SetColor(cr, pal::White.WithAlpha(0.8f));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void LightBeam(cairo_t* cr, double topX, double topWidth, double bottomX, double bottomWidth, double top, double bottom,
               double alpha) {
    // topX and bottomX are the centres of the two edges, so giving them different values slants
    // the beam. The gradient reaches alpha 0 at the bottom edge, which leaves no visible line
    // there.
    cairo_new_path(cr);
    cairo_move_to(cr, topX - topWidth / 2, top);
    cairo_line_to(cr, topX + topWidth / 2, top);
    cairo_line_to(cr, bottomX + bottomWidth / 2, bottom);
    cairo_line_to(cr, bottomX - bottomWidth / 2, bottom);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.95, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.95, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

namespace {

// The half circle has radius w / 2 and its highest point at y. h should be at least w / 2, or the
// straight sides would run upwards.
void ArchPath(cairo_t* cr, double x, double y, double w, double h) {
    const double r = w / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + r);
    // With y down, going from pi to 2 pi passes over the top, from the left side to the right.
    cairo_arc(cr, x + r, y + r, r, kPi, 2 * kPi);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
}

// A new sub-path before each later shape keeps cairo from joining the circles with straight lines.
// (x, y) is the centre of the left puff, not of the cloud.
void Cloud(cairo_t* cr, double x, double y, double s) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 26 * s, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + 30 * s, y - 14 * s, 32 * s, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + 64 * s, y, 24 * s, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    RoundRect(cr, x - 10 * s, y - 4 * s, 84 * s, 30 * s, 15 * s);
    SetColor(cr, pal::White.WithAlpha(0.95f));
    cairo_fill(cr);
}

} // namespace

// Painted from back to front: frame, sky and hills, glazing bars, sill, curtains, then the rod.
// The curtains, rod and sill reach outside the given rectangle, by 94 pixels plus the outline at
// the knobs, so leave room around it.
void ArchWindow(cairo_t* cr, double x, double y, double w, double h, Color curtain) {
    const double frame = 22;
    // Wall shadow and frame.
    ArchPath(cr, x, y, w, h);
    // The shadow comes before the fill, so the frame covers the part that falls beneath it.
    PathShadow(cr, 8, 6, 0.25);
    FillStroke(cr, pal::Paper);
    // The sky.
    cairo_save(cr);
    // Insetting both sides and the top by the same amount keeps the two arches concentric: at w
    // 400 the radii are 200 and 178 around one centre, so the frame is evenly thick.
    ArchPath(cr, x + frame, y + frame, w - 2 * frame, h - 2 * frame);
    cairo_clip_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    const Color top = Mix(pal::Sky, pal::Blue, 0.15f), bottom = Mix(pal::Sky, pal::White, 0.65f);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    Disc(cr, x + w * 0.72, y + h * 0.28, w * 0.1);
    SetColor(cr, pal::Sun.WithAlpha(0.9f));
    cairo_fill(cr);
    // The scale follows the window's width, so at w 400 this cloud has scale 1 and the second one
    // is smaller.
    Cloud(cr, x + w * 0.2, y + h * 0.42, w / 400);
    Cloud(cr, x + w * 0.55, y + h * 0.62, w / 520);
    // Rolling green hills.
    cairo_new_path(cr);
    // The hills run across the full width of the frame and rely on the clip to trim them to the
    // glass.
    cairo_move_to(cr, x, y + h * 0.82);
    cairo_curve_to(cr, x + w * 0.3, y + h * 0.7, x + w * 0.6, y + h * 0.9, x + w, y + h * 0.76);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    SetColor(cr, Mix(pal::Lime, pal::White, 0.25f));
    cairo_fill(cr);
    cairo_restore(cr);
    // The arch is built again because the sun and clouds replaced the path. It is stroked after
    // the restore, since the clip would have cut off the outer half of the line.
    ArchPath(cr, x + frame, y + frame, w - 2 * frame, h - 2 * frame);
    Stroke(cr, 5);
    // Glazing bars.
    cairo_new_path(cr);
    cairo_move_to(cr, x + w / 2, y + frame);
    cairo_line_to(cr, x + w / 2, y + h - frame);
    cairo_move_to(cr, x + frame, y + h * 0.55);
    cairo_line_to(cr, x + w - frame, y + h * 0.55);
    SetColor(cr, pal::Outline);
    // Two passes over one path: 24 pixels in the outline colour, then 14 in paper, leaving 5 on
    // either side. With both bars in the same path, no outline cuts across where they meet.
    cairo_set_line_width(cr, 14 + 2 * 5);
    cairo_stroke_preserve(cr);
    SetColor(cr, pal::Paper);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    // The sill.
    RoundRect(cr, x - 26, y + h - 8, w + 52, 30, 10);
    FillStroke(cr, pal::Paper);
    // Curtains tied back at the sides, and the rod.
    for (int side : {-1, 1}) {
        const double edge = side < 0 ? x - 40 : x + w + 40;
        const double inner = side < 0 ? x + w * 0.18 : x + w * 0.82;
        const double tie = y + h * 0.58;
        cairo_new_path(cr);
        cairo_move_to(cr, edge, y - 30);
        cairo_line_to(cr, inner, y - 30);
        // The cloth narrows to 50 pixels from the outer edge at the tie, then swells and falls to
        // below the window.
        cairo_curve_to(cr, inner, y + h * 0.25, edge - side * 60, tie - 60, edge - side * 50, tie);
        cairo_curve_to(cr, edge - side * 40, tie + 40, edge - side * 70, y + h * 0.85, edge - side * 40, y + h + 30);
        cairo_line_to(cr, edge, y + h + 30);
        cairo_close_path(cr);
        SetColor(cr, curtain);
        cairo_fill_preserve(cr);
        LowerShade(cr, curtain, y + h * 0.4, y + h + 30, 0.7);
        Stroke(cr);
        // Folds.
        for (int k = 1; k <= 2; ++k) {
            // Folds start 40 and 62 pixels in from the edge and end 34 and 50 in, drawing together
            // towards the tie.
            const double fx = edge - side * (18 + 22 * k);
            cairo_new_path(cr);
            cairo_move_to(cr, fx, y - 20);
            cairo_curve_to(cr, fx, y + h * 0.2, fx - side * 10, tie - 80, fx + side * (k * 6), tie - 10);
            Stroke(cr, 4, pal::Shade(curtain));
        }
        // Taking off 24, half the band's width, centres it 70 pixels in from the edge on both
        // sides.
        RoundRect(cr, edge - side * 70 - 24, tie - 14, 48, 28, 12);
        FillStroke(cr, pal::Sun);
    }
    // Drawn after the curtains so that it covers their top edge at y - 30. Its middle is at y -
    // 35, where the knobs are centred.
    RoundRect(cr, x - 70, y - 46, w + 140, 22, 11);
    FillStroke(cr, Mix(pal::Brown, pal::Orange, 0.3f));
    for (double ex : {x - 78, x + w + 78}) {
        Disc(cr, ex, y - 35, 16);
        FillStroke(cr, pal::Sun);
    }
}

void ClothRoll(cairo_t* cr, double cx, double cy, double r, Color cloth) {
    Disc(cr, cx, cy, r);
    SetColor(cr, cloth);
    cairo_fill_preserve(cr);
    LowerShade(cr, cloth, cy, cy + r, 0.8);
    Stroke(cr);
    cairo_new_path(cr);
    for (int i = 0; i <= 60; ++i) {
        // Two and a half turns in 60 short lines, from 0.2 r out to 0.85 r, so the spiral clears
        // both the core of 0.16 r and the outer edge.
        const double t = i / 60.0, a = t * 5 * kPi, rr = r * (0.2 + 0.65 * t);
        const double px = cx + std::cos(a) * rr, py = cy + std::sin(a) * rr;
        i ? cairo_line_to(cr, px, py) : cairo_move_to(cr, px, py);
    }
    Stroke(cr, 3.5, pal::Shade(cloth));
    Disc(cr, cx, cy, r * 0.16);
    FillStroke(cr, Mix(pal::Brown, pal::Cream, 0.4f), 4);
}

// The thread is drawn first and its ends are hidden by the flanges: at h 100 it spans 92 to 8
// above the bottom, while the flanges cover 100 to 84 and 16 to 0.
void Spool(cairo_t* cr, double cx, double bottom, double h, Color thread) {
    const double w = h * 0.62, flange = h * 0.16;
    const Color wood = Mix(pal::Brown, pal::Cream, 0.45f);
    RoundRect(cr, cx - w * 0.42, bottom - h + flange * 0.5, w * 0.84, h - flange, 8);
    SetColor(cr, thread);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (double y = bottom - h + flange; y < bottom - flange * 0.5; y += 9) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - w * 0.5, y);
        cairo_line_to(cr, cx + w * 0.5, y + 4);
        Stroke(cr, 2.5, pal::Shade(thread).WithAlpha(0.7f));
    }
    cairo_rectangle(cr, cx - w * 0.3, bottom - h, w * 0.12, h);
    SetColor(cr, pal::White.WithAlpha(0.3f));
    cairo_fill(cr);
    cairo_restore(cr);
    // The strokes inside the clip used up the body's path, so it is built again for an outline of
    // full width.
    RoundRect(cr, cx - w * 0.42, bottom - h + flange * 0.5, w * 0.84, h - flange, 8);
    Stroke(cr);
    for (double fy : {bottom - h, bottom - flange}) {
        RoundRect(cr, cx - w / 2, fy, w, flange, flange / 2);
        FillStroke(cr, wood);
    }
}

void SewingButton(cairo_t* cr, double cx, double cy, double r, Color c) {
    Disc(cr, cx, cy, r);
    SetColor(cr, c);
    cairo_fill_preserve(cr);
    LowerShade(cr, c, cy, cy + r, 0.7);
    // Small buttons get a thinner line, so that the outline does not swallow them: at r 10 it is
    // at most 2 pixels wide.
    Stroke(cr, std::min(kLine, r * 0.2));
    Disc(cr, cx, cy, r * 0.7);
    Stroke(cr, std::min(4.0, r * 0.1), pal::Shade(c));
    for (int i = 0; i < 4; ++i) {
        // Starting at 45 degrees sets the holes in a square. Their centres are about 0.42 r apart
        // and they are 0.26 r across, so they do not touch.
        const double a = kPi / 4 + i * kPi / 2;
        Disc(cr, cx + std::cos(a) * r * 0.3, cy + std::sin(a) * r * 0.3, r * 0.13);
        SetColor(cr, pal::Outline.WithAlpha(0.8f));
        cairo_fill(cr);
    }
}

void Shelf(cairo_t* cr, double x0, double x1, double y) {
    const Color wood = Mix(pal::Brown, pal::Orange, 0.25f);
    // The brackets come first and start at y + 20, so the board, which reaches down to y + 26,
    // covers their tops.
    for (double bx : {x0 + 40, x1 - 40}) {
        cairo_new_path(cr);
        cairo_move_to(cr, bx - 14, y + 20);
        cairo_line_to(cr, bx + 14, y + 20);
        cairo_line_to(cr, bx + 4, y + 66);
        cairo_line_to(cr, bx - 4, y + 66);
        cairo_close_path(cr);
        FillStroke(cr, pal::Shade(wood));
    }
    RoundRect(cr, x0, y, x1 - x0, 26, 8);
    PathShadow(cr, 10, 6, 0.25);
    SetColor(cr, wood);
    cairo_fill_preserve(cr);
    LowerShade(cr, wood, y + 12, y + 26);
    Stroke(cr);
}

// A unit circle is stretched into the ellipse, so the radial fade stretches with it. rx and ry
// must not be zero, as cairo rejects a scale that cannot be inverted.
void FloorShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, kShadow.r, kShadow.g, kShadow.b, alpha);
    // The middle stop holds the shadow dark for longer before it fades: alpha 0.5 is still 0.35 at
    // 60 percent of the radius.
    cairo_pattern_add_color_stop_rgba(g, 0.6, kShadow.r, kShadow.g, kShadow.b, alpha * 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, kShadow.r, kShadow.g, kShadow.b, 0);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void YarnBall(cairo_t* cr, double cx, double cy, double r, Color c) {
    // The loose end first, so the ball sits on it.
    cairo_new_path(cr);
    // Starts about 0.92 r from the centre, inside the ball, so the ball hides where the thread
    // begins.
    cairo_move_to(cr, cx + r * 0.6, cy + r * 0.7);
    cairo_curve_to(cr, cx + r * 1.4, cy + r * 1.2, cx + r * 1.8, cy + r * 0.4, cx + r * 2.4, cy + r * 0.95);
    SetColor(cr, pal::Outline);
    cairo_set_line_width(cr, 12);
    // The wide dark stroke keeps the path for the narrower coloured one on top, leaving a 3-pixel
    // outline along both sides.
    cairo_stroke_preserve(cr);
    SetColor(cr, c);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    Disc(cr, cx, cy, r);
    SetColor(cr, c);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        // Spreads the five strands evenly from 0.64 r above the middle to 0.64 r below it; the
        // clip trims them to the ball.
        const double o = (i - 2) * r * 0.32;
        cairo_move_to(cr, cx - r, cy + o - r * 0.4);
        cairo_curve_to(cr, cx - r * 0.3, cy + o - r * 0.9, cx + r * 0.3, cy + o + r * 0.2, cx + r, cy + o - r * 0.2);
        Stroke(cr, 4, pal::Shade(c));
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.2, cy - r);
    cairo_curve_to(cr, cx + r * 0.6, cy - r * 0.3, cx + r * 0.4, cy + r * 0.5, cx - r * 0.1, cy + r);
    Stroke(cr, 4, pal::Shade(c));
    LowerShade(cr, c, cy, cy + r, 0.6);
    Disc(cr, cx - r * 0.38, cy - r * 0.4, r * 0.2);
    SetColor(cr, pal::White.WithAlpha(0.5f));
    cairo_fill(cr);
    cairo_restore(cr);
    // The outline comes last and outside the clip, so it covers the strand ends and keeps its full
    // width.
    Disc(cr, cx, cy, r);
    Stroke(cr);
}

} // namespace content::ui
