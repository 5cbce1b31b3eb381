// The pattern tiles: motifs on a transparent ground, drawn through Wrapped so anything crossing an edge comes
// back in at the opposite one. Motifs are 30-60 pixels, about the size of the garments' own printed dots.
#include <vector>

#include "content/families/items/fabric_art.h"

namespace content::items {
namespace {

namespace p = palette;
// Grid spreads its centres with T, but Rainbow, Checkerboard, Scales and the stripe periods use
// fixed pixel sizes. Eight steps of 32 make 256, so those patterns fill the tile and meet at its
// edges only while T is 256; another tile size means reworking their numbers.
constexpr double T = kClothTile;
constexpr double kMotifOutline = 3;

using Draw = void (*)(cairo_t*);

/// Calls `at` for every cell centre of a cols x rows grid over the tile; odd rows shift half a cell when
/// halfDrop is set.
template <typename F> void Grid(int cols, int rows, bool halfDrop, F at) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // With T at 256 and 4 columns, even rows have centres at 32, 96, 160 and 224, odd rows
            // at 64, 128, 192 and 256. The last one sits right on the edge, so half-drop grids are
            // drawn through Wrapped. Keep the row count even, or the shift breaks between the
            // bottom row and the top row of the next tile.
            const double x = (c + 0.5 + (halfDrop && r % 2 ? 0.5 : 0)) * T / cols, y = (r + 0.5) * T / rows;
            at(x, y, c, r);
        }
}

// Works on the current path, so callers build the shape first and begin it with cairo_new_path to
// keep earlier points out of it.
void Motif(cairo_t* cr, eng::Color c) {
    Paint(cr, c, {.outline = kMotifOutline, .shade = true, .highlight = true});
}
void FlatMotif(cairo_t* cr, eng::Color c) {
    Paint(cr, c, {.outline = kMotifOutline, .shade = false, .highlight = false});
}

// Gathers the bands of one colour into a single path and fills it once. Nothing is wrapped here:
// the stripes repeat cleanly when the period divides T and start + width stays within the period,
// as with 56 + 6 in a period of 64. A band running past the far edge would be cut off there.
void Bands(cairo_t* cr, bool vertical, double start, double width, double period, eng::Color c) {
    for (double s = start; s < T; s += period)
        vertical ? cairo_rectangle(cr, s, 0, width, T) : cairo_rectangle(cr, 0, s, T, width);
    Fill(cr, c);
}

void Dots(cairo_t* cr) {
    Wrapped(cr, T, T, [&] {
        Grid(4, 4, true, [&](double x, double y, int, int) {
            CirclePath(cr, x, y, 11);
            Fill(cr, p::Red);
            CirclePath(cr, x - 3.5, y - 3.5, 3.5);
            Fill(cr, p::Highlight(p::Red));
        });
    });
}

void BigDots(cairo_t* cr) {
    Wrapped(cr, T, T, [&] {
        Grid(2, 2, true, [&](double x, double y, int, int) {
            cairo_new_path(cr);
            CirclePath(cr, x, y, 30);
            Motif(cr, p::Pink);
        });
    });
}

void Confetti(cairo_t* cr) {
    // The fixed seed gives the same confetti each time the tile is drawn.
    Rng rng(7);
    struct Bit {
        double x, y, r;
        eng::Color c;
    };
    // The dots are chosen before Wrapped is entered, so the drawing callback holds no randomness
    // and a dot cut by one edge matches its other half at the opposite edge. The braces evaluate
    // x, y, radius and colour in that order; reordering the fields changes the picture.
    std::vector<Bit> bits;
    // Jittered grid, so the dots spread evenly and never pile up.
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i)
            bits.push_back({(i + rng.Uniform(0.2, 0.8)) * T / 8, (j + rng.Uniform(0.2, 0.8)) * T / 8,
                            rng.Uniform(5, 8.5), p::Cycle[rng.Int(0, 11)]});
    Wrapped(cr, T, T, [&] {
        for (const Bit& b : bits) {
            CirclePath(cr, b.x, b.y, b.r);
            Fill(cr, b.c);
        }
    });
}

