/*
 * Composes finished pictures, posed rigs and simple guide shapes on one cairo canvas at world
 * positions. Points pass through ToPixels, which turns y-up world units into y-down pixels, and
 * each call paints over the earlier ones, so backgrounds go first. Pictures are converted to cairo
 * surfaces on first use and kept in a map until the destructor frees them.
 */
#include "content/families/shop/mock_canvas.h"

#include <cmath>

namespace content::scene_art {

// The cache key is the address of the pixels, so an image must stay alive and unchanged while the
// canvas is in use: new pixels at an old address would show the old picture. The map owns the
// surface; callers must not destroy it.
cairo_surface_t* MockCanvas::SurfaceOf(const eng::Image& image) {
    auto it = surfaces_.find(image.data());
    if (it != surfaces_.end()) return it->second;
    // Premultiplied ARGB rows from the top, from straight RGBA rows from the bottom.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width(), image.height());
    // Cairo requires a flush before its pixels are written directly and mark_dirty afterwards.
    cairo_surface_flush(s);
    uint8_t* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const uint8_t* pixels = image.data();
    const size_t rowBytes = image.stride();
    for (int y = 0; y < image.height(); ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        const uint8_t* in = pixels + size_t(image.height() - 1 - y) * rowBytes;
        for (int x = 0; x < image.width(); ++x, in += 4) {
            const uint32_t a = in[3];
            // Multiplies by alpha with rounding, as cairo expects: 200 at alpha 128 gives 25727 /
            // 255 = 100, and alpha 255 leaves a value as it is.
            auto pm = [a](uint32_t v) { return (v * a + 127) / 255; };
            row[x] = (a << 24) | (pm(in[0]) << 16) | (pm(in[1]) << 8) | pm(in[2]);
        }
    }
    cairo_surface_mark_dirty(s);
    surfaces_[image.data()] = s;
    return s;
}

MockCanvas::MockCanvas(const Box& view, double pixelsPerUnit)
    : view_(view), ppu_(pixelsPerUnit),
      canvas_(int(std::lround(view.width() * pixelsPerUnit)), int(std::lround(view.height() * pixelsPerUnit))) {
    canvas_.Clear(palette::Paper);
}

MockCanvas::~MockCanvas() {
    for (auto& [key, s] : surfaces_)
        cairo_surface_destroy(s);
}

std::pair<double, double> MockCanvas::ToPixels(double x, double y) const {
    return {(x - view_.x0) * ppu_, (view_.y1 - y) * ppu_};
}

void MockCanvas::Picture(const eng::Image& image, eng::Vec2 pivot, double x, double y, double scaleX, double scaleY,
                         double rotation, double pixelsPerUnit, double alpha) {
    // An empty picture or one in another pixel format is skipped without an error.
    if (image.empty() || image.format() != eng::PixelFormat::RGBA32) return;
    cairo_t* c = cr();
    cairo_surface_t* s = SurfaceOf(image);
    cairo_save(c);
    auto [px, py] = ToPixels(x, y);
    cairo_translate(c, px, py);
    // Cairo's positive angles turn clockwise on a y-down canvas, hence the minus.
    cairo_rotate(c, -rotation * kPi / 180);
    const double k = ppu_ / pixelsPerUnit;
    cairo_scale(c, k * scaleX, k * scaleY);
    // The pivot is a fraction measured from the bottom left, while the surface's rows start at the
    // top, so y uses 1 - pivot.y.
    cairo_translate(c, -pivot.x * image.width(), -(1 - pivot.y) * image.height());
    cairo_set_source_surface(c, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(c), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(c, alpha);
    cairo_restore(c);
}

void MockCanvas::Rig(const SkeletonPreview& pose, const PictureSet& pictures, double x, double y, double scaleX,
                     double scaleY) {
    spine::Transform view;
    auto [px, py] = ToPixels(x, y);
    // 0.01 stands for 100 rig units per world unit, and the negative d flips y. Scale 0.32 at 80
    // pixels per unit gives 0.256 pixels per rig unit.
    view.a = scaleX * 0.01 * ppu_, view.d = -scaleY * 0.01 * ppu_;
    view.x0 = px, view.y0 = py;
    cairo_save(cr());
    pose.Draw(cr(), pictures, view);
    cairo_restore(cr());
    cairo_identity_matrix(cr());
}

void MockCanvas::Outline(const std::vector<eng::Vec2>& points, eng::Color stroke, double px, eng::Color fill) {
    cairo_t* c = cr();
    cairo_new_path(c);
    for (size_t i = 0; i < points.size(); ++i) {
        auto [qx, qy] = ToPixels(points[i].x, points[i].y);
        (i ? cairo_line_to(c, qx, qy) : cairo_move_to(c, qx, qy));
    }
    cairo_close_path(c);
    // The default fill has alpha 0 and is skipped; otherwise the fill goes first so that the
    // stroke stays whole on top.
    if (fill.a > 0) {
        cairo_set_source_rgba(c, fill.r, fill.g, fill.b, fill.a);
        cairo_fill_preserve(c);
    }
    cairo_set_source_rgba(c, stroke.r, stroke.g, stroke.b, stroke.a);
    cairo_set_line_width(c, px);
    cairo_stroke(c);
}

void MockCanvas::Dot(double x, double y, double radiusPx, eng::Color col) {
    auto [px, py] = ToPixels(x, y);
    cairo_new_path(cr());
    cairo_arc(cr(), px, py, radiusPx, 0, 2 * kPi);
    cairo_set_source_rgba(cr(), col.r, col.g, col.b, col.a);
    cairo_fill_preserve(cr());
    cairo_set_source_rgba(cr(), 0.24, 0.16, 0.13, 1);
    cairo_set_line_width(cr(), 2);
    cairo_stroke(cr());
}

void MockCanvas::Rect(double x0, double y0, double x1, double y1, eng::Color stroke, double px) {
    Outline({{float(x0), float(y0)}, {float(x1), float(y0)}, {float(x1), float(y1)}, {float(x0), float(y1)}}, stroke,
            px);
}

} // namespace content::scene_art
