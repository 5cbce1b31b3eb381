/*
 * Turns a press into a tool pick and keeps the buttons of a group in step through the hub.
 * OnClickButton gives the feedback, records the tool and tells the hub; OnChosenToolType then
 * releases the group's other buttons. The isPlayingAnim flag pairs PlayAnim with StopPlayingAnim,
 * so repeating either does nothing.
 */
#include "game/ui/tool_type_button.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_data_state.h"
#include "game/core/game_logger.h"
#include "game/core/preference_keys.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/core/sound_controller.h"

namespace game {

namespace {

constexpr float kOutMix = 0.25f;

void Show(const eng::Ref<eng::Transform>& hand, bool on) {
    if (auto* t = hand.get()) t->gameObject()->SetActive(on);
}

bool Showing(const eng::Ref<eng::Transform>& hand) {
    auto* t = hand.get();
    return t && t->gameObject()->activeSelf();
}

} // namespace

void ToolTypeButton::Awake() {
    if (!selfButton) selfButton = GetComponent<eng::Button>();
    if (imageListOfButton.empty())
        if (auto* image = GetComponent<eng::UIImage>()) imageListOfButton.push_back(image);
    // The click is always heard; it counts only for buttons that do not react on touch (EventOnTouch may be set
    // after the button was created).
    if (auto* button = selfButton.get())
        clickToken_ = button->onClick.Subscribe(this, [this] {
            if (!EventOnTouch) OnClickButton();
        });
    if (auto* hub = QuillButtonFlowController::instance) {
        hub->OnDisableAllButton.Subscribe(this, [this] { SetUsable(false); });
        hub->OnEnableAllButton.Subscribe(this, [this] { OnEnableAllButton(); });
        hub->OnChooseToolType.Subscribe(
            this, [this](ToolEnum tool, int index, ToolGroupEnum group) { OnChosenToolType(tool, index, group); });
        // These two keep their tokens because they end with guided mode, while the subscriptions
        // above last until OnDestroy drops them by owner.
        tutorialStepToken_ =
            hub->OnEnableTutorialToolType.Subscribe(this, [this](ToolEnum step) { OnEnableTutorialToolType(step); });
        tutorialEndToken_ = hub->OnEnableAllToolType.Subscribe(this, [this] { OnEnableAllToolType(); });
    }
    // The rest pose is measured before any bob, so StopPlayingAnim can return to it exactly. A
    // button moved in y later would still bob around this height.
    initPosY = transform()->localPosition().y;
    initScaleY = transform()->localScale().y;
}

void ToolTypeButton::OnDestroy() {
    if (auto* button = selfButton.get()) button->onClick.Unsubscribe(clickToken_);
    if (auto* hub = QuillButtonFlowController::instance) {
        hub->OnDisableAllButton.UnsubscribeAll(this);
        hub->OnEnableAllButton.UnsubscribeAll(this);
        hub->OnChooseToolType.UnsubscribeAll(this);
        if (IsOnTutorialMode) UnsubscribeTutorial();
    }
}

void ToolTypeButton::UnsubscribeTutorial() {
    if (auto* hub = QuillButtonFlowController::instance) {
        hub->OnEnableTutorialToolType.Unsubscribe(tutorialStepToken_);
        hub->OnEnableAllToolType.Unsubscribe(tutorialEndToken_);
    }
    tutorialStepToken_ = tutorialEndToken_ = 0;
}

void ToolTypeButton::SetUsable(bool usable) {
    if (auto* button = selfButton.get()) button->SetInteractable(usable);
}

bool ToolTypeButton::IsUsable() const {
    auto* button = selfButton.get();
    return button && button->IsInteractable();
}

void ToolTypeButton::OnPointerDown(eng::PointerEventData&) {
    // This path bypasses the Button's click, so the interactable flag has to be checked here.
    if (EventOnTouch && IsUsable()) OnClickButton();
}

void ToolTypeButton::OnClickButton() {
    // Hits stay off after the hub's round, since OnChosenToolType returns early for the picked
    // button itself.
    if (canDisableRaycast) SetImagesTakeHits(false);
    PlayPunches(transform());
    GameLogger::LogButtonGame(gameObject()->name);
    SoundController::Play(TypeSound::button);
    PlayAnim();

    GameDataState* state = GameDataState::instance;
    // Compared before the new tool is stored below, so pressing for the tool already held does not
    // report it again.
    if (state && state->CurrentPickedTool != toolType) GameLogger::DisplayCurrentTool(toolType);

    if (tutorialHand) {
        // Has to look before the next line hides the pointing hand.
        if (IsOnTutorialMode && onHairHand && Showing(tutorialHand)) Show(onHairHand, true);
        Show(tutorialHand, false);
    }
    // Works without a pointing hand too, while the stored finished step is below this tool's enum
    // value: with 2 stored, tool 3 shows the hand and tool 2 does not.
    if (IsOnTutorialMode && onHairHand && Pref::GetFinishStepTutorial(0) < int(toolType)) Show(onHairHand, true);

    // Stored before the hub is told, so listeners to the pick already find the new tool here.
    if (state) state->CurrentPickedTool = toolType;
    if (auto* hub = QuillButtonFlowController::instance)
        hub->ChooseToolTypeAndDisableOthers(toolType, toolGroupType, buttonIndex);
}

void ToolTypeButton::OnChosenToolType(ToolEnum chosenToolType, int ButtonIndex, ToolGroupEnum chosenToolGroupType) {
    if (chosenToolGroupType != toolGroupType) return;
    // Tool and index must both match: if two buttons share a tool with indices 0 and 1, picking 0
    // releases 1, which keeps its pointing hand as it was.
    if (chosenToolType == toolType && ButtonIndex == buttonIndex) return;
    StopPlayingAnim();
    SetImagesTakeHits(true);
    if (chosenToolType != toolType) Show(tutorialHand, false);
}

void ToolTypeButton::OnEnableAllButton() {
    SetUsable(true);
}

void ToolTypeButton::OnEnableTutorialToolType(ToolEnum step) {
    Show(tutorialHand, step == toolType);
}

void ToolTypeButton::OnEnableAllToolType() {
    IsOnTutorialMode = false;
    SetUsable(true);
    UnsubscribeTutorial();
}

void ToolTypeButton::PlayAnim() {
    if (!canPlayAnim || isPlayingAnim) return;
    isPlayingAnim = true;
    eng::SkeletonGraphic* skeleton = skeletonAnim.get();
    if (skeleton && skeleton->valid()) {
        eng::AnimationState* anim = skeleton->state();
        // Clears track 1 as well, where an earlier release left Out.
        anim->ClearTracks();
        anim->SetAnimation(0, kShowUpAnimation, false);
        // Idle has a track of its own, so it is held back by the length of Show_Up instead of
        // queueing behind it.
        anim->AddAnimation(1, kIdleAnimation, true,
                           skeleton->stateData()->skeletonData().AnimationDuration(kShowUpAnimation));
        return;
    }
    eng::Transform* t = transform();
    // From a rest height of 100 this moves between 100 and 115, 1 s there and back, until killed.
    moveTween = eng::Tweens::LocalMoveY(t, initPosY + kBobHeight, kBobTime).SetLoops(-1, eng::LoopType::Yoyo);
    scaleTween = eng::Tweens::ScaleY(t, initScaleY * kBobScale, kBobTime).SetLoops(-1, eng::LoopType::Yoyo);
}

void ToolTypeButton::StopPlayingAnim() {
    if (!canPlayAnim || !isPlayingAnim) return;
    isPlayingAnim = false;
    eng::SkeletonGraphic* skeleton = skeletonAnim.get();
    if (skeleton && skeleton->valid()) {
        skeleton->state()->SetAnimation(1, kOutAnimation, false, kOutMix);
        return;
    }
    // Killing leaves the object wherever the bob had got to, so the rest height and scale are
    // written back; the other axes keep their current values.
    moveTween.Kill();
    scaleTween.Kill();
    eng::Transform* t = transform();
    eng::Vec3 p = t->localPosition();
    t->SetLocalPosition({p.x, initPosY, p.z});
    eng::Vec3 s = t->localScale();
    t->SetLocalScale({s.x, initScaleY, s.z});
}

void ToolTypeButton::SetImagesTakeHits(bool on) {
    for (auto& ref : imageListOfButton)
        if (auto* image = ref.get()) image->SetRaycastTarget(on);
}

} // namespace game
