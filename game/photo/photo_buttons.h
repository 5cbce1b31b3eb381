#pragma once
// The studio's capture buttons, flow buttons with the studio's work after their own click handling (the
// debounce, the "btn_<name>_PhotoScene" event, the sound and the punch):
//   CapturePhoto   the shutter sound, the tutorial hand hidden, the stage photographed (Screenshot 920 x
//                  680), the guided step Tool_TakePhoto done; on a first visit it is usable only while its
//                  guided step is the one enabled (its hand shows then)
//   AcceptPhoto    the photo stored, the gallery opened, the preview closed
//   CancelPhoto    the preview closed (nothing is written)
//
//     auto* capture = widgets::AddFlowButton(..., widgets::MakeFlowButton<CapturePhoto>());
#include "engine/base/ref.h"
#include "game/ui/flow_menu_button.h"

namespace eng {
class GameObject;
}

namespace game {

class PhotoSceneScript;

/// A flow button whose click was accepted (not a debounced repeat) runs `Then`.
class PhotoFlowButton : public FlowMenuButton {
public:
    eng::Ref<PhotoSceneScript> studio;
    void OnClickButton() override;

protected:
    virtual void Then(PhotoSceneScript& studio) = 0;
};

class CapturePhoto : public PhotoFlowButton {
public:
    ToolEnum toolType = ToolEnum::Tool_TakePhoto;
    eng::Ref<eng::GameObject> tutorialHand;

    void OnClickButton() override;
    void OnEnableTutorialToolType(ToolEnum step) override;

protected:
    void Then(PhotoSceneScript& studio) override;
};

class AcceptPhoto : public PhotoFlowButton {
protected:
    void Then(PhotoSceneScript& studio) override;
};

class CancelPhoto : public PhotoFlowButton {
protected:
    void Then(PhotoSceneScript& studio) override;
};

} // namespace game
