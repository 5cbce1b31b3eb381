/*
 * Draws garment shapes on a cairo context in one house style, working from a design and a look.
 * Each path is handed in as a callback because it is needed twice: once for the fill, which may
 * turn it into a clip, and again for the outline on top. Shape drives the full sequence of colour,
 * pattern, inner drawing, shade, highlight and outline, while Part does a shorter one for the
 * small pieces that the buttons, bows and motifs are built from. Tone turns colours into paper
 * white for the mono look, so the same geometry serves both looks.
 */
#include "content/families/garments/garment_paint.h"

#include <algorithm>
#include <cmath>

namespace content::garments {

namespace p = palette;

// The radius is cut to half the shorter side so opposite corners cannot overlap: w = 20, h = 40, r
// = 15 gives r = 10 and a pill shape. The new sub-path stops cairo from joining the first arc to
// whatever point the path ended on, and cairo adds the straight sides between the arcs itself.
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// In the mono look this must run once per colour. A dark colour becomes 0.9, but 0.9 has a luma
// above 0.6, so a second pass would lift it to 1.0 and lose the difference. Pure red, luma 0.3,
// gives 0.9; yellow, luma 0.89, gives 1.0. Alpha passes through unchanged.
eng::Color GarmentPainter::Tone(eng::Color c) const {
    if (!look_.mono) return c;
    // Keep a hint of light and dark so details stay readable in the shaded base picture.
    const float luma = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    const float v = luma > 0.6f ? 1.0f : 0.9f;
    return {v, v, v * 0.98f, c.a};
}

// Sets the colour as given, without Tone, so callers tone it first where the look matters. The
// outline colour is passed raw and is therefore the same in both looks.
void GarmentPainter::SetColor(eng::Color c) const {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
}

// Needs the shape as the current clip, since the gradient is painted over everything the clip
// admits. The base is the design's untoned colour; the mono look ignores it and uses fixed greys.
void GarmentPainter::ShadeAndHighlight(double x0, double y0, double x1, double y1, eng::Color base) {
    const double h = y1 - y0, w = x1 - x0;
    const eng::Color s = look_.mono ? eng::Color{0.72f, 0.72f, 0.74f, 1} : p::Shade(base);
    // Cairo extends the end stops, so the area above 58% of the height stays untouched and the
    // area below 74% gets the full shade. For a shape from y = 0 to 200 the fade runs from 116 to
    // 148.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0 + h * 0.58, 0, y0 + h * 0.74);
    cairo_pattern_add_color_stop_rgba(g, 0, s.r, s.g, s.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, s.r, s.g, s.b, look_.mono ? 0.8 : 0.55);
    cairo_set_source(cr_, g);
    cairo_paint(cr_);
    cairo_pattern_destroy(g);
    const eng::Color l = look_.mono ? eng::Color{1, 1, 1, 1} : p::Highlight(base);
    // The save and restore confine the stretch that turns a unit circle into an ellipse. The path
    // is not part of cairo's saved state, so it survives the restore and is filled below. The
    // minimum radii keep the gloss visible on narrow pieces: w = 20 would give 3.2 and is raised
    // to 4.
    cairo_save(cr_);
    cairo_new_path(cr_);
    cairo_translate(cr_, x0 + w * 0.3, y0 + h * 0.2);
    cairo_scale(cr_, std::max(4.0, w * 0.16), std::max(3.0, h * 0.07));
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr_);
    SetColor(l.WithAlpha(0.7f));
    cairo_fill(cr_);
}

// Marks start from the bounding box, not the outline, and may run past its far edges, so the clip
// does the trimming. Flat and Yoke add nothing here.
void GarmentPainter::Pattern(double x0, double y0, double x1, double y1) {
    const eng::Color a = Accent();
    switch (d_.fill) {
    case Fill::Flat:
    case Fill::Yoke:
        break;
    case Fill::StripesH: {
        SetColor(a);
        // Bands are 26 high with gaps of 30; from y0 = 0 to y1 = 100 they cover 18 to 44 and 74 to
        // 100.
        for (double y = y0 + 18; y < y1; y += 56)
            cairo_rectangle(cr_, x0, y, x1 - x0, 26);
        cairo_fill(cr_);
        break;
    }
    case Fill::StripesV: {
        SetColor(a.WithAlpha(0.9f));
        for (double x = x0 + 14; x < x1; x += 40)
            cairo_rectangle(cr_, x, y0, 16, y1 - y0);
        cairo_fill(cr_);
        break;
    }
    case Fill::Dots: {
        SetColor(a);
        int row = 0;
        // Odd rows start 20 further right, half the spacing, which staggers the dots.
        for (double y = y0 + 20; y < y1; y += 40, ++row)
            for (double x = x0 + (row % 2 ? 40 : 20); x < x1; x += 40) {
                cairo_new_sub_path(cr_);
                cairo_arc(cr_, x, y, 8, 0, 2 * M_PI);
            }
        cairo_fill(cr_);
        break;
    }
    // The two directions are filled separately so that they blend where they cross: 0.45 over 0.45
    // covers about 0.70, giving the darker squares of a check. One joint fill would leave the
    // crossings flat.
    case Fill::Check: {
        SetColor(a.WithAlpha(0.45f));
        for (double x = x0 + 10; x < x1; x += 48)
            cairo_rectangle(cr_, x, y0, 24, y1 - y0);
        cairo_fill(cr_);
        for (double y = y0 + 10; y < y1; y += 48)
            cairo_rectangle(cr_, x0, y, x1 - x0, 24);
        cairo_fill(cr_);
        break;
    }
    }
}