// Wide bands at 16 to 48 and thin ones at 56 to 62 share the period of 64, so a thin line sits
// midway in each 16-pixel gap.
void StripesH(cairo_t* cr) {
    Bands(cr, false, 16, 32, 64, p::Sky);
    Bands(cr, false, 56, 6, 64, p::Blue);
}

void StripesV(cairo_t* cr) {
    Bands(cr, true, 0, 28, 64, p::Orange);
    Bands(cr, true, 38, 10, 64, p::Sun);
}

void StripesDiagonal(cairo_t* cr) {
    // Bands along x + y = const; the period divides the tile, so they meet themselves across every edge.
    for (double s = -T; s < 2 * T; s += 64) {
        cairo_new_path(cr);
        // The band moves left by T on its way down, which makes it a 45 degree slant. Its 26
        // pixels are measured along the x axis, about 18 across the band. Starting values up to 2T
        // are needed because a band that begins right of the tile still enters it lower down.
        PolygonPath(cr, {s, 0, s + 26, 0, s + 26 - T, T, s - T, T});
        Fill(cr, p::Teal);
    }
}

void Rainbow(cairo_t* cr) {
    // Ending on pink, so the repeat steps from pink back to red as gently as from band to band.
    const eng::Color bands[] = {p::Red, p::Orange, p::Sun, p::Lime, p::Sky, p::Blue, p::Violet, p::Pink};
    for (int i = 0; i < 8; ++i) {
        cairo_rectangle(cr, 0, i * 32, T, 32);
        Fill(cr, bands[i].WithAlpha(0.85f));
    }
}

void Gingham(cairo_t* cr) {
    Bands(cr, true, 0, 32, 64, p::Red.WithAlpha(0.45f));
    Bands(cr, false, 0, 32, 64, p::Red.WithAlpha(0.45f));
}

void Tartan(cairo_t* cr) {
    // In either direction the colours keep to their own strips of the 128 period: green 0 to 48,
    // red 58 to 62, navy 72 to 104, yellow 116 to 119. They mix only at crossings, where later
    // calls lie on top, so the order of the calls is part of the look.
    const eng::Color green = Darker(p::Green, 0.15f), navy = Darker(p::Blue, 0.35f);
    Bands(cr, true, 0, 48, 128, green.WithAlpha(0.55f));
    Bands(cr, false, 0, 48, 128, green.WithAlpha(0.55f));
    Bands(cr, true, 72, 32, 128, navy.WithAlpha(0.45f));
    Bands(cr, false, 72, 32, 128, navy.WithAlpha(0.45f));
    Bands(cr, true, 58, 4, 128, p::Red.WithAlpha(0.8f));
    Bands(cr, false, 58, 4, 128, p::Red.WithAlpha(0.8f));
    Bands(cr, true, 116, 3, 128, p::Sun.WithAlpha(0.8f));
    Bands(cr, false, 116, 3, 128, p::Sun.WithAlpha(0.8f));
}

void Checkerboard(cairo_t* cr) {
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i)
            if ((i + j) % 2 == 0) cairo_rectangle(cr, i * 32, j * 32, 32, 32);
    // Half the squares are filled and the others stay transparent. Eight squares a side is an even
    // count, so the alternation carries on across the tile's edges.
    Fill(cr, p::Lime.WithAlpha(0.9f));
}

void Stars(cairo_t* cr) {
    Wrapped(cr, T, T, [&] {
        Grid(4, 4, true, [&](double x, double y, int c, int r) {
            cairo_new_path(cr);
            // Size follows the parity of c + r, so neighbours in a row alternate between 21 and
            // 15, also across the edge. The tilt runs from -0.6 to 0.6 radians around pointing
            // straight up.
            StarPath(cr, x, y, (c + r) % 2 ? 15 : 21, 0.48, 5, -M_PI / 2 + (c - r) * 0.2);
            Motif(cr, p::Sun);
        });
    });
}

