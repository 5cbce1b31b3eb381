// The drawings of the particle sprites, in the house look: flat fills with one shade and one highlight and
// the warm outline for things (notes, hearts, pumpkins), soft radial glows without outline for lights
// (sparks, fireflies, sparkles).
#include "content/families/photo_effects/photo_effects_art.h"

#include <cmath>

#include "content/families/items/item_art.h"

namespace content::photo_effects {
namespace {

namespace p = palette;
using eng::Color;
using items::CirclePath;
using items::EllipsePath;
using items::Fill;
using items::HeartPath;
using items::Line;
using items::Look;
using items::Paint;
using items::RoundRectPath;
using items::StarPath;
using items::Stroke;

// The centre of a cell, 64 px. Some drawings offset from it and others use plain cell pixels from
// 0 to 128, so a change of kCell would move the first kind and leave the second behind.
constexpr double C = kCell / 2.0;
const Look kThing{.outline = 5, .shade = true, .highlight = true};
const Look kThin{.outline = 3.5, .shade = true, .highlight = true};

/// A soft round light: `color` at the centre fading to nothing at radius r.
void Glow(cairo_t* cr, double r, Color color, double cx = C, double cy = C) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    // The light drops fast near the centre and slowly towards the rim: alpha 0.55 with r = 60 is
    // down to about 0.30 at 21 px and gone at 60 px. Only the alpha changes between stops, so the
    // hue holds to the edge.
    cairo_pattern_add_color_stop_rgba(g, 0, color.r, color.g, color.b, color.a);
    cairo_pattern_add_color_stop_rgba(g, 0.35, color.r, color.g, color.b, color.a * 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, color.r, color.g, color.b, 0);
    cairo_new_path(cr);
    CirclePath(cr, cx, cy, r);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context keeps its own reference to the pattern after cairo_set_source, so this one can
    // be dropped.
    cairo_pattern_destroy(g);
}

/// A solid four-pointed sparkle in `c` with the warm outline and a glow round it, turned by `turn`.
void Sparkle(cairo_t* cr, Color c, double turn) {
    // The halo reaches 60 px and the star is drawn with radius 50, so a soft rim shows past the
    // points. The alpha of `c` is replaced here and has no effect on the glow.
    Glow(cr, 60, Color{c.r, c.g, c.b, 0.55f});
    cairo_new_path(cr);
    StarPath(cr, C, C, 50, 0.3, 4, -M_PI / 2 + turn, 0.12);
    Paint(cr, c, {.outline = 4, .shade = true, .highlight = true, .outlineColor = Color{0.78f, 0.5f, 0.12f, 1}});
}

const Color kTintOutline{0.62f, 0.62f, 0.66f, 1};

/// Firework pieces are white with a grey outline: the game tints each rocket and its sparks.
void SolidTwinkle(cairo_t* cr) {
    Glow(cr, 50, Color{1, 1, 1, 0.6f});
    cairo_new_path(cr);
    StarPath(cr, C, C, 50, 0.3, 4, -M_PI / 2, 0.12);
    Paint(cr, p::White, {.outline = 3.5, .shade = true, .highlight = false, .outlineColor = kTintOutline});
}

void SparkDot(cairo_t* cr) {
    Glow(cr, 46, Color{1, 1, 1, 0.6f});
    cairo_new_path(cr);
    CirclePath(cr, C, C, 24);
    Paint(cr, p::White, {.outline = 3.5, .shade = true, .highlight = true, .outlineColor = kTintOutline});
}

void Rocket(cairo_t* cr) {
    // A comet going up: a round head and a tapering tail below it.
    cairo_new_path(cr);
    // From the tail tip at (64, 120) the path climbs the left edge to (46, 38), goes over the head
    // and comes down the right edge. With y down, the arc from M_PI to 2 * M_PI passes over the
    // top, and it begins exactly where the curve ended, so no extra line joins them.
    cairo_move_to(cr, C, C + 56);
    cairo_curve_to(cr, C - 6, C + 20, C - 18, C - 10, C - 18, C - 26);
    cairo_arc(cr, C, C - 26, 18, M_PI, 2 * M_PI);
    cairo_curve_to(cr, C + 18, C - 10, C + 6, C + 20, C, C + 56);
    cairo_close_path(cr);
    Paint(cr, p::White, {.outline = 3.5, .shade = true, .highlight = true, .outlineColor = kTintOutline});
}

/// A firefly: a little round bug with two clear wings and a dot face, its tail a light in `glow` with a wide
/// soft halo, so it reads on a bright day as well as at night.
void Firefly(cairo_t* cr, Color glow) {
    // The tail circle spans y 66 to 98 and the body y 43 to 73. The body is painted later, so it
    // covers the top 7 px of the tail and the two read as one bug.
    const double tailY = C + 18;
    Glow(cr, 62, Color{glow.r, glow.g, glow.b, 0.8f}, C, tailY - 6);
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // Save and restore wrap only the building of the path. Cairo keeps the path's points when
        // the matrix is restored, so the ellipse stays turned while it is filled and stroked in
        // upright cell coordinates. NoteHead, Petal, Holly and ConfettiPiece rely on the same
        // thing.
        cairo_save(cr);
        cairo_translate(cr, C + side * 17, C - 20);
        cairo_rotate(cr, side * 0.5);
        EllipsePath(cr, 0, 0, 13, 20);
        cairo_restore(cr);
        // The last argument keeps the path, because the Stroke below outlines the same ellipse.
        Fill(cr, Color{1, 1, 1, 0.75f}, true);
        Stroke(cr, Color{0.4f, 0.44f, 0.6f, 1}, 3);
    }
    cairo_new_path(cr);
    CirclePath(cr, C, tailY, 16);
    Paint(cr, items::Lighter(glow, 0.35f),
          {.outline = 3.5, .shade = false, .highlight = true, .outlineColor = Color{0.5f, 0.55f, 0.2f, 1}});
    cairo_new_path(cr);
    CirclePath(cr, C, C - 6, 15);
    Paint(cr, Color{0.42f, 0.34f, 0.58f, 1}, {.outline = 3.5, .shade = true, .highlight = true});
    for (int side : {-1, 1}) {
        CirclePath(cr, C + side * 5.5, C - 8, 2.6);
        Fill(cr, p::White);
        Line(cr, C + side * 5, C - 20, C + side * 11, C - 32, p::Outline, 3);
    }
}

