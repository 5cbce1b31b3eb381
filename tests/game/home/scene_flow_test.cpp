// Start-up, the faded scene change and the flow buttons, as the player sees them.
#include <gtest/gtest.h>

#include <map>

#include "engine/platform/preference_store.h"
#include "engine/scene/scene_manager.h"
#include "game/character/atlas_region_loader.h"
#include "game/character/char_scripts.h"
#include "game/core/game_data_state.h"
#include "game/core/game_manager.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/core/scene_controller.h"
#include "game/core/sound_controller.h"
#include "game/items/item_asset_manager.h"
#include "game/ui/flow_menu_button.h"
#include "tests/game/home/shell_fixture.h"

namespace game::testing {
namespace {

using SceneFlowTest = ShellTest;

constexpr float kFrame = 1.0f / 60;
constexpr float kAlphaTolerance = 1e-4f;

TEST_F(SceneFlowTest, HomeShowsTwoSecondsAfterStartWithoutTheLoadingScreen) {
    LoadScene("LoadingScene");
    ASSERT_TRUE(GameManager::instance && QuillButtonFlowController::instance && GameDataState::instance &&
                SceneController::instance && SoundController::instance && ItemAssetManager::instance &&
                AtlasRegionLoader::instance && CharScripts::instance);
    Frames(115); // 1.93 s
    EXPECT_FALSE(IsLoaded("HomeScene"));
    Frames(8);
    EXPECT_TRUE(IsLoaded("HomeScene"));
    EXPECT_FALSE(IsLoaded("LoadingScene"));
    EXPECT_FALSE(LoadingScreenShown());
    EXPECT_FALSE(GameManager::instance->isLoading);
    EXPECT_EQ(GameDataState::currentScene, SceneType::HOME_SCENE);
    // The persistent objects came along.
    EXPECT_TRUE(eng::SceneManager::PersistentScene().Find("PersistentCanvas"));
}

TEST_F(SceneFlowTest, FadeInThenLoadThenFadeOutAtTheFrameTimes) {
    StartAtHome();
    GameManager* gm = GameManager::instance;
    gm->ShowLoadingScene(NameScene::ChooseCharScene);
    ASSERT_TRUE(gm->isLoading);
    ASSERT_TRUE(LoadingScreenShown());
    EXPECT_TRUE(gm->objLoadingRotate->activeSelf());
    EXPECT_EQ(gm->imgPanelLoading->fillAmount(), 1.0f);
    // alpha = 0.5 x elapsed / timeShow; the first step runs at the call with the last frame's time.
    struct Step {
        int frames;
        float alpha;
    };
    int done = 0;
    for (Step s : {Step{0, kFrame}, Step{14, 15 * kFrame}, Step{28, 29 * kFrame}}) {
        Frames(s.frames - done);
        done = s.frames;
        EXPECT_NEAR(LoadingAlpha(), s.alpha, kAlphaTolerance) << "after " << s.frames << " frames";
        EXPECT_FALSE(IsLoaded("ChooseCharScene"));
    }
    // A second faded change while this one runs is ignored.
    gm->ShowLoadingScene(NameScene::ShopScene);
    int frames = 0;
    while (!IsLoaded("ChooseCharScene") && frames < 10)
        Frames(1), ++frames;
    ASSERT_TRUE(IsLoaded("ChooseCharScene"));
    EXPECT_LE(frames, 3);
    // The new scene hid the loading screen when it started: 0.5 -> 0 over timeHide.
    const float perFrame = 0.5f * kFrame / gm->timeHide;
    EXPECT_NEAR(LoadingAlpha(), 0.5f - perFrame, kAlphaTolerance);
    EXPECT_FALSE(gm->objLoadingRotate->activeSelf());
    Frames(10);
    EXPECT_NEAR(LoadingAlpha(), 0.5f - 11 * perFrame, kAlphaTolerance);
    EXPECT_TRUE(gm->isLoading);
    Frames(12);
    EXPECT_FALSE(LoadingScreenShown());
    EXPECT_FALSE(gm->isLoading);
    Frames(40);
    EXPECT_FALSE(IsLoaded("ShopScene"));
}

TEST_F(SceneFlowTest, WorkshopScenesLoadAtOnceOthersFade) {
    StartAtHome();
    struct Case {
        NameScene target;
        bool direct;
    } cases[] = {
        {NameScene::MeasureScene, true},  {NameScene::DrawAndCutScene, true}, {NameScene::SewingScene, true},
        {NameScene::IronScene, true},     {NameScene::ShopScene, false},      {NameScene::ChooseModelScene, false},
        {NameScene::PatternScene, false}, {NameScene::HomeScene, false},
    };
    GameManager* gm = GameManager::instance;
    for (const Case& c : cases) {
        const std::string name(NameSceneText(c.target));
        gm->ShowLoadingScene(c.target);
        EXPECT_EQ(LoadingScreenShown(), !c.direct) << name;
        EXPECT_EQ(gm->isLoading, !c.direct) << name;
        Frames(1);
        EXPECT_EQ(IsLoaded(name), c.direct) << name;
        Frames(60); // a faded change is done (in) and hidden (out) by then
        EXPECT_TRUE(IsLoaded(name)) << name;
        EXPECT_FALSE(gm->isLoading) << name;
    }
}

TEST_F(SceneFlowTest, AChangeAskedDuringAnotherIsIgnoredUntilTheNextSceneIsInteractive) {
    StartAtHome();
    GameManager* gm = GameManager::instance;
    gm->ShowLoadingScene(NameScene::ChooseModelScene);
    Frames(5);
    EXPECT_TRUE(gm->IsChangingScene());
    gm->ShowLoadingScene(NameScene::MeasureScene); // the workshop's direct load waits its turn too
    Frames(1);
    EXPECT_FALSE(IsLoaded("MeasureScene"));
    Script("wait-scene ChooseModelScene 2\nwait 0.5");
    EXPECT_FALSE(gm->IsChangingScene());
    // A direct load keeps the pointer until the new scene has shown for a moment.
    gm->ShowLoadingScene(NameScene::MeasureScene);
    Frames(2);
    EXPECT_TRUE(IsLoaded("MeasureScene"));
    EXPECT_TRUE(gm->IsChangingScene());
    EXPECT_TRUE(GameManager::IsPointerOverUI()) << "world taps wait as well";
    Frames(int(GameManager::kDirectSettle / kFrame) + 1);
    EXPECT_FALSE(gm->IsChangingScene());
}

TEST_F(SceneFlowTest, QuickTapsOnNextGoOneSceneOnly) {
    StartAtHome();
    std::map<std::string, int> loads;
    eng::SceneManager::sceneLoaded.Subscribe([&](eng::Scene& s, eng::LoadSceneMode) { ++loads[s.name()]; });
    // Later visits: on a first visit next stays locked until the guided step is done.
    eng::Prefs::SetInt(GameDataState::HasReachSewingScene, 1);
    eng::Prefs::SetInt(GameDataState::HasReachIronScene, 1);
    GameManager::instance->ShowLoadingScene(NameScene::SewingScene);
    Script("wait-scene SewingScene 1\nwait 0.7");
    // The workshop's next buttons sit at the same place in every scene: taps 0.1 s apart on sewing's next
    // (ironing loads at once), then five within half a second on ironing's (the patterns fade in).
    Script("tap Next\nwait 0.1\ntap-at " + CentreOf("Next") + "\nwait 1");
    EXPECT_TRUE(IsLoaded("IronScene"));
    EXPECT_EQ(loads["PatternScene"], 0);
    std::string taps = "tap Next\n";
    for (int i = 0; i < 5; ++i)
        taps += "wait 0.08\ntap-at " + CentreOf("Next") + "\n";
    Script(taps + "wait 1.5");
    EXPECT_TRUE(IsLoaded("PatternScene"));
    EXPECT_EQ(loads["DecorateScene"], 0);
}

TEST_F(SceneFlowTest, APressBegunBeforeAChangeActivatesNothingAfterIt) {
    StartAtHome();
    GameManager::instance->ShowLoadingScene(NameScene::DrawAndCutScene);
    Script("wait-scene DrawAndCutScene 1\nwait 0.7");
    const std::string next = CentreOf("Next");
    // Held on next while the scene changes by other means (a direct load from code), released in the new one.
    Script("press " + next);
    GameManager::instance->ShowLoadingScene(NameScene::SewingScene);
    Script("wait-scene SewingScene 1\nwait 0.7\nrelease " + next + "\nwait 1");
    EXPECT_TRUE(IsLoaded("SewingScene"));
    EXPECT_FALSE(IsLoaded("IronScene"));
    // A scene that loads without the game manager (start-up's home) cancels the press as well.
    Script("press " + next);
    eng::SceneManager::LoadSceneAsync("IronScene");
    Script("wait-scene IronScene 1\nrelease " + next + "\nwait 1");
    EXPECT_TRUE(IsLoaded("IronScene"));
    EXPECT_FALSE(IsLoaded("PatternScene"));
}

TEST_F(SceneFlowTest, TheBackKeyClosesThePopupInFrontFirstThenGoesBack) {
    StartAtHome();
    // Home shows no back button: the key closes the mini-game popup and then does nothing.
    Script("tap MiniGames\nwait 0.4\nexpect-active MiniGamePopup true\nkey Escape\nwait 1\n"
           "expect-active MiniGamePopup false\nkey Escape\nwait 0.5\nexpect-scene HomeScene");
    // In a scene with a back button: the start-over question is declined first, then the key goes back.
    GameManager::instance->ShowLoadingScene(NameScene::SewingScene);
    Script("wait-scene SewingScene 1\nwait 0.7\ntap StartOver\nwait 0.3\nexpect-active ConfirmButton true\n"
           "key Escape\nwait 0.5\nexpect-scene SewingScene\nexpect-active ConfirmButton false\n"
           "wait 1\nkey Escape\nwait-scene DrawAndCutScene 1\nwait 0.7");
    EXPECT_FALSE(GameDataState::instance->IsBackToTheShop);
    // Twice at once goes back one scene only.
    Script("key Escape\nkey Escape\nwait-scene MeasureScene 1\nwait 1");
    EXPECT_TRUE(IsLoaded("MeasureScene"));
}

TEST_F(SceneFlowTest, QuickClicksChangeSceneOnceAndLaterClicksCountAgain) {
    StartAtHome();
    std::map<std::string, int> loads;
    eng::SceneManager::sceneLoaded.Subscribe([&](eng::Scene& s, eng::LoadSceneMode) { ++loads[s.name()]; });

    // Two taps on the home play button within a second: one change.
    Script("tap Play\ntap-at " + CentreOf("Play") + "\nwait-scene ChooseCharScene 2\nwait 1.5");
    EXPECT_EQ(loads["ChooseCharScene"], 1);

    // The debounce alone: a button that outlives the scenes, aimed at a scene that loads at once (so the
    // fade's own guard cannot help), clicked from code (so the disabled look cannot help either).
    eng::GameObject* go = eng::GameObject::CreateUI("Probe");
    go->AddComponent<eng::UIImage>();
    go->AddComponent<eng::Button>();
    auto* probe = go->AddComponent<FlowMenuButton>();
    eng::DontDestroyOnLoad(go);
    probe->UseChangeScene = true;
    probe->targetScene = NameScene::SewingScene;
    probe->OnClickButton();
    Frames(30);
    probe->OnClickButton(); // 0.5 s later: ignored
    Frames(2);
    EXPECT_EQ(loads["SewingScene"], 1);
    Frames(30);
    probe->OnClickButton(); // 1.03 s after the accepted one
    Frames(2);
    EXPECT_EQ(loads["SewingScene"], 2);
}

TEST_F(SceneFlowTest, AConfirmedChangeDisablesEveryFlowButton) {
    StartAtHome();
    auto buttons = eng::FindObjectsOfType<FlowMenuButton>();
    ASSERT_GE(buttons.size(), 2u);
    for (FlowMenuButton* b : buttons)
        if (b->gameObject()->name == "Play") ASSERT_TRUE(b->IsUsable());
    Script("tap Play");
    EXPECT_FALSE(IsLoaded("ChooseCharScene"));
    for (FlowMenuButton* b : eng::FindObjectsOfType<FlowMenuButton>())
        EXPECT_FALSE(b->IsUsable()) << b->gameObject()->Path();
}

TEST_F(SceneFlowTest, StartOverAsksFirstAndADeclineChangesNothing) {
    StartAtHome();
    GameManager::instance->ShowLoadingScene(NameScene::MeasureScene);
    Script("wait-scene MeasureScene 1\nwait 0.7");
    // The scene's own buttons may wait for its work (the next button until measuring is done): a decline
    // must leave every button as usable as it was.
    std::map<FlowMenuButton*, bool> usableBefore;
    for (FlowMenuButton* b : eng::FindObjectsOfType<FlowMenuButton>())
        usableBefore[b] = b->IsUsable();
    Script(R"(
expect-active ConfirmButton false
tap StartOver
wait 0.3
expect-active ConfirmButton true
expect-text ConfirmContent Are you sure to start over? All changes will be lost.
)");
    EXPECT_TRUE(GameDataState::instance->IsBackToTheShop);
    Script("tap DeclineButton\nframes 2");
    EXPECT_FALSE(GameDataState::instance->IsBackToTheShop);
    EXPECT_TRUE(IsLoaded("MeasureScene"));
    EXPECT_FALSE(IsLoaded("ShopScene"));
    EXPECT_FALSE(GameManager::instance->isLoading);
    for (FlowMenuButton* b : eng::FindObjectsOfType<FlowMenuButton>())
        EXPECT_EQ(b->IsUsable(), usableBefore[b]) << b->gameObject()->Path();
    // Asked again after the debounce and confirmed: the flag is set and the shop is loaded, which reads the
    // flag once at its start and clears it (sending the customer away).
    Script("wait 1\ntap StartOver\nwait 0.3\ntap ConfirmButton");
    EXPECT_TRUE(GameDataState::instance->IsBackToTheShop);
    Script("wait-scene ShopScene 2\nframes 2");
    EXPECT_FALSE(GameDataState::instance->IsBackToTheShop);
}

TEST_F(SceneFlowTest, EndToEndThroughTheHomeButtons) {
    eng::SceneManager::LoadSceneAsync("LoadingScene");
    Script(R"(
wait-scene LoadingScene 1
expect-active LoadingScreen false
wait-scene HomeScene 2.1
expect-active LoadingScreen false
expect-active MiniGames true
expect-interactable Gallery false
tap Play
wait-scene ChooseCharScene 2
wait 0.5
expect-active LoadingScreen false
tap Back
wait-scene HomeScene 2
wait 1.1
tap MiniGames
expect-active MiniGamePopup true
wait 0.5
tap PlayMiniGame_SkeinCatching
wait-scene SkeinCatching 1
expect-active Play false
tap CloseMiniGame
frames 2
expect-active Play true
expect-active MiniGamePopup true
expect-interactable PlayMiniGame_CarDelivery true
)");
    EXPECT_FALSE(IsLoaded("SkeinCatching"));
    // With the gallery reached before, its button leads there and back.
    eng::Prefs::SetInt(GameDataState::HasReachGalleryScene, 1);
    LoadScene("HomeScene");
    Script(R"(
frames 2
expect-interactable Gallery true
tap Gallery
wait-scene GalleryScene 2
wait 0.5
tap BackToHome
wait-scene HomeScene 2
)");
}

} // namespace
} // namespace game::testing
