// The sewing scene on a real headless engine: the cloth follows only a pull against the stretch, at its own
// speed; a press on the item table does not start a pull; pulling to the end snaps every corner, lights
// every dot and shows the confetti; the machine runs while pulling; needles and clews change the machine.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/testing/object_probe.h"
#include "engine/ui/ui_image.h"
#include "game/register_game.h"
#include "game/workshop/sewing_machine_script.h"
#include "game/workshop/sewing_scene_script.h"
#include "tests/game/registered_game_fixture.h"

namespace game {
namespace {

class SewingSceneTest : public testing::RegisteredGameTest {
protected:
    void SetUp() override {
        RegisteredGameTest::SetUp();
        LoadScene(SewingMachineSceneScript::kSceneName);
        scene = eng::FindObjectOfType<SewingMachineSceneScript>();
        ASSERT_TRUE(scene && scene->base);
        base = scene->base.get();
    }
    eng::Vec2 Cloth() const { return base->rectTransform()->anchoredPosition(); }
    /// A finger pressed at `from` moving `step` pixels each frame for `frames` frames, then lifted.
    void Pull(eng::Vec2 from, eng::Vec2 step, int frames) {
        eng::Input::InjectPointer(eng::PointerAction::Down, from);
        engine->Step();
        eng::Vec2 at = from;
        for (int i = 0; i < frames; ++i) {
            at += step;
            eng::Input::InjectPointer(eng::PointerAction::Move, at);
            engine->Step();
        }
        eng::Input::InjectPointer(eng::PointerAction::Up, at);
        engine->Step();
    }
    /// Pulls against the current stretch until the seam is done (or the frames run out).
    bool SewToTheEnd(int maxPulls) {
        for (int i = 0; i < maxPulls && !base->seamDone(); ++i)
            Pull({760, 420}, -base->currentDirectionVector * 6, 30);
        return base->seamDone();
    }

    SewingMachineSceneScript* scene = nullptr;
    SewingMachineScript* base = nullptr;
};

TEST_F(SewingSceneTest, OnlyAPullAgainstTheStretchMovesTheClothAtItsOwnSpeed) {
    const eng::Vec2 start = Cloth();
    EXPECT_EQ(start, base->ClothPositionFor(0)) << "corner 0 lies under the needle";
    const eng::Vec2 d = base->currentDirectionVector;
    Pull({760, 420}, d * 6, 30);
    EXPECT_EQ(Cloth(), start) << "along the stretch";
    Pull({760, 420}, {0, 0}, 30);
    EXPECT_EQ(Cloth(), start) << "a resting finger";

    // Starting high on the right, so neither pull reaches the item table or the screen's lowest quarter.
    Pull({800, 560}, -d * 2, 30);
    const float slow = eng::Vec2::Distance(Cloth(), start);
    const eng::Vec2 mid = Cloth();
    Pull({800, 560}, -d * 6, 30);
    const float fast = eng::Vec2::Distance(Cloth(), mid);
    EXPECT_GT(slow, 0);
    EXPECT_NEAR(slow, fast, 0.5f) << "the finger's speed does not count";
    EXPECT_NEAR(slow, base->dragSpeed * 30 / 60, 0.5f) << "every frame of the pull moves it";
}

TEST_F(SewingSceneTest, APressOnTheItemTableDoesNotPull) {
    const eng::Vec2 start = Cloth();
    // The table's middle (bottom-left of the screen) and a point below the table's quarter-height limit.
    Pull({140, 250}, -base->currentDirectionVector * 6, 30);
    Pull({700, 120}, -base->currentDirectionVector * 6, 20);
    EXPECT_EQ(Cloth(), start);
}

TEST_F(SewingSceneTest, SewingToTheEndLightsEveryDotAndCelebrates) {
    eng::SkeletonGraphic* machine = scene->sewingMachineAnim.get();
    ASSERT_TRUE(machine && machine->valid());
    eng::Input::InjectPointer(eng::PointerAction::Down, {760, 420});
    engine->Step();
    eng::Input::InjectPointer(eng::PointerAction::Move, eng::Vec2{760, 420} - base->currentDirectionVector * 6);
    engine->Step();
    ASSERT_TRUE(machine->state()->GetCurrent(0));
    EXPECT_EQ(machine->state()->GetCurrent(0)->animation()->name, "loop");
    EXPECT_EQ(machine->state()->GetCurrent(0)->timeScale, 1);
    eng::Input::InjectPointer(eng::PointerAction::Up, {700, 420});
    engine->Step();
    EXPECT_EQ(machine->state()->GetCurrent(0)->timeScale, 0) << "paused on release";

    ASSERT_TRUE(SewToTheEnd(200));
    EXPECT_EQ(base->currentStepIndex(), int(base->sewingStepList.size()) - 1);
    EXPECT_EQ(base->guidePointIndex(), int(base->sewingGuidePointList.size()) - 1);
    EXPECT_EQ(Cloth(), base->ClothPositionFor(base->currentStepIndex())) << "snapped on the last corner";
    for (const auto& dot : base->sewingGuidePointList)
        EXPECT_EQ(dot->color(), SewingMachineScript::kDotLit);
    EXPECT_TRUE(scene->effectConfetti->activeInHierarchy());
    EXPECT_FALSE(scene->hand_tutorial->gameObject()->activeInHierarchy());
}

TEST_F(SewingSceneTest, NeedlesAndClewsChangeTheMachine) {
    eng::SkeletonGraphic* machine = scene->sewingMachineAnim.get();
    ASSERT_TRUE(machine && machine->valid());
    scene->SelectClew(2);
    const eng::Color thread = scene->list_color[2];
    EXPECT_EQ(machine->skeleton()->FindSlot("chi1")->color, thread);
    EXPECT_EQ(machine->skeleton()->FindSlot("chi2")->color, thread);
    EXPECT_EQ(base->guidePointFinishColor, thread);
    for (int i = 0; i < 6; ++i) {
        scene->SelectNeedle(i);
        ASSERT_TRUE(machine->skeleton()->skin());
        EXPECT_EQ(machine->skeleton()->skin()->name, std::to_string(i + 1));
        EXPECT_EQ(machine->state()->GetCurrent(0)->animation()->name, "idle2");
    }
}

} // namespace
} // namespace game
