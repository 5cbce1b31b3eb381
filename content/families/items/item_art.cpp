/*
 * Draws item pictures and thumbnails with cairo and writes them out as PNG data in bundles. The
 * path functions append an outline to the context without clearing what is there, and Paint, Fill
 * or Stroke then colours it. Render and RenderOpaque run a drawing callback on a fresh surface and
 * turn the result into an image with its rows from the bottom, while SurfaceOf goes the other way
 * so that finished images can be drawn again. WriteKinds draws and encodes on several threads,
 * then writes from the calling thread alone, so the order of the output does not depend on which
 * job ends first.
 */
#include "content/families/items/item_art.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "content/core/bundle_writer.h"
#include "content/core/content_writer.h"
#include "content/families/catalogue/game_catalogue.h"
#include "engine/render/png_codec.h"

namespace content::items {

namespace p = palette;

// Alpha is mixed like the colour channels and t is not clamped, so a t outside 0..1 runs past the
// two ends. A channel going from 0.2 to 0.6 gives 0.3 at t = 0.25.
eng::Color Mix(eng::Color a, eng::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void SetColor(cairo_t* cr, eng::Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// ---- random and noise ----------------------------------------------------------------------------------------

uint64_t Rng::Next() {
    // splitmix64: small, fast and the same everywhere.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    // Each of these steps can be undone, so different states give different outputs.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits fit a double exactly, and dividing them by 2^53 (9007199254740992) gives a
// fraction from 0 up to but not including 1.
double Rng::Uniform(double lo, double hi) {
    return lo + (hi - lo) * double(Next() >> 11) * (1.0 / 9007199254740992.0);
}

// Both ends are included: Int(2, 5) takes a remainder by 4, so 0..3 becomes 2..5. hi must not be
// below lo, as hi = lo - 1 would divide by zero. A draw is used up even when lo equals hi.
int Rng::Int(int lo, int hi) {
    return lo + int(Next() % uint64_t(hi - lo + 1));
}

namespace {

/// The gradient at a lattice point (wrapped by the period), a unit vector from a hash.
ITEM_ART_UNCHECKED void Gradient(int x, int y, int periodX, int periodY, uint32_t seed, double& gx, double& gy) {
    // The remainder of a negative number is negative in C++, hence the second step: with a period
    // of 8, -1 gives -1, then 7. Column -1 and column 7 so share a gradient, which is what makes
    // the noise tile.
    x = ((x % periodX) + periodX) % periodX;
    y = ((y % periodY) + periodY) % periodY;
    // Each input has its own multiplier, so the points (1, 2) and (2, 1) start from different
    // hashes. The rounds below carry every input into the top bits, which are the ones used.
    uint32_t h = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    // Sixteen directions round the circle.
    static constexpr double kGradients[16][2] = {{1, 0},  {0.9239, 0.3827},   {0.7071, 0.7071},   {0.3827, 0.9239},
                                                 {0, 1},  {-0.3827, 0.9239},  {-0.7071, 0.7071},  {-0.9239, 0.3827},
                                                 {-1, 0}, {-0.9239, -0.3827}, {-0.7071, -0.7071}, {-0.3827, -0.9239},
                                                 {0, -1}, {0.3827, -0.9239},  {0.7071, -0.7071},  {0.9239, -0.3827}};
    // The top four bits give an index of 0..15, which always fits the table.
    gx = kGradients[h >> 28][0], gy = kGradients[h >> 28][1];
}

// Rises from 0 at t = 0 through 0.5 at the middle to 1 at t = 1. Its first and second derivatives
// are zero at both ends, so neighbouring noise cells meet without a visible crease.
double Fade(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

// Gradient noise: each corner of the cell gives the dot product of its gradient and the offset
// from that corner, and the four are blended by the faded position. The result repeats after
// `period` cells across and `periodY` down; a periodY of zero or less means the same as period.
// period must be positive, because Gradient takes remainders by it.
ITEM_ART_UNCHECKED double PeriodicNoise(double x, double y, int period, uint32_t seed, int periodY) {
    if (periodY <= 0) periodY = period;
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    const double u = x - fx, v = y - fy;
    double n[4];
    for (int k = 0; k < 4; ++k) {
        // The low bit of k is the x step and the high bit the y step, so n holds (0,0), (1,0),
        // (0,1), (1,1). The blend below relies on this order.
        const int dx = k & 1, dy = k >> 1;
        double gx, gy;
        Gradient(ix + dx, iy + dy, period, periodY, seed, gx, gy);
        n[k] = gx * (u - dx) + gy * (v - dy);
    }
    const double tx = Fade(u), ty = Fade(v);
    const double value = (n[0] + (n[1] - n[0]) * tx) * (1 - ty) + (n[2] + (n[3] - n[2]) * tx) * ty;
    // At lattice points the value is 0, so the noise is exactly 0.5 there. If all four gradients
    // face the middle of a cell the value reaches about 0.707, which would give 1.03, and the
    // clamp brings it back to 1.
    return std::clamp(0.5 + value * 0.75, 0.0, 1.0);
}

// Adds layers of noise, each twice as fine and half as strong as the one before, and divides by
// the total weight to stay in 0..1. Three octaves weigh 1 + 0.5 + 0.25 = 1.75. At least one octave
// is needed, or the division is 0 / 0.
ITEM_ART_UNCHECKED double PeriodicFbm(double x, double y, int period, uint32_t seed, int octaves, int periodY) {
    if (periodY <= 0) periodY = period;
    double sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        // Another seed for each octave keeps the layers from using the same gradients.
        sum += PeriodicNoise(x, y, period, seed + uint32_t(o) * 101u, periodY) * weight;
        total += weight;
        // The periods must double along with the coordinates: a step of one period in x is then a
        // step of one doubled period in the next octave, so the sum still tiles.
        x *= 2, y *= 2, period *= 2, periodY *= 2, weight *= 0.5;
    }
    return sum / total;
}

// ---- paths -----------------------------------------------------------------------------------------------------

void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius stops at half the shorter side, so the corner arcs cannot overlap: a 40 x 20 box
    // with r = 15 gets 10 and becomes a pill.
    r = std::min({r, w / 2, h / 2});
    // Dropping the current point stops cairo from drawing a line from an earlier shape to the
    // first arc. The straight sides need no calls, since cairo joins each arc to the next with a
    // line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_new_sub_path(cr);
    // The scale is in force only while the arc is added. The path survives the restore, and a
    // later stroke then has an even width instead of a stretched one. Neither radius may be zero,
    // as cairo rejects a scale that cannot be inverted.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
}

void CirclePath(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double r, double inner, int points, double rotation, double round) {
    // Corners are rounded by cutting each one and bending the cut with a curve through the corner.
    std::vector<std::pair<double, double>> pts;
    // Corners alternate between the outer and the inner radius: five points make ten corners, 36
    // degrees apart. The first tip points along `rotation`, so -M_PI / 2 puts it at the top, with
    // y running down.
    for (int i = 0; i < points * 2; ++i) {
        const double a = rotation + i * M_PI / points;
        const double rr = i % 2 ? r * inner : r;
        pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    const int n = int(pts.size());
    auto lerp = [](std::pair<double, double> a, std::pair<double, double> b, double t) {
        return std::pair<double, double>{a.first + (b.first - a.first) * t, a.second + (b.second - a.second) * t};
    };
    cairo_new_sub_path(cr);
    for (int i = 0; i < n; ++i) {
        auto prev = pts[size_t((i + n - 1) % n)], cur = pts[size_t(i)], next = pts[size_t((i + 1) % n)];
        // The cut takes up to half of each edge. With round = 1 the cuts from both ends meet in
        // the middle of the edge, above 1 they would cross, and with 0 both points fall on the
        // corner and it stays sharp.
        auto a = lerp(cur, prev, round * 0.5), b = lerp(cur, next, round * 0.5);
        if (i == 0)
            cairo_move_to(cr, a.first, a.second);
        else
            cairo_line_to(cr, a.first, a.second);
        // With both control points on the corner, the curve leaves and arrives along the two
        // edges, so there is no kink where it joins them.
        cairo_curve_to(cr, cur.first, cur.second, cur.first, cur.second, b.first, b.second);
    }
    cairo_close_path(cr);
}

void HeartPath(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_new_sub_path(cr);
    // Starts at the bottom tip, goes up the left side to the notch and comes down the right side
    // mirrored. The sides reach cx - s and cx + s, so `size` is the full width.
    cairo_move_to(cr, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 0.35, cy + s * 0.6, cx - s * 1.0, cy + s * 0.2, cx - s * 1.0, cy - s * 0.3);
    cairo_curve_to(cr, cx - s * 1.0, cy - s * 0.8, cx - s * 0.45, cy - s * 1.0, cx, cy - s * 0.55);
    cairo_curve_to(cr, cx + s * 0.45, cy - s * 1.0, cx + s * 1.0, cy - s * 0.8, cx + s * 1.0, cy - s * 0.3);
    cairo_curve_to(cr, cx + s * 1.0, cy + s * 0.2, cx + s * 0.35, cy + s * 0.6, cx, cy + s * 0.95);
    cairo_close_path(cr);
}

void FlowerPath(cairo_t* cr, double cx, double cy, double r, int petals, double depth, double rotation) {
    // Each petal is an arc bulging outward between two gap points on an inner circle.
    const double inner = r * (1 - depth);
    cairo_new_sub_path(cr);
    for (int i = 0; i < petals; ++i) {
        const double a0 = rotation + 2 * M_PI * i / petals, a1 = rotation + 2 * M_PI * (i + 1) / petals;
        const double am = (a0 + a1) / 2;
        const double x0 = cx + inner * std::cos(a0), y0 = cy + inner * std::sin(a0);
        const double x1 = cx + inner * std::cos(a1), y1 = cy + inner * std::sin(a1);
        // A curve does not reach its control points, so they lie beyond r to bring the petal tips
        // near it: with 5 petals and a depth of 0.3, the tip comes to about 0.95 r.
        const double k = r * 1.25;
        if (i == 0) cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, cx + k * std::cos(am - (a1 - a0) * 0.42), cy + k * std::sin(am - (a1 - a0) * 0.42),
                       cx + k * std::cos(am + (a1 - a0) * 0.42), cy + k * std::sin(am + (a1 - a0) * 0.42), x1, y1);
    }
    cairo_close_path(cr);
}

// Closed Catmull-Rom spline through all the points, each span written as a cubic curve. The list
// needs at least one x, y pair, because P takes remainders by n.
void SmoothPath(cairo_t* cr, const std::vector<double>& xy) {
    const int n = int(xy.size() / 2);
    auto P = [&](int i) {
        i = ((i % n) + n) % n;
        return std::pair<double, double>{xy[size_t(2 * i)], xy[size_t(2 * i + 1)]};
    };
    cairo_new_sub_path(cr);
    auto [x0, y0] = P(0);
    cairo_move_to(cr, x0, y0);
    for (int i = 0; i < n; ++i) {
        auto [ax, ay] = P(i - 1);
        auto [bx, by] = P(i);
        auto [qx, qy] = P(i + 1);
        auto [dx, dy] = P(i + 2);
        // The tangent at a point follows the line between its two neighbours, and a sixth of that
        // line gives the control point. For points at 0, 6, 12 and 18 on a line, the span from 6
        // to 12 gets controls at 8 and 10, its thirds.
        cairo_curve_to(cr, bx + (qx - ax) / 6, by + (qy - ay) / 6, qx - (dx - bx) / 6, qy - (dy - by) / 6, qx, qy);
    }
    cairo_close_path(cr);
}

void PolygonPath(cairo_t* cr, const std::vector<double>& xy) {
    cairo_new_sub_path(cr);
    // Testing i + 1 ignores an odd value left at the end and handles an empty list without
    // wrapping below zero.
    for (size_t i = 0; i + 1 < xy.size(); i += 2)
        i == 0 ? cairo_move_to(cr, xy[i], xy[i + 1]) : cairo_line_to(cr, xy[i], xy[i + 1]);
    cairo_close_path(cr);
}

void CrescentPath(cairo_t* cr, double cx, double cy, double r, double dx, double dy, double r2) {
    const double d = std::hypot(dx, dy);
    // Distance from the first centre to the line through the two crossing points, measured towards
    // the second centre. With r = 10, r2 = 8 and d = 6 it is (100 - 64 + 36) / 12 = 6. The centres
    // must differ, as d is a divisor.
    const double a = (r * r - r2 * r2 + d * d) / (2 * d);
    // Half the angle that the second disc cuts from the first: for 6 / 10 it is about 53 degrees.
    // The clamp keeps acos in its domain, and so free of NaN, when the circles do not cross.
    const double alpha = std::acos(std::clamp(a / r, -1.0, 1.0));
    const double base = std::atan2(dy, dx);
    // Goes the long way round, past the side facing the second disc: in the example from 53 to 307
    // degrees.
    const double start = base + alpha, end = base + 2 * M_PI - alpha;
    // The outer arc, away from the second disc, then back along the second disc's edge inside the first.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, start, end);
    const double ex = cx + r * std::cos(end) - (cx + dx), ey = cy + r * std::sin(end) - (cy + dy);
    const double sx = cx + r * std::cos(start) - (cx + dx), sy = cy + r * std::sin(start) - (cy + dy);
    const double phiE = std::atan2(ey, ex), phiS = std::atan2(sy, sx);
    // Adding two full turns keeps the argument of fmod positive, so both angles land in 0 to one
    // turn.
    const double sweep = std::fmod(phiS - phiE + 4 * M_PI, 2 * M_PI);
    // The edge wanted is the one facing the first centre. If that direction comes up before phiS
    // when turning forward from phiE, the arc goes forward, otherwise backward. In the example
    // sweep is 180 and toward 270 degrees, so it goes backward.
    const double toward = std::fmod(base + M_PI - phiE + 4 * M_PI, 2 * M_PI);
    if (toward < sweep)
        cairo_arc(cr, cx + dx, cy + dy, r2, phiE, phiE + sweep);
    else
        cairo_arc_negative(cr, cx + dx, cy + dy, r2, phiE, phiS);
    cairo_close_path(cr);
}

void RoundedPolygonPath(cairo_t* cr, const std::vector<double>& xy, double r) {
    const int n = int(xy.size() / 2);
    auto P = [&](int i) {
        i = ((i % n) + n) % n;
        return std::pair<double, double>{xy[size_t(2 * i)], xy[size_t(2 * i + 1)]};
    };
    cairo_new_sub_path(cr);
    for (int i = 0; i < n; ++i) {
        auto [px, py] = P(i - 1);
        auto [cx, cy] = P(i);
        auto [nx, ny] = P(i + 1);
        const double lp = std::hypot(px - cx, py - cy), ln = std::hypot(nx - cx, ny - cy);
        // `r` is the length cut from the edges at each corner, held to half of either edge so that
        // neighbouring cuts never overlap: r = 10 between edges of 12 and 30 gives 6. Points next
        // to each other must differ, since the edge lengths are divisors below.
        const double d = std::min({r, lp / 2, ln / 2});
        const double ax = cx + (px - cx) * d / lp, ay = cy + (py - cy) * d / lp;
        const double bx = cx + (nx - cx) * d / ln, by = cy + (ny - cy) * d / ln;
        i == 0 ? cairo_move_to(cr, ax, ay) : cairo_line_to(cr, ax, ay);
        // This is a quadratic curve with its control point on the corner, written as a cubic: each
        // control point lies two thirds of the way from its end to the corner.
        cairo_curve_to(cr, (ax + 2 * cx) / 3, (ay + 2 * cy) / 3, (bx + 2 * cx) / 3, (by + 2 * cy) / 3, bx, by);
    }
    cairo_close_path(cr);
}

void PinkedRectPath(cairo_t* cr, double x, double y, double w, double h, double tooth) {
    // A whole number of teeth is fitted to each side, at least two, and the tooth width is
    // adjusted to match: 100 wide with tooth = 6 gives 8.33, so 8 teeth of 12.5. The notches go
    // inward, so the outline never leaves the rectangle.
    const int nx = std::max(2, int(std::lround(w / (tooth * 2)))), ny = std::max(2, int(std::lround(h / (tooth * 2))));
    const double sx = w / nx, sy = h / ny;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y);
    for (int i = 0; i < nx; ++i) {
        cairo_line_to(cr, x + sx * (i + 0.5), y + tooth * 0.8);
        cairo_line_to(cr, x + sx * (i + 1), y);
    }
    for (int i = 0; i < ny; ++i) {
        cairo_line_to(cr, x + w - tooth * 0.8, y + sy * (i + 0.5));
        cairo_line_to(cr, x + w, y + sy * (i + 1));
    }
    // The last two sides count down so that the outline keeps going round the same way and ends at
    // its start.
    for (int i = nx - 1; i >= 0; --i) {
        cairo_line_to(cr, x + sx * (i + 0.5), y + h - tooth * 0.8);
        cairo_line_to(cr, x + sx * i, y + h);
    }
    for (int i = ny - 1; i >= 0; --i) {
        cairo_line_to(cr, x + tooth * 0.8, y + sy * (i + 0.5));
        cairo_line_to(cr, x, y + sy * i);
    }
    cairo_close_path(cr);
}

// ---- the house look ---------------------------------------------------------------------------------------------

void Paint(cairo_t* cr, eng::Color fill, const Look& look) {
    // Clipping uses up the path and the gloss replaces it, so a copy is kept for the outline at
    // the end.
    cairo_path_t* path = cairo_copy_path(cr);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    const double w = x1 - x0, h = y1 - y0;
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    // The clip holds the shade and gloss inside the shape. It must be undone before the outline is
    // drawn, or the outer half of that line would be cut off.
    cairo_save(cr);
    cairo_clip(cr);
    if (look.shade && h > 0) {
        // The shade fades in between 52% and 78% of the height and stays full below that. Both
        // stops have the same colour, so only the opacity changes along the way.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y0 + h * 0.52, 0, y0 + h * 0.78);
        const eng::Color s = p::Shade(fill);
        cairo_pattern_add_color_stop_rgba(g, 0, s.r, s.g, s.b, 0);
        cairo_pattern_add_color_stop_rgba(g, 1, s.r, s.g, s.b, fill.a);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    }
    if (look.highlight && w > 0 && h > 0) {
        cairo_new_path(cr);
        EllipsePath(cr, x0 + w * 0.32, y0 + h * 0.24, w * 0.16, h * 0.08);
        SetColor(cr, p::Highlight(fill).WithAlpha(0.7f * fill.a));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    // Without an outline the path put back above is dropped, so it cannot run into the next shape.
    if (look.outline > 0)
        Stroke(cr, look.outlineColor, look.outline);
    else
        cairo_new_path(cr);
    cairo_path_destroy(path);
}

// `preserve` keeps the path for a stroke, clip or second fill of the same shape.
void Fill(cairo_t* cr, eng::Color fill, bool preserve) {
    SetColor(cr, fill);
    preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
}

// The width is in the units of the current transform, so under a scaled context the line scales
// with the drawing.
void Stroke(cairo_t* cr, eng::Color c, double width, bool preserve) {
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    preserve ? cairo_stroke_preserve(cr) : cairo_stroke(cr);
}

void OutlinedStroke(cairo_t* cr, eng::Color c, double width, double outline) {
    Stroke(cr, p::Outline, width + 2 * outline, true);
    Stroke(cr, c, width);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, eng::Color c, double width) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    Stroke(cr, c, width);
}

void WithShadow(cairo_t* cr, double dy, const std::function<void()>& draw) {
    // The drawing is gathered into one layer first, so the shadow follows its joint outline and
    // its parts cast none on each other.
    cairo_push_group(cr);
    draw();
    cairo_pattern_t* group = cairo_pop_group(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        // The copies lie at 1, 1.5 and 2 times dy, which softens the lower edge. Where all three
        // overlap, the opacity adds up to 1 - 0.92^3, about 22%.
        cairo_translate(cr, 0, dy * (1 + 0.5 * i));
        cairo_set_source_rgba(cr, 0.2, 0.12, 0.08, 0.08);
        // The mask uses only the layer's alpha, so the shadow has one colour whatever was drawn.
        cairo_mask(cr, group);
        cairo_restore(cr);
    }
    cairo_set_source(cr, group);
    cairo_paint(cr);
    cairo_pattern_destroy(group);
}

// Draws nine copies, one tile apart, so a shape that crosses an edge comes back in on the opposite
// side and the tile repeats without a seam. The callback runs nine times and must draw the same
// thing each time; random values have to be picked before the call, not inside it.
void Wrapped(cairo_t* cr, double w, double h, const std::function<void()>& draw) {
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            cairo_save(cr);
            cairo_translate(cr, i * w, j * h);
            draw();
            cairo_restore(cr);
        }
}

void CuteFace(cairo_t* cr, double cx, double cy, double r, bool cheeks) {
    const double eyeDx = r * 0.34, eyeY = cy - r * 0.1;
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        EllipsePath(cr, cx + side * eyeDx, eyeY, r * 0.1, r * 0.13);
        Fill(cr, p::Outline);
        // The glint is moved the same way on both eyes instead of mirrored, so the light seems to
        // come from one side.
        CirclePath(cr, cx + side * eyeDx + r * 0.035, eyeY - r * 0.05, r * 0.04);
        Fill(cr, p::White);
        if (cheeks) {
            EllipsePath(cr, cx + side * r * 0.56, cy + r * 0.18, r * 0.13, r * 0.08);
            Fill(cr, p::Pink.WithAlpha(0.75f));
        }
    }
    cairo_new_path(cr);
    // With y running down, angles from 0.2 to 0.8 of pi are the lower part of the circle, which
    // makes the mouth a smile.
    cairo_arc(cr, cx, cy + r * 0.08, r * 0.24, M_PI * 0.2, M_PI * 0.8);
    // The floor of 1.5 applies to faces with r below 18.75 and keeps the mouth from getting too
    // thin.
    Stroke(cr, p::Outline, std::max(1.5, r * 0.08));
}

// Each loop starts and ends at the centre and reaches w to its side, so the bow is 2 * w wide. The
// loops are painted one at a time, so each gets its own shade, gloss and outline. The knot is left
// to the caller.
void BowLoops(cairo_t* cr, double cx, double cy, double w, eng::Color fill, const Look& look) {
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_curve_to(cr, cx + side * w / 3, cy - w * 16 / 30, cx + side * w, cy - w * 14 / 30, cx + side * w, cy);
        cairo_curve_to(cr, cx + side * w, cy + w * 14 / 30, cx + side * w / 3, cy + w * 16 / 30, cx, cy);
        cairo_close_path(cr);
        Paint(cr, fill, look);
    }
}

