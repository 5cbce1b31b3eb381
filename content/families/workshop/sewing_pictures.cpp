// The sewing scene's flat pictures, in the house style (content::Canvas): rounded shapes, soft shadow, one
// shade, one highlight, a warm outline.
#include <cmath>

#include "content/core/canvas.h"
#include "content/core/palette.h"
#include "content/families/workshop/sewing_art.h"

namespace content::sewing {
namespace {

namespace p = palette;
using eng::Color;

// Blends each channel linearly, alpha included: t = 0 gives a, t = 1 gives b. Nothing clamps t, so
// callers keep it within 0 to 1; 0.12 moves the wall colour 12% of the way to pink.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

const Color kWood{0.86f, 0.64f, 0.44f, 1};
const Color kWall{0.99f, 0.90f, 0.78f, 1};

eng::Image Backdrop() {
    Canvas c(1920, 1440);
    cairo_t* cr = c.cr();
    c.Clear(kWall);
    // Soft wallpaper stripes above the table.
    for (int x = 0; x < 1920; x += 120) {
        // Stripes run down to y 560, past the table's start at 460, so the table must be painted
        // after them to cover their lower ends.
        cairo_rectangle(cr, x, 0, 60, 560);
        c.Fill(Mix(kWall, p::Pink, 0.12f));
    }
    // The table top with its planks and a front edge.
    cairo_rectangle(cr, 0, 470, 1920, 970);
    c.Fill(kWood);
    // Five plank seams, at y 600, 770, 940, 1110 and 1280; the next would be 1450, below the
    // picture.
    for (int y = 600; y < 1440; y += 170) {
        cairo_rectangle(cr, 0, y, 1920, 6);
        c.Fill(p::Shade(kWood));
    }
    // Painted last, from y 460 to 486, so it hides the line at 470 where wall meets wood.
    cairo_rectangle(cr, 0, 460, 1920, 26);
    c.Fill(p::Shade(kWood));
    return c.ToImage();
}

eng::Image Panel(int w, int h, Color fill, double radius) {
    Canvas c(w, h);
    // The panel ends at h - 14, which leaves 14 pixels below it against 10 on the other sides. w
    // must exceed 20 and h 24, or no panel is left.
    c.RoundedRect(10, 10, w - 20, h - 24, radius);
    c.Style(fill);
    return c.ToImage();
}

eng::Image Tab(bool on) {
    Canvas c(200, 110);
    // The shape reaches y 138 on a canvas 110 high, so its rounded bottom is cut off and the tab
    // ends in a straight edge.
    c.RoundedRect(8, 8, 184, 130, 34);
    c.Style(on ? p::Sun : Mix(p::Cream, p::Grey, 0.25f), {.shade = false});
    return c.ToImage();
}

eng::Image NeedleIcon() {
    Canvas c(96, 96);
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 20, 80);
    cairo_line_to(cr, 78, 18);
    // The last argument must keep the path, because the next stroke draws the same line without
    // setting it again. Width 14 under width 8 leaves a 3 pixel rim on each side.
    c.Stroke(p::Outline, 14, true);
    c.Stroke(Color{0.86f, 0.88f, 0.92f, 1}, 8);
    cairo_move_to(cr, 72, 26);
    cairo_curve_to(cr, 96, 40, 50, 70, 80, 88);
    c.Stroke(p::Red, 5);
    return c.ToImage();
}

eng::Image ClewIcon() {
    Canvas c(96, 96);
    c.Circle(48, 50, 36);
    c.Style(p::Rose);
    cairo_t* cr = c.cr();
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, 22, 50 + i * 11);
        cairo_curve_to(cr, 40, 30 + i * 11, 60, 70 + i * 11, 76, 44 + i * 11);
        c.Stroke(Mix(p::Rose, p::White, 0.45f), 3);
    }
    return c.ToImage();
}

eng::Image Disc(int size, Color fill, bool outline) {
    Canvas c(size, size);
    // The inset keeps the edge inside the image: size 32 with an outline gives radius 12, size 8
    // without one gives 3.5.
    c.Circle(size / 2.0, size / 2.0, size / 2.0 - (outline ? 4 : 0.5));
    if (outline)
        c.Style(fill, {.outline = 3, .shadow = false, .shade = false, .highlight = false});
    else
        c.Fill(fill);
    return c.ToImage();
}

eng::Image Stitch() {
    // White, so the thread colour tints it; rounded ends.
    Canvas c(64, 12);
    // Radius 4 is half the height of 8, which makes each end a half circle; change the two
    // together.
    c.RoundedRect(1, 2, 62, 8, 4);
    c.Fill(p::White);
    return c.ToImage();
}

