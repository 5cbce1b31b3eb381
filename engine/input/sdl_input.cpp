// The one file of the input module that includes SDL: SDL events in, Input events out.
#include "engine/input/sdl_input.h"

#include <SDL.h>

namespace eng {
namespace {

struct Size {
    int drawableW = 0, drawableH = 0, windowW = 0, windowH = 0;
};

// A window point (pixel index from the top-left) -> drawable pixels from the bottom-left, at the pixel's centre.
Vec2 FromMouse(int x, int y, const Size& s) {
    const float sx = s.windowW > 0 ? float(s.drawableW) / float(s.windowW) : 1.0f;
    const float sy = s.windowH > 0 ? float(s.drawableH) / float(s.windowH) : 1.0f;
    return {(float(x) + 0.5f) * sx, float(s.drawableH) - (float(y) + 0.5f) * sy};
}

// Normalised touch coordinates (0..1 from the top-left) -> drawable pixels from the bottom-left.
Vec2 FromFinger(float fx, float fy, const Size& s) {
    fx = Mathf::Clamp01(fx);
    fy = Mathf::Clamp01(fy);
    return {fx * float(s.drawableW), (1.0f - fy) * float(s.drawableH)};
}

bool Handle(const SDL_Event& e, const Size& size) {
    switch (e.type) {
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
        Input::InjectPointer(PointerAction::Move, FromMouse(e.motion.x, e.motion.y, size));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
        Input::InjectPointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up,
                             FromMouse(e.button.x, e.button.y, size));
        return true;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        Input::InjectScroll(Vec2{e.wheel.preciseX, e.wheel.preciseY} * flip);
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
        const PointerAction action = e.type == SDL_FINGERDOWN   ? PointerAction::Down
                                     : e.type == SDL_FINGERUP ? PointerAction::Up
                                                              : PointerAction::Move;
        // Finger ids are only unique per touch device: mix the device in.
        const int64_t finger = int64_t(uint64_t(e.tfinger.fingerId) * 31u + uint64_t(e.tfinger.touchId));
        Input::InjectTouch(action, finger, FromFinger(e.tfinger.x, e.tfinger.y, size));
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const Key key = SdlInput::KeyFromSdl(e.key.keysym.sym); key != Key::None && !e.key.repeat)
            Input::InjectKey(key, e.type == SDL_KEYDOWN);
        return true;
    case SDL_TEXTINPUT:
        Input::InjectText(e.text.text);
        return true;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            Input::InjectCancelAll();
            return true;
        }
        if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
            Input::InjectPointer(PointerAction::Leave, {});
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace

bool SdlInput::HandleEvent(const SDL_Event& event, int drawableWidth, int drawableHeight) {
    int windowW = drawableWidth, windowH = drawableHeight;
    Uint32 windowId = 0;
    switch (event.type) {
    case SDL_MOUSEMOTION: windowId = event.motion.windowID; break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: windowId = event.button.windowID; break;
    default: break;
    }
    if (windowId != 0)
        if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &windowW, &windowH);
    return HandleEvent(event, drawableWidth, drawableHeight, windowW, windowH);
}

bool SdlInput::HandleEvent(const SDL_Event& event, int drawableWidth, int drawableHeight, int windowWidth,
                           int windowHeight) {
    return Handle(event, Size{drawableWidth, drawableHeight, windowWidth, windowHeight});
}

Key SdlInput::KeyFromSdl(int code) {
    if (code >= SDLK_a && code <= SDLK_z) return Key(int(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return Key(int(Key::Digit0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return Key(int(Key::F1) + (code - SDLK_F1));
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_INSERT: return Key::Insert;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftCtrl;
    case SDLK_RCTRL: return Key::RightCtrl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    default: return Key::None;
    }
}

} // namespace eng
