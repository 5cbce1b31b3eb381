#pragma once
// SdlInput: turns SDL's input events into Input's own events (input.h). The engine's main loop polls SDL and
// hands every event here; the rest of the input module never sees SDL, so tests drive it with Input::Inject*.
//
//     SDL_Event e;
//     while (SDL_PollEvent(&e)) { ...quit, resize...; SdlInput::HandleEvent(e, drawableW, drawableH); }
//
// Coordinates: SDL measures from the top-left of the window, the mouse in window points (pixel indices) and
// fingers as fractions 0..1 of the window. Both become drawable pixels from the bottom-left: a mouse pixel
// stands for its centre, (x + 0.5, y + 0.5) * drawable size / window size, a finger for
// (fx * drawable width, fy * drawable height); then y' = drawable height - y.
//
// Mouse and touch are never counted twice: SDL makes mouse events out of touches (their `which` is
// SDL_TOUCH_MOUSEID) and, where asked to, touches out of the mouse (touchId SDL_MOUSE_TOUCHID). Both kinds of
// synthetic event are dropped here: fingers come only from touch events and the mouse only from mouse events.
// Only the left mouse button drives the pointer. The phone's back key is reported as Key::Escape. Losing the
// window's focus cancels the pointer, every touch and every held key; the mouse leaving the window stops its
// hovering.

#include "engine/input/input.h"

union SDL_Event;

namespace eng {

class SdlInput {
public:
    /// Queues what `event` means for Input; returns false for events that are not input (quit, resize, ...).
    /// The window's size is asked from SDL (the same as the drawable size when SDL has no such window).
    static bool HandleEvent(const SDL_Event& event, int drawableWidth, int drawableHeight);
    /// The same with the window's size in points given (for HiDPI screens, and for tests).
    static bool HandleEvent(const SDL_Event& event, int drawableWidth, int drawableHeight, int windowWidth,
                            int windowHeight);
    /// Our key for an SDL keycode (SDL_Keycode); Key::None for keys the game does not use.
    static Key KeyFromSdl(int sdlKeycode);
};

} // namespace eng
