/*
 * Relays requests between buttons, tools and the settings row: the plain calls raise one event
 * each and the subscribers react, so callers need no pointers to one another. DisableForAWhile
 * adds a timed re-enable. SetTutorialStepDone adds stored progress and uses NextTutorialStep to
 * decide which tool the tutorial enables next.
 */
#include "game/core/quill_button_flow_controller.h"

#include "engine/platform/preference_store.h"
#include "game/core/game_data_state.h"

namespace game {

void QuillButtonFlowController::DisableAllButton() {
    OnDisableAllButton.Invoke();
}
void QuillButtonFlowController::EnableAllButton() {
    OnEnableAllButton.Invoke();
}
void QuillButtonFlowController::HideAllToolType() {
    OnHideAllToolType.Invoke();
}
void QuillButtonFlowController::ShowAllToolType() {
    OnShowAllToolType.Invoke();
}
void QuillButtonFlowController::EnableAllToolType() {
    OnEnableAllToolType.Invoke();
}
void QuillButtonFlowController::OpenSetting() {
    OnOpenSetting.Invoke();
}
void QuillButtonFlowController::CloseSetting() {
    OnCloseSetting.Invoke();
}
void QuillButtonFlowController::ShareSetting() {
    OnShare.Invoke();
}

void QuillButtonFlowController::ChooseToolTypeAndDisableOthers(ToolEnum chosenToolType,
                                                               ToolGroupEnum choosenToolGroupType, int buttonIndex) {
    // The event carries the index second and the group third, the reverse of this method's
    // parameters, so handlers must take them in the event's order.
    OnChooseToolType.Invoke(chosenToolType, buttonIndex, choosenToolGroupType);
}

void QuillButtonFlowController::ChooseGroupToolTypeAndDisableOthers(ToolGroupEnum chosenGroupType) {
    OnChooseGroupToolType.Invoke(chosenGroupType);
}

void QuillButtonFlowController::EnableTutorialToolType(ToolEnum toolType) {
    OnEnableTutorialToolType.Invoke(toolType);
}

void QuillButtonFlowController::DisableForAWhile(float duration) {
    // The disabling event goes out at once; the routine only waits and then raises the enabling
    // one.
    OnDisableAllButton.Invoke();
    StartRoutine(EnableAfter(duration));
}

eng::Routine QuillButtonFlowController::EnableAfter(float duration) {
    co_await eng::Seconds(duration);
    OnEnableAllButton.Invoke();
}

ToolEnum QuillButtonFlowController::NextTutorialStep(ToolEnum done) {
    switch (done) {
    case ToolEnum::Tool_Chalk:
        return ToolEnum::Tool_Scissors;
    case ToolEnum::Tool_Scissors:
        return ToolEnum::Tool_SewingMachine;
    case ToolEnum::Tool_SewingMachine:
        return ToolEnum::Tool_Spray;
    case ToolEnum::Tool_Spray:
        return ToolEnum::Tool_IronMachine;
    case ToolEnum::Tool_IronMachine:
        return ToolEnum::Tool_Pattern;
    case ToolEnum::Tool_Pattern:
        return ToolEnum::Tool_Sticker;
    case ToolEnum::Tool_Sticker:
        return ToolEnum::Tool_Decorate;
    case ToolEnum::Tool_Decorate:
        return ToolEnum::Tool_ChangeBackground;
    case ToolEnum::Tool_ChangeBackground:
        return ToolEnum::Tool_TakePhoto;
    case ToolEnum::Tool_TakePhoto:
        return ToolEnum::Tool_Gallery;
    case ToolEnum::Tool_Gallery:
        return ToolEnum::Tool_End;
    // Takes in None, which starts the chain, and Tool_End, so asking past the end leads back to
    // the chalk.
    default:
        return ToolEnum::Tool_Chalk;
    }
}

void QuillButtonFlowController::SetTutorialStepDone(ToolEnum toolStep) {
    // Outside the tutorial mode, or without game data, neither the stored step nor the tools
    // change.
    if (!GameDataState::instance || !GameDataState::instance->IsOnTutorialMode) return;
    const int reached = eng::Prefs::GetInt(GameDataState::FinishStepTutorial, 0);
    // A step reported again while it is the stored one does not advance the chain: with
    // Tool_Scissors stored, another Tool_Scissors returns without an event. None is the exception.
    if (reached == int(toolStep)) {
        // A list-cell press reports None: it (re)starts the chain at the chalk.
        if (toolStep == ToolEnum::None) {
            eng::Prefs::SetInt(GameDataState::FinishStepTutorial, 0);
            EnableTutorialToolType(ToolEnum::Tool_Chalk);
        }
        return;
    }
    // The step is written before the event is raised, so a handler that reads the preference finds
    // the new value. Finishing Tool_Chalk, for example, stores Tool_Chalk and then enables
    // Tool_Scissors.
    eng::Prefs::SetInt(GameDataState::FinishStepTutorial, int(toolStep));
    EnableTutorialToolType(NextTutorialStep(toolStep));
}

} // namespace game
