// A mini-game laid over a scene and taken away again: the scene comes back exactly as it was, and the child
// shows again only in the scenes that show it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene_manager.h"
#include "game/character/char_scripts.h"
#include "game/core/common_utils.h"
#include "game/core/game_data_state.h"
#include "game/core/scene_controller.h"
#include "tests/game/home/shell_fixture.h"

namespace game::testing {
namespace {

using MiniGameTest = ShellTest;

// Opening a mini-game switches off the roots of the scene below, and closing must bring back only
// those that were on. One root is hidden beforehand, because closing by simply showing everything
// would pass without it.
TEST_F(MiniGameTest, ClosingRestoresExactlyTheRootsThatWereActive) {
    LoadScene("LoadingScene");
    LoadScene("ChooseModelScene");
    eng::Scene* scene = eng::SceneManager::GetSceneByName("ChooseModelScene");
    ASSERT_TRUE(scene);
    eng::GameObject::CreateIn(*scene, "HiddenBefore")->SetActive(false);
    eng::GameObject::CreateIn(*scene, "ShownBefore");
    // Holds each root's own active flag in root order. The comparison at the end therefore also
    // fails if roots were added, removed or reordered.
    std::vector<bool> before;
    for (eng::GameObject* root : scene->GetRootGameObjects())
        before.push_back(root->activeSelf());

    SceneController* controller = SceneController::instance;
    ASSERT_TRUE(controller && controller->persistentCanvas);
    controller->LoadMiniGameScreenAdditive("Matching");
    Frames(3);
    ASSERT_TRUE(IsLoaded("Matching"));
    EXPECT_EQ(eng::SceneManager::GetActiveScene()->name(), "Matching");
    EXPECT_FALSE(controller->persistentCanvas->activeSelf());
    for (eng::GameObject* root : scene->GetRootGameObjects())
        EXPECT_FALSE(root->activeSelf()) << root->name;

    // Closes through the real button, so the tap, the unloading of the mini-game and the restoring
    // of the scene are tested together. The two frames let the closing finish.
    Script("tap CloseMiniGame\nframes 2");
    EXPECT_FALSE(IsLoaded("Matching"));
    EXPECT_TRUE(controller->persistentCanvas->activeSelf());
    std::vector<bool> after;
    for (eng::GameObject* root : scene->GetRootGameObjects())
        after.push_back(root->activeSelf());
    EXPECT_EQ(after, before);
    EXPECT_EQ(eng::SceneManager::GetActiveScene()->name(), "ChooseModelScene");
}

TEST_F(MiniGameTest, TheChildShowsAgainOnlyInScenesThatShowIt) {
    struct Case {
        const char* scene;
        bool showsChild;
    } cases[] = {
        {"SewingScene", false},     {"PatternScene", false}, {"DecorateScene", false}, {"GalleryScene", false},
        {"ChooseModelScene", true}, {"WardRobeScene", true}, {"PhotoScene", true},     {"HomeScene", true},
    };
    // The persistent objects, among them the one behind CharScripts::instance, must exist before
    // the other scenes are loaded, so this scene comes first.
    LoadScene("LoadingScene");
    ASSERT_TRUE(CharScripts::instance);
    for (const Case& c : cases) {
        LoadScene(c.scene);
        ASSERT_EQ(SceneNameOf(GameDataState::currentScene), c.scene);
        // The child is created and active even in scenes that do not show it. Its state after
        // closing is therefore decided by the closing and not left over from before: it stays
        // hidden in SewingScene and returns in PhotoScene.
        CharScripts::instance->CreateCharacter();
        eng::Ref<eng::GameObject> child = CharScripts::instance->currentCharacter;
        ASSERT_TRUE(child && child->activeSelf()) << c.scene;
        SceneController::instance->LoadMiniGameScreenAdditive("SkeinCatching");
        Frames(2);
        EXPECT_FALSE(child->activeSelf()) << c.scene;
        Script("tap CloseMiniGame\nframes 1");
        EXPECT_EQ(child->activeSelf(), c.showsChild) << c.scene;
    }
}

// What was hidden is remembered for one scene name. Here the names differ, so there is no record
// for SewingScene and all its roots are shown, even Off, which was inactive from the start.
TEST_F(MiniGameTest, UnhidingAnotherSceneShowsAllItsRoots) {
    LoadScene("SewingScene");
    eng::Scene* scene = eng::SceneManager::GetSceneByName("SewingScene");
    eng::GameObject::CreateIn(*scene, "Off")->SetActive(false);
    CommonUtils::HideAllObjectsOfScene("SomeOtherScene");
    CommonUtils::UnhideAllObjectsOfScene("SewingScene");
    EXPECT_EQ(CommonUtils::currentSceneName, "");
    for (eng::GameObject* root : scene->GetRootGameObjects())
        EXPECT_TRUE(root->activeSelf()) << root->name;
}

} // namespace
} // namespace game::testing
