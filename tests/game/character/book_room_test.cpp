// The book room's backdrop on screens of every shape: up to 16:9 it fills the screen; wider, it keeps its
// proportions at the screen's height with the child's spot (the mirror and the rug) under the child.
#include <gtest/gtest.h>

#include "engine/render/camera_fit.h"
#include "engine/ui/canvas_scaler.h"
#include "game/character/book_room.h"
#include "game/character/choose_model_scene_script.h"

namespace game {
namespace {

TEST(BookRoomBackdrop, WiderThanSixteenByNineTheChildsSpotIsUnderTheChild) {
    struct Case {
        int w, h;
        bool framed;
    } cases[] = {{960, 720, false}, {1152, 720, false}, {1280, 720, false}, {1560, 720, true}, {1680, 720, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const auto framing = BookRoom::FramingFor(float(c.w), float(c.h));
        ASSERT_EQ(bool(framing), c.framed);
        if (!framing) continue;
        const eng::Vec2 canvas = eng::CanvasScaler::ReferenceCanvasSize(c.w, c.h);
        EXPECT_FLOAT_EQ(framing->size.y, canvas.y); // the screen's height, proportions kept
        EXPECT_FLOAT_EQ(framing->size.x / framing->size.y, 1920.0f / 1080);
        // The spot, 640 of 1920 from the picture's left, in world units where the child stands.
        const float spot = framing->centre.x - framing->size.x / 2 + framing->size.x * BookRoom::kChildSpotX / 1920;
        const float aspect = float(c.w) / float(c.h);
        const float viewHeight = 2 * eng::CameraFit::SizeFor(aspect, eng::CameraFit::kDefaultView);
        const float child = ChooseModelSceneScript::ModelX(float(c.w), float(c.h), 640, 0.95f);
        EXPECT_NEAR(spot * viewHeight / canvas.y, child, 1e-3f);
    }
}

} // namespace
} // namespace game