// ---- music ----

void NoteHead(cairo_t* cr, double x, double y, Color c) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // With y down a negative angle turns counter-clockwise, so the right end of the head is lifted
    // by about 20 degrees.
    cairo_rotate(cr, -0.35);
    EllipsePath(cr, 0, 0, 17, 12.5);
    cairo_restore(cr);
    Paint(cr, c, kThing);
}

void EighthNote(cairo_t* cr, Color c) {
    // Stem and flag come first and the head last, so the head covers the foot of the stem.
    Line(cr, 70, 28, 70, 88, p::Outline, 8);
    cairo_new_path(cr);
    cairo_move_to(cr, 70, 26);
    // The flag leaves the top of the stem, sweeps out to a point at (90, 70) and returns by a
    // tighter curve to (70, 46), so it is 20 px thick at the stem and thins to nothing.
    cairo_curve_to(cr, 84, 36, 98, 44, 90, 70);
    cairo_curve_to(cr, 90, 52, 82, 48, 70, 46);
    cairo_close_path(cr);
    Fill(cr, p::Outline);
    NoteHead(cr, 56, 92, c);
}

void BeamedNotes(cairo_t* cr, Color c) {
    cairo_new_path(cr);
    // The beam drops 12 px from right to left. The stems (28 and 40 at the top, 80 and 92 at the
    // foot) and the heads (82 and 94) differ by the same 12, which keeps both stems 52 px long. A
    // new slope has to change all of them.
    items::PolygonPath(cr, {42, 34, 96, 22, 96, 38, 42, 50});
    Fill(cr, p::Outline);
    Line(cr, 44, 40, 44, 92, p::Outline, 7);
    Line(cr, 94, 28, 94, 80, p::Outline, 7);
    NoteHead(cr, 32, 94, c);
    NoteHead(cr, 82, 82, c);
}

void QuarterNote(cairo_t* cr, Color c) {
    Line(cr, 74, 26, 74, 86, p::Outline, 8);
    NoteHead(cr, 60, 90, c);
}

