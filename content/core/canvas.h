#pragma once
// Canvas: a cairo drawing surface with the game's style built in. Coordinates are pixels with y DOWN (cairo's
// convention; ToImage flips into the engine's bottom-up rows). Shapes are paths: build one, then Style() it
// to get the house look — soft shadow, flat fill, one shade on the lower side, one highlight, and a thick
// rounded outline.
//
//     content::Canvas c(256, 256);
//     c.RoundedRect(20, 20, 216, 216, 40);
//     c.Style(palette::Sky);
//     eng::Image image = c.ToImage();
#include <cairo.h>

#include "content/core/palette.h"
#include "engine/render/image.h"

namespace content {

struct StyleOptions {
    float outline = 6;          ///< outline width in pixels (0 = none)
    bool shadow = true;         ///< soft drop shadow under the shape
    bool shade = true;          ///< darker lower part
    bool highlight = true;      ///< light gloss near the top
    eng::Color outlineColor = palette::Outline;
};

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() const { return cr_; }

    // ---- paths (each starts a new path) ----
    void RoundedRect(double x, double y, double w, double h, double radius);
    void Circle(double cx, double cy, double r);
    void Ellipse(double cx, double cy, double rx, double ry);
    /// A closed smooth blob through the points (Catmull-Rom turned into Bezier curves).
    void SmoothClosed(const double* xy, int pointCount);
    /// A closed polygon.
    void Polygon(const double* xy, int pointCount);

    // ---- painting the current path ----
    void Fill(eng::Color c, bool preserve = false);
    void Stroke(eng::Color c, double width, bool preserve = false);
    /// The house look for the current path (clears the path afterwards).
    void Style(eng::Color fill, const StyleOptions& options = {});
    /// A smiling face (eyes, cheeks, smile) centred at cx, cy for a head of radius r.
    void Face(double cx, double cy, double r, bool bigSmile = true);

    void Clear(eng::Color c = {0, 0, 0, 0});
    /// Straight-alpha RGBA, rows from the bottom.
    eng::Image ToImage() const;

private:
    void SetColor(eng::Color c);
    int width_ = 0;
    int height_ = 0;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

/// A grid of images on a paper background, for a person to look at (preview/NAME.png).
eng::Image ContactSheet(const std::vector<eng::Image>& images, int cellSize, int columns);

} // namespace content
