/*
 * Queues pointer, touch and key events in the static Input class and checks what its getters show
 * after each simulated frame. Injecting only adds to a queue: PlayerLoop::Step runs the installed
 * input system, which takes events off the queue, and the getters then describe that one frame. An
 * event that would hide an earlier one, such as a release right after its press, waits for a later
 * frame, so several tests step more often than they inject. Input and the player loop are shared
 * static state, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/player_loop.h"
#include "engine/scene/scene_manager.h"

namespace eng {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Reset();
        Input::Reset();
        // Hooks Input into the player loop. Without it Frame() would step the loop but the
        // injected events would stay in the queue.
        Input::Install();
    }
    void TearDown() override {
        // The player loop outlives the fixture, so the system has to be taken out by name or it
        // would go on running in later tests.
        PlayerLoop::RemoveSystem("input");
        Input::Reset();
    }
    static void Frame() { PlayerLoop::Step(1.0 / 60); }
};

// What one frame shows of the pointer: down / held / up.
std::string PointerState() {
    // The string has a fixed width, so one comparison checks all three flags together: a press
    // frame must read "DH-", not just contain a 'D'.
    std::string s;
    s += Input::GetPointerDown() ? 'D' : '-';
    s += Input::GetPointer() ? 'H' : '-';
    s += Input::GetPointerUp() ? 'U' : '-';
    return s;
}

TEST_F(InputTest, EveryPressAndReleaseGetsItsOwnFrame) {
    using A = PointerAction;
    struct Ev {
        A action;
        Vec2 at;
    };
    struct Case {
        const char* name;
        std::vector<std::vector<Ev>> framesOfEvents; // events injected before each frame
        std::vector<std::string> expected;           // PointerState() after each frame
    };
    // A press and a release never share a frame. Two taps injected at once are four events and
    // need four frames: "DH-", "--U", "DH-", "--U", then "---" once the queue is empty.
    const std::vector<Case> cases = {
        {"press, hold, release", {{{A::Down, {10, 10}}}, {}, {{A::Up, {10, 10}}}, {}}, {"DH-", "-H-", "--U", "---"}},
        {"press and release within one frame",
         {{{A::Down, {10, 10}}, {A::Up, {10, 10}}}, {}, {}},
         {"DH-", "--U", "---"}},
        {"two taps within one frame",
         {{{A::Down, {1, 1}}, {A::Up, {1, 1}}, {A::Down, {2, 2}}, {A::Up, {2, 2}}}, {}, {}, {}, {}},
         {"DH-", "--U", "DH-", "--U", "---"}},
        {"a release without a press and a second press are ignored",
         {{{A::Up, {1, 1}}}, {{A::Down, {1, 1}}, {A::Down, {5, 5}}}, {{A::Up, {1, 1}}}},
         {"---", "DH-", "--U"}},
        {"cancel releases without a press being held afterwards",
         {{{A::Down, {1, 1}}}, {{A::Cancel, {}}}, {}},
         {"DH-", "--U", "---"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the state left by the previous case. The system from SetUp stays in the player
        // loop, so Install() is not needed again.
        Input::Reset();
        for (size_t f = 0; f < c.expected.size(); ++f) {
            // A case may list fewer event frames than expected states; the remaining frames run
            // without new input and let waiting events come through.
            if (f < c.framesOfEvents.size())
                for (const Ev& e : c.framesOfEvents[f])
                    Input::InjectPointer(e.action, e.at);
            Frame();
            EXPECT_EQ(PointerState(), c.expected[f]) << "frame " << f;
        }
        // Ignored events must be consumed too, not left in the queue.
        EXPECT_EQ(Input::queuedEventCount(), 0u);
    }
}

TEST_F(InputTest, PositionAndDeltaFollowThePressAndLaterMoves) {
    Input::InjectPointer(PointerAction::Move, {100, 100}); // the mouse appears: no movement yet
    Frame();
    EXPECT_EQ(Input::pointerDelta(), Vec2(0, 0));
    EXPECT_TRUE(Input::pointerPresent());

    // A press far away with moves right after it: the press frame is at the press point, no jump.
    Input::InjectPointer(PointerAction::Down, {300, 200});
    Input::InjectPointer(PointerAction::Move, {305, 200});
    Input::InjectPointer(PointerAction::Move, {310, 204});
    Frame();
    EXPECT_EQ(Input::pointerPosition(), Vec2(300, 200));
    EXPECT_EQ(Input::pointerDelta(), Vec2(0, 0));
    Frame(); // the moves arrive together
    EXPECT_EQ(Input::pointerPosition(), Vec2(310, 204));
    // Measured from the press point to the last move: (310 - 300, 204 - 200). The move to (305,
    // 200) is never seen on its own.
    EXPECT_EQ(Input::pointerDelta(), Vec2(10, 4));
    Frame();
    // A frame without moves has a zero delta; the last one is not kept.
    EXPECT_EQ(Input::pointerDelta(), Vec2(0, 0));

    Input::InjectPointer(PointerAction::Up, {320, 210});
    Frame();
    EXPECT_EQ(Input::pointerPosition(), Vec2(320, 210)); // the release point
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::pointerCanceled());

    Input::InjectPointer(PointerAction::Leave, {});
    Frame();
    EXPECT_FALSE(Input::pointerPresent());
}

TEST_F(InputTest, TouchPhasesIdsAndThePointerOfTheFirstFinger) {
    // The next test expects single touch without clearing this flag, so Input::Reset() has to put
    // it back to false.
    Input::multiTouchEnabled = true;
    Input::InjectTouch(PointerAction::Down, 1001, {10, 10});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The id 1001 from the platform is replaced by a small id, counted from 0.
    EXPECT_EQ(Input::GetTouch(0).id, 0);
    EXPECT_TRUE(Input::pointerIsTouch());
    EXPECT_EQ(Input::pointerId(), 0);

    Input::InjectTouch(PointerAction::Down, 2002, {50, 50});
    Input::InjectTouch(PointerAction::Move, 2002, {55, 50}); // moves within its first frame
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // Began wins over Moved in the first frame, yet the position already includes the move. A
    // press of the pointer differs: there, later moves wait for the next frame.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).id, 1);
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(55, 50));
    EXPECT_EQ(Input::GetTouch(1).startPosition, Vec2(50, 50));

    Input::InjectTouch(PointerAction::Move, 2002, {60, 52}); // the second finger does not move the pointer
    Frame();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    // Counted from the previous frame's position (55, 50), not from startPosition.
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vec2(5, 2));
    EXPECT_EQ(Input::pointerPosition(), Vec2(10, 10));

    Input::InjectTouch(PointerAction::Up, 1001, {12, 10});
    Frame();
    // A lifted finger stays in the list for the frame that reports its end, so index 0 is still
    // valid here.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_EQ(Input::pointerPosition(), Vec2(12, 10));

    // The ended finger leaves the list; a new finger takes the lowest free id, and the pointer again.
    Input::InjectTouch(PointerAction::Down, 3003, {90, 90});
    Frame();
    // Index and id are different things: finger 2002 slid down to index 0 but keeps id 1, while
    // the new finger sits at index 1 with the freed id 0.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).id, 1);
    EXPECT_EQ(Input::GetTouch(1).id, 0);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::pointerPosition(), Vec2(90, 90));

    Input::InjectCancelAll();
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::pointerCanceled());
    // Canceled touches are listed for one frame, like ended ones, and are gone in the next.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, WithoutMultiTouchLaterFingersAreIgnoredUntilAllLift) {
    Input::InjectTouch(PointerAction::Down, 1, {10, 10});
    Frame();
    Input::InjectTouch(PointerAction::Down, 2, {50, 50});
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_FALSE(Input::GetPointerDown());

    Input::InjectTouch(PointerAction::Up, 1, {10, 10}); // the first lifts, the second is still down
    Frame();
    EXPECT_TRUE(Input::GetPointerUp());
    Input::InjectTouch(PointerAction::Down, 3, {70, 70}); // ignored: finger 2 is on the screen
    Input::InjectTouch(PointerAction::Move, 2, {52, 50}); // the ignored finger moves nothing
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetPointer());
    // The pointer stays where finger 1 lifted, although finger 2 moved and finger 3 came down
    // since.
    EXPECT_EQ(Input::pointerPosition(), Vec2(10, 10));

    // Ignored fingers are still tracked: both have to lift before a new one counts.
    Input::InjectTouch(PointerAction::Up, 2, {52, 50});
    Input::InjectTouch(PointerAction::Up, 3, {70, 70});
    Frame();
    Input::InjectTouch(PointerAction::Down, 4, {30, 30}); // all lifted: counts again
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).id, 0);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::pointerPosition(), Vec2(30, 30));
}

TEST_F(InputTest, MouseIsIgnoredWhileAFingerHoldsThePointer) {
    Input::InjectTouch(PointerAction::Down, 7, {10, 10});
    Frame();
    Input::InjectPointer(PointerAction::Move, {200, 200});
    Input::InjectPointer(PointerAction::Up, {200, 200});
    // Had the mouse release been accepted, the pointer would no longer be held after this frame.
    Frame();
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_EQ(Input::pointerPosition(), Vec2(10, 10));
    Input::InjectTouch(PointerAction::Up, 7, {10, 10});
    Frame();
    EXPECT_TRUE(Input::GetPointerUp());
    // The frame of the release still names touch as the source, although no finger is down any
    // more.
    EXPECT_TRUE(Input::pointerIsTouch());
}

TEST_F(InputTest, KeysDownHeldUpAndCancelledByFocusLoss) {
    Input::InjectKey(Key::Escape, true);
    Input::InjectKey(Key::Escape, false); // within the same frame: the release waits
    Input::InjectKey(Key::A, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    EXPECT_FALSE(Input::GetKeyDown(Key::A)); // behind the waiting release, in order
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    // Escape's release and A's press arrive in the same frame, as they belong to different keys
    // and neither hides the other.
    EXPECT_TRUE(Input::GetKeyDown(Key::A));
    Input::InjectKey(Key::A, true); // a repeat
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(Key::A));
    EXPECT_TRUE(Input::GetKey(Key::A));
    // Releases held keys as well as pointers; A gets a normal key-up frame.
    Input::InjectCancelAll();
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(Key::A));
    EXPECT_FALSE(Input::GetKey(Key::A));
    EXPECT_FALSE(Input::GetKeyDown(Key::None));
    EXPECT_FALSE(Input::GetKey(Key(200))); // out of range reads as not held

    // Names must survive the round trip through KeyName() and KeyFromName(), sampled across
    // different groups of keys.
    for (Key k : {Key::Escape, Key::F11, Key::Digit7, Key::Z})
        EXPECT_EQ(KeyFromName(KeyName(k)), k);
    EXPECT_EQ(KeyFromName("NoSuchKey"), Key::None);
}

TEST_F(InputTest, AFloodOfEventsWithoutFramesIsCappedWithOneLogLine) {
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    for (int i = 0; i < 10000; ++i)
        Input::InjectPointer(PointerAction::Move, {float(i), 0});
    // The sink holds a reference to the local vector, so it must be removed before the test
    // returns.
    Log::SetSink(nullptr);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_LE(Input::queuedEventCount(), 4096u);
    Frame();
    // Moves need no frame of their own, so a single frame drains everything that was kept, unlike
    // the taps above.
    EXPECT_EQ(Input::queuedEventCount(), 0u);
}

} // namespace
} // namespace eng