void LittleStar(cairo_t* cr, Color c, double r = 40) {
    cairo_new_path(cr);
    // A star with one point up reaches its full radius above the centre but only about 0.81 of it
    // below: 40 px against 32. The 2 px shift down brings it nearer the middle of the cell.
    StarPath(cr, C, C + 2, r, 0.48, 5, -M_PI / 2, 0.3);
    Paint(cr, c, kThing);
}

// ---- bubbles ----

void Bubble(cairo_t* cr, Color tint) {
    // The inner circle sits up and to the left, so the clearest part of the bubble is there and
    // the tint gathers towards the rim. It must stay inside the outer circle for the gradient to
    // cover the whole disc: its far side is about 27 px from the centre, well under 52.
    cairo_pattern_t* g = cairo_pattern_create_radial(C - 14, C - 16, 6, C, C, 52);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.12);
    cairo_pattern_add_color_stop_rgba(g, 0.75, tint.r, tint.g, tint.b, 0.22);
    cairo_pattern_add_color_stop_rgba(g, 1, tint.r, tint.g, tint.b, 0.55);
    cairo_new_path(cr);
    CirclePath(cr, C, C, 52);
    cairo_set_source(cr, g);
    // Keeps the circle as the current path, so the white rim is stroked on the same shape.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Stroke(cr, Color{1, 1, 1, 0.9f}, 4);
    cairo_new_path(cr);
    // With y down, M_PI is left and 1.5 * M_PI is up, so this arc from about 194 to 256 degrees is
    // a highlight at the upper left. The small dot below answers it at the lower right.
    cairo_arc(cr, C, C, 38, M_PI * 1.08, M_PI * 1.42);
    Stroke(cr, Color{1, 1, 1, 0.95f}, 7);
    CirclePath(cr, C + 24, C + 26, 5);
    Fill(cr, Color{1, 1, 1, 0.8f});
}

// ---- snow ----

void Snowflake(cairo_t* cr, int arms, double r, double branch, Color c) {
    for (int k = 0; k < arms; ++k) {
        // Subtracting M_PI / 2 points the first arm straight up. With six arms the angles are -90,
        // -30, 30 degrees and so on.
        const double a = k * 2 * M_PI / arms - M_PI / 2, cx = std::cos(a), sy = std::sin(a);
        cairo_new_path(cr);
        cairo_move_to(cr, C, C);
        cairo_line_to(cr, C + r * cx, C + r * sy);
        for (int side : {-1, 1}) {
            // The two twigs leave the arm at 58% of its length, 0.8 rad to either side. For r = 48
            // and branch = 18 they start 27.8 px out and reach about 40 px along the arm, so the
            // arm's tip still stands clear of them.
            const double bx = C + r * 0.58 * cx, by = C + r * 0.58 * sy, ba = a + side * 0.8;
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + branch * std::cos(ba), by + branch * std::sin(ba));
        }
        items::OutlinedStroke(cr, c, 8, 3);
    }
    // Each arm is stroked with its own outline, so the outlines cross at the centre. The hub is
    // painted last to cover that crossing.
    cairo_new_path(cr);
    CirclePath(cr, C, C, 9);
    Paint(cr, c, {.outline = 3, .shade = false, .highlight = false});
}

const Color kSnowOutline{0.42f, 0.56f, 0.78f, 1};

void SnowflakeA(cairo_t* cr) {
    Glow(cr, 50, Color{0.85f, 0.93f, 1, 0.45f});
    Snowflake(cr, 6, 48, 18, p::White);
}

void SnowflakeB(cairo_t* cr) {
    Glow(cr, 48, Color{0.85f, 0.93f, 1, 0.45f});
    // Eight arms stand only 45 degrees apart, so the twigs are shorter here than on the six-armed
    // flake.
    Snowflake(cr, 8, 44, 12, Color{0.9f, 0.96f, 1, 1});
}

void SnowStar(cairo_t* cr) {
    Glow(cr, 50, Color{0.85f, 0.93f, 1, 0.4f});
    cairo_new_path(cr);
    StarPath(cr, C, C, 44, 0.5, 6, -M_PI / 2, 0.35);
    Paint(cr, p::White, {.outline = 4, .shade = true, .highlight = true, .outlineColor = kSnowOutline});
}

