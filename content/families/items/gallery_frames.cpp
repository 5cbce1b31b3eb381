// Photo frames, 1040 x 800: the gallery centres the 920 x 680 photo on the frame (60 pixels from each edge)
// and lays the frame over it, so the frame is an opaque band from the edge to a window about 40 pixels inside
// the photo's edge, and fully transparent inside the window. Decorations sit on the band and may reach a little
// over the window's edge, never into the middle of the photo.
#include <functional>
#include <vector>

#include "content/families/items/item_art.h"
#include "content/families/items/photo_art.h"

namespace content::items {
namespace {

namespace p = palette;
using eng::Color;

// Drawing is in full-size frame units; a caller wanting a smaller picture has to scale the
// context.
constexpr double W = kFrameWidth, H = kFrameHeight;
constexpr double kOuterRadius = 36;
/// The window: 840 x 600 in the middle.
constexpr double kWinX = 100, kWinY = 100, kWinW = W - 200, kWinH = H - 200;
// BandPath sets its outer edge 4 pixels in, half of this width, so the outline reaches just to the
// picture's edge without being cut.
constexpr double kOutline = 8;
// The common look of the large decorations; smaller pieces such as nails, pearls and pennants give
// their own with a thinner outline.
const Look kObj{.outline = 7, .shade = true, .highlight = true};

enum class Window { Rounded, Scalloped, Cloud, Oval, Wavy };

struct FrameDesign {
    Color band;
    Window window;
    // Runs with the even-odd fill rule in force, so a pattern may paint across the whole frame,
    // but a path that overlaps itself gets holes.
    std::function<void(cairo_t*)> pattern;     ///< drawn clipped to the band
    // Runs unclipped and with the winding rule, after the outline, so it can cover the window's
    // edge.
    std::function<void(cairo_t*)> decorations; ///< drawn over the band
};

// Adds the window to the path already there instead of starting a new one, since BandPath needs
// both contours together.
void WindowPath(cairo_t* cr, Window w) {
    switch (w) {
    case Window::Rounded:
        RoundRectPath(cr, kWinX, kWinY, kWinW, kWinH, 30);
        break;
    case Window::Oval:
        // The oval is 10 pixels larger on every side than the window's box, yet it leaves far more
        // band in the corners.
        EllipsePath(cr, W / 2, H / 2, kWinW / 2 + 10, kWinH / 2 + 10);
        break;
    case Window::Scalloped:
    case Window::Cloud:
    case Window::Wavy: {
        // Bumps along a rounded rectangle a little inside the window's box, so they reach out to it.
        const double inset = w == Window::Wavy ? 10 : 16, bump = w == Window::Cloud ? 44 : w == Window::Wavy ? 60 : 40;
        const double x0 = kWinX + inset, y0 = kWinY + inset, x1 = kWinX + kWinW - inset, y1 = kWinY + kWinH - inset;
        // The count is rounded down and the bumps are then stretched to fill the side exactly.
        // Scalloped: the top runs from 116 to 924, 808 / 40 gives 20 bumps of 40.4. A side shorter
        // than one bump would give zero and a division by it.
        const int nx = int((x1 - x0) / bump), ny = int((y1 - y0) / bump);
        const double sx = (x1 - x0) / nx, sy = (y1 - y0) / ny;
        // A curve goes out three quarters as far as its control points. For the scallops that is
        // 40.4 * 0.5 * 0.75, about 15, which nearly uses up the inset of 16.
        const double depth = w == Window::Wavy ? 0.25 : 0.5;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x0, y0);
        // The four loops go along the top, down the right, back along the bottom and up the left,
        // each starting where the last one ended. Changing the direction of one would tear the
        // contour.
        for (int i = 0; i < nx; ++i)
            cairo_curve_to(cr, x0 + sx * (i + 0.15), y0 - sx * depth, x0 + sx * (i + 0.85), y0 - sx * depth,
                           x0 + sx * (i + 1), y0);
        for (int i = 0; i < ny; ++i)
            cairo_curve_to(cr, x1 + sy * depth, y0 + sy * (i + 0.15), x1 + sy * depth, y0 + sy * (i + 0.85), x1,
                           y0 + sy * (i + 1));
        for (int i = nx - 1; i >= 0; --i)
            cairo_curve_to(cr, x0 + sx * (i + 0.85), y1 + sx * depth, x0 + sx * (i + 0.15), y1 + sx * depth,
                           x0 + sx * i, y1);
        for (int i = ny - 1; i >= 0; --i)
            cairo_curve_to(cr, x0 - sy * depth, y0 + sy * (i + 0.85), x0 - sy * depth, y0 + sy * (i + 0.15), x0,
                           y0 + sy * i);
        cairo_close_path(cr);
        break;
    }
    }
}

// Outer edge and window form one path, and the window is a hole only under the even-odd rule. Set
// that rule before filling or clipping with it.
void BandPath(cairo_t* cr, Window w) {
    cairo_new_path(cr);
    RoundRectPath(cr, 4, 4, W - 8, H - 8, kOuterRadius);
    WindowPath(cr, w);
}

void Corners(const std::function<void(double x, double y, int corner)>& at, double inset = 70) {
    // The order is top left, top right, bottom left, bottom right. Callers depend on it: an odd
    // number means the right side, and a number below 2 means the top.
    const std::pair<double, double> c[] = {
        {inset, inset}, {W - inset, inset}, {inset, H - inset}, {W - inset, H - inset}};
    for (int i = 0; i < 4; ++i)
        at(c[i].first, c[i].second, i);
}

/// Calls at(x, y) every `step` along the middle of the band (50 pixels in from the edge).
void AlongBand(double step, const std::function<void(double x, double y)>& at, double inset = 50) {
    // Starting one step in and stopping at least half a step short leaves the corners free for
    // larger decorations. With step 80 and inset 44, x runs from 124 to 924, 11 places along the
    // top and as many along the bottom.
    for (double x = inset + step; x < W - inset - step / 2; x += step) {
        at(x, inset);
        at(x, H - inset);
    }
    // The sides follow after top and bottom. Callbacks that draw random numbers use them up in
    // this order, so changing it changes their pictures.
    for (double y = inset + step; y < H - inset - step / 2; y += step) {
        at(inset, y);
        at(W - inset, y);
    }
}

// On both sides the tail is painted first and the loop over it, then the knot covers the middle.
// At scale 1.3 the tails hang about 94 pixels below y.
void Bow(cairo_t* cr, double x, double y, double s, Color c) {
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        RoundedPolygonPath(
            cr, {x + side * 6 * s, y + 8 * s, x + side * 34 * s, y + 70 * s, x + side * 12 * s, y + 72 * s}, 6 * s);
        Paint(cr, Darker(c, 0.08f), kObj);
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + side * 20 * s, y - 54 * s, x + side * 76 * s, y - 46 * s, x + side * 74 * s, y);
        cairo_curve_to(cr, x + side * 76 * s, y + 46 * s, x + side * 20 * s, y + 54 * s, x, y);
        cairo_close_path(cr);
        Paint(cr, c, kObj);
    }
    cairo_new_path(cr);
    RoundRectPath(cr, x - 16 * s, y - 19 * s, 32 * s, 38 * s, 12 * s);
    Paint(cr, Darker(c, 0.1f), kObj);
}

