// The mini-game popup and host: what starting a game logs and stores, that the buttons wait for the game to
// close, that the home screen comes back exactly as it was, and that a replay starts from scratch.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/platform/preference_store.h"
#include "engine/render/image.h"
#include "engine/render/png_codec.h"
#include "engine/scene/scene.h"
#include "game/core/preference_keys.h"
#include "tests/game/minigames/mini_game_fixture.h"

namespace game::testing {
namespace {

TEST_F(MiniGamesTest, StartingCatchingLogsItsNamesAndSetsAStoredZeroBackToOne) {
    eng::Prefs::SetInt(Pref::MiniGameResultLastTime_Catching.key, 0);
    OpenPopupAtHome();
    MiniGamePopupManager* popup = MiniGamePopupManager::instance;
    ASSERT_TRUE(popup && popup->IsOpen());
    popup->catchGameButton->Press();
    // While the game loads the other buttons take no press.
    EXPECT_FALSE(popup->deliveryGameButton->interactable());
    popup->deliveryGameButton->Press();
    Script("wait-scene SkeinCatching 1\nframes 3");
    EXPECT_FALSE(IsLoaded("CarDelivery"));
    EXPECT_EQ(eng::Prefs::GetInt(Pref::MiniGameResultLastTime_Catching.key, -1), 1);
    EXPECT_EQ(popup->nextMiniGame, "Catching");

    const std::vector<std::string> events = StopAndReadEvents();
    for (const char* wanted : {"btn_PlayMiniGame_SkeinCatching_HomeScene", "StartMiniGame_Catching"})
        EXPECT_NE(std::find(events.begin(), events.end(), wanted), events.end()) << wanted;
}

TEST_F(MiniGamesTest, TheGreyLayerDimsAndCoversTheWholeHomeScreenSettingsRowIncluded) {
    StartAtHome();
    const std::string shots = TestDir() + "/";
    // The settings gear (bright white at its centre) and a corner of the backdrop, before and with the popup.
    std::istringstream gear(CentreOf("Setting"));
    float gearX = 0, gearY = 0;
    gear >> gearX >> gearY;
    Script("wait 1.1\nscreenshot " + shots + "closed.png\ntap MiniGames\nwait 0.5\nscreenshot " + shots + "open.png");
    eng::Image closed, open;
    ASSERT_TRUE(eng::LoadPng(shots + "closed.png", closed));
    ASSERT_TRUE(eng::LoadPng(shots + "open.png", open));
    // Images keep their rows from the bottom, as the screen rectangles do.
    for (auto [x, y] : {std::pair{int(gearX), int(gearY)}, std::pair{4, 4}}) {
        const eng::Color before = closed.GetPixel(x, y), after = open.GetPixel(x, y);
        EXPECT_NEAR(after.r, before.r * 0.45f, 0.03f) << x << "," << y;
        EXPECT_NEAR(after.g, before.g * 0.45f, 0.03f) << x << "," << y;
    }
    // Nothing of the home screen is in front of it to be tapped.
    for (const char* name : {"Setting", "MiniGames", "Gallery"})
        EXPECT_EQ(eng::RunScript(*engine, std::string("tap ") + name, {}).exitCode, eng::kExitFailed) << name;
}

TEST_F(MiniGamesTest, NamesWithoutAGameStartNothingAndKeepTheButtons) {
    OpenPopupAtHome();
    MiniGamePopupManager* popup = MiniGamePopupManager::instance;
    for (const char* name : {"Cleanning", "NoSuchGame"}) {
        popup->LoadMiniGame(name);
        Frames(3);
        EXPECT_EQ(eng::SceneManager::GetLoadedScenes().size(), 1u) << name;
        EXPECT_TRUE(popup->catchGameButton->interactable()) << name;
    }
}

TEST_F(MiniGamesTest, ClosingAGameGivesEveryHomeRootItsStateAndTheButtonsBack) {
    OpenPopupAtHome();
    eng::Scene* home = eng::SceneManager::GetSceneByName("HomeScene");
    ASSERT_TRUE(home);
    eng::GameObject::CreateIn(*home, "OffBefore")->SetActive(false);
    std::vector<std::pair<std::string, bool>> before;
    for (eng::GameObject* root : home->GetRootGameObjects())
        before.emplace_back(root->name, root->activeSelf());
    ASSERT_GT(before.size(), 2u);

    for (const char* game : {"SkeinCatching", "CarDelivery"}) {
        StartFromPopup(game);
        for (eng::GameObject* root : home->GetRootGameObjects())
            EXPECT_FALSE(root->activeSelf()) << game << " " << root->name;
        Script("tap CloseMiniGame\nframes 3");
        EXPECT_FALSE(IsLoaded(game));
        std::vector<std::pair<std::string, bool>> after;
        for (eng::GameObject* root : home->GetRootGameObjects())
            after.emplace_back(root->name, root->activeSelf());
        EXPECT_EQ(after, before) << game;
        EXPECT_TRUE(MiniGamePopupManager::instance->IsOpen()) << game;
        EXPECT_TRUE(MiniGamePopupManager::instance->catchGameButton->interactable()) << game;
    }
}

TEST_F(MiniGamesTest, ReplayAfterALossStartsWithThreeHeartsAndNoScore) {
    OpenPopupAtHome();
    StartFromPopup("SkeinCatching");
    SkeinCatchingController* first = Catching();
    ASSERT_TRUE(first);
    first->statusCount = 12;
    for (int i = 0; i < 3; ++i)
        first->LosingHeart();
    ASSERT_TRUE(first->gameover());
    EXPECT_FALSE(first->wingame());
    Script("wait 0.6\ntap Replay\nwait-scene SkeinCatching 1\nframes 3");
    SkeinCatchingController* again = Catching();
    ASSERT_TRUE(again);
    EXPECT_NE(again, first);
    EXPECT_EQ(again->heart, 3);
    EXPECT_EQ(again->statusCount, 0);
    EXPECT_FALSE(again->gameover());
    EXPECT_TRUE(again->isCounting);
    // The home screen stays hidden under the new round.
    Script("expect-active Play false");
}

} // namespace
} // namespace game::testing