void SnowDot(cairo_t* cr) {
    // The glow is the whole picture here, so it starts almost opaque, against 0.4 to 0.45 for the
    // halos behind the flakes.
    Glow(cr, 40, Color{1, 1, 1, 0.95f});
}

// ---- petals ----

void Petal(cairo_t* cr, Color c, double turn) {
    cairo_save(cr);
    cairo_translate(cr, C, C);
    cairo_rotate(cr, turn);
    cairo_new_path(cr);
    // Built round the origin so that `turn` spins it about the cell's centre. The point is at (0,
    // 46), and the dip to (0, -28) between the tips at (-10, -40) and (10, -40) makes the notch.
    cairo_move_to(cr, 0, 46);
    cairo_curve_to(cr, -50, 18, -36, -40, -10, -40);
    cairo_line_to(cr, 0, -28);
    cairo_line_to(cr, 10, -40);
    cairo_curve_to(cr, 36, -40, 50, 18, 0, 46);
    cairo_close_path(cr);
    cairo_restore(cr);
    Paint(cr, c, {.outline = 4, .shade = true, .highlight = true, .outlineColor = Color{0.72f, 0.34f, 0.48f, 1}});
    // A fine vein down the middle.
    cairo_save(cr);
    // The first restore removed the turn, so it is set again for the vein to follow the petal. The
    // vein runs from y 34 to -22 and stops short of both the point at 46 and the notch at -28.
    cairo_translate(cr, C, C);
    cairo_rotate(cr, turn);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 34);
    cairo_curve_to(cr, -4, 10, 2, -10, 0, -22);
    cairo_restore(cr);
    Stroke(cr, Color{1, 1, 1, 0.55f}, 3);
}

void Blossom(cairo_t* cr) {
    cairo_new_path(cr);
    items::FlowerPath(cr, C, C, 48, 5, 0.35, -M_PI / 2);
    Paint(cr, Color{1, 0.8f, 0.88f, 1}, {.outline = 4, .outlineColor = Color{0.72f, 0.34f, 0.48f, 1}});
    cairo_new_path(cr);
    CirclePath(cr, C, C, 12);
    Paint(cr, p::Sun, {.outline = 3, .shade = false, .highlight = false});
}

// ---- hearts ----

void Heart(cairo_t* cr, Color c) {
    cairo_new_path(cr);
    HeartPath(cr, C, C + 4, 96);
    Paint(cr, c, kThing);
}

// ---- Halloween ----

void Pumpkin(cairo_t* cr) {
    cairo_new_path(cr);
    RoundRectPath(cr, C - 7, 16, 14, 22, 5);
    Paint(cr, p::Green, kThin);
    // The side lobes span x 12 to 72 and 56 to 116, and the middle lobe, painted after them, spans
    // 36 to 92. It hides their inner edges and, with its top at y 34, the last 4 px of the stem.
    for (double dx : {-22.0, 22.0}) {
        cairo_new_path(cr);
        EllipsePath(cr, C + dx, C + 10, 30, 38);
        Paint(cr, p::Orange, kThin);
    }
    cairo_new_path(cr);
    EllipsePath(cr, C, C + 10, 28, 40);
    Paint(cr, p::Orange, kThin);
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        items::PolygonPath(cr, {C + side * 8, C + 2, C + side * 26, C + 2, C + side * 17, C - 12});
        Fill(cr, p::Outline);
    }
    cairo_new_path(cr);
    // The upper edge of the mouth zigzags between C + 18 and C + 26. As y runs down, the two
    // points at C + 26 leave orange teeth hanging into the dark shape, and the lower edge is flat
    // at C + 32.
    items::PolygonPath(cr, {C - 22, C + 18, C - 12, C + 26, C - 3, C + 18, C + 6, C + 26, C + 15, C + 18, C + 22,
                            C + 18, C + 14, C + 32, C - 14, C + 32});
    Fill(cr, p::Outline);
}

