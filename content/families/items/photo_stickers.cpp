// Stickers, 256 x 256 on a transparent ground: the photo studio's props (drawn as objects in the house look)
// and the gallery's stickers (die-cut: the same look inside a white edge with a faint rim, as a sticker
// peeled off a sheet).
#include <functional>
#include <vector>

#include "content/families/items/decor_art.h"
#include "content/families/items/item_art.h"
#include "content/families/items/photo_art.h"

namespace content::items {
namespace {

namespace p = palette;
using eng::Color;

// Centre of the box on both axes, 128 for a 256 box. Many drawings mix C with plain literals such
// as 128 or 236, so a change of kStickerSize would move the parts tied to C and leave the others
// where they are.
constexpr double C = kStickerSize / 2.0;
// Look that Shape falls back on, used for the main bodies.
const Look kObj{.outline = 7, .shade = true, .highlight = true};
// Flatter look for secondary pieces laid on or behind a body: a thinner outline, with no shade or
// highlight to compete with the main form.
const Look kPart{.outline = 6, .shade = false, .highlight = false};
const Color kGold{1.0f, 0.8f, 0.3f, 1};

// Paints whatever path is current, so the caller builds the path first. Callers normally begin
// with cairo_new_path, because a leftover subpath would be painted together with the new one.
void Shape(cairo_t* cr, Color c, const Look& look = kObj) {
    Paint(cr, c, look);
}

// ---- photo stickers ----------------------------------------------------------------------------------------------

void BigStar(cairo_t* cr) {
    cairo_new_path(cr);
    // Cairo's y axis points down, so a start angle of -M_PI / 2 turns the first point straight up.
    StarPath(cr, C, C + 8, 108, 0.5, 5, -M_PI / 2, 0.35);
    Shape(cr, p::Sun);
    CuteFace(cr, C, C + 18, 44);
}

void BigHeart(cairo_t* cr) {
    cairo_new_path(cr);
    HeartPath(cr, C, C + 6, 216);
    Shape(cr, p::Red);
    cairo_new_path(cr);
    HeartPath(cr, 200, 62, 36);
    // Fields not named in the braces take the defaults declared in Look, not the values of kObj.
    Shape(cr, p::Pink, {.outline = 5});
}

void Crown(cairo_t* cr) {
    cairo_new_path(cr);
    // A zigzag with peaks at x = 30, 128 and 226. The band and the balls below reuse these
    // coordinates, so the peaks can't be moved alone.
    RoundedPolygonPath(cr, {30, 196, 30, 70, 82, 124, 128, 48, 174, 124, 226, 70, 226, 196}, 10);
    Shape(cr, kGold);
    cairo_new_path(cr);
    RoundRectPath(cr, 30, 170, 196, 30, 8);
    Shape(cr, Darker(kGold, 0.08f), kPart);
    const Color gems[] = {p::Red, p::Sky, p::Green};
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // Centres fall at x = 76, 128 and 180, evenly about the middle, and y = 185 is halfway
        // down the band, which runs from 170 to 200.
        CirclePath(cr, 76 + i * 52, 185, 10);
        Shape(cr, gems[i], {.outline = 4, .shade = false, .highlight = true});
    }
    for (double x : {30.0, 128.0, 226.0}) {
        cairo_new_path(cr);
        // Each ball sits 4 above its peak: 44 over the middle peak at 48, 66 over the outer ones
        // at 70. The exact comparison is sound because 128.0 is the very literal in the list.
        CirclePath(cr, x, x == 128.0 ? 44 : 66, 14);
        Shape(cr, p::Pink, {.outline = 5, .shade = false, .highlight = true});
    }
}

// Draws six half rings from the outside in, 14 apart, then the clouds over their feet. An arc from
// M_PI to 2 * M_PI passes over the top because y grows downwards.
void RainbowSticker(cairo_t* cr) {
    const Color bands[] = {p::Red, p::Orange, p::Sun, p::Green, p::Sky, p::Violet};
    // All the dark strokes go down before any colour. They are 18 wide at a spacing of 14, so in a
    // single loop the second one, reaching out to 92 + 9 = 101, would bite into the first band,
    // whose inner edge is at 106 - 5.5 = 100.5.
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, C, 176, 106 - i * 14, M_PI, 2 * M_PI);
        Stroke(cr, p::Outline, 18);
    }
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, C, 176, 106 - i * 14, M_PI, 2 * M_PI);
        // A width of 11 at a spacing of 14 leaves a dark line of 3 between neighbouring bands.
        Stroke(cr, bands[i], 11);
    }
    for (double x : {42.0, 214.0}) {
        cairo_new_path(cr);
        // The right cloud runs to x = 214 + 44 = 258, outside the box. It fits because
        // DrawPhotoSticker shrinks the drawing about its centre, which brings that point to 128 +
        // 130 * 0.9 = 245.
        SmoothPath(cr, {x - 42, 196, x - 36, 168, x - 10, 160, x + 6, 144, x + 32, 156, x + 44, 182, x + 30, 204,
                        x - 20, 206});
        Shape(cr, p::White, {.outline = 6, .shade = true, .highlight = false});
    }
}

void Balloons(cairo_t* cr) {
    const std::tuple<double, double, Color> b[] = {{80, 88, p::Red}, {176, 92, p::Sky}, {128, 64, p::Sun}};
    // Strings get a loop of their own so that they pass behind all three balloons. They start
    // inside the balloon, at y + 52 against a lower edge at y + 56, and meet at (128, 236).
    for (auto [x, y, c] : b) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y + 52);
        // The first control point leans three tenths of the way towards the middle: the red
        // balloon at x = 80 gives 80 + 48 * 0.3 = 94.4, while the one at 128 hangs straight.
        cairo_curve_to(cr, x + (128 - x) * 0.3, y + 110, 128, 200, 128, 236);
        Stroke(cr, p::Outline, 4);
    }
    for (auto [x, y, c] : b) {
        cairo_new_path(cr);
        EllipsePath(cr, x, y, 46, 56);
        Shape(cr, c);
        cairo_new_path(cr);
        // The knot's tip is tucked 4 inside the balloon's lower edge, so no gap shows between
        // them.
        RoundedPolygonPath(cr, {x, y + 52, x + 10, y + 66, x - 10, y + 66}, 3);
        Shape(cr, c, {.outline = 4, .shade = false, .highlight = false});
    }
}

