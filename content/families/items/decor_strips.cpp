// Belt and lace decorations: strips `length` long. A belt is a strap (plain, stitched, studded, printed,
// braided, a chain or a ribbon) with a buckle in the middle; a lace is a tape with an edge hanging below it
// (scallops, points, ruffles, pearls, pompoms ...), its holes left transparent.
#include <vector>

#include "content/families/items/decor_art.h"
#include "content/families/items/item_art.h"

namespace content::items {
namespace {

namespace p = palette;
using eng::Color;

const Color kGold{1.0f, 0.8f, 0.3f, 1};
const Color kSilver{0.84f, 0.86f, 0.9f, 1};

// ---- belts -----------------------------------------------------------------------------------------------------

enum class Strap { Plain, Stitched, Studs, Stripes, Dots, Braided, Chain, Ribbon, Rainbow, Checks, Hearts, Stars };
// What sits in the middle of the belt. `None` draws nothing.
enum class Buckle { Square, Round, Heart, Star, Flower, Bow, Rings, Plate, None };

// One belt design. `strap` and `metal` are the main colours of the strap and the buckle; `metal`
// need not be a metal, since for a bow it is the ribbon's colour and for a flower that of the
// petals.
struct Belt {
    Color strap;
    Strap style;
    Buckle buckle;
    Color metal;
    // Colour of the print on the strap (stitches, studs, stripes, dots, checks, hearts, stars) and
    // of the dot in a star buckle. The other styles do not read it. Entries that leave it out get
    // white.
    Color accent = p::White;
};

// The position in the list is the belt's index, as in DrawBelt, so new belts go at the end to keep
// the existing pictures in place.
const std::vector<Belt>& Belts() {
    static const std::vector<Belt> belts = {
        {p::Brown, Strap::Stitched, Buckle::Square, kGold, p::Cream},
        {p::Pink, Strap::Plain, Buckle::Heart, kGold},
        {{0.26f, 0.32f, 0.6f, 1}, Strap::Stars, Buckle::Star, kSilver, p::Sun},
        {p::Red, Strap::Dots, Buckle::Round, kSilver, p::White},
        {p::White, Strap::Rainbow, Buckle::Flower, p::Sun},
        {{0.3f, 0.28f, 0.32f, 1}, Strap::Studs, Buckle::Square, kSilver, kSilver},
        {{0.6f, 0.88f, 0.76f, 1}, Strap::Ribbon, Buckle::Bow, p::Pink},
        {p::Violet, Strap::Braided, Buckle::Rings, kSilver},
        {{0.82f, 0.6f, 0.38f, 1}, Strap::Stitched, Buckle::Plate, kGold, p::White},
        {kGold, Strap::Chain, Buckle::Heart, p::Red},
        {p::Teal, Strap::Checks, Buckle::Square, kGold, p::White},
        {p::White, Strap::Hearts, Buckle::Heart, p::Pink, p::Rose},
        {{0.4f, 0.58f, 0.86f, 1}, Strap::Stitched, Buckle::Plate, kSilver, p::White},
        {p::Orange, Strap::Stripes, Buckle::Star, kGold, p::Sun},
        {{0.8f, 0.7f, 0.96f, 1}, Strap::Stars, Buckle::Flower, p::White, p::White},
    };
    return belts;
}

// The strap covers y = 28 to 68, so kMid is 48, half of kBeltHeight. That leaves 28 units above
// and below for a buckle taller than the strap.
constexpr double kStrapTop = 28, kStrapH = 40, kMid = kStrapTop + kStrapH / 2;

// Draws the pattern over the plain strap. Several patterns run past the strap's ends and edges on
// purpose, so the caller must have clipped to the strap's shape, as DrawStrap does.
void StrapPrint(cairo_t* cr, const Belt& b, double length) {
    const double y0 = kStrapTop, y1 = kStrapTop + kStrapH;
    switch (b.style) {
    case Strap::Stitched: {
        // Stitches 8 long with gaps of 6, in two rows 7 inside the strap's edges.
        const double dash[] = {8, 6};
        cairo_set_dash(cr, dash, 2, 0);
        Line(cr, 10, y0 + 7, length - 10, y0 + 7, b.accent, 2.5);
        Line(cr, 10, y1 - 7, length - 10, y1 - 7, b.accent, 2.5);
        // Back to solid lines, so that no later stroke comes out dashed.
        cairo_set_dash(cr, nullptr, 0, 0);
        break;
    }
    case Strap::Studs:
        // On a strip of 400 the studs stand at 24, 50 and so on up to 362; the next, 388, would
        // come too close to the end. Those in the middle end up under the buckle.
        for (double x = 24; x < length - 16; x += 26) {
            cairo_new_path(cr);
            CirclePath(cr, x, kMid, 6);
            Paint(cr, b.accent, {.outline = 2.5, .shade = true, .highlight = true});
        }
        break;
    case Strap::Stripes:
        // Each stripe is 10 wide and leans 20 to the right towards the top. Starting at -20 brings
        // the first one's upper end to x = 0, so the left corner is not left bare.
        for (double x = -20; x < length + 20; x += 24) {
            cairo_new_path(cr);
            PolygonPath(cr, {x, y1, x + 10, y1, x + 30, y0, x + 20, y0});
            Fill(cr, b.accent);
        }
        break;
    case Strap::Dots:
        for (double x = 16; x < length; x += 24) {
            // Neighbouring dots go below and above the middle: x = 16, 40 and 64 divide to 0, 1
            // and 2, giving y = 56, 40 and 56. The divisor has to match the loop's step.
            CirclePath(cr, x, kMid + ((int(x) / 24) % 2 ? -8 : 8), 5);
            Fill(cr, b.accent);
        }
        break;
    case Strap::Braided:
        // Chevrons pointing right, one every 16 units. The loop runs 20 past the end because the
        // arms trail 8 behind the tip.
        for (double x = 0; x < length + 20; x += 16) {
            cairo_new_path(cr);
            cairo_move_to(cr, x - 8, y0);
            cairo_line_to(cr, x, kMid);
            cairo_line_to(cr, x - 8, y1);
            Stroke(cr, Darker(b.strap, 0.3f), 3);
        }
        break;
    case Strap::Rainbow: {
        const Color bands[] = {p::Red, p::Orange, p::Sun, p::Green, p::Sky, p::Violet};
        for (int i = 0; i < 6; ++i) {
            // Six bands of about 6.7 each. The extra 0.5 makes each band reach under the next one,
            // so that no thin line of the strap's colour shows between them.
            cairo_rectangle(cr, 0, y0 + i * kStrapH / 6, length, kStrapH / 6 + 0.5);
            Fill(cr, bands[i]);
        }
        break;
    }
    case Strap::Checks:
        for (double x = 0; x < length; x += 20)
            for (int r = 0; r < 2; ++r)
                if ((int(x / 20) + r) % 2 == 0) cairo_rectangle(cr, x, y0 + r * kStrapH / 2, 20, kStrapH / 2);
        // Partly transparent, so the squares take on some of the strap's colour.
        Fill(cr, b.accent.WithAlpha(0.55f));
        break;
    case Strap::Hearts:
        for (double x = 18; x < length; x += 28) {
            cairo_new_path(cr);
            HeartPath(cr, x, kMid, 16);
            Fill(cr, b.accent);
        }
        break;
    case Strap::Stars:
        for (double x = 18; x < length; x += 28) {
            cairo_new_path(cr);
            // Stars go 5 below and 5 above the middle in turn, by the same division as the dots,
            // here with a step of 28.
            StarPath(cr, x, kMid + ((int(x) / 28) % 2 ? -5 : 5), 8, 0.45);
            Fill(cr, b.accent);
        }
        break;
    // These have no print. A chain does not even get here, since DrawStrap returns before it calls
    // this function.
    case Strap::Plain:
    case Strap::Chain:
    case Strap::Ribbon:
        break;
    }
}

// Draws everything but the keeper loop and the buckle. A chain is a row of separate links and
// returns early. Any other strap is filled, printed and shaded inside a clip, then outlined and
// given its holes.
void DrawStrap(cairo_t* cr, const Belt& b, double length) {
    if (b.style == Strap::Chain) {
        // Oval links, every other one seen edge on.
        for (double x = 14; x < length - 8; x += 22) {
            // x = 14, 36 and 58 divide to 0, 1 and 2, so the links alternate. They are 30 and 28
            // long but 22 apart, so each overlaps the next.
            const bool flat = (int(x / 22) % 2) == 0;
            cairo_new_path(cr);
            if (flat) {
                EllipsePath(cr, x, kMid, 15, 10);
                // Starts the inner ellipse apart from the outer one, so that no line joins them.
                // With the even-odd rule below, the inner one becomes the hole of the link.
                cairo_new_sub_path(cr);
                EllipsePath(cr, x, kMid, 8, 4);
            } else {
                RoundRectPath(cr, x - 14, kMid - 4, 28, 8, 4);
            }
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            Paint(cr, b.strap, {.outline = 3.5, .shade = true, .highlight = false});
            // The fill rule stays set in the context, so it is put back for the shapes drawn
            // later.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        }
        return;
    }
    // The outline is needed twice, once for filling and clipping and once for the final stroke,
    // and cairo_clip consumes the path in between. A ribbon is 8 lower than a strap and has
    // tighter corners.
    auto shape = [&] {
        cairo_new_path(cr);
        if (b.style == Strap::Ribbon)
            RoundRectPath(cr, 4, kStrapTop + 4, length - 8, kStrapH - 8, 4);
        else
            RoundRectPath(cr, 4, kStrapTop, length - 8, kStrapH, 14);
    };
    shape();
    // The last argument keeps the path, which cairo_clip uses two lines below.
    Fill(cr, b.strap, true);
    // Saved before clipping, because a restore is the way to lift the clip again. The path is not
    // part of the saved state and survives.
    cairo_save(cr);
    cairo_clip(cr);
    StrapPrint(cr, b, length);
    // A soft gloss over colour and print alike: white fading out by 45 % of the height, then a
    // dark tint growing from 60 % to the lower edge.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, kStrapTop, 0, kStrapTop + kStrapH);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 0.2, 0.1, 0.1, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.1, 0.1, 0.22);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // Drops this function's reference. The context holds its own for as long as the pattern is its
    // source.
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // Stroked after the restore: inside the clip the outer half of the line would be cut off. It
    // also covers the cut edges of the print.
    shape();
    Stroke(cr, p::Outline, 5);
    // Holes to the right of the buckle.
    if (b.style != Strap::Ribbon)
        for (int k = 0; k < 4; ++k) {
            // On a strip of 400 the holes lie at 262, 280, 298 and 316. The first is 62 from the
            // middle, clear of the buckle and the keeper loop.
            EllipsePath(cr, length / 2 + 62 + k * 18, kMid, 3.2, 4.5);
            // Holes close to the end are left out. On the thumbnail's strip of 200 the positions
            // are 162, 180, 198 and 216 and the limit is 180, so one hole remains.
            if (length / 2 + 62 + k * 18 < length - 20) Fill(cr, p::Outline);
            // Clears a hole that was not filled, which would otherwise remain in the path.
            cairo_new_path(cr);
        }
}

// Draws the buckle around (cx, kMid), over the strap. The largest shapes reach 46 to either side,
// and the bow's tails end at y = 94, just inside the belt's height of 96.
void DrawBuckle(cairo_t* cr, const Belt& b, double cx) {
    const double cy = kMid;
    // Paints two nested shapes as a frame: under the even-odd rule the inner one is left open, so
    // the strap shows through. The caller puts both into the path first.
    auto ringFill = [&](Color c, double outline = 5) {
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        Paint(cr, c, {.outline = outline, .shade = true, .highlight = true});
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    };
    switch (b.buckle) {
    case Buckle::Square:
        cairo_new_path(cr);
        RoundRectPath(cr, cx - 30, cy - 32, 60, 64, 12);
        RoundRectPath(cr, cx - 18, cy - 20, 36, 40, 6);
        ringFill(b.metal);
        // The prong is drawn twice, 8 wide in the outline colour and then 3.5 wide in metal, which
        // leaves a dark border of 2.25 on each side. It starts on the left bar of the frame and
        // crosses the opening.
        Line(cr, cx - 20, cy, cx + 12, cy, p::Outline, 8);
        Line(cr, cx - 20, cy, cx + 12, cy, b.metal, 3.5);
        break;
    case Buckle::Round:
        cairo_new_path(cr);
        CirclePath(cr, cx, cy, 34);
        CirclePath(cr, cx, cy, 20);
        ringFill(b.metal);
        Line(cr, cx - 22, cy, cx + 10, cy, p::Outline, 8);
        Line(cr, cx - 22, cy, cx + 10, cy, b.metal, 3.5);
        break;
    case Buckle::Heart:
        cairo_new_path(cr);
        HeartPath(cr, cx, cy + 2, 76);
        Paint(cr, b.metal, {.outline = 5, .shade = true, .highlight = true});
        cairo_new_path(cr);
        HeartPath(cr, cx, cy + 2, 44);
        Paint(cr, Lighter(b.metal, 0.35f), {.outline = 3, .shade = false, .highlight = false});
        break;
    case Buckle::Star:
        cairo_new_path(cr);
        StarPath(cr, cx, cy + 3, 42, 0.5);
        Paint(cr, b.metal, {.outline = 5, .shade = true, .highlight = true});
        cairo_new_path(cr);
        CirclePath(cr, cx, cy + 4, 9);
        // The one buckle that uses the accent colour.
        Fill(cr, b.accent);
        break;
    case Buckle::Flower:
        cairo_new_path(cr);
        FlowerPath(cr, cx, cy, 38, 6, 0.35, 0.3);
        Paint(cr, b.metal, {.outline = 5, .shade = true, .highlight = false});
        cairo_new_path(cr);
        CirclePath(cr, cx, cy, 13);
        Paint(cr, p::Sun, {.outline = 4, .shade = false, .highlight = true});
        break;
    case Buckle::Bow:
        // Tails first, then the loops, then the knot, so that each part hides the ends of the one
        // before.
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            PolygonPath(cr, {cx + side * 4, cy + 6, cx + side * 24, cy + 44, cx + side * 8, cy + 46});
            Paint(cr, b.metal, {.outline = 4, .shade = true, .highlight = false});
        }
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx, cy);
            cairo_curve_to(cr, cx + side * 14, cy - 34, cx + side * 46, cy - 30, cx + side * 46, cy);
            cairo_curve_to(cr, cx + side * 46, cy + 30, cx + side * 14, cy + 34, cx, cy);
            cairo_close_path(cr);
            Paint(cr, b.metal, {.outline = 5, .shade = true, .highlight = true});
        }
        cairo_new_path(cr);
        RoundRectPath(cr, cx - 11, cy - 13, 22, 26, 8);
        Paint(cr, Darker(b.metal, 0.12f), {.outline = 4, .shade = false, .highlight = false});
        break;
    case Buckle::Rings:
        // Each ring is painted by itself. With all four circles in one path, the even-odd rule
        // would also cut holes where the two rings cross. The right one ends up on top.
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            CirclePath(cr, cx + side * 12, cy, 28);
            CirclePath(cr, cx + side * 12, cy, 20);
            ringFill(b.metal, 4);
        }
        break;
    case Buckle::Plate:
        cairo_new_path(cr);
        RoundRectPath(cr, cx - 40, cy - 30, 80, 60, 12);
        Paint(cr, b.metal, {.outline = 5, .shade = true, .highlight = true});
        cairo_new_path(cr);
        RoundRectPath(cr, cx - 30, cy - 20, 60, 40, 7);
        Stroke(cr, Darker(b.metal, 0.25f), 3);
        cairo_new_path(cr);
        StarPath(cr, cx, cy + 2, 14, 0.45);
        Paint(cr, Darker(b.metal, 0.15f), {.outline = 3, .shade = false, .highlight = false});
        break;
    case Buckle::None:
        break;
    }
}

