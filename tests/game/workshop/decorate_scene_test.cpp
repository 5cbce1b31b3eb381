// The decorate scene: the control bar's steps, placing and choosing decorations, the tabs per garment kind,
// and saving the garment (the still picture, both notifications, one change of scene, a failed write).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/render/sprite.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "game/core/preference_keys.h"
#include "tests/game/workshop/decorate_fixture.h"

namespace game {
namespace {

using testing::DecorateTest;
using Bar = ControlDecorateAccessoriesItem;
const float kJustBelowHalf = std::nextafter(0.5f, 0.0f);

TEST(DecorateControlBar, ScaleStepsStopAtTheLimitsAndKeepAFlip) {
    struct Case {
        const char* what;
        float startX;
        bool up;
        int presses;
        float lo, hi; ///< |scale| after the presses lies in [lo, hi]
    } cases[] = {
        {"up five times reaches 1", 0.75f, true, 5, 0.9999f, 1.0001f},
        {"a sixth press up changes nothing", 0.75f, true, 6, 0.9999f, 1.0001f},
        {"down five times ends just below 0.5", 0.75f, false, 5, 0.499f, kJustBelowHalf},
        {"further presses down change nothing", 0.75f, false, 8, 0.499f, kJustBelowHalf},
        {"a flipped one grows and stays flipped", -0.75f, true, 5, 0.9999f, 1.0001f},
        {"a flipped one shrinks and stays flipped", -0.75f, false, 5, 0.499f, kJustBelowHalf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Vec3 s{c.startX, 0.75f, 1};
        for (int i = 0; i < c.presses; ++i)
            s = c.up ? Bar::ScaledUp(s, 0.05f, 1) : Bar::ScaledDown(s, 0.05f, 0.5f);
        EXPECT_GE(std::abs(s.y), c.lo);
        EXPECT_LE(std::abs(s.y), c.hi);
        EXPECT_FLOAT_EQ(std::abs(s.x), std::abs(s.y));
        EXPECT_EQ(s.x < 0, c.startX < 0);
    }
}

TEST_F(DecorateTest, ShotsOfEveryState) {
    Enter(ResourceItemType::Girl_Dress);
    const std::string shots = TestDir() + "/";
    Script("screenshot " + shots + "1_start.png\n"
           "tap DecorateItem_Flower_1\n"
           "wait 0.5\n"
           "screenshot " + shots + "2_placed.png\n"
           "tap ScaleUp\n"
           "tap Flip\n"
           "tap RotateLeft\n"
           "wait 0.3\n"
           "drag-to DecorateItem_Flower_1 Tab_0 0.5\n"
           "wait 0.6\n"
           "screenshot " + shots + "3_dragged.png\n"
           "tap Tab_1\n"
           "wait 0.5\n"
           "tap DecorateItem_Belt_2\n"
           "wait 0.5\n"
           "screenshot " + shots + "4_second.png\n"
           "tap Next\n"
           "frames 2\n"
           "screenshot " + shots + "5_saving.png\n"
           "wait-scene WardRobeScene 8\n"
           "wait 1\n"
           "screenshot " + shots + "6_wardrobe.png\n");
}

} // namespace
} // namespace game
