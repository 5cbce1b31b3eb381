#pragma once
// The choosing scenes' test fixture: the whole game registered on a real headless engine, the start scene's
// persistent services in place, and helpers that open a choosing scene the way the flow does and read what
// the player sees.
#include <string>

#include "engine/assets/resources.h"
#include "engine/platform/preference_store.h"
#include "engine/render/font.h"
#include "engine/runtime/app_config.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/ui/button.h"
#include "game/character/char_scripts.h"
#include "game/core/common_utils.h"
#include "game/core/game_data_state.h"
#include "game/core/game_manager.h"
#include "game/register_game.h"
#include "tests/game/registered_game_fixture.h"

namespace game::testing {

class ChooseTest : public RegisteredGameTest {
protected:
    void SetUp() override {
        RegisteredGameTest::SetUp();
        LoadScene("LoadingScene"); // the persistent services; the scenes below replace the splash
        ASSERT_TRUE(GameManager::instance && CharScripts::instance);
    }

    /// Opens a scene through the loading screen, as a flow button does, and waits until it has faded out
    /// (the same scene opened again counts only once the new one is in).
    void Open(NameScene scene) {
        for (int i = 0; i < 120 && GameManager::instance->isLoading; ++i)
            Frames(1); // a fade still running
        GameManager::instance->ShowLoadingScene(scene);
        for (int i = 0; i < 240 && GameManager::instance->isLoading; ++i)
            Frames(1);
        ASSERT_FALSE(GameManager::instance->isLoading);
        ASSERT_TRUE(IsLoaded(std::string(NameSceneText(scene))));
        Frames(2);
    }
    /// A model of that child and look (as a pick in the choose-character scene makes it), then the
    /// choose-model scene as the shop opens it.
    void OpenChooseModel(CharacterType type, int look = 0) {
        GameDataState::instance->characterType = type;
        GameDataState::instance->SelectedCharacterIndex = look;
        CharScripts::instance->CreateCharacter();
        Open(NameScene::ChooseModelScene);
    }
    static bool IsLoaded(const std::string& scene) { return eng::SceneManager::GetSceneByName(scene) != nullptr; }
    static eng::Button* ButtonNamed(const std::string& name) {
        eng::GameObject* go = eng::GameObject::Find(name);
        return go ? go->GetComponent<eng::Button>() : nullptr;
    }
    static bool Active(const std::string& name) {
        eng::GameObject* go = eng::GameObject::Find(name);
        return go && go->activeInHierarchy();
    }
    /// The model the character controller keeps, or nullptr.
    static eng::GameObject* Model() { return CharScripts::instance->currentCharacter.get(); }
    static std::string ModelSkin() {
        eng::SkeletonAnimation* anim = CharScripts::instance->GetSkeletonAnimation();
        return anim && anim->skeleton() && anim->skeleton()->skin() ? anim->skeleton()->skin()->name : "";
    }
    static void SetPref(const char* key, int value) {
        eng::Prefs::SetInt(key, value);
        eng::Prefs::Save();
    }
};

} // namespace game::testing