// ---- laces -------------------------------------------------------------------------------------------------------

enum class Edge {
    // The shape of the hanging edge. Related values share a drawing function, which looks at the
    // value again for the details; DrawEdge holds the grouping.
    Scallop,
    Points,
    Ruffle,
    Pearls,
    Pompoms,
    Ricrac,
    Flowers,
    Hearts,
    Bows,
    Tassels,
    DoubleScallop,
    Crochet,
    Eyelet,
    Leaves,
    Tulle
};

struct Lace {
    Edge edge;
    // Colour of the tape and of most edges.
    Color colour;
    // Second colour, used by pearls, pompoms, tassels, motifs, the stars on tulle and the rims of
    // eyelets. The remaining edges ignore it.
    Color accent = p::White;
};

// The position is the lace's index, so the same rule holds as for Belts(): add at the end.
const std::vector<Lace>& Laces() {
    static const std::vector<Lace> laces = {
        {Edge::Scallop, p::White},
        {Edge::Ruffle, p::Pink},
        {Edge::Pearls, p::Cream, {0.98f, 0.9f, 0.94f, 1}},
        {Edge::Points, {0.8f, 0.72f, 0.96f, 1}},
        {Edge::Pompoms, p::Sky, p::Sun},
        {Edge::Ricrac, p::Coral},
        {Edge::Flowers, p::White, p::Pink},
        {Edge::Hearts, {0.99f, 0.8f, 0.86f, 1}, p::Red},
        {Edge::Bows, p::Cream, p::Rose},
        {Edge::Tassels, kGold, p::Red},
        {Edge::DoubleScallop, {0.7f, 0.92f, 0.84f, 1}},
        {Edge::Crochet, p::Cream},
        {Edge::Eyelet, p::White, p::Sky},
        {Edge::Leaves, p::Lime, p::Green},
        {Edge::Tulle, {0.99f, 0.76f, 0.84f, 1}, p::White},
    };
    return laces;
}

