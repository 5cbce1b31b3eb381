#pragma once
// ConfirmPopupGameManager: the global yes-or-no popup on the persistent canvas, opened through
// GameManager::ShowConfirmPopup (the start-over question, deleting a garment or a photo). SetError fills the
// title and the text and grows the panel in (MessagePopupPanel); CONFIRM raises OnConfirmAction, the close button
// OnDeclineAction; either one hides the popup and then raises OnHideConfirmPopup. While it shows, the
// workshop's touch tracker is paused so a drawing stroke cannot start behind it.
//
// Callers subscribe before showing and unsubscribe in their own handlers, so one answer reaches one question:
//
//     confirmToken = popup->OnConfirmAction.Subscribe(this, [this] { Unsubscribe(); StartOver(); });
//     declineToken = popup->OnDeclineAction.Subscribe(this, [this] { Unsubscribe(); });
//     popup->SetError("", FlowMenuButton::kStartOverText);
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "game/ui/popups/message_popup_panel.h"

namespace eng {
class Button;
} // namespace eng

namespace game {

class ConfirmPopupGameManager : public MessagePopupPanel {
public:
    eng::Ref<eng::Button> confirmButton;
    eng::Ref<eng::Button> declineButton;

    eng::Event<> OnConfirmAction;
    eng::Event<> OnDeclineAction;

    /// The CONFIRM button: hides the popup, then OnConfirmAction and OnHideConfirmPopup.
    void Confirm();
    /// The close button: hides the popup, then OnDeclineAction and OnHideConfirmPopup.
    void ClosePopup();

protected:
    void OnDestroy() override;
    void Bind() override;
    /// Pauses the workshop's touch tracker while the popup shows.
    void OnOpening() override;

private:
    void Hide();

    eng::EventToken confirmToken_ = 0;
    eng::EventToken declineToken_ = 0;
};

} // namespace game
