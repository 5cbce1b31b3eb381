// The colours, cloth materials and printed textures of the pattern scene. Materials and most textures are
// computed per pixel from functions that repeat over the tile (threads whose count divides the tile, noise
// with a period of the tile); the few that are scattered shapes are drawn through Wrapped.
#include <cmath>
#include <vector>

#include "content/families/items/fabric_art.h"

namespace content::items {

namespace p = palette;
using eng::Color;

// Calls `colour` once per pixel, at its centre: the first pixel asks for (0.5, 0.5), the last for
// (w - 0.5, h - 0.5). The tile functions below can therefore count on x and y being positive and
// less than the tile size.
ITEM_ART_UNCHECKED eng::Image PixelTile(int w, int h, const std::function<Color(double x, double y)>& colour) {
    eng::Image image(w, h, eng::PixelFormat::RGBA32);
    for (int y = 0; y < h; ++y) {
        // The image keeps its bottom row first while y counts down from the top, so y = 0 goes to
        // row h - 1. Without the flip every tile would come out upside down.
        uint8_t* row = image.Row(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const eng::Color32 c = eng::Color32::From(colour(x + 0.5, y + 0.5));
            row[4 * x + 0] = c.r, row[4 * x + 1] = c.g, row[4 * x + 2] = c.b, row[4 * x + 3] = c.a;
        }
    }
    return image;
}

namespace {

// Works in unsigned arithmetic, where overflow wraps by definition and a negative x or y converts
// to a fixed value. The same x, y and seed give the same result, which keeps the tiles repeatable.
ITEM_ART_UNCHECKED uint32_t Hash(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 0x27d4eb2du ^ uint32_t(y) * 0x165667b1u ^ seed * 0x9e3779b9u;
    h ^= h >> 15;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    return h ^ (h >> 16);
}
// Divides the low 24 bits by their largest value, so both 0 and 1 can occur. Code that turns the
// result into an array index must allow for exactly 1.
ITEM_ART_UNCHECKED double Hash01(int x, int y, uint32_t seed) {
    return double(Hash(x, y, seed) & 0xffffff) / double(0xffffff);
}

} // namespace

// Looks at the cell holding (x, y) and its eight neighbours. To repeat over a tile, the caller
// scales so that the tile spans exactly `period` cells, as in x * 24 / N with period 24. A jitter
// of at most 1 keeps each point inside its own cell.
ITEM_ART_UNCHECKED Cells PeriodicCells(double x, double y, int period, uint32_t seed, double jitter) {
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    // 81 is larger than any squared distance the loop can find: with jitter up to 1 a point is at
    // most 2 cells away on each axis, so 8 squared. Both distances are thus replaced.
    Cells out{81, 81, 0};
    int idX = 0, idY = 0;
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            const int cx = ix + i, cy = iy + j;
            // The hash takes the wrapped cell, the position below the unwrapped one. With period
            // 24, cell -1 gets the random values of cell 23 but stays just left of cell 0, so
            // distances run on across the seam. The added period is needed because % keeps the
            // sign of a negative cx.
            const int wx = ((cx % period) + period) % period, wy = ((cy % period) + period) % period;
            const double px = cx + 0.5 + jitter * (Hash01(wx, wy, seed) - 0.5);
            // The seed offsets 17 here and 31 for the id give x, y and id separate random values;
            // with one seed the points would all lie on their cells' diagonals.
            const double py = cy + 0.5 + jitter * (Hash01(wx, wy, seed + 17) - 0.5);
            const double d = (x - px) * (x - px) + (y - py) * (y - py); // squared until the end
            if (d < out.f1) {
                // The old nearest point becomes the second nearest; this must happen before f1 is
                // overwritten.
                out.f2 = out.f1;
                out.f1 = d;
                idX = wx, idY = wy;
            } else if (d < out.f2) {
                out.f2 = d;
            }
        }
    out.f1 = std::sqrt(out.f1), out.f2 = std::sqrt(out.f2);
    out.id = Hash01(idX, idY, seed + 31);
    return out;
}

