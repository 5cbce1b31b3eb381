// The wardrobe scene's art: Scenes/WardRobe/Backdrop (1920 x 1080, a dressing room: an open wardrobe with
// hanging clothes on the left, a rug under the child at x 640), Cell and CellChosen (172 x 172, the list's
// cells), Bin (200 x 200, the bin the player drags a garment to), ConfirmPanel (760 x 620, the delete
// confirmation's card), CivilOn / CivilOff (170 x 170, the shirt tucked in and worn over), Placeholder
// (150 x 150, the picture of a garment whose icon cannot be read) and the fit panel's pieces: FitButton
// (150 x 150, a tape measure), FitPanel (470 x 700, the card), FitShirt / FitLeftLeg / FitRightLeg (100 x
// 100, the rows' pictures), SliderTrack (190 x 40), SliderFill (190 x 40), SliderHandle (48 x 66), Field
// (110 x 64, a number's box) and Stop (120 x 120).
#include <algorithm>
#include <cmath>

#include "content/families/ui/scene_art.h"
#include "content/families/ui/ui_icons.h"

namespace content::ui {
namespace {

namespace pal = content::palette;

eng::Image WardRobeBackdrop() {
    Canvas c(kBackdropWidth, kBackdropHeight);
    cairo_t* cr = c.cr();
    const double floor = 900;
    StripedWall(cr, 0, 0, kBackdropWidth, floor, Mix(pal::Violet, pal::White, 0.78f), 56);
    WoodFloor(cr, floor, kBackdropWidth, kBackdropHeight, Mix(pal::Brown, pal::Cream, 0.5f));
    // The open wardrobe on the left: its body, the two doors swung open, a rail of clothes.
    const Color wood = Mix(pal::Brown, pal::Orange, 0.35f);
    RoundRect(cr, 60, 150, 360, 760, 26);
    PathShadow(cr, 10, 8, 0.25);
    FillStroke(cr, wood);
    RoundRect(cr, 88, 180, 304, 700, 16);
    FillStroke(cr, Mix(wood, pal::Outline, 0.35f));
    for (double x : {14.0, 420.0}) {
        RoundRect(cr, x, 160, 46, 740, 18);
        FillStroke(cr, Mix(wood, pal::White, 0.15f));
        Disc(cr, x == 14.0 ? x + 34 : x + 12, 520, 8);
        FillStroke(cr, pal::Sun, 3);
    }
    RoundRect(cr, 96, 224, 288, 14, 7);
    FillStroke(cr, Mix(pal::Grey, pal::White, 0.3f));
    const Color hung[] = {pal::Pink, pal::Sky, pal::Sun, pal::Lime, pal::Coral};
    for (int i = 0; i < 5; ++i) {
        const double x = 126 + i * 56;
        RoundRect(cr, x - 22, 246, 44, 200 + (i % 2) * 60, 14);
        FillStroke(cr, hung[i], 4);
    }
    for (double y : {640.0, 760.0}) {
        RoundRect(cr, 96, y, 288, 12, 6);
        FillStroke(cr, Mix(wood, pal::White, 0.2f), 4);
        for (int i = 0; i < 3; ++i)
            YarnBall(cr, 150 + i * 90, y - 34, 30, pal::Cycle[(i * 3 + int(y)) % 12]);
    }
    // A mirror behind the child and bunting across the wall.
    cairo_save(cr);
    cairo_translate(cr, 640, 500);
    cairo_scale(cr, 170, 250);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    FillStroke(cr, Mix(pal::Sky, pal::White, 0.55f));
    Star(cr, 640, 230, 28);
    FillStroke(cr, pal::Sun, 5);
    Bunting(cr, 460, 40, 1320, 40, 40, 9, 5);
    for (auto [rr, col] : {std::pair{1.0, pal::Teal}, std::pair{0.76, pal::Cream}, std::pair{0.52, pal::Sky}}) {
        cairo_save(cr);
        cairo_translate(cr, 640, 990);
        cairo_scale(cr, 330 * rr, 56 * rr);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        SetColor(cr, col);
        cairo_fill_preserve(cr);
        Stroke(cr, rr == 1.0 ? kLine : 4, rr == 1.0 ? pal::Outline : pal::Shade(col));
    }
    return c.ToImage();
}

eng::Image Cell(bool chosen) {
    Canvas c(172, 172);
    cairo_t* cr = c.cr();
    RoundRect(cr, 6, 6, 160, 160, 30);
    const Color face = chosen ? Mix(pal::Sun, pal::White, 0.45f) : pal::Paper;
    SetColor(cr, face);
    cairo_fill_preserve(cr);
    Gradient(cr, pal::Shade(face), 100, 166, 0, 0.5);
    Stroke(cr, chosen ? 8 : 5, chosen ? pal::Orange : Mix(pal::Violet, pal::White, 0.4f));
    return c.ToImage();
}

/// A cream card `w` x `h` with a soft shadow, inset by `inset`, and a paper panel on it at `paper`.
struct PaperRect {
    double x, y, w, h, r;
};
eng::Image Card(int w, int h, double inset, double radius, PaperRect paper) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    RoundRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, radius);
    PathShadow(cr, 10, 8, 0.3);
    FillStroke(cr, pal::Cream, 8);
    RoundRect(cr, paper.x, paper.y, paper.w, paper.h, paper.r);
    FillStroke(cr, pal::Paper, 4);
    return c.ToImage();
}

