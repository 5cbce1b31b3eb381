/*
 * Exercises the tween core through its public calls: value types, delays, loops, relative and from
 * forms, killing, callbacks and handles. Most tests animate a plain float through a getter and a
 * setter, step the player loop in frames of 1/60 s and compare the value at chosen moments. Linear
 * easing is set where a value midway matters, because the default curve is not linear. Handles are
 * kept beyond the life of their tweens to check that they then report inactive and have no effect.
 */
#include "engine/tween/tweens.h"

#include <string>
#include <vector>

#include "engine/tween/tween_manager.h"
#include "tween_fixture.h"

namespace eng {
namespace {

using testing::TweenTest;

/// A float the tests animate through the generic getter/setter form.
struct Box {
    float value = 0;
    // The getter and setter hold this pointer, so a Box must stay where it is and outlive any
    // frame in which its tween runs.
    TweenHandle To(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

TEST_F(TweenTest, FloatTweenFollowsDefaultEaseLandsOnEndAndCompletesOnce) {
    Box box;
    int completed = 0, killed = 0, updates = 0;
    // OnKill also fires when a tween ends by itself, after OnComplete. The nested check on
    // completed verifies that order.
    TweenHandle h = box.To(10, 1).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completed; }).OnKill([&] {
        EXPECT_EQ(completed, 1) << "OnKill after OnComplete";
        ++killed;
    });
    EXPECT_TRUE(PlayerLoop::HasSystem("tweens")) << "the first tween installs the system";
    Seconds(0.5);
    EXPECT_NEAR(box.value, 7.5f, 1e-3f) << "OutQuad is the default: 1 - (1 - 0.5)^2";
    EXPECT_NEAR(h.Elapsed(), 0.5f, 1e-4f);
    Seconds(0.5);
    EXPECT_EQ(box.value, 10.0f) << "ends exactly on the end value, on the 60th frame";
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    // One update per frame, with the frame that lands on the end included: 60 frames for 1 s.
    EXPECT_EQ(updates, 60);
    EXPECT_FALSE(h.IsActive());
    Frames(5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, GenericFormsAnimateEveryValueType) {
    int i = 0;
    Vec2 v2{};
    Vec3 v3{};
    Color c{0, 0, 0, 1};
    Color faded{0.2f, 0.4f, 0.6f, 1};
    Tweens::To([&] { return i; }, [&](int v) { i = v; }, 7, 0.5f);
    Tweens::To([&] { return v2; }, [&](Vec2 v) { v2 = v; }, Vec2{1, -2}, 0.5f);
    Tweens::To([&] { return v3; }, [&](Vec3 v) { v3 = v; }, Vec3{1, 2, 3}, 0.5f);
    // The first argument is the target. With nullptr the tween belongs to no object and works
    // through the getter and setter alone.
    Tweens::ColorTo(
        nullptr, [&] { return c; }, [&](Color v) { c = v; }, Color{1, 0.5f, 0, 0}, 0.5f);
    Tweens::AlphaTo(
        nullptr, [&] { return faded; }, [&](Color v) { faded = v; }, 0.0f, 0.5f)
        .SetEase(Ease::Linear);
    Seconds(0.25);
    // The alpha tween alone is linear, so it is the one with an easy value halfway, 1 to 0 passing
    // 0.5. The others are checked at their ends.
    EXPECT_NEAR(faded.a, 0.5f, 1e-4f);
    EXPECT_EQ(faded.r, 0.2f) << "alpha tweens leave the colour";
    Seconds(0.25);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(v2, (Vec2{1, -2}));
    EXPECT_EQ(v3, (Vec3{1, 2, 3}));
    EXPECT_EQ(c, (Color{1, 0.5f, 0, 0}));
    EXPECT_EQ(faded, (Color{0.2f, 0.4f, 0.6f, 0}));
}

TEST_F(TweenTest, IntValuesRoundHalvesToEven) {
    struct Case {
        int from, to, expected; // at the value fraction 0.5
    };
    // The exact middles are 0.5, 1.5, 2.5, -1.5 and 3.5. Rounding halves away from zero would give
    // 1 for the first row and 3 for the third, so those two rows tell the rules apart.
    const Case cases[] = {{0, 1, 0}, {0, 3, 2}, {0, 5, 2}, {0, -3, -2}, {2, 5, 4}};
    for (const Case& c : cases) {
        // A start value that no case expects, so a setter that is not called shows up as a
        // failure.
        int seen = 1000;
        // A custom curve that sits at one half shows the rounding of x.5 values.
        Tweens::Value(c.from, c.to, 1.0f, [&](int v) { seen = v; }).SetEase([](float) { return 0.5f; });
        Frames(1);
        EXPECT_EQ(seen, c.expected) << c.from << " -> " << c.to;
        // The 1 s tween is still running and its setter refers to seen, which goes out of scope
        // with this pass of the loop.
        Tweens::KillAll();
    }
}

TEST_F(TweenTest, StartValueIsCapturedWhenTheDelayEnds) {
    Box box;
    bool started = false;
    box.To(10, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] {
        started = true;
        EXPECT_EQ(box.value, 4.0f) << "OnStart sees the value captured as start";
    });
    Seconds(0.25);
    EXPECT_EQ(box.value, 0.0f) << "untouched during the delay";
    box.value = 4; // moved by someone else while the tween waits
    // The 30th frame uses up the delay of 0.5 s. The start value is read then, so the 4 written
    // meanwhile counts and the 0 from when the tween was made does not.
    Seconds(0.25);
    EXPECT_TRUE(started);
    EXPECT_NEAR(box.value, 4.0f, 1e-3f);
    // The tween covers 4 to 10, so half of its 1 s gives 4 + 6 / 2 = 7. Starting from 0 would give
    // 5.
    Seconds(0.5);
    EXPECT_NEAR(box.value, 7.0f, 1e-3f) << "halfway from 4, not from 0";
    Seconds(0.5);
    EXPECT_EQ(box.value, 10.0f);
}

// Runs each loop type into its second cycle and then to its end. Restart begins again at 0, Yoyo
// runs backward, and Incremental goes on from where the last cycle ended, so a quarter into the
// second cycle they read 2.5, 7.5 and 10 + 2.5 = 12.5.
TEST_F(TweenTest, LoopsOfEachType) {
    struct Case {
        LoopType type;
        int loops;
        float at1_25; // value 1.25 s in (a quarter into the second cycle)
        float final;
    };
    const Case cases[] = {
        {LoopType::Restart, 3, 2.5f, 10},
        {LoopType::Yoyo, 2, 7.5f, 0},  // an even count ends back at the start
        {LoopType::Yoyo, 3, 7.5f, 10}, // an odd count ends at the end
        {LoopType::Incremental, 3, 12.5f, 30},
    };
    for (const Case& c : cases) {
        Box box;
        int completed = 0;
        TweenHandle h = box.To(10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
        Seconds(1.25);
        EXPECT_NEAR(box.value, c.at1_25, 1e-3f) << int(c.type) << " x" << c.loops;
        EXPECT_EQ(h.CompletedLoops(), 1);
        // Plays exactly the rest of the cycles: with three of them, 75 frames are done and 105
        // more make 180.
        Seconds(c.loops - 1.25);
        EXPECT_EQ(box.value, c.final) << int(c.type) << " x" << c.loops;
        // OnComplete belongs to the whole tween, not to a cycle, so several loops still give one
        // call.
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenTest, CompletingLandsOnTheFinalValueAlsoForEndlessLoops) {
    struct Case {
        LoopType type;
        int loops;
        double playFor;
        float expected;
    };
    // A finite tween jumps to the end of its last cycle however early it is completed. An endless
    // one has no last cycle and uses the current one: Incremental at 1.5 s is in its second cycle,
    // which ends at 2 * 10 = 20.
    const Case cases[] = {
        {LoopType::Restart, 3, 0.5, 10},     // end of the last cycle
        {LoopType::Yoyo, 4, 0.5, 0},         // even count: back at the start
        {LoopType::Incremental, 3, 0.5, 30}, // start + count * change
        {LoopType::Restart, -1, 2.5, 10},    // endless: end of the current cycle
        {LoopType::Yoyo, -1, 1.5, 0},        // endless, in a backward cycle
        {LoopType::Yoyo, -1, 2.5, 10},       // endless, in a forward cycle
        {LoopType::Incremental, -1, 1.5, 20},
    };
    for (const Case& c : cases) {
        Box box;
        int completed = 0;
        TweenHandle h = box.To(10, 1).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
        Seconds(c.playFor);
        h.Complete();
        EXPECT_EQ(box.value, c.expected) << int(c.type) << " x" << c.loops << " after " << c.playFor;
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    Box box;
    box.value = 3;
    box.To(2, 0.5f).SetRelative();
    Seconds(0.5);
    EXPECT_EQ(box.value, 5.0f);

    Transform* t = MakeTransform("t", {2, 0, 0});
    Tweens::LocalMove(t, {1, 1, 0}, 0.5f).SetRelative().SetDelay(0.25f);
    // The end is worked out when the delay is over, so x ends at 4 + 1 = 5. Working it out at
    // creation would give 2 + 1 = 3.
    t->SetLocalPosition({4, 0, 0}); // before the start: the offset applies to where it is when it starts
    Seconds(0.75);
    testing::ExpectNear(t->localPosition(), {5, 1, 0}, 1e-5f, "relative to the start");
}

TEST_F(TweenTest, FromJumpsAtOnceAndRunsBackToTheCurrentValue) {
    Transform* t = MakeTransform();
    t->SetLocalScale({2, 2, 1});
    // From() swaps the ends: the given 0 becomes the start and the current scale the end. The
    // start is written at once, without waiting for a frame.
    Tweens::Scale(t, 0.0f, 0.5f).From();
    testing::ExpectNear(t->localScale(), {0, 0, 0}, 0, "jumps to the from value");
    Seconds(0.5);
    testing::ExpectNear(t->localScale(), {2, 2, 1}, 0, "back where it was");

    Box box;
    box.value = 1;
    // From with a value replaces the start and makes the current value, 1, the end. The 99 passed
    // to To plays no part in the result.
    box.To(99, 0.5f).From(5.0f);
    EXPECT_EQ(box.value, 5.0f);
    Seconds(0.5);
    EXPECT_EQ(box.value, 1.0f);

    box.To(99, 0.5f).From(Vec2{1, 1}); // wrong value type: ignored
    EXPECT_EQ(box.value, 1.0f);
}

// Ends the same tween in five ways, each with and without completing, while a second tween on
// another object shows that nothing else is hit. A plain kill leaves the value where it stands and
// skips OnComplete, completing moves it to the end, and OnKill fires once either way.
TEST_F(TweenTest, KillByIdTargetAndAllWithAndWithoutComplete) {
    enum class How { Handle, Id, StringId, Target, All };
    struct Case {
        How how;
        bool complete;
    };
    const Case cases[] = {{How::Handle, false},   {How::Handle, true},   {How::Id, false},     {How::Id, true},
                          {How::StringId, false}, {How::StringId, true}, {How::Target, false}, {How::Target, true},
                          {How::All, false},      {How::All, true}};
    for (const Case& c : cases) {
        Transform* t = MakeTransform();
        Transform* other = MakeTransform("other");
        int completed = 0, killed = 0;
        TweenHandle h =
            Tweens::LocalMoveX(t, 10, 1).SetId(7).SetId("popup").OnComplete([&] { ++completed; }).OnKill([&] {
                ++killed;
            });
        TweenHandle bystander = Tweens::LocalMoveX(other, 10, 1).SetId(8).SetId("other");
        Seconds(0.5);
        const float halfway = t->localPosition().x;
        // Killing through the handle gives no count to check, so 1 stands in for it.
        int n = 1;
        switch (c.how) {
        case How::Handle:
            h.Kill(c.complete);
            break;
        case How::Id:
            n = Tweens::KillById(7, c.complete);
            break;
        case How::StringId:
            n = Tweens::KillById("popup", c.complete);
            break;
        case How::Target:
            n = Tweens::Kill(t, c.complete);
            break;
        case How::All:
            // KillAll also ends the bystander and counts it, hence the minus 1 that lets every way
            // share one expectation.
            n = Tweens::KillAll(c.complete) - 1;
            break;
        }
        const std::string what = std::to_string(int(c.how)) + (c.complete ? " complete" : " kill");
        EXPECT_EQ(n, 1) << what;
        EXPECT_FALSE(h.IsActive()) << what;
        EXPECT_FALSE(Tweens::IsTweening(t)) << what;
        EXPECT_EQ(t->localPosition().x, c.complete ? 10.0f : halfway) << what;
        EXPECT_EQ(completed, c.complete ? 1 : 0) << what;
        EXPECT_EQ(killed, 1) << what;
        EXPECT_EQ(bystander.IsActive(), c.how != How::All) << what;
        Seconds(0.1);
        EXPECT_EQ(t->localPosition().x, c.complete ? 10.0f : halfway) << what << ": stays put afterwards";
        Clean();
    }
}

// A tween whose target is gone ends without a last write and without callbacks, OnKill included.
// That differs from an ordinary kill, which does call OnKill.
TEST_F(TweenTest, DestroyedTargetEndsTheTweenQuietly) {
    GameObject* go = GameObject::Create("owner");
    Transform* t = go->transform();
    int callbacks = 0;
    TweenHandle move = Tweens::LocalMoveX(t, 10, 1).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    // A generic tween that writes through a pointer to its target: touching it after death would be a
    // use-after-free (caught by the sanitizer build).
    TweenHandle named = Tweens::FloatTo(
        go, [go] { return float(go->name.size()); }, [go](float v) { go->name.assign(size_t(v), 'x'); }, 20, 1);
    Seconds(0.25);
    EXPECT_TRUE(Tweens::IsTweening(t));
    DestroyImmediate(go);
    Frames(2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(named.IsActive());
    EXPECT_EQ(callbacks, 0) << "no callback after the target died";
    EXPECT_EQ(Tweens::ActiveCount(), 0u);

    // Destroyed with the deferred Destroy too, and completing a tween of a dead target does nothing.
    GameObject* second = GameObject::Create("second");
    TweenHandle h = Tweens::Scale(second->transform(), 3.0f, 1).OnComplete([&] { ++callbacks; });
    Destroy(second);
    // Destroy is deferred, so a frame has to pass before the object is really gone and Complete
    // meets a dead target.
    Frames(1);
    h.Complete();
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenTest, KillingFromCallbacksIsSafe) {
    Box a, b, c;
    int killedA = 0;
    TweenHandle hb;
    TweenHandle ha = a.To(1, 0.25f).OnKill([&] { ++killedA; });
    std::vector<std::string> notes;
    // The callback owns heap memory (a long string): were it freed while it runs, the sanitizer build
    // would report the use of `note` below.
    ha.OnComplete([&, note = std::string(64, 'n')] {
        // ha is captured by reference and names the very tween whose callback is running. These
        // calls must neither fire OnKill a second time nor free the callback under its own feet.
        ha.Kill();             // itself, from its own OnComplete
        ha.Kill(true);         // again, completing: nothing more happens
        Tweens::KillAll(true); // and everything else, completing b
        hb = c.To(5, 0.25f);   // a new tween made while slots are being freed
        notes.push_back(note);
    });
    // With a duration of 10 s it would be nowhere near its end, so reaching 2 proves that
    // KillAll(true) completed it.
    b.To(2, 10);
    Seconds(0.25);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(b.value, 2.0f) << "completed by KillAll(true)";
    EXPECT_EQ(killedA, 1) << "OnKill exactly once";
    EXPECT_EQ(notes, std::vector<std::string>{std::string(64, 'n')});
    EXPECT_TRUE(hb.IsActive());
    Seconds(0.25);
    EXPECT_EQ(c.value, 5.0f) << "the tween made in OnComplete runs";

    // A tween killing the tween after it (same frame) and one killing itself from OnUpdate.
    Box d, e;
    TweenHandle he;
    // he is still an empty handle here and is filled on the next line. The capture is by
    // reference, so the callback sees the later value.
    d.To(1, 1).OnUpdate([&] { he.Kill(); });
    he = e.To(1, 1);
    TweenHandle self;
    self = Tweens::Value(0.0f, 1.0f, 1, [](float) {}).OnUpdate([&] { self.Kill(); });
    // Within this one frame d has to be updated before e, in the order they were made, for e to be
    // killed with its value still 0.
    Frames(1);
    EXPECT_FALSE(he.IsActive());
    EXPECT_EQ(e.value, 0.0f) << "killed before its first update";
    EXPECT_FALSE(self.IsActive());
}

// A slot is used again once its tween has ended, so a handle must tell its own tween from a later
// one in the same slot. Every call through the old handle has to do nothing, or it would stop or
// pause an unrelated tween.
TEST_F(TweenTest, OldHandlesDoNotReachTheTweenThatReusesTheirSlot) {
    Box a, b;
    TweenHandle first = a.To(1, 0.1f);
    Seconds(0.1);
    ASSERT_FALSE(first.IsActive());
    const size_t capacity = TweenManager::Capacity();
    TweenHandle second = b.To(1, 1).SetId(3);
    EXPECT_EQ(TweenManager::Capacity(), capacity) << "the slot was reused";
    first.Kill();
    first.Pause().SetLoops(-1).SetEase(Ease::InBack);
    first.Complete();
    EXPECT_TRUE(second.IsActive());
    // Still playing, so the Pause sent through the old handle did not get through.
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_EQ(first.Elapsed(), 0.0f);
    EXPECT_FALSE(TweenHandle().IsActive()) << "a default handle is never active";
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
    Box scaled, unscaled;
    scaled.To(1, 0.5f);
    // SetUpdate(true) makes the tween follow unscaled time, and its delay too: 0.25 + 0.5 s fill
    // the 0.75 s played while the time scale is 0.
    unscaled.To(1, 0.5f).SetUpdate(true).SetDelay(0.25f);
    Time::timeScale = 0;
    Seconds(0.75);
    EXPECT_EQ(scaled.value, 0.0f);
    EXPECT_EQ(unscaled.value, 1.0f);
    Time::timeScale = 2;
    // The helper counts frames at normal speed. 15 frames at double speed are 0.5 s of scaled
    // time, the full duration of the first tween.
    Seconds(0.25);
    EXPECT_EQ(scaled.value, 1.0f) << "scaled time at double speed";
}

TEST_F(TweenTest, PausePlayRestart) {
    Box box;
    TweenHandle h = box.To(10, 1).SetEase(Ease::Linear);
    Seconds(0.25);
    h.Pause();
    // A paused tween is still active and keeps its place; only IsPlaying turns false.
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
    Seconds(0.5);
    EXPECT_NEAR(box.value, 2.5f, 1e-3f) << "paused";
    h.Play();
    Seconds(0.25);
    EXPECT_NEAR(box.value, 5.0f, 1e-3f);
    box.value = 100; // the start captured at the first start stays
    // Restart rewinds and writes the start value without waiting for a frame. It uses the 0
    // captured at the first start and not the 100 just written, so half a second later the value
    // is 5 again.
    h.Restart();
    EXPECT_EQ(box.value, 0.0f) << "back to the start at once";
    Seconds(0.5);
    EXPECT_NEAR(box.value, 5.0f, 1e-3f);
}

} // namespace
} // namespace eng
