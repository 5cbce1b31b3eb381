#pragma once
// ErrorPopupGameManager: the global error popup on the persistent canvas, opened through
// GameManager::ShowErrorPopup (a failed download, no connection). SetError fills the title and the text and
// grows the panel in; the close button hides it. Opening raises OnShowConfirmPopup and closing
// OnHideConfirmPopup (the names are shared with the confirm popup).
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

class ErrorPopupGameManager : public MessagePopup {
public:
    /// The panel's grow-in time.
    static constexpr float kShowTime = 0.25f;

    eng::Ref<eng::Transform> popupTransform;
    eng::Ref<eng::Text> titleText;
    /// The ribbon behind the title; hidden when the title is empty (the start-over question has none).
    eng::Ref<eng::GameObject> titleBar;
    eng::Ref<eng::Text> contentText;
    eng::Ref<eng::Button> closeButton;

    eng::Event<> OnShowConfirmPopup;
    eng::Event<> OnHideConfirmPopup;

    /// Fills the texts and opens the popup.
    void SetError(const std::string& titleString, const std::string& contentString) override;
    /// The close button: hides the popup and raises OnHideConfirmPopup.
    void ClosePopup();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// Binds the buttons once (when the popup wakes, or at the first SetError if it is woken later).
    void Bind();
    eng::EventToken closeToken_ = 0;
};

} // namespace game
