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
#include "game/core/game_manager.h"
#include "game/core/preference_keys.h"
#include "game/ui/popups/quill_ui_popup.h"
#include "tests/game/workshop/decorate_fixture.h"

namespace game {
namespace {

using testing::DecorateTest;
using Bar = ControlDecorateAccessoriesItem;
// The largest float under 0.5, so an EXPECT_LE against it demands a result strictly smaller than
// 0.5; a value of exactly 0.5 fails.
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
        // Only x carries the flip, as its sign; y stays positive in both the plain and the flipped
        // cases.
        eng::Vec3 s{c.startX, 0.75f, 1};
        // Each press works on the result of the one before, so float rounding adds up as it does
        // for a player. That is why the downward cases accept a small range under 0.5, while a
        // step too many, to about 0.45, would still fail.
        for (int i = 0; i < c.presses; ++i)
            s = c.up ? Bar::ScaledUp(s, 0.05f, 1) : Bar::ScaledDown(s, 0.05f, 0.5f);
        EXPECT_GE(std::abs(s.y), c.lo);
        EXPECT_LE(std::abs(s.y), c.hi);
        // Both axes must change by the same amount, or the picture would be stretched; the sign of
        // x must outlive every press.
        EXPECT_FLOAT_EQ(std::abs(s.x), std::abs(s.y));
        EXPECT_EQ(s.x < 0, c.startX < 0);
    }
}

// Walks from the opened scene to the wardrobe and writes six pictures into the test's folder for a
// person to look at. Nothing here compares the pictures.
TEST_F(DecorateTest, ShotsOfEveryState) {
    Enter(ResourceItemType::Girl_Dress);
    const std::string shots = TestDir() + "/";
    // After Next only two frames pass before the fifth picture, so that it shows the scene while
    // saving and not the wardrobe that follows.
    Script("screenshot " + shots +
           "1_start.png\n"
           "tap DecorateItem_Flower_1\n"
           "wait 0.5\n"
           "screenshot " +
           shots +
           "2_placed.png\n"
           "tap ScaleUp\n"
           "tap Flip\n"
           "tap RotateLeft\n"
           "wait 0.3\n"
           "drag-to DecorateItem_Flower_1 Tab_0 0.5\n"
           "wait 0.6\n"
           "screenshot " +
           shots +
           "3_dragged.png\n"
           "tap Tab_1\n"
           "wait 0.5\n"
           "tap DecorateItem_Belt_2\n"
           "wait 0.5\n"
           "screenshot " +
           shots +
           "4_second.png\n"
           "tap Next\n"
           "frames 2\n"
           "screenshot " +
           shots +
           "5_saving.png\n"
           "wait-scene WardRobeScene 8\n"
           "wait 1\n"
           "screenshot " +
           shots + "6_wardrobe.png\n");
}

