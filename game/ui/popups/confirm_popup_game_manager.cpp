#include "game/ui/popups/confirm_popup_game_manager.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/game_logger.h"
#include "game/core/sound_controller.h"
#include "game/ui/touch_controller.h"

namespace game {
namespace {

void BlockWorkshopTouches(bool blocked) {
    if (TouchController::instance) TouchController::instance->IsBlockedByOtherTouch = blocked;
}

} // namespace

void ConfirmPopupGameManager::Awake() {
    Bind();
}

void ConfirmPopupGameManager::Bind() {
    if (confirmButton && !confirmToken_) confirmToken_ = confirmButton->onClick.Subscribe(this, [this] { Confirm(); });
    if (declineButton && !declineToken_)
        declineToken_ = declineButton->onClick.Subscribe(this, [this] { ClosePopup(); });
}

void ConfirmPopupGameManager::OnDestroy() {
    if (confirmButton) confirmButton->onClick.Unsubscribe(confirmToken_);
    if (declineButton) declineButton->onClick.Unsubscribe(declineToken_);
}

void ConfirmPopupGameManager::SetError(const std::string& titleString, const std::string& contentString) {
    Bind();
    BlockWorkshopTouches(true);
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

void ConfirmPopupGameManager::Hide() {
    SoundController::Play(TypeSound::button);
    BlockWorkshopTouches(false);
    if (popupTransform) eng::Tweens::Kill(popupTransform.get(), true);
    gameObject()->SetActive(false);
}

void ConfirmPopupGameManager::Confirm() {
    GameLogger::LogButtonGame("Confirm");
    Hide();
    OnConfirmAction.Invoke();
    OnHideConfirmPopup.Invoke();
}

void ConfirmPopupGameManager::ClosePopup() {
    GameLogger::LogButtonGame("ClosePopup");
    Hide();
    OnDeclineAction.Invoke();
    OnHideConfirmPopup.Invoke();
}

} // namespace game
