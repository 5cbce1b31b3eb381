// The fixture rig drawn for real (GL ES through Mesa, headless) by SkeletonAnimation in the world and by
// SkeletonGraphic in a canvas, read back pixel by pixel. Frames are kept in <build>/artefacts/skeleton/.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/png_codec.h"
#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/player_loop.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_manager.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "tests/engine/render/gl_test_context.h"
#include "tests/engine/skeleton/skeleton_fixture.h"

namespace eng::testing {
namespace {

constexpr Color32 kHead{255, 205, 170, 255}, kShirt{220, 40, 40, 255}, kPant{40, 70, 200, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

class SkeletonRenderTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        SceneManager::Reset();
        Time::Reset();
        RenderSystem::Install(*device);
        rig = LoadFixture(true);
        ASSERT_TRUE(rig.data);
        ASSERT_TRUE(rig.atlas->pages()[0]->material);
        // A camera showing the rig (y 0..110) on a 128 x 128 target: 110 / 128 world units a pixel.
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->targetTexture = RenderTarget::Create(128, 128);
        camera->orthographicSize = 55;
        camera->backgroundColor = Color::Black();
        camera->transform()->SetPosition({0, 55, -10});
        go = GameObject::Create("Child");
        anim = go->AddComponent<SkeletonAnimation>();
        ASSERT_TRUE(anim->Initialize(rig.data));
        anim->skeleton()->SetSkin("girl1");
        anim->skeleton()->SetSlotsToSetupPose();
    }
    void TearDown() override {
        SceneManager::Reset();
        RenderSystem::Uninstall();
    }
    /// The colour at a world point after the next frame.
    Color32 At(Vec2 world) {
        Vec3 px = camera->WorldToScreenPoint({world.x, world.y, 0});
        return camera->targetTexture->ReadPixels(int(px.x), int(px.y), 1, 1).GetPixel32(0, 0);
    }
    void Frame(float dt = 1.0f / 60) { PlayerLoop::Step(dt); }
    static void Save(const std::string& name, const Image& image) {
        std::filesystem::path dir = std::filesystem::path(TAILOR_BINARY_DIR) / "artefacts" / "skeleton";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        SavePng((dir / (name + ".png")).string(), image);
    }

