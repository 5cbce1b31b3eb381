/*
 * Carries the window's size and fullscreen state between runs through Prefs, applying the same
 * size bounds on reading and writing.
 */
#include "engine/runtime/window_memory.h"

#include "engine/platform/preference_store.h"

namespace eng {
namespace {

bool InBounds(int side) {
    return side >= kMinRememberedSide && side <= kMaxRememberedSide;
}

} // namespace

void RestoreRememberedWindow(EngineOptions& options) {
    if (!options.rememberWindow || options.headless) return;
    const int width = Prefs::GetInt(kWindowWidthKey, 0), height = Prefs::GetInt(kWindowHeightKey, 0);
    // Both sides must pass or neither is taken. A missing key reads as 0, below the minimum of
    // 320, so the size already in options stands.
    if (InBounds(width) && InBounds(height)) options.width = width, options.height = height;
    if (Prefs::HasKey(kWindowFullscreenKey)) options.fullscreen = Prefs::GetInt(kWindowFullscreenKey, 0) != 0;
}

void RememberWindowSize(int width, int height) {
    if (!InBounds(width) || !InBounds(height)) return;
    Prefs::SetInt(kWindowWidthKey, width);
    Prefs::SetInt(kWindowHeightKey, height);
}

void RememberFullscreen(bool fullscreen) {
    Prefs::SetInt(kWindowFullscreenKey, fullscreen ? 1 : 0);
}

} // namespace eng
