// The particle component in a canvas: one draw call for a whole effect, nothing drawn while off, standing
// still while the game is paused, seeded starts, and death bursts.
#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/player_loop.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng::testing {
namespace {

// Runs ParticleSystem components through the player loop and reads back their particles and the
// batcher's draw count. MakeEffect builds a two-emitter effect, Frames advances the game and
// DrawCalls renders once to count. The tests also steer global state, the time scale and the
// random seed, so the order of seeding, activating and stepping decides what they see.
class ParticleSystemTest : public UiTest {
protected:
    /// Two emitters on one two-frame sheet: drifting dots and falling ones.
    ParticleSystem* MakeEffect(bool active = true) {
        Canvas* canvas = MakeCanvas();
        GameObject* go = MakeUI("Effect", canvas, {0, 0}, {1920, 1080});
        // Kept off while it is set up, so that activating it at the end starts it with its sheet
        // and both emitters in place.
        go->SetActive(false);
        auto* fx = go->AddComponent<ParticleSystem>();
        fx->SetSheet(ParticleSheet::Grid(HalvesTexture({255, 0, 0, 255}, {0, 0, 255, 255}), 2, 1));
        EmitterSettings up;
        up.capacity = 50;
        up.rate = 40;
        up.area = {-800, -500, 1600, 100};
        up.lifetime = {3, 4};
        up.speed = {80, 120};
        up.size = {40, 60};
        // Copied once `up` is complete, so capacity, rate, lifetime, speed and size are shared.
        EmitterSettings down = up;
        down.direction = -90;
        down.area = {-800, 400, 1600, 100};
        down.firstFrame = 1;
        fx->AddEmitter(up);
        fx->AddEmitter(down);
        go->SetActive(active);
        return fx;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            PlayerLoop::Step(1.0 / 60);
    }
    int DrawCalls() {
        // Must come before the read, so that the statistics belong to the current scene.
        Render(320, 180);
        return batcher->frameStats().drawCalls;
    }
};

TEST_F(ParticleSystemTest, WholeEffectIsOneDrawAndNothingWhileOff) {
    MakeCanvas("Backdrop")->gameObject()->AddComponent<UIImage>();
    // Measured rather than assumed, so the checks below count only what the effect adds.
    const int without = DrawCalls();
    ParticleSystem* fx = MakeEffect(false);
    Frames(30);
    EXPECT_EQ(fx->aliveCount(), 0);
    EXPECT_EQ(DrawCalls(), without);

    fx->gameObject()->SetActive(true);
    Frames(60);
    // One second at 40 a second gives about 40, and none dies before 3 s; 20 leaves a wide margin.
    EXPECT_GT(fx->emitter(0).aliveCount(), 20);
    EXPECT_GT(fx->emitter(1).aliveCount(), 20);
    EXPECT_EQ(DrawCalls(), without + 1);
    SaveUiArtefact("particles_two_emitters", Render(320, 180));

    fx->gameObject()->SetActive(false);
    // No frame runs in between: switching off empties the emitters at once.
    EXPECT_EQ(fx->aliveCount(), 0);
    EXPECT_EQ(DrawCalls(), without);
}

TEST_F(ParticleSystemTest, StandsStillWhilePausedAndGoesOnAfter) {
    ParticleSystem* fx = MakeEffect();
    Frames(30);
    const int alive = fx->aliveCount();
    const Vec2 first = fx->emitter(0).particles()[0].position;
    Time::timeScale = 0;
    Frames(30);
    EXPECT_EQ(fx->aliveCount(), alive);
    EXPECT_EQ(fx->emitter(0).particles()[0].position, first);
    Time::timeScale = 1;
    Frames(1);
    // The same particle as before, since it lives at least 3 s; at 80 to 120 units a second, one
    // frame moves it over a unit.
    EXPECT_NE(fx->emitter(0).particles()[0].position, first);
}

TEST_F(ParticleSystemTest, SeededRunsRepeatAndEachStartIsFresh) {
    auto positions = [&](ParticleSystem* fx) {
        std::vector<Vec2> out;
        for (const Particle& p : fx->emitter(1).particles())
            out.push_back(p.position);
        return out;
    };
    // Must precede MakeEffect, because activation draws the effect's seed from this generator.
    Random::Seed(42);
    ParticleSystem* a = MakeEffect();
    Frames(45);
    const auto first = positions(a);
    ASSERT_FALSE(first.empty());

    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true); // a new start draws a new seed
    Frames(45);
    EXPECT_NE(positions(a), first);

