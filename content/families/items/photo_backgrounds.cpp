// Photo studio backdrops, 1920 x 1080: a sky, a floor from about y 740 where the model stands, and scenery at
// the sides and along the horizon, so the middle stays calm behind the model. Mostly flat fills (the pictures
// stay small and quick to encode); skies are vertical gradients.
#include <vector>

#include "content/families/items/item_art.h"
#include "content/families/items/photo_art.h"

namespace content::items {
namespace {

namespace p = palette;
using eng::Color;

// Paints twelve full scenes on a caller's cairo context and picks one by index through a single
// table. Every coordinate is absolute in 1920 x 1080 units, so the caller scales the context first
// for any other size. Later fills simply cover earlier ones, so the order of calls in a scene is
// its depth order: sky or wall first, foreground last. Random details come from an Rng local to
// the scene or helper with a fixed seed, so scenes share no changing state. Paint, Fill and Stroke
// clear the path, which lets the next shape start without cairo_new_path.
constexpr double W = kBackgroundWidth, H = kBackgroundHeight;
constexpr double kOutline = 8;
// For things that should look solid, such as planets, tree crowns and balls; kFlat keeps the same
// outline but leaves large or thin areas in one plain colour.
const Look kObject{.outline = kOutline, .shade = true, .highlight = true};
const Look kFlat{.outline = kOutline, .shade = false, .highlight = false};

// Covers the whole picture, so it must be the first call of a scene. The gradient ends at `until`,
// and cairo carries the last colour on below it: with `until` 760 everything from y 760 down is
// plain `bottom`. Only r, g and b are used; alpha is ignored.
void Sky(cairo_t* cr, Color top, Color bottom, double until = H) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, until);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // The context holds its own reference to the gradient since cairo_set_source, so only the
    // local one is dropped here.
    cairo_pattern_destroy(g);
}

/// The floor: a gently waving edge at y, filled down to the bottom.
void Ground(cairo_t* cr, double y, Color c, double wave = 30, double phase = 0, const Look& look = kFlat) {
    // The shape reaches 20 units past the left, right and bottom of the picture. Paint outlines
    // the whole closed path, and this keeps those three edges of the outline out of sight, leaving
    // just the wavy top.
    cairo_new_path(cr);
    cairo_move_to(cr, -20, H + 20);
    cairo_line_to(cr, -20, y);
    for (int i = 0; i < 4; ++i) {
        const double x0 = -20 + i * (W + 40) / 4, x1 = x0 + (W + 40) / 4;
        // Segments alternate up and down, starting upwards. With both control points offset by s
        // the curve moves only 3/4 of that: y 760 and wave 30 give an edge between 737.5 and
        // 782.5. Anything that must meet the floor has to reach the lower value.
        const double s = (i % 2 ? 1 : -1) * wave * std::cos(phase);
        cairo_curve_to(cr, x0 + (x1 - x0) / 3, y + s, x0 + 2 * (x1 - x0) / 3, y + s, x1, y);
    }
    cairo_line_to(cr, W + 20, H + 20);
    cairo_close_path(cr);
    Paint(cr, c, look);
}

// `top` is the height of the control points, not of the summit, which lies at a quarter of H plus
// three quarters of `top`: 520 gives 270 + 390 = 660. The foot is on the bottom edge of the
// picture, so a Ground painted afterwards is what hides it.
void Hill(cairo_t* cr, double cx, double top, double halfWidth, Color c) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - halfWidth, H);
    cairo_curve_to(cr, cx - halfWidth * 0.6, top, cx + halfWidth * 0.6, top, cx + halfWidth, H);
    cairo_close_path(cr);
    Paint(cr, c, kFlat);
}

// `s` scales the nine outline points about x, y but not the line, which stays 6.4 wide, so small
// and large clouds keep the same pen weight. At s = 1 the points span 225 units across.
void Cloud(cairo_t* cr, double x, double y, double s, Color c = p::White) {
    cairo_new_path(cr);
    SmoothPath(cr, {x - 110 * s, y + 30 * s, x - 100 * s, y - 10 * s, x - 55 * s, y - 30 * s, x - 20 * s, y - 70 * s,
                    x + 40 * s, y - 60 * s, x + 70 * s, y - 20 * s, x + 115 * s, y - 5 * s, x + 110 * s, y + 35 * s, x,
                    y + 45 * s});
    Paint(cr, c, {.outline = kOutline * 0.8, .shade = true, .highlight = false});
}

