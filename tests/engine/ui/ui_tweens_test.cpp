// UI tweens run through the player loop and change what is drawn; they die with their graphic.
#include "engine/ui/ui_tweens.h"

#include "engine/scene/player_loop.h"
#include "engine/tween/tween_manager.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng {
namespace {

using testing::Near;
using testing::UiTest;

class UiTweensTest : public UiTest {
protected:
    void TearDown() override {
        TweenManager::KillAll(false);
        UiTest::TearDown();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            PlayerLoop::Step(1.0 / 60);
    }
};

TEST_F(UiTweensTest, ColourAlphaFillAndGroupAlphaReachTheirEnds) {
    Canvas* canvas = MakeCanvas();
    GameObject* go = MakeUI("Bar", canvas, {0, 0}, {200, 100});
    auto* bar = go->AddComponent<UIImage>();
    bar->SetType(UIImage::Type::Filled);
    bar->SetFillMethod(UIImage::FillMethod::Horizontal);
    bar->SetFillAmount(0);
    auto* group = go->AddComponent<CanvasGroup>();

    TweenFillAmount(bar, 1.0f, 0.5f).SetEase(Ease::Linear);
    TweenColor(bar, Color::Red(), 0.5f);
    Frames(15); // half way
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.02f);
    Image shot = Render(1920, 1080);
    EXPECT_GT(shot.GetPixel32(960 - 50, 540).r, 200);
    EXPECT_TRUE(Near(shot.GetPixel32(960 + 50, 540), {0, 0, 0, 255}));
    Frames(15);
    EXPECT_EQ(bar->fillAmount(), 1.0f);
    EXPECT_EQ(bar->color(), Color::Red());

    TweenAlpha(bar, 0.0f, 0.5f);
    TweenGroupAlpha(group, 0.5f, 0.5f);
    Frames(30);
    EXPECT_EQ(bar->color(), Color(1, 0, 0, 0));
    EXPECT_EQ(group->alpha(), 0.5f);

    // A tween of a destroyed graphic stops without touching it.
    TweenAlpha(bar, 1.0f, 1.0f);
    DestroyImmediate(go);
    Frames(2);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

} // namespace
} // namespace eng
