#pragma once
// RegisteredGameTest: GameTest with the game's scenes registered, and the run-wide caches and switches that
// scenes fill or flip put back afterwards. Shared fonts and pictures hold textures of this engine's GL
// context: they are dropped while it is alive, so the next test's engine does not draw into names of a
// dead context.
//
//     class ShopTest : public RegisteredGameTest { ... };   // then LoadScene("LoadingScene") and on
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/render/font.h"
#include "engine/runtime/app_config.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "game/core/common_utils.h"
#include "game/register_game.h"
#include "tests/game/game_fixture.h"

namespace game::testing {

class RegisteredGameTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::AppConfig config;
        RegisterGame(config);
    }
    void TearDown() override {
        eng::SceneManager::Reset();
        eng::Tweens::KillAll();
        eng::Font::ClearCache();
        eng::Resources::ClearCache();
        GameTest::TearDown();
        CommonUtils::ResetClassState();
        eng::Log::SetEnabled(true);
    }
};

} // namespace game::testing
