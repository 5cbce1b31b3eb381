// The emitter's simulation without GL: the fixed pool, seeded repeatability, life curves, rate and bursts.
#include <gtest/gtest.h>

#include <vector>

#include "engine/particles/particle_emitter.h"

namespace eng {
namespace {

// Steps ParticleEmitter by hand, 1/60 s at a time, and checks its live particles against values
// worked out beforehand. Fountain's wide random ranges let a different seed show in the outcome;
// Simulate and Same turn such runs into snapshots and compare them. Tests that predict numbers
// build their own settings, with both ends of a range equal to take chance out of the result.
EmitterSettings Fountain() {
    EmitterSettings s;
    s.capacity = 40;
    s.rate = 30;
    s.area = {-100, 0, 200, 10};
    s.lifetime = {1.0f, 2.0f};
    s.speed = {50, 120};
    s.direction = 90;
    s.spread = 60;
    s.gravity = {0, -40};
    s.size = {10, 30};
    s.spin = {0, 90};
    s.frameCount = 4;
    s.startColors = {Color::White(), {1, 0, 0, 1}};
    return s;
}

// Restarts first, so earlier steps leave no trace, and returns a copy that later steps of the same
// emitter cannot change.
std::vector<Particle> Simulate(ParticleEmitter& e, uint64_t seed, int frames) {
    e.Restart(seed);
    for (int i = 0; i < frames; ++i)
        e.Step(1.0f / 60);
    return {e.particles().begin(), e.particles().end()};
}

bool Same(const std::vector<Particle>& a, const std::vector<Particle>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].position != b[i].position || a[i].age != b[i].age || a[i].size != b[i].size ||
            a[i].frame != b[i].frame || a[i].color != b[i].color)
            return false;
    return true;
}

TEST(ParticleCurve, EvaluatesBetweenAndBeyondItsKeys) {
    const FloatCurve curve{{0.25f, 2}, {0.75f, 4}};
    struct Case {
        float t, value;
    } cases[] = {{0, 2}, {0.25f, 2}, {0.5f, 3}, {0.75f, 4}, {1, 4}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(curve.Evaluate(c.t), c.value) << c.t;
    EXPECT_FLOAT_EQ(FloatCurve{}.Evaluate(0.3f), 1.0f); // no keys: unchanged size

    // Alpha rises until 0.2, holds 1 until 0.5 and falls to 0 at 1, so 0.75 gives (1 - 0.75) / (1
    // - 0.5) = 0.5.
    const ColorGradient fade = ColorGradient::FadeInOut(0.2f, 0.5f);
    EXPECT_FLOAT_EQ(fade.Evaluate(0).a, 0);
    EXPECT_FLOAT_EQ(fade.Evaluate(0.1f).a, 0.5f);
    EXPECT_FLOAT_EQ(fade.Evaluate(0.4f).a, 1);
    EXPECT_FLOAT_EQ(fade.Evaluate(0.75f).a, 0.5f);
    EXPECT_FLOAT_EQ(fade.Evaluate(0.75f).r, 1); // fades, does not darken
}

TEST(ParticleEmitter, PoolNeverGrowsAndDropsWhatDoesNotFit) {
    EmitterSettings s = Fountain();
    // About 83 particles are asked for per step against 40 places, and none dies in the 2 s
    // simulated.
    s.rate = 5000;
    s.lifetime = {10, 10};
    ParticleEmitter e(s);
    const Particle* storage = e.particles().data();
    for (int i = 0; i < 120; ++i) {
        e.Step(1.0f / 60);
        ASSERT_LE(e.aliveCount(), s.capacity);
    }
    EXPECT_EQ(e.aliveCount(), s.capacity);
    EXPECT_EQ(e.capacity(), s.capacity);
    EXPECT_EQ(e.particles().data(), storage);
    EXPECT_EQ(e.Emit(5), 0);
}

TEST(ParticleEmitter, SameSeedSameParticlesOtherSeedOthers) {
    ParticleEmitter a(Fountain()), b(Fountain());
    const auto first = Simulate(a, 7, 90);
    // Two empty runs would count as the same, so the comparisons below need particles.
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(Same(first, Simulate(b, 7, 90)));
    EXPECT_TRUE(Same(first, Simulate(a, 7, 90))); // a restart replays from empty
    EXPECT_FALSE(Same(first, Simulate(b, 8, 90)));
}

TEST(ParticleEmitter, ParticlesFollowTheirLifeCurvesAndDieAtTheEnd) {
    EmitterSettings s;
    s.capacity = 4;
    s.lifetime = {2, 2};
    s.speed = {100, 100};
    s.direction = 0;
    s.size = {40, 40};
    s.sizeOverLife = FloatCurve::Linear(1, 0.5f);
    s.colorOverLife = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
    ParticleEmitter e(s);
    e.Restart(3);
    ASSERT_EQ(e.EmitAt(1, {10, 20}, nullptr), 1);
    for (int i = 0; i < 60; ++i)
        e.Step(1.0f / 60);
    ASSERT_EQ(e.aliveCount(), 1);
    const Particle& p = e.particles()[0];
    // After 1 s, half its life: x is 10 + 100 * 1, the size 40 * 0.75.
    EXPECT_NEAR(p.position.x, 110, 0.05f);
    EXPECT_NEAR(p.position.y, 20, 1e-4f);
    EXPECT_NEAR(e.DrawSize(p), 30, 0.05f);
    EXPECT_NEAR(e.DrawColor(p).a, 0.5f, 1e-3f);
    // One step more than the 60 that remain, so rounding in the summed steps cannot keep it alive.
    for (int i = 0; i < 61; ++i)
        e.Step(1.0f / 60);
    EXPECT_EQ(e.aliveCount(), 0);
}

TEST(ParticleEmitter, RateAndBurstsEmitTheirCounts) {
    EmitterSettings s;
    s.capacity = 200;
    // Nothing dies within the 2.5 s, so the alive count equals the total emitted.
    s.lifetime = {100, 100};
    s.rate = 10;
    s.bursts = {{0.0f, 5, 0}, {1.0f, 3, 0.5f}};
    ParticleEmitter e(s);
    e.Restart(1);
    struct Check {
        int frames, alive;
    } checks[] = {
        {1, 5},            // the burst at 0 (the rate has not reached one particle yet)
        {59, 5 + 10 + 3},  // one second: ten by rate, the repeating burst's first
        {30, 5 + 15 + 6},  // 1.5 s: its second
        {60, 5 + 25 + 12}, // 2.5 s: two more of it
    };
    // Frames add up across the checks: 1, 60, 90, 150. By 2.5 s the repeating burst has fired at
    // 1, 1.5, 2 and 2.5 s, 4 * 3 = 12.
    for (const Check& c : checks) {
        for (int i = 0; i < c.frames; ++i)
            e.Step(1.0f / 60);
        EXPECT_EQ(e.aliveCount(), c.alive) << "at " << e.time() << " s";
    }
}

TEST(ParticleEmitter, ZeroStepChangesNothing) {
    ParticleEmitter e(Fountain());
    // Half a second at 30 a second leaves live particles that a wrong step would move or age.
    const auto before = Simulate(e, 5, 30);
    e.Step(0);
    e.Step(-1);
    EXPECT_TRUE(Same(before, {e.particles().begin(), e.particles().end()}));
}

} // namespace
} // namespace eng
