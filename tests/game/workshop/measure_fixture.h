#pragma once
// The measuring scene's test fixture: the game's scenes on a real headless engine, a run started at the
// start scene (so the persistent services and the character controller exist) with a child of the chosen
// kind, and helpers to read what the player sees in the scene.
#include <optional>
#include <string>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/font.h"
#include "engine/render/text_mesh.h"
#include "engine/runtime/app_config.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/object_probe.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/character/char_scripts.h"
#include "game/core/common_utils.h"
#include "game/core/game_data_state.h"
#include "game/register_game.h"
#include "game/workshop/measure_note_book.h"
#include "game/workshop/measure_scene_script.h"
#include "tests/game/registered_game_fixture.h"

namespace game::testing {

class MeasureTest : public RegisteredGameTest {
public:
    static constexpr float kFrame = 1.0f / 60;
    /// The walk-in, from the scene's start to the notebook and the weight count: 1 + 5 + 0.5 + 0.6 + 1.2 s.
    static constexpr float kWalkIn = 8.3f;

protected:
public:
    /// The start scene's services and a model of the child `type`, look `index`.
    void StartRun(CharacterType type = CharacterType::babyGirl, int index = 0) {
        LoadScene("LoadingScene");
        ASSERT_TRUE(GameDataState::instance && CharScripts::instance);
        GameDataState::instance->characterType = type;
        GameDataState::instance->SelectedCharacterIndex = index;
        CharScripts::instance->CreateCharacter();
    }
    /// Loads the measuring scene with the random generator at `seed` (as `--seed` would leave it).
    void EnterMeasure(uint64_t seed = 1) {
        eng::Random::Seed(seed);
        LoadScene(MeasureSceneScript::kSceneName);
        ASSERT_TRUE(Measure());
    }
    /// Steps frames until `done` holds; false after `seconds`.
    template <class F> bool RunUntil(F done, float seconds) {
        for (int i = 0; i < int(seconds / kFrame) + 1; ++i) {
            if (done()) return true;
            engine->Step();
        }
        return done();
    }

    static MeasureSceneScript* Measure() { return eng::FindObjectOfType<MeasureSceneScript>(); }
    static MeasureNoteBook* Book() { return eng::FindObjectOfType<MeasureNoteBook>(true); }
    static eng::GameObject* Object(const std::string& name) { return eng::FindScriptObject(name); }
    static bool Shows(const std::string& name) {
        eng::GameObject* go = Object(name);
        return go && go->activeInHierarchy();
    }
    static std::string TextOf(const std::string& name) {
        eng::GameObject* go = Object(name);
        if (!go) return "<missing " + name + ">";
        if (auto* mesh = go->GetComponent<eng::TextMesh>()) return mesh->text();
        if (auto* text = go->GetComponentInChildren<eng::Text>(true)) return text->text();
        return "<no text on " + name + ">";
    }
    /// Whether the answer buttons are up.
    static bool Asking() { return Shows("Answer0"); }
    /// The button a child picks: the one showing what the display shows.
    static std::optional<int> ButtonShowing(const std::string& value) {
        for (int i = 0; i < MeasureNoteBook::kAnswerCount; ++i)
            if (TextOf("Answer" + std::to_string(i)) == value) return i;
        return std::nullopt;
    }
    static bool Usable(const std::string& button) {
        eng::GameObject* go = Object(button);
        auto* b = go ? go->GetComponent<eng::Button>() : nullptr;
        return b && b->interactable();
    }
};

} // namespace game::testing
