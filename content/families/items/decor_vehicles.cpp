// Vehicle decorations, side views in a 200 x 200 box, facing right: chunky bodies, sky-blue windows with a
// glint, dark wheels with light hubs.
#include <vector>

#include "content/families/items/decor_art.h"
#include "content/families/items/item_art.h"

namespace content::items {
namespace {

namespace p = palette;
using eng::Color;

// Alpha is 1 in all three shared colours, so glass, tyres and metal hide whatever was painted
// under them. The drawings below rely on this painter's order: parts that come later cover the
// seams and loose ends of earlier ones.
const Color kGlass{0.7f, 0.88f, 1.0f, 1};
const Color kTyre{0.3f, 0.28f, 0.32f, 1};
const Color kMetal{0.82f, 0.84f, 0.88f, 1};

// Everything scales from the tyre radius r. With r = 21 the hub has radius 10.08 and the centre
// dot 2.94, while the outline widths stay at 6 and 3. Callers paint wheels after the body so that
// the tyres overlap its lower edge.
void Wheel(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    CirclePath(cr, x, y, r);
    Paint(cr, kTyre, {.outline = 6, .shade = false, .highlight = false});
    cairo_new_path(cr);
    CirclePath(cr, x, y, r * 0.48);
    Paint(cr, kMetal, {.outline = 3, .shade = true, .highlight = false});
    CirclePath(cr, x, y, r * 0.14);
    Fill(cr, p::Outline);
}

/// A window: the path is built by `shape`; glass with a diagonal glint.
template <typename F> void Window(cairo_t* cr, F shape) {
    // The path is started here, so `shape` only has to append to it. `shape` runs at once and is
    // not stored, which is why callers can pass lambdas that capture loop variables by reference.
    cairo_new_path(cr);
    shape();
    double x0, y0, x1, y1;
    // The extents must be read while the outline is still the current path. They place the glint,
    // so it adapts to any window shape.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    // cairo_clip below consumes the current path, and cairo_restore does not bring a path back.
    // This copy lets the same outline be stroked at the end without calling `shape` again.
    cairo_path_t* path = cairo_copy_path(cr);
    // The true argument keeps the path after filling, because the clip that follows needs it.
    Fill(cr, kGlass, true);
    cairo_save(cr);
    cairo_clip(cr);
    const double w = x1 - x0, h = y1 - y0;
    cairo_new_path(cr);
    // A slanted band 0.17 of the width across, running from the bottom edge up to the right. For a
    // window from x = 52 to 94, w is 42: the band covers about 60.4 to 67.5 at the bottom and 70.9
    // to 78.0 at the top. The clip trims it at curved or sloping sides.
    PolygonPath(cr, {x0 + w * 0.2, y1, x0 + w * 0.45, y0, x0 + w * 0.62, y0, x0 + w * 0.37, y1});
    Fill(cr, p::White.WithAlpha(0.6f));
    (void)h;
    // The clip has to be dropped before the outline is stroked, otherwise the outer half of the
    // 5-unit line would be cut away.
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    // cairo_copy_path hands ownership to the caller, so the copy is freed here once its segments
    // have been appended.
    cairo_path_destroy(path);
    Stroke(cr, p::Outline, 5);
}

void Headlight(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    CirclePath(cr, x, y, r);
    Paint(cr, p::Sun, {.outline = 4, .shade = false, .highlight = true});
}

// The cabin goes first and the lower body over it: the cabin reaches down to y = 104 and the body
// starts at 96, which hides the cabin's bottom edge. With `police` set, `body` colours just the
// lower part and the cabin turns white.
void Car(cairo_t* cr, Color body, bool police) {
    cairo_new_path(cr);
    RoundedPolygonPath(cr, {52, 104, 72, 60, 132, 60, 156, 104}, 16);
    Paint(cr, police ? p::White : body);
    cairo_new_path(cr);
    RoundRectPath(cr, 18, 96, 166, 52, 24);
    Paint(cr, body);
    if (police) {
        cairo_new_path(cr);
        // The door panel spans x 70 to 132 and y 100 to 144, so its centre is (101, 122), where
        // the star is placed. Move the two together.
        RoundRectPath(cr, 70, 100, 62, 44, 6);
        Paint(cr, p::White, {.outline = 4, .shade = false, .highlight = false});
        cairo_new_path(cr);
        StarPath(cr, 101, 122, 13, 0.45);
        Paint(cr, p::Sun, {.outline = 3});
        cairo_new_path(cr);
        // The two roof lamps end at y = 62, two units below the cabin's top at 60, so they sit on
        // the roof without a gap.
        RoundRectPath(cr, 82, 44, 18, 18, 6);
        Paint(cr, p::Red, {.outline = 4});
        cairo_new_path(cr);
        RoundRectPath(cr, 102, 44, 18, 18, 6);
        Paint(cr, p::Sky, {.outline = 4});
    }
    // The windows come after the police panel, whose top edge is at the same y = 100 as their
    // lower edges. The space from x = 99 to 106 is left as the pillar between them.
    Window(cr, [&] { RoundedPolygonPath(cr, {62, 100, 77, 70, 99, 70, 99, 100}, 6); });
    Window(cr, [&] { RoundedPolygonPath(cr, {106, 100, 106, 70, 126, 70, 145, 100}, 6); });
    Headlight(cr, 172, 114, 8);
    cairo_new_path(cr);
    RoundRectPath(cr, 14, 124, 18, 10, 5);
    Paint(cr, p::Red, {.outline = 3, .shade = false, .highlight = false});
    Wheel(cr, 60, 148, 21);
    Wheel(cr, 144, 148, 21);
}

void Bus(cairo_t* cr) {
    cairo_new_path(cr);
    RoundRectPath(cr, 14, 52, 172, 100, 20);
    Paint(cr, p::Sun);
    // The stripe is inset by 2 units at each end of the body, which runs from x = 14 to 186. It is
    // painted before the door, so the door interrupts it.
    cairo_rectangle(cr, 16, 118, 168, 8);
    Fill(cr, p::Outline);
    // The windows start at x = 26, 58, 90 and 122. Each is 26 wide, leaving gaps of 6, and the
    // last ends at 148, clear of the taller front window at 156.
    for (int i = 0; i < 4; ++i)
        Window(cr, [&] { RoundRectPath(cr, 26 + i * 32, 64, 26, 34, 6); });
    Window(cr, [&] { RoundRectPath(cr, 156, 64, 22, 44, 6); });
    cairo_new_path(cr);
    RoundRectPath(cr, 154, 112, 24, 30, 5);
    Paint(cr, Darker(p::Sun, 0.12f), {.outline = 4, .shade = false, .highlight = false});
    Headlight(cr, 182, 132, 7);
    Wheel(cr, 52, 152, 20);
    Wheel(cr, 146, 152, 20);
}

void FireTruck(cairo_t* cr) {
    cairo_new_path(cr);
    RoundRectPath(cr, 14, 84, 118, 64, 12);
    Paint(cr, p::Red);
    cairo_new_path(cr);
    // The cab starts at x = 124 while the rear box runs to 132, so the cab covers the box's front
    // edge.
    RoundedPolygonPath(cr, {124, 148, 124, 62, 160, 62, 186, 100, 186, 148}, 14);
    Paint(cr, p::Red);
    Window(cr, [&] { RoundedPolygonPath(cr, {134, 98, 134, 72, 156, 72, 174, 98}, 6); });
    // The ladder on top.
    for (double y : {66.0, 80.0}) {
        cairo_new_path(cr);
        RoundRectPath(cr, 20, y - 4, 110, 8, 4);
        Paint(cr, kMetal, {.outline = 3, .shade = false, .highlight = false});
    }
    // The rungs stand at x = 30 to 120 in steps of 18. The rails cover y 62 to 70 and 76 to 84, so
    // rungs from 68 to 78 overlap each rail by 2 units and leave no gap.
    for (int i = 0; i < 6; ++i)
        Line(cr, 30 + i * 18, 68, 30 + i * 18, 78, p::Outline, 3);
    cairo_new_path(cr);
    RoundRectPath(cr, 140, 48, 18, 14, 6);
    Paint(cr, p::Sky, {.outline = 4});
    cairo_new_path(cr);
    CirclePath(cr, 72, 118, 14);
    Paint(cr, p::Sun, {.outline = 4});
    Headlight(cr, 184, 126, 6);
    Wheel(cr, 46, 150, 19);
    Wheel(cr, 100, 150, 19);
    Wheel(cr, 158, 150, 19);
}

// The offsets scale with s around (x, y), but the outline stays 4 units wide, so small puffs look
// proportionally bolder. At s = 0.9 and x = 40 the points span x from 23.8 to 56.2.
void Puff(cairo_t* cr, double x, double y, double s) {
    cairo_new_path(cr);
    SmoothPath(cr, {x - 18 * s, y + 6 * s, x - 16 * s, y - 8 * s, x - 2 * s, y - 14 * s, x + 12 * s, y - 10 * s,
                    x + 18 * s, y + 2 * s, x + 8 * s, y + 12 * s, x - 8 * s, y + 12 * s});
    Paint(cr, p::White, {.outline = 4, .shade = true, .highlight = false});
}

void Train(cairo_t* cr) {
    Puff(cr, 40, 26, 0.9);
    Puff(cr, 64, 14, 0.6);
    cairo_new_path(cr);
    // The chimney reaches down to y = 94 and the boiler painted next starts at 86, which buries
    // the chimney's foot. In the same way the cab, from x = 118, covers the boiler's end at 134.
    RoundRectPath(cr, 32, 44, 24, 50, 6);
    Paint(cr, Darker(p::Blue, 0.2f), {.outline = 5, .shade = false});
    cairo_new_path(cr);
    RoundRectPath(cr, 22, 86, 112, 50, 25);
    Paint(cr, p::Blue);
    cairo_new_path(cr);
    RoundRectPath(cr, 118, 52, 64, 94, 10);
    Paint(cr, p::Red);
    cairo_new_path(cr);
    RoundRectPath(cr, 112, 44, 76, 14, 6);
    Paint(cr, Darker(p::Red, 0.2f), {.outline = 5, .shade = false, .highlight = false});
    Window(cr, [&] { RoundRectPath(cr, 132, 66, 36, 32, 7); });
    cairo_new_path(cr);
    PolygonPath(cr, {14, 146, 30, 122, 40, 146});
    Paint(cr, p::Sun, {.outline = 4, .shade = false, .highlight = false});
    cairo_new_path(cr);
    RoundRectPath(cr, 60, 96, 12, 30, 4);
    Paint(cr, p::Sun, {.outline = 3, .shade = false, .highlight = false});
    // The rod is drawn before the wheels, which cover it except in the spaces between them, about
    // x = 69 to 81 and 111 to 130.
    Line(cr, 54, 150, 152, 150, p::Outline, 6);
    Wheel(cr, 54, 150, 15);
    Wheel(cr, 96, 150, 15);
    Wheel(cr, 152, 146, 22);
}

void Airplane(cairo_t* cr) {
    cairo_new_path(cr);
    // The tail fin comes before the fuselage so that its lower edge disappears behind it. The wing
    // and tailplane come after the fuselage and lie in front of it.
    RoundedPolygonPath(cr, {22, 56, 44, 56, 66, 96, 34, 100}, 8);
    Paint(cr, p::Red);
    cairo_new_path(cr);
    SmoothPath(cr, {24, 100, 60, 88, 120, 86, 168, 90, 186, 104, 168, 120, 110, 124, 50, 120});
    Paint(cr, p::White);
    cairo_new_path(cr);
    // The cockpit glass is filled without an outline of its own, and its curve ends at (186, 104),
    // the foremost point given for the fuselage.
    cairo_move_to(cr, 150, 88);
    cairo_curve_to(cr, 166, 88, 180, 96, 186, 104);
    cairo_line_to(cr, 160, 104);
    cairo_close_path(cr);
    Fill(cr, kGlass);
    // The window centres run from x = 66 to 138 in steps of 18. The last one ends at 143.5, before
    // the cockpit glass, which begins at 150.
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        CirclePath(cr, 66 + i * 18, 102, 5.5);
        Paint(cr, kGlass, {.outline = 3, .shade = false, .highlight = false});
    }
    cairo_new_path(cr);
    RoundedPolygonPath(cr, {84, 112, 122, 112, 100, 164, 76, 164}, 8);
    Paint(cr, p::Sky);
    cairo_new_path(cr);
    RoundedPolygonPath(cr, {28, 104, 52, 104, 44, 124, 24, 124}, 5);
    Paint(cr, p::Sky, {.outline = 5, .shade = false, .highlight = false});
}

void Helicopter(cairo_t* cr) {
    cairo_new_path(cr);
    RoundRectPath(cr, 18, 98, 80, 16, 8);
    Paint(cr, p::Orange, {.outline = 5, .shade = true, .highlight = false});
    cairo_new_path(cr);
    CirclePath(cr, 24, 96, 16);
    Paint(cr, kMetal, {.outline = 4, .shade = false, .highlight = false});
    cairo_new_path(cr);
    EllipsePath(cr, 118, 110, 52, 40);
    Paint(cr, p::Orange);
    Window(cr, [&] {
        cairo_move_to(cr, 122, 76);
        cairo_curve_to(cr, 150, 76, 168, 94, 168, 112);
        cairo_line_to(cr, 126, 112);
        cairo_close_path(cr);
    });
    // The mast starts at the top of the body ellipse (110 - 40 = 70) and ends at y = 52, under the
    // rotor bar painted next. That bar spans x 40 to 196, so it is centred on the mast at 118.
    Line(cr, 118, 70, 118, 52, p::Outline, 8);
    cairo_new_path(cr);
    RoundRectPath(cr, 40, 42, 156, 12, 6);
    Paint(cr, kMetal, {.outline = 5, .shade = false, .highlight = false});
    Line(cr, 92, 150, 92, 166, p::Outline, 6);
    Line(cr, 142, 148, 142, 166, p::Outline, 6);
    cairo_new_path(cr);
    RoundRectPath(cr, 70, 162, 100, 10, 5);
    Paint(cr, kMetal, {.outline = 5, .shade = false, .highlight = false});
}

void Rocket(cairo_t* cr) {
    // The fins mirror each other about x = 100: the first root point is at x = 74 for side -1 and
    // 126 for side 1. They are painted before the hull, which hides their roots.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        RoundedPolygonPath(cr, {100 + side * 26, 106, 100 + side * 52, 150, 100 + side * 52, 166, 100 + side * 20, 150},
                           8);
        Paint(cr, p::Red);
    }
    cairo_new_path(cr);
    SmoothPath(cr, {100, 170, 88, 178, 100, 198, 112, 178});
    Paint(cr, p::Orange, {.outline = 4, .shade = false, .highlight = false});
    cairo_new_path(cr);
    // The hull's two curves are mirror images about x = 100. The red nose below retraces the tip
    // with separate curves from the same point (100, 14), so a change to the hull's top needs a
    // matching change there.
    cairo_move_to(cr, 100, 14);
    cairo_curve_to(cr, 136, 42, 134, 120, 126, 160);
    cairo_line_to(cr, 74, 160);
    cairo_curve_to(cr, 66, 120, 64, 42, 100, 14);
    cairo_close_path(cr);
    Paint(cr, p::White);
    cairo_new_path(cr);
    cairo_move_to(cr, 100, 14);
    cairo_curve_to(cr, 114, 25, 122, 38, 126, 52);
    cairo_line_to(cr, 74, 52);
    cairo_curve_to(cr, 78, 38, 86, 25, 100, 14);
    cairo_close_path(cr);
    Paint(cr, p::Red, {.outline = 5, .shade = false, .highlight = true});
    cairo_new_path(cr);
    CirclePath(cr, 100, 92, 17);
    Paint(cr, kMetal, {.outline = 5, .shade = false, .highlight = false});
    Window(cr, [&] { CirclePath(cr, 100, 92, 11); });
    cairo_new_path(cr);
    // Painted last to cover two joins: the hull's flat bottom at y = 160 and the top of the flame
    // at 170.
    RoundRectPath(cr, 86, 156, 28, 14, 4);
    Paint(cr, kMetal, {.outline = 4, .shade = false, .highlight = false});
}

