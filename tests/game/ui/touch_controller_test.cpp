// The workshop's touch tracker: world positions, blocking areas, the trail and the pause while the confirm
// popup shows.
#include "game/ui/touch_controller.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/button.h"
#include "game/ui/popups/confirm_popup_game_manager.h"
#include "game/ui/popups/popup_builders.h"
#include "tools_fixture.h"

namespace game {
namespace {

using eng::Vec2;

TEST(TouchControllerConversion, ScreenPointsToWorldUnits) {
    struct Case {
        Vec2 pointer;
        float width, height;
        Vec2 world;
    };
    const Case cases[] = {
        {{640, 360}, 1280, 720, {0, 0}},                    // centre
        {{0, 0}, 1280, 720, {-80.0f / 9.0f, -5}},           // bottom-left of a 16:9 screen
        {{1280, 720}, 1280, 720, {80.0f / 9.0f, 5}},        // top-right
        {{0, 1080}, 1920, 1080, {-80.0f / 9.0f, 5}},        // the same shape, more pixels
        {{300, 400}, 1024, 768, {-2.7604167f, 0.2083333f}}, // 4:3
        {{720, 0}, 720, 1280, {2.8125f, -5}},               // portrait
        {{10, 10}, 0, 0, {0, 0}},                           // no screen: nothing sensible, no division by zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pointer.x << "," << c.pointer.y << " on " << c.width << "x" << c.height);
        Vec2 w = TouchController::ScreenToWorld(c.pointer, c.width, c.height);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
    }
}

class TouchControllerTest : public testing::ToolsTest {
protected:
    TouchController* touch = nullptr;
    eng::LineRenderer* trail = nullptr;
    int starts = 0, stops = 0;

