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
#include "game/ui/flow_menu_button.h"
#include "game/ui/popups/setting_slide.h"

namespace eng {
class RectTransform;
class Sprite;
class UIImage;
} // namespace eng

namespace game {

class SoundController;

/// What the two buttons share: the on/off pictures, the slide with the row, and showing the current state.
class SoundSwitchButton : public FlowMenuButton {
public:
    std::shared_ptr<eng::Sprite> onButton;
    std::shared_ptr<eng::Sprite> offButton;
    eng::Ref<eng::UIImage> selfImage;
    eng::Ref<eng::RectTransform> selfRectTransform;

    void OnClickButton() override;

protected:
    SoundSwitchButton(float openX, float openTime, float closedTime);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Whether the sound it switches is on (true without a sound controller).
    virtual bool IsOn() const = 0;
    /// Switches it the other way.
    virtual void Toggle(SoundController& sounds) = 0;
    /// The fixed name a press is logged under ("Music", "Sound").
    virtual const char* LogName() const = 0;

private:
    void ShowState();
    SettingSlide slide_;
};

/// The music button.
class SoundButtonScript : public SoundSwitchButton {
public:
    static constexpr float kOpenX = -50, kOpenTime = 0.165f, kClosedTime = 0.165f;
    SoundButtonScript() : SoundSwitchButton(kOpenX, kOpenTime, kClosedTime) {}

protected:
    bool IsOn() const override;
    void Toggle(SoundController& sounds) override;
    const char* LogName() const override { return "Music"; }
};

/// The effects button.
class EffectButtonScript : public SoundSwitchButton {
public:
    static constexpr float kOpenX = -210, kOpenTime = 0.09f, kClosedTime = 0.09f;
    EffectButtonScript() : SoundSwitchButton(kOpenX, kOpenTime, kClosedTime) {}

protected:
    bool IsOn() const override;
    void Toggle(SoundController& sounds) override;
    const char* LogName() const override { return "Sound"; }
};

} // namespace game
