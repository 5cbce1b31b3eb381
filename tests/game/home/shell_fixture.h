#pragma once
// The shell's test fixture: the game's scenes registered on a real headless engine, helpers to start a run
// at the start scene and to read what the player sees, and the run-wide switches the home scene flips put
// back afterwards.
#include <string>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/font.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/runtime/app_config.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/core/common_utils.h"
#include "game/core/game_manager.h"
#include "game/register_game.h"
#include "tests/game/game_fixture.h"

namespace game::testing {

class ShellTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::AppConfig config;
        RegisterGame(config);
    }
    void TearDown() override {
        // The shared font and picture caches hold textures of this engine's GL context: drop them while it
        // is alive, so the next test's engine does not draw into names of a dead context.
        eng::SceneManager::Reset();
        eng::Tweens::KillAll();
        eng::Font::ClearCache();
        eng::Resources::ClearCache();
        GameTest::TearDown();
        CommonUtils::ResetClassState();
        eng::Log::SetEnabled(true);
    }

    /// Starts a run at the start scene and waits until the home scene shows.
    void StartAtHome() {
        LoadScene("LoadingScene");
        Script("wait-scene HomeScene 3\nframes 2");
    }
    static bool IsLoaded(const std::string& scene) { return eng::SceneManager::GetSceneByName(scene) != nullptr; }
    static eng::UIImage* LoadingScreen() {
        return GameManager::instance ? GameManager::instance->imgPanelLoading : nullptr;
    }
    static bool LoadingScreenShown() {
        eng::UIImage* screen = LoadingScreen();
        return screen && screen->gameObject()->activeInHierarchy();
    }
    static float LoadingAlpha() { return LoadingScreen() ? LoadingScreen()->color().a : -1; }
    static eng::Button* ButtonNamed(const std::string& name) {
        eng::GameObject* go = eng::GameObject::Find(name);
        return go ? go->GetComponent<eng::Button>() : nullptr;
    }
};

} // namespace game::testing