    void SetUp() override {
        ToolsTest::SetUp();
        eng::GameObject* go = eng::GameObject::Create("TouchController");
        trail = eng::GameObject::Create("Trail")->AddComponent<eng::LineRenderer>();
        touch = go->AddComponent<TouchController>();
        touch->drawLineRenderer = trail;
        touch->StartTouching.Subscribe([this] { ++starts; });
        touch->StopTouching.Subscribe([this] { ++stops; });
        Frames(1);
    }
    /// A press at `from`, moves along to `to` over `steps` frames, and a release there.
    void Stroke(Vec2 from, Vec2 to, int steps) {
        Down(from);
        for (int i = 1; i <= steps; ++i)
            Move(Vec2::LerpUnclamped(from, to, float(i) / float(steps)));
        Up(to);
    }
};

TEST_F(TouchControllerTest, FollowsTheFingerInWorldUnits) {
    EXPECT_EQ(TouchController::instance, touch);
    EXPECT_EQ(touch->screenWidth, 1280);
    EXPECT_EQ(touch->screenHeight, 720);

    Down({640, 360});
    EXPECT_TRUE(touch->isTouching);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(touch->currentTouchPos, Vec2(0, 0));
    EXPECT_EQ(touch->deltaVector, Vec2(0, 0));

    Move({712, 432}); // 72 px = 1 world unit each way
    EXPECT_NEAR(touch->currentPosX, 1.0f, 1e-5f);
    EXPECT_NEAR(touch->currentPosY, 1.0f, 1e-5f);
    EXPECT_EQ(touch->intialTouchPos, Vec2(0, 0));
    EXPECT_NEAR(touch->deltaVector.x, 1.0f, 1e-5f);

    Move({712, 432}); // held still: no movement, the previous position moves up
    EXPECT_NEAR(touch->intialTouchPos.x, 1.0f, 1e-5f);
    EXPECT_NEAR(touch->deltaVector.x, 0.0f, 1e-5f);

    Up({712, 432});
    EXPECT_FALSE(touch->isTouching);
    EXPECT_EQ(stops, 1);
    Frames(3);
    EXPECT_EQ(stops, 1);
}

TEST_F(TouchControllerTest, TouchesStartingInABlockingAreaAreIgnored) {
    // A world box right of centre (scaled twice along x) and a tool bar along the bottom of the canvas.
    eng::GameObject* boxObject = eng::GameObject::Create("Machine");
    boxObject->transform()->SetPosition({4, 0, 0});
    boxObject->transform()->SetLocalScale({2, 1, 1});
    auto* box = boxObject->AddComponent<eng::BoxCollider2D>();
    box->size = {1, 2};
    touch->listBlockBoxCollider.push_back(box);
    eng::GameObject* bar = Box("ToolBar", {0, 0}, {1920, 180});
    bar->rectTransform()->SetAnchors({0.5f, 0}, {0.5f, 0});
    bar->rectTransform()->SetPivot({0.5f, 0});
    touch->listBlockTransform.push_back(bar->rectTransform());
    Frames(1);

    struct Case {
        const char* name;
        Vec2 pointer;
        bool blocked;
    };
    const Case cases[] = {
        {"work area", {640, 360}, false},
        {"inside the box", {640 + 4 * 72, 360}, true},
        {"on the box's scaled edge", {640 + 5 * 72, 360 + 72}, true},
        {"just past the box's scaled edge", {640 + 5 * 72 + 2, 360}, false},
        {"on the tool bar", {100, 60}, true},
        {"on the bar's top edge (180 units = 120 px)", {100, 120}, true},
        {"just above the bar", {100, 123}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(touch->IsBlocked(c.pointer), c.blocked);
        starts = stops = 0;
        Stroke(c.pointer, {640, 500}, 3); // the finger moves on to the free work area
        EXPECT_EQ(starts, c.blocked ? 0 : 1);
        EXPECT_EQ(stops, c.blocked ? 0 : 1);
        EXPECT_FALSE(touch->isTouching);
    }

    // A hidden tool bar is not on the screen, so it blocks nothing.
    bar->SetActive(false);
    EXPECT_FALSE(touch->IsBlocked({100, 60}));
}

TEST_F(TouchControllerTest, TrailKeepsTheLastTenPointsOfChalkAndScissors) {
    struct Case {
        ToolEnum tool;
        SceneType scene;
        int moves;
        int points;      // in touchPosList at the release
        int lineAfterUp; // points the trail line shows after the release
    };
    const Case cases[] = {
        {ToolEnum::Tool_Chalk, SceneType::DRAW_N_CUT_SCENE, 4, 5, 0},
        {ToolEnum::Tool_Chalk, SceneType::DRAW_N_CUT_SCENE, 9, 10, 0},
        {ToolEnum::Tool_Scissors, SceneType::DRAW_N_CUT_SCENE, 25, 10, 0},
        {ToolEnum::Tool_Scissors, SceneType::SEWING_SCENE, 25, 10, 10},    // only the cutting scene clears it
        {ToolEnum::Tool_SewingMachine, SceneType::SEWING_SCENE, 25, 1, 0}, // other tools draw no trail
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << ToolEnumName(c.tool) << " x" << c.moves);
        State().CurrentPickedTool = c.tool;
        GameDataState::currentScene = c.scene;
        trail->SetPositionCount(0);
        Down({100, 100});
        for (int i = 1; i <= c.moves; ++i) {
            Move({100.0f + 10 * i, 100});
            ASSERT_LE(int(touch->touchPosList.size()), TouchController::kMaxTrailPoints);
        }
        EXPECT_EQ(int(touch->touchPosList.size()), c.points);
        if (c.points > 1) {
            // Oldest first, ending at the finger.
            EXPECT_NEAR(touch->touchPosList.back().x, touch->currentPosX, 1e-5f);
            EXPECT_NEAR(touch->touchPosList.front().x, touch->touchPosList.back().x - (c.points - 1) * 10 / 72.0f,
                        1e-4f);
            EXPECT_EQ(trail->positionCount(), c.points);
        }
        Up({100.0f + 10 * c.moves, 100});
        EXPECT_EQ(trail->positionCount(), c.lineAfterUp);
    }
}

TEST_F(TouchControllerTest, PausedWhileBlockedByOtherTouch) {
    eng::GameObject* hand = eng::GameObject::Create("HairHand");
    touch->onHairHand = hand;

    touch->IsBlockedByOtherTouch = true;
    Stroke({640, 360}, {700, 400}, 3);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(hand->activeSelf());

    // A touch under way when the pause begins ends when the finger lifts after the pause.
    touch->IsBlockedByOtherTouch = false;
    Down({640, 360});
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(hand->activeSelf());
    touch->IsBlockedByOtherTouch = true;
    Move({700, 360});
    EXPECT_EQ(touch->currentTouchPos, Vec2(0, 0));
    Up({700, 360});
    EXPECT_EQ(stops, 0);
    touch->IsBlockedByOtherTouch = false;
    Frames(1);
    EXPECT_FALSE(touch->isTouching);
    EXPECT_EQ(stops, 1);

    Stroke({640, 360}, {700, 400}, 3);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(stops, 2);
}

TEST_F(TouchControllerTest, ConfirmPopupPausesTouchesUntilAnswered) {
    ConfirmPopupGameManager* popup = BuildConfirmPopup(canvas->transform());
    ASSERT_TRUE(popup);
    for (const char* answer : {"DeclineButton", "ConfirmButton"}) {
        SCOPED_TRACE(answer);
        starts = stops = 0;
        popup->SetError("", "Start over?");
        Frames(20); // grown in
        EXPECT_TRUE(touch->IsBlockedByOtherTouch);
        Stroke({200, 600}, {300, 650}, 3);
        EXPECT_EQ(starts, 0);

        // The player taps the answer on screen (the tap itself starts no stroke either).
        eng::GameObject* button = eng::GameObject::Find(answer);
        ASSERT_TRUE(button);
        Tap(button->transform()->position().xy());
        EXPECT_FALSE(popup->gameObject()->activeSelf());
        EXPECT_FALSE(touch->IsBlockedByOtherTouch);
        EXPECT_EQ(starts, 0);

        Stroke({200, 600}, {300, 650}, 3);
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(stops, 1);
    }
}

} // namespace
} // namespace game
