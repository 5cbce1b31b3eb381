// The mini-games' art, as built-in resources:
//   builtin/Scenes/MiniGames/Card_<scene>.png   the four cards of the home popup (280 x 340)
//   builtin/Scenes/MiniGames/TitleWin.png, TitleLose.png   the end popup's two titles (900 x 260)
//   builtin/Scenes/SkeinCatching/*.png         sky, floor, basket, six skeins, special and heart skeins, the
//                                              heart icon, the boundary post
//   builtin/Scenes/CarDelivery/*.png           one road piece (repeated along the road), the finish line, the
//                                              delivery car and the traffic car in its five colour skins
// World pictures are 100 pixels per world unit. docs/CONTENT.md ("Mini-game art") lists the names.
#include <cmath>
#include <string>

#include "content/core/canvas.h"
#include "content/core/content_writer.h"
#include "content/core/family.h"
#include "content/families/ui/outline_font.h"

namespace content::minigames {
namespace {

namespace pal = content::palette;
using eng::Color;

constexpr double kPi = 3.14159265358979;

/// `text` centred on cx with its baseline at `baseline`, in the house look (fill, outline, shadow).
void Caption(Canvas& c, const std::string& text, double cx, double baseline, double size, Color fill) {
    // Cairo's y axis points down, so `baseline` is the distance from the canvas's top edge to the
    // foot of the letters.
    const ui::OutlineFont& font = ui::OutlineFont::Bold();
    // Centring uses the width measured at this same size. The text is never shrunk, so the caller
    // picks a size at which it fits.
    const double x = cx - font.TextWidth(text, size) / 2;
    cairo_new_path(c.cr());
    // The letters are added to the context's current path, which is why an empty path is started
    // first: anything left over would be stroked and filled with them.
    font.AppendText(c.cr(), text, x, baseline, size);
    // the outline is stroked under the fill, so thin letters keep their colour
    c.Stroke(pal::Outline, size * 0.16, true);
    // The fill reuses the path that the stroke above was told to keep. It covers the inner half of
    // the stroke, so size 96 shows about 7.7 of its 15.4 pixels as outline.
    c.Fill(fill);
}

// ---- skeins ----

/// A ball of yarn: a round ball with wound strands across it.
void YarnBall(Canvas& c, double cx, double cy, double r, Color colour) {
    c.Circle(cx, cy, r);
    // The widths here are fractions of the radius, so a ball of 26 pixels on a card and one of 40
    // in the game keep the same look.
    c.Style(colour, {.outline = r * 0.09});
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // The clip stops at 0.9 of the radius, so the strands below can run past the ball without
    // painting over its outline.
    cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * kPi);
    cairo_clip(cr);
    for (int i = -2; i <= 2; ++i) {
        cairo_new_path(cr);
        // The arc's centre lies left of the ball, so the strand bulges to the right and crosses
        // the middle row at 0.1 r left of the centre. The five strands are the same arc moved down
        // by 0.38 r each time.
        cairo_arc(cr, cx - r * 1.4, cy + i * r * 0.38, r * 1.3, -0.7, 0.7);
        c.Stroke(pal::Shade(colour), r * 0.07);
    }
    for (int i = -1; i <= 1; ++i) {
        cairo_new_path(cr);
        // These centres lie below the ball, and the angles pass through straight up (-pi/2), so
        // the strands arch over and cross the first set. The highest point is just under the
        // middle, at cy + 0.05 r.
        cairo_arc(cr, cx + i * r * 0.35, cy + r * 1.5, r * 1.45, -2.3, -0.85);
        c.Stroke(pal::Highlight(colour), r * 0.06);
    }
    // The clip has to go before the loose end is drawn, because that thread starts on the rim and
    // runs outside the ball.
    cairo_restore(cr);
    // the loose end
    cairo_new_path(cr);
    cairo_move_to(cr, cx + r * 0.7, cy + r * 0.7);
    cairo_curve_to(cr, cx + r * 1.0, cy + r * 1.0, cx + r * 0.7, cy + r * 1.05, cx + r * 0.95, cy + r * 0.98);
    c.Stroke(pal::Outline, r * 0.08);
}

eng::Image Skein(Color colour) {
    Canvas c(100, 100);
    // A radius of 40 leaves 10 pixels on every side for the outline and the loose end, which
    // reaches 0.98 r, about 39 pixels, from the centre to the right and down.
    YarnBall(c, 50, 50, 40, colour);
    return c.ToImage();
}

eng::Image SkeinSpecial() {
    Canvas c(110, 110);
    // a golden glow of rays behind a sparkling ball
    cairo_t* cr = c.cr();
    // Eight thin triangles, 45 degrees apart. Their bases sit 30 pixels from the centre, hidden
    // under the ball of radius 36 drawn afterwards, and their tips at 54 stay just inside the 110
    // pixel canvas.
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        cairo_new_path(cr);
        cairo_move_to(cr, 55 + std::cos(a - 0.18) * 30, 55 + std::sin(a - 0.18) * 30);
        cairo_line_to(cr, 55 + std::cos(a) * 54, 55 + std::sin(a) * 54);
        cairo_line_to(cr, 55 + std::cos(a + 0.18) * 30, 55 + std::sin(a + 0.18) * 30);
        cairo_close_path(cr);
        c.Fill(pal::Sun.WithAlpha(0.85f));
    }
    YarnBall(c, 55, 55, 36, pal::Orange);
    // Four long points 19 pixels from the centre alternate with four inner corners about 7 away.
    // The count passed to Polygon is in points, half the number of values.
    const double star[] = {55, 36, 60, 50, 74, 55, 60, 60, 55, 74, 50, 60, 36, 55, 50, 50};
    c.Polygon(star, 8);
    c.Style(pal::White, {.outline = 3, .shadow = false, .shade = false});
    return c.ToImage();
}

