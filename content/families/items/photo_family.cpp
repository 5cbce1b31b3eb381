// The family "items_photo": the photo studio's items at their addresses, with thumbnails and contact sheets.
//
//   Background      1920 x 1080 opaque backdrops; thumbnails 288 x 162 (the list's cells are 308 x 212)
//   PhotoSticker    256 x 256 props; thumbnails 192 x 192
//   PoseAnim        192 x 192 icons, one per photo pose (picture and thumbnail are the same)
//   ParticleEffect  192 x 192 icons, one per background effect (picture and thumbnail are the same)
#include <stdexcept>

#include "content/core/content_writer.h"
#include "content/core/family.h"
#include "content/families/catalogue/game_catalogue.h"
#include "content/families/items/item_art.h"
#include "content/families/items/photo_art.h"

namespace content::items {
namespace {

// Draws the photo studio's four kinds of item, hands them to the content writer and makes contact
// sheets of the results. WritePhoto first checks that each kind has enough designs, then gives
// WriteKinds one job per kind, whose function draws item i through the matching Draw function. The
// art comes back in job order and the sheet step relies on that: index 0 must stay the
// backgrounds.
constexpr int kBackgroundThumbWidth = 288, kBackgroundThumbHeight = 162;

void CheckDesigns(ItemType type, int designs) {
    // Equal counts pass and spare designs are allowed; only a catalogue longer than the design
    // table throws, and it does so before WriteKinds draws anything.
    if (catalogue::ItemCount(type) > designs)
        throw std::runtime_error("more catalogue items than designs for " + std::string(catalogue::ItemTypeName(type)));
}

eng::Image BackgroundThumbnail(int i) {
    const double w = kBackgroundThumbWidth, h = kBackgroundThumbHeight;
    return Render(kBackgroundThumbWidth, kBackgroundThumbHeight, [&](cairo_t* cr) {
        // Built twice because cairo_clip consumes the path. The inset of 2.5 is half the 5-unit
        // outline, so the stroke ends exactly at the picture's edge.
        auto card = [&] {
            cairo_new_path(cr);
            RoundRectPath(cr, 2.5, 2.5, w - 5, h - 5, 18);
        };
        card();
        cairo_save(cr);
        cairo_clip(cr);
        // 288 / 1920 and 162 / 1080 are both 0.15, so the scene keeps its proportions; if one
        // thumbnail side changes, the other must follow.
        cairo_scale(cr, w / kBackgroundWidth, h / kBackgroundHeight);
        DrawBackground(cr, i);
        cairo_restore(cr);
        card();
        Stroke(cr, palette::Outline, 5);
    });
}

void WritePhoto(ContentWriter& out) {
    CheckDesigns(ItemType::Background, BackgroundDesigns());
    CheckDesigns(ItemType::PhotoSticker, PhotoStickerDesigns());
    CheckDesigns(ItemType::PoseAnim, PoseDesigns());
    CheckDesigns(ItemType::ParticleEffect, EffectDesigns());
    std::vector<KindJob> jobs = {
        {ItemType::Background,
         [](int i) {
             return ItemArt{
                 RenderOpaque(kBackgroundWidth, kBackgroundHeight, [&](cairo_t* cr) { DrawBackground(cr, i); }),
                 BackgroundThumbnail(i)};
         },
         true},
        {ItemType::PhotoSticker,
         [](int i) {
             auto draw = [&](cairo_t* cr) { DrawPhotoSticker(cr, i); };
             return ItemArt{Render(kStickerSize, kStickerSize, draw),
                            RenderFit(kThumbnailSize, kThumbnailSize, kStickerSize, kStickerSize, draw)};
         }},
        {ItemType::PoseAnim,
         [](int i) {
             return ItemArt{Render(kThumbnailSize, kThumbnailSize, [&](cairo_t* cr) { DrawPoseIcon(cr, i); }), {}};
         },
         false, true},
        {ItemType::ParticleEffect,
         [](int i) {
             return ItemArt{Render(kThumbnailSize, kThumbnailSize, [&](cairo_t* cr) { DrawEffectIcon(cr, i); }), {}};
         },
         false, true},
    };
    const auto art = WriteKinds(out, jobs);
    // One sheet per kind plus one of the full scenes. The slots exist before the threads start and
    // each job fills only its own, so no lock is needed.
    std::vector<eng::Image> sheets(5);
    RunParallel(5, [&](int s) {
        if (s == 4)
            sheets[4] = DrawnSheet(int(art[0].size()), kBackgroundWidth, kBackgroundHeight, 480, 4, DrawBackground);
        else
            sheets[size_t(s)] = Sheet(Thumbnails(art[size_t(s)]), s == 0 ? kBackgroundThumbWidth : kThumbnailSize, 6);
    });
    for (size_t k = 0; k < jobs.size(); ++k)
        WriteSheet(out, "items_" + std::string(catalogue::ItemTypeName(jobs[k].type)), sheets[k]);
    WriteSheet(out, "items_Background_pictures", sheets[4]);
}

TAILOR_FAMILY("items_photo", WritePhoto);

} // namespace
} // namespace content::items
