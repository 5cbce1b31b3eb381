// Family "ui_photo_studio": the photo studio's own art under builtin/Scenes/Photo/ (the backdrops, stickers,
// poses and effect icons are items; the effects' particles are "photo_effects"), and preview/ui_mock_photo.png
// (the studio put together from its pieces).
//
//   Backdrop                 1920 x 1080  the stage's own picture (shown until the first backdrop item loads)
//   Stage, Shadow            1000 x 260, 400 x 100  the round platform under the child, the soft shadow at its feet
//   Bar, BarToggle, BarArrow 1900 x 250, 120 x 80, 56 x 40  the bottom bar, its fold tab and the tab's arrow
//   Tab_<Kind>_<Girl|Boy>_Active, _Inactive  120 x 120  the group tabs' icons (Background, PhotoSticker,
//                            PoseAnim, ParticleEffect), in colour / faded, with the child's colour
//   CellBackground, CellBackgroundChosen  308 x 212  a backdrop cell, plain / chosen
//   ToolBar                  220 x 540  the sticker tool bar's panel
//   Tool_ScaleUp, Tool_ScaleDown, Tool_RotateLeft, Tool_RotateRight, Tool_Layer, Tool_Delete  120 x 120
//   Capture, Accept, Cancel  200 x 200, 170 x 170, 170 x 170  the camera button and the preview's buttons
//   PreviewFrame             1040 x 800  the preview's frame with a clear 920 x 680 window in the middle
//   Flash                    16 x 16  white (the flash after a capture)
#include <cmath>
#include <string>
#include <vector>

#include "content/core/content_writer.h"
#include "content/core/family.h"
#include "content/families/ui/scene_art.h"
#include "content/families/ui/ui_icons.h"

namespace content::ui {
namespace {

namespace pal = content::palette;

constexpr Color kWall = {0.93f, 0.88f, 0.99f, 1};
constexpr Color kGirlTint = pal::Pink;
constexpr Color kBoyTint = pal::Sky;

eng::Image Backdrop() {
    Canvas c(kBackdropWidth, kBackdropHeight);
    cairo_t* cr = c.cr();
    const double floor = 830;
    StripedWall(cr, 0, 0, kBackdropWidth, floor, kWall, 64);
    WoodFloor(cr, floor, kBackdropWidth, kBackdropHeight, Mix(pal::Violet, pal::Cream, 0.7f));
    // Curtains at the sides, two spotlights on the middle, bunting along the top.
    for (double x : {0.0, 1640.0}) {
        RoundRect(cr, x, -30, 280, floor + 40, 60);
        PathShadow(cr, 8, 8, 0.2);
        FillStroke(cr, Mix(pal::Pink, pal::Violet, 0.35f));
        for (int fold = 1; fold < 4; ++fold) {
            cairo_new_path(cr);
            cairo_move_to(cr, x + fold * 70, 10);
            cairo_line_to(cr, x + fold * 70, floor - 20);
            Stroke(cr, 4, Mix(pal::Pink, pal::Outline, 0.35f));
        }
    }
    LightBeam(cr, 620, 60, 860, 420, 0, floor + 120, 0.35);
    LightBeam(cr, 1300, 60, 1060, 420, 0, floor + 120, 0.35);
    Bunting(cr, 300, 40, 1620, 40, 50, 11, 2);
    for (int i = 0; i < 7; ++i) {
        Star(cr, 420 + i * 180, 200 + (i % 2) * 60, 18 + (i % 3) * 4, 0.2 * i);
        FillStroke(cr, pal::Cycle[(i * 5) % 12], 4);
    }
    return c.ToImage();
}

eng::Image StagePlatform() {
    Canvas c(1000, 260);
    cairo_t* cr = c.cr();
    auto ellipse = [cr](double cx, double cy, double rx, double ry) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
    };
    // The front band, then the top face with its rim and a light stripe.
    RoundRect(cr, 20, 70, 960, 150, 70);
    FillStroke(cr, Mix(pal::Pink, pal::Violet, 0.3f));
    ellipse(500, 100, 480, 80);
    FillStroke(cr, pal::Cream);
    ellipse(500, 100, 420, 58);
    Stroke(cr, 5, Mix(pal::Pink, pal::White, 0.3f));
    for (int i = 0; i < 9; ++i) {
        Disc(cr, 90 + i * 102.5, 180, 10);
        FillStroke(cr, pal::Sun, 3);
    }
    return c.ToImage();
}

eng::Image SoftShadow() {
    Canvas c(400, 100);
    FloorShadow(c.cr(), 200, 50, 190, 45, 0.45);
    return c.ToImage();
}

eng::Image Bar() {
    Canvas c(1900, 250);
    cairo_t* cr = c.cr();
    RoundRect(cr, 8, 10, 1884, 260, 44);
    PathShadow(cr, -4, 8, 0.2);
    FillStroke(cr, pal::Cream);
    RoundRect(cr, 36, 30, 1828, 220, 30);
    FillStroke(cr, pal::Paper, 4);
    return c.ToImage();
}

eng::Image BarToggle() {
    Canvas c(120, 80);
    cairo_t* cr = c.cr();
    RoundRect(cr, 4, 4, 112, 110, 30);
    FillStroke(cr, pal::Orange);
    return c.ToImage();
}

eng::Image BarArrow() {
    Canvas c(56, 40);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 8);
    cairo_line_to(cr, 28, 30);
    cairo_line_to(cr, 48, 8);
    Stroke(cr, 10, pal::White);
    return c.ToImage();
}

