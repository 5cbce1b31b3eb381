// The garment canvas: loading the garment, living across the scenes after the pattern scene, and the files a
// save writes (names, sizes, shapes, colour from the canvas), also when the folder cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "engine/platform/data_folder.h"
#include "engine/render/png_codec.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_image.h"
#include "tests/game/read_only_folder.h"
#include "tests/game/workshop/pattern_fixture.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

// Follows the garment canvas from loading a garment, through the scenes it outlives, to the files
// a save leaves behind. A test enters the pattern scene with a kind of garment, may change its
// cloth or patterns, then saves and compares the disk with the canvas and its template. Save()
// subscribes, starts the save and waits for its end, so files may be read once it returns. A
// folder lock, where one is used, lasts until TearDown().
class ClothesMaskTest : public PatternTest {
protected:
    void TearDown() override {
        // The lock is released before the base fixture is torn down, so that fixture does not meet
        // a folder that is still read-only.
        locked_.reset();
        PatternTest::TearDown();
    }

    fs::path Folder(const char* name, ResourceItemType kind) const {
        return fs::path(eng::DataFolder::Path()) / name / std::string(ResourceItemTypeName(kind));
    }
    // A folder that does not exist gives an empty set, the same as an empty one. A set also makes
    // the comparisons independent of the order in which the file system lists its entries.
    static std::set<std::string> Files(const fs::path& folder) {
        std::set<std::string> names;
        if (fs::exists(folder))
            for (const auto& entry : fs::directory_iterator(folder))
                names.insert(entry.path().filename().string());
        return names;
    }
    static eng::Image Png(const fs::path& path) {
        eng::Image image;
        // A file that cannot be read is reported with its path and the test goes on with an empty
        // image, so the size checks then fail too.
        EXPECT_TRUE(eng::LoadPng(path.string(), image)) << path;
        return image;
    }
    /// Makes a folder read-only for this process too when it runs as root; false when the file system cannot.
    bool MakeReadOnly(const fs::path& folder) {
        locked_ = std::make_unique<ReadOnlyFolder>(folder);
        return locked_->Ok();
    }
    /// Saves, counting the notifications in the order they come.
    std::vector<std::string> Save() {
        std::vector<std::string> heard;
        // Both subscriptions come before the save starts, so a notification sent at once is heard
        // as well.
        Canvas().OnScreenshotClothesSuccess.Subscribe([&] { heard.push_back("screenshot"); });
        Canvas().OnSaveClothesSuccess.Subscribe([&] { heard.push_back("saved"); });
        Canvas().SaveClothes();
        // The save is not finished when SaveClothes() returns; without this wait the list and the
        // files could be incomplete.
        EXPECT_TRUE(WaitForSave());
        return heard;
    }

    // A member and not a local, so that the folder stays read-only after MakeReadOnly() returns.
    std::unique_ptr<ReadOnlyFolder> locked_;
};

