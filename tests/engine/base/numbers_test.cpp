/*
 * Pins down rounding, random ranges and 2D transforms at their edge cases: halves, inclusive
 * bounds, negative scale and angles that wrap. Random keeps one shared sequence, so its test seeds
 * it before comparing draws.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/rounding.h"

namespace eng {
namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        float in;
        int nearest;
        int truncated;
    };
    // Nearest sends 1.5 and 2.5 both to 2, while truncation drops the fraction towards zero: -2.6
    // gives -3 and -2.
    const Case cases[] = {{0.5f, 0, 0}, {1.5f, 2, 1}, {2.5f, 2, 2}, {-0.5f, 0, 0}, {-1.5f, -2, -1},
                          {2.4f, 2, 2}, {2.6f, 3, 2}, {-2.6f, -3, -2}};
    for (const Case& c : cases) {
        EXPECT_EQ(RoundToInt(c.in), c.nearest) << c.in;
        EXPECT_EQ(TruncateToInt(c.in), c.truncated) << c.in;
    }
    // -7 / 2 is -3.5 and becomes -3, not -4.
    EXPECT_EQ(IntHalf(7), 3);
    EXPECT_EQ(IntHalf(-7), -3);
}

TEST(Random, SameSeedSameSequenceAndInclusiveRanges) {
    Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Int(-7, 6));
    Random::Seed(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Int(-7, 6), first[size_t(i)]);

    std::set<int> seen;
    // With 2000 draws from two values, missing one of them is practically impossible.
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Int(8, 9);
        ASSERT_TRUE(v == 8 || v == 9);
        seen.insert(v);
        float f = Random::Value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(Random::Int(5, 5), 5);
    // An empty range still yields 0, so callers must check for emptiness before indexing with it.
    EXPECT_EQ(Random::Index(0), 0);
}

TEST(Affine2, InverseUndoesTranslationRotationScale) {
    // The negative y scale also covers mirroring.
    Affine2 m = Affine2::TRS({3, -2}, 30, {2, -1});
    Vec2 p{1.5f, 4};
    Vec2 back = m.Inverse().Apply(m.Apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-5f);
    EXPECT_NEAR(back.y, p.y, 1e-5f);
    Vec2 q = Affine2::TRS({0, 0}, 90, {1, 1}).Apply({1, 0});
    EXPECT_NEAR(q.x, 0, 1e-6f);
    EXPECT_NEAR(q.y, 1, 1e-6f);
    // The short way from 350 to 10 crosses zero: +20, not -340.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-90, 360), 270);
}

} // namespace
} // namespace eng
