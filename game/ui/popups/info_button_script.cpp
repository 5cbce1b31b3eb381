/*
 * Adds the info panel to a flow button: an accepted press shows the dimmer and slides the panel
 * in, while slide_ is tied to the button's own rectangle from Awake to OnDestroy.
 */
#include "game/ui/popups/info_button_script.h"

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"

namespace game {

void InfoButtonScript::Awake() {
    FlowMenuButton::Awake();
    if (!selfRectTransform) selfRectTransform = rectTransform();
    slide_.Subscribe(this, selfRectTransform.get());
}

void InfoButtonScript::OnDestroy() {
    SettingSlide::Unsubscribe(this);
    FlowMenuButton::OnDestroy();
}

void InfoButtonScript::OnClickButton() {
    LogSettingButton(gameObject(), "Info");
    if (!PressAccepted(timer, [this] { FlowMenuButton::OnClickButton(); })) return;
    if (ProtectShadow) ProtectShadow->SetActive(true);
    if (InfoTable) {
        // Stops any slide still running, which would otherwise compete for the panel's position.
        eng::Tweens::Kill(InfoTable.get());
        eng::Tweens::AnchorPosY(InfoTable.get(), kShownY, kShowTime);
    }
}

} // namespace game
