#pragma once
// The shell's test fixture: the game's scenes registered on a real headless engine, helpers to start a run
// at the start scene and to read what the player sees, and the run-wide switches the home scene flips put
// back afterwards.
#include <string>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/font.h"
#include "engine/runtime/app_config.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/object_probe.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/core/common_utils.h"
#include "game/core/game_manager.h"
#include "game/register_game.h"
#include "tests/game/registered_game_fixture.h"

namespace game::testing {

class ShellTest : public RegisteredGameTest {
protected:
    /// Starts a run at the start scene and waits until the home scene shows.
    void StartAtHome() {
        LoadScene("LoadingScene");
        Script("wait-scene HomeScene 3\nframes 2");
    }
    static bool IsLoaded(const std::string& scene) { return eng::SceneManager::GetSceneByName(scene) != nullptr; }
    /// "X Y": the centre of an object's screen rectangle, for tap-at, press and release.
    std::string CentreOf(const std::string& name) const {
        eng::GameObject* object = eng::FindScriptObject(name);
        if (!object) return "-1 -1";
        std::optional<eng::Rect> rect = eng::ScreenRect(*object, engine->screenWidth(), engine->screenHeight());
        if (!rect) return "-1 -1";
        return std::to_string(rect->center().x) + " " + std::to_string(rect->center().y);
    }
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