namespace {

constexpr int N = kClothTile;
constexpr double kTau = 2 * M_PI;

// Alpha is left alone and nothing is clamped: a k above 1 can push a channel past 1.
Color Scale(Color c, double k) {
    return {float(c.r * k), float(c.g * k), float(c.b * k), c.a};
}
// Clamps t, so callers may overshoot the 0-1 range, as Ombre does with its added wave.
Color Lerp(Color a, Color b, double t) {
    return Mix(a, b, float(std::clamp(t, 0.0, 1.0)));
}
double Frac(double v) {
    return v - std::floor(v);
}
// Gives 0 to m - 1 for negative a too: Mod(-1, 4) is 3, where -1 % 4 is -1 and would pass a test
// such as "< 2".
int Mod(int a, int m) {
    return ((a % m) + m) % m;
}
// The edges may be given in falling order to reverse the ramp: Smooth(0.2, 0.08, v) is 0 from v =
// 0.2 upwards and 1 from 0.08 downwards. They must differ, since their difference is the divisor.
double Smooth(double e0, double e1, double v) {
    const double t = std::clamp((v - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}
// Hue is counted in turns and whole turns are dropped. Six times the fraction gives the sector i
// and the position f inside it: h = 0.5 gives i = 3, f = 0 and, at full s and v, (0, 1, 1), cyan.
Color Hsv(double h, double s, double v) {
    h = Frac(h) * 6;
    const int i = int(h);
    const double f = h - i, pv = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    const double rgb[6][3] = {{v, t, pv}, {q, v, pv}, {pv, v, t}, {pv, q, v}, {t, pv, v}, {v, pv, q}};
    return {float(rgb[i][0]), float(rgb[i][1]), float(rgb[i][2]), 1};
}
/// Noise over the tile: `cells` lattice cells across it.
double Noise(double x, double y, int cells, uint32_t seed, int octaves = 4) {
    // Scales so that x = N lands on lattice position `cells`, which is also the period passed on;
    // that equality closes the seam. With 4 cells, one lattice cell is 64 pixels wide.
    return PeriodicFbm(x * cells / N, y * cells / N, cells, seed, octaves);
}

/// A woven cloth: threads `t` pixels wide; the warp (vertical thread) lies on top where up(i, j) says so.
/// Each thread is rounded (lighter along its middle) and dips where it passes under the crossing thread.
template <typename Up>
Color Weave(double x, double y, int t, Color warp, Color weft, Up up, double variation = 0.08, uint32_t seed = 1) {
    // Thread numbers. For a seamless tile t must divide N, and the repeat of `up` must divide the
    // thread count: t = 4 gives 64 threads, which suits a repeat of 2 or 4.
    const int i = int(x) / t, j = int(y) / t;
    const double u = Frac(x / t), v = Frac(y / t);
    const bool warpUp = up(i, j);
    // The visible thread decides which axis is its width and which its length, so the shading
    // turns with it.
    const double across = warpUp ? u : v, along = warpUp ? v : u;
    // Runs from 0.72 at the thread's edges to 1 in its middle. With t = 4 the pixel centres lie at
    // 0.125, 0.375, 0.625 and 0.875, giving about 0.83, 0.98, 0.98 and 0.83.
    const double round = 0.72 + 0.28 * std::sin(M_PI * across);
    const double dip = 0.88 + 0.12 * std::sin(M_PI * along);
    // Hashes the thread number, not the pixel, so a thread keeps one shade along its whole length.
    // The 0 or 1 stops warp thread 5 and weft thread 5 from sharing a value. A variation of 0.08
    // spans 0.92 to 1.08.
    const double jitter = 1 + variation * (Hash01(warpUp ? i : j, warpUp ? 0 : 1, seed) - 0.5) * 2;
    return Scale(warpUp ? warp : weft, round * dip * jitter);
}

auto Plain = [](int i, int j) { return (i + j) % 2 == 0; };

// ---- materials ----------------------------------------------------------------------------------------------

Color Denim(double x, double y) {
    const Color indigo{0.2f, 0.33f, 0.62f, 1}, white{0.86f, 0.88f, 0.92f, 1};
    // The warp covers three crossings out of four, and the gap moves one thread sideways per row,
    // which makes the diagonal twill line.
    Color c = Weave(
        x, y, 4, indigo, white, [](int i, int j) { return Mod(i + j, 4) != 0; }, 0.14);
    // Broad worn areas: nothing changes where the noise is below 0.45, and from 0.8 the colour
    // goes half way to its lighter version.
    const double fade = Noise(x, y, 4, 11);
    return Lerp(c, Lighter(c, 0.5f), Smooth(0.45, 0.8, fade) * 0.5);
}

Color Chambray(double x, double y) {
    return Weave(x, y, 4, {0.47f, 0.64f, 0.88f, 1}, {0.93f, 0.95f, 0.98f, 1}, Plain, 0.1);
}

Color Linen(double x, double y) {
    const Color flax{0.88f, 0.8f, 0.66f, 1};
    Color c = Weave(x, y, 4, flax, Lighter(flax, 0.12f), Plain, 0.12);
    // The same thread numbers as in Weave, so each slub follows one thread. Along the thread, 256
    // / 16 = 16 matches the noise period; the factors 3.1 and 2.7 only move each thread to another
    // line of the noise.
    const int i = int(x) / 4, j = int(y) / 4;
    // Slubs: each thread thickens and thins along its length.
    const double slub = PeriodicNoise(y / 16, i * 3.1, 16, 5) * 0.5 + PeriodicNoise(x / 16, j * 2.7, 16, 6) * 0.5;
    // A slub of 0.5 leaves the colour unchanged (0.9 + 0.1).
    return Scale(c, 0.9 + 0.2 * slub);
}

Color Corduroy(double x, double y) {
    const Color camel{0.86f, 0.6f, 0.28f, 1};
    const double u = Frac(x / 8);
    // The power below 1 broadens the crest and narrows the groove: a sine of 0.5 becomes about
    // 0.66. Brightness goes from 0.62 in the groove to 1.04 on the crest.
    const double ridge = 0.62 + 0.42 * std::pow(std::sin(M_PI * u), 0.6);
    const double fibre = 0.94 + 0.08 * Noise(x, y, 64, 3, 2);
    return Scale(camel, ridge * fibre);
}

Color Tweed(double x, double y) {
    const Color yarns[] = {{0.55f, 0.47f, 0.4f, 1},
                           {0.86f, 0.8f, 0.7f, 1},
                           {0.75f, 0.38f, 0.25f, 1},
                           {0.45f, 0.55f, 0.35f, 1},
                           {0.42f, 0.36f, 0.32f, 1}};
    const int i = int(x) / 4, j = int(y) / 4;
    // One yarn per whole thread, chosen by its number; the 0 and 1 keep the warp and weft choices
    // apart. The size 5 must follow the yarn list.
    const Color warp = yarns[Hash(i, 0, 7) % 5], weft = yarns[Hash(j, 1, 7) % 5];
    Color c = Weave(
        x, y, 4, warp, weft, [](int a, int b) { return Mod(a + b, 4) < 2; }, 0.1);
    // Bright flecks in blocks of 2 x 2 pixels: about 1.5% of the 128 x 128 blocks, some 250 per
    // tile.
    if (Hash01(int(x / 2), int(y / 2), 9) > 0.985) c = Lighter(p::Sun, 0.2f);
    return c;
}

Color Velvet(double x, double y) {
    const Color plum{0.5f, 0.22f, 0.66f, 1};
    const double crush = Noise(x, y, 4, 21, 3);
    const double pile = 0.95 + 0.1 * Noise(x, y, 128, 22, 1);
    return Lerp(Scale(plum, 0.7), Lighter(plum, 0.35f), crush) * Color(float(pile), float(pile), float(pile), 1);
}

Color Satin(double x, double y) {
    const Color rose{0.97f, 0.6f, 0.74f, 1};
    // The wave makes one whole turn across the tile and two down it, so it meets itself at the
    // edges; the noise bends the folds. Fractions of a turn here would show as a seam.
    const double sheen = 0.5 + 0.5 * std::sin(kTau * (x + 2 * y) / N + 3 * Noise(x, y, 2, 31, 2));
    const double threads = 0.97 + 0.03 * std::sin(M_PI * Frac(y / 2));
    return Scale(Lerp(Scale(rose, 0.85), Lighter(rose, 0.55f), std::pow(sheen, 3)), threads);
}

Color Canvas(double x, double y) {
    const Color ecru{0.9f, 0.84f, 0.7f, 1};
    return Weave(x, y, 8, ecru, Scale(ecru, 0.95), Plain, 0.08);
}

Color Felt(double x, double y) {
    const Color red{0.88f, 0.3f, 0.3f, 1};
    return Scale(red, 0.85 + 0.2 * Noise(x, y, 64, 41, 3) + 0.05 * Noise(x, y, 8, 42, 2));
}

Color Fleece(double x, double y) {
    // 24 tufts across the tile, each about 10.7 pixels wide. The cell size need not be a whole
    // number of pixels, only the cell count must be whole.
    const Cells c = PeriodicCells(x * 24 / N, y * 24 / N, 24, 51, 0.9);
    // Brightness falls from 1 at the tuft's point to 0.7 at a distance of 0.7 cells; the min holds
    // it there further out.
    const double bump = 1 - 0.3 * std::pow(std::min(1.0, c.f1 / 0.7), 2);
    return Scale(Color{0.98f, 0.94f, 0.86f, 1}, bump * (0.96 + 0.06 * Noise(x, y, 32, 52, 2)));
}

Color Leather(double x, double y) {
    const Color tan{0.68f, 0.42f, 0.24f, 1};
    const Cells c = PeriodicCells(x * 32 / N, y * 32 / N, 32, 61, 0.9);
    // f2 - f1 is 0 where two cells are equally near, so small values trace the cell borders: dark
    // creases that fade out by a difference of 0.18.
    const double crease = Smooth(0.0, 0.18, c.f2 - c.f1);
    return Scale(tan, (0.78 + 0.22 * crease) * (0.9 + 0.2 * Noise(x, y, 4, 62, 3)));
}

Color Herringbone(double x, double y) {
    const Color dark{0.36f, 0.4f, 0.52f, 1}, light{0.78f, 0.8f, 0.86f, 1};
    // Bands of 32 pixels, 8 threads each, lean in turn to either side. The tile holds 8 bands; an
    // even number is needed for the turns to carry on over the seam.
    const bool flip = (int(x) / 32) % 2;
    return Weave(
        x, y, 4, dark, light, [flip](int i, int j) { return Mod(flip ? i - j : i + j, 4) < 2; }, 0.08);
}

Color Seersucker(double x, double y) {
    // Stripes of 16 pixels, 4 whole threads, so that no thread changes colour across its width.
    const bool blue = (int(x) / 16) % 2;
    Color c = Weave(x, y, 4, blue ? Color{0.5f, 0.7f, 0.95f, 1} : Color{0.97f, 0.98f, 1, 1}, {0.96f, 0.97f, 1, 1},
                    Plain, 0.05);
    if (!blue) c = Scale(c, 0.9 + 0.14 * Noise(x, y, 16, 71, 3)); // the puckered stripe
    return c;
}

Color Terry(double x, double y) {
    const Cells c = PeriodicCells(x * 40 / N, y * 40 / N, 40, 81, 1.0);
    // The falling edges make a loop brightest near its point (1.05 within 0.1 cells) and darkest
    // beyond 0.55 cells (0.75).
    const double loop = 0.75 + 0.3 * Smooth(0.55, 0.1, c.f1);
    return Scale(Color{0.45f, 0.82f, 0.8f, 1}, loop * (0.95 + 0.08 * Noise(x, y, 16, 82, 2)));
}

Color Quilted(double x, double y) {
    const Color mint{0.6f, 0.88f, 0.74f, 1};
    // Diagonal coordinates, with seams where u or v is whole. Moving one tile across or down
    // changes each by 4, a whole number, so the diamonds repeat.
    const double u = (x + y) / 64, v = (x - y) / 64;
    const double fu = Frac(u), fv = Frac(v);
    const double puff = std::sin(M_PI * fu) * std::sin(M_PI * fv);
    // `puff` is 0 on the seams and 1 in the middle of a diamond; the square root makes it rise
    // steeply by the seam, like stuffed cloth.
    Color c = Scale(mint, 0.72 + 0.34 * std::sqrt(puff));
    // Stitches along the seams: short dashes.
    const bool onU = std::min(fu, 1 - fu) < 0.035, onV = std::min(fv, 1 - fv) < 0.035;
    // On a u seam the position along it is v, and the other way round. Multiplying by 8 gives
    // eight dashes per diamond side, with thread on 55% of each step.
    if ((onU && Frac(v * 8) < 0.55) || (onV && Frac(u * 8) < 0.55)) c = p::White;
    return c;
}

Color Tulle(double x, double y) {
    const Color base{0.97f, 0.72f, 0.82f, 1};
    const double a = Frac((x + y) / 16), b = Frac((x - y) / 16);
    // Distance to the nearest of the two sets of diagonal threads, as a share of their spacing: 0
    // on a thread, at most 0.5 in the middle of a hole.
    const double line = std::min(std::min(a, 1 - a), std::min(b, 1 - b));
    return Lerp(Lighter(base, 0.75f), Scale(base, 0.92), Smooth(0.05, 0.14, line));
}

Color Waffle(double x, double y) {
    const Color cream{0.97f, 0.9f, 0.72f, 1};
    const double u = Frac(x / 16), v = Frac(y / 16);
    const double edge = std::min({u, 1 - u, v, 1 - v});
    const double wall = Smooth(0.2, 0.08, edge);
    // Walls lit from the top left: the cell's lower right inside is in shade.
    const double light = (u < 0.2 || v < 0.2) ? 1.06 : 0.92;
    // `wall` passes 0.5 where `edge` falls below 0.14, half way between 0.2 and 0.08. In a
    // 16-pixel cell that is the outer two pixels on each side, so neighbouring cells share a wall
    // four pixels wide.
    return Scale(cream, wall > 0.5 ? 1.04 : light * (0.85 + 0.1 * (u + v) / 2));
}

Color Suede(double x, double y) {
    const Color sand{0.82f, 0.62f, 0.44f, 1};
    // Lattice cells 8 pixels wide and 64 high stretch the noise into upright streaks. 256 / 8 = 32
    // and 256 / 64 = 4 match the 32 and the final 4; change them together.
    const double brush = PeriodicFbm(x / 8, y / 64, 32, 91, 3, 4);
    return Scale(sand, 0.84 + 0.28 * brush + 0.04 * Noise(x, y, 128, 92, 1));
}

// Paints the whole tile itself without Wrapped. It repeats only if cellW and cellH divide N.
void Jersey(cairo_t* cr, Color c, double cellW, double cellH) {
    // Rows of V stitches: two leaning loops per stitch, lit at the top.
    cairo_rectangle(cr, 0, 0, N, N);
    // The darker ground shows through as the gaps between loops.
    Fill(cr, Scale(c, 0.7));
    const int cols = int(N / cellW), rows = int(N / cellH);
    // One extra row and column on every side: loops reach past their own cell, so the parts cut
    // off at one edge must be drawn in again at the opposite one.
    for (int r = -1; r <= rows; ++r)
        for (int col = -1; col <= cols; ++col)
            for (int side : {-1, 1}) {
                const double cx = (col + 0.5) * cellW + side * cellW * 0.24, cy = (r + 0.5) * cellH;
                cairo_save(cr);
                cairo_translate(cr, cx, cy);
                cairo_rotate(cr, side * 0.5);
                cairo_scale(cr, cellW * 0.26, cellH * 0.62);
                // The gradient is laid out in the unit circle's space, so it leans and stretches
                // with the loop. For that, the source has to be set while the scale is still in
                // force.
                cairo_pattern_t* g = cairo_pattern_create_linear(0, -1, 0, 1);
                const Color hi = Lighter(c, 0.25f), lo = Scale(c, 0.82);
                cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
                cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
                cairo_new_path(cr);
                cairo_arc(cr, 0, 0, 1, 0, kTau);
                cairo_set_source(cr, g);
                cairo_fill(cr);
                // Cairo holds its own reference to the source; this releases ours, which would
                // otherwise leak once per loop.
                cairo_pattern_destroy(g);
                cairo_restore(cr);
            }
}

void Knit(cairo_t* cr) {
    Jersey(cr, {0.98f, 0.5f, 0.42f, 1}, 16, 16);
}

void CableKnit(cairo_t* cr) {
    const Color wool{0.96f, 0.82f, 0.45f, 1};
    Jersey(cr, wool, 16, 16);
    // Two cables per tile, 64 pixels wide, each a rope of twists every 32 pixels, with purl gutters beside.
    for (double cx : {64.0, 192.0}) {
        cairo_rectangle(cr, cx - 40, 0, 8, N);
        cairo_rectangle(cr, cx + 32, 0, 8, N);
        Fill(cr, Scale(wool, 0.62));
        // Twists start every 32 pixels from -32 to 256 and each spans y - 4 to y + 36, so the ones
        // past the edges fill in what the neighbouring tile would show.
        for (int k = -1; k <= 8; ++k) {
            const double y = k * 32;
            // The strand falling to the left is drawn first and the one falling to the right over
            // it, which gives every crossing the same twist.
            for (int over = 0; over < 2; ++over) {
                const bool down = (over == 1);
                cairo_new_path(cr);
                if (down) {
                    cairo_move_to(cr, cx - 22, y - 4);
                    cairo_curve_to(cr, cx - 8, y + 8, cx + 8, y + 24, cx + 22, y + 36);
                } else {
                    cairo_move_to(cr, cx + 22, y - 4);
                    cairo_curve_to(cr, cx + 8, y + 8, cx - 8, y + 24, cx - 22, y + 36);
                }
                // A wide dark stroke first, then the same curve 16 wide on top: 3 pixels of shadow
                // stay visible on either side.
                Stroke(cr, Scale(wool, 0.62), 22);
                cairo_new_path(cr);
                if (down) {
                    cairo_move_to(cr, cx - 22, y - 4);
                    cairo_curve_to(cr, cx - 8, y + 8, cx + 8, y + 24, cx + 22, y + 36);
                } else {
                    cairo_move_to(cr, cx + 22, y - 4);
                    cairo_curve_to(cr, cx + 8, y + 8, cx - 8, y + 24, cx - 22, y + 36);
                }
                Stroke(cr, over ? Lighter(wool, 0.2f) : Scale(wool, 0.9), 16);
            }
        }
    }
}

// ---- printed textures -----------------------------------------------------------------------------------------

Color TieDye(double x, double y) {
    const double n = Noise(x, y, 3, 101, 4);
    // The rings use the same noise n as the hue, so they follow the colour bands; the second noise
    // roughens them.
    const double ring = 0.5 + 0.5 * std::sin(kTau * (n * 3 + Noise(x, y, 6, 102, 2)));
    return Lerp(Hsv(n * 2.2, 0.5, 1), p::White, 0.2 + 0.35 * ring);
}

Color Camouflage(double x, double y) {
    const Color tones[] = {
        {0.56f, 0.62f, 0.38f, 1}, {0.4f, 0.5f, 0.3f, 1}, {0.72f, 0.66f, 0.46f, 1}, {0.45f, 0.36f, 0.26f, 1}};
    const double a = Noise(x, y, 4, 111, 4), b = Noise(x, y, 4, 112, 4);
    // The order sets which tone lies on top: brown covers the greens and the sand wherever b is
    // high, whatever a is.
    if (b > 0.6) return tones[3];
    if (a > 0.58) return tones[1];
    if (a < 0.42) return tones[2];
    return tones[0];
}

Color Leopard(double x, double y) {
    const Color gold{0.98f, 0.78f, 0.42f, 1}, inner{0.86f, 0.55f, 0.25f, 1}, spot{0.32f, 0.2f, 0.14f, 1};
    const Cells c = PeriodicCells(x * 6 / N, y * 6 / N, 6, 121, 0.7);
    // Shifts the distance by up to 0.1 cells either way for noise between 0 and 1, so the rosettes
    // are not round.
    const double wobble = 0.05 * (Noise(x, y, 16, 122, 2) - 0.5) * 4;
    const double d = c.f1 + wobble;
    if (d < 0.17) return inner;
    // The dark ring lies between 0.17 and 0.27; where the noise is low it falls through to gold,
    // leaving the ring broken.
    if (d < 0.27 && Noise(x, y, 12, 123, 2) > 0.35) return spot;
    return gold;
}

Color Zebra(double x, double y) {
    // Seven whole waves across the tile, as the seam requires; the noise adds the bends. The
    // threshold 0.2 instead of 0 makes the dark stripes a little narrower than the light ones.
    const double s = std::sin(kTau * (x / N * 7) + 7 * Noise(x, y, 3, 131, 3));
    return s > 0.2 ? Color{0.22f, 0.2f, 0.22f, 1} : Color{0.99f, 0.98f, 0.95f, 1};
}

Color Giraffe(double x, double y) {
    const Cells c = PeriodicCells(x * 5 / N, y * 5 / N, 5, 141, 0.75);
    if (c.f2 - c.f1 < 0.09) return {0.99f, 0.93f, 0.78f, 1};
    return Lerp(Color{0.78f, 0.45f, 0.2f, 1}, Color{0.62f, 0.34f, 0.16f, 1}, c.id);
}

Color Cow(double x, double y) {
    // Big patches: cells whose hash picks them, with a radius of their own and a wobbly edge.
    const Cells c = PeriodicCells(x * 3 / N, y * 3 / N, 3, 151, 0.7);
    // A larger id means a larger patch: id 0.5 gives a radius of 0.41 cells, about 35 pixels,
    // before the noise moves the edge.
    const double edge = 0.34 + 0.14 * c.id + 0.5 * (Noise(x, y, 6, 152, 3) - 0.5);
    const bool patch = c.id > 0.3 && c.f1 < edge;
    return patch ? Color{0.28f, 0.24f, 0.24f, 1} : Color{0.99f, 0.98f, 0.96f, 1};
}

Color Marble(double x, double y) {
    const double n = Noise(x, y, 3, 161, 5);
    // The absolute sine touches 0 twice per turn, and only values near 0 become vein, hence thin
    // lines. The turns over the tile are whole: one here, two for the fine veins.
    const double main = std::abs(std::sin(kTau * (x + y) / N + 10 * n));
    const double fine = std::abs(std::sin(kTau * (x - y) / N * 2 + 8 * Noise(x, y, 4, 162, 4)));
    const Color stone{0.98f, 0.96f, 0.97f, 1}, cloud{0.9f, 0.88f, 0.94f, 1}, vein{0.62f, 0.56f, 0.74f, 1};
    Color c = Lerp(cloud, stone, Smooth(0.3, 0.7, n));
    c = Lerp(vein, c, Smooth(0.02, 0.16, main));
    return Lerp(Lighter(vein, 0.3f), c, Smooth(0.0, 0.05, fine));
}

Color Watercolour(double x, double y) {
    const double n = Noise(x, y, 3, 171, 4);
    const Color a{0.7f, 0.86f, 0.98f, 1}, b{0.98f, 0.78f, 0.86f, 1}, c{0.84f, 0.78f, 0.98f, 1};
    // Both halves give exactly b at n = 0.5, so the change of formula leaves no visible line.
    Color col = n < 0.5 ? Lerp(a, b, Smooth(0.3, 0.5, n)) : Lerp(b, c, Smooth(0.5, 0.7, n));
    const double edge = std::abs(std::sin(kTau * n * 4));
    return Scale(col, 0.95 + 0.05 * edge) * Color(1, 1, 1, 1);
}

Color Galaxy(double x, double y) {
    const double n = Noise(x, y, 3, 181, 4);
    Color c = Lerp(Color{0.14f, 0.14f, 0.38f, 1}, Color{0.52f, 0.3f, 0.7f, 1}, Smooth(0.35, 0.75, n));
    c = Lerp(c, Color{0.9f, 0.5f, 0.75f, 1}, Smooth(0.7, 0.9, Noise(x, y, 4, 182, 3)) * 0.5);
    const Cells s = PeriodicCells(x * 16 / N, y * 16 / N, 16, 183, 0.8);
    // Only cells with an id above 0.55 hold a star. A higher id shrinks the scaled distance, so
    // the star grows: its radius is about 2.6 pixels at 0.55 and 3.7 at 1.
    if (s.id > 0.55) c = Lerp(c, p::White, Smooth(0.14, 0.02, s.f1 * (1.2 - s.id * 0.6)));
    return c;
}

Color Ombre(double x, double y) {
    // Goes from 0 at the top to 1 at half height and back to 0, so the bottom edge meets the next
    // tile's top in the same colour.
    const double t = 0.5 - 0.5 * std::cos(kTau * y / N);
    const double w = 0.02 * std::sin(kTau * x / N * 2);
    return Lerp(Color{1, 0.8f, 0.62f, 1}, Color{0.98f, 0.52f, 0.72f, 1}, t + w) * Color(1, 1, 1, 1);
}

Color SnakeScales(double x, double y) {
    const double row = y / 16;
    const int r = int(std::floor(row));
    // Odd rows move half a scale sideways, like bricks. There are 16 rows, an even number, so the
    // alternation continues over the seam.
    const double shift = r % 2 ? 8 : 0;
    const double u = Frac((x + shift) / 16) - 0.5, v = Frac(row);
    const double d = std::hypot(u, (v - 0.1) * 0.8);
    const Color green{0.45f, 0.78f, 0.4f, 1};
    const Color c = Lerp(Lighter(green, 0.35f), Scale(green, 0.7), Smooth(0.2, 0.5, d));
    // The test is true for d above 0.54, so the outline has a hard edge around the shaded scale.
    return Smooth(0.5, 0.58, d) > 0.5 ? Scale(green, 0.55) : c;
}

Color Glitter(double x, double y) {
    const Color gold{0.96f, 0.76f, 0.32f, 1};
    const int cx = int(x) / 4, cy = int(y) / 4;
    Color c = Scale(gold, 0.78 + 0.42 * Hash01(cx, cy, 191));
    // About 3% of the 4 x 4 pixel flakes sparkle, chosen with another seed so that they are
    // independent of the flake's own shade.
    if (Hash01(cx, cy, 192) > 0.97) c = Lighter(gold, 0.85f);
    return c;
}

Color SkyClouds(double x, double y) {
    const double n = Noise(x, y, 4, 201, 5);
    return Lerp(Color{0.5f, 0.78f, 0.97f, 1}, p::White, Smooth(0.5, 0.68, n));
}

Color Crackle(double x, double y) {
    const Cells c = PeriodicCells(x * 8 / N, y * 8 / N, 8, 211, 0.9);
    const Color base = Lerp(Color{1, 0.9f, 0.55f, 1}, Color{1, 0.82f, 0.6f, 1}, c.id);
    return Lerp(Scale(base, 0.7), base, Smooth(0.02, 0.06, c.f2 - c.f1));
}

Color Tiger(double x, double y) {
    const double s = std::sin(kTau * (y / N * 6) + 5 * Noise(x, y, 3, 221, 3) + std::sin(kTau * x / N) * 1.5);
    // The threshold itself varies, so a stripe thins where it rises and swells where it drops.
    const double taper = 0.55 + 0.35 * Noise(x, y, 4, 222, 2);
    return s > taper ? Color{0.25f, 0.18f, 0.15f, 1} : Color{0.98f, 0.6f, 0.22f, 1};
}

Color Dalmatian(double x, double y) {
    const Cells c = PeriodicCells(x * 7 / N, y * 7 / N, 7, 231, 0.8);
    // Radius 0.12 to 0.22 cells; at 256 / 7 pixels a cell, that is about 4 to 8 pixels.
    const double r = 0.12 + 0.1 * c.id;
    return c.f1 < r ? Color{0.2f, 0.18f, 0.2f, 1} : Color{0.99f, 0.99f, 0.97f, 1};
}

void Splatter(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, N, N);
    Fill(cr, {1, 0.99f, 0.96f, 1});
    // A fixed seed draws the same picture on every run. The order of the calls matters too: one
    // more or one fewer changes everything drawn after it.
    Rng rng(241);
    for (int k = 0; k < 16; ++k) {
        // One blot in each square of a 4 x 4 grid, placed at random inside it, which spreads them
        // evenly. The count 16 and both 4s belong together.
        const double x = (k % 4 + rng.Uniform(0.15, 0.85)) * N / 4, y = (k / 4 + rng.Uniform(0.15, 0.85)) * N / 4;
        const double r = rng.Uniform(10, 20);
        const Color c = p::Cycle[rng.Int(0, 11)];
        // The drops are fixed before Wrapped is called, so the lambda makes no random choices and
        // draws the same shape however often it runs.
        std::vector<std::tuple<double, double, double>> drops;
        for (int d = 0; d < 5; ++d) {
            const double a = rng.Uniform(0, kTau), dist = r * rng.Uniform(1.2, 2.2);
            drops.push_back({x + dist * std::cos(a), y + dist * std::sin(a), r * rng.Uniform(0.15, 0.35)});
        }
        Wrapped(cr, N, N, [&] {
            FlowerPath(cr, x, y, r, 7, 0.25, r);
            for (auto [dx, dy, dr] : drops)
                CirclePath(cr, dx, dy, dr);
            Fill(cr, c);
        });
    }
}

void Terrazzo(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, N, N);
    Fill(cr, {0.98f, 0.95f, 0.9f, 1});
    Rng rng(251);
    const Color chips[] = {p::Coral, p::Teal, p::Sun, p::Pink, p::Sky, {0.55f, 0.5f, 0.5f, 1}};
    for (int k = 0; k < 49; ++k) {
        const double x = (k % 7 + rng.Uniform(0.1, 0.9)) * N / 7, y = (k / 7 + rng.Uniform(0.1, 0.9)) * N / 7;
        const double r = rng.Uniform(4, 11), turn = rng.Uniform(0, kTau);
        const int corners = rng.Int(3, 5);
        std::vector<double> xy;
        for (int i = 0; i < corners; ++i) {
            // Corners are spread evenly and moved by at most 0.3 radians. Even with five corners,
            // 1.26 apart, they stay in order, so the outline cannot cross itself.
            const double a = turn + kTau * i / corners + rng.Uniform(-0.3, 0.3), rr = r * rng.Uniform(0.7, 1.2);
            xy.push_back(x + rr * std::cos(a));
            xy.push_back(y + rr * std::sin(a));
        }
        const Color c = chips[rng.Int(0, 5)];
        Wrapped(cr, N, N, [&] {
            PolygonPath(cr, xy);
            Fill(cr, c);
        });
    }
}

void Bubbles(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, N, N);
    Fill(cr, {0.55f, 0.86f, 0.9f, 1});
    Rng rng(261);
    for (int k = 0; k < 25; ++k) {
        const double x = (k % 5 + rng.Uniform(0.2, 0.8)) * N / 5, y = (k / 5 + rng.Uniform(0.2, 0.8)) * N / 5;
        const double r = rng.Uniform(8, 20);
        Wrapped(cr, N, N, [&] {
            cairo_new_path(cr);
            CirclePath(cr, x, y, r);
            // The final `true` keeps the path, which the rim's stroke then uses.
            Fill(cr, p::White.WithAlpha(0.25f), true);
            Stroke(cr, p::White.WithAlpha(0.9f), 2.5);
            // The highlight needs an empty path: cairo_arc would join an existing current point to
            // the arc with a straight line. Its angles lie in the upper left, as y points down.
            cairo_new_path(cr);
            cairo_arc(cr, x, y, r * 0.65, M_PI * 1.1, M_PI * 1.45);
            Stroke(cr, p::White, 3);
        });
    }
}

