#pragma once
// CanvasScaler: sizes a root canvas so that a layout made for referenceWidth x referenceHeight (1920 x 1080)
// fits the screen both ways: one canvas unit covers min(W / 1920, H / 1080) pixels, so the canvas is 1920
// x 1080 on every 16:9 screen, taller on narrower shapes (4:3: 1920 x 1440) and wider on wider ones (21:9:
// 2520 x 1080). Anything anchored to an edge or a corner and placed within the 1920 x 1080 reference stays
// wholly on screen at every shape. Put it beside the Canvas on the root object; the Canvas reads it whenever
// it lays out its root.
//
//     root->AddComponent<eng::CanvasScaler>();
//     eng::Vec2 units = eng::CanvasScaler::ReferenceCanvasSize(2560, 1080);   // (2560, 1080)
#include "engine/base/math.h"
#include "engine/scene/behaviour.h"

namespace eng {

class CanvasScaler : public Behaviour {
public:
    static constexpr float kDefaultReferenceWidth = 1920.0f;
    static constexpr float kDefaultReferenceHeight = 1080.0f;

    /// The reference layout's size in units (1920 x 1080): the canvas is at least this large on any screen.
    float referenceWidth() const { return referenceWidth_; }
    void SetReferenceWidth(float width) { referenceWidth_ = width > 0 ? width : referenceWidth_; }
    float referenceHeight() const { return referenceHeight_; }
    void SetReferenceHeight(float height) { referenceHeight_ = height > 0 ? height : referenceHeight_; }
    /// Sprite pixels per canvas unit at pixelsPerUnit 100 (UIImage::SetNativeSize: a 100-pixel-per-unit
    /// sprite is as many canvas units as it has pixels).
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float ppu) { referencePixelsPerUnit_ = ppu > 0 ? ppu : referencePixelsPerUnit_; }

    /// Screen pixels per canvas unit for a screen of this size: min(W / referenceWidth, H / referenceHeight).
    float ScaleFactor(int screenWidth, int screenHeight) const;
    /// The canvas size in units for a screen of this size: (W, H) / ScaleFactor.
    Vec2 CanvasSize(int screenWidth, int screenHeight) const;
    /// CanvasSize of a scaler with the default reference (for layouts computed before their canvas exists).
    static Vec2 ReferenceCanvasSize(int screenWidth, int screenHeight);

private:
    float referenceWidth_ = kDefaultReferenceWidth;
    float referenceHeight_ = kDefaultReferenceHeight;
    float referencePixelsPerUnit_ = 100.0f;
};

} // namespace eng