void Sunglasses(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 22, 110);
    cairo_curve_to(cr, 60, 96, 196, 96, 234, 110);
    Stroke(cr, p::Outline, 14);
    // Multiplying the x offsets by side mirrors one set of numbers about the centre line, a device
    // used by many drawings here. The frames stop 12 short of the centre, and the bar drawn before
    // them bridges the gap.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        RoundedPolygonPath(cr, {C + side * 12, 100, C + side * 110, 100, C + side * 98, 166, C + side * 24, 166}, 22);
        Shape(cr, p::Rose, kObj);
        cairo_new_path(cr);
        RoundedPolygonPath(cr, {C + side * 24, 112, C + side * 98, 112, C + side * 88, 154, C + side * 32, 154}, 14);
        Fill(cr, {0.26f, 0.2f, 0.32f, 1});
        Line(cr, C + side * 46, 124, C + side * 62, 140, p::White.WithAlpha(0.8f), 6);
    }
}

// Draws a bow with its knot centred on (cx, cy). Offsets, corner radii and outline widths are all
// multiplied by s, so the line weight keeps its proportion at 1.05 in BowSticker and at 0.55 on
// the Gift. A new measure added here needs the factor too. Tails go first, then loops, then the
// knot that hides where they meet.
void Bow(cairo_t* cr, double cx, double cy, double s, Color c) {
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        RoundedPolygonPath(
            cr, {cx + side * 8 * s, cy + 10 * s, cx + side * 48 * s, cy + 96 * s, cx + side * 16 * s, cy + 100 * s},
            8 * s);
        Shape(cr, Darker(c, 0.08f), {.outline = 6 * s, .shade = true, .highlight = false});
    }
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // Each loop leaves the knot's centre and returns to it. Its widest point, 104 * s from the
        // centre, is the figure to check when placing a bow: at s = 1.05 it spans about 109 to
        // each side.
        cairo_move_to(cr, cx, cy);
        cairo_curve_to(cr, cx + side * 30 * s, cy - 76 * s, cx + side * 106 * s, cy - 64 * s, cx + side * 104 * s, cy);
        cairo_curve_to(cr, cx + side * 106 * s, cy + 64 * s, cx + side * 30 * s, cy + 76 * s, cx, cy);
        cairo_close_path(cr);
        Shape(cr, c, {.outline = 7 * s, .shade = true, .highlight = true});
    }
    cairo_new_path(cr);
    RoundRectPath(cr, cx - 22 * s, cy - 26 * s, 44 * s, 52 * s, 16 * s);
    Shape(cr, Darker(c, 0.1f), {.outline = 6 * s, .shade = false, .highlight = true});
}

void BowSticker(cairo_t* cr) {
    Bow(cr, C, 116, 1.05, p::Pink);
}

void Butterfly(cairo_t* cr) {
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // Centre offset and radius are both 56, so the upper wings just touch at the middle. The
        // lower ones stop 6 short of it. The body, 14 to each side, is painted afterwards and
        // covers both joins.
        EllipsePath(cr, C + side * 56, 86, 56, 52);
        Shape(cr, p::Violet);
        cairo_new_path(cr);
        EllipsePath(cr, C + side * 46, 172, 40, 38);
        Shape(cr, p::Pink);
        // The spots are added without cairo_new_path and so rely on the preceding Shape or Fill
        // having left the path empty. Otherwise the wing would be filled again in the spot's
        // colour.
        CirclePath(cr, C + side * 62, 84, 16);
        Fill(cr, p::Sun);
        CirclePath(cr, C + side * 46, 174, 11);
        Fill(cr, p::White);
    }
    cairo_new_path(cr);
    RoundRectPath(cr, C - 14, 60, 28, 150, 14);
    Shape(cr, p::Brown, {.outline = 6, .shade = true, .highlight = false});
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, C + side * 4, 62);
        cairo_curve_to(cr, C + side * 10, 36, C + side * 26, 24, C + side * 36, 22);
        Stroke(cr, p::Outline, 5);
        CirclePath(cr, C + side * 38, 22, 7);
        Fill(cr, p::Outline);
    }
}

// The cone is made in three steps, a pattern also used by Cupcake, Lollipop, PartyHat and Bee:
// fill and keep the path, clip the decoration to it, then outline it once the clip is gone. The
// scoops come last and overlap the cone's top edge.
void IceCream(cairo_t* cr) {
    cairo_new_path(cr);
    RoundedPolygonPath(cr, {74, 132, 182, 132, 128, 244}, 10);
    // The final true has to leave the path in place, since cairo_clip below takes its region from
    // the current path.
    Fill(cr, {0.96f, 0.72f, 0.4f, 1}, true);
    cairo_save(cr);
    cairo_clip(cr);
    for (int k = -4; k < 6; ++k) {
        // The two sets of lines lean opposite ways and cross into a waffle grid. They start above
        // the cone and end below it, and the clip trims them to its edge.
        Line(cr, 60 + k * 26, 120, 160 + k * 26, 250, Darker({0.96f, 0.72f, 0.4f, 1}, 0.25f), 4);
        Line(cr, 200 - k * 26, 120, 100 - k * 26, 250, Darker({0.96f, 0.72f, 0.4f, 1}, 0.25f), 4);
    }
    // Dropping the clip before the outline matters: a clipped stroke would lose the half of its
    // width that lies outside the cone.
    cairo_restore(cr);
    cairo_new_path(cr);
    // cairo_clip consumed the path, so the same polygon is built again for the outline. The two
    // sets of points must stay identical or the outline will part from the fill.
    RoundedPolygonPath(cr, {74, 132, 182, 132, 128, 244}, 10);
    Stroke(cr, p::Outline, 7);
    cairo_new_path(cr);
    CirclePath(cr, 100, 112, 42);
    Shape(cr, p::Pink);
    cairo_new_path(cr);
    CirclePath(cr, 158, 112, 40);
    Shape(cr, {0.7f, 0.92f, 0.8f, 1});
    cairo_new_path(cr);
    CirclePath(cr, 128, 68, 44);
    Shape(cr, p::Cream);
    cairo_new_path(cr);
    CirclePath(cr, 132, 22, 14);
    Shape(cr, p::Red, {.outline = 5, .shade = false, .highlight = true});
}