TEST_F(DecorateTest, TwoDecorationsOfOneItemFlashApartAndTheBarActsOnTheOneTouched) {
    Enter(ResourceItemType::Girl_Dress);
    // The list's cell and the placed decorations share the item's name: the second comes from the script.
    Script("tap DecorateItem_Flower_1\nwait 0.4");
    // Passing on the first decoration's own sprite, kind and index makes the second a true twin,
    // so the checks below cannot succeed by telling the two apart by name or picture.
    Scene().PlaceDecoration(Decorations().at(0)->selfRenderer->sprite(), ResourceItemType::DecorateItem_Flower, 1);
    Frames(20);
    // Kept in the order of placing: [0] came from the tap, [1] from the call. The pointers are raw
    // and are not fetched again, so after the deletion below only placed[0] may still be used.
    std::vector<DecorateItemCAF*> placed = Decorations();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0]->gameObject()->name, placed[1]->gameObject()->name);
    EXPECT_FLOAT_EQ(placed[1]->transform()->localScale().x, DecorateItemCAF::kPlacedScale);
    // The new one is chosen, the bar slid in.
    EXPECT_EQ(Scene().currentSelectedItem.get(), placed[1]);
    EXPECT_FLOAT_EQ(Scene().ResizeBar->popupTransform->localPosition().x, DecorateSceneScript::kResizeBarShownX);

    // Chosen through the script because a tap by name could not say which of the twins is meant.
    Scene().SelectItem(placed[0], placed[0]->itemType, placed[0]->gameObject()->name, 0);
    Frames(10);
    EXPECT_TRUE(placed[0]->isShowingEffect);
    EXPECT_FALSE(placed[1]->isShowingEffect);
    // The flash shows as a drop of the red channel below 1; ten frames are enough for it to be
    // under way. The twin must keep its full colour.
    EXPECT_LT(placed[0]->selfRenderer->color().r, 1.0f);
    EXPECT_FLOAT_EQ(placed[1]->selfRenderer->color().r, 1.0f);
    Script("tap ScaleUp\ntap Flip\ntap RotateRight");
    // One press up takes 0.75 to 0.8 and the flip negates x, which gives -0.8. One turn to the
    // right is -10 degrees.
    EXPECT_NEAR(placed[0]->transform()->localScale().x, -0.8f, 1e-5f);
    EXPECT_NEAR(placed[0]->transform()->localRotation(), -10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(placed[1]->transform()->localScale().x, DecorateItemCAF::kPlacedScale);

    Scene().SelectItem(placed[1], placed[1]->itemType, placed[1]->gameObject()->name, 1);
    // Choosing the twin must end the first one's flash at once and also put its colour back to
    // full, not leave it half faded.
    Frames(2);
    EXPECT_FALSE(placed[0]->isShowingEffect);
    EXPECT_FLOAT_EQ(placed[0]->selfRenderer->color().r, 1.0f);
    EXPECT_TRUE(placed[1]->isShowingEffect);
    // The bar deletes the chosen decoration, placed[1], and the choice must be cleared with it so
    // that nothing refers to the deleted object.
    Script("tap DeleteDecoration\nframes 2");
    EXPECT_EQ(Decorations().size(), 1u);
    EXPECT_EQ(Scene().currentSelectedItem.get(), nullptr);
    // The flash ends by itself after six fades.
    Scene().SelectItem(placed[0], placed[0]->itemType, placed[0]->gameObject()->name, 0);
    Script("wait 3.2");
    EXPECT_FALSE(placed[0]->isShowingEffect);
}

TEST_F(DecorateTest, ADraggedDecorationFollowsTheFingerOnTheGarment) {
    Enter(ResourceItemType::Girl_Dress);
    Script("tap DecorateItem_Flower_2\nwait 0.4");
    DecorateItemCAF* item = Decorations().at(0);
    const eng::Vec3 before = item->transform()->position();
    // CentreOf gives the centre as text, "x y" in screen pixels, so it is split at the space. A
    // centre of "800 500" would be dragged to "680 560".
    const std::string from = CentreOf("DecorateItem_Flower_2");
    const float x = std::stof(from.substr(0, from.find(' '))), y = std::stof(from.substr(from.find(' ') + 1));
    Script("drag " + from + " " + std::to_string(x - 120) + " " + std::to_string(y + 60) + " 0.3\nwait 0.3");
    const std::string to = CentreOf("DecorateItem_Flower_2");
    // Measured in pixels again after the drag, so the way from screen to garment and back has to
    // agree within two pixels.
    EXPECT_NEAR(std::stof(to.substr(0, to.find(' '))), x - 120, 2.0f);
    EXPECT_NEAR(std::stof(to.substr(to.find(' ') + 1)), y + 60, 2.0f);
    // The list's cell has the same name, so the placed decoration's own position is checked as
    // well.
    EXPECT_NE(item->transform()->position().x, before.x);
    // Released: the bar is back.
    EXPECT_FLOAT_EQ(Scene().ResizeBar->popupTransform->localPosition().x, DecorateSceneScript::kResizeBarShownX);
}

TEST_F(DecorateTest, TabsOfferTheDecorationKindsOfTheGarmentKind) {
    struct Case {
        ResourceItemType garment;
        std::vector<ResourceItemType> tabs;
    } cases[] = {
        {ResourceItemType::Girl_Dress,
         {ResourceItemType::DecorateItem_Flower, ResourceItemType::DecorateItem_Belt,
          ResourceItemType::DecorateItem_Animal}},
        {ResourceItemType::Boy_Suit, {ResourceItemType::DecorateItem_Vehicle, ResourceItemType::DecorateItem_Face}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ResourceItemTypeName(c.garment));
        // Runs the whole flow again from the loading scene, so the second garment kind gets its
        // own canvas and its own tabs.
        Enter(c.garment);
        std::vector<ResourceItemType> shown;
        // Empty entries and hidden tabs are skipped and the order is kept, so the comparison
        // checks both which kinds are offered and their sequence: three for the dress, two for the
        // suit.
        for (const auto& tab : Scene().groupButtons)
            if (tab && tab->gameObject()->activeInHierarchy()) shown.push_back(*tab->CurrentKind());
        EXPECT_EQ(shown, c.tabs);
        // The first tab's list is open; its icon is the one drawn for this garment kind.
        EXPECT_EQ(Scene().lastListItemType, c.tabs[0]);
        EXPECT_NE(Scene().groupButtons[0]->iconImage->sprite(), nullptr);
        // Both garment kinds have at least two tabs, so this one can be tapped in either case.
        Script("tap Tab_1\nwait 0.3");
        EXPECT_EQ(Scene().lastListItemType, c.tabs[1]);
    }
}

