/*
 * Each logging method asks FindAnalytics for the component first and builds the event name only
 * when one comes back, so without it no string is made. The name builders work purely from their
 * arguments and touch no shared state. Only the button event also depends on the scene active at
 * the moment of the call, which ActiveSceneName reads.
 */
#include "game/core/game_logger.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/analytics/quill_analytics.h"

namespace game {

std::string GameLogger::SceneEventName(std::string_view sceneName) {
    return "Scene_" + std::string(sceneName);
}
// An empty scene name keeps its separator, so "Play" with no active scene becomes "btn_Play_".
std::string GameLogger::ButtonEventName(std::string_view nameBtn, std::string_view activeSceneName) {
    return "btn_" + std::string(nameBtn) + "_" + std::string(activeSceneName);
}
std::string GameLogger::StepEventName(int number, std::string_view stepName) {
    return "step_" + std::to_string(number) + "_" + std::string(stepName);
}
std::string GameLogger::ToolEventName(std::string_view toolTypeName) {
    return "Tool_" + std::string(toolTypeName);
}
std::string GameLogger::StartMiniGameEventName(std::string_view miniGameName) {
    return "StartMiniGame_" + std::string(miniGameName);
}
std::string GameLogger::TailorDoneEventName(std::string_view type, int index) {
    return "tailor_done_" + std::string(type) + "_" + std::to_string(index);
}

std::string GameLogger::ActiveSceneName() {
    eng::Scene* scene = eng::SceneManager::GetActiveScene();
    return scene ? scene->name() : "";
}

QuillAnalytics* GameLogger::FindAnalytics() {
    // The search through loaded objects runs only while the instance pointer is null; its result
    // is not stored, so the next call searches again.
    if (QuillAnalytics::instance) return QuillAnalytics::instance;
    return eng::FindObjectOfType<QuillAnalytics>(true);
}

void GameLogger::DisplayLoadScene(std::string_view sceneName) {
    if (QuillAnalytics* analytics = FindAnalytics()) analytics->LogEvent(SceneEventName(sceneName));
}
void GameLogger::LogButtonGame(std::string_view nameBtn) {
    // ActiveSceneName returns a temporary string that lives until this full expression ends, so
    // the view given to ButtonEventName stays valid while the name is built.
    if (QuillAnalytics* analytics = FindAnalytics()) analytics->LogEvent(ButtonEventName(nameBtn, ActiveSceneName()));
}
void GameLogger::LogStepGameplay(int number, std::string_view stepName) {
    if (QuillAnalytics* analytics = FindAnalytics()) analytics->LogEvent(StepEventName(number, stepName));
}
void GameLogger::DisplayCurrentTool(std::string_view toolTypeName) {
    if (QuillAnalytics* analytics = FindAnalytics()) analytics->LogEvent(ToolEventName(toolTypeName));
}
void GameLogger::LogStartMinigame(std::string_view miniGameName) {
    if (QuillAnalytics* analytics = FindAnalytics()) analytics->LogEvent(StartMiniGameEventName(miniGameName));
}
void GameLogger::LogTailorDone(std::string_view type, int index) {
    if (QuillAnalytics* analytics = FindAnalytics()) analytics->LogEvent(TailorDoneEventName(type, index));
}

} // namespace game