// The tape covers y = 8 to 32, and the edge hangs below it.
constexpr double kTapeTop = 8, kTapeH = 24, kTapeBottom = kTapeTop + kTapeH;
constexpr double kLaceOutline = 4;

// Paints the current path in the style shared by most lace parts. With `holes`, shapes inside the
// outline become openings through the even-odd rule; they must not overlap one another, or the
// shared part would be filled again. The normal rule is restored in either case.
void LacePaint(cairo_t* cr, Color c, bool holes = false) {
    if (holes) cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Paint(cr, c, {.outline = kLaceOutline, .shade = true, .highlight = false});
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void Tape(cairo_t* cr, const Lace& l, double length) {
    cairo_new_path(cr);
    RoundRectPath(cr, 2, kTapeTop, length - 4, kTapeH, 6);
    // A row of pinholes along the middle of the tape, 16 apart. They are added to the tape's own
    // path and so become real openings.
    for (double x = 14; x < length - 8; x += 16)
        CirclePath(cr, x, kTapeTop + kTapeH / 2, 3.5);
    LacePaint(cr, l.colour, true);
}

/// Number of repeats of a motif about `size` wide along the strip, and their spacing.
int Repeats(double length, double size) {
    // Rounds to a whole number of motifs, so none is cut at the end. For size 40 a strip of 400
    // takes 396 / 40 = 9.9, so 10 motifs 39.6 apart, and one of 200 takes 5 that are 39.2 apart:
    // the thumbnail shows nearly the same motif size. The 4 units are the margins, 2 at each end.
    return std::max(2, int(std::lround((length - 4) / size)));
}

/// Scallops (single or double), crochet and eyelet: arcs hanging from the tape, with holes.
void ScallopEdge(cairo_t* cr, const Lace& l, double length, double top) {
    const int n = Repeats(length, l.edge == Edge::DoubleScallop ? 34 : 40);
    const double w = (length - 4) / n, r = w / 2;
    // The longer, paler row is painted first, and the front row covers its upper part. On a strip
    // of 400 the arcs have radius 16.5, so the rows end 56.5 and 32.5 below `top`, leaving 24 of
    // the back one in view.
    if (l.edge == Edge::DoubleScallop) {
        cairo_new_path(cr);
        cairo_move_to(cr, 2, top);
        for (int i = 0; i < n; ++i)
            cairo_arc_negative(cr, 2 + (i + 0.5) * w, top + 40, r, M_PI, 0);
        cairo_line_to(cr, length - 2, top);
        cairo_close_path(cr);
        LacePaint(cr, Lighter(l.colour, 0.3f));
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 2, top);
    // Length of the straight part above the arcs. It is short for the front of a double scallop,
    // so that the row behind stays visible.
    const double drop = l.edge == Edge::DoubleScallop ? 16 : 34;
    cairo_line_to(cr, 2, top + drop);
    for (int i = 0; i < n; ++i)
        cairo_arc_negative(cr, 2 + (i + 0.5) * w, top + drop, r, M_PI, 0);
    cairo_line_to(cr, length - 2, top);
    cairo_close_path(cr);
    // The holes go into the same path as the outline and are cut out by the even-odd fill below.
    for (int i = 0; i < n; ++i) {
        const double cx = 2 + (i + 0.5) * w;
        if (l.edge == Edge::Eyelet) {
            FlowerPath(cr, cx, top + drop - 2, r * 0.55, 5, 0.4);
        } else if (l.edge == Edge::Crochet) {
            // Three small holes along the lower curve, at 45, 90 and 135 degrees, and one more
            // higher up.
            for (double a : {0.25, 0.5, 0.75})
                CirclePath(cr, cx + r * 0.55 * std::cos(M_PI * a), top + drop + r * 0.55 * std::sin(M_PI * a),
                           r * 0.13);
            CirclePath(cr, cx, top + drop * 0.45, r * 0.18);
        } else {
            CirclePath(cr, cx, top + drop + r * 0.35, r * 0.28);
            if (l.edge != Edge::DoubleScallop) CirclePath(cr, cx, top + drop * 0.45, r * 0.18);
        }
    }
    LacePaint(cr, l.colour, true);
    if (l.edge == Edge::Eyelet)
        for (int i = 0; i < n; ++i) {
            cairo_new_path(cr);
            // The same flower as the hole cut above, now stroked as an embroidered rim. Its
            // numbers must stay equal to those of the hole.
            FlowerPath(cr, 2 + (i + 0.5) * w, top + drop - 2, r * 0.55, 5, 0.4);
            Stroke(cr, l.accent, 2.5);
        }
}

/// Points: a zigzag with holes and a bead at every tip.
void PointsEdge(cairo_t* cr, const Lace& l, double length, double top) {
    // A strip of 400 gets 396 / 32 = 12.4, so 12 teeth, each 33 wide.
    const int n = Repeats(length, 32);
    const double w = (length - 4) / n;
    cairo_new_path(cr);
    cairo_move_to(cr, 2, top);
    for (int i = 0; i < n; ++i) {
        // Each tooth starts at a valley 26 below `top` and goes down to its tip at 66. The last
        // valley is added after the loop.
        cairo_line_to(cr, 2 + i * w, top + 26);
        cairo_line_to(cr, 2 + (i + 0.5) * w, top + 66);
    }
    cairo_line_to(cr, length - 2, top + 26);
    cairo_line_to(cr, length - 2, top);
    cairo_close_path(cr);
    for (int i = 0; i < n; ++i) {
        CirclePath(cr, 2 + (i + 0.5) * w, top + 34, 5);
        CirclePath(cr, 2 + (i + 0.5) * w, top + 14, 3.5);
    }
    LacePaint(cr, l.colour, true);
    for (int i = 0; i < n; ++i) {
        cairo_new_path(cr);
        // The beads are painted after the zigzag and cover its tips. They end 75 below `top`,
        // which is y = 103 of the strip's 110.
        CirclePath(cr, 2 + (i + 0.5) * w, top + 70, 5);
        LacePaint(cr, l.colour);
    }
}

/// A gathered ruffle; tulle is two layers with little stars.
void RuffleEdge(cairo_t* cr, const Lace& l, double length, double top) {
    const int layers = l.edge == Edge::Tulle ? 2 : 1;
    // From the back layer to the front one, so that layer 0 lies on top.
    for (int layer = layers - 1; layer >= 0; --layer) {
        const int n = Repeats(length, 26);
        // A single ruffle is 58 deep. Tulle gets 50 in front and 62 behind, so 12 units of the
        // back layer show below the front.
        const double w = (length - 4) / n, depth = 58 + layer * 12 - (layers - 1) * 8;
        cairo_new_path(cr);
        cairo_move_to(cr, 2, top);
        cairo_line_to(cr, 2, top + depth - 8);
        for (int i = 0; i < n; ++i)
            cairo_curve_to(cr, 2 + (i + 0.3) * w, top + depth + 6, 2 + (i + 0.7) * w, top + depth + 6, 2 + (i + 1) * w,
                           top + depth - 8);
        cairo_line_to(cr, length - 2, top);
        cairo_close_path(cr);
        // The back layer of tulle is lighter, which keeps the two apart.
        const Color c = layer == 0 ? l.colour : Lighter(l.colour, 0.25f * layer);
        LacePaint(cr, c);
        // Fold lines run up from the points where two waves of the hem meet, on the front layer
        // alone. They stop 4 above the hem.
        if (layer == 0)
            for (int i = 1; i < n; ++i)
                Line(cr, 2 + i * w, top + 8, 2 + i * w, top + depth - 12, Darker(c, 0.18f), 2.5);
    }
    if (l.edge == Edge::Tulle)
        for (double x = 20; x < length - 10; x += 40) {
            cairo_new_path(cr);
            StarPath(cr, x, top + 44, 5, 0.45);
            Fill(cr, l.accent);
        }
}

/// Pearls on threads, pompoms or tassels hanging from the tape.
void HangingEdge(cairo_t* cr, const Lace& l, double length, double top) {
    const int n = Repeats(length, l.edge == Edge::Pearls ? 24 : 32);
    const double w = (length - 4) / n;
    for (int i = 0; i < n; ++i) {
        const double x = 2 + (i + 0.5) * w;
        // Threads with pearls are long and short in turn, 48 and 30; pompoms and tassels hang at
        // one length.
        const double hang = l.edge == Edge::Pearls ? (i % 2 ? 30 : 48) : 46;
        Line(cr, x, top, x, top + hang, Darker(l.colour, 0.35f), 2.5);
        cairo_new_path(cr);
        if (l.edge == Edge::Pearls) {
            // The long thread carries pearls at 14, 30 and 46, the short one at 14 and 30, where
            // the pearl sits right at its end.
            for (double y = top + 14; y <= top + hang + 1; y += 16) {
                cairo_new_path(cr);
                CirclePath(cr, x, y, 7);
                Paint(cr, l.accent, {.outline = 3, .shade = true, .highlight = true});
            }
        } else if (l.edge == Edge::Pompoms) {
            CirclePath(cr, x, top + hang, 12);
            // Pompoms alternate between the accent and a fixed pink. The lace's own colour appears
            // in the tape and, darkened, in the threads.
            Paint(cr, i % 2 ? l.accent : p::Pink, {.outline = 3.5, .shade = true, .highlight = true});
        } else {
            // The tassel widens from 8 to 22 downwards. The knot painted next hides its narrow
            // top.
            RoundedPolygonPath(cr, {x - 4, top + 16, x + 4, top + 16, x + 11, top + 66, x - 11, top + 66}, 4);
            Paint(cr, l.accent, {.outline = 3.5, .shade = true, .highlight = false});
            cairo_new_path(cr);
            CirclePath(cr, x, top + 18, 7);
            Paint(cr, l.colour, {.outline = 3, .shade = false, .highlight = true});
        }
    }
}

/// Ricrac: a wavy braid.
void RicracEdge(cairo_t* cr, const Lace& l, double length, double top) {
    cairo_new_path(cr);
    const int n = Repeats(length, 30);
    const double w = (length - 4) / n;
    cairo_move_to(cr, 6, top + 26);
    for (int i = 0; i < n; ++i) {
        // Each repeat is a hump up and a dip down. With both control points in one place the curve
        // covers three quarters of the way to them: 22 up gives a peak 16.5 above the middle line.
        cairo_curve_to(cr, 6 + (i + 0.25) * w, top + 4, 6 + (i + 0.25) * w, top + 4, 6 + (i + 0.5) * w, top + 26);
        // The wave starts at 6 but its repeats fill length - 4, so the last one would end at
        // length + 2. The minimum pulls that end back to length - 6, inside the picture.
        cairo_curve_to(cr, 6 + (i + 0.75) * w, top + 48, 6 + (i + 0.75) * w, top + 48,
                       std::min(length - 6, 6 + (i + 1) * w), top + 26);
    }
    OutlinedStroke(cr, l.colour, 14, 4);
}

/// A row of motifs (flowers, hearts, bows or leaf pairs) under the tape.
void MotifEdge(cairo_t* cr, const Lace& l, double length, double top) {
    // For a strip of 400 this gives exactly 9 motifs, 44 apart.
    const int n = Repeats(length, 44);
    const double w = (length - 4) / n;
    for (int i = 0; i < n; ++i) {
        const double x = 2 + (i + 0.5) * w, y = top + 26;
        cairo_new_path(cr);
        if (l.edge == Edge::Flowers) {
            FlowerPath(cr, x, y, 17, 5, 0.4, 0.3);
            // Flowers alternate between the lace's colour and the accent, beginning with the
            // lace's colour.
            LacePaint(cr, i % 2 ? l.accent : l.colour);
            cairo_new_path(cr);
            CirclePath(cr, x, y, 5);
            Fill(cr, p::Sun);
        } else if (l.edge == Edge::Hearts) {
            HeartPath(cr, x, y + 2, 30);
            Paint(cr, i % 2 ? l.accent : Lighter(l.accent, 0.45f), {.outline = 3.5, .shade = true, .highlight = true});
        } else if (l.edge == Edge::Bows) {
            // Loop and tail of each side are mirrored through `side`, and the knot comes last to
            // cover the point where they meet.
            for (int side : {-1, 1}) {
                cairo_new_path(cr);
                cairo_move_to(cr, x, y);
                cairo_curve_to(cr, x + side * 6, y - 14, x + side * 18, y - 12, x + side * 18, y);
                cairo_curve_to(cr, x + side * 18, y + 12, x + side * 6, y + 14, x, y);
                cairo_close_path(cr);
                Paint(cr, l.accent, {.outline = 3.5, .shade = true, .highlight = false});
                cairo_new_path(cr);
                PolygonPath(cr, {x + side * 2, y + 2, x + side * 10, y + 22, x + side * 4, y + 22});
                Paint(cr, l.accent, {.outline = 3, .shade = false, .highlight = false});
            }
            cairo_new_path(cr);
            CirclePath(cr, x, y, 5);
            Paint(cr, Darker(l.accent, 0.1f), {.outline = 3, .shade = false, .highlight = false});
        } else {
            // Leaves are the remaining case. Each pair grows from the tape's lower edge, pointing
            // down and spread by 0.5 radians to either side. With y down, side -1 is the leaf on
            // the right and takes the lace's colour.
            for (int side : {-1, 1}) {
                cairo_save(cr);
                cairo_translate(cr, x, top + 4);
                cairo_rotate(cr, M_PI / 2 + side * 0.5);
                cairo_new_path(cr);
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, 12, -10, 30, -8, 40, 0);
                cairo_curve_to(cr, 30, 8, 12, 10, 0, 0);
                cairo_close_path(cr);
                cairo_restore(cr);
                Paint(cr, side < 0 ? l.colour : l.accent, {.outline = 3.5, .shade = true, .highlight = false});
            }
        }
    }
}

