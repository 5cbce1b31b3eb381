#pragma once
// GameLogger: turns the game's notable moments into usage event names and hands them to the analytics
// component (QuillAnalytics::LogEvent, which removes spaces and limits the length). Every operation first
// looks for that component among the loaded objects and does nothing without one, so any code may log
// without checking anything:
//
//     GameLogger::LogButtonGame(gameObject()->name());          // "btn_Play_HomeScene" in the home scene
//     GameLogger::DisplayLoadScene("ChooseCharScene");          // "Scene_ChooseCharScene"
//     GameLogger::LogStepGameplay(1, "CutWithScissors");        // "step_1_CutWithScissors"
//     GameLogger::DisplayCurrentTool(ToolEnum::Tool_Chalk);     // "Tool_Tool_Chalk"
#include <string>
#include <string_view>

#include "game/core/game_enums.h"
#include "game/core/item_kinds.h"

namespace game {

class QuillAnalytics;

class GameLogger {
public:
    /// "Scene_" + scene name.
    static void DisplayLoadScene(std::string_view sceneName);
    static void DisplayLoadScene(NameScene scene) { DisplayLoadScene(NameSceneText(scene)); }
    /// "btn_" + button name + "_" + the name of the active scene.
    static void LogButtonGame(std::string_view nameBtn);
    /// "step_{number}_{stepName}".
    static void LogStepGameplay(int number, std::string_view stepName);
    /// "Tool_" + the ToolEnum name.
    static void DisplayCurrentTool(std::string_view toolTypeName);
    static void DisplayCurrentTool(ToolEnum tool) { DisplayCurrentTool(ToolEnumName(tool)); }
    /// "StartMiniGame_" + name.
    static void LogStartMinigame(std::string_view miniGameName);
    /// "tailor_done_{kind}_{index}".
    static void LogTailorDone(std::string_view type, int index);
    static void LogTailorDone(ResourceItemType type, int index) { LogTailorDone(ResourceItemTypeName(type), index); }

    // The event names, built as above (for callers that log elsewhere, and tests).
    static std::string SceneEventName(std::string_view sceneName);
    static std::string ButtonEventName(std::string_view nameBtn, std::string_view activeSceneName);
    static std::string StepEventName(int number, std::string_view stepName);
    static std::string ToolEventName(std::string_view toolTypeName);
    static std::string StartMiniGameEventName(std::string_view miniGameName);
    static std::string TailorDoneEventName(std::string_view type, int index);

    /// The name of the active scene ("" when none).
    static std::string ActiveSceneName();

private:
    /// The analytics component: its instance, else the first one among the loaded objects; nullptr if none.
    static QuillAnalytics* FindAnalytics();
};

} // namespace game
