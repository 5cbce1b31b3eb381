// Flower decorations in a 200 x 200 box: flower heads seen from the front, a few on stems, and a bouquet.
#include <vector>

#include "content/families/items/decor_art.h"
#include "content/families/items/item_art.h"

namespace content::items {
namespace {

namespace p = palette;
using eng::Color;

// Centre of the 200 x 200 box. The y axis points down, so an angle of -M_PI / 2 points up.
constexpr double kX = 100, kY = 100;
const Color kLeaf = p::Green;

/// One petal: an ellipse `len` long from `inner` outwards along `angle`.
void Petal(cairo_t* cr, double cx, double cy, double angle, double inner, double len, double width, Color c,
           double outline = 5) {
    // The path is built in turned axes, with the petal lying along +x. For the daisy, inner 16 and
    // len 62 put the ellipse's middle at 47, so it reaches from 16 to 78 from the flower's centre.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    EllipsePath(cr, inner + len / 2, 0, len / 2, width / 2);
    // Cairo keeps the current path across a restore, so the turned petal is still there and Paint
    // works in the box's own axes.
    cairo_restore(cr);
    Paint(cr, c, {.outline = outline, .shade = true, .highlight = false});
}

// A petal with its base at (cx, cy) and its tip `len` away along `angle`. `width` sets the curve's
// control points, not the real size: halfway along, the edge lies about 0.675 * width from the
// axis, so the sunflower's 15 gives a petal about 20 across.
void PointedPetal(cairo_t* cr, double cx, double cy, double angle, double len, double width, Color c) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -width, len * 0.7, -width * 0.8, len, 0);
    cairo_curve_to(cr, len * 0.7, width * 0.8, len * 0.3, width, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    Paint(cr, c, {.outline = 5, .shade = true, .highlight = false});
}

// The round heart of a flower, painted after the petals so that it hides their inner ends. `dots`
// adds twelve seeds in a darker shade of the same colour.
void Centre(cairo_t* cr, double x, double y, double r, Color c, bool dots = false) {
    cairo_new_path(cr);
    CirclePath(cr, x, y, r);
    Paint(cr, c, {.outline = 5, .shade = true, .highlight = true});
    if (dots)
        for (int k = 0; k < 12; ++k) {
            // A step of 2.4 radians, close to the golden angle, keeps the seeds from lining up,
            // and the square root spreads them evenly over the area. For r = 26 they lie from
            // about 3.4 to 16.5 from the middle, well inside the rim.
            const double a = k * 2.4, d = r * 0.65 * std::sqrt((k + 0.5) / 12);
            CirclePath(cr, x + d * std::cos(a), y + d * std::sin(a), r * 0.09);
            Fill(cr, Darker(c, 0.45f));
        }
}

// A pointed petal with a midrib. Negative angles point up: the tulip's leaf from (100, 176) at
// -2.2 with length 58 has its tip near (66, 129).
void Leaf(cairo_t* cr, double x, double y, double angle, double len) {
    PointedPetal(cr, x, y, angle, len, len * 0.35, kLeaf);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // The rib starts 4 from the base and stops at three quarters of the length, so it stays clear
    // of the outline at both ends.
    Line(cr, 4, 0, len * 0.75, 0, Darker(kLeaf, 0.3f), 3);
    cairo_restore(cr);
}

// The control points sit at half height, 6 to the right of the start and 6 to the left of the end.
// This gives even a vertical stem a slight S bend.
void Stem(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + 6, (y0 + y1) / 2, x1 - 6, (y0 + y1) / 2, x1, y1);
    OutlinedStroke(cr, kLeaf, 8, 4);
}

// Fourteen petals around the centre. They start 16 from the middle and the heart has radius 26, so
// their inner ends are covered.
void Daisy(cairo_t* cr) {
    for (int k = 0; k < 14; ++k)
        Petal(cr, kX, kY, k * 2 * M_PI / 14, 16, 62, 24, p::White, 4);
    Centre(cr, kX, kY, 26, p::Sun, true);
}

