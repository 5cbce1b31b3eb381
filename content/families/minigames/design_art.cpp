// The design mini-game's art, as built-in resources under builtin/Scenes/Design/:
//   Sticker/Sticker_<i>.png + .atlas   nine stickers (200 x 200), region "stick<i+1>"
//   Belt/Belt_<i>.png + .atlas         nine belts (500 x 96), region "belt<i+1>"
//   Lace/Lace_<i>.png + .atlas         nine lace veils over the skirt (380 x 290), region "Decorate_Lace_<i>"
//   Backdrop (1920 x 1440), Stage (520 x 120, the rug under the design girl), ModelPanel (600 x 780),
//   Tab_<kind> (90 x 90: Dress, Color, Sticker, Belt, Lace), Cell (150 x 150), Clock (280 x 120), Eye (150 x 150,
//   the looks button), Check (170 x 170), ResultPanel (1500 x 780), BarBack and BarFill (760 x 64)
// The shipped dress templates are written by the garments family (Dresses/Girl_Dress_<i>). The pieces are
// drawn with the decorate scene's own sticker, belt and lace drawings, so they match the house style.
#include <cmath>
#include <string>

#include "content/core/canvas.h"
#include "content/core/content_writer.h"
#include "content/core/family.h"
#include "content/families/garments/garment_holder.h"
#include "content/families/items/decor_art.h"
#include "content/families/items/item_art.h"
#include "content/families/minigames/minigames_pieces.h"
#include "game/character/design_outfits.h"

namespace content::minigames {
namespace {

namespace pal = content::palette;
using eng::Color;

constexpr int kBeltLength = 500;
constexpr int kLaceWidth = 380;
constexpr int kLaceHeight = 290;

/// A picture with its one-region atlas beside it.
void WriteAtlas(ContentWriter& out, const std::string& path, const eng::Image& image, const std::string& region) {
    const std::string file = path.substr(path.find_last_of('/') + 1);
    out.WriteBuiltinPng(path + ".png", image);
    out.WriteBuiltinText(path + ".atlas",
                         garments::SinglePageAtlas(file + ".png", image.width(), image.height(), region));
}

eng::Image Sticker(int i) {
    return items::Render(items::kDecorSize, items::kDecorSize, [&](cairo_t* cr) {
        items::WithShadow(cr, 4, [&] {
            if (i < 5)
                items::DrawFlower(cr, i * 2);
            else
                items::DrawAnimal(cr, i - 5);
        });
    });
}

eng::Image Belt(int i) {
    return items::Render(kBeltLength, items::kBeltHeight,
                         [&](cairo_t* cr) { items::WithShadow(cr, 3, [&] { items::DrawBelt(cr, i, kBeltLength); }); });
}

/// A veil of tulle in a soft colour over the skirt, its hem a lace trim.
eng::Image Lace(int i) {
    const Color tulle[] = {pal::White,  pal::Pink,  pal::Sky,  pal::Lime, pal::Sun,
                           pal::Violet, pal::Coral, pal::Teal, pal::Rose};
    return items::Render(kLaceWidth, kLaceHeight, [&](cairo_t* cr) {
        const Color c = pal::Highlight(tulle[i % 9]);
        cairo_new_path(cr);
        cairo_move_to(cr, 70, 6);
        cairo_line_to(cr, kLaceWidth - 70, 6);
        cairo_curve_to(cr, kLaceWidth - 30, 90, kLaceWidth - 8, 170, kLaceWidth - 6, kLaceHeight - 60);
        cairo_line_to(cr, 6, kLaceHeight - 60);
        cairo_curve_to(cr, 8, 170, 30, 90, 70, 6);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.5);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, pal::Outline.r, pal::Outline.g, pal::Outline.b, 0.35);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, 0, kLaceHeight - items::kLaceHeight);
        items::DrawLace(cr, i, kLaceWidth);
        cairo_restore(cr);
    });
}

eng::Image Backdrop() {
    Canvas c(1920, 1440);
    c.Clear({0.95f, 0.90f, 0.98f, 1});
    for (int x = 0; x < 1920; x += 160) {
        c.RoundedRect(x, 0, 80, 1440, 0);
        c.Fill({0.97f, 0.94f, 1.0f, 1});
    }
    c.RoundedRect(-20, 1160, 1960, 320, 0);
    c.Style({0.78f, 0.62f, 0.50f, 1}, {.outline = 6, .shadow = false});
    return c.ToImage();
}

eng::Image Stage() {
    Canvas c(520, 120);
    c.Ellipse(260, 60, 250, 50);
    c.Style(pal::Pink, {.outline = 6});
    c.Ellipse(260, 58, 190, 34);
    c.Style(pal::Highlight(pal::Pink), {.outline = 4, .shadow = false, .shade = false});
    return c.ToImage();
}

eng::Image Panel(int w, int h, Color colour) {
    Canvas c(w, h);
    c.RoundedRect(8, 8, w - 16, h - 16, 56);
    c.Style(colour, {.outline = 6});
    c.RoundedRect(34, 34, w - 68, h - 68, 38);
    c.Style(pal::Paper, {.outline = 4, .shadow = false, .highlight = false});
    return c.ToImage();
}