eng::Image ConfirmPanel() {
    return Card(760, 620, 14, 56, {70, 60, 620, 400, 36});
}

/// A little shirt over trousers; tucked shows the shirt's hem inside the waistband.
eng::Image CivilIcon(bool tucked) {
    const Color face = tucked ? pal::Teal : pal::Coral;
    return RoundButton(170, face, [tucked](cairo_t* cr) {
        cairo_new_path(cr);
        cairo_move_to(cr, -26, 10);
        cairo_line_to(cr, 26, 10);
        cairo_line_to(cr, 32, 76);
        cairo_line_to(cr, 6, 76);
        cairo_line_to(cr, 0, 34);
        cairo_line_to(cr, -6, 76);
        cairo_line_to(cr, -32, 76);
        cairo_close_path(cr);
        cairo_fill(cr);
        const double hem = tucked ? 12 : 34;
        cairo_new_path(cr);
        cairo_move_to(cr, -30, -60);
        cairo_line_to(cr, 30, -60);
        cairo_line_to(cr, 62, -30);
        cairo_line_to(cr, 46, -14);
        cairo_line_to(cr, 32, -26);
        cairo_line_to(cr, 32, hem);
        cairo_line_to(cr, -32, hem);
        cairo_line_to(cr, -32, -26);
        cairo_line_to(cr, -46, -14);
        cairo_line_to(cr, -62, -30);
        cairo_close_path(cr);
        cairo_fill(cr);
    });
}

eng::Image Placeholder() {
    Canvas c(150, 150);
    cairo_t* cr = c.cr();
    RoundRect(cr, 10, 10, 130, 130, 24);
    FillStroke(cr, Mix(pal::Violet, pal::White, 0.7f), 4);
    cairo_new_path(cr);
    cairo_move_to(cr, 75, 36);
    cairo_line_to(cr, 75, 90);
    Stroke(cr, 12, Mix(pal::Violet, pal::Outline, 0.3f));
    Disc(cr, 75, 114, 8);
    SetColor(cr, Mix(pal::Violet, pal::Outline, 0.3f));
    cairo_fill(cr);
    return c.ToImage();
}

// ---- the fit panel ----