void Hearts(cairo_t* cr) {
    Wrapped(cr, T, T, [&] {
        Grid(4, 4, true, [&](double x, double y, int c, int r) {
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, ((c + r) % 3 - 1) * 0.25);
            HeartPath(cr, 0, 0, 36);
            // Cairo stores path points already transformed, so the heart stays turned after the
            // restore while Motif paints it in plain tile coordinates.
            cairo_restore(cr);
            Motif(cr, (c + r) % 2 ? p::Red : p::Pink);
        });
    });
}

// Petals first, then the centre on top at 0.3 of the radius, which hides where the petals meet.
void Blossom(cairo_t* cr, double x, double y, double r, eng::Color petals, double turn) {
    cairo_new_path(cr);
    FlowerPath(cr, x, y, r, 5, 0.45, turn);
    Motif(cr, petals);
    cairo_new_path(cr);
    CirclePath(cr, x, y, r * 0.3);
    FlatMotif(cr, p::Sun);
}

void Flowers(cairo_t* cr) {
    const eng::Color colours[] = {p::Pink, p::Violet, p::Sky, p::Coral};
    Wrapped(cr, T, T, [&] {
        // The colour index steps by one along a row and by two from row to row: row 0 runs 0, 1,
        // 2, 3 and row 1 runs 2, 3, 0, 1. Row 2 matches row 0, so the colours also repeat from
        // tile to tile.
        Grid(4, 4, true,
             [&](double x, double y, int c, int r) { Blossom(cr, x, y, 22, colours[(c + 2 * r) % 4], (c * 0.7 + r)); });
    });
}

void Zigzag(cairo_t* cr) {
    for (int row = 0; row < 4; ++row) {
        // Four rows of 64 with centres at 32, 96, 160 and 224. The line swings 14 either way, so
        // even with its thickness it stays inside its row and needs no wrapping at top or bottom.
        const double y = 32 + row * 64;
        cairo_new_path(cr);
        cairo_move_to(cr, -32, y + 14);
        // The corners alternate low and high every 32 pixels, so x = 0 and x = 256 are both high
        // and the line joins up. Running 32 past both sides keeps the stroke's ends off the tile.
        for (double x = -32; x <= T + 32; x += 32)
            cairo_line_to(cr, x, y + ((int(x + 32) / 32) % 2 ? -14 : 14));
        Stroke(cr, row % 2 ? p::Coral : p::Teal, 11);
    }
}

void Waves(cairo_t* cr) {
    for (int row = 0; row < 4; ++row) {
        const double y = 32 + row * 64;
        cairo_new_path(cr);
        for (double x = -8; x <= T + 8; x += 2) {
            // Two whole waves fit in T, so the height at x = 0 equals that at x = T. Each row
            // starts a quarter wave after the one above.
            const double wy = y + 12 * std::sin(x / T * 2 * M_PI * 2 + row * M_PI / 2);
            // The first point, at exactly -8, has to start the path; the others extend it.
            x <= -8 ? cairo_move_to(cr, x, wy) : cairo_line_to(cr, x, wy);
        }
        Stroke(cr, row % 2 ? p::Blue : p::Sky, 10);
    }
}

void Triangles(cairo_t* cr) {
    Wrapped(cr, T, T, [&] {
        Grid(4, 4, true, [&](double x, double y, int c, int r) {
            cairo_new_path(cr);
            PolygonPath(cr, {x, y - 17, x + 19, y + 14, x - 19, y + 14});
            FlatMotif(cr, (c + r) % 2 ? p::Teal : p::Sun);
        });
    });
}

