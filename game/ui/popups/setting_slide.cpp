/*
 * Moves one button of the settings row along anchored x in answer to the hub's notifications.
 * Subscribe keeps the rect and ties the three reactions to an owner; each reaction kills the
 * movement under way first, so the latest notification decides where the button ends.
 */
#include "game/ui/popups/setting_slide.h"

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "game/core/game_logger.h"
#include "game/core/quill_button_flow_controller.h"

namespace game {

void SettingSlide::Subscribe(eng::Object* owner, eng::RectTransform* rect) {
    rect_ = rect;
    auto* hub = QuillButtonFlowController::instance;
    if (!hub) return;
    // The handlers capture this slide by address, so it must neither move nor be destroyed before
    // Unsubscribe has run for the owner.
    hub->OnOpenSetting.Subscribe(owner, [this] { Open(); });
    hub->OnCloseSetting.Subscribe(owner, [this] { Close(); });
    hub->OnShare.Subscribe(owner, [this] { Share(); });
}

void SettingSlide::Unsubscribe(eng::Object* owner) {
    auto* hub = QuillButtonFlowController::instance;
    if (!hub) return;
    hub->OnOpenSetting.UnsubscribeAll(owner);
    hub->OnCloseSetting.UnsubscribeAll(owner);
    hub->OnShare.UnsubscribeAll(owner);
}

void SettingSlide::MoveTo(float x, float time) {
    tween_.Kill();
    if (rect_) tween_ = eng::Tweens::AnchorPosX(rect_.get(), x, time);
}

void SettingSlide::Open() {
    MoveTo(openX, openTime);
}

void SettingSlide::Close() {
    MoveTo(closedX, closedTime);
}

void SettingSlide::Share() {
    tween_.Kill();
    if (!rect_) return;
    // The current y is read back so that only x changes; the jump leaves the button at the height
    // the layout gave it.
    eng::Vec2 position = rect_->anchoredPosition();
    rect_->SetAnchoredPosition({closedX, position.y});
}

void LogSettingButton(const eng::GameObject* go, const char* fixedName) {
    if (go->name != fixedName) GameLogger::LogButtonGame(fixedName);
}

} // namespace game