/// The lace's edge below its tape, by the kind of edge.
void DrawEdge(cairo_t* cr, const Lace& l, double length) {
    // The edge begins 4 above the tape's lower border, and the tape, drawn later, hides the seam.
    const double top = kTapeBottom - 4;
    // There is no default case: a new Edge value needs a line here, or its lace would be a bare
    // tape.
    switch (l.edge) {
    case Edge::Scallop:
    case Edge::DoubleScallop:
    case Edge::Crochet:
    case Edge::Eyelet:
        ScallopEdge(cr, l, length, top);
        break;
    case Edge::Points:
        PointsEdge(cr, l, length, top);
        break;
    case Edge::Ruffle:
    case Edge::Tulle:
        RuffleEdge(cr, l, length, top);
        break;
    case Edge::Pearls:
    case Edge::Pompoms:
    case Edge::Tassels:
        HangingEdge(cr, l, length, top);
        break;
    case Edge::Ricrac:
        RicracEdge(cr, l, length, top);
        break;
    case Edge::Flowers:
    case Edge::Hearts:
    case Edge::Bows:
    case Edge::Leaves:
        MotifEdge(cr, l, length, top);
        break;
    }
}
} // namespace

// Like LaceDesigns, checked against the number of catalogue items before anything is drawn.
int BeltDesigns() {
    return int(Belts().size());
}
int LaceDesigns() {
    return int(Laces().size());
}

// Draws from back to front: strap, keeper loop, buckle. `length` moves the middle but does not
// scale the parts, so a short strip shows the buckle at the same size. An index outside the list
// throws from at().
void DrawBelt(cairo_t* cr, int index, double length) {
    const Belt& b = Belts().at(size_t(index));
    DrawStrap(cr, b, length);
    if (b.style != Strap::Chain && b.style != Strap::Ribbon) {
        // The keeper loop beside the buckle.
        cairo_new_path(cr);
        // Reaches from 38 to 52 right of the middle, between the buckle and the first hole, and
        // stands out 4 above and below the strap. Chains and ribbons have none.
        RoundRectPath(cr, length / 2 + 38, kStrapTop - 4, 14, kStrapH + 8, 4);
        Paint(cr, Darker(b.strap, 0.1f), {.outline = 4, .shade = false, .highlight = false});
    }
    DrawBuckle(cr, b, length / 2);
}

void DrawLace(cairo_t* cr, int index, double length) {
    const Lace& l = Laces().at(size_t(index));
    // The edge has to come before the tape, which covers the edge's straight top and the upper
    // ends of the threads.
    DrawEdge(cr, l, length);
    Tape(cr, l, length);
}

} // namespace content::items
