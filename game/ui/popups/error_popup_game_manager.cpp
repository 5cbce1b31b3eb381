#include "game/ui/popups/error_popup_game_manager.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

void ErrorPopupGameManager::Awake() {
    Bind();
}

void ErrorPopupGameManager::Bind() {
    if (closeButton && !closeToken_) closeToken_ = closeButton->onClick.Subscribe(this, [this] { ClosePopup(); });
}

void ErrorPopupGameManager::OnDestroy() {
    if (closeButton) closeButton->onClick.Unsubscribe(closeToken_);
}

void ErrorPopupGameManager::SetError(const std::string& titleString, const std::string& contentString) {
    Bind();
    gameObject()->SetActive(true);
    if (popupTransform) {
        eng::Tweens::Kill(popupTransform.get());
        popupTransform->SetLocalScale({0, 0, 1});
        eng::Tweens::Scale(popupTransform.get(), 1.0f, kShowTime).SetEase(eng::Ease::OutBack);
    }
    if (titleText) titleText->SetText(titleString);
    if (titleBar) titleBar->SetActive(!titleString.empty());
    if (contentText) contentText->SetText(contentString);
    OnShowConfirmPopup.Invoke();
}

void ErrorPopupGameManager::ClosePopup() {
    if (popupTransform) eng::Tweens::Kill(popupTransform.get(), true);
    gameObject()->SetActive(false);
    OnHideConfirmPopup.Invoke();
}

} // namespace game
