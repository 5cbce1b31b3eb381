// The scene's moving parts in the real scene: the needle's swing, the pen's path, dragging the gauge, and
// the layout the scene reads from the art.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/scene/rect_transform.h"
#include "game/workshop/balance.h"
#include "game/workshop/balance_pointer_script.h"
#include "game/workshop/measure_layout.h"
#include "game/workshop/pen_script.h"
#include "game/workshop/ruler.h"
#include "tests/game/workshop/measure_fixture.h"

namespace game::testing {
namespace {

using MeasurePartsTest = MeasureTest;

// Finds the scale only once the measuring scene is loaded; the callers use it unchecked, so
// EnterMeasure comes first.
Balance* Scale() {
    return eng::FindObjectOfType<Balance>();
}

// The needle goes past the target, back below it, past it again and then down onto it, which makes
// three turns. The last leg ends at the target without turning.
TEST_F(MeasurePartsTest, NeedleSwingsThreeTimesRoundItsTargetThenRestsOnIt) {
    StartRun();
    EnterMeasure();
    BalancePointerScript* needle = Scale()->pointer.get();
    ASSERT_TRUE(needle);
    for (const float target : {76.5f, 121.5f, 30.0f}) {
        SCOPED_TRACE(target);
        // Back to upright for each target, so the first move is clockwise, as the starting
        // direction of 1 below assumes.
        needle->transform()->SetLocalRotation(0);
        needle->targetAngle = target;
        needle->Shaking();
        // The angles where the needle turned back (clockwise from up, as the dial reads).
        std::vector<float> turns;
        float previous = needle->Angle(), direction = 1;
        ASSERT_TRUE(RunUntil(
            [&] {
                const float now = needle->Angle();
                const float moved = now - previous;
                // A move against the current direction is a turn, and the angle before it is the
                // furthest point reached. Readings of 85, 86, 84 give a move of -2 while direction
                // is 1, so 86 is kept and direction becomes -1. A frame without movement counts as
                // no turn.
                if (moved * direction < 0) turns.push_back(previous), direction = -direction;
                previous = now;
                return !needle->isShaking;
            },
            5));
        ASSERT_EQ(turns.size(), 3u);
        // The distance covered in one frame, made positive because rotateSpeed may have either
        // sign. The needle is read once a frame, so a turn may be seen up to that far from the
        // exact limit.
        const float step = needle->rotateSpeed > 0 ? needle->rotateSpeed * kFrame : -needle->rotateSpeed * kFrame;
        EXPECT_NEAR(turns[0], target + BalancePointerScript::kSwing, step);
        EXPECT_NEAR(turns[1], target - BalancePointerScript::kSwing, step);
        EXPECT_NEAR(turns[2], target + BalancePointerScript::kSwing, step);
        // Compared without the frame tolerance: the needle has to end on the target itself, not
        // merely near it.
        EXPECT_FLOAT_EQ(needle->Angle(), target);
    }
}

// Gives the pen a small path with round numbers and checks its points, its speed and where it goes
// afterwards.
TEST_F(MeasurePartsTest, PenRunsItsPathAtItsSpeedThenLeavesTheView) {
    StartRun();
    EnterMeasure();
    // The pen belongs to the notebook, which is switched on by hand here because the test doesn't
    // wait for the walk-in.
    Book()->gameObject()->SetActive(true);
    PenScript* pen = Book()->pen.get();
    ASSERT_TRUE(pen);
    // Two texts with two offsets make four points; the first is (100, 50) + (-60, 0) = (40, 50).
    pen->textElementPositionList = {{100, 50}, {100, -50}};
    pen->offsetVector = {{-60, 0}, {60, 0}};
    pen->speed = 300;
    pen->Write();
    // Text by text, each offset in turn: a 120-unit stroke, 156.2 units across to the second text, 120 again.
    const std::vector<eng::Vec2> path{{40, 50}, {160, 50}, {40, -50}, {160, -50}};
    EXPECT_EQ(pen->positionList, path);
    // Write puts the pen on the first point at once, before any frame, so the 12 frames below are
    // all spent moving.
    EXPECT_EQ(pen->Position(), path[0]);
    Frames(12); // 0.2 s: 60 units along the first stroke
    EXPECT_NEAR(pen->Position().x, 100, 1.0f);
    EXPECT_NEAR(pen->Position().y, 50, 1e-3f);
    // 396.2 units at 300 a second take about 1.32 s. Since 0.2 s have already passed, the limit
    // leaves some room, yet a pen much slower than its speed would miss it.
    const float total = (120 + std::hypot(120.0f, 100.0f) + 120) / 300;
    ASSERT_TRUE(RunUntil([&] { return !pen->IsWriting(); }, total + 0.1f));
    EXPECT_EQ(pen->Position(), PenScript::kAway);
}

// Drags the gauge with real pointer events, first beyond its top and then beyond its bottom, to
// show that it is held at both limits and that reaching the lower one ends the drag.
TEST_F(MeasurePartsTest, DraggedGaugeStaysInItsRangeAndFinishesAtTheHead) {
    StartRun(CharacterType::babyGirl, 1);
    EnterMeasure();
    Ruler* ruler = Scale()->ruler.get();
    ASSERT_TRUE(ruler);
    EXPECT_FLOAT_EQ(ruler->limit_bot, 6.64f);
    EXPECT_FLOAT_EQ(ruler->Height(), ruler->limit_top);
    // Dragging is switched on by hand, as the weight part that comes before the height isn't
    // played here.
    ruler->canDrag = true;
    // The script's pointer positions are pixels of this 1280 by 720 screen, with y growing
    // upwards, so y + 60 pulls up and y - 10 pulls down.
    const std::optional<eng::Rect> r = eng::ScreenRect(*ruler->gameObject(), 1280, 720);
    ASSERT_TRUE(r);
    const eng::Vec2 grip = r->center();
    const int x = int(grip.x), y = int(grip.y);
    // Up first: the gauge stays at the top; then down past the head: it stops there and the count starts.
    Script("press " + std::to_string(x) + " " + std::to_string(y) + "\nmove " + std::to_string(x) + " " +
           std::to_string(y + 60) + "\nmove " + std::to_string(x) + " " + std::to_string(y + 90));
    EXPECT_FLOAT_EQ(ruler->Height(), ruler->limit_top);
    EXPECT_FALSE(ruler->IsDown());
    Script("move " + std::to_string(x) + " " + std::to_string(y - 10));
    // Both comparisons are strict: the gauge has left the top but hasn't reached the head.
    EXPECT_LT(ruler->Height(), ruler->limit_top);
    EXPECT_GT(ruler->Height(), ruler->limit_bot);
    // 300 pixels is far more than the way left, so the height is decided by the limit and not by
    // the pointer.
    Script("move " + std::to_string(x) + " " + std::to_string(y - 300) + "\nrelease " + std::to_string(x) + " " +
           std::to_string(y - 300));
    EXPECT_TRUE(ruler->IsDown());
    // Reaching the head ends dragging, so later pointer moves can't lift the gauge during the
    // count.
    EXPECT_FALSE(ruler->canDrag);
    EXPECT_FLOAT_EQ(ruler->Height(), 6.64f);
    Frames(2);
    // The first value after the start of 100, which shows that reaching the head began the count.
    EXPECT_EQ(TextOf("HeightText"), "101");
}

// Reads the real layout first, then small hand-written ones, to show that a partial layout is
// filled up with defaults while a bad value anywhere rejects the whole.
TEST_F(MeasurePartsTest, LayoutComesFromTheArtAndADamagedOneKeepsTheDefaults) {
    // The art's own layout reads, and every picture it names is there.
    std::optional<nlohmann::json> art = eng::Resources::LoadJson(MeasureLayout::kPath);
    ASSERT_TRUE(art);
    MeasureLayout layout;
    ASSERT_TRUE(MeasureLayout::Read(*art, layout));
    for (const MeasureLayout::Picture* p :
         {&layout.backdropPicture, &layout.scalePicture, &layout.pointerPicture, &layout.rulerPicture,
          &layout.lightPicture, &layout.effectPicture, &layout.sparklePicture, &layout.notebookPicture,
          &layout.rowMarkerPicture, &layout.answerButtonPicture, &layout.penPicture})
        EXPECT_TRUE(eng::Resources::LoadSprite(p->sprite)) << p->sprite;

    struct Case {
        const char* json;
        bool reads;
        float degreesPerKg;
        float floorY;
    };
    const MeasureLayout defaults;
    // The first two name a single value and keep the rest. In the third the 6 is good but floorY
    // is a string, so even the 6 is dropped. The others fail on a one-entry button list, a zero
    // scale and a top level that isn't an object.
    const Case cases[] = {
        {R"({"world": {"pointer": {"degreesPerKg": 6}}})", true, 6, defaults.floorY},
        {R"({"world": {"floorY": -4.2}, "ui": {}})", true, defaults.degreesPerKg, -4.2f},
        {R"({"world": {"floorY": "low", "pointer": {"degreesPerKg": 6}}})", false, defaults.degreesPerKg,
         defaults.floorY},
        {R"({"ui": {"answerButtons": [{"center": [0, 0]}]}})", false, defaults.degreesPerKg, defaults.floorY},
        {R"({"pictures": {"Pen": {"pixelsPerUnit": 0}}})", false, defaults.degreesPerKg, defaults.floorY},
        {R"([1, 2, 3])", false, defaults.degreesPerKg, defaults.floorY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        MeasureLayout read;
        // Differs from the default, so a failed Read that merely left its target untouched would
        // be noticed.
        read.degreesPerKg = -1; // overwritten either way
        EXPECT_EQ(MeasureLayout::Read(nlohmann::json::parse(c.json), read), c.reads);
        EXPECT_FLOAT_EQ(read.degreesPerKg, c.degreesPerKg);
        EXPECT_FLOAT_EQ(read.floorY, c.floorY);
        // The last button's centre must be the default in every case, including the one whose list
        // has a single entry.
        EXPECT_EQ(read.answerButtons[2].center, defaults.answerButtons[2].center);
    }
}

} // namespace
} // namespace game::testing