void Cupcake(cairo_t* cr) {
    cairo_new_path(cr);
    RoundedPolygonPath(cr, {58, 140, 198, 140, 178, 232, 78, 232}, 10);
    Fill(cr, p::Sky, true);
    cairo_save(cr);
    cairo_clip(cr);
    // Gives six pleats, at x = 70, 92, 114, 136, 158 and 180. The next value, 202, ends the loop.
    for (double x = 70; x < 200; x += 22)
        Line(cr, x, 140, x + (x - 128) * 0.1, 232, Darker(p::Sky, 0.2f), 5);
    cairo_restore(cr);
    cairo_new_path(cr);
    RoundedPolygonPath(cr, {58, 140, 198, 140, 178, 232, 78, 232}, 10);
    Stroke(cr, p::Outline, 7);
    cairo_new_path(cr);
    SmoothPath(cr, {46, 146, 54, 112, 84, 98, 96, 70, 128, 58, 160, 70, 172, 98, 202, 112, 210, 146});
    Shape(cr, p::Pink);
    // The generator is made afresh from a constant seed on each call, so the scatter doesn't
    // depend on what was drawn before. Adding, removing or reordering a draw from it moves the
    // sprinkles that follow.
    Rng rng(3);
    for (int k = 0; k < 9; ++k) {
        // Angles up to M_PI are enough, because a sprinkle turned half round looks the same. Each
        // is 14 long, drawn 7 to either side of (x, y).
        const double x = rng.Uniform(72, 184), y = rng.Uniform(84, 132), a = rng.Uniform(0, M_PI);
        Line(cr, x - 7 * std::cos(a), y - 7 * std::sin(a), x + 7 * std::cos(a), y + 7 * std::sin(a),
             p::Cycle[rng.Int(0, 11)], 6);
    }
    cairo_new_path(cr);
    CirclePath(cr, 128, 48, 18);
    Shape(cr, p::Red, {.outline = 5, .shade = false, .highlight = true});
}

void Lollipop(cairo_t* cr) {
    cairo_new_path(cr);
    RoundRectPath(cr, 118, 120, 20, 126, 8);
    Shape(cr, p::White, kPart);
    cairo_new_path(cr);
    CirclePath(cr, C, 100, 86);
    Fill(cr, p::Violet, true);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    // A spiral in short straight steps whose radius grows evenly from 0 to 86 over three turns.
    // Turns are 86 / 3, about 28.7, apart, so the 16 wide stripe leaves nearly 13 of violet
    // between them. The clip cuts off the stroke where it would run over the rim.
    for (double t = 0; t < 6 * M_PI; t += 0.1) {
        const double r = 86 * t / (6 * M_PI);
        // t is exactly 0 on the first pass, so that pass sets the starting point and the later
        // ones add to it.
        t == 0 ? cairo_move_to(cr, C, 100) : cairo_line_to(cr, C + r * std::cos(t), 100 + r * std::sin(t));
    }
    Stroke(cr, p::Pink, 16);
    cairo_restore(cr);
    cairo_new_path(cr);
    CirclePath(cr, C, 100, 86);
    Stroke(cr, p::Outline, 7);
    cairo_new_path(cr);
    EllipsePath(cr, 96, 60, 20, 10);
    Fill(cr, p::White.WithAlpha(0.6f));
}

void Donut(cairo_t* cr) {
    cairo_new_path(cr);
    CirclePath(cr, C, C, 104);
    // The second circle joins the same path to become the hole. Under the even-odd rule set below,
    // a point inside both circles counts as outside, whichever way they were drawn.
    CirclePath(cr, C, C, 32);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Shape(cr, {0.93f, 0.7f, 0.42f, 1});
    cairo_new_path(cr);
    FlowerPath(cr, C, C - 4, 90, 11, 0.1, 0.2);
    // The icing's hole has a radius of 40 against 32 in the dough, so a ring of dough 8 wide shows
    // round the middle.
    CirclePath(cr, C, C, 40);
    Shape(cr, p::Pink, {.outline = 6, .shade = false, .highlight = true});
    // The fill rule belongs to the context and not to the path, so it stays in force for dough and
    // icing alike until it is set back here.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Rng rng(4);
    for (int k = 0; k < 16; ++k) {
        // Distances from 52 keep the sprinkles off the hole: less the half length of 7 and the 4
        // by which the icing is raised, a sprinkle's end is still 41 from the centre, against the
        // hole's 40.
        const double a = rng.Uniform(0, 2 * M_PI), d = rng.Uniform(52, 80), t = rng.Uniform(0, M_PI);
        const double x = C + d * std::cos(a), y = C - 4 + d * std::sin(a);
        Line(cr, x - 7 * std::cos(t), y - 7 * std::sin(t), x + 7 * std::cos(t), y + 7 * std::sin(t),
             p::Cycle[rng.Int(0, 11)], 6);
    }
}

void SunSticker(cairo_t* cr) {
    // Ten rays, one every 36 degrees. Their bases lie at radius 78, inside the disc's 82, so the
    // disc painted afterwards hides them and the rays seem to grow out of its edge.
    for (int k = 0; k < 10; ++k) {
        const double a = k * M_PI / 5;
        cairo_new_path(cr);
        RoundedPolygonPath(cr,
                           {C + 78 * std::cos(a - 0.2), C + 78 * std::sin(a - 0.2), C + 122 * std::cos(a),
                            C + 122 * std::sin(a), C + 78 * std::cos(a + 0.2), C + 78 * std::sin(a + 0.2)},
                           6);
        Shape(cr, p::Orange, kPart);
    }
    cairo_new_path(cr);
    CirclePath(cr, C, C, 82);
    Shape(cr, p::Sun);
    CuteFace(cr, C, C + 8, 56);
}

void CloudSticker(cairo_t* cr) {
    cairo_new_path(cr);
    SmoothPath(cr,
               {22, 170, 30, 122, 76, 104, 98, 62, 150, 56, 184, 94, 226, 106, 238, 156, 212, 190, 120, 196, 52, 194});
    Shape(cr, p::White, {.outline = 7, .shade = true, .highlight = false});
    CuteFace(cr, 132, 146, 48);
}

void MoonStar(cairo_t* cr) {
    cairo_new_path(cr);
    CrescentPath(cr, 118, 136, 100, 48, -30, 84);
    Shape(cr, {1, 0.88f, 0.45f, 1});
    cairo_new_path(cr);
    StarPath(cr, 196, 84, 40, 0.5);
    Shape(cr, p::Sun, {.outline = 6});
    cairo_new_path(cr);
    StarPath(cr, 206, 190, 22, 0.5);
    Shape(cr, p::Sun, {.outline = 5});
}

void Notes(cairo_t* cr) {
    cairo_new_path(cr);
    PolygonPath(cr, {92, 46, 214, 22, 214, 56, 92, 80});
    // The beam is already in the outline colour, so it needs no outline of its own.
    Shape(cr, p::Outline, {.outline = 0, .shade = false, .highlight = false});
    // Each stem starts within the beam's slope and ends inside its note head, 24 to the right of
    // the head's centre and 4 above it. The heads are painted last and cover the stem ends.
    Line(cr, 96, 60, 96, 190, p::Outline, 12);
    Line(cr, 210, 36, 210, 166, p::Outline, 12);
    cairo_new_path(cr);
    EllipsePath(cr, 72, 194, 32, 25);
    Shape(cr, p::Violet);
    cairo_new_path(cr);
    EllipsePath(cr, 186, 170, 32, 25);
    Shape(cr, p::Rose);
}