void Sun(cairo_t* cr, double x, double y, double r, bool face = true) {
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        // One ray every 30 degrees: a triangle whose base corners lie 16 outside the disc and
        // whose tip lies 56 outside. The base is given by an angle, so rays get broader with r; at
        // r = 100 it is about 28 wide.
        cairo_new_path(cr);
        RoundedPolygonPath(cr,
                           {x + (r + 16) * std::cos(a - 0.12), y + (r + 16) * std::sin(a - 0.12),
                            x + (r + 56) * std::cos(a), y + (r + 56) * std::sin(a), x + (r + 16) * std::cos(a + 0.12),
                            y + (r + 16) * std::sin(a + 0.12)},
                           6);
        Paint(cr, p::Orange, kFlat);
    }
    cairo_new_path(cr);
    CirclePath(cr, x, y, r);
    Paint(cr, p::Sun, kObject);
    if (face) CuteFace(cr, x, y + r * 0.1, r * 0.7);
}

// `ground` is the foot of the tree and `h` roughly its full height. The trunk runs up to half of h
// while the crown comes down to 0.4 h, so the crown, painted second, hides the top of the trunk.
// For h 380 on ground 800 the trunk starts at 610 and the crown ends near 648.
void RoundTree(cairo_t* cr, double x, double ground, double h, Color leaves) {
    cairo_new_path(cr);
    RoundRectPath(cr, x - 22, ground - h * 0.5, 44, h * 0.5 + 10, 12);
    Paint(cr, p::Brown, kFlat);
    cairo_new_path(cr);
    SmoothPath(cr, {x - h * 0.36, ground - h * 0.5, x - h * 0.42, ground - h * 0.82, x - h * 0.18, ground - h * 1.02,
                    x + h * 0.12, ground - h * 1.04, x + h * 0.4, ground - h * 0.84, x + h * 0.38, ground - h * 0.5, x,
                    ground - h * 0.4});
    Paint(cr, leaves, kObject);
}

void Pine(cairo_t* cr, double x, double ground, double h, Color c, bool snow) {
    cairo_new_path(cr);
    RoundRectPath(cr, x - 16, ground - h * 0.2, 32, h * 0.2 + 10, 8);
    Paint(cr, p::Brown, kFlat);
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers go from the tip down, each wider and painted over the lower edge of the one
        // before. As parts of h above the ground they span 1 to 0.52, 0.75 to 0.32 and 0.5 to
        // 0.12, so neighbours overlap and the last one covers the top of the trunk at 0.2.
        const double top = ground - h + tier * h * 0.25, bottom = ground - h * 0.52 + tier * h * 0.2;
        const double half = h * (0.2 + tier * 0.08);
        cairo_new_path(cr);
        RoundedPolygonPath(cr, {x, top, x + half, bottom, x - half, bottom}, 14);
        Paint(cr, c, kObject);
        if (snow) {
            // The cap is the tier's own triangle shrunk to 38% from the tip, so its sides lie
            // along the tier's sides. It must come before the next tier, which may cover part of
            // this one.
            cairo_new_path(cr);
            RoundedPolygonPath(
                cr,
                {x, top, x + half * 0.38, top + (bottom - top) * 0.38, x - half * 0.38, top + (bottom - top) * 0.38},
                8);
            Fill(cr, p::White);
        }
    }
}

void Flower(cairo_t* cr, double x, double y, double r, Color c) {
    cairo_new_path(cr);
    // The turn is taken from x, so flowers side by side are not identical and no extra random
    // number is used.
    FlowerPath(cr, x, y, r, 5, 0.4, x * 0.01);
    Paint(cr, c, {.outline = 5, .shade = false, .highlight = false});
    CirclePath(cr, x, y, r * 0.3);
    Fill(cr, p::Sun);
}

// Each star takes four numbers in a fixed order: x, y, radius and tilt. Raising `count` therefore
// adds stars and leaves the earlier ones in place, while changing the seed or the order moves all
// of them. `maxY` limits the centres, not the tips.
void Stars(cairo_t* cr, uint64_t seed, int count, double maxY, Color c) {
    Rng rng(seed);
    for (int k = 0; k < count; ++k) {
        const double x = rng.Uniform(20, W - 20), y = rng.Uniform(20, maxY), r = rng.Uniform(8, 22);
        cairo_new_path(cr);
        StarPath(cr, x, y, r, 0.45, 5, -M_PI / 2 + rng.Uniform(-0.3, 0.3));
        Fill(cr, c);
    }
}

// ---- the backdrops --------------------------------------------------------------------------------------------

void Meadow(cairo_t* cr) {
    Sky(cr, {0.45f, 0.75f, 0.98f, 1}, {0.82f, 0.94f, 1, 1}, 760);
    Sun(cr, 230, 200, 100);
    Cloud(cr, 780, 180, 1.1);
    Cloud(cr, 1420, 130, 0.9);
    Cloud(cr, 1700, 330, 0.7);
    Hill(cr, 350, 520, 620, {0.55f, 0.8f, 0.4f, 1});
    Hill(cr, 1600, 480, 700, {0.5f, 0.76f, 0.38f, 1});
    Ground(cr, 760, {0.62f, 0.86f, 0.42f, 1});
    RoundTree(cr, 150, 800, 380, p::Green);
    RoundTree(cr, 1790, 790, 420, p::Green);
    Rng rng(1);
    for (int k = 0; k < 26; ++k) {
        // Odd k goes to the left side and even k to the right, which leaves x 600 to 1320 free for
        // the model. The same split is used in other scenes.
        const double x = k % 2 ? rng.Uniform(40, 600) : rng.Uniform(1320, 1880);
        Flower(cr, x, rng.Uniform(840, 1040), rng.Uniform(16, 24), p::Cycle[rng.Int(0, 11)]);
    }
}