// Only builds the path, so the caller must style it straight away. The point (cx, cy) is an anchor
// between the notch at cy - 0.3 s and the tip at cy + 0.42 s. The lobes rise to about cy - 0.46 s,
// and the heart is about 1.04 s wide.
void HeartPath(Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.42);
    // Left half from the tip up to the notch; the next curve mirrors it back down to the tip.
    cairo_curve_to(cr, cx - s * 0.9, cy - s * 0.15, cx - s * 0.45, cy - s * 0.75, cx, cy - s * 0.3);
    cairo_curve_to(cr, cx + s * 0.45, cy - s * 0.75, cx + s * 0.9, cy - s * 0.15, cx, cy + s * 0.42);
    cairo_close_path(cr);
}

eng::Image SkeinHeart() {
    Canvas c(110, 110);
    YarnBall(c, 55, 55, 40, pal::Pink);
    HeartPath(c, 55, 58, 44);
    c.Style(pal::Red, {.outline = 4, .shadow = false});
    return c.ToImage();
}

eng::Image HeartIcon() {
    Canvas c(110, 110);
    // At s = 92 the heart spans roughly x 7 to 103 and y 18 to 99, which leaves room for the
    // outline in 110 pixels.
    HeartPath(c, 55, 60, 92);
    c.Style(pal::Red, {.outline = 6});
    return c.ToImage();
}

eng::Image Basket() {
    Canvas c(260, 180);
    cairo_t* cr = c.cr();
    // handle
    cairo_new_path(cr);
    // With y pointing down, the angles from 1.08 pi to 1.92 pi run over the top. The ends stop
    // near y 69, where the rim drawn last covers them.
    cairo_arc(cr, 130, 86, 70, kPi * 1.08, kPi * 1.92);
    c.Stroke(pal::Outline, 22);
    // The path is built again because the first stroke was not asked to keep it. The 12 pixel
    // stroke on the 22 pixel one leaves an outline of 5 on both sides.
    cairo_new_path(cr);
    cairo_arc(cr, 130, 86, 70, kPi * 1.08, kPi * 1.92);
    c.Stroke(pal::Brown, 12);
    // body: wider at the rim
    const double body[] = {18, 70, 242, 70, 214, 168, 46, 168};
    c.Polygon(body, 4);
    c.Style(pal::Orange, {.outline = 7});
    cairo_save(cr);
    // The same outline again, this time as a clip, so the weave ends at the sloping sides.
    c.Polygon(body, 4);
    cairo_clip(cr);
    for (int row = 0; row < 4; ++row) {
        for (int i = -1; i < 10; ++i) {
            // Strips 22 wide repeat every 28 pixels, and odd rows move by half of that, like
            // bricks. Starting at i = -1 fills the left edge of the moved rows.
            const double x = 10 + i * 28 + (row % 2) * 14, y = 84 + row * 24;
            c.RoundedRect(x, y, 22, 14, 7);
            c.Fill(pal::Shade(pal::Orange));
        }
    }
    // The rim is wider than the body (8 to 252 against 18 to 242), so the clip must be lifted
    // before it is drawn.
    cairo_restore(cr);
    c.RoundedRect(8, 58, 244, 26, 13);
    c.Style(pal::Brown, {.outline = 6, .shadow = false});
    return c.ToImage();
}

