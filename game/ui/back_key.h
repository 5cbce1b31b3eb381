#pragma once
// BackKey: the back key (Escape on the desktop, the phone's back key, which the engine reports as Escape).
// It presses what a child would tap to go back: the close button of the popup in front when one is open
// (the parental gate, the error and confirm popups, the mini-game popup, the item list, the info panel, in
// that order), else the scene's own back button. A button counts only while it shows: active, usable and
// with its centre on the screen (a slid-away panel's close button does not). It lives on the persistent
// GameManager object, so every scene that shows a back button gets the key with no code of its own.
//
//     host->AddComponent<BackKey>();      // beside GameManager
//     BackKey::Press();                   // what one press of the key does; false when nothing took it
#include <array>

#include "engine/scene/behaviour.h"

namespace eng {
class Button;
}

namespace game {

class BackKey : public eng::Behaviour {
public:
    /// The buttons the key presses, the first one shown winning: popups' close buttons, then back.
    static constexpr std::array<const char*, 8> kButtonNames = {
        "GateClose", "ErrorCloseButton", "DeclineButton", "MiniGameClose",
        "ListClose", "InfoClose",        "CloseMiniGame", "Back"};

    /// One press of the key: clicks the first shown button of kButtonNames. False when none shows, or while
    /// a scene change owns the input.
    static bool Press();
    /// The button of that name while it shows (see the header paragraph), else nullptr.
    static eng::Button* ShownButton(const char* name);

protected:
    void Update() override;
};

} // namespace game
