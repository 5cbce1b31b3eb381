// The choose-model scene's art: Scenes/ChooseModel/Backdrop (1920 x 1080, the fitting corner: a clothes rail,
// a mirror behind the model at x 640, a rug under its feet), Book (640 x 1040, the item-list panel on the
// right), WardrobeButton (200 x 200, the shortcut to the wardrobe), CharShadow (400 x 100, under the model)
// and the garment tabs' icons Tab_<Kind>_Active / Tab_<Kind>_Inactive (120 x 120) for the seven kinds.
#include <cmath>

#include "content/families/ui/scene_art.h"
#include "content/families/ui/ui_icons.h"

namespace content::ui {

namespace {

namespace pal = content::palette;

/// A hanger with a little garment on a rail.
void HangingGarment(cairo_t* cr, double x, double rail, Color cloth, int kind) {
    // The arc runs from the left over the top to just past the right, since cairo's angles grow
    // clockwise with y down. Its centre is 4 above the rail line, so the hook goes over the bar
    // and ends open on the far side.
    cairo_new_path(cr);
    cairo_arc(cr, x, rail - 4, 12, kPi, 2.2 * kPi);
    Stroke(cr, 5);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 60, rail + 34);
    cairo_line_to(cr, x, rail + 8);
    cairo_line_to(cr, x + 60, rail + 34);
    Stroke(cr, 6);
    cairo_new_path(cr);
    // Each branch leaves an open outline as the current path, and the shared code below closes,
    // fills and strokes it. A new kind only has to add its points. Any kind other than 0 or 1
    // becomes trousers.
    if (kind == 0) { // a dress
        cairo_move_to(cr, x - 34, rail + 30);
        cairo_line_to(cr, x + 34, rail + 30);
        cairo_line_to(cr, x + 28, rail + 110);
        cairo_line_to(cr, x + 74, rail + 230);
        cairo_line_to(cr, x - 74, rail + 230);
        cairo_line_to(cr, x - 28, rail + 110);
    } else if (kind == 1) { // a shirt
        cairo_move_to(cr, x - 40, rail + 30);
        cairo_line_to(cr, x + 40, rail + 30);
        cairo_line_to(cr, x + 78, rail + 90);
        cairo_line_to(cr, x + 52, rail + 106);
        cairo_line_to(cr, x + 44, rail + 96);
        cairo_line_to(cr, x + 44, rail + 190);
        cairo_line_to(cr, x - 44, rail + 190);
        cairo_line_to(cr, x - 44, rail + 96);
        cairo_line_to(cr, x - 52, rail + 106);
        cairo_line_to(cr, x - 78, rail + 90);
    } else { // trousers hung by the waist
        cairo_move_to(cr, x - 38, rail + 36);
        cairo_line_to(cr, x + 38, rail + 36);
        cairo_line_to(cr, x + 46, rail + 230);
        cairo_line_to(cr, x + 10, rail + 230);
        cairo_line_to(cr, x, rail + 96);
        cairo_line_to(cr, x - 10, rail + 230);
        cairo_line_to(cr, x - 46, rail + 230);
    }
    cairo_close_path(cr);
    SetColor(cr, cloth);
    // The fill keeps the path because the shading and the outline after it work on the same shape.
    cairo_fill_preserve(cr);
    Gradient(cr, pal::Shade(cloth), rail + 100, rail + 240, 0, 0.8);
    Stroke(cr);
}

// Paints back to front straight onto one canvas, so the order of the blocks decides what covers
// what: wall and floor, mirror, rail and garments, frames, plant, bunting, then the rug.
eng::Image ChooseModelBackdrop() {
    Canvas c(kBackdropWidth, kBackdropHeight);
    cairo_t* cr = c.cr();
    const double floor = 900;
    StripedWall(cr, 0, 0, kBackdropWidth, floor, Mix(pal::Teal, pal::White, 0.72f), 60);
    WoodFloor(cr, floor, kBackdropWidth, kBackdropHeight, Mix(pal::Brown, pal::Cream, 0.45f));
    // The mirror behind the model (the model stands at x 640 with its feet near y 985).
    const double mx = 640, my = 520;
    // The ellipse is a unit circle built under a scale. The restore comes before any painting,
    // because cairo keeps the path across it while the pen would otherwise be stretched along with
    // the shape. The frame reaches 205 x 300 from the centre and the glass 172 x 264, which leaves
    // a rim 33 wide at the sides and 36 at top and bottom.
    cairo_save(cr);
    cairo_translate(cr, mx, my);
    cairo_scale(cr, 205, 300);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    PathShadow(cr, 10, 8, 0.25);
    FillStroke(cr, Mix(pal::Sun, pal::Orange, 0.3f));
    cairo_save(cr);
    cairo_translate(cr, mx, my);
    cairo_scale(cr, 172, 264);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    // The gradient runs corner to corner across the box round the glass, so its end points must
    // follow the 172 and 264 used for the ellipse.
    cairo_pattern_t* g = cairo_pattern_create_linear(mx - 172, my - 264, mx + 172, my + 264);
    const Color glass = Mix(pal::Sky, pal::White, 0.55f);
    cairo_pattern_add_color_stop_rgb(g, 0, glass.r, glass.g, glass.b);
    // Red is lowered most and blue least, so the far corner turns a little bluer as it darkens.
    cairo_pattern_add_color_stop_rgb(g, 1, glass.r * 0.9, glass.g * 0.92, glass.b * 0.96);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Stroke(cr);
    // Two slanted glints, turned 0.5 radians about the mirror's centre. No clip holds them to the
    // glass; their size does. The wide bar's corner at (-120, -220) lands near (0, -251), just
    // inside the glass's reach of 264, so a longer bar would run onto the frame.
    for (auto [x0, w] : {std::pair{-120.0, 40.0}, std::pair{-60.0, 18.0}}) {
        cairo_save(cr);
        cairo_translate(cr, mx, my);
        cairo_rotate(cr, 0.5);
        cairo_rectangle(cr, x0, -220, w, 300);
        cairo_restore(cr);
        SetColor(cr, pal::White.WithAlpha(0.45f));
        cairo_fill(cr);
    }
    Star(cr, mx, my - 300, 30);
    FillStroke(cr, pal::Sun, 5);
    // A clothes rail on the left.
    const double rail = 210;
    for (double x : {40.0, 410.0}) {
        // The post starts at 200 and is floor - rail + 20 = 710 tall, so it ends at 910. The foot,
        // from 894 to 910, ends at the same height, and both stand slightly over the wall's lower
        // edge at 900.
        RoundRect(cr, x - 8, rail - 10, 16, floor - rail + 20, 8);
        FillStroke(cr, Mix(pal::Grey, pal::White, 0.3f));
        RoundRect(cr, x - 34, floor - 6, 68, 16, 8);
        FillStroke(cr, Mix(pal::Grey, pal::Outline, 0.2f));
    }
    // The bar comes after the posts to cover their tops, and before the garments so that their
    // hooks lie over it.
    RoundRect(cr, 20, rail - 12, 410, 18, 9);
    FillStroke(cr, Mix(pal::Grey, pal::White, 0.3f));
    // Hangers reach 60 to each side, so these three span 40 to 160, 162 to 282 and 280 to 400.
    // That fills the space between the posts at 40 and 410, and a fourth garment would need new
    // spacing.
    HangingGarment(cr, 100, rail, pal::Pink, 0);
    HangingGarment(cr, 222, rail, pal::Sun, 1);
    HangingGarment(cr, 340, rail, Mix(pal::Blue, pal::Sky, 0.3f), 2);
    // Frames on the wall to the right of the mirror, under where the book stands, and a potted plant.
    for (auto [x, y, col] : {std::tuple{1010.0, 260.0, pal::Coral}, std::tuple{1130.0, 400.0, pal::Lime}}) {
        RoundRect(cr, x - 60, y - 70, 120, 140, 14);
        // The shadow is laid before the fill so that the frame covers the part beneath it.
        PathShadow(cr, 6, 4, 0.2);
        FillStroke(cr, pal::Paper);
        SewingButton(cr, x, y, 34, col);
    }
    const double px = 1010, pot = 900;
    for (int i = 0; i < 5; ++i) {
        // The leaf is drawn pointing straight up, so the quarter turn added back below leaves a
        // lean of (i - 2) * 0.42: about -0.84 radians for the first leaf, 0 for the middle one and
        // 0.84 for the last.
        const double a = -kPi / 2 + (i - 2) * 0.42;
        cairo_save(cr);
        // The leaves spring from y 790, below the pot's top edge at 770. The pot is painted later
        // and hides where they meet.
        cairo_translate(cr, px, pot - 110);
        cairo_rotate(cr, a + kPi / 2);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -46, -60, -30, -150, 0, -190);
        cairo_curve_to(cr, 30, -150, 46, -60, 0, 0);
        cairo_restore(cr);
        SetColor(cr, i % 2 ? pal::Green : pal::Lime);
        cairo_fill_preserve(cr);
        Stroke(cr);
    }
    // The shadow goes between leaves and pot, so the pot's foot covers the middle of it.
    FloorShadow(cr, px, pot + 6, 110, 18, 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, px - 80, pot - 130);
    cairo_line_to(cr, px + 80, pot - 130);
    cairo_line_to(cr, px + 60, pot);
    cairo_line_to(cr, px - 60, pot);
    cairo_close_path(cr);
    FillStroke(cr, pal::Coral);
    RoundRect(cr, px - 92, pot - 146, 184, 34, 12);
    FillStroke(cr, Mix(pal::Coral, pal::White, 0.3f));
    Bunting(cr, -20, 30, 1320, 30, 40, 11, 3);
    // A round rug where the model stands.
    for (auto [rr, col] : {std::pair{1.0, pal::Violet}, std::pair{0.78, pal::Cream}, std::pair{0.56, pal::Pink}}) {
        cairo_save(cr);
        cairo_translate(cr, 640, 990);
        // The rings go from largest to smallest, each painted over the one before: about 330 x 56,
        // 257 x 44 and 185 x 31 from the centre. Painted the other way round, the violet one would
        // hide the rest.
        cairo_scale(cr, 330 * rr, 56 * rr);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        SetColor(cr, col);
        cairo_fill_preserve(cr);
        // Only the outer ring gets the full outline. The exact comparison with 1.0 works because
        // rr is that same literal, never a computed value.
        Stroke(cr, rr == 1.0 ? kLine : 4, rr == 1.0 ? pal::Outline : pal::Shade(col));
    }
    return c.ToImage();
}

