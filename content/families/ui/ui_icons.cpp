// The icon buttons (builtin/UI/Icons/<Name>.png) and their preview sheet (preview/ui_icons.png). Every icon
// is the same round face (ui_style.h) in a colour that says what kind of button it is (green goes on,
// orange goes back, red removes, grey is switched off) with one bold white symbol.
//
// Contents: the symbol pen (lines, arrows, cut-outs), the symbols, the icon table (name, face colour,
// symbol; also the scene buttons Swap and Wardrobe), the round button, the family.
#include "content/families/ui/ui_icons.h"

#include <cmath>
#include <stdexcept>

#include "content/core/content_writer.h"
#include "content/core/family.h"
#include "content/families/ui/ui_style.h"

namespace content::ui {

namespace {

namespace pal = content::palette;

// Builds a table of white symbols on coloured round faces, paints them at the size asked for and
// writes the icon files with a labelled sheet. A table entry pairs a name and a face colour with a
// drawing function; lookups by name hand that entry to other scenes, which pass its parts to
// RoundButton. Symbols are drawn around (0, 0) in units where the face's radius is 100, so one
// drawing serves any button size. The drawing functions share cairo's pen state: a symbol that
// calls Cut must call Ink before it draws white again, and changed line caps or dashes must be put
// back.
constexpr int kIconSize = 160;

// ---- symbol pen: shapes in the face's space (radius 100, y down) ----

void Ink(cairo_t* cr) {
    // Restores only the operator and the source, not line caps, width or dashes. The source
    // becomes fully opaque, so a symbol that calls Ink loses any fainter white its caller had set.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
}
/// Later shapes cut holes into the symbol until Ink.
void Cut(cairo_t* cr) {
    // CLEAR ignores the source colour and makes the pixels under the next shapes transparent, so
    // what is to be cut must already be drawn.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
}

// Leaves its width set on the context. The cap style is whatever is current, which is why Gear and
// Gamepad change it around their calls.
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double w) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}

void PolyPath(cairo_t* cr, std::initializer_list<double> xy, bool close) {
    cairo_new_path(cr);
    const double* p = xy.begin();
    // Numbers are read in x, y pairs: the first pair moves the pen and later ones draw lines. A
    // last number without a partner is ignored, and an empty list leaves an empty path.
    for (size_t i = 0; i + 1 < xy.size(); i += 2)
        i ? cairo_line_to(cr, p[i], p[i + 1]) : cairo_move_to(cr, p[i], p[i + 1]);
    if (close) cairo_close_path(cr);
}

void Polyline(cairo_t* cr, std::initializer_list<double> xy, double w) {
    PolyPath(cr, xy, false);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}

/// A filled polygon whose corners are rounded by a stroke of width `round` (the shape grows by round / 2).
void RoundFill(cairo_t* cr, std::initializer_list<double> xy, double round) {
    PolyPath(cr, xy, true);
    // The path has to survive the fill, because the stroke over the same outline is what rounds
    // the corners.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, round);
    cairo_stroke(cr);
}

void Disc(cairo_t* cr, double x, double y, double r) {
    // Without a fresh path, cairo_arc would join the circle to the current point with a straight
    // line, and that stray edge would be filled too.
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
}

void Ring(cairo_t* cr, double x, double y, double r, double w) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}

/// A triangular arrow head with its tip at (x, y) pointing along `angle` (radians, y down).
void Head(cairo_t* cr, double x, double y, double angle, double length, double half) {
    const double c = std::cos(angle), s = std::sin(angle);
    // (bx, by) is the middle of the head's base, and the other two corners lie `half` to either
    // side of it. At angle 0, length 30 and half 26 they are at (x - 30, y + 26) and (x - 30, y -
    // 26). The rounding of 8 adds about 4 units all round, so the painted tip reaches slightly
    // past (x, y).
    const double bx = x - c * length, by = y - s * length;
    RoundFill(cr, {x, y, bx - s * half, by + c * half, bx + s * half, by - c * half}, 8);
}

