#pragma once
// The photo's crop: a capture of the whole screen is cut to the photo's aspect ratio (920 x 680) around the
// middle. CaptureCropSize gives the size (the scale is worked out in single precision, so a 2048 x 1536
// screen gives 2047 x 1513 as the players' photos have always been), and CropTexture cuts a block of an
// image placed by a CropOptions value. Images keep their rows from the bottom, so "bottom" is row 0.
//
//     const CropSize size = CaptureCropSize(screen.width(), screen.height(), 920, 680);   // 1461 x 1080 on 1080p
//     eng::Image photo = CropTexture(screen, {float(size.width), float(size.height)}, CropOptions::CENTER, 0, 0);
//
// A crop that does not fit gives the input back unchanged (the photo then keeps the whole screen).
#include "engine/base/math.h"
#include "engine/render/image.h"

namespace game {

/// Where a crop rectangle sits inside an image (rows from the bottom).
enum class CropOptions { CENTER = 0, BOTTOM_RIGHT = 1, TOP_RIGHT = 2, BOTTOM_LEFT = 3, TOP_LEFT = 4, CUSTOM = 5 };

struct CropSize {
    int width = 0;
    int height = 0;
    bool operator==(const CropSize&) const = default;
};

/// The largest w x h shape inside a W x H screen: s = min(W / w, H / h) in single precision, each side s x w,
/// s x h cut toward zero.
CropSize CaptureCropSize(int screenWidth, int screenHeight, int photoWidth, int photoHeight);

/// A copy of the block of `image` of size `crop` placed by `option` (x, y: the CUSTOM option's distances
/// from the right and top edges). A negative size gives `image` back; a zero size an empty RGBA image of that
/// size; a block that does not fit gives `image` back. The result is RGBA.
eng::Image CropTexture(const eng::Image& image, eng::Vec2 crop, CropOptions option, float x, float y);

} // namespace game
