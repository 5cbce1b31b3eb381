/*
 * Connects the close button to hiding the panel and announcing it.
 */
#include "game/ui/popups/error_popup_game_manager.h"

#include "engine/ui/button.h"

namespace game {

void ErrorPopupGameManager::Bind() {
    // The token check keeps a repeated Bind from subscribing twice.
    if (closeButton && !closeToken_) closeToken_ = closeButton->onClick.Subscribe(this, [this] { ClosePopup(); });
}

void ErrorPopupGameManager::OnDestroy() {
    if (closeButton) closeButton->onClick.Unsubscribe(closeToken_);
}

void ErrorPopupGameManager::ClosePopup() {
    HidePanel();
    OnHideConfirmPopup.Invoke();
}

} // namespace game
