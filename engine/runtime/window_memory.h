#pragma once
// The window as the player left it: its size in points and whether it was fullscreen, kept in the
// preference store ("Window.Width", "Window.Height", "Window.Fullscreen") so the next start opens it the
// same way. The engine restores it before it opens a window and writes it when the player resizes the window
// or switches fullscreen (F11). Headless runs and runs with --size or --fullscreen neither read nor write it,
// so scripted runs stay the same on every machine.
//
//     eng::RestoreRememberedWindow(options);          // before the window opens; Prefs must be open
//     ...
//     eng::RememberWindowSize(1600, 900);             // on a resize while not fullscreen
//     eng::RememberFullscreen(true);                  // on F11
#include "engine/runtime/engine.h"

namespace eng {

inline constexpr const char* kWindowWidthKey = "Window.Width";
inline constexpr const char* kWindowHeightKey = "Window.Height";
inline constexpr const char* kWindowFullscreenKey = "Window.Fullscreen";
/// Sizes outside these bounds (a damaged store, a window dragged to nothing) are not used or kept.
inline constexpr int kMinRememberedSide = 320;
inline constexpr int kMaxRememberedSide = 16384;

/// Replaces width, height and fullscreen of `options` by the remembered ones, when there are any and
/// options.rememberWindow is set and the run is not headless. A remembered size out of bounds is ignored.
void RestoreRememberedWindow(EngineOptions& options);
/// Keeps a windowed size (ignored when out of bounds).
void RememberWindowSize(int width, int height);
void RememberFullscreen(bool fullscreen);

} // namespace eng
