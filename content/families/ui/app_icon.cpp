// The game's own icon: a pink dress on a sky-blue tile with a spool of red thread, in the house look (flat
// fills, one shade, one gloss, the warm brown outline). The same drawing gives
//   builtin/App/Icon.png         the window's icon (128 px), loaded by the engine at start-up
//   icons/tailor-<N>.png         the desktop's icons at 48, 64, 128 and 256 px (installed into the hicolor
//                                theme, not loaded by the game)
//   icons/tailor.svg             the scalable icon (cairo's SVG surface)
//   preview/app_icon.png         every size side by side
// The drawing is made in a 256 x 256 space; small sizes get thicker lines so the outline still reads.
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/core/content_writer.h"
#include "content/core/family.h"
#include "content/families/items/item_art.h"
#include "content/families/ui/ui_style.h"

namespace content::ui {
namespace {

namespace p = content::palette;
using items::CirclePath;
using items::EllipsePath;
using items::Fill;
using items::Look;
using items::Paint;
using items::RoundRectPath;
using items::Stroke;

constexpr double kDesign = 256;
constexpr int kSizes[] = {48, 64, 128, 256};
constexpr int kWindowIconSize = 128;

/// The outline width in design units for an icon `pixels` wide: 8 at full size, never under 2 pixels.
double OutlineFor(double pixels) {
    return std::max(8.0, 2.0 * kDesign / pixels);
}

void Tile(cairo_t* cr, double line) {
    cairo_new_path(cr);
    RoundRectPath(cr, 14, 14, 228, 228, 54);
    Paint(cr, p::Sky, {.outline = line, .shade = true, .highlight = false});
    // a stitched seam just inside the tile's edge
    cairo_new_path(cr);
    RoundRectPath(cr, 32, 32, 192, 192, 38);
    const double dash[] = {10, 9};
    cairo_set_dash(cr, dash, 2, 0);
    Stroke(cr, p::White.WithAlpha(0.8f), line * 0.55);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void DressPath(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 104, 58);
    cairo_curve_to(cr, 110, 76, 146, 76, 152, 58);    // the round neckline
    cairo_line_to(cr, 164, 62);                       // right strap
    cairo_curve_to(cr, 166, 80, 170, 92, 168, 104);   // right armhole
    cairo_curve_to(cr, 162, 114, 156, 122, 156, 132); // into the waist
    cairo_curve_to(cr, 178, 156, 196, 182, 200, 204); // the skirt's right side
    cairo_curve_to(cr, 160, 220, 96, 220, 56, 204);   // the hem
    cairo_curve_to(cr, 60, 182, 78, 156, 100, 132);   // the skirt's left side
    cairo_curve_to(cr, 100, 122, 94, 114, 88, 104);   // out of the waist
    cairo_curve_to(cr, 86, 92, 90, 80, 92, 62);       // left armhole
    cairo_close_path(cr);
}

void Dress(cairo_t* cr, double line) {
    DressPath(cr);
    Paint(cr, p::Pink, {.outline = line, .shade = true, .highlight = true});
    // white dots on the skirt, clipped to the dress
    cairo_save(cr);
    DressPath(cr);
    cairo_clip(cr);
    for (auto [x, y] : {std::pair{104.0, 160.0}, {150.0, 158.0}, {82.0, 194.0}, {128.0, 190.0}, {174.0, 194.0}}) {
        cairo_new_path(cr);
        CirclePath(cr, x, y, 7);
        Fill(cr, p::White.WithAlpha(0.9f));
    }
    cairo_restore(cr);
    // the waist band with a bow
    cairo_new_path(cr);
    RoundRectPath(cr, 98, 126, 60, 14, 6);
    Paint(cr, p::Rose, {.outline = line * 0.75, .shade = false, .highlight = false});
    items::BowLoops(cr, 128, 133, 24, p::Sun, {.outline = line * 0.75, .shade = true, .highlight = false});
    cairo_new_path(cr);
    CirclePath(cr, 128, 133, 6);
    Paint(cr, p::Orange, {.outline = line * 0.6, .shade = false, .highlight = false});
}

/// A spool of red thread at the lower right, its loose end curling up towards the dress.
void Spool(cairo_t* cr, double line) {
    cairo_new_path(cr);
    cairo_move_to(cr, 186, 184);
    cairo_curve_to(cr, 160, 170, 214, 130, 190, 108);
    items::OutlinedStroke(cr, p::Red, 5, line * 0.25);
    cairo_new_path(cr);
    RoundRectPath(cr, 176, 176, 44, 50, 8);
    Paint(cr, p::Red, {.outline = line, .shade = true, .highlight = true});
    for (int k = 0; k < 3; ++k) {
        cairo_new_path(cr);
        cairo_move_to(cr, 180, 188 + k * 12);
        cairo_line_to(cr, 216, 192 + k * 12);
        Stroke(cr, p::Shade(p::Red), 3);
    }
    for (double y : {170.0, 224.0}) {
        cairo_new_path(cr);
        EllipsePath(cr, 198, y, 30, 8);
        Paint(cr, p::Brown, {.outline = line * 0.8, .shade = false, .highlight = false});
    }
}

/// The whole icon for a picture `pixels` wide, in the 256-unit design space.
void DrawIcon(cairo_t* cr, double pixels) {
    const double line = OutlineFor(pixels);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Tile(cr, line);
    Dress(cr, line);
    Spool(cr, line);
}

eng::Image IconImage(int size) {
    return items::RenderFit(size, size, kDesign, kDesign, [&](cairo_t* cr) { DrawIcon(cr, size); });
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

/// The icon as an SVG document, 256 x 256 pixels.
std::vector<uint8_t> IconSvg() {
    std::vector<uint8_t> bytes;
    cairo_surface_t* surface = cairo_svg_surface_create_for_stream(AppendBytes, &bytes, kDesign, kDesign);
    cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(surface);
    DrawIcon(cr, kDesign);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("app icon: SVG surface failed: ") + cairo_status_to_string(status));
    return bytes;
}

void AppIcon(ContentWriter& out) {
    std::vector<eng::Image> images;
    for (int size : kSizes)
        images.push_back(IconImage(size));
    std::vector<const eng::Image*> encode;
    for (const eng::Image& image : images)
        encode.push_back(&image);
    const std::vector<std::vector<uint8_t>> pngs = EncodePngs(encode);
    for (size_t i = 0; i < pngs.size(); ++i) {
        out.Write("icons/tailor-" + std::to_string(kSizes[i]) + ".png", pngs[i]);
        if (kSizes[i] == kWindowIconSize) out.WriteBuiltin("App/Icon.png", pngs[i]);
    }
    out.Write("icons/tailor.svg", IconSvg());
    WriteQuickPreview(out, "app_icon", ContactSheet(images, 272, 4));
}

} // namespace

TAILOR_FAMILY("app_icon", AppIcon);

} // namespace content::ui
