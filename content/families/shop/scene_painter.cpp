/*
 * Paints vector art in a y-up frame on a cairo canvas. The constructor shifts and scales the
 * matrix but does not flip it, so code that calls cairo directly negates y itself. The Add methods
 * join the current path, while Poly, Capsule and Arc start a new one; Style, Fill, Stroke or
 * FillGradient then paints it. Line widths are given in pixels and divided by ppu_, because the
 * matrix scales them up again. Text and eyes are built from these same pieces.
 */
#include "content/families/shop/scene_painter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace content::scene_art {

using eng::Color;

Color Mix(Color a, Color b, float t) {
    return Color::LerpUnclamped(a, b, t);
}
// Mixing would blend the alpha as well, so the colour's own alpha is put back.
Color Dark(Color c, float t) {
    return Mix(c, palette::Outline, t).WithAlpha(c.a);
}
Color Light(Color c, float t) {
    return Mix(c, palette::White, t).WithAlpha(c.a);
}

// Sizes are rounded up to whole pixels. The 1e-6 absorbs floating-point error: a product such as
// 220.00000000000003 would otherwise add an empty pixel column or row.
ScenePainter::ScenePainter(const Box& frame, double pixelsPerUnit)
    : frame_(frame), ppu_(pixelsPerUnit), canvas_(int(std::ceil(frame.width() * pixelsPerUnit - 1e-6)),
                                                  int(std::ceil(frame.height() * pixelsPerUnit - 1e-6))) {
    cr_ = canvas_.cr();
    // Puts the frame's left edge at pixel 0 and its top edge at row 0. With y1 = 6.1 at 100 pixels
    // per unit, y = 0 lands on row 610.
    cairo_translate(cr_, -frame.x0 * ppu_, frame.y1 * ppu_);
    cairo_scale(cr_, ppu_, ppu_);
}

void ScenePainter::AddEllipse(double cx, double cy, double rx, double ry) {
    cairo_new_sub_path(cr_);
    cairo_save(cr_);
    cairo_translate(cr_, cx, -cy);
    // A zero radius would make the matrix impossible to invert and put the cairo context into an
    // error state, so it is kept above 0. The matrix is restored before any painting, which keeps
    // an outline evenly thick round a flat ellipse.
    cairo_scale(cr_, std::max(rx, 1e-6), std::max(ry, 1e-6));
    cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr_);
    cairo_close_path(cr_);
}

// Takes triples of x, y and corner radius and cuts each corner with a curve between points on its
// two edges. The loop wraps round, so the first and last corners are neighbours.
void ScenePainter::AddRoundPoly(const std::vector<double>& p) {
    const size_t n = p.size() / 3;
    cairo_new_sub_path(cr_);
    for (size_t i = 0; i < n; ++i) {
        const double* a = &p[3 * ((i + n - 1) % n)];
        const double* q = &p[3 * i];
        const double* b = &p[3 * ((i + 1) % n)];
        // The lower limit avoids a division by zero when two neighbouring points coincide.
        const double la = std::max(1e-9, std::hypot(a[0] - q[0], a[1] - q[1]));
        const double lb = std::max(1e-9, std::hypot(b[0] - q[0], b[1] - q[1]));
        // A radius is capped at half of each adjoining edge so that neighbouring corners cannot
        // overlap: a bar 0.06 high with radius 0.2 gets 0.03.
        const double r = std::min({q[2], la / 2, lb / 2});
        const double p1x = q[0] + (a[0] - q[0]) / la * r, p1y = q[1] + (a[1] - q[1]) / la * r;
        const double p2x = q[0] + (b[0] - q[0]) / lb * r, p2y = q[1] + (b[1] - q[1]) / lb * r;
        if (i == 0)
            Move(p1x, p1y);
        else
            Line(p1x, p1y);
        // Handles 0.55 of the way to the corner come close to a circular arc at a right angle.
        // With radius 0 the points coincide and the corner stays sharp.
        Curve(p1x + (q[0] - p1x) * 0.55, p1y + (q[1] - p1y) * 0.55, p2x + (q[0] - p2x) * 0.55,
              p2y + (q[1] - p2y) * 0.55, p2x, p2y);
    }
    Close();
}

