// Which scene a run starts in: --scene, the game's start scene, "LoadingScene", then the built-in TestScene.
#include <gtest/gtest.h>

#include "engine/scene/scene_manager.h"
#include "engine/testing/app_config.h"
#include "engine/testing/test_scene.h"

namespace eng {
namespace {

TEST(StartScene, RequestedThenConfiguredThenLoadingSceneThenTestScene) {
    RegisterTestScene();
    SceneManager::Register("DriverMenu", [](Scene&) {});
    AppConfig config;
    std::string error;

    EXPECT_EQ(ResolveStartScene(config, "", &error), kTestSceneName); // nothing else set or registered
    config.startScene = "NotRegistered";
    EXPECT_EQ(ResolveStartScene(config, "", &error), kTestSceneName); // a wrong setting falls back
    SceneManager::Register("LoadingScene", [](Scene&) {});
    EXPECT_EQ(ResolveStartScene(config, "", &error), "LoadingScene");
    config.startScene = "DriverMenu";
    EXPECT_EQ(ResolveStartScene(config, "", &error), "DriverMenu");
    EXPECT_EQ(ResolveStartScene(config, kTestSceneName, &error), kTestSceneName);

    EXPECT_EQ(ResolveStartScene(config, "HomeScen", &error), "");
    EXPECT_NE(error.find("unknown scene 'HomeScen'"), std::string::npos) << error;
    EXPECT_NE(error.find("DriverMenu, LoadingScene, TestScene"), std::string::npos) << error;
}

} // namespace
} // namespace eng
