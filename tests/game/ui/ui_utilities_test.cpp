// The small UI components: the iris layer, the texture rescaler, the wide-screen adapters, the pooled
// effects and the first-visit hand of the choose-model button.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/platform/preference_store.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/object_pool.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/ui/anim_button.h"
#include "game/ui/auto_despawn_particle.h"
#include "game/ui/auto_position_and_scale_tool.h"
#include "game/ui/auto_position_depend_on_child_count.h"
#include "game/ui/curved_text2.h"
#include "game/ui/loading_layer.h"
#include "game/ui/my_button.h"
#include "game/ui/my_texture_scale.h"
#include "game/ui/ui_button_quill.h"
#include "tools_fixture.h"

namespace game {
namespace {

using eng::Vec2;
using eng::Vec3;

// Checks small UI components by building them on the shared canvas and watching what they do to
// positions, sizes, click counts and pools. Fields are filled in right after AddComponent and
// before the next frame, so a component has its settings when that frame runs. Time moves only
// through Frames and the pointer helpers, at 1/60 s a frame. A Tap uses two frames, one for the
// press and one for the release, and these count towards the waits around it. Pure calculations
// such as MaxSizeFor, Adapt and Bend are called directly with chosen numbers, without a matching
// screen.
class UIUtilitiesTest : public testing::ToolsTest {};

TEST_F(UIUtilitiesTest, IrisClosesAndOpensInHalfASecondAndBlocksPressesMeanwhile) {
    int clicks = 0;
    eng::Button* button = Box("Under", {0, 0}, {200, 200})->AddComponent<eng::Button>();
    button->onClick.Subscribe([&] { ++clicks; });
    LoadingLayer* iris = LoadingLayer::Create(canvas->transform());
    int closed = 0, opened = 0;
    iris->OnFinishClosing.Subscribe([&] { ++closed; });
    iris->OnFinishOpenning.Subscribe([&] { ++opened; });
    Frames(1);
    EXPECT_EQ(LoadingLayer::instance, iris);
    // The 1280 x 720 test screen gives a canvas 1920 x 1280 / 720 = 3413.33 wide, cut to 3413. The
    // diagonal is then about 3916, wide enough for the hole to uncover the corners.
    EXPECT_NEAR(iris->maxSize, std::sqrt(3413.0f * 3413.0f + 1920.0f * 1920.0f), 1e-2f);

    Tap(Screen({0, 0})); // open: the layer lets presses through
    EXPECT_EQ(clicks, 1);

    iris->StartLoadingLayer();
    // The hole is still almost full size in these two frames, yet the press must not reach the
    // button: blocking starts with the closing, not when the hole gets small. The same two frames
    // are part of the half second counted below.
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    Frames(27); // 29 frames of 1/60 s so far: not closed yet
    EXPECT_EQ(closed, 0);
    EXPECT_GT(iris->unmaskRectTrans->sizeDelta().x, 0);
    // Frame 30, so 0.5 s: the closed event must have come by now, with the flag cleared and the
    // hole at exactly zero.
    Frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(iris->isClosing);
    EXPECT_EQ(iris->unmaskRectTrans->sizeDelta(), Vec2(0, 0));
    Tap(Screen({0, 0})); // closed: the cover's edge pieces take the press
    EXPECT_EQ(clicks, 1);

    iris->StopLoadingLayer();
    Frames(28);
    EXPECT_EQ(opened, 0);
    // Together with the 28 frames above this is 30, the same half second as closing. The closed
    // count must stay at 1, since opening raises only its own event.
    Frames(2);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(iris->isOpenning);
    EXPECT_NEAR(iris->unmaskRectTrans->sizeDelta().x, iris->maxSize, 1e-3f);
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 2);
}

TEST(LoadingLayerSize, DiagonalOfA1920TallCanvasInWholeUnits) {
    struct Case {
        int width, height;
        float wide; // 1920 x W / H, rounded down
    };
    // 1024 x 768 gives a width of 2560 and so a diagonal of exactly 3200. The -1 marks the case
    // with no screen, where the expected size is 0 and the division by a zero height must not leak
    // into the result.
    const Case cases[] = {{1280, 720, 3413}, {1920, 1080, 3413}, {1024, 768, 2560}, {2340, 1080, 4160}, {0, 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        float expected = c.wide < 0 ? 0 : std::sqrt(c.wide * c.wide + 1920.0f * 1920.0f);
        EXPECT_FLOAT_EQ(LoadingLayer::MaxSizeFor(c.width, c.height), expected);
    }
}

TEST_F(UIUtilitiesTest, TextureScaleSamplesEvery198HundredthsColumnWhenHalvingAndAppliesToTheTexture) {
    // Red = 2 x column, green = 2 x row, so a sample at column f reads 2f.
    eng::Image image(100, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            image.SetPixel32(x, y, {uint8_t(2 * x), uint8_t(2 * y), 0, 255});
    eng::Image unused(4, 4);
    // The scaling works in place: the returned reference is the first image itself, now 50 x 50,
    // while the second argument keeps its size.
    eng::Image& result = MyTextureScale::ScaleTexture(image, unused, 50, 50);
    EXPECT_EQ(&result, &image);
    ASSERT_EQ(image.width(), 50);
    ASSERT_EQ(image.height(), 50);
    for (int x : {0, 1, 2, 25, 49}) {
        SCOPED_TRACE(x);
        // The step is (100 - 1) / 50 = 1.98 source columns. Result column 25 reads position 49.5,
        // between two pixels, so red is about 99; column 49 reads 97.02, about 194. The 0.51
        // tolerance leaves room for turning the blend into a whole byte.
        const float column = x * 99.0f / 50.0f; // 0, 1.98, 3.96, ...: never past column 99
        EXPECT_NEAR(image.GetPixel32(x, 0).r, 2 * column, 0.51f);
        EXPECT_NEAR(image.GetPixel32(0, x).g, 2 * column, 0.51f);
    }
    EXPECT_EQ(unused.width(), 4);

    auto texture = eng::Texture::Create(8, 8);
    ASSERT_TRUE(texture);
    MyTextureScale::Scale(image, 20, 10, texture.get());
    EXPECT_EQ(texture->width(), 20);
    EXPECT_EQ(texture->height(), 10);

    MyTextureScale::Scale(image, 0, 10, texture.get()); // refused: nothing changes
    EXPECT_EQ(image.width(), 20);
    EXPECT_EQ(texture->width(), 20);
}

// The formula alone would enlarge things on narrow screens: 4:3 would give a scale of 768 x 16/9 /
// 1024 = 1.33. The 4:3 case therefore needs a real cut-off at 16:9. The two switches act
// separately, and the offset term is added even when the position is fixed: 100 + 5.56 = 105.56.
TEST_F(UIUtilitiesTest, WideScreenAdapterChangesNothingUpTo16By9) {
    struct Case {
        const char* name;
        int width, height;
        bool position, scale;
        Vec2 anchored;
        float scaleXY;
    };
    // Start: anchored (30, 100), scale 1, offset 50. On 2000 x 1000: y = 1000 x (100 x 16/9) / 2000 = 88.89,
    // then + 50 x (1 - 1000 x 1.7777778 / 2000) = 5.56; scale 1000 x 16/9 / 2000 = 0.889.
    const Case cases[] = {
        {"16:9", 1920, 1080, true, true, {30, 100}, 1},
        {"4:3", 1024, 768, true, true, {30, 100}, 1},
        {"2:1", 2000, 1000, true, true, {30, 88.888889f + 5.5555556f}, 0.8888889f},
        {"2:1 fixed place", 2000, 1000, false, true, {30, 105.555556f}, 0.8888889f},
        {"2:1 fixed size", 2000, 1000, true, false, {30, 94.444444f}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject* go = Box("Bar", {30, 100}, {100, 100});
        auto* tool = go->AddComponent<AutoPositionAndScaleTool>();
        tool->CanBeAutoPosition = c.position;
        tool->CanBeScale = c.scale;
        tool->autoPositionOffset = 50;
        tool->Adapt(c.width, c.height);
        EXPECT_NEAR(go->rectTransform()->anchoredPosition().x, c.anchored.x, 1e-3f);
        EXPECT_NEAR(go->rectTransform()->anchoredPosition().y, c.anchored.y, 1e-3f);
        EXPECT_NEAR(go->transform()->localScale().x, c.scaleXY, 1e-5f);
        EXPECT_NEAR(go->transform()->localScale().y, c.scaleXY, 1e-5f);
        // Adapt works from the current position, so every case needs a new object starting at (30,
        // 100).
        eng::DestroyImmediate(go);
    }
}

TEST_F(UIUtilitiesTest, RowMovesToThePlaceForItsChildCount) {
    eng::GameObject* row = Box("Row", {5, 5}, {600, 100});
    for (int i = 0; i < 3; ++i)
        Box("Cell", {0, 0}, {100, 100}, row->transform());
    auto* place = row->AddComponent<AutoPositionDependOnChildCount>();
    // Three cells pick the entry for 3. The entry for 2 is there to show that the match is exact
    // rather than the first or nearest one.
    place->positionDict = {{2, {-50, 0}}, {3, {-100, 20}}};
    eng::GameObject* other = Box("Other", {5, 5}, {600, 100});
    other->AddComponent<AutoPositionDependOnChildCount>()->positionDict = {{2, {-50, 0}}};
    Frames(1);
    EXPECT_EQ(row->rectTransform()->anchoredPosition(), Vec2(-100, 20));
    EXPECT_EQ(other->rectTransform()->anchoredPosition(), Vec2(5, 5)); // no entry for 0 children
}

TEST_F(UIUtilitiesTest, PooledEffectReturnsToItsPoolEachTimeItPlays) {
    auto pool = std::make_shared<eng::ObjectPool>();
    std::weak_ptr<eng::ObjectPool> weak = pool;
    // The factory lives inside the pool, so capturing the shared pointer would make the pool own
    // itself. With a weak one, the reset further down really ends the pool.
    pool->SetFactory([weak](eng::Transform* parent) {
        eng::GameObject* go = eng::GameObject::Create("Sparkle", parent);
        go->AddComponent<AutoDespawnParticle>()->pool = weak;
        return go;
    });
    eng::GameObject* fx = pool->Spawn({1, 2, 0});
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->GetComponent<AutoDespawnParticle>()->despawnTime, 3.0f);
    // 170 frames are 2.83 s, just short of the 3 s; the next 15 bring it to 3.08 s.
    Frames(170);
    EXPECT_TRUE(fx->activeSelf());
    Frames(15); // past 3 s
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(pool->AvailableCount(), 1u);

    // Spawned again: the same object, with a fresh 3 s.
    EXPECT_EQ(pool->Spawn({0, 0, 0}), fx);
    EXPECT_EQ(pool->AvailableCount(), 0u);
    Frames(170);
    EXPECT_TRUE(fx->activeSelf());
    Frames(15);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(pool->AvailableCount(), 1u);

    // Without its pool it still goes away.
    eng::GameObject* orphan = pool->Spawn({0, 0, 0});
    // The effect is out of the pool at this moment, so when its time ends the weak pointer leads
    // nowhere and it has to switch itself off.
    pool.reset();
    Frames(185);
    EXPECT_FALSE(orphan->activeSelf());
}

TEST_F(UIUtilitiesTest, ChooseModelButtonShowsItsHandOnceThenWiggles) {
    auto makeButton = [&] {
        eng::GameObject* go = Box("NextModel", {200, 0}, {160, 160});
        auto* button = go->AddComponent<eng::Button>();
        eng::GameObject* hand = Box("Hand", {0, 0}, {100, 100});
        // Hidden beforehand, so an active hand later proves that MyButton showed it. It sits at
        // the canvas centre, clear of the button that is tapped at x = 200.
        hand->SetActive(false);
        auto* my = go->AddComponent<MyButton>();
        my->btn = button;
        my->objHand = hand;
        return my;
    };
    // First visit: the hand shows, the key is used up, the button stays put.
    MyButton* first = makeButton();
    Frames(30);
    EXPECT_TRUE(first->objHand->activeSelf());
    // The default of 1 makes a missing key fail the check: the 0 must really have been stored. The
    // second button below depends on that stored value, so the two visits cannot change places.
    EXPECT_EQ(eng::Prefs::GetInt(MyButton::kHandKey, 1), 0);
    EXPECT_EQ(first->btn->rectTransform()->anchoredPosition().x, 200);
    Tap(Screen({200, 0}));
    EXPECT_FALSE(first->objHand->activeSelf());

    // Later: no hand; the button slides towards x = -80 and back, endlessly.
    MyButton* later = makeButton();
    later->btn->SetInteractable(false);
    Frames(10);
    EXPECT_EQ(later->btn->rectTransform()->anchoredPosition().x, 200); // waits until usable
    later->btn->SetInteractable(true);
    Frames(30);
    EXPECT_FALSE(later->objHand->activeSelf());
    EXPECT_LT(later->btn->rectTransform()->anchoredPosition().x, 200);
    // After 180 usable frames, 3 s, a tween must still be running, which a single slide there and
    // back could have finished.
    Frames(150);
    EXPECT_TRUE(eng::Tweens::IsTweening(later->btn->rectTransform()));
}

TEST_F(UIUtilitiesTest, QuillButtonIgnoresPressesWithinItsDoubleClickTime) {
    eng::GameObject* go = Box("Close", {0, 0}, {160, 160});
    go->AddComponent<eng::Button>();
    auto* button = go->AddComponent<UIButton_Quill>();
    button->UsePunchScale = true;
    button->scaleVector = {-0.2f, -0.2f, 0};
    int clicks = 0;
    // Counts the component's own event, the one filtered by the double-click time, not the onClick
    // of the eng::Button beside it.
    button->onClickEvent.Subscribe([&] { ++clicks; });
    Frames(1);
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(eng::Tweens::IsTweening(go->transform())); // the punch
    Frames(30);
    Tap(Screen({0, 0})); // about half a second later: ignored
    EXPECT_EQ(clicks, 1);
    // This press comes 69 frames, 1.15 s, after the accepted one and counts, while the one after
    // 32 frames did not. The wait must lie between the two.
    Frames(35);
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 2);
    button->SetInteractable(false);
    // Waits longer than the gap that was enough before, so only the disabled state can explain the
    // missing click.
    Frames(70);
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 2);
}

TEST_F(UIUtilitiesTest, AnimatedButtonWaitsUntilUsableThenAnimatesForever) {
    eng::GameObject* go = Box("Next", {0, 0}, {160, 160});
    auto* button = go->AddComponent<eng::Button>();
    button->SetInteractable(false);
    auto* anim = go->AddComponent<AnimButton>();
    anim->isScale = true;
    anim->repeatScale = 2;
    anim->loopTypeScale = eng::LoopType::Yoyo;
    Frames(40);
    EXPECT_EQ(go->transform()->localScale().x, 1.0f);
    button->SetInteractable(true);
    Frames(31);
    EXPECT_GT(go->transform()->localScale().x, 1.1f); // grown half-way through its first cycle
    Frames(240);                                      // cycles of 1 s, restarted every 2 s
    EXPECT_TRUE(eng::Tweens::IsTweening(go->transform()));
    const float s = go->transform()->localScale().x;
    // Four more seconds cover two restarts. Staying between 1 and 1.2 shows that a restart does
    // not build on the scale left by the cycle before.
    EXPECT_GE(s, 1.0f);
    EXPECT_LE(s, 1.2f + 1e-5f);
}

TEST_F(UIUtilitiesTest, CurvedTextBendsTheGraphicsVertices) {
    eng::GameObject* go = Box("Title", {0, 0}, {600, 100});
    auto* graphic = go->GetComponent<eng::UIImage>();
    // A copy on purpose: a reference could change along with the mesh once the bending component
    // is added.
    const std::vector<eng::UIVertex> flat = graphic->GetMesh().vertices;
    go->AddComponent<CurvedText2>();
    const std::vector<eng::UIVertex>& bent = graphic->GetMesh().vertices;
    ASSERT_EQ(bent.size(), flat.size());
    // With no vertices the loop below would check nothing and still pass.
    ASSERT_FALSE(flat.empty());
    for (size_t i = 0; i < flat.size(); ++i) {
        const Vec2 want = CurvedText2::Bend(flat[i].position);
        EXPECT_NEAR(bent[i].position.x, want.x, 1e-3f);
        EXPECT_NEAR(bent[i].position.y, want.y, 1e-3f);
    }
    // The middle stays, the ends rise: (300, -50) goes to (350 sin 1, -50 + 350 (1 - cos 1)).
    EXPECT_EQ(CurvedText2::Bend({0, 20}), Vec2(0, 20));
    EXPECT_NEAR(CurvedText2::Bend({300, -50}).x, 350 * std::sin(1.0f), 1e-3f);
    // In numbers, the corner (300, -50) ends near (294.5, 110.9): pulled inwards by about 5 and
    // lifted by about 161.
    EXPECT_NEAR(CurvedText2::Bend({300, -50}).y, -50 + 350 * (1 - std::cos(1.0f)), 1e-3f);
}

} // namespace
} // namespace game