void Argyle(cairo_t* cr) {
    Wrapped(cr, T, T, [&] {
        Grid(2, 4, true, [&](double x, double y, int, int r) {
            cairo_new_path(cr);
            // The diamond is 128 by 64, just the size of its grid cell at T = 256, so diamonds in
            // a row touch tip to tip.
            PolygonPath(cr, {x, y - 32, x + 64, y, x, y + 32, x - 64, y});
            Fill(cr, (r % 2 ? p::Violet : p::Pink).WithAlpha(0.55f));
        });
    });
    // Thin dashed lines across the diamonds.
    const double dash[] = {8, 6};
    // The dash pattern is part of the cairo state and would affect later strokes too, which is why
    // it is cleared after the loop.
    cairo_set_dash(cr, dash, 2, 0);
    // The lines fall by half a pixel per pixel across, the slope of the diamonds' sides. The one
    // from s = 0 passes through the first diamond's centre at (64, 32). Starting at -2T brings in
    // lines that begin far left of the tile.
    for (double s = -2 * T; s < 2 * T; s += 128) {
        Line(cr, s, 0, s + 2 * T, T, p::White.WithAlpha(0.9f), 3);
        Line(cr, s, T, s + 2 * T, 0, p::White.WithAlpha(0.9f), 3);
    }
    cairo_set_dash(cr, nullptr, 0, 0);
}

// The offsets are multiplied by s, but the outline inside Motif is not, so small and large clouds
// have equally thick edges.
void Cloud(cairo_t* cr, double x, double y, double s) {
    cairo_new_path(cr);
    SmoothPath(cr, {x - 30 * s, y + 10 * s, x - 26 * s, y - 6 * s, x - 12 * s, y - 10 * s, x - 2 * s, y - 20 * s,
                    x + 14 * s, y - 16 * s, x + 22 * s, y - 4 * s, x + 32 * s, y + 4 * s, x + 24 * s, y + 14 * s, x,
                    y + 16 * s});
    Motif(cr, p::White);
}

void Clouds(cairo_t* cr) {
    Wrapped(cr, T, T, [&] {
        Grid(2, 4, true, [&](double x, double y, int c, int r) {
            Cloud(cr, x, y, (c + r) % 2 ? 0.9 : 1.15);
            // Half a cell to the right, midway between two clouds. In odd rows the second cloud is
            // at 256 and its dot at 320, wholly off the tile, so it shows only through the
            // wrapping.
            CirclePath(cr, x + 64, y + 2, 4);
            Fill(cr, p::Sky);
        });
    });
}

void Moons(cairo_t* cr) {
    Wrapped(cr, T, T, [&] {
        Grid(2, 4, true, [&](double x, double y, int, int) {
            cairo_new_path(cr);
            CrescentPath(cr, x, y, 20, 10, -6, 17);
            FlatMotif(cr, p::Sun);
            cairo_new_path(cr);
            // The star takes the gap between two moons, and like the moon at the edge it relies on
            // Wrapped when it falls beyond the tile.
            StarPath(cr, x + 64, y + 4, 9, 0.45);
            FlatMotif(cr, p::Sky);
        });
    });
}

void Raindrops(cairo_t* cr) {
    Wrapped(cr, T, T, [&] {
        Grid(4, 4, true, [&](double x, double y, int c, int r) {
            cairo_new_path(cr);
            cairo_move_to(cr, x, y - 18);
            cairo_curve_to(cr, x + 6, y - 8, x + 13, y - 1, x + 13, y + 6);
            // The arc starts exactly where the curve ended, at (x + 13, y + 6). With y pointing
            // down, going from 0 to pi passes through the bottom, giving the round belly; the next
            // curve mirrors the first back to the tip.
            cairo_arc(cr, x, y + 6, 13, 0, M_PI);
            cairo_curve_to(cr, x - 13, y - 1, x - 6, y - 8, x, y - 18);
            cairo_close_path(cr);
            Motif(cr, (c + r) % 2 ? p::Sky : p::Blue);
        });
    });
}

void Leaf(cairo_t* cr, double x, double y, double len, double angle, eng::Color c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    cairo_move_to(cr, -len / 2, 0);
    // The control points lie 0.38 of the length off the axis, but the curve reaches only three
    // quarters of that: a 40 pixel leaf bulges about 11 to either side.
    cairo_curve_to(cr, -len / 4, -len * 0.38, len / 4, -len * 0.38, len / 2, 0);
    cairo_curve_to(cr, len / 4, len * 0.38, -len / 4, len * 0.38, -len / 2, 0);
    cairo_close_path(cr);
    Motif(cr, c);
    // Still in the leaf's turned coordinates, so it must come before the restore. The vein starts
    // 4 pixels outside the blade, which makes a short stalk, and stops before the tip.
    Line(cr, -len / 2 - 4, 0, len * 0.3, 0, Darker(c, 0.35f), 2.5);
    cairo_restore(cr);
}

