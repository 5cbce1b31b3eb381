#pragma once
// ConfirmPopupGameManager: the global yes-or-no popup on the persistent canvas, opened through
// GameManager::ShowConfirmPopup (the start-over question, deleting a garment or a photo). SetError fills the
// title, the text and the picture that says the same to a child who cannot read (left of the text; the text
// takes the whole width without one) and grows the panel in; CONFIRM raises OnConfirmAction, the close button
// OnDeclineAction; either one hides the popup and then raises OnHideConfirmPopup. While it shows, the
// workshop's touch tracker is paused so a drawing stroke cannot start behind it.
//
// Callers subscribe before showing and unsubscribe in their own handlers, so one answer reaches one question:
//
//     confirmToken = popup->OnConfirmAction.Subscribe(this, [this] { Unsubscribe(); StartOver(); });
//     declineToken = popup->OnDeclineAction.Subscribe(this, [this] { Unsubscribe(); });
//     popup->SetError("", FlowMenuButton::kStartOverText, Resources::LoadSprite(FlowMenuButton::kStartOverPicture));
#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "game/core/message_popup.h"

namespace eng {
class Button;
class GameObject;
class Sprite;
class Text;
class UIImage;
class Transform;
} // namespace eng

namespace game {

class ConfirmPopupGameManager : public MessagePopup {
public:
    /// The panel's grow-in time.
    static constexpr float kShowTime = 0.25f;
    /// Where the text goes alone and beside the picture (canvas units in the panel), and the picture.
    static constexpr eng::Vec2 kTextAlonePos{0, 20};
    static constexpr eng::Vec2 kTextAloneSize{820, 280};
    static constexpr eng::Vec2 kTextBesidePicturePos{130, 20};
    static constexpr eng::Vec2 kTextBesidePictureSize{560, 280};
    static constexpr eng::Vec2 kPicturePos{-290, 20};
    static constexpr float kPictureSize = 230;

    eng::Ref<eng::Transform> popupTransform;
    eng::Ref<eng::Text> titleText;
    /// The ribbon behind the title; hidden when the title is empty (the start-over question has none).
    eng::Ref<eng::GameObject> titleBar;
    eng::Ref<eng::Text> contentText;
    /// The question's picture, left of the text.
    eng::Ref<eng::UIImage> pictureImage;
    eng::Ref<eng::Button> confirmButton;
    eng::Ref<eng::Button> declineButton;

    eng::Event<> OnConfirmAction;
    eng::Event<> OnDeclineAction;
    eng::Event<> OnShowConfirmPopup;
    eng::Event<> OnHideConfirmPopup;

    /// Fills the texts and the picture (none: the text alone, across the panel) and opens the popup (again:
    /// the texts change and the grow-in restarts).
    void SetError(const std::string& titleString, const std::string& contentString,
                  std::shared_ptr<eng::Sprite> picture) override;
    void SetError(const std::string& titleString, const std::string& contentString) override {
        SetError(titleString, contentString, nullptr);
    }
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
    void ShowPicture(std::shared_ptr<eng::Sprite> picture);
    void Hide();

    eng::EventToken confirmToken_ = 0;
    eng::EventToken declineToken_ = 0;
};

} // namespace game
