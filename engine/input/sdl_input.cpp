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
    // A window size of zero would divide by zero, so the scale falls back to 1. With a 2000x1000
    // drawable in a 1000x500 window the scale is 2, and the mouse at (10, 20) becomes (10.5 * 2,
    // 1000 - 20.5 * 2) = (21, 959).
    const float sx = s.windowW > 0 ? float(s.drawableW) / float(s.windowW) : 1.0f;
    const float sy = s.windowH > 0 ? float(s.drawableH) / float(s.windowH) : 1.0f;
    return {(float(x) + 0.5f) * sx, float(s.drawableH) - (float(y) + 0.5f) * sy};
}

// Normalised touch coordinates (0..1 from the top-left) -> drawable pixels from the bottom-left.
Vec2 FromFinger(float fx, float fy, const Size& s) {
    // Clamping keeps the result within the drawable. At 2000x1000, (0.25, 0.1) becomes (500, 900).
    fx = Mathf::Clamp01(fx);
    fy = Mathf::Clamp01(fy);
    return {fx * float(s.drawableW), (1.0f - fy) * float(s.drawableH)};
}

bool Handle(const SDL_Event& e, const Size& size) {
    switch (e.type) {
    case SDL_MOUSEMOTION:
        // Dropped, yet true is returned: the event was input and needs no other handler.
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
        // SDL negates the wheel values when the system scrolls in the flipped direction;
        // multiplying by -1 turns them back, so both settings give Input the same sign.
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        Input::InjectScroll(Vec2{e.wheel.preciseX, e.wheel.preciseY} * flip);
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
        const PointerAction action = e.type == SDL_FINGERDOWN ? PointerAction::Down
                                     : e.type == SDL_FINGERUP ? PointerAction::Up
                                                              : PointerAction::Move;
        // Finger ids are only unique per touch device: mix the device in.
        const int64_t finger = int64_t(uint64_t(e.tfinger.fingerId) * 31u + uint64_t(e.tfinger.touchId));
        // The id was mixed in unsigned arithmetic, where overflow wraps instead of being
        // undefined. Finger 2 on device 5 becomes 2 * 31 + 5 = 67.
        Input::InjectTouch(action, finger, FromFinger(e.tfinger.x, e.tfinger.y, size));
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Auto-repeat is filtered out, so holding a key down gives one press. Repeats and keys
        // without a mapping still return true, as they are input events.
        if (const Key key = SdlInput::KeyFromSdl(e.key.keysym.sym); key != Key::None && !e.key.repeat)
            Input::InjectKey(key, e.type == SDL_KEYDOWN);
        return true;
    case SDL_TEXTINPUT:
        Input::InjectText(e.text.text);
        return true;
    case SDL_WINDOWEVENT:
        // Releases that happen while another window has the focus may not arrive here, so whatever
        // is held must be ended now or it would stay down.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            Input::InjectCancelAll();
            return true;
        }
        if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
            Input::InjectPointer(PointerAction::Leave, {});
            return true;
        }
        // Other window events, such as a resize, are left to the caller.
        return false;
    default:
        return false;
    }
}

} // namespace

bool SdlInput::HandleEvent(const SDL_Event& event, int drawableWidth, int drawableHeight) {
    int windowW = drawableWidth, windowH = drawableHeight;
    const bool button = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    // Only mouse positions are in window points, so only these events need the window looked up.
    // For the rest, id 0 leaves the window size equal to the drawable size, a scale of 1.
    const Uint32 windowId = event.type == SDL_MOUSEMOTION ? event.motion.windowID : button ? event.button.windowID : 0;
    if (windowId != 0)
        if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &windowW, &windowH);
    return HandleEvent(event, drawableWidth, drawableHeight, windowW, windowH);
}

bool SdlInput::HandleEvent(const SDL_Event& event, int drawableWidth, int drawableHeight, int windowWidth,
                           int windowHeight) {
    return Handle(event, Size{drawableWidth, drawableHeight, windowWidth, windowHeight});
}

Key SdlInput::KeyFromSdl(int code) {
    // Works because both sides are consecutive: SDLK_c is 2 past SDLK_a, giving Key::A + 2. Key
    // must keep its letters, digits and F1 to F12 in unbroken runs.
    if (code >= SDLK_a && code <= SDLK_z) return Key(int(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return Key(int(Key::Digit0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return Key(int(Key::F1) + (code - SDLK_F1));
    struct Pair {
        SDL_Keycode sdl;
        Key key;
    };
    static constexpr Pair kKeys[] = {
        {SDLK_ESCAPE, Key::Escape},     {SDLK_AC_BACK, Key::Escape},
        {SDLK_RETURN, Key::Enter},      {SDLK_KP_ENTER, Key::Enter},
        {SDLK_SPACE, Key::Space},       {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_TAB, Key::Tab},           {SDLK_DELETE, Key::Delete},
        {SDLK_INSERT, Key::Insert},     {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},           {SDLK_PAGEUP, Key::PageUp},
        {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},       {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},         {SDLK_LSHIFT, Key::LeftShift},
        {SDLK_RSHIFT, Key::RightShift}, {SDLK_LCTRL, Key::LeftCtrl},
        {SDLK_RCTRL, Key::RightCtrl},   {SDLK_LALT, Key::LeftAlt},
        {SDLK_RALT, Key::RightAlt},
    };
    for (const Pair& p : kKeys)
        if (p.sdl == code) return p.key;
    return Key::None;
}

} // namespace eng
