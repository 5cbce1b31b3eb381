// The matching game's art, as built-in resources under builtin/Scenes/Matching/:
//   Backdrop.png                      the sewing-room wall behind the board (1920 x 1440, covers 4:3 to 21:9)
//   Board.png                         the cork board the outlines are pinned on (1500 x 470)
//   Strip.png, Slot.png               the strip of pieces (1560 x 300) and one slot card in it (220 x 260)
//   Clock.png                         the clock badge (280 x 120)
//   PieceA/<name>.png, PieceB/<name>  the garment pieces, variant A and B, at their native sizes
//   OutlineA/<name>.png, OutlineB/    the outlines on the board (the same garment; the game tints it grey until
//                                     it is matched, then shows it in full colour)
// <name> is one of MatchingGarmentNames(). The garments are drawn with the garment generator's own drawings,
// so they are the catalogue's garments in the house style.
#include <string>

#include "content/core/canvas.h"
#include "content/core/content_writer.h"
#include "content/core/family.h"
#include "content/core/item_catalogue.h"
#include "content/families/garments/garment_design.h"
#include "content/families/garments/garment_drawing.h"
#include "content/families/garments/garment_kinds.h"
#include "content/families/minigames/minigames_pieces.h"
#include "game/minigames/matching_garments.h"

namespace content::minigames {
namespace {

namespace pal = content::palette;
using catalogue::ItemType;
using game::kMatchingGarmentNames;
using game::kMatchingGarments;
using game::kMatchingPieceSizeA;
using game::kMatchingPieceSizeB;

/// Which catalogue garment each board garment shows: its kind and the model of variant A and of variant B.
struct MatchingGarment {
    ItemType kind;
    int modelA;
    int modelB;
};
constexpr MatchingGarment kGarments[kMatchingGarments] = {
    {ItemType::Girl_Dress, 0, 6},  {ItemType::Girl_Dress, 1, 7},  {ItemType::Girl_Shirt, 0, 6},
    {ItemType::Girl_Shirt, 1, 7},  {ItemType::Girl_Skirt, 0, 6},  {ItemType::Girl_Skirt, 1, 7},
    {ItemType::Boy_Trouser, 0, 6}, {ItemType::Boy_Trouser, 1, 7}, {ItemType::Boy_Suit, 0, 6},
    {ItemType::Boy_Suit, 1, 7},
};

eng::Image GarmentPicture(const MatchingGarment& g, bool variantB, int size) {
    const garments::GarmentKind& kind = garments::KindOf(g.kind);
    const garments::Design& design = garments::ModelDesign(kind, variantB ? g.modelB : g.modelA);
    return garments::ThumbnailImage(kind, design, garments::ComputeLayout(kind, design), size);
}

eng::Image Backdrop() {
    Canvas c(1920, 1440);
    c.Clear({0.99f, 0.90f, 0.84f, 1});
    for (int x = 0; x < 1920; x += 120) {
        c.RoundedRect(x, 0, 60, 1440, 0);
        c.Fill({1.0f, 0.94f, 0.89f, 1});
    }
    c.RoundedRect(-20, 1180, 1960, 300, 0);
    c.Style({0.80f, 0.60f, 0.44f, 1}, {.outline = 6, .shadow = false});
    return c.ToImage();
}

eng::Image Board() {
    Canvas c(1500, 470);
    c.RoundedRect(8, 8, 1484, 454, 46);
    c.Style(pal::Brown, {.outline = 6});
    c.RoundedRect(30, 30, 1440, 410, 32);
    c.Style({0.90f, 0.74f, 0.52f, 1}, {.outline = 4, .shadow = false, .highlight = false});
    // cork dots
    for (int i = 0; i < 90; ++i) {
        c.Circle(60 + (i * 157) % 1380, 55 + (i * 83) % 360, 4 + i % 3);
        c.Fill({0.80f, 0.62f, 0.42f, 1});
    }
    return c.ToImage();
}

eng::Image Strip() {
    Canvas c(1560, 300);
    c.RoundedRect(8, 8, 1544, 284, 60);
    c.Style(pal::Sky, {.outline = 6});
    return c.ToImage();
}

eng::Image Slot() {
    Canvas c(220, 260);
    c.RoundedRect(10, 10, 200, 240, 36);
    c.Style(pal::Paper, {.outline = 5, .shade = false});
    return c.ToImage();
}

void Generate(ContentWriter& out) {
    const std::string dir = "Scenes/Matching/";
    out.WriteBuiltinPng(dir + "Backdrop.png", Backdrop());
    out.WriteBuiltinPng(dir + "Board.png", Board());
    out.WriteBuiltinPng(dir + "Strip.png", Strip());
    out.WriteBuiltinPng(dir + "Slot.png", Slot());
    out.WriteBuiltinPng(dir + "Clock.png", ClockBadge(pal::Sun));
    for (int i = 0; i < kMatchingGarments; ++i) {
        const std::string name = kMatchingGarmentNames[i];
        for (bool b : {false, true}) {
            // Variant B is drawn a little larger, so the two variants differ in size as well as in look.
            const int size = b ? kMatchingPieceSizeB : kMatchingPieceSizeA;
            const std::string variant = b ? "B/" : "A/";
            const eng::Image picture = GarmentPicture(kGarments[i], b, size);
            out.WriteBuiltinPng(dir + "Piece" + variant + name + ".png", picture);
            out.WriteBuiltinPng(dir + "Outline" + variant + name + ".png", picture);
        }
    }
}

TAILOR_FAMILY("minigames_matching", Generate);

} // namespace
} // namespace content::minigames
