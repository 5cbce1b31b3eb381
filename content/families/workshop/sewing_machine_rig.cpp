// The sewing machine: a UI skeleton whose origin is the needle's tip (rig units are canvas units). The arm
// and pillar stand to the right of the needle, the head above it; the needle bar goes up and down in "loop"
// (with the hand wheel turning and the feed nudging the cloth) and bobs once in "idle2". Each skin "1".."8"
// is one look: its own needle and front plate colour. The thread slots "chi1" (down the needle) and "chi2"
// (from the spool) are white, so the slot colour is the thread's colour.
#include <cmath>

#include "content/core/canvas.h"
#include "content/core/palette.h"
#include "content/families/workshop/sewing_art.h"

namespace content::sewing {
namespace {

namespace p = palette;
using eng::Color;
using spine::Curve;

struct Look {
    Color metal;
    Color plate;
};
const Look kLooks[] = {
    {{0.86f, 0.88f, 0.92f, 1}, p::Pink}, {{1.0f, 0.82f, 0.36f, 1}, p::Sky},    {{0.86f, 0.88f, 0.92f, 1}, p::Rose},
    {{0.86f, 0.88f, 0.92f, 1}, p::Lime}, {{1.0f, 0.82f, 0.36f, 1}, p::Violet}, {{0.86f, 0.88f, 0.92f, 1}, p::Orange},
    {{0.98f, 0.70f, 0.82f, 1}, p::Sun},  {{0.86f, 0.88f, 0.92f, 1}, p::Teal},
};
const Color kBody{0.97f, 0.96f, 0.93f, 1};

/// The arm, pillar and head in one picture, 1000 x 560 rig units, its lower-left at (-180, 150).
eng::Image Body() {
    Canvas c(1000, 560);
    cairo_t* cr = c.cr();
    // Head over the needle (x -180..180 of the rig: 0..360 of the picture), the arm to the right, the pillar.
    cairo_new_path(cr);
    cairo_move_to(cr, 60, 40);
    cairo_line_to(cr, 900, 40);
    cairo_curve_to(cr, 960, 40, 980, 70, 980, 130);
    cairo_line_to(cr, 980, 540);
    cairo_line_to(cr, 720, 540);
    cairo_line_to(cr, 720, 250);
    cairo_line_to(cr, 330, 250);
    cairo_line_to(cr, 330, 480);
    cairo_curve_to(cr, 330, 530, 300, 540, 250, 540);
    cairo_line_to(cr, 110, 540);
    cairo_curve_to(cr, 60, 540, 30, 520, 30, 470);
    cairo_line_to(cr, 30, 80);
    cairo_curve_to(cr, 30, 55, 40, 40, 60, 40);
    cairo_close_path(cr);
    c.Style(kBody);
    return c.ToImage();
}

eng::Image Plate(Color colour) {
    Canvas c(420, 150);
    c.RoundedRect(10, 10, 400, 126, 40);
    c.Style(colour);
    return c.ToImage();
}

eng::Image Wheel() {
    Canvas c(200, 200);
    c.Circle(100, 100, 88);
    c.Style(Color{0.80f, 0.84f, 0.90f, 1});
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2;
        c.Circle(100 + 48 * std::cos(a), 100 + 48 * std::sin(a), 14);
        c.Style(Color{0.62f, 0.66f, 0.74f, 1}, {.outline = 3, .shadow = false, .highlight = false});
    }
    return c.ToImage();
}

eng::Image Spool() {
    Canvas c(120, 150);
    c.RoundedRect(10, 10, 100, 22, 8);
    c.Style(p::Brown, {.outline = 4});
    c.RoundedRect(24, 30, 72, 92, 10);
    c.Style(p::White, {.outline = 4, .shade = false});
    c.RoundedRect(10, 118, 100, 22, 8);
    c.Style(p::Brown, {.outline = 4});
    return c.ToImage();
}

eng::Image Bar() {
    Canvas c(44, 170);
    c.RoundedRect(6, 4, 32, 162, 12);
    c.Style(Color{0.74f, 0.78f, 0.84f, 1}, {.outline = 4, .shadow = false});
    return c.ToImage();
}

eng::Image NeedlePicture(Color metal) {
    Canvas c(24, 130);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 6, 4);
    cairo_line_to(cr, 18, 4);
    cairo_line_to(cr, 14, 118);
    cairo_line_to(cr, 12, 128);
    cairo_line_to(cr, 10, 118);
    cairo_close_path(cr);
    c.Style(metal, {.outline = 3, .shadow = false});
    return c.ToImage();
}

eng::Image Thread(int w, int h) {
    Canvas c(w, h);
    c.RoundedRect(0.5, 0.5, w - 1, h - 1, std::min(w, h) / 2.0);
    c.Fill(p::White);
    return c.ToImage();
}

