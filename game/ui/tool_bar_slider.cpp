/*
 * Slides the bar between its two anchored heights and flips the toggle's arrow with it. A press
 * and ShowAllTool both end in Slide, but only a press passes the click gate, which a timer
 * reopens. The hub's events switch the whole object on and off without touching show.
 */
#include "game/ui/tool_bar_slider.h"

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/core/game_logger.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/core/sound_controller.h"

namespace game {

void ToolBarSlider::Awake() {
    if (auto* hub = QuillButtonFlowController::instance) {
        hub->OnShowAllToolType.Subscribe(this, [this] { gameObject()->SetActive(true); });
        hub->OnHideAllToolType.Subscribe(this, [this] { gameObject()->SetActive(false); });
    }
    if (auto* toggle = but_Show_Hide.get()) clickToken_ = toggle->onClick.Subscribe(this, [this] { OnClickButton(); });
}

void ToolBarSlider::OnDestroy() {
    if (auto* toggle = but_Show_Hide.get()) toggle->onClick.Unsubscribe(clickToken_);
    if (auto* hub = QuillButtonFlowController::instance) {
        hub->OnShowAllToolType.UnsubscribeAll(this);
        hub->OnHideAllToolType.UnsubscribeAll(this);
    }
}

void ToolBarSlider::OnClickButton() {
    if (!click) return;
    click = false;
    GameLogger::LogButtonGame(but_Show_Hide ? but_Show_Hide->gameObject()->name : gameObject()->name);
    SoundController::Play(TypeSound::button);
    show = !show;
    Slide(show);
    // A timer of its own rather than a routine: the lock-out must end even if the bar is hidden meanwhile.
    eng::Tweens::Value(0.0f, 1.0f, kSlideTime, [](float) {}).SetTarget(this).OnComplete([this] { click = true; });
}

void ToolBarSlider::ShowAllTool() {
    if (show) return;
    show = true;
    Slide(true);
}

void ToolBarSlider::Slide(bool out) {
    if (eng::RectTransform* bar = rectTransform()) {
        // Ends a slide still under way, so two tweens never drive the height at once. The lock-out
        // timer targets the component, not this rectangle, and so keeps running.
        eng::Tweens::Kill(bar);
        eng::Tweens::AnchorPosY(bar, out ? 0.0f : kHiddenY, kSlideTime);
    }
    if (auto* toggle = but_Show_Hide.get())
        if (toggle->transform()->childCount() > 0) {
            eng::Transform* arrow = toggle->transform()->GetChild(0);
            eng::Tweens::Kill(arrow);
            // A height scale of -1 turns the arrow upside down while the bar is in.
            eng::Tweens::ScaleY(arrow, out ? 1.0f : -1.0f, kSlideTime);
        }
}

} // namespace game
