// The choose-character scene's art: Scenes/ChooseChar/Backdrop (1920 x 1080, a little theatre with two
// spotlights), Stage (1600 x 300), Card_Girl_0..2 and Card_Boy_0..2 (400 x 520, each look of the child rigs
// drawn from the rig itself in one of its photo poses) and Swap (200 x 200, the next-look button).
#include <cmath>

#include "content/core/skeleton_preview.h"
#include "content/families/child_rigs.h"
#include "content/families/ui/scene_art.h"
#include "content/families/ui/ui_icons.h"

namespace content::ui {

namespace {

namespace pal = content::palette;

/// Stage curtains down one side (side -1 left, +1 right) with folds, tied at the middle.
void Curtain(cairo_t* cr, int side, double w, double h, Color cloth) {
    const double edge = side < 0 ? -10 : w + 10, inner = side < 0 ? 250 : w - 250;
    cairo_new_path(cr);
    cairo_move_to(cr, edge, -10);
    cairo_line_to(cr, inner, -10);
    cairo_curve_to(cr, inner + side * -10, h * 0.25, inner - side * 120, h * 0.5, edge - side * 130, h * 0.62);
    cairo_curve_to(cr, edge - side * 100, h * 0.75, edge - side * 150, h * 0.9, edge - side * 120, h + 10);
    cairo_line_to(cr, edge, h + 10);
    cairo_close_path(cr);
    SetColor(cr, cloth);
    cairo_fill_preserve(cr);
    cairo_path_t* kept = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Folds: soft dark and light bands falling from the rail.
    for (int k = 0; k < 5; ++k) {
        const double fx = edge - side * (30 + k * 48);
        cairo_new_path(cr);
        cairo_move_to(cr, fx, -10);
        cairo_curve_to(cr, fx, h * 0.3, fx - side * (k * 20 - 40), h * 0.5, edge - side * (100 + k * 6), h * 0.62);
        SetColor(cr, (k % 2 ? pal::Shade(cloth) : pal::Highlight(cloth)).WithAlpha(0.5f));
        cairo_set_line_width(cr, 16);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, kept);
    cairo_path_destroy(kept);
    Stroke(cr);
    RoundRect(cr, edge - side * 130 - 34, h * 0.62 - 18, 68, 36, 16);
    FillStroke(cr, pal::Sun);
}

/// The scalloped pelmet across the top of the stage.
void Valance(cairo_t* cr, double w, Color cloth) {
    const int scallops = 12;
    const double sw = w / scallops, top = -10, depth = 120;
    cairo_new_path(cr);
    cairo_move_to(cr, -10, top);
    cairo_line_to(cr, w + 10, top);
    cairo_line_to(cr, w + 10, depth - 30);
    for (int i = scallops - 1; i >= 0; --i)
        cairo_arc(cr, (i + 0.5) * sw, depth - 30, sw / 2, 0, kPi);
    cairo_line_to(cr, -10, depth - 30);
    cairo_close_path(cr);
    PathShadow(cr, 10, 8, 0.3);
    SetColor(cr, cloth);
    cairo_fill_preserve(cr);
    Gradient(cr, pal::Shade(cloth), depth - 60, depth + 20, 0, 0.9);
    Stroke(cr);
    cairo_rectangle(cr, -10, depth - 70, w + 20, 16);
    FillStroke(cr, pal::Sun, 4);
    for (int i = 0; i < scallops; ++i) {
        Disc(cr, (i + 0.5) * sw, depth + 4 + sw / 2 - 30, 10);
        FillStroke(cr, pal::Sun, 4);
    }
}

eng::Image ChooseCharBackdrop() {
    Canvas c(kBackdropWidth, kBackdropHeight);
    cairo_t* cr = c.cr();
    const double floor = 840;
    StripedWall(cr, 0, 0, kBackdropWidth, floor, Mix(pal::Violet, pal::White, 0.72f), 70);
    Scatter rnd(11);
    for (int i = 0; i < 26; ++i) {
        const double x = rnd.Next(120, 1800), y = rnd.Next(150, 760), r = rnd.Next(10, 22);
        Star(cr, x, y, r, rnd.Next(-0.4, 0.4));
        SetColor(cr, pal::White.WithAlpha(0.65f));
        cairo_fill(cr);
    }
    WoodFloor(cr, floor, kBackdropWidth, kBackdropHeight, Mix(pal::Brown, pal::Cream, 0.4f));
    // Two spotlights onto the places of the two cards.
    LightBeam(cr, 760, 120, 560, 560, 60, 1000, 0.45);
    LightBeam(cr, 1160, 120, 1360, 560, 60, 1000, 0.45);
    for (double x : {560.0, 1360.0}) {
        cairo_save(cr);
        cairo_translate(cr, x, 900);
        cairo_scale(cr, 300, 48);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        SetColor(cr, pal::White.WithAlpha(0.22f));
        cairo_fill(cr);
    }
    const Color cloth = Mix(pal::Rose, pal::Red, 0.35f);
    Curtain(cr, -1, kBackdropWidth, kBackdropHeight, cloth);
    Curtain(cr, 1, kBackdropWidth, kBackdropHeight, cloth);
    Valance(cr, kBackdropWidth, cloth);
    // The spotlights themselves, hanging from the pelmet.
    for (auto [x, a] : {std::pair{760.0, 0.35}, std::pair{1160.0, -0.35}}) {
        cairo_save(cr);
        cairo_translate(cr, x, 92);
        cairo_rotate(cr, a);
        RoundRect(cr, -34, -22, 68, 56, 16);
        FillStroke(cr, Mix(pal::Grey, pal::Outline, 0.35f));
        RoundRect(cr, -40, 26, 80, 18, 8);
        FillStroke(cr, pal::Sun);
        cairo_restore(cr);
    }
    return c.ToImage();
}

eng::Image Stage() {
    Canvas c(1600, 300);
    cairo_t* cr = c.cr();
    const Color wood = Mix(pal::Brown, pal::Cream, 0.5f);
    const Color skirt = Mix(pal::Violet, pal::Pink, 0.45f);
    // The front: a draped skirt with scallops along its foot.
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 110);
    cairo_line_to(cr, 1560, 110);
    cairo_line_to(cr, 1560, 250);
    const int scallops = 16;
    const double sw = 1520.0 / scallops;
    for (int i = scallops - 1; i >= 0; --i)
        cairo_arc(cr, 40 + (i + 0.5) * sw, 250, sw / 2, 0, kPi);
    cairo_close_path(cr);
    PathShadow(cr, 10, 8, 0.3);
    SetColor(cr, skirt);
    cairo_fill_preserve(cr);
    cairo_path_t* kept = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (int i = 0; i < scallops; ++i) {
        const double x = 40 + (i + 0.5) * sw;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 120);
        cairo_line_to(cr, x, 300);
        SetColor(cr, pal::Shade(skirt).WithAlpha(0.55f));
        cairo_set_line_width(cr, 18);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, x - sw * 0.28, 120);
        cairo_line_to(cr, x - sw * 0.28, 300);
        SetColor(cr, pal::Highlight(skirt).WithAlpha(0.45f));
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, kept);
    cairo_path_destroy(kept);
    Stroke(cr);
    // The boards on top.
    RoundRect(cr, 14, 26, 1572, 104, 40);
    PathShadow(cr, 8, 6, 0.25);
    SetColor(cr, wood);
    cairo_fill_preserve(cr);
    cairo_path_t* keptTop = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (double y : {52.0, 78.0, 104.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 1600, y);
        Stroke(cr, 3, pal::Shade(wood).WithAlpha(0.6f));
    }
    cairo_rectangle(cr, 0, 30, 1600, 12);
    SetColor(cr, pal::White.WithAlpha(0.3f));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, keptTop);
    cairo_path_destroy(keptTop);
    Stroke(cr);
    // A gold trim with little lights along the front edge.
    RoundRect(cr, 30, 114, 1540, 26, 12);
    FillStroke(cr, pal::Sun, 5);
    for (int i = 0; i < 25; ++i) {
        const double x = 70 + i * 60.8;
        Disc(cr, x, 127, 7);
        SetColor(cr, i % 2 ? pal::White : Mix(pal::Sun, pal::White, 0.6f));
        cairo_fill_preserve(cr);
        Stroke(cr, 3);
    }
    return c.ToImage();
}

