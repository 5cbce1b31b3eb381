/*
 * Treats the whole drawable area as safe, measured from the given window or the one with the
 * current GL context.
 */
#include "engine/platform/safe_area.h"

#include <SDL.h>

#include "engine/platform/window.h"

namespace eng {

Rect SafeArea::Get(const Window* window) {
    if (window) return Rect(0, 0, float(window->width()), float(window->height()));
    // SDL is asked for a window only once its video part runs.
    SDL_Window* current = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GL_GetCurrentWindow() : nullptr;
    if (!current) return Rect();
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(current, &w, &h);
    return Rect(0, 0, float(w), float(h));
}

} // namespace eng