void Beach(cairo_t* cr) {
    Sky(cr, {0.38f, 0.74f, 0.98f, 1}, {0.78f, 0.93f, 1, 1}, 620);
    Sun(cr, 1660, 180, 90);
    Cloud(cr, 420, 160, 0.9);
    Cloud(cr, 1120, 230, 0.7);
    // The sea reaches down to 800 because the sand edge, at 770 with a wave of 24, dips to 788. A
    // shorter rectangle would let sky show between water and sand.
    cairo_rectangle(cr, 0, 560, W, 240);
    Fill(cr, {0.25f, 0.66f, 0.86f, 1});
    // Each row of wave dashes starts 140 further right than the one above, a third of the 420
    // spacing, so the dashes do not line up in columns.
    for (int k = 0; k < 3; ++k)
        for (double x = 60 + k * 140; x < W; x += 420)
            Line(cr, x, 610 + k * 50, x + 80, 610 + k * 50, p::White.WithAlpha(0.7f), 8);
    Ground(cr, 770, {0.98f, 0.86f, 0.6f, 1}, 24);
    // A palm tree at the left, a beach ball and a shell on the sand.
    cairo_new_path(cr);
    cairo_move_to(cr, 260, 860);
    cairo_curve_to(cr, 230, 700, 200, 560, 250, 380);
    OutlinedStroke(cr, {0.7f, 0.5f, 0.3f, 1}, 40, kOutline);
    for (int k = 0; k < 5; ++k) {
        // Five leaves fan out 45 degrees apart from the top of the trunk at 250, 380, from about
        // -174 to 6 degrees, which covers the upper half since y points down.
        const double a = -M_PI + k * M_PI / 4 + 0.1;
        cairo_save(cr);
        cairo_translate(cr, 250, 380);
        cairo_rotate(cr, a);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 80, -60, 180, -40, 230, 20);
        cairo_curve_to(cr, 160, -5, 80, 10, 0, 0);
        cairo_close_path(cr);
        // The path is not part of the state that cairo_save keeps, so the turned leaf survives the
        // restore. Painting afterwards places the shade and gloss by the picture's axes instead of
        // turning them with each leaf.
        cairo_restore(cr);
        Paint(cr, p::Green, kObject);
    }
    cairo_new_path(cr);
    CirclePath(cr, 1640, 930, 70);
    // Fill keeps the path here because cairo_clip needs it. The clip then consumes it, so the
    // circle is built again for the outline below.
    Fill(cr, p::White, true);
    cairo_save(cr);
    cairo_clip(cr);
    for (int k = 0; k < 3; ++k) {
        cairo_new_path(cr);
        cairo_move_to(cr, 1640, 930);
        // Three coloured wedges of 60 degrees start 120 degrees apart, and the white fill shows
        // between them. Their radius of 80 is larger than the ball's 70, so the clip alone shapes
        // the rim.
        cairo_arc(cr, 1640, 930, 80, k * 2 * M_PI / 3, k * 2 * M_PI / 3 + M_PI / 3);
        cairo_close_path(cr);
        Fill(cr, k == 0 ? p::Red : k == 1 ? p::Sun : p::Blue);
    }
    // The clip has to go before the outline is stroked, or the outer half of the line would be cut
    // off.
    cairo_restore(cr);
    cairo_new_path(cr);
    CirclePath(cr, 1640, 930, 70);
    Stroke(cr, p::Outline, kOutline);
    cairo_new_path(cr);
    FlowerPath(cr, 420, 980, 40, 7, 0.2, 0.4);
    Paint(cr, p::Pink, kObject);
}

void Night(cairo_t* cr) {
    Sky(cr, {0.12f, 0.14f, 0.38f, 1}, {0.36f, 0.3f, 0.62f, 1}, 780);
    Stars(cr, 3, 70, 640, {1, 0.92f, 0.55f, 1});
    cairo_new_path(cr);
    // The cut-out disc sits to the upper right (1615, 185), so the lit part of the moon is at the
    // lower left.
    CrescentPath(cr, 1560, 220, 110, 55, -35, 95);
    Paint(cr, {1, 0.92f, 0.55f, 1}, kObject);
    Hill(cr, 300, 560, 640, {0.24f, 0.34f, 0.5f, 1});
    Hill(cr, 1650, 600, 600, {0.22f, 0.3f, 0.46f, 1});
    Ground(cr, 780, {0.28f, 0.42f, 0.46f, 1});
    Rng rng(4);
    for (int k = 0; k < 24; ++k) {
        const double x = k % 2 ? rng.Uniform(40, 560) : rng.Uniform(1360, 1880), y = rng.Uniform(560, 1000);
        // A faint wide disc under a small bright one makes each light glow; in the other order the
        // halo would tint the core.
        CirclePath(cr, x, y, 16);
        Fill(cr, p::Sun.WithAlpha(0.25f));
        CirclePath(cr, x, y, 7);
        Fill(cr, {1, 0.95f, 0.6f, 1});
    }
}

