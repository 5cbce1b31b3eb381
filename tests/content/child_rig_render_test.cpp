// The child rigs drawn by the engine (SkeletonAnimation, GL ES through Mesa, headless) where the
// choose-model scene puts the model: every look stands on its place and is about 650 pixels tall on a
// 1080-pixel-high screen. The frames go into contact sheets in <build>/artefacts/content/ for a person.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "content/core/canvas.h"
#include "content/families/child_rig_layout.h"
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

// Draws the child rigs through the engine into an off-screen target and measures the pixels read
// back. The fixture sets up one camera for each test; a test then places a model, takes a shot and
// switches that model off before the next, so a shot shows a single child. Two tests measure how
// tall the drawn figure is, and a third compares the colour of a worn garment with the garment's
// own picture. The shots are also saved as contact sheets, one for each rig in each test.
constexpr int kWidth = 720, kHeight = 1080;
// Extent compares pixels with this same colour, so a figure painted close to it would be measured
// too small.
constexpr Color kBackground{0.2f, 0.6f, 0.3f, 1};

class ChildRigRenderTest : public eng::testing::GlTest {
protected:
    // The base set-up comes first because it provides the device that the render system is
    // installed on. The scene and the clock are reset so that nothing carries over from an earlier
    // test.
    void SetUp() override {
        GlTest::SetUp();
        SceneManager::Reset();
        Time::Reset();
        RenderSystem::Install(*device);
        // The game's view: 10 world units high, centred on the origin.
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->targetTexture = RenderTarget::Create(kWidth, kHeight);
        // Half the height of the view: 10 units over 1080 rows make 108 pixels to a unit, the
        // figure behind the pixel numbers in these tests.
        camera->orthographicSize = 5;
        camera->backgroundColor = kBackground;
        camera->transform()->SetPosition({0, 0, -10});
    }
    // The scene is reset while the render system is still installed, the reverse of the order in
    // SetUp.
    void TearDown() override {
        SceneManager::Reset();
        RenderSystem::Uninstall();
    }
    /// The model at the choose-model scene's scale and height.
    SkeletonAnimation* Model(const Rig& rig, const std::string& skin) {
        GameObject* go = GameObject::Create(skin);
        // A rig unit is 0.01 world units, so at this scale it covers 0.0056 units, or about 0.6
        // pixels.
        go->transform()->SetLocalScale({0.56f, 0.56f, 1});
        // The rig's origin lies 0.97 units above the bottom edge of the view: 0.97 * 108 gives row
        // 105.
        go->transform()->SetPosition({0, -4.03f, 0});
        auto* anim = go->AddComponent<SkeletonAnimation>();
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(anim->Initialize(rig.data));
        anim->skeleton()->SetSkin(skin);
        // Must follow SetSkin: it fills the slots with the attachments of the skin just chosen.
        anim->skeleton()->SetSlotsToSetupPose();
        return anim;
    }
    Image Capture() {
        // A step of zero draws the scene without moving the animation on, so the shot shows the
        // time the test has set.
        PlayerLoop::Step(0);
        return camera->targetTexture->ReadPixels(0, 0, kWidth, kHeight);
    }
    /// Rows (from the bottom) of the lowest and highest pixel that is not background.
    static std::pair<int, int> Extent(const Image& image) {
        const Color32 bg = Color32::From(kBackground);
        // Both stay -1 when nothing is drawn; the height is then 0 and fails the size checks.
        int low = -1, high = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const Color32 c = image.GetPixel32(x, y);
                // Differences summed over the three channels and under 12 count as background,
                // which absorbs rounding in the render target. Alpha is not looked at.
                if (std::abs(c.r - bg.r) + std::abs(c.g - bg.g) + std::abs(c.b - bg.b) < 12) continue;
                if (low < 0) low = y;
                high = y;
                // One differing pixel settles the row. Since y only grows, the last row that gets
                // here is the highest.
                break;
            }
        return {low, high};
    }
    static void Save(const std::string& name, const std::vector<Image>& cells) {
        const auto dir = std::filesystem::path(TAILOR_BINARY_DIR) / "artefacts" / "content";
        // Does nothing when the folder is already there, so the tests can run in any order or
        // alone.
        std::filesystem::create_directories(dir);
        SavePng((dir / (name + ".png")).string(), content::ContactSheet(cells, 540, int(cells.size())));
    }

    Camera* camera = nullptr;
};