    // Takes the first effect away, so `a` must not be used from here on; its positions survive as
    // copies in `first`.
    SceneManager::Reset();
    Random::Seed(42);
    ParticleSystem* b = MakeEffect();
    Frames(45);
    EXPECT_EQ(positions(b), first);
}

TEST_F(ParticleSystemTest, DyingParticlesBurstIntoTheirTargetEmitter) {
    Canvas* canvas = MakeCanvas();
    GameObject* go = MakeUI("Firework", canvas, {0, 0}, {1920, 1080});
    auto* fx = go->AddComponent<ParticleSystem>();
    EmitterSettings spark;
    spark.capacity = 100;
    spark.lifetime = {5, 5};
    // Added before the rocket, whose onDeath needs this index; the rocket then becomes emitter 1.
    const int sparks = fx->AddEmitter(spark);
    EmitterSettings rocket;
    rocket.capacity = 3;
    rocket.lifetime = {0.5f, 0.5f};
    rocket.bursts = {{0, 3, 0}};
    rocket.startColors = {{1, 0.5f, 0, 1}};
    rocket.onDeath = {sparks, 40, true};
    fx->AddEmitter(rocket);
    // The object was active during setup, so this starts the run afresh with both emitters known.
    fx->Restart();
    // Rockets live 0.5 s, or 30 frames: 20 frames end before their death, 40 after it.
    Frames(20);
    EXPECT_EQ(fx->emitter(1).aliveCount(), 3);
    EXPECT_EQ(fx->emitter(sparks).aliveCount(), 0);
    Frames(20);
    EXPECT_EQ(fx->emitter(1).aliveCount(), 0);
    EXPECT_EQ(fx->emitter(sparks).aliveCount(), 100); // 120 asked, the pool holds 100
    EXPECT_EQ(fx->emitter(sparks).particles()[0].color, (Color{1, 0.5f, 0, 1}));
}

TEST(ParticleSheet, TrimmedFramesCoverOnlyTheirVisiblePixels) {
    // Two 20 x 10 cells side by side; the left one shows a block at x 4..7, y 2..5 (rows from the bottom).
    Image image(40, 10, PixelFormat::RGBA32);
    for (int y = 2; y <= 5; ++y)
        for (int x = 4; x <= 7; ++x)
            image.SetPixel32(x, y, {255, 255, 255, 255});
    // The trimming reads the image's pixels, so no texture is needed here.
    const ParticleSheet sheet = ParticleSheet::TrimmedGrid(nullptr, image, 2, 1);
    ASSERT_EQ(sheet.frames.size(), 2u);
    // One pixel of margin: x 3..8, y 1..6 of the cell.
    EXPECT_EQ(sheet.frames[0].uv, (Rect{3 / 40.0f, 1 / 10.0f, 6 / 40.0f, 6 / 10.0f}));
    // Shape is in fractions of the cell, measured from its centre, while uv is in fractions of the
    // sheet: x starts at 3 / 20 - 0.5 = -0.35, so a trimmed frame keeps its place within the
    // particle.
    EXPECT_EQ(sheet.frames[0].shape, (Rect{3 / 20.0f - 0.5f, 1 / 10.0f - 0.5f, 6 / 20.0f, 6 / 10.0f}));
    EXPECT_EQ(sheet.frames[1].uv, (Rect{0.5f, 0, 0.5f, 1})); // empty: the whole cell
    EXPECT_EQ(sheet.frames[1].shape, (Rect{-0.5f, -0.5f, 1, 1}));
}

} // namespace
} // namespace eng::testing
