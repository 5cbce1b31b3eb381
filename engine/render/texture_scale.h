#pragma once
// TextureScale: resamples an Image to a new size on the CPU with the game's bilinear rule (photo thumbnails,
// garment icons, the framed photo). The rule samples with a step of
// (w - 1) / newWidth, so an upscale never quite reaches the last source row and column; the rule is applied
// exactly, quirk included, so results match the game's expected pixels.
#include "engine/render/image.h"

namespace eng {

/// Scales image in place to newWidth x newHeight, keeping its pixel format. With source size w x h,
/// ratioX = (w - 1) / newWidth and ratioY = (h - 1) / newHeight; target pixel (x, y) interpolates by the
/// fractions of fx = x * ratioX and fy = y * ratioY between the four source pixels around
/// (floor(fx), floor(fy)), reads past the last column or row clamped to it, each channel as a float in 0..1,
/// then stored as 8 bits. A size of zero or less, or an empty source, leaves the image unchanged and logs.
void BilinearScale(Image& image, int newWidth, int newHeight);

} // namespace eng
