// Family "decorate_scene": the decorate scene's art and the home scene's card for a garment in progress, as
// built-in resources:
//   Scenes/Decorate/Backdrop                 1920 x 1440, the craft table with a cutting mat under the garment
//   Scenes/Decorate/ControlBar               160 x 800, the card behind the control bar's six buttons
//   Scenes/Decorate/SavingBadge              260 x 260, shown on the still picture while the garment is written
//   Scenes/Decorate/Tab_<Kind>_<Garment>     110 x 110, a tab's icon: one decoration of the kind (Vehicle,
//                                            Animal, Face, Flower, Belt), a design picked per garment kind
//   Scenes/Home/ResumeCard                   900 x 640, the card that offers to go on with a garment
// and a contact sheet preview/decorate_scene.png. docs/CONTENT.md ("Decorate scene art") lists the names.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/core/content_writer.h"
#include "content/core/family.h"
#include "content/families/items/decor_art.h"
#include "content/families/items/item_art.h"

namespace content::items {
namespace {

namespace pal = content::palette;

constexpr int kTabIcon = 110;

/// A dashed seam stitched inside a card's edge.
void StitchedSeam(cairo_t* cr, double x, double y, double w, double h, double r, eng::Color thread, double dash) {
    RoundRectPath(cr, x, y, w, h, r);
    const double pattern[] = {dash, dash * 0.7};
    cairo_set_dash(cr, pattern, 2, 0);
    Stroke(cr, thread, dash * 0.3);
    cairo_set_dash(cr, nullptr, 0, 0);
}

eng::Image TableBackdrop() {
    return RenderOpaque(1920, 1440, [](cairo_t* cr) {
        // The table top: warm planks.
        const eng::Color wood = Mix(pal::Brown, pal::Cream, 0.55f);
        SetColor(cr, wood);
        cairo_paint(cr);
        for (int i = 0; i < 9; ++i) {
            const double y = i * 160.0;
            RoundRectPath(cr, -20, y + 6, 1960, 148, 20);
            Fill(cr, i % 2 ? Lighter(wood, 0.08f) : wood);
            Line(cr, 0, y + 2, 1920, y + 2, Darker(wood, 0.25f), 4);
        }
        // The cutting mat under the garment (left of the middle, where the canvas stands).
        WithShadow(cr, 10, [&] {
            RoundRectPath(cr, 120, 180, 1180, 1080, 48);
            Paint(cr, Mix(pal::Green, pal::Teal, 0.4f), {.outline = 6, .shade = false, .highlight = false});
        });
        cairo_save(cr);
        RoundRectPath(cr, 150, 210, 1120, 1020, 32);
        cairo_clip(cr);
        for (double x = 150; x < 1280; x += 80)
            Line(cr, x, 210, x, 1230, Lighter(Mix(pal::Green, pal::Teal, 0.4f), 0.35f), 3);
        for (double y = 210; y < 1240; y += 80)
            Line(cr, 150, y, 1270, y, Lighter(Mix(pal::Green, pal::Teal, 0.4f), 0.35f), 3);
        cairo_restore(cr);
        // Sewing things on the table's edges: buttons, a spool and a ribbon.
        const eng::Color colours[] = {pal::Pink, pal::Sun, pal::Sky, pal::Lime, pal::Coral, pal::Violet};
        Rng rng(7);
        for (int i = 0; i < 6; ++i) {
            const double x = 40 + rng.Uniform(0, 60), y = 240 + i * 170;
            CirclePath(cr, x, y, 26);
            Paint(cr, colours[i]);
            for (int h = 0; h < 4; ++h) {
                CirclePath(cr, x + (h % 2 ? 7 : -7), y + (h / 2 ? 7 : -7), 3.5);
                Fill(cr, Darker(colours[i], 0.5f));
            }
        }
        RoundRectPath(cr, 1330, 1250, 90, 130, 18);
        Paint(cr, pal::Rose);
        RoundRectPath(cr, 1315, 1240, 120, 22, 10);
        Paint(cr, Mix(pal::Brown, pal::Cream, 0.3f));
        RoundRectPath(cr, 1315, 1368, 120, 22, 10);
        Paint(cr, Mix(pal::Brown, pal::Cream, 0.3f));
        SmoothPath(cr, {1450, 1300, 1560, 1240, 1680, 1340, 1800, 1280, 1910, 1330});
        OutlinedStroke(cr, pal::Sky, 22);
    });
}

eng::Image ControlBarCard() {
    return Render(160, 800, [](cairo_t* cr) {
        WithShadow(cr, 6, [&] {
            RoundRectPath(cr, 8, 8, 144, 780, 60);
            Paint(cr, pal::Cream, {.outline = 6, .shade = false, .highlight = false});
        });
        StitchedSeam(cr, 22, 22, 116, 752, 48, Mix(pal::Pink, pal::Cream, 0.3f), 14);
    });
}

void Hanger(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 40 * s, 14 * s, M_PI, 2.3 * M_PI);
    Stroke(cr, pal::White, 10 * s);
    PolygonPath(cr, {cx, cy - 26 * s, cx + 70 * s, cy + 26 * s, cx - 70 * s, cy + 26 * s});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Stroke(cr, pal::White, 12 * s);
}

eng::Image SavingBadge() {
    return Render(260, 260, [](cairo_t* cr) {
        WithShadow(cr, 6, [&] { Badge(cr, 130, 130, 110, pal::Green); });
        Hanger(cr, 130, 140, 1.1);
        StarPath(cr, 196, 70, 22, 0.45, 4, 0, 0.2);
        Fill(cr, pal::Sun);
    });
}

/// The design each garment kind shows on a tab (so the tabs differ between garments).
int DesignFor(const std::string& garment, int designs) {
    const char* garments[] = {"Boy_Shirt",  "Boy_Suit",   "Boy_Trouser", "Girl_Dress",
                              "Girl_Shirt", "Girl_Skirt", "Girl_Trouser"};
    for (int i = 0; i < 7; ++i)
        if (garment == garments[i]) return (i * 3) % designs;
    return 0;
}

eng::Image TabIcon(const std::string& kind, const std::string& garment) {
    return Render(kTabIcon, kTabIcon, [&](cairo_t* cr) {
        if (kind == "Belt") {
            const double length = 190, scale = kTabIcon / (length + 20);
            cairo_scale(cr, scale, scale);
            cairo_translate(cr, 10, (length + 20 - kBeltHeight) / 2);
            WithShadow(cr, 4, [&] { DrawBelt(cr, DesignFor(garment, BeltDesigns()), length); });
            return;
        }
        const double scale = double(kTabIcon) / kDecorSize;
        cairo_scale(cr, scale, scale);
        WithShadow(cr, 4, [&] {
            if (kind == "Vehicle") DrawVehicle(cr, DesignFor(garment, VehicleDesigns()));
            if (kind == "Animal") DrawAnimal(cr, DesignFor(garment, AnimalDesigns()));
            if (kind == "Face") DrawFace(cr, DesignFor(garment, FaceDesigns()));
            if (kind == "Flower") DrawFlower(cr, DesignFor(garment, FlowerDesigns()));
        });
    });
}

eng::Image ResumeCard() {
    return Render(900, 640, [](cairo_t* cr) {
        WithShadow(cr, 10, [&] {
            RoundRectPath(cr, 12, 12, 876, 612, 64);
            Paint(cr, pal::Paper, {.outline = 7, .shade = false, .highlight = false});
        });
        StitchedSeam(cr, 34, 34, 832, 568, 48, Mix(pal::Sky, pal::Paper, 0.2f), 17);
        // The frame the garment's picture sits in, with a needle and thread beside it.
        RoundRectPath(cr, 290, 70, 320, 320, 40);
        Paint(cr, Mix(pal::Sun, pal::White, 0.7f), {.outline = 5, .shade = false, .highlight = false});
        SmoothPath(cr, {640, 110, 700, 60, 760, 140, 820, 90});
        Stroke(cr, pal::Rose, 6);
        Line(cr, 700, 200, 820, 80, Mix(pal::Grey, pal::White, 0.3f), 12);
        CirclePath(cr, 810, 90, 8);
        Fill(cr, pal::Paper);
    });
}

void Generate(ContentWriter& out) {
    std::vector<std::pair<std::string, eng::Image>> pictures = {
        {"Scenes/Decorate/Backdrop", TableBackdrop()},
        {"Scenes/Decorate/ControlBar", ControlBarCard()},
        {"Scenes/Decorate/SavingBadge", SavingBadge()},
        {"Scenes/Home/ResumeCard", ResumeCard()},
    };
    for (const char* kind : {"Vehicle", "Animal", "Face", "Flower", "Belt"})
        for (const char* garment :
             {"Boy_Shirt", "Boy_Suit", "Boy_Trouser", "Girl_Dress", "Girl_Shirt", "Girl_Skirt", "Girl_Trouser"})
            pictures.push_back({std::string("Scenes/Decorate/Tab_") + kind + "_" + garment, TabIcon(kind, garment)});
    std::vector<eng::Image> thumbs;
    for (const auto& [path, image] : pictures) {
        out.WriteBuiltinPng(path + ".png", image);
        thumbs.push_back(image);
    }
    WriteSheet(out, "decorate_scene", Sheet(thumbs, 200, 8));
}

TAILOR_FAMILY("decorate_scene", Generate);

} // namespace
} // namespace content::items
