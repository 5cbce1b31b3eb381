/*
 * Draws shapes with cairo on a premultiplied ARGB surface and converts the result to a
 * straight-alpha image. The shape methods replace the context's current path, and Fill, Stroke and
 * Style paint that path and drop it unless told to preserve it, so a shape must be built just
 * before it is painted. Style layers several passes over one saved path, while Face builds and
 * paints its own shapes. ContactSheet uses no cairo and only arranges finished images.
 */
#include "content/core/canvas.h"

#include <cmath>
#include <vector>

#include "engine/render/texture_scale.h"

namespace content {

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr_ = cairo_create(surface_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::SetColor(eng::Color c) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

void Canvas::RoundedRect(double x, double y, double w, double h, double r) {
    // A radius above half the shorter side would make the corners overlap. A 100 x 40 box with r =
    // 30 gets r = 20, which gives it half-round ends.
    r = std::min({r, w / 2, h / 2});
    cairo_new_path(cr_);
    // With y down, growing angles run clockwise. Cairo joins each arc to the previous one with a
    // straight line, which forms the sides.
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void Canvas::Circle(double cx, double cy, double r) {
    cairo_new_path(cr_);
    cairo_arc(cr_, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr_);
}

void Canvas::Ellipse(double cx, double cy, double rx, double ry) {
    cairo_new_path(cr_);
    // The scale applies only while the unit circle is added to the path. Restoring it before any
    // stroke keeps the outline equally wide all round. Neither radius may be 0, as cairo rejects a
    // scale that cannot be inverted.
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr_);
    cairo_close_path(cr_);
}

void Canvas::Polygon(const double* xy, int n) {
    cairo_new_path(cr_);
    for (int i = 0; i < n; ++i) {
        if (i == 0)
            cairo_move_to(cr_, xy[0], xy[1]);
        else
            cairo_line_to(cr_, xy[2 * i], xy[2 * i + 1]);
    }
    cairo_close_path(cr_);
}

// Draws one Bezier curve from each point to the next. The handles at a point follow the line
// between its two neighbours, so adjoining curves meet without a corner. Needs n of at least 1,
// because P takes the index modulo n.
void Canvas::SmoothClosed(const double* xy, int n) {
    cairo_new_path(cr_);
    auto P = [&](int i) {
        // Wraps indices at both ends, including negative ones: with n = 5, -1 becomes 4 and 6
        // becomes 1.
        i = ((i % n) + n) % n;
        return std::pair<double, double>{xy[2 * i], xy[2 * i + 1]};
    };
    auto [x0, y0] = P(0);
    cairo_move_to(cr_, x0, y0);
    for (int i = 0; i < n; ++i) {
        auto [ax, ay] = P(i - 1);
        auto [bx, by] = P(i);
        auto [cx, cy] = P(i + 1);
        auto [dx, dy] = P(i + 2);
        // For the square (0,0), (6,0), (6,6), (0,6) and i = 0, the handles are (1,-1) and (5,-1),
        // so the top edge bulges outwards.
        cairo_curve_to(cr_, bx + (cx - ax) / 6, by + (cy - ay) / 6, cx - (dx - bx) / 6, cy - (dy - by) / 6, cx, cy);
    }
    cairo_close_path(cr_);
}

void Canvas::Fill(eng::Color c, bool preserve) {
    SetColor(c);
    preserve ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
}

void Canvas::Stroke(eng::Color c, double width, bool preserve) {
    SetColor(c);
    cairo_set_line_width(cr_, width);
    preserve ? cairo_stroke_preserve(cr_) : cairo_stroke(cr_);
}

// Paints shadow, fill, shade, highlight and outline in that order, each over the last. The path is
// copied first because the passes consume or replace the current one. The extents leave out the
// line width, so the proportions below depend on the shape alone.
void Canvas::Style(eng::Color fill, const StyleOptions& o) {
    cairo_path_t* path = cairo_copy_path(cr_);
    double x0, y0, x1, y1;
    cairo_path_extents(cr_, &x0, &y0, &x1, &y1);
    const double h = y1 - y0;
    if (o.shadow) {
        // A soft shadow: the shape offset down, painted a few times with growing outlines and falling alpha.
        cairo_save(cr_);
        // The copied path is in user coordinates, so appending it under this translation moves it
        // down. A shape 216 high shifts by 6.48 pixels, a small one by at least 3.
        cairo_translate(cr_, 0, std::max(3.0, h * 0.03));
        // Widest pass first: an outline of 6 gives line widths 18, 14 and 10. The faint layers add
        // up where they overlap, so the shadow is darkest near the shape.
        for (int i = 3; i >= 1; --i) {
            cairo_new_path(cr_);
            cairo_append_path(cr_, path);
            SetColor({0.2f, 0.12f, 0.08f, 0.06f});
            cairo_set_line_width(cr_, o.outline + i * 4);
            cairo_stroke_preserve(cr_);
            cairo_fill(cr_);
        }
        cairo_restore(cr_);
    }
    cairo_new_path(cr_);
    cairo_append_path(cr_, path);
    Fill(fill, true);
    cairo_save(cr_);
    // Keeps the gradient, which is painted over the whole surface, and the highlight inside the
    // shape.
    cairo_clip_preserve(cr_);
    if (o.shade) {
        // The lower third in the shade colour, with a soft edge from a vertical gradient.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y0 + h * 0.55, 0, y0 + h * 0.75);
        eng::Color s = palette::Shade(fill);
        cairo_pattern_add_color_stop_rgba(g, 0, s.r, s.g, s.b, 0);
        cairo_pattern_add_color_stop_rgba(g, 1, s.r, s.g, s.b, fill.a);
        cairo_set_source(cr_, g);
        cairo_paint(cr_);
        cairo_pattern_destroy(g);
    }
    if (o.highlight) {
        eng::Color l = palette::Highlight(fill);
        double w = x1 - x0;
        // Drops the shape kept by the clip call; otherwise the fill below would cover all of it in
        // the highlight colour.
        cairo_new_path(cr_);
        cairo_save(cr_);
        cairo_translate(cr_, x0 + w * 0.32, y0 + h * 0.22);
        cairo_scale(cr_, w * 0.18, h * 0.09);
        cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr_);
        SetColor(l.WithAlpha(0.75f * fill.a));
        cairo_fill(cr_);
    }
    // Removes the clip before the outline, which straddles the edge and would lose its outer half.
    cairo_restore(cr_);
    cairo_new_path(cr_);
    cairo_append_path(cr_, path);
    if (o.outline > 0)
        Stroke(o.outlineColor, o.outline);
    else
        cairo_new_path(cr_);
    cairo_path_destroy(path);
}

void Canvas::Face(double cx, double cy, double r, bool bigSmile) {
    const double eyeDx = r * 0.32, eyeY = cy - r * 0.08, eyeR = r * 0.09;
    for (int side : {-1, 1}) {
        Circle(cx + side * eyeDx, eyeY, eyeR);
        Fill(palette::Outline);
        Circle(cx + side * eyeDx + eyeR * 0.35, eyeY - eyeR * 0.35, eyeR * 0.35);
        Fill(palette::White);
        Ellipse(cx + side * r * 0.5, cy + r * 0.22, r * 0.13, r * 0.08);
        Fill(palette::Pink.WithAlpha(0.7f));
    }
    cairo_new_path(cr_);
    const double smileR = r * (bigSmile ? 0.3 : 0.22);
    cairo_arc(cr_, cx, cy + r * 0.12, smileR, M_PI * 0.15, M_PI * 0.85);
    Stroke(palette::Outline, std::max(2.0, r * 0.06));
}

void Canvas::Clear(eng::Color c) {
    cairo_save(cr_);
    // SOURCE replaces the pixels, alpha included. With the default operator a transparent colour
    // would leave the old drawing in place.
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    SetColor(c);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

eng::Image Canvas::ToImage() const {
    // Cairo must finish pending drawing before its pixels are read directly.
    cairo_surface_flush(surface_);
    eng::Image image(width_, height_, eng::PixelFormat::RGBA32);
    const uint8_t* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        // The surface's top row goes to the image's last row, as image rows start at the bottom.
        uint8_t* out = image.data() + size_t(height_ - 1 - y) * image.stride();
        for (int x = 0; x < width_; ++x) {
            uint32_t p = row[x]; // premultiplied ARGB in native endianness
            uint32_t a = p >> 24;
            // Undoes the premultiplication with rounding: c = 64 at a = 128 gives (16320 + 64) /
            // 128 = 128. Alpha 0 yields 0 and avoids the division.
            auto un = [a](uint32_t c) { return a ? uint8_t((c * 255 + a / 2) / a) : uint8_t(0); };
            out[4 * x + 0] = un((p >> 16) & 0xff);
            out[4 * x + 1] = un((p >> 8) & 0xff);
            out[4 * x + 2] = un(p & 0xff);
            out[4 * x + 3] = uint8_t(a);
        }
    }
    return image;
}

eng::Image ContactSheet(const std::vector<eng::Image>& images, int cellSize, int columns) {
    const int gap = 8;
    // Rounds up: 7 images in 3 columns take 3 rows. columns must be at least 1; with no images the
    // sheet still gets one blank row.
    const int rows = int((images.size() + size_t(columns) - 1) / size_t(columns));
    eng::Image sheet(columns * (cellSize + gap) + gap, std::max(1, rows) * (cellSize + gap) + gap);
    sheet.Fill(eng::Color32::From(palette::Paper));
    for (size_t i = 0; i < images.size(); ++i) {
        eng::Image cell = images[i];
        // An empty image leaves its cell blank, and later images keep their places.
        if (cell.empty()) continue;
        // Only shrinks, keeping the proportions: 400 x 50 in a cell of 100 becomes 100 x 12.
        float scale = std::min(1.0f, float(cellSize) / float(std::max(cell.width(), cell.height())));
        int w = std::max(1, int(cell.width() * scale)), h = std::max(1, int(cell.height() * scale));
        if (w != cell.width() || h != cell.height()) eng::BilinearScale(cell, w, h);
        // Rows count from the bottom, so the first image gets the highest row and appears at the
        // top left.
        const int col = int(i) % columns, row = rows - 1 - int(i) / columns;
        const int ox = gap + col * (cellSize + gap) + (cellSize - w) / 2;
        const int oy = gap + row * (cellSize + gap) + (cellSize - h) / 2;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                eng::Color32 s = cell.GetPixel32(x, y);
                eng::Color32 d = sheet.GetPixel32(ox + x, oy + y);
                auto mix = [&](uint8_t sc, uint8_t dc) { return uint8_t((sc * s.a + dc * (255 - s.a)) / 255); };
                sheet.SetPixel32(ox + x, oy + y, {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), 255});
            }
    }
    return sheet;
}

} // namespace content
