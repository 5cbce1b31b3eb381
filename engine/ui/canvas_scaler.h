#pragma once
// CanvasScaler: sizes a root canvas by the game's coordinate rule: the canvas is referenceWidth (1920) units
// wide and H x 1920 / W units high on a W x H screen, so one canvas unit covers W / 1920 pixels and layouts
// made for 1920 x 1080 keep their proportions on every 16:9 screen (and grow taller on narrower ones). Put it
// beside the Canvas on the root object; the Canvas reads it whenever it lays out its root.
#include "engine/base/math.h"
#include "engine/scene/behaviour.h"

namespace eng {

class CanvasScaler : public Behaviour {
public:
    /// The canvas width in units, whatever the screen (1920).
    float referenceWidth() const { return referenceWidth_; }
    void SetReferenceWidth(float width) { referenceWidth_ = width > 0 ? width : referenceWidth_; }
    /// Sprite pixels per canvas unit at pixelsPerUnit 100 (UIImage::SetNativeSize: a 100-pixel-per-unit
    /// sprite is as many canvas units as it has pixels).
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float ppu) { referencePixelsPerUnit_ = ppu > 0 ? ppu : referencePixelsPerUnit_; }

    /// Screen pixels per canvas unit for a screen of this size: W / referenceWidth.
    float ScaleFactor(int screenWidth, int screenHeight) const;
    /// The canvas size in units for a screen of this size: (1920, H x 1920 / W).
    Vec2 CanvasSize(int screenWidth, int screenHeight) const;

private:
    float referenceWidth_ = 1920.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

} // namespace eng
