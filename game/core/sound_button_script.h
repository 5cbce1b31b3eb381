#pragma once
// The music and effects buttons of the settings row. Each is a flow button (press feedback, debounce) that
// switches the sound controller's music or effects on and off for this run and shows onButton or offButton
// to match; each slides out with the settings row (SettingSlide):
//
//   button               open: anchored x, time   closed: anchored x, time   on share
//   SoundButtonScript    -50, 0.165 s             -373, 0.165 s              jumps to -373
//   EffectButtonScript   -210, 0.09 s             -373, 0.09 s               jumps to -373
//
// Without a sound controller in the run a press gives its feedback and changes nothing.
#include <memory>

#include "engine/base/ref.h"
#include "game/core/flow_menu_button.h"
#include "game/core/popups/setting_slide.h"

namespace eng {
class RectTransform;
class Sprite;
class UIImage;
} // namespace eng

namespace game {

/// The music button.
class SoundButtonScript : public FlowMenuButton {
public:
    static constexpr float kOpenX = -50, kOpenTime = 0.165f, kClosedTime = 0.165f;

    std::shared_ptr<eng::Sprite> onButton;
    std::shared_ptr<eng::Sprite> offButton;
    eng::Ref<eng::UIImage> selfImage;
    eng::Ref<eng::RectTransform> selfRectTransform;

    void OnClickButton() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowState();
    SettingSlide slide_{kOpenX, kOpenTime, SettingSlide::kFoldedX, kClosedTime};
};

/// The effects button.
class EffectButtonScript : public FlowMenuButton {
public:
    static constexpr float kOpenX = -210, kOpenTime = 0.09f, kClosedTime = 0.09f;

    std::shared_ptr<eng::Sprite> onButton;
    std::shared_ptr<eng::Sprite> offButton;
    eng::Ref<eng::UIImage> selfImage;
    eng::Ref<eng::RectTransform> selfRectTransform;

    void OnClickButton() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowState();
    SettingSlide slide_{kOpenX, kOpenTime, SettingSlide::kFoldedX, kClosedTime};
};

} // namespace game