/// A tape measure: the round case with its winder and the tape pulled out to the right.
eng::Image FitButton() {
    return RoundButton(150, Mix(pal::Sun, pal::Orange, 0.3f), [](cairo_t* cr) {
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_new_path(cr);
        cairo_arc(cr, -14, -8, 40, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        cairo_arc(cr, -14, -8, 14, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        RoundRect(cr, -14, 22, 76, 18, 5);
        cairo_fill(cr);
    });
}

eng::Image Stop() {
    return RoundButton(120, pal::Coral, [](cairo_t* cr) {
        RoundRect(cr, -32, -32, 64, 64, 12);
        cairo_fill(cr);
    });
}

eng::Image FitPanel() {
    return Card(470, 700, 12, 48, {26, 126, 418, 378, 28});
}

/// A pill of `fill` filling the picture, outlined.
eng::Image Pill(int w, int h, Color fill, double line) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const double r = std::min(w, h) / 2.0 - line / 2;
    RoundRect(cr, line / 2, line / 2, w - line, h - line, r);
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    LowerShade(cr, fill, h * 0.55, h, 0.6);
    Stroke(cr, line);
    return c.ToImage();
}

eng::Image Field() {
    Canvas c(110, 64);
    cairo_t* cr = c.cr();
    RoundRect(cr, 4, 4, 102, 56, 16);
    FillStroke(cr, pal::White, 5);
    return c.ToImage();
}

/// The shirt row's picture, or the trousers with one leg (the picture's left or right) in colour.
eng::Image FitPicture(int which) {
    Canvas c(100, 100);
    cairo_t* cr = c.cr();
    if (which == 0) {
        cairo_new_path(cr);
        const double shirt[] = {30, 14, 70, 14, 96, 36, 84, 50, 74, 42, 74, 90, 26, 90, 26, 42, 16, 50, 4, 36};
        for (int i = 0; i < 20; i += 2)
            i == 0 ? cairo_move_to(cr, shirt[i], shirt[i + 1]) : cairo_line_to(cr, shirt[i], shirt[i + 1]);
        cairo_close_path(cr);
        FillStroke(cr, pal::Sky, 5);
        return c.ToImage();
    }
    RoundRect(cr, 22, 8, 56, 18, 6);
    FillStroke(cr, Mix(pal::Violet, pal::White, 0.4f), 5);
    for (int leg = 0; leg < 2; ++leg) {
        const bool lit = (leg == 0) == (which == 1);
        RoundRect(cr, leg == 0 ? 22 : 52, 28, 26, 66, 8);
        FillStroke(cr, lit ? pal::Coral : Mix(pal::Grey, pal::White, 0.5f), 5);
    }
    return c.ToImage();
}

} // namespace

std::vector<ScenePicture> WardRobePictures() {
    std::vector<ScenePicture> out;
    out.push_back({"Scenes/WardRobe/Backdrop", WardRobeBackdrop()});
    out.push_back({"Scenes/WardRobe/Cell", Cell(false)});
    out.push_back({"Scenes/WardRobe/CellChosen", Cell(true)});
    const IconSpec& bin = Icon("Delete");
    out.push_back({"Scenes/WardRobe/Bin", RoundButton(200, bin.face, bin.symbol)});
    out.push_back({"Scenes/WardRobe/ConfirmPanel", ConfirmPanel()});
    out.push_back({"Scenes/WardRobe/CivilOn", CivilIcon(true)});
    out.push_back({"Scenes/WardRobe/CivilOff", CivilIcon(false)});
    out.push_back({"Scenes/WardRobe/Placeholder", Placeholder()});
    out.push_back({"Scenes/WardRobe/FitButton", FitButton()});
    out.push_back({"Scenes/WardRobe/Stop", Stop()});
    out.push_back({"Scenes/WardRobe/FitPanel", FitPanel()});
    out.push_back({"Scenes/WardRobe/FitShirt", FitPicture(0)});
    out.push_back({"Scenes/WardRobe/FitLeftLeg", FitPicture(1)});
    out.push_back({"Scenes/WardRobe/FitRightLeg", FitPicture(2)});
    out.push_back({"Scenes/WardRobe/SliderTrack", Pill(190, 40, Mix(pal::Violet, pal::White, 0.75f), 4)});
    out.push_back({"Scenes/WardRobe/SliderFill", Pill(190, 40, pal::Teal, 4)});
    out.push_back({"Scenes/WardRobe/SliderHandle", Pill(48, 66, pal::Sun, 5)});
    out.push_back({"Scenes/WardRobe/Field", Field()});
    return out;
}

} // namespace content::ui
