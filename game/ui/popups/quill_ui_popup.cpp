/*
 * Runs a popup's show and hide movements as tweens on one panel transform and reports them through
 * events. Each movement first kills what is still running on the panel, so a new request replaces
 * the old one instead of fighting it. Showing also goes through BeginShow, which turns on the
 * dimmer and raises OnStartShowPopup. Without a panel the moves and scalings do nothing and raise
 * no event.
 */
#include "game/ui/popups/quill_ui_popup.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/core/game_logger.h"
#include "game/core/sound_controller.h"

namespace game {

void Quill_UIPopup::Start() {
    // Recorded once, so the panel has to stand at its hidden place when Start runs; HidePopup
    // returns it to exactly this position.
    if (popupTransform) originalLocalPos = popupTransform->localPosition();
    if (closeButton) closeToken_ = closeButton->onClick.Subscribe(this, [this] { ClosePopup(); });
}

void Quill_UIPopup::OnDestroy() {
    if (closeButton) closeButton->onClick.Unsubscribe(closeToken_);
}

void Quill_UIPopup::BeginShow() {
    if (greyBackground) greyBackground->SetActive(true);
    OnStartShowPopup.Invoke();
}

void Quill_UIPopup::DoMoveY(float endValue, float time) {
    if (!popupTransform) return;
    eng::Tweens::Kill(popupTransform.get());
    eng::Tweens::LocalMoveY(popupTransform.get(), endValue, time).OnComplete([this] { OnFinishMove.Invoke(); });
    BeginShow();
}

void Quill_UIPopup::DoMoveX(float endValue, float time) {
    if (!popupTransform) return;
    eng::Tweens::Kill(popupTransform.get());
    eng::Tweens::LocalMoveX(popupTransform.get(), endValue, time).OnComplete([this] { OnFinishMove.Invoke(); });
    BeginShow();
}

void Quill_UIPopup::ScaleOut(float endScale, float time) {
    if (!popupTransform) return;
    BeginShow();
    eng::Tweens::Kill(popupTransform.get());
    eng::Tweens::Scale(popupTransform.get(), endScale, time).SetEase(eng::Ease::OutBack).OnComplete([this] {
        OnFinishMove.Invoke();
    });
}

void Quill_UIPopup::ScaleIn(float endScale, float time) {
    if (!popupTransform) return;
    eng::Tweens::Kill(popupTransform.get());
    eng::Tweens::Scale(popupTransform.get(), endScale, time).SetEase(eng::Ease::InBack).OnComplete([this] {
        // The event goes out before the object is deactivated, so its handlers still find the
        // popup active.
        OnHidePopup.Invoke();
        gameObject()->SetActive(false);
    });
}

void Quill_UIPopup::HidePopup() {
    if (popupTransform) {
        // A tween left running would go on writing the position and carry the panel away from the
        // hidden place set on the next line.
        eng::Tweens::Kill(popupTransform.get());
        popupTransform->SetLocalPosition(originalLocalPos);
    }
    if (greyBackground) greyBackground->SetActive(false);
    OnHidePopup.Invoke();
}

void Quill_UIPopup::ClosePopup() {
    GameLogger::LogButtonGame("ClosePopup");
    SoundController::Play(TypeSound::button);
    if (!isScale) {
        // HidePopup is virtual, so a derived popup's own way of hiding also runs when the close
        // button is used.
        HidePopup();
        return;
    }
    if (!popupTransform) return;
    eng::Tweens::Kill(popupTransform.get());
    eng::Tweens::Scale(popupTransform.get(), 0.0f, kCloseScaleTime).SetEase(eng::Ease::InBack).OnComplete([this] {
        gameObject()->SetActive(false);
    });
}

} // namespace game
