#pragma once
// ShareButtonScript: the settings row's share-the-game button. It slides out with the row (to anchored x 110
// in 0.24 s; back to -373 in 0.24 s; at once to -373 on a share request). A press folds the row in (a share
// request through the hub) and, once a grown-up has answered the parental gate, offers the invitation text
// with the store link to the device's share facility. The store links are installation settings
// (LinkSettings), read at the press when the fields are left empty.
#include <string>

#include "engine/base/ref.h"
#include "game/ui/flow_menu_button.h"
#include "game/ui/popups/setting_slide.h"

namespace eng {
class RectTransform;
}

namespace game {

class ShareButtonScript : public FlowMenuButton {
public:
    static constexpr float kOpenX = 110, kOpenTime = 0.24f, kClosedTime = 0.24f;

    eng::Ref<eng::RectTransform> selfRectTransform;
    std::string androidLink;
    std::string iosLink;

    void OnClickButton() override;
    /// Offers the share text to the share facility (what the gate lets through).
    void ShareGame();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    SettingSlide slide_{kOpenX, kOpenTime, SettingSlide::kFoldedX, kClosedTime};
};

} // namespace game