void Sunflower(cairo_t* cr) {
    for (int k = 0; k < 16; ++k)
        PointedPetal(cr, kX, kY, k * 2 * M_PI / 16 + 0.1, 82, 15, k % 2 ? p::Sun : Color{1, 0.72f, 0.2f, 1});
    Centre(cr, kX, kY, 36, p::Brown, true);
}

// Painted from back to front: stem, leaves, two tilted red petals, then the paler front of the cup
// over their lower parts.
void Tulip(cairo_t* cr) {
    Stem(cr, 100, 100, 100, 186);
    Leaf(cr, 100, 176, -2.2, 58);
    Leaf(cr, 100, 166, -0.9, 50);
    // Each back petal is an upright drop 84 high, turned about its foot at (100, 110). The tilt of
    // -0.45 moves its tip to about (64, 34), and 0.45 mirrors it to the right.
    for (double a : {-0.45, 0.45}) {
        cairo_save(cr);
        cairo_translate(cr, 100, 110);
        cairo_rotate(cr, a);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -38, -10, -30, -70, 0, -84);
        cairo_curve_to(cr, 30, -70, 38, -10, 0, 0);
        cairo_close_path(cr);
        cairo_restore(cr);
        Paint(cr, p::Red);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 100, 114);
    // The rim has three tips, at x = 74, 100 and 126, with the curve sagging between them.
    cairo_curve_to(cr, 70, 110, 64, 60, 74, 30);
    cairo_curve_to(cr, 86, 46, 92, 50, 100, 34);
    cairo_curve_to(cr, 108, 50, 114, 46, 126, 30);
    cairo_curve_to(cr, 136, 60, 130, 110, 100, 114);
    cairo_close_path(cr);
    Paint(cr, Lighter(p::Red, 0.15f));
}

