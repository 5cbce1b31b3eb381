/*
 * Runs the studio's work behind the capture, accept and cancel buttons. PhotoFlowButton passes the
 * click to FlowMenuButton first and calls the subclass's Then only if the click was accepted and
 * the studio reference still resolves.
 */
#include "game/photo/photo_buttons.h"

#include "engine/scene/game_object.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/core/sound_controller.h"
#include "game/photo/photo_scene_script.h"

namespace game {

void PhotoFlowButton::OnClickButton() {
    // An accepted click is recognised by a changed timer, so the old value must be read before the
    // base call.
    const float before = timer;
    FlowMenuButton::OnClickButton();
    if (timer == before) return; // refused: a repeat within the debounce, or a scene change under way
    if (PhotoSceneScript* target = studio.get()) Then(*target);
}

void CapturePhoto::OnClickButton() {
    SoundController::Play(TypeSound::takePicture);
    PhotoFlowButton::OnClickButton();
}

void CapturePhoto::Then(PhotoSceneScript& target) {
    if (eng::GameObject* hand = tutorialHand.get()) hand->SetActive(false);
    target.Screenshot(PhotoSceneScript::kPhotoWidth, PhotoSceneScript::kPhotoHeight);
    if (QuillButtonFlowController* hub = QuillButtonFlowController::instance)
        hub->SetTutorialStepDone(ToolEnum::Tool_TakePhoto);
}

void CapturePhoto::OnEnableTutorialToolType(ToolEnum step) {
    // The unlocking step is tested first and ends the guidance; for another step the button and
    // its hand follow the same test, so both are on only for toolType.
    if (step == unlockStep) {
        OnEnableAllToolType();
        return;
    }
    const bool mine = step == toolType;
    SetUsable(mine);
    if (eng::GameObject* hand = tutorialHand.get()) hand->SetActive(mine);
}

void AcceptPhoto::Then(PhotoSceneScript& target) {
    target.SaveCapturePhotoAndGoToGallery();
    target.ShowPopupGallery();
    target.IsBtnCancelClicked();
}

void CancelPhoto::Then(PhotoSceneScript& target) {
    target.IsBtnCancelClicked();
}

} // namespace game
