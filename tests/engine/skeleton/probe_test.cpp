// Runs the built skeleton-probe on the fixture rig and checks its JSON against the runtime in this process.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/engine/skeleton/skeleton_fixture.h"

#ifdef SKELETON_PROBE
namespace eng::testing {
namespace {

// The status stays -1 when the pipe cannot be opened or the process ends without a normal exit, so
// it never equals a status the tests expect.
struct ProbeRun {
    int status = -1;
    std::string out;
};

// Runs the probe through the shell, which splits args at spaces. Its stderr is dropped, so out
// holds only what goes to stdout and can be parsed as JSON.
ProbeRun Probe(const std::string& args) {
    std::string command = std::string(SKELETON_PROBE) + " " + args + " 2>/dev/null";
    ProbeRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buf[4096];
    size_t n;
    // Reading to the end before pclose lets the probe write more than the pipe holds without
    // blocking or losing its reader.
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0)
        run.out.append(buf, n);
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Files() {
    return "--skeleton " + FixturePath("rig.json") + " --atlas " + FixturePath("rig.atlas");
}

TEST(SkeletonProbe, PrintsThePosesTheRuntimeMakes) {
    ProbeRun run = Probe(Files() + " --skin girl1 --animation nod_b --from nod_a --mix 0.5 --times 0,0.25,1");
    ASSERT_EQ(run.status, 0) << run.out;
    auto json = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_TRUE(json.is_object()) << run.out;
    const auto& frames = json["frames"];
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_DOUBLE_EQ(frames[1]["t"].get<double>(), 0.25);

    // The same in process: nod_a applied once, nod_b over it with a 0.5 s mix.
    FixtureRig rig = LoadFixture();
    Skeleton skeleton(rig.data);
    skeleton.SetSkin("girl1");
    skeleton.SetSlotsToSetupPose();
    AnimationState state(std::make_shared<AnimationStateData>(rig.data));
    state.SetAnimation(0, "nod_a", false);
    state.Apply(skeleton);
    state.SetAnimation(0, "nod_b", false, 0.5f);
    const float times[3] = {0, 0.25f, 1};
    float now = 0;
    for (int f = 0; f < 3; ++f) {
        state.Update(times[f] - now);
        now = times[f];
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
        for (const Bone& b : skeleton.bones()) {
            const auto& m = frames[f]["bones"][b.data().name];
            ASSERT_EQ(m.size(), 6u);
            const float expected[6] = {b.a, b.b, b.c, b.d, b.worldX, b.worldY};
            for (int i = 0; i < 6; ++i)
                EXPECT_NEAR(m[i].get<double>(), expected[i], 2e-4) << b.data().name << " frame " << f;
        }
        std::vector<std::string> order;
        for (const Slot* slot : skeleton.drawOrder())
            order.push_back(slot->data().name);
        EXPECT_EQ(frames[f]["drawOrder"].get<std::vector<std::string>>(), order) << "frame " << f;
    }
    // Half way through the mix the head is turned 40 degrees (20 -> 60): its x axis at 40 degrees.
    const auto& head = frames[1]["bones"]["head"];
    EXPECT_NEAR(std::atan2(head[2].get<double>(), head[0].get<double>()) * 180 / 3.14159265, 40, 0.01);

    const auto& slots = frames[2]["slots"];
    EXPECT_EQ(slots["head"]["attachment"], "head");
    EXPECT_TRUE(slots["glow"]["attachment"].is_null());
    EXPECT_EQ(slots["head"]["vertices"].size(), 8u);   // a region's four corners
    EXPECT_EQ(slots["shirt"]["vertices"].size(), 18u); // the mesh's nine vertices, unclipped
    EXPECT_NEAR(slots["arm_r"]["color"][1].get<double>(), 224 / 255.0, 1e-4);
}

TEST(SkeletonProbe, LoopsAndReportsBadInput) {
    ProbeRun run = Probe(Files() + " --animation wave --loop --times 0.3,0.8");
    ASSERT_EQ(run.status, 0);
    auto json = nlohmann::json::parse(run.out);
    // 0.8 in a 0.5 s loop is 0.3 again: the same pose.
    EXPECT_EQ(json["frames"][0]["bones"], json["frames"][1]["bones"]);
    // wave moves arm_r five places back at 0.25 s and restores the setup order at 0.5 s.
    const std::vector<std::string> moved = {"arm_r", "leg",  "pant", "mask_shirt", "shirt",
                                            "arm_l", "head", "glow", "hand",       "hitbox"};
    EXPECT_EQ(json["frames"][0]["drawOrder"].get<std::vector<std::string>>(), moved);
    EXPECT_EQ(json["frames"][0]["slots"]["shirt"]["vertices"], json["frames"][1]["slots"]["shirt"]["vertices"]);

    struct Case {
        std::string args;
        int status;
    };
    const Case cases[] = {
        {Files() + " --animation wave", 2},                       // no times
        {Files() + " --animation wave --times 1,0.5", 2},         // decreasing
        {Files() + " --animation wave --times 0 --from idle", 2}, // --from without --mix
        {Files() + " --animation wave --times x", 2},
        {Files() + " --animation wave --times 0 --bogus", 2},
        {Files() + " --animation dance --times 0", 1},
        {Files() + " --skin boy9 --animation wave --times 0", 1},
        {"--skeleton " + FixturePath("rig.atlas") + " --atlas " + FixturePath("rig.atlas") + " --animation a --times 0",
         1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Probe(c.args).status, c.status) << c.args;
}

} // namespace
} // namespace eng::testing
#endif
