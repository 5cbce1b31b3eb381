// Poses as the format's runtimes give them: curves sampled at nine points per bezier, key times in single
// precision against double track times, attachment names apart from skin keys, one warning for what the
// runtime does not support. Expected values are worked out by hand from the format's rules (comments).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/engine/skeleton/skeleton_fixture.h"

namespace eng::testing {
namespace {

std::shared_ptr<const Atlas> BoxAtlas() {
    return Atlas::Parse("box.png\nsize: 64,64\nfilter: Nearest,Nearest\nhead2\n  bounds: 0,0,16,16\nhat\n"
                        "  bounds: 16,0,16,16\nbrim\n  bounds: 32,0,16,16\n",
                        "", {.loadTextures = false});
}

/// A rig of one bone "b" under the root, one slot "s" on it, and `rest` (skins, animations) added.
std::shared_ptr<SkeletonData> Rig(const std::string& rest, std::string* error = nullptr) {
    std::string text = R"({"bones":[{"name":"root"},{"name":"b","parent":"root","length":10}],)"
                       R"("slots":[{"name":"s","bone":"b"}])" +
                       rest + "}";
    return SkeletonJson::Parse(text, {BoxAtlas()}, {}, error);
}

/// Plays `animation` from 0 and returns the skeleton posed at each time (one state, stepped forward).
struct Player {
    std::shared_ptr<SkeletonData> data;
    std::unique_ptr<Skeleton> skeleton;
    std::unique_ptr<AnimationState> state;
    double now = 0;

    Player(std::shared_ptr<SkeletonData> d, const char* animation, bool loop) : data(std::move(d)) {
        skeleton = std::make_unique<Skeleton>(data);
        state = std::make_unique<AnimationState>(std::make_shared<AnimationStateData>(data));
        state->SetAnimation(0, animation, loop);
    }
    Skeleton& At(double t) {
        state->Update(t - now);
        now = t;
        state->Apply(*skeleton);
        skeleton->UpdateWorldTransform();
        return *skeleton;
    }
};

TEST(StandardPose, BezierCurvesAreSampledAtNinePointsAndInterpolatedBetweenThem) {
    // 0 -> 25 degrees over 0.8 s, curve (0.3, 0) (0.7, 25). Sample k (u = k / 10) is (x(u), y(u)) of the cubic;
    // before the first sample, x(0.1) = 0.0926, y(0.1) = 0.7, a time t gives 0.7 t / 0.0926 (0.378 at 0.05,
    // where the exact curve gives 0.216); later times fall between two samples.
    auto data = Rig(R"(,"animations":{"turn":{"bones":{"b":{"rotate":[)"
                    R"({"time":0,"curve":[0.3,0,0.7,25]},{"time":0.8,"value":25}]}}}})");
    ASSERT_TRUE(data);
    Player p(data, "turn", false);
    const std::pair<double, float> cases[] = {{0.05, 0.378f}, {0.2, 2.922f}, {0.4, 9.5032f}, {0.75, 23.9004f}};
    for (auto [t, degrees] : cases)
        EXPECT_NEAR(p.At(t).FindBone("b")->rotation, degrees, 1e-3) << "t = " << t;
}

TEST(StandardPose, KeyTimesAreSinglePrecisionAgainstDoubleTrackTimes) {
    // 0.6 is kept as 0.6000000238: a track at 0.6 has not reached that key yet. A loop of 1.2 s
    // (1.2000000477) sampled at 1.2 is still at its end pose, not back at its start.
    auto data = Rig(R"(,"skins":[{"name":"default","attachments":{"s":{"hat":{},"brim":{}}}}],)"
                    R"("animations":{"swap":{"slots":{"s":{"attachment":[{"time":0,"name":"hat"},)"
                    R"({"time":0.6,"name":"brim"}]}}},)"
                    R"("spin":{"bones":{"b":{"rotate":[{"time":0},{"time":1.2,"value":90}]}}}})");
    ASSERT_TRUE(data);
    Player swap(data, "swap", false);
    EXPECT_EQ(swap.At(0.6).FindSlot("s")->attachment()->name, "hat");
    EXPECT_EQ(swap.At(0.6000001).FindSlot("s")->attachment()->name, "brim");
    Player spin(data, "spin", true);
    EXPECT_NEAR(spin.At(1.2).FindBone("b")->rotation, 90 * 1.2 / 1.2000000477, 1e-4);
    EXPECT_NEAR(spin.At(1.2000001).FindBone("b")->rotation, 0, 1e-2);
}

TEST(StandardPose, AnAttachmentIsCalledByItsNameAndFoundByItsKey) {
    // Skin key "head" named "head2": the slot shows "head2", keys and SetAttachment use "head", and its
    // picture is found by path (absent: the name). "cap" has no picture of its name or path but one of its key.
    auto data = Rig(R"(,"skins":[{"name":"default","attachments":{"s":{)"
                    R"("head":{"name":"head2"},"hat":{"name":"cap","path":"cap"}}}}])");
    ASSERT_TRUE(data);
    Skeleton skeleton(data);
    ASSERT_TRUE(skeleton.SetAttachment("s", "head"));
    const auto* head = static_cast<const RegionAttachment*>(skeleton.FindSlot("s")->attachment().get());
    EXPECT_EQ(head->name, "head2");
    ASSERT_TRUE(head->region);
    EXPECT_EQ(head->region->name, "head2");
    ASSERT_TRUE(skeleton.SetAttachment("s", "hat"));
    const auto* hat = static_cast<const RegionAttachment*>(skeleton.FindSlot("s")->attachment().get());
    EXPECT_EQ(hat->name, "cap");
    ASSERT_TRUE(hat->region);
    EXPECT_EQ(hat->region->name, "hat");
}

TEST(StandardPose, ARigWithAnUnsupportedFeatureLoadsWithOneWarningNamingIt) {
    LogCapture log;
    auto data = Rig(R"(,"skins":[{"name":"default","attachments":{"s":{"hat":{"sequence":{"count":3}},)"
                    R"("brim":{"sequence":{"count":2}}}}}])");
    ASSERT_TRUE(data);
    int warnings = 0;
    for (const std::string& line : log.lines)
        if (line.find("does not support") != std::string::npos) {
            ++warnings;
            EXPECT_NE(line.find("attachment sequences"), std::string::npos) << line;
        }
    EXPECT_EQ(warnings, 1);
}

} // namespace
} // namespace eng::testing
