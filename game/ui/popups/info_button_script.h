#pragma once
// InfoButtonScript: the settings row's info button. It slides out with the row (to anchored x 270 in
// 0.315 s; back to -373 in 0.315 s; at once to -373 on a share request) and a press shows the dimmer and
// slides the info panel up to anchored y 0 in 0.4 s. The home scene closes the panel (InfoPanel in
// popup_builders.h).
#include "engine/base/ref.h"
#include "game/ui/flow_menu_button.h"
#include "game/ui/popups/setting_slide.h"

namespace eng {
class GameObject;
class RectTransform;
} // namespace eng

namespace game {

class InfoButtonScript : public FlowMenuButton {
public:
    static constexpr float kOpenX = 270, kOpenTime = 0.315f, kClosedTime = 0.315f;
    static constexpr float kShownY = 0, kShowTime = 0.4f;

    eng::Ref<eng::RectTransform> selfRectTransform;
    /// The info panel.
    eng::Ref<eng::RectTransform> InfoTable;
    /// The dimmer behind it.
    eng::Ref<eng::GameObject> ProtectShadow;

    void OnClickButton() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    SettingSlide slide_{kOpenX, kOpenTime, SettingSlide::kFoldedX, kClosedTime};
};

} // namespace game