void Gift(cairo_t* cr) {
    cairo_new_path(cr);
    RoundRectPath(cr, 44, 110, 168, 122, 10);
    Shape(cr, p::Teal);
    cairo_new_path(cr);
    RoundRectPath(cr, 32, 82, 192, 40, 10);
    Shape(cr, Lighter(p::Teal, 0.15f), kPart);
    cairo_new_path(cr);
    // The ribbon runs from the lid's top at 82 to the box's foot at 232 in one piece, so it has to
    // follow both of them. The bow then covers its upper end.
    RoundRectPath(cr, 114, 82, 28, 150, 4);
    Shape(cr, p::Pink, kPart);
    Bow(cr, C, 76, 0.55, p::Pink);
}

void Trophy(cairo_t* cr) {
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // cairo_arc runs towards larger angles, so the ranges differ by side: the left handle goes
        // from a half to one and a half M_PI, through the left, and the right one from minus a
        // half to a half, through the right. Both bulge away from the cup.
        cairo_arc(cr, C + side * 74, 86, 30, side < 0 ? M_PI * 0.5 : -M_PI * 0.5, side < 0 ? M_PI * 1.5 : M_PI * 0.5);
        OutlinedStroke(cr, kGold, 12, 6);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 62, 44);
    cairo_line_to(cr, 194, 44);
    cairo_curve_to(cr, 194, 120, 168, 156, 128, 160);
    cairo_curve_to(cr, 88, 156, 62, 120, 62, 44);
    cairo_close_path(cr);
    Shape(cr, kGold);
    cairo_new_path(cr);
    RoundRectPath(cr, 112, 156, 32, 40, 4);
    Shape(cr, Darker(kGold, 0.1f), kPart);
    cairo_new_path(cr);
    RoundRectPath(cr, 72, 192, 112, 40, 10);
    Shape(cr, p::Brown);
    cairo_new_path(cr);
    StarPath(cr, 128, 92, 28, 0.5);
    Shape(cr, p::White, {.outline = 5, .shade = false, .highlight = false});
}

void Wand(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 60, 226);
    cairo_line_to(cr, 150, 120);
    OutlinedStroke(cr, p::Violet, 16, 6);
    cairo_new_path(cr);
    // Drawn after the stick, whose upper end at (150, 120) lies under the star. The extra 0.3
    // tilts the star away from upright.
    StarPath(cr, 168, 92, 64, 0.48, 5, -M_PI / 2 + 0.3, 0.3);
    Shape(cr, p::Sun);
    // The list's type is deduced from its first element, and the plain braces after it convert to
    // that type. The first one therefore has to stay spelled out, with doubles.
    for (auto [x, y, r] : {std::tuple{64.0, 60.0, 16.0}, {226.0, 180.0, 14.0}, {96.0, 130.0, 10.0}}) {
        cairo_new_path(cr);
        StarPath(cr, x, y, r, 0.35, 4, 0, 0.2);
        Shape(cr, p::Pink, {.outline = 4, .shade = false, .highlight = false});
    }
}

void PartyHat(cairo_t* cr) {
    // Builds the hat's path and paints nothing. It is called twice because the clip uses up the
    // first path, and sharing the points keeps fill and outline on the same edge.
    auto hat = [&] {
        cairo_new_path(cr);
        RoundedPolygonPath(cr, {128, 28, 210, 220, 46, 220}, 12);
    };
    hat();
    Fill(cr, p::Sky, true);
    cairo_save(cr);
    cairo_clip(cr);
    // Each stripe crosses the whole box, rising 80 from left to right, and the clip trims it to
    // the hat. Stripes are 44 apart vertically.
    for (int k = 0; k < 6; ++k)
        Line(cr, 0, 260 - k * 44, 256, 180 - k * 44, p::Sun, 16);
    cairo_restore(cr);
    hat();
    Stroke(cr, p::Outline, 7);
    cairo_new_path(cr);
    RoundRectPath(cr, 36, 206, 184, 26, 13);
    Shape(cr, p::Pink, kPart);
    cairo_new_path(cr);
    FlowerPath(cr, 128, 28, 24, 8, 0.3);
    Shape(cr, p::Red, {.outline = 5, .shade = false, .highlight = true});
}

void SpeechHeart(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 70, 196);
    cairo_line_to(cr, 52, 238);
    cairo_line_to(cr, 108, 200);
    cairo_close_path(cr);
    RoundRectPath(cr, 18, 30, 220, 174, 60);
    Shape(cr, p::White, {.outline = 7, .shade = true, .highlight = false});
    cairo_new_path(cr);
    HeartPath(cr, C, 118, 110);
    Shape(cr, p::Red);
}

// Makes the ring pass round the planet by layering: the whole ring first, then the globe over it,
// then the ring's front half once more on top. The upper half stays hidden behind the globe.
void Planet(cairo_t* cr) {
    cairo_new_path(cr);
    EllipsePath(cr, C, 136, 120, 30);
    Stroke(cr, p::Outline, 24);
    cairo_new_path(cr);
    EllipsePath(cr, C, 136, 120, 30);
    Stroke(cr, p::Sun, 10);
    cairo_new_path(cr);
    CirclePath(cr, C, 128, 78);
    Shape(cr, p::Coral);
    cairo_new_path(cr);
    // The ellipse comes from a unit circle under a 120 by 30 scale. The scale is undone before
    // Stroke because cairo keeps the path through a restore but shapes the pen by the current
    // transform; left in place, it would stretch the line widths.
    cairo_save(cr);
    cairo_translate(cr, C, 136);
    cairo_scale(cr, 120, 30);
    // With y pointing down, angles from 0 to M_PI are the lower, nearer half. The range starts and
    // ends a little early, and the yellow arc below is shorter still, at 0.12.
    cairo_arc(cr, 0, 0, 1, 0.1, M_PI - 0.1);
    cairo_restore(cr);
    Stroke(cr, p::Outline, 24);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, C, 136);
    cairo_scale(cr, 120, 30);
    cairo_arc(cr, 0, 0, 1, 0.12, M_PI - 0.12);
    cairo_restore(cr);
    Stroke(cr, p::Sun, 10);
    CuteFace(cr, C, 120, 40);
}