// The corners run in the same direction for each rectangle, so one added inside another becomes a
// hole under the even-odd fill rule but not under the winding rule.
void ScenePainter::AddRect(double x0, double y0, double x1, double y1, double r) {
    AddRoundPoly({x0, y0, r, x1, y0, r, x1, y1, r, x0, y1, r});
}

void ScenePainter::Poly(const std::vector<double>& xy) {
    NewPath();
    for (size_t i = 0; i + 1 < xy.size(); i += 2)
        (i ? Line(xy[i], xy[i + 1]) : Move(xy[i], xy[i + 1]));
    Close();
}

void ScenePainter::Capsule(double x0, double y0, double x1, double y1, double r) {
    NewPath();
    // The angle is taken with y negated to match cairo's space. Each arc is a half circle round
    // one end; cairo joins the second to the first with a straight side, and Close adds the other
    // side.
    const double a = std::atan2(-(y1 - y0), x1 - x0);
    cairo_arc(cr_, x1, -y1, r, a - kPi / 2, a + kPi / 2);
    cairo_arc(cr_, x0, -y0, r, a + kPi / 2, a + 3 * kPi / 2);
    Close();
}

void ScenePainter::Smooth(const std::vector<double>& xy) {
    std::vector<double> flipped(xy);
    for (size_t i = 1; i < flipped.size(); i += 2)
        flipped[i] = -flipped[i];
    canvas_.SmoothClosed(flipped.data(), int(flipped.size() / 2));
}

void ScenePainter::Arc(double cx, double cy, double r, double a0, double a1) {
    NewPath();
    // y is flipped, so a counter-clockwise arc on screen is a negative one in cairo's space.
    cairo_arc_negative(cr_, cx, -cy, r, -a0 * kPi / 180, -a1 * kPi / 180);
}

void ScenePainter::Style(Color fill, double outlinePx, bool shade, bool highlight) {
    StyleOptions o;
    // In units, not pixels: a 5 pixel outline at 100 pixels per unit is 0.05.
    o.outline = float(outlinePx / ppu_);
    o.shadow = false;
    o.shade = shade;
    o.highlight = highlight;
    canvas_.Style(fill, o);
}

void ScenePainter::Fill(Color c, bool preserve) {
    canvas_.Fill(c, preserve);
}

void ScenePainter::Stroke(Color c, double px, bool preserve) {
    canvas_.Stroke(c, px / ppu_, preserve);
}

void ScenePainter::Polyline(const std::vector<double>& xy, Color c, double px) {
    NewPath();
    for (size_t i = 0; i + 1 < xy.size(); i += 2)
        (i ? Line(xy[i], xy[i + 1]) : Move(xy[i], xy[i + 1]));
    Stroke(c, px);
}

void ScenePainter::Arc3(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3, Color c,
                        double px) {
    NewPath();
    Move(x0, y0);
    Curve(x1, y1, x2, y2, x3, y3);
    Stroke(c, px);
}

void ScenePainter::FillGradient(double y0, double y1, Color bottom, Color top, bool preserve) {
    // The gradient line starts at the negated y1, the upper edge, which is why stop 0 takes the
    // top colour. Pass preserve to keep the path for an outline.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -y1, 0, -y0);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr_, g);
    preserve ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
    cairo_pattern_destroy(g);
}

void ScenePainter::Glow(double cx, double cy, double r, Color c) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, -cy, 0, cx, -cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, c.a);
    // An even fade would still have 0.55 of the alpha here; 0.45 makes the glow drop faster near
    // its centre. The colour stays the same at each stop and just the alpha fades.
    cairo_pattern_add_color_stop_rgba(g, 0.45, c.r, c.g, c.b, c.a * 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr_, g);
    NewPath();
    AddEllipse(cx, cy, r, r);
    cairo_fill(cr_);
    cairo_pattern_destroy(g);
}

