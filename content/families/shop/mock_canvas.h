#pragma once
// MockCanvas: composes a scene's pictures and rigs at their layout places into one preview picture, for a
// person to check how a scene looks before the game builds it. World units, y up; pictures are placed by
// their pivot (at 100 pixels per unit, the sprites' density) and may be scaled, mirrored and turned; rigs
// are posed on the CPU (SkeletonPreview) at an object position and scale with 100 rig units per world unit.
//
//     MockCanvas mock({-10.67, -6, 10.67, 6}, 80);
//     mock.Picture(floorImage, {0.5, 0.5}, 0, 0);
//     mock.Rig(pose, pictures, -8, -1.2, 0.32);
//     out.WritePreview("shop_mock", mock.Image());
#include <map>

#include <cairo.h>

#include "content/core/canvas.h"
#include "content/core/skeleton_preview.h"
#include "content/families/shop/scene_painter.h"
#include "engine/base/math.h"

namespace content::scene_art {

class MockCanvas {
public:
    MockCanvas(const Box& view, double pixelsPerUnit);
    ~MockCanvas();
    MockCanvas(const MockCanvas&) = delete;
    MockCanvas& operator=(const MockCanvas&) = delete;

    cairo_t* cr() const { return canvas_.cr(); }
    /// A picture drawn at `pixelsPerUnit` pixels per unit with its pivot at (x, y), scaled and turned
    /// (degrees, counter-clockwise) about the pivot.
    void Picture(const eng::Image& image, eng::Vec2 pivot, double x, double y, double scaleX = 1, double scaleY = 1,
                 double rotation = 0, double pixelsPerUnit = 100, double alpha = 1);
    /// A rig in its current pose at (x, y) with object scale (scaleX may be negative to mirror).
    void Rig(const SkeletonPreview& pose, const PictureSet& pictures, double x, double y, double scaleX, double scaleY);
    /// An outline (and optional fill) of a polygon in world units.
    void Outline(const std::vector<eng::Vec2>& points, eng::Color stroke, double px, eng::Color fill = {0, 0, 0, 0});
    void Dot(double x, double y, double radiusPx, eng::Color c);
    void Rect(double x0, double y0, double x1, double y1, eng::Color stroke, double px);
    /// Canvas pixels of a world point.
    std::pair<double, double> ToPixels(double x, double y) const;

    eng::Image Image() const { return canvas_.ToImage(); }

private:
    /// The picture as a cairo surface, made once per picture (pictures must outlive the canvas).
    cairo_surface_t* SurfaceOf(const eng::Image& image);

    Box view_;
    double ppu_ = 100;
    Canvas canvas_;
    std::map<const void*, cairo_surface_t*> surfaces_;
};

} // namespace content::scene_art
