// Animal decorations: round smiling heads in a 200 x 200 box, each with its own ears, muzzle and markings.
#include <vector>

#include "content/families/items/decor_art.h"
#include "content/families/items/item_art.h"

namespace content::items {
namespace {

namespace p = palette;
using eng::Color;

// Centre and radius of the head, shared by all the drawing below. The centre lies 14 below the
// middle of the box, which leaves more room above for ears; the head spans y = 54 to 174.
constexpr double kX = 100, kY = 114, kR = 60;

enum class Ears { None, Pointy, Round, Long, Floppy, Small, Side, Fluffy };

// Trailing fields left out of the table take the defaults here. The ear size affects only the
// Pointy, Round and Fluffy ears, and the muzzle and whiskers flags are read only by StandardFace,
// so they have no effect on animals that draw their own face.
struct Animal {
    const char* name;
    Color fur;
    Color inner; ///< inside of the ears, muzzle
    Color nose;
    Ears ears;
    double earSize = 1;
    bool muzzle = true;
    bool whiskers = false;
};

// The glint is shifted right on both eyes instead of being mirrored, so the light seems to come
// from one side. With r = 7 the eye is 7 by 8.4 and the glint has radius 2.94.
void Eyes(cairo_t* cr, double dx, double y, double r) {
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        EllipsePath(cr, kX + side * dx, y, r, r * 1.2);
        Fill(cr, p::Outline);
        CirclePath(cr, kX + side * dx + r * 0.35, y - r * 0.45, r * 0.42);
        Fill(cr, p::White);
    }
}

void Cheeks(cairo_t* cr, double dx, double y) {
    for (int side : {-1, 1}) {
        EllipsePath(cr, kX + side * dx, y, 9, 5.5);
        Fill(cr, p::Pink.WithAlpha(0.7f));
    }
}

// Two sagging curves meet in a point at the middle, level with the outer ends. Here w is half the
// width, and the curves dip a little under half of w: about 6 units for w = 12.
void Smile(cairo_t* cr, double y, double w) {
    cairo_new_path(cr);
    cairo_move_to(cr, kX - w, y);
    cairo_curve_to(cr, kX - w * 0.6, y + w * 0.7, kX - 2, y + w * 0.6, kX, y);
    cairo_curve_to(cr, kX + 2, y + w * 0.6, kX + w * 0.6, y + w * 0.7, kX + w, y);
    Stroke(cr, p::Outline, 4);
}

// A triangle pointing down, with w as half its width. The height passed in lies near its middle: w
// = 9 spans from about 5 above to 4.5 below, before the corners are rounded.
void Nose(cairo_t* cr, double y, double w, Color c) {
    cairo_new_path(cr);
    RoundedPolygonPath(cr, {kX - w, y - w * 0.55, kX + w, y - w * 0.55, kX, y + w * 0.5}, w * 0.45);
    Paint(cr, c, {.outline = 3, .shade = false, .highlight = true});
}

// Coordinates are for the right ear, relative to the head's centre; side = -1 flips x to give the
// left one. The inner ends reach into the head and are covered when Head is drawn afterwards.
void Ear(cairo_t* cr, const Animal& a, int side) {
    const double s = a.earSize;
    cairo_save(cr);
    cairo_translate(cr, kX, kY);
    cairo_scale(cr, side, 1);
    cairo_new_path(cr);
    switch (a.ears) {
    case Ears::Pointy:
        // The size moves only the tip, so the base keeps its place on the head: 1.05 puts the tip
        // at (52.5, -96.6).
        RoundedPolygonPath(cr, {18, -56, 50 * s, -92 * s, 58, -30}, 10);
        Paint(cr, a.fur);
        RoundedPolygonPath(cr, {28, -52, 47 * s, -78 * s, 51, -38}, 6);
        Fill(cr, a.inner);
        break;
    case Ears::Round:
        // The centre stays fixed while the radius grows: 0.8 gives 17.6 and 1.45 gives 31.9.
        CirclePath(cr, 44, -46, 22 * s);
        Paint(cr, a.ears == Ears::Round ? a.fur : a.fur);
        CirclePath(cr, 44, -46, 12 * s);
        Fill(cr, a.inner);
        break;
    case Ears::Fluffy:
        FlowerPath(cr, 52, -36, 30 * s, 9, 0.12);
        Paint(cr, a.fur);
        CirclePath(cr, 52, -36, 17 * s);
        Fill(cr, a.inner);
        break;
    case Ears::Long:
        cairo_save(cr);
        cairo_translate(cr, 24, -50);
        // Leans the ear outward by about 11 degrees. Its top ends about 140 above the head's
        // centre, past the top of the box at full size, which is why DrawAnimal shrinks the bunny.
        cairo_rotate(cr, 0.2);
        EllipsePath(cr, 0, -44, 16, 48);
        Paint(cr, a.fur);
        EllipsePath(cr, 0, -40, 8, 36);
        Fill(cr, a.inner);
        cairo_restore(cr);
        break;
    case Ears::Floppy:
        cairo_save(cr);
        cairo_translate(cr, 52, -30);
        cairo_rotate(cr, -0.35);
        EllipsePath(cr, 4, 22, 20, 42);
        // The whole ear takes the inner colour, so for this kind that field is the ear's colour
        // and not its lining.
        Paint(cr, a.inner);
        cairo_restore(cr);
        break;
    case Ears::Small:
        RoundedPolygonPath(cr, {22, -52, 40, -80, 56, -40}, 8);
        Paint(cr, a.fur);
        break;
    case Ears::Side:
        // The centre is 4 inside the head's side edge at 64, so the ear shows about 16 beyond it.
        CirclePath(cr, 60, -2, 20);
        Paint(cr, a.fur);
        CirclePath(cr, 60, -2, 11);
        Fill(cr, a.inner);
        break;
    case Ears::None:
        break;
    }
    cairo_restore(cr);
}

void Head(cairo_t* cr, Color c) {
    cairo_new_path(cr);
    EllipsePath(cr, kX, kY, kR + 4, kR);
    Paint(cr, c);
}

// Face for animals without special features. The muzzle has to go first because the nose and smile
// lie on top of it.
void StandardFace(cairo_t* cr, const Animal& a) {
    if (a.muzzle) {
        cairo_new_path(cr);
        EllipsePath(cr, kX, kY + 26, 32, 22);
        Paint(cr, a.inner, {.outline = 0, .shade = false, .highlight = false});
    }
    Eyes(cr, 26, kY - 8, 7);
    Cheeks(cr, 40, kY + 14);
    Nose(cr, kY + 16, 9, a.nose);
    Smile(cr, kY + 24, 12);
    if (a.whiskers)
        for (int side : {-1, 1})
            for (int k = -1; k <= 1; ++k)
                Line(cr, kX + side * 34, kY + 24 + k * 7, kX + side * 66, kY + 20 + k * 12, p::Outline, 2.5);
}

// Built once, on the first call. The position in this table is the index DrawAnimal takes, so
// reordering entries changes which animal an index gives. The names are also keys:
// DrawAnimalDesign compares them, and a renamed animal would lose its special drawing and get the
// standard face.
const std::vector<Animal>& Animals() {
    static const std::vector<Animal> animals = {
        {"cat", p::Orange, p::Pink, p::Rose, Ears::Pointy, 1, false, true},
        {"dog", {0.93f, 0.8f, 0.6f, 1}, p::Brown, p::Outline, Ears::Floppy},
        {"bunny", p::White, p::Pink, p::Rose, Ears::Long, 1, false, true},
        {"bear", p::Brown, {0.9f, 0.75f, 0.56f, 1}, p::Outline, Ears::Round},
        {"panda", p::White, p::HairBlack, p::Outline, Ears::Round, 1, false},
        {"pig", p::Pink, {0.99f, 0.74f, 0.82f, 1}, p::Rose, Ears::Small, 1, false},
        {"frog", p::Lime, {0.8f, 0.92f, 0.55f, 1}, p::Outline, Ears::None, 1, false},
        {"fox", {0.98f, 0.55f, 0.2f, 1}, p::White, p::Outline, Ears::Pointy, 1.05, false},
        {"lion", p::Sun, {1.0f, 0.9f, 0.6f, 1}, p::Brown, Ears::Round, 0.8},
        {"mouse", p::Grey, p::Pink, p::Rose, Ears::Round, 1.45, false, true},
        {"koala", {0.7f, 0.72f, 0.78f, 1}, p::White, p::HairBlack, Ears::Fluffy, 1, false},
        {"owl", {0.68f, 0.48f, 0.34f, 1}, p::Cream, p::Orange, Ears::None, 1, false},
        {"chick", p::Sun, p::Orange, p::Orange, Ears::None, 1, false},
        {"penguin", {0.26f, 0.3f, 0.42f, 1}, p::White, p::Orange, Ears::None, 1, false},
        {"monkey", {0.6f, 0.4f, 0.28f, 1}, {0.98f, 0.84f, 0.68f, 1}, p::Outline, Ears::Side},
    };
    return animals;
}

void Beak(cairo_t* cr, double y, Color c) {
    cairo_new_path(cr);
    RoundedPolygonPath(cr, {kX - 12, y - 4, kX + 12, y - 4, kX, y + 14}, 5);
    Paint(cr, c, {.outline = 4, .shade = true, .highlight = false});
}

// Works from back to front: first what sticks out behind the head, then the ears, the head and the
// face. Animals with their own face return early; the cat, bear, lion and mouse reach StandardFace
// at the end.
void DrawAnimalDesign(cairo_t* cr, const Animal& a) {
    const std::string name = a.name;
    if (name == "lion") {
        cairo_new_path(cr);
        // The mane's radius is 90 against the head's 60, so a wide rim remains once the head
        // covers its middle.
        FlowerPath(cr, kX, kY, kR + 30, 14, 0.18, 0.1);
        Paint(cr, {0.9f, 0.5f, 0.2f, 1});
    }
    if (name == "owl") {
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            RoundedPolygonPath(cr, {kX + side * 26, kY - 50, kX + side * 58, kY - 84, kX + side * 60, kY - 36}, 8);
            Paint(cr, a.fur);
        }
    }
    if (name == "chick") {
        for (int k = -1; k <= 1; ++k) {
            cairo_new_path(cr);
            // Three feathers, the outer two 5 lower than the middle one. Their lower ends go
            // behind the head.
            EllipsePath(cr, kX + k * 10, kY - kR - 4 + std::abs(k) * 5, 6, 14);
            Paint(cr, a.fur, {.outline = 4, .shade = false, .highlight = false});
        }
    }
    // Bumps for the eyes, placed behind the head so they seem to grow out of it.
    if (name == "frog") {
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            CirclePath(cr, kX + side * 32, kY - 50, 24);
            Paint(cr, a.fur);
            cairo_new_path(cr);
            CirclePath(cr, kX + side * 32, kY - 50, 15);
            Fill(cr, p::White);
        }
    }
    for (int side : {-1, 1})
        Ear(cr, a, side);
    Head(cr, a.fur);
    // The whites are drawn a second time because the head has just covered them from about 52
    // above its centre downward, while they reach down to 35 above it.
    if (name == "frog") {
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            CirclePath(cr, kX + side * 32, kY - 50, 15);
            Fill(cr, p::White);
            EllipsePath(cr, kX + side * 32, kY - 48, 7, 8);
            Fill(cr, p::Outline);
            CirclePath(cr, kX + side * 32 + 3, kY - 52, 2.8);
            Fill(cr, p::White);
        }
        Cheeks(cr, 40, kY + 8);
        cairo_new_path(cr);
        cairo_move_to(cr, kX - 34, kY + 6);
        cairo_curve_to(cr, kX - 20, kY + 34, kX + 20, kY + 34, kX + 34, kY + 6);
        Stroke(cr, p::Outline, 4.5);
        return;
    }
    if (name == "panda") {
        for (int side : {-1, 1}) {
            cairo_save(cr);
            cairo_translate(cr, kX + side * 27, kY - 4);
            // The sign of side mirrors the tilt, so both patches lean inward at the top and
            // outward at the bottom.
            cairo_rotate(cr, side * -0.5);
            cairo_new_path(cr);
            EllipsePath(cr, 0, 0, 14, 19);
            Fill(cr, p::HairBlack);
            cairo_restore(cr);
        }
        // Eyes would put a dark eye on a dark patch, so a white disc with a dark pupil is used
        // instead.
        for (int side : {-1, 1}) {
            CirclePath(cr, kX + side * 26, kY - 6, 6);
            Fill(cr, p::White);
            CirclePath(cr, kX + side * 26, kY - 6, 3.5);
            Fill(cr, p::Outline);
        }
        Cheeks(cr, 42, kY + 18);
        Nose(cr, kY + 16, 9, p::Outline);
        Smile(cr, kY + 24, 12);
        return;
    }
    if (name == "pig") {
        Eyes(cr, 26, kY - 12, 7);
        Cheeks(cr, 42, kY + 10);
        // The snout takes the place of the nose, and the nose colour goes to the nostrils.
        cairo_new_path(cr);
        EllipsePath(cr, kX, kY + 18, 24, 17);
        Paint(cr, a.inner, {.outline = 4, .shade = false, .highlight = true});
        for (int side : {-1, 1}) {
            EllipsePath(cr, kX + side * 9, kY + 18, 4, 6);
            Fill(cr, a.nose);
        }
        Smile(cr, kY + 40, 8);
        return;
    }
    if (name == "fox") {
        cairo_new_path(cr);
        cairo_move_to(cr, kX - 62, kY + 2);
        cairo_curve_to(cr, kX - 40, kY - 6, kX - 14, kY + 8, kX, kY + 20);
        cairo_curve_to(cr, kX + 14, kY + 8, kX + 40, kY - 6, kX + 62, kY + 2);
        cairo_curve_to(cr, kX + 50, kY + 50, kX + 20, kY + 62, kX, kY + 60);
        cairo_curve_to(cr, kX - 20, kY + 62, kX - 50, kY + 50, kX - 62, kY + 2);
        cairo_close_path(cr);
        Paint(cr, p::White, {.outline = 0, .shade = true, .highlight = false});
        // The white lower face reaches the edge of the head and covers part of its outline, so the
        // same ellipse as in Head is stroked again.
        cairo_new_path(cr);
        EllipsePath(cr, kX, kY, kR + 4, kR);
        Stroke(cr, p::Outline, 6);
        Eyes(cr, 26, kY - 10, 7);
        Cheeks(cr, 42, kY + 14);
        Nose(cr, kY + 18, 9, p::Outline);
        Smile(cr, kY + 26, 11);
        return;
    }
    if (name == "koala") {
        Eyes(cr, 28, kY - 8, 7);
        Cheeks(cr, 42, kY + 16);
        cairo_new_path(cr);
        EllipsePath(cr, kX, kY + 12, 15, 21);
        Paint(cr, a.nose, {.outline = 3, .shade = false, .highlight = true});
        Smile(cr, kY + 38, 9);
        return;
    }
    if (name == "owl" || name == "chick" || name == "penguin") {
        // The owl gets two outlined discs with a gap of 4 between them: centres at 26 and radius
        // 24. The penguin's ellipses, centres at 22 and half-width 30, overlap in the middle and
        // have no outline, so they merge into one pale face. The chick has neither.
        if (name == "owl" || name == "penguin") {
            for (int side : {-1, 1}) {
                cairo_new_path(cr);
                if (name == "owl")
                    CirclePath(cr, kX + side * 26, kY - 4, 24);
                else
                    EllipsePath(cr, kX + side * 22, kY + 6, 30, 38);
                Paint(cr, a.inner, {.outline = name == "owl" ? 4.0 : 0.0, .shade = false, .highlight = false});
            }
        }
        Eyes(cr, 26, kY - 6, name == "owl" ? 10 : 7);
        Cheeks(cr, 44, kY + 16);
        Beak(cr, kY + 16, a.nose);
        return;
    }
    if (name == "monkey") {
        cairo_new_path(cr);
        // The middle point of the upper edge is 14 lower than its neighbours, which gives the pale
        // face two rounded brows.
        SmoothPath(cr, {kX - 44, kY - 12, kX - 24, kY - 34, kX, kY - 20, kX + 24, kY - 34, kX + 44, kY - 12, kX + 40,
                        kY + 30, kX, kY + 50, kX - 40, kY + 30});
        Paint(cr, a.inner, {.outline = 0, .shade = true, .highlight = false});
        Eyes(cr, 22, kY - 10, 7);
        Cheeks(cr, 36, kY + 14);
        for (int side : {-1, 1}) {
            CirclePath(cr, kX + side * 6, kY + 14, 3);
            Fill(cr, p::Outline);
        }
        Smile(cr, kY + 26, 14);
        return;
    }
    if (name == "dog") {
        cairo_new_path(cr);
        // A patch around one eye only, drawn before the face so that the eye lies on top.
        EllipsePath(cr, kX + 26, kY - 14, 20, 18);
        Fill(cr, Lighter(a.inner, 0.2f));
        // Passes a changed copy with white as the inner colour. The table's value is the brown of
        // the ears, and StandardFace would paint the muzzle with it.
        StandardFace(cr, {a.name, a.fur, p::White, a.nose, a.ears, 1, true});
        cairo_new_path(cr);
        RoundRectPath(cr, kX - 7, kY + 30, 14, 18, 7);
        Paint(cr, p::Rose, {.outline = 3, .shade = false, .highlight = false});
        return;
    }
    // The teeth come after the face and start 30 below the centre, right where the smile is
    // lowest, so they hang from the mouth. The line splits them in two.
    if (name == "bunny") {
        StandardFace(cr, a);
        cairo_new_path(cr);
        RoundRectPath(cr, kX - 8, kY + 30, 16, 14, 3);
        Paint(cr, p::White, {.outline = 3, .shade = false, .highlight = false});
        Line(cr, kX, kY + 31, kX, kY + 43, p::Outline, 2);
        return;
    }
    StandardFace(cr, a);
}

} // namespace

// Valid indices for DrawAnimal run from 0 to one less than this count.
int AnimalDesigns() {
    return int(Animals().size());
}

// An index outside the table throws std::out_of_range; a negative one does too, as the cast turns
// it into a huge number.
void DrawAnimal(cairo_t* cr, int index) {
    const Animal& a = Animals().at(size_t(index));
    // The bunny's ears and the lion's mane reach past the others' heads: those two are drawn smaller.
    const std::string name = a.name;
    const double scale = name == "bunny" ? 0.8 : name == "lion" ? 0.84 : 1;
    const double dy = name == "bunny" ? 20 : name == "lion" ? -4 : 0;
    cairo_save(cr);
    // Scaling happens about the head's centre, since the later translate acts on the drawing
    // first. For the bunny, ear tips 140 above the centre shrink to 112, and with the centre moved
    // down to y = 134 they end near y = 22, inside the box.
    cairo_translate(cr, kX, kY + dy);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -kX, -kY);
    DrawAnimalDesign(cr, a);
    cairo_restore(cr);
}

} // namespace content::items
