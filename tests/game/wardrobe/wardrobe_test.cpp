// The wardrobe on a real headless engine: the player's garments written as the garment canvas writes them
// (real PNG files in the test's data folder), the list built from them and the samples, putting garments on,
// deleting through the bin, the tuck button, and damaged or missing files.
#include <filesystem>
#include <fstream>

#include "engine/platform/preference_store.h"
#include "engine/render/image.h"
#include "engine/render/png_codec.h"
#include "engine/render/texture.h"
#include "engine/scene/rect_transform.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/testing/object_probe.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/character/atlas_region_loader.h"
#include "game/character/skeleton_atlas_asset_holder.h"
#include "game/wardrobe/confirm_delete_ward_robe_item.h"
#include "game/wardrobe/custom_scale_popup.h"
#include "game/wardrobe/trash_item_script.h"
#include "game/wardrobe/ward_robe_item_scroller.h"
#include "game/wardrobe/ward_robe_scene_script.h"
#include "game/wardrobe/wardrobe_files.h"
#include "tests/game/character/choose_fixture.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using RT = ResourceItemType;

// Drives the wardrobe scene on a headless engine. A test writes garment files, opens the scene for
// a child, picks a group, then presses cells or plays pointer scripts, and checks the list, the
// disk and the worn outfit. The helpers reach the scene and the loader through static instances,
// so the scene has to be open before Scene(), List() or Names() is used, and the character has to
// exist before BodySize(). Work that runs over several frames is waited for with Frames(n) before
// its result is read.
class WardrobeTest : public ChooseTest {
protected:
    /// A garment of the player: its icon and three pieces, the icon file `age` seconds old.
    fs::path WriteGarment(RT kind, int index, const std::string& stamp, int age, eng::Vec2 bodySize = {256, 256}) {
        const std::string k(ResourceItemTypeName(kind));
        // Icons and pieces live in two parallel trees with one folder per kind. Several tests
        // empty or damage one tree and leave the other alone.
        const fs::path icons = fs::path(DataDir()) / "SaveIcons" / k, clothes = fs::path(DataDir()) / "SaveClothes" / k;
        fs::create_directories(icons);
        fs::create_directories(clothes);
        const std::string I = std::to_string(index);
        // The icon is 64 x 48 and its picture serves for both hands too. The body has its own size
        // because the loader compares it with the template: the default 256 x 256 gets a garment
        // listed, but it is not put on where the template differs.
        eng::Image picture(64, 48);
        picture.Fill({200, 80, 120, 255});
        // Index and stamp tie the files of one garment together: index 5 and stamp 200 give
        // 5_Icon_200.png here and 5_Body_200.png in the other tree.
        const fs::path icon = icons / (I + "_Icon_" + stamp + ".png");
        EXPECT_TRUE(eng::SavePng(icon.string(), picture));
        eng::Image body(int(bodySize.x), int(bodySize.y));
        body.Fill({90, 160, 220, 255});
        EXPECT_TRUE(eng::SavePng((clothes / (I + "_Body_" + stamp + ".png")).string(), body));
        for (const char* hand : {"_LeftHand_", "_RightHand_"})
            EXPECT_TRUE(eng::SavePng((clothes / (I + hand + stamp + ".png")).string(), picture));
        // The list is sorted by the age of the icon file. Files written one after another would
        // have nearly equal times, so the age is set by hand; the pieces keep their real times.
        fs::last_write_time(icon, fs::file_time_type::clock::now() - std::chrono::seconds(age));
        return icon;
    }
    // Replaces the whole content of the file. The unnamed stream closes at the end of the
    // statement, so the bytes are written out before the caller goes on; binary mode keeps line
    // ends as given.
    static void WriteBytes(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    /// The size the garment's template wants its body picture in (the template loaded through a refused change).
    eng::Vec2 BodySize(RT kind, int index) {
        AtlasRegionLoader* loader = AtlasRegionLoader::instance;
        // Cleared first, so that the wait below ends on the template loaded by this call and not
        // on one left from an earlier garment.
        loader->atlasHolder = nullptr;
        // The 1 x 1 picture cannot match a real template, so the change is refused and the outfit
        // stays as it was, while the template is still loaded into atlasHolder.
        loader->StartRoutine(loader->ChangeClothes(*GarmentKindOf(kind),
                                                   AtlasRegionLoader::FromCustom{index, eng::Texture::Create(1, 1)}));
        // Loading takes several frames. The limit of 600 turns a template that never arrives into
        // a failed check instead of an endless loop.
        for (int i = 0; i < 600 && !(loader->atlasHolder && loader->atlasHolder->bodyTexture); ++i)
            Frames(1);
        const auto& holder = loader->atlasHolder;
        EXPECT_TRUE(holder && holder->bodyTexture);
        // EXPECT_TRUE does not stop the function, so a missing template has to be caught here
        // before it is dereferenced.
        if (!holder || !holder->bodyTexture) return {1, 1};
        return {float(holder->bodyTexture->width()), float(holder->bodyTexture->height())};
    }
    // The character type is set before CreateCharacter(), and the character exists before the
    // scene opens. The function returns nothing because ASSERT_TRUE can only be used in a void
    // function.
    void OpenWardrobe(CharacterType child) {
        GameDataState::instance->characterType = child;
        CharScripts::instance->CreateCharacter();
        Open(NameScene::WardRobeScene);
        ASSERT_TRUE(Scene());
    }
    static WardRobeSceneScript* Scene() { return WardRobeSceneScript::instance; }
    static WardRobeItemScroller* List() { return Scene()->wardRobeItemController.get(); }
    // Reads the data list behind the cells, in list order, so an entry counts even when its cell
    // has not been built.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& e : Scene()->clothesItemDataList)
            out.push_back(e->ItemName);
        return out;
    }
    // Gives "?" when the object, its view or its text is missing, so that a comparison fails with
    // a readable value instead of a crash.
    static std::string Label(const std::string& cell) {
        eng::GameObject* go = eng::GameObject::Find(cell);
        auto* view = go ? go->GetComponent<WardRobeItemCellView>() : nullptr;
        return view && view->itemIndexText ? view->itemIndexText->text() : "?";
    }
    /// The centre of an object on the screen, in script pixels.
    static eng::Vec2 Centre(const std::string& name) {
        eng::GameObject* go = eng::GameObject::Find(name);
        std::optional<eng::Rect> r = go ? eng::ScreenRect(*go, 1280, 720) : std::nullopt;
        EXPECT_TRUE(r) << name;
        // A missing object has already failed the check above; the zero point lets the test run on
        // to its other checks.
        return r ? eng::Vec2{r->x + r->width / 2, r->y + r->height / 2} : eng::Vec2{};
    }
    // Builds one line of an input script, for example "press 640 360" with its line end. Fractions
    // of a pixel are cut off, and the line end lets calls be joined with +.
    static std::string At(const char* command, eng::Vec2 p) {
        return std::string(command) + " " + std::to_string(int(p.x)) + " " + std::to_string(int(p.y)) + "\n";
    }
    // Presses the button object directly, without a pointer, so overlap and hit areas play no
    // part. Tests about dragging or touching use Script() with At() instead. Three frames follow
    // for the press to take effect.
    void Tap(const std::string& cell) {
        eng::Button* button = ButtonNamed(cell);
        ASSERT_TRUE(button) << cell;
        button->Press();
        Frames(3);
    }
};

