#include "engine/skeleton/animation_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/skeleton/skeleton_fixture.h"

namespace eng::testing {
namespace {

/// The fixture rig with a state whose listeners write what happened, with the time, into `log`.
class AnimationStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig = LoadFixture();
        ASSERT_TRUE(rig.data);
        skeleton = std::make_unique<Skeleton>(rig.data);
        skeleton->SetSkin("girl1");
        skeleton->SetSlotsToSetupPose();
        stateData = std::make_shared<AnimationStateData>(rig.data);
        state = std::make_unique<AnimationState>(stateData);
        auto note = [this](const char* what) {
            return [this, what](TrackEntry& e) { log.push_back(Stamp() + what + " " + e.animation()->name); };
        };
        state->OnStart.Subscribe(note("start"));
        state->OnInterrupt.Subscribe(note("interrupt"));
        state->OnEnd.Subscribe(note("end"));
        state->OnComplete.Subscribe(note("complete"));
        state->OnEvent.Subscribe([this](TrackEntry& e, const SkeletonEvent& ev) {
            log.push_back(Stamp() + "event " + ev.data->name + " " + std::to_string(ev.intValue));
        });
    }
    std::string Stamp() const {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f ", now);
        return buf;
    }
    /// Steps of 1/100 s (exact sums) until `until`, posing after each.
    void Run(float until) {
        while (now + 1e-4f < until) {
            state->Update(0.01f);
            now += 0.01f;
            state->Apply(*skeleton);
        }
        skeleton->UpdateWorldTransform();
    }
    float Rot(const char* bone) { return skeleton->FindBone(bone)->rotation; }

    FixtureRig rig;
    std::unique_ptr<Skeleton> skeleton;
    std::shared_ptr<AnimationStateData> stateData;
    std::unique_ptr<AnimationState> state;
    std::vector<std::string> log;
    float now = 0;
};

TEST_F(AnimationStateTest, MixingCrossfadesTheTwoPoses) {
    // nod_a holds the head at +20 degrees and moved 10 along x; nod_b at +60 and does not key x.
    state->SetAnimation(0, "nod_a", true);
    Run(0.2f);
    EXPECT_NEAR(Rot("head"), -90 + 20, 1e-3);
    state->SetAnimation(0, "nod_b", true, 0.5f);
    Run(0.45f); // half way through the mix
    EXPECT_NEAR(Rot("head"), -90 + 40, 1e-2);
    EXPECT_NEAR(skeleton->FindBone("head")->x, 30 + 5, 1e-2); // x eases back to its setup value
    Run(0.8f);
    EXPECT_NEAR(Rot("head"), -90 + 60, 1e-3);
    EXPECT_NEAR(skeleton->FindBone("head")->x, 30, 1e-3);
    EXPECT_EQ(state->GetCurrent(0)->mixingFrom(), nullptr);
    const std::vector<std::string> expected = {"0.00 start nod_a", "0.20 interrupt nod_a", "0.20 start nod_b",
                                               "0.71 end nod_a"}; // the step after the mix completed
    std::vector<std::string> lifecycle;
    for (auto& line : log)
        if (line.find("complete") == std::string::npos) lifecycle.push_back(line);
    EXPECT_EQ(lifecycle, expected);

    // A default mix and a per-pair one.
    stateData->defaultMix = 0.25f;
    EXPECT_TRUE(stateData->SetMix("nod_b", "nod_a", 0.1f));
    EXPECT_FLOAT_EQ(state->SetAnimation(0, "nod_a", true)->mixDuration, 0.1f);
    EXPECT_FLOAT_EQ(state->SetAnimation(0, "idle", true)->mixDuration, 0.25f);
}

TEST_F(AnimationStateTest, QueuedAnimationsStartOnTime) {
    // As a button plays its show-up: "Show_Up" once on track 0, "Idle" on track 1 after Show_Up's length.
    float showUp = rig.data->AnimationDuration("Show_Up");
    state->SetAnimation(0, "Show_Up", false);
    TrackEntry* idle = state->AddAnimation(1, "Idle", true, showUp);
    ASSERT_TRUE(idle);
    Run(0.55f);
    EXPECT_FALSE(idle->started());
    EXPECT_FLOAT_EQ(Rot("head"), -90); // Idle keys the head; not yet
    Run(0.7f);
    EXPECT_TRUE(idle->started());
    EXPECT_NEAR(idle->trackTime, 0.1f, 1e-4);
    // Queued behind a looping entry with delay 0: starts when the current loop ends.
    state->SetAnimation(2, "idle", true);
    state->AddAnimation(2, "wave", false, 0);
    Run(1.65f);
    EXPECT_EQ(state->GetCurrent(2)->animation()->name, "idle");
    Run(1.75f);
    EXPECT_EQ(state->GetCurrent(2)->animation()->name, "wave");
    std::vector<std::string> starts;
    for (auto& line : log)
        if (line.find("complete") == std::string::npos && line.find("event") == std::string::npos)
            starts.push_back(line);
    const std::vector<std::string> expected = {"0.00 start Show_Up",  "0.60 start Idle", "0.70 start idle",
                                               "1.70 interrupt idle", "1.70 start wave", "1.71 end idle"};
    EXPECT_EQ(starts, expected);
}

