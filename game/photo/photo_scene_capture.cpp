// The studio's stickers and its capture: adding, selecting and changing stickers with the tool bar, and
// photographing the stage (render, crop, flash, preview, store).
#include <utility>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_target.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_logger.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/core/sound_controller.h"
#include "game/photo/photo_crop.h"
#include "game/photo/photo_scene_script.h"
#include "game/photo/photo_sticker.h"
#include "game/photo/photo_store.h"
#include "game/ui/popups/quill_ui_popup.h"

namespace game {

// ---- stickers ----

void PhotoSceneScript::SelectSticker(std::shared_ptr<eng::Sprite> sprite, int itemIndex) {
    InsSticker(std::move(sprite));
    item_Selected_Sticker = itemIndex;
    ShowResizeBar();
}

// Creates a sticker in the behind layer and makes it the selection. When the layer, the prefab or
// the created sticker is absent it returns null and leaves the earlier selection as it was.
PhotoSticker* PhotoSceneScript::InsSticker(std::shared_ptr<eng::Sprite> sprite) {
    eng::Transform* layer = behindLayer.get();
    if (!layer || !sticker_pref) return nullptr;
    PhotoSticker* sticker = sticker_pref(layer);
    if (!sticker) return nullptr;
    // Placed after the stickers already in this layer.
    sticker->transform()->SetAsLastSibling();
    sticker->Init(std::move(sprite), this);
    currentSelectedSticker = sticker->gameObject();
    return sticker;
}

// Resolves the selection for the tool buttons. A sticker already marked for destruction counts as
// no selection, so a press in the same frame as its removal changes nothing.
PhotoSticker* PhotoSceneScript::SelectedSticker() const {
    eng::GameObject* go = currentSelectedSticker.get();
    return go && !go->isDestroyPending() ? go->GetComponent<PhotoSticker>() : nullptr;
}

// A non-null result proves that ResizeBar is set, which is why the two callers use ResizeBar
// without another check once they have the panel.
eng::RectTransform* PhotoSceneScript::ResizeBarPanel() const {
    Quill_UIPopup* bar = ResizeBar.get();
    eng::Transform* panel = bar ? bar->popupTransform.get() : nullptr;
    return panel ? panel->gameObject()->rectTransform() : nullptr;
}

void PhotoSceneScript::ShowResizeBar() {
    eng::RectTransform* panel = ResizeBarPanel();
    if (!panel) return;
    ResizeBar->gameObject()->SetActive(true);
    // An earlier slide that is still running would fight the new one over the same x position.
    eng::Tweens::Kill(panel);
    eng::Tweens::AnchorPosX(panel, kResizeBarShownX, kResizeBarSlideTime);
}

void PhotoSceneScript::SetVisibleResizeBar(bool visible) {
    eng::RectTransform* panel = ResizeBarPanel();
    if (!panel) return;
    // Put away beyond the right edge (and switched off), or in at once.
    eng::Tweens::Kill(panel);
    // Only x moves; y is read back from the panel so that its height on screen is kept.
    panel->SetAnchoredPosition({visible ? kResizeBarShownX : resizeBarHiddenX, panel->anchoredPosition().y});
    ResizeBar->gameObject()->SetActive(visible);
}

void PhotoSceneScript::DeleteStickerItem() {
    GameLogger::LogButtonGame("Delete");
    SoundController::Play(TypeSound::button);
    if (PhotoSticker* sticker = SelectedSticker()) eng::Destroy(sticker->gameObject());
    // Cleared whether or not a sticker was found. The bar then goes away too, since its buttons
    // would have nothing to act on.
    currentSelectedSticker = nullptr;
    SetVisibleResizeBar(false);
}

void PhotoSceneScript::ScaleUpItem() {
    GameLogger::LogButtonGame("ScaleUpItem");
    SoundController::Play(TypeSound::button);
    if (PhotoSticker* sticker = SelectedSticker()) {
        eng::Vec3 scale = sticker->transform()->localScale();
        // StickerScale works on the local copy and its result decides whether that copy is written
        // back, so a refused step leaves the sticker at its present size.
        if (PhotoSticker::StickerScale(true, scale)) sticker->transform()->SetLocalScale(scale);
    }
}

void PhotoSceneScript::ScaleDownItem() {
    GameLogger::LogButtonGame("ScaleDownItem");
    SoundController::Play(TypeSound::button);
    if (PhotoSticker* sticker = SelectedSticker()) {
        eng::Vec3 scale = sticker->transform()->localScale();
        if (PhotoSticker::StickerScale(false, scale)) sticker->transform()->SetLocalScale(scale);
    }
}

// The angle is added to the present rotation, so presses add up: two calls with -15 on a sticker
// at 30 bring it to 0. A negative angle is logged as a right turn.
void PhotoSceneScript::RotateItem(float degrees) {
    GameLogger::LogButtonGame(degrees < 0 ? "Rotate_Right" : "Rotate_left");
    SoundController::Play(TypeSound::button);
    if (PhotoSticker* sticker = SelectedSticker())
        sticker->transform()->SetLocalRotation(sticker->transform()->localRotation() + degrees);
}

// Moves the selected sticker to the other layer: from behind to over, and from a parent other than
// behind back to behind. Pressing twice therefore returns it to the first layer.
void PhotoSceneScript::LayerItem() {
    GameLogger::LogButtonGame("LayerItem");
    SoundController::Play(TypeSound::button);
    PhotoSticker* sticker = SelectedSticker();
    eng::Transform* behind = behindLayer.get();
    eng::Transform* over = overLayer.get();
    if (!sticker || !behind || !over) return;
    // Both layers cover the stage alike, so the sticker keeps its place on screen.
    sticker->transform()->SetParent(sticker->transform()->parent() == behind ? over : behind, false);
}

// ---- capture ----

void PhotoSceneScript::ShowTools(bool visible) {
    // With a hub, visibility goes through it; toolObjects are switched directly only when there is
    // none. The gallery button is handled in both cases.
    if (QuillButtonFlowController* hub = QuillButtonFlowController::instance) {
        if (visible)
            hub->ShowAllToolType();
        else
            hub->HideAllToolType();
    } else {
        for (const eng::Ref<eng::GameObject>& tool : toolObjects)
            if (eng::GameObject* go = tool.get()) go->SetActive(visible);
    }
    if (eng::Button* gallery = galleryButton.get()) gallery->gameObject()->SetActive(visible);
}

// Starts one capture and ignores further calls until it is over, which is when OpenPreview or the
// empty-image branch of CaptureRoutine clears capturing_.
void PhotoSceneScript::Screenshot(int width, int height) {
    if (capturing_) return;
    capturing_ = true;
    ShowTools(false);
    // A selected sticker in the middle of its blink would be grey in the photo.
    if (PhotoSticker* blinking = PhotoSticker::stickerSelected) blinking->StopBlink();
    // The sticker tool bar is not a tool of the hub; it leaves the photo too and comes back with the preview.
    resizeBarWasShown_ = ResizeBar && ResizeBar->gameObject()->activeSelf();
    if (resizeBarWasShown_) ResizeBar->gameObject()->SetActive(false);
    StartRoutine(CaptureRoutine(width, height));
}

// Draws the stage through inputCamera into an off-screen target of screen size and reads the
// pixels back. Without a camera, a positive screen size or a target, the 0 x 0 image is returned.
eng::Image PhotoSceneScript::RenderStage() {
    eng::Image shot(0, 0, eng::PixelFormat::RGB24);
    eng::Camera* camera = inputCamera.get();
    const int W = eng::Input::screenWidth(), H = eng::Input::screenHeight();
    if (!camera || W <= 0 || H <= 0) return shot;
    // The target is kept between captures and replaced only when the screen size differs, for
    // example when 1080 x 1920 turns into 1920 x 1080.
    if (!renderTexture || renderTexture->width() != W || renderTexture->height() != H)
        renderTexture = eng::RenderTarget::Create(W, H, true);
    if (!renderTexture) return shot;
    camera->targetTexture = renderTexture;
    camera->Render();
    renderTexture->ReadPixels(0, 0, W, H, shot);
    // Left set, the camera would go on drawing into the target instead of the screen.
    camera->targetTexture = nullptr;
    return shot;
}

eng::Routine PhotoSceneScript::CaptureRoutine(int width, int height) {
    // Screenshot has just hidden the tools; waiting for the end of the frame lets that settle
    // before the stage is rendered.
    co_await eng::EndOfFrame();
    const eng::Image shot = RenderStage();
    const CropSize size = CaptureCropSize(shot.width(), shot.height(), width, height);
    frameColorArray = CropTexture(shot, {float(size.width), float(size.height)}, CropOptions::CENTER, 0, 0);
    // This branch never reaches OpenPreview, so it has to release the capture and bring the tools
    // back itself.
    if (frameColorArray.empty()) {
        capturing_ = false;
        ShowTools(true);
        co_return;
    }
    // The first capture creates the texture and later ones upload into it. The sprite is made anew
    // each time because its rect follows the size of the crop.
    if (screenImage)
        screenImage->Upload(frameColorArray);
    else
        screenImage = eng::Texture::FromImage(frameColorArray);
    mySprite = eng::Sprite::Create(screenImage,
                                   eng::Rect{0, 0, float(frameColorArray.width()), float(frameColorArray.height())},
                                   {0.5f, 0.5f}, 100.0f);
    if (eng::UIImage* preview = baseSprite.get()) preview->SetSprite(mySprite);
    ShowFlash();
}

// Covers the view with a fading sprite, then opens the preview. If the flash cannot be shown, the
// preview opens at once, so the capture still gets finished.
void PhotoSceneScript::ShowFlash() {
    eng::GameObject* flash = flashTemplate ? flashTemplate() : nullptr;
    eng::Camera* camera = eng::Camera::main() ? eng::Camera::main() : inputCamera.get();
    auto* renderer = flash ? flash->GetComponent<eng::SpriteRenderer>() : nullptr;
    if (!flash || !camera || !renderer) {
        // The flash may exist even though the camera or its renderer is missing; it must not stay
        // on the stage.
        if (flash) eng::Destroy(flash);
        OpenPreview();
        return;
    }
    // H divides in the scale below, so it is held to at least 1.
    const int W = eng::Input::screenWidth(), H = std::max(1, eng::Input::screenHeight());
    const eng::Vec3 centre = camera->ScreenToWorldPoint({float(W / 2), float(H / 2), camera->nearClipPlane});
    flash->transform()->SetPosition(centre);
    // The height is fixed and the width follows the screen's shape: 1920 x 1080 gives about 177.8
    // by 100, and 1080 x 1920 gives 56.25 by 100.
    flash->transform()->SetLocalScale({float(W) * 100.0f / float(H), 100.0f, 1});
    // The callback runs later, so it looks the flash up through a Ref and opens the preview even
    // if the object is gone by then.
    eng::Ref<eng::GameObject> flashRef(flash);
    eng::Tweens::AlphaTo(
        renderer, [renderer] { return renderer->color; }, [renderer](eng::Color c) { renderer->color = c; }, 0.0f,
        kFlashTime)
        .OnComplete([this, flashRef] {
            if (eng::GameObject* go = flashRef.get()) eng::Destroy(go);
            OpenPreview();
        });
}

void PhotoSceneScript::OpenPreview() {
    capturing_ = false;
    previewOpen_ = true;
    if (eng::RectTransform* frame = khung.get()) {
        frame->gameObject()->SetActive(true);
        // Starting from zero lets the tween grow the frame out of nothing; OutBack carries it
        // slightly past full size before it settles.
        frame->SetLocalScale({0, 0, 1});
        frame->SetLocalPosition({0, 0, 0});
        eng::Tweens::Scale(frame, 1.0f, kPreviewOpenTime).SetEase(eng::Ease::OutBack);
    }
    if (eng::GameObject* shade = imgShadow.get()) shade->SetActive(true);
    ShowTools(true);
    if (resizeBarWasShown_ && ResizeBar) ResizeBar->gameObject()->SetActive(true);
}

void PhotoSceneScript::IsBtnCancelClicked() {
    previewOpen_ = false;
    eng::RectTransform* frame = khung.get();
    // Runs when the shrinking ends, or directly when there is no frame. It tests previewOpen_
    // again because a new preview may have opened during the tween, and that frame must stay
    // active.
    auto closed = [this] {
        ShowTools(true);
        if (eng::GameObject* shade = imgShadow.get()) shade->SetActive(false);
        // A frame shrunk to nothing is put away: it must take no taps where it stood.
        if (eng::RectTransform* shrunk = khung.get(); shrunk && !previewOpen_) shrunk->gameObject()->SetActive(false);
    };
    if (!frame) return closed();
    // Stops an opening tween that is still running, which would otherwise drive the same scale.
    eng::Tweens::Kill(frame);
    eng::Tweens::Scale(frame, 0.0f, kPreviewCloseTime).SetEase(eng::Ease::InBack).OnComplete(closed);
}

void PhotoSceneScript::SaveCapturePhotoAndGoToGallery() {
    if (frameColorArray.empty()) return; // nothing captured, or this capture is stored already
    lastSavedPhoto = PhotoStore::SavePhoto(std::move(frameColorArray), limitNumberOfImages);
    // A moved-from image is not sure to be empty, so it is replaced outright; the check at the top
    // relies on this to ignore a second press.
    frameColorArray = eng::Image();
}

void PhotoSceneScript::ShowPopupGallery() {
    // Enabled directly, without the test in UpdateGalleryButton.
    if (eng::Button* gallery = galleryButton.get()) gallery->SetInteractable(true);
    if (eng::GameObject* overlay = objGalleryPopup.get()) overlay->SetActive(true);
}

void PhotoSceneScript::BtnGallery() {
    GameLogger::LogButtonGame("Gallery");
    SoundController::Play(TypeSound::button);
    ShowPopupGallery();
}

void PhotoSceneScript::BtnAceptCapture() {
    GameLogger::LogButtonGame("AceptCapture");
    SoundController::Play(TypeSound::button);
    // Saving comes first so that the photo is handed to the store before the gallery shows. With
    // no pending capture this does nothing and the gallery still opens.
    SaveCapturePhotoAndGoToGallery();
    ShowPopupGallery();
}

} // namespace game