/// The item-list book: a ring-bound sketchbook with a light dotted page and a bookmark.
eng::Image Book() {
    Canvas c(640, 1040);
    cairo_t* cr = c.cr();
    const Color cover = Mix(pal::Teal, pal::Sky, 0.35f);
    // The bookmark hangs out at the bottom.
    cairo_new_path(cr);
    // The ribbon starts at 980 but the cover, painted over it, reaches down to 1002, so just the
    // last 30 units show, with the notch cut up to 1014.
    cairo_move_to(cr, 500, 980);
    cairo_line_to(cr, 548, 980);
    cairo_line_to(cr, 548, 1032);
    cairo_line_to(cr, 524, 1014);
    cairo_line_to(cr, 500, 1032);
    cairo_close_path(cr);
    FillStroke(cr, pal::Coral);
    RoundRect(cr, 20, 12, 610, 990, 40);
    PathShadow(cr, 10, 6, 0.3);
    SetColor(cr, cover);
    cairo_fill_preserve(cr);
    Gradient(cr, pal::Shade(cover), 700, 1002, 0, 0.6);
    Stroke(cr);
    RoundRect(cr, 48, 34, 560, 944, 26);
    PathShadow(cr, 5, 4, 0.25);
    SetColor(cr, pal::Paper);
    cairo_fill_preserve(cr);
    // The dots below replace the current path, so the page's outline is copied first. It is
    // stroked again once the clip is lifted, since under the clip the outer half of the line would
    // be cut off. The copy belongs to this function and has to be destroyed.
    cairo_path_t* kept = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Gives 26 rows, from 70 to 970, and 15 columns, from 84 to 588, so the last dots still fall
    // inside the page's edges at 978 and 608.
    for (double y = 70; y < 980; y += 36)
        for (double x = 84; x < 600; x += 36) {
            Disc(cr, x, y, 2.6);
            SetColor(cr, Mix(pal::Sky, pal::White, 0.4f).WithAlpha(0.6f));
            cairo_fill(cr);
        }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, kept);
    cairo_path_destroy(kept);
    Stroke(cr);
    // Binding rings down the left edge.
    for (int i = 0; i < 11; ++i) {
        const double y = 90 + i * 84;
        Disc(cr, 62, y, 9);
        SetColor(cr, pal::Outline);
        cairo_fill(cr);
        cairo_new_path(cr);
        // The ring goes from 0.55 pi, just past the bottom, round the left and over the top to
        // 1.95 pi. For the ring at y 90 it ends near (64, 87), on the hole punched at x 62, so it
        // seems to pass through the page.
        cairo_arc(cr, 42, y, 22, kPi * 0.55, kPi * 1.45 + kPi * 0.5);
        SetColor(cr, pal::Outline);
        cairo_set_line_width(cr, 14);
        // The same arc is stroked twice, 14 wide in the outline colour and then 7 wide in grey,
        // which leaves a dark edge of 3.5 on each side.
        cairo_stroke_preserve(cr);
        SetColor(cr, Mix(pal::Grey, pal::White, 0.5f));
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    }
    return c.ToImage();
}

