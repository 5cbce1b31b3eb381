// The photo studio on a real headless engine, entered as the flow enters it (the dressed child takes the
// stage): poses and their timers, effects and their return, the random pose, the gallery button's rule, the
// group layouts, stickers and their tool bar, and a capture that is cancelled or accepted into real files.
#include <filesystem>
#include <fstream>

#include "engine/input/pointer_event_data.h"
#include "engine/platform/preference_store.h"
#include "engine/render/camera.h"
#include "engine/render/png_codec.h"
#include "engine/scene/rect_transform.h"
#include "engine/skeleton/animation.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/items/item_scroller.h"
#include "game/photo/photo_scene_script.h"
#include "game/photo/photo_sticker.h"
#include "game/photo/photo_store.h"
#include "game/photo/take_screenshot_handler.h"
#include "game/ui/popups/quill_ui_popup.h"
#include "tests/game/character/choose_fixture.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using RT = ResourceItemType;

// Drives the photo scene mostly through its singleton script and reads the outcome from the
// script's fields, track 0 of the child's skeleton, the preferences and the photo folders. Tests
// that use Studio() call OpenStudio first, since the instance belongs to the opened scene. Engine
// time passes only as frames are stepped, so a timer, a blink or a preview is checked by stepping
// between the call and the expectation. The capture test also flushes the photo store before it
// looks at files. The sticker scale test needs no scene, because it calls a static function on
// plain vectors.
class PhotoStudioTest : public ChooseTest {
protected:
    // The type is set before the child is created, and the child exists before the scene opens, so
    // that the scene finds it and puts that same skeleton on stage.
    void OpenStudio() {
        GameDataState::instance->characterType = CharacterType::babyGirl;
        CharScripts::instance->CreateCharacter();
        Open(NameScene::PhotoScene);
        ASSERT_TRUE(Studio());
    }
    static PhotoSceneScript* Studio() { return PhotoSceneScript::instance; }
    // Counts 60 frames to a second and rounds to the nearest whole frame: 5.5 s gives 330 frames
    // and 0.25 s gives 15. Without the 0.5, a product that falls just under a whole number would
    // lose a frame in the cast.
    void Seconds(float s) { Frames(int(s * 60.0f + 0.5f)); }
    // Gives an empty name when there is no model, no track entry or no animation, so a test fails
    // on a readable name mismatch and not on a null pointer.
    static std::string Track0() {
        eng::SkeletonAnimation* model = Studio()->character.get();
        eng::TrackEntry* entry = model ? model->state()->GetCurrent(0) : nullptr;
        return entry && entry->animation() ? entry->animation()->name : "";
    }
    // Collects the slots in ascending order and skips null ones. Comparing the result with a
    // one-element vector therefore checks two things: that effect is on, and the others are off.
    static std::vector<int> ActiveEffects() {
        std::vector<int> on;
        for (size_t i = 0; i < Studio()->effectBg.size(); ++i)
            if (Studio()->effectBg[i] && Studio()->effectBg[i]->activeSelf()) on.push_back(int(i));
        return on;
    }
    static InventoryItemData Entry(RT kind, int index, int position) {
        InventoryItemData item;
        item.ItemType = kind;
        item.ItemIndex = index;
        item.ItemIndexForCharacter = position;
        return item;
    }
    // Uses EXPECT and not ASSERT because googletest's fatal assertions need a function that
    // returns void.
    static PhotoSticker* AddSticker() {
        PhotoSticker* sticker = Studio()->InsSticker(nullptr);
        EXPECT_TRUE(sticker);
        return sticker;
    }
    // A folder that does not exist counts as empty; opening an iterator on it would throw.
    static size_t Files(const char* folder) {
        const fs::path dir = fs::path(PhotoStore::FolderPath(folder));
        return fs::exists(dir) ? size_t(std::distance(fs::directory_iterator(dir), fs::directory_iterator())) : 0;
    }
    /// Captures the stage and waits for the preview to open.
    void Capture() {
        Studio()->Screenshot(PhotoSceneScript::kPhotoWidth, PhotoSceneScript::kPhotoHeight);
        // Steps at most 120 frames, two seconds by the count in Seconds, and stops on the frame
        // that opens the preview, so callers time their next wait from there.
        for (int i = 0; i < 120 && !Studio()->previewOpen(); ++i)
            Frames(1);
        ASSERT_TRUE(Studio()->previewOpen());
    }
};

