/*
 * Runs the ready-made transform and rect-transform tweens on real scene objects, stepping the
 * player loop in frames of 1/60 s. Tables pair a function that starts a tween with one that reads
 * the animated property back, so one loop serves many shortcuts. The checks cover where a tween
 * ends, that the other axes keep their values, and that punches return to rest. Cases that build a
 * fresh object end with Clean(), after which their pointers must not be used.
 */
#include <cmath>
#include <functional>
#include <string>

#include "engine/tween/tweens.h"
#include "tween_fixture.h"

namespace eng {
namespace {

using testing::ExpectNear;
using testing::TweenTest;

TEST_F(TweenTest, TransformShortcutsReachTheirEndsAndTouchOnlyTheirAxis) {
    // One row is one shortcut: start launches it with a duration of 0.5 s and read fetches the
    // property to compare. Reading all three axes is what exposes a shortcut that disturbs an axis
    // it should leave alone.
    struct Case {
        const char* name;
        std::function<TweenHandle(Transform*)> start;
        std::function<Vec3(Transform*)> read;
        Vec3 expected;
    };
    // Reads the world position. The parent stands at x = 10 and the child at local x = 1, so an
    // untouched world x is 11, which is what the MoveY and MoveZ rows expect.
    auto pos = [](Transform* t) { return t->position(); };
    auto local = [](Transform* t) { return t->localPosition(); };
    auto scale = [](Transform* t) { return t->localScale(); };
    // Every transform starts at local (1, 2, 3), scale (1, 1, 1), rotation 0, under a parent at (10, 0, 0).
    const Case cases[] = {
        {"Move",
         [](Transform* t) {
             return Tweens::Move(t, {5, 6, 7}, 0.5f);
         },
         pos,
         {5, 6, 7}},
        {"MoveX", [](Transform* t) { return Tweens::MoveX(t, 20, 0.5f); }, pos, {20, 2, 3}},
        {"MoveY", [](Transform* t) { return Tweens::MoveY(t, -4, 0.5f); }, pos, {11, -4, 3}},
        {"MoveZ", [](Transform* t) { return Tweens::MoveZ(t, 9, 0.5f); }, pos, {11, 2, 9}},
        {"LocalMove",
         [](Transform* t) {
             return Tweens::LocalMove(t, {5, 6, 7}, 0.5f);
         },
         local,
         {5, 6, 7}},
        {"LocalMoveX", [](Transform* t) { return Tweens::LocalMoveX(t, 4, 0.5f); }, local, {4, 2, 3}},
        {"LocalMoveY", [](Transform* t) { return Tweens::LocalMoveY(t, 4, 0.5f); }, local, {1, 4, 3}},
        {"LocalMoveZ", [](Transform* t) { return Tweens::LocalMoveZ(t, 4, 0.5f); }, local, {1, 2, 4}},
        {"Scale float", [](Transform* t) { return Tweens::Scale(t, 0.5f, 0.5f); }, scale, {0.5f, 0.5f, 0.5f}},
        {"Scale vector",
         [](Transform* t) {
             return Tweens::Scale(t, Vec3{2, 3, 1}, 0.5f);
         },
         scale,
         {2, 3, 1}},
        {"ScaleX", [](Transform* t) { return Tweens::ScaleX(t, 2, 0.5f); }, scale, {2, 1, 1}},
        {"ScaleY", [](Transform* t) { return Tweens::ScaleY(t, 2, 0.5f); }, scale, {1, 2, 1}},
        {"ScaleZ", [](Transform* t) { return Tweens::ScaleZ(t, 2, 0.5f); }, scale, {1, 1, 2}},
        {"LocalRotate",
         [](Transform* t) { return Tweens::LocalRotate(t, -90, 0.5f); },
         [](Transform* t) {
             // Rotation is a single angle in degrees, put into z so that it fits the shared Vec3
             // comparison. The value is expected as given, -90 and not 270.
             return Vec3{0, 0, t->localRotation()};
         },
         {0, 0, -90}},
        {"Rotate",
         [](Transform* t) { return Tweens::Rotate(t, 135, 0.5f); },
         [](Transform* t) {
             return Vec3{0, 0, t->rotation()};
         },
         {0, 0, 135}},
    };
    for (const Case& c : cases) {
        // The parent is offset so that world and local moves give different results. A Move that
        // wrote local coordinates would end at world x = 15 instead of 5.
        Transform* parent = MakeTransform("parent", {10, 0, 0});
        Transform* t = GameObject::Create("t", parent)->transform();
        t->SetLocalPosition({1, 2, 3});
        TweenHandle h = c.start(t);
        // Checked before any frame has run: the tween counts as running on its target from the
        // moment it is made.
        EXPECT_TRUE(Tweens::IsTweening(t)) << c.name << ": the transform is the target";
        // 15 frames, half the duration. The second half brings the count to 30 frames, and the
        // tween must end on that last one, not a frame later.
        Seconds(0.25);
        EXPECT_TRUE(h.IsActive()) << c.name;
        Seconds(0.25);
        ExpectNear(c.read(t), c.expected, 1e-4f, c.name);
        EXPECT_FALSE(h.IsActive()) << c.name;
        Clean();
    }
}

TEST_F(TweenTest, RectTransformAnchoredPositionAndSizeDelta) {
    RectTransform* canvas = GameObject::CreateUI("canvas")->rectTransform();
    canvas->SetSizeDelta({1920, 1080});
    RectTransform* panel = GameObject::CreateUI("panel", canvas)->rectTransform();
    panel->SetAnchoredPosition({0, -500});
    panel->SetSizeDelta({730, 150});

    Tweens::AnchorPos(panel, {100, 220}, 0.5f).SetEase(Ease::Linear);
    Tweens::SizeDelta(panel, {0, 150}, 0.5f).SetEase(Ease::Linear);
    Seconds(0.25);
    // With linear easing, y runs from -500 to 220, so halfway it is -500 + 720 / 2 = -140. The
    // width shrinks from 730 to 0 and passes 365.
    ExpectNear(panel->anchoredPosition(), {50, -140}, 1e-3f, "halfway");
    ExpectNear(panel->sizeDelta(), {365, 150}, 1e-3f, "halfway");
    Seconds(0.25);
    // Tolerance 0: the last frame must write the end value itself and not a rounded interpolation.
    ExpectNear(panel->anchoredPosition(), {100, 220}, 0, "anchored position");
    ExpectNear(panel->sizeDelta(), {0, 150}, 0, "size delta");
    EXPECT_NEAR(panel->localPosition().y, 220, 1e-4f) << "the layout follows";

    // Single axes, endless there-and-back as a hint animation does; Kill stops it where it is.
    Tweens::AnchorPosX(panel, -80, 1).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear).SetId(1);
    Tweens::AnchorPosY(panel, 0, 0.5f);
    Seconds(2.5);
    // The x cycles last 1 s each: 100 to -80, back again, then forward. At 2.5 s the third is half
    // done, 100 - 180 / 2 = 10.
    ExpectNear(panel->anchoredPosition(), {10, 0}, 1e-3f, "x halfway through its third (forward) cycle, y done");
    // The return value is the number of tweens ended. The y tween carries no id and is already
    // over, so one is left to match.
    EXPECT_EQ(Tweens::KillById(1), 1);
    Seconds(0.5);
    EXPECT_NEAR(panel->anchoredPosition().x, 10, 1e-3f);
}

// Samples each punch on every frame and measures it along its own direction, so positive, negative
// and diagonal vectors share the same limits.
TEST_F(TweenTest, PunchesPeakNearTheVectorAndEndExactlyAtRest) {
    struct Case {
        const char* name;
        Vec3 punch;
        int vibrato;
        float elasticity;
        std::function<TweenHandle(Transform*, Vec3, int, float)> start;
        std::function<Vec3(Transform*)> read;
    };
    auto local = [](Transform* t) { return t->localPosition(); };
    const Case cases[] = {
        {"position",
         {0.5f, -1, 0},
         10,
         1,
         [](Transform* t, Vec3 p, int v, float e) { return Tweens::PunchPosition(t, p, 1, v, e); },
         local},
        {"position, no back-swing",
         {0, 2, 0},
         4,
         0,
         [](Transform* t, Vec3 p, int v, float e) { return Tweens::PunchPosition(t, p, 1, v, e); },
         local},
        {"rotation",
         {0, 0, -10},
         4,
         0.5f,
         [](Transform* t, Vec3 p, int v, float e) { return Tweens::PunchRotation(t, p, 1, v, e); },
         [](Transform* t) {
             return Vec3{0, 0, t->localRotation()};
         }},
        {"scale",
         {-0.2f, -0.2f, 0},
         4,
         0.5f,
         [](Transform* t, Vec3 p, int v, float e) { return Tweens::PunchScale(t, p, 1, v, e); },
         [](Transform* t) { return t->localScale(); }},
    };
    for (const Case& c : cases) {
        Transform* t = MakeTransform("button", {3, 4, 0});
        t->SetLocalRotation(30);
        // Has to be read before the punch starts, as both the offsets and the final check are
        // taken against it.
        const Vec3 rest = c.read(t);
        c.start(t, c.punch, c.vibrato, c.elasticity);
        const Vec3 dir = c.punch / c.punch.Length();
        float peak = -1e9f, backSwing = 1e9f;
        // The punches last 1 s, so 60 frames cover them completely, the final return to rest
        // included.
        for (int f = 0; f < 60; ++f) {
            Frames(1);
            const Vec3 offset = c.read(t) - rest;
            // The dot product with the unit direction gives the signed distance along the punch.
            // The rotation punch of -10 degrees therefore counts as positive while it turns that
            // way, and a back-swing is negative.
            const float along = offset.x * dir.x + offset.y * dir.y + offset.z * dir.z;
            peak = std::max(peak, along);
            backSwing = std::min(backSwing, along);
        }
        const float len = c.punch.Length();
        // A frame need not fall on the peak. With vibrato 4 a lobe lasts 15 frames and peaks at
        // 7.5, between two frames, hence 95 percent and not the full length.
        EXPECT_GT(peak, 0.95f * len) << c.name << ": peaks near the punch vector";
        EXPECT_LE(peak, len + 1e-4f) << c.name;
        // The limit for a back-swing is loose: vibrato 4 with elasticity 0.5 swings to about
        // -0.375 of the length, and -0.1 is enough to pass.
        if (c.elasticity == 0)
            EXPECT_GE(backSwing, -1e-5f) << c.name << ": never passes the rest value";
        else
            EXPECT_LT(backSwing, -0.2f * c.elasticity * len) << c.name << ": swings back";
        ExpectNear(c.read(t), rest, 0, c.name); // exactly at rest
        EXPECT_FALSE(Tweens::IsTweening(t)) << c.name;
        Clean();
    }
}

TEST_F(TweenTest, EndlessPunchCompletesAtRest) {
    Transform* t = MakeTransform();
    TweenHandle h = Tweens::PunchScale(t, {0.1f, 0.1f, 0}, 1, 2, 1).SetLoops(-1).SetId(1);
    // 0.3 s into the third cycle. With vibrato 2 a lobe lasts 0.5 s and peaks at 0.25 s, so the
    // scale is well away from rest here.
    Seconds(2.3);
    EXPECT_TRUE(h.IsActive());
    EXPECT_NE(t->localScale(), (Vec3{1, 1, 1}));
    // Completing an endless punch goes to the end of its current cycle, and for a punch that is
    // the rest value.
    Tweens::KillById(1, true);
    ExpectNear(t->localScale(), {1, 1, 1}, 0, "at rest");
}

} // namespace
} // namespace eng