/// An arc with an arrow head at its end; clockwise on screen when `clockwise`. The head's tip lies on the
/// circle a little past the end, so the head follows the curve.
void ArcArrow(cairo_t* cr, double cx, double cy, double r, double a0, double a1, bool clockwise, double w,
              double head) {
    cairo_new_path(cr);
    // cairo adds or subtracts full turns until the end angle lies in the drawing direction. From
    // 1.1 pi to -0.45 pi anticlockwise is a sweep of 1.55 pi; with the wrong flag the same angles
    // would give the short remaining piece.
    clockwise ? cairo_arc(cr, cx, cy, r, a0, a1) : cairo_arc_negative(cr, cx, cy, r, a0, a1);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
    const double dir = clockwise ? 1 : -1;
    // Lengths along the curve become angles when divided by r. For r 40 and head 30 the tip lies
    // 0.45 radians past the arc's end and the base about 0.26 before it, so the head overlaps the
    // stroke and no gap shows.
    const double tipAngle = a1 + dir * head * 0.6 / r, baseAngle = a1 - dir * head * 0.35 / r;
    const double tx = cx + r * std::cos(tipAngle), ty = cy + r * std::sin(tipAngle);
    const double bx = cx + r * std::cos(baseAngle), by = cy + r * std::sin(baseAngle);
    // The head points along the chord from base to tip rather than the tangent at the end, which
    // makes it lean with the curve.
    Head(cr, tx, ty, std::atan2(ty - by, tx - bx), std::hypot(tx - bx, ty - by), head * 0.75);
}

/// A bold straight arrow from (x0, y0) to its tip at (x1, y1).
void Arrow(cairo_t* cr, double x0, double y0, double x1, double y1, double w, double head) {
    const double a = std::atan2(y1 - y0, x1 - x0);
    // The shaft stops 0.6 of a head short of the tip, or its blunt end would show beside the
    // point. With a tip at x 48 and a head of 46 it ends at 20.4, while the head's base is at 2,
    // so the two overlap.
    Line(cr, x0, y0, x1 - std::cos(a) * head * 0.6, y1 - std::sin(a) * head * 0.6, w);
    Head(cr, x1, y1, a, head, head * 0.85);
}

/// The switched-off mark: a slash cut into the symbol, then drawn.
void Slash(cairo_t* cr) {
    Cut(cr);
    Line(cr, -50, -50, 50, 50, 34);
    Ink(cr);
    Line(cr, -46, -46, 46, 46, 14);
}

// ---- the symbols ----

void Play(cairo_t* cr) {
    // The box runs from -26 to 48, but the triangle's centroid is at about x -1.3, so the shape
    // looks centred.
    RoundFill(cr, {-26, -44, 48, 0, -26, 44}, 18);
}

void Note(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 4, 0);
    for (double x : {-30.0, 26.0}) {
        const double y = x < 0 ? 34 : 24;
        cairo_save(cr);
        // A tilted ellipse is a unit circle under a changed transform. The path outlives
        // cairo_restore, so the fill comes after it in the normal space.
        cairo_translate(cr, x - 13, y);
        cairo_rotate(cr, -0.35);
        cairo_scale(cr, 19, 14);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_fill(cr);
        Line(cr, x + 2, y - 2, x + 2, x < 0 ? -34 : -44, 10);
    }
    // The beam's ends match the stems: x -28 and 28 are x + 2 for the two heads, and the beam's
    // upper edge starts near the stem tops at -34 and -44.
    RoundFill(cr, {-28, -34, 28, -46, 28, -28, -28, -16}, 6);
    cairo_restore(cr);
}

