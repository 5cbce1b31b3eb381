/*
 * Start runs a routine that checks the button once a frame, then hands over to Move and ScaleUp,
 * which keep going by calling themselves from their own completion callbacks.
 */
#include "game/ui/anim_button.h"

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/selectable.h"

namespace game {

void AnimButton::Start() {
    StartRoutine(WaitUntilUsable());
}

eng::Routine AnimButton::WaitUntilUsable() {
    // An object without a Selectable leaves the loop at once, so its animations start without
    // waiting.
    while (auto* button = GetComponent<eng::Selectable>()) {
        if (button->IsInteractable()) break;
        co_await eng::NextFrame();
    }
    if (isMove) Move();
    if (isScale) ScaleUp();
}

void AnimButton::Move() {
    eng::RectTransform* rt = rectTransform();
    if (!rt) return;
    moveTween_ = eng::Tweens::AnchorPos(rt, toMoveVec, timeMove)
                     .SetDelay(timeDelayMove)
                     .SetLoops(repeatMove, loopTypeMove)
                     .OnComplete([this] {
                         if (timeMove + timeDelayMove > 0) Move(); // a zero-length cycle would spin at once
                     });
}

void AnimButton::ScaleUp() {
    // Each restart applies the delay again. With repeatScale = 2 and Yoyo, one run grows and
    // shrinks back, so the next one starts from the original scale.
    scaleTween_ = eng::Tweens::Scale(transform(), toScaleVec, timeScale)
                      .SetDelay(timeDelayScale)
                      .SetLoops(repeatScale, loopTypeScale)
                      .OnComplete([this] {
                          if (timeScale + timeDelayScale > 0) ScaleUp();
                      });
}

} // namespace game
