/*
 * Gives the shell something to link against: calls are accepted, arguments are ignored and no
 * callback is kept or run.
 */
#include "game/core/shell_links.h"

namespace game::shell {

void LogButtonGame(const std::string&) {}
void DisplayLoadScene(const std::string&) {}
bool HasConfirmPopup() { return false; }
void SubscribeConfirmPopup(eng::Object*, eng::EventToken& confirmToken, eng::EventToken& declineToken,
                           std::function<void()>, std::function<void()>) {
    // Zeroing both tokens gives the caller defined values to pass to UnsubscribeConfirmPopup
    // later.
    confirmToken = declineToken = 0;
}
void UnsubscribeConfirmPopup(eng::EventToken, eng::EventToken) {}
void LoadItemUsedTimesLog() {}
void BuildPersistentPopups(eng::Transform*, GameManager*) {}
void BuildHomePanels(eng::Transform*, HomeSceneScript*) {}

} // namespace game::shell