    FixtureRig rig;
    Camera* camera = nullptr;
    GameObject* go = nullptr;
    SkeletonAnimation* anim = nullptr;
};

TEST_F(SkeletonRenderTest, DrawsSlotsWithColoursClippingAndBlendModes) {
    Frame();
    Save("setup_pose", camera->targetTexture->ReadPixels(0, 0, 128, 128));
    EXPECT_TRUE(Near(At({0, 86}), kHead, 3));
    EXPECT_TRUE(Near(At({10, 60}), kShirt, 3));
    EXPECT_TRUE(Near(At({10, 46}), kPant, 3));   // the shirt goes on into the trousers, cut by the mask
    EXPECT_TRUE(Near(At({0, 68}), kBlack, 3));   // the V cut into the mask's top
    EXPECT_TRUE(Near(At({-10, 68}), kShirt, 3)); // beside it
    // The sleeve picture is stored turned; its dark hand end must come out at the hand (x 40..48), and the
    // slot's tint (1, 0.88, 0.88) colours it.
    EXPECT_TRUE(Near(At({24, 66}), Color32{255, 132, 35, 255}, 4));
    EXPECT_TRUE(Near(At({45, 66}), Color32{120, 53, 18, 255}, 4));
    // The other sleeve is an unweighted mesh on the same picture, on a bone pointing left.
    EXPECT_TRUE(Near(At({-24, 66}), Color32{255, 150, 40, 255}, 4));
    EXPECT_TRUE(Near(At({-45, 66}), Color32{120, 60, 20, 255}, 4));

    // Additive: the glow brightens the head under it.
    anim->skeleton()->SetAttachment("glow", "glow");
    anim->skeleton()->FindSlot("shirt")->color = Color(1, 1, 1, 0.5f); // and half-transparent slots blend
    Frame();
    EXPECT_TRUE(Near(At({0, 86}), Color32{255, 255, 255, 255}, 3));
    EXPECT_TRUE(Near(At({10, 60}), Color32{110, 20, 20, 255}, 3));
    EXPECT_GT(RenderSystem::lastFrameStats().drawCalls, 1); // the additive slot breaks the batch
}

TEST_F(SkeletonRenderTest, RepointedRegionAndLinkedMeshSampleTheNewRegion) {
    Skeleton& s = *anim->skeleton();
    Slot* head = s.FindSlot("head");
    Slot* shirt = s.FindSlot("shirt");
    head->SetAttachment(RepointAttachment(*head->attachment(), rig.alt->FindRegionShared("head9")));
    shirt->SetAttachment(RepointAttachment(*shirt->attachment(), rig.alt->FindRegionShared("shirt1")));
    Frame();
    Save("repointed", camera->targetTexture->ReadPixels(0, 0, 128, 128));
    EXPECT_TRUE(Near(At({0, 86}), Color32{40, 220, 230, 255}, 3));
    EXPECT_TRUE(Near(At({13, 101}), Color32{40, 220, 230, 255}, 3)); // the copy keeps the 32 x 32 size
    EXPECT_TRUE(Near(At({10, 60}), Color32{150, 60, 200, 255}, 3));
    EXPECT_TRUE(Near(At({10, 46}), kPant, 3)); // still clipped

    // What the copies show comes through the atlas page's material: a new main texture re-skins them.
    Image yellow(64, 64);
    yellow.Fill({250, 240, 20, 255});
    rig.alt->pages()[0]->material->SetMainTexture(Texture::FromImage(yellow));
    Frame();
    EXPECT_TRUE(Near(At({0, 86}), Color32{250, 240, 20, 255}, 3));
    EXPECT_TRUE(Near(At({10, 60}), Color32{250, 240, 20, 255}, 3));
}

TEST_F(SkeletonRenderTest, AnimatesInTheLoopAndKeepsItsStateWhileHidden) {
    int updates = 0;
    anim->UpdateLocal.Subscribe([&](SkeletonAnimation&) { ++updates; });
    TrackEntry* wave = anim->state()->SetAnimation(0, "wave", true);
    for (int i = 0; i < 18; ++i)
        Frame(1.0f / 60); // 0.3 s: the arm is up at 60 degrees and the glow shows
    EXPECT_EQ(updates, 18);
    EXPECT_NEAR(wave->trackTime, 0.3f, 1e-4);
    // The hand (dark end of the sleeve, at 70% alpha over black) is where the raised arm puts it, and no
    // longer where it hung in the setup pose.
    Frame(0.0f);
    Vec2 hand = anim->skeleton()->FindBone("arm_r")->LocalToWorld({30, 0});
    EXPECT_TRUE(Near(At(hand), Color32{84, 37, 13, 255}, 4));
    EXPECT_TRUE(Near(At({44, 66}), kBlack, 1));
    go->SetActive(false);
    Frame();
    Frame();
    EXPECT_TRUE(Near(At({0, 86}), kBlack, 1)); // not drawn
    EXPECT_EQ(updates, 19);                    // not updated
    EXPECT_NEAR(anim->state()->GetCurrent(0)->trackTime, 0.3f, 1e-4);
    go->SetActive(true);
    Frame();
    EXPECT_NEAR(anim->state()->GetCurrent(0)->trackTime, 0.3f + 1.0f / 60, 1e-4);
    EXPECT_TRUE(Near(At({10, 60}), kShirt, 3));
}

TEST_F(SkeletonRenderTest, SkeletonGraphicDrawsInsideACanvas) {
    go->SetActive(false);
    GameObject* root = GameObject::CreateUI("Canvas");
    root->AddComponent<Canvas>();
    GameObject* ui = GameObject::CreateUI("Machine", root->transform());
    ui->rectTransform()->SetAnchoredPosition({0, -50}); // origin 14 px above the bottom of 128
    auto* graphic = ui->AddComponent<SkeletonGraphic>();
    ASSERT_TRUE(graphic->Initialize(rig.data));
    graphic->skeleton()->SetSkin("girl1");
    graphic->skeleton()->SetSlotsToSetupPose();
    graphic->skeleton()->SetAttachment("glow", "glow");
    graphic->state()->SetAnimation(0, "idle", true);
    Frame();
    auto target = RenderTarget::Create(128, 128);
    auto render = [&] {
        target->Bind();
        device->Clear(Color::Black());
        batcher->BeginFrame();
        CanvasRenderer::RenderOverlays(*batcher, 128, 128);
        return target->ReadPixels(0, 0, 128, 128);
    };
    Image shot = render();
    Save("ui_graphic", shot);
    EXPECT_TRUE(Near(shot.GetPixel32(64, 14 + 86), Color32{255, 255, 255, 255}, 3)); // head + additive glow
    EXPECT_TRUE(Near(shot.GetPixel32(74, 14 + 60), kShirt, 3));
    EXPECT_TRUE(Near(shot.GetPixel32(74, 14 + 46), kPant, 3));
    // The glow is a second run drawn by a part object; tinting the graphic tints every run.
    EXPECT_GE(graphic->partCount(), 1u);
    graphic->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    shot = render();
    EXPECT_TRUE(Near(shot.GetPixel32(74, 14 + 60), Color32{110, 20, 20, 255}, 3));
}

TEST_F(SkeletonRenderTest, AnimatedFramesForAPerson) {
    // Idle on track 0, a wave layered on track 1 from 0.2 s, mixing in over 0.25 s.
    camera->targetTexture = RenderTarget::Create(256, 256);
    anim->state()->data().defaultMix = 0.25f;
    anim->state()->SetAnimation(0, "idle", true);
    anim->state()->SetEmptyAnimation(1, 0);
    anim->state()->AddAnimation(1, "wave", true, 0.2f, 0.25f);
    const float shots[] = {0.0f, 0.3f, 0.55f, 0.8f};
    float now = 0;
    int n = 0;
    for (float t : shots) {
        while (now + 1e-4f < t) {
            Frame(1.0f / 60);
            now += 1.0f / 60;
        }
        Frame(0.0f);
        Save("frame_" + std::to_string(n++), camera->targetTexture->ReadPixels(0, 0, 256, 256));
    }
    EXPECT_EQ(anim->state()->GetCurrent(1)->animation()->name, "wave");
}

} // namespace
} // namespace eng::testing
