#include "game/photo/photo_crop.h"

#include <algorithm>
#include <cmath>

namespace game {

CropSize CaptureCropSize(int screenWidth, int screenHeight, int photoWidth, int photoHeight) {
    if (photoWidth <= 0 || photoHeight <= 0) return {};
    // volatile keeps every step in single precision, as the photo sizes players have depend on it.
    volatile float scale = std::min(float(screenWidth) / float(photoWidth), float(screenHeight) / float(photoHeight));
    volatile float width = scale * float(photoWidth);
    volatile float height = scale * float(photoHeight);
    return {int(width), int(height)};
}

namespace {

/// The crop's lower-left corner by the option (before the fit check).
eng::Vec2 CropOrigin(float tw, float th, eng::Vec2 crop, CropOptions option, float x, float y) {
    switch (option) {
    case CropOptions::CENTER:
        return {(tw - crop.x) * 0.5f, (th - crop.y) * 0.5f};
    case CropOptions::BOTTOM_RIGHT:
        return {tw - crop.x, 0};
    case CropOptions::TOP_RIGHT:
        return {tw - crop.x, th - crop.y};
    case CropOptions::TOP_LEFT:
        return {0, th - crop.y};
    case CropOptions::BOTTOM_LEFT:
        return {0, 0};
    case CropOptions::CUSTOM: {
        const float left = tw - crop.x - x;
        const float bottom = th - crop.y - y;
        return {left > tw ? 0 : left, bottom > th ? 0 : bottom};
    }
    }
    return {0, 0};
}

/// Copies the w x h block of `from` at (left, bottom) to the bottom-left of the RGBA image `to`, a row at a
/// time (an RGB source gets alpha 255).
void CopyBlock(const eng::Image& from, int left, int bottom, eng::Image& to, int w, int h) {
    const int bytes = eng::BytesPerPixel(from.format());
    for (int row = 0; row < h; ++row) {
        const uint8_t* src = from.Row(bottom + row) + size_t(left) * size_t(bytes);
        uint8_t* dst = to.Row(row);
        if (from.format() == eng::PixelFormat::RGBA32) {
            std::copy(src, src + size_t(w) * 4, dst);
            continue;
        }
        for (int col = 0; col < w; ++col, src += 3, dst += 4) {
            dst[0] = src[0], dst[1] = src[1], dst[2] = src[2], dst[3] = 255;
        }
    }
}

} // namespace

eng::Image CropTexture(const eng::Image& image, eng::Vec2 crop, CropOptions option, float x, float y) {
    if (crop.x < 0 || crop.y < 0) return image;
    eng::Image result(int(crop.x), int(crop.y), eng::PixelFormat::RGBA32);
    if (crop.x == 0 || crop.y == 0) return result;
    const float tw = float(image.width()), th = float(image.height());
    const eng::Vec2 at = CropOrigin(tw, th, crop, option, x, y);
    if (crop.x + at.x > tw || crop.y + at.y > th || at.x > tw || at.y > th || at.x < 0 || at.y < 0) return image;
    const int left = int(std::floor(at.x)), bottom = int(std::floor(at.y));
    const int w = int(std::floor(crop.x)), h = int(std::floor(crop.y));
    CopyBlock(image, left, bottom, result, std::min(w, result.width()), std::min(h, result.height()));
    return result;
}

} // namespace game
