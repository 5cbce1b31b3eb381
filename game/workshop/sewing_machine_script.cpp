/*
 * Slides the cloth under the needle while the pointer pulls, and turns the progress into lit dots
 * and events. Update filters the pointer and routes it to Press, Hold and Release; Hold lets
 * SewingSeam judge the pull and calls MoveCloth, which shifts the cloth, passes the needle's place
 * on it to seam_ and acts on the step returned. Start must run before any of this, since it builds
 * seam_ from the corner and dot lists. The confirm popup shuts input off through canTouch.
 */
#include "game/workshop/sewing_machine_script.h"

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "game/core/game_manager.h"
#include "game/core/sound_controller.h"
#include "game/ui/popups/message_popup_panel.h"

namespace game {
namespace {

/// The base is placed third among its siblings: behind it the table and the machine's bed.
constexpr int kSiblingIndex = 2;

MessagePopupPanel* ConfirmPopup() {
    return GameManager::instance ? dynamic_cast<MessagePopupPanel*>(GameManager::instance->confirmPopup) : nullptr;
}

eng::UIImage* StitchOf(eng::UIImage* dot) {
    if (!dot || dot->transform()->childCount() == 0) return nullptr;
    return dot->transform()->GetChild(0)->gameObject()->GetComponent<eng::UIImage>();
}

} // namespace

eng::Vec2 SewingMachineScript::NeedleOnCanvas() const {
    const eng::RectTransform* needle = sewingPoint.get();
    if (!needle) return {};
    const eng::Canvas* canvas = needle->gameObject()->GetComponentInParent<eng::Canvas>();
    if (!canvas) return needle->anchoredPosition();
    // The needle can sit under a scaled holder, where its own anchoredPosition may be just (0, 0).
    // Going through its world position gives units that can be compared with the cloth's position.
    return canvas->rootCanvas()->WorldToCanvas(needle->position().xy());
}

eng::Vec2 SewingMachineScript::ClothPositionFor(int i) const {
    if (i < 0 || i >= int(sewingStepList.size()) || !sewingStepList[size_t(i)]) return {};
    // A corner shows at the cloth's position plus its own, so the cloth goes to the difference:
    // needle (225, 0) and corner (-300, 200) give (525, -200).
    return NeedleOnCanvas() - sewingStepList[size_t(i)]->anchoredPosition();
}

void SewingMachineScript::Start() {
    const float w = float(eng::Input::screenWidth()), h = float(eng::Input::screenHeight());
    pixelPerUnit = SewingSeam::PixelPerUnit(w, h);
    transform()->SetSiblingIndex(kSiblingIndex);
    std::vector<eng::Vec2> corners, dots;
    for (const auto& corner : sewingStepList)
        corners.push_back(corner ? corner->anchoredPosition() : eng::Vec2{});
    // A missing dot becomes a zero point instead of being skipped, so indices in seam_ still match
    // the lists.
    for (const auto& dot : sewingGuidePointList)
        dots.push_back(dot ? dot->rectTransform()->anchoredPosition() : eng::Vec2{});
    seam_ = SewingSeam(corners, dots);
    currentDirectionVector = seam_.direction();
    PlaceClothForCorner(0);
    if (MessagePopupPanel* popup = ConfirmPopup()) {
        popupShowToken_ = popup->OnShowConfirmPopup.Subscribe(this, [this] {
            // Cancels a pending wait, so a popup shown again within the delay is not undone by the
            // earlier hide.
            StopRoutine(touchBack_);
            canTouch = false;
        });
        popupHideToken_ =
            popup->OnHideConfirmPopup.Subscribe(this, [this] { touchBack_ = StartRoutine(TouchBackLater()); });
    }
}

void SewingMachineScript::OnDestroy() {
    if (MessagePopupPanel* popup = ConfirmPopup()) {
        popup->OnShowConfirmPopup.Unsubscribe(popupShowToken_);
        popup->OnHideConfirmPopup.Unsubscribe(popupHideToken_);
    }
}

eng::Routine SewingMachineScript::TouchBackLater() {
    co_await eng::Seconds(kTouchBackDelay);
    canTouch = true;
}

void SewingMachineScript::PlaceClothForCorner(int i) {
    if (auto* rect = gameObject()->rectTransform()) rect->SetAnchoredPosition(ClothPositionFor(i));
    // With the corner under the needle, the needle's place on the cloth is the corner's own
    // position. Unless the list is empty, i must be a valid index.
    sewingPointOffset = sewingStepList.empty() || !sewingStepList[size_t(i)]
                            ? eng::Vec2{}
                            : sewingStepList[size_t(i)]->anchoredPosition();
}

void SewingMachineScript::SetThreadColor(eng::Color color) {
    guidePointFinishColor = color;
    // litDots_ starts at -1, so before the first dot is lit this recolours nothing and only the
    // stored colour changes.
    for (int i = 0; i <= litDots_ && i < int(sewingGuidePointList.size()); ++i)
        if (eng::UIImage* stitch = StitchOf(sewingGuidePointList[size_t(i)].get())) stitch->SetColor(color);
}

void SewingMachineScript::LightDotsUpTo(int index) {
    // Index is inclusive and litDots_ only grows, so a frame that passes several dots lights them
    // all: from 2 to 5 it lights 3, 4 and 5. A missing dot still counts.
    for (; litDots_ < index && litDots_ + 1 < int(sewingGuidePointList.size());) {
        eng::UIImage* dot = sewingGuidePointList[size_t(++litDots_)].get();
        if (!dot) continue;
        dot->SetColor(kDotLit);
        if (eng::UIImage* stitch = StitchOf(dot)) stitch->SetColor(guidePointFinishColor);
    }
}

void SewingMachineScript::MoveCloth(float deltaTime) {
    if (seam_.done()) return;
    eng::RectTransform* rect = gameObject()->rectTransform();
    if (!rect) return;
    // The cloth moves against the stretch so that the needle advances along it: direction (1, 0)
    // at speed 160 for 0.05 s shifts the cloth 8 units left. The offset below must be taken after
    // this move.
    rect->SetAnchoredPosition(rect->anchoredPosition() - currentDirectionVector * (dragSpeed * deltaTime));
    sewingPointOffset = NeedleOnCanvas() - rect->anchoredPosition();
    const SewingSeam::Step step = seam_.Advance(sewingPointOffset);
    LightDotsUpTo(seam_.guidePointIndex());
    if (!step.cornerReached) return;
    // Snapping drops any overshoot from the frame's step. It comes before the events, so listeners
    // find the cloth and direction already set for the new corner.
    PlaceClothForCorner(seam_.currentStepIndex());
    currentDirectionVector = seam_.direction();
    if (step.done)
        OnSeamDone.Invoke();
    else
        OnReachCorner.Invoke(seam_.currentStepIndex());
}

void SewingMachineScript::SetMachineRunning(bool running) {
    eng::SkeletonGraphic* m = machine.get();
    if (!m || !m->valid()) return;
    if (running) {
        // Release only freezes the track, so a loop already there resumes where it stopped;
        // setting it again would restart it.
        eng::TrackEntry* current = m->state()->GetCurrent(0);
        if (!current || current->animation()->name != kLoopAnimation)
            current = m->state()->SetAnimation(0, kLoopAnimation, true);
        if (current) current->timeScale = 1;
    } else if (eng::TrackEntry* current = m->state()->GetCurrent(0)) {
        current->timeScale = 0;
    }
}

void SewingMachineScript::Press(eng::Vec2 pointer) {
    const float w = float(eng::Input::screenWidth()), h = float(eng::Input::screenHeight());
    // A blocked press leaves isTouching false, so sliding out of the area later does not start a
    // drag.
    if (blocked.Contains(pointer, w, h)) return;
    lastTouchPos = pointer;
    isTouching = true;
    SetMachineRunning(true);
}

void SewingMachineScript::Hold(eng::Vec2 pointer) {
    if (seam_.done()) return; // the scene reports the finished step once (OnSeamDone)
    SoundController::Play(TypeSound::sewing_machine);
    // The pointer's travel only decides whether the cloth moves; how far comes from dragSpeed and
    // the frame time.
    if (SewingSeam::PullMoves(currentDirectionVector, pointer - lastTouchPos)) MoveCloth(eng::Time::deltaTime);
    lastTouchPos = pointer;
}

void SewingMachineScript::Release() {
    isTouching = false;
    SetMachineRunning(false);
}

void SewingMachineScript::Update() {
    // Handled before the checks below, so lifting the finger over UI or while touch is off still
    // stops the machine.
    if (eng::Input::GetPointerUp() && isTouching) Release();
    if (GameManager::IsPointerOverUI() || !canTouch) return;
    const float h = float(eng::Input::screenHeight());
    const eng::GameObject* table = itemTable.get();
    const float floor = table && table->activeInHierarchy() ? h / 4 : limit;
    const eng::Vec2 pointer = eng::Input::pointerPosition();
    // Dipping below the floor pauses a drag without ending it: isTouching and lastTouchPos stay,
    // so the next Hold measures from the last held point.
    if (pointer.y <= floor) return;
    if (eng::Input::GetPointerDown())
        Press(pointer);
    else if (eng::Input::GetPointer() && isTouching)
        Hold(pointer);
}

} // namespace game