eng::Image Marker() {
    Canvas c(60, 170);
    c.RoundedRect(18, 30, 24, 136, 10);
    c.Style(pal::Cream, {.outline = 5});
    // Drawn after the post so that the knob covers its top end.
    c.Circle(30, 28, 22);
    c.Style(pal::Coral, {.outline = 5});
    return c.ToImage();
}

eng::Image Sky() {
    Canvas c(1200, 620);
    cairo_t* cr = c.cr();
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 620);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.45, 0.75, 0.96);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.80, 0.92, 1.0);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this gives up only the one from its
    // creation.
    cairo_pattern_destroy(sky);
    // Centre x, centre y and scale of each cloud.
    const double clouds[][3] = {{150, 120, 1.0}, {520, 80, 0.8}, {880, 150, 1.1}, {1080, 60, 0.7}, {330, 260, 0.7}};
    for (const auto& cl : clouds) {
        const double x = cl[0], y = cl[1], s = cl[2];
        const double blob[] = {x - 70 * s, y + 20 * s, x - 40 * s, y - 15 * s, x,
                               y - 30 * s, x + 45 * s, y - 10 * s, x + 75 * s, y + 20 * s};
        c.SmoothClosed(blob, 5);
        c.Style(pal::White, {.outline = 0, .shadow = true, .shade = true, .highlight = false});
    }
    return c.ToImage();
}

eng::Image Floor() {
    Canvas c(1200, 140);
    // The ground runs past the left, right and bottom edges, so its outline shows only along the
    // top.
    c.RoundedRect(-20, 16, 1240, 140, 30);
    c.Style(pal::Lime, {.outline = 6, .shadow = false});
    for (int i = 0; i < 26; ++i) {
        const double x = 20 + i * 46;
        // The tufts are rooted at y 22, below the ground's top edge at 16, so no gap shows under
        // them.
        const double tuft[] = {x, 22, x + 8, 2, x + 16, 22};
        c.Polygon(tuft, 3);
        c.Fill(pal::Green);
    }
    const Color flowers[] = {pal::Sun, pal::Pink, pal::White};
    for (int i = 0; i < 12; ++i) {
        // Height and colour both follow i % 3, so each colour keeps to one row: the first at y 70,
        // the second at 88, the third at 106.
        c.Circle(60 + i * 100, 70 + (i % 3) * 18, 9);
        c.Style(flowers[i % 3], {.outline = 3, .shadow = false, .shade = false, .highlight = false});
    }
    return c.ToImage();
}

// ---- car delivery ----

/// A small round car seen from the side, facing right, in `body` colour; with a parcel on the roof for the
/// delivery car.
eng::Image CarPicture(int w, int h, Color body, bool parcel) {
    Canvas c(w, h);
    // All coordinates below are in a 240 x 130 design space, stretched to the asked size. The
    // decimal divisors matter: 230 / 240 in integers would be 0.
    const double sx = w / 240.0, sy = h / 130.0;
    cairo_t* cr = c.cr();
    cairo_scale(cr, sx, sy);
    // The parcel comes first so that the cabin hides its lower edge and it seems to stand on the
    // roof.
    if (parcel) {
        c.RoundedRect(70, 6, 70, 34, 6);
        c.Style(pal::Brown, {.outline = 5, .shadow = false});
    }
    const double cabin[] = {60, 66, 86, 26, 170, 26, 200, 66};
    c.SmoothClosed(cabin, 4);
    c.Style(body, {.outline = 6});
    c.RoundedRect(96, 36, 36, 28, 8);
    c.Style(pal::Sky, {.outline = 4, .shadow = false, .shade = false});
    c.RoundedRect(140, 36, 40, 28, 8);
    c.Style(pal::Sky, {.outline = 4, .shadow = false, .shade = false});
    // The lower body covers the bottom of the cabin, and the wheels are drawn later to overlap it.
    c.RoundedRect(10, 58, 222, 48, 22);
    c.Style(body, {.outline = 6});
    c.Circle(222, 74, 7);
    c.Style(pal::Sun, {.outline = 3, .shadow = false, .shade = false});
    for (double x : {62.0, 182.0}) {
        c.Circle(x, 104, 22);
        c.Style(pal::Outline, {.outline = 0, .shadow = false, .shade = false});
        c.Circle(x, 104, 10);
        c.Style(pal::Grey, {.outline = 0, .shadow = false, .shade = false});
    }
    // The scale was set without a save, so it is cleared here before the picture is taken.
    cairo_identity_matrix(cr);
    return c.ToImage();
}

