/*
 * Keeps three copies of each proportion in step: the slider, its text field and the bone held by
 * AtlasRegionLoader. Whichever side changes, the slider's range decides the final value, and the
 * other copies are then written from it. The silent setters and the loader's quiet call stop a
 * change from echoing back. The pose buttons are independent of this and share only
 * currentAnimationIndex.
 */
#include "game/wardrobe/custom_scale_popup.h"

#include <cstdio>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/character/atlas_region_loader.h"
#include "game/character/char_scripts.h"
#include "game/core/sound_controller.h"

namespace game {

// Prints three decimals, then strips zeros from the end: "1.050" becomes "1.05" and "1.000"
// becomes "1." and then "1". The point stops the stripping, so "10.000" gives "10" and not "1". A
// tiny negative such as -0.0001 prints as "-0.000" and ends as "-0", which is shown as "0".
std::string CustomScalePopup::FormatValue(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", double(v));
    std::string s = text;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

void CustomScalePopup::Awake() {
    Bind();
    if (AtlasRegionLoader* loader = AtlasRegionLoader::instance)
        scaleToken_ = loader->OnScaleAction.Subscribe(
            this, [this](float ratio, ScaleBoneEnum bone) { OnScaleBone(ratio, bone); });
    // Comes last, once the controls and the loader are subscribed. This switches off the whole
    // tool, fit button included, and not just the panel.
    gameObject()->SetActive(false);
}

void CustomScalePopup::OnDestroy() {
    if (AtlasRegionLoader* loader = AtlasRegionLoader::instance) loader->OnScaleAction.Unsubscribe(scaleToken_);
}

void CustomScalePopup::Bind() {
    // A button that isn't set is skipped, so a partly filled panel still works.
    auto onClick = [this](eng::Ref<eng::Button>& button, std::function<void()> action) {
        if (eng::Button* b = button.get()) b->onClick.Subscribe(this, std::move(action));
    };
    onClick(openScalePopupButton, [this] {
        SoundController::Play(TypeSound::button);
        if (eng::GameObject* panel = scalePopup.get()) panel->SetActive(true);
    });
    onClick(closeScalePopupButton, [this] {
        SoundController::Play(TypeSound::button);
        if (eng::GameObject* panel = scalePopup.get()) panel->SetActive(false);
    });
    onClick(playAnimButton, [this] { PlayRandomAnim(); });
    onClick(stopPlayingAnimButton, [this] { StopAnim(); });
    // Each handler captures its bone by value, so one pair of handlers serves all three rows.
    for (ScaleBoneEnum bone : {ScaleBoneEnum::ShirtBone, ScaleBoneEnum::LeftPantBone, ScaleBoneEnum::RightPantBone}) {
        if (eng::Slider* slider = SliderOf(bone))
            slider->onValueChanged.Subscribe(this, [this, bone](float v) { OnSliderValueChanged(bone, v); });
        // The text is taken when the edit ends: mid-typing ("-", "1.") is not yet a value to show back.
        if (eng::InputField* field = InputOf(bone))
            field->onEndEdit.Subscribe(this, [this, bone](const std::string& t) { OnInputValueChanged(bone, t); });
    }
}

// Null stands both for a bone without a row and for a row whose slider is not set; callers treat
// the two alike.
eng::Slider* CustomScalePopup::SliderOf(ScaleBoneEnum bone) const {
    switch (bone) {
    case ScaleBoneEnum::ShirtBone:
        return shirtScaleSlider.get();
    case ScaleBoneEnum::LeftPantBone:
        return leftPantScaleSlider.get();
    case ScaleBoneEnum::RightPantBone:
        return rightPantScaleSlider.get();
    }
    return nullptr;
}

eng::InputField* CustomScalePopup::InputOf(ScaleBoneEnum bone) const {
    switch (bone) {
    case ScaleBoneEnum::ShirtBone:
        return shirtScaleInput.get();
    case ScaleBoneEnum::LeftPantBone:
        return leftPantScaleInput.get();
    case ScaleBoneEnum::RightPantBone:
        return rightPantScaleInput.get();
    }
    return nullptr;
}

void CustomScalePopup::OnSliderValueChanged(ScaleBoneEnum bone, float v) {
    // The field shows v rounded to three decimals, while the bone below receives it unrounded.
    if (eng::InputField* field = InputOf(bone)) field->SetTextWithoutNotify(FormatValue(v));
    // From the panel: the loader raises no OnScaleAction, so nothing comes back here.
    if (AtlasRegionLoader* loader = AtlasRegionLoader::instance) loader->SetBoneScaleRatio(v, true, bone, true);
}

void CustomScalePopup::OnInputValueChanged(ScaleBoneEnum bone, const std::string& text) {
    eng::Slider* slider = SliderOf(bone);
    if (!slider) return;
    float v = 0;
    // For the shirt, whose built range is 0.8 to 1.2, typing "2" leaves the slider at 1.2; the
    // field then reads "1.2" and the bone is set to 1.2. Text that doesn't parse skips both the
    // slider and the bone.
    const bool number = eng::InputField::ParseFloat(text, v);
    if (number) slider->SetValueWithoutNotify(v); // the slider keeps it within its range
    // The field shows what the slider holds: the value pulled into range, or the old one for other text.
    if (eng::InputField* field = InputOf(bone)) field->SetTextWithoutNotify(FormatValue(slider->value()));
    if (number)
        if (AtlasRegionLoader* loader = AtlasRegionLoader::instance)
            loader->SetBoneScaleRatio(slider->value(), true, bone, true);
}

void CustomScalePopup::OnScaleBone(float ScaleRatio, ScaleBoneEnum BoneName) {
    eng::Slider* slider = SliderOf(BoneName);
    // Without a slider there is no range to apply, so the bone keeps what the game set.
    if (!slider) return;
    // Set silently and applied by hand: the slider's own event only fires on a change, and a value pulled
    // into range must reach the bone even when the slider already showed that value.
    slider->SetValueWithoutNotify(ScaleRatio);
    OnSliderValueChanged(BoneName, slider->value());
}

void CustomScalePopup::PlayRandomAnim() {
    // Steps in order despite the method's name: 0 goes to 1, 3 to 4, and 9 back to 1. The index
    // and the shown name advance even when there is no CharScripts to play the pose.
    currentAnimationIndex = currentAnimationIndex >= kPoseCount ? 1 : currentAnimationIndex + 1;
    const std::string pose = "chup_anh/" + std::to_string(currentAnimationIndex);
    if (eng::Text* text = animationText.get()) text->SetText(pose);
    if (CharScripts* characters = CharScripts::instance) characters->PlayAnimation(pose);
}

void CustomScalePopup::StopAnim() {
    if (CharScripts* characters = CharScripts::instance) characters->PlayAnimation("idle");
    // The next play therefore starts again from pose 1.
    currentAnimationIndex = 0;
    if (eng::Text* text = animationText.get()) text->SetText("");
}

} // namespace game