/// A portrait card of one look: a card in the look's colours with the child drawn from its rig.
eng::Image Card(const child_rigs::RigContent& rig, const PictureSet& pictures, const child_rigs::Look& look,
                const char* pose) {
    Canvas c(400, 520);
    cairo_t* cr = c.cr();
    const double x = 14, y = 10, w = 372, h = 490, r = 44;
    const Color back = Mix(look.topColor, pal::White, 0.62f);
    RoundRect(cr, x, y, w, h, r);
    PathShadow(cr, 8, 6, 0.3);
    SetColor(cr, back);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(200, 210, 20, 200, 210, 260);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Little hearts for the girl, stars for the boy, in a loose ring round the child.
    Scatter rnd(look.girl ? 3 : 5);
    for (int i = 0; i < 12; ++i) {
        const double a = i * 2 * kPi / 12 + rnd.Next(-0.2, 0.2), d = rnd.Next(150, 190);
        const double px = 200 + std::cos(a) * d * 0.95, py = 250 + std::sin(a) * d * 1.2, s = rnd.Next(9, 15);
        look.girl ? Heart(cr, px, py, s) : Star(cr, px, py, s * 1.3, rnd.Next(-0.4, 0.4));
        SetColor(cr, pal::White.WithAlpha(0.8f));
        cairo_fill(cr);
    }
    // The floor: a lighter band with the child's shadow.
    cairo_rectangle(cr, 0, 400, 400, 120);
    SetColor(cr, Mix(back, pal::White, 0.45f));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 400);
    cairo_line_to(cr, 400, 400);
    Stroke(cr, 4, pal::Shade(back).WithAlpha(0.6f));
    FloorShadow(cr, 200, 456, 120, 20, 0.35);
    SkeletonPreview child(rig.rig);
    child.SetSkin(look.skin);
    child.Apply(pose, 1.5);
    const double s = 0.32;
    child.Draw(cr, pictures, spine::Transform{s, 0, 0, -s, 200, 456});
    cairo_restore(cr);
    // The card's edge: a white inner line and the outline.
    RoundRect(cr, x + 10, y + 10, w - 20, h - 20, r - 10);
    Stroke(cr, 5, pal::White.WithAlpha(0.85f));
    RoundRect(cr, x, y, w, h, r);
    Stroke(cr);
    return c.ToImage();
}

} // namespace