void Underwater(cairo_t* cr) {
    Sky(cr, {0.3f, 0.76f, 0.9f, 1}, {0.12f, 0.42f, 0.72f, 1}, H);
    for (int k = 0; k < 5; ++k) {
        cairo_new_path(cr);
        // Each light shaft widens from 120 at the top to 220 at y 760. For k = 0 that is x 180 to
        // 300 above and 160 to 380 below.
        PolygonPath(cr,
                    {180.0 + k * 380, 0, 300.0 + k * 380, 0, 200.0 + k * 380 + 180, 760, 60.0 + k * 380 + 100, 760});
        Fill(cr, p::White.WithAlpha(0.07f));
    }
    Ground(cr, 820, {0.96f, 0.86f, 0.62f, 1}, 22);
    auto weed = [&](double x, double h, Color c) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 880);
        // Six bends share the height h, to the right for odd i and to the left for even i, each
        // returning to the stem line at x. Both control points coincide at 40 to the side, so the
        // weed swings 30 out.
        for (int i = 1; i <= 6; ++i)
            cairo_curve_to(cr, x + (i % 2 ? 40 : -40), 880 - h * (i - 0.5) / 6, x + (i % 2 ? 40 : -40),
                           880 - h * (i - 0.5) / 6, x, 880 - h * i / 6);
        OutlinedStroke(cr, c, 26, kOutline);
    };
    weed(120, 520, p::Green);
    weed(230, 380, p::Lime);
    weed(1720, 560, p::Green);
    weed(1820, 400, p::Lime);
    auto fish = [&](double x, double y, double s, Color c, int dir) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // The fish is drawn facing right, and dir -1 mirrors it through a negative x scale.
        // Painting happens before the restore, so the outline shrinks with the fish: 8 becomes 4.8
        // at s = 0.6.
        cairo_scale(cr, s * dir, s);
        cairo_new_path(cr);
        RoundedPolygonPath(cr, {-60, 0, -110, -40, -110, 40}, 12);
        Paint(cr, c, kFlat);
        cairo_new_path(cr);
        EllipsePath(cr, 0, 0, 80, 52);
        Paint(cr, c, kObject);
        CirclePath(cr, 40, -10, 10);
        Fill(cr, p::Outline);
        CirclePath(cr, 43, -14, 4);
        Fill(cr, p::White);
        cairo_restore(cr);
    };
    fish(360, 300, 0.9, p::Orange, 1);
    fish(1560, 200, 0.8, p::Sun, -1);
    fish(1380, 480, 0.6, p::Pink, -1);
    Rng rng(5);
    for (int k = 0; k < 22; ++k) {
        const double x = k % 2 ? rng.Uniform(60, 560) : rng.Uniform(1360, 1860), y = rng.Uniform(60, 760);
        cairo_new_path(cr);
        CirclePath(cr, x, y, rng.Uniform(10, 26));
        Fill(cr, p::White.WithAlpha(0.25f), true);
        Stroke(cr, p::White.WithAlpha(0.85f), 5);
    }
    cairo_new_path(cr);
    StarPath(cr, 1500, 940, 60, 0.5, 5, -M_PI / 2 + 0.2, 0.45);
    Paint(cr, p::Coral, kObject);
    cairo_new_path(cr);
    EllipsePath(cr, 420, 960, 70, 36);
    Paint(cr, p::Pink, kObject);
}

