/*
 * Starts coroutines on behaviours and steps the player loop to check when each wait resumes and
 * what stops it. A routine runs at once up to its first wait; the later parts run inside Frames,
 * so each test alternates between stepping and checking. The routines report through references to
 * the test's local variables, which must live as long as the routine can still run.
 */
#include "engine/base/routine.h"

#include "engine/scene/game_object.h"
#include "scene_fixture.h"

namespace eng {
namespace {

class RoutineTest : public testing::SceneTest {
protected:
    Behaviour* Owner() {
        // Each call makes a new object with its own behaviour, so routines can be stopped for one
        // owner without touching another.
        struct Host : Behaviour {};
        return GameObject::Create("host")->AddComponent<Host>();
    }
};

Routine Steps(std::vector<std::string>& log) {
    log.push_back("begin@" + std::to_string(Time::frameCount));
    co_await NextFrame();
    log.push_back("next@" + std::to_string(Time::frameCount));
    co_await Seconds(0.45f);
    log.push_back("seconds@" + std::to_string(Time::frameCount));
    co_await EndOfFrame();
    log.push_back("end@" + std::to_string(Time::frameCount));
}

TEST_F(RoutineTest, WaitsResumeOnTheRightFrames) {
    std::vector<std::string> log;
    Frames(1); // frame 1
    Owner()->StartRoutine(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin@1"})) << "runs at once up to its first wait";
    Frames(40, 0.1);
    // frame 2 (t = 0.1167): next; 0.45 s later is t = 0.5667, first reached by frame 7 (t = 0.6167).
    EXPECT_EQ(log, (std::vector<std::string>{"begin@1", "next@2", "seconds@7", "end@7"}));
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child");
    co_await NextFrame();
    log.push_back("child done");
}
// The shared pointer is taken by value, so the coroutine frame keeps the operation alive while it
// waits. The parent stays suspended until Child has run to its end.
Routine Parent(std::vector<std::string>& log, std::shared_ptr<AsyncOperation> op) {
    co_await Child(log);
    log.push_back("after child");
    co_await op;
    log.push_back("after op");
}

TEST_F(RoutineTest, SubRoutinesAndOperations) {
    std::vector<std::string> log;
    auto op = std::make_shared<AsyncOperation>();
    Owner()->StartRoutine(Parent(log, op));
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"child", "child done", "after child"}));
    op->Complete();
    Frames(1);
    EXPECT_EQ(log.back(), "after op");
    EXPECT_EQ(RoutineRunner::Main().RunningCount(), 0u);
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        // This wait hands control back once per frame; without it the loop would never return to
        // the caller.
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, StopByHandleOwnerDestroyAndDeactivation) {
    struct Case {
        const char* how;
    };
    for (const char* how : {"handle", "destroy", "deactivate", "stopAll"}) {
        SceneManager::Reset();
        int ticks = 0;
        Behaviour* owner = Owner();
        RoutineHandle h = owner->StartRoutine(Forever(ticks));
        Frames(2);
        std::string mode = how;
        if (mode == "handle") owner->StopRoutine(h);
        if (mode == "destroy") Destroy(owner->gameObject());
        if (mode == "deactivate") owner->gameObject()->SetActive(false);
        if (mode == "stopAll") owner->StopAllRoutines();
        // Destroy takes effect only at the end of a frame, so the routine may still tick during
        // this one. The count is sampled afterwards.
        Frames(1);
        int stoppedAt = ticks;
        Frames(3);
        EXPECT_EQ(ticks, stoppedAt) << how;
        EXPECT_FALSE(RoutineRunner::Main().IsRunning(h)) << how;
    }
}

Routine StopsItself(Behaviour* self, int& after) {
    co_await NextFrame();
    // Called from inside the running coroutine, whose frame must not be destroyed until it
    // suspends. The body therefore goes on to the next wait and never resumes from there, leaving
    // `after` at 0.
    self->StopAllRoutines();
    co_await NextFrame();
    ++after;
}

TEST_F(RoutineTest, RoutineCanStopItselfAndDelayedCallsCancel) {
    Behaviour* owner = Owner();
    int after = 0;
    owner->StartRoutine(StopsItself(owner, after));
    Behaviour* other = Owner(); // StopAllRoutines above stops only the first owner's routines
    int calls = 0;
    other->Invoke(0.2f, [&] { ++calls; });
    // Adds 100 rather than 1, so a cancelled call that still ran would be plain in the total.
    // Thirty frames of 1/60 s make 0.5 s, well past the 0.2 s delay.
    RoutineHandle cancelled = other->Invoke(0.2f, [&] { calls += 100; });
    other->CancelInvoke(cancelled);
    Frames(30);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, UntilWaitsForACondition) {
    bool ready = false;
    int done = 0;
    // The values come in as parameters, whose references the coroutine frame keeps. Captures would
    // stay in the lambda object and depend on its lifetime.
    auto body = [](bool& r, int& d) -> Routine {
        co_await Until([&r] { return r; });
        ++d;
    };
    Owner()->StartRoutine(body(ready, done));
    Frames(3);
    EXPECT_EQ(done, 0);
    ready = true;
    Frames(1);
    EXPECT_EQ(done, 1);
}

} // namespace
} // namespace eng
