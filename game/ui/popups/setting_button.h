#pragma once
// The settings row: SettingButton folds it out and in through the hub (QuillButtonFlowController::
// OpenSetting / CloseSetting); SettingBG is the bar behind the row's buttons, which opens at once to its full
// width and shrinks back when the row folds in. A share request (OnShare) folds everything in at once and
// leaves the settings button closed.
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween_handle.h"
#include "game/ui/flow_menu_button.h"

namespace eng {
class RectTransform;
}

namespace game {

class SettingButton : public FlowMenuButton {
public:
    /// The row is folded out.
    bool isSettingOn = false;

    /// Logs "Setting", gives the press feedback, then folds the row out or in.
    void OnClickButton() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

class SettingBG : public eng::Behaviour {
public:
    static constexpr eng::Vec2 kOpenSize{730, 150};
    static constexpr eng::Vec2 kClosedSize{0, 150};
    static constexpr float kCloseTime = 0.365f;

    eng::Ref<eng::RectTransform> selfRectTransform;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetSize(eng::Vec2 size);
    eng::TweenHandle tween_;
};

} // namespace game