TEST_F(PhotoStudioTest, TheDressedChildTakesTheStageAndTheBackdropGroupOpens) {
    OpenStudio();
    // Compares pointers: the stage must hold the very child that was created, not another one that
    // looks the same.
    EXPECT_EQ(Studio()->character.get(), CharScripts::instance->GetSkeletonAnimation());
    EXPECT_FALSE(eng::GameObject::Find("StudioModel"));
    EXPECT_EQ(Studio()->lastListItemType, RT::Background);
    EXPECT_EQ(Studio()->itemScroller->currentChosenItemRowIndex, 0);
    EXPECT_FALSE(Studio()->poseAnimList.empty());
    EXPECT_FALSE(Studio()->backgroundList.empty());
    EXPECT_TRUE(fs::is_directory(PhotoStore::FolderPath(PhotoStore::kSmallFolder)));
    ASSERT_TRUE(Studio()->background && Studio()->background->sprite());
    EXPECT_EQ(Studio()->background->sprite()->texture()->width(), 1920); // the first backdrop item
}

TEST_F(PhotoStudioTest, APosePlaysOnceIsHeldThenTheChildGoesBackToIdle) {
    OpenStudio();
    const float length = Studio()->GetTimeAnim("chup_anh/3");
    // The bounds keep the waits below meaningful: the pose must last long enough to be seen and
    // end well before the 15 s mark.
    ASSERT_GT(length, 0.2f);
    ASSERT_LT(length, 10.0f);
    // The index counts from zero and the animation names from one, so 2 plays chup_anh/3 and then
    // holds chup_anh/idle3.
    Studio()->SelectPose(2);
    EXPECT_EQ(Track0(), "chup_anh/3");
    Seconds(length + 0.1f);
    EXPECT_EQ(Track0(), "chup_anh/idle3");
    // Together with the wait above this makes 15.1 s since the choice, whatever the pose's length.
    // A pose of 3 s gives 3.1 + 12.
    Seconds(15.0f - length);
    EXPECT_EQ(Track0(), "idle");

    // Choosing another pose before the steps ran cancels both of them.
    Studio()->SelectPose(0);
    Seconds(10);
    Studio()->SelectPose(4);
    // Half the pose's length after the second choice, the pose itself must still be playing. The
    // first choice's return to idle, due about 5 s after the second, would show at the check that
    // follows the next 10 s.
    Seconds(Studio()->GetTimeAnim("chup_anh/5") * 0.5f);
    EXPECT_EQ(Track0(), "chup_anh/5");
    Seconds(10);
    EXPECT_EQ(Track0(), "chup_anh/idle5"); // 20 s after the first choice, still no idle
    Seconds(5.5f);
    EXPECT_EQ(Track0(), "idle");
}

TEST_F(PhotoStudioTest, TheSamePoseAgainKeepsItsAnimationButRestartsTheTimers) {
    OpenStudio();
    Studio()->SelectPose(1);
    // The entry's address is kept because a replay of the same animation would have the same name
    // and go unnoticed by Track0.
    eng::TrackEntry* first = Studio()->character->state()->GetCurrent(0);
    Seconds(10);
    Studio()->SelectPose(1);
    EXPECT_EQ(Studio()->character->state()->GetCurrent(0), first);
    Seconds(10); // 20 s after the first choice, 10 after the second
    EXPECT_EQ(Track0(), "chup_anh/idle2");
    Seconds(5.5f);
    EXPECT_EQ(Track0(), "idle");
}

TEST_F(PhotoStudioTest, ARandomPoseKeepsASinglePoseAndAlternatesBetweenTwo) {
    OpenStudio();
    // A copy, since the studio's own list is replaced below.
    const auto poses = Studio()->poseAnimList;
    ASSERT_GE(poses.size(), 2u);
    Studio()->poseAnimList = {poses[3]};
    for (int i = 0; i < 4; ++i) {
        Studio()->ChangeRandomPoseAnim();
        // The only entry now sits at position 0 and the selection still reads 3, so the number
        // comes from the entry and not from its place in the shortened list.
        EXPECT_EQ(Studio()->item_Selected_Pose, 3);
    }
    Studio()->poseAnimList = {poses[0], poses[1]};
    // The selection still holds pose 3, which is not in this pair, so either pose may come first.
    // From then on each draw must differ from the last; ten independent even draws would manage
    // that once in 1024 runs.
    Studio()->ChangeRandomPoseAnim();
    int last = Studio()->item_Selected_Pose;
    for (int i = 0; i < 10; ++i) {
        Studio()->ChangeRandomPoseAnim();
        EXPECT_NE(Studio()->item_Selected_Pose, last);
        last = Studio()->item_Selected_Pose;
    }
}

