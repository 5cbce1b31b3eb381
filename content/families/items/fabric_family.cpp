// The family "items_fabric": the cloths of the pattern scene (Pattern, ClothesColor, ClothesMaterial,
// ClothesTexture) at their addresses, their thumbnails, and contact sheets: the thumbnails, and each tile
// repeated 2 x 2 (a seam would show as a cross through the middle).
#include <stdexcept>

#include "content/core/content_writer.h"
#include "content/core/family.h"
#include "content/families/catalogue/game_catalogue.h"
#include "content/families/items/fabric_art.h"

namespace content::items {
namespace {

void CheckDesigns(ItemType type, int designs) {
    if (catalogue::ItemCount(type) > designs)
        throw std::runtime_error("more catalogue items than designs for " + std::string(catalogue::ItemTypeName(type)));
}

void WriteFabric(ContentWriter& out) {
    CheckDesigns(ItemType::Pattern, PatternDesigns());
    CheckDesigns(ItemType::ClothesColor, ColourDesigns());
    CheckDesigns(ItemType::ClothesMaterial, MaterialDesigns());
    CheckDesigns(ItemType::ClothesTexture, TextureDesigns());
    // Thumbnails show a patch about 1.2 tiles across at half size, so the motifs stay readable.
    std::vector<KindJob> jobs = {
        {ItemType::Pattern,
         [](int i) {
             eng::Image tile = PatternTile(i);
             return ItemArt{tile, SwatchThumbnail(tile, 0.55)};
         }},
        {ItemType::ClothesColor,
         [](int i) {
             eng::Image tile(kColourTile, kColourTile);
             tile.Fill(eng::Color32::From(ClothColour(i)));
             return ItemArt{tile, SwatchThumbnail(tile, 1.0)};
         }},
        {ItemType::ClothesMaterial,
         [](int i) {
             eng::Image tile = MaterialTile(i);
             return ItemArt{tile, SwatchThumbnail(tile, 0.7)};
         }},
        {ItemType::ClothesTexture,
         [](int i) {
             eng::Image tile = TextureTile(i);
             return ItemArt{tile, SwatchThumbnail(tile, 0.6)};
         }},
    };
    jobs[1].opaque = jobs[2].opaque = jobs[3].opaque = true;
    const auto art = WriteKinds(out, jobs);
    // Sheets: the thumbnails of each kind, and the tiles of the three tiled kinds repeated 2 x 2.
    std::vector<std::pair<std::string, eng::Image>> sheets(7);
    RunParallel(7, [&](int s) {
        const size_t tiled[] = {0, 2, 3};
        const size_t k = s < 4 ? size_t(s) : tiled[s - 4];
        const std::string kind(catalogue::ItemTypeName(jobs[k].type));
        if (s < 4) {
            sheets[size_t(s)] = {"items_" + kind, Sheet(Thumbnails(art[k]), kThumbnailSize, 8)};
            return;
        }
        sheets[size_t(s)] = {"items_" + kind + "_tiles",
                             Sheet(Thumbnails(art[k], true), 224, 8, 2, k == 0 ? palette::Cream : palette::White)};
    });
    for (const auto& [name, sheet] : sheets)
        WriteSheet(out, name, sheet);
}

TAILOR_FAMILY("items_fabric", WriteFabric);

} // namespace
} // namespace content::items
