// The family "items_sewing": the sewing scene's needles and yarns at their addresses (icon-only kinds: the
// picture is the thumbnail), and the picture of a list's none entry.
//
//   Needle   192 x 192: a needle threaded with a coloured thread on a soft badge
//   Clew     192 x 192: a ball of yarn in the thread colour of its index (ClewColour)
//   Items/None.png (built-in, 192 x 192): the "no item" sign that lists starting with a none entry
//            (ClothesMaterial, ParticleEffect, Frame) show in their first cell
#include <stdexcept>

#include "content/core/content_writer.h"
#include "content/core/family.h"
#include "content/families/catalogue/game_catalogue.h"
#include "content/families/items/item_art.h"
#include "engine/render/png_codec.h"

namespace content::items {
namespace {

namespace p = palette;
using eng::Color;

constexpr double S = kThumbnailSize, C = S / 2;
const Color kSilver{0.85f, 0.87f, 0.91f, 1};
const Color kGold{1.0f, 0.82f, 0.36f, 1};

enum class Topper { None, Heart, Star, Flower, Ball, Bow };

struct Needle {
    Color metal;
    Color thread;
    Topper topper;
    Color topperColour = p::White;
    bool rainbow = false;
};

const std::vector<Needle>& Needles() {
    static const std::vector<Needle> needles = {
        {kSilver, p::Red, Topper::None},
        {kGold, p::Blue, Topper::None},
        {kSilver, p::Pink, Topper::Heart, p::Red},
        {kSilver, p::Green, Topper::Star, p::Sun},
        {kGold, p::Violet, Topper::Flower, p::Pink},
        {kSilver, p::Orange, Topper::Ball, p::Sky},
        {{0.98f, 0.7f, 0.82f, 1}, p::Red, Topper::None, p::White, true},
        {kSilver, p::Teal, Topper::Bow, p::Rose},
    };
    return needles;
}

/// The yarn colours, one per Clew item in order (also the sewing thread colours).
const std::vector<Color>& ClewColours() {
    static const std::vector<Color> colours(std::begin(p::Cycle), std::end(p::Cycle));
    return colours;
}

void DrawNeedle(cairo_t* cr, const Needle& n) {
    WithShadow(cr, 3, [&] {
        Badge(cr, C, C, 84, Lighter(n.thread, 0.7f));
        // The needle lies from bottom left to top right; its eye near the top.
        cairo_save(cr);
        cairo_translate(cr, C, C);
        cairo_rotate(cr, -M_PI / 4);
        cairo_new_path(cr);
        cairo_move_to(cr, -86, 0);
        cairo_curve_to(cr, -50, -6, 40, -9, 62, -9);
        cairo_arc(cr, 62, 0, 9, -M_PI / 2, M_PI / 2);
        cairo_curve_to(cr, 40, 9, -50, 6, -86, 0);
        cairo_close_path(cr);
        EllipsePath(cr, 56, 0, 9, 3.5);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        Paint(cr, n.metal, {.outline = 4.5, .shade = true, .highlight = false});
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        Line(cr, -40, -3, 40, -5, p::White.WithAlpha(0.8f), 2.5);
        cairo_restore(cr);
        // The thread through the eye, in a loose loop.
        const double ex = C + 56 * std::cos(-M_PI / 4), ey = C + 56 * std::sin(-M_PI / 4);
        auto thread = [&] {
            cairo_new_path(cr);
            cairo_move_to(cr, ex, ey);
            cairo_curve_to(cr, ex + 30, ey + 10, ex + 14, ey + 64, ex - 20, ey + 74);
            cairo_curve_to(cr, ex - 56, ey + 84, ex - 36, ey + 108, ex - 58, ey + 122);
        };
        thread();
        Stroke(cr, p::Outline, 10);
        if (n.rainbow) {
            const Color bands[] = {p::Red, p::Orange, p::Sun, p::Green, p::Sky, p::Violet};
            const double dash[] = {14, 70};
            for (int i = 0; i < 6; ++i) {
                cairo_set_dash(cr, dash, 2, -i * 14.0);
                thread();
                Stroke(cr, bands[i], 5);
            }
            cairo_set_dash(cr, nullptr, 0, 0);
        } else {
            thread();
            Stroke(cr, n.thread, 5);
        }
        // A topper on the needle's head.
        const double hx = C + 70 * std::cos(-M_PI / 4), hy = C + 70 * std::sin(-M_PI / 4);
        cairo_new_path(cr);
        switch (n.topper) {
        case Topper::Heart:
            HeartPath(cr, hx + 8, hy - 8, 40);
            break;
        case Topper::Star:
            StarPath(cr, hx + 8, hy - 8, 24, 0.48);
            break;
        case Topper::Flower:
            FlowerPath(cr, hx + 8, hy - 8, 22, 5, 0.4);
            break;
        case Topper::Ball:
            CirclePath(cr, hx + 6, hy - 6, 16);
            break;
        case Topper::Bow:
            for (int side : {-1, 1}) {
                const double bx = hx + 8, by = hy - 8;
                cairo_new_sub_path(cr);
                cairo_move_to(cr, bx, by);
                cairo_curve_to(cr, bx + side * 8, by - 20, bx + side * 26, by - 18, bx + side * 26, by);
                cairo_curve_to(cr, bx + side * 26, by + 18, bx + side * 8, by + 20, bx, by);
                cairo_close_path(cr);
            }
            break;
        case Topper::None:
            break;
        }
        if (n.topper != Topper::None) Paint(cr, n.topperColour, {.outline = 4.5, .shade = true, .highlight = true});
    });
}

void DrawClew(cairo_t* cr, Color c) {
    WithShadow(cr, 3, [&] {
        // The loose end first, so the ball lies over where it starts.
        cairo_new_path(cr);
        cairo_move_to(cr, 136, 138);
        cairo_curve_to(cr, 172, 148, 178, 172, 154, 176);
        cairo_curve_to(cr, 126, 180, 116, 168, 92, 176);
        OutlinedStroke(cr, c, 6, 3.5);
        cairo_new_path(cr);
        CirclePath(cr, 94, 92, 68);
        Fill(cr, c, true);
        cairo_save(cr);
        cairo_clip(cr);
        // Wound strands: bands of arcs at a few angles.
        const Color strand = Darker(c, 0.22f), light = Lighter(c, 0.3f);
        for (int set = 0; set < 3; ++set) {
            cairo_save(cr);
            cairo_translate(cr, 94, 92);
            cairo_rotate(cr, set * 1.05 + 0.3);
            for (int k = -3; k <= 3; ++k) {
                cairo_new_path(cr);
                cairo_save(cr);
                cairo_scale(cr, 1, 0.45);
                cairo_arc(cr, 0, k * 30, 80, 0, M_PI);
                cairo_restore(cr);
                Stroke(cr, set == 1 ? light : strand, 3.5);
            }
            cairo_restore(cr);
        }
        cairo_pattern_t* g = cairo_pattern_create_radial(72, 66, 10, 94, 92, 72);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.25);
        cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.1, 0.1, 0.25);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
        cairo_new_path(cr);
        CirclePath(cr, 94, 92, 68);
        Stroke(cr, p::Outline, 6);
    });
}