void CandyLand(cairo_t* cr) {
    Sky(cr, {1, 0.78f, 0.88f, 1}, {1, 0.94f, 0.88f, 1}, 760);
    Cloud(cr, 720, 170, 1.0, {1, 0.97f, 1, 1});
    Cloud(cr, 1300, 240, 0.8, {1, 0.97f, 1, 1});
    Hill(cr, 260, 520, 560, {0.99f, 0.7f, 0.82f, 1});
    Hill(cr, 1700, 540, 560, {0.8f, 0.72f, 0.98f, 1});
    Ground(cr, 770, {0.74f, 0.92f, 0.84f, 1});
    auto lollipop = [&](double x, double y, double r, Color c) {
        cairo_new_path(cr);
        RoundRectPath(cr, x - 12, y, 24, 880 - y, 10);
        Paint(cr, p::White, kFlat);
        cairo_new_path(cr);
        CirclePath(cr, x, y, r);
        Fill(cr, c, true);
        cairo_save(cr);
        cairo_clip(cr);
        cairo_new_path(cr);
        // Three turns whose radius grows evenly with the angle, so the windings lie r / 3 apart:
        // 36.7 for r = 110, of which the white line takes 16. The clip keeps the last winding
        // inside the disc.
        for (double t = 0; t < 6 * M_PI; t += 0.15) {
            const double rr = r * t / (6 * M_PI);
            t == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x + rr * std::cos(t), y + rr * std::sin(t));
        }
        Stroke(cr, p::White, 16);
        cairo_restore(cr);
        cairo_new_path(cr);
        CirclePath(cr, x, y, r);
        Stroke(cr, p::Outline, kOutline);
    };
    lollipop(200, 420, 110, p::Rose);
    lollipop(420, 600, 70, p::Sky);
    lollipop(1720, 380, 120, p::Violet);
    lollipop(1500, 600, 70, p::Orange);
    // Candy canes.
    for (double x : {620.0, 1300.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 900);
        cairo_line_to(cr, x, 700);
        // With y down, angles grow clockwise on screen, so pi to 2 pi is the upper half circle. It
        // starts at x, 700, exactly where the straight part ends, and the hook follows without a
        // break.
        cairo_arc(cr, x + 40, 700, 40, M_PI, 2 * M_PI);
        OutlinedStroke(cr, p::White, 28, kOutline);
        // The stripes are the same path stroked again in red with 24 on and 24 off over the white
        // cane. The path is rebuilt because OutlinedStroke clears it.
        const double dash[] = {24, 24};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_new_path(cr);
        cairo_move_to(cr, x, 900);
        cairo_line_to(cr, x, 700);
        cairo_arc(cr, x + 40, 700, 40, M_PI, 2 * M_PI);
        Stroke(cr, p::Red, 28);
        // A dash pattern stays set on the context, so without this reset the lines drawn later
        // would come out broken.
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    Rng rng(6);
    for (int k = 0; k < 40; ++k) {
        // Half a turn is enough for the angle, since a line turned by pi looks the same.
        const double x = rng.Uniform(40, W - 40), y = rng.Uniform(820, 1050), a = rng.Uniform(0, M_PI);
        Line(cr, x - 14 * std::cos(a), y - 14 * std::sin(a), x + 14 * std::cos(a), y + 14 * std::sin(a),
             p::Cycle[rng.Int(0, 11)], 10);
    }
}

void Winter(cairo_t* cr) {
    Sky(cr, {0.62f, 0.8f, 0.98f, 1}, {0.9f, 0.96f, 1, 1}, 760);
    Hill(cr, 420, 500, 700, {0.9f, 0.95f, 1, 1});
    Hill(cr, 1560, 460, 720, {0.86f, 0.92f, 1, 1});
    Ground(cr, 760, p::White);
    Pine(cr, 150, 820, 520, p::Green, true);
    Pine(cr, 360, 760, 360, Darker(p::Green, 0.1f), true);
    Pine(cr, 1780, 820, 540, p::Green, true);
    // A snowman at the right.
    for (auto [y, r] : {std::pair{930.0, 110.0}, {780.0, 80.0}, {660.0, 58.0}}) {
        cairo_new_path(cr);
        CirclePath(cr, 1500, y, r);
        Paint(cr, p::White, kObject);
    }
    CuteFace(cr, 1500, 660, 44);
    cairo_new_path(cr);
    RoundedPolygonPath(cr, {1500, 668, 1560, 680, 1500, 686}, 4);
    Paint(cr, p::Orange, {.outline = 4, .shade = false, .highlight = false});
    cairo_new_path(cr);
    RoundRectPath(cr, 1440, 706, 120, 26, 12);
    Paint(cr, p::Red, kFlat);
    Rng rng(7);
    for (int k = 0; k < 80; ++k) {
        const double x = rng.Uniform(10, W - 10), y = rng.Uniform(10, 740);
        CirclePath(cr, x, y, rng.Uniform(5, 12));
        Fill(cr, p::White.WithAlpha(0.9f));
    }
}