// The garment with index 5 is 10 seconds old and the one with index 3 is 30, so 5 comes first
// although it was written last and has the higher index.
TEST_F(WardrobeTest, OwnGarmentsNewestFirstThenSamplesInRowsOfThree) {
    WriteGarment(RT::Boy_Shirt, 3, "100", 30);
    WriteGarment(RT::Boy_Shirt, 5, "200", 10);
    OpenWardrobe(CharacterType::babyBoy);
    Scene()->OnPickItemGroup(0, RT::Boy_Shirt);
    Frames(2);
    const std::vector<std::string> names = Names();
    ASSERT_EQ(names.size(), 10u); // two own garments and eight samples
    EXPECT_EQ(names[0], "5_Icon_200.png");
    EXPECT_EQ(names[1], "3_Icon_100.png");
    EXPECT_EQ(names[2], "SampleClothes/Boy_Shirt/Icon_0");
    // The number in a cell's object name is its place in the list, while its label is the index
    // from the file name: place 0 shows "5".
    EXPECT_EQ(Label("MyClothes_0"), "5");
    EXPECT_EQ(Label("SampleClothes_Boy_Shirt_Icon_2"), "x2");
    // Ten entries in rows of three make 3 + 3 + 3 + 1, so four rows with a single entry in the
    // last.
    ASSERT_EQ(List()->_data.size(), 4u);
    EXPECT_EQ(List()->_data[3].dataList.size(), 1u);

    // Seven entries: rows of 3, 3 and 1, the last cell on the left at -222.
    Scene()->clothesItemDataList.resize(7);
    // The rows are built from clothesItemDataList, so after the list is cut they stay as they were
    // until this call.
    List()->LoadItemList();
    Frames(2);
    ASSERT_EQ(List()->_data.size(), 3u);
    EXPECT_EQ(List()->_data[2].dataList.size(), 1u);
    // Two own garments and samples 0 to 4 make seven entries, so sample 4 is the last one, alone
    // in the third row. Sample 0 is the third entry, which puts it in the right-hand column at
    // 222.
    eng::GameObject* last = eng::GameObject::Find("SampleClothes_Boy_Shirt_Icon_4");
    ASSERT_TRUE(last);
    EXPECT_FLOAT_EQ(last->rectTransform()->anchoredPosition().x, -222);
    EXPECT_FLOAT_EQ(eng::GameObject::Find("SampleClothes_Boy_Shirt_Icon_0")->rectTransform()->anchoredPosition().x,
                    222);
}

