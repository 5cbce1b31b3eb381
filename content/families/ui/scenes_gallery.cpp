// The gallery's art: Scenes/Gallery/Backdrop (1920 x 1080, a bright picture room: a gallery wall with little
// framed pictures and a garland, a wooden floor), Board (880 x 690, the easel board behind the large view),
// DefaultFrame (1040 x 800, the plain frame of a photo without one: a white mat with a thin wooden rim,
// clear in the middle where the photo shows, its window 880 x 640 so it covers the photo's edges), Panel
// (680 x 860, the board the photo grid and the frame list lie on), Cell and CellChosen (304 x 232, a
// thumbnail's mount), the tabs TabPhotos / TabPhotosOn and TabFrames / TabFramesOn (220 x 130), and the
// round buttons Save, Share, Delete (170) and Back, BackHome (170).
#include "content/families/ui/scene_art.h"
#include "content/families/ui/ui_icons.h"

namespace content::ui {
namespace {

namespace pal = content::palette;

/// A small framed picture on the wall: a coloured rim, a pale sky, a hill and a sun.
void WallPicture(cairo_t* cr, double x, double y, double w, double h, Color rim, int motif) {
    RoundRect(cr, x, y, w, h, 14);
    PathShadow(cr, 6, 6, 0.22);
    FillStroke(cr, rim);
    RoundRect(cr, x + 16, y + 16, w - 32, h - 32, 8);
    FillStroke(cr, Mix(pal::Sky, pal::White, 0.55f), 4);
    cairo_new_path(cr);
    cairo_move_to(cr, x + 16, y + h - 30);
    cairo_curve_to(cr, x + w * 0.35, y + h * 0.45, x + w * 0.6, y + h * 0.55, x + w - 16, y + h - 40);
    cairo_line_to(cr, x + w - 16, y + h - 16);
    cairo_line_to(cr, x + 16, y + h - 16);
    cairo_close_path(cr);
    FillStroke(cr, motif % 2 ? pal::Lime : Mix(pal::Green, pal::Lime, 0.5f), 4);
    if (motif % 3 == 0)
        Star(cr, x + w * 0.7, y + h * 0.32, w * 0.09);
    else if (motif % 3 == 1)
        Heart(cr, x + w * 0.68, y + h * 0.34, w * 0.07);
    else
        Disc(cr, x + w * 0.7, y + h * 0.32, w * 0.08);
    FillStroke(cr, motif % 3 == 1 ? pal::Rose : pal::Sun, 4);
}

eng::Image GalleryBackdrop() {
    Canvas c(kBackdropWidth, kBackdropHeight);
    cairo_t* cr = c.cr();
    const double floor = 930;
    StripedWall(cr, 0, 0, kBackdropWidth, floor, Mix(pal::Sky, pal::White, 0.72f), 64);
    WoodFloor(cr, floor, kBackdropWidth, kBackdropHeight, Mix(pal::Brown, pal::Cream, 0.45f));
    Bunting(cr, 40, 36, 1880, 36, 46, 16, 2);
    // Little pictures along the wall, where the large view and the panel leave room.
    const struct {
        double x, y, w, h;
        int colour;
    } pictures[] = {{30, 250, 150, 120, 0}, {40, 430, 130, 170, 3}, {30, 660, 150, 120, 8}, {1060, 120, 130, 100, 6}};
    for (int i = 0; i < 4; ++i) {
        const auto& p = pictures[i];
        WallPicture(cr, p.x, p.y, p.w, p.h, pal::Cycle[size_t(p.colour)], i);
    }
    // A potted plant on the floor in the corner.
    RoundRect(cr, 1830, 870, 70, 90, 14);
    FillStroke(cr, pal::Coral);
    for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 1865, 870);
        cairo_rotate(cr, -0.9 + i * 0.45);
        cairo_scale(cr, 20, 62);
        cairo_new_path(cr);
        cairo_arc(cr, 0, -1, 1, 0, 2 * kPi);
        cairo_restore(cr);
        FillStroke(cr, pal::Green, 4);
    }
    return c.ToImage();
}

/// The easel board behind the large view.
eng::Image Board() {
    Canvas c(880, 690);
    cairo_t* cr = c.cr();
    RoundRect(cr, 10, 10, 860, 670, 40);
    PathShadow(cr, 10, 8, 0.3);
    FillStroke(cr, Mix(pal::Brown, pal::Orange, 0.3f), 8);
    RoundRect(cr, 30, 30, 820, 630, 26);
    SetColor(cr, Mix(pal::Cream, pal::Brown, 0.12f));
    cairo_fill_preserve(cr);
    LowerShade(cr, Mix(pal::Cream, pal::Brown, 0.12f), 380, 660, 0.5);
    Stroke(cr, 4, Mix(pal::Brown, pal::Outline, 0.4f));
    return c.ToImage();
}