// ---- stroked glyphs ----

namespace {

struct Glyph {
    double width;
    const char* path; ///< M x y, L x y, C x1 y1 x2 y2 x y, E cx cy rx ry; units of the text height, y up
};

const std::map<char, Glyph>& Glyphs() {
    static const std::map<char, Glyph> glyphs = {
        {'0', {0.6, "E 0.3 0.5 0.27 0.48"}},
        {'1', {0.44, "M 0.06 0.76 L 0.3 0.98 L 0.3 0.02"}},
        {'2', {0.6, "M 0.04 0.74 C 0.08 1.04 0.56 1.04 0.56 0.72 C 0.56 0.48 0.2 0.3 0.04 0.02 L 0.58 0.02"}},
        {'3',
         {0.6, "M 0.06 0.86 C 0.2 1.04 0.56 1.0 0.54 0.76 C 0.52 0.56 0.32 0.54 0.24 0.54 "
               "C 0.4 0.54 0.58 0.46 0.56 0.26 C 0.54 -0.04 0.14 -0.02 0.04 0.14"}},
        {'4', {0.62, "M 0.44 0.02 L 0.44 0.98 L 0.03 0.3 L 0.6 0.3"}},
        {'5',
         {0.6, "M 0.54 0.98 L 0.12 0.98 L 0.07 0.56 C 0.2 0.66 0.56 0.66 0.56 0.32 "
               "C 0.56 -0.04 0.14 -0.02 0.04 0.14"}},
        {'6',
         {0.6, "M 0.5 0.92 C 0.3 1.04 0.04 0.88 0.04 0.4 C 0.04 0.08 0.18 0.0 0.3 0.0 "
               "C 0.46 0.0 0.56 0.14 0.56 0.3 C 0.56 0.48 0.44 0.6 0.3 0.6 C 0.16 0.6 0.06 0.5 0.04 0.38"}},
        {'7', {0.6, "M 0.04 0.98 L 0.56 0.98 L 0.2 0.02"}},
        {'8', {0.6, "E 0.3 0.76 0.21 0.22 E 0.3 0.28 0.26 0.27"}},
        {'9',
         {0.6, "M 0.1 0.08 C 0.3 -0.04 0.56 0.12 0.56 0.6 C 0.56 0.92 0.42 1.0 0.3 1.0 "
               "C 0.14 1.0 0.04 0.86 0.04 0.7 C 0.04 0.52 0.16 0.4 0.3 0.4 C 0.44 0.4 0.54 0.5 0.56 0.62"}},
        {'.', {0.2, "E 0.1 0.05 0.03 0.03"}},
        {' ', {0.2, ""}},
        {'c', {0.52, "M 0.48 0.5 C 0.38 0.66 0.04 0.66 0.04 0.3 C 0.04 -0.04 0.38 -0.04 0.48 0.1"}},
        {'g', {0.56, "E 0.27 0.33 0.22 0.27 M 0.5 0.62 L 0.5 -0.08 C 0.5 -0.36 0.12 -0.36 0.06 -0.2"}},
        {'k', {0.52, "M 0.06 1.0 L 0.06 0.0 M 0.46 0.62 L 0.06 0.24 M 0.2 0.36 L 0.5 0.0"}},
        {'m',
         {0.78, "M 0.05 0.0 L 0.05 0.62 M 0.05 0.38 C 0.05 0.7 0.39 0.7 0.39 0.38 L 0.39 0.0 "
                "M 0.39 0.38 C 0.39 0.7 0.73 0.7 0.73 0.38 L 0.73 0.0"}},
    };
    return glyphs;
}

constexpr double kGap = 0.14;

} // namespace

double ScenePainter::StrokeTextWidth(const std::string& text, double height) {
    double w = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        auto it = Glyphs().find(text[i]);
        if (it == Glyphs().end()) throw std::runtime_error(std::string("no stroke glyph for '") + text[i] + "'");
        w += it->second.width + (i + 1 < text.size() ? kGap : 0);
    }
    return w * height;
}