TEST_F(PhotoStudioTest, EffectsSwitchOneAtATimeAndComeBackWhenTheStudioIsShownAgain) {
    OpenStudio();
    ASSERT_EQ(Studio()->effectBg.size(), 11u);
    EXPECT_TRUE(ActiveEffects().empty());
    Studio()->ClickButtonItem(Entry(RT::ParticleEffect, 4, 5), nullptr, nullptr);
    EXPECT_EQ(ActiveEffects(), std::vector<int>{4});
    // SelectEffect counts from one, with 0 for none: 3 lights slot 2. PlayBackgroundEffect below
    // takes the slot itself.
    Studio()->SelectEffect(3);
    EXPECT_EQ(ActiveEffects(), std::vector<int>{2});
    EXPECT_EQ(Studio()->item_Selected_Effect, 3);
    Studio()->SelectEffect(0);
    EXPECT_TRUE(ActiveEffects().empty());

    // Hidden and shown again: the last effect is back one frame later.
    Studio()->PlayBackgroundEffect(6);
    Studio()->gameObject()->SetActive(false);
    // Switched off while hidden, so an effect seen later was started again by showing the studio
    // and not merely left on.
    Studio()->OffAllEffectBG();
    Studio()->gameObject()->SetActive(true);
    EXPECT_TRUE(ActiveEffects().empty());
    Frames(2);
    EXPECT_EQ(ActiveEffects(), std::vector<int>{6});

    // The list's none entry switches every effect off for good, also after the stage is shown again.
    Studio()->ClickButtonItem(Entry(RT::ParticleEffect, -1, -1), nullptr, nullptr);
    EXPECT_TRUE(ActiveEffects().empty());
    Studio()->gameObject()->SetActive(false);
    Studio()->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_TRUE(ActiveEffects().empty());
}

TEST_F(PhotoStudioTest, TheGalleryButtonIsUsableOnceThereArePhotosOrTheGalleryWasReached) {
    struct Case {
        bool reached;
        bool photo;
        bool usable;
    };
    for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
        SCOPED_TRACE(::testing::Message() << "reached " << c.reached << ", photo " << c.photo);
        // The preference and the folder are prepared before the studio opens, and the folder is
        // emptied in each round so that no case inherits a photo.
        SetPref("HasReachGalleryScene", c.reached ? 1 : 0);
        fs::remove_all(PhotoStore::FolderPath(PhotoStore::kFullSizeFolder));
        if (c.photo) {
            fs::create_directories(PhotoStore::FolderPath(PhotoStore::kFullSizeFolder));
            // One letter is no valid picture, so the file's presence alone must make the button
            // usable. The temporary stream closes at the end of the statement, before the studio
            // opens.
            std::ofstream(PhotoStore::PhotoPath(PhotoStore::kFullSizeFolder, "1_1.png")) << "x";
        }
        OpenStudio();
        EXPECT_EQ(Studio()->galleryButton->interactable(), c.usable);
    }
}

TEST_F(PhotoStudioTest, EachGroupLaysTheListOutAndOnlyPosesHideThePageButtons) {
    OpenStudio();
    // Poses are group 2, so going down from 3 makes the page buttons hide once and then come back
    // for group 1.
    for (int group = 3; group >= 0; --group) {
        const PhotoGroupLayout& layout = PhotoSceneScript::GroupLayouts()[size_t(group)];
        SCOPED_TRACE(ResourceItemTypeName(layout.kind));
        Studio()->OnPickItemGroup(group, layout.kind);
        EXPECT_EQ(Studio()->listRect->sizeDelta().x, layout.kind == RT::PoseAnim ? 1810 : 1670);
        EXPECT_EQ(Studio()->nextButton->activeSelf(), layout.kind != RT::PoseAnim);
        EXPECT_EQ(Studio()->backButton->activeSelf(), layout.kind != RT::PoseAnim);
        EXPECT_EQ(Studio()->itemScroller->cellViewSize, layout.cellSize);
        EXPECT_EQ(Studio()->lastListItemType, layout.kind);
    }
    // A pick is remembered per kind, so a list opened again marks it.
    Studio()->ClickButtonItem(Entry(RT::PoseAnim, 4, 4), nullptr, nullptr);
    Studio()->OnPickItemGroup(2, RT::PoseAnim);
    EXPECT_TRUE(Studio()->IsChoosenItem(4, 4));
    EXPECT_FALSE(Studio()->IsChoosenItem(3, 3));
}