void Bat(cairo_t* cr) {
    const Color wing{0.36f, 0.26f, 0.48f, 1};
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // `side` mirrors every x offset, so one path serves both wings. The upper edge runs out to
        // the tip 58 px from the centre, and three curves return along the lower edge through
        // points at 42, 24 and 8 px.
        cairo_move_to(cr, C + side * 10, C - 6);
        cairo_curve_to(cr, C + side * 30, C - 30, C + side * 50, C - 26, C + side * 58, C - 12);
        cairo_curve_to(cr, C + side * 48, C - 4, C + side * 46, C + 6, C + side * 42, C + 14);
        cairo_curve_to(cr, C + side * 34, C + 4, C + side * 28, C + 6, C + side * 24, C + 16);
        cairo_curve_to(cr, C + side * 18, C + 6, C + side * 12, C + 8, C + side * 8, C + 14);
        cairo_close_path(cr);
        Paint(cr, wing, kThin);
    }
    cairo_new_path(cr);
    // The body is 15 px wide to each side and covers the wing roots, which begin 8 to 10 px from
    // the centre.
    EllipsePath(cr, C, C + 2, 15, 17);
    Paint(cr, wing, kThin);
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        items::PolygonPath(cr, {C + side * 4, C - 12, C + side * 13, C - 24, C + side * 13, C - 8});
        Paint(cr, wing, {.outline = 3, .shade = false, .highlight = false});
        CirclePath(cr, C + side * 6, C, 3.5);
        Fill(cr, p::Sun);
    }
}

void Ghost(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, C - 34, C + 40);
    cairo_line_to(cr, C - 34, C - 8);
    cairo_curve_to(cr, C - 34, C - 54, C + 34, C - 54, C + 34, C - 8);
    cairo_line_to(cr, C + 34, C + 40);
    for (int k = 0; k < 4; ++k) {
        // Four scallops of 17 px make up the 68 px from C + 34 back to C - 34. The last one starts
        // at x = 47 and ends at 30, where the outline began, so closing the path adds no visible
        // edge. Keep the count times the width at 68.
        const double x0 = C + 34 - k * 17;
        cairo_curve_to(cr, x0 - 4, C + 30, x0 - 13, C + 30, x0 - 17, C + 40);
    }
    cairo_close_path(cr);
    Paint(cr, Color{0.97f, 0.97f, 1, 1}, {.outline = 4.5, .outlineColor = Color{0.4f, 0.36f, 0.52f, 1}});
    items::CuteFace(cr, C, C - 8, 24, true);
}

void Candy(cairo_t* cr, Color c) {
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // The inner tip of each wrapper lies 20 px from the centre, under the disc of radius 26
        // painted afterwards, so the joint is hidden.
        items::PolygonPath(cr, {C + side * 20, C, C + side * 50, C - 20, C + side * 50, C + 20});
        Paint(cr, items::Darker(c, 0.25f), kThin);
    }
    cairo_new_path(cr);
    CirclePath(cr, C, C, 26);
    Paint(cr, c, kThin);
    cairo_new_path(cr);
    cairo_arc(cr, C, C, 14, -M_PI * 0.8, M_PI * 0.1);
    Stroke(cr, Color{1, 1, 1, 0.75f}, 5);
}

void CandyCorn(cairo_t* cr) {
    cairo_new_path(cr);
    items::RoundedPolygonPath(cr, {C, C - 46, C + 34, C + 40, C - 34, C + 40}, 12);
    // The outline is needed again at the end, but cairo_clip uses up the current path, so a copy
    // is kept. The copy belongs to this function and is destroyed below.
    cairo_path_t* shape = cairo_copy_path(cr);
    Fill(cr, p::White, true);
    cairo_save(cr);
    cairo_clip(cr);
    // The bands are plain rectangles cut to shape by the clip. White stays down to y 52, the Sun
    // band covers 52 to 78, and the Orange one starts at 78 and runs past the base at 104.
    cairo_rectangle(cr, 0, C + 14, kCell, 40);
    Fill(cr, p::Orange);
    cairo_rectangle(cr, 0, C - 12, kCell, 26);
    Fill(cr, p::Sun);
    // Ends the clip before the outline is stroked, since the clip would cut away the outer half of
    // the line. The clip that was set before this function was called comes back.
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, shape);
    cairo_path_destroy(shape);
    Stroke(cr, p::Outline, 4);
}

// ---- Christmas ----