void Leaves(cairo_t* cr) {
    Wrapped(cr, T, T, [&] {
        Grid(4, 4, true, [&](double x, double y, int c, int r) {
            Leaf(cr, x, y, 40, -0.7 + ((c + r) % 3) * 0.6, (c + r) % 2 ? p::Green : p::Lime);
        });
    });
}

void Paws(cairo_t* cr) {
    Wrapped(cr, T, T, [&] {
        Grid(2, 4, true, [&](double x, double y, int c, int) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, c % 2 ? 0.35 : -0.35);
            const eng::Color brown = p::Brown;
            cairo_new_path(cr);
            EllipsePath(cr, 0, 6, 14, 12);
            FlatMotif(cr, brown);
            for (int t = 0; t < 4; ++t) {
                // The toes fan out evenly around straight up, at 0.275 and 0.825 radians to either
                // side. That puts the inner pair near (6, -17) and (-6, -17) and the outer pair
                // near (16, -11) and (-16, -11).
                const double a = -M_PI / 2 + (t - 1.5) * 0.55;
                cairo_new_path(cr);
                EllipsePath(cr, 22 * std::cos(a), 4 + 22 * std::sin(a), 6, 7);
                FlatMotif(cr, brown);
            }
            cairo_restore(cr);
        });
    });
}

void Scales(cairo_t* cr) {
    // Rows of half circles, each row shifted half a scale; drawn bottom row first so each row overlaps the one
    // below.
    for (int r = 8; r >= -1; --r) {
        // This pattern does without Wrapped: the extra row and column on both sides supply the
        // pieces that cross the edges.
        for (int c = -1; c <= 8; ++c) {
            // For r = -1 the remainder is -1, which still counts as true, so the row above the
            // tile is shifted like the other odd rows.
            const double x = c * 32 + (r % 2 ? 16 : 0), y = r * 32;
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 16, 0, M_PI);
            Stroke(cr, r % 2 ? p::Teal : p::Sky, 4);
        }
    }
}

void Rings(cairo_t* cr) {
    Wrapped(cr, T, T, [&] {
        Grid(4, 4, true, [&](double x, double y, int c, int r) {
            const eng::Color col = (c + r) % 2 ? p::Violet : p::Rose;
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 19, 0, 2 * M_PI);
            Stroke(cr, col, 6);
            // Without a new path, cairo_arc would draw a line from the current point to the start
            // of the arc.
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 7, 0, 2 * M_PI);
            Stroke(cr, col, 4);
        });
    });
}

void Crosses(cairo_t* cr) {
    Wrapped(cr, T, T, [&] {
        Grid(4, 4, true, [&](double x, double y, int c, int r) {
            cairo_new_path(cr);
            PolygonPath(cr, {x - 6, y - 17, x + 6, y - 17, x + 6, y - 6, x + 17, y - 6, x + 17, y + 6, x + 6, y + 6,
                             x + 6, y + 17, x - 6, y + 17, x - 6, y + 6, x - 17, y + 6, x - 17, y - 6, x - 6, y - 6});
            FlatMotif(cr, (c + r) % 2 ? p::Red : p::Orange);
        });
    });
}