double ScenePainter::StrokeText(const std::string& text, double x, double y, double height, Color c, double px,
                                double align) {
    // Measured before any drawing, so an unsupported character throws here and leaves no
    // half-drawn text.
    const double width = StrokeTextWidth(text, height);
    // Align is the share of the width to the left of x: 0 starts the text at x, 0.5 centres it and
    // 1 ends it there.
    double ox = x - width * align;
    for (char ch : text) {
        const Glyph& g = Glyphs().at(ch);
        std::istringstream in(g.path);
        std::string op;
        NewPath();
        auto P = [&](double gx, double gy) { return std::pair<double, double>{ox + gx * height, y + gy * height}; };
        while (in >> op) {
            if (op == "M" || op == "L") {
                double a, b;
                in >> a >> b;
                auto [qx, qy] = P(a, b);
                (op == "M" ? Move(qx, qy) : Line(qx, qy));
            } else if (op == "C") {
                double v[6];
                for (double& d : v)
                    in >> d;
                auto [x1, y1] = P(v[0], v[1]);
                auto [x2, y2] = P(v[2], v[3]);
                auto [x3, y3] = P(v[4], v[5]);
                Curve(x1, y1, x2, y2, x3, y3);
            } else if (op == "E") {
                double cx, cy, rx, ry;
                in >> cx >> cy >> rx >> ry;
                auto [qx, qy] = P(cx, cy);
                // An ellipse is a sub-path of its own, so a glyph can hold two of them, as the 8
                // does, or mix one with lines, as the g does.
                AddEllipse(qx, qy, rx * height, ry * height);
            }
        }
        Stroke(c, px);
        ox += (g.width + kGap) * height;
    }
    return width;
}

// ---- faces ----

void ScenePainter::Eyes(double cx, double cy, double dx, double r, const std::string& mood, Color iris, bool lashes) {
    // A width in pixels that grows with the eye but not below 2.5: a radius of 0.2 at 100 pixels
    // per unit gives 2.4 and is raised, 0.3 gives 3.6.
    const double thin = std::max(2.5, r * ppu_ * 0.12);
    for (int side : {-1, 1}) {
        const double x = cx + side * dx;
        if (mood == "open") {
            // The layers go from back to front: dark rim, iris, pupil, then the glints.
            Ellipse(x, cy, r * 0.78, r);
            Fill(Dark(iris, 0.55f), true);
            Stroke(palette::Outline, thin);
            Ellipse(x, cy - r * 0.12, r * 0.6, r * 0.74);
            Fill(iris);
            Ellipse(x, cy - r * 0.06, r * 0.36, r * 0.48);
            Fill(palette::Outline);
            // The offset does not use side, so both eyes catch the light from the same direction;
            // the lashes do use it and point outwards.
            Circle(x + r * 0.26, cy + r * 0.34, r * 0.28);
            Fill(palette::White);
            Circle(x - r * 0.26, cy - r * 0.36, r * 0.13);
            Fill(palette::White.WithAlpha(0.9f));
            if (lashes)
                Polyline({x + side * r * 0.62, cy + r * 0.66, x + side * r * 0.98, cy + r * 0.92}, palette::Outline,
                         thin);
        } else if (mood == "blink") {
            // The inner control points lie below the ends, so the closed lid sags; the happy eye
            // puts them above and arches up.
            Arc3(x - r * 0.72, cy + r * 0.05, x - r * 0.34, cy - r * 0.42, x + r * 0.34, cy - r * 0.42, x + r * 0.72,
                 cy + r * 0.05, palette::Outline, thin * 1.35);
        } else if (mood == "happy") {
            Arc3(x - r * 0.74, cy - r * 0.22, x - r * 0.4, cy + r * 0.52, x + r * 0.4, cy + r * 0.52, x + r * 0.74,
                 cy - r * 0.22, palette::Outline, thin * 1.45);
        } else {
            // Reached on the first eye, before anything is drawn.
            throw std::runtime_error("unknown eyes '" + mood + "'");
        }
    }
}

} // namespace content::scene_art