// The icon stays on disk while the folder with the pieces is gone. The kind then counts as having
// no own garments, which leaves the eight samples, and the leftover icon must not be cleaned away.
TEST_F(WardrobeTest, NoClothesFolderMeansNoIconFolderRead) {
    WriteGarment(RT::Girl_Skirt, 1, "100", 5);
    fs::remove_all(fs::path(DataDir()) / "SaveClothes" / "Girl_Skirt");
    EXPECT_TRUE(WardrobeFiles::IconFiles(RT::Girl_Skirt).empty());
    OpenWardrobe(CharacterType::babyGirl);
    Scene()->OnPickItemGroup(2, RT::Girl_Skirt);
    EXPECT_EQ(Names().size(), 8u);
    EXPECT_TRUE(fs::exists(fs::path(DataDir()) / "SaveIcons/Girl_Skirt/1_Icon_100.png"));
}

TEST_F(WardrobeTest, ArrivingWithAFreshGarmentWearsItAndListsItFirst) {
    GameDataState::instance->characterType = CharacterType::babyGirl;
    CharScripts::instance->CreateCharacter();
    WriteGarment(RT::Girl_Shirt, 1, "100", 60);
    // The body has the template's size, as a garment of any other size would be refused and never
    // worn. BodySize() needs the loader, which is why the character is created first. Age 0
    // against 60 puts this garment at the head of the list.
    WriteGarment(RT::Girl_Shirt, 0, "300", 0, BodySize(RT::Girl_Shirt, 0));
    // Kind and icon name are how the scene learns which garment was just saved. Both have to be
    // set before the scene opens.
    GameDataState::currentSelectedClothesItemType = RT::Girl_Shirt;
    GameDataState::lastSaveClothesName = "0_Icon_300.png";
    Open(NameScene::WardRobeScene);
    Frames(30);
    // The name is used up on arrival, so a later visit does not put the same garment on again.
    EXPECT_TRUE(GameDataState::lastSaveClothesName.empty());
    EXPECT_TRUE(ButtonNamed("Civil")->interactable()); // a shirt can be tucked
    // One entry means that the older shirt's body was not read: pieces are loaded for the garment
    // being worn, not for the whole list.
    ASSERT_EQ(Scene()->dicTexturesBody.size(), 1u);
    const auto& worn = AtlasRegionLoader::instance->outfit().top();
    // Slot 0 of the outfit's textures is the body. Comparing with the stored texture proves that
    // the file was put on and not merely loaded.
    EXPECT_EQ(worn.textures[0], Scene()->dicTexturesBody.begin()->second);
    EXPECT_EQ(Names().at(0), "0_Icon_300.png"); // the shirt tab opens by itself
}

TEST_F(WardrobeTest, PuttingOnReadsEachPieceOnceAndTheBinIsOnlyForOwnGarments) {
    WriteGarment(RT::Boy_Trouser, 1, "100", 5);
    OpenWardrobe(CharacterType::babyBoy);
    Scene()->OnPickItemGroup(2, RT::Boy_Trouser);
    Frames(2);
    Tap("MyClothes_0");
    Frames(30);
    // Its body picture is not of its template's size: refused (a log line), nothing else happens.
    ASSERT_EQ(Scene()->dicTexturesBody.size(), 1u);
    // The body was read and stored, yet the outfit does not use it: reading a file and accepting
    // it are separate steps.
    EXPECT_NE(AtlasRegionLoader::instance->outfit().bottom().textures[0], Scene()->dicTexturesBody.begin()->second);
    EXPECT_TRUE(Active("TrashBin"));
    // The request index is the garment's place in the list, the same number as in MyClothes_0. It
    // tells the bin which entry to delete.
    EXPECT_EQ(Scene()->currentRequestDeleteItemIndex, 0);
    Tap("SampleClothes_Boy_Trouser_Icon_1");
    EXPECT_FALSE(Active("TrashBin"));
    EXPECT_EQ(AtlasRegionLoader::instance->outfit().bottom().type, RT::Boy_Trouser_Sample);
    // Putting the garment on a second time must find the stored body under the same key and leave
    // a single entry.
    Tap("MyClothes_0");
    Frames(30);
    EXPECT_EQ(Scene()->dicTexturesBody.size(), 1u);
}

