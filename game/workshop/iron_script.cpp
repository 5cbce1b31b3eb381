/*
 * Turns a finger held on the garment into ironing: the creases and steam fade, the bar fills and
 * puffs rise. Update sorts the pointer's state into Press, Hold and Release, and Hold does the
 * work once a frame. IronProgress holds the numbers, and the pictures are set from it after each
 * step. When the creases are gone OnFinish fires once, which the scene script listens for. Nothing
 * reacts until ironInHand is set and the iron is the picked tool, nor while the confirm popup is
 * open.
 */
#include "game/workshop/iron_script.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_data_state.h"
#include "game/core/game_manager.h"
#include "game/core/quill_button_flow_controller.h"
#include "game/core/sound_controller.h"
#include "game/ui/popups/message_popup_panel.h"
#include "game/ui/scene_widgets.h"

namespace game {
namespace {

constexpr eng::Vec2 kPuffSize{120, 120};

// Null without a game manager, or when its confirm popup is of another type; ironing then simply
// runs without the popup's pause.
MessagePopupPanel* ConfirmPopup() {
    return GameManager::instance ? dynamic_cast<MessagePopupPanel*>(GameManager::instance->confirmPopup) : nullptr;
}

/// A scene opened by itself has no game state: the iron in hand is then enough.
bool IronIsTheTool() {
    return !GameDataState::instance || GameDataState::instance->CurrentPickedTool == ToolEnum::Tool_IronMachine;
}

} // namespace

// Returns true only for the step that takes alpha below zero, so the caller can treat it as the
// moment of finishing. With alpha 0.01, a speed of 0.2 and a frame of 0.1 seconds, alpha reaches
// -0.01, is set back to 0, and the result is true.
bool IronProgress::Iron(float deltaTime) {
    if (done()) return false;
    alpha -= ironSpeed * deltaTime;
    progress += progressBarSpeed() * deltaTime;
    if (alpha >= 0) return false;
    alpha = 0;
    // Set outright, so the bar ends exactly full whatever the last frame's length or the rounding
    // along the way.
    progress = 1;
    return true;
}

// The point and centre must be in the same units, with the centre in the middle of the area. For
// centre (-120, -20) and size 600x700, x must lie between -420 and 180; a point right on the edge
// counts as outside.
bool IronProgress::Inside(eng::Vec2 point, eng::Vec2 center, eng::Vec2 size) {
    return std::fabs(point.x - center.x) < size.x / 2 && std::fabs(point.y - center.y) < size.y / 2;
}

void IronUIScript::SetPosition(eng::Vec2 position) {
    if (eng::RectTransform* rect = gameObject()->rectTransform()) rect->SetAnchoredPosition(position);
}

void IronScript::Start() {
    // Built here rather than earlier so that an ironSpeed set before Start is the one used.
    progress_ = IronProgress{ironSpeed, IronProgress::kStartAlpha, 0};
    ShowCreases();
    if (eng::Slider* bar = progressBar.get()) bar->SetValueWithoutNotify(0);
    smoke_.SetParent(smokeLayer.get());
    // The factory only makes the picture; Puff sets position, scale and colour on each use, since
    // a puff handed back through Despawn may come round again.
    smoke_.SetFactory([this](eng::Transform* parent) {
        ++puffsMade_;
        eng::UIImage* puff = widgets::AddImage(parent, "Smoke", smokePicture, {}, kPuffSize);
        puff->SetRaycastTarget(false);
        return puff->gameObject();
    });
    if (MessagePopupPanel* popup = ConfirmPopup()) {
        popupShowToken_ = popup->OnShowConfirmPopup.Subscribe(this, [this] { canTouch = false; });
        popupHideToken_ = popup->OnHideConfirmPopup.Subscribe(this, [this] { canTouch = true; });
    }
}

void IronScript::OnDestroy() {
    // Looked up again rather than remembered, so a manager that has already gone is skipped.
    if (MessagePopupPanel* popup = ConfirmPopup()) {
        popup->OnShowConfirmPopup.Unsubscribe(popupShowToken_);
        popup->OnHideConfirmPopup.Unsubscribe(popupHideToken_);
    }
}

eng::Vec2 IronScript::ToCanvas(eng::Vec2 pixel) const {
    const eng::Canvas* canvas = gameObject()->GetComponentInParent<eng::Canvas>();
    // After the spray the garment carries a canvas of its own, so the nearest canvas may be that
    // one. Going through rootCanvas() keeps the result in the units of the whole canvas, as Hold
    // needs for the garment test and the iron's position.
    return canvas ? canvas->rootCanvas()->ScreenToCanvas(pixel) : pixel;
}

void IronScript::ShowCreases() {
    if (eng::UIImage* creases = creasedImage.get()) creases->SetColor({1, 1, 1, progress_.alpha});
}

void IronScript::Puff(eng::Vec2 canvasPoint) {
    eng::GameObject* puff = smoke_.Spawn({0, 0, 0});
    if (!puff) return;
    eng::RectTransform* rect = puff->rectTransform();
    rect->SetAnchoredPosition(canvasPoint);
    // A finished puff is left at scale 1.2 and alpha 0, so both are reset or a reused one would
    // not be seen.
    puff->transform()->SetLocalScale({0.5f, 0.5f, 1});
    auto* image = puff->GetComponent<eng::UIImage>();
    image->SetColor({1, 1, 1, 0.8f});
    // All three tweens below have the puff as their target, so this one call clears whatever an
    // earlier use left running.
    eng::Tweens::Kill(puff);
    eng::Tweens::AnchorPosY(rect, canvasPoint.y + kPuffRise, kPuffSeconds).SetTarget(puff);
    eng::Tweens::Scale(puff->transform(), 1.2f, kPuffSeconds).SetTarget(puff);
    eng::Tweens::FloatTo(
        puff, [image] { return image->color().a; },
        [image](float a) {
            image->SetColor({1, 1, 1, a});
        },
        0, kPuffSeconds)
        .OnComplete([this, puff] { smoke_.Despawn(puff); });
}

void IronScript::Press(eng::Vec2 pointer) {
    // Tested in screen pixels, before any conversion. Returning here leaves isTouching unset, so a
    // press on a button does not start ironing.
    if (blocked.Contains(pointer, float(eng::Input::screenWidth()), float(eng::Input::screenHeight()))) return;
    isTouching = true;
    if (eng::RectTransform* button = ironButton.get()) {
        // Later presses find the button already away; without this test they would overwrite the
        // remembered place with kButtonAway.
        if (button->anchoredPosition() != kButtonAway) cacheRectTransPos = button->anchoredPosition();
        button->SetAnchoredPosition(kButtonAway);
    }
}

void IronScript::Hold(eng::Vec2 pointer) {
    IronUIScript* iron = ironMachine.get();
    // On the frame that finishes the job the iron still follows the finger; from the next one this
    // branch sends it off the garment.
    if (progress_.done()) {
        if (iron) iron->SetPosition(IronUIScript::kAwayLeft);
        return;
    }
    const eng::Vec2 finger = ToCanvas(pointer);
    const eng::RectTransform* mask = maskRectTrans.get();
    // Outside the garment the iron still follows the finger, but nothing fades and no puff rises.
    if (mask && IronProgress::Inside(finger, mask->anchoredPosition(), mask->size())) {
        SoundController::Play(TypeSound::iron);
        if (progress_.Iron(eng::Time::deltaTime) && !finished_) {
            finished_ = true;
            if (QuillButtonFlowController* hub = QuillButtonFlowController::instance)
                hub->SetTutorialStepDone(ToolEnum::Tool_IronMachine);
            if (SoundController::instance) SoundController::instance->PlayCongratSoundEffect();
            OnFinish.Invoke();
        }
        if (eng::Slider* bar = progressBar.get()) bar->SetValueWithoutNotify(progress_.progress);
        ShowCreases();
        for (const auto& image : steam)
            if (image) image->SetColor(image->color().WithAlpha(progress_.alpha));
        Puff(finger);
    }
    if (iron) iron->SetPosition(finger);
}

void IronScript::Release() {
    isTouching = false;
    // While creases remain, lifting the finger leaves the iron lying where it is and its button
    // away, ready for the next stroke.
    if (progress_.alpha > 0.001f) return;
    if (IronUIScript* iron = ironMachine.get()) iron->SetPosition(IronUIScript::kAwayLeft);
    if (eng::RectTransform* button = ironButton.get()) button->SetAnchoredPosition(cacheRectTransPos);
}

void IronScript::Update() {
    if (!canTouch || !ironInHand || !IronIsTheTool()) return;
    const eng::Vec2 pointer = eng::Input::pointerPosition();
    if (eng::Input::GetPointerDown()) {
        Press(pointer);
        // Irons in the very frame of the press, so the iron appears under the finger without a
        // frame's delay.
        if (isTouching) Hold(pointer);
    } else if (eng::Input::GetPointer() && isTouching) {
        Hold(pointer);
    } else if (eng::Input::GetPointerUp() && isTouching) {
        Release();
    }
}

} // namespace game
