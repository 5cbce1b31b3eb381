#pragma once
// The "widgets" scene: every UI widget and render feature of the engine on one screen, for a look in a
// window (`tailor --scene widgets`) and for pixel tests. Textures are drawn in code, so it needs no content.
//
//   top row     plain image, horizontal fill at 0.5, radial fill at 0.7, tiled image, a graphic masked by a
//               disc (mask material), and a raw image showing what a second camera renders into a target
//   middle row  a button that counts taps, a slider, a numeric input field
//   bottom row  a recycling scroll list of 200 rows, a rect mask clipping a large image, wrapped best-fit text
//   world       a sprite, a line and world text behind the canvas
#include "engine/base/math.h"

namespace eng {

class Scene;

inline constexpr const char* kWidgetsSceneName = "widgets";

/// Layout in canvas units (1920 wide, origin at the screen centre); tests read pixels at these places.
namespace widgets {
inline constexpr Vec2 kImageSize{220, 220};
inline constexpr float kTopRowY = 300;
inline constexpr float kPlainX = -780, kFillX = -520, kRadialX = -260, kTiledX = 0, kMaskedX = 260, kCaptureX = 520;
inline constexpr Vec2 kButtonPosition{-560, 20};
inline constexpr Vec2 kSliderPosition{-20, 20};
inline constexpr Vec2 kInputPosition{520, 20};
inline constexpr Vec2 kListPosition{-560, -300};
inline constexpr Vec2 kListSize{420, 300};
inline constexpr Vec2 kClipPosition{-20, -300};
inline constexpr Vec2 kClipSize{300, 300};
inline constexpr Vec2 kParagraphPosition{520, -300};
inline constexpr Vec2 kParagraphSize{480, 300};
/// Colours of the drawn textures, for pixel checks.
inline constexpr Color kPlainColor{0.95f, 0.45f, 0.20f, 1};
inline constexpr Color kCaptureStarColor{1.0f, 0.85f, 0.15f, 1};
inline constexpr Color kMaskedColor{0.30f, 0.55f, 0.95f, 1};
inline constexpr Color kSky{0.93f, 0.96f, 1.0f, 1};
/// The world layer only the capture camera draws.
inline constexpr int kCaptureLayer = 8;
} // namespace widgets

void BuildWidgetsScene(Scene& scene);
/// Registers BuildWidgetsScene under kWidgetsSceneName.
void RegisterWidgetsScene();

} // namespace eng
