/*
 * Toggles the settings row and sizes the bar behind it. A click flips isSettingOn and tells the
 * hub; the bar and the row's buttons react to the hub's notifications and are not called directly.
 * The bar opens in one step but closes with a tween.
 */
#include "game/ui/popups/setting_button.h"

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/ui/popups/setting_slide.h"

namespace game {

void SettingButton::Awake() {
    FlowMenuButton::Awake();
    if (auto* hub = QuillButtonFlowController::instance) {
        // The row can also be folded by a call that did not come from this button. If the flag
        // stayed true then, the next click would count as a close and the row would not open.
        hub->OnCloseSetting.Subscribe(this, [this] { isSettingOn = false; });
        hub->OnShare.Subscribe(this, [this] { isSettingOn = false; });
    }
}

void SettingButton::OnDestroy() {
    // The static call removes subscriptions by owner, so it also serves classes that have no slide
    // of their own.
    SettingSlide::Unsubscribe(this);
    FlowMenuButton::OnDestroy();
}

void SettingButton::OnClickButton() {
    LogSettingButton(gameObject(), "Setting");
    if (!PressAccepted(timer, [this] { FlowMenuButton::OnClickButton(); })) return;
    auto* hub = QuillButtonFlowController::instance;
    if (isSettingOn) {
        isSettingOn = false;
        if (hub) hub->CloseSetting();
    } else {
        isSettingOn = true;
        if (hub) hub->OpenSetting();
    }
}

void SettingBG::Start() {
    if (!selfRectTransform) selfRectTransform = rectTransform();
    auto* hub = QuillButtonFlowController::instance;
    if (!hub) return;
    hub->OnOpenSetting.Subscribe(this, [this] { SetSize(kOpenSize); });
    hub->OnCloseSetting.Subscribe(this, [this] {
        tween_.Kill();
        if (selfRectTransform) tween_ = eng::Tweens::SizeDelta(selfRectTransform.get(), kClosedSize, kCloseTime);
    });
    hub->OnShare.Subscribe(this, [this] { SetSize(kClosedSize); });
}

void SettingBG::OnDestroy() {
    SettingSlide::Unsubscribe(this);
}

void SettingBG::SetSize(eng::Vec2 size) {
    // Reopening within the 0.365 s of a close would otherwise leave the shrink running, and it
    // would overwrite the open size.
    tween_.Kill();
    if (selfRectTransform) selfRectTransform->SetSizeDelta(size);
}

} // namespace game
