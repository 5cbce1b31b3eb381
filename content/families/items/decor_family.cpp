// The family "items_decorations": the six decoration kinds of the decorate scene at their addresses, with
// thumbnails and one contact sheet per kind.
//
//   DecorateItem_Vehicle, _Animal, _Face, _Flower   200 x 200 pictures on a transparent ground
//   DecorateItem_Belt                               400 x 96 strips (a belt as long as a dress's waist)
//   DecorateItem_Lace                               400 x 110 strips (a lace trim)
// Thumbnails are 192 x 192: the same drawing, or a shorter piece of the same strip.
#include <stdexcept>

#include "content/core/content_writer.h"
#include "content/core/family.h"
#include "content/families/catalogue/game_catalogue.h"
#include "content/families/items/decor_art.h"
#include "content/families/items/item_art.h"

namespace content::items {
namespace {

using DrawSquare = void (*)(cairo_t*, int);
using DrawStrip = void (*)(cairo_t*, int, double);

constexpr double kShadow = 4;

ItemArt SquareArt(DrawSquare draw, int i) {
    auto picture = [&](cairo_t* cr) { WithShadow(cr, kShadow, [&] { draw(cr, i); }); };
    return {Render(kDecorSize, kDecorSize, picture),
            RenderFit(kThumbnailSize, kThumbnailSize, kDecorSize, kDecorSize, picture)};
}

ItemArt StripArt(DrawStrip draw, int i, int height) {
    // The thumbnail: a strip 200 long, at 0.9 scale, centred in the square.
    const double thumbLength = 200;
    return {
        Render(kStripLength, height, [&](cairo_t* cr) { WithShadow(cr, kShadow, [&] { draw(cr, i, kStripLength); }); }),
        RenderFit(kThumbnailSize, kThumbnailSize, thumbLength + 12, thumbLength + 12, [&](cairo_t* cr) {
            cairo_translate(cr, 6, (thumbLength + 12 - height) / 2);
            WithShadow(cr, kShadow, [&] { draw(cr, i, thumbLength); });
        })};
}

void WriteDecorations(ContentWriter& out) {
    struct Kind {
        ItemType type;
        int designs;
        DrawSquare square;
        DrawStrip strip;
        int height;
    };
    const Kind kinds[] = {
        {ItemType::DecorateItem_Vehicle, VehicleDesigns(), DrawVehicle, nullptr, 0},
        {ItemType::DecorateItem_Animal, AnimalDesigns(), DrawAnimal, nullptr, 0},
        {ItemType::DecorateItem_Face, FaceDesigns(), DrawFace, nullptr, 0},
        {ItemType::DecorateItem_Flower, FlowerDesigns(), DrawFlower, nullptr, 0},
        {ItemType::DecorateItem_Belt, BeltDesigns(), nullptr, DrawBelt, kBeltHeight},
        {ItemType::DecorateItem_Lace, LaceDesigns(), nullptr, DrawLace, kLaceHeight},
    };
    std::vector<KindJob> jobs;
    for (const Kind& k : kinds) {
        if (catalogue::ItemCount(k.type) > k.designs)
            throw std::runtime_error("more catalogue items than designs for " +
                                     std::string(catalogue::ItemTypeName(k.type)));
        if (k.square)
            jobs.push_back({k.type, [draw = k.square](int i) { return SquareArt(draw, i); }});
        else
            jobs.push_back({k.type, [draw = k.strip, h = k.height](int i) { return StripArt(draw, i, h); }});
    }
    const auto art = WriteKinds(out, jobs);
    std::vector<eng::Image> sheets(jobs.size() * 2);
    RunParallel(int(sheets.size()), [&](int s) {
        const size_t k = size_t(s) / 2;
        sheets[size_t(s)] = s % 2 ? Sheet(Thumbnails(art[k]), kThumbnailSize, 8)
                                  : Sheet(Thumbnails(art[k], true), kinds[k].square ? kDecorSize : kStripLength,
                                          kinds[k].square ? 8 : 4);
    });
    for (size_t k = 0; k < jobs.size(); ++k) {
        const std::string kind(catalogue::ItemTypeName(jobs[k].type));
        WriteSheet(out, "items_" + kind, sheets[2 * k]);
        WriteSheet(out, "items_" + kind + "_thumbs", sheets[2 * k + 1]);
    }
}

TAILOR_FAMILY("items_decorations", WriteDecorations);

} // namespace
} // namespace content::items