// The measured rows catch a wrong scale, a wrong origin and a look that is not drawn at all.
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
            // Six units at 108 pixels make 648; heights from 610 to 690 pass.
            EXPECT_NEAR(high - low, 650, 40) << skin;
            // The model stays in the scene, so it has to be switched off or it would appear in the
            // next look's shot.
            model->gameObject()->SetActive(false);
        }
        Save(std::string(name) + "_looks", cells);
    }
}

// Only the height is checked here; whether a pose looks right is for the person who opens the
// sheet.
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
            // The three looks take turns: shots 0, 3 and 6 wear the first, shots 1, 4 and 7 the
            // second.
            SkeletonAnimation* model = Model(rig, Skins(rig.girl)[size_t(i++) % 3]);
            model->state()->SetAnimation(0, s.animation, false);
            // Goes to the wanted moment in one update; the step inside Capture then draws it.
            model->state()->Update(s.time);
            cells.push_back(Capture());
            const auto [low, high] = Extent(cells.back());
            EXPECT_GT(high - low, 500) << s.animation; // the whole child is drawn
            model->gameObject()->SetActive(false);
        }
        Save(std::string(name) + "_poses", cells);
    }
}

// The comparison takes one point of the garment's frame and looks it up twice: as a pixel of the
// sample's picture and, through the model's scale and the camera, as a pixel of the shot. The two
// colours must agree.
TEST_F(ChildRigRenderTest, SampleGarmentsSitOnTheBody) {
    // Each kind's first sample put on as the clothes loader does: its slots get the Sample attachments of
    // garment number 1, re-pointed at the sample atlas's region of that name without "clothes/" and
    // "macdinh/". The garment's own colour then shows at a point inside its frame.
    struct Case {
        const char* rig;
        const char* kind;
        std::vector<const char*> bodySlots;
        // Stem of the garment's name: with "1" added it is the region in the body atlas, and after
        // "clothes/macdinh/" the attachment in the rig.
        const char* body;
        bool sleeves;
        const char* sleeve; // "L_arm" or "L_arm_suit" (and the R_ name)
        Vec2 inside;        // a point of the frame (rig units) the garment covers
    };
    const Case cases[] = {
        {"CharBoy", "Boy_Shirt", {"shirt2"}, "shirt", true, "_arm", {-60, 560}},
        {"CharBoy", "Boy_Suit", {"clothes/suit"}, "suit", true, "_arm_suit", {-60, 560}},
        {"CharBoy", "Boy_Trouser", {"pant"}, "pant", false, "", {-60, 200}},
        {"CharGirl", "Girl_Shirt", {"shirt2"}, "shirt", true, "_arm", {-60, 560}},
        {"CharGirl", "Girl_Dress", {"dress"}, "suit", true, "_arm_suit", {-60, 300}},
        {"CharGirl", "Girl_Skirt", {"skirt"}, "skirt", false, "", {-60, 300}},
        {"CharGirl", "Girl_Trouser", {"pant"}, "pant", false, "", {-60, 200}},
    };
    std::map<std::string, std::vector<Image>> sheets;
    for (const Case& c : cases) {
        const Rig rig = LoadRig(c.rig, true);
        ASSERT_TRUE(rig.data) << rig.error;
        const std::string folder = Builtin(std::string("SampleClothes/") + c.kind + "/" + c.kind + "0/");
        AtlasOptions options;
        std::string error;
        auto body = Atlas::Load(folder + "Body_0_Atlas.atlas", options, &error);
        ASSERT_TRUE(body) << c.kind << ": " << error;
        SkeletonAnimation* model = Model(rig, Skins(rig.girl)[0]);
        Skeleton& s = *model->skeleton();
        // Takes off the look's default clothes first, since one left in a slot drawn later could
        // cover the sample at the tested point.
        for (const char* slot :
             {"shirt", "shirt2", "pant", "skirt", "dress", "clothes/suit", "clothes/L_arm", "clothes/R_arm", "bow0"})
            ASSERT_TRUE(s.SetAttachment(slot, "clothes/nothing"));
        auto wear = [&](const std::string& slot, const std::string& name, const Atlas& atlas) {
            ASSERT_TRUE(s.SetAttachment(slot, name)) << name;
            // Drops the 16 characters of the prefix: "clothes/macdinh/L_arm1" becomes "L_arm1".
            const std::string region = name.substr(std::string("clothes/macdinh/").size());
            // The rig's attachment gives the placement and the atlas region the picture. The
            // result is a copy, put in the slot in place of the rig's own.
            auto copy = RepointAttachment(*s.FindSlot(slot)->attachment(), atlas.FindRegionShared(region));
            ASSERT_TRUE(copy) << c.kind << ": no region " << region;
            s.FindSlot(slot)->SetAttachment(copy);
        };
        for (const char* slot : c.bodySlots)
            wear(slot, std::string("clothes/macdinh/") + c.body + "1", *body);
        // Declared outside the if, so both sleeve atlases are still held when the shot is taken.
        std::shared_ptr<Atlas> sleeves[2];
        if (c.sleeves)
            for (int i = 0; i < 2; ++i) {
                const char* side = i ? "R" : "L";
                sleeves[i] = Atlas::Load(folder + (i ? "RightHand" : "LeftHand") + "_0_Atlas.atlas", options, &error);
                ASSERT_TRUE(sleeves[i]) << c.kind << ": " << error;
                // For Boy_Suit on the left, slot "clothes/L_arm" gets
                // "clothes/macdinh/L_arm_suit1", drawn from region "L_arm_suit1".
                wear(std::string("clothes/") + side + "_arm", std::string("clothes/macdinh/") + side + c.sleeve + "1",
                     *sleeves[i]);
            }
        const Image shot = Capture();
        sheets[c.rig].push_back(shot);
        // The sample's picture at that point of its frame (regions fill the frame) against the screen.
        const auto* frame = [&]() -> const content::child_rig::Frame* {
            // The frame is found through the kind's name; a kind missing from the table gives null
            // and stops the test below.
            for (const auto& k : content::child_rig::kKindSlots)
                if (std::string(c.kind) == content::CountOf(k.kind).name) return &k.bodyFrame;
            return nullptr;
        }();
        ASSERT_TRUE(frame);
        const AtlasRegion& region = *body->FindRegion(std::string(c.body) + "1");
        Image picture;
        ASSERT_TRUE(LoadPng(folder + region.page->name, picture));
        // The point as a fraction of the frame, 0 at its left and bottom edges. The same fraction
        // of the picture's size gives the pixel to read.
        const float fx = float((c.inside.x - frame->x0) / frame->width());
        const float fy = float((c.inside.y - frame->y0) / frame->height());
        const Color32 want = picture.GetPixel32(int(fx * float(picture.width())), int(fy * float(picture.height())));
        // A see-through pixel would mix with whatever lies behind it, and its colour on the screen
        // could not be compared.
        ASSERT_GT(want.a, 200) << c.kind << ": the sample does not cover the point";
        // The scale and position from Model, done by hand: (-60, 560) becomes (-0.336, -0.894) in
        // the world, which is about pixel (323, 443). Change both places together.
        Vec3 px = camera->WorldToScreenPoint({c.inside.x * 0.01f * 0.56f, -4.03f + c.inside.y * 0.01f * 0.56f, 0});
        const Color32 got = shot.GetPixel32(int(px.x), int(px.y));
        // The three channel differences together may reach 40, which leaves room for the filtering
        // of a scaled picture.
        EXPECT_LE(std::abs(got.r - want.r) + std::abs(got.g - want.g) + std::abs(got.b - want.b), 40)
            << c.kind << ": shows (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << "), the sample is ("
            << int(want.r) << "," << int(want.g) << "," << int(want.b) << ")";
        model->gameObject()->SetActive(false);
    }
    for (auto& [rig, cells] : sheets)
        Save(rig + "_samples", cells);
}

} // namespace
} // namespace content_tests