eng::Image Confetti(int k) {
    Canvas c(34, 46);
    c.RoundedRect(4, 4, 26, 38, 8);
    // Steps through the palette by threes, so k = 0 to 3 asks for entries 0, 3, 6 and 9, wrapped
    // to its length. k must not be negative.
    c.Style(p::Cycle[(k * 3) % std::size(p::Cycle)], {.outline = 3, .shadow = false});
    return c.ToImage();
}

eng::Image Bed() {
    Canvas c(1300, 170);
    c.RoundedRect(8, 8, 1284, 150, 46);
    c.Style({0.84f, 0.90f, 0.96f, 1});
    // The needle plate round the needle's place (x 650 - 150 on the bed's centre).
    c.RoundedRect(430, 40, 140, 60, 14);
    c.Style(Color{0.80f, 0.82f, 0.86f, 1}, {.outline = 4, .shadow = false});
    return c.ToImage();
}

eng::Image BedShadow() {
    Canvas c(1380, 210);
    // At 1340 wide against the bed's 1284, the shadow shows 28 pixels past each end when the two
    // are centred on each other.
    c.RoundedRect(20, 40, 1340, 150, 60);
    c.Fill(Color{0.25f, 0.14f, 0.08f, 0.22f});
    return c.ToImage();
}

/// The outline of cloth k: a rounded panel, a skirt's trapezoid, a rounded five-sided piece.
void ClothOutline(Canvas& c, int k, int w, int h) {
    if (k == 0) {
        c.RoundedRect(12, 12, w - 24, h - 28, 40);
    } else if (k == 1) {
        const double xy[] = {w * 0.20, 14.0, w * 0.80, 14.0, w - 14.0, h - 22.0, 14.0, h - 22.0};
        // The count is in points, not numbers: eight values make four corners, listed in order
        // round the edge.
        c.Polygon(xy, 4);
    } else {
        const double xy[] = {14.0, h * 0.42, w * 0.26, 14.0, w * 0.74, 14.0, w - 14.0, h * 0.42, w * 0.5, h - 22.0};
        c.SmoothClosed(xy, 5);
    }
}

} // namespace

eng::Image DrawCloth(int k, int w, int h) {
    static const Color fills[] = {p::Pink, p::Sky, p::Sun};
    // k = 0 to 2 pairs each outline with its own colour. A negative k would index outside the
    // table.
    const Color fill = fills[k % 3];
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    ClothOutline(c, k, w, h);
    c.Style(fill, {.outline = 6});
    // A soft check pattern over the cloth, clipped to it.
    ClothOutline(c, k, w, h);
    // Clipping uses up the path, so the outline is laid a second time just for this, and the bands
    // below start from an empty path. Without the clip they would paint the transparent corners
    // too.
    cairo_clip(cr);
    for (int x = 0; x < w; x += 60) {
        cairo_rectangle(cr, x, 0, 24, h);
        c.Fill(Color{1, 1, 1, 0.16f});
    }
    for (int y = 0; y < h; y += 60) {
        cairo_rectangle(cr, 0, y, w, 24);
        // Where bands cross, the two whites add up to about 0.26 cover (1 - 0.84 x 0.88), which
        // gives the check its brighter squares.
        c.Fill(Color{1, 1, 1, 0.12f});
    }
    cairo_reset_clip(cr);
    return c.ToImage();
}

// Builds the fixed-size pictures in the order added; cloths are left to DrawCloth, whose caller
// picks the size.
std::vector<Picture> DrawScenePictures() {
    std::vector<Picture> pictures;
    // Takes the image by value and moves it into the list, so a freshly drawn picture's pixels
    // need not be copied.
    auto add = [&](const std::string& name, eng::Image image) {
        pictures.push_back({"Scenes/Sewing/" + name, std::move(image)});
    };
    add("Backdrop", Backdrop());
    add("Table", Panel(480, 640, p::Cream, 44));
    add("TabOn", Tab(true));
    add("TabOff", Tab(false));
    add("TabNeedle", NeedleIcon());
    add("TabClew", ClewIcon());
    add("Bed", Bed());
    add("BedShadow", BedShadow());
    add("GuideDot", Disc(32, p::White, true));
    add("BorderDot", Disc(8, p::White, false));
    add("Stitch", Stitch());
    for (int k = 0; k < 4; ++k)
        add("Confetti_" + std::to_string(k), Confetti(k));
    return pictures;
}

} // namespace content::sewing
