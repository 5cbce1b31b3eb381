#pragma once
// Temporary links from the shell (scene flow, flow buttons, home and start scenes) to the sound
// controller, the popups, the usage log and the saved data, which are written alongside. Each function
// does nothing until its target exists; they go away once the shell calls those classes directly.
#include <functional>
#include <string>

#include "engine/base/event.h"

namespace eng {
class Object;
class Transform;
}

namespace game {
class GameManager;
class HomeSceneScript;
}

namespace game::shell {

void LogButtonGame(const std::string& buttonName);
void DisplayLoadScene(const std::string& sceneName);
bool HasConfirmPopup();
void SubscribeConfirmPopup(eng::Object* owner, eng::EventToken& confirmToken, eng::EventToken& declineToken,
                           std::function<void()> onConfirm, std::function<void()> onDecline);
void UnsubscribeConfirmPopup(eng::EventToken confirmToken, eng::EventToken declineToken);
/// Reads the item-use log into GameDataState::itemUsedTimes.
void LoadItemUsedTimesLog();
/// The confirm and error popups on the persistent canvas, stored in the game manager.
void BuildPersistentPopups(eng::Transform* canvas, GameManager* manager);
/// The settings row and the info panel of the home scene, wired to its script.
void BuildHomePanels(eng::Transform* canvas, HomeSceneScript* home);

} // namespace game::shell
