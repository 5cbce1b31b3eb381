#pragma once
// FlowMenuButton: a button that gives feedback (punch tweens, the "button" sound, a usage event named
// "btn_" + object name + "_" + scene name) and may change scene. A click within disableDoubleClickTime
// seconds of real time after the last accepted one is ignored. With UseChangeScene the click goes to
// targetScene through GameManager::ShowLoadingScene, after which every flow button is unusable until the
// next scene replaces them; with IsBackToTheShop (the start-over button) the confirm popup asks first.
// OnClickAction, when anything subscribes to it, runs instead of the scene change (a scene that must save
// before leaving calls ChangeScene itself when done).
//
//     auto* next = go->AddComponent<FlowMenuButton>();   // a Button (and its image) on the same object
//     next->UseChangeScene = true;
//     next->targetScene = NameScene::SewingScene;
//     next->UsePunchScale = true;
//
// Buttons hear the hub (QuillButtonFlowController): disable-all makes them unusable, enable-all and the end
// of guided mode make them usable, show/hide-all-tools shows or hides their object; with UseOnTutorial a
// button stays unusable until the guided step unlockStep is enabled. Subclasses (settings buttons, photo
// buttons, character cards) override the virtual handlers; overrides of Awake and OnDestroy call the base.
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/behaviour.h"
#include "game/core/game_enums.h"
#include "game/ui/button_punches.h"

namespace eng {
class Button;
}

namespace game {

class ConfirmPopupGameManager;

class FlowMenuButton : public eng::Behaviour, public ButtonPunches {
public:
    /// The start-over question.
    static constexpr const char* kStartOverText = "Are you sure to start over? All changes will be lost.";

    /// When anything is subscribed, a confirmed click runs it instead of changing scene.
    eng::Event<> OnClickAction;
    /// The button it listens to (the Button on its own object when unset).
    eng::Ref<eng::Button> selfButton;
    float disableDoubleClickTime = 1.0f;

    // The press feedback (position, rotation and scale punches) is ButtonPunches' fields.

    bool UseChangeScene = false;
    NameScene targetScene = NameScene::HomeScene;
    bool UseOnTutorial = false;
    ToolEnum unlockStep = ToolEnum::None;
    bool IsBackToTheShop = false;
    /// Real time of the last accepted click.
    float timer = -1.0f;
    /// Still waiting for its guided step (only meaningful with UseOnTutorial).
    bool IsOnTutorialMode = true;

    /// Logs the change and goes to targetScene through GameManager::ShowLoadingScene.
    void ChangeScene();

    /// Makes the button usable or not (its Button's interactable flag).
    void SetUsable(bool usable);
    bool IsUsable() const;

    // Virtual handlers, in this order: Awake (created), OnDestroy, then the four below.
    /// The click: debounce, log, sound, punches, then the scene change (or the start-over question).
    virtual void OnClickButton();
    /// The hub disabled every button.
    virtual void OnDisableAllButton();
    /// Guided mode is over (or the hub enabled every button): usable, no longer waiting for a step.
    virtual void OnEnableAllToolType();
    /// A guided step was enabled: usable when it is this button's unlockStep.
    virtual void OnEnableTutorialToolType(ToolEnum step);

protected:
    void Awake() override;
    void OnDestroy() override;

    /// The punches that are switched on, each after its delay (position, rotation, scale).
    /// The confirmed click: every flow button unusable, then OnClickAction or ChangeScene.
    void OnConfirmChangeScene();
    /// The start-over question was declined.
    void OnDeclineChangeScene();

private:
    void SubscribeToConfirmPopup();
    void UnsubscribeFromConfirmPopup();
    void UnsubscribeTutorial();

    eng::EventToken clickToken_ = 0;
    eng::Ref<ConfirmPopupGameManager> confirmPopup_;
    eng::EventToken confirmToken_ = 0;
    eng::EventToken declineToken_ = 0;
    eng::EventToken tutorialToken_ = 0;
};

} // namespace game
