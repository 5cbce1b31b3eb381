/*
 * Builds SDL events by hand, passes them to SdlInput::HandleEvent and checks what Input reports.
 * HandleEvent translates an event and queues it in Input; nothing is visible until
 * Input::BeginFrame() is called, which these tests do directly instead of stepping the player
 * loop. The drawable and window sizes are passed as arguments, so neither a window nor SDL's video
 * system is needed. Input is static, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "engine/input/input.h"
#include "engine/input/sdl_input.h"

namespace eng {
namespace {

// SDL_Event is a union: the type decides which member is read, and zeroing it first leaves every
// field not set here at 0. Passing SDL_TOUCH_MOUSEID as `which` marks an event that SDL made from
// a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window from the top left, 0 to 1, not as pixels.
// The default device only has to differ from SDL_MOUSE_TOUCHID.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID finger = 5, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.fingerId = finger;
    e.tfinger.touchId = device;
    return e;
}

// Only the keycode is filled in; the scancode stays 0, so the translation under test has to work
// from `sym`.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(SdlInputTest, PositionsBecomeDrawablePixelsFromTheBottomLeft) {
    struct Case {
        const char* name;
        SDL_Event event;
        int drawableW, drawableH, windowW, windowH;
        Vec2 expected;
        bool touch;
    };
    // Mouse positions are whole window pixels, so they are moved to the pixel's centre, scaled to
    // the drawable and flipped. On the 2x screen, x = (400 + 0.5) * 2 = 801 and y = 1200 - (100 +
    // 0.5) * 2 = 999. Fingers get no half pixel: 0.5 * 800 = 400 and (1 - 0.25) * 600 = 450.
    // Fractions outside 0 to 1 are clamped first, so (1.2, -0.1) ends at the corner (800, 600).
    const Case cases[] = {
        {"mouse top-left pixel", MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0), 800, 600, 800, 600, {0.5f, 599.5f}, false},
        {"mouse bottom-right pixel",
         MouseButton(SDL_MOUSEBUTTONDOWN, 799, 599),
         800,
         600,
         800,
         600,
         {799.5f, 0.5f},
         false},
        {"mouse on a 2x screen", MouseButton(SDL_MOUSEBUTTONDOWN, 400, 100), 1600, 1200, 800, 600, {801, 999}, false},
        {"finger in the middle", Finger(SDL_FINGERDOWN, 0.5f, 0.25f), 800, 600, 800, 600, {400, 450}, true},
        {"finger at the top-left corner", Finger(SDL_FINGERDOWN, 0, 0), 800, 600, 800, 600, {0, 600}, true},
        {"finger uses the drawable size, not the window",
         Finger(SDL_FINGERDOWN, 0.25f, 1),
         1600,
         1200,
         800,
         600,
         {400, 0},
         true},
        {"finger slightly outside is clamped",
         Finger(SDL_FINGERDOWN, 1.2f, -0.1f),
         800,
         600,
         800,
         600,
         {800, 600},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left its pointer pressed, and a second press would be ignored.
        Input::Reset();
        EXPECT_TRUE(SdlInput::HandleEvent(c.event, c.drawableW, c.drawableH, c.windowW, c.windowH));
        Input::BeginFrame();
        EXPECT_TRUE(Input::GetPointerDown());
        EXPECT_EQ(Input::pointerIsTouch(), c.touch);
        EXPECT_FLOAT_EQ(Input::pointerPosition().x, c.expected.x);
        EXPECT_FLOAT_EQ(Input::pointerPosition().y, c.expected.y);
    }
}

TEST_F(SdlInputTest, WithoutAWindowTheWindowIsTakenToBeTheDrawableSize) {
    SDL_Event e = MouseMotion(10, 20);
    e.motion.windowID = 42; // no such window: SDL's video is not even started
    // Without explicit window sizes they are looked up from the event's window. As that fails
    // here, the scale is 1 and the result is (10 + 0.5, 480 - 20.5).
    EXPECT_TRUE(SdlInput::HandleEvent(e, 640, 480));
    Input::BeginFrame();
    EXPECT_EQ(Input::pointerPosition(), Vec2(10.5f, 459.5f));
    EXPECT_TRUE(Input::pointerPresent());
    // Motion makes the pointer present but does not press it.
    EXPECT_FALSE(Input::GetPointer());
}

TEST_F(SdlInputTest, SyntheticMouseAndTouchEventsAreNotCountedTwice) {
    // A real finger, and the mouse events SDL makes out of it.
    SdlInput::HandleEvent(Finger(SDL_FINGERDOWN, 0.5f, 0.5f), 800, 600, 800, 600);
    SdlInput::HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 400, 300, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), 800, 600, 800,
                          600);
    // Aimed away from the finger, so that the position check below would notice if this motion
    // were followed.
    SdlInput::HandleEvent(MouseMotion(10, 10, SDL_TOUCH_MOUSEID), 800, 600, 800, 600);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::pointerIsTouch());
    EXPECT_EQ(Input::pointerPosition(), Vec2(400, 300));
    SdlInput::HandleEvent(Finger(SDL_FINGERUP, 0.5f, 0.5f), 800, 600, 800, 600);
    SdlInput::HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 400, 300, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), 800, 600, 800,
                          600);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerUp());
    // One extra frame, so that a synthetic event still waiting in the queue would show up as a
    // second press.
    Input::BeginFrame();
    EXPECT_EQ(Input::queuedEventCount(), 0u);
    EXPECT_FALSE(Input::GetPointerDown());

    // A real mouse, and the touches SDL makes out of it: only the mouse counts.
    SdlInput::HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100), 800, 600, 800, 600);
    // The same spot as the click, given as fractions: 0.125 * 800 = 100 and 0.166 * 600 is about
    // 100. SDL_MOUSE_TOUCHID as the device is what gives it away.
    SdlInput::HandleEvent(Finger(SDL_FINGERDOWN, 0.125f, 0.166f, 0, SDL_MOUSE_TOUCHID), 800, 600, 800, 600);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_FALSE(Input::pointerIsTouch());
    EXPECT_EQ(Input::touchCount(), 0);

    // Only the left button drives the pointer.
    SdlInput::HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 100, 100, SDL_BUTTON_RIGHT), 800, 600, 800, 600);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointer());
}

TEST_F(SdlInputTest, KeysAndWindowEvents) {
    struct Case {
        SDL_Keycode code;
        Key key;
    };
    // Several SDL codes may share one Key, such as both Enter keys. Letters and digits are tested
    // at the two ends of their ranges, and a code without a counterpart gives Key::None.
    const Case keys[] = {{SDLK_ESCAPE, Key::Escape},
                         {SDLK_AC_BACK, Key::Escape},
                         {SDLK_F11, Key::F11},
                         {SDLK_RETURN, Key::Enter},
                         {SDLK_KP_ENTER, Key::Enter},
                         {SDLK_SPACE, Key::Space},
                         {SDLK_BACKSPACE, Key::Backspace},
                         {SDLK_LEFT, Key::Left},
                         {SDLK_a, Key::A},
                         {SDLK_z, Key::Z},
                         {SDLK_0, Key::Digit0},
                         {SDLK_9, Key::Digit9},
                         {SDLK_F1, Key::F1},
                         {SDLK_CAPSLOCK, Key::None}};
    for (const auto& k : keys)
        EXPECT_EQ(SdlInput::KeyFromSdl(k.code), k.key) << SDL_GetKeyName(k.code);

    // No key-up follows, so Escape stays held until the focus loss further down releases it.
    SdlInput::HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK), 800, 600);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape)); // the phone's back key is "back" like Escape

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // Five bytes of UTF-8 plus the terminator, well within SDL's fixed text buffer. The 't' can
    // follow "\xA9" directly because it is not a hex digit and so ends the escape.
    std::strcpy(text.text.text, "\xC3\xA9t\xC3\xA9"); // "été"
    SdlInput::HandleEvent(text, 800, 600);
    SdlInput::HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5), 800, 600, 800, 600);
    // Text and a press fit into one frame; neither holds the other back.
    Input::BeginFrame();
    EXPECT_EQ(Input::inputString(), "\xC3\xA9t\xC3\xA9");
    EXPECT_TRUE(Input::GetPointer());

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    // Losing focus cancels everything held: the pointer pressed at (5, 5) and Escape are both
    // released in the next frame, as their real releases may go to another window.
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_TRUE(SdlInput::HandleEvent(focus, 800, 600));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_TRUE(Input::pointerCanceled());
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Quitting is reported through the return value, not through Input. The focus loss above
    // returns true.
    EXPECT_FALSE(SdlInput::HandleEvent(quit, 800, 600));
}

} // namespace
} // namespace eng