/// The four group symbols in a 120-pixel box, `tint` the child's colour.
void TabSymbol(cairo_t* cr, int group, Color tint, bool boy) {
    switch (group) {
    case 0: { // a framed picture: hills under a sun
        RoundRect(cr, 14, 24, 92, 74, 12);
        FillStroke(cr, Mix(pal::Sky, pal::White, 0.4f), 5);
        cairo_new_path(cr);
        cairo_move_to(cr, 18, 90);
        cairo_curve_to(cr, 40, 56, 60, 56, 80, 78);
        cairo_curve_to(cr, 90, 66, 98, 66, 102, 72);
        cairo_line_to(cr, 102, 94);
        cairo_line_to(cr, 18, 94);
        cairo_close_path(cr);
        FillStroke(cr, pal::Lime, 4);
        Disc(cr, 82, 44, 11);
        FillStroke(cr, pal::Sun, 4);
        RoundRect(cr, 14, 24, 92, 74, 12);
        Stroke(cr, 7, tint);
        break;
    }
    case 1: // a star sticker with a peeled corner
        RoundRect(cr, 18, 18, 84, 84, 18);
        FillStroke(cr, pal::White, 5);
        Star(cr, 60, 62, 30, 0);
        FillStroke(cr, tint, 4);
        cairo_new_path(cr);
        cairo_move_to(cr, 76, 102);
        cairo_line_to(cr, 102, 76);
        cairo_line_to(cr, 80, 80);
        cairo_close_path(cr);
        FillStroke(cr, Mix(pal::Grey, pal::White, 0.5f), 4);
        break;
    case 2: // the child striking a pose, arms up
        cairo_new_path(cr);
        cairo_move_to(cr, 30, 30);
        cairo_line_to(cr, 60, 62);
        cairo_line_to(cr, 90, 30);
        Stroke(cr, 10, pal::Outline);
        cairo_new_path(cr);
        cairo_move_to(cr, 46, 100);
        cairo_line_to(cr, 60, 70);
        cairo_line_to(cr, 74, 100);
        Stroke(cr, 10, pal::Outline);
        if (boy) {
            RoundRect(cr, 44, 54, 32, 34, 8);
        } else {
            cairo_new_path(cr);
            cairo_move_to(cr, 48, 54);
            cairo_line_to(cr, 72, 54);
            cairo_line_to(cr, 82, 90);
            cairo_line_to(cr, 38, 90);
            cairo_close_path(cr);
        }
        FillStroke(cr, tint, 4);
        Disc(cr, 60, 34, 16);
        FillStroke(cr, Mix(pal::Orange, pal::White, 0.6f), 4);
        break;
    default: // a wand with sparkles
        cairo_new_path(cr);
        cairo_move_to(cr, 26, 96);
        cairo_line_to(cr, 70, 52);
        Stroke(cr, 12, pal::Outline);
        Star(cr, 76, 44, 22, 0.3);
        FillStroke(cr, pal::Sun, 4);
        for (auto [x, y, r] :
             {std::tuple{36.0, 36.0, 8.0}, std::tuple{98.0, 80.0, 9.0}, std::tuple{102.0, 24.0, 6.0}}) {
            Star(cr, x, y, r, 0);
            FillStroke(cr, tint, 3);
        }
        break;
    }
}

eng::Image TabIcon(int group, bool boy, bool active) {
    Canvas c(120, 120);
    cairo_t* cr = c.cr();
    cairo_push_group(cr);
    TabSymbol(cr, group, boy ? kBoyTint : kGirlTint, boy);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, active ? 1.0 : 0.55);
    return c.ToImage();
}

eng::Image BackgroundCell(bool chosen) {
    Canvas c(308, 212);
    cairo_t* cr = c.cr();
    RoundRect(cr, 6, 6, 296, 200, 26);
    const Color face = chosen ? Mix(pal::Sun, pal::White, 0.45f) : pal::Paper;
    FillStroke(cr, face, chosen ? 10 : 5);
    if (chosen) {
        RoundRect(cr, 6, 6, 296, 200, 26);
        Stroke(cr, 8, pal::Orange);
    }
    return c.ToImage();
}

eng::Image ToolBarPanel() {
    Canvas c(220, 540);
    cairo_t* cr = c.cr();
    RoundRect(cr, 8, 8, 204, 524, 40);
    PathShadow(cr, 8, 8, 0.25);
    FillStroke(cr, pal::Cream);
    RoundRect(cr, 24, 24, 172, 492, 28);
    FillStroke(cr, pal::Paper, 4);
    return c.ToImage();
}

