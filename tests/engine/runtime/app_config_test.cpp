// Which scene a run starts in: --scene, the game's start scene, "LoadingScene", then the built-in TestScene.
#include <gtest/gtest.h>

#include "engine/runtime/app_config.h"
#include "engine/scene/scene_manager.h"

namespace eng {
namespace {

TEST(StartScene, RequestedThenConfiguredThenLoadingSceneThenTestScene) {
    SceneManager::Register(kFallbackStartScene, [](Scene&) {});
    SceneManager::Register("DriverMenu", [](Scene&) {});
    AppConfig config;
    std::string error;

    EXPECT_EQ(ResolveStartScene(config, "", &error), kFallbackStartScene); // nothing else set or registered
    config.startScene = "NotRegistered";
    EXPECT_EQ(ResolveStartScene(config, "", &error), kFallbackStartScene); // a wrong setting falls back
    SceneManager::Register("LoadingScene", [](Scene&) {});
    EXPECT_EQ(ResolveStartScene(config, "", &error), "LoadingScene");
    config.startScene = "DriverMenu";
    EXPECT_EQ(ResolveStartScene(config, "", &error), "DriverMenu");
    EXPECT_EQ(ResolveStartScene(config, kFallbackStartScene, &error), kFallbackStartScene);

    EXPECT_EQ(ResolveStartScene(config, "HomeScen", &error), "");
    EXPECT_NE(error.find("unknown scene 'HomeScen'"), std::string::npos) << error;
    EXPECT_NE(error.find("DriverMenu, LoadingScene, TestScene"), std::string::npos) << error;
}

} // namespace
} // namespace eng
