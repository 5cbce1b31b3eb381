// Ironing: the arithmetic of the creases and the bar, then the scene on a real headless engine after the
// start scene (so the game state and its tool exist): the spray brings in the iron, only time with the
// finger inside the garment's rectangle counts (its corners too), lifting keeps what was done, and the end
// shows the finish.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/testing/object_probe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_data_state.h"
#include "game/register_game.h"
#include "game/workshop/iron_scene_script.h"
#include "game/workshop/iron_script.h"
#include "tests/game/registered_game_fixture.h"

namespace game {
namespace {

TEST(IronProgress, FiveSecondsAtATenthEndTheCreasesAndFillTheBarTogether) {
    IronProgress iron;
    int frames = 0;
    bool ended = false;
    while (!ended && frames < 1000) {
        ended = iron.Iron(1.0f / 60);
        ++frames;
        if (!ended) EXPECT_NEAR(iron.progress, 1 - iron.alpha / IronProgress::kStartAlpha, 1e-4);
    }
    EXPECT_NEAR(frames, 300, 1);
    EXPECT_EQ(iron.alpha, 0);
    EXPECT_EQ(iron.progress, 1);
    EXPECT_FALSE(iron.Iron(1)) << "ends once";
}

TEST(IronProgress, TheRectangleIsTheTest) {
    const eng::Vec2 centre{-100, 20}, size{400, 600};
    EXPECT_TRUE(IronProgress::Inside({-100, 20}, centre, size));
    EXPECT_TRUE(IronProgress::Inside({-299, 319}, centre, size)) << "a corner";
    EXPECT_FALSE(IronProgress::Inside({-301, 20}, centre, size));
    EXPECT_FALSE(IronProgress::Inside({-100, 321}, centre, size));
}

class IronSceneTest : public testing::RegisteredGameTest {
protected:
    void SetUp() override {
        RegisteredGameTest::SetUp();
        LoadScene("LoadingScene");
        LoadScene(IronSceneScript::kSceneName);
        scene = eng::FindObjectOfType<IronSceneScript>();
        ASSERT_TRUE(scene && scene->iron);
        iron = scene->iron.get();
    }
    void Spray() {
        Script("tap Spray\nwait 3.2\n");
        ASSERT_TRUE(scene->sprayed());
        ASSERT_EQ(GameDataState::instance->CurrentPickedTool, ToolEnum::Tool_IronMachine);
    }
    /// The screen pixel of a canvas point.
    eng::Vec2 Pixel(eng::Vec2 canvasPoint) const {
        return scene->maskImage->gameObject()->GetComponentInParent<eng::Canvas>()->rootCanvas()->CanvasToScreen(
            canvasPoint);
    }
    void Hold(eng::Vec2 pixel, int frames, bool lift = true) {
        eng::Input::InjectPointer(eng::PointerAction::Down, pixel);
        engine->Step();
        for (int i = 1; i < frames; ++i) {
            eng::Input::InjectPointer(eng::PointerAction::Move, pixel + eng::Vec2{float(i % 2) * 3, 0});
            engine->Step();
        }
        if (!lift) return;
        eng::Input::InjectPointer(eng::PointerAction::Up, pixel);
        engine->Step();
    }
    eng::Vec2 IronAt() const { return iron->ironMachine->gameObject()->rectTransform()->anchoredPosition(); }

    IronSceneScript* scene = nullptr;
    IronScript* iron = nullptr;
};

TEST_F(IronSceneTest, OnlyTimeInsideTheGarmentsRectangleIrons) {
    Hold(Pixel({0, 0}), 30);
    EXPECT_EQ(iron->progress().alpha, IronProgress::kStartAlpha) << "before the spray the iron is not the tool";
    Spray();
    const eng::RectTransform* mask = iron->maskRectTrans.get();
    const eng::Vec2 c = mask->anchoredPosition(), half = mask->size() * 0.5f;
    // Outside the rectangle (on the screen): the iron follows, nothing is ironed.
    Hold(Pixel(c + eng::Vec2{-half.x - 60, 0}), 60);
    EXPECT_EQ(iron->progress().alpha, IronProgress::kStartAlpha);
    EXPECT_LT(IronAt().x, c.x - half.x);
    EXPECT_EQ(iron->puffsMade(), 0);
    // A corner of the rectangle, outside the dress's shape: it counts. The finger rests 60 frames.
    Hold(Pixel(c + eng::Vec2{-half.x + 8, -half.y + 8}), 60);
    const float afterCorner = iron->progress().alpha;
    EXPECT_NEAR(afterCorner, IronProgress::kStartAlpha - 0.1f * 59 / 60, 0.01f);
    EXPECT_GT(iron->puffsMade(), 0);
    EXPECT_NEAR(iron->progressBar->value(), 1 - afterCorner / IronProgress::kStartAlpha, 1e-3);
    EXPECT_NEAR(iron->creasedImage->color().a, afterCorner, 1e-4);
    EXPECT_NEAR(scene->list_Steam[0]->color().a, afterCorner, 1e-4);
    // Lifted before the end: the iron stays where it was and its button stays hidden; pressing again goes on.
    const eng::Vec2 left = IronAt();
    EXPECT_EQ(iron->ironButton->anchoredPosition(), IronScript::kButtonAway);
    Frames(10);
    EXPECT_EQ(IronAt(), left);
    Hold(Pixel(c), 60);
    EXPECT_LT(iron->progress().alpha, afterCorner - 0.09f);
    EXPECT_FALSE(scene->effectWhenFinish->activeInHierarchy());
}

TEST_F(IronSceneTest, IroningToTheEndShowsTheFinish) {
    Spray();
    Hold(Pixel(iron->maskRectTrans->anchoredPosition()), 5 * 60 + 10);
    EXPECT_TRUE(iron->progress().done());
    EXPECT_EQ(iron->progressBar->value(), 1);
    EXPECT_EQ(IronAt(), IronUIScript::kAwayLeft);
    EXPECT_TRUE(scene->effectWhenFinish->activeInHierarchy());
    EXPECT_TRUE(scene->greyBackground->activeInHierarchy());
    EXPECT_EQ(eng::Prefs::GetInt(GameDataState::HasReachIronScene, 0), 1);
}

} // namespace
} // namespace game