// A strip of water whose crests touch at height y. The sides go down to y + 24, and the fill is
// opaque or not according to the colour passed in.
void Waves(cairo_t* cr, double y, Color c) {
    cairo_new_path(cr);
    cairo_move_to(cr, 14, y + 24);
    cairo_line_to(cr, 14, y);
    // Six arcs of 29 units run from x = 14 to 14 + 6 * 29 = 188, where the closing side goes down,
    // so the count, the step and that 188 belong together. Control points 10 above y lift each arc
    // 7.5 units at its middle.
    for (int i = 0; i < 6; ++i)
        cairo_curve_to(cr, 14 + i * 29 + 8, y - 10, 14 + i * 29 + 21, y - 10, 14 + (i + 1) * 29, y);
    cairo_line_to(cr, 188, y + 24);
    cairo_close_path(cr);
    Paint(cr, c, {.outline = 5, .shade = false, .highlight = false});
}

void Sailboat(cairo_t* cr) {
    // Two strokes over the same line make an outlined mast: 3 units of brown on 7 of dark leave a
    // 2-unit border on each side. The hull, starting at y = 124, later covers the foot at 128.
    Line(cr, 100, 24, 100, 128, p::Outline, 7);
    Line(cr, 100, 24, 100, 128, p::Brown, 3);
    cairo_new_path(cr);
    RoundedPolygonPath(cr, {106, 28, 164, 116, 106, 116}, 8);
    Paint(cr, p::White);
    cairo_new_path(cr);
    RoundedPolygonPath(cr, {94, 44, 94, 116, 48, 116}, 8);
    Paint(cr, p::Sun);
    cairo_new_path(cr);
    PolygonPath(cr, {100, 14, 126, 21, 100, 28});
    Paint(cr, p::Red, {.outline = 4, .shade = false, .highlight = false});
    cairo_new_path(cr);
    RoundedPolygonPath(cr, {24, 124, 178, 124, 150, 160, 50, 160}, 10);
    Paint(cr, p::Coral);
    cairo_rectangle(cr, 34, 134, 134, 6);
    Fill(cr, p::White);
    // Water goes on last, so its crests, rising to about y = 152.5, wash over the hull's bottom
    // edge at 160.
    Waves(cr, 160, p::Sky);
}