TEST_F(AnimationStateTest, CompleteFiresAtTheEndOfEveryLoopAndEventsInOrder) {
    state->SetAnimation(0, "idle", true); // 1 s, event "step" (int 2) at 0.5
    Run(2.6f);
    const std::vector<std::string> expected = {"0.00 start idle",   "0.50 event step 2",  "1.00 complete idle",
                                               "1.50 event step 2", "2.00 complete idle", "2.50 event step 2"};
    EXPECT_EQ(log, expected);
    log.clear();
    state->SetAnimation(1, "wave", false); // 0.5 s, once
    Run(3.5f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "3.10 complete wave"), 1);
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& l) { return l.find("complete wave") != l.npos; }), 1);
}

TEST_F(AnimationStateTest, TimeScaleEmptyAnimationsAndClearing) {
    state->SetAnimation(0, "nod_b", true);
    Run(0.1f);
    state->timeScale = 0; // paused: time and pose stay
    Run(0.5f);
    EXPECT_NEAR(state->GetCurrent(0)->trackTime, 0.1f, 1e-4);
    state->timeScale = 1;
    // Mixing track 0 out to nothing returns to the setup pose, then the track is cleared.
    state->SetEmptyAnimation(0, 0.2f);
    Run(0.6f);
    EXPECT_NEAR(Rot("head"), -90 + 30, 1e-2);
    Run(0.8f);
    EXPECT_NEAR(Rot("head"), -90, 1e-3);
    EXPECT_EQ(state->GetCurrent(0), nullptr);
    EXPECT_FALSE(state->Apply(*skeleton));

    // Game values the animations do not key stay; cleared tracks leave the pose as it was.
    skeleton->FindBone("hip")->scaleX = 1.5f;
    state->SetAnimation(0, "nod_b", true);
    state->SetAnimation(1, "Out", false);
    Run(1.0f);
    EXPECT_FLOAT_EQ(skeleton->FindBone("hip")->scaleX, 1.5f);
    state->ClearTracks();
    EXPECT_EQ(state->GetCurrent(0), nullptr);
    EXPECT_EQ(state->GetCurrent(1), nullptr);
    Run(1.2f);
    EXPECT_NEAR(Rot("head"), -90 + 60, 1e-3);
    LogCapture quiet;
    EXPECT_EQ(state->SetAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(state->SetAnimation(100000, "idle", true), nullptr);
    EXPECT_EQ(state->AddAnimation(-1, "idle", true, 0), nullptr);
}

TEST_F(AnimationStateTest, SlotKeysAttachmentsDeformAndDrawOrder) {
    Slot* glow = skeleton->FindSlot("glow");
    Slot* shirt = skeleton->FindSlot("shirt");
    Slot* arm = skeleton->FindSlot("arm_r");
    EXPECT_EQ(glow->attachment(), nullptr);
    state->SetAnimation(0, "wave", false);
    state->Apply(*skeleton);
    ASSERT_TRUE(glow->attachment());
    EXPECT_EQ(glow->attachment()->name, "glow");
    EXPECT_EQ(skeleton->drawOrder()[5], arm);
    Run(0.3f);
    EXPECT_EQ(skeleton->drawOrder()[0], arm); // moved to the back at 0.25
    ASSERT_EQ(shirt->deform.size(), 24u);
    EXPECT_NEAR(shirt->deform[12], 4 * 0.8f, 1e-3); // 4 at 0.25, back to 0 at 0.5
    EXPECT_NEAR(arm->color.a, 0.7f, 1e-3);
    EXPECT_NEAR(arm->color.g, 224 / 255.0f, 1e-3); // rgb untouched by the alpha key
    EXPECT_NEAR(Rot("arm_r"), -90 + 60, 1e-3);     // stepped: at its key
    Run(0.45f);
    EXPECT_EQ(glow->attachment(), nullptr);
    EXPECT_NEAR(shirt->deform[12], 4 * 0.2f, 1e-3);
    Run(0.55f);
    EXPECT_EQ(skeleton->drawOrder()[5], arm); // the setup order again at 0.5

    // Deform keys move the weighted mesh's world vertices.
    skeleton->UpdateWorldTransform();
    auto& mesh = static_cast<const MeshAttachment&>(*shirt->attachment());
    float world[18];
    shirt->deform.assign(24, 0);
    shirt->deform[12] = 4;
    mesh.ComputeWorldVertices(*skeleton, *shirt, 0, 18, world);
    EXPECT_NEAR(world[10], 0, 1e-4);  // top-middle vertex: x unchanged
    EXPECT_NEAR(world[11], 76, 1e-4); // 72 raised by 4 along the torso's x (world up)
}

} // namespace
} // namespace eng::testing