void Sprinkles(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, N, N);
    Fill(cr, {0.99f, 0.8f, 0.86f, 1});
    Rng rng(271);
    const Color colours[] = {p::Red, p::Sun, p::Sky, p::Lime, p::Violet, p::White, p::Orange};
    for (int k = 0; k < 64; ++k) {
        const double x = (k % 8 + rng.Uniform(0.15, 0.85)) * N / 8, y = (k / 8 + rng.Uniform(0.15, 0.85)) * N / 8;
        // Half a turn covers every direction of a line without a head. `len` is the half length,
        // so a sprinkle measures 14 pixels between its end points.
        const double a = rng.Uniform(0, M_PI), len = 7;
        // The bounds must match the colour list above; likewise for the chips in Terrazzo.
        const Color c = colours[rng.Int(0, 6)];
        Wrapped(cr, N, N, [&] {
            Line(cr, x - len * std::cos(a), y - len * std::sin(a), x + len * std::cos(a), y + len * std::sin(a), c, 5);
        });
    }
}

// One way of making a tile: `pixel` for a colour per pixel, or `draw` for cairo shapes. Each entry
// must set one of them; drawn designs pass nullptr for `pixel`.
struct ClothDesign {
    const char* name;
    Color (*pixel)(double, double) = nullptr;
    void (*draw)(cairo_t*) = nullptr;
};