TEST_F(PhotoStudioTest, StickerScaleStepsStopAtTheirLimitsAndKeepAMirror) {
    eng::Vec3 scale{1, 1, 1};
    // True asks for a step up, and the result tells whether a step was taken. At full size a step
    // up is refused.
    EXPECT_FALSE(PhotoSticker::StickerScale(true, scale));
    EXPECT_TRUE(PhotoSticker::StickerScale(false, scale));
    EXPECT_TRUE(PhotoSticker::StickerScale(true, scale));
    EXPECT_FALSE(PhotoSticker::StickerScale(true, scale));
    EXPECT_EQ(scale.y, 1.0f);
    EXPECT_EQ(scale.x, 1.0f);

    int downs = 0;
    while (PhotoSticker::StickerScale(false, scale))
        ++downs;
    // Each step is 0.05, so 15 steps lead from 1 to 0.25. The window below allows for float
    // rounding but not for a sixteenth step, which would reach 0.20.
    EXPECT_EQ(downs, 15);
    EXPECT_LT(scale.y, 0.2501f);
    EXPECT_GT(scale.y, 0.24f);

    // A negative x is a mirrored sticker. Its size must shrink and grow while the sign stays, so
    // -1 goes to -0.95 and back.
    eng::Vec3 mirrored{-1, 1, 1};
    EXPECT_TRUE(PhotoSticker::StickerScale(false, mirrored));
    EXPECT_FLOAT_EQ(mirrored.x, -0.95f);
    EXPECT_TRUE(PhotoSticker::StickerScale(true, mirrored));
    EXPECT_FLOAT_EQ(mirrored.x, -1.0f);
}

TEST_F(PhotoStudioTest, StickersAreDraggedInsideTheLimitAndChangedByTheToolBar) {
    OpenStudio();
    PhotoSticker* sticker = AddSticker();
    Frames(1);
    EXPECT_EQ(sticker->transform()->parent(), Studio()->behindLayer.get());
    EXPECT_TRUE(sticker->isShowingEffect);

    // Dragged far past the right and top edges: it stops touching them, by its unscaled size.
    sticker->selfRectTransform->SetSizeDelta({200, 100});
    sticker->transform()->SetLocalScale({0.5f, 0.5f, 1});
    const eng::Vec2 area = Studio()->limit->size();
    eng::PointerEventData press;
    press.position = {100, 100};
    sticker->OnPointerDown(press);
    press.position = {100000, 100000};
    sticker->OnDrag(press);
    // The position is that of the centre, so the farthest point is half the area less half the
    // sticker: 400 across for an area 1000 wide. With the scaled width of 100 it would be 450.
    EXPECT_EQ(sticker->selfRectTransform->anchoredPosition(), (eng::Vec2{(area.x - 200) / 2, (area.y - 100) / 2}));

    // Turns add up, and they act on the sticker pressed above.
    Studio()->RotateItem(-10);
    Studio()->RotateItem(-10);
    EXPECT_FLOAT_EQ(sticker->transform()->localRotation(), -20);
    Studio()->LayerItem();
    EXPECT_EQ(sticker->transform()->parent(), Studio()->overLayer.get());
    Studio()->LayerItem();
    EXPECT_EQ(sticker->transform()->parent(), Studio()->behindLayer.get());

    // Deleted: the tool bar goes, and its buttons change nothing after.
    PhotoSticker* other = AddSticker();
    Frames(1);
    // Set by hand so that the delete hits the first sticker and not the one just added.
    Studio()->currentSelectedSticker = sticker->gameObject();
    Studio()->DeleteStickerItem();
    Frames(1);
    // The other sticker must still be found under this name after the delete.
    EXPECT_FALSE(eng::GameObject::Find("Sticker") == nullptr);
    const eng::Vec3 otherScale = other->transform()->localScale();
    Studio()->ScaleDownItem();
    Studio()->RotateItem(10);
    Studio()->LayerItem();
    EXPECT_EQ(other->transform()->localScale(), otherScale);
    EXPECT_FLOAT_EQ(other->transform()->localRotation(), 0);
    EXPECT_EQ(other->transform()->parent(), Studio()->behindLayer.get());
}

