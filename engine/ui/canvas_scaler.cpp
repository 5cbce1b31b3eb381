/*
 * Scales by width alone; the height only changes how tall the canvas is.
 */
#include "engine/ui/canvas_scaler.h"

namespace eng {

float CanvasScaler::ScaleFactor(int screenWidth, int screenHeight) const {
    return screenWidth > 0 ? float(screenWidth) / referenceWidth_ : 1.0f;
}

Vec2 CanvasScaler::CanvasSize(int screenWidth, int screenHeight) const {
    if (screenWidth <= 0 || screenHeight <= 0) return {referenceWidth_, referenceWidth_ * 9.0f / 16.0f};
    // With the default width, a 1440 x 1080 screen gives 1920 x 1440 units.
    return {referenceWidth_, float(screenHeight) * referenceWidth_ / float(screenWidth)};
}

} // namespace eng