void Diamond(cairo_t* cr) {
    cairo_new_path(cr);
    RoundedPolygonPath(cr, {70, 54, 186, 54, 236, 106, 128, 230, 20, 106}, 8);
    Shape(cr, p::Sky);
    const Color facet = Lighter(p::Sky, 0.4f);
    cairo_new_path(cr);
    // The facets end at x = 100 and 156 on the line y = 106, and the cut lines below start from
    // the same two points.
    PolygonPath(cr, {70, 54, 100, 106, 20, 106});
    PolygonPath(cr, {186, 54, 236, 106, 156, 106});
    Fill(cr, facet);
    // The lines stop a few units inside the corners, 24 against 20 on the left and 226 against 230
    // at the bottom, so their ends fall within the outer outline.
    Line(cr, 24, 106, 232, 106, p::Outline, 5);
    Line(cr, 100, 106, 128, 226, p::Outline, 4);
    Line(cr, 156, 106, 128, 226, p::Outline, 4);
    Line(cr, 100, 106, 128, 56, p::Outline, 4);
    Line(cr, 156, 106, 128, 56, p::Outline, 4);
}

void Strawberry(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, C, 236);
    cairo_curve_to(cr, 70, 210, 30, 140, 40, 98);
    cairo_curve_to(cr, 50, 56, 206, 56, 216, 98);
    cairo_curve_to(cr, 226, 140, 186, 210, C, 236);
    cairo_close_path(cr);
    Shape(cr, p::Red);
    Rng rng(6);
    for (int k = 0; k < 14; ++k) {
        // Seeds stand in rows of four, 40 apart, and integer division gives the row. Odd rows
        // shift by 20 for a staggered pattern: k = 5 is row 1, column 1, at x = 68 + 40 + 20 =
        // 128, y = 142.
        const double x = 68 + (k % 4) * 40 + (k / 4 % 2) * 20, y = 112 + (k / 4) * 30;
        // Drops seeds that would miss the fruit: the last of row 1, at x = 208, and in row 3, at y
        // = 202 where the berry tapers, the one at x = 88. Twelve of the fourteen remain.
        if (x > 200 || (y > 180 && (x < 100 || x > 160))) continue;
        EllipsePath(cr, x, y, 4, 6);
        Fill(cr, p::Cream);
    }
    cairo_new_path(cr);
    StarPath(cr, C, 70, 56, 0.45, 6, -M_PI / 2, 0.3);
    Shape(cr, p::Green, {.outline = 6, .shade = true, .highlight = false});
    // The same line twice, 10 wide and then 4 wide, leaves a dark border of 3 on either side of
    // the green.
    Line(cr, C, 40, C + 10, 14, p::Outline, 10);
    Line(cr, C, 40, C + 10, 14, p::Green, 4);
}

// ---- gallery stickers ----------------------------------------------------------------------------------------

/// A decoration drawn in its 200 box, scaled into the sticker's 256 box.
void FromDecoration(cairo_t* cr, void (*draw)(cairo_t*, int), int index) {
    cairo_save(cr);
    cairo_translate(cr, 18, 14);
    cairo_scale(cr, 220.0 / kDecorSize, 220.0 / kDecorSize);
    draw(cr, index);
    cairo_restore(cr);
}

// The pad's points and the toes are mirrored about C by hand, so a change on one side needs its
// twin on the other.
void Paw(cairo_t* cr) {
    cairo_new_path(cr);
    SmoothPath(cr, {C, 130, C + 58, 150, C + 64, 206, C, 214, C - 64, 206, C - 58, 150});
    Shape(cr, p::Pink);
    const std::pair<double, double> toes[] = {{-78, 104}, {-30, 66}, {30, 66}, {78, 104}};
    for (auto [dx, y] : toes) {
        cairo_new_path(cr);
        EllipsePath(cr, C + dx, y, 25, 30);
        Shape(cr, p::Pink);
    }
}

void Sparkles(cairo_t* cr) {
    const std::tuple<double, double, double, Color> s[] = {
        {110, 126, 84, p::Sun}, {196, 64, 40, p::Sky}, {198, 192, 32, p::Pink}};
    for (auto [x, y, r, c] : s) {
        cairo_new_path(cr);
        StarPath(cr, x, y, r, 0.3, 4, -M_PI / 2, 0.15);
        Shape(cr, c, {.outline = 6, .shade = true, .highlight = true});
    }
}

void Lightning(cairo_t* cr) {
    cairo_new_path(cr);
    RoundedPolygonPath(cr, {150, 16, 60, 138, 120, 138, 96, 240, 196, 104, 134, 104, 176, 16}, 8);
    Shape(cr, p::Sun);
}

void WingedHeart(cairo_t* cr) {
    for (int side : {-1, 1}) {
        // Three feathers a side, each lower, further out and shorter than the one before: centres
        // 76, 88 and 100 from the middle with half widths 46, 38 and 30. The heart is painted
        // last, over their inner ends.
        for (int f = 0; f < 3; ++f) {
            cairo_new_path(cr);
            EllipsePath(cr, C + side * (76 + f * 12), 90 + f * 26, 46 - f * 8, 18);
            Shape(cr, p::White, {.outline = 5, .shade = true, .highlight = false});
        }
    }
    cairo_new_path(cr);
    HeartPath(cr, C, 130, 148);
    Shape(cr, p::Red);
}

void Lips(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 20, 128);
    // The two upper curves meet at (128, 100), lower than their control points, which forms the
    // dip in the upper lip.
    cairo_curve_to(cr, 50, 78, 90, 68, 128, 100);
    cairo_curve_to(cr, 166, 68, 206, 78, 236, 128);
    cairo_curve_to(cr, 196, 196, 60, 196, 20, 128);
    cairo_close_path(cr);
    Shape(cr, p::Rose);
    cairo_new_path(cr);
    cairo_move_to(cr, 28, 128);
    cairo_curve_to(cr, 80, 144, 176, 144, 228, 128);
    Stroke(cr, p::Outline, 6);
}

void Cherries(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 82, 168);
    cairo_curve_to(cr, 90, 110, 120, 60, 150, 36);
    // The second move starts another subpath, so both stalks are stroked in one call. They meet at
    // (150, 36), where the leaf is attached too, and the cherries later cover their lower ends.
    cairo_move_to(cr, 176, 176);
    cairo_curve_to(cr, 172, 120, 160, 70, 150, 36);
    OutlinedStroke(cr, p::Green, 8, 5);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 150, 36);
    cairo_rotate(cr, -0.3);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 20, -30, 60, -30, 80, 0);
    cairo_curve_to(cr, 60, 20, 20, 20, 0, 0);
    cairo_close_path(cr);
    // The leaf's points were placed under the rotation and keep their positions. Undoing it before
    // Shape means the leaf is painted in the upright frame like the rest.
    cairo_restore(cr);
    Shape(cr, p::Green, {.outline = 6, .shade = true, .highlight = false});
    for (auto [x, y] : {std::pair{78.0, 188.0}, {178.0, 196.0}}) {
        cairo_new_path(cr);
        CirclePath(cr, x, y, 48);
        Shape(cr, p::Red);
    }
}