void Cherries(cairo_t* cr) {
    Wrapped(cr, T, T, [&] {
        Grid(2, 4, true, [&](double x, double y, int, int) {
            cairo_new_path(cr);
            cairo_move_to(cr, x - 12, y + 8);
            cairo_curve_to(cr, x - 10, y - 8, x - 2, y - 18, x + 6, y - 24);
            cairo_move_to(cr, x + 14, y + 10);
            cairo_curve_to(cr, x + 12, y - 6, x + 8, y - 16, x + 6, y - 24);
            // The stems are stroked twice, wide in the outline colour and then narrow in green,
            // leaving 1.25 pixels of outline on both sides. The two paths must stay identical, so
            // change the points in both places.
            Stroke(cr, p::Outline, 5);
            cairo_new_path(cr);
            cairo_move_to(cr, x - 12, y + 8);
            cairo_curve_to(cr, x - 10, y - 8, x - 2, y - 18, x + 6, y - 24);
            cairo_move_to(cr, x + 14, y + 10);
            cairo_curve_to(cr, x + 12, y - 6, x + 8, y - 16, x + 6, y - 24);
            Stroke(cr, p::Green, 2.5);
            Leaf(cr, x + 16, y - 24, 22, -0.4, p::Green);
            // The fruit comes last and covers the lower ends of the stems, which stop inside the
            // circles.
            for (double dx : {-12.0, 14.0}) {
                cairo_new_path(cr);
                CirclePath(cr, x + dx, y + 14 + (dx > 0 ? 2 : 0), 12);
                Motif(cr, p::Red);
            }
        });
    });
}

void Strawberries(cairo_t* cr) {
    Wrapped(cr, T, T, [&] {
        Grid(2, 4, true, [&](double x, double y, int c, int) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, c % 2 ? 0.3 : -0.3);
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 22);
            cairo_curve_to(cr, -14, 14, -22, 0, -20, -10);
            cairo_curve_to(cr, -18, -20, 18, -20, 20, -10);
            cairo_curve_to(cr, 22, 0, 14, 14, 0, 22);
            cairo_close_path(cr);
            Motif(cr, p::Red);
            for (auto [sx, sy] :
                 {std::pair{-8.0, -4.0}, {6.0, -6.0}, {-2.0, 5.0}, {9.0, 4.0}, {-9.0, 8.0}, {2.0, 14.0}}) {
                EllipsePath(cr, sx, sy, 1.6, 2.4);
                Fill(cr, p::Cream);
            }
            // The leafy crown goes over the top of the berry, so it is painted after the body.
            cairo_new_path(cr);
            StarPath(cr, 0, -16, 13, 0.45, 5, -M_PI / 2, 0.3);
            FlatMotif(cr, p::Green);
            cairo_restore(cr);
        });
    });
}

void Snowflake(cairo_t* cr, double x, double y, double r, eng::Color c) {
    for (int a = 0; a < 6; ++a) {
        const double ang = a * M_PI / 3, cx = std::cos(ang), sy = std::sin(ang);
        Line(cr, x, y, x + r * cx, y + r * sy, c, 3.5);
        for (int side : {-1, 1}) {
            // The side twigs leave the arm at 0.55 of its length, turned 0.7 radians either way.
            // For r = 19 they start about 10 pixels out and end about 15 out along the arm, short
            // of its tip.
            const double bx = x + r * 0.55 * cx, by = y + r * 0.55 * sy, ba = ang + side * 0.7;
            Line(cr, bx, by, bx + r * 0.35 * std::cos(ba), by + r * 0.35 * std::sin(ba), c, 3);
        }
    }
    CirclePath(cr, x, y, 4);
    Fill(cr, c);
}

void Snowflakes(cairo_t* cr) {
    Wrapped(cr, T, T, [&] {
        Grid(4, 4, true, [&](double x, double y, int c, int r) {
            Snowflake(cr, x, y, (c + r) % 2 ? 14 : 19, (c + r) % 2 ? p::Sky : p::Blue);
        });
    });
}