TEST_F(DecorateTest, SavingShowsTheStillPictureSendsBothNotificationsAndChangesSceneOnce) {
    Enter(ResourceItemType::Girl_Dress);
    Script("tap DecorateItem_Flower_1\nwait 0.4");
    int shots = 0, saved = 0;
    // Subscribed before Next is pressed, so that no notification is missed; the counters catch a
    // repeated one too.
    Canvas().OnScreenshotClothesSuccess.Subscribe([&] { ++shots; });
    Canvas().OnSaveClothesSuccess.Subscribe([&] { ++saved; });
    // Taken while the scene is open and used only during the save; it must not be used after the
    // wait for the wardrobe.
    DecorateSceneScript* scene = &Scene();
    Script("tap Next\nframes 3");
    EXPECT_TRUE(scene->overlayCamera->activeSelf());
    EXPECT_NE(GameManager::instance->textureOverLay, nullptr);
    // The flash changes the decoration's colour, so it has to be over when the garment is
    // pictured.
    EXPECT_FALSE(Decorations()[0]->isShowingEffect);
    // A second press while it saves starts nothing more.
    scene->SaveAndLeave();
    Script("wait-scene WardRobeScene 8");
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(Canvas().failedWrites(), 0);
    // The decorations stay with the canvas, out of view.
    EXPECT_EQ(Decorations().size(), 1u);
    EXPECT_TRUE(eng::Files::Exists(DataDir() + "/SaveIcons/Girl_Dress"));
    // One save leaves one icon. The file names carry a time stamp, so a second save could show up
    // here as a second file.
    EXPECT_EQ(eng::Files::ListFolder(DataDir() + "/SaveIcons/Girl_Dress").size(), 1u);
}

// Calls the two handlers by hand with no save running. The first only permits the change, the
// second asks for it; the counter of requests is read, so there is no need to wait for a scene.
TEST_F(DecorateTest, SceneChangesOnTheSecondNotificationOnly) {
    Enter(ResourceItemType::Girl_Dress);
    DecorateSceneScript& scene = Scene();
    scene.OnScreenshotClothesSuccess();
    EXPECT_TRUE(scene.canChangeNextScene);
    EXPECT_EQ(scene.sceneChangesAsked(), 0);
    scene.OnSaveClothesSuccess();
    EXPECT_EQ(scene.sceneChangesAsked(), 1);
}

TEST_F(DecorateTest, AFailedWriteStillChangesSceneAndKeepsTheEarlierGarment) {
    Enter(ResourceItemType::Girl_Dress);
    // An earlier garment on disk, and the icon folder of the kind taken by a file, so this save's icon fails.
    const std::string clothes = DataDir() + "/SaveClothes/Girl_Dress", icons = DataDir() + "/SaveIcons/Girl_Dress";
    // Named as a saved piece is: index 0, piece Body, time stamp 100. It stands for a garment of
    // the same kind saved before.
    const std::string earlier = clothes + "/0_Body_100.png";
    ASSERT_TRUE(eng::Files::WriteAllText(earlier, "earlier garment"));
    // The path must be free first: a text file cannot be written where a folder stands. With the
    // file in place, no icon can be written below that path.
    std::filesystem::remove_all(icons);
    ASSERT_TRUE(eng::Files::WriteAllText(icons, "not a folder"));
    // Reaching the wardrobe is itself part of the test: a failed write must not keep the player in
    // this scene.
    Script("tap DecorateItem_Flower_1\nwait 0.4\ntap Next\nwait-scene WardRobeScene 8");
    EXPECT_GT(ClothesMask::instance->failedWrites(), 0);
    // With value_or a missing file reads as empty text and fails the comparison, so this covers
    // both deletion and overwriting.
    EXPECT_EQ(eng::Files::ReadAllText(earlier).value_or(""), "earlier garment");
    EXPECT_EQ(eng::Files::ReadAllText(icons).value_or(""), "not a folder");
    // No half-saved garment is put on.
    EXPECT_TRUE(GameDataState::lastSaveClothesName.empty());
}

} // namespace
} // namespace game