void Badge(cairo_t* cr, double cx, double cy, double r, eng::Color fill) {
    cairo_new_path(cr);
    CirclePath(cr, cx, cy, r);
    // The outline is 7% of the radius but at least 3, a floor that holds up to a radius of about
    // 43.
    Paint(cr, fill, {.outline = std::max(3.0, r * 0.07), .shade = true, .highlight = false});
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.86, 0, 2 * M_PI);
    Stroke(cr, p::White.WithAlpha(0.45f), std::max(2.0, r * 0.05));
}

// ---- pictures ---------------------------------------------------------------------------------------------------

namespace {

/// Runs `draw` on a fresh transparent w x h surface with the house's line settings; returns the surface.
cairo_surface_t* DrawSurface(int w, int h, const std::function<void(cairo_t*)>& draw) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    draw(cr);
    cairo_destroy(cr);
    // Cairo may hold back drawing, so it must be flushed before the callers read the pixels
    // directly. They also own the surface and must destroy it.
    cairo_surface_flush(surface);
    return surface;
}

} // namespace

ITEM_ART_UNCHECKED eng::Image Render(int w, int h, const std::function<void(cairo_t*)>& draw) {
    cairo_surface_t* surface = DrawSurface(w, h, draw);
    // Premultiplied ARGB (native order, rows from the top) to straight RGBA rows from the bottom; most pixels
    // are fully opaque or fully clear, which need no division.
    eng::Image image(w, h, eng::PixelFormat::RGBA32);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        // Rows are found by the stride, since cairo may make them longer than w pixels.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        uint8_t* out = image.Row(h - 1 - y);
        for (int x = 0; x < w; ++x, out += 4) {
            const uint32_t px = row[x], a = px >> 24;
            if (a == 0) continue; // the image starts all zero
            uint32_t r = (px >> 16) & 0xff, g = (px >> 8) & 0xff, b = px & 0xff;
            if (a != 255) {
                // Half of a is added to round to the nearest value: a stored 64 at alpha 128 gives
                // (16320 + 64) / 128 = 128. A premultiplied channel is never above its alpha, so
                // the result stays within 255.
                r = (r * 255 + a / 2) / a, g = (g * 255 + a / 2) / a, b = (b * 255 + a / 2) / a;
            }
            out[0] = uint8_t(r), out[1] = uint8_t(g), out[2] = uint8_t(b), out[3] = uint8_t(a);
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

// The alpha is dropped and not divided out, so a pixel that is not fully covered comes out as if
// laid over black. The callback should therefore paint the whole area first, as the sheets below
// do.
ITEM_ART_UNCHECKED eng::Image RenderOpaque(int w, int h, const std::function<void(cairo_t*)>& draw) {
    cairo_surface_t* surface = DrawSurface(w, h, draw);
    eng::Image image(w, h, eng::PixelFormat::RGB24);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        uint8_t* out = image.Row(h - 1 - y);
        for (int x = 0; x < w; ++x, out += 3) {
            const uint32_t px = row[x];
            out[0] = uint8_t(px >> 16), out[1] = uint8_t(px >> 8), out[2] = uint8_t(px);
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

eng::Image RenderFit(int w, int h, double designW, double designH, const std::function<void(cairo_t*)>& draw) {
    return Render(w, h, [&](cairo_t* cr) {
        // One scale for both directions keeps the proportions, and the spare room is split evenly.
        // A 200 x 100 design in 256 x 256 is scaled by min(1.28, 2.56) = 1.28 and moved down by
        // 64.
        const double s = std::min(w / designW, h / designH);
        cairo_translate(cr, (w - designW * s) / 2, (h - designH * s) / 2);
        cairo_scale(cr, s, s);
        draw(cr);
    });
}

// The reverse of Render: flips the rows back and multiplies the colours by alpha, as cairo
// expects. Images that are not RGBA32 are read as three bytes a pixel and made opaque. The caller
// must destroy the surface.
ITEM_ART_UNCHECKED cairo_surface_t* SurfaceOf(const eng::Image& image) {
    const int w = image.width(), h = image.height();
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_flush(s);
    uint8_t* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const bool rgba = image.format() == eng::PixelFormat::RGBA32;
    const int bpp = rgba ? 4 : 3;
    for (int y = 0; y < h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        const uint8_t* src = image.data() + size_t(h - 1 - y) * image.stride();
        for (int x = 0; x < w; ++x, src += bpp) {
            const uint32_t a = rgba ? src[3] : 255;
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
            auto pre = [a](uint32_t v) { return (v * a + 127) / 255; };
            row[x] = a << 24 | pre(src[0]) << 16 | pre(src[1]) << 8 | pre(src[2]);
        }
    }
    // Cairo has to be told that the pixels were changed without its drawing calls.
    cairo_surface_mark_dirty(s);
    return s;
}

eng::Image Sheet(const std::vector<eng::Image>& images, int cell, int columns, int repeat, eng::Color ground) {
    const int gap = 8;
    // Rounds up, so 7 images in 3 columns take 3 rows. An empty list still gets one row, and
    // columns must be positive.
    const int rows = std::max(1, int((images.size() + size_t(columns) - 1) / size_t(columns)));
    return RenderOpaque(columns * (cell + gap) + gap, rows * (cell + gap) + gap, [&](cairo_t* cr) {
        SetColor(cr, p::Paper);
        cairo_paint(cr);
        for (size_t i = 0; i < images.size(); ++i) {
            const eng::Image& image = images[i];
            // A missing image leaves its cell blank, and the later ones keep their places.
            if (image.empty()) continue;
            // The image is laid out `repeat` times each way to show its seams, shrunk to fit the
            // cell but never enlarged: two repeats of 256 pixels in a cell of 200 are scaled by
            // 200 / 512.
            const double s = std::min(1.0, double(cell) / (repeat * std::max(image.width(), image.height())));
            const double w = repeat * image.width() * s, h = repeat * image.height() * s;
            const int col = int(i) % columns, row = int(i) / columns;
            cairo_save(cr);
            cairo_translate(cr, gap + col * (cell + gap) + (cell - w) / 2, gap + row * (cell + gap) + (cell - h) / 2);
            cairo_scale(cr, s, s);
            cairo_surface_t* surface = SurfaceOf(image);
            cairo_rectangle(cr, 0, 0, repeat * image.width(), repeat * image.height());
            // The rectangle is kept, because the image is then filled into the same path over the
            // ground.
            if (ground.a > 0) Fill(cr, ground, true);
            cairo_set_source_surface(cr, surface, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
            cairo_fill(cr);
            cairo_surface_destroy(surface);
            cairo_restore(cr);
        }
    });
}

eng::Image DrawnSheet(int count, double designW, double designH, int cell, int columns,
                      const std::function<void(cairo_t*, int)>& draw, eng::Color ground) {
    const int gap = 8;
    const int rows = std::max(1, (count + columns - 1) / columns);
    const double s = std::min(1.0, cell / std::max(designW, designH));
    return RenderOpaque(columns * (cell + gap) + gap, rows * (cell + gap) + gap, [&](cairo_t* cr) {
        SetColor(cr, p::Paper);
        cairo_paint(cr);
        for (int i = 0; i < count; ++i) {
            cairo_save(cr);
            cairo_translate(cr, gap + (i % columns) * (cell + gap) + (cell - designW * s) / 2,
                            gap + (i / columns) * (cell + gap) + (cell - designH * s) / 2);
            cairo_scale(cr, s, s);
            // The clip keeps a drawing that runs over its design area out of the neighbouring
            // cells.
            cairo_rectangle(cr, 0, 0, designW, designH);
            cairo_clip(cr);
            if (ground.a > 0) {
                SetColor(cr, ground);
                cairo_paint(cr);
            }
            draw(cr, i);
            cairo_restore(cr);
        }
    });
}

void WriteSheet(ContentWriter& out, const std::string& name, const eng::Image& sheet) {
    eng::PngEncodeOptions fast;
    // The lowest compression level and one fixed filter give up file size for speed.
    fast.compressionLevel = 1;
    fast.filter = eng::PngFilter::Up;
    out.Write("preview/" + name + ".png",
              eng::EncodePng(sheet.format() == eng::PixelFormat::RGB24 ? sheet : WithoutAlpha(sheet), fast));
}

// Fits the image into w x h with its proportions kept, centred on a clear ground. The scale has no
// upper limit, so an image smaller than the target is enlarged.
eng::Image Shrink(const eng::Image& image, int w, int h) {
    return Render(w, h, [&](cairo_t* cr) {
        const double s = std::min(double(w) / image.width(), double(h) / image.height());
        cairo_translate(cr, (w - image.width() * s) / 2, (h - image.height() * s) / 2);
        cairo_scale(cr, s, s);
        cairo_surface_t* surface = SurfaceOf(image);
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_surface_destroy(surface);
    });
}

eng::Image SwatchThumbnail(const eng::Image& tile, double tileScale, eng::Color base) {
    const int size = kThumbnailSize;
    return Render(size, size, [&](cairo_t* cr) {
        // The margin is 22 at the sides, 20 above and 24 below, which leaves room for the outline
        // and for the shadow, whose lowest copy lies 6 down.
        const double x = 22, y = 20, w = size - 44, h = size - 44;
        // The outline is built twice, because the clip uses up the first one and the final stroke
        // needs it again.
        auto shape = [&] {
            cairo_new_path(cr);
            PinkedRectPath(cr, x, y, w, h, 6);
        };
        WithShadow(cr, 3, [&] {
            shape();
            // The base colour goes under the tile and shows through wherever the tile is clear.
            Fill(cr, base, true);
            cairo_save(cr);
            cairo_clip(cr);
            cairo_surface_t* surface = SurfaceOf(tile);
            cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
            cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
            cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
            cairo_matrix_t m;
            // A pattern matrix maps from the drawing to the tile, so the scale is inverted:
            // tileScale = 0.5 doubles the coordinates and draws the tile at half size. The
            // translation is applied first and puts the tile's origin at the corner of the cloth.
            cairo_matrix_init_scale(&m, 1 / tileScale, 1 / tileScale);
            cairo_matrix_translate(&m, -x, -y);
            cairo_pattern_set_matrix(pattern, &m);
            cairo_set_source(cr, pattern);
            cairo_paint(cr);
            cairo_pattern_destroy(pattern);
            cairo_surface_destroy(surface);
            // The house shade and gloss over the cloth, and a row of stitches inside the cut edge.
            cairo_pattern_t* g = cairo_pattern_create_linear(0, y + h * 0.5, 0, y + h);
            cairo_pattern_add_color_stop_rgba(g, 0, 0.2, 0.12, 0.08, 0);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.12, 0.08, 0.22);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            cairo_pattern_destroy(g);
            cairo_new_path(cr);
            EllipsePath(cr, x + w * 0.3, y + h * 0.2, w * 0.17, h * 0.07);
            Fill(cr, p::White.WithAlpha(0.45f));
            cairo_new_path(cr);
            RoundRectPath(cr, x + 13, y + 13, w - 26, h - 26, 6);
            // The round line caps set in DrawSurface add 1.25 to each end of a dash, so the
            // stitches look 9.5 long with gaps of 3.5.
            const double dash[] = {7, 6};
            cairo_set_dash(cr, dash, 2, 0);
            Stroke(cr, p::White.WithAlpha(0.75f), 2.5);
            cairo_set_dash(cr, nullptr, 0, 0);
            cairo_restore(cr);
            // Drawn after the restore, so the clip does not cut away the outer half of the line.
            shape();
            Stroke(cr, p::Outline, 5);
        });
    });
}

// Takes the colours as stored and does not blend them with a background, so pixels that Render
// left clear turn black. The source must have four bytes a pixel, and both images are walked as
// one run with no padding between rows.
ITEM_ART_UNCHECKED eng::Image WithoutAlpha(const eng::Image& image) {
    eng::Image out(image.width(), image.height(), eng::PixelFormat::RGB24);
    const uint8_t* src = image.data();
    uint8_t* dst = out.data();
    const size_t n = size_t(image.width()) * size_t(image.height());
    for (size_t i = 0; i < n; ++i) {
        dst[3 * i + 0] = src[4 * i + 0];
        dst[3 * i + 1] = src[4 * i + 1];
        dst[3 * i + 2] = src[4 * i + 2];
    }
    return out;
}

// ---- writing items ----------------------------------------------------------------------------------------------

void RunParallel(int count, const std::function<void(int)>& job) {
    // Threads take the next index from this counter, so each job runs exactly once and a slow one
    // does not hold up the others.
    std::atomic<int> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto work = [&] {
        for (int i; (i = next++) < count;) {
            // An exception that left a thread would end the program, so it is caught here. The
            // first one is kept and the remaining jobs still run.
            try {
                job(i);
            } catch (...) {
                std::lock_guard lock(failureMutex);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    // hardware_concurrency may return 0 when the number is unknown, which the clamp turns into 1.
    // The calling thread works too, so 8 threads means starting 7.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    // All threads must have ended before `failure` is read without the lock and the locals they
    // refer to go away.
    for (auto& t : pool)
        t.join();
    if (failure) std::rethrow_exception(failure);
}

std::vector<std::vector<ItemArt>> WriteKinds(ContentWriter& out, const std::vector<KindJob>& kinds) {
    struct Job {
        size_t kind = 0;
        int index = 0;
        std::vector<uint8_t> picture;
        std::vector<uint8_t> thumbnail;
    };
    // Sized in full before the threads start, so each job fills its own slot and no lock is
    // needed.
    std::vector<std::vector<ItemArt>> art(kinds.size());
    std::vector<Job> jobs;
    for (size_t k = 0; k < kinds.size(); ++k) {
        const int count = catalogue::ItemCount(kinds[k].type);
        art[k].resize(size_t(count));
        for (int i = 0; i < count; ++i)
            jobs.push_back({k, i, {}, {}});
    }
    RunParallel(int(jobs.size()), [&](int j) {
        Job& job = jobs[size_t(j)];
        const KindJob& kind = kinds[job.kind];
        ItemArt& a = art[job.kind][size_t(job.index)];
        // Runs on several threads at once, also for items of the same kind, so draw functions must
        // not change shared state.
        a = kind.draw(job.index);
        // RunParallel passes this error on before the writing below begins, so a missing picture
        // means that nothing is written.
        if (a.picture.empty())
            throw std::runtime_error("no picture for " + catalogue::ItemAddress(kind.type, job.index));
        const bool rgb = a.picture.format() == eng::PixelFormat::RGB24;
        // Only the encoded copy loses its alpha; the picture returned to the caller keeps it.
        job.picture = eng::EncodePng(kind.opaque && !rgb ? WithoutAlpha(a.picture) : a.picture);
        if (kind.thumbnailIsPicture) {
            a.thumbnail = a.picture;
            // The encoded bytes are copied because the picture's own are moved into a bundle
            // later.
            job.thumbnail = job.picture;
        } else {
            if (a.thumbnail.empty())
                throw std::runtime_error("no thumbnail for " + catalogue::ItemAddress(kind.type, job.index));
            job.thumbnail = eng::EncodePng(a.thumbnail);
        }
    });

    const catalogue::ItemData master = catalogue::MasterCatalogue();
    for (size_t k = 0; k < kinds.size(); ++k) {
        const ItemType type = kinds[k].type;
        const std::string kindName(catalogue::ItemTypeName(type));
        const auto& records = master.List(type);
        // Items that are not on the cloud share one bundle for each kind, while each cloud item
        // gets a bundle of its own.
        BundleSpec local{"items_local_" + kindName, BundleSpec::Local, {}, {}};
        for (Job& job : jobs) {
            // The jobs were listed kind by kind with rising index, so the entries of a bundle come
            // out in item order.
            if (job.kind != k) continue;
            const catalogue::ItemRecord& record = records.at(size_t(job.index));
            const std::string entry = record.itemName + ".png";
            // Thumbnails are built in for cloud items as well, whose pictures are in remote
            // bundles.
            out.WriteBuiltin(catalogue::ThumbnailPath(type, job.index) + ".png", job.thumbnail);
            if (record.IsOnCloud) {
                BundleSpec remote{"item_" + record.itemName, BundleSpec::Remote, {}, {}};
                remote.entries.push_back({entry, std::move(job.picture)});
                remote.assets.push_back({record.itemName, entry});
                AddBundle(out, std::move(remote));
            } else {
                local.entries.push_back({entry, std::move(job.picture)});
                local.assets.push_back({record.itemName, entry});
            }
        }
        // A kind without items, or with cloud items only, gets no local bundle.
        if (!local.entries.empty()) AddBundle(out, std::move(local));
    }
    return art;
}

// Returns copies in item order, the full pictures if `pictures` is set and the thumbnails
// otherwise, in the form that Sheet takes.
std::vector<eng::Image> Thumbnails(const std::vector<ItemArt>& art, bool pictures) {
    std::vector<eng::Image> out;
    for (const ItemArt& a : art)
        out.push_back(pictures ? a.picture : a.thumbnail);
    return out;
}

} // namespace content::items
