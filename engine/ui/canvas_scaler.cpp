/*
 * Converts a screen size in pixels to a canvas scale and size through two shared helpers, fed
 * either a scaler's own reference or the default one.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>

namespace eng {

namespace {

float FitScale(int screenWidth, int screenHeight, Vec2 reference) {
    if (screenWidth <= 0 || screenHeight <= 0) return 1.0f;
    return std::min(float(screenWidth) / reference.x, float(screenHeight) / reference.y);
}

Vec2 FitSize(int screenWidth, int screenHeight, Vec2 reference) {
    // Without this check, FitScale's fallback of 1 would turn a 0 x 0 screen into a 0 x 0 canvas.
    if (screenWidth <= 0 || screenHeight <= 0) return reference;
    const float scale = FitScale(screenWidth, screenHeight, reference);
    // For 1280 x 800 against 1920 x 1080, the scale is min(0.667, 0.741), giving 1920 x 1200.
    return {float(screenWidth) / scale, float(screenHeight) / scale};
}

} // namespace

float CanvasScaler::ScaleFactor(int screenWidth, int screenHeight) const {
    return FitScale(screenWidth, screenHeight, {referenceWidth_, referenceHeight_});
}

Vec2 CanvasScaler::CanvasSize(int screenWidth, int screenHeight) const {
    return FitSize(screenWidth, screenHeight, {referenceWidth_, referenceHeight_});
}

Vec2 CanvasScaler::ReferenceCanvasSize(int screenWidth, int screenHeight) {
    return FitSize(screenWidth, screenHeight, {kDefaultReferenceWidth, kDefaultReferenceHeight});
}

} // namespace eng
