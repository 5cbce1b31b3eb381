#pragma once
// Internal pieces of the measuring scene family: the world pictures (measure_room.cpp: the backdrop;
// measure_scale.cpp: the scale with its dial, pointer, height gauge and lights), the notebook and the other
// UI pictures (measure_ui.cpp), the layout (measure_layout.cpp) and the mock preview (measure_preview.cpp).
//
// World pictures are drawn at 100 pixels per unit; the scale's origin is the top of its platform, where the
// model stands (the character controller puts the model there at scale 0.3). UI pictures are drawn at their
// size in the 1920-wide canvas (one pixel per canvas unit).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/families/shop/scene_painter.h"
#include "engine/base/math.h"
#include "engine/render/image.h"

namespace content::measure {

inline constexpr double kPixelsPerUnit = 100;

/// The model's place (the top of the scale's platform) and scale, as the character controller sets them.
inline constexpr double kModelX = 4.7, kModelY = -3.75, kModelScale = 0.3;
/// The floor beside the scale: 80 rig units below the platform's top at the model's scale.
inline constexpr double kFloorY = kModelY - 0.80 * kModelScale;

/// Dial: centre in the scale's local units, radius, and degrees per kilogram (clockwise from 12 o'clock).
inline constexpr double kDialX = 1.07, kDialY = 5.15, kDialRadius = 0.78, kDegreesPerKg = 4.5;
/// The kilogram and centimetre displays (centres in the scale's local units) and their size.
inline constexpr double kKgWindowX = kDialX, kKgWindowY = kDialY - 0.43, kKgWindowW = 0.64, kKgWindowH = 0.27;
inline constexpr double kCmWindowX = 1.12, kCmWindowY = 1.85, kCmWindowW = 0.8, kCmWindowH = 0.34;
/// The lamps that light up while a display counts (local units of the scale).
inline constexpr double kKgLampX = kDialX, kKgLampY = kDialY + kDialRadius + 0.12;
inline constexpr double kCmLampX = kCmWindowX + kCmWindowW / 2 + 0.02, kCmLampY = kCmWindowY + kCmWindowH / 2 + 0.04;
/// The column that carries the dial and the height marks (local x range), and where the marks are: the height
/// h in centimetres is at local y = kCmScale * h (the platform's top is 0 cm).
inline constexpr double kColumnX0 = 0.86, kColumnX1 = 1.31, kCmScale = 0.02826;

/// The height gauge: its root sits above the model at this world height with the model's scale, so the
/// ruler's local y (the scene's resting heights, 6.5 .. 6.8) puts its underside on the model's head: a
/// few hundredths of a unit above the smoothest hair, pressing at most 0.17 into the puffs and spikes (the
/// arm is 0.18 thick, so it hides what it presses).
inline constexpr double kGaugeRootY = -2.46, kGaugeScale = kModelScale;
inline constexpr double kRestGirl[3] = {6.82, 6.64, 6.51}, kRestBoy[3] = {6.62, 6.73, 6.73};
inline constexpr double kLimitTop = 8.5;

struct Picture {
    std::string path;
    scene_art::Box frame; ///< local units (world units for world pictures, canvas units for UI pictures)
    eng::Image image;
    double pixelsPerUnit = kPixelsPerUnit;
    std::string what;
    /// The pivot normalised over the picture.
    eng::Vec2 Pivot() const {
        return {float(-frame.x0 * pixelsPerUnit / image.width()), float(-frame.y0 * pixelsPerUnit / image.height())};
    }
};

/// Backdrop, Scale, Pointer, Ruler, Light.
std::vector<Picture> DrawWorld();
/// Notebook, RowMarker, AnswerButton, Pen, Sparkle, Effect.
std::vector<Picture> DrawUi();

nlohmann::json LayoutJson(const std::vector<Picture>& pictures);

} // namespace content::measure

namespace content {
class ContentWriter;
}

namespace content::measure {
/// preview/measure_mock.png: the scene on a 16:9 screen during the height question.
void WritePreview(ContentWriter& out, const std::vector<Picture>& pictures, const nlohmann::json& layout);
} // namespace content::measure
