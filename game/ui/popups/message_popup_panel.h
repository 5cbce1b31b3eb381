#pragma once
// MessagePopupPanel: what the error popup and the yes-or-no popup share: a panel with a title on a ribbon and
// a text, opened by SetError (fill the texts, grow the panel in over kShowTime) and hidden again. Each popup
// adds its buttons: Bind subscribes them once, OnOpening runs just before the panel shows.
//
//     class ErrorPopupGameManager : public MessagePopupPanel {
//         void Bind() override { ... closeButton->onClick.Subscribe(this, [this] { ClosePopup(); }); }
//     };
//     popup->SetError("Error", "Please check your network connection !!!");   // grows in, OnShowConfirmPopup
#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "game/core/message_popup.h"

namespace eng {
class GameObject;
class Text;
class Transform;
} // namespace eng

namespace game {

class MessagePopupPanel : public MessagePopup {
public:
    /// The panel's grow-in time.
    static constexpr float kShowTime = 0.25f;

    eng::Ref<eng::Transform> popupTransform;
    eng::Ref<eng::Text> titleText;
    /// The ribbon behind the title; hidden when the title is empty (the start-over question has none).
    eng::Ref<eng::GameObject> titleBar;
    eng::Ref<eng::Text> contentText;

    /// Raised when the panel opens and when it has been hidden (both popups use the names of the
    /// yes-or-no popup).
    eng::Event<> OnShowConfirmPopup;
    eng::Event<> OnHideConfirmPopup;

    /// Fills the texts and opens the popup (again: the texts change and the grow-in restarts).
    void SetError(const std::string& titleString, const std::string& contentString) override;

protected:
    void Awake() override { Bind(); }
    /// Binds the buttons once (when the popup wakes, or at the first SetError if it is woken later).
    virtual void Bind() = 0;
    /// Runs when the popup opens, before the panel shows. Base: nothing.
    virtual void OnOpening() {}
    /// Ends the grow-in at once and hides the panel (OnHideConfirmPopup is the caller's to raise).
    void HidePanel();
};

} // namespace game
