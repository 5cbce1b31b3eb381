// Constraints on small rigs whose poses can be worked out by hand: a two-bone IK chain reaching a target (law
// of cosines), one-bone IK stretching and mixing, transform constraints in world and local space, bones placed
// along a path (at constant speed), physics bones lagging, turning and settling, and a constraint timeline
// keying a mix.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/skeleton/skeleton_system.h"
#include "tests/engine/skeleton/skeleton_fixture.h"

namespace eng::testing {
namespace {

constexpr float kDeg = 180.0f / 3.14159265358979f;

std::shared_ptr<SkeletonData> Load(const std::string& text) {
    std::string error;
    auto data = SkeletonJson::Parse(text, {}, {}, &error);
    EXPECT_TRUE(data) << error;
    return data;
}

Vec2 Tip(const Bone& b) {
    return {b.worldX + b.data().length * b.a, b.worldY + b.data().length * b.c};
}

float WorldAngle(const Bone& b) {
    return std::atan2(b.c, b.a) * kDeg;
}

TEST(IkConstraint, TwoBonesReachTheTargetBendingTheWayAsked) {
    // Upper 100 long at the origin, lower 80 long from its end, target at (120, 90): 150 away, within reach.
    // Law of cosines: the upper bone is off the line to the target by acos((100^2 + 150^2 - 80^2) / (2 100 150))
    // = 29.54 degrees; the line is at atan2(90, 120) = 36.87, so bending positive puts it at 7.33 (negative:
    // 66.41). Either way the lower bone's tip is on the target.
    for (bool positive : {true, false}) {
        auto data =
            Load(std::string(R"({"bones":[{"name":"root"},{"name":"upper","parent":"root","length":100},)"
                             R"({"name":"lower","parent":"upper","x":100,"length":80},)"
                             R"({"name":"target","parent":"root","x":120,"y":90}],)"
                             R"("ik":[{"name":"arm","bones":["upper","lower"],"target":"target","bendPositive":)") +
                 (positive ? "true" : "false") + "}]}");
        ASSERT_TRUE(data);
        Skeleton s(data);
        s.UpdateWorldTransform();
        const Vec2 tip = Tip(*s.FindBone("lower"));
        EXPECT_NEAR(tip.x, 120, 1e-3);
        EXPECT_NEAR(tip.y, 90, 1e-3);
        EXPECT_NEAR(WorldAngle(*s.FindBone("upper")), positive ? 7.33f : 66.41f, 0.01f);
    }
}

TEST(IkConstraint, OneBoneTurnsByItsMixAndStretchesToReach) {
    // A bone 60 long pointing along x; the target straight above it, 100 away. Mix 1 with stretch: it turns
    // to 90 degrees and scales to 100 / 60; mix 0.5 without stretch: half the turn, 45 degrees.
    const std::string bones = R"({"bones":[{"name":"root"},{"name":"b","parent":"root","length":60},)"
                              R"({"name":"t","parent":"root","y":100}],)";
    auto stretched = Load(bones + R"("ik":[{"name":"k","bones":["b"],"target":"t","stretch":true}]})");
    auto halfway = Load(bones + R"("ik":[{"name":"k","bones":["b"],"target":"t","mix":0.5}]})");
    ASSERT_TRUE(stretched && halfway);
    Skeleton a(stretched), b(halfway);
    a.UpdateWorldTransform();
    b.UpdateWorldTransform();
    EXPECT_NEAR(WorldAngle(*a.FindBone("b")), 90, 1e-3);
    EXPECT_NEAR(a.FindBone("b")->worldScaleX(), 100.0f / 60, 1e-4);
    EXPECT_NEAR(Tip(*a.FindBone("b")).y, 100, 1e-3);
    EXPECT_NEAR(WorldAngle(*b.FindBone("b")), 45, 1e-3);
    EXPECT_NEAR(b.FindBone("b")->worldScaleX(), 1, 1e-5);
}

TEST(TransformConstraint, WorldAndLocalModesTakeTheTargetsValuesWithOffsetsByTheirMixes) {
    // Target at (50, 30), turned 30 degrees, scaled 1.5 along x. "world" (offsets rotation 15, x 5; rotate and
    // translate fully): the bone turns to 45 degrees and moves to the target's point (5, 0), that is
    // (50 + 7.5 cos 30, 30 + 7.5 sin 30) = (56.495, 33.75). "half" (no offset) turns half way from -10 to 30: 10.
    // "local" (under a parent turned 20): its local rotation becomes the target's 30 and its x the target's
    // 50 (+ offset 3).
    auto data = Load(R"({"bones":[{"name":"root"},)"
                     R"({"name":"t","parent":"root","x":50,"y":30,"rotation":30,"scaleX":1.5},)"
                     R"({"name":"a","parent":"root","x":-40,"rotation":-10},)"
                     R"({"name":"h","parent":"root","rotation":-10},)"
                     R"({"name":"p","parent":"root","rotation":20},{"name":"c","parent":"p"}],"transform":[)"
                     R"({"name":"world","bones":["a"],"target":"t","rotation":15,"x":5,"mixScaleX":0,"mixScaleY":0,)"
                     R"("mixShearY":0},)"
                     R"({"name":"half","bones":["h"],"target":"t","mixRotate":0.5,"mixX":0,"mixScaleX":0,)"
                     R"("mixScaleY":0,"mixShearY":0},)"
                     R"({"name":"local","bones":["c"],"target":"t","local":true,"x":3,"mixY":0,"mixScaleX":0,)"
                     R"("mixScaleY":0,"mixShearY":0}]})");
    ASSERT_TRUE(data);
    Skeleton s(data);
    s.UpdateWorldTransform();
    const Bone& a = *s.FindBone("a");
    EXPECT_NEAR(WorldAngle(a), 45, 1e-3);
    EXPECT_NEAR(a.worldX, 56.4952f, 1e-3);
    EXPECT_NEAR(a.worldY, 33.75f, 1e-3);
    EXPECT_NEAR(a.worldScaleX(), 1, 1e-5);
    EXPECT_NEAR(WorldAngle(*s.FindBone("h")), 10, 1e-3);
    const Bone& c = *s.FindBone("c");
    EXPECT_NEAR(c.arotation, 30, 1e-3);
    EXPECT_NEAR(c.ax, 53, 1e-3);
    EXPECT_NEAR(WorldAngle(c), 50, 1e-3);
}

/// Two bones (40 long) constrained to a path through (0, 0), (60, 80), (120, 160), (180, 240): a straight
/// line 300 long at 53.13 degrees whose handles are spaced evenly, so distance along it is exact.
std::string PathRig(const std::string& constraint) {
    return R"({"bones":[{"name":"root"},{"name":"c0","parent":"root","length":40},)"
           R"({"name":"c1","parent":"c0","x":40,"length":40}],"slots":[{"name":"path","bone":"root",)"
           R"("attachment":"line"}],"skins":[{"name":"default","attachments":{"path":{"line":{"type":"path",)"
           R"("vertexCount":6,"vertices":[-60,-80,0,0,60,80,120,160,180,240,240,320],"lengths":[300]}}}}],)"
           R"("path":[{"name":"follow","bones":["c0","c1"],"target":"path",)" +
           constraint + "}]}";
}

TEST(PathConstraint, BonesArePlacedAlongThePathBySpacingAndTurnedAlongIt) {
    struct Case {
        const char* constraint;
        float at0, at1; // distances along the line of the two bones
    };
    // Position half way (150); fixed spacing 50 puts the second bone at 200, percent spacing 0.1 at 180,
    // length spacing (bone length 40 + 10) at 200; proportional spacing 0.2 shares 60 between the gaps by
    // bone length (one gap here), 210. In chain mode the chain stays joined: the second bone
    // starts at the first one's tip (30 + 40), short of the spacing's 80.
    const Case cases[] = {
        {R"("position":0.5,"spacingMode":"fixed","spacing":50)", 150, 200},
        {R"("position":0.5,"spacingMode":"percent","spacing":0.1)", 150, 180},
        {R"("position":0.5,"spacing":10)", 150, 200},
        {R"("position":0.5,"spacingMode":"proportional","spacing":0.2)", 150, 210},
        {R"("positionMode":"fixed","position":30,"spacingMode":"fixed","spacing":50,"rotateMode":"chain")", 30, 70},
    };
    for (const Case& c : cases) {
        auto data = Load(PathRig(c.constraint));
        ASSERT_TRUE(data);
        Skeleton s(data);
        s.UpdateWorldTransform();
        for (auto [bone, at] : {std::pair{"c0", c.at0}, std::pair{"c1", c.at1}}) {
            const Bone& b = *s.FindBone(bone);
            EXPECT_NEAR(b.worldX, 0.6f * at, 0.05f) << c.constraint << " " << bone;
            EXPECT_NEAR(b.worldY, 0.8f * at, 0.05f) << c.constraint << " " << bone;
            EXPECT_NEAR(WorldAngle(b), 53.13f, 0.01f) << c.constraint << " " << bone;
        }
    }
}

TEST(PathConstraint, ConstantSpeedFindsTheCurveByFourPiecesAndThePlaceOnItByTen) {
    // Two curves, (0,0) (50,100) (100,100) (150,50) and on to (300,50); x = 150 u on the first. A distance
    // picks its curve by the curves' lengths in four straight pieces (197.010 for the first) and its place
    // on it by ten (198.544): 20 along is 20 * 198.544 / 197.010 = 20.156 into the ten pieces, the first of
    // which (30.931 long) ends at u = 0.1, so u = 0.065164 and x = 9.7747 (y = 300 u (1 - u) + 50 u^3).
    // 200 along is 2.990 into the second curve: x = 152.235, y = 47.798 the same way.
    const std::string rig = R"({"bones":[{"name":"root"},{"name":"b","parent":"root","length":30}],)"
                            R"("slots":[{"name":"path","bone":"root","attachment":"curve"}],)"
                            R"("path":[{"name":"p","bones":["b"],"target":"path","positionMode":"fixed","position":)";
    const std::string skin =
        R"(}],"skins":[{"name":"default","attachments":{"path":{"curve":{"type":"path","vertexCount":9,)"
        R"("vertices":[-50,-50,0,0,50,100,100,100,150,50,200,0,250,0,300,50,350,100],"lengths":[180,360]}}}}]})";
    for (auto [position, x, y] : {std::tuple{20, 9.7747f, 18.2892f}, std::tuple{200, 152.2349f, 47.7984f}}) {
        auto data = Load(rig + std::to_string(position) + skin);
        ASSERT_TRUE(data);
        Skeleton s(data);
        s.UpdateWorldTransform();
        const Bone& b = *s.FindBone("b");
        EXPECT_NEAR(b.worldX, x, 1e-3) << position;
        EXPECT_NEAR(b.worldY, y, 1e-3) << position;
    }
}

/// The tail of a rig whose "mover" goes 80 along x in 0.4 s, simulated by `settings`, after one update per
/// entry of `advances` (the seconds each moves the clock on; the first update starts the simulation).
const Bone& TailAfter(const std::string& settings, const std::vector<double>& advances,
                      std::unique_ptr<Skeleton>& keep) {
    auto data = Load(R"({"bones":[{"name":"root"},{"name":"mover","parent":"root"},)"
                     R"({"name":"tail","parent":"mover","length":60,"rotation":-90}],)"
                     R"("physics":[{"name":"tail","bone":"tail",)" +
                     settings +
                     R"(}],"animations":{"move":{"bones":{"mover":{"translate":[{"time":0},)"
                     R"({"time":0.4,"x":80},{"time":3,"x":80}]}}}}})");
    keep = std::make_unique<Skeleton>(data);
    AnimationState state(std::make_shared<AnimationStateData>(data));
    state.SetAnimation(0, "move", false);
    for (double advance : advances) {
        state.Update(advance);
        keep->Update(advance);
        state.Apply(*keep);
        keep->UpdateWorldTransform();
    }
    return *keep->FindBone("tail");
}

/// An update at 0, then `frames` of just under 1/60 s: the first of them runs no simulation step, each later
/// one runs one.
std::vector<double> Frames(int frames) {
    std::vector<double> advances(size_t(frames) + 1, 0.0166666666666666);
    advances[0] = 0;
    return advances;
}

TEST(PhysicsConstraint, SpringStepsDampTheVelocityBeforeThePushAndWeighTheOffsetOnlyInThePose) {
    // The mover goes 10/3 per update; the bone lags it by all of that (inertia 1). The first update runs no
    // step: offset -10/3. The second: offset -20/3, velocity 0.8 * 0 + (20/3) * 100 / 60 = 100/9, offset
    // -20/3 + 100/540 = -6.48148. The third: offset -9.81481, velocity 0.8 * 100/9 + 9.81481 * 100 / 60 =
    // 25.24691, offset -9.39403, so the tail is at 10 - 9.39403 = 0.60597. With x 0.5 and wind 3 (no damping)
    // the offset runs unweighted (the wind pushes 300 a second squared) and only the pose takes half of it:
    // after six updates the tail is at 12.78544, worked out the same way.
    std::unique_ptr<Skeleton> keep;
    EXPECT_NEAR(TailAfter(R"("x":1,"damping":0.8)", Frames(3), keep).worldX, 0.60597f, 1e-4);
    EXPECT_NEAR(TailAfter(R"("x":0.5,"wind":3)", Frames(6), keep).worldX, 12.78544f, 1e-4);
}

TEST(PhysicsConstraint, ABoneTurnsTowardWhereItsTipWas) {
    // The tail hangs straight down (-90 degrees), 60 long. After the first update (no step) the mover is 10/3
    // along: the tail points at its tip's old place, atan2(-60, -10/3) = -93.180 degrees. With inertia 0.5 it
    // turns half of that lag: -90 - 1.590 = -91.590.
    std::unique_ptr<Skeleton> keep;
    EXPECT_NEAR(WorldAngle(TailAfter(R"("rotate":1)", Frames(1), keep)), -93.180f, 1e-3);
    EXPECT_NEAR(WorldAngle(TailAfter(R"("rotate":1,"inertia":0.5)", Frames(1), keep)), -91.590f, 1e-3);
}

TEST(PhysicsConstraint, ABoneLagsBehindAMoveAndSettlesBackAfterIt) {
    auto data = Load(R"({"bones":[{"name":"root"},{"name":"mover","parent":"root"},)"
                     R"({"name":"tail","parent":"mover","length":60,"rotation":-90}],)"
                     R"("physics":[{"name":"tail","bone":"tail","x":1,"y":1,"rotate":1,"inertia":0.8,)"
                     R"("strength":120,"damping":0.9}],)"
                     R"("animations":{"move":{"bones":{"mover":{"translate":[{"time":0},{"time":0.4,"x":80},)"
                     R"({"time":4,"x":80}]}}}}})");
    ASSERT_TRUE(data);
    Skeleton s(data);
    AnimationState state(std::make_shared<AnimationStateData>(data));
    state.SetAnimation(0, "move", false);
    float lagDuringMove = 0;
    for (int frame = 1; frame <= 240; ++frame) { // 4 s at 60 frames a second
        state.Update(1.0 / 60);
        state.Apply(s);
        s.Update(1.0f / 60);
        s.UpdateWorldTransform();
        const Bone& tail = *s.FindBone("tail");
        if (frame == 18) lagDuringMove = s.FindBone("mover")->worldX - tail.worldX;
    }
    EXPECT_GT(lagDuringMove, 1) << "moving right, the tail trails to the left";
    const Bone& tail = *s.FindBone("tail");
    EXPECT_NEAR(tail.worldX, 80, 0.05f);
    EXPECT_NEAR(tail.worldY, 0, 0.05f);
    EXPECT_NEAR(WorldAngle(tail), -90, 0.1f);
}

TEST(PhysicsConstraint, TheOriginStepsFirstAndTheTurnFollowsWhereTheyLeaveIt) {
    // One update of 0.1 s runs six steps. The mover is 20 along and the origin lags it by all of that; its six
    // steps (spring 100) take the drawn origin to 10.6219. The tail then turns toward where its tip was,
    // (0, -60): atan(10.6219 / 60) = 10.0391 degrees back, and its own six steps ease that to 4.7074:
    // -94.7074 degrees.
    std::unique_ptr<Skeleton> keep;
    const Bone& tail = TailAfter(R"("x":1,"rotate":1)", {0, 0.1}, keep);
    EXPECT_NEAR(tail.worldX, 10.6219f, 1e-3);
    EXPECT_NEAR(WorldAngle(tail), -94.7074f, 1e-3);
}

TEST(PhysicsConstraint, AResetStartsTheSimulationOverButNotItsClock) {
    // The first update, at 0.05 s, starts the simulation with the tail on the mover (10); its 0.05 s are still
    // simulated by the next update at 0.1 s, which runs six steps, not three, on the lag of 10: 15.31095
    // (three steps would leave 11.62830). After a pause of 2.5 s (past what the old catch-up allowed) the
    // springs have settled on the mover, 80.
    std::unique_ptr<Skeleton> keep;
    EXPECT_NEAR(TailAfter(R"("x":1)", {0.05, 0.05}, keep).worldX, 15.31095f, 1e-4);
    EXPECT_NEAR(TailAfter(R"("x":1,"damping":0.8)", {0, 0.1, 2.5}, keep).worldX, 80, 1e-4);
}

TEST(PhysicsConstraint, AMoveAlongTheBoneShortensItAndAParentsTurnLeavesItBehind) {
    // A tail along x: the mover's first 10/3 run along it, so the lagging tip shortens it by 10/3 of 60,
    // to 0.94444. A parent turning 2.5 degrees in the first update leaves the tail pointing where it was.
    std::unique_ptr<Skeleton> keep;
    auto rig = [](const std::string& settings, const std::string& keys) {
        return Load(R"({"bones":[{"name":"root"},{"name":"mover","parent":"root"},)"
                    R"({"name":"tail","parent":"mover","length":60}],"physics":[{"name":"tail","bone":"tail",)" +
                    settings + R"(}],"animations":{"a":{"bones":{"mover":{)" + keys + "}}}}}");
    };
    for (auto [data, scale, angle] :
         {std::tuple{rig(R"("scaleX":1)", R"("translate":[{"time":0},{"time":0.4,"x":80}])"), 0.94444f, 0.0f},
          std::tuple{rig(R"("rotate":1)", R"("rotate":[{"time":0},{"time":0.4,"value":60}])"), 1.0f, 0.0f}}) {
        ASSERT_TRUE(data);
        Skeleton s(data);
        AnimationState state(std::make_shared<AnimationStateData>(data));
        state.SetAnimation(0, "a", false);
        for (double advance : {0.0, 0.0166666666666666}) {
            state.Update(advance);
            s.Update(advance);
            state.Apply(s);
            s.UpdateWorldTransform();
        }
        const Bone& tail = *s.FindBone("tail");
        EXPECT_NEAR(std::hypot(tail.a, tail.c), scale, 1e-5);
        EXPECT_NEAR(WorldAngle(tail), angle, 1e-3);
    }
}

TEST(PhysicsConstraint, GravityAndWindTurnABoneAcrossItAndStretchItAlongIt) {
    // A still bone along x, 60 long, with gravity 2 and wind 1. A step of 1/60 s: across the bone gravity pulls
    // -2, by the length in hundreds (0.6), so the turn speeds up by -1.2 rad/s^2: -1.2 / 3600 rad = -0.01910
    // degrees; along it the wind pulls 1: scale 1 + 1 / 3600 = 1.000278. A second step (the spring pulls back)
    // gives -0.05676 degrees and 1.000826.
    auto data = Load(R"({"bones":[{"name":"root"},{"name":"tail","parent":"root","length":60}],)"
                     R"("physics":[{"name":"tail","bone":"tail","rotate":1,"scaleX":1,"gravity":2,"wind":1}]})");
    ASSERT_TRUE(data);
    Skeleton s(data);
    s.UpdateWorldTransform();
    const Bone& tail = *s.FindBone("tail");
    for (auto [angle, scale] : {std::pair{-0.01910f, 1.000278f}, std::pair{-0.05676f, 1.000826f}}) {
        s.Update(1.0 / 60 + 1e-12);
        s.UpdateWorldTransform();
        EXPECT_NEAR(WorldAngle(tail), angle, 1e-4);
        EXPECT_NEAR(std::hypot(tail.a, tail.c), scale, 1e-5);
    }
}

TEST(PhysicsConstraint, TheComponentsPlayerRunsThePhysicsClock) {
    // What both skeleton components step by: with the clock left standing the tail would follow the mover.
    SkeletonPlayer player;
    ASSERT_TRUE(player.Initialize(
        Load(R"({"bones":[{"name":"root"},{"name":"mover","parent":"root"},)"
             R"({"name":"tail","parent":"mover","length":60,"rotation":-90}],)"
             R"("physics":[{"name":"tail","bone":"tail","x":1}],)"
             R"("animations":{"move":{"bones":{"mover":{"translate":[{"time":0},{"time":0.4,"x":80}]}}}}})"),
        0));
    player.state()->SetAnimation(0, "move", false);
    for (int i = 0; i < 10; ++i)
        player.Advance(1.0f / 60, [] {});
    EXPECT_LT(player.skeleton()->FindBone("tail")->worldX, player.skeleton()->FindBone("mover")->worldX - 1);
}

TEST(ConstraintTimelines, KeysMoveAConstraintsMixAndSetupPutsItBack) {
    // The IK mix keyed 0 -> 1 over 1 s (linear): at 0.5 s the bone has turned half way to its target.
    auto data = Load(R"({"bones":[{"name":"root"},{"name":"b","parent":"root","length":60},)"
                     R"({"name":"t","parent":"root","y":100}],"ik":[{"name":"k","bones":["b"],"target":"t"}],)"
                     R"("animations":{"fade":{"ik":{"k":[{"time":0,"mix":0},{"time":1,"mix":1}]}}}})");
    ASSERT_TRUE(data);
    Skeleton s(data);
    AnimationState state(std::make_shared<AnimationStateData>(data));
    state.SetAnimation(0, "fade", false);
    state.Update(0.5);
    state.Apply(s);
    s.UpdateWorldTransform();
    EXPECT_NEAR(s.ikConstraints()[0].mix, 0.5f, 1e-5);
    EXPECT_NEAR(WorldAngle(*s.FindBone("b")), 45, 1e-3);
    s.SetToSetupPose();
    EXPECT_EQ(s.ikConstraints()[0].mix, 1);
}

} // namespace
} // namespace eng::testing