// The callback must only append to the path and give the same result both times it runs. Whatever
// inside draws lies over the pattern but under the shade and highlight, so bands are shaded with
// the cloth.
void GarmentPainter::Shape(const PathFn& path, const PathFn& inside, bool pattern) {
    cairo_save(cr_);
    cairo_new_path(cr_);
    path();
    double x0, y0, x1, y1;
    cairo_path_extents(cr_, &x0, &y0, &x1, &y1);
    SetColor(Main());
    cairo_fill_preserve(cr_);
    cairo_clip(cr_);
    if (pattern) Pattern(x0, y0, x1, y1);
    if (inside) inside();
    ShadeAndHighlight(x0, y0, x1, y1, d_.main);
    // Dropping the clip before the stroke matters: the line is centred on the edge, and its outer
    // half would otherwise be cut away.
    cairo_restore(cr_);
    cairo_new_path(cr_);
    path();
    SetColor(p::Outline);
    cairo_set_line_width(cr_, look_.outline);
    cairo_stroke(cr_);
}

// Takes an untoned colour and tones it itself. Its save and restore nest, so a part drawn from
// within Shape's inside callback stays clipped to the garment.
void GarmentPainter::Part(const PathFn& path, eng::Color fill, bool shade) {
    cairo_save(cr_);
    cairo_new_path(cr_);
    path();
    double x0, y0, x1, y1;
    cairo_path_extents(cr_, &x0, &y0, &x1, &y1);
    SetColor(Tone(fill));
    cairo_fill_preserve(cr_);
    if (shade) {
        cairo_clip(cr_);
        const eng::Color s = look_.mono ? eng::Color{0.72f, 0.72f, 0.74f, 1} : p::Shade(fill);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y0 + (y1 - y0) * 0.55, 0, y0 + (y1 - y0) * 0.8);
        cairo_pattern_add_color_stop_rgba(g, 0, s.r, s.g, s.b, 0);
        cairo_pattern_add_color_stop_rgba(g, 1, s.r, s.g, s.b, 0.5);
        cairo_set_source(cr_, g);
        cairo_paint(cr_);
        cairo_pattern_destroy(g);
    }
    cairo_restore(cr_);
    // Without shading no clip has consumed the preserved path, so it is cleared here before the
    // callback adds it again.
    cairo_new_path(cr_);
    path();
    SetColor(p::Outline);
    cairo_set_line_width(cr_, detail());
    cairo_stroke(cr_);
}

void GarmentPainter::Line(const PathFn& path, double width) {
    cairo_new_path(cr_);
    path();
    SetColor(p::Outline);
    cairo_set_line_width(cr_, width > 0 ? width : detail());
    cairo_stroke(cr_);
}

// Shade is applied twice to the main colour, while the lower part of a shape blends in only one
// step of it, so the line still differs from the cloth there.
void GarmentPainter::Fold(const PathFn& path, double width) {
    cairo_new_path(cr_);
    path();
    SetColor(look_.mono ? eng::Color{0.62f, 0.62f, 0.65f, 1} : p::Shade(p::Shade(d_.main)));
    cairo_set_line_width(cr_, width > 0 ? width : detail() * 0.8);
    cairo_stroke(cr_);
}

void GarmentPainter::Button(double x, double y, double r) {
    Part([&] { cairo_arc(cr_, x, y, r, 0, 2 * M_PI); }, p::Cream, false);
    SetColor(p::Outline);
    // The holes sit 0.35 of the radius either side of the centre and never shrink below radius 1.
    for (int s : {-1, 1}) {
        cairo_new_path(cr_);
        cairo_arc(cr_, x + s * r * 0.35, y, std::max(1.0, r * 0.18), 0, 2 * M_PI);
        cairo_fill(cr_);
    }
}

