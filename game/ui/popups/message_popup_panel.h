#pragma once
// MessagePopupPanel: what the error popup and the yes-or-no popup share: a panel with a title on a ribbon, a
// text and a picture that says the same to a child who cannot read (left of the text; without one the text
// takes the whole width), opened by SetError (fill them, grow the panel in over kShowTime) and hidden again. Each popup
// adds its buttons: Bind subscribes them once, OnOpening runs just before the panel shows.
//
//     class ErrorPopupGameManager : public MessagePopupPanel {
//         void Bind() override { ... closeButton->onClick.Subscribe(this, [this] { ClosePopup(); }); }
//     };
//     popup->SetError("Error", "Please check your network connection !!!");   // grows in, OnShowConfirmPopup
#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "game/core/message_popup.h"

namespace eng {
class GameObject;
class Sprite;
class Text;
class Transform;
class UIImage;
} // namespace eng

namespace game {

class MessagePopupPanel : public MessagePopup {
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
    /// The picture left of the text (may be absent).
    eng::Ref<eng::UIImage> pictureImage;

    /// Raised when the panel opens and when it has been hidden (both popups use the names of the
    /// yes-or-no popup).
    eng::Event<> OnShowConfirmPopup;
    eng::Event<> OnHideConfirmPopup;

    /// Fills the texts and the picture (none: the text alone, across the panel) and opens the popup (again:
    /// they change and the grow-in restarts).
    void SetError(const std::string& titleString, const std::string& contentString,
                  std::shared_ptr<eng::Sprite> picture) override;
    void SetError(const std::string& titleString, const std::string& contentString) override {
        SetError(titleString, contentString, nullptr);
    }

protected:
    void Awake() override { Bind(); }
    /// Binds the buttons once (when the popup wakes, or at the first SetError if it is woken later).
    virtual void Bind() = 0;
    /// Runs when the popup opens, before the panel shows. Base: nothing.
    virtual void OnOpening() {}
    /// Ends the grow-in at once and hides the panel (OnHideConfirmPopup is the caller's to raise).
    void HidePanel();

private:
    void ShowPicture(std::shared_ptr<eng::Sprite> picture);
};

} // namespace game
