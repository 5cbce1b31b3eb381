/*
 * Turns button presses into calls on GallerySceneScript. A tab's press only asks for its group;
 * its picture changes when the gallery raises OnPickGroupAction, which Start subscribes to. The
 * photo buttons share one press path in GalleryPhotoButton and differ only in Act.
 */
#include "game/photo/gallery_buttons.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_logger.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/core/sound_controller.h"
#include "game/photo/gallery_scene_script.h"
#include "game/ui/popups/setting_slide.h"

namespace game {

void GalleryGroupButton::Start() {
    if (!selfImage) selfImage = GetComponent<eng::UIImage>();
    if (eng::Button* button = selfButton.get()) button->onClick.Subscribe(this, [this] { OnClick(); });
    if (GallerySceneScript* gallery = sceneScript.get())
        pickToken_ = gallery->OnPickGroupAction.Subscribe(this, [this](int index) { OnChooseGroup(index); });
}

void GalleryGroupButton::OnDestroy() {
    // The subscription captures this tab, so it must not outlive it.
    if (GallerySceneScript* gallery = sceneScript.get()) gallery->OnPickGroupAction.Unsubscribe(pickToken_);
}

void GalleryGroupButton::OnClick() {
    GameLogger::LogButtonGame(gameObject()->name);
    SoundController::Play(TypeSound::button);
    if (GallerySceneScript* gallery = sceneScript.get()) gallery->OnPickItemGroup(groupIndex, resourceItemType);
}

void GalleryGroupButton::OnChooseGroup(int index) {
    eng::UIImage* image = selfImage.get();
    if (!image) return;
    // Each subscribed tab hears the same index, so choosing one group also turns the other tab's
    // picture off.
    image->SetSprite(index == groupIndex ? activeSprite : deactiveSprite);
    image->SetNativeSize();
}

void GalleryPhotoButton::OnClickButton() {
    // A refused press stops here and reaches neither the shared pause nor Act.
    if (!PressAccepted(timer, [this] { FlowMenuButton::OnClickButton(); })) return;
    // The pause begins before Act, so the buttons are already blocked while the gallery starts its
    // work.
    if (QuillButtonFlowController* hub = QuillButtonFlowController::instance) hub->DisableForAWhile(kDisableTime);
    if (GallerySceneScript* gallery = gallerySceneScript.get()) Act(*gallery);
}

void SaveImageButton::Act(GallerySceneScript& gallery) {
    gallery.SaveImage();
}

void ShareImageButton::Act(GallerySceneScript& gallery) {
    gallery.SharePhoto();
}

void DeleteImageButton::Act(GallerySceneScript& gallery) {
    gallery.DeleteImage();
}

} // namespace game
