// The sewing rules by themselves: the canvas scale, which finger movements pull the cloth, the guide dots
// lighting in order, the stretch finishing at its far corner, the last corner, and a stretch along (1, -1),
// which the diagonal measure cannot finish and the measure along the stretch does. Then the base
// preparation tool's dots, stitches and border lines.
#include <gtest/gtest.h>

#include <cmath>

#include "game/workshop/sewing_guide_points.h"
#include "game/workshop/sewing_seam.h"

namespace game {
namespace {

TEST(SewingSeam, PixelPerUnitFollowsTheScreenShape) {
    EXPECT_FLOAT_EQ(SewingSeam::PixelPerUnit(1920, 1080), 108);
    EXPECT_FLOAT_EQ(SewingSeam::PixelPerUnit(2400, 1080), 86.4f);
    EXPECT_FLOAT_EQ(SewingSeam::PixelPerUnit(1280, 960), 144); // 4:3
}

TEST(SewingSeam, OnlyAPullAgainstTheStretchMovesTheCloth) {
    const eng::Vec2 right{1, 0};
    struct Case {
        eng::Vec2 move;
        bool pulls;
        const char* what;
    } cases[] = {
        {{-10, 0}, true, "straight against"},
        {{-5, 4}, true, "against, at an angle above 90 degrees"},
        {{10, 0}, false, "along the stretch"},
        {{0, 10}, false, "square to it (exactly 90 degrees)"},
        {{3, 8}, false, "below 90 degrees"},
        {{-1, 0}, false, "a resting finger (1 pixel)"},
        {{-0.5f, -0.5f}, false, "a resting finger (1 pixel in all)"},
        {{0, 0}, false, "no movement"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SewingSeam::PullMoves(right, c.move), c.pulls) << c.what;
    EXPECT_FALSE(SewingSeam::PullMoves({0, 0}, {-10, 0})) << "no direction, no angle";
}

/// Moves the needle along the seam in small steps, as pulling does, until the seam is done.
struct Sewer {
    SewingSeam seam;
    eng::Vec2 offset;
    std::vector<int> litOrder;
    std::vector<int> cornersReached;
    int steps = 0;

    explicit Sewer(SewingSeam s) : seam(std::move(s)), offset(seam.corners()[0]) {}
    bool Sew(float step, int maxSteps) {
        for (; steps < maxSteps && !seam.done(); ++steps) {
            offset += seam.direction() * step;
            const SewingSeam::Step s = seam.Advance(offset);
            if (s.dotLit) litOrder.push_back(seam.guidePointIndex());
            if (s.cornerReached) {
                cornersReached.push_back(seam.currentStepIndex());
                offset = seam.currentCorner(); // the cloth snaps the corner under the needle
            }
        }
        return seam.done();
    }
};

std::vector<eng::Vec2> DotsOf(const std::vector<eng::Vec2>& corners) {
    std::vector<eng::Vec2> dots;
    for (const GuideDot& d : InitGuidePoint(corners, {.guidePointDistance = 50}).guidePoints)
        dots.push_back(d.position);
    return dots;
}

TEST(SewingSeam, DotsLightInOrderAndEveryCornerSnaps) {
    const std::vector<eng::Vec2> corners{{-200, 100}, {200, 100}, {200, -100}, {-150, -250}};
    Sewer sewer(SewingSeam(corners, DotsOf(corners)));
    ASSERT_TRUE(sewer.Sew(4, 10000));
    EXPECT_EQ(sewer.cornersReached, (std::vector<int>{1, 2, 3}));
    // Every dot lit, one after the other, and the last ones at the end.
    ASSERT_FALSE(sewer.litOrder.empty());
    for (size_t i = 1; i < sewer.litOrder.size(); ++i)
        EXPECT_GT(sewer.litOrder[i], sewer.litOrder[i - 1]);
    EXPECT_EQ(sewer.seam.guidePointIndex(), sewer.seam.dotCount() - 1);
    // A finished seam takes no more steps.
    const SewingSeam::Step after = sewer.seam.Advance(sewer.offset + eng::Vec2{50, 50});
    EXPECT_FALSE(after.cornerReached || after.dotLit);
}

TEST(SewingSeam, AStretchEndsAtItsFarCornerNotBefore) {
    Sewer sewer(SewingSeam({{0, 0}, {100, 0}, {100, 100}}, {}));
    for (int i = 0; i < 24; ++i)
        sewer.Sew(4, sewer.steps + 1);
    EXPECT_EQ(sewer.seam.currentStepIndex(), 0) << "96 of 100 units";
    sewer.Sew(4, sewer.steps + 2);
    EXPECT_EQ(sewer.seam.currentStepIndex(), 1);
    EXPECT_EQ(sewer.seam.direction(), (eng::Vec2{0, 1}));
}

TEST(SewingSeam, AStretchAlongOneMinusOneFinishesWhereItEnds) {
    // Corner 0 -> 1 runs along (1, -1): both ends have the same x + y.
    const eng::Vec2 a{-100, 100}, b{100, -100};
    // The diagonal measure cannot tell the needle's place on this stretch from either end.
    for (float t : {0.1f, 0.5f, 0.9f, 1.1f}) {
        const eng::Vec2 on = eng::Vec2::LerpUnclamped(a, b, t);
        EXPECT_EQ(SewingSeam::DiagonalSide(on, a, b), SewingSeam::DiagonalSide(a, a, b)) << t;
    }
    // Measured along the stretch: between the ends while on it, past both beyond b.
    const eng::Vec2 d = (b - a).Normalized();
    EXPECT_LT(SewingSeam::AlongSide(eng::Vec2::Lerp(a, b, 0.5f), a, b, d), 0);
    EXPECT_GT(SewingSeam::AlongSide(b + d, a, b, d), 0);

    Sewer sewer(SewingSeam({a, b, {100, -300}}, {}));
    ASSERT_TRUE(sewer.Sew(2, 100000));
    // The first stretch (282.8 units) took about 142 steps of 2 units, not one.
    EXPECT_EQ(sewer.cornersReached, (std::vector<int>{1, 2}));
    EXPECT_GE(sewer.steps, 141 + 100);
    EXPECT_LE(sewer.steps, 143 + 101);
}

TEST(SewingSeam, BothMeasuresAgreeOnOtherStretches) {
    const eng::Vec2 a{-120, 40}, b{200, 40};
    const eng::Vec2 d = (b - a).Normalized();
    for (float t : {0.0f, 0.3f, 0.99f, 1.01f, 1.5f}) {
        const eng::Vec2 on = eng::Vec2::LerpUnclamped(a, b, t);
        EXPECT_EQ(SewingSeam::AlongSide(on, a, b, d), SewingSeam::DiagonalSide(on, a, b)) << t;
    }
}

TEST(InitGuidePoint, DotsAndStitchesFollowTheSeam) {
    const PreparedSeam seam = InitGuidePoint({{0, 0}, {200, 0}, {200, -110}}, {.guidePointDistance = 50});
    // 200 / 50 = 4 -> 5 dots; 110 / 50 = 2.2 -> 2 -> 3 dots.
    ASSERT_EQ(seam.guidePoints.size(), 8u);
    EXPECT_EQ(seam.guidePoints[0].name, "GuidePoint_0_0");
    EXPECT_EQ(seam.guidePoints[7].name, "GuidePoint_1_2");
    EXPECT_FALSE(seam.guidePoints[0].stitch);
    EXPECT_FALSE(seam.guidePoints[5].stitch) << "a stretch's first dot has no stitch";
    const GuideStitch& s = *seam.guidePoints[1].stitch;
    EXPECT_FLOAT_EQ(s.width, 50);
    EXPECT_FLOAT_EQ(s.height, 8);
    EXPECT_FLOAT_EQ(s.angle, 180); // back towards the dot before
    EXPECT_FLOAT_EQ(s.position.x, -25);
    const GuideStitch& down = *seam.guidePoints[6].stitch;
    EXPECT_FLOAT_EQ(down.width, 55);
    EXPECT_NEAR(down.angle, 90, 1e-4);
}

TEST(InitGuidePoint, BorderLinesRunThirtyUnitsBesideTheSeam) {
    const std::vector<eng::Vec2> corners{{-100, 50}, {100, 0}, {100, -200}};
    const PreparedSeam seam = InitGuidePoint(corners, {});
    ASSERT_EQ(seam.leftBorder.size(), 3u);
    ASSERT_EQ(seam.rightBorder.size(), 3u);
    // Starts on the horizontal line through the first corner, ends on the one through the last.
    EXPECT_NEAR(seam.leftBorder.front().y, 50, 1e-3);
    EXPECT_NEAR(seam.rightBorder.back().y, -200, 1e-3);
    // The turn of the left (clockwise) border: 30 from both stretches, inside the corner.
    const eng::Vec2 turn = seam.leftBorder[1];
    EXPECT_NEAR(turn.x, 70, 1e-3);
    const eng::Vec2 d0 = (corners[1] - corners[0]).Normalized();
    EXPECT_NEAR(std::fabs(eng::Vec2::Cross(d0, turn - corners[0])), 30, 1e-3);
    EXPECT_EQ(seam.leftPoints.front().name, "LeftPoint_0_0");
    EXPECT_EQ(seam.rightPoints.front().name, "RightPoint_0_0");
}

TEST(InitGuidePoint, AHorizontalFirstStretchKeepsItsBorderBesideTheSeam) {
    // The first border corner is the horizontal through corner 0 meeting a horizontal stretch: parallel
    // lines. The border starts at the shifted corner, not at the cloth's centre.
    const PreparedSeam seam = InitGuidePoint({{-200, 100}, {200, 100}, {200, -100}}, {});
    EXPECT_NEAR(seam.leftBorder.front().x, -200, 1e-3);
    EXPECT_NEAR(seam.leftBorder.front().y, 70, 1e-3);
    EXPECT_NEAR(seam.rightBorder.front().y, 130, 1e-3);
    EXPECT_TRUE(InitGuidePoint({{0, 0}}, {}).guidePoints.empty());
}

} // namespace
} // namespace game