void Castle(cairo_t* cr) {
    Sky(cr, {0.74f, 0.66f, 0.98f, 1}, {1, 0.86f, 0.9f, 1}, 760);
    Cloud(cr, 320, 200, 0.9);
    Cloud(cr, 1620, 160, 1.0);
    const Color wall{0.96f, 0.88f, 0.96f, 1}, roof = p::Rose;
    auto tower = [&](double x, double w, double top) {
        cairo_new_path(cr);
        RoundRectPath(cr, x - w / 2, top, w, 780 - top, 8);
        Paint(cr, wall, kObject);
        cairo_new_path(cr);
        RoundedPolygonPath(cr, {x - w / 2 - 20, top + 4, x, top - w * 1.1, x + w / 2 + 20, top + 4}, 10);
        Paint(cr, roof, kObject);
        Line(cr, x, top - w * 1.1, x, top - w * 1.1 - 60, p::Outline, 6);
        cairo_new_path(cr);
        PolygonPath(cr, {x, top - w * 1.1 - 60, x + 56, top - w * 1.1 - 44, x, top - w * 1.1 - 28});
        Paint(cr, p::Sun, {.outline = 5, .shade = false, .highlight = false});
        cairo_new_path(cr);
        RoundRectPath(cr, x - 16, top + 60, 32, 50, 16);
        Paint(cr, p::Violet, kFlat);
    };
    cairo_new_path(cr);
    RoundRectPath(cr, 560, 470, 800, 320, 8);
    Paint(cr, wall, kObject);
    // Ten battlements, from x 570 to 1290. Each reaches 12 below the top of the wall at 470, so
    // none of them floats above it.
    for (double x = 570; x < 1350; x += 80) {
        cairo_new_path(cr);
        RoundRectPath(cr, x, 430, 50, 52, 6);
        Paint(cr, wall, kFlat);
    }
    tower(560, 150, 300);
    tower(1360, 150, 300);
    tower(960, 180, 200);
    cairo_new_path(cr);
    cairo_move_to(cr, 880, 790);
    cairo_line_to(cr, 880, 660);
    cairo_arc(cr, 960, 660, 80, M_PI, 2 * M_PI);
    cairo_line_to(cr, 1040, 790);
    cairo_close_path(cr);
    Paint(cr, p::Brown, kFlat);
    // The grass comes after the castle so that it overlaps the foot of the building, and before
    // the path, which has to lie on top of it.
    Ground(cr, 770, {0.6f, 0.86f, 0.5f, 1});
    cairo_new_path(cr);
    // The path begins as wide as the gate, 880 to 1040, and runs to y 1090, so its lower outline
    // falls outside the picture.
    cairo_move_to(cr, 880, 770);
    cairo_curve_to(cr, 860, 900, 760, 1000, 700, 1090);
    cairo_line_to(cr, 1220, 1090);
    cairo_curve_to(cr, 1160, 1000, 1060, 900, 1040, 770);
    cairo_close_path(cr);
    Paint(cr, {0.98f, 0.9f, 0.7f, 1}, kFlat);
    Rng rng(8);
    for (int k = 0; k < 16; ++k) {
        const double x = k % 2 ? rng.Uniform(60, 560) : rng.Uniform(1360, 1860);
        Flower(cr, x, rng.Uniform(850, 1040), rng.Uniform(16, 22), p::Cycle[rng.Int(0, 11)]);
    }
}

void RainbowSky(cairo_t* cr) {
    Sky(cr, {0.6f, 0.84f, 1, 1}, {1, 0.92f, 0.96f, 1}, H);
    const Color bands[] = {p::Red, p::Orange, p::Sun, p::Lime, p::Sky, p::Violet};
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 960, 900, 820 - i * 50, M_PI, 2 * M_PI);
        // Radii go down by 50 while the dark stroke is 58 wide and the colour 44, so each band
        // overlaps its outer neighbour a little. The first colour ends at 799 and the second
        // starts at 792, which leaves the same 7 unit line as on the outer rim.
        Stroke(cr, p::Outline, 58);
        cairo_new_path(cr);
        cairo_arc(cr, 960, 900, 820 - i * 50, M_PI, 2 * M_PI);
        Stroke(cr, bands[i], 44);
    }
    Cloud(cr, 170, 800, 2.0);
    Cloud(cr, 1750, 800, 2.0);
    Cloud(cr, 600, 230, 0.7);
    Cloud(cr, 1400, 300, 0.6);
    // The arcs end at y 900, and this ground, whose edge dips to 870 at most, hides their cut
    // ends.
    Ground(cr, 840, {1, 0.98f, 1, 1}, 40, 0, {.outline = kOutline, .shade = true, .highlight = false});
    Stars(cr, 9, 14, 700, p::Sun);
}