void Submarine(cairo_t* cr) {
    // Naming std::tuple on the first bubble fixes the element type, and the other braced lists
    // convert to it. Each entry is the centre x, y and the radius.
    for (auto [x, y, r] : {std::tuple{28.0, 70.0, 6.0}, {40.0, 50.0, 8.0}, {24.0, 34.0, 5.0}}) {
        cairo_new_path(cr);
        CirclePath(cr, x, y, r);
        Paint(cr, p::White.WithAlpha(0.9f), {.outline = 3, .shade = false, .highlight = false});
    }
    Line(cr, 118, 60, 118, 38, p::Outline, 7);
    Line(cr, 118, 38, 134, 38, p::Outline, 7);
    cairo_new_path(cr);
    // The tower reaches y = 100, below the top of the hull ellipse at 120 - 38 = 82, so the hull
    // painted afterwards hides its base. The tail fin is tucked behind the hull the same way.
    RoundRectPath(cr, 84, 60, 50, 40, 12);
    Paint(cr, p::Orange);
    cairo_new_path(cr);
    RoundedPolygonPath(cr, {14, 98, 30, 112, 14, 140}, 6);
    Paint(cr, p::Orange, {.outline = 5, .shade = false, .highlight = false});
    cairo_new_path(cr);
    EllipsePath(cr, 104, 120, 80, 38);
    Paint(cr, p::Sun);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        CirclePath(cr, 74 + i * 34, 118, 12);
        // A metal disc of radius 12 under glass of radius 7 leaves a rim visible around each
        // porthole. Both use the same centre formula and must move together.
        Paint(cr, kMetal, {.outline = 4, .shade = false, .highlight = false});
        Window(cr, [&] { CirclePath(cr, 74 + i * 34, 118, 7); });
    }
}

