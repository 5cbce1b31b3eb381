#pragma once
// Shared by the item-picture families (patterns, cloths, decorations, photo studio, gallery, sewing): the
// drawing helpers of the house look on a plain cairo context, a seeded random source, and the writer that
// puts every catalogue item of a kind at its address (items 0-2 in one local bundle per kind, every later
// item in its own remote bundle) and its list thumbnail among the built-in resources.
//
//     items::KindJob job{ItemType::Needle, [](int i) { return items::ItemArt{DrawNeedleIcon(i), {}}; }};
//     job.thumbnailIsPicture = true;
//     auto art = items::WriteKinds(out, {job});      // drawn and encoded on a few threads
//     items::WriteSheet(out, "items_Needle", items::Sheet(items::Thumbnails(art[0]), 192, 8));
//
// Every helper draws in user units with y down, so a picture drawn in design units can be rendered at any
// pixel size by scaling the context first (thumbnails are the same drawing, smaller).
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <cairo.h>

#include "content/core/item_catalogue.h"
#include "content/core/palette.h"
#include "engine/render/image.h"

namespace content {
class ContentWriter;
}

/// Marks the per-pixel arithmetic (noise, pixel conversions) that the address sanitizer's checks would slow
/// several times over in the sanitizer build's content step; these functions only touch buffers they size
/// themselves.
#define ITEM_ART_UNCHECKED __attribute__((no_sanitize("address")))

namespace content::items {

using catalogue::ItemType;

/// Side of a square list thumbnail (the list cells are 172-212 units; garment thumbnails are the same size).
inline constexpr int kThumbnailSize = 192;

// ---- colours ------------------------------------------------------------------------------------------------

eng::Color Mix(eng::Color a, eng::Color b, float t);
inline eng::Color Lighter(eng::Color c, float t) {
    return Mix(c, palette::White, t);
}
inline eng::Color Darker(eng::Color c, float t) {
    return Mix(c, palette::Outline, t);
}
void SetColor(cairo_t* cr, eng::Color c);

// ---- a seeded random source (the same numbers on every machine) --------------------------------------------

class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t Next();
    /// Uniform in [lo, hi).
    double Uniform(double lo = 0, double hi = 1);
    /// Uniform integer in [lo, hi].
    int Int(int lo, int hi);

private:
    uint64_t state_ = 0;
};

/// Smooth gradient noise that repeats every `period` lattice cells in x (and `periodY` in y, 0 = the same),
/// so a tile made from it is seamless; x, y in lattice cells. Result in [0, 1], mostly near the middle.
double PeriodicNoise(double x, double y, int period, uint32_t seed, int periodY = 0);
/// Sum of `octaves` noise layers, each twice as fine and half as strong; still seamless over the periods.
double PeriodicFbm(double x, double y, int period, uint32_t seed, int octaves, int periodY = 0);

// ---- paths (each adds a closed sub-path to the current path) ------------------------------------------------

void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void CirclePath(cairo_t* cr, double cx, double cy, double r);
/// A star with `points` tips, inner radius r * inner, first tip at `rotation` (radians, 0 = right, y down),
/// corners rounded by `round` (0-1).
void StarPath(cairo_t* cr, double cx, double cy, double r, double inner = 0.5, int points = 5,
              double rotation = -M_PI / 2, double round = 0.25);
/// A heart `size` wide, centred on cx, cy.
void HeartPath(cairo_t* cr, double cx, double cy, double size);
/// A round flower outline: `petals` round bumps on a circle of radius r (depth: how far the gaps cut in, 0-1).
void FlowerPath(cairo_t* cr, double cx, double cy, double r, int petals, double depth = 0.3, double rotation = 0);
/// A closed smooth blob through the points (Catmull-Rom), as Canvas::SmoothClosed.
void SmoothPath(cairo_t* cr, const std::vector<double>& xy);
void PolygonPath(cairo_t* cr, const std::vector<double>& xy);
/// A polygon whose corners are rounded with radius r (less where an edge is short).
void RoundedPolygonPath(cairo_t* cr, const std::vector<double>& xy, double r);
/// A crescent: the disc of radius r at cx, cy without the disc of radius r2 at (cx + dx, cy + dy).
void CrescentPath(cairo_t* cr, double cx, double cy, double r, double dx, double dy, double r2);
/// A rectangle whose four edges are cut in a zigzag (cloth cut with pinking shears).
void PinkedRectPath(cairo_t* cr, double x, double y, double w, double h, double tooth);

// ---- the house look ---------------------------------------------------------------------------------------

struct Look {
    double outline = 6;    ///< outline width (0 = none)
    bool shade = true;     ///< darker lower part
    bool highlight = true; ///< light gloss near the top left
    eng::Color outlineColor = palette::Outline;
};

