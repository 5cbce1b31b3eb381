// The placement frame and the pattern scene's buttons: which gesture a press starts, turning the frame
// inside out, the zoom limits, accepting, undoing and going on with a piece open.
#include <gtest/gtest.h>

#include "engine/platform/preference_store.h"
#include "engine/ui/ui_image.h"
#include "tests/game/workshop/pattern_fixture.h"

namespace game::testing {
namespace {

using PatternFrameTest = PatternTest;

TEST_F(PatternFrameTest, CornersWinOverEdgesWhichWinOverTheInside) {
    Enter(ResourceItemType::Girl_Dress);
    Scene().SetPattern(Picture(), ClothesMaskType::Texture);
    PatternInteractController& frame = Frame();
    // A small frame: every corner is near an edge handle and inside the frame too.
    frame.selfRectTransform->SetSizeDelta({60, 60});
    struct Case {
        const char* pressAt;
        InteractState state;
        const char* fixed;
    };
    const Case cases[] = {
        {"Handle_TopRight", InteractState::ScaleTwoDimension, "Handle_BottomLeft"},
        {"Handle_Left", InteractState::ScaleTwoDimension, nullptr}, // within reach of two corners
    };
    for (const Case& c : cases) {
        frame.Press(HandleScreen(c.pressAt));
        EXPECT_EQ(frame.currentInteractState, c.state) << c.pressAt;
        if (c.fixed) {
            EXPECT_EQ(frame.anchorRectTransform->gameObject()->name, c.fixed) << c.pressAt;
        }
        frame.Release();
    }
    // A large frame: an edge handle alone, then the inside, then outside.
    frame.selfRectTransform->SetSizeDelta({800, 800});
    frame.Press(HandleScreen("Handle_Right"));
    EXPECT_EQ(frame.currentInteractState, InteractState::ScaleOneDimension);
    EXPECT_EQ(frame.anchorRectTransform->gameObject()->name, "Handle_Left");
    frame.Release();
    const eng::Vec2 middle = (HandleScreen("Handle_Left") + HandleScreen("Handle_Right")) * 0.5f;
    frame.Press(middle);
    EXPECT_EQ(frame.currentInteractState, InteractState::Move);
    frame.Hold(middle + eng::Vec2{100, 0});
    frame.Release();
    EXPECT_GT(frame.position().x, 0);
    frame.Press({2, 2});
    EXPECT_EQ(frame.currentInteractState, InteractState::NotInteract);
}

TEST_F(PatternFrameTest, DraggingACornerAcrossTheFixedOneTurnsTheFrameInsideOut) {
    Enter(ResourceItemType::Girl_Dress);
    Scene().SetPattern(Picture(), ClothesMaskType::Pattern);
    PatternInteractController& frame = Frame();
    frame.selfRectTransform->SetSizeDelta({400, 300});
    const eng::Vec2 bottomLeft = HandleScreen("Handle_BottomLeft");
    const eng::Vec2 topRight = HandleScreen("Handle_TopRight");
    const float width = topRight.x - bottomLeft.x;
    frame.Press(topRight);
    ASSERT_EQ(frame.anchorRectTransform->gameObject()->name, "Handle_BottomLeft");
    // Past the fixed corner to the left by half the width: the bottom-right handle now stays put.
    frame.Hold({bottomLeft.x - width * 0.5f, topRight.y});
    EXPECT_EQ(frame.anchorRectTransform->gameObject()->name, "Handle_BottomRight");
    EXPECT_GE(frame.size().x, 0);
    // The stretch goes on from the swapped handle: further left widens the turned frame.
    frame.Hold({bottomLeft.x - width, topRight.y});
    frame.Release();
    EXPECT_NEAR(frame.size().x, 400, 3);
    EXPECT_NEAR(HandleScreen("Handle_BottomRight").x, bottomLeft.x, 2);
    EXPECT_EQ(frame.selfRectTransform->pivot(), (eng::Vec2{0.5f, 0.5f}));
}

/// The frame's gestures at a screen shape: the garment canvas is seen through a camera whose view widens or
/// heightens with the screen and shown at a display scale of its own.
class PatternFrameOnScreenTest : public PatternTest, public ::testing::WithParamInterface<std::pair<int, int>> {
    void Configure(eng::EngineOptions& options) override {
        options.width = GetParam().first;
        options.height = GetParam().second;
    }
};

TEST_P(PatternFrameOnScreenTest, AStretchedCornerAndAMovedFrameFollowTheFinger) {
    Enter(ResourceItemType::Girl_Dress);
    PatternSceneScript& scene = Scene();
    scene.SetPattern(Picture(), ClothesMaskType::Pattern);
    scene.Rotate(PatternSceneScript::kRotateStep * 3);
    Frames(2);
    PatternInteractController& frame = Frame();
    const eng::Vec2 corner = HandleScreen("Handle_TopRight");
    const eng::Vec2 to = corner - eng::Vec2{120, 90};
    frame.Press(corner);
    ASSERT_EQ(frame.currentInteractState, InteractState::ScaleTwoDimension);
    frame.Hold(to);
    frame.Release();
    EXPECT_LT((HandleScreen("Handle_TopRight") - to).Length(), 1.0f);

    const eng::Vec2 inside = (HandleScreen("Handle_BottomLeft") + HandleScreen("Handle_TopRight")) * 0.5f;
    const eng::Vec2 before = HandleScreen("Handle_BottomLeft");
    frame.Press(inside);
    ASSERT_EQ(frame.currentInteractState, InteractState::Move);
    frame.Hold(inside + eng::Vec2{60, -40});
    frame.Release();
    EXPECT_LT((HandleScreen("Handle_BottomLeft") - (before + eng::Vec2{60, -40})).Length(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, PatternFrameOnScreenTest,
                         ::testing::Values(std::pair{1920, 1080}, std::pair{1440, 1080}, std::pair{2520, 1080}));

TEST_F(PatternFrameTest, ZoomStopsAtItsLimits) {
    Enter(ResourceItemType::Girl_Dress);
    PatternSceneScript& scene = Scene();
    scene.SetPattern(Picture(), ClothesMaskType::Texture);
    PatternImage& preview = *Frame().patternImage_Body;
    int presses = 0;
    while (Usable(scene.zoomInButton) && presses < 50) {
        scene.ZoomIn();
        ++presses;
    }
    EXPECT_EQ(presses, 10);
    EXPECT_NEAR(preview.currentScale, preview.maxScale, 1e-4);
    EXPECT_NEAR(Frame().patternImage_Hand->currentScale, preview.maxScale, 1e-4);
    presses = 0;
    while (Usable(scene.zoomOutButton) && presses < 50) {
        scene.ZoomOut();
        ++presses;
    }
    EXPECT_EQ(presses, 15);
    EXPECT_NEAR(preview.currentScale, preview.minScale, 1e-4);
    // A new picture while the piece is open keeps the frame and returns to scale 1.
    Frame().selfRectTransform->SetAnchoredPosition({30, 40});
    scene.SetPattern(Picture(), ClothesMaskType::Texture);
    EXPECT_EQ(Frame().position(), (eng::Vec2{30, 40}));
    EXPECT_EQ(preview.currentScale, 1);
}

TEST_F(PatternFrameTest, AcceptPlacesOneCopyPerShapeAndUndoTakesThemAway) {
    struct Case {
        ResourceItemType kind;
        size_t copies;
    };
    for (const Case& c : {Case{ResourceItemType::Girl_Dress, 2}, Case{ResourceItemType::Girl_Skirt, 1}}) {
        Enter(c.kind);
        PatternSceneScript& scene = Scene();
        scene.AddPatternToList(); // nothing open: nothing happens
        EXPECT_EQ(scene.placedCount(), 0u);
        EXPECT_FALSE(Usable(scene.undoButton));

        scene.SetPattern(Picture(), ClothesMaskType::Texture);
        EXPECT_FALSE(Usable(scene.undoButton));
        scene.Rotate(PatternSceneScript::kRotateStep);
        scene.AddPatternToList();
        EXPECT_FALSE(scene.pieceOpen());
        ASSERT_EQ(scene.placedCount(), c.copies);
        EXPECT_EQ(Canvas().patternDataList.back().patternEulerAngle, 5);
        EXPECT_EQ(Canvas().patternImageList.back()->transform()->parent(), Canvas().textureContainer.get());
        EXPECT_TRUE(Usable(scene.undoButton));

        // Next with a piece open places it first.
        scene.SetPattern(Picture(), ClothesMaskType::Pattern);
        scene.GoToNextScene();
        EXPECT_EQ(scene.placedCount(), 2 * c.copies);
        EXPECT_EQ(Canvas().patternImageList.back()->transform()->parent(), Canvas().patternContainer.get());

        scene.Undo();
        EXPECT_EQ(scene.placedCount(), c.copies);
        scene.Undo();
        EXPECT_EQ(scene.placedCount(), 0u);
        EXPECT_FALSE(Usable(scene.undoButton));
        eng::SceneManager::LoadSceneNow("HomeScene");
        Frames(2);
    }
}

TEST_F(PatternFrameTest, MaterialCoversTheGarmentAndTheFirstVisitIsRemembered) {
    Enter(ResourceItemType::Girl_Dress);
    EXPECT_EQ(eng::Prefs::GetInt(GameDataState::HasReachPatternScene, 0), 1);
    PatternSceneScript& scene = Scene();
    const auto cloth = Picture();
    scene.SetPattern(cloth, ClothesMaskType::Texture);
    scene.SetMaterial(cloth);
    EXPECT_FALSE(scene.pieceOpen());
    EXPECT_EQ(Canvas().materialImage_Body->color().a, 1);
    EXPECT_EQ(Canvas().materialImage_Hand->sprite(), cloth);
    scene.UnsetMaterial();
    EXPECT_EQ(Canvas().materialImage_Body->color().a, 0);

    // The list's title names the open tab's group.
    EXPECT_EQ(scene.listTitle->text(), "Cloth");
    scene.OnPickItemGroup(3, ResourceItemType::Pattern);
    EXPECT_EQ(scene.listTitle->text(), "Patterns");

    // The bin stands beside an open frame from the first visit on (the canvas is new then) and deletes it.
    scene.SetPattern(cloth, ClothesMaskType::Pattern);
    Frames(2);
    Script("wait 0.7\ntap TrashBin\n");
    EXPECT_FALSE(scene.pieceOpen());
    EXPECT_EQ(scene.placedCount(), 0u);
}

} // namespace
} // namespace game::testing