/// A camera: body, lens and the shutter button, in the icon space (radius 100).
void CameraSymbol(cairo_t* cr) {
    RoundRect(cr, -58, -30, 116, 78, 16);
    cairo_fill(cr);
    RoundRect(cr, -26, -46, 44, 22, 8);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 10, 26, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 10, 16, 0, 2 * kPi);
    cairo_fill(cr);
}

eng::Image PreviewFrame() {
    Canvas c(1040, 800);
    cairo_t* cr = c.cr();
    RoundRect(cr, 10, 10, 1020, 780, 60);
    PathShadow(cr, 10, 10, 0.3);
    FillStroke(cr, Mix(pal::Pink, pal::Cream, 0.5f));
    RoundRect(cr, 36, 36, 968, 728, 40);
    FillStroke(cr, pal::Cream, 4);
    for (int i = 0; i < 4; ++i) {
        const double x = i % 2 ? 990 : 50, y = i < 2 ? 50 : 750;
        Heart(cr, x, y, 16);
        FillStroke(cr, pal::Coral, 4);
    }
    // The window the photo shows through, with its outline just outside it.
    RoundRect(cr, 56, 56, 928, 688, 18);
    Stroke(cr, 8, pal::Outline);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, 60, 60, 920, 680);
    cairo_fill(cr);
    cairo_restore(cr);
    return c.ToImage();
}

eng::Image Flash() {
    Canvas c(16, 16);
    c.Clear(pal::White);
    return c.ToImage();
}

std::vector<ScenePicture> PhotoPictures() {
    std::vector<ScenePicture> out;
    const std::string dir = "Scenes/Photo/";
    out.push_back({dir + "Backdrop", Backdrop()});
    out.push_back({dir + "Stage", StagePlatform()});
    out.push_back({dir + "Shadow", SoftShadow()});
    out.push_back({dir + "Bar", Bar()});
    out.push_back({dir + "BarToggle", BarToggle()});
    out.push_back({dir + "BarArrow", BarArrow()});
    const char* kinds[] = {"Background", "PhotoSticker", "PoseAnim", "ParticleEffect"};
    for (int group = 0; group < 4; ++group)
        for (bool boy : {false, true})
            for (bool active : {true, false})
                out.push_back(
                    {dir + "Tab_" + kinds[group] + (boy ? "_Boy" : "_Girl") + (active ? "_Active" : "_Inactive"),
                     TabIcon(group, boy, active)});
    out.push_back({dir + "CellBackground", BackgroundCell(false)});
    out.push_back({dir + "CellBackgroundChosen", BackgroundCell(true)});
    out.push_back({dir + "ToolBar", ToolBarPanel()});
    for (const char* tool : {"ScaleUp", "ScaleDown", "RotateLeft", "RotateRight", "Layer", "Delete"}) {
        const IconSpec& icon = Icon(tool);
        out.push_back({dir + "Tool_" + tool, RoundButton(120, icon.face, icon.symbol)});
    }
    out.push_back({dir + "Capture", RoundButton(200, pal::Sky, CameraSymbol)});
    out.push_back({dir + "Accept", RoundButton(170, Icon("Accept").face, Icon("Accept").symbol)});
    out.push_back({dir + "Cancel", RoundButton(170, Icon("Close").face, Icon("Close").symbol)});
    out.push_back({dir + "PreviewFrame", PreviewFrame()});
    out.push_back({dir + "Flash", Flash()});
    return out;
}

const eng::Image& Find(const std::vector<ScenePicture>& pictures, const std::string& name) {
    for (const ScenePicture& p : pictures)
        if (p.path == "Scenes/Photo/" + name) return p.image;
    return pictures.front().image;
}

/// The studio as the player sees it: backdrop, platform, the bar with its tabs, the tool bar and buttons.
eng::Image MockStudio(const std::vector<ScenePicture>& pictures) {
    Canvas c(kBackdropWidth, kBackdropHeight);
    cairo_t* cr = c.cr();
    PaintImage(cr, Find(pictures, "Backdrop"), 0, 0);
    PaintImage(cr, Find(pictures, "Stage"), 460, 780);
    PaintImage(cr, Find(pictures, "Shadow"), 760, 880);
    PaintImage(cr, Find(pictures, "Bar"), 10, 830);
    for (int group = 0; group < 4; ++group) {
        PaintImage(cr, TabIcon(group, false, group == 0), 250 + group * 172, 740, 0.8);
    }
    PaintImage(cr, Find(pictures, "ToolBar"), 1485, 270);
    PaintImage(cr, Find(pictures, "Capture"), 1715, 390, 0.9);
    return c.ToImage();
}

void Generate(ContentWriter& out) {
    const std::vector<ScenePicture> pictures = PhotoPictures();
    std::vector<std::pair<std::string, const eng::Image*>> files;
    for (const ScenePicture& p : pictures)
        files.push_back({p.path, &p.image});
    WriteBuiltinPngs(out, files);
    WriteQuickPreview(out, "ui_mock_photo", MockStudio(pictures));
}

} // namespace

TAILOR_FAMILY("ui_photo_studio", Generate);

} // namespace content::ui