void Forest(cairo_t* cr) {
    Sky(cr, {0.72f, 0.92f, 0.8f, 1}, {0.94f, 0.98f, 0.86f, 1}, 760);
    for (int k = 0; k < 8; ++k)
        RoundTree(cr, 120 + k * 240, 720, 300, Lighter(p::Green, 0.35f));
    Ground(cr, 760, {0.56f, 0.8f, 0.4f, 1});
    cairo_new_path(cr);
    cairo_move_to(cr, 900, 760);
    cairo_curve_to(cr, 860, 880, 700, 960, 620, 1090);
    cairo_line_to(cr, 1300, 1090);
    cairo_curve_to(cr, 1220, 960, 1060, 880, 1020, 760);
    cairo_close_path(cr);
    Paint(cr, {0.86f, 0.74f, 0.54f, 1}, kFlat);
    RoundTree(cr, 140, 860, 560, p::Green);
    RoundTree(cr, 420, 800, 400, Darker(p::Green, 0.1f));
    RoundTree(cr, 1780, 860, 580, p::Green);
    RoundTree(cr, 1500, 800, 400, Darker(p::Green, 0.1f));
    // x, y is near the foot, and `s` scales the shape upwards from there. Unlike the fish, the
    // context is not scaled, so the outline stays 8 wide even at s = 0.7.
    auto mushroom = [&](double x, double y, double s) {
        cairo_new_path(cr);
        RoundRectPath(cr, x - 18 * s, y - 40 * s, 36 * s, 50 * s, 12 * s);
        Paint(cr, p::Cream, kFlat);
        cairo_new_path(cr);
        cairo_arc(cr, x, y - 36 * s, 50 * s, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        Paint(cr, p::Red, kObject);
        for (auto [dx, dy] : {std::pair{-22.0, -56.0}, {12.0, -70.0}, {30.0, -48.0}}) {
            CirclePath(cr, x + dx * s, y + dy * s, 8 * s);
            Fill(cr, p::White);
        }
    };
    mushroom(560, 960, 1.2);
    mushroom(1360, 1000, 1.0);
    mushroom(1250, 930, 0.7);
}

void Party(cairo_t* cr) {
    // Wall and floor together cover the full picture, 0 to 780 and 780 to 1080, so this scene
    // needs no Sky call.
    cairo_rectangle(cr, 0, 0, W, 780);
    Fill(cr, {1, 0.9f, 0.72f, 1});
    for (double x = 0; x < W; x += 120) {
        cairo_rectangle(cr, x, 0, 60, 780);
        Fill(cr, {1, 0.86f, 0.66f, 1});
    }
    // Bunting across the top.
    for (int row = 0; row < 2; ++row) {
        const double y0 = 60 + row * 120;
        cairo_new_path(cr);
        cairo_move_to(cr, -10, y0);
        cairo_curve_to(cr, 600, y0 + 120, 1320, y0 + 120, W + 10, y0);
        Stroke(cr, p::Outline, 6);
        for (int k = 0; k < 14; ++k) {
            const double t = (k + 0.5) / 14, x = -10 + t * (W + 20);
            // Follows the sag of the string: control points 120 lower pull the curve down by 90 in
            // the middle, and 4t(1 - t) is its profile. The factor 0.99 lifts the flags slightly
            // so they overlap the string. For k = 0 in the first row t is 0.036, which gives x 59
            // and y about 72.
            const double y = y0 + 90 * 4 * t * (1 - t) * 0.99;
            cairo_new_path(cr);
            RoundedPolygonPath(cr, {x - 40, y, x + 40, y, x, y + 80}, 6);
            // Steps of 5 through 12 colours visit each index once before repeating, so flags side
            // by side always take different entries; the second row is shifted by 3.
            Paint(cr, p::Cycle[size_t((k * 5 + row * 3) % 12)], kFlat);
        }
    }
    cairo_rectangle(cr, 0, 780, W, 300);
    Fill(cr, {0.72f, 0.56f, 0.42f, 1});
    for (double x = 0; x < W; x += 160)
        Line(cr, x, 780, x - 120, H, Darker({0.72f, 0.56f, 0.42f, 1}, 0.2f), 5);
    Line(cr, 0, 780, W, 780, p::Outline, kOutline);
    // The string starts at y + 100 and the knot, painted last, spans y + 92 to y + 118, so it
    // hides both the start of the string and the lower edge of the balloon.
    auto balloon = [&](double x, double y, Color c) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y + 100);
        cairo_curve_to(cr, x - 30, y + 200, x + 30, y + 260, x, y + 360);
        Stroke(cr, p::Outline, 4);
        cairo_new_path(cr);
        EllipsePath(cr, x, y, 80, 98);
        Paint(cr, c, kObject);
        cairo_new_path(cr);
        RoundedPolygonPath(cr, {x, y + 92, x + 16, y + 118, x - 16, y + 118}, 4);
        Paint(cr, c, {.outline = 5, .shade = false, .highlight = false});
    };
    balloon(170, 430, p::Red);
    balloon(330, 530, p::Sky);
    balloon(1590, 520, p::Sun);
    balloon(1760, 410, p::Violet);
    Rng rng(10);
    for (int k = 0; k < 60; ++k) {
        const double x = rng.Uniform(20, W - 20), y = rng.Uniform(280, 1050);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.Uniform(0, M_PI));
        RoundRectPath(cr, -10, -6, 20, 12, 3);
        cairo_restore(cr);
        Fill(cr, p::Cycle[rng.Int(0, 11)]);
    }
}

