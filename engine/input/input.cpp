/*
 * Turns queued input events into state that stays the same for a whole frame. The Inject calls
 * only append to the queue; BeginFrame settles the previous frame's changes, then applies events
 * in arrival order until one of the Apply functions refuses, and leaves that event and everything
 * behind it for the next frame. All of this lives in the single State behind S(), which the
 * getters read without changing. Nothing here takes a lock, so injecting, BeginFrame and reading
 * must not overlap across threads.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/player_loop.h"

namespace eng {
namespace {

// A frame that never runs BeginFrame (no player loop) must not let the queue grow without end.
constexpr size_t kMaxQueued = 4096;
// Sizes the key bitsets and kKeyNames alike. A new key goes before Key::Count and needs its name
// at the same position in the table; a table one entry short would end in a null pointer that
// KeyFromName compares with.
constexpr size_t kKeyCount = size_t(Key::Count);

// One record for every kind of event; `type` decides which of the other fields mean anything.
struct QueuedEvent {
    enum class Type : uint8_t { Pointer, Touch, Key, Text, Scroll, CancelAll };
    Type type = Type::Pointer;
    PointerAction action = PointerAction::Move;
    Key key = Key::None;
    bool down = false;
    int64_t finger = 0;
    // Pixels for Pointer and Touch events; a Scroll event carries its wheel delta here.
    Vec2 position{};
    std::string text;
};

struct Finger {
    int64_t finger = 0;
    Touch touch{};
    // Position when the frame began, or where the finger went down during it; BeginFrame derives
    // deltaPosition from it after all moves are applied.
    Vec2 frameStart{};
};

enum class Source : uint8_t { Mouse, Touch };

struct State {
    std::vector<QueuedEvent> queue;
    bool overflowLogged = false;

    // The pointer. `changed` marks a press or release in this frame: a second one waits for the next frame.
    Source source = Source::Mouse;
    // `held` lasts from press to release; the four flags after it describe one frame and are
    // cleared by BeginFrame.
    bool held = false;
    bool down = false;
    bool up = false;
    bool canceled = false;
    bool changed = false;
    bool mouseInside = false;
    Vec2 position{};
    Vec2 frameStart{};
    int64_t pointerFinger = 0;
    // Kept after the finger lifts, so pointerId still names it in the frame of the release.
    int pointerTouchId = -1;

    std::vector<Finger> touches;         // counted fingers, in the order they went down
    std::vector<int64_t> ignoredFingers; // fingers put down while another was on the screen (single touch)

    // `keys` carries over between frames; `keysDown` and `keysUp` hold the changes of one frame.
    std::bitset<kKeyCount> keys, keysDown, keysUp;
    std::string text;
    Vec2 scroll{};
    int width = 0;
    int height = 0;
};

State& S() {
    static State state;
    return state;
}

// An ended finger stays in `touches` for the rest of its frame so the game can see the final
// phase; the next BeginFrame removes it.
bool Ended(const Finger& f) {
    return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
}

Finger* FindActive(State& s, int64_t finger) {
    for (auto& f : s.touches)
        if (f.finger == finger && !Ended(f)) return &f;
    return nullptr;
}

bool IsIgnored(const State& s, int64_t finger) {
    return std::find(s.ignoredFingers.begin(), s.ignoredFingers.end(), finger) != s.ignoredFingers.end();
}

// Fingers that ended in this frame still occupy their id. With ids 0 and 2 in the list, the result
// is 1.
int FreeTouchId(const State& s) {
    for (int id = 0;; ++id) {
        bool used = std::any_of(s.touches.begin(), s.touches.end(), [id](const Finger& f) { return f.touch.id == id; });
        if (!used) return id;
    }
}

void Enqueue(QueuedEvent e) {
    State& s = S();
    // Dropping the newest event leaves the order of the waiting ones intact. The warning is logged
    // once, until BeginFrame finds the queue below half the limit.
    if (s.queue.size() >= kMaxQueued) {
        if (!s.overflowLogged) Log::Warning("input: more than %zu events waiting, dropping new ones", kMaxQueued);
        s.overflowLogged = true;
        return;
    }
    s.queue.push_back(std::move(e));
}

void PressPointer(State& s, Source source, Vec2 p) {
    s.source = source;
    s.held = s.down = s.changed = true;
    // Moving frameStart along makes pointerDelta zero in the frame of the press.
    s.position = s.frameStart = p;
}

void ReleasePointer(State& s, bool cancel) {
    s.held = false;
    s.up = s.changed = true;
    s.canceled = cancel;
}

// Each Apply returns false when the event would be a second press or release of the same thing in this frame;
// it then changes nothing and waits, with every later event, for the next frame.
bool ApplyMouse(State& s, PointerAction action, Vec2 p) {
    const bool heldByTouch = s.held && s.source == Source::Touch;
    switch (action) {
    case PointerAction::Down:
        // Tested before `changed`: a duplicate press is consumed at once instead of holding up the
        // queue for a frame.
        if (s.held) return true;
        if (s.changed) return false;
        PressPointer(s, Source::Mouse, p);
        s.mouseInside = true;
        return true;
    case PointerAction::Move:
        if (heldByTouch) return true;
        if (s.changed) return false; // the frame of a press or release keeps that position
        if (!s.held && (!s.mouseInside || s.source != Source::Mouse)) s.frameStart = p; // appearing is no move
        s.source = Source::Mouse;
        s.mouseInside = true;
        s.position = p;
        return true;
    case PointerAction::Up:
    case PointerAction::Cancel:
        // Consumes a release whose press was never taken, such as a mouse button pressed while a
        // finger held the pointer.
        if (!s.held || s.source != Source::Mouse) return true;
        if (s.changed) return false;
        // A cancel keeps the last known position; its own coordinates are not used.
        if (action == PointerAction::Up) s.position = p;
        ReleasePointer(s, action == PointerAction::Cancel);
        return true;
    case PointerAction::Leave:
        s.mouseInside = false;
        return true;
    }
    return true;
}

bool ApplyTouch(State& s, PointerAction action, int64_t finger, Vec2 p) {
    switch (action) {
    case PointerAction::Down: {
        if (FindActive(s, finger) || IsIgnored(s, finger)) return true;
        for (auto& f : s.touches)
            if (f.finger == finger) return false; // the same id lifted in this frame
        // Ignored fingers count as down too. In single touch, if finger 7 is down, 8 is ignored
        // and 7 lifts, a new finger 9 is still ignored because 8 remains.
        const bool anyDown = !s.ignoredFingers.empty() ||
                             std::any_of(s.touches.begin(), s.touches.end(), [](auto& f) { return !Ended(f); });
        if (anyDown && !Input::multiTouchEnabled) {
            s.ignoredFingers.push_back(finger);
            return true;
        }
        // A new finger takes the pointer whenever nothing holds it, also in multi-touch after the
        // driving finger has lifted; fingers already down never inherit it. While the mouse holds
        // the pointer, a finger is only listed as a touch.
        const bool takesPointer = !s.held;
        if (takesPointer && s.changed) return false;
        Finger f;
        f.finger = finger;
        // Chosen before `f` joins the list, otherwise its default id 0 would count as taken.
        f.touch.id = FreeTouchId(s);
        f.touch.position = f.touch.startPosition = f.frameStart = p;
        f.touch.phase = TouchPhase::Began;
        s.touches.push_back(f);
        if (takesPointer) {
            PressPointer(s, Source::Touch, p);
            s.pointerFinger = finger;
            s.pointerTouchId = f.touch.id;
        }
        return true;
    }
    case PointerAction::Move: {
        Finger* f = FindActive(s, finger);
        if (!f) return true;
        // pointerFinger outlives the release, so it means something only together with `held` and
        // the touch source.
        const bool drivesPointer = s.held && s.source == Source::Touch && s.pointerFinger == finger;
        if (drivesPointer && s.changed) return false; // the frame of a press keeps that position
        f->touch.position = p;
        // Began lasts the whole frame even if the finger moves. Later, a finger that goes from
        // (5,5) to (9,5) and back within one frame ends up Stationary.
        if (f->touch.phase != TouchPhase::Began)
            f->touch.phase = p == f->frameStart ? TouchPhase::Stationary : TouchPhase::Moved;
        if (drivesPointer) s.position = p;
        return true;
    }
    case PointerAction::Up:
    case PointerAction::Cancel: {
        if (IsIgnored(s, finger)) {
            std::erase(s.ignoredFingers, finger);
            return true;
        }
        Finger* f = FindActive(s, finger);
        if (!f) return true;
        // A lift waits until Began has been visible for a frame. For the driving finger, Began
        // also implies that `changed` is set, so this one test keeps the pointer's press and
        // release apart as well.
        if (f->touch.phase == TouchPhase::Began) return false;
        const bool cancel = action == PointerAction::Cancel;
        if (!cancel) f->touch.position = p;
        f->touch.phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
        if (s.held && s.source == Source::Touch && s.pointerFinger == finger) {
            s.position = f->touch.position;
            ReleasePointer(s, cancel);
        }
        return true;
    }
    case PointerAction::Leave:
        return true;
    }
    return true;
}

bool ApplyKey(State& s, Key key, bool down) {
    const size_t k = size_t(key);
    // Consumed rather than refused: an event that always returned false would block the queue for
    // good.
    if (key == Key::None || k >= kKeyCount) return true;
    if (s.keys[k] == down) return true; // auto-repeat, or a release of a key that is not held
    // Down, up, down of one key in a single batch therefore takes three frames. Other keys don't
    // block each other, but they wait if queued behind the refused event.
    if (s.keysDown[k] || s.keysUp[k]) return false;
    s.keys[k] = down;
    (down ? s.keysDown : s.keysUp)[k] = true;
    return true;
}

bool ApplyCancelAll(State& s) {
    const bool touchBegan =
        std::any_of(s.touches.begin(), s.touches.end(), [](auto& f) { return f.touch.phase == TouchPhase::Began; });
    // Waits if the pointer, a finger or a key went down in this frame, so that its release shows
    // in a later one. A pointer already released in this frame doesn't delay the cancel.
    if ((s.held && s.changed) || touchBegan || (s.keys & s.keysDown).any()) return false;
    if (s.held) ReleasePointer(s, true);
    for (auto& f : s.touches)
        if (!Ended(f)) f.touch.phase = TouchPhase::Canceled;
    s.ignoredFingers.clear();
    // Must come before the reset, which forgets which keys were held. The |= keeps releases
    // already recorded in this frame.
    s.keysUp |= s.keys;
    s.keys.reset();
    s.mouseInside = false;
    return true;
}

// Text and scroll are never refused and add up within a frame, but they still wait behind a
// refused event, which keeps typed text in step with the keys around it.
bool Apply(State& s, QueuedEvent& e) {
    switch (e.type) {
    case QueuedEvent::Type::Pointer:
        return ApplyMouse(s, e.action, e.position);
    case QueuedEvent::Type::Touch:
        return ApplyTouch(s, e.action, e.finger, e.position);
    case QueuedEvent::Type::Key:
        return ApplyKey(s, e.key, e.down);
    case QueuedEvent::Type::Text:
        s.text += e.text;
        return true;
    case QueuedEvent::Type::Scroll:
        s.scroll += e.position;
        return true;
    case QueuedEvent::Type::CancelAll:
        return ApplyCancelAll(s);
    }
    return true;
}

} // namespace

bool Input::GetPointerDown() {
    return S().down;
}
bool Input::GetPointer() {
    return S().held;
}
bool Input::GetPointerUp() {
    return S().up;
}
bool Input::pointerCanceled() {
    return S().canceled;
}
Vec2 Input::pointerPosition() {
    return S().position;
}
Vec2 Input::pointerDelta() {
    return S().position - S().frameStart;
}
bool Input::pointerPresent() {
    const State& s = S();
    if (s.held || s.up) return true;
    // After a finger lifts, the source stays Touch, so the pointer is absent until the mouse moves
    // or presses.
    return s.source == Source::Mouse && s.mouseInside;
}
bool Input::pointerIsTouch() {
    return S().source == Source::Touch;
}
int Input::pointerId() {
    return S().source == Source::Touch ? S().pointerTouchId : -1;
}

// Includes fingers that ended or were cancelled in this frame.
int Input::touchCount() {
    return int(S().touches.size());
}
Touch Input::GetTouch(int i) {
    const auto& t = S().touches;
    return i >= 0 && size_t(i) < t.size() ? t[size_t(i)].touch : Touch{};
}

// The range test comes first because the bitset's operator[] does no checking.
bool Input::GetKeyDown(Key key) {
    return size_t(key) < kKeyCount && S().keysDown[size_t(key)];
}
bool Input::GetKey(Key key) {
    return size_t(key) < kKeyCount && S().keys[size_t(key)];
}
bool Input::GetKeyUp(Key key) {
    return size_t(key) < kKeyCount && S().keysUp[size_t(key)];
}
bool Input::anyKeyDown() {
    return S().keysDown.any();
}
// Returns the live buffer, which the next BeginFrame clears; copy it to keep the text longer.
const std::string& Input::inputString() {
    return S().text;
}
Vec2 Input::scrollDelta() {
    return S().scroll;
}

void Input::SetScreenSize(int width, int height) {
    S().width = std::max(width, 0);
    S().height = std::max(height, 0);
}
int Input::screenWidth() {
    return S().width;
}
int Input::screenHeight() {
    return S().height;
}

void Input::InjectPointer(PointerAction action, Vec2 pixels) {
    QueuedEvent e;
    e.type = QueuedEvent::Type::Pointer;
    e.action = action;
    e.position = pixels;
    Enqueue(std::move(e));
}

void Input::InjectTouch(PointerAction action, int64_t fingerId, Vec2 pixels) {
    QueuedEvent e;
    e.type = QueuedEvent::Type::Touch;
    e.action = action;
    e.finger = fingerId;
    e.position = pixels;
    Enqueue(std::move(e));
}

void Input::InjectKey(Key key, bool down) {
    QueuedEvent e;
    e.type = QueuedEvent::Type::Key;
    e.key = key;
    e.down = down;
    Enqueue(std::move(e));
}

void Input::InjectText(const std::string& utf8) {
    if (utf8.empty()) return;
    QueuedEvent e;
    e.type = QueuedEvent::Type::Text;
    e.text = utf8;
    Enqueue(std::move(e));
}

void Input::InjectScroll(Vec2 delta) {
    QueuedEvent e;
    e.type = QueuedEvent::Type::Scroll;
    e.position = delta;
    Enqueue(std::move(e));
}

void Input::InjectCancelAll() {
    QueuedEvent e;
    e.type = QueuedEvent::Type::CancelAll;
    Enqueue(std::move(e));
}

void Input::BeginFrame() {
    State& s = S();
    // What changed last frame settles: lifted fingers leave, the rest are stationary until they move.
    std::erase_if(s.touches, [](const Finger& f) { return Ended(f); });
    for (auto& f : s.touches) {
        f.touch.phase = TouchPhase::Stationary;
        f.frameStart = f.touch.position;
    }
    // Clearing these, together with the finger phases and key changes, removes every reason to
    // refuse. The first queued event is thus always accepted, and the queue advances each frame.
    s.down = s.up = s.canceled = s.changed = false;
    s.frameStart = s.position;
    s.keysDown.reset();
    s.keysUp.reset();
    s.text.clear();
    s.scroll = {};

    size_t used = 0;
    // Down at (10,10), Move to (30,10) and Up there, all in one batch: this frame shows the press
    // at (10,10) and stops at the Move; the next applies both, giving a release at (30,10) with a
    // delta of (20,0).
    while (used < s.queue.size() && Apply(s, s.queue[used]))
        ++used;
    s.queue.erase(s.queue.begin(), s.queue.begin() + std::ptrdiff_t(used));
    if (s.queue.size() < kMaxQueued / 2) s.overflowLogged = false;

    for (auto& f : s.touches)
        f.touch.deltaPosition = f.touch.position - f.frameStart;
}

void Input::Install() {
    PlayerLoop::AddSystem(
        LoopPhase::EarlyUpdate, "input", [] { Input::BeginFrame(); }, 0);
}

void Input::Reset() {
    State& s = S();
    // This also sets the screen size back to 0 by 0, so SetScreenSize has to be called again.
    s = State{};
    multiTouchEnabled = false;
}

size_t Input::queuedEventCount() {
    return S().queue.size();
}

namespace {
// clang-format off
constexpr const char* kKeyNames[kKeyCount] = {
    "None",     "Escape",   "Enter",     "Space",      "Backspace", "Tab",       "Delete",  "Insert",
    "Home",     "End",      "PageUp",    "PageDown",   "Left",      "Right",     "Up",      "Down",
    "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt",  "RightAlt",  "F1",      "F2",
    "F3",       "F4",       "F5",        "F6",         "F7",        "F8",        "F9",      "F10",
    "F11",      "F12",      "A",         "B",          "C",         "D",         "E",       "F",
    "G",        "H",        "I",         "J",          "K",         "L",         "M",       "N",
    "O",        "P",        "Q",         "R",          "S",         "T",         "U",       "V",
    "W",        "X",        "Y",         "Z",          "Digit0",    "Digit1",    "Digit2",  "Digit3",
    "Digit4",   "Digit5",   "Digit6",    "Digit7",     "Digit8",    "Digit9",
};
// clang-format on
} // namespace

const char* KeyName(Key key) {
    return size_t(key) < kKeyCount ? kKeyNames[size_t(key)] : "None";
}

Key KeyFromName(const std::string& name) {
    // Starts at 1 because "None" and an unknown name give the same result. The match is exact, so
    // "escape" finds nothing.
    for (size_t i = 1; i < kKeyCount; ++i)
        if (name == kKeyNames[i]) return Key(i);
    return Key::None;
}

} // namespace eng