void Tractor(cairo_t* cr) {
    Line(cr, 140, 60, 140, 96, p::Outline, 10);
    Line(cr, 140, 60, 140, 96, kMetal, 4);
    cairo_new_path(cr);
    RoundRectPath(cr, 40, 44, 66, 70, 10);
    Paint(cr, p::Green);
    Window(cr, [&] { RoundRectPath(cr, 52, 56, 42, 34, 6); });
    cairo_new_path(cr);
    RoundedPolygonPath(cr, {30, 104, 176, 104, 176, 148, 30, 148}, 14);
    Paint(cr, p::Green);
    cairo_new_path(cr);
    RoundRectPath(cr, 170, 116, 12, 20, 4);
    Paint(cr, p::Sun, {.outline = 4, .shade = false, .highlight = false});
    cairo_new_path(cr);
    CirclePath(cr, 66, 142, 38);
    Paint(cr, kTyre, {.outline = 6, .shade = false, .highlight = false});
    // Twelve tread marks, one every 30 degrees, run from radius 33 to 40, so they stick out 2
    // units past the tyre's radius of 38. At i = 3 the mark goes from (66, 175) down to (66, 182),
    // since y grows downwards.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        Line(cr, 66 + 33 * std::cos(a), 142 + 33 * std::sin(a), 66 + 40 * std::cos(a), 142 + 40 * std::sin(a),
             p::Outline, 5);
    }
    cairo_new_path(cr);
    CirclePath(cr, 66, 142, 20);
    Paint(cr, p::Sun, {.outline = 4, .shade = true, .highlight = false});
    cairo_new_path(cr);
    CirclePath(cr, 152, 154, 22);
    Paint(cr, kTyre, {.outline = 6, .shade = false, .highlight = false});
    cairo_new_path(cr);
    CirclePath(cr, 152, 154, 11);
    Paint(cr, p::Sun, {.outline = 3, .shade = true, .highlight = false});
}