eng::Image RoadPiece() {
    // 925 x 600 pixels, drawn at scale 2 in the world: 18.5 x 12 units, the road between y -4.2 and 4.3.
    Canvas c(925, 600);
    // One pixel is 0.02 units at scale 2 and the middle is y 300, so the road's edges at 85 and
    // 510 come out at 4.3 and -4.2. Moving them changes where the road lies in the world.
    c.Clear(pal::Lime);
    // The bands run 10 pixels past both ends, so repeated pieces join without a line across the
    // road. The grey inside leaves 6 pixels of dark edge above and below.
    c.RoundedRect(-10, 85, 945, 425, 0);
    c.Fill(pal::Outline);
    c.RoundedRect(-10, 91, 945, 413, 0);
    c.Fill({0.46f, 0.47f, 0.52f, 1});
    // The two dashed lines split the road into three lanes of roughly 140 pixels.
    for (double y : {226.0, 366.0})
        for (int i = 0; i < 6; ++i) {
            c.RoundedRect(20 + i * 160, y - 6, 90, 12, 6);
            c.Fill(pal::White);
        }
    c.RoundedRect(-10, 91, 945, 10, 0);
    c.Fill(pal::Cream);
    c.RoundedRect(-10, 494, 945, 10, 0);
    c.Fill(pal::Cream);
    // bushes and trees on the verges
    for (int i = 0; i < 4; ++i) {
        // Trees and bushes stay between about x 54 and 856, so none is cut where two pieces meet.
        const double x = 80 + i * 240;
        c.RoundedRect(x - 8, 30, 16, 40, 6);
        c.Style(pal::Brown, {.outline = 4, .shadow = false});
        c.Circle(x, 26, 26);
        c.Style(pal::Green, {.outline = 5});
        const double bx = 120 + i * 230;
        c.Ellipse(bx, 555, 46, 26);
        c.Style(pal::Green, {.outline = 5});
        c.Circle(bx - 14, 550, 6);
        c.Style(pal::Pink, {.outline = 2, .shadow = false, .shade = false, .highlight = false});
    }
    return c.ToImage();
}

eng::Image FinishLine() {
    // 46 rows of 20 pixels fill the height, and four columns fill 80 of the 90, with 5 left at
    // each side.
    Canvas c(90, 920);
    for (int row = 0; row < 46; ++row)
        for (int col = 0; col < 4; ++col) {
            c.RoundedRect(5 + col * 20, row * 20, 20, 20, 0);
            c.Fill((row + col) % 2 ? pal::Outline : pal::White);
        }
    return c.ToImage();
}

// ---- the popup's cards and the end titles ----

eng::Image Card(Color colour, const std::string& caption, int art) {
    Canvas c(280, 340);
    c.RoundedRect(10, 10, 260, 320, 36);
    c.Style(colour, {.outline = 7});
    c.Circle(140, 135, 88);
    c.Style(pal::Paper, {.outline = 5, .shadow = false, .shade = false});
    cairo_t* cr = c.cr();
    // `art` picks the drawing inside the round window; a value other than 0, 1 or 2 gives the
    // dress.
    switch (art) {
    case 0:
        YarnBall(c, 110, 110, 34, pal::Rose);
        YarnBall(c, 172, 150, 30, pal::Sky);
        YarnBall(c, 118, 178, 26, pal::Lime);
        break;
    // The braces are needed: without them the jump to a later case would skip the initialisation
    // of `cabin`, which C++ rejects.
    case 1: {
        // A simpler copy of CarPicture's car at 0.65 size, spanning about x 68 to 213 around the
        // window's middle at 140. The restore keeps the scale away from the caption.
        cairo_save(cr);
        cairo_translate(cr, 62, 92);
        cairo_scale(cr, 0.65, 0.65);
        const double cabin[] = {60, 66, 86, 26, 170, 26, 200, 66};
        c.SmoothClosed(cabin, 4);
        c.Style(pal::Orange, {.outline = 6});
        c.RoundedRect(10, 58, 222, 48, 22);
        c.Style(pal::Orange, {.outline = 6});
        for (double x : {62.0, 182.0}) {
            c.Circle(x, 104, 22);
            c.Style(pal::Outline, {.outline = 0, .shadow = false, .shade = false});
        }
        cairo_restore(cr);
        break;
    }
    case 2:
        for (int i = 0; i < 4; ++i) {
            c.RoundedRect(82 + (i % 2) * 62, 78 + (i / 2) * 62, 54, 54, 12);
            // Squares 0 and 3 lie on a diagonal, so equal colours sit in opposite corners.
            c.Style(i == 0 || i == 3 ? pal::Pink : pal::Teal, {.outline = 5});
        }
        break;
    default: {
        const double dress[] = {140, 70, 170, 95, 200, 200, 80, 200, 110, 95};
        c.Polygon(dress, 5);
        c.Style(pal::Violet, {.outline = 6});
        break;
    }
    }
    Caption(c, caption, 140, 300, 46, pal::White);
    return c.ToImage();
}