void Bauble(cairo_t* cr, Color c) {
    cairo_new_path(cr);
    RoundRectPath(cr, C - 10, 16, 20, 14, 3);
    Paint(cr, p::Sun, kThin);
    cairo_new_path(cr);
    CirclePath(cr, C, C + 10, 40);
    Paint(cr, c, kThing);
    cairo_new_path(cr);
    // No clip holds this band on the ball. Its ends are at most 36 px from the ball's centre, and
    // half the line width adds 2.5 px, which stays within the radius of 40.
    cairo_move_to(cr, C - 34, C + 4);
    cairo_curve_to(cr, C - 12, C + 16, C + 12, C - 2, C + 36, C + 10);
    Stroke(cr, Color{1, 1, 1, 0.7f}, 5);
}

void CandyCane(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, C + 6, C + 50);
    cairo_line_to(cr, C + 6, C - 18);
    // The negative direction takes the hook from the shaft over the top to the left side;
    // cairo_arc with the same angles would pass underneath.
    cairo_arc_negative(cr, C - 10, C - 18, 16, 0, M_PI);
    cairo_path_t* cane = cairo_copy_path(cr);
    items::OutlinedStroke(cr, p::White, 16, 4);
    cairo_new_path(cr);
    cairo_append_path(cr, cane);
    cairo_path_destroy(cane);
    // Red dashes 9 px long with 9 px gaps go over the white cane. They are 14 px wide against 16,
    // so a thin white edge remains on both sides.
    const double dashes[] = {9, 9};
    cairo_set_dash(cr, dashes, 2, 0);
    // Round caps would add 7 px to both ends of a dash, and 14 px of caps would close the 9 px
    // gaps and merge the stripes.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    Stroke(cr, p::Red, 14);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

void Gift(cairo_t* cr) {
    cairo_new_path(cr);
    RoundRectPath(cr, C - 36, C - 20, 72, 60, 8);
    Paint(cr, p::Teal, kThin);
    cairo_new_path(cr);
    RoundRectPath(cr, C - 42, C - 32, 84, 20, 6);
    Paint(cr, Color{0.3f, 0.8f, 0.8f, 1}, kThin);
    cairo_new_path(cr);
    // The ribbon starts at the lid's top, y 32, and its 72 px end at the foot of the box, y 104,
    // so it is painted after both.
    cairo_rectangle(cr, C - 7, C - 32, 14, 72);
    Paint(cr, p::Red, {.outline = 3, .shade = false, .highlight = false});
    items::BowLoops(cr, C, C - 34, 22, p::Red, kThin);
    cairo_new_path(cr);
    CirclePath(cr, C, C - 34, 7);
    Paint(cr, p::Red, kThin);
}

void Holly(cairo_t* cr) {
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, C, C + 6);
        cairo_rotate(cr, side * 0.6);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, side * 10, -20, side * 30, -30, side * 16, -50);
        cairo_curve_to(cr, side * -4, -36, side * -12, -18, 0, 0);
        cairo_restore(cr);
        Paint(cr, p::Green, kThin);
    }
    // The berries' centres are 17 to 20 px apart, less than two radii of 11, so they overlap into
    // a cluster with the lowest in front. Naming the type of the first pair settles the element
    // type of the list.
    for (auto [dx, dy] : {std::pair{-10.0, 12.0}, {10.0, 12.0}, {0.0, 26.0}}) {
        cairo_new_path(cr);
        CirclePath(cr, C + dx, C + dy, 11);
        Paint(cr, p::Red, kThin);
    }
}

// ---- New Year ----

void ConfettiPiece(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, C, C);
    cairo_rotate(cr, 0.3);
    RoundRectPath(cr, -18, -34, 36, 68, 8);
    cairo_restore(cr);
    Paint(cr, p::White, {.outline = 3.5, .shade = true, .highlight = true, .outlineColor = p::Grey});
}

void Streamer(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, C - 40, C + 40);
    cairo_curve_to(cr, C - 50, C, C - 4, C + 10, C - 6, C - 10);
    // Its first control point continues almost straight on from the last one of the curve above,
    // so the ribbon bends without a corner at (C - 6, C - 10).
    cairo_curve_to(cr, C - 8, C - 34, C + 40, C - 24, C + 40, C - 48);
    items::OutlinedStroke(cr, p::White, 13, 3.5);
}