/// A soft circle with a slash: "nothing".
void DrawNone(cairo_t* cr) {
    WithShadow(cr, 3, [&] {
        cairo_new_path(cr);
        CirclePath(cr, C, C, 70);
        Paint(cr, p::Cream, {.outline = 0, .shade = true, .highlight = false});
        cairo_new_path(cr);
        CirclePath(cr, C, C, 62);
        cairo_move_to(cr, C - 44, C + 44);
        cairo_line_to(cr, C + 44, C - 44);
        Stroke(cr, p::Outline, 26);
        cairo_new_path(cr);
        CirclePath(cr, C, C, 62);
        cairo_move_to(cr, C - 44, C + 44);
        cairo_line_to(cr, C + 44, C - 44);
        Stroke(cr, p::Coral, 14);
    });
}

void WriteSewing(ContentWriter& out) {
    if (catalogue::ItemCount(ItemType::Needle) > int(Needles().size()) ||
        catalogue::ItemCount(ItemType::Clew) > int(ClewColours().size()))
        throw std::runtime_error("more catalogue needles or yarns than designs");
    std::vector<KindJob> jobs = {
        {ItemType::Needle,
         [](int i) {
             return ItemArt{Render(S, S, [&](cairo_t* cr) { DrawNeedle(cr, Needles()[size_t(i)]); }), {}};
         },
         false, true},
        {ItemType::Clew,
         [](int i) {
             return ItemArt{Render(S, S, [&](cairo_t* cr) { DrawClew(cr, ClewColours()[size_t(i)]); }), {}};
         },
         false, true},
    };
    const auto art = WriteKinds(out, jobs);
    const eng::Image none = Render(S, S, DrawNone);
    out.WriteBuiltin("Items/None.png", eng::EncodePng(none));
    WriteSheet(out, "items_Needle", Sheet(Thumbnails(art[0]), kThumbnailSize, 8));
    WriteSheet(out, "items_Clew", Sheet(Thumbnails(art[1]), kThumbnailSize, 8));
    WriteSheet(out, "items_None", Sheet({none}, kThumbnailSize, 1));
}

TAILOR_FAMILY("items_sewing", WriteSewing);

} // namespace
} // namespace content::items