eng::Image Title(const std::string& text, Color colour) {
    Canvas c(900, 260);
    // The radius is half the height, which makes the ends full half circles.
    c.RoundedRect(40, 40, 820, 180, 90);
    c.Style(colour, {.outline = 8});
    Caption(c, text, 450, 168, 96, pal::White);
    return c.ToImage();
}

void Generate(ContentWriter& out) {
    const std::string cards = "Scenes/MiniGames/";
    // The last argument must match the drawing for that game in Card; nothing ties it to the
    // caption or the file name.
    out.WriteBuiltinPng(cards + "Card_SkeinCatching.png", Card(pal::Coral, "Skeins", 0));
    out.WriteBuiltinPng(cards + "Card_CarDelivery.png", Card(pal::Sky, "Delivery", 1));
    out.WriteBuiltinPng(cards + "Card_Matching.png", Card(pal::Lime, "Matching", 2));
    out.WriteBuiltinPng(cards + "Card_Design.png", Card(pal::Violet, "Design", 3));
    out.WriteBuiltinPng(cards + "TitleWin.png", Title("Well done!", pal::Green));
    out.WriteBuiltinPng(cards + "TitleLose.png", Title("Try again!", pal::Coral));

    const std::string skeins = "Scenes/SkeinCatching/";
    // The position here becomes the number in the file name, Skein0 to Skein5, so reordering the
    // colours changes which picture each name holds.
    const Color looks[] = {pal::Red, pal::Sky, pal::Lime, pal::Violet, pal::Pink, pal::Teal};
    for (size_t i = 0; i < std::size(looks); ++i)
        out.WriteBuiltinPng(skeins + "Skein" + std::to_string(i) + ".png", Skein(looks[i]));
    out.WriteBuiltinPng(skeins + "SkeinSpecial.png", SkeinSpecial());
    out.WriteBuiltinPng(skeins + "SkeinHeart.png", SkeinHeart());
    out.WriteBuiltinPng(skeins + "HeartIcon.png", HeartIcon());
    out.WriteBuiltinPng(skeins + "Basket.png", Basket());
    out.WriteBuiltinPng(skeins + "Marker.png", Marker());
    out.WriteBuiltinPng(skeins + "Sky.png", Sky());
    out.WriteBuiltinPng(skeins + "Floor.png", Floor());

    const std::string road = "Scenes/CarDelivery/";
    out.WriteBuiltinPng(road + "Road.png", RoadPiece());
    out.WriteBuiltinPng(road + "FinishLine.png", FinishLine());
    out.WriteBuiltinPng(road + "DeliveryCar.png", CarPicture(240, 130, pal::Orange, true));
    // The first part goes into the file name as it stands, for example Car_do.png, so renaming one
    // renames the resource.
    const std::pair<const char*, Color> skins[] = {
        {"do", pal::Red}, {"tim", pal::Violet}, {"vang", pal::Sun}, {"xanh", pal::Green}, {"xanhduong", pal::Blue}};
    for (const auto& [name, colour] : skins)
        out.WriteBuiltinPng(road + "Car_" + name + ".png", CarPicture(230, 125, colour, false));
}

// Generate is local to this source, so this line is its only way out. The sibling art sources
// register under names of their own.
TAILOR_FAMILY("minigames", Generate);

} // namespace
} // namespace content::minigames