void Bicycle(cairo_t* cr) {
    for (double x : {48.0, 152.0}) {
        cairo_new_path(cr);
        // The arc needs the fresh path above it: with a current point set, cairo_arc would first
        // draw a line from there to the start of the circle.
        cairo_arc(cr, x, 132, 34, 0, 2 * M_PI);
        Stroke(cr, p::Outline, 9);
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            // The tyre stroke is 9 wide on radius 34, so its inner edge is at 29.5. Spokes of
            // length 30 just reach into it; shorter ones would leave a gap.
            Line(cr, x, 132, x + 30 * std::cos(a), 132 + 30 * std::sin(a), Darker(kMetal, 0.3f), 2);
        }
        CirclePath(cr, x, 132, 5);
        Fill(cr, p::Outline);
    }
    cairo_new_path(cr);
    // The frame is one path of four pieces, separated by cairo_move_to, so a single stroke call
    // draws it whole. It starts and ends at the wheel centres, (48, 132) and (152, 132), so moving
    // a wheel means moving these points too.
    cairo_move_to(cr, 48, 132);
    cairo_line_to(cr, 82, 84);
    cairo_line_to(cr, 136, 84);
    cairo_line_to(cr, 152, 132);
    cairo_move_to(cr, 48, 132);
    cairo_line_to(cr, 98, 132);
    cairo_line_to(cr, 136, 84);
    cairo_move_to(cr, 98, 132);
    cairo_line_to(cr, 80, 76);
    cairo_move_to(cr, 136, 84);
    cairo_line_to(cr, 130, 62);
    OutlinedStroke(cr, p::Teal, 7, 4);
    cairo_new_path(cr);
    RoundedPolygonPath(cr, {64, 66, 96, 66, 92, 78, 68, 76}, 5);
    Paint(cr, p::Brown, {.outline = 4, .shade = false, .highlight = false});
    cairo_new_path(cr);
    cairo_move_to(cr, 120, 62);
    cairo_line_to(cr, 146, 58);
    OutlinedStroke(cr, Darker(kMetal, 0.2f), 6, 4);
    cairo_new_path(cr);
    // The disc sits on (98, 132), where the frame tubes meet, and is painted last to hide that
    // joint.
    CirclePath(cr, 98, 132, 9);
    Paint(cr, p::Sun, {.outline = 4, .shade = false, .highlight = false});
}

