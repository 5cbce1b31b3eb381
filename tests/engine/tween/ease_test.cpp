/*
 * Pins down the easing curves as pure functions of normalised time, without running a tween. The
 * first test sweeps the whole enum for exact ends, clamping and continuity, the second compares
 * chosen curves with values worked out by hand, and the third checks the lobes of the punch curve.
 * Tweens that must land exactly on their end value depend on the exact ends checked here.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"

namespace eng {
namespace {

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The sweep relies on the enumerators running without gaps from 0 to Custom. A curve added
    // after Custom would not be visited.
    for (int i = 0; i <= int(Ease::Custom); ++i) {
        const Ease e = Ease(i);
        // The ends are compared exactly, which a bare formula need not satisfy: 2^(10t - 10) at t
        // = 0 gives about 0.00098, not 0.
        EXPECT_EQ(Easing::Evaluate(e, 0.0f), 0.0f) << Easing::Name(e);
        EXPECT_EQ(Easing::Evaluate(e, 1.0f), 1.0f) << Easing::Name(e);
        EXPECT_EQ(Easing::Evaluate(e, -0.5f), 0.0f) << Easing::Name(e) << " clamps below";
        EXPECT_EQ(Easing::Evaluate(e, 2.0f), 1.0f) << Easing::Name(e) << " clamps above";
        // Close to the ends the curves are continuous (no formula with a wrong constant).
        EXPECT_NEAR(Easing::Evaluate(e, 1e-6f), 0.0f, 0.01f) << Easing::Name(e);
        EXPECT_NEAR(Easing::Evaluate(e, 1.0f - 1e-6f), 1.0f, 0.01f) << Easing::Name(e);
    }
}

TEST(EaseTest, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // An Out curve is its In curve turned about the middle, Out(t) = 1 - In(1 - t), so the rows
    // come in matching pairs: InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and OutCirc at 0.4 is
    // 0.8. Back and Elastic leave the 0 to 1 range on purpose.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(Mathf::PI / 4)},
        {Ease::OutSine, 0.5f, std::sin(Mathf::PI / 4)},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::InElastic, 0.9f, -0.25f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-4f) << Easing::Name(c.ease) << " at " << c.t;

    // Every InOut curve is point-symmetric about its middle.
    const Ease inOut[] = {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart,   Ease::InOutQuint,
                          Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack,  Ease::InOutElastic, Ease::InOutBounce};
    for (Ease e : inOut) {
        EXPECT_NEAR(Easing::Evaluate(e, 0.5f), 0.5f, 1e-5f) << Easing::Name(e);
        EXPECT_NEAR(Easing::Evaluate(e, 0.2f) + Easing::Evaluate(e, 0.8f), 1.0f, 1e-4f) << Easing::Name(e);
    }
}

TEST(EaseTest, PunchCurvePeaksAtTheVectorDecaysAndEndsAtRest) {
    struct Case {
        int vibrato;
        float elasticity;
    };
    // The curve has n lobes, each 1/n wide, with sizes falling by 1/n from one to the next. The
    // cases include a single lobe, which has no back-swing, and elasticity 0, which flattens the
    // swings below zero.
    for (const Case c : {Case{1, 1.0f}, Case{4, 0.5f}, Case{10, 1.0f}, Case{3, 0.0f}}) {
        const int n = c.vibrato;
        EXPECT_EQ(Easing::Punch(0.0f, n, c.elasticity), 0.0f);
        EXPECT_EQ(Easing::Punch(1.0f, n, c.elasticity), 0.0f);
        EXPECT_NEAR(Easing::Punch(0.5f / n, n, c.elasticity), 1.0f, 1e-5f) << "first lobe peaks at the vector";
        float lowest = 0.0f, highest = 0.0f;
        for (int i = 1; i < 2000; ++i) {
            const float f = Easing::Punch(i / 2000.0f, n, c.elasticity);
            lowest = std::min(lowest, f);
            highest = std::max(highest, f);
        }
        EXPECT_NEAR(highest, 1.0f, 1e-4f);
        // The deepest swing is the second lobe, of size (n - 1) / n scaled by the elasticity.
        // Vibrato 4 with elasticity 0.5 gives -0.5 * 3 / 4 = -0.375.
        const float expectedBackSwing = n > 1 ? -c.elasticity * float(n - 1) / float(n) : 0.0f;
        EXPECT_NEAR(lowest, expectedBackSwing, 1e-3f) << "vibrato " << n << " elasticity " << c.elasticity;
        // The last lobe is small: the punch settles before it ends.
        EXPECT_LE(std::fabs(Easing::Punch(1.0f - 0.5f / n, n, c.elasticity)), 1.0f / n + 1e-5f);
    }
}

} // namespace
} // namespace eng
