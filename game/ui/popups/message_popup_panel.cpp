/*
 * Opens a titled message panel with a grow-in tween and hides it again, leaving the buttons to the
 * derived popup.
 */
#include "game/ui/popups/message_popup_panel.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

namespace game {

void MessagePopupPanel::SetError(const std::string& titleString, const std::string& contentString) {
    // A popup built inactive may not have woken yet, so binding is asked for here as well.
    Bind();
    OnOpening();
    gameObject()->SetActive(true);
    if (popupTransform) {
        // A grow-in left from an earlier call would compete for the scale.
        eng::Tweens::Kill(popupTransform.get());
        popupTransform->SetLocalScale({0, 0, 1});
        eng::Tweens::Scale(popupTransform.get(), 1.0f, kShowTime).SetEase(eng::Ease::OutBack);
    }
    if (titleText) titleText->SetText(titleString);
    if (titleBar) titleBar->SetActive(!titleString.empty());
    if (contentText) contentText->SetText(contentString);
    OnShowConfirmPopup.Invoke();
}

void MessagePopupPanel::HidePanel() {
    if (popupTransform) eng::Tweens::Kill(popupTransform.get(), true);
    gameObject()->SetActive(false);
}

} // namespace game