void Scooter(cairo_t* cr) {
    cairo_new_path(cr);
    // The steering column starts at the front wheel's centre, (150, 150). Body and wheel are
    // painted later, leaving its upper part in view.
    cairo_move_to(cr, 150, 150);
    cairo_line_to(cr, 138, 58);
    OutlinedStroke(cr, Darker(kMetal, 0.25f), 7, 4);
    cairo_new_path(cr);
    RoundRectPath(cr, 124, 50, 34, 12, 6);
    Paint(cr, p::Outline, {.outline = 0, .shade = false, .highlight = false});
    cairo_new_path(cr);
    SmoothPath(cr, {30, 124, 40, 96, 80, 92, 104, 110, 132, 104, 156, 92, 166, 120, 150, 146, 60, 146});
    Paint(cr, p::Pink);
    cairo_new_path(cr);
    RoundRectPath(cr, 40, 82, 56, 18, 9);
    Paint(cr, p::Brown, {.outline = 5, .shade = false, .highlight = true});
    cairo_new_path(cr);
    CirclePath(cr, 158, 88, 10);
    Paint(cr, p::Sun, {.outline = 4, .shade = false, .highlight = true});
    Wheel(cr, 56, 150, 18);
    Wheel(cr, 150, 150, 18);
}

void Balloon(cairo_t* cr) {
    // The ropes end at y = 156 and the basket begins at 152, so the basket covers their lower
    // ends.
    Line(cr, 62, 112, 84, 156, p::Outline, 3);
    Line(cr, 138, 112, 116, 156, p::Outline, 3);
    cairo_new_path(cr);
    RoundedPolygonPath(cr, {78, 152, 122, 152, 118, 186, 82, 186}, 6);
    Paint(cr, p::Brown);
    Line(cr, 82, 166, 118, 166, Darker(p::Brown, 0.3f), 3);
    // Kept as a lambda because the outline is needed twice: once to fill and clip, which uses the
    // path up, and again for the final stroke over the edges of the stripes.
    auto envelope = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 100, 140);
        cairo_curve_to(cr, 70, 122, 36, 96, 36, 70);
        cairo_curve_to(cr, 36, 34, 66, 12, 100, 12);
        cairo_curve_to(cr, 134, 12, 164, 34, 164, 70);
        cairo_curve_to(cr, 164, 96, 130, 122, 100, 140);
        cairo_close_path(cr);
    };
    envelope();
    Fill(cr, p::Red, true);
    cairo_save(cr);
    cairo_clip(cr);
    const Color stripes[] = {p::Sun, p::Sky, p::Sun};
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        const double x = 58 + i * 42;
        // Each stripe runs from (100, 150), below the envelope's lowest point at y = 140, up to y
        // = 0, above its top at 12, and the clip trims both ends. The i * 8 term shifts the lower
        // control points: the first stripe has them at x = 28 and 50, the last at 128 and 150.
        cairo_move_to(cr, 100, 150);
        cairo_curve_to(cr, x - 30 + i * 8, 110, x - 20, 20, x - 6, 0);
        cairo_line_to(cr, x + 12, 0);
        cairo_curve_to(cr, x + 4, 20, x - 8 + i * 8, 110, 100, 150);
        cairo_close_path(cr);
        Fill(cr, stripes[i]);
    }
    // The shade depends on y alone. It is clear down to y = 80 and darkens to a quarter opacity at
    // 140; cairo_paint covers the whole clip, so the envelope's shape limits it.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 80, 0, 140);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.2, 0.1, 0.1, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.1, 0.1, 0.25);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_new_path(cr);
    EllipsePath(cr, 70, 42, 16, 9);
    Fill(cr, p::White.WithAlpha(0.55f));
    cairo_restore(cr);
    envelope();
    Stroke(cr, p::Outline, 6);
}