// `pixel` wins if both are set; `draw` is called without a test, so it must be set when `pixel` is
// null.
eng::Image MakeTile(const ClothDesign& d) {
    if (d.pixel) return PixelTile(N, N, d.pixel);
    return Render(N, N, [&](cairo_t* cr) { d.draw(cr); });
}

// The position in the list is the design's index. Add new cloths at the end: inserting or
// reordering gives existing indices another cloth. The list is built once, on the first call.
const std::vector<ClothDesign>& Materials() {
    static const std::vector<ClothDesign> designs = {
        {"denim", Denim},
        {"linen", Linen},
        {"knit", nullptr, Knit},
        {"corduroy", Corduroy},
        {"tweed", Tweed},
        {"velvet", Velvet},
        {"satin", Satin},
        {"chambray", Chambray},
        {"cable knit", nullptr, CableKnit},
        {"canvas", Canvas},
        {"felt", Felt},
        {"fleece", Fleece},
        {"leather", Leather},
        {"herringbone", Herringbone},
        {"seersucker", Seersucker},
        {"terry", Terry},
        {"quilted", Quilted},
        {"tulle", Tulle},
        {"waffle", Waffle},
        {"suede", Suede},
    };
    return designs;
}

// Indexed by position like Materials, with the same need to keep the order.
const std::vector<ClothDesign>& Textures() {
    static const std::vector<ClothDesign> designs = {
        {"tie-dye", TieDye},
        {"camouflage", Camouflage},
        {"leopard", Leopard},
        {"zebra", Zebra},
        {"giraffe", Giraffe},
        {"cow", Cow},
        {"marble", Marble},
        {"watercolour", Watercolour},
        {"galaxy", Galaxy},
        {"ombre", Ombre},
        {"splatter", nullptr, Splatter},
        {"terrazzo", nullptr, Terrazzo},
        {"snake", SnakeScales},
        {"glitter", Glitter},
        {"bubbles", nullptr, Bubbles},
        {"sky", SkyClouds},
        {"crackle", Crackle},
        {"tiger", Tiger},
        {"dalmatian", Dalmatian},
        {"sprinkles", nullptr, Sprinkles},
    };
    return designs;
}

