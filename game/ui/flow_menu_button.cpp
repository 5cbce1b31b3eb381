/*
 * Takes a menu button from its click, through an optional question, to the change of scene.
 * OnClickButton filters the click and gives its feedback; with UseChangeScene on, it then goes to
 * OnConfirmChangeScene directly or waits for the confirm popup's answer. OnConfirmChangeScene
 * locks the buttons and runs OnClickAction or, when that is empty, ChangeScene. Separately, Awake
 * ties the button to QuillButtonFlowController, whose events enable, disable, show or hide it and
 * unlock it at its tutorial step.
 */
#include "game/ui/flow_menu_button.h"

#include "engine/scene/scene_manager.h"

#include "engine/base/time.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/core/game_data_state.h"
#include "game/core/game_logger.h"
#include "game/core/game_manager.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/core/sound_controller.h"
#include "game/ui/popups/confirm_popup_game_manager.h"

namespace game {
namespace {

// Null when there is no manager, no popup or a popup of another type; callers take all three as
// nobody to ask.
ConfirmPopupGameManager* TheConfirmPopup() {
    return GameManager::instance ? dynamic_cast<ConfirmPopupGameManager*>(GameManager::instance->confirmPopup)
                                 : nullptr;
}

} // namespace

void FlowMenuButton::Awake() {
    // A button assigned beforehand is kept; otherwise the one on this object is used.
    if (!selfButton) selfButton = GetComponent<eng::Button>();
    if (eng::Button* button = selfButton.get())
        clickToken_ = button->onClick.Subscribe(this, [this] { OnClickButton(); });

    if (auto* hub = QuillButtonFlowController::instance) {
        hub->OnDisableAllButton.Subscribe(this, [this] { OnDisableAllButton(); });
        // Deactivating the object does not drop these subscriptions here; they last until
        // OnDestroy, so that a hidden button can be shown again.
        hub->OnShowAllToolType.Subscribe(this, [this] { gameObject()->SetActive(true); });
        hub->OnHideAllToolType.Subscribe(this, [this] { gameObject()->SetActive(false); });
        hub->OnEnableAllToolType.Subscribe(this, [this] { OnEnableAllToolType(); });
        hub->OnEnableAllButton.Subscribe(this, [this] { OnEnableAllToolType(); });
        if (UseOnTutorial) {
            // A tutorial button starts locked and waits for its unlockStep or for one of the
            // enable-all events.
            SetUsable(false);
            tutorialToken_ = hub->OnEnableTutorialToolType.Subscribe(
                this, [this](ToolEnum step) { OnEnableTutorialToolType(step); });
        }
    } else if (UseOnTutorial) {
        SetUsable(false);
    }
}

void FlowMenuButton::OnDestroy() {
    if (eng::Button* button = selfButton.get()) button->onClick.Unsubscribe(clickToken_);
    // The popup's callbacks capture this object, so they must be gone before it is.
    UnsubscribeFromConfirmPopup();
    if (auto* hub = QuillButtonFlowController::instance) {
        hub->OnDisableAllButton.UnsubscribeAll(this);
        hub->OnShowAllToolType.UnsubscribeAll(this);
        hub->OnHideAllToolType.UnsubscribeAll(this);
        hub->OnEnableAllToolType.UnsubscribeAll(this);
        hub->OnEnableAllButton.UnsubscribeAll(this);
        if (UseOnTutorial && IsOnTutorialMode) UnsubscribeTutorial();
    }
}

void FlowMenuButton::SetUsable(bool usable) {
    if (eng::Button* button = selfButton.get()) button->SetInteractable(usable);
}

bool FlowMenuButton::IsUsable() const {
    const eng::Button* button = selfButton.get();
    return button && button->interactable();
}

void FlowMenuButton::OnClickButton() {
    // A change of scene under way owns the pointer and the back key until the next scene is interactive.
    if (GameManager::instance && GameManager::instance->IsChangingScene()) return;
    const float now = eng::Time::realtimeSinceStartup;
    // An ignored click leaves timer alone, so fast tapping does not prolong the block: with 0.5 s,
    // a click at 10.0 blocks until 10.5 whatever comes between.
    if (now < timer + disableDoubleClickTime) return;
    timer = now;

    GameLogger::LogButtonGame(gameObject()->name);
    SoundController::Play(TypeSound::button);
    PlayPunches(transform());

    if (!UseChangeScene) return;
    if (!IsBackToTheShop) {
        SubscribeToConfirmPopup();
        OnConfirmChangeScene();
        return;
    }
    // Set before the question is answered; OnDeclineChangeScene takes it back.
    if (GameDataState::instance) GameDataState::instance->IsBackToTheShop = true;
    if (!TheConfirmPopup()) {
        // Without the persistent canvas (a scene run on its own) there is nobody to ask.
        OnConfirmChangeScene();
        return;
    }
    GameManager::instance->ShowConfirmPopup("", kStartOverText, kStartOverPicture);
    SubscribeToConfirmPopup();
}

void FlowMenuButton::SubscribeToConfirmPopup() {
    // Dropping the earlier pair first keeps a second click from making one answer run twice.
    UnsubscribeFromConfirmPopup();
    ConfirmPopupGameManager* popup = TheConfirmPopup();
    if (!popup) return;
    // Remembered so that the tokens go back to the popup that issued them.
    confirmPopup_ = popup;
    confirmToken_ = popup->OnConfirmAction.Subscribe(this, [this] { OnConfirmChangeScene(); });
    declineToken_ = popup->OnDeclineAction.Subscribe(this, [this] { OnDeclineChangeScene(); });
}

// With no popup remembered this only resets the fields, so callers need not check first.
void FlowMenuButton::UnsubscribeFromConfirmPopup() {
    if (ConfirmPopupGameManager* popup = confirmPopup_.get()) {
        popup->OnConfirmAction.Unsubscribe(confirmToken_);
        popup->OnDeclineAction.Unsubscribe(declineToken_);
    }
    confirmPopup_.Reset();
    confirmToken_ = declineToken_ = 0;
}

void FlowMenuButton::OnConfirmChangeScene() {
    // Done first, so that a later answer from the popup cannot start the change again.
    UnsubscribeFromConfirmPopup();
    if (auto* hub = QuillButtonFlowController::instance)
        hub->DisableAllButton();
    else
        SetUsable(false);
    // A handler here replaces ChangeScene altogether, so it has to start any load itself.
    if (!OnClickAction.Empty())
        OnClickAction.Invoke();
    else
        ChangeScene();
}

void FlowMenuButton::OnDeclineChangeScene() {
    if (GameDataState::instance) GameDataState::instance->IsBackToTheShop = false;
    UnsubscribeFromConfirmPopup();
}

void FlowMenuButton::ChangeScene() {
    GameLogger::DisplayLoadScene(targetScene);
    if (GameManager::instance)
        GameManager::instance->ShowLoadingScene(targetScene);
    else // a scene opened by itself (--scene) has no loading screen: it goes on at once
        eng::SceneManager::LoadSceneAsync(std::string(NameSceneText(targetScene)));
}

void FlowMenuButton::OnDisableAllButton() {
    SetUsable(false);
}

// Serves both enable-all events and ends the tutorial for this button: later steps are no longer
// listened to.
void FlowMenuButton::OnEnableAllToolType() {
    IsOnTutorialMode = false;
    SetUsable(true);
    UnsubscribeTutorial();
}

void FlowMenuButton::OnEnableTutorialToolType(ToolEnum step) {
    // Other steps leave the button as it is. Its own step unlocks it once and then drops the
    // subscription, from inside that event's callback.
    if (step != unlockStep) return;
    SetUsable(true);
    UnsubscribeTutorial();
}

void FlowMenuButton::UnsubscribeTutorial() {
    // Zero means not subscribed, which lets the unlock, the enable-all events and OnDestroy each
    // call this in any order.
    if (tutorialToken_ == 0) return;
    if (auto* hub = QuillButtonFlowController::instance) hub->OnEnableTutorialToolType.Unsubscribe(tutorialToken_);
    tutorialToken_ = 0;
}

} // namespace game
