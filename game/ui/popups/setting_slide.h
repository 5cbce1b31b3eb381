#pragma once
// SettingSlide: how one button of the settings row moves when the row folds out (to openX in openTime
// seconds), folds in (to closedX in closedTime) and when a share request folds it in at once. The buttons of
// the row (music, effects, info, share) each own one, subscribe it to the hub's settings notifications when
// they wake and drop it when destroyed.
#include "engine/base/ref.h"
#include "engine/tween/tween_handle.h"

namespace eng {
class GameObject;
class Object;
class RectTransform;
} // namespace eng

namespace game {

struct SettingSlide {
    /// Where every button waits while the row is folded: behind the settings button.
    static constexpr float kFoldedX = -373;

    SettingSlide(float openX, float openTime, float closedX, float closedTime)
        : openX(openX), openTime(openTime), closedX(closedX), closedTime(closedTime) {}

    float openX = 0;
    float openTime = 0;
    float closedX = kFoldedX;
    float closedTime = 0;

    /// Subscribes `owner` to OnOpenSetting, OnCloseSetting and OnShare of the hub (nothing without a hub).
    void Subscribe(eng::Object* owner, eng::RectTransform* rect);
    /// Removes `owner`'s subscriptions.
    static void Unsubscribe(eng::Object* owner);

    void Open();
    void Close();
    void Share();

private:
    void MoveTo(float x, float time);

    eng::Ref<eng::RectTransform> rect_;
    eng::TweenHandle tween_;
};

/// Logs the fixed usage-log name of a settings button ("Music", "Setting", ...). The flow-button press
/// already logs the object's name, so the fixed name is logged only when the object is named otherwise.
void LogSettingButton(const eng::GameObject* go, const char* fixedName);

/// Runs a flow button's press; true when it was accepted (its timer moved: not a second click within the
/// debounce time). The settings buttons act only on accepted presses.
template <class Press> bool PressAccepted(const float& timer, Press press) {
    const float before = timer;
    press();
    return timer != before;
}

} // namespace game