// Three nested shapes of radius 70, 48 and 26, each lighter and 2 higher than the one below, with
// a spiral on top for the rolled petals.
void Rose(cairo_t* cr) {
    Leaf(cr, 70, 150, 2.4, 54);
    Leaf(cr, 130, 150, 0.7, 54);
    const Color rose = p::Rose;
    cairo_new_path(cr);
    FlowerPath(cr, kX, kY - 6, 70, 5, 0.22, 0.3);
    Paint(cr, rose);
    cairo_new_path(cr);
    FlowerPath(cr, kX, kY - 8, 48, 5, 0.25, 0.9);
    Paint(cr, Lighter(rose, 0.15f));
    cairo_new_path(cr);
    CirclePath(cr, kX, kY - 10, 26);
    Paint(cr, Lighter(rose, 0.28f), {.outline = 5, .shade = true, .highlight = false});
    cairo_new_path(cr);
    // About two and a half turns. The last point has t = 16.2 and r = 2 + 16.2 * 1.3, about 23, so
    // the line stays inside the inner circle of 26.
    for (double t = 0; t < 5.2 * M_PI; t += 0.2) {
        const double r = 2 + t * 1.3;
        const double x = kX + r * std::cos(t), y = kY - 10 + r * std::sin(t);
        // The comparison with 0 is exact on purpose: t starts at 0 and grows, so just the first
        // point opens the path.
        t == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    Stroke(cr, Darker(rose, 0.35f), 3.5);
}

// Five notched petals of length r, the first pointing up, then short stamens between them. It
// takes a place and size of its own, so it does not depend on kX and kY.
void Blossom(cairo_t* cr, double x, double y, double r, Color c) {
    for (int k = 0; k < 5; ++k) {
        const double a = -M_PI / 2 + k * 2 * M_PI / 5;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        // The tip has two corners at r with a notch between them at 0.82 r. For r = 80 the corners
        // lie 9.6 to either side and the notch is at 65.6.
        cairo_curve_to(cr, r * 0.4, -r * 0.55, r * 0.95, -r * 0.5, r, -r * 0.12);
        cairo_line_to(cr, r * 0.82, 0);
        cairo_line_to(cr, r, r * 0.12);
        cairo_curve_to(cr, r * 0.95, r * 0.5, r * 0.4, r * 0.55, 0, 0);
        cairo_close_path(cr);
        cairo_restore(cr);
        Paint(cr, c, {.outline = 5, .shade = true, .highlight = false});
    }
    for (int k = 0; k < 5; ++k) {
        // Half a step further than the petals, so that each stamen falls on the gap between two of
        // them.
        const double a = -M_PI / 2 + (k + 0.5) * 2 * M_PI / 5;
        Line(cr, x, y, x + r * 0.35 * std::cos(a), y + r * 0.35 * std::sin(a), p::Rose, 3);
        CirclePath(cr, x + r * 0.38 * std::cos(a), y + r * 0.38 * std::sin(a), 4);
        Fill(cr, p::Sun);
    }
}

void CherryBlossom(cairo_t* cr) {
    Blossom(cr, kX, kY, 80, {1, 0.76f, 0.86f, 1});
}

void Hibiscus(cairo_t* cr) {
    for (int k = 0; k < 5; ++k) {
        cairo_new_path(cr);
        const double a = -M_PI / 2 + k * 2 * M_PI / 5;
        // Circles of radius 40 set 42 from the centre: neighbours overlap, and the small gap left
        // in the middle is covered by the dark disc below.
        CirclePath(cr, kX + 42 * std::cos(a), kY + 42 * std::sin(a), 40);
        Paint(cr, p::Coral, {.outline = 5, .shade = true, .highlight = false});
    }
    cairo_new_path(cr);
    CirclePath(cr, kX, kY, 24);
    Fill(cr, Darker(p::Red, 0.15f));
    cairo_new_path(cr);
    cairo_move_to(cr, kX, kY);
    cairo_curve_to(cr, kX + 10, kY - 20, kX + 24, kY - 34, kX + 36, kY - 50);
    OutlinedStroke(cr, p::Sun, 6, 3);
    for (int k = 0; k < 4; ++k) {
        // Four grains of pollen at x = 130, 133, 136 and 139, at heights 48 and 54 in turn, around
        // the pistil's end at (136, 50).
        CirclePath(cr, kX + 34 + k * 3 - 4, kY - 52 + (k % 2) * 6, 5);
        Fill(cr, p::Orange);
    }
}

void Poppy(cairo_t* cr) {
    for (int k = 0; k < 4; ++k) {
        cairo_new_path(cr);
        const double a = -M_PI / 4 + k * M_PI / 2;
        // Radius 48 exceeds the distance of 34, so all four petals overlap in the middle and leave
        // no hole.
        CirclePath(cr, kX + 34 * std::cos(a), kY + 34 * std::sin(a), 48);
        Paint(cr, p::Red, {.outline = 5, .shade = true, .highlight = true});
    }
    Centre(cr, kX, kY, 22, {0.25f, 0.22f, 0.26f, 1}, false);
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        // A ring of dots at 30, just outside the heart of radius 22.
        CirclePath(cr, kX + 30 * std::cos(a), kY + 30 * std::sin(a), 4);
        Fill(cr, {0.25f, 0.22f, 0.26f, 1});
    }
}

// A simple flower for groups, with thinner outlines than the large ones. Its heart grows with r:
// 38 gives about 10.6.
void SmallFlower(cairo_t* cr, double x, double y, double r, Color c) {
    cairo_new_path(cr);
    FlowerPath(cr, x, y, r, 5, 0.42, 0.3);
    Paint(cr, c, {.outline = 4, .shade = true, .highlight = false});
    cairo_new_path(cr);
    CirclePath(cr, x, y, r * 0.28);
    Paint(cr, p::Sun, {.outline = 3, .shade = false, .highlight = false});
}