void Pizza(cairo_t* cr) {
    cairo_new_path(cr);
    RoundedPolygonPath(cr, {C, 236, 28, 50, 228, 50}, 14);
    Shape(cr, {1, 0.84f, 0.42f, 1});
    cairo_new_path(cr);
    cairo_move_to(cr, 22, 52);
    cairo_curve_to(cr, 80, 22, 176, 22, 234, 52);
    OutlinedStroke(cr, {0.88f, 0.6f, 0.3f, 1}, 22, 6);
    for (auto [x, y] : {std::pair{100.0, 90.0}, {160.0, 100.0}, {128.0, 150.0}, {120.0, 200.0}}) {
        cairo_new_path(cr);
        // The slice is only about 19 wide to each side of its middle at y = 200, too narrow for a
        // radius of 17, so the lowest topping gets 11.
        CirclePath(cr, x, y, y > 180 ? 11 : 17);
        Shape(cr, p::Red, {.outline = 4, .shade = false, .highlight = true});
    }
}

void Watermelon(cairo_t* cr) {
    // Running from M_PI down to 0 takes the arc through the bottom, and closing the path adds the
    // flat top at y = 70. Successive smaller slices cover the ones before, leaving 16 of green
    // rind and 12 of white.
    auto slice = [&](double r) {
        cairo_new_path(cr);
        cairo_arc_negative(cr, C, 70, r, M_PI, 0);
        cairo_close_path(cr);
    };
    slice(116);
    Shape(cr, p::Green, kObj);
    slice(100);
    Shape(cr, p::White, {.outline = 0, .shade = false, .highlight = false});
    slice(88);
    Shape(cr, p::Coral, {.outline = 4, .shade = true, .highlight = false});
    for (int k = 0; k < 7; ++k) {
        // Seven seeds spread evenly from 0.15 to 0.85 of M_PI, clear of the flat edge, and
        // alternating between 38 and 58 from the centre.
        const double a = M_PI * (0.15 + k * 0.7 / 6), d = k % 2 ? 58 : 38;
        EllipsePath(cr, C + d * std::cos(a), 70 + d * std::sin(a), 5, 8);
        Fill(cr, p::Outline);
    }
}

void Ghost(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 46, 226);
    cairo_line_to(cr, 46, 110);
    cairo_curve_to(cr, 46, 40, 210, 40, 210, 110);
    cairo_line_to(cr, 210, 226);
    // The hem runs right to left in four scallops of 41, from 210 to 210 - 164 = 46, exactly where
    // the left side began. Changing the count or the width means changing the other, or closing
    // the path will draw a slanting edge.
    for (int k = 0; k < 4; ++k) {
        const double x0 = 210 - k * 41;
        cairo_curve_to(cr, x0 - 10, 206, x0 - 30, 206, x0 - 41, 226);
    }
    cairo_close_path(cr);
    Shape(cr, p::White, {.outline = 7, .shade = true, .highlight = false});
    CuteFace(cr, C, 124, 52);
}

void Alien(cairo_t* cr) {
    for (int side : {-1, 1}) {
        Line(cr, C + side * 30, 70, C + side * 56, 24, p::Outline, 6);
        cairo_new_path(cr);
        CirclePath(cr, C + side * 56, 24, 14);
        Shape(cr, p::Sun, {.outline = 5, .shade = false, .highlight = true});
    }
    cairo_new_path(cr);
    SmoothPath(cr, {C, 52, C + 92, 90, C + 70, 190, C, 232, C - 70, 190, C - 92, 90});
    Shape(cr, p::Lime);
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, C + side * 36, 132);
        cairo_rotate(cr, side * 0.4);
        cairo_new_path(cr);
        EllipsePath(cr, 0, 0, 20, 28);
        // The path keeps its tilt after the restore, and the glint that follows is placed in plain
        // sticker coordinates.
        cairo_restore(cr);
        Fill(cr, p::Outline);
        // The + 6 isn't multiplied by side, so both glints sit to the right of their eye's centre,
        // as if lit from one direction.
        CirclePath(cr, C + side * 36 + 6, 122, 7);
        Fill(cr, p::White);
    }
    cairo_new_path(cr);
    cairo_arc(cr, C, 176, 20, M_PI * 0.2, M_PI * 0.8);
    Stroke(cr, p::Outline, 6);
}

void Cactus(cairo_t* cr) {
    cairo_new_path(cr);
    RoundedPolygonPath(cr, {70, 180, 186, 180, 172, 242, 84, 242}, 10);
    Shape(cr, p::Coral);
    // Arms go down before the trunk. They start 30 from the centre, under a trunk that reaches 38,
    // so their inner ends don't show.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, C + side * 30, 140);
        cairo_line_to(cr, C + side * 74, 140);
        cairo_line_to(cr, C + side * 74, 90);
        OutlinedStroke(cr, p::Green, 30, 7);
    }
    cairo_new_path(cr);
    RoundRectPath(cr, C - 38, 40, 76, 150, 38);
    Shape(cr, p::Green);
    CuteFace(cr, C, 110, 34);
    cairo_new_path(cr);
    FlowerPath(cr, C, 40, 20, 5, 0.4);
    Shape(cr, p::Pink, {.outline = 5, .shade = false, .highlight = false});
}

void Mushroom(cairo_t* cr) {
    cairo_new_path(cr);
    RoundRectPath(cr, 88, 120, 80, 112, 30);
    Shape(cr, p::Cream);
    cairo_new_path(cr);
    // The cap is painted over the stem, whose top at y = 120 lies above the cap's lower edge. The
    // face goes on the part of the stem left visible.
    cairo_move_to(cr, 20, 140);
    cairo_curve_to(cr, 20, 20, 236, 20, 236, 140);
    cairo_curve_to(cr, 180, 156, 76, 156, 20, 140);
    cairo_close_path(cr);
    Shape(cr, p::Red);
    for (auto [x, y, r] :
         {std::tuple{76.0, 82.0, 18.0}, {140.0, 60.0, 20.0}, {192.0, 104.0, 14.0}, {120.0, 116.0, 12.0}}) {
        CirclePath(cr, x, y, r);
        Fill(cr, p::White);
    }
    CuteFace(cr, 128, 180, 30);
}