// Runs the same deletion for a shirt in group 0 and trousers in group 2, because the groups differ
// in what is worn afterwards. Both garments need bodies of their template's size, or neither could
// be put on and the comparison at the end would say nothing.
TEST_F(WardrobeTest, DeletingTheWornGarmentInGroupZeroKeepsItOnElsewhereWearsTheFirst) {
    for (int group : {0, 2}) {
        SCOPED_TRACE(group);
        const RT kind = group == 0 ? RT::Boy_Shirt : RT::Boy_Trouser;
        const std::string k(ResourceItemTypeName(kind));
        GameDataState::instance->characterType = CharacterType::babyBoy;
        CharScripts::instance->CreateCharacter();
        WriteGarment(kind, 1, "100", 30, BodySize(kind, 1));
        const fs::path worn = WriteGarment(kind, 2, "200", 10, BodySize(kind, 2));
        OpenWardrobe(CharacterType::babyBoy);
        Scene()->OnPickItemGroup(group, kind);
        Frames(2);
        // Place 0 is garment 2, which is 10 seconds old against 30, so the file deleted below is
        // the one being worn.
        Tap("MyClothes_0");
        Frames(30);
        Scene()->ShowConfirmDeletePopup();
        EXPECT_TRUE(Active("ConfirmDeletePopup"));
        Tap("ConfirmDeleteItem");
        Frames(30);
        EXPECT_FALSE(fs::exists(worn));
        EXPECT_FALSE(fs::exists(fs::path(DataDir()) / "SaveClothes" / k / "2_Body_200.png"));
        // The older garment moves up to place 0 and is marked as chosen in both groups, even in
        // group 0, where the child does not wear it.
        ASSERT_EQ(Names().at(0), "1_Icon_100.png");
        EXPECT_EQ(List()->currentChosenItemRowIndex, 0);
        EXPECT_TRUE(Scene()->clothesItemDataList[0]->IsCurrentChosen);
        EXPECT_EQ(Scene()->currentWearItemIndex, group == 0 ? 0 : 0);
        const auto& outfit = AtlasRegionLoader::instance->outfit();
        const auto& half = kind == RT::Boy_Shirt ? outfit.top() : outfit.bottom();
        // Group 0 still wears the deleted garment's texture (read before); elsewhere the first entry's.
        const std::string first = (fs::path(DataDir()) / "SaveClothes" / k / "1_Body_100.png").string();
        // Textures are stored under the full path of their file. The count comes first because
        // operator[] would add an empty entry for a path that was never read.
        const bool wearsFirst =
            Scene()->dicTexturesBody.count(first) && half.textures[0] == Scene()->dicTexturesBody[first];
        EXPECT_EQ(wearsFirst, group != 0);
        // The fixture is restarted by hand so that the second group begins with a new engine and
        // data folder. SetUp() also runs after the last pass, as the test framework calls
        // TearDown() once more at the end.
        TearDown();
        SetUp();
    }
}