void Flower(cairo_t* cr, double x, double y, double r, Color c) {
    cairo_new_path(cr);
    // The turn comes from the position, so flowers in different places are not all turned alike,
    // yet a given flower looks the same on every drawing.
    FlowerPath(cr, x, y, r, 5, 0.4, x * 0.01 + y * 0.02);
    Paint(cr, c, kObj);
    cairo_new_path(cr);
    CirclePath(cr, x, y, r * 0.32);
    Paint(cr, p::Sun, {.outline = 5, .shade = false, .highlight = true});
}

// Each design draws a pattern (clipped to the band) and decorations (over the band).

// Wood, with grain and little nails.
void WoodGrain(cairo_t* cr) {
    Rng rng(1);
    for (int k = 0; k < 40; ++k) {
        const double y = rng.Uniform(0, H), x = rng.Uniform(0, W);
        cairo_new_path(cr);
        cairo_move_to(cr, x - 160, y);
        cairo_curve_to(cr, x - 60, y - 10, x + 60, y + 10, x + 160, y);
        Stroke(cr, Color{0.62f, 0.4f, 0.24f, 1}, 4);
    }
}
void WoodNails(cairo_t* cr) {
    Corners(
        [&](double x, double y, int) {
            cairo_new_path(cr);
            CirclePath(cr, x - 18, y - 18, 10);
            Paint(cr, {0.85f, 0.86f, 0.9f, 1}, {.outline = 4, .shade = false, .highlight = true});
        },
        56);
}

// Pink with hearts.
void HeartBand(cairo_t* cr) {
    AlongBand(
        80,
        [&](double x, double y) {
            cairo_new_path(cr);
            HeartPath(cr, x, y, 30);
            Fill(cr, p::White.WithAlpha(0.7f));
        },
        44);
}
void HeartCorners(cairo_t* cr) {
    Corners([&](double x, double y, int) {
        cairo_new_path(cr);
        HeartPath(cr, x, y, 110);
        Paint(cr, p::Red, kObj);
    });
}