// Indexed by position as well; the order here decides which colour an index stands for.
const std::vector<Color>& Colours() {
    static const std::vector<Color> colours = {
        p::Red,
        p::Orange,
        p::Sun,
        p::Lime,
        p::Green,
        p::Teal,
        p::Sky,
        p::Blue,
        p::Violet,
        p::Pink,
        p::Rose,
        p::Coral,
        p::White,
        {0.26f, 0.25f, 0.28f, 1} /* black */,
        {0.62f, 0.62f, 0.66f, 1} /* grey */,
        p::Brown,
        {0.98f, 0.93f, 0.78f, 1} /* cream */,
        {0.2f, 0.27f, 0.52f, 1} /* navy */,
        {0.62f, 0.9f, 0.78f, 1} /* mint */,
        {0.8f, 0.72f, 0.96f, 1} /* lavender */,
        {1.0f, 0.78f, 0.64f, 1} /* peach */,
        {1.0f, 0.95f, 0.55f, 1} /* lemon */,
        {0.66f, 0.2f, 0.3f, 1} /* cherry */,
        {0.78f, 0.7f, 0.5f, 1} /* khaki */,
    };
    return colours;
}

} // namespace

// Counted from the list, so a new entry raises the limit that WriteFabric checks the catalogue
// against.
int ColourDesigns() {
    return int(Colours().size());
}
int MaterialDesigns() {
    return int(Materials().size());
}
int TextureDesigns() {
    return int(Textures().size());
}

// `at` throws std::out_of_range for an index past the end, and for a negative one too, since that
// converts to a huge size_t. The two tile functions below behave alike.
Color ClothColour(int index) {
    return Colours().at(size_t(index));
}
eng::Image MaterialTile(int index) {
    return MakeTile(Materials().at(size_t(index)));
}
eng::Image TextureTile(int index) {
    return MakeTile(Textures().at(size_t(index)));
}

} // namespace content::items