TEST_F(ClothesMaskTest, LoadsTheGarmentFlatWithItsSleevesTurned) {
    Enter(ResourceItemType::Girl_Dress);
    ClothesMask& canvas = Canvas();
    ASSERT_TRUE(canvas.atlasHolder);
    EXPECT_TRUE(canvas.clothesHasHand);
    EXPECT_EQ(canvas.selfImage_Body->rectTransform()->sizeDelta(), (eng::Vec2{444, 612}));
    EXPECT_EQ(canvas.selfImage_LeftHand->rectTransform()->anchoredPosition(),
              canvas.atlasHolder->leftHandOffset_Spread);
    EXPECT_FLOAT_EQ(canvas.selfImage_LeftHand->transform()->localRotation(), canvas.atlasHolder->leftHandRotateAngle);
    EXPECT_EQ(canvas.shadowLayerImage_RightHand->rectTransform()->sizeDelta(), (eng::Vec2{108, 360}));
    // The body material wears a writable copy of the piece.
    EXPECT_EQ(canvas.atlasHolder->bodyMaterial->mainTexture(), canvas.drawingTexture_Body);
    // Drawing goes into the copy. If it were the template's own texture, the template's picture
    // would be changed along with it.
    EXPECT_NE(canvas.drawingTexture_Body, canvas.atlasHolder->bodyTexture);
    // Four bytes for each pixel of the 444 x 612 body, 1,086,912 in all. The save test relies on
    // this layout when it looks up alpha.
    EXPECT_EQ(canvas.pixels_Body.size(), size_t(444 * 612 * 4));
    // 1280 x 720: the window is 990 x 856, and the dress's 840 x 856 frame fits at scale 1.
    EXPECT_EQ(canvas.safeAreaSize, (CaptureWindowSize{990, 856}));
    EXPECT_FLOAT_EQ(canvas.safeScaleRatio, 1);

    // Passing through home removes the canvas, so the skirt gets a new one and the missing sleeves
    // are not judged on leftovers from the dress.
    eng::SceneManager::LoadSceneNow("HomeScene");
    Frames(2);
    Enter(ResourceItemType::Girl_Skirt);
    EXPECT_FALSE(Canvas().clothesHasHand);
    EXPECT_EQ(Canvas().selfImage_LeftHand->rectTransform()->sizeDelta(), (eng::Vec2{0, 0}));
    EXPECT_FALSE(Frame().patternImage_Hand->gameObject()->activeSelf());
}

TEST_F(ClothesMaskTest, LivesOnThroughDecorateAndWardrobeAndGoesAtHome) {
    Enter(ResourceItemType::Girl_Dress);
    // Kept to compare identity: the later scenes must find this very object, not an equal new one.
    ClothesMask* canvas = &Canvas();
    Scene().SetPattern(Picture(), ClothesMaskType::Pattern);
    Scene().AddPatternToList();
    struct Step {
        const char* scene;
        eng::Vec2 place;
    };
    // The way back to the pattern scene is included because that scene must take over the living
    // canvas instead of making a second one. In the wardrobe the canvas is kept but moved to its
    // hidden place.
    for (const Step& s :
         {Step{"DecorateScene", ClothesMask::kEditPosition}, Step{"PatternScene", ClothesMask::kEditPosition},
          Step{"WardRobeScene", ClothesMask::kHiddenPosition}}) {
        LoadScene(s.scene);
        Frames(2);
        // Stops the test if the canvas was replaced, as the next lines would then use a pointer to
        // an object that is gone.
        ASSERT_EQ(ClothesMask::instance, canvas) << s.scene;
        EXPECT_EQ(canvas->rectTransform()->anchoredPosition(), s.place) << s.scene;
        EXPECT_EQ(canvas->patternImageList.size(), 2u) << s.scene;
    }
    LoadScene("HomeScene");
    Frames(2);
    EXPECT_EQ(ClothesMask::instance, nullptr);
}

/// Saves on a 4:3 screen.
class ClothesMaskSaveTest : public ClothesMaskTest {
protected:
    void Configure(eng::EngineOptions& options) override {
        options.width = 1024;
        options.height = 768;
    }
};