void ConfettiDot(cairo_t* cr) {
    cairo_new_path(cr);
    CirclePath(cr, C, C, 30);
    Paint(cr, p::White, {.outline = 3.5, .shade = true, .highlight = true, .outlineColor = p::Grey});
}

} // namespace

const std::vector<EffectSheet>& EffectSheets() {
    using F = std::function<void(cairo_t*)>;
    // Built once, on the first call, and then shared unchanged; C++ makes that first call safe
    // across threads. A frame's position in its list decides its cell, so inserting or reordering
    // entries moves the later pictures. Lambdas supply the colours and turns, and F wraps drawings
    // that need no arguments.
    static const std::vector<EffectSheet> sheets = {
        {"Music",
         {[](cairo_t* cr) { EighthNote(cr, p::Violet); }, [](cairo_t* cr) { BeamedNotes(cr, p::Pink); },
          [](cairo_t* cr) { QuarterNote(cr, p::Sky); }, [](cairo_t* cr) { EighthNote(cr, p::Sun); },
          [](cairo_t* cr) { BeamedNotes(cr, p::Lime); }, [](cairo_t* cr) { LittleStar(cr, p::Sun, 24); }}},
        {"Buble",
         {[](cairo_t* cr) {
              Bubble(cr, Color{0.62f, 0.84f, 1, 1});
          },
          [](cairo_t* cr) {
              Bubble(cr, Color{0.86f, 0.7f, 1, 1});
          }}},
        {"Firework", {F(SolidTwinkle), F(SparkDot), F(Rocket)}},
        {"Snow", {F(SnowflakeA), F(SnowflakeB), F(SnowStar), F(SnowDot)}},
        {"Petal",
         {[](cairo_t* cr) {
              Petal(cr, Color{1, 0.76f, 0.86f, 1}, 0.3);
          },
          [](cairo_t* cr) {
              Petal(cr, Color{1, 0.88f, 0.92f, 1}, -0.5);
          },
          [](cairo_t* cr) { Petal(cr, p::Pink, 1.2); }, F(Blossom)}},
        {"Yellow",
         {[](cairo_t* cr) {
              Sparkle(cr, Color{1, 0.9f, 0.3f, 1}, 0);
          },
          [](cairo_t* cr) {
              Sparkle(cr, Color{1, 0.96f, 0.55f, 1}, M_PI / 4);
          },
          [](cairo_t* cr) {
              Glow(cr, 60, Color{1, 0.85f, 0.3f, 0.6f});
              LittleStar(cr, Color{1, 0.86f, 0.3f, 1});
          }}},
        {"FireFly",
         {[](cairo_t* cr) {
              Firefly(cr, Color{0.85f, 1, 0.45f, 1});
          },
          [](cairo_t* cr) {
              Firefly(cr, Color{1, 0.9f, 0.45f, 1});
          }}},
        {"Heart",
         {[](cairo_t* cr) { Heart(cr, p::Red); }, [](cairo_t* cr) { Heart(cr, p::Pink); },
          [](cairo_t* cr) {
              Heart(cr, Color{1, 0.8f, 0.86f, 1});
          },
          [](cairo_t* cr) { Heart(cr, p::Rose); }}},
        {"Halloween",
         {F(Pumpkin), F(Ghost), [](cairo_t* cr) { Candy(cr, p::Orange); }, [](cairo_t* cr) { Candy(cr, p::Violet); },
          F(CandyCorn), F(Bat)}},
        {"Christmas",
         {[](cairo_t* cr) { Bauble(cr, p::Red); }, [](cairo_t* cr) { LittleStar(cr, p::Sun); }, F(CandyCane), F(Gift),
          F(Holly), F(SnowflakeA)}},
        {"NewYear",
         {F(ConfettiPiece), F(Streamer), F(ConfettiDot), [](cairo_t* cr) { LittleStar(cr, p::Sun); },
          [](cairo_t* cr) {
              Glow(cr, 60, Color{1, 0.92f, 0.6f, 0.8f});
              // Laid over the wide warm glow, this small one gives the light a white core.
              Glow(cr, 20, p::White);
          }}},
    };
    return sheets;
}

} // namespace content::photo_effects
