#pragma once
// QuillButtonFlowController: the persistent hub that couples the game's buttons. Flow buttons, tool buttons,
// tool bars and the settings panel subscribe to its callbacks when they are created (with themselves as the
// owner, so a destroyed button is skipped) and unsubscribe when destroyed; scene scripts and buttons call
// its operations to disable or enable every button at once, pick a tool, enable a guided step or fold the
// settings panel out and in.
//
//     auto* hub = QuillButtonFlowController::instance;
//     if (hub) token = hub->OnDisableAllButton.Subscribe(this, [this] { OnDisableAllButton(); });
//     hub->DisableForAWhile(1.5f);   // every button unusable now, usable again after 1.5 s
//
// It lives in the start scene and survives scene changes; code that can run without it (a scene loaded on
// its own in a test) checks `instance` first.
#include "engine/base/event.h"
#include "engine/scene/persistent_singleton.h"
#include "game/core/game_enums.h"

namespace game {

class QuillButtonFlowController : public eng::PersistentSingleton<QuillButtonFlowController> {
public:
    eng::Event<> OnDisableAllButton;
    eng::Event<> OnEnableAllButton;
    /// (chosen tool, button index, tool group).
    eng::Event<ToolEnum, int, ToolGroupEnum> OnChooseToolType;
    eng::Event<ToolGroupEnum> OnChooseGroupToolType;
    eng::Event<> OnShowAllToolType;
    eng::Event<> OnHideAllToolType;
    /// The guided step that is enabled now.
    eng::Event<ToolEnum> OnEnableTutorialToolType;
    /// Guided mode is over for every button.
    eng::Event<> OnEnableAllToolType;
    eng::Event<> OnOpenSetting;
    eng::Event<> OnCloseSetting;
    eng::Event<> OnShare;

    /// Raises OnDisableAllButton: every flow and tool button becomes unusable.
    void DisableAllButton();
    /// Raises OnEnableAllButton.
    void EnableAllButton();
    void HideAllToolType();
    void ShowAllToolType();
    void EnableAllToolType();
    void OpenSetting();
    void CloseSetting();
    /// Raises OnShare (the settings panel folds in at once).
    void ShareSetting();
    /// Raises OnChooseToolType(chosenToolType, buttonIndex, choosenToolGroupType): note the argument order.
    void ChooseToolTypeAndDisableOthers(ToolEnum chosenToolType, ToolGroupEnum choosenToolGroupType, int buttonIndex);
    void ChooseGroupToolTypeAndDisableOthers(ToolGroupEnum chosenGroupType);
    void EnableTutorialToolType(ToolEnum toolType);
    /// Raises OnDisableAllButton now and OnEnableAllButton `duration` seconds later.
    void DisableForAWhile(float duration);
    /// Records a guided step the player did ("FinishStepTutorial") and enables the next one; nothing outside
    /// guided mode.
    void SetTutorialStepDone(ToolEnum toolStep);

    /// The guided step that follows `done` (Tool_Chalk for steps outside the workshop chain).
    static ToolEnum NextTutorialStep(ToolEnum done);

protected:
    void Awake() override { RegisterInstance(); }

private:
    eng::Routine EnableAfter(float duration);
};

} // namespace game