// Five garments are written whole and then spoiled, each in a single file. They must still be
// listed, survive being tapped, and stay on disk until the player deletes them.
TEST_F(WardrobeTest, DamagedOrMissingFilesNeitherCrashNorDelete) {
    const std::string k = "Girl_Shirt";
    struct Case {
        const char* what;
        std::string icon;            // bytes of the icon ("" keeps the good one)
        const char* piece = nullptr; // a piece to damage or remove
        std::string pieceBytes;
        bool remove = false;
    };
    const std::vector<Case> cases = {
        {"zero-byte icon", std::string(), "Icon", "", false},
        {"truncated icon", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", "Icon", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", false},
        {"not a png", "", "Icon", "hello, this is text", false},
        {"missing body", "", "Body", "", true},
        {"damaged body", "", "Body", "\x89PNG\r\n\x1a\nbroken", false},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        WriteGarment(RT::Girl_Shirt, int(i), std::to_string(100 + i), int(i));
    const fs::path icons = fs::path(DataDir()) / "SaveIcons" / k, clothes = fs::path(DataDir()) / "SaveClothes" / k;
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string I = std::to_string(i), T = std::to_string(100 + i);
        // The first three cases spoil the icon and the last two the body, so both the list's
        // pictures and the putting on meet bad files.
        const fs::path target = std::string(cases[i].piece) == "Icon" ? icons / (I + "_Icon_" + T + ".png")
                                                                      : clothes / (I + "_Body_" + T + ".png");
        if (cases[i].remove)
            fs::remove(target);
        else
            WriteBytes(target, cases[i].pieceBytes);
    }
    // Counted after the damage and before the scene opens, so any icon that the scene removes by
    // itself shows up as a difference.
    const auto before = std::distance(fs::directory_iterator(icons), fs::directory_iterator());
    OpenWardrobe(CharacterType::babyGirl);
    Scene()->OnPickItemGroup(1, RT::Girl_Shirt);
    Frames(2);
    // Damaged garments keep their place in the list: five own and eight samples make 13.
    ASSERT_EQ(Names().size(), cases.size() + 8);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        Tap("MyClothes_" + std::to_string(i));
        Frames(20);
        EXPECT_TRUE(Active("TrashBin")); // still deletable
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(icons), fs::directory_iterator()), before);
    // A damaged cell can be deleted like any other.
    Tap("MyClothes_0");
    Scene()->ShowConfirmDeletePopup();
    Tap("ConfirmDeleteItem");
    Frames(30);
    // Exactly one icon goes, so deleting a damaged garment does not take its neighbours along.
    EXPECT_EQ(std::distance(fs::directory_iterator(icons), fs::directory_iterator()), before - 1);
}

// The screen is 10 world units high, so 720 pixels give 72 pixels per unit, counted from the
// centre. Pointer (0, 0) becomes x = -640 / 72 = -80/9 and y = -360 / 72 + 0.5 = -4.5.
TEST_F(WardrobeTest, TheDragProxyFollowsHalfAUnitAboveThePointerAndReachesAtSquaredDistanceOneAndAHalf) {
    struct Case {
        eng::Vec2 pointer, world;
    } places[] = {{{640, 360}, {0, 0.5f}}, {{0, 0}, {-80.0f / 9, -4.5f}}, {{1280, 720}, {80.0f / 9, 5.5f}}};
    for (const Case& c : places) {
        const eng::Vec2 at = TrashItemScript::PositionFor(c.pointer, 1280, 720);
        EXPECT_NEAR(at.x, c.world.x, 1e-4f);
        EXPECT_NEAR(at.y, c.world.y, 1e-4f);
    }
    // The points close in on the limit from both sides. Squared distances are 1.25 and 1.21 + 0.25
    // = 1.46 for the two that reach, and 1.69, 1.5129 and 1.62 for those that do not.
    struct Reach {
        eng::Vec2 proxy;
        bool reaches;
    } reach[] = {
        {{1, 0.5f}, true}, {{1.1f, 0.5f}, true}, {{1.2f, 0.5f}, false}, {{1.23f, 0}, false}, {{0.9f, 0.9f}, false}};
    for (const Reach& r : reach)
        EXPECT_EQ(TrashItemScript::Reaches(r.proxy, {0, 0}), r.reaches) << r.proxy.x << "," << r.proxy.y;
}