// Night sky with stars.
void NightStars(cairo_t* cr) {
    Rng rng(3);
    for (int k = 0; k < 90; ++k) {
        CirclePath(cr, rng.Uniform(0, W), rng.Uniform(0, H), rng.Uniform(2, 5));
        Fill(cr, p::White.WithAlpha(0.8f));
    }
}
void StarsAndMoon(cairo_t* cr) {
    Rng rng(4);
    AlongBand(130, [&](double x, double y) {
        cairo_new_path(cr);
        StarPath(cr, x, y, rng.Uniform(24, 36), 0.48, 5, -M_PI / 2 + rng.Uniform(-0.3, 0.3));
        Paint(cr, p::Sun, kObj);
    });
    cairo_new_path(cr);
    CrescentPath(cr, 80, 80, 66, 30, -22, 56);
    Paint(cr, {1, 0.9f, 0.5f, 1}, kObj);
}

// A garden: green with flowers in the corners and leaves along the edges.
void GardenLeaves(cairo_t* cr) {
    AlongBand(
        60,
        [&](double x, double y) {
            cairo_new_path(cr);
            EllipsePath(cr, x, y, 14, 8);
            Fill(cr, Color{0.42f, 0.66f, 0.32f, 1});
        },
        40);
}
void GardenFlowers(cairo_t* cr) {
    const Color colours[] = {p::Pink, p::Sun, p::Sky, p::Coral};
    Corners([&](double x, double y, int i) {
        Flower(cr, x + (i % 2 ? 10 : -10), y, 62, colours[i]);
        Flower(cr, x + (i % 2 ? -80 : 80), y + (i < 2 ? -24 : 24), 34, colours[(i + 2) % 4]);
    });
}

// Rainbow stripes round the window.
void RainbowStripes(cairo_t* cr) {
    const Color bands[] = {p::Red, p::Orange, p::Sun, p::Green, p::Sky, p::Violet};
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        RoundRectPath(cr, 4 + i * 16, 4 + i * 16, W - 8 - i * 32, H - 8 - i * 32, kOuterRadius);
        Fill(cr, bands[i]);
    }
}
void CloudCorners(cairo_t* cr) {
    Corners([&](double x, double y, int) {
        cairo_new_path(cr);
        SmoothPath(cr, {x - 60, y + 20, x - 52, y - 14, x - 20, y - 26, x + 6, y - 46, x + 40, y - 34, x + 60, y - 4,
                        x + 58, y + 28, x, y + 36});
        Paint(cr, p::White, {.outline = 7, .shade = true, .highlight = false});
    });
}

// Candy: pink and white stripes with sweets in the corners.
void CandyStripes(cairo_t* cr) {
    for (double s = -H; s < W + H; s += 56) {
        cairo_new_path(cr);
        PolygonPath(cr, {s, 0, s + 28, 0, s + 28 - H, H, s - H, H});
        Fill(cr, p::Pink);
    }
}
void Sweets(cairo_t* cr) {
    const Color colours[] = {p::Sky, p::Sun, p::Lime, p::Violet};
    Corners([&](double x, double y, int i) {
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            RoundedPolygonPath(cr, {x + side * 30, y, x + side * 68, y - 26, x + side * 68, y + 26}, 8);
            Paint(cr, colours[i], kObj);
        }
        cairo_new_path(cr);
        EllipsePath(cr, x, y, 42, 34);
        Paint(cr, colours[i], kObj);
    });
}

// Gold, with pearls and a scalloped window.
void GoldRim(cairo_t* cr) {
    cairo_new_path(cr);
    RoundRectPath(cr, 30, 30, W - 60, H - 60, 24);
    Stroke(cr, Color{0.86f, 0.62f, 0.22f, 1}, 6);
}
void PearlsAndStars(cairo_t* cr) {
    AlongBand(
        48,
        [&](double x, double y) {
            cairo_new_path(cr);
            CirclePath(cr, x, y, 10);
            Paint(cr, {1, 0.96f, 0.9f, 1}, {.outline = 4, .shade = true, .highlight = true});
        },
        56);
    Corners(
        [&](double x, double y, int) {
            cairo_new_path(cr);
            StarPath(cr, x - 12, y - 12, 44, 0.4, 4, -M_PI / 2, 0.3);
            Paint(cr, {1, 0.86f, 0.4f, 1}, kObj);
            cairo_new_path(cr);
            CirclePath(cr, x - 12, y - 12, 14);
            Paint(cr, p::Rose, {.outline = 5, .shade = false, .highlight = true});
        },
        62);
}

