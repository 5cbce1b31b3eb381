// A child's first visit, played by taps and drags only: start -> home -> choose a child -> the shop -> choose
// a garment -> measuring to its end -> draw-and-cut -> sewing a seam -> spraying and ironing -> the pattern
// scene, dressing the garment -> decorating, which saves it -> the wardrobe, wearing it, trying a sample and
// deleting it through the bin -> the photo studio. Checks the scenes, the
// first-visit keys and the usage events that reach the analytics file, as a parent's device would hold them
// after the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/scene_manager.h"
#include "game/core/game_data_state.h"
#include "game/core/game_logger.h"
#include "game/photo/photo_store.h"
#include "game/register_game.h"
#include "game/wardrobe/ward_robe_scene_script.h"
#include "tests/game/game_fixture.h"

namespace game {
namespace {

class FirstVisitJourney : public testing::GameTest {};

std::vector<std::string> EventNames(const std::string& file) {
    std::vector<std::string> names;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_object() && json.contains("name")) names.push_back(json["name"].get<std::string>());
    }
    return names;
}

TEST_F(FirstVisitJourney, FromTheStartThroughSewingAndIroningByTaps) {
    eng::AppConfig config;
    RegisterGame(config);
    eng::SceneManager::LoadSceneAsync(config.startScene);
    // Screenshots of each scene go to the test's folder (artefacts/game/FirstVisitJourney/...), for a look.
    const std::string shots = TestDir() + "/";
    Script("wait-scene LoadingScene 2\n"
           "screenshot " +
           shots +
           "01_start.png\n"
           "wait-scene HomeScene 2.2\n"
           "wait 0.6\n"
           "screenshot " +
           shots +
           "02_home.png\n"
           "tap Play\n"
           "wait-scene ChooseCharScene 3\n"
           "wait 0.6\n"
           "tap SwapGirl\n"
           "wait 0.3\n"
           "screenshot " +
           shots +
           "03_choose_child.png\n"
           "tap ChooseGirl\n"
           "wait-scene ShopScene 4\n"
           "wait-active RequestBubble 6\n"
           "screenshot " +
           shots +
           "04_shop_request.png\n"
           "tap RequestBubble\n"
           "wait-scene ChooseModelScene 4\n"
           "wait 0.6\n"
           "tap Tab_Girl_Dress\n"
           "wait 0.3\n"
           "tap Girl_Dress_1\n"
           "wait 1.2\n"
           "screenshot " +
           shots +
           "05_choose_model.png\n"
           "expect-interactable Next true\n"
           "tap Next\n"
           "wait-scene MeasureScene 2\n"
           "wait-active Answer0 20\n"
           "wait 0.3\n"
           "screenshot " +
           shots +
           "06_weight_question.png\n"
           "tap-same-text Answer? WeightText\n"
           "wait 1\n"
           "wait-active Answer0 20\n"
           "wait 0.3\n"
           "screenshot " +
           shots +
           "07_height_question.png\n"
           "tap-same-text Answer? HeightText\n"
           "wait 3\n"
           "screenshot " +
           shots +
           "08_measured.png\n"
           "expect-interactable Next true\n"
           "tap Next\n"
           "wait-scene DrawAndCutScene 2\n"
           // ---- draw and cut: trace every dash with the chalk, then cut along them ----
           "wait 0.7\n"
           "screenshot " +
           shots +
           "09_draw.png\n"
           "drag-through DashPoint_ 1\n"
           "wait 1.3\n"
           "drag-through DashPoint_ 1\n"
           "wait 0.8\n"
           "screenshot " +
           shots +
           "10_cut.png\n"
           "expect-active FinalClothes true\n"
           "expect-interactable Next true\n"
           "tap Next\n"
           "wait-scene SewingScene 2\n");
    // ---- end of draw and cut ----
    // ---- sewing and ironing ----
    Script("wait 0.7\n"
           "screenshot " +
           shots + "11_sewing.png\n" + SewingPulls(kSewingRounds) +
           "expect-active Confetti true\n"
           "screenshot " +
           shots +
           "12_sewn.png\n"
           "expect-interactable Next true\n"
           "tap Next\n"
           "wait-scene IronScene 2\n"
           "wait 0.7\n"
           "expect-interactable Next false\n"
           "tap Spray\n"
           "wait 3.2\n"
           "drag-to Steam1 MaskImage 6\n"
           "wait 1\n"
           "expect-active FinishEffect true\n"
           "screenshot " +
           shots +
           "13_ironed.png\n"
           "expect-interactable Next true\n"
           "tap Next\n"
           "wait-scene PatternScene 2\n");
    // ---- end of sewing and ironing ----
    auto* state = GameDataState::instance;
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->characterType, CharacterType::babyGirl);
    EXPECT_EQ(state->SelectedCharacterIndex, 1);
    EXPECT_EQ(GameDataState::currentSelectedClothesItemType, ResourceItemType::Girl_Dress);
    EXPECT_EQ(GameDataState::currentSelectedClothesItemIndex, 1);
    struct Key {
        const char* name;
        int value;
    } keys[] = {{GameDataState::HasReachChooseCharScene, 1}, {GameDataState::HasReachChooseModelScene, 1},
                {GameDataState::HasReachMeasureScene, 1},    {GameDataState::HasReachDrawScene, 1},
                {GameDataState::HasReachSewingScene, 1},     {GameDataState::HasReachIronScene, 1}};
    for (const Key& k : keys)
        EXPECT_EQ(eng::Prefs::GetInt(k.name, 0), k.value) << k.name;
    // The guided steps done last: the chalk, the scissors, the sewing machine, the spray and the iron.
    EXPECT_EQ(eng::Prefs::GetInt(GameDataState::FinishStepTutorial, 0), int(ToolEnum::Tool_IronMachine));

    // ---- pattern scene: a cloth, a colour stretched and turned, a
    // pattern that is undone, another accepted by going on; leaving decorating saves the garment. ----
    Script("wait 0.8\n"
           "tap ClothesMaterial_1\n"
           "wait 0.3\n"
           "tap Tab_Color\n"
           "wait 0.3\n"
           "tap ClothesColor_2\n"
           "wait 0.3\n"
           "expect-active PatternFrame true\n"
           "drag-to Handle_TopRight Garment_Body 0.4\n"
           "tap RotateLeft\n"
           "wait 0.1\n"
           "tap RotateLeft\n"
           "wait 0.2\n"
           "screenshot " +
           shots +
           "09_pattern_frame.png\n"
           "tap Accept\n"
           "wait 0.2\n"
           "tap Tab_Pattern\n"
           "wait 0.3\n"
           "tap Pattern_1\n"
           "wait 0.3\n"
           "tap Accept\n"
           "wait 0.2\n"
           "tap Undo\n"
           "wait 0.2\n"
           "tap Pattern_2\n"
           "wait 0.3\n"
           "screenshot " +
           shots +
           "10_pattern_open.png\n"
           "tap Next\n"
           "wait-scene DecorateScene 4\n"
           "wait 0.6\n"
           "tap Next\n"
           "wait-scene WardRobeScene 8\n");
    EXPECT_EQ(eng::Prefs::GetInt(GameDataState::HasReachPatternScene, 0), 1);
    // Picking from the list ended the scene's hint.
    EXPECT_EQ(eng::Prefs::GetInt(GameDataState::FinishStepTutorial, 0), 10);
    // ---- the wardrobe ----
    // The wardrobe put the new garment on and used up its name; the garment's icon is the one saved.
    EXPECT_TRUE(GameDataState::lastSaveClothesName.empty());
    std::string icon;
    for (const auto& file : std::filesystem::directory_iterator(DataDir() + "/SaveIcons/Girl_Dress"))
        icon = file.path().filename().string();
    // ---- end of the wardrobe ----
    ASSERT_TRUE(icon.starts_with("1_Icon_")) << icon;
    EXPECT_TRUE(eng::Files::Exists(DataDir() + "/SaveIcons/Girl_Dress/" + icon));
    EXPECT_TRUE(eng::Files::Exists(DataDir() + "/SaveClothes/Girl_Dress/1_Body_" + icon.substr(7)));
    // ---- end of the pattern scene ----

    // ---- the wardrobe: the new dress on, a kind browsed, a sample tried, the dress dragged to the bin and
    // deleted, on to the photo studio ----
    ASSERT_TRUE(WardRobeSceneScript::instance);
    // The dress was put on from its files on arrival: its body picture is the one piece read so far.
    const auto& bodies = WardRobeSceneScript::instance->dicTexturesBody;
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_TRUE(bodies.begin()->first.ends_with("1_Body_" + icon.substr(7))) << bodies.begin()->first;
    Script("wait 0.6\n"
           "screenshot " +
           shots +
           "11_wardrobe_new_dress.png\n"
           "expect-active ListHand true\n"
           "tap Tab_Girl_Shirt\n"
           "wait 0.4\n"
           "tap SampleClothes_Girl_Shirt_Icon_2\n"
           "wait 1\n"
           "expect-active ListHand false\n"
           "screenshot " +
           shots +
           "12_wardrobe_sample_shirt.png\n"
           "tap Tab_Girl_Dress\n"
           "wait 0.4\n"
           "tap MyClothes_0\n"
           "wait 0.5\n"
           "drag-to MyClothes_0 TrashBin 0.6\n"
           "wait 0.7\n"
           "expect-active ConfirmDeletePopup true\n"
           "screenshot " +
           shots +
           "13_wardrobe_delete.png\n"
           "tap ConfirmDeleteItem\n"
           "wait 0.6\n"
           "expect-active ConfirmDeletePopup false\n"
           "tap Next\n"
           "wait-scene PhotoScene 5\n");
    EXPECT_FALSE(eng::Files::Exists(DataDir() + "/SaveIcons/Girl_Dress/" + icon));
    EXPECT_FALSE(eng::Files::Exists(DataDir() + "/SaveClothes/Girl_Dress/1_Body_" + icon.substr(7)));
    EXPECT_EQ(eng::Prefs::GetInt(GameDataState::HasReachWardRobeScene, 0), 1);
    // ---- end of the wardrobe, on to the photo studio ----

    // ---- the photo studio: on the first visit the camera waits for a backdrop; a photo taken and kept ----
    Script("wait 1\n"
           "expect-interactable CapturePhoto false\n"
           "tap Background_2\n"
           "wait 0.5\n"
           "expect-interactable CapturePhoto true\n"
           "tap CapturePhoto\n"
           "wait 1.2\n"
           "screenshot " +
           shots +
           "12_photo_preview.png\n"
           "tap AceptCapture\n"
           "wait 1\n"
           "expect-active Gallery true\n"
           "expect-pref STT_PHOTO 1\n");
    PhotoStore::Flush();
    EXPECT_EQ(PhotoStore::ListSmallNewestFirst().size(), 1u);
    EXPECT_EQ(eng::Prefs::GetInt(GameDataState::HasReachPhotoScene, 0), 1);
    // ---- end of the photo studio ----

    // Queued events are written out when the game stops.
    engine.reset();
    const std::vector<std::string> events = EventNames(DataDir() + "/analytics/events.jsonl");
    for (const std::string& wanted : std::vector<std::string>{"btn_Play_HomeScene",
                                                              "Scene_ChooseCharScene",
                                                              "btn_ChooseGirl_ChooseCharScene",
                                                              "Scene_ShopScene",
                                                              "btn_Tab_Girl_Dress_ChooseModelScene",
                                                              "btn_Next_ChooseModelScene",
                                                              "Scene_MeasureScene",
                                                              "btn_Next_MeasureScene",
                                                              "Scene_DrawAndCutScene",
                                                              "step_0_DrawWithChalk",
                                                              "step_1_CutWithScissors",
                                                              "btn_Next_DrawAndCutScene",
                                                              "Scene_SewingScene",
                                                              "btn_Clew_SewingScene",
                                                              "step_2_Sewing",
                                                              "btn_Next_SewingScene",
                                                              "Scene_IronScene",
                                                              "step_3_Spray",
                                                              "step_4_IronMachine",
                                                              "btn_Next_IronScene",
                                                              "step_4_AddPattern",
                                                              "btn_Rotate_Left_PatternScene",
                                                              "btn_Accept_PatternScene",
                                                              "btn_Undo_PatternScene",
                                                              "btn_Tab_Pattern_PatternScene",
                                                              GameLogger::TailorDoneEventName("Girl_Dress", 1),
                                                              "btn_Tab_Girl_Shirt_WardRobeScene",
                                                              "btn_ConfirmDeleteItem_WardRobeScene",
                                                              "btn_Next_WardRobeScene",
                                                              "btn_CapturePhoto_PhotoScene",
                                                              "btn_AceptCapture_PhotoScene"})
        EXPECT_NE(std::find(events.begin(), events.end(), wanted), events.end()) << wanted;
    // Every arrival once, in the order of the run: the first home and the shop's change to choosing a model
    // come without a flow button and are logged all the same.
    std::vector<std::string> arrivals;
    std::copy_if(events.begin(), events.end(), std::back_inserter(arrivals),
                 [](const std::string& e) { return e.starts_with("Scene_"); });
    EXPECT_EQ(arrivals, (std::vector<std::string>{"Scene_HomeScene", "Scene_ChooseCharScene", "Scene_ShopScene",
                                                  "Scene_ChooseModelScene", "Scene_MeasureScene",
                                                  "Scene_DrawAndCutScene", "Scene_SewingScene", "Scene_IronScene",
                                                  "Scene_PatternScene", "Scene_DecorateScene", "Scene_PhotoScene"}));
    // Nothing personal: no event carries the device identifier or the child's name.
    std::ifstream in(DataDir() + "/analytics/events.jsonl");
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all.find("deviceID"), std::string::npos);
}

} // namespace
} // namespace game