eng::Image Foot() {
    Canvas c(110, 40);
    c.RoundedRect(6, 6, 98, 26, 12);
    c.Style(Color{0.70f, 0.74f, 0.80f, 1}, {.outline = 4, .shadow = false});
    return c.ToImage();
}

void Animations(spine::SkeletonWriter& rig) {
    auto& loop = rig.AddAnimation("loop");
    loop.bones["needle_bar"].translate = {{0, {0, 0}, Curve::Ease()}, {0.15, {0, 46}, Curve::Ease()}, {0.3, {0, 0}}};
    loop.bones["wheel"].rotate = {{0, {0, 0}}, {0.15, {-180, 0}}, {0.3, {-360, 0}}};
    loop.bones["feed"].translate = {{0, {0, 0}, Curve::Ease()}, {0.15, {-8, 0}, Curve::Ease()}, {0.3, {0, 0}}};
    auto& idle = rig.AddAnimation("idle2");
    idle.bones["needle_bar"].translate = {{0, {0, 0}, Curve::Ease()}, {0.3, {0, 30}, Curve::Ease()}, {0.6, {0, 0}}};
    idle.bones["wheel"].rotate = {{0, {0, 0}, Curve::Ease()}, {0.6, {-90, 0}}};
}

} // namespace

int MachineLookCount() {
    return int(std::size(kLooks));
}

MachineRig MakeMachineRig() {
    MachineRig m;
    spine::SkeletonWriter& rig = m.rig;
    rig.AddBone({.name = "root"});
    rig.AddBone({.name = "body", .parent = "root"});
    rig.AddBone({.name = "wheel", .parent = "body", .x = 730, .y = 500});
    rig.AddBone({.name = "needle_bar", .parent = "body"});
    rig.AddBone({.name = "feed", .parent = "body"});
    // Back to front.
    rig.AddSlot({.name = "chi2", .bone = "body", .attachment = "chi2"});
    rig.AddSlot({.name = "spool", .bone = "body", .attachment = "spool"});
    rig.AddSlot({.name = "body", .bone = "body", .attachment = "body"});
    rig.AddSlot({.name = "plate", .bone = "body", .attachment = "plate"});
    rig.AddSlot({.name = "wheel", .bone = "wheel", .attachment = "wheel"});
    rig.AddSlot({.name = "bar", .bone = "needle_bar", .attachment = "bar"});
    rig.AddSlot({.name = "needle", .bone = "needle_bar", .attachment = "needle"});
    rig.AddSlot({.name = "chi1", .bone = "needle_bar", .attachment = "chi1"});
    rig.AddSlot({.name = "foot", .bone = "feed", .attachment = "foot"});

    spine::Skin& common = rig.GetSkin("default");
    common.Set("body", "body", rig.RegionAt("body", 320, 430, 1000, 560, "body"));
    common.Set("spool", "spool", rig.RegionAt("body", 560, 760, 120, 150, "spool"));
    // The spool's thread runs over the arm's top to the head.
    common.Set("chi2", "chi2", rig.RegionAt("body", 280, 700, 560, 10, "thread_long"));
    common.Set("wheel", "wheel", rig.RegionAt("wheel", 730, 500, 200, 200, "wheel"));
    common.Set("bar", "bar", rig.RegionAt("needle_bar", 0, 205, 44, 170, "bar"));
    common.Set("chi1", "chi1", rig.RegionAt("needle_bar", 10, 80, 6, 130, "thread_short"));
    common.Set("foot", "foot", rig.RegionAt("feed", 0, 14, 110, 40, "foot"));
    for (int k = 0; k < MachineLookCount(); ++k) {
        const std::string skin = std::to_string(k + 1);
        spine::Skin& s = rig.GetSkin(skin);
        s.Set("needle", "needle", rig.RegionAt("needle_bar", 0, 64, 24, 130, "needle_" + skin));
        s.Set("plate", "plate", rig.RegionAt("body", 500, 560, 420, 150, "plate_" + skin));
        m.pictures.emplace_back("needle_" + skin, NeedlePicture(kLooks[k].metal));
        m.pictures.emplace_back("plate_" + skin, Plate(kLooks[k].plate));
    }
    Animations(rig);
    m.pictures.emplace_back("body", Body());
    m.pictures.emplace_back("spool", Spool());
    m.pictures.emplace_back("thread_long", Thread(560, 10));
    m.pictures.emplace_back("wheel", Wheel());
    m.pictures.emplace_back("bar", Bar());
    m.pictures.emplace_back("thread_short", Thread(6, 130));
    m.pictures.emplace_back("foot", Foot());
    return m;
}

} // namespace content::sewing