// Mint with white dots and a bow on top.
void MintDots(cairo_t* cr) {
    for (double y = 20; y < H; y += 40)
        for (double x = (int(y / 40) % 2 ? 40 : 20); x < W; x += 40) {
            CirclePath(cr, x, y, 7);
            Fill(cr, p::White);
        }
}
void MintBow(cairo_t* cr) {
    Bow(cr, W / 2, 60, 1.3, p::Rose);
}

// Sky with a cloud-edged window.
void SkyStars(cairo_t* cr) {
    Rng rng(8);
    for (int k = 0; k < 12; ++k) {
        cairo_new_path(cr);
        StarPath(cr, rng.Uniform(0, W), rng.Uniform(0, H), 8, 0.45);
        Fill(cr, p::White.WithAlpha(0.8f));
    }
}
void SunAndStar(cairo_t* cr) {
    cairo_new_path(cr);
    CirclePath(cr, W - 90, 90, 60);
    Paint(cr, p::Sun, kObj);
    CuteFace(cr, W - 90, 96, 42);
    cairo_new_path(cr);
    StarPath(cr, 90, H - 90, 52, 0.5);
    Paint(cr, p::Sun, kObj);
}

// The sea: aqua waves, shells and a starfish.
void SeaWaves(cairo_t* cr) {
    for (double y = 30; y < H; y += 48) {
        cairo_new_path(cr);
        for (double x = -20; x < W + 20; x += 4) {
            const double wy = y + 8 * std::sin(x / 40);
            x <= -20 ? cairo_move_to(cr, x, wy) : cairo_line_to(cr, x, wy);
        }
        Stroke(cr, Color{0.5f, 0.86f, 0.9f, 1}, 6);
    }
}
void ShellsAndStarfish(cairo_t* cr) {
    cairo_new_path(cr);
    StarPath(cr, 86, 86, 62, 0.48, 5, -M_PI / 2 + 0.2, 0.45);
    Paint(cr, p::Coral, kObj);
    Corners(
        [&](double x, double y, int i) {
            if (i == 0) return;
            cairo_new_path(cr);
            cairo_move_to(cr, x, y + 34);
            cairo_arc(cr, x, y + 34, 56, M_PI * 1.15, M_PI * 1.85);
            cairo_close_path(cr);
            Paint(cr, p::Pink, kObj);
            for (int k = -2; k <= 2; ++k)
                Line(cr, x, y + 30, x + k * 18, y - 12, Darker(p::Pink, 0.3f), 4);
        },
        74);
    Rng rng(9);
    AlongBand(140, [&](double x, double y) {
        cairo_new_path(cr);
        CirclePath(cr, x + rng.Uniform(-10, 10), y + rng.Uniform(-10, 10), rng.Uniform(10, 18));
        Fill(cr, p::White.WithAlpha(0.3f), true);
        Stroke(cr, p::White, 4);
    });
}

// Space: planets and stars on navy.
void SpaceStars(cairo_t* cr) {
    Rng rng(10);
    for (int k = 0; k < 120; ++k) {
        CirclePath(cr, rng.Uniform(0, W), rng.Uniform(0, H), rng.Uniform(1.5, 4));
        Fill(cr, p::White.WithAlpha(0.85f));
    }
}
void Planets(cairo_t* cr) {
    cairo_new_path(cr);
    CirclePath(cr, 100, 100, 64);
    Paint(cr, p::Coral, kObj);
    cairo_new_path(cr);
    EllipsePath(cr, 100, 104, 96, 20);
    Stroke(cr, p::Outline, 20);
    cairo_new_path(cr);
    EllipsePath(cr, 100, 104, 96, 20);
    Stroke(cr, p::Sun, 8);
    cairo_new_path(cr);
    CirclePath(cr, W - 100, H - 100, 54);
    Paint(cr, p::Teal, kObj);
    cairo_new_path(cr);
    CirclePath(cr, W - 90, 90, 30);
    Paint(cr, p::Sun, kObj);
    cairo_new_path(cr);
    StarPath(cr, 96, H - 96, 44, 0.45);
    Paint(cr, p::Sun, kObj);
}

