/*
 * Turns the popup's two buttons into answer events and blocks workshop touches while it is open.
 * Both answers follow the same path: log, hide, the answer's own event, then the shared hide
 * event.
 */
#include "game/ui/popups/confirm_popup_game_manager.h"

#include "engine/ui/button.h"
#include "game/core/game_logger.h"
#include "game/core/sound_controller.h"
#include "game/ui/touch_controller.h"

namespace game {
namespace {

void BlockWorkshopTouches(bool blocked) {
    if (TouchController::instance) TouchController::instance->IsBlockedByOtherTouch = blocked;
}

} // namespace

void ConfirmPopupGameManager::Bind() {
    // A nonzero token means already subscribed, so a repeated Bind does not make one press answer
    // twice.
    if (confirmButton && !confirmToken_) confirmToken_ = confirmButton->onClick.Subscribe(this, [this] { Confirm(); });
    if (declineButton && !declineToken_)
        declineToken_ = declineButton->onClick.Subscribe(this, [this] { ClosePopup(); });
}

void ConfirmPopupGameManager::OnDestroy() {
    if (confirmButton) confirmButton->onClick.Unsubscribe(confirmToken_);
    if (declineButton) declineButton->onClick.Unsubscribe(declineToken_);
}

void ConfirmPopupGameManager::OnOpening() {
    BlockWorkshopTouches(true);
}

void ConfirmPopupGameManager::Hide() {
    SoundController::Play(TypeSound::button);
    BlockWorkshopTouches(false);
    HidePanel();
}

void ConfirmPopupGameManager::Confirm() {
    GameLogger::LogButtonGame("Confirm");
    // Hiding first lifts the touch block before handlers run, so a handler that opens the popup
    // again is not undone by this call.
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