TEST_F(PhotoStudioTest, TouchingAnotherStickerStopsTheFirstOnesBlinkAtOnce) {
    OpenStudio();
    PhotoSticker* first = AddSticker();
    PhotoSticker* second = AddSticker();
    Frames(2); // both started: the second blinks, the first was stopped by it
    eng::PointerEventData press;
    first->OnPointerDown(press);
    // Half of one 0.5 s half-cycle, where the tint is clearly away from white.
    Seconds(0.25f);
    EXPECT_TRUE(first->isShowingEffect);
    EXPECT_NE(first->selfRenderer->color(), eng::Color::White());
    second->OnPointerDown(press);
    // No frame is stepped after the press, so the stop and the return to white must happen inside
    // that call.
    EXPECT_FALSE(first->isShowingEffect);
    EXPECT_EQ(first->selfRenderer->color(), eng::Color::White());
    EXPECT_EQ(Studio()->currentSelectedSticker.get(), second->gameObject());
    Seconds(3.1f);
    EXPECT_FALSE(second->isShowingEffect); // six half-cycles of 0.5 s
    EXPECT_EQ(second->selfRenderer->color(), eng::Color::White());
}

TEST_F(PhotoStudioTest, ACancelledPhotoWritesNothingAndAnAcceptedOneIsStoredAndShown) {
    OpenStudio();
    Capture();
    // 1280 x 720: the middle 974 x 720 of the stage.
    EXPECT_EQ(Studio()->frameColorArray.width(), 974);
    EXPECT_EQ(Studio()->frameColorArray.height(), 720);
    EXPECT_TRUE(Studio()->imgShadow->activeSelf());
    EXPECT_TRUE(Studio()->galleryButton->gameObject()->activeSelf());
    Script("wait 0.6\ntap CancelCapture\nwait 0.5"); // the frame pops in first
    EXPECT_FALSE(Studio()->imgShadow->activeSelf());
    // Flushed before counting, so that a save still under way could not slip past the zero.
    PhotoStore::Flush();
    EXPECT_EQ(Files(PhotoStore::kFullSizeFolder), 0u);
    EXPECT_EQ(eng::Prefs::GetInt("STT_PHOTO", 0), 0);

    Seconds(1.1f); // the flow buttons' debounce
    Capture();
    Script("wait 0.6\ntap AceptCapture\nwait 0.5");
    PhotoStore::Flush();
    EXPECT_EQ(eng::Prefs::GetInt("STT_PHOTO", 0), 1);
    const std::vector<std::string> photos = PhotoStore::ListSmallNewestFirst();
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(Studio()->lastSavedPhoto, photos[0]);
    eng::Image full, small;
    // Both sizes are found from the one listed name.
    ASSERT_TRUE(eng::LoadPng(PhotoStore::FullSizeTwinOf(photos[0]), full));
    ASSERT_TRUE(eng::LoadPng(PhotoStore::PhotoPath(PhotoStore::kSmallFolder, photos[0]), small));
    EXPECT_EQ(full.width(), 974);
    // A quarter of 974 is 243.5, and the fraction is dropped.
    EXPECT_EQ(small.width(), 243);
    EXPECT_TRUE(Studio()->objGalleryPopup->activeSelf());
    // The button must become usable in the open scene, without entering the studio again.
    EXPECT_TRUE(Studio()->galleryButton->interactable());
}

TEST_F(PhotoStudioTest, TheDeveloperCaptureWritesASquarePictureOfTheStage) {
    OpenStudio();
    auto* handler = Studio()->inputCamera->gameObject()->GetComponent<TakeScreenshotHandler>();
    ASSERT_TRUE(handler);
    // The file is read right after this call with no frame stepped, so it has to be complete when
    // the call returns.
    ASSERT_TRUE(handler->TakeScreenshot());
    eng::Image picture;
    ASSERT_TRUE(eng::LoadPng(TakeScreenshotHandler::FilePath(), picture));
    EXPECT_EQ(picture.width(), 1500);
    EXPECT_EQ(picture.height(), 1500);
}

} // namespace
} // namespace game::testing