// Order decides what covers what: loops, then tails, then the knot, which hides the point where
// they meet. Each tail starts slightly on the opposite side of the centre, so the two cross under
// the knot.
void GarmentPainter::Bow(double cx, double cy, double s, eng::Color c) {
    for (int side : {-1, 1})
        Part(
            [&] {
                cairo_move_to(cr_, cx, cy);
                cairo_curve_to(cr_, cx + side * s * 0.6, cy - s * 0.7, cx + side * s * 1.1, cy - s * 0.4, cx + side * s,
                               cy);
                cairo_curve_to(cr_, cx + side * s * 1.1, cy + s * 0.4, cx + side * s * 0.6, cy + s * 0.7, cx, cy);
                cairo_close_path(cr_);
            },
            c);
    for (int side : {-1, 1})
        Part(
            [&] {
                cairo_move_to(cr_, cx - side * s * 0.1, cy);
                cairo_line_to(cr_, cx + side * s * 0.55, cy + s * 1.0);
                cairo_line_to(cr_, cx + side * s * 0.25, cy + s * 1.05);
                cairo_close_path(cr_);
            },
            c);
    Part([&] { cairo_arc(cr_, cx, cy, s * 0.26, 0, 2 * M_PI); }, c);
}

// The parameter needs the word enum because the method's own name hides the type inside the class.
void GarmentPainter::Motif(enum Motif motif, double cx, double cy, double r) {
    // Kept untoned because Part applies Tone. An accent whose channels add up to more than 2.7 of
    // 3 is nearly white, so the star, heart and anchor swap it for a strong colour: 0.95 in each
    // channel gives 2.85 and a star in Sun.
    const eng::Color a = d_.accent;
    switch (motif) {
    case Motif::None:
        break;
    case Motif::Star:
        Part(
            [&] {
                for (int i = 0; i < 10; ++i) {
                    // Ten points 36 degrees apart start at the top, alternating between the full
                    // radius and 0.45 of it.
                    const double ang = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
                    i ? cairo_line_to(cr_, cx + rr * std::cos(ang), cy + rr * std::sin(ang))
                      : cairo_move_to(cr_, cx + rr * std::cos(ang), cy + rr * std::sin(ang));
                }
                cairo_close_path(cr_);
            },
            a.r + a.g + a.b > 2.7f ? p::Sun : a);
        break;
    case Motif::Heart:
        Part(
            [&] {
                cairo_move_to(cr_, cx, cy + r * 0.9);
                cairo_curve_to(cr_, cx - r * 1.4, cy - r * 0.1, cx - r * 0.6, cy - r * 1.2, cx, cy - r * 0.35);
                cairo_curve_to(cr_, cx + r * 0.6, cy - r * 1.2, cx + r * 1.4, cy - r * 0.1, cx, cy + r * 0.9);
                cairo_close_path(cr_);
            },
            a.r + a.g + a.b > 2.7f ? p::Red : a);
        break;
    case Motif::Circle:
        Part([&] { cairo_arc(cr_, cx, cy, r, 0, 2 * M_PI); }, a);
        Part([&] { cairo_arc(cr_, cx, cy, r * 0.5, 0, 2 * M_PI); }, d_.main, false);
        break;
    case Motif::Flower:
        for (int i = 0; i < 5; ++i) {
            const double ang = -M_PI / 2 + i * 2 * M_PI / 5;
            Part(
                [&] {
                    // Petal centres at 0.55 r plus a petal radius of 0.45 r reach exactly r.
                    cairo_arc(cr_, cx + r * 0.55 * std::cos(ang), cy + r * 0.55 * std::sin(ang), r * 0.45, 0, 2 * M_PI);
                },
                a, false);
        }
        Part([&] { cairo_arc(cr_, cx, cy, r * 0.35, 0, 2 * M_PI); }, p::Sun, false);
        break;
    // Built from strokes instead of Part, so it has no outline and must call Tone itself. The
    // final arc runs from 9 to 171 degrees, which is the lower half because y points down.
    case Motif::Anchor: {
        const eng::Color c = a.r + a.g + a.b > 2.7f ? p::Blue : a;
        cairo_save(cr_);
        SetColor(Tone(c));
        cairo_set_line_width(cr_, r * 0.28);
        cairo_new_path(cr_);
        cairo_arc(cr_, cx, cy - r * 0.72, r * 0.22, 0, 2 * M_PI);
        cairo_stroke(cr_);
        cairo_move_to(cr_, cx, cy - r * 0.5);
        cairo_line_to(cr_, cx, cy + r * 0.8);
        cairo_move_to(cr_, cx - r * 0.45, cy - r * 0.2);
        cairo_line_to(cr_, cx + r * 0.45, cy - r * 0.2);
        cairo_stroke(cr_);
        cairo_new_path(cr_);
        cairo_arc(cr_, cx, cy + r * 0.1, r * 0.7, M_PI * 0.05, M_PI * 0.95);
        cairo_stroke(cr_);
        cairo_restore(cr_);
        break;
    }
    }
}

} // namespace content::garments
