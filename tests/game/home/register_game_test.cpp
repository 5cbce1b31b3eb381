// What RegisterGame puts in the scene registry: every scene of the game, and the test scenes only when a run
// asks for one by name.
#include <gtest/gtest.h>

#include "engine/runtime/app_config.h"
#include "engine/scene/scene_manager.h"
#include "game/register_game.h"

namespace {

TEST(RegisterGame, TestScenesAreRegisteredOnlyWhenAskedFor) {
    eng::AppConfig config;
    RegisterGame(config);
    EXPECT_EQ(config.startScene, "LoadingScene");
    for (const char* scene : {"LoadingScene", "HomeScene", "ChooseCharScene", "ShopScene", "MeasureScene"})
        EXPECT_TRUE(eng::SceneManager::IsRegistered(scene)) << scene;
    for (const char* scene : {"list-test", "popups-test"})
        EXPECT_FALSE(eng::SceneManager::IsRegistered(scene)) << scene << " in an ordinary run";

    EXPECT_FALSE(RegisterGameTestScene("HomeScene")) << "not a test scene";
    EXPECT_FALSE(RegisterGameTestScene(""));
    for (const char* scene : {"list-test", "popups-test"}) {
        EXPECT_TRUE(RegisterGameTestScene(scene)) << scene;
        EXPECT_TRUE(eng::SceneManager::IsRegistered(scene)) << scene;
    }
}

} // namespace