void ForgetMeNots(cairo_t* cr) {
    Leaf(cr, 70, 140, 2.3, 56);
    Leaf(cr, 128, 144, 0.6, 56);
    SmallFlower(cr, 66, 84, 38, p::Sky);
    SmallFlower(cr, 134, 80, 34, p::Blue);
    SmallFlower(cr, 102, 128, 40, p::Sky);
}

void Lavender(cairo_t* cr) {
    for (int s = -1; s <= 1; ++s) {
        // The spikes stand at x = 56, 100 and 144, the middle one 20 higher, and their stems lean
        // together at the bottom, to 92, 100 and 108. A stem begins 40 below the top, where the
        // buds drawn afterwards hide its end.
        const double x = 100 + s * 44, top = 24 + std::abs(s) * 20;
        Stem(cr, x, top + 40, 100 + s * 8, 186);
        for (int k = 0; k < 7; ++k) {
            const double y = top + k * 14;
            for (int side : {-1, 1}) {
                cairo_new_path(cr);
                // Buds are 20 high but their rows just 14 apart, so each row overlaps the one
                // above.
                EllipsePath(cr, x + side * (7 - k * 0.3), y, 7.5, 10);
                Paint(cr, k % 2 ? p::Violet : Lighter(p::Violet, 0.2f),
                      {.outline = 4, .shade = true, .highlight = false});
            }
        }
    }
}

// The order gives the overlap: upper pair, side pair, then the yellow lower petal on top. The
// angles of each pair mirror each other about the vertical.
void Pansy(cairo_t* cr) {
    const Color top = p::Violet, low = {1, 0.82f, 0.3f, 1};
    for (double a : {-2.2, -0.94})
        Petal(cr, kX, kY, a, 0, 76, 66, top);
    for (double a : {-2.9, -0.24})
        Petal(cr, kX, kY, a, 0, 70, 58, Lighter(top, 0.2f));
    Petal(cr, kX, kY, M_PI / 2, 0, 72, 80, low);
    for (double a : {1.1, 1.57, 2.04})
        Line(cr, kX, kY + 4, kX + 34 * std::cos(a), kY + 4 + 34 * std::sin(a), Darker(top, 0.3f), 4);
    Centre(cr, kX, kY + 2, 11, p::Sun);
}

// The leaf pad comes first, then the petals from the outside in, each step longer and lighter, so
// that the tall middle petal ends up in front.
void Lotus(cairo_t* cr) {
    cairo_new_path(cr);
    EllipsePath(cr, kX, 156, 82, 24);
    Paint(cr, kLeaf);
    const Color pink{0.98f, 0.66f, 0.8f, 1};
    for (double a : {-2.6, -0.54})
        PointedPetal(cr, kX, 140, a, 74, 22, pink);
    for (double a : {-2.1, -1.04})
        PointedPetal(cr, kX, 142, a, 90, 24, Lighter(pink, 0.15f));
    PointedPetal(cr, kX, 144, -M_PI / 2, 110, 28, Lighter(pink, 0.3f));
}

void Daffodil(cairo_t* cr) {
    for (int k = 0; k < 6; ++k)
        PointedPetal(cr, kX, kY, -M_PI / 2 + k * M_PI / 3, 84, 26, {1, 0.94f, 0.5f, 1});
    cairo_new_path(cr);
    // The trumpet: a frilled disc over the petals' bases, and a darker circle inside it for depth.
    FlowerPath(cr, kX, kY, 36, 10, 0.12);
    Paint(cr, p::Orange);
    cairo_new_path(cr);
    CirclePath(cr, kX, kY, 20);
    Fill(cr, Darker(p::Orange, 0.2f));
}

