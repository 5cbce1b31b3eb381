#pragma once
// The UI kit's shared look: one outline width, the round button face every icon sits on, white symbols with
// a darker drop, text in the game's font with a thick outline, and the helpers that put pieces on preview
// sheets (labelled grids, nine-slice stretching). The families in this folder draw with these so the icons,
// panels and scene art read as one set.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

#include "content/core/canvas.h"
#include "content/core/palette.h"
#include "engine/render/image.h"

namespace content {
class ContentWriter;
}

namespace content::ui {

using eng::Color;

/// Outline width in pixels of every kit piece at the size the game shows it.
inline constexpr double kLine = 6;
inline constexpr double kPi = 3.14159265358979323846;

/// The colour of the soft shadows under buttons and panels.
inline constexpr Color kShadow{0.30f, 0.17f, 0.12f, 1};

Color Mix(Color a, Color b, float t);
void SetColor(cairo_t* cr, Color c);
/// Starts a new path: a rounded rectangle.
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);

/// A soft shadow of a circle: a radial fade from the circle's edge outwards, `offset` pixels down.
void CircleShadow(cairo_t* cr, double cx, double cy, double r, double offset, double blur, double alpha);
/// A soft shadow of the current path (kept): the path drawn a few times with growing strokes and falling
/// alpha, `offset` pixels down.
void PathShadow(cairo_t* cr, double offset, double spread, double alpha);

/// A round button face of radius r: the face colour, a darker rim along the lower edge, a gloss on the
/// upper half, the outline and a soft shadow below.
void ButtonFace(cairo_t* cr, double cx, double cy, double r, Color face);

/// Paints a symbol in white with a drop in `drop` under it. `draw` builds and paints the symbol's shapes
/// (cairo_fill / cairo_stroke, no colours of its own) in a space where the face is a circle of radius 100
/// around the origin; `scale` maps that space to pixels.
void Symbol(cairo_t* cr, double cx, double cy, double scale, Color drop, const std::function<void(cairo_t*)>& draw,
            Color ink = palette::White);

/// A line of text in the game's font centred on cx with its baseline at `baseline`: `fill` inside a
/// rounded outline `outline` pixels wide, and a soft drop when `drop` is set.
void Label(cairo_t* cr, const std::string& text, double cx, double baseline, double size, Color fill,
           double outline = kLine, Color outlineColor = palette::Outline, bool drop = true);

/// An image as a cairo surface (premultiplied, rows from the top), destroyed with the pointer.
using SurfacePtr = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;
SurfacePtr ToSurface(const eng::Image& image);

/// Draws an image with its top-left at (x, y), scaled by `scale`.
void PaintImage(cairo_t* cr, const eng::Image& image, double x, double y, double scale = 1);
/// Draws a nine-sliced image into the rectangle x, y, w, h (borders in pixels: left, top, right, bottom).
void PaintSliced(cairo_t* cr, const eng::Image& image, double x, double y, double w, double h, double left, double top,
                 double right, double bottom);

/// Runs a and b at the same time (b on a second thread) and returns when both are done; an exception from
/// either is thrown again here. The generator runs on two cores in CI, so the families here draw and encode
/// in two halves.
void InParallel(const std::function<void()>& a, const std::function<void()>& b);
/// PNG bytes of each picture (the encoder's defaults), encoded in two halves in parallel.
std::vector<std::vector<uint8_t>> EncodePngs(const std::vector<const eng::Image*>& images);
/// Writes pictures under builtin/ (paths without ".png"), encoded in parallel.
void WriteBuiltinPngs(ContentWriter& out, const std::vector<std::pair<std::string, const eng::Image*>>& pictures);
/// Writes a preview sheet quickly compressed (it is for people, not shipped).
void WriteQuickPreview(ContentWriter& out, const std::string& name, const eng::Image& image);

/// One entry of a preview sheet: a picture (or a drawing of its own) and its caption.
struct SheetItem {
    std::string caption;
    eng::Image image;
    /// When set, draws the cell's picture instead of `image`, into a cell of cellWidth x cellHeight at 0, 0.
    std::function<void(cairo_t*, double cellWidth, double cellHeight)> draw;
};

/// A sheet for people: pictures on a light checkerboard (so transparency shows) in a grid, each scaled down
/// to fit its cell and captioned with its name and size.
eng::Image LabelledSheet(const std::string& title, const std::vector<SheetItem>& items, int cellWidth, int cellHeight,
                         int columns);

} // namespace content::ui