TEST_F(ClothesMaskSaveTest, SaveWritesEachPieceInItsOwnShapeAndTheIcon) {
    struct Case {
        ResourceItemType kind;
        std::set<std::string> slots;
    };
    const Case cases[] = {
        {ResourceItemType::Girl_Dress, {"Body", "LeftHand", "RightHand"}},
        {ResourceItemType::Girl_Skirt, {"Body"}},
    };
    for (const Case& c : cases) {
        Enter(c.kind);
        // A plain red cloth over the whole garment: the saved pieces are red where they are solid.
        eng::Image cloth(8, 8);
        cloth.Fill({230, 20, 20, 255});
        Scene().SetMaterial(eng::Sprite::Create(eng::Texture::FromImage(cloth)));
        // Saved from decorating, as the game does (its stand-in has no camera: the canvas draws as an overlay).
        LoadScene("DecorateScene");
        Frames(2);
        EXPECT_EQ(Save(), (std::vector<std::string>{"screenshot", "saved"}));
        EXPECT_EQ(Canvas().failedWrites(), 0);

        // The save leaves the icon's file name here. The names of the pieces are derived from it,
        // so the test needs to know neither index nor stamp.
        const std::string icon = GameDataState::lastSaveClothesName;
        ASSERT_EQ(Files(Folder("SaveIcons", c.kind)), std::set<std::string>{icon});
        std::set<std::string> expected;
        for (const std::string& slot : c.slots)
            expected.insert(ClothesSaveFormat::PieceNameOfIcon(icon, slot));
        // Compares the whole folder, so a sleeve file written for a skirt would fail as surely as
        // a missing body.
        ASSERT_EQ(Files(Folder("SaveClothes", c.kind)), expected);

        const SkeletonAtlasAssetHolder& holder = *Canvas().atlasHolder;
        const eng::Image body = Png(Folder("SaveClothes", c.kind) / ClothesSaveFormat::PieceNameOfIcon(icon, "Body"));
        ASSERT_EQ(body.width(), holder.bodyTexture->width());
        ASSERT_EQ(body.height(), holder.bodyTexture->height());
        int solid = 0, reddish = 0;
        for (int y = 0; y < body.height(); ++y)
            for (int x = 0; x < body.width(); ++x) {
                const eng::Color32 p = body.GetPixel32(x, y);
                // The saved outline has to be the garment's own. Alpha is the fourth byte of a
                // pixel: with a width of 444, pixel (2, 1) has it at (444 + 2) * 4 + 3 = 1787.
                EXPECT_EQ(p.a, Canvas().pixels_Body[(size_t(y) * body.width() + x) * 4 + 3]) << x << "," << y;
                // Half-transparent edge pixels are left out of the colour count; their shape has
                // been checked just above.
                if (p.a < 255) continue;
                ++solid;
                // The cloth's red lies 210 above its green and blue. Asking for 80 leaves room for
                // shading drawn over it.
                if (p.r > p.g + 80 && p.r > p.b + 80) ++reddish;
            }
        // More than eight tenths must be red. The comparison is strict, so a body without a single
        // solid pixel fails too, as 0 is not greater than 0.
        EXPECT_GT(reddish, solid * 8 / 10) << "the saved body shows the cloth";
        const eng::Image iconImage = Png(Folder("SaveIcons", c.kind) / icon);
        EXPECT_EQ(std::max(iconImage.width(), iconImage.height()), ClothesSaveFormat::kIconSide);
        if (c.slots.count("LeftHand")) {
            const eng::Image left =
                Png(Folder("SaveClothes", c.kind) / ClothesSaveFormat::PieceNameOfIcon(icon, "LeftHand"));
            EXPECT_EQ(left.width(), holder.leftHandTexture->width());
            EXPECT_EQ(left.height(), holder.leftHandTexture->height());
        }
        // Ends this garment's canvas, so the next kind starts without the red cloth.
        eng::SceneManager::LoadSceneNow("HomeScene");
        Frames(2);
    }
}

TEST_F(ClothesMaskSaveTest, AFolderThatCannotBeWrittenLosesNothingAndTheSaveStillEnds) {
    Enter(ResourceItemType::Girl_Dress);
    const fs::path clothes = Folder("SaveClothes", ResourceItemType::Girl_Dress);
    const fs::path earlier = clothes / "0_Body_1.png";
    // The stream closes at the end of the statement, so the earlier file is complete before its
    // folder is locked.
    std::ofstream(earlier) << "an earlier garment";
    if (!MakeReadOnly(clothes)) GTEST_SKIP() << "this file system cannot make a folder read-only for root";

    // Both notifications still come, in the usual order: whoever waits for the save is not left
    // hanging by failed writes.
    EXPECT_EQ(Save(), (std::vector<std::string>{"screenshot", "saved"}));
    EXPECT_EQ(Canvas().failedWrites(), 3); // body and both sleeves; the icon's folder was writable
    // No partial or temporary file may remain beside the earlier garment, whose content is read
    // back below to show that it was not overwritten.
    EXPECT_EQ(Files(clothes), std::set<std::string>{"0_Body_1.png"});
    std::ifstream in(earlier);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "an earlier garment");
}

} // namespace
} // namespace game::testing