/// Fills the current path in `fill` with the shade and highlight and strokes the outline; clears the path.
void Paint(cairo_t* cr, eng::Color fill, const Look& look = {});
/// Fills the current path flat (no outline); clears the path unless preserve.
void Fill(cairo_t* cr, eng::Color fill, bool preserve = false);
/// Strokes the current path; clears it unless preserve.
void Stroke(cairo_t* cr, eng::Color c, double width, bool preserve = false);
/// The current path stroked as a thick line in `c` with the house outline round it; clears the path.
void OutlinedStroke(cairo_t* cr, eng::Color c, double width, double outline = 6);
/// A line from (x0, y0) to (x1, y1) with round caps.
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, eng::Color c, double width);
/// What `draw` paints, with one soft shadow under all of it (offset `dy` down), so parts laid over each other
/// cast no shadows on one another.
void WithShadow(cairo_t* cr, double dy, const std::function<void()>& draw);
/// `draw` called nine times, shifted by every combination of -w, 0, w and -h, 0, h: anything drawn across an
/// edge of a w x h tile comes back in at the opposite edge, so the tile repeats without a seam.
void Wrapped(cairo_t* cr, double w, double h, const std::function<void()>& draw);
/// Two dot eyes with a sparkle, pink cheeks and a smile, for a face of radius r centred on cx, cy.
void CuteFace(cairo_t* cr, double cx, double cy, double r, bool cheeks = true);
/// The two loops of a bow tied at (cx, cy), each reaching `w` to the side, painted with `look` (the knot is
/// the caller's).
void BowLoops(cairo_t* cr, double cx, double cy, double w, eng::Color fill, const Look& look);
/// A round badge (an icon's backdrop): a disc in `fill` with a lighter inner ring.
void Badge(cairo_t* cr, double cx, double cy, double r, eng::Color fill);

// ---- pictures -----------------------------------------------------------------------------------------------

/// A w x h transparent picture drawn by `draw` (pixels, y down).
eng::Image Render(int w, int h, const std::function<void(cairo_t*)>& draw);
/// The same for a drawing that covers every pixel: an RGB picture.
eng::Image RenderOpaque(int w, int h, const std::function<void(cairo_t*)>& draw);
/// A w x h picture of a drawing made in designW x designH units, scaled uniformly to fit and centred.
eng::Image RenderFit(int w, int h, double designW, double designH, const std::function<void(cairo_t*)>& draw);
/// A picture scaled down to fit w x h (centred, transparent round it), for thumbnails of pictures that are
/// costly to draw twice.
eng::Image Shrink(const eng::Image& image, int w, int h);
/// An RGBA picture as a cairo image surface (premultiplied, rows from the top). Caller destroys it.
cairo_surface_t* SurfaceOf(const eng::Image& image);
/// The list thumbnail of a cloth (pattern, colour, material, texture): a pinked square of cloth covered with
/// the repeated `tile` at `tileScale`, on `base` (shown through transparent tiles), with the house outline.
eng::Image SwatchThumbnail(const eng::Image& tile, double tileScale, eng::Color base = palette::Paper);
/// Opaque pictures as RGB (smaller files, nothing lost).
eng::Image WithoutAlpha(const eng::Image& image);

// ---- writing items ------------------------------------------------------------------------------------------

/// The pictures of one item: the one at its address and its list thumbnail.
struct ItemArt {
    eng::Image picture;
    eng::Image thumbnail;
};

struct KindJob {
    ItemType type = ItemType::None;
    std::function<ItemArt(int index)> draw;
    /// The picture is opaque: stored as RGB (draw may return it as RGB already, see RenderOpaque).
    bool opaque = false;
    /// The item's picture is its thumbnail (icon-only kinds: poses, effects, needles, yarns); `thumbnail` may
    /// stay empty.
    bool thumbnailIsPicture = false;
};

/// Draws every catalogue item of each kind (the catalogue's ItemCount), writes each picture at the item's
/// address "<Kind>_<i>" (entry "<Kind>_<i>.png"): the shipped items in bundles/items_local_<Kind>.tbun, every
/// remote item in remote/item_<Kind>_<i>.tbun; and the thumbnails at Items/<Kind>/Thumbnail/<Kind>_<i>.png.
/// Returns the drawn art, per kind in the order given, per item in catalogue order.
std::vector<std::vector<ItemArt>> WriteKinds(ContentWriter& out, const std::vector<KindJob>& kinds);

/// The thumbnails (or the pictures, when `pictures`) of a kind's art, for a contact sheet.
std::vector<eng::Image> Thumbnails(const std::vector<ItemArt>& art, bool pictures = false);

/// A contact sheet for people to look at: the images on paper in a grid of `cell`-sized cells (scaled down
/// to fit, never up), each repeated `repeat` x `repeat` times over `ground` (a seam of a tile would show as a
/// cross). Drawn by cairo, so large sheets stay quick.
eng::Image Sheet(const std::vector<eng::Image>& images, int cell, int columns, int repeat = 1,
                 eng::Color ground = {0, 0, 0, 0});
/// A contact sheet of `count` drawings made in designW x designH units, drawn straight into their cells at
/// the cell's scale (for large pictures: nothing is rendered at full size), each over `ground`.
eng::Image DrawnSheet(int count, double designW, double designH, int cell, int columns,
                      const std::function<void(cairo_t*, int)>& draw, eng::Color ground = {0, 0, 0, 0});
/// Writes a sheet as preview/<name>.png (quickly compressed: previews are not shipped).
void WriteSheet(ContentWriter& out, const std::string& name, const eng::Image& sheet);

/// Runs job(0) ... job(count - 1) on a few threads; rethrows the first failure.
void RunParallel(int count, const std::function<void(int)>& job);

} // namespace content::items