eng::Image CharShadow() {
    Canvas c(400, 100);
    // The centre is half the canvas size each way, so the two have to change together.
    FloorShadow(c.cr(), 200, 50, 190, 44, 0.45);
    return c.ToImage();
}

/// A garment kind's tab icon, in colour when its tab is chosen and faded when not.
eng::Image GarmentIcon(const std::string& kind, bool active) {
    Canvas c(120, 120);
    cairo_t* cr = c.cr();
    // Puts the origin near the middle of the icon. Every shape below uses coordinates about it,
    // with room from -60 to 60 across and from -58 to 62 down.
    cairo_translate(cr, 60, 58);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It picks the colours and the badge where both children share a shape.
    const bool girl = kind.rfind("Girl_", 0) == 0;
    // Paints whatever path is current, so a branch must finish its outline before calling it.
    // Shadow, flat colour, shading and outline go on in that order, each over the last. The
    // inactive state changes the colours and the shadow's strength, never the shape.
    auto fill = [&](Color col) {
        const Color f = active ? col : Mix(col, pal::Cream, 0.62f);
        PathShadow(cr, 4, 3, active ? 0.3 : 0.15);
        SetColor(cr, f);
        cairo_fill_preserve(cr);
        Gradient(cr, pal::Shade(f), 10, 48, 0, 0.8);
        Stroke(cr, 5, active ? pal::Outline : Mix(pal::Outline, pal::Cream, 0.45f));
    };
    // For inner details: strokes the current path and fades its colour with the tab, but adds no
    // fill or shadow.
    auto line = [&](Color col, double w) { Stroke(cr, w, active ? col : Mix(col, pal::Cream, 0.5f)); };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (kind == "Boy_Shirt" || kind == "Girl_Shirt") {
        cairo_new_path(cr);
        cairo_move_to(cr, -16, -40);
        // The outline starts at the left of the neck and runs clockwise, mirrored about x 0. The
        // neckline dips to y -34 in the middle, and the sleeves meet the body at (30, -6) and
        // (-30, -6).
        cairo_curve_to(cr, -8, -32, 8, -32, 16, -40);
        cairo_line_to(cr, 34, -34);
        cairo_line_to(cr, 50, -6);
        cairo_line_to(cr, 34, 2);
        cairo_line_to(cr, 30, -6);
        cairo_line_to(cr, 30, 44);
        cairo_line_to(cr, -30, 44);
        cairo_line_to(cr, -30, -6);
        cairo_line_to(cr, -34, 2);
        cairo_line_to(cr, -50, -6);
        cairo_line_to(cr, -34, -34);
        cairo_close_path(cr);
        fill(girl ? pal::Pink : pal::Sky);
        if (girl) {
            Heart(cr, 0, 6, 11);
            SetColor(cr, active ? pal::White : pal::Paper);
            cairo_fill(cr);
        } else {
            Star(cr, 0, 8, 14);
            SetColor(cr, active ? pal::White : pal::Paper);
            cairo_fill(cr);
        }
    } else if (kind == "Boy_Trouser" || kind == "Girl_Trouser") {
        cairo_new_path(cr);
        cairo_move_to(cr, -30, -44);
        cairo_line_to(cr, 30, -44);
        cairo_line_to(cr, 36, 46);
        cairo_line_to(cr, 8, 46);
        cairo_line_to(cr, 0, -6);
        cairo_line_to(cr, -8, 46);
        cairo_line_to(cr, -36, 46);
        cairo_close_path(cr);
        fill(girl ? pal::Violet : Mix(pal::Blue, pal::Sky, 0.3f));
        cairo_new_path(cr);
        // The waistband ends at 31 because the trousers widen from 30 at the top to 36 at the hem,
        // which makes them about 30.8 wide at this height.
        cairo_move_to(cr, -31, -32);
        cairo_line_to(cr, 31, -32);
        line(pal::Outline, 4);
    } else if (kind == "Boy_Suit") {
        cairo_new_path(cr);
        cairo_move_to(cr, -18, -42);
        cairo_line_to(cr, 18, -42);
        cairo_line_to(cr, 40, -32);
        cairo_line_to(cr, 48, 30);
        cairo_line_to(cr, 32, 32);
        cairo_line_to(cr, 30, 46);
        cairo_line_to(cr, -30, 46);
        cairo_line_to(cr, -32, 32);
        cairo_line_to(cr, -48, 30);
        cairo_line_to(cr, -40, -32);
        cairo_close_path(cr);
        fill(Mix(pal::Blue, pal::Outline, 0.25f));
        cairo_new_path(cr);
        // The shirt front is a wedge laid over the finished jacket, from the collar's corners down
        // to (0, 10). The tie goes on top and stops 8 above that point.
        cairo_move_to(cr, -18, -42);
        cairo_line_to(cr, 0, 10);
        cairo_line_to(cr, 18, -42);
        cairo_close_path(cr);
        SetColor(cr, active ? pal::White : pal::Paper);
        cairo_fill_preserve(cr);
        line(pal::Outline, 4);
        cairo_new_path(cr);
        cairo_move_to(cr, -5, -38);
        cairo_line_to(cr, 5, -38);
        cairo_line_to(cr, 7, -8);
        cairo_line_to(cr, 0, 2);
        cairo_line_to(cr, -7, -8);
        cairo_close_path(cr);
        // The small pieces skip the fill helper, and with it the shadow and shading, so each has
        // to choose its own faded colour.
        SetColor(cr, active ? pal::Red : Mix(pal::Red, pal::Cream, 0.6f));
        cairo_fill_preserve(cr);
        line(pal::Outline, 3);
        Disc(cr, 0, 26, 4);
        SetColor(cr, active ? pal::Sun : pal::Cream);
        cairo_fill(cr);
    } else if (kind == "Girl_Dress") {
        cairo_new_path(cr);
        cairo_move_to(cr, -14, -44);
        cairo_curve_to(cr, -6, -36, 6, -36, 14, -44);
        cairo_line_to(cr, 24, -40);
        cairo_line_to(cr, 20, -8);
        cairo_line_to(cr, 48, 44);
        cairo_curve_to(cr, 16, 52, -16, 52, -48, 44);
        cairo_line_to(cr, -20, -8);
        cairo_line_to(cr, -24, -40);
        cairo_close_path(cr);
        fill(pal::Rose);
        cairo_new_path(cr);
        // The sash meets the dress's sides: the skirt flares from 20 at y -8, which gives about 21
        // at y -6.
        cairo_move_to(cr, -21, -6);
        cairo_line_to(cr, 21, -6);
        line(pal::Sun, 7);
    } else { // Girl_Skirt
        // This branch also takes any kind not named above, so a misspelt or new kind would
        // silently get a skirt.
        cairo_new_path(cr);
        cairo_move_to(cr, -28, -32);
        cairo_line_to(cr, 28, -32);
        cairo_line_to(cr, 50, 40);
        cairo_curve_to(cr, 20, 48, -20, 48, -50, 40);
        cairo_close_path(cr);
        fill(pal::Coral);
        for (double x : {-24.0, 0.0, 24.0}) {
            cairo_new_path(cr);
            // Pleats start at half their final offset, so the outer ones fan from 12 at the top to
            // 24 at the hem, following the flare.
            cairo_move_to(cr, x * 0.5, -22);
            cairo_line_to(cr, x, 40);
            line(pal::Shade(pal::Coral), 3);
        }
        // The waistband comes last and covers y -42 to -28, hiding the skirt's top edge at -32.
        RoundRect(cr, -32, -42, 64, 14, 6);
        fill(pal::Sun);
    }
    return c.ToImage();
}

} // namespace

// Returns 18 pictures: four single ones and two states for each of the seven garment kinds.
std::vector<ScenePicture> ChooseModelPictures() {
    std::vector<ScenePicture> out;
    out.push_back({"Scenes/ChooseModel/Backdrop", ChooseModelBackdrop()});
    out.push_back({"Scenes/ChooseModel/Book", Book()});
    const IconSpec& wardrobe = SceneButton("Wardrobe");
    out.push_back({"Scenes/ChooseModel/WardrobeButton", RoundButton(200, wardrobe.face, wardrobe.symbol)});
    out.push_back({"Scenes/ChooseModel/CharShadow", CharShadow()});
    // Each string serves both as part of the picture's name and as the key GarmentIcon branches
    // on, so a new kind needs an entry here and a branch there.
    for (const char* kind :
         {"Boy_Shirt", "Boy_Trouser", "Boy_Suit", "Girl_Dress", "Girl_Shirt", "Girl_Skirt", "Girl_Trouser"})
        for (bool active : {true, false})
            out.push_back({std::string("Scenes/ChooseModel/Tab_") + kind + (active ? "_Active" : "_Inactive"),
                           GarmentIcon(kind, active)});
    return out;
}

} // namespace content::ui
