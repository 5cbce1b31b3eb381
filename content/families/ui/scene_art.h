#pragma once
// Scene art of the first scenes (family "ui_scenes", scenes.cpp): the backdrops, the title, the choosing
// scenes' stage, cards and buttons. scenes_home.cpp draws the loading and home scenes, scenes_choose_char.cpp
// and scenes_choose_model.cpp the two choosing scenes; scene_room.cpp holds the pen and the room pieces they
// share (walls, floors, bunting, windows, shelves), all in pixels with y down on a 1920 x 1080 backdrop.
#include <string>
#include <vector>

#include <cairo.h>

#include "content/families/ui/ui_style.h"

namespace content::ui {

struct ScenePicture {
    std::string path; ///< under builtin/, without ".png"
    eng::Image image;
    /// Drawn only for the preview sheets (not written under builtin/).
    bool previewOnly = false;
};

inline constexpr int kBackdropWidth = 1920, kBackdropHeight = 1080;

/// Scenes/Loading/Backdrop, Scenes/Home/Backdrop, Scenes/Home/Title.
std::vector<ScenePicture> HomeScenePictures();
/// Scenes/ChooseChar/... (and, for the previews, a child standing as the choose-model scene shows it).
std::vector<ScenePicture> ChooseCharPictures();
/// Scenes/ChooseModel/...
std::vector<ScenePicture> ChooseModelPictures();
/// Scenes/WardRobe/...
std::vector<ScenePicture> WardRobePictures();
/// Scenes/Gallery/...
std::vector<ScenePicture> GalleryPictures();

// ---- the pen (scene_room.cpp): paths in pixels, y down ----

/// Strokes the current path (and clears it).
void Stroke(cairo_t* cr, double width = kLine, Color c = palette::Outline);
/// Fills the current path and strokes its outline.
void FillStroke(cairo_t* cr, Color fill, double width = kLine);
/// Starts a new path: a circle.
void Disc(cairo_t* cr, double x, double y, double r);
/// Starts a new path: a five-pointed star of outer radius r, turned by `angle`.
void Star(cairo_t* cr, double x, double y, double r, double angle = 0);
/// Starts a new path: a heart about 2 s wide centred on (x, y).
void Heart(cairo_t* cr, double x, double y, double s);
/// Paints inside the current path (kept) a vertical fade of `c` from alpha a0 at y `from` to a1 at `to`.
void Gradient(cairo_t* cr, Color c, double from, double to, double a0, double a1);
/// The house shade: `fill`'s shade colour fading in over the lower part of the current path (kept).
void LowerShade(cairo_t* cr, Color fill, double from, double to, double alpha = 1);

// ---- room pieces (scene_room.cpp) ----

/// A small deterministic random sequence for scattering decorations.
class Scatter {
public:
    explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    /// Uniform in [lo, hi).
    double Next(double lo = 0, double hi = 1);

private:
    uint32_t state_ = 1;
};

/// Fills the rectangle with a wall colour and vertical stripes `stripe` wide in a lighter tone, with small
/// dots down the light stripes.
void StripedWall(cairo_t* cr, double x, double y, double w, double h, Color base, double stripe);
/// A wooden floor from `top` to the bottom of a w x h picture: planks, a skirting board along the top.
void WoodFloor(cairo_t* cr, double top, double w, double h, Color wood);
/// A string of triangular flags hanging from (x0, y0) to (x1, y1) with the given sag.
void Bunting(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int flags, int colourOffset);
/// A soft vertical light from the top, a trapezoid fading downwards.
void LightBeam(cairo_t* cr, double topX, double topWidth, double bottomX, double bottomWidth, double top, double bottom,
               double alpha);
/// A window with a rounded top, sky, a cloud or two and curtains tied at the sides.
void ArchWindow(cairo_t* cr, double x, double y, double w, double h, Color curtain);
/// A roll of cloth seen from its end (a circle with a spiral), radius r.
void ClothRoll(cairo_t* cr, double cx, double cy, double r, Color cloth);
/// A spool of thread standing on its end, h tall.
void Spool(cairo_t* cr, double cx, double bottom, double h, Color thread);
/// A sewing button (a disc with four holes).
void SewingButton(cairo_t* cr, double cx, double cy, double r, Color c);
/// A wooden shelf board from x0 to x1 at y.
void Shelf(cairo_t* cr, double x0, double x1, double y);
/// A soft shadow ellipse on the floor.
void FloorShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);
/// A yarn ball of radius r.
void YarnBall(cairo_t* cr, double cx, double cy, double r, Color c);

} // namespace content::ui