/// The plain frame: a white mat with a thin wooden rim and a clear window.
eng::Image DefaultFrame() {
    Canvas c(1040, 800);
    cairo_t* cr = c.cr();
    RoundRect(cr, 8, 8, 1024, 784, 30);
    PathShadow(cr, 6, 6, 0.2);
    FillStroke(cr, Mix(pal::Brown, pal::Orange, 0.35f));
    RoundRect(cr, 30, 30, 980, 740, 20);
    SetColor(cr, pal::Paper);
    cairo_fill_preserve(cr);
    Stroke(cr, 4, Mix(pal::Brown, pal::Outline, 0.4f));
    // The window: cleared, then its edge drawn.
    RoundRect(cr, 80, 80, 880, 640, 12);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill_preserve(cr);
    cairo_restore(cr);
    Stroke(cr, 5);
    return c.ToImage();
}

eng::Image Panel() {
    Canvas c(680, 860);
    cairo_t* cr = c.cr();
    RoundRect(cr, 10, 10, 660, 840, 48);
    PathShadow(cr, 10, 8, 0.28);
    FillStroke(cr, Mix(pal::Teal, pal::White, 0.35f), 8);
    RoundRect(cr, 26, 26, 628, 808, 34);
    FillStroke(cr, pal::Paper, 4);
    return c.ToImage();
}

eng::Image Cell(bool chosen) {
    Canvas c(304, 232);
    cairo_t* cr = c.cr();
    RoundRect(cr, 6, 6, 292, 220, 24);
    const Color face = chosen ? Mix(pal::Sun, pal::White, 0.45f) : Mix(pal::Sky, pal::White, 0.7f);
    SetColor(cr, face);
    cairo_fill_preserve(cr);
    Gradient(cr, pal::Shade(face), 120, 226, 0, 0.5);
    Stroke(cr, chosen ? 9 : 5, chosen ? pal::Orange : Mix(pal::Teal, pal::White, 0.3f));
    return c.ToImage();
}

/// A tab: a rounded card with a symbol (a photo, or a frame), brighter when its group shows.
eng::Image Tab(bool frames, bool active) {
    Canvas c(220, 130);
    cairo_t* cr = c.cr();
    const Color face = active ? pal::Sun : Mix(pal::Sun, pal::White, 0.6f);
    RoundRect(cr, 8, 8, 204, 114, 30);
    PathShadow(cr, 6, 4, active ? 0.3 : 0.15);
    FillStroke(cr, face, active ? 7 : 5);
    if (frames) {
        RoundRect(cr, 60, 28, 100, 74, 10);
        FillStroke(cr, pal::Coral, 5);
        RoundRect(cr, 78, 44, 64, 42, 6);
        FillStroke(cr, Mix(pal::Sky, pal::White, 0.4f), 4);
    } else {
        RoundRect(cr, 60, 28, 100, 74, 8);
        FillStroke(cr, Mix(pal::Sky, pal::White, 0.4f), 5);
        cairo_new_path(cr);
        cairo_move_to(cr, 62, 98);
        cairo_line_to(cr, 95, 62);
        cairo_line_to(cr, 118, 84);
        cairo_line_to(cr, 132, 72);
        cairo_line_to(cr, 158, 98);
        cairo_close_path(cr);
        FillStroke(cr, pal::Green, 4);
        Disc(cr, 136, 48, 10);
        FillStroke(cr, pal::Sun, 4);
    }
    return c.ToImage();
}

/// The save symbol: an arrow down into a tray.
void SaveSymbol(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -14, -58);
    cairo_line_to(cr, 14, -58);
    cairo_line_to(cr, 14, -6);
    cairo_line_to(cr, 36, -6);
    cairo_line_to(cr, 0, 30);
    cairo_line_to(cr, -36, -6);
    cairo_line_to(cr, -14, -6);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -56, 20);
    cairo_line_to(cr, -56, 54);
    cairo_line_to(cr, 56, 54);
    cairo_line_to(cr, 56, 20);
    cairo_set_line_width(cr, 16);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

} // namespace

std::vector<ScenePicture> GalleryPictures() {
    std::vector<ScenePicture> out;
    out.push_back({"Scenes/Gallery/Backdrop", GalleryBackdrop()});
    out.push_back({"Scenes/Gallery/Board", Board()});
    out.push_back({"Scenes/Gallery/DefaultFrame", DefaultFrame()});
    out.push_back({"Scenes/Gallery/Panel", Panel()});
    out.push_back({"Scenes/Gallery/Cell", Cell(false)});
    out.push_back({"Scenes/Gallery/CellChosen", Cell(true)});
    for (bool frames : {false, true})
        for (bool active : {false, true})
            out.push_back({std::string("Scenes/Gallery/") + (frames ? "TabFrames" : "TabPhotos") + (active ? "On" : ""),
                           Tab(frames, active)});
    out.push_back({"Scenes/Gallery/Save", RoundButton(170, pal::Green, SaveSymbol)});
    for (const char* name : {"Share", "Delete", "Back"}) {
        const IconSpec& icon = Icon(name);
        out.push_back({std::string("Scenes/Gallery/") + name, RoundButton(170, icon.face, icon.symbol)});
    }
    const IconSpec& home = Icon("Home");
    out.push_back({"Scenes/Gallery/BackHome", RoundButton(170, home.face, home.symbol)});
    return out;
}

} // namespace content::ui