void IceCreamVan(cairo_t* cr) {
    // The sign on the roof: a cone with a scoop.
    cairo_new_path(cr);
    CirclePath(cr, 90, 22, 14);
    Paint(cr, p::Pink, {.outline = 4, .shade = false, .highlight = true});
    cairo_new_path(cr);
    // The cone's top at y = 30 covers the bottom of the scoop, which reaches 36. Its tip at 56 is
    // then hidden by the van body, whose roof is at 52.
    RoundedPolygonPath(cr, {76, 30, 104, 30, 90, 56}, 3);
    Paint(cr, p::Orange, {.outline = 4, .shade = false, .highlight = false});
    cairo_new_path(cr);
    RoundedPolygonPath(cr, {16, 148, 16, 52, 136, 52, 150, 82, 186, 96, 186, 148}, 14);
    Paint(cr, {0.72f, 0.92f, 0.86f, 1});
    cairo_new_path(cr);
    cairo_rectangle(cr, 18, 62, 118, 10);
    Fill(cr, p::Pink);
    Window(cr, [&] { RoundRectPath(cr, 30, 78, 66, 34, 6); });
    cairo_new_path(cr);
    // The counter covers the hatch's lower edge at y = 112 and sticks out 4 units past it on both
    // sides.
    RoundRectPath(cr, 26, 110, 74, 10, 4);
    Paint(cr, p::Pink, {.outline = 4, .shade = false, .highlight = false});
    Window(cr, [&] { RoundedPolygonPath(cr, {116, 90, 116, 64, 132, 64, 146, 90}, 5); });
    Headlight(cr, 182, 118, 6);
    Wheel(cr, 52, 150, 19);
    Wheel(cr, 150, 150, 19);
}

using Draw = void (*)(cairo_t*);
// A design's position in this list is the index that DrawVehicle takes, so inserting or reordering
// entries changes which vehicle an index draws; new ones belong at the end. The list is built on
// the first call and then shared. The two car entries are lambdas without captures, which convert
// to plain function pointers like the rest.
const std::vector<Draw>& Designs() {
    static const std::vector<Draw> designs = {
        [](cairo_t* cr) { Car(cr, p::Red, false); },
        Bus,
        FireTruck,
        Train,
        Airplane,
        Helicopter,
        Rocket,
        Sailboat,
        Submarine,
        Tractor,
        Bicycle,
        Scooter,
        Balloon,
        [](cairo_t* cr) { Car(cr, p::Blue, true); },
        IceCreamVan,
    };
    return designs;
}

} // namespace

// Valid indices for DrawVehicle run from 0 to this value minus 1.
int VehicleDesigns() {
    return int(Designs().size());
}
void DrawVehicle(cairo_t* cr, int index) {
    // at() checks the range and throws std::out_of_range. A negative index becomes a huge size_t
    // in the cast, so it is rejected the same way.
    Designs().at(size_t(index))(cr);
}

} // namespace content::items