void Speaker(cairo_t* cr, bool waves) {
    cairo_save(cr);
    // The waves add width on the right, so the whole symbol moves 12 left to balance. Without them
    // it stays put, centred under the slash of SoundOff.
    cairo_translate(cr, waves ? -12 : 0, 0);
    RoundFill(cr, {-46, -16, -24, -16, 6, -40, 6, 40, -24, 16, -46, 16}, 10);
    if (waves) {
        for (double r : {24.0, 46.0}) {
            cairo_new_path(cr);
            cairo_arc(cr, 8, 0, r, -0.85, 0.85);
            cairo_set_line_width(cr, 11);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

void Gear(cairo_t* cr) {
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        // Square caps lengthen the tooth by half its width: a line from radius 30 to 44 covers 20
        // to 54. The inner end disappears under the disc of 38.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
        Line(cr, std::cos(a) * 30, std::sin(a) * 30, std::cos(a) * 44, std::sin(a) * 44, 20);
    }
    // Caps are part of the shared pen state, so round ones are put back for whatever is drawn
    // next.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Disc(cr, 0, 0, 38);
    Cut(cr);
    Disc(cr, 0, 0, 15);
    Ink(cr);
}

void Magnifier(cairo_t* cr, int sign) {
    Ring(cr, -10, -10, 32, 13);
    Line(cr, 14, 14, 42, 42, 22);
    Line(cr, -24, -10, 4, -10, 10);
    // The horizontal bar is common to both signs; the upright one turns the minus into a plus.
    // Both are centred on the lens at (-10, -10).
    if (sign > 0) Line(cr, -10, -24, -10, 4, 10);
}

void Chevrons(cairo_t* cr, int dir) {
    // `dir` is 1 or -1 and flips the points about x, not the pair's position. Forward, the
    // chevrons span -32 to 0 and 2 to 34; backward they fill the same spans with the tips on the
    // left.
    for (double x : {-16.0, 18.0})
        Polyline(cr, {x - dir * 16, -34, x + dir * 16, 0, x - dir * 16, 34}, 17);
}

void ScaleArrows(cairo_t* cr, bool outward) {
    cairo_save(cr);
    RoundRect(cr, -14, -14, 28, 28, 6);
    cairo_fill(cr);
    for (int s : {-1, 1}) {
        // The minus on y puts this pair on the rising diagonal: s = 1 is the upper right and s =
        // -1 the lower left. Outward arrows run from 20 to a tip at 48, inward ones from 50 to a
        // tip at 22, clear of the square's edge at 14.
        if (outward)
            Arrow(cr, s * 20, -s * 20, s * 48, -s * 48, 11, 26);
        else
            Arrow(cr, s * 50, -s * 50, s * 22, -s * 22, 11, 24);
    }
    // The other diagonal for four corners.
    for (int s : {-1, 1}) {
        if (outward)
            Arrow(cr, s * 20, s * 20, s * 48, s * 48, 11, 26);
        else
            Arrow(cr, s * 50, s * 50, s * 22, s * 22, 11, 24);
    }
    cairo_restore(cr);
}

void Bin(cairo_t* cr) {
    Line(cr, -40, -30, 40, -30, 12);
    Polyline(cr, {-12, -32, -10, -44, 10, -44, 12, -32}, 9);
    RoundFill(cr, {-30, -18, 30, -18, 25, 42, -25, 42}, 8);
    Cut(cr);
    // The slots lean with the bin's tapering sides: the one at x 13 ends at about 12.
    for (double x : {-13.0, 0.0, 13.0})
        Line(cr, x, -6, x * 0.92, 30, 6);
    Ink(cr);
}

void Layers(cairo_t* cr) {
    RoundFill(cr, {0, -46, 48, -20, 0, 6, -48, -20}, 8);
    // The lower sheets show only their front edges, 20 units apart, so they read as lying under
    // the filled one.
    Polyline(cr, {-46, 2, 0, 26, 46, 2}, 11);
    Polyline(cr, {-46, 22, 0, 46, 46, 22}, 11);
}

void Flip(cairo_t* cr) {
    RoundFill(cr, {-12, -34, -12, 38, -50, 38}, 8);
    PolyPath(cr, {12, -34, 12, 38, 50, 38}, true);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    const double dashes[] = {9, 9};
    cairo_set_dash(cr, dashes, 2, 0);
    Line(cr, 0, -48, 0, 50, 5);
    // The dash pattern stays on the context after the line is stroked; left set, it would break up
    // later strokes.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void Gallery(cairo_t* cr) {
    RoundRect(cr, -48, -38, 96, 76, 12);
    cairo_set_line_width(cr, 11);
    cairo_stroke(cr);
    // Nothing here calls Cut or Ink. GalleryLocked depends on that, because Ink would replace the
    // faint white it sets first.
    RoundFill(cr, {-34, 26, -12, -4, 2, 12, 16, 0, 34, 26}, 6);
    Disc(cr, 20, -16, 9);
}

void Gamepad(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -30, -26);
    cairo_line_to(cr, 30, -26);
    cairo_curve_to(cr, 56, -26, 62, 8, 58, 26);
    cairo_curve_to(cr, 55, 40, 40, 42, 30, 30);
    cairo_line_to(cr, 22, 20);
    cairo_line_to(cr, -22, 20);
    cairo_line_to(cr, -30, 30);
    cairo_curve_to(cr, -40, 42, -55, 40, -58, 26);
    cairo_curve_to(cr, -62, 8, -56, -26, -30, -26);
    cairo_close_path(cr);
    cairo_fill(cr);
    Cut(cr);
    // Butt caps end the cross's bars exactly at their points, so both arms are 26 long around
    // (-31, -2). Round caps would make them longer.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    Line(cr, -44, -2, -18, -2, 8);
    Line(cr, -31, -15, -31, 11, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Disc(cr, 22, -10, 6);
    Disc(cr, 36, 4, 6);
    Ink(cr);
}

void ShareNodes(cairo_t* cr) {
    Line(cr, -28, 0, 26, -30, 10);
    Line(cr, -28, 0, 26, 30, 10);
    Disc(cr, -28, 0, 16);
    Disc(cr, 26, -30, 16);
    Disc(cr, 26, 30, 16);
}

void Chain(cairo_t* cr) {
    cairo_save(cr);
    cairo_rotate(cr, -kPi / 4);
    for (int s : {-1, 1}) {
        // The links span -45 to 7 and -7 to 45, so they overlap by 14 in the middle before the
        // turn tilts them.
        RoundRect(cr, s * 19 - 26, -15, 52, 30, 15);
        cairo_set_line_width(cr, 11);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void Globe(cairo_t* cr) {
    Ring(cr, 0, 0, 42, 9);
    cairo_save(cr);
    cairo_scale(cr, 0.45, 1);
    // This stroke happens inside the squeeze, so the pen is squeezed as well: the width of about
    // 11.4 becomes about 5.1 at the sides and stays full at the top and bottom.
    Ring(cr, 0, 0, 42, 8 / 0.7);
    cairo_restore(cr);
    Line(cr, -40, 0, 40, 0, 7);
    cairo_new_path(cr);
    // The circles for the two parallels are centred outside the globe, at y -62 and 62. The upper
    // arc dips to y -12 and ends near (32, -23.5), about 40 from the centre, so it meets the ring
    // of radius 42.
    cairo_arc(cr, 0, -62, 50, kPi * 0.28, kPi * 0.72);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc_negative(cr, 0, 62, 50, -kPi * 0.28, -kPi * 0.72);
    cairo_stroke(cr);
}

void Bag(cairo_t* cr) {
    RoundFill(cr, {-38, -16, 38, -16, 44, 42, -44, 42}, 10);
    cairo_new_path(cr);
    // Going negative from 0 to -pi passes through the top, as y points down; the handle rises to y
    // -36.
    cairo_arc_negative(cr, 0, -16, 20, 0, -kPi);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    Cut(cr);
    Disc(cr, -20, -2, 5);
    Disc(cr, 20, -2, 5);
    Ink(cr);
}

void Heart(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 44);
    // The two halves mirror each other in x and meet at the notch (0, -22) and the point (0, 44).
    // Change both together to keep the heart even.
    cairo_curve_to(cr, -30, 20, -52, 2, -50, -18);
    cairo_curve_to(cr, -48, -42, -14, -48, 0, -22);
    cairo_curve_to(cr, 14, -48, 48, -42, 50, -18);
    cairo_curve_to(cr, 52, 2, 30, 20, 0, 44);
    cairo_close_path(cr);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

void Padlock(cairo_t* cr) {
    cairo_new_path(cr);
    // The arc runs from the left end over the top to the right, so the right leg continues it
    // while the left leg needs its own move. Both legs end at y 4, below the body's top edge at 0,
    // so the body covers their ends.
    cairo_arc(cr, 0, -8, 24, kPi, 2 * kPi);
    cairo_line_to(cr, 24, 4);
    cairo_move_to(cr, -24, 4);
    cairo_line_to(cr, -24, -8);
    cairo_set_line_width(cr, 13);
    cairo_stroke(cr);
    RoundRect(cr, -40, 0, 80, 56, 12);
    cairo_fill(cr);
    Cut(cr);
    Disc(cr, 0, 22, 9);
    Line(cr, 0, 24, 0, 40, 9);
    Ink(cr);
}

/// A little shop front: a scalloped awning over a window and a door.
void ShopFront(cairo_t* cr) {
    RoundFill(cr, {-46, -40, 46, -40, 50, -18, -50, -18}, 6);
    // Five discs of radius 10 spaced 20 apart just touch, and their lower halves hang under the
    // awning as scallops.
    for (int i = 0; i < 5; ++i)
        Disc(cr, -40 + i * 20, -16, 10);
    cairo_new_path(cr);
    cairo_rectangle(cr, -40, -6, 80, 50);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    RoundRect(cr, -30, 4, 26, 20, 4);
    cairo_fill(cr);
    RoundRect(cr, 6, 6, 22, 38, 5);
    cairo_fill(cr);
}

Color Off(Color c) {
    // Some of the original hue stays in the mix, so a switched-off button still matches its
    // switched-on partner.
    return Mix(c, pal::Grey, 0.7f);
}

// Shared faces: kSkyDeep colours Info, ScaleUp and ScaleDown, and kPinkRose colours Gallery,
// GalleryLocked and Layer. A change here shows on all of them.
const Color kSkyDeep = Mix(pal::Sky, pal::Blue, 0.35f);
const Color kGold = Mix(pal::Sun, pal::Orange, 0.6f);
const Color kPinkRose = Mix(pal::Pink, pal::Rose, 0.45f);

// The order here is the order of the files and of the preview sheet. A name is both the file name
// and the key for Icon, which the photo and wardrobe scenes use for entries such as "Delete", so
// renaming one means changing those callers as well.
std::vector<IconSpec> MakeIcons() {
    std::vector<IconSpec> v;
    auto add = [&](const char* name, Color face, SymbolDraw draw) { v.push_back({name, face, std::move(draw)}); };
    add("Play", pal::Green, Play);
    add("Next", pal::Green, [](cairo_t* cr) { Arrow(cr, -44, 0, 48, 0, 24, 46); });
    add("Back", pal::Orange, [](cairo_t* cr) { Arrow(cr, 44, 0, -48, 0, 24, 46); });
    add("Home", pal::Blue, [](cairo_t* cr) {
        Polyline(cr, {-50, -6, 0, -48, 50, -6}, 15);
        RoundFill(cr, {-32, -12, 32, -12, 32, 42, -32, 42}, 8);
        Cut(cr);
        // The door's cut reaches y 46, which is the body's lower edge of 42 plus 4 from the
        // rounding, so the door opens at the bottom with no white sill.
        RoundRect(cr, -10, 12, 20, 34, 8);
        cairo_fill(cr);
        Ink(cr);
    });
    add("StartOver", pal::Coral, [](cairo_t* cr) {
        ArcArrow(cr, 0, 0, 42, kPi * 1.1, kPi * -0.45, false, 14, 32);
        RoundFill(cr, {-8, -14, 15, 0, -8, 14}, 8);
    });
    add("Settings", pal::Violet, Gear);
    add("MusicOn", pal::Rose, Note);
    add("MusicOff", Off(pal::Rose), [](cairo_t* cr) {
        Note(cr);
        Slash(cr);
    });
    add("SoundOn", pal::Teal, [](cairo_t* cr) { Speaker(cr, true); });
    add("SoundOff", Off(pal::Teal), [](cairo_t* cr) {
        Speaker(cr, false);
        Slash(cr);
    });
    add("Info", kSkyDeep, [](cairo_t* cr) {
        Disc(cr, 0, -38, 13);
        Line(cr, 0, -8, 0, 40, 25);
    });
    add("Share", pal::Orange, ShareNodes);
    add("Gallery", kPinkRose, Gallery);
    // The gallery while it is locked: the same picture, switched off, under a padlock.
    add("GalleryLocked", Off(kPinkRose), [](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, -10, -12);
        cairo_scale(cr, 0.72, 0.72);
        // The faint white must be set inside this save, so that the restore brings the full white
        // back for the padlock.
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        Gallery(cr);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, 26, 22);
        cairo_scale(cr, 0.62, 0.62);
        Cut(cr);
        // The hole is cut in the padlock's own scaled space and is larger than the lock: 10 units
        // wider on each side and about 6 higher and lower. That clear margin separates the lock
        // from the faded picture.
        RoundRect(cr, -50, -44, 100, 106, 20);
        cairo_fill(cr);
        Ink(cr);
        Padlock(cr);
        cairo_restore(cr);
    });
    // The start-over question's picture: round the arrow and back to the shop.
    add("BackToShop", pal::Coral, [](cairo_t* cr) {
        // The ring's inner edge is at 57.5 (62 less half of 9). The shop scaled by 0.72 has its
        // far corners at about 47, so it fits inside.
        ArcArrow(cr, 0, 0, 62, kPi * 0.62, kPi * 2.25, true, 9, 22);
        cairo_save(cr);
        cairo_scale(cr, 0.72, 0.72);
        ShopFront(cr);
        cairo_restore(cr);
    });
    add("MiniGames", kGold, Gamepad);
    add("Accept", pal::Green, [](cairo_t* cr) { Polyline(cr, {-40, 2, -12, 30, 40, -28}, 25); });
    add("Delete", pal::Red, Bin);
    add("Undo", pal::Orange, [](cairo_t* cr) {
        cairo_new_path(cr);
        cairo_move_to(cr, -26, -18);
        cairo_line_to(cr, 12, -18);
        // The arc's start (12, -18) is where the line ends, so the stroke runs on smoothly; it
        // comes out at (12, 38) for the lower line. The head's base at x -22 overlaps the shaft's
        // start at -26.
        cairo_arc(cr, 12, 10, 28, -kPi / 2, kPi / 2);
        cairo_line_to(cr, -18, 38);
        cairo_set_line_width(cr, 17);
        cairo_stroke(cr);
        Head(cr, -52, -18, kPi, 30, 26);
    });
    add("RotateLeft", pal::Teal, [](cairo_t* cr) {
        ArcArrow(cr, 0, 0, 40, kPi * 1.1, kPi * -0.45, false, 13, 30);
        RoundRect(cr, -12, -12, 24, 24, 5);
        cairo_fill(cr);
    });
    add("RotateRight", pal::Teal, [](cairo_t* cr) {
        // These angles are those of RotateLeft mirrored left to right (a becomes pi - a), with the
        // direction reversed, so the two icons are mirror images.
        ArcArrow(cr, 0, 0, 40, kPi * -0.1, kPi * 1.45, true, 13, 30);
        RoundRect(cr, -12, -12, 24, 24, 5);
        cairo_fill(cr);
    });
    add("ZoomIn", pal::Blue, [](cairo_t* cr) { Magnifier(cr, 1); });
    add("ZoomOut", pal::Blue, [](cairo_t* cr) { Magnifier(cr, -1); });
    add("Flip", pal::Violet, Flip);
    add("Layer", kPinkRose, Layers);
    add("ScaleUp", kSkyDeep, [](cairo_t* cr) { ScaleArrows(cr, true); });
    add("ScaleDown", kSkyDeep, [](cairo_t* cr) { ScaleArrows(cr, false); });
    add("ScrollForward", pal::Orange, [](cairo_t* cr) { Chevrons(cr, 1); });
    add("ScrollBack", pal::Orange, [](cairo_t* cr) { Chevrons(cr, -1); });
    add("Close", pal::Red, [](cairo_t* cr) {
        Line(cr, -30, -30, 30, 30, 24);
        Line(cr, 30, -30, -30, 30, 24);
    });
    add("Link", pal::Blue, Chain);
    // The buttons of the links row under the info panel: the web page, the store pages, the social page.
    add("Web", pal::Blue, Globe);
    add("Store", pal::Green, Bag);
    add("Social", pal::Rose, Heart);
    return v;
}

// Kept apart from MakeIcons because Generate walks Icons(): entries here get no file under
// UI/Icons and no place on the sheet.
std::vector<IconSpec> MakeSceneButtons() {
    std::vector<IconSpec> v;
    // Two arrows chasing each other round: the next look of the same child.
    v.push_back({"Swap", Mix(pal::Sun, pal::Orange, 0.45f), [](cairo_t* cr) {
                     // The second arrow is the first turned by half a circle. The strokes leave
                     // gaps of 0.15 pi, about 0.47 radians, and a tip takes 0.45 of that, so each
                     // head almost reaches the other arrow's tail.
                     ArcArrow(cr, 0, 0, 40, kPi * 0.95, kPi * 1.8, true, 14, 30);
                     ArcArrow(cr, 0, 0, 40, kPi * -0.05, kPi * 0.8, true, 14, 30);
                 }});
    // A wardrobe with two doors and a hanger on top.
    v.push_back({"Wardrobe", pal::Violet, [](cairo_t* cr) {
                     RoundFill(cr, {-34, -30, 34, -30, 34, 40, -34, 40}, 10);
                     Line(cr, -26, 40, -26, 50, 9);
                     Line(cr, 26, 40, 26, 50, 9);
                     Cut(cr);
                     Line(cr, 0, -24, 0, 36, 6);
                     Disc(cr, -9, 6, 4.5);
                     Disc(cr, 9, 6, 4.5);
                     Ink(cr);
                     Polyline(cr, {-24, -40, 0, -50, 24, -40}, 7);
                     cairo_new_path(cr);
                     // The hook starts at the left and turns over the top for 1.5 pi, ending near
                     // (2, -51), where it meets the hanger's peak at (0, -50).
                     cairo_arc(cr, 0, -58, 7, kPi * 0.9, kPi * 2.4);
                     cairo_set_line_width(cr, 6);
                     cairo_stroke(cr);
                 }});
    return v;
}

} // namespace

const IconSpec& SceneButton(const std::string& name) {
    // Built on the first call and unchanged afterwards, so the returned reference stays valid
    // while the program runs.
    static const std::vector<IconSpec> buttons = MakeSceneButtons();
    for (const IconSpec& b : buttons)
        if (b.name == name) return b;
    throw std::runtime_error("no scene button named '" + name + "'");
}

const std::vector<IconSpec>& Icons() {
    static const std::vector<IconSpec> icons = MakeIcons();
    return icons;
}

const IconSpec& Icon(const std::string& name) {
    // Names must match exactly, case included, and the first match wins if a name is repeated. An
    // unknown name throws, so a misspelt one stops the caller instead of yielding a wrong picture.
    for (const IconSpec& icon : Icons())
        if (icon.name == name) return icon;
    throw std::runtime_error("no icon named '" + name + "'");
}

void PaintRoundButton(cairo_t* cr, double cx, double cy, double r, Color face, const SymbolDraw& symbol) {
    ButtonFace(cr, cx, cy, r, face);
    const Color drop = Mix(palette::Shade(face), palette::Outline, 0.3f).WithAlpha(0.85f);
    // The scale r / 100 turns symbol units into pixels: with r 66, a length of 50 becomes 33. The
    // symbol sits 6 percent of the radius above the face's centre, about 4 pixels at that size.
    Symbol(cr, cx, cy - r * 0.06, r / 100, drop, symbol);
}

eng::Image RoundButton(int size, Color face, const SymbolDraw& symbol) {
    Canvas canvas(size, size);
    // The layout is given for 160 pixels and scaled from there. At 160 the face has its centre at
    // (80, 75) and radius 66, leaving 9 pixels above and 19 below; at 200 the centre is (100,
    // 93.75) and the radius 82.5.
    const double s = size / double(kIconSize);
    PaintRoundButton(canvas.cr(), size / 2.0, 75 * s, 66 * s, face, symbol);
    return canvas.ToImage();
}

namespace {

void Generate(ContentWriter& out) {
    // The images are all made before the next loop takes their addresses. Growing the vector in
    // that loop could move them and leave dangling pointers in `files`.
    std::vector<eng::Image> images;
    for (const IconSpec& icon : Icons())
        images.push_back(RoundButton(kIconSize, icon.face, icon.symbol));
    std::vector<std::pair<std::string, const eng::Image*>> files;
    std::vector<SheetItem> sheet;
    for (size_t i = 0; i < images.size(); ++i) {
        // Index i means the same icon in `images` and in Icons(), as both follow the table's
        // order. The pointers are used by WriteBuiltinPngs below, so `images` must live until
        // then.
        files.push_back({"UI/Icons/" + Icons()[i].name, &images[i]});
        sheet.push_back({Icons()[i].name, images[i], {}});
    }
    WriteBuiltinPngs(out, files);
    WriteQuickPreview(out, "ui_icons", LabelledSheet("UI/Icons", sheet, 180, 180, 8));
}

TAILOR_FAMILY("ui_icons", Generate);

} // namespace

} // namespace content::ui