void ShootingStar(cairo_t* cr) {
    const Color trail[] = {p::Pink, p::Sky, p::Lime};
    // The trails end close to the star's centre and are painted first, so the star covers their
    // upper ends.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 24 + i * 14, 216 - i * 30);
        cairo_line_to(cr, 140 + i * 6, 120 - i * 4);
        OutlinedStroke(cr, trail[i], 14, 5);
    }
    cairo_new_path(cr);
    StarPath(cr, 164, 98, 80, 0.5, 5, -M_PI / 2 + 0.2, 0.35);
    Shape(cr, p::Sun);
}

void Clover(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, C, C);
    cairo_curve_to(cr, C + 10, 180, C + 30, 220, C + 50, 240);
    OutlinedStroke(cr, p::Green, 10, 5);
    for (int k = 0; k < 4; ++k) {
        cairo_save(cr);
        cairo_translate(cr, C, C - 10);
        // Quarter turns offset by an eighth of a circle set the leaves on the diagonals. Each
        // heart is placed 52 above the turning point, so rotating the frame carries it round the
        // centre with its tip inwards.
        cairo_rotate(cr, k * M_PI / 2 + M_PI / 4);
        cairo_new_path(cr);
        HeartPath(cr, 0, -52, 92);
        cairo_restore(cr);
        Shape(cr, p::Green, {.outline = 6, .shade = true, .highlight = true});
    }
}

void Ladybug(cairo_t* cr) {
    cairo_new_path(cr);
    CirclePath(cr, C, 66, 42);
    Shape(cr, {0.3f, 0.28f, 0.32f, 1}, kPart);
    cairo_new_path(cr);
    CirclePath(cr, C, 148, 96);
    Shape(cr, p::Red);
    Line(cr, C, 56, C, 242, p::Outline, 6);
    for (auto [dx, y, r] :
         {std::tuple{-48.0, 120.0, 16.0}, {50.0, 116.0, 14.0}, {-44.0, 184.0, 13.0}, {46.0, 180.0, 16.0}}) {
        CirclePath(cr, C + dx, y, r);
        Fill(cr, p::Outline);
    }
    // Eyes have to come after the body: its disc reaches up to y = 148 - 96 = 52 and would cover
    // eyes centred at 54.
    for (int side : {-1, 1}) {
        CirclePath(cr, C + side * 16, 54, 8);
        Fill(cr, p::White);
        CirclePath(cr, C + side * 16, 55, 4);
        Fill(cr, p::Outline);
    }
}

void Bee(cairo_t* cr) {
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        EllipsePath(cr, C + side * 34, 66, 34, 44);
        Shape(cr, Lighter(p::Sky, 0.5f), {.outline = 5, .shade = false, .highlight = false});
    }
    cairo_new_path(cr);
    EllipsePath(cr, C, 148, 96, 74);
    Fill(cr, p::Sun, true);
    cairo_save(cr);
    cairo_clip(cr);
    // Stripes start at 114 to leave the left side free for the face at x = 80. The last one spans
    // 218 to 240, and the clip trims it at the body's edge, 224.
    for (double x : {114.0, 166.0, 218.0}) {
        cairo_rectangle(cr, x, 60, 22, 180);
        Fill(cr, {0.3f, 0.26f, 0.28f, 1});
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    EllipsePath(cr, C, 148, 96, 74);
    Stroke(cr, p::Outline, 7);
    CuteFace(cr, 80, 142, 40);
}

void Whale(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 200, 150);
    cairo_curve_to(cr, 220, 120, 230, 100, 246, 86);
    cairo_curve_to(cr, 240, 110, 236, 120, 246, 150);
    cairo_curve_to(cr, 230, 150, 214, 156, 200, 150);
    cairo_close_path(cr);
    Shape(cr, p::Blue, kPart);
    cairo_new_path(cr);
    // Painted after the tail so that the body hides the joint at (200, 150).
    SmoothPath(cr, {20, 150, 50, 84, 130, 76, 200, 110, 214, 156, 160, 206, 70, 208});
    Shape(cr, p::Blue);
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 170);
    // Out along one curve and back along a deeper one, which encloses a thin crescent for the
    // belly. It is filled without an outline.
    cairo_curve_to(cr, 70, 200, 150, 206, 200, 170);
    cairo_curve_to(cr, 150, 214, 60, 214, 30, 170);
    Fill(cr, Lighter(p::Blue, 0.5f));
    CuteFace(cr, 80, 140, 36);
    // Three jets leave one point and spread to x = 82, 110 and 138 at the top.
    for (double dx : {-14.0, 0.0, 14.0})
        Line(cr, 110, 72, 110 + dx * 2, 30, p::Sky, 8);
}

void Snail(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 24, 220);
    cairo_curve_to(cr, 24, 180, 60, 170, 90, 180);
    cairo_line_to(cr, 230, 190);
    cairo_curve_to(cr, 240, 214, 230, 226, 210, 226);
    cairo_line_to(cr, 40, 226);
    cairo_close_path(cr);
    Shape(cr, {0.98f, 0.82f, 0.66f, 1});
    for (int side : {0, 1})
        Line(cr, 40 + side * 18, 184, 30 + side * 30, 140, p::Outline, 5);
    // The shell follows the body and feelers so that it rests over the back.
    cairo_new_path(cr);
    CirclePath(cr, 146, 132, 74);
    Shape(cr, p::Violet);
    cairo_new_path(cr);
    // Unlike the Lollipop's, this spiral starts at its widest, 60, and winds in to the centre over
    // two turns, 30 apart. It stays inside the shell's radius of 74, so it needs no clip.
    for (double t = 0; t < 4 * M_PI; t += 0.1) {
        const double r = 60 * (1 - t / (4 * M_PI));
        t == 0 ? cairo_move_to(cr, 146 + r, 132) : cairo_line_to(cr, 146 + r * std::cos(t), 132 + r * std::sin(t));
    }
    Stroke(cr, Darker(p::Violet, 0.3f), 6);
    CuteFace(cr, 50, 204, 18, false);
}

void Avocado(cairo_t* cr) {
    cairo_new_path(cr);
    SmoothPath(cr, {C, 20, C + 56, 70, C + 84, 170, C, 238, C - 84, 170, C - 56, 70});
    Shape(cr, {0.36f, 0.6f, 0.3f, 1});
    cairo_new_path(cr);
    // The same outline drawn smaller, which leaves a border of skin 12 to 20 wide. It has no
    // outline of its own, so flesh meets skin directly.
    SmoothPath(cr, {C, 40, C + 44, 84, C + 66, 168, C, 220, C - 66, 168, C - 44, 84});
    Shape(cr, {0.86f, 0.94f, 0.6f, 1}, {.outline = 0, .shade = false, .highlight = false});
    cairo_new_path(cr);
    CirclePath(cr, C, 160, 40);
    Shape(cr, p::Brown);
    CuteFace(cr, C, 104, 30);
}

