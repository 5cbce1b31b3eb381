// The render system: it runs in the player loop's Render phase, clears the screen, draws camera passes
// inside their camera's pass and overlay passes after every camera, in their order.
#include "engine/render/render_system.h"

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "tests/engine/render/scene_render_fixture.h"

namespace eng {
namespace {

using testing::Near;
using testing::SceneRenderTest;

// Passes are registered globally by name and their callbacks capture locals of the test by
// reference, so one that stayed registered would run later with dangling references. TearDown
// removes the names used here, whether or not the test added them; a test that registers another
// name must remove it as well.
class RenderSystemTest : public SceneRenderTest {
protected:
    void TearDown() override {
        RenderSystem::RemovePass("a");
        RenderSystem::RemovePass("b");
        RenderSystem::RemovePass("ui");
        SceneRenderTest::TearDown();
    }
};

TEST_F(RenderSystemTest, ThePlayerLoopRendersEveryFrame) {
    Camera* camera = MakeCamera(20, 20);
    MakeSprite("s", {255, 0, 0, 255}, {0, 0});
    PlayerLoop::Step(1.0 / 60);
    // The view is 10 units high on 20 pixels, so the one-unit sprite at the centre covers pixels 9
    // and 10 in both directions.
    EXPECT_TRUE(Near(Pixel(*camera, 10, 10), {255, 0, 0, 255}));
    EXPECT_EQ(RenderSystem::lastFrameStats().drawCalls, 1);

    RenderSystem::Uninstall();
    camera->backgroundColor = Color::Green();
    PlayerLoop::Step(1.0 / 60);
    EXPECT_TRUE(Near(Pixel(*camera, 10, 10), {255, 0, 0, 255})) << "uninstalled: nothing renders";
    Log::SetEnabled(false);
    camera->Render(); // logs, draws nothing
    Log::SetEnabled(true);
    EXPECT_TRUE(Near(Pixel(*camera, 10, 10), {255, 0, 0, 255}));
}

TEST_F(RenderSystemTest, CameraPassesDrawOverTheCamerasRenderersWithItsView) {
    Camera* camera = MakeCamera(40, 40, 5.0f, {10, 0});
    MakeSprite("s", {255, 0, 0, 255}, {10, 0});
    std::vector<std::string> calls;
    // A camera pass receives a batcher whose pass is already open with the camera's view, so the
    // callback submits in world units and must neither begin nor end a pass.
    RenderSystem::AddCameraPass("a", [&](Camera& c, Batcher& b, const Affine2& vp, int w, int h) {
        calls.push_back("a");
        EXPECT_EQ(&c, camera);
        EXPECT_TRUE(b.inPass());
        EXPECT_EQ(vp, camera->ViewProjection());
        EXPECT_EQ(w, 40);
        EXPECT_EQ(h, 40);
        // A UI-like quad in the camera's world: the left half of the view.
        b.SubmitQuad({}, Affine2{}, {5, -5, 5, 10}, {0, 0, 1, 1}, {0, 0, 255, 255});
    });
    // Registered second but with order -1, below the default that the first pass uses, so the
    // expected call order cannot come from registration order.
    RenderSystem::AddCameraPass(
        "b", [&](Camera&, Batcher&, const Affine2&, int, int) { calls.push_back("b"); }, -1);
    RenderSystem::RenderFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"})) << "lower order first";
    // At 4 pixels per unit the sprite covers columns 18 to 21 and the quad columns 0 to 19. Column
    // 19 lies in both and must be blue; column 20 is the first one where the sprite remains
    // visible.
    EXPECT_TRUE(Near(Pixel(*camera, 19, 20), {0, 0, 255, 255})) << "drawn after the sprite, over it";
    EXPECT_TRUE(Near(Pixel(*camera, 20, 20), {255, 0, 0, 255}));

    // Emptying the list means that both names must come from the direct Render call on the
    // disabled camera.
    calls.clear();
    camera->SetEnabled(false);
    camera->Render();
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"})) << "an on-demand render runs the passes too";
}

TEST_F(RenderSystemTest, OverlayPassesDrawOnTheScreenAfterEveryCamera) {
    Camera* camera = MakeCamera(20, 20);
    bool cameraDone = false;
    RenderSystem::AddCameraPass("a", [&](Camera&, Batcher&, const Affine2&, int, int) { cameraDone = true; });
    bool overlaySawCamera = false;
    // Unlike a camera pass, an overlay opens and closes its own batcher pass. Its projection maps
    // one unit to one pixel, so the 8 x 8 quad covers pixels 0 to 7 on each axis.
    RenderSystem::AddOverlayPass("ui", [&](Batcher& b, int w, int h) {
        overlaySawCamera = cameraDone;
        EXPECT_EQ(w, device->screenWidth());
        EXPECT_EQ(h, device->screenHeight());
        b.BeginPass(OrthographicProjection({0, 0, float(w), float(h)}), 0, 0, w, h);
        b.SubmitQuad({}, Affine2{}, {0, 0, 8, 8}, {0, 0, 1, 1}, {0, 255, 0, 255});
        b.EndPass();
    });
    RenderSystem::RenderFrame();
    EXPECT_TRUE(overlaySawCamera);
    Image screen;
    // The camera draws into its own target, so the screen holds just the cleared background and
    // the overlay: (4, 4) lies inside the quad, (12, 12) outside it.
    ASSERT_TRUE(device->ReadScreenPixels(0, 0, 16, 16, screen));
    EXPECT_TRUE(Near(screen.GetPixel32(4, 4), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(screen.GetPixel32(12, 12), {0, 0, 0, 255})) << "the screen starts each frame black";
    (void)camera;

    RenderSystem::RemovePass("ui");
    RenderSystem::RenderFrame();
    // Black at (4, 4) shows two things: the removed pass no longer runs, and the green of the
    // previous frame was cleared.
    ASSERT_TRUE(device->ReadScreenPixels(0, 0, 16, 16, screen));
    EXPECT_TRUE(Near(screen.GetPixel32(4, 4), {0, 0, 0, 255}));
}

TEST_F(RenderSystemTest, ACameraWithoutTargetDrawsToTheScreen) {
    // Created by hand because MakeCamera would assign an off-screen target. With none set, the
    // camera takes its pixel size from the screen.
    auto* camera = GameObject::Create("screen camera")->AddComponent<Camera>();
    camera->backgroundColor = Color::Blue();
    EXPECT_EQ(camera->pixelWidth(), device->screenWidth());
    MakeSprite("s", {255, 0, 0, 255}, {0, 0});
    RenderSystem::RenderFrame();
    Image screen;
    ASSERT_TRUE(device->ReadScreenPixels(0, 0, device->screenWidth(), device->screenHeight(), screen));
    SaveArtefact("render_system_screen", screen);
    // The probe positions are fixed pixels, so they depend on the size of the test screen and on
    // the camera's default view: one must hit the sprite, the other the background near a corner.
    EXPECT_TRUE(Near(screen.GetPixel32(32, 32), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(screen.GetPixel32(2, 2), {0, 0, 255, 255}));
}

} // namespace
} // namespace eng