TEST_F(WardrobeTest, DraggingAGarmentToTheBinAsksFirstAndLiftingLetsTheListScrollAgain) {
    const fs::path kept = WriteGarment(RT::Boy_Shirt, 1, "100", 30);
    const fs::path gone = WriteGarment(RT::Boy_Shirt, 2, "200", 10);
    OpenWardrobe(CharacterType::babyBoy);
    Scene()->OnPickItemGroup(0, RT::Boy_Shirt);
    Frames(2);
    eng::ScrollList* list = List()->listMemberScroller.get();
    eng::GameObject* bin = Scene()->trashBin.get();
    // Dragging a sample does nothing; dragging one's own garment sideways starts the drag to the bin.
    const eng::Vec2 sample = Centre("SampleClothes_Boy_Shirt_Icon_0"), cell = Centre("MyClothes_0");
    // The same sideways move of 80 pixels that starts a drag on an own garment below, so the
    // different outcome comes from the kind of entry and not from the movement.
    Script(At("press", sample) + At("move", sample - eng::Vec2{80, 0}) + At("release", sample - eng::Vec2{80, 0}));
    EXPECT_FALSE(Active("TrashItem"));
    EXPECT_FALSE(Active("TrashBin"));
    // The pointer stays down at the end of this script; the checks that follow look at the middle
    // of a drag.
    Script(At("press", cell) + At("move", cell - eng::Vec2{20, 0}) + At("move", cell - eng::Vec2{80, 0}) +
           "frames 10\n");
    EXPECT_TRUE(Active("TrashItem"));
    EXPECT_TRUE(Active("TrashBin"));
    EXPECT_EQ(Scene()->currentRequestDeleteItemIndex, 0);
    // The list gives up dragging while a garment is carried, or it would scroll under the pointer.
    EXPECT_FALSE(list->dragging());
    EXPECT_NE(bin->transform()->localScale().x, 1); // pulsing
    EXPECT_FALSE(Active("ConfirmDeletePopup"));
    // Measured now because the bin has only just been shown.
    const eng::Vec2 there = Centre("TrashBin");
    // The question opens on reaching the bin, before the pointer is lifted. The 40 frames let the
    // pop-up grow to its full size of 1.
    Script(At("move", there) + "frames 40\n");
    EXPECT_TRUE(Active("ConfirmDeletePopup"));
    EXPECT_NEAR(Scene()->confirmDeletePopup->popupTransform->localScale().x, 1, 1e-3f);
    // Lifting the pointer hides the carried picture, ends the pulsing and gives dragging back to
    // the list. The file is still there, as nothing is deleted without an answer.
    Script(At("release", there) + "frames 2\n");
    EXPECT_FALSE(Active("TrashItem"));
    EXPECT_TRUE(list->dragging());
    EXPECT_FLOAT_EQ(bin->transform()->localScale().x, 1);
    EXPECT_TRUE(Active("ConfirmDeletePopup")); // the question stays until answered
    EXPECT_TRUE(fs::exists(gone));
    Tap("ConfirmDeleteItem");
    Frames(30);
    EXPECT_FALSE(Active("ConfirmDeletePopup"));
    EXPECT_FALSE(fs::exists(gone));
    ASSERT_EQ(Names().at(0), "1_Icon_100.png");
    // The rows were rebuilt; what was not worn leaves no entry marked.
    EXPECT_EQ(List()->currentChosenItemRowIndex, -1);
    for (const auto& entry : Scene()->clothesItemDataList)
        EXPECT_FALSE(entry->IsCurrentChosen) << entry->ItemName;

    // Closing the question another way deletes nothing.
    Scene()->ShowTrashItem(0);
    // Opened directly, without a drag, for the garment at place 0. Forty frames let it finish
    // opening before it is cancelled.
    Scene()->ShowConfirmDeletePopup();
    Frames(40);
    Tap("CancelDelete");
    Frames(30);
    EXPECT_FALSE(Active("ConfirmDeletePopup"));
    EXPECT_TRUE(fs::exists(kept));
}

TEST_F(WardrobeTest, PlayGoesThroughTheNinePosesThenStartsAgainAndStopGoesIdle) {
    OpenWardrobe(CharacterType::babyGirl);
    Tap("FitButton");
    ASSERT_TRUE(Active("FitPanel"));
    eng::AnimationState* state = CharScripts::instance->GetSkeletonAnimation()->state();
    auto PoseName = [] { return eng::TextOf(*eng::GameObject::Find("PoseName")).value_or("?"); };
    std::vector<std::string> played;
    // Ten presses for nine poses: the tenth has to come round to the first pose again.
    for (int i = 0; i < 10; ++i) {
        Tap("PlayPose");
        // Checked before use, as the next line dereferences the current track.
        ASSERT_TRUE(state->GetCurrent(0));
        played.push_back(state->GetCurrent(0)->animation()->name);
        EXPECT_EQ(PoseName(), played.back());
    }
    EXPECT_EQ(played, (std::vector<std::string>{"chup_anh/1", "chup_anh/2", "chup_anh/3", "chup_anh/4", "chup_anh/5",
                                                "chup_anh/6", "chup_anh/7", "chup_anh/8", "chup_anh/9", "chup_anh/1"}));
    Tap("StopPose");
    EXPECT_EQ(state->GetCurrent(0)->animation()->name, "idle");
    EXPECT_FALSE(state->GetCurrent(0)->loop);
    EXPECT_EQ(PoseName(), "");
    // The last pose played was number 1, so simply going on would give number 2. Getting number 1
    // shows that stopping also resets the sequence.
    Tap("PlayPose");
    EXPECT_EQ(state->GetCurrent(0)->animation()->name, "chup_anh/1");
    Tap("FitClose");
    EXPECT_FALSE(Active("FitPanel"));
}

