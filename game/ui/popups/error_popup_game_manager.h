#pragma once
// ErrorPopupGameManager: the global error popup on the persistent canvas, opened through
// GameManager::ShowErrorPopup (a failed download, no connection). SetError fills the title and the text and
// grows the panel in (MessagePopupPanel); the close button hides it. Opening raises OnShowConfirmPopup and
// closing OnHideConfirmPopup (the names are shared with the confirm popup).
//
//     GameManager::instance->ShowErrorPopup(GameManager::kErrorTitle, GameManager::kNetworkErrorText);
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "game/ui/popups/message_popup_panel.h"

namespace eng {
class Button;
} // namespace eng

namespace game {

class ErrorPopupGameManager : public MessagePopupPanel {
public:
    eng::Ref<eng::Button> closeButton;

    /// The close button: hides the popup and raises OnHideConfirmPopup.
    void ClosePopup();

protected:
    void OnDestroy() override;
    void Bind() override;

private:
    eng::EventToken closeToken_ = 0;
};

} // namespace game
