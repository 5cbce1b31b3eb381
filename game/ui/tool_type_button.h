#pragma once
// ToolTypeButton: a button of a workshop tool bar (chalk, scissors, sewing machine, spray, iron, ...).
// Pressing it picks its tool (GameDataState::CurrentPickedTool), gives press feedback (punches, the "button"
// sound, usage events), starts its idle animation and tells the hub, which releases the other buttons of the
// same group: they stop animating and can be pressed again. A picked button takes no presses (its images stop
// taking pointer hits) until another button of its group is pressed.
//
//     auto* chalk = go->AddComponent<ToolTypeButton>();     // a Button and its UIImage on the same object
//     chalk->toolType = ToolEnum::Tool_Chalk;
//     chalk->imageListOfButton = {go->GetComponent<eng::UIImage>()};
//     chalk->tutorialHand = HandPointer::Create(bar, "ChalkHand", {40, 60});
//
// Press: with EventOnTouch (the default) the button reacts as the pointer goes down on it; otherwise on a
// completed click. Idle animation: with skeletonAnim, "Show_Up" once on track 0 then "Idle" looping on track
// 1 (and "Out" when released); without, the object bobs 15 units up and grows 10 % in height, there and back.
//
// Guided first visit: while IsOnTutorialMode, tutorialHand shows exactly while the enabled guided step is
// this button's tool, and pressing the button brings out onHairHand (where to use the tool). The hub's
// "enable all tool types" ends guided mode for the button for good.
//
// Subclasses (SprayButtonScript) override the virtual handlers; overrides of Awake and OnDestroy call the
// base.
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween_handle.h"
#include "game/core/game_enums.h"
#include "game/ui/button_punches.h"

namespace eng {
class Button;
class SkeletonGraphic;
class Transform;
class UIImage;
} // namespace eng

namespace game {

class ToolTypeButton : public eng::Behaviour, public ButtonPunches, public eng::IPointerDownHandler {
public:
    /// The skeleton animations of a button with its own skeleton.
    static constexpr const char* kShowUpAnimation = "Show_Up";
    static constexpr const char* kIdleAnimation = "Idle";
    static constexpr const char* kOutAnimation = "Out";
    /// The bob of a button without a skeleton: units up, height factor, seconds each way.
    static constexpr float kBobHeight = 15.0f;
    static constexpr float kBobScale = 1.1f;
    static constexpr float kBobTime = 0.5f;

    /// The button (the Button on its own object when unset).
    eng::Ref<eng::Button> selfButton;
    /// React when the pointer goes down on the button (true) or on a completed click (false).
    bool EventOnTouch = true;
    ToolEnum toolType = ToolEnum::None;
    /// Buttons of one group release each other.
    ToolGroupEnum toolGroupType = ToolGroupEnum::None;
    /// Tells several buttons of the same tool apart.
    int buttonIndex = -1;
    /// The pointing hand over the button in guided mode (may be absent).
    eng::Ref<eng::Transform> tutorialHand;
    /// The hand that shows where to use the tool once it is picked (may be absent).
    eng::Ref<eng::Transform> onHairHand;
    /// The button's own skeleton animation (may be absent).
    eng::Ref<eng::SkeletonGraphic> skeletonAnim;
    /// The button animates while its tool is picked.
    bool canPlayAnim = true;
    /// A picked button takes no presses until released.
    bool canDisableRaycast = true;
    /// The images whose pointer hits are switched off while picked (the object's own UIImage when left empty).
    std::vector<eng::Ref<eng::UIImage>> imageListOfButton;
    /// Rest height and scale height, taken when created.
    float initPosY = 0;
    float initScaleY = 1;
    /// The running idle animation (without a skeleton).
    eng::TweenHandle moveTween;
    eng::TweenHandle scaleTween;
    bool isPlayingAnim = false;
    /// The button still listens to guided-step notifications.
    bool IsOnTutorialMode = true;

    // Virtual operations, in this order: Awake (created), OnDestroy, then the five below.
    /// The press: picks the tool (see the header comment).
    virtual void OnClickButton();
    virtual void PlayAnim();
    virtual void StopPlayingAnim();
    /// The hub enabled every button: usable again.
    virtual void OnEnableAllButton();
    /// Every button hears every pick; a button of the same group other than the picked one is released.
    virtual void OnChosenToolType(ToolEnum chosenToolType, int ButtonIndex, ToolGroupEnum chosenToolGroupType);

    /// Usable or not (its Button's interactable flag).
    void SetUsable(bool usable);
    bool IsUsable() const;

    void OnPointerDown(eng::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetImagesTakeHits(bool on);
    void OnEnableTutorialToolType(ToolEnum step);
    void OnEnableAllToolType();
    void UnsubscribeTutorial();

    eng::EventToken clickToken_ = 0;
    eng::EventToken tutorialStepToken_ = 0;
    eng::EventToken tutorialEndToken_ = 0;
};

} // namespace game