void Space(cairo_t* cr) {
    Sky(cr, {0.1f, 0.08f, 0.26f, 1}, {0.3f, 0.16f, 0.46f, 1}, H);
    Stars(cr, 11, 90, 760, p::White);
    auto planet = [&](double x, double y, double r, Color c, bool ring) {
        // The ring is drawn whole, then the planet covers its middle, then the lower half is drawn
        // again over the planet. That makes the ring pass behind at the top and in front at the
        // bottom. For r = 120 it measures 216 by 54 from the centre.
        if (ring) {
            cairo_new_path(cr);
            EllipsePath(cr, x, y, r * 1.8, r * 0.45);
            Stroke(cr, p::Outline, 26);
            cairo_new_path(cr);
            EllipsePath(cr, x, y, r * 1.8, r * 0.45);
            Stroke(cr, p::Sun, 12);
        }
        cairo_new_path(cr);
        CirclePath(cr, x, y, r);
        Paint(cr, c, kObject);
        if (ring) {
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, r * 1.8, r * 0.45);
            cairo_arc(cr, 0, 0, 1, 0, M_PI);
            // The unit circle is stretched into an ellipse, and the scale is undone before
            // stroking; otherwise the line would be stretched too, thicker at the sides than at
            // the front.
            cairo_restore(cr);
            Stroke(cr, p::Outline, 26);
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, r * 1.8, r * 0.45);
            cairo_arc(cr, 0, 0, 1, 0.05, M_PI - 0.05);
            cairo_restore(cr);
            Stroke(cr, p::Sun, 12);
        }
    };
    planet(280, 260, 120, p::Coral, true);
    planet(1640, 200, 80, p::Teal, false);
    planet(1480, 480, 40, p::Sun, false);
    Ground(cr, 800, {0.72f, 0.7f, 0.82f, 1}, 50, 0, kObject);
    Rng rng(12);
    for (int k = 0; k < 12; ++k) {
        const double x = k % 2 ? rng.Uniform(60, 600) : rng.Uniform(1320, 1860), y = rng.Uniform(880, 1040);
        cairo_new_path(cr);
        EllipsePath(cr, x, y, rng.Uniform(30, 60), rng.Uniform(12, 20));
        Paint(cr, {0.6f, 0.58f, 0.72f, 1}, {.outline = 5, .shade = false, .highlight = false});
    }
}

void Autumn(cairo_t* cr) {
    Sky(cr, {1, 0.76f, 0.52f, 1}, {1, 0.93f, 0.78f, 1}, 760);
    Sun(cr, 640, 170, 80, false);
    Hill(cr, 960, 560, 1100, {0.9f, 0.72f, 0.42f, 1});
    Ground(cr, 770, {0.86f, 0.76f, 0.44f, 1});
    RoundTree(cr, 170, 840, 560, p::Orange);
    RoundTree(cr, 420, 790, 380, p::Red);
    RoundTree(cr, 1760, 840, 560, {0.96f, 0.7f, 0.2f, 1});
    RoundTree(cr, 1500, 790, 380, p::Orange);
    Rng rng(13);
    const Color leaves[] = {p::Orange, p::Red, p::Sun, p::Brown};
    for (int k = 0; k < 34; ++k) {
        const double x = rng.Uniform(20, W - 20), y = rng.Uniform(60, 1040);
        // Keeps leaves off the area behind the model, so fewer than 34 may appear. A skipped leaf
        // has used two random numbers but not the ones for turn and colour, so changing this box
        // also moves the leaves that come after it.
        if (x > 700 && x < 1220 && y < 800) continue;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.Uniform(0, 2 * M_PI));
        cairo_new_path(cr);
        cairo_move_to(cr, -26, 0);
        cairo_curve_to(cr, -10, -22, 14, -22, 26, 0);
        cairo_curve_to(cr, 14, 22, -10, 22, -26, 0);
        cairo_close_path(cr);
        cairo_restore(cr);
        Paint(cr, leaves[rng.Int(0, 3)], {.outline = 5, .shade = false, .highlight = false});
    }
}

using Draw = void (*)(cairo_t*);
// The position in this list is the design's index: 0 is Meadow and 11 is Autumn. New scenes belong
// at the end, since inserting or reordering changes which picture an existing index gives. The
// list is built on the first call, which C++ guarantees to happen once even when several threads
// draw.
const std::vector<Draw>& Designs() {
    static const std::vector<Draw> designs = {Meadow, Beach,      Night,  Underwater, CandyLand, Winter,
                                              Castle, RainbowSky, Forest, Party,      Space,     Autumn};
    return designs;
}

} // namespace

// Taken from the table, so adding a scene there is enough to raise the count.
int BackgroundDesigns() {
    return int(Designs().size());
}
// Valid indexes run from 0 to BackgroundDesigns() - 1. Others make at() throw std::out_of_range
// before anything is drawn, negative ones too, because the cast turns them into very large values.
void DrawBackground(cairo_t* cr, int index) {
    Designs().at(size_t(index))(cr);
}

} // namespace content::items
