// The family "items_gallery": the gallery's photo frames and stickers at their addresses, with thumbnails and
// contact sheets.
//
//   Frame           1040 x 800, transparent outside the rounded corners and inside the window over the
//                   photo; thumbnails 275 x 211: the frame at the scale of the gallery's small photos
//                   (243 x 180 for a 920 x 680 photo), so a thumbnail laid over a small photo frames it
//   GallerySticker  256 x 256 die-cut stickers; thumbnails 192 x 192
#include <cmath>
#include <stdexcept>

#include "content/core/content_writer.h"
#include "content/core/family.h"
#include "content/families/catalogue/game_catalogue.h"
#include "content/families/items/item_art.h"
#include "content/families/items/photo_art.h"

namespace content::items {
namespace {

constexpr double kFrameThumbScale = double(kSmallPhotoWidth) / kPhotoWidth;
const int kFrameThumbWidth = int(std::lround(kFrameWidth * kFrameThumbScale));
const int kFrameThumbHeight = int(std::lround(kFrameHeight * kFrameThumbScale));

void CheckDesigns(ItemType type, int designs) {
    if (catalogue::ItemCount(type) > designs)
        throw std::runtime_error("more catalogue items than designs for " + std::string(catalogue::ItemTypeName(type)));
}

void WriteGallery(ContentWriter& out) {
    CheckDesigns(ItemType::Frame, FrameDesigns());
    CheckDesigns(ItemType::GallerySticker, GalleryStickerDesigns());
    std::vector<KindJob> jobs = {
        {ItemType::Frame,
         [](int i) {
             auto draw = [&](cairo_t* cr) { DrawFrame(cr, i); };
             return ItemArt{Render(kFrameWidth, kFrameHeight, draw),
                            RenderFit(kFrameThumbWidth, kFrameThumbHeight, kFrameWidth, kFrameHeight, draw)};
         }},
        {ItemType::GallerySticker,
         [](int i) {
             // The die-cut edge is costly to draw: the thumbnail is the picture made smaller.
             eng::Image picture = Render(kStickerSize, kStickerSize, [&](cairo_t* cr) { DrawGallerySticker(cr, i); });
             eng::Image thumbnail = Shrink(picture, kThumbnailSize, kThumbnailSize);
             return ItemArt{std::move(picture), std::move(thumbnail)};
         }},
    };
    const auto art = WriteKinds(out, jobs);
    std::vector<eng::Image> sheets(3);
    RunParallel(3, [&](int s) {
        if (s == 0)
            sheets[0] =
                DrawnSheet(int(art[0].size()), kFrameWidth, kFrameHeight, 416, 4, DrawFrame, {0.78f, 0.88f, 0.96f, 1});
        if (s == 1) sheets[1] = Sheet(Thumbnails(art[0]), kFrameThumbWidth, 6, 1, {0.78f, 0.88f, 0.96f, 1});
        if (s == 2) sheets[2] = Sheet(Thumbnails(art[1]), kThumbnailSize, 8);
    });
    WriteSheet(out, "items_Frame", sheets[0]);
    WriteSheet(out, "items_Frame_thumbs", sheets[1]);
    WriteSheet(out, "items_GallerySticker", sheets[2]);
}

TAILOR_FAMILY("items_gallery", WriteGallery);

} // namespace
} // namespace content::items
