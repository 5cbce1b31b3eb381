/*
 * Turns a press on the share button into an offer to the device's share facility. An accepted
 * press folds the row through the hub first, then hands ShareGame to the parental gate.
 */
#include "game/ui/popups/share_button_script.h"

#include "engine/platform/platform_services.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/ui/popups/link_settings.h"
#include "game/ui/popups/parental_gate.h"

namespace game {

void ShareButtonScript::Awake() {
    FlowMenuButton::Awake();
    if (!selfRectTransform) selfRectTransform = rectTransform();
    // The slide keeps the rect it is given here, so the fallback to the button's own rect has to
    // be settled first.
    slide_.Subscribe(this, selfRectTransform.get());
}

void ShareButtonScript::OnDestroy() {
    SettingSlide::Unsubscribe(this);
    FlowMenuButton::OnDestroy();
}

void ShareButtonScript::OnClickButton() {
    LogSettingButton(gameObject(), "Share");
    if (!PressAccepted(timer, [this] { FlowMenuButton::OnClickButton(); })) return;
    if (auto* hub = QuillButtonFlowController::instance) hub->ShareSetting();
    // The answer may come after the button is destroyed, so the callback holds a Ref and does
    // nothing once it is empty.
    eng::Ref<ShareButtonScript> self(this);
    ParentalGate::Guard([self] {
        if (self) self->ShareGame();
    });
}

void ShareButtonScript::ShareGame() {
#if defined(__APPLE__)
    // __APPLE__ is defined on macOS as well as iOS, so both use the iOS link. A link set in the
    // field wins over LinkSettings.
    const std::string store = iosLink.empty() ? LinkSettings::Url(LinkKind::StoreIos) : iosLink;
#else
    const std::string store = androidLink.empty() ? LinkSettings::Url(LinkKind::StoreAndroid) : androidLink;
#endif
    eng::PlatformServices::Current().ShareText(LinkSettings::kShareSubject, LinkSettings::ShareText(store));
}

} // namespace game
