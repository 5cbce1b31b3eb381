// Cameras: screen <-> world conversions (the game's formula for the 10-unit view), what a camera shows and
// where, clear flags, depth order, culling by layer, on-demand Render and Camera::main.
#include "engine/render/camera.h"

#include "tests/engine/render/scene_render_fixture.h"

namespace eng {
namespace {

using testing::Near;
using testing::SceneRenderTest;

// Black also stands for "nothing drawn here": pixels a camera clears and no sprite covers are
// expected to read as opaque black.
constexpr Color32 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

class CameraTest : public SceneRenderTest {};

// Converts each screen point to the world and back, so an error in one direction can't hide behind
// the other. For (37, 81) on the 200x100 target, x is (37 / 200 - 0.5) * 20 = -6.3 and y is 81 *
// 10 / 100 - 5 = 3.1. The fractional case shows that points aren't rounded to whole pixels.
TEST_F(CameraTest, ScreenPointsFollowTheTenUnitViewFormula) {
    Camera* camera = MakeCamera(200, 100);
    camera->transform()->SetPosition({0, 0, -10});
    struct Case {
        Vec2 screen;
    } cases[] = {{{0, 0}}, {{200, 100}}, {{100, 50}}, {{37, 81}}, {{199.5f, 0.25f}}};
    const float W = 200, H = 100;
    for (const Case& c : cases) {
        Vec3 world = camera->ScreenToWorldPoint({c.screen.x, c.screen.y, 10});
        EXPECT_NEAR(world.x, (c.screen.x / W - 0.5f) * 10 * W / H, 1e-4f);
        EXPECT_NEAR(world.y, c.screen.y * 10 / H - 5, 1e-4f);
        EXPECT_NEAR(world.z, 0.0f, 1e-5f) << "10 in front of a camera at z = -10";
        Vec3 back = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(back.z, 10.0f, 1e-5f);
    }
    // Ten units tall and 10 * 200 / 100 = 20 wide, centred on the origin, which puts the
    // lower-left corner at (-10, -5).
    Rect view = camera->ViewRect();
    EXPECT_NEAR(view.x, -10, 1e-4f);
    EXPECT_NEAR(view.y, -5, 1e-4f);
    EXPECT_NEAR(view.width, 20, 1e-4f);
    EXPECT_NEAR(view.height, 10, 1e-4f);
}

TEST_F(CameraTest, PositionSizeAndRotationMoveTheView) {
    // The third argument acts as half the view's height: the top edge lies at y = 1 + 2 = 3, and
    // the middle of the screen is the camera's own position.
    Camera* camera = MakeCamera(100, 100, 2.0f, {3, 1});
    EXPECT_NEAR(camera->ScreenToWorldPoint({50, 50, 0}).x, 3.0f, 1e-5f);
    EXPECT_NEAR(camera->ScreenToWorldPoint({100, 100, 0}).y, 3.0f, 1e-5f);
    camera->transform()->SetRotation(90);
    // Turned a quarter left, the view's top edge looks toward -x.
    Vec3 top = camera->ScreenToWorldPoint({50, 100, 0});
    // Before the turn the top middle is 2 above the camera, at (3, 3). The quarter turn makes that
    // offset (-2, 0), which gives (1, 1).
    EXPECT_NEAR(top.x, 1.0f, 1e-4f);
    EXPECT_NEAR(top.y, 1.0f, 1e-4f);
}

TEST_F(CameraTest, DrawsWhatItSeesWhereTheFormulaSays) {
    Camera* camera = MakeCamera(200, 100);
    MakeSprite("left", kRed, {-3, 0});
    RenderSystem::RenderFrame();
    Image shot = camera->targetTexture->ReadPixels(0, 0, 200, 100);
    SaveArtefact("camera_sprite", shot);
    // Unit square at (-3, 0): x -3.5..-2.5 -> pixels 65..75, y -0.5..0.5 -> pixels 45..55.
    EXPECT_TRUE(Near(shot.GetPixel32(65, 45), kRed));
    // Pixels 74 and 54 are the last ones covered, 75 and 55 the first ones free, so a shift of a
    // single pixel fails the test.
    EXPECT_TRUE(Near(shot.GetPixel32(74, 54), kRed));
    EXPECT_TRUE(Near(shot.GetPixel32(64, 50), kBlack));
    EXPECT_TRUE(Near(shot.GetPixel32(75, 50), kBlack));
    EXPECT_TRUE(Near(shot.GetPixel32(70, 55), kBlack));
}

TEST_F(CameraTest, ClearFlagsDecideWhatStaysInTheTarget) {
    struct Case {
        CameraClearFlags flags;
        Color32 expected; // the target held blue before the frame
    } cases[] = {
        {CameraClearFlags::SolidColor, {0, 255, 0, 255}},
        {CameraClearFlags::Depth, kBlue},
        {CameraClearFlags::Nothing, kBlue},
    };
    Camera* camera = MakeCamera(20, 20);
    // Green differs from the blue already in the target, so the pixel tells whether the colour was
    // cleared.
    camera->backgroundColor = Color::Green();
    for (const Case& c : cases) {
        // The target must be bound first, since the device clears whatever is bound. Blue is laid
        // down anew for each case, or the green left by SolidColor would still be there for Depth.
        camera->targetTexture->Bind();
        device->Clear(Color::Blue());
        camera->clearFlags = c.flags;
        RenderSystem::RenderFrame();
        EXPECT_TRUE(Near(Pixel(*camera, 10, 10), c.expected)) << int(c.flags);
    }
}

TEST_F(CameraTest, CamerasDrawInDepthOrderIntoASharedTarget) {
    Camera* back = MakeCamera(100, 100);
    Camera* front = MakeCamera(100, 100);
    front->targetTexture = back->targetTexture;
    // With a clear of its own, the second pass would erase what the first one drew into the shared
    // target.
    front->clearFlags = CameraClearFlags::Nothing;
    // The masks don't overlap: this camera sees only layer 5, the other only layer 0. The final
    // colour therefore tells which pass came last.
    front->cullingMask = 1u << 5;
    back->cullingMask = 1u;
    back->depth = 0;
    front->depth = 1;
    MakeSprite("world", kRed, {0, 0});
    SpriteRenderer* overlay = MakeSprite("overlay", kBlue, {0, 0});
    overlay->gameObject()->layer = 5;
    RenderSystem::RenderFrame();
    EXPECT_TRUE(Near(Pixel(*back, 50, 50), kBlue)) << "the higher depth draws last, over the other";

    back->depth = 2; // now the clearing camera draws last and wipes the overlay's pass
    RenderSystem::RenderFrame();
    EXPECT_TRUE(Near(Pixel(*back, 50, 50), kRed));
}

TEST_F(CameraTest, CullingMaskSkipsOtherLayers) {
    Camera* camera = MakeCamera(100, 100);
    SpriteRenderer* hidden = MakeSprite("hidden", kRed, {0, 0});
    hidden->gameObject()->layer = 3;
    camera->cullingMask = ~(1u << 3);
    RenderSystem::RenderFrame();
    EXPECT_TRUE(Near(Pixel(*camera, 50, 50), kBlack));
    // The same sprite now appears, which shows that the black above came from the mask and not
    // from a misplaced sprite.
    camera->cullingMask = 1u << 3;
    RenderSystem::RenderFrame();
    EXPECT_TRUE(Near(Pixel(*camera, 50, 50), kRed));
}

TEST_F(CameraTest, ADisabledCameraSkipsFramesButRendersOnDemand) {
    Camera* camera = MakeCamera(100, 100);
    MakeSprite("s", kRed, {0, 0});
    camera->SetEnabled(false);
    // A blue fill separates "no pass ran" from "a pass ran and drew nothing", which would leave
    // black.
    camera->targetTexture->Bind();
    device->Clear(Color::Blue());
    RenderSystem::RenderFrame();
    EXPECT_TRUE(Near(Pixel(*camera, 50, 50), kBlue)) << "not drawn while disabled";
    camera->Render();
    EXPECT_TRUE(Near(Pixel(*camera, 50, 50), kRed));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* other = MakeCamera(10, 10);
    // Made second, so being found by main() depends on the tag and not on the order of creation.
    Camera* main = MakeCamera(10, 10);
    main->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), main);
    EXPECT_EQ(Camera::allCameras().size(), 2u);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    Destroy(other->gameObject());
    // The list is read only after a full loop step, so the test doesn't rely on Destroy acting at
    // once. The list is then empty although the disabled camera still exists: disabled cameras
    // aren't listed.
    PlayerLoop::Step(1.0 / 60);
    EXPECT_TRUE(Camera::allCameras().empty()) << "a destroyed camera leaves the list";
}

} // namespace
} // namespace eng
