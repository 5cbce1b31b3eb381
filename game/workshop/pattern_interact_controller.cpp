/*
 * Lets the player move and stretch the pattern frame by pointer, and sizes the tiled previews.
 * Update turns pointer events into Press, Hold and Release: Press chooses the gesture, Hold
 * applies it from the values stored at its start, and Release ends it. Stretching works by putting
 * the frame's pivot on the handle that must stay still, so a size change moves just the other
 * side; RecenterPivot undoes this afterwards. currentInteractState and anchorRectTransform must
 * therefore be set before SetUpAnchor is called.
 */
#include "game/workshop/pattern_interact_controller.h"

#include <cmath>

#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "game/workshop/clothes_mask.h"

namespace game {
namespace {

/// Zoom limits are compared with this much slack, so ten steps of 0.1 reach 2 exactly as the player counts.
constexpr float kScaleSlack = 1e-4f;
/// A handle is grabbed by a press less than one world unit from it.
constexpr float kGrabDistanceSquared = 1;

// Turns counter-clockwise for positive degrees: (1, 0) by 90 becomes (0, 1). Stretch passes the
// negated rotation to bring a drag into the frame's own axes.
eng::Vec2 Turn(eng::Vec2 v, float degrees) {
    const float a = degrees * 3.1415927f / 180.0f, c = std::cos(a), s = std::sin(a);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

/// The sign of v, 0 counting as +1.
float SignOf(float v) {
    return v < 0 ? -1.0f : 1.0f;
}

} // namespace

// ---- the tile preview ----

void PatternImage::ZoomIn() {
    // Without the slack, a sum of steps that rounds to just under the limit would allow one step
    // more. The scale shows on the image once Fit is called.
    if (currentScale < maxScale - kScaleSlack) currentScale += scaleStep;
}

void PatternImage::ZoomOut() {
    if (currentScale > minScale + kScaleSlack) currentScale -= scaleStep;
}

void PatternImage::Fit() {
    eng::RectTransform* area = frame.get();
    eng::UIImage* image = selfImage.get();
    if (!area || !image || currentScale <= 0) return;
    // Size and scale cancel out, so the image still fills the frame: at scale 2 a 200 wide frame
    // gets a 100 wide image drawn twice as large. The guard above keeps a zero scale out of the
    // division.
    image->rectTransform()->SetSizeDelta(area->sizeDelta() / currentScale);
    image->transform()->SetLocalScale({currentScale, currentScale, 1});
}

// ---- the frame ----

eng::Vec2 PatternInteractController::size() const {
    return selfRectTransform ? selfRectTransform->sizeDelta() : eng::Vec2{};
}

eng::Vec2 PatternInteractController::position() const {
    return selfRectTransform ? selfRectTransform->anchoredPosition() : eng::Vec2{};
}

float PatternInteractController::rotation() const {
    return selfRectTransform ? selfRectTransform->localRotation() : 0;
}

void PatternInteractController::SetSiblingIndexForMaskType(ClothesMaskType layer) {
    auto it = siblingIndexForMaskTypeDict.find(layer);
    if (it != siblingIndexForMaskTypeDict.end() && selfRectTransform) selfRectTransform->SetSiblingIndex(it->second);
}

void PatternInteractController::ShowHandPreview(bool show) {
    if (PatternImage* hand = patternImage_Hand.get()) hand->gameObject()->SetActive(show);
}

void PatternInteractController::SetSprite(const std::shared_ptr<eng::Sprite>& sprite) {
    for (PatternImage* preview : {patternImage_Body.get(), patternImage_Hand.get()})
        if (preview && preview->selfImage) preview->selfImage->SetSprite(sprite);
}

// Places a handle from its anchor alone, as a fraction of the frame measured from the pivot. With
// a centred pivot, a 200 by 100 frame and an anchor of (1, 1), the local point is (100, 50). The
// result depends on the current pivot and size, so callers read it before changing the pivot.
eng::Vec2 PatternInteractController::HandleWorld(const Handle& handle) const {
    const eng::RectTransform* frame = selfRectTransform.get();
    const eng::RectTransform* h = handle.get();
    if (!frame || !h) return {};
    const eng::Vec2 local{(h->anchorMin().x - frame->pivot().x) * frame->sizeDelta().x,
                          (h->anchorMin().y - frame->pivot().y) * frame->sizeDelta().y};
    const eng::Vec3 world = frame->TransformPoint({local.x, local.y, 0});
    return {world.x, world.y};
}

// Returns false and leaves `world` untouched when there is no canvas above; callers then ignore
// the touch.
bool PatternInteractController::TouchWorld(eng::Vec2 pixels, eng::Vec2& world) const {
    const eng::Canvas* canvas = gameObject()->GetComponentInParent<eng::Canvas>();
    if (!canvas) return false;
    world = canvas->rootCanvas()->ScreenToWorld(pixels);
    return true;
}

// Converts to the space of the frame's parent, where drags can be added to the anchored position
// and the size.
eng::Vec2 PatternInteractController::CanvasPoint(eng::Vec2 world) const {
    const eng::Transform* parent = selfRectTransform ? selfRectTransform->parent() : nullptr;
    if (!parent) return world;
    const eng::Vec3 local = parent->InverseTransformPoint({world.x, world.y, 0});
    return {local.x, local.y};
}

// An unknown handle gives an empty one, which callers test before using it.
PatternInteractController::Handle PatternInteractController::OppositeOf(const Handle& fixed) const {
    for (const auto& [handle, data] : vertexDict)
        if (handle == fixed) return data.OppositeVertex;
    for (const auto& [handle, data] : middleEdgeDict)
        if (handle == fixed) return data.OppositeMiddleEdge;
    return {};
}

void PatternInteractController::Update() {
    if (!selfRectTransform || !selfRectTransform->gameObject()->activeInHierarchy()) return;
    if (!canInteract || !toolActive) return;
    // A press on the UI over the canvas (a button, the list) never starts a gesture.
    if (eng::Input::GetPointerDown() && !eng::EventSystem::IsPointerOverUI())
        Press(eng::Input::pointerPosition());
    else if (eng::Input::GetPointer() && currentInteractState != InteractState::NotInteract)
        Hold(eng::Input::pointerPosition());
    if (eng::Input::GetPointerUp()) Release();
}

// Corners are tried first, then edge middles, then the inside, so a touch near a corner stretches
// both axes even if it also lies within the frame.
void PatternInteractController::Press(eng::Vec2 pixels) {
    currentInteractState = InteractState::NotInteract;
    eng::RectTransform* frame = selfRectTransform.get();
    eng::Vec2 touch;
    if (!frame || !TouchWorld(pixels, touch)) return;
    for (const auto& [handle, data] : vertexDict)
        if ((HandleWorld(data.OppositeVertex) - touch).SqrLength() < kGrabDistanceSquared) {
            currentInteractState = InteractState::ScaleTwoDimension;
            anchorRectTransform = handle;
            SetUpAnchor(CanvasPoint(touch));
            return;
        }
    for (const auto& [handle, data] : middleEdgeDict)
        if ((HandleWorld(data.OppositeMiddleEdge) - touch).SqrLength() < kGrabDistanceSquared) {
            currentInteractState = InteractState::ScaleOneDimension;
            anchorRectTransform = handle;
            SetUpAnchor(CanvasPoint(touch));
            return;
        }
    // Inside: measured in the frame's own (turned) rectangle, whose origin is its pivot.
    const eng::Vec3 local = frame->InverseTransformPoint({touch.x, touch.y, 0});
    // The centre is offset by the pivot: with a pivot of (0, 0) and a size of 200 by 100 it lies
    // at (100, 50), and with a centred pivot at (0, 0).
    const eng::Vec2 s = size(), centre{(0.5f - frame->pivot().x) * s.x, (0.5f - frame->pivot().y) * s.y};
    if (std::abs(local.x - centre.x) <= s.x / 2 && std::abs(local.y - centre.y) <= s.y / 2) {
        currentInteractState = InteractState::Move;
        firstTouchPos = CanvasPoint(touch);
        firstAnchorPos = position();
    }
}

void PatternInteractController::Hold(eng::Vec2 pixels) {
    eng::Vec2 world;
    if (!selfRectTransform || !TouchWorld(pixels, world)) return;
    const eng::Vec2 touch = CanvasPoint(world);
    switch (currentInteractState) {
    case InteractState::Move:
        // Adds the whole drag since the press to the starting position, so the frame does not jump
        // to the finger and no error builds up between updates.
        selfRectTransform->SetAnchoredPosition(firstAnchorPos + (touch - firstTouchPos));
        break;
    case InteractState::ScaleOneDimension:
    case InteractState::ScaleTwoDimension:
        Stretch(touch);
        break;
    case InteractState::NotInteract:
        break;
    }
}

void PatternInteractController::Release() {
    if (currentInteractState == InteractState::ScaleOneDimension ||
        currentInteractState == InteractState::ScaleTwoDimension)
        RecenterPivot();
    currentInteractState = InteractState::NotInteract;
}

void PatternInteractController::SetUpAnchor(eng::Vec2 touchCanvas) {
    eng::RectTransform* frame = selfRectTransform.get();
    eng::RectTransform* fixed = anchorRectTransform.get();
    const Handle opposite = OppositeOf(anchorRectTransform);
    if (!frame || !fixed || !opposite) return;
    // Taken before the pivot changes, because HandleWorld measures from the pivot. Setting the
    // position to this point afterwards keeps the frame where it was on screen.
    const eng::Vec2 fixedWorld = HandleWorld(anchorRectTransform);
    frame->SetPivot(fixed->anchorMin());
    frame->SetPosition({fixedWorld.x, fixedWorld.y, frame->position().z});
    firstTouchPos = touchCanvas;
    cacheRectSize = frame->sizeDelta();
    // Points from the fixed handle to the dragged one. From a fixed (1, 0) to (0, 1) it is (-1,
    // 1), so the signs are -1 and +1: dragging left widens the frame and dragging up makes it
    // taller.
    const eng::Vec2 along = opposite->anchorMin() - fixed->anchorMin();
    firstDiagonalVector = {along.x * cacheRectSize.x, along.y * cacheRectSize.y};
    scaleSignVector = {SignOf(firstDiagonalVector.x), SignOf(firstDiagonalVector.y)};
    if (currentInteractState == InteractState::ScaleTwoDimension) {
        scaleMultiVector = scaleSignVector;
        return;
    }
    bool horizontal = false;
    for (const auto& [handle, data] : middleEdgeDict)
        if (handle == anchorRectTransform) horizontal = data.IsHorizontal;
    // An edge handle changes one axis; the zero discards the drag along the other.
    scaleMultiVector = horizontal ? eng::Vec2{scaleSignVector.x, 0} : eng::Vec2{0, scaleSignVector.y};
}

void PatternInteractController::RecenterPivot() {
    eng::RectTransform* frame = selfRectTransform.get();
    const Handle opposite = OppositeOf(anchorRectTransform);
    if (!frame || !anchorRectTransform || !opposite) return;
    // The midpoint is computed while the pivot still sits on the fixed handle; moving the pivot
    // first would shift both readings.
    const eng::Vec2 middle = (HandleWorld(anchorRectTransform) + HandleWorld(opposite)) * 0.5f;
    frame->SetPivot({0.5f, 0.5f});
    frame->SetPosition({middle.x, middle.y, frame->position().z});
}

void PatternInteractController::Stretch(eng::Vec2 touchCanvas) {
    eng::RectTransform* frame = selfRectTransform.get();
    if (!frame) return;
    const eng::Vec2 d = Turn(touchCanvas - firstTouchPos, -rotation());
    // Grows from the size cached at the start of the stretch. With the lower left corner fixed and
    // a size of 200 by 100, a drag of (-250, 10) gives (-50, 110), a negative width that means the
    // fixed corner was crossed.
    const eng::Vec2 grown = cacheRectSize + eng::Vec2{d.x * scaleMultiVector.x, d.y * scaleMultiVector.y};
    frame->SetSizeDelta(grown);
    if (grown.x >= 0 && grown.y >= 0) return;
    // Dragged across the fixed handle: the frame is inside out. It keeps its place with a positive size, and
    // the handle now lying where the fixed one was becomes the fixed one.
    RecenterPivot();
    // The negative size had to be applied first so that RecenterPivot could find the true middle.
    // In that example the frame ends up 50 by 110, lying left of the old fixed corner.
    frame->SetSizeDelta({std::abs(grown.x), std::abs(grown.y)});
    Handle swapped;
    if (currentInteractState == InteractState::ScaleTwoDimension) {
        for (const auto& [handle, data] : vertexDict)
            if (handle == anchorRectTransform)
                swapped = grown.x < 0 ? data.SwapHorizontalVertex : data.SwapVerticalVertex;
    } else {
        // For an edge, the handle that was being dragged now lies where the fixed one was, so the
        // two trade roles.
        swapped = OppositeOf(anchorRectTransform);
    }
    if (!swapped) return;
    anchorRectTransform = swapped;
    // Restarts the stretch from the current touch and the new positive size, so the next hold
    // measures from here and not from the original press.
    SetUpAnchor(touchCanvas);
}

} // namespace game
