#pragma once
// CustomScalePopup: the wardrobe's fit panel. The small tape-measure button beside the child opens it; it
// sets the outfit's proportions by hand (the shirt's size and the placing of the two trouser legs), each by a
// slider and a number field kept in step, and plays the model's photo poses one after the other ("chup_anh/1"
// .. "chup_anh/9", then 1 again) to check the fit in motion; stop goes back to "idle".
//
// Nothing loops: a slider writes its field silently and sets the bone with ForceFromCustomPopup, which
// raises no OnScaleAction; a field sets its slider silently. The game's own values (OnScaleAction, after each
// garment change) move the slider, which pulls them into its range, and the bone is set again to the value
// the slider shows. A field's text is taken when its edit ends; text that is no number keeps the slider's
// value and shows it again.
//
//     popup->shirtScaleSlider = shirt;  popup->shirtScaleInput = shirtField;  ...   // set up with the scene
//     popup->openScalePopupButton = fitButton;  popup->scalePopup = panel;
//
// When it is created it binds its controls and deactivates its own object; the wardrobe activates it when
// its scene starts.
#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"
#include "game/character/scale_bone_enum.h"

namespace eng {
class Button;
class GameObject;
class InputField;
class Slider;
class Text;
class Transform;
} // namespace eng

namespace game {

class CustomScalePopup : public eng::Behaviour {
public:
    static constexpr int kPoseCount = 9;

    eng::Ref<eng::Button> openScalePopupButton, closeScalePopupButton;
    eng::Ref<eng::GameObject> scalePopup;
    eng::Ref<eng::Slider> shirtScaleSlider, leftPantScaleSlider, rightPantScaleSlider;
    eng::Ref<eng::InputField> shirtScaleInput, leftPantScaleInput, rightPantScaleInput;
    eng::Ref<eng::Button> playAnimButton, stopPlayingAnimButton;
    eng::Ref<eng::Text> animationText;
    /// The pose played last (1 to 9), 0 = none.
    int currentAnimationIndex = 0;

    void OnSliderValueChanged_Shirt(float v) { OnSliderValueChanged(ScaleBoneEnum::ShirtBone, v); }
    void OnSliderValueChanged_LeftPant(float v) { OnSliderValueChanged(ScaleBoneEnum::LeftPantBone, v); }
    void OnSliderValueChanged_RightPant(float v) { OnSliderValueChanged(ScaleBoneEnum::RightPantBone, v); }
    void OnInputValueChanged_Shirt(const std::string& t) { OnInputValueChanged(ScaleBoneEnum::ShirtBone, t); }
    void OnInputValueChanged_LeftPant(const std::string& t) { OnInputValueChanged(ScaleBoneEnum::LeftPantBone, t); }
    void OnInputValueChanged_RightPant(const std::string& t) { OnInputValueChanged(ScaleBoneEnum::RightPantBone, t); }
    /// Plays the next pose (1 after 9) once and shows its name.
    void PlayRandomAnim();
    /// Back to "idle"; no pose shown.
    void StopAnim();
    /// The game set a proportion: the bone's slider follows (within its range) and the bone is set to it.
    void OnScaleBone(float ScaleRatio, ScaleBoneEnum BoneName);

    /// A value as the number fields show it: up to three decimals, no trailing zeros ("1.05", "-0.4", "1").
    static std::string FormatValue(float v);

    /// Builds the fit button and its panel under `root` (the wardrobe's canvas).
    static CustomScalePopup* Build(eng::Transform* root);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSliderValueChanged(ScaleBoneEnum bone, float v);
    void OnInputValueChanged(ScaleBoneEnum bone, const std::string& text);
    eng::Slider* SliderOf(ScaleBoneEnum bone) const;
    eng::InputField* InputOf(ScaleBoneEnum bone) const;
    void Bind();

    eng::EventToken scaleToken_ = 0;
};

} // namespace game