std::vector<ScenePicture> ChooseCharPictures() {
    std::vector<ScenePicture> out;
    out.push_back({"Scenes/ChooseChar/Backdrop", ChooseCharBackdrop()});
    out.push_back({"Scenes/ChooseChar/Stage", Stage()});
    for (bool girl : {true, false}) {
        const child_rigs::RigContent rig = child_rigs::MakeRig(girl);
        PictureSet pictures;
        for (const child_rigs::Picture& p : rig.pictures)
            pictures.Add(p.name, p.image);
        // Each look in one of the rig's photo poses, held at its end: a wave, a peace sign, ta-da, hands
        // to the cheeks.
        const char* poses[2][3] = {{"chup_anh/1", "chup_anh/2", "chup_anh/5"},
                                   {"chup_anh/1", "chup_anh/3", "chup_anh/2"}};
        const auto& looks = child_rigs::Looks(girl);
        for (size_t i = 0; i < looks.size(); ++i)
            out.push_back({std::string("Scenes/ChooseChar/Card_") + (girl ? "Girl_" : "Boy_") + std::to_string(i),
                           Card(rig, pictures, looks[i], poses[girl ? 0 : 1][i])});
        // For the mock of the choose-model scene: the first look standing at the size that scene shows it.
        SkeletonPreview child(rig.rig);
        child.SetSkin(looks[0].skin);
        Canvas canvas(420, 700);
        const double s = 0.6;
        child.Draw(canvas.cr(), pictures, spine::Transform{s, 0, 0, -s, 210, 690});
        out.push_back({std::string("Preview/Child_") + (girl ? "Girl" : "Boy"), canvas.ToImage(), true});
    }
    const IconSpec& swap = SceneButton("Swap");
    out.push_back({"Scenes/ChooseChar/Swap", RoundButton(200, swap.face, swap.symbol)});
    return out;
}

} // namespace content::ui
