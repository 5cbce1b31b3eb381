#pragma once
// GarmentPainter: the house look for garment pictures, on a cairo context in piece pixels (y down). A garment
// shape is a path built by a callback; Shape() fills it with the garment's colour and fill pattern, adds the
// one shade (the lower part) and the one highlight (a gloss near the top left) inside it, and draws the thick
// rounded outline. Small parts (pockets, buttons, collars, motifs) use Part() or the helpers. The "mono"
// look draws the same shapes in paper white with grey shading: the shaded base picture of a garment.
#include <functional>

#include <cairo.h>

#include "content/families/garments/garment_design.h"

namespace content::garments {

/// Appends a rounded rectangle to the current path (as a new sub-path).
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);

struct Look {
    /// Outline width in user units; details use a fraction of it.
    double outline = 7;
    /// Paper-white fills with grey shading (the shaded base picture).
    bool mono = false;
};

class GarmentPainter {
public:
    using PathFn = std::function<void()>;

    GarmentPainter(cairo_t* cr, const Design& design, const Look& look) : cr_(cr), d_(design), look_(look) {}

    cairo_t* cr() const { return cr_; }
    const Design& design() const { return d_; }
    const Look& look() const { return look_; }
    double outline() const { return look_.outline; }
    double detail() const { return look_.outline * 0.6; }

    /// The colour as this look draws it (mono maps every colour to paper white or light grey).
    eng::Color Tone(eng::Color c) const;
    eng::Color Main() const { return Tone(d_.main); }
    eng::Color Accent() const { return Tone(d_.accent); }

    /// A garment shape: fill (main colour + the design's fill pattern, or `fill` when given with no pattern),
    /// `inside` drawn clipped to the shape (bands, yokes), shade, highlight, outline.
    void Shape(const PathFn& path, const PathFn& inside = {}, bool pattern = true);
    /// A small part in a flat colour with shade and outline (pockets, collars, cuffs).
    void Part(const PathFn& path, eng::Color fill, bool shade = true);
    /// A line in the outline colour (seams, pleats), `width` in user units (0 = detail width).
    void Line(const PathFn& path, double width = 0);
    /// A line in the shade of the main colour (folds, stitching).
    void Fold(const PathFn& path, double width = 0);

    void Button(double x, double y, double r);
    void Motif(Motif motif, double cx, double cy, double r);
    void Bow(double cx, double cy, double size, eng::Color c);
    /// The fill pattern of the design over the rectangle (assumes a clip is set).
    void Pattern(double x0, double y0, double x1, double y1);

    void SetColor(eng::Color c) const;

private:
    void ShadeAndHighlight(double x0, double y0, double x1, double y1, eng::Color base);

    cairo_t* cr_;
    const Design& d_;
    Look look_;
};

} // namespace content::garments
