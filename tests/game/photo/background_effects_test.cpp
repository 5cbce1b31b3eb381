// The studio's background effects as the game builds them from the generated content: every kind comes up
// inactive with its sprite sheet, plays when activated in one draw call of its own, and costs nothing off.
#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "game/photo/background_effects.h"
#include "tests/game/game_fixture.h"

namespace game {
namespace {

// Builds the background effects on a bare canvas and checks what they draw and where their
// particles appear. The stage is a fixed 1920 x 1080 rectangle, and each effect is built under it
// and switched on by activating its object. Cost is measured as the draw calls of one freshly
// rendered frame, compared with a count taken while every effect is off.
class BackgroundEffects : public testing::GameTest {
protected:
    eng::Transform* MakeStage() {
        eng::GameObject* canvas = eng::GameObject::CreateUI("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::CanvasScaler>();
        eng::GameObject* stage = eng::GameObject::CreateUI("Stage", canvas->transform());
        stage->rectTransform()->SetSizeDelta({1920, 1080});
        return stage->transform();
    }
    int DrawCalls() {
        // The statistics describe the last rendered frame, so one must run after a change of
        // active state before they are read.
        Frames(1);
        return eng::RenderSystem::lastFrameStats().drawCalls;
    }
};

TEST_F(BackgroundEffects, EveryKindPlaysInOneDrawAndCostsNothingOff) {
    eng::Transform* stage = MakeStage();
    std::vector<eng::GameObject*> effects;
    for (BackgroundEffectEnum kind : AllBackgroundEffects())
        effects.push_back(BuildBackgroundEffect(stage, kind));
    ASSERT_EQ(effects.size(), 11u);
    // The baseline is taken with all eleven effects built but inactive. Each is switched off again
    // before the next, so the same number serves for the whole loop.
    const int none = DrawCalls();

    for (eng::GameObject* effect : effects) {
        SCOPED_TRACE(effect->name);
        ASSERT_FALSE(effect->activeSelf());
        auto* system = effect->GetComponent<eng::ParticleSystem>();
        ASSERT_TRUE(system);
        ASSERT_TRUE(system->sheet().texture) << "sprite sheet missing from the content";
        ASSERT_FALSE(system->emitters().empty());
        // The summed capacity is compared again after 150 frames: playing must not make the
        // emitters grow their particle storage.
        int capacity = 0;
        for (const eng::ParticleEmitter& e : system->emitters())
            capacity += e.capacity();

        effect->SetActive(true);
        Frames(150); // past every effect's first burst and first rocket
        EXPECT_GT(system->aliveCount(), 0);
        EXPECT_EQ(DrawCalls(), none + 1);
        int capacityAfter = 0;
        for (const eng::ParticleEmitter& e : system->emitters())
            capacityAfter += e.capacity();
        EXPECT_EQ(capacityAfter, capacity);

        effect->SetActive(false);
        // Checked before another frame runs, so deactivating must clear the particles at once.
        EXPECT_EQ(system->aliveCount(), 0);
        EXPECT_EQ(DrawCalls(), none);
    }
    // A kind without an effect gives null, so callers must check the result before using it.
    EXPECT_EQ(BuildBackgroundEffect(stage, BackgroundEffectEnum::None), nullptr);
    EXPECT_EQ(BuildBackgroundEffect(stage, BackgroundEffectEnum(0)), nullptr);
}

TEST_F(BackgroundEffects, FillTheStageTheyAreGiven) {
    eng::Transform* stage = MakeStage();
    eng::GameObject* snow = BuildBackgroundEffect(stage, BackgroundEffectEnum::Snow);
    EXPECT_EQ(snow->name, "Effect_Snow");
    EXPECT_EQ(snow->rectTransform()->size(), (eng::Vec2{1920, 1080}));
    // Stretched over a wider stage, the flakes start across all of it.
    snow->rectTransform()->StretchToParent();
    // The stage is widened before the effect is activated, so the first flakes already start from
    // the new width.
    stage->rectTransform()->SetSizeDelta({2520, 1080});
    snow->SetActive(true);
    Frames(2);
    // Both bounds start at 0, so an emitter without particles fails the two checks below.
    float left = 0, right = 0;
    for (const eng::Particle& p : snow->GetComponent<eng::ParticleSystem>()->emitter(0).particles())
        left = std::min(left, p.position.x), right = std::max(right, p.position.x);
    // Positions are measured from the centre: a 2520 wide stage reaches 1260 to each side, the
    // former 1920 only 960. Flakes beyond 1100 on both sides therefore show that the new width is
    // used.
    EXPECT_LT(left, -1100);
    EXPECT_GT(right, 1100);
}

} // namespace
} // namespace game
