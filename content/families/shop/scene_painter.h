#pragma once
// ScenePainter: a content::Canvas over a rectangle of world units with y up, for drawing scene pieces (shop
// furniture, the measuring scale, keeper rig parts) in the house style at the size the game shows them.
// Paths take units; outline widths are given in pixels so every piece has the same line weight. It also
// draws numbers and a few letters with stroked paths (StrokeText), so no system font is involved and the
// output stays the same on every machine.
//
//     ScenePainter p({-1.9, -0.1, 1.9, 2.5}, 100);   // 380 x 260 pixels, 100 pixels per unit
//     p.RoundPoly({-1.8, 0, 0.1, 1.8, 0, 0.1, 1.8, 1.6, 0.1, -1.8, 1.6, 0.1});
//     p.Style(palette::Brown);
//     eng::Image image = p.Image();
#include <string>
#include <vector>

#include <cairo.h>

#include "content/core/canvas.h"
#include "content/core/palette.h"

namespace content::scene_art {

/// A rectangle of units, y up.
struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    constexpr double width() const { return x1 - x0; }
    constexpr double height() const { return y1 - y0; }
};

constexpr double kPi = 3.14159265358979323846;

eng::Color Mix(eng::Color a, eng::Color b, float t);
/// Towards the outline brown by t.
eng::Color Dark(eng::Color c, float t = 0.35f);
/// Towards white by t.
eng::Color Light(eng::Color c, float t = 0.4f);

class ScenePainter {
public:
    /// A canvas of ceil(width x pixelsPerUnit) x ceil(height x pixelsPerUnit) pixels showing `frame`.
    ScenePainter(const Box& frame, double pixelsPerUnit);

    cairo_t* cr() const { return cr_; }
    const Box& frame() const { return frame_; }
    double pixelsPerUnit() const { return ppu_; }
    int width() const { return canvas_.width(); }
    int height() const { return canvas_.height(); }

    // ---- paths (Add... extend the current path, the others start a new one) ----
    void NewPath() { cairo_new_path(cr_); }
    void Move(double x, double y) { cairo_move_to(cr_, x, -y); }
    void Line(double x, double y) { cairo_line_to(cr_, x, -y); }
    void Curve(double x1, double y1, double x2, double y2, double x3, double y3) {
        cairo_curve_to(cr_, x1, -y1, x2, -y2, x3, -y3);
    }
    void Close() { cairo_close_path(cr_); }
    void AddEllipse(double cx, double cy, double rx, double ry);
    void Ellipse(double cx, double cy, double rx, double ry) { NewPath(), AddEllipse(cx, cy, rx, ry); }
    void Circle(double cx, double cy, double r) { Ellipse(cx, cy, r, r); }
    /// A polygon whose corners are rounded by the radius given per point (x, y, radius triples).
    void AddRoundPoly(const std::vector<double>& xyr);
    void RoundPoly(const std::vector<double>& xyr) { NewPath(), AddRoundPoly(xyr); }
    /// An axis-aligned rectangle with rounded corners.
    void AddRect(double x0, double y0, double x1, double y1, double radius);
    void Rect(double x0, double y0, double x1, double y1, double radius = 0) {
        NewPath(), AddRect(x0, y0, x1, y1, radius);
    }
    /// A plain polygon (x, y pairs).
    void Poly(const std::vector<double>& xy);
    /// A capsule from (x0, y0) to (x1, y1) of radius r.
    void Capsule(double x0, double y0, double x1, double y1, double r);
    /// A smooth closed curve through x, y pairs.
    void Smooth(const std::vector<double>& xy);
    /// An arc of a circle (degrees, counter-clockwise from +x) as an open path.
    void Arc(double cx, double cy, double r, double a0, double a1);

    // ---- painting ----
    /// The house look: flat fill, shade on the lower side, a highlight, a thick outline (pixels).
    void Style(eng::Color fill, double outlinePx = 5, bool shade = true, bool highlight = true);
    void Fill(eng::Color c, bool preserve = false);
    void Stroke(eng::Color c, double px, bool preserve = false);
    /// An open stroke through x, y pairs.
    void Polyline(const std::vector<double>& xy, eng::Color c, double px);
    /// One cubic stroke.
    void Arc3(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3, eng::Color c,
              double px);
    /// A vertical gradient fill of the current path from `top` (at y1) to `bottom` (at y0).
    void FillGradient(double y0, double y1, eng::Color bottom, eng::Color top, bool preserve = false);
    void Save() { cairo_save(cr_); }
    void Restore() { cairo_restore(cr_); }
    void ClipPath() { cairo_clip(cr_); }
    /// A soft round glow (radial gradient from `c` to transparent).
    void Glow(double cx, double cy, double r, eng::Color c);

    /// Digits, '.', ' ' and the letters c, g, k, m in strokes: `height` units tall, starting at (x, y) (the
    /// baseline's left end), `align` 0 = left, 0.5 = centred, 1 = right. Returns the text's width.
    double StrokeText(const std::string& text, double x, double y, double height, eng::Color c, double px,
                      double align = 0);
    static double StrokeTextWidth(const std::string& text, double height);

    // ---- faces ----
    /// Friendly eyes (open, blink, happy) as the child models have them, `r` the eye height in units.
    void Eyes(double cx, double cy, double dx, double r, const std::string& mood, eng::Color iris, bool lashes);

    eng::Image Image() const { return canvas_.ToImage(); }

private:
    Box frame_;
    double ppu_ = 100;
    Canvas canvas_;
    cairo_t* cr_ = nullptr;
};

} // namespace content::scene_art
