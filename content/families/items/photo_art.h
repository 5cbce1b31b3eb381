#pragma once
// The photo studio's and the gallery's pictures:
//   backgrounds   1920 x 1080 backdrops of the stage (the model stands in the middle, on the lower third,
//                 so the middle is kept calm and the scenery sits at the sides and the horizon)
//   stickers      256 x 256 props for the stage (photo stickers) and die-cut stickers with a white edge for
//                 photos in the gallery (gallery stickers)
//   poses         icons of the model's nine photo poses
//   effects       icons of the eleven background effects
//   frames        1040 x 800 photo frames with a transparent window over the 920 x 680 photo
#include <cairo.h>

namespace content::items {

inline constexpr int kBackgroundWidth = 1920;
inline constexpr int kBackgroundHeight = 1080;
inline constexpr int kStickerSize = 256;
inline constexpr int kFrameWidth = 1040;
inline constexpr int kFrameHeight = 800;
/// The photo the gallery puts in a frame (centred) and its small copy in the photo grid.
inline constexpr int kPhotoWidth = 920;
inline constexpr int kPhotoHeight = 680;
inline constexpr int kSmallPhotoWidth = 243;
inline constexpr int kSmallPhotoHeight = 180;

int BackgroundDesigns();
int PhotoStickerDesigns();
int GalleryStickerDesigns();
int PoseDesigns();
int EffectDesigns();
int FrameDesigns();

/// Each draws in its own box (y down): backgrounds 1920 x 1080, stickers 256 x 256, pose and effect icons
/// 192 x 192, frames 1040 x 800.
void DrawBackground(cairo_t* cr, int index);
void DrawPhotoSticker(cairo_t* cr, int index);
void DrawGallerySticker(cairo_t* cr, int index);
void DrawPoseIcon(cairo_t* cr, int index);
void DrawEffectIcon(cairo_t* cr, int index);
void DrawFrame(cairo_t* cr, int index);

} // namespace content::items