void Carnation(cairo_t* cr) {
    const Color pink = p::Pink;
    Leaf(cr, 74, 150, 2.5, 50);
    Leaf(cr, 126, 150, 0.64, 50);
    for (int layer = 0; layer < 3; ++layer) {
        cairo_new_path(cr);
        // Each layer is 20 smaller, turned by another 0.4 and a little lighter, so the frills of
        // one layer do not line up with those beneath. The highlight is kept for the top layer.
        FlowerPath(cr, kX, kY - 6, 76 - layer * 20, 16 - layer * 3, 0.12, layer * 0.4);
        Paint(cr, Lighter(pink, float(layer) * 0.12f), {.outline = 5, .shade = true, .highlight = layer == 2});
    }
}

void Hydrangea(cairo_t* cr) {
    Leaf(cr, 60, 160, 2.5, 56);
    Leaf(cr, 140, 160, 0.64, 56);
    cairo_new_path(cr);
    CirclePath(cr, kX, kY - 4, 74);
    Paint(cr, {0.62f, 0.7f, 0.98f, 1}, {.outline = 6, .shade = true, .highlight = false});
    // A fixed seed, so the turns of the florets are the same at every call. The full picture and
    // the thumbnail are drawn by separate calls and would otherwise differ.
    Rng rng(5);
    for (int k = 0; k < 19; ++k) {
        // The same spiral as the seeds in Centre. The outermost floret lies about 57 from the
        // middle and has radius 15, so it stays within the ball of radius 74.
        const double a = k * 2.4, d = 58 * std::sqrt((k + 0.5) / 19);
        const double x = kX + d * std::cos(a), y = kY - 4 + d * std::sin(a);
        cairo_new_path(cr);
        FlowerPath(cr, x, y, 15, 4, 0.4, rng.Uniform(0, 1.5));
        Paint(cr, k % 3 ? Color{0.72f, 0.66f, 0.98f, 1} : Color{0.6f, 0.8f, 1, 1},
              {.outline = 3, .shade = false, .highlight = false});
        CirclePath(cr, x, y, 2.5);
        Fill(cr, p::White);
    }
}

// The stems run together at (100, 170) and the paper cone is painted over their lower part. The
// flower heads follow, so that they lie over the cone's upper edge.
void Bouquet(cairo_t* cr) {
    for (double x : {82.0, 100.0, 118.0})
        Stem(cr, x, 90, 100, 170);
    cairo_new_path(cr);
    RoundedPolygonPath(cr, {52, 104, 148, 104, 116, 186, 84, 186}, 10);
    Paint(cr, p::Sky);
    SmallFlower(cr, 62, 66, 34, p::Pink);
    SmallFlower(cr, 138, 66, 34, p::Sun);
    SmallFlower(cr, 100, 44, 38, p::Coral);
    // A bow where the paper is tied.
    BowLoops(cr, 100, 140, 30, p::Red, {.outline = 4, .shade = true, .highlight = false});
    cairo_new_path(cr);
    CirclePath(cr, 100, 140, 7);
    Paint(cr, p::Red, {.outline = 4, .shade = false, .highlight = false});
}

using Draw = void (*)(cairo_t*);
// The position in this list is the design's index, so inserting or reordering entries changes
// which picture an item gets; new designs belong at the end. A function's static is built once,
// even if several threads make the first call together.
const std::vector<Draw>& Designs() {
    static const std::vector<Draw> designs = {Daisy,    Sunflower, Tulip,        Rose,      CherryBlossom,
                                              Hibiscus, Poppy,     ForgetMeNots, Lavender,  Pansy,
                                              Lotus,    Daffodil,  Carnation,    Hydrangea, Bouquet};
    return designs;
}

} // namespace

// The decorations family compares this with the catalogue and refuses to run if there are more
// items than designs.
int FlowerDesigns() {
    return int(Designs().size());
}
void DrawFlower(cairo_t* cr, int index) {
    // at() throws for an index past the end, and for a negative one too, since the cast turns that
    // into a huge number.
    Designs().at(size_t(index))(cr);
}

} // namespace content::items
