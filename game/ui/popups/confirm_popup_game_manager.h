#pragma once
// ConfirmPopupGameManager: the global yes-or-no popup on the persistent canvas, opened through
// GameManager::ShowConfirmPopup (the start-over question, deleting a garment or a photo). SetError fills the
// title and the text and grows the panel in; CONFIRM raises OnConfirmAction, the close button
// OnDeclineAction; either one hides the popup and then raises OnHideConfirmPopup. While it shows, the
// workshop's touch tracker is paused so a drawing stroke cannot start behind it.
//
// Callers subscribe before showing and unsubscribe in their own handlers, so one answer reaches one question:
//
//     confirmToken = popup->OnConfirmAction.Subscribe(this, [this] { Unsubscribe(); StartOver(); });
//     declineToken = popup->OnDeclineAction.Subscribe(this, [this] { Unsubscribe(); });
//     popup->SetError("", FlowMenuButton::kStartOverText);
#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "game/core/message_popup.h"

namespace eng {
class Button;
class GameObject;
class Text;
class Transform;
} // namespace eng

namespace game {

class ConfirmPopupGameManager : public MessagePopup {
public:
    /// The panel's grow-in time.
    static constexpr float kShowTime = 0.25f;

    eng::Ref<eng::Transform> popupTransform;
    eng::Ref<eng::Text> titleText;
    /// The ribbon behind the title; hidden when the title is empty (the start-over question has none).
    eng::Ref<eng::GameObject> titleBar;
    eng::Ref<eng::Text> contentText;
    eng::Ref<eng::Button> confirmButton;
    eng::Ref<eng::Button> declineButton;

    eng::Event<> OnConfirmAction;
    eng::Event<> OnDeclineAction;
    eng::Event<> OnShowConfirmPopup;
    eng::Event<> OnHideConfirmPopup;

    /// Fills the texts and opens the popup (again: the texts change and the grow-in restarts).
    void SetError(const std::string& titleString, const std::string& contentString) override;
    /// The CONFIRM button: hides the popup, then OnConfirmAction and OnHideConfirmPopup.
    void Confirm();
    /// The close button: hides the popup, then OnDeclineAction and OnHideConfirmPopup.
    void ClosePopup();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Binds the buttons once (when the popup wakes, or at the first SetError if it is woken later).
    void Bind();
    void Hide();

    eng::EventToken confirmToken_ = 0;
    eng::EventToken declineToken_ = 0;
};

} // namespace game
