// The home scene's start: the first-run settings keys and when the gallery button is usable.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/preference_store.h"
#include "engine/render/sprite.h"
#include "engine/runtime/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_data_state.h"
#include "game/core/save_and_load_data.h"
#include "game/home/home_scene_script.h"
#include "tests/game/home/shell_fixture.h"

namespace game::testing {
namespace {

using HomeSceneTest = ShellTest;

TEST_F(HomeSceneTest, FirstRunStoresTheSettingsKeysLaterRunsLeaveThem) {
    struct Case {
        const char* settingDef; // nullptr: absent (first run)
        const char* music;
        const char* expectedSettingDef;
        const char* expectedMusic;
    } cases[] = {
        {nullptr, nullptr, "ON", "ON"},
        {"ON", "OFF", "ON", "OFF"},
        {"OFF", "ON", "OFF", "ON"},
    };
    for (const Case& c : cases) {
        eng::Prefs::DeleteAll();
        if (c.settingDef) eng::Prefs::SetString("SETTING_DEF", c.settingDef);
        if (c.music) eng::Prefs::SetString("MUSIC", c.music);
        LoadScene("HomeScene");
        EXPECT_EQ(eng::Prefs::GetString("SETTING_DEF"), c.expectedSettingDef);
        EXPECT_EQ(eng::Prefs::GetString("MUSIC"), c.expectedMusic);
        EXPECT_EQ(GameDataState::currentScene, SceneType::HOME_SCENE);
    }
}

// Home switches the debug chatter off for the rest of the run, but a failure after that still reaches the
// output and the log file in the data folder, with the path and the reason: here a data file whose place a
// folder has taken, so its save fails at the rename.
TEST_F(HomeSceneTest, AFailedSaveAfterHomeIsWrittenToTheLogFileAndTheOutput) {
    StartAtHome();
    EXPECT_FALSE(eng::Log::IsEnabled());
    const std::string logFile = DataDir() + "/" + eng::Engine::kLogFolderName + "/" + eng::Log::kFileName;
    EXPECT_EQ(eng::Log::FilePath(), logFile);
    const std::string dataFile = SaveAndLoadData::FilePath("FrameData");
    std::filesystem::create_directories(dataFile);
    ::testing::internal::CaptureStderr();
    eng::Log::Info("chatter after home");
    SaveAndLoadData::SaveJson("FrameData", R"({"FrameDataDict":{}})");
    SaveAndLoadData::Flush();
    const std::string output = ::testing::internal::GetCapturedStderr();
    const std::string expected = "cannot write " + dataFile + " (rename): Is a directory";
    EXPECT_NE(output.find(expected), std::string::npos) << output;
    std::ifstream in(logFile);
    const std::string file((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(file.find(expected), std::string::npos) << file;
    EXPECT_EQ(file.find("chatter after home"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(dataFile)) << "nothing of the player's is replaced";
}

TEST_F(HomeSceneTest, GalleryButtonUsableWhenReachedOrAPhotoIsSaved) {
    namespace fs = std::filesystem;
    enum class Folder { Missing, Empty, HasFile, Unlistable };
    struct Case {
        int hasReachGallery;
        Folder folder;
        bool usable;
    } cases[] = {
        {0, Folder::Missing, false},    {0, Folder::Empty, false},      {0, Folder::HasFile, true},
        {0, Folder::Unlistable, false}, {1, Folder::Missing, true},     {1, Folder::Empty, true},
        {1, Folder::HasFile, true},     {1, Folder::Unlistable, false},
    };
    const fs::path photos = fs::path(DataDir()) / HomeSceneScript::kPhotoFolderName;
    for (const Case& c : cases) {
        fs::remove_all(photos);
        if (c.folder == Folder::Empty || c.folder == Folder::HasFile) fs::create_directories(photos);
        if (c.folder == Folder::HasFile) std::ofstream(photos / "0_1.png") << "png";
        if (c.folder == Folder::Unlistable) std::ofstream(photos) << "a file where the folder should be";
        eng::Prefs::SetInt(GameDataState::HasReachGalleryScene, c.hasReachGallery);
        LoadScene("HomeScene");
        eng::Button* gallery = ButtonNamed("Gallery");
        ASSERT_TRUE(gallery);
        EXPECT_EQ(gallery->interactable(), c.usable)
            << "HasReachGalleryScene " << c.hasReachGallery << ", folder case " << int(c.folder);
        // Locked, it shows the padlocked picture at full strength (not a see-through disc); usable, its own.
        const auto* image = gallery->GetComponent<eng::UIImage>();
        ASSERT_TRUE(image && image->sprite());
        EXPECT_EQ(image->sprite()->name == HomeSceneScript::kGalleryLockedIcon, !c.usable) << image->sprite()->name;
        EXPECT_EQ(gallery->colors.disabledColor.a, 1.0f);
    }
}

} // namespace
} // namespace game::testing
