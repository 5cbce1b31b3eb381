#include "game/ui/popups/message_popup_panel.h"

#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace game {

void MessagePopupPanel::SetError(const std::string& titleString, const std::string& contentString,
                                 std::shared_ptr<eng::Sprite> picture) {
    Bind();
    OnOpening();
    gameObject()->SetActive(true);
    if (popupTransform) {
        eng::Tweens::Kill(popupTransform.get());
        popupTransform->SetLocalScale({0, 0, 1});
        eng::Tweens::Scale(popupTransform.get(), 1.0f, kShowTime).SetEase(eng::Ease::OutBack);
    }
    if (titleText) titleText->SetText(titleString);
    if (titleBar) titleBar->SetActive(!titleString.empty());
    if (contentText) contentText->SetText(contentString);
    ShowPicture(std::move(picture));
    OnShowConfirmPopup.Invoke();
}

void MessagePopupPanel::ShowPicture(std::shared_ptr<eng::Sprite> picture) {
    const bool shown = picture != nullptr;
    if (eng::UIImage* image = pictureImage.get()) {
        image->gameObject()->SetActive(shown);
        if (shown) image->SetSprite(std::move(picture));
    }
    if (eng::Text* text = contentText.get()) {
        eng::RectTransform* r = text->rectTransform();
        r->SetAnchoredPosition(shown ? kTextBesidePicturePos : kTextAlonePos);
        r->SetSizeDelta(shown ? kTextBesidePictureSize : kTextAloneSize);
    }
}

void MessagePopupPanel::HidePanel() {
    if (popupTransform) eng::Tweens::Kill(popupTransform.get(), true);
    gameObject()->SetActive(false);
}

} // namespace game