TEST_F(WardrobeTest, TheFitPanelFollowsTheGameWithinItsRangesAndSetsTheBonesWithoutLooping) {
    OpenWardrobe(CharacterType::babyBoy);
    CustomScalePopup* fit = Scene()->customScalePopup.get();
    AtlasRegionLoader* loader = AtlasRegionLoader::instance;
    ASSERT_TRUE(fit && loader->shirtBone() && loader->leftPantBone());
    // Each control drives a different property: the shirt's bone is scaled in width, while the
    // trouser legs are moved along y.
    auto boneValue = [loader](ScaleBoneEnum bone) {
        return bone == ScaleBoneEnum::ShirtBone      ? loader->shirtBone()->scaleX
               : bone == ScaleBoneEnum::LeftPantBone ? loader->leftPantBone()->y
                                                     : loader->rightPantBone()->y;
    };
    // Here set is the value asked for and shown is what must appear after limiting: 3 becomes 1.2
    // for the shirt and -4 becomes -1 for a leg, while 1.05 and 0.43 pass unchanged. The text is
    // written without trailing zeros.
    struct Case {
        ScaleBoneEnum bone;
        eng::Slider* slider;
        eng::InputField* field;
        float set, shown;
        const char* text;
    } cases[] = {
        {ScaleBoneEnum::ShirtBone, fit->shirtScaleSlider.get(), fit->shirtScaleInput.get(), 1.05f, 1.05f, "1.05"},
        {ScaleBoneEnum::ShirtBone, fit->shirtScaleSlider.get(), fit->shirtScaleInput.get(), 3, 1.2f, "1.2"},
        {ScaleBoneEnum::LeftPantBone, fit->leftPantScaleSlider.get(), fit->leftPantScaleInput.get(), -4, -1, "-1"},
        {ScaleBoneEnum::RightPantBone, fit->rightPantScaleSlider.get(), fit->rightPantScaleInput.get(), 0.43f, 0.43f,
         "0.43"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        loader->SetBoneScaleRatio(c.set, true, c.bone, false); // as a garment change does
        EXPECT_FLOAT_EQ(c.slider->value(), c.shown);
        EXPECT_EQ(c.field->text(), c.text);
        EXPECT_FLOAT_EQ(boneValue(c.bone), c.shown); // the pulled-in value is applied
    }
    int raised = 0;
    // Subscribed after the loop above, so the loader's own changes are not counted. From here on
    // changes come from the player, and the count has to stay 0: an event raised now would go back
    // to the panel that caused it.
    loader->OnScaleAction.Subscribe([&raised](float, ScaleBoneEnum) { ++raised; });
    // The player's slider writes the field and the bone; the player's field moves the slider and the bone.
    fit->shirtScaleSlider->SetValue(0.9f);
    EXPECT_EQ(fit->shirtScaleInput->text(), "0.9");
    EXPECT_FLOAT_EQ(boneValue(ScaleBoneEnum::ShirtBone), 0.9f);
    // The rows depend on their order, since each starts from the value the previous one left. "9"
    // is pulled in to 1.2; the three texts after it are not numbers, so the value stays 1.2 and
    // the field shows it again.
    struct Typed {
        const char* text;
        float value;
        const char* shown;
    } typed[] = {{"1.1", 1.1f, "1.1"}, {"9", 1.2f, "1.2"}, {"abc", 1.2f, "1.2"}, {"", 1.2f, "1.2"}, {"-", 1.2f, "1.2"}};
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.text);
        fit->OnInputValueChanged_Shirt(t.text);
        EXPECT_FLOAT_EQ(fit->shirtScaleSlider->value(), t.value);
        EXPECT_EQ(fit->shirtScaleInput->text(), t.shown);
        EXPECT_FLOAT_EQ(boneValue(ScaleBoneEnum::ShirtBone), t.value);
    }
    EXPECT_EQ(raised, 0);
}