// A party: bunting along the top, balloons in the lower corners.
void Confetti(cairo_t* cr) {
    Rng rng(11);
    for (int k = 0; k < 70; ++k) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, rng.Uniform(0, W), rng.Uniform(0, H));
        cairo_rotate(cr, rng.Uniform(0, M_PI));
        RoundRectPath(cr, -9, -5, 18, 10, 3);
        cairo_restore(cr);
        Fill(cr, p::Cycle[rng.Int(0, 11)]);
    }
}
void BuntingAndBalloons(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 40);
    cairo_curve_to(cr, 300, 120, 740, 120, W - 40, 40);
    Stroke(cr, p::Outline, 5);
    for (int k = 0; k < 11; ++k) {
        const double t = (k + 0.5) / 11, x = 40 + t * (W - 80), y = 40 + 80 * 4 * t * (1 - t) * 0.75;
        cairo_new_path(cr);
        RoundedPolygonPath(cr, {x - 28, y, x + 28, y, x, y + 50}, 5);
        Paint(cr, p::Cycle[size_t(k * 5 % 12)], {.outline = 5, .shade = false, .highlight = false});
    }
    for (auto [x, c] : {std::pair{80.0, p::Red}, {W - 80, p::Sky}}) {
        cairo_new_path(cr);
        EllipsePath(cr, x, H - 110, 50, 62);
        Paint(cr, c, kObj);
        cairo_new_path(cr);
        RoundedPolygonPath(cr, {x, H - 52, x + 12, H - 36, x - 12, H - 36}, 3);
        Paint(cr, c, {.outline = 5, .shade = false, .highlight = false});
    }
}

const std::vector<FrameDesign>& Frames() {
    static const std::vector<FrameDesign> frames = {
        // Wood, with grain and little nails.
        {{0.78f, 0.55f, 0.34f, 1}, Window::Rounded, WoodGrain, WoodNails},
        // Pink with hearts.
        {p::Pink, Window::Scalloped, HeartBand, HeartCorners},
        // Night sky with stars.
        {{0.22f, 0.26f, 0.56f, 1}, Window::Rounded, NightStars, StarsAndMoon},
        // A garden: green with flowers in the corners and leaves along the edges.
        {{0.56f, 0.8f, 0.42f, 1}, Window::Wavy, GardenLeaves, GardenFlowers},
        // Rainbow stripes round the window.
        {p::Red, Window::Rounded, RainbowStripes, CloudCorners},
        // Candy: pink and white stripes with sweets in the corners.
        {p::White, Window::Rounded, CandyStripes, Sweets},
        // Gold, with pearls and a scalloped window.
        {{0.98f, 0.8f, 0.36f, 1}, Window::Scalloped, GoldRim, PearlsAndStars},
        // Mint with white dots and a bow on top.
        {{0.6f, 0.88f, 0.78f, 1}, Window::Rounded, MintDots, MintBow},
        // Sky with a cloud-edged window.
        {{0.55f, 0.8f, 0.98f, 1}, Window::Cloud, SkyStars, SunAndStar},
        // The sea: aqua waves, shells and a starfish.
        {{0.3f, 0.74f, 0.82f, 1}, Window::Wavy, SeaWaves, ShellsAndStarfish},
        // Space: planets and stars on navy.
        {{0.16f, 0.14f, 0.36f, 1}, Window::Oval, SpaceStars, Planets},
        // A party: bunting along the top, balloons in the lower corners.
        {{1, 0.9f, 0.6f, 1}, Window::Rounded, Confetti, BuntingAndBalloons},
    };
    return frames;
}

} // namespace

int FrameDesigns() {
    return int(Frames().size());
}

// Paints in layers: band, pattern, shade, outline, decorations. An index outside the list,
// negative ones included, makes at() throw before anything is drawn.
void DrawFrame(cairo_t* cr, int index) {
    const FrameDesign& f = Frames().at(size_t(index));
    WithShadow(cr, 5, [&] {
        // Must come before the fill and the clip, since both use the rule to leave the window
        // open.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        BandPath(cr, f.window);
        // The path is kept because the clip below needs it.
        Fill(cr, f.band, true);
        cairo_save(cr);
        cairo_clip(cr);
        f.pattern(cr);
        // The band's shade: darker towards the outer edge, lighter towards the window.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, H);
        // The gradient runs from top to bottom of the frame: white at the top, clear at half
        // height and a dark tint at the bottom.
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.18);
        cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.1, 0.1, 0.16);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
        // The clip used up the path, so it is built again. Stroking waits until the clip is
        // lifted; otherwise the half of the line outside the band would be lost.
        BandPath(cr, f.window);
        Stroke(cr, p::Outline, kOutline);
        // With the winding rule, parts of a decoration that overlap in the same direction fill
        // solid instead of cancelling out.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        f.decorations(cr);
    });
}

} // namespace content::items
