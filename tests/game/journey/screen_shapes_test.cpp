// Every scene at every screen shape the game runs on: each scene is opened as the flow opens it and, once
// it has settled, every object that takes taps must lie wholly on the screen, with no other tap-taking
// object in front of part of it. A new scene joins the walk with one line in kStops. Screenshots of every
// scene at every shape go to the test's folder (artefacts/game/ScreenShapes/...), for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/png_codec.h"
#include "engine/assets/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/testing/object_probe.h"
#include "engine/testing/tap_check.h"
#include "game/character/char_scripts.h"
#include "game/core/game_data_state.h"
#include "game/core/save_and_load_data.h"
#include "game/photo/photo_store.h"
#include "game/ui/popups/quill_ui_popup.h"
#include "game/workshop/decorate_scene_script.h"
#include "game/workshop/garment_progress.h"
#include "tests/game/home/shell_fixture.h"

namespace game {
namespace {

struct Shape {
    const char* name;
    int width, height;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name << " (" << shape.width << "x" << shape.height << ")";
}

// The shapes phones, tablets and desktops have, at a small height (the layout depends on the shape only;
// the canvas and the cameras scale with the pixels).
const Shape kShapes[] = {
    {"4x3", 960, 720}, {"16x10", 1152, 720}, {"16x9", 1280, 720}, {"19.5x9", 1560, 720}, {"21x9", 1680, 720},
};

/// A scene of the walk: its name, the script that brings it to the moment it is checked at, and the panels
/// it keeps off the screen until asked for (their buttons are checked when shown, in their own tests).
struct Stop {
    const char* scene;
    const char* settle;
    std::vector<const char*> stowed = {};
    /// Files the stop needs below the data folder before its scene loads (none when null).
    void (*prepare)(const std::string& dataDir) = nullptr;
    /// Run once the scene is open, before it settles (none when null).
    void (*after)() = nullptr;
};

/// One garment of the player's in the wardrobe: a shirt's icon and body picture.
void WriteShirt(const std::string& dataDir) {
    eng::Image picture(64, 64);
    picture.Fill({200, 80, 120, 255});
    std::filesystem::create_directories(dataDir + "/SaveIcons/Girl_Shirt");
    std::filesystem::create_directories(dataDir + "/SaveClothes/Girl_Shirt");
    eng::SavePng(dataDir + "/SaveIcons/Girl_Shirt/0_Icon_1.png", picture);
    eng::SavePng(dataDir + "/SaveClothes/Girl_Shirt/0_Body_1.png", picture);
}

// ---- decorate scene and the home card ----
/// A garment left unfinished, for the home scene's card.
void LeaveAGarmentUnfinished(const std::string&) {
    GarmentProgress garment;
    garment.garmentKind = ResourceItemType::Girl_Dress;
    garment.garmentIndex = 0;
    garment.material = GarmentItem{ResourceItemType::ClothesMaterial, 1};
    garment.Save();
    SaveAndLoadData::Flush();
}
/// A decoration placed: the control bar slides in.
void PlaceADecoration() {
    if (DecorateSceneScript* scene = DecorateSceneScript::instance)
        scene->PlaceDecoration(eng::Resources::LoadSprite("Items/DecorateItem_Face/Thumbnail/DecorateItem_Face_0"),
                               ResourceItemType::DecorateItem_Face, 0);
}
// ---- end of decorate scene and the home card ----

/// Two photos of the player's, as the studio stores them, for the gallery.
void WriteTwoPhotos(const std::string& dataDir) {
    (void)dataDir; // PhotoStore knows the data folder
    for (int n = 1; n <= 2; ++n) {
        eng::Image photo(1461, 1080, eng::PixelFormat::RGB24);
        photo.Fill({uint8_t(80 * n), 150, 200, 255});
        const std::string name = PhotoStore::FileName(638396640000000000 + n, n);
        std::filesystem::create_directories(PhotoStore::FolderPath(PhotoStore::kSmallFolder));
        std::filesystem::create_directories(PhotoStore::FolderPath(PhotoStore::kFullSizeFolder));
        eng::SavePng(PhotoStore::PhotoPath(PhotoStore::kFullSizeFolder, name), photo);
        eng::SavePng(PhotoStore::PhotoPath(PhotoStore::kSmallFolder, name), PhotoStore::MakeSmall(photo));
    }
}

const Stop kStops[] = {
    {"HomeScene", "wait 0.6", {"InfoTable", "MiniGamePanel"}},
    {"ChooseCharScene", "wait 0.6"},
    {"ShopScene", "wait-active RequestBubble 6"},
    {"ChooseModelScene", "wait 0.6\ntap Tab_Girl_Dress\nwait 1.2"},
    {"MeasureScene", "wait-active Answer0 20\nwait 0.3"},
    // The scissors' picture slides in from beyond the right edge once the chalk is done.
    {"DrawAndCutScene", "wait 0.6", {"ScissorsPicture"}},
    {"SewingScene", "wait 0.6"},
    // The iron's button slides in once the garment is sprayed.
    {"IronScene", "wait 0.6", {"IronButton"}},
    {"PatternScene", "wait 0.6"},
    {"DecorateScene", "wait 0.6"},
    {"DecorateScene", "wait 0.6", {}, nullptr, PlaceADecoration},
    {"WardRobeScene", "wait 0.6\ntap Tab_Girl_Shirt\nwait 0.5"},
    {"WardRobeScene", "wait 0.6\ntap Tab_Girl_Shirt\nwait 0.3\ntap FitButton\nwait 0.3"},
    // One of the player's garments picked, and its bin asking before it deletes.
    {"WardRobeScene",
     "wait 0.6\ntap Tab_Girl_Shirt\nwait 0.3\ntap MyClothes_0\nwait 0.3\ntap TrashBin\nwait 0.7",
     {},
     WriteShirt},
    {"PhotoScene", "wait 0.6"},
    // The studio with a sticker on the stage and its tool bar in, then with a photo in the preview.
    {"PhotoScene",
     "wait 0.6\ntap Background_1\nwait 0.4\ntap Tab_PhotoSticker\nwait 0.5\ntap PhotoSticker_1\nwait 0.8",
    },
    {"PhotoScene", "wait 0.6\ntap Background_1\nwait 0.4\ntap CapturePhoto\nwait 1.6"},
    // The gallery with two photos: the grid (the frame list off screen), then the frame list (the grid off).
    {"GalleryScene", "wait 0.6", {"FrameList"}, WriteTwoPhotos},
    {"GalleryScene", "wait 0.6\ntap FrameTab\nwait 0.6", {"PhotoGrid"}},
    {"SkeinCatching", "wait 0.6"},
    {"CarDelivery", "wait 0.6"},
    {"Matching", "wait 0.6"},
    // The first look at the model covers the lists for 5 s.
    {"Design", "wait 5.6"},
    // The card for an unfinished garment stands in front of the home scene, which waits behind its dimmer.
    {"HomeScene",
     "wait 0.6\nexpect-active ResumeCard true",
     {"InfoTable", "MiniGamePanel", "PlayHolder", "Gallery", "MiniGames", "SettingsPanel"},
     LeaveAGarmentUnfinished},
};

/// Put away by design: inside a popup panel that sits at its hidden place, or under one of `stowed`.
bool Stowed(const eng::GameObject& object, const std::vector<const char*>& stowed) {
    for (const char* name : stowed)
        for (const eng::Transform* t = object.transform(); t; t = t->parent())
            if (t->gameObject()->name == name) return true;
    for (Quill_UIPopup* popup : eng::FindObjectsOfType<Quill_UIPopup>()) {
        eng::Transform* panel = popup->popupTransform.get();
        if (!panel || !(object.transform() == panel || object.transform()->IsChildOf(panel))) continue;
        const eng::Vec3 at = panel->localPosition();
        const eng::Vec3 hidden = popup->originalLocalPos;
        if (at.x == hidden.x && at.y == hidden.y && hidden.x * hidden.x + hidden.y * hidden.y > 0) return true;
    }
    return false;
}

class ScreenShapes : public testing::ShellTest, public ::testing::WithParamInterface<Shape> {
protected:
    void Configure(eng::EngineOptions& options) override {
        options.width = GetParam().width;
        options.height = GetParam().height;
    }
};

TEST_P(ScreenShapes, EveryTappableObjectIsWhollyOnScreenAndUncovered) {
    const Shape& shape = GetParam();
    LoadScene("LoadingScene");
    ASSERT_TRUE(GameDataState::instance && CharScripts::instance);
    GameDataState::instance->characterType = CharacterType::babyGirl;
    GameDataState::instance->SelectedCharacterIndex = 0;
    CharScripts::instance->CreateCharacter();
    for (const Stop& stop : kStops) {
        SCOPED_TRACE(std::string(stop.scene) + " at " + shape.name);
        if (stop.prepare) stop.prepare(DataDir());
        LoadScene(stop.scene);
        if (stop.after) stop.after();
        const std::string shot = TestDir() + "/" + std::to_string(&stop - kStops) + "_" + stop.scene + "_" + shape.name;
        Script(std::string(stop.settle) + "\nscreenshot " + shot + ".png\n");
        int checked = 0;
        for (eng::GameObject* object : eng::TapTakingObjects()) {
            if (Stowed(*object, stop.stowed)) continue;
            std::string why;
            const eng::Reach reach = eng::CheckWhollyReachable(*object, shape.width, shape.height, why);
            EXPECT_NE(reach, eng::Reach::Faulty) << eng::ScriptPath(*object) << ": " << why;
            checked += reach == eng::Reach::Whole;
        }
        EXPECT_GT(checked, 0) << "every scene has something to tap";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapes, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '.') c = '_';
                             return name;
                         });

} // namespace
} // namespace game
