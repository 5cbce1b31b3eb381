/*
 * Cairo drawing helpers for the UI pictures, and the steps that turn finished images into PNG
 * files. The shape helpers work through the context's current path: RoundRect replaces it and
 * leaves it for the caller to fill or stroke, PathShadow paints under it and puts it back, while
 * CircleShadow and ButtonFace use it up. Finished images come back onto a canvas through
 * ToSurface, which PaintImage and PaintSliced both call. LabelledSheet arranges images or draw
 * callbacks in a captioned grid for WriteQuickPreview, and WriteBuiltinPngs encodes a batch on two
 * threads before writing it.
 */
#include "content/families/ui/ui_style.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <thread>

#include "content/core/content_writer.h"
#include "engine/render/png_codec.h"

#include "content/families/ui/outline_font.h"

namespace content::ui {

// Not clamped: t = 0 gives a, t = 1 gives b, and a t outside that range runs on past the two
// colours.
Color Mix(Color a, Color b, float t) {
    return Color::LerpUnclamped(a, b, t);
}

void SetColor(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Cairo joins the four corner arcs with the straight edges by itself. The radius is cut to half
// the shorter side so that the arcs can't overlap: 100 x 40 with r = 30 becomes a pill with r =
// 20.
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

// The shadow is solid up to r - blur, falls to 60% of alpha at r and reaches zero at r + blur; r =
// 20 with blur = 3 fades between 17 and 23. The caller's path is lost, since cairo_save does not
// cover paths.
void CircleShadow(cairo_t* cr, double cx, double cy, double r, double offset, double blur, double alpha) {
    cairo_save(cr);
    cairo_pattern_t* g =
        cairo_pattern_create_radial(cx, cy + offset, std::max(0.0, r - blur), cx, cy + offset, r + blur);
    cairo_pattern_add_color_stop_rgba(g, 0, kShadow.r, kShadow.g, kShadow.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.5, kShadow.r, kShadow.g, kShadow.b, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, kShadow.r, kShadow.g, kShadow.b, 0);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + offset, r + blur, 0, 2 * kPi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// Fakes a blur with four faint layers, each a stroke plus a fill at a quarter of alpha. With
// spread = 6 the strokes are 12, 9, 6 and 3 wide, so they reach 6, 4.5, 3 and 1.5 beyond the edge
// and the overlap darkens inwards.
void PathShadow(cairo_t* cr, double offset, double spread, double alpha) {
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, offset);
    const int steps = 4;
    for (int i = steps; i >= 1; --i) {
        cairo_new_path(cr);
        cairo_append_path(cr, path);
        SetColor(cr, kShadow.WithAlpha(float(alpha / steps)));
        cairo_set_line_width(cr, spread * 2 * i / steps);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The copy holds user-space coordinates, so appending it after the restore puts the path back
    // without the offset, ready for the caller's own fill.
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

// Painted from back to front: shadow, dark rim colour, raised face, light, gloss, outline. The
// sizes follow r, except the outline, which stays kLine wide at any radius.
void ButtonFace(cairo_t* cr, double cx, double cy, double r, Color face) {
    const double rim = r * 0.11;
    CircleShadow(cr, cx, cy, r, r * 0.09, r * 0.1, 0.32);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    // Everything up to the matching restore is cut to the button's circle, so the raised discs
    // below can't stick out at the top.
    cairo_clip(cr);
    SetColor(cr, palette::Shade(face));
    cairo_paint(cr);
    // The face proper sits a little higher, leaving the darker rim along the bottom.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - rim, r, 0, 2 * kPi);
    SetColor(cr, face);
    cairo_fill(cr);
    // A soft light from the top.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - r, 0, cy + r * 0.2);
    const Color l = palette::Highlight(face);
    cairo_pattern_add_color_stop_rgba(g, 0, l.r, l.g, l.b, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, l.r, l.g, l.b, 0);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - rim, r, 0, 2 * kPi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The gloss: a crescent along the upper left and a small spark.
    cairo_new_path(cr);
    // With y down, angles grow clockwise and 1.5 pi is the top, so this arc covers the upper left.
    // The spark at 1.53 pi sits just right of the top and is filled with the same translucent
    // white.
    cairo_arc(cr, cx, cy - rim, r * 0.8, kPi * 1.08, kPi * 1.42);
    SetColor(cr, palette::White.WithAlpha(0.7f));
    cairo_set_line_width(cr, r * 0.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx + r * 0.8 * std::cos(kPi * 1.53), cy - rim + r * 0.8 * std::sin(kPi * 1.53), r * 0.05, 0, 2 * kPi);
    cairo_fill(cr);
    // Drops the clip before the outline, whose stroke is centred on the circle and would otherwise
    // lose its outer half.
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SetColor(cr, palette::Outline);
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
}

// Draws the symbol once into a group and uses the result twice as a mask, first for the lowered
// drop colour, then for the ink. Only the alpha of what draw paints counts, so a colour set inside
// it has no effect.
void Symbol(cairo_t* cr, double cx, double cy, double scale, Color drop, const std::function<void(cairo_t*)>& draw,
            Color ink) {
    cairo_push_group(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    draw(cr);
    // Must come before the pop, so that this save and restore pair stays nested inside the group.
    cairo_restore(cr);
    cairo_pattern_t* shape = cairo_pop_group(cr);
    cairo_save(cr);
    // The offset is given in symbol units: 7 at scale 0.5 lowers the drop by 3.5.
    cairo_translate(cr, 0, 7 * scale);
    SetColor(cr, drop);
    cairo_mask(cr, shape);
    cairo_restore(cr);
    SetColor(cr, ink);
    cairo_mask(cr, shape);
    cairo_pattern_destroy(shape);
}

// Centres the text on cx with its baseline at the given y. The order matters: shadow, outline and
// fill share one path, which PathShadow and the preserving stroke keep alive for the next step.
void Label(cairo_t* cr, const std::string& text, double cx, double baseline, double size, Color fill, double outline,
           Color outlineColor, bool drop) {
    const OutlineFont& font = OutlineFont::Bold();
    const double x = cx - font.TextWidth(text, size) / 2;
    cairo_save(cr);
    cairo_new_path(cr);
    font.AppendText(cr, text, x, baseline, size);
    // Set before the shadow too, because PathShadow strokes the letters and mitred joins would
    // leave spikes at sharp corners.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (drop) PathShadow(cr, size * 0.06, outline * 0.9, 0.3);
    if (outline > 0) {
        SetColor(cr, outlineColor);
        // Twice the wanted width, since the fill painted afterwards covers the inner half; outline
        // = 6 strokes 12 and leaves 6 showing.
        cairo_set_line_width(cr, outline * 2);
        cairo_stroke_preserve(cr);
    }
    SetColor(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Converts straight-alpha bytes to cairo's premultiplied 32-bit pixels; the returned pointer owns
// the surface. An image that is not RGBA32 is read as three bytes a pixel and becomes opaque.
SurfacePtr ToSurface(const eng::Image& image) {
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width(), image.height()), cairo_surface_destroy);
    cairo_surface_flush(s.get());
    uint8_t* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    const bool rgba = image.format() == eng::PixelFormat::RGBA32;
    const int bpp = rgba ? 4 : 3;
    for (int y = 0; y < image.height(); ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        // The image stores its bottom row first and cairo its top row first, so the rows are read
        // in reverse.
        const uint8_t* in = image.Row(image.height() - 1 - y);
        for (int x = 0; x < image.width(); ++x, in += bpp) {
            const uint32_t a = rgba ? in[3] : 255;
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 =
            // 100. Whole words are written because ARGB32 is defined in native byte order.
            row[x] = a << 24 | (in[0] * a + 127) / 255 << 16 | (in[1] * a + 127) / 255 << 8 | (in[2] * a + 127) / 255;
        }
    }
    cairo_surface_mark_dirty(s.get());
    return s;
}

namespace {

/// The image made `factor` times smaller by averaging blocks (weighted by alpha), so a preview that shows a
/// big picture small needs no costly filtering.
eng::Image Shrink(const eng::Image& image, int factor) {
    // Pixels that don't fill a whole block are dropped: 1024 by a factor of 3 gives 341, leaving
    // out one column and one row.
    const int w = image.width() / factor, h = image.height() / factor;
    eng::Image out(w, h, eng::PixelFormat::RGBA32);
    const bool rgba = image.format() == eng::PixelFormat::RGBA32;
    const int bpp = rgba ? 4 : 3;
    for (int y = 0; y < h; ++y) {
        uint8_t* o = out.Row(y);
        for (int x = 0; x < w; ++x, o += 4) {
            uint32_t r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < factor; ++dy) {
                const uint8_t* in = image.Row(y * factor + dy) + size_t(x) * size_t(factor * bpp);
                for (int dx = 0; dx < factor; ++dx, in += bpp) {
                    const uint32_t pa = rgba ? in[3] : 255;
                    // Weighting by alpha keeps transparent pixels from darkening edges: one opaque
                    // red and three clear pixels average to full red at alpha 63. The 32-bit sums
                    // hold for factors up to 257.
                    r += in[0] * pa, g += in[1] * pa, b += in[2] * pa, a += pa;
                }
            }
            if (a) o[0] = uint8_t(r / a), o[1] = uint8_t(g / a), o[2] = uint8_t(b / a);
            o[3] = uint8_t(a / uint32_t(factor * factor));
        }
    }
    return out;
}

} // namespace

// Places the image's top-left corner at (x, y); scale must be above zero. Below 0.75 the image is
// first shrunk by the whole part of 1 / scale, unless that would leave no pixels, and cairo scales
// the rest.
void PaintImage(cairo_t* cr, const eng::Image& image, double x, double y, double scale) {
    if (image.empty()) return;
    int factor = scale < 0.75 ? int(1 / scale) : 1;
    if (image.width() / factor < 1 || image.height() / factor < 1) factor = 1;
    const eng::Image shrunk = factor > 1 ? Shrink(image, factor) : eng::Image();
    const eng::Image& source = factor > 1 ? shrunk : image;
    // Worked out from the real widths because Shrink rounds down: 1024 at 0.3 shrinks to 341,
    // leaving a scale of about 0.9.
    const double s = scale * image.width() / std::max(1, source.width());
    SurfacePtr surface = ToSurface(source);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    cairo_set_source_surface(cr, surface.get(), 0, 0);
    // The filter belongs to the current source, so it can only be set after the surface is. At
    // exactly 1 no blending is wanted.
    cairo_pattern_set_filter(cairo_get_source(cr), s == 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Corners keep their size, edges stretch along one axis and the centre along both. A 256-wide
// image with borders of 64 drawn 680 wide stretches its middle from 128 to 552.
void PaintSliced(cairo_t* cr, const eng::Image& image, double x, double y, double w, double h, double left, double top,
                 double right, double bottom) {
    SurfacePtr s = ToSurface(image);
    const double iw = image.width(), ih = image.height();
    const double sx[4] = {0, left, iw - right, iw}, sy[4] = {0, top, ih - bottom, ih};
    const double dx[4] = {x, x + left, x + w - right, x + w}, dy[4] = {y, y + top, y + h - bottom, y + h};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const double sw = sx[i + 1] - sx[i], sh = sy[j + 1] - sy[j];
            const double dw = dx[i + 1] - dx[i], dh = dy[j + 1] - dy[j];
            // A zero border gives an empty strip, which is skipped to avoid dividing by zero. The
            // middle is skipped too when the target is no larger than its two borders.
            if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) continue;
            cairo_save(cr);
            cairo_rectangle(cr, dx[i], dy[j], dw, dh);
            cairo_clip(cr);
            cairo_translate(cr, dx[i], dy[j]);
            cairo_scale(cr, dw / sw, dh / sh);
            // Shifts the whole image so that this piece starts at the origin; the clip hides the
            // other pieces.
            cairo_set_source_surface(cr, s.get(), -sx[i], -sy[j]);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_paint(cr);
            cairo_restore(cr);
        }
}

// Runs b on a new thread and a on the calling one, and returns only when both are done. They must
// not write to the same data. If both throw, the caller gets the exception from a.
void InParallel(const std::function<void()>& a, const std::function<void()>& b) {
    std::exception_ptr failure;
    std::thread second([&] {
        try {
            b();
        } catch (...) {
            failure = std::current_exception();
        }
    });
    try {
        a();
    } catch (...) {
        // Destroying a thread that is still joinable ends the program, so it is joined before the
        // exception leaves.
        second.join();
        throw;
    }
    second.join();
    if (failure) std::rethrow_exception(failure);
}

// Results keep the order of the input, whichever thread encodes them. Each thread writes only its
// own elements of the presized vector, so no lock is needed.
std::vector<std::vector<uint8_t>> EncodePngs(const std::vector<const eng::Image*>& images) {
    std::vector<std::vector<uint8_t>> out(images.size());
    // Two halves of about the same number of pixels: each picture goes to the lighter half so far.
    std::vector<size_t> halves[2];
    size_t load[2] = {0, 0};
    std::vector<size_t> order(images.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    auto pixels = [&](size_t i) { return size_t(images[i]->width()) * size_t(images[i]->height()); };
    // Largest first balances better: 100, 60, 50 and 10 split into 100 + 10 and 60 + 50.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return pixels(a) > pixels(b); });
    for (size_t i : order) {
        const int h = load[0] <= load[1] ? 0 : 1;
        halves[h].push_back(i);
        load[h] += pixels(i);
    }
    auto encode = [&](int h) {
        for (size_t i : halves[h])
            out[i] = eng::EncodePng(*images[i]);
    };
    InParallel([&] { encode(0); }, [&] { encode(1); });
    return out;
}

// Encoding finishes for the whole batch before the first write, and the writes follow list order
// on the calling thread. The image pointers are borrowed and must stay valid throughout.
void WriteBuiltinPngs(ContentWriter& out, const std::vector<std::pair<std::string, const eng::Image*>>& pictures) {
    std::vector<const eng::Image*> images;
    for (const auto& p : pictures)
        images.push_back(p.second);
    std::vector<std::vector<uint8_t>> bytes = EncodePngs(images);
    for (size_t i = 0; i < pictures.size(); ++i)
        out.WriteBuiltin(pictures[i].first + ".png", bytes[i]);
}

void WriteQuickPreview(ContentWriter& out, const std::string& name, const eng::Image& image) {
    eng::PngEncodeOptions quick;
    // A low level trades file size for speed; PNG is lossless, so the pixels are unaffected.
    quick.compressionLevel = 2;
    out.Write("preview/" + name + ".png", eng::EncodePng(image, quick));
}

// Lays the items out row by row; columns must be at least 1. An item's draw callback takes
// precedence over its image, and an item with neither shows a bare checkerboard.
eng::Image LabelledSheet(const std::string& title, const std::vector<SheetItem>& items, int cellWidth, int cellHeight,
                         int columns) {
    const int gap = 16, caption = 30, header = 70;
    // Rounds up: 13 items in 6 columns need (13 + 5) / 6 = 3 rows.
    const int rows = int((items.size() + size_t(columns) - 1) / size_t(columns));
    const int width = gap + columns * (cellWidth + gap);
    const int height = header + std::max(1, rows) * (cellHeight + caption + gap) + gap;
    Canvas canvas(width, height);
    canvas.Clear(palette::Paper);
    cairo_t* cr = canvas.cr();
    Label(cr, title, width / 2.0, 48, 36, palette::Outline, 0, palette::Outline, false);
    const OutlineFont& font = OutlineFont::Bold();
    for (size_t i = 0; i < items.size(); ++i) {
        const SheetItem& item = items[i];
        const double x = gap + double(i % size_t(columns)) * (cellWidth + gap);
        const double y = header + double(i / size_t(columns)) * (cellHeight + caption + gap);
        // A light checkerboard shows what is transparent.
        cairo_save(cr);
        cairo_rectangle(cr, x, y, cellWidth, cellHeight);
        cairo_clip(cr);
        for (int cy = 0; cy * 16 < cellHeight; ++cy)
            for (int cx = 0; cx * 16 < cellWidth; ++cx) {
                cairo_rectangle(cr, x + cx * 16, y + cy * 16, 16, 16);
                const double v = (cx + cy) % 2 ? 0.86 : 0.93;
                cairo_set_source_rgb(cr, v, v, v * 0.98);
                cairo_fill(cr);
            }
        // The callback gets the cell's corner as its origin, and the clip still set keeps it from
        // painting over its neighbours.
        cairo_translate(cr, x, y);
        if (item.draw) {
            item.draw(cr, cellWidth, cellHeight);
        } else if (!item.image.empty()) {
            // Fits the image into the cell but never enlarges it.
            const double s =
                std::min({1.0, double(cellWidth) / item.image.width(), double(cellHeight) / item.image.height()});
            PaintImage(cr, item.image, (cellWidth - item.image.width() * s) / 2,
                       (cellHeight - item.image.height() * s) / 2, s);
        }
        cairo_restore(cr);
        std::string text = item.caption;
        if (!item.image.empty())
            text += "  " + std::to_string(item.image.width()) + "x" + std::to_string(item.image.height());
        double size = 18;
        // Long captions shrink a unit at a time down to 9; one still too wide then runs past the
        // cell on both sides.
        while (size > 9 && font.TextWidth(text, size) > cellWidth)
            size -= 1;
        // A draw callback may leave a path behind, which the restore does not remove and which
        // would be filled along with the caption.
        cairo_new_path(cr);
        font.AppendText(cr, text, x + (cellWidth - font.TextWidth(text, size)) / 2, y + cellHeight + 22, size);
        SetColor(cr, palette::Outline);
        cairo_fill(cr);
    }
    return canvas.ToImage();
}

} // namespace content::ui
