/*
 * Waits for the button to become usable, then draws attention to it with either the one-time hand
 * or an endless slide. The stored preference picks between them, and a click hides the hand.
 */
#include "game/ui/my_button.h"

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/core/preference_keys.h"

namespace game {

namespace {
constexpr float kWiggleX = -80.0f;
constexpr float kWiggleTime = 1.0f;
} // namespace

void MyButton::Start() {
    if (auto* button = btn.get()) clickToken_ = button->onClick.Subscribe(this, [this] { OnClick(); });
    StartRoutine(WaitUntilUsable());
}

void MyButton::OnDestroy() {
    if (auto* button = btn.get()) button->onClick.Unsubscribe(clickToken_);
}

eng::Routine MyButton::WaitUntilUsable() {
    // Checks btn again each frame, so the wait also ends if the button is gone.
    while (btn && !btn->IsInteractable())
        co_await eng::NextFrame();
    if (eng::Prefs::GetInt(kHandKey, 1) == 1) {
        // Cleared as the hand appears, not on click, so the next visit slides even if nobody
        // pressed.
        Pref::tutorialHandChooseModel.Set(false);
        if (auto* hand = objHand.get()) hand->SetActive(true);
    } else if (btn) {
        if (eng::RectTransform* rt = btn->rectTransform())
            eng::Tweens::AnchorPosX(rt, kWiggleX, kWiggleTime).SetLoops(-1, eng::LoopType::Yoyo);
    }
}

void MyButton::OnClick() {
    if (auto* hand = objHand.get()) hand->SetActive(false);
    eng::Transform* t = btn ? btn->transform() : transform();
    // Starts 0.05 s after the scale punch.
    eng::Tweens::PunchRotation(t, {0, 0, -10}, 0.2f, 4, 0.5f).SetDelay(0.05f);
    eng::Tweens::PunchScale(t, {-0.2f, -0.2f, 0}, 0.2f, 4, 0.5f);
}

} // namespace game
