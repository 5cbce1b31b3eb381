// The child rigs drawn by the engine (SkeletonAnimation, GL ES through Mesa, headless) where the
// choose-model scene puts the model: every look stands on its place and is about 650 pixels tall on a
// 1080-pixel-high screen. The frames go into contact sheets in <build>/artefacts/content/ for a person.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/core/canvas.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/png_codec.h"
#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/player_loop.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/skeleton_animation.h"
#include "tests/content/content_fixture.h"
#include "tests/engine/render/gl_test_context.h"

namespace content_tests {
namespace {

using namespace eng;

constexpr int kWidth = 720, kHeight = 1080;
constexpr Color kBackground{0.2f, 0.6f, 0.3f, 1};

class ChildRigRenderTest : public eng::testing::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        SceneManager::Reset();
        Time::Reset();
        RenderSystem::Install(*device);
        // The game's view: 10 world units high, centred on the origin.
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->targetTexture = RenderTarget::Create(kWidth, kHeight);
        camera->orthographicSize = 5;
        camera->backgroundColor = kBackground;
        camera->transform()->SetPosition({0, 0, -10});
    }
    void TearDown() override {
        SceneManager::Reset();
        RenderSystem::Uninstall();
    }
    /// The model at the choose-model scene's scale and height.
    SkeletonAnimation* Model(const Rig& rig, const std::string& skin) {
        GameObject* go = GameObject::Create(skin);
        go->transform()->SetLocalScale({0.56f, 0.56f, 1});
        go->transform()->SetPosition({0, -4.03f, 0});
        auto* anim = go->AddComponent<SkeletonAnimation>();
        EXPECT_TRUE(anim->Initialize(rig.data));
        anim->skeleton()->SetSkin(skin);
        anim->skeleton()->SetSlotsToSetupPose();
        return anim;
    }
    Image Capture() {
        PlayerLoop::Step(0);
        return camera->targetTexture->ReadPixels(0, 0, kWidth, kHeight);
    }
    /// Rows (from the bottom) of the lowest and highest pixel that is not background.
    static std::pair<int, int> Extent(const Image& image) {
        const Color32 bg = Color32::From(kBackground);
        int low = -1, high = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const Color32 c = image.GetPixel32(x, y);
                if (std::abs(c.r - bg.r) + std::abs(c.g - bg.g) + std::abs(c.b - bg.b) < 12) continue;
                if (low < 0) low = y;
                high = y;
                break;
            }
        return {low, high};
    }
    static void Save(const std::string& name, const std::vector<Image>& cells) {
        const auto dir = std::filesystem::path(TAILOR_BINARY_DIR) / "artefacts" / "content";
        std::filesystem::create_directories(dir);
        SavePng((dir / (name + ".png")).string(), content::ContactSheet(cells, 540, int(cells.size())));
    }

    Camera* camera = nullptr;
};

TEST_F(ChildRigRenderTest, EveryLookStandsInPlaceAtTheSizeTheGameShows) {
    for (const char* name : {"CharGirl", "CharBoy"}) {
        const Rig rig = LoadRig(name, true);
        ASSERT_TRUE(rig.data) << rig.error;
        std::vector<Image> cells;
        for (const std::string& skin : Skins(rig.girl)) {
            SkeletonAnimation* model = Model(rig, skin);
            const Image shot = Capture();
            cells.push_back(shot);
            const auto [low, high] = Extent(shot);
            // The shoes' soles at y = -4.03 (row 105 of 1080), the hair's top about 6 units above.
            EXPECT_NEAR(low, 105, 6) << skin;
            EXPECT_NEAR(high - low, 650, 40) << skin;
            model->gameObject()->SetActive(false);
        }
        Save(std::string(name) + "_looks", cells);
    }
}

TEST_F(ChildRigRenderTest, PosesForAPerson) {
    struct Shot {
        const char* animation;
        float time;
    };
    const Shot shots[] = {{"idle", 1.2f},       {"walk_vui", 0.2f},   {"chup_anh/1", 1.5f}, {"chup_anh/4", 0.45f},
                          {"chup_anh/6", 1.5f}, {"lencan/sai", 0.3f}, {"chup_anh/7", 1.5f}, {"thatvong", 2.0f}};
    for (const char* name : {"CharGirl", "CharBoy"}) {
        const Rig rig = LoadRig(name, true);
        ASSERT_TRUE(rig.data) << rig.error;
        std::vector<Image> cells;
        int i = 0;
        for (const Shot& s : shots) {
            SkeletonAnimation* model = Model(rig, Skins(rig.girl)[size_t(i++) % 3]);
            model->state()->SetAnimation(0, s.animation, false);
            model->state()->Update(s.time);
            cells.push_back(Capture());
            const auto [low, high] = Extent(cells.back());
            EXPECT_GT(high - low, 500) << s.animation; // the whole child is drawn
            model->gameObject()->SetActive(false);
        }
        Save(std::string(name) + "_poses", cells);
    }
}

} // namespace
} // namespace content_tests
