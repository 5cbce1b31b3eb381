#pragma once
// Input: the pointer, touches and keys as the game reads them, updated once at the start of each frame.
//
// Events arrive in a queue: from SDL through SdlInput::HandleEvent (sdl_input.h, the only file of this module
// that knows SDL), and from the headless driver and tests through the Inject* calls. Both go through the same
// path. Input::BeginFrame (run by the player loop once Input::Install has been called) consumes the queue and
// sets the per-frame state that the rest of the frame reads:
//
//     Input::Install();                              // once, at start-up
//     if (Input::GetPointerDown()) Press(Input::pointerPosition());
//     if (Input::GetKeyDown(Key::Escape)) Back();    // Escape, and the phone's back key
//
// The pointer is one pointer made from the left mouse button and from touch: the first finger drives it.
// Positions are in pixels from the bottom-left corner of the window's drawable area (y up). A frame shows at
// most one change of each pointer, touch and key: when a press and its release arrive within one frame, the
// frame sees the press and the next frame sees the release, so a quick tap is never lost and every press has
// at least one frame in which it is held. In the frame of a press or release the pointer is where that
// happened; movement after it shows in the next frame.
//
// Multi-touch: touchCount/GetTouch list the fingers on the screen. With multiTouchEnabled false (the default)
// only the first finger counts; fingers put down while any finger is on the screen are ignored until all have
// lifted.
//
// Keys the engine's main loop handles itself (F11 toggles full screen) are still reported here; Escape means
// "back" wherever the game shows a back button (SdlInput reports the phone's back key as Escape too).
#include <cstdint>
#include <string>

#include "engine/base/math.h"

namespace eng {

/// Keys the game can ask about (layout-dependent: letters follow the keyboard's layout).
// clang-format off
enum class Key : uint8_t {
    None,
    Escape, Enter, Space, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
    Left, Right, Up, Down,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Count
};
// clang-format on

/// What happened to the pointer (or a finger). Cancel releases it without a click (focus lost, a touch the
/// system took over); Leave says the mouse left the window (it no longer hovers anything).
enum class PointerAction : uint8_t { Down, Move, Up, Cancel, Leave };

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen in this frame.
struct Touch {
    /// Small id, stable while the finger is down: the lowest number no other finger uses.
    int id = 0;
    Vec2 position{};
    /// Movement since the previous frame (in the frame it began: since it went down).
    Vec2 deltaPosition{};
    /// Where the finger went down.
    Vec2 startPosition{};
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // ---- pointer (left mouse button or the first finger) ----
    /// Pressed in this frame.
    static bool GetPointerDown();
    /// Held in this frame (also in the frame it was pressed).
    static bool GetPointer();
    /// Released (or cancelled) in this frame.
    static bool GetPointerUp();
    /// The release of this frame was a cancel: it must not count as a click.
    static bool pointerCanceled();
    /// Last known position, pixels from the bottom-left.
    static Vec2 pointerPosition();
    /// Movement since the previous frame; zero in the frame the pointer went down or appeared (a press at a new
    /// place never reads as a jump).
    static Vec2 pointerDelta();
    /// The pointer is over the window: the mouse is inside it, or a finger is down (also in the frame it
    /// lifts). Hover effects follow only a present pointer.
    static bool pointerPresent();
    /// The pointer is driven by a finger (else by the mouse).
    static bool pointerIsTouch();
    /// -1 for the mouse, else the Touch::id of the finger that drives the pointer.
    static int pointerId();

    // ---- touches ----
    static int touchCount();
    /// The i-th finger in the order they went down; a default Touch when i is out of range.
    static Touch GetTouch(int i);
    /// When false only the first finger counts (see the header).
    static inline bool multiTouchEnabled = false;

    // ---- keyboard and text ----
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);
    /// Any key went down in this frame.
    static bool anyKeyDown();
    /// Text typed in this frame (UTF-8), for text fields.
    static const std::string& inputString();
    /// Mouse wheel movement in this frame (y > 0: away from the player).
    static Vec2 scrollDelta();

    // ---- screen ----
    /// The drawable size in pixels; the main loop sets it at start-up and when the window changes size.
    static void SetScreenSize(int width, int height);
    static int screenWidth();
    static int screenHeight();

    // ---- event queue (SdlInput, the headless driver and tests) ----
    /// The mouse-like pointer: Down/Up press and release, Move moves it (hovering while not held).
    static void InjectPointer(PointerAction action, Vec2 pixels);
    /// A finger, identified by any 64-bit id that stays the same while it is down.
    static void InjectTouch(PointerAction action, int64_t fingerId, Vec2 pixels);
    static void InjectKey(Key key, bool down);
    static void InjectText(const std::string& utf8);
    static void InjectScroll(Vec2 delta);
    /// Cancels the pointer and every touch and releases every key (the window lost focus).
    static void InjectCancelAll();

    /// Consumes queued events and sets this frame's state. The player loop calls it (Install).
    static void BeginFrame();
    /// Adds BeginFrame to the player loop (EarlyUpdate, order 0, system name "input").
    static void Install();
    /// Forgets every event and all state; multiTouchEnabled back to false (tests).
    static void Reset();
    /// Events waiting for a later frame.
    static size_t queuedEventCount();
};

/// The key's name ("Escape", "A", "Digit1"), for logs and scripts; "None" for an unknown value.
const char* KeyName(Key key);
/// The key of a name as KeyName writes it; Key::None when there is none.
Key KeyFromName(const std::string& name);

} // namespace eng
