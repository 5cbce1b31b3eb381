// The iron scene's art, as built-in resources:
//   builtin/Scenes/Iron/<Picture>.png   backdrop (an ironing board), the stand-in garment of a scene opened
//                                       by itself, creases, steam, the spray and iron buttons, the iron, a
//                                       puff of smoke, the progress bar's track and fill, the finishing effect
//   builtin/Scenes/Iron/Spray.json, .atlas, .png   the water spray's rig ("sit": a squeeze with a mist
//                                       cloud; "idle": at rest)
// and a contact sheet preview/iron.png. docs/CONTENT.md ("Sewing and ironing art") describes the files.
#include <array>
#include <cmath>
#include <initializer_list>

#include "content/core/canvas.h"
#include "content/core/content_writer.h"
#include "content/core/family.h"
#include "content/core/palette.h"
#include "content/core/skeleton_writer.h"
#include "content/families/workshop/rig_output.h"

namespace content::iron {
namespace {

namespace p = palette;
using eng::Color;
using spine::Curve;

const Color kBoard{0.55f, 0.78f, 0.92f, 1};
// Shared by the spray button's drop, the bottle and the mist, so a change here recolours all
// three.
const Color kWater{0.55f, 0.82f, 0.98f, 1};

eng::Image Backdrop() {
    Canvas c(1920, 1440);
    cairo_t* cr = c.cr();
    c.Clear(Color{0.86f, 0.95f, 0.97f, 1});
    // Bands 60 high repeat every 140 pixels; the eleventh starts at 1400 and is cut off by the
    // canvas edge at 1440.
    for (int y = 0; y < 1440; y += 140) {
        cairo_rectangle(cr, 0, y, 1920, 60);
        c.Fill(Color{1, 1, 1, 0.25f});
    }
    // The ironing board: a long rounded shape with a point on the left, and its legs.
    cairo_move_to(cr, 1500, 1300);
    cairo_line_to(cr, 1400, 1440);
    c.Stroke(p::Grey, 26);
    cairo_move_to(cr, 500, 1300);
    cairo_line_to(cr, 600, 1440);
    c.Stroke(p::Grey, 26);
    // Seven x, y pairs. The count passed to SmoothClosed is separate from the array, so both must
    // change together.
    const double board[] = {120, 720, 420, 240, 1500, 220, 1820, 420, 1820, 1020, 1500, 1260, 420, 1240};
    c.SmoothClosed(board, 7);
    c.Style(kBoard);
    // Seventeen dots, x from 300 to 1740, follow a sine wave 40 pixels either side of y 740. At x
    // = 300 the angle is 6 radians, the sine about -0.28 and y about 729.
    for (int x = 300; x < 1800; x += 90) {
        c.Circle(x, 740 + 40 * std::sin(x * 0.02), 9);
        c.Fill(Color{1, 1, 1, 0.45f});
    }
    return c.ToImage();
}

eng::Image Garment() {
    // A little dress, front view.
    Canvas c(600, 700);
    // Eight x, y pairs mirrored about x = 300; moving a point on one side needs the same move on
    // the other to keep the dress even.
    const double xy[] = {200, 30, 400, 30, 470, 80, 430, 230, 560, 660, 40, 660, 170, 230, 130, 80};
    c.Polygon(xy, 8);
    c.Style(p::Pink, {.outline = 7});
    return c.ToImage();
}

eng::Image Creases() {
    // Wrinkle strokes over the middle of the garment's rectangle (their alpha is the creases left).
    Canvas c(600, 700);
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Each row is start, bend and end. The bend serves as both control points, so the curve only
    // leans towards it: the first row passes through (300, 159) halfway, not (300, 170).
    const double lines[][6] = {{230, 130, 300, 170, 370, 120}, {200, 260, 300, 300, 400, 250},
                               {180, 380, 260, 430, 340, 380}, {300, 420, 380, 470, 440, 430},
                               {150, 540, 250, 590, 330, 540}, {330, 560, 410, 610, 480, 560},
                               {240, 470, 280, 520, 230, 580}};
    for (const auto& l : lines) {
        cairo_move_to(cr, l[0], l[1]);
        cairo_curve_to(cr, l[2], l[3], l[2], l[3], l[4], l[5]);
        // The last argument keeps the path, so the thinner white stroke runs along the same curve
        // and leaves a dark rim on both sides.
        c.Stroke(p::Outline.WithAlpha(0.85f), 9, true);
        c.Stroke(Color{1, 1, 1, 0.9f}, 3);
    }
    return c.ToImage();
}

eng::Image Steam() {
    Canvas c(260, 320);
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 3; ++k) {
        // The wisps stand at x 70, 130 and 190 and end at y 30, 50 and 70, so each is shorter than
        // the one to its left.
        const double x = 70 + k * 60;
        cairo_move_to(cr, x, 300);
        cairo_curve_to(cr, x - 40, 220, x + 40, 140, x, 30 + k * 20);
        c.Stroke(Color{1, 1, 1, 0.85f}, 22);
    }
    return c.ToImage();
}

// Draws the iron with (x, y) as the corner of its box and s scaling positions, radii and outlines
// alike. The shapes cover about 272 x 170 units before outlines, and paint order matters: the
// soleplate overlaps the body's lower edge by 4 units and the handle its top by 10.
void DrawIron(Canvas& c, double x, double y, double s) {
    cairo_t* cr = c.cr();
    const double body[] = {x + 10 * s,  y + 150 * s, x + 60 * s,  y + 60 * s,
                           x + 250 * s, y + 60 * s,  x + 270 * s, y + 150 * s};
    c.Polygon(body, 4);
    c.Style(p::Coral, {.outline = 6 * float(s)});
    c.RoundedRect(x + 4 * s, y + 146 * s, 272 * s, 34 * s, 14 * s);
    c.Style(Color{0.86f, 0.88f, 0.92f, 1}, {.outline = 6 * float(s), .shadow = false});
    cairo_new_path(cr);
    c.RoundedRect(x + 110 * s, y + 10 * s, 130 * s, 60 * s, 26 * s);
    c.Style(p::Sun, {.outline = 6 * float(s), .shadow = false});
}

eng::Image Iron() {
    Canvas c(300, 220);
    DrawIron(c, 10, 10, 1);
    return c.ToImage();
}

// Paints the disc first and then calls `inner` on the same canvas, so the icon lies on top and
// works in the badge's own 230 x 230 pixels.
eng::Image Badge(Color fill, void (*inner)(Canvas&)) {
    Canvas c(230, 230);
    c.Circle(115, 112, 100);
    c.Style(fill);
    inner(c);
    return c.ToImage();
}

void SprayIcon(Canvas& c) {
    c.Circle(115, 120, 30);
    c.Style(kWater, {.outline = 5, .shadow = false});
}

void IronIcon(Canvas& c) {
    // At half size the iron spans x 47 to 183, which centres it on the disc's x of 115, and its
    // outline drops from 6 to 3 pixels.
    DrawIron(c, 45, 55, 0.5);
}

eng::Image Smoke() {
    Canvas c(120, 120);
    // Each disc is filled separately, so overlaps grow denser: two layers of 0.85 give about 0.98.
    for (const auto& [x, y, r] :
         std::initializer_list<std::array<double, 3>>{{60, 70, 34}, {38, 56, 24}, {84, 52, 26}}) {
        c.Circle(x, y, r);
        c.Fill(Color{1, 1, 1, 0.85f});
    }
    return c.ToImage();
}

eng::Image Track() {
    Canvas c(620, 56);
    // The radius is half the height of 46, which makes both ends full half circles.
    c.RoundedRect(4, 4, 612, 46, 23);
    c.Style(p::Cream, {.outline = 5, .shadow = false});
    return c.ToImage();
}

eng::Image Fill() {
    Canvas c(64, 32);
    // Runs to the canvas edges with no outline, so only the rounded corners are transparent.
    c.RoundedRect(0, 0, 64, 32, 14);
    c.Fill(p::White);
    return c.ToImage();
}

eng::Image FinishEffect() {
    Canvas c(900, 900);
    cairo_t* cr = c.cr();
    for (int k = 0; k < 16; ++k) {
        // Rays start every 22.5 degrees and are 9 wide, leaving gaps of 13.5. Their outer corners
        // lie 440 pixels from the centre, 10 short of the canvas edge.
        const double a = k * M_PI / 8, b = a + M_PI / 20;
        cairo_move_to(cr, 450, 450);
        cairo_line_to(cr, 450 + 440 * std::cos(a), 450 + 440 * std::sin(a));
        cairo_line_to(cr, 450 + 440 * std::cos(b), 450 + 440 * std::sin(b));
        cairo_close_path(cr);
        c.Fill((k % 2 ? p::Sun : p::White).WithAlpha(0.35f));
    }
    for (int k = 0; k < 8; ++k) {
        // The 0.3 radian turn (about 17 degrees) puts each dot in the gap after a white ray, which
        // runs from 9 to 22.5 degrees.
        const double a = k * M_PI / 4 + 0.3;
        c.Circle(450 + 360 * std::cos(a), 450 + 360 * std::sin(a), 22);
        c.Style(p::Sun, {.outline = 4, .shadow = false});
    }
    return c.ToImage();
}

/// The spray bottle rig: origin at the bottle's foot; the trigger and the mist move in "sit".
struct SprayRig {
    // WriteUiRig builds the output file names from this name.
    spine::SkeletonWriter rig{"Spray"};
    // The names must match the picture names given to RegionAt, as the atlas is packed under them.
    std::vector<std::pair<std::string, eng::Image>> pictures;
};

SprayRig MakeSprayRig() {
    SprayRig s;
    auto& rig = s.rig;
    rig.AddBone({.name = "root"});
    rig.AddBone({.name = "bottle", .parent = "root"});
    // Trigger and mist hang from the bottle bone, so they follow its tilt as well as their own
    // keys.
    rig.AddBone({.name = "trigger", .parent = "bottle", .x = -40, .y = 150});
    rig.AddBone({.name = "mist", .parent = "bottle", .x = -110, .y = 190});
    // Slots draw in the order added: the mist behind the bottle, the trigger in front.
    rig.AddSlot({.name = "mist", .bone = "mist", .attachment = "mist"});
    rig.AddSlot({.name = "bottle", .bone = "bottle", .attachment = "bottle"});
    rig.AddSlot({.name = "trigger", .bone = "trigger", .attachment = "trigger"});
    auto& skin = rig.GetSkin("default");
    // Region sizes equal the canvas sizes below, so resizing a canvas means changing its region
    // too.
    skin.Set("bottle", "bottle", rig.RegionAt("bottle", 0, 100, 130, 220, "bottle"));
    skin.Set("trigger", "trigger", rig.RegionAt("trigger", -40, 150, 60, 50, "trigger"));
    skin.Set("mist", "mist", rig.RegionAt("mist", -110, 190, 150, 120, "mist"));

    Canvas bottle(130, 220);
    bottle.RoundedRect(14, 80, 102, 132, 34);
    bottle.Style(kWater);
    bottle.RoundedRect(34, 14, 70, 74, 16);
    bottle.Style(p::Violet);
    Canvas trigger(60, 50);
    trigger.RoundedRect(8, 8, 44, 34, 12);
    trigger.Style(p::Sun, {.outline = 5, .shadow = false});
    Canvas mist(150, 120);
    for (int k = 0; k < 9; ++k) {
        // The remainders scatter the drops without a random source, so every run draws the same
        // cloud. Radii cycle through 9, 12 and 15, and all nine drops stay inside the canvas.
        mist.Circle(20 + (k * 37) % 120, 20 + (k * 53) % 80, 9 + k % 3 * 3);
        mist.Fill(kWater.WithAlpha(0.8f));
    }
    s.pictures = {{"bottle", bottle.ToImage()}, {"trigger", trigger.ToImage()}, {"mist", mist.ToImage()}};

    auto& sit = rig.AddAnimation("sit");
    sit.bones["trigger"].translate = {{0, {0, 0}, Curve::Ease()}, {0.12, {10, -10}, Curve::Ease()}, {0.24, {0, 0}}};
    // The mist reaches full size at 0.3 s and holds it, while the slot's alpha below ends the
    // cloud by fading from 1.4 to 1.6 s.
    sit.bones["mist"].scale = {{0, {0.2, 0.2}, Curve::EaseOut()}, {0.3, {1.2, 1.2}}, {1.6, {1.2, 1.2}}};
    sit.bones["bottle"].rotate = {{0, {0, 0}, Curve::Ease()}, {0.2, {-12, 0}, Curve::Ease()}, {1.6, {-12, 0}}};
    sit.slots["mist"].rgba = {{0, "ffffff00"}, {0.1, "ffffffff"}, {1.4, "ffffffff"}, {1.6, "ffffff00"}};
    auto& idle = rig.AddAnimation("idle");
    // Starts at the -12 degrees where "sit" ends, so playing it next brings the bottle upright
    // without a jump.
    idle.bones["bottle"].rotate = {{0, {-12, 0}, Curve::Ease()}, {0.3, {0, 0}}};
    // Alpha stays at zero throughout, because the slot's setup pose has the mist attached and
    // would otherwise show it.
    idle.slots["mist"].rgba = {{0, "ffffff00"}, {0.3, "ffffff00"}};
    return s;
}

void Generate(ContentWriter& out) {
    // The names become file names under Scenes/Iron, and the order here is the order on the
    // contact sheet.
    const std::vector<std::pair<std::string, eng::Image>> pictures = {
        {"Backdrop", Backdrop()},
        {"Garment", Garment()},
        {"Creases", Creases()},
        {"Steam", Steam()},
        {"Iron", Iron()},
        {"SprayButton", Badge(p::Sky, SprayIcon)},
        {"IronButton", Badge(p::Sun, IronIcon)},
        {"Smoke", Smoke()},
        {"ProgressTrack", Track()},
        {"ProgressFill", Fill()},
        {"FinishEffect", FinishEffect()},
    };
    std::vector<eng::Image> sheet;
    for (const auto& [name, image] : pictures) {
        out.WriteBuiltinPng("Scenes/Iron/" + name + ".png", image);
        sheet.push_back(image);
    }
    const SprayRig spray = MakeSprayRig();
    // Also appends the three rig pictures to the sheet, so it has to run before the preview is
    // written.
    WriteUiRig(out, "Scenes/Iron", spray.rig, spray.pictures, sheet);
    out.WritePreview("iron", ContactSheet(sheet, 256, 6));
}

TAILOR_FAMILY("iron", Generate);

} // namespace

} // namespace content::iron