void Octopus(cairo_t* cr) {
    for (int k = 0; k < 6; ++k) {
        const double x = 52 + k * 30;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 150);
        // Even and odd legs curl to opposite sides, their tips 10 left or right of where they
        // start. They begin at y = 150, above the head's lower edge at 176, and the head painted
        // next hides the joins.
        cairo_curve_to(cr, x - 10, 190, x + 14, 210, x + (k % 2 ? 10 : -10), 236);
        OutlinedStroke(cr, p::Rose, 20, 6);
    }
    cairo_new_path(cr);
    SmoothPath(cr, {C, 24, C + 84, 70, C + 86, 160, C, 176, C - 86, 160, C - 84, 70});
    Shape(cr, p::Rose);
    CuteFace(cr, C, 112, 48);
}

using Draw = std::function<void(cairo_t*)>;

// Builds the table on the first call and returns the same one afterwards. A design's position is
// the index DrawPhotoSticker takes, so inserting or reordering entries renumbers those behind,
// while appending leaves existing numbers alone.
const std::vector<Draw>& PhotoStickers() {
    static const std::vector<Draw> designs = {
        BigStar,  BigHeart, Crown,    RainbowSticker, Balloons,    Sunglasses,   BowSticker, Butterfly,
        IceCream, Cupcake,  Lollipop, Donut,          SunSticker,  CloudSticker, MoonStar,   Notes,
        Gift,     Trophy,   Wand,     PartyHat,       SpeechHeart, Planet,       Diamond,    Strawberry,
    };
    return designs;
}

// Counterpart for DrawGallerySticker, with the same dependence on order. The lambdas adapt
// decorations that take an index to the single-argument form by fixing that index.
const std::vector<Draw>& GalleryStickers() {
    static const std::vector<Draw> designs = {
        Paw,
        Sparkles,
        Lightning,
        [](cairo_t* cr) { FromDecoration(cr, DrawFlower, 0); },
        [](cairo_t* cr) { FromDecoration(cr, DrawAnimal, 0); },
        [](cairo_t* cr) { FromDecoration(cr, DrawAnimal, 3); },
        [](cairo_t* cr) { FromDecoration(cr, DrawFace, 1); },
        WingedHeart,
        Lips,
        Cherries,
        Pizza,
        Watermelon,
        Ghost,
        Alien,
        Cactus,
        Mushroom,
        ShootingStar,
        Clover,
        Ladybug,
        Bee,
        Whale,
        Snail,
        Avocado,
        Octopus,
    };
    return designs;
}

/// The die-cut look: a white edge `border` wide round everything `draw` paints, with a faint grey rim.
void DieCut(cairo_t* cr, double border, const std::function<void()>& draw) {
    cairo_push_group(cr);
    draw();
    cairo_pattern_t* art = cairo_pop_group(cr);
    // The art's silhouette stamped round a circle: twelve copies are close enough that the edge stays round
    // (it dips by a third of a pixel between two copies).
    auto stamp = [&](double radius, Color c, int copies) {
        SetColor(cr, c);
        for (int k = 0; k < copies; ++k) {
            const double a = k * 2 * M_PI / copies;
            cairo_save(cr);
            cairo_translate(cr, radius * std::cos(a), radius * std::sin(a));
            cairo_mask(cr, art);
            cairo_restore(cr);
        }
    };
    cairo_push_group(cr);
    // The rim goes first and 2.5 wider than the border. The white stamped over it leaves that much
    // grey showing outside.
    stamp(border + 2.5, {0.78f, 0.76f, 0.8f, 1}, 12);
    stamp(border, p::White, 12);
    // At full radius each copy is shifted right off any detail thinner than the offset, which can
    // leave grey or bare spots near the middle. A ring at half the radius fills in white there.
    stamp(border * 0.5, p::White, 6);
    cairo_pattern_t* edge = cairo_pop_group(cr);
    // A soft shadow from three faint copies of the edge, lowered by 3, 4.5 and 6. Where all three
    // overlap they add up to about 22 percent, 1 - 0.92 cubed, and fade in steps below. It must
    // precede the edge, which covers all but the part sticking out.
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 0, 3 + 1.5 * i);
        cairo_set_source_rgba(cr, 0.2, 0.12, 0.08, 0.08);
        cairo_mask(cr, edge);
        cairo_restore(cr);
    }
    cairo_set_source(cr, edge);
    cairo_paint(cr);
    cairo_set_source(cr, art);
    cairo_paint(cr);
    // cairo_pop_group hands its pattern to the caller, so both are released here. The context
    // holds its own reference to the art it still has as source, so this is valid straight after
    // painting.
    cairo_pattern_destroy(edge);
    cairo_pattern_destroy(art);
}

} // namespace

// Valid indices for DrawPhotoSticker run from 0 to one less than this.
int PhotoStickerDesigns() {
    return int(PhotoStickers().size());
}
int GalleryStickerDesigns() {
    return int(GalleryStickers().size());
}

void DrawPhotoSticker(cairo_t* cr, int index) {
    // at() throws std::out_of_range for a bad index. A negative one turns into a huge size_t and
    // is caught the same way.
    const Draw& draw = PhotoStickers().at(size_t(index));
    // Drawn a little smaller than the box, so the outline and the shadow stay inside it.
    WithShadow(cr, 4, [&] {
        cairo_save(cr);
        // Moving the centre to the origin, scaling and moving back shrinks about the centre: the
        // box from 0 to 256 becomes 12.8 to 243.2. Calls apply to points in reverse order, so the
        // three lines can't be swapped.
        cairo_translate(cr, C, C);
        cairo_scale(cr, 0.9, 0.9);
        cairo_translate(cr, -C, -C);
        draw(cr);
        cairo_restore(cr);
    });
}

void DrawGallerySticker(cairo_t* cr, int index) {
    const Draw& draw = GalleryStickers().at(size_t(index));
    // The transform is set inside the callback, so it shrinks the art alone. The border of 10, the
    // rim and the shadow offsets in DieCut stay in unscaled sticker units.
    DieCut(cr, 10, [&] {
        cairo_save(cr);
        cairo_translate(cr, C, C);
        // Smaller than the photo stickers' 0.9 because the edge needs room: the box shrinks to
        // 25.6 from each side, while rim and shadow together take up to 12.5 + 6 = 18.5 below the
        // art. A wider border would call for a smaller scale.
        cairo_scale(cr, 0.8, 0.8);
        cairo_translate(cr, -C, -C);
        draw(cr);
        cairo_restore(cr);
    });
}

} // namespace content::items
