#pragma once
// MessagePopup: what GameManager needs of the two global popups it opens (the error popup and the yes-or-no
// popup): open with a title and a text. The popups themselves (their panels, buttons and answers) are built
// in game/ui/popups; GameManager knows them only through this interface, so the game state never reaches up
// into the UI.
//
//     gameManager->errorPopup = BuildErrorPopup(canvas);         // an ErrorPopupGameManager
//     GameManager::instance->ShowErrorPopup("Error", "...");    // -> errorPopup->SetError(...)
#include <string>

#include "engine/scene/behaviour.h"

namespace game {

class MessagePopup : public eng::Behaviour {
public:
    /// Fills the title and the text and opens the popup (again: the texts change and it opens anew).
    virtual void SetError(const std::string& titleString, const std::string& contentString) = 0;
};

} // namespace game