/// A round tab button with a small picture of what its list holds.
eng::Image Tab(int kind) {
    Canvas c(90, 90);
    const Color faces[] = {pal::Rose, pal::Orange, pal::Sun, pal::Brown, pal::Sky};
    c.Circle(45, 45, 40);
    c.Style(faces[kind], {.outline = 5});
    cairo_t* cr = c.cr();
    switch (kind) {
    case 0: { // a dress
        const double dress[] = {36, 20, 54, 20, 58, 38, 70, 68, 20, 68, 32, 38};
        c.Polygon(dress, 6);
        c.Style(pal::White, {.outline = 4, .shadow = false, .shade = false});
        break;
    }
    case 1: // paint drops
        for (int i = 0; i < 3; ++i) {
            c.Circle(30 + i * 15, 40 + (i % 2) * 12, 10);
            c.Style(i == 0   ? pal::Red
                    : i == 1 ? pal::Sky
                             : pal::Lime,
                    {.outline = 3, .shadow = false, .shade = false, .highlight = false});
        }
        break;
    case 2: { // a star sticker
        double star[20];
        for (int i = 0; i < 10; ++i) {
            const double a = -1.5708 + i * 0.6283, r = i % 2 ? 12 : 26;
            star[i * 2] = 45 + std::cos(a) * r, star[i * 2 + 1] = 46 + std::sin(a) * r;
        }
        c.Polygon(star, 10);
        c.Style(pal::White, {.outline = 4, .shadow = false, .shade = false});
        break;
    }
    case 3: // a belt with its buckle
        c.RoundedRect(14, 38, 62, 16, 6);
        c.Style(pal::White, {.outline = 4, .shadow = false, .shade = false});
        c.RoundedRect(36, 32, 18, 28, 4);
        c.Style(pal::Sun, {.outline = 4, .shadow = false, .shade = false});
        break;
    default: // a scalloped lace edge
        cairo_new_path(cr);
        cairo_move_to(cr, 16, 40);
        for (int i = 0; i < 4; ++i)
            cairo_arc_negative(cr, 23 + i * 15, 40, 7.5, 3.14159, 0);
        c.Stroke(pal::White, 6);
        break;
    }
    return c.ToImage();
}

eng::Image Cell() {
    Canvas c(150, 150);
    c.RoundedRect(8, 8, 134, 134, 26);
    c.Style(pal::Paper, {.outline = 5, .shade = false});
    return c.ToImage();
}

eng::Image Eye() {
    Canvas c(150, 150);
    c.Circle(75, 75, 66);
    c.Style(pal::Teal, {.outline = 6});
    c.Ellipse(75, 72, 46, 28);
    c.Style(pal::White, {.outline = 5, .shadow = false, .shade = false});
    c.Circle(75, 72, 16);
    c.Style(pal::Blue, {.outline = 4, .shadow = false, .shade = false});
    return c.ToImage();
}

eng::Image Check() {
    Canvas c(170, 170);
    c.Circle(85, 85, 76);
    c.Style(pal::Green, {.outline = 6});
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 48, 88);
    cairo_line_to(cr, 74, 114);
    cairo_line_to(cr, 124, 58);
    c.Stroke(pal::Outline, 26);
    cairo_new_path(cr);
    cairo_move_to(cr, 48, 88);
    cairo_line_to(cr, 74, 114);
    cairo_line_to(cr, 124, 58);
    c.Stroke(pal::White, 14);
    return c.ToImage();
}

eng::Image Bar(Color colour) {
    Canvas c(760, 64);
    c.RoundedRect(6, 6, 748, 52, 26);
    c.Style(colour, {.outline = 5, .shadow = false});
    return c.ToImage();
}

void Generate(ContentWriter& out) {
    for (int i = 0; i < game::kDesignChoices; ++i) {
        WriteAtlas(out, game::DesignStickerAtlas(i), Sticker(i), game::DesignStickerRegion(i));
        WriteAtlas(out, game::DesignBeltAtlas(i), Belt(i), game::DesignBeltRegion(i));
        WriteAtlas(out, game::DesignLaceAtlas(i), Lace(i), game::DesignLaceRegion(i));
    }
    const std::string dir = "Scenes/Design/";
    out.WriteBuiltinPng(dir + "Backdrop.png", Backdrop());
    out.WriteBuiltinPng(dir + "Stage.png", Stage());
    out.WriteBuiltinPng(dir + "ModelPanel.png", Panel(600, 780, pal::Violet));
    out.WriteBuiltinPng(dir + "ResultPanel.png", Panel(1500, 780, pal::Sky));
    const char* tabs[] = {"Dress", "Color", "Sticker", "Belt", "Lace"};
    for (int t = 0; t < 5; ++t)
        out.WriteBuiltinPng(dir + "Tab_" + tabs[t] + ".png", Tab(t));
    out.WriteBuiltinPng(dir + "Cell.png", Cell());
    out.WriteBuiltinPng(dir + "Clock.png", ClockBadge(pal::Violet));
    out.WriteBuiltinPng(dir + "Eye.png", Eye());
    out.WriteBuiltinPng(dir + "Check.png", Check());
    out.WriteBuiltinPng(dir + "BarBack.png", Bar(pal::Cream));
    out.WriteBuiltinPng(dir + "BarFill.png", Bar(pal::Green));
}

TAILOR_FAMILY("minigames_design", Generate);

} // namespace
} // namespace content::minigames