void Note(cairo_t* cr, double x, double y, eng::Color c, bool pair) {
    cairo_new_path(cr);
    EllipsePath(cr, x - 9, y + 12, 9, 7);
    if (pair) EllipsePath(cr, x + 15, y + 8, 9, 7);
    FlatMotif(cr, c);
    // The stem stands on the right edge of the head, at x - 9 + 9. The second stem does the same
    // at x + 24, and both are 29 pixels long.
    Line(cr, x, y + 11, x, y - 18, p::Outline, 4);
    if (pair) {
        Line(cr, x + 24, y + 7, x + 24, y - 22, p::Outline, 4);
        cairo_new_path(cr);
        PolygonPath(cr, {x - 2, y - 20, x + 26, y - 25, x + 26, y - 17, x - 2, y - 12});
        Fill(cr, p::Outline);
    } else {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y - 18);
        cairo_curve_to(cr, x + 4, y - 10, x + 14, y - 10, x + 12, y);
        Stroke(cr, p::Outline, 4);
    }
}

void Notes(cairo_t* cr) {
    Wrapped(cr, T, T, [&] {
        Grid(2, 4, true, [&](double x, double y, int c, int r) {
            // A pair reaches 18 pixels left and 26 right of its x, so moving it 6 left brings it
            // nearer the cell's centre. Colour and shape share one test: violet notes are single,
            // rose ones are pairs.
            Note(cr, x - 6, y, (c + r) % 2 ? p::Violet : p::Rose, (c + r) % 2 == 0);
        });
    });
}

// Here the tails are painted over the loops, and the knot comes last to hide where both sides
// meet.
void Bow(cairo_t* cr, double x, double y, double s, eng::Color c) {
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + side * 10 * s, y - 16 * s, x + side * 24 * s, y - 14 * s, x + side * 24 * s, y);
        cairo_curve_to(cr, x + side * 24 * s, y + 14 * s, x + side * 10 * s, y + 16 * s, x, y);
        cairo_close_path(cr);
        Motif(cr, c);
        cairo_new_path(cr);
        PolygonPath(cr, {x + side * 2 * s, y + 3 * s, x + side * 12 * s, y + 22 * s, x + side * 5 * s, y + 20 * s});
        FlatMotif(cr, c);
    }
    cairo_new_path(cr);
    RoundRectPath(cr, x - 6 * s, y - 6 * s, 12 * s, 12 * s, 4 * s);
    FlatMotif(cr, Darker(c, 0.15f));
}

void Bows(cairo_t* cr) {
    Wrapped(cr, T, T, [&] {
        Grid(4, 4, true,
             [&](double x, double y, int c, int r) { Bow(cr, x, y - 2, 0.85, (c + r) % 2 ? p::Pink : p::Rose); });
    });
}

struct PatternDesign {
    const char* name;
    Draw draw;
};

const std::vector<PatternDesign>& Designs() {
    // A pattern's number is its place in this list, so adding in the middle or reordering gives
    // later patterns another number; add new ones at the end to keep the old numbers.
    static const std::vector<PatternDesign> designs = {
        {"dots", Dots},
        {"big dots", BigDots},
        {"stripes", StripesH},
        {"stars", Stars},
        {"hearts", Hearts},
        {"flowers", Flowers},
        {"gingham", Gingham},
        {"zigzag", Zigzag},
        {"confetti", Confetti},
        {"rainbow", Rainbow},
        {"pinstripes", StripesV},
        {"diagonal", StripesDiagonal},
        {"tartan", Tartan},
        {"checkerboard", Checkerboard},
        {"waves", Waves},
        {"triangles", Triangles},
        {"argyle", Argyle},
        {"clouds", Clouds},
        {"moons", Moons},
        {"raindrops", Raindrops},
        {"leaves", Leaves},
        {"paws", Paws},
        {"scales", Scales},
        {"rings", Rings},
        {"crosses", Crosses},
        {"cherries", Cherries},
        {"strawberries", Strawberries},
        {"snowflakes", Snowflakes},
        {"notes", Notes},
        {"bows", Bows},
    };
    return designs;
}

} // namespace

int PatternDesigns() {
    return int(Designs().size());
}

eng::Image PatternTile(int index) {
    // A negative index turns into a huge unsigned one, so at() throws std::out_of_range for it as
    // well as for one past the end.
    const PatternDesign& d = Designs().at(size_t(index));
    return Render(kClothTile, kClothTile, [&](cairo_t* cr) { d.draw(cr); });
}

} // namespace content::items