TEST_F(WardrobeTest, ATapOnTheChildMakesItPoseATapBesideItDoesNot) {
    OpenWardrobe(CharacterType::babyGirl);
    Frames(5);
    eng::AnimationState* state = CharScripts::instance->GetSkeletonAnimation()->state();
    const eng::Vec3 feet = Model()->transform()->position();
    // Two points lie on the child and two beside it, one to the right and one below the feet. They
    // are relative to the feet, so the test does not depend on where the scene places the child.
    struct Case {
        eng::Vec2 at; // world units from the child's feet
        bool poses;
    } cases[] = {{{0, 2.5f}, true}, {{0.9f, 4.8f}, true}, {{2.2f, 2.5f}, false}, {{0, -0.6f}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        // Back to idle before each tap, or a pose left from the previous case would pass for a new
        // one.
        CharScripts::instance->PlayAnimation("idle");
        Frames(1);
        const float unit = 720.0f / 10; // pixels per world unit on a 1280 x 720 screen
        // With the feet at the origin, the point (0.9, 4.8) lies 64.8 pixels right of and 345.6
        // above the centre, which At() cuts to 704 705.
        const eng::Vec2 pixel{640 + (feet.x + c.at.x) * unit, 360 + (feet.y + c.at.y) * unit};
        Script(At("tap-at", pixel));
        EXPECT_EQ(state->GetCurrent(0)->animation()->name.starts_with("chup_anh/"), c.poses);
    }
}

TEST_F(WardrobeTest, TheFirstVisitPointsAtTheListUntilAGarmentIsPickedLaterVisitsDoNot) {
    struct Case {
        int reached, stepBefore;
        bool hand;
        int stepAtStart, stepAfterPick;
    };
    // A guided pick reports the entries' step (none), which starts the guided chain again, then the hint's end
    // raises it to 3; later visits raise it to 14 at the start and a pick changes nothing.
    const Case cases[] = {{0, 2, true, 2, 3}, {0, 10, true, 10, 3}, {1, 13, false, 14, 14}, {1, 16, false, 16, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.reached) + " " + std::to_string(c.stepBefore));
        // Both preferences are written before the scene opens because it decides on the hint when
        // it starts.
        SetPref(GameDataState::HasReachWardRobeScene, c.reached);
        SetPref(GameDataState::FinishStepTutorial, c.stepBefore);
        OpenWardrobe(CharacterType::babyGirl);
        Frames(2);
        EXPECT_EQ(Active("ListHand"), c.hand);
        EXPECT_EQ(GameDataState::instance->IsOnTutorialMode, c.hand);
        // The first visit is recorded on arrival, not when the hint has been followed.
        EXPECT_EQ(eng::Prefs::GetInt(GameDataState::HasReachWardRobeScene, 0), 1);
        // The step is raised on a later visit but not lowered: 13 becomes 14, while 16 stays 16.
        EXPECT_EQ(eng::Prefs::GetInt(GameDataState::FinishStepTutorial, 0), c.stepAtStart);
        // The girl's shirts are in group 1, while the boy's shirts are in group 0 in the other
        // tests.
        Scene()->OnPickItemGroup(1, RT::Girl_Shirt);
        Frames(2);
        Tap("SampleClothes_Girl_Shirt_Icon_1");
        EXPECT_FALSE(Active("ListHand"));
        EXPECT_FALSE(GameDataState::instance->IsOnTutorialMode);
        EXPECT_EQ(eng::Prefs::GetInt(GameDataState::FinishStepTutorial, 0), c.stepAfterPick);
        TearDown();
        SetUp();
    }
}

// No frame passes between the two presses, so the second falls within the guard. Were it let
// through, the state would flip twice and end where it began. The starting state is read, not
// assumed.
TEST_F(WardrobeTest, TwoCivilPressesWithinTheGuardChangeTheStateOnce) {
    OpenWardrobe(CharacterType::babyBoy);
    AtlasRegionLoader* loader = AtlasRegionLoader::instance;
    const bool start = loader->isCivil;
    ButtonNamed("Civil")->Press();
    ButtonNamed("Civil")->Press();
    Frames(2);
    EXPECT_EQ(loader->isCivil, !start);
    EXPECT_EQ(ButtonNamed("Civil")->GetComponent<eng::UIImage>()->sprite(),
              loader->isCivil ? Scene()->civilOnSprite : Scene()->civilOffSprite);
}

TEST_F(WardrobeTest, ABadGroupIsLoggedAndLeavesTheBin) {
    OpenWardrobe(CharacterType::babyBoy);
    Scene()->ShowTrashItem(3);
    // Group 7 is refused without touching the bin: it stays visible and still points at entry 3
    // from the call before.
    Scene()->SetTrashBinForGroup(7);
    EXPECT_TRUE(Active("TrashBin"));
    EXPECT_EQ(Scene()->currentRequestDeleteItemIndex, 3);
    // The picture shrinks by one factor for both sides, taken from the longer one: 300 / 600 =
    // 0.5, so 600 x 300 becomes 300 x 150.
    EXPECT_EQ(ConfirmDeleteWardRobeItem::FitInBox({600, 300}, 300).x, 300);
    EXPECT_EQ(ConfirmDeleteWardRobeItem::FitInBox({600, 300}, 300).y, 150);
}

} // namespace
} // namespace game::testing
