/*
 * Turns the raw pointer into a single tracked touch, polled once per frame. Update picks one of
 * three steps, begin, move or end, from the pointer state and isTouching, the flag that BeginTouch
 * raises only when the press is outside the blocking areas. The steps share currentTouchPos, which
 * moves are measured against, and touchPosList, which is emptied at the start of a valid touch and
 * then fed by the moves. Blocking is tested once per press, so a drag that began outside may cross
 * a tool bar freely.
 */
#include "game/ui/touch_controller.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "game/core/game_data_state.h"

namespace game {

namespace {

constexpr float kViewHeight = 10.0f; // world units from the bottom of the screen to the top

bool TrailTool(ToolEnum tool) {
    return tool == ToolEnum::Tool_Chalk || tool == ToolEnum::Tool_Scissors;
}

} // namespace

// One factor, kViewHeight / height, serves both axes, so the visible width follows the aspect
// ratio. On a 1920 x 1080 screen the pixel (1440, 810) gives x = 1.778 * (0.25 * 10) = 4.44 and y
// = 7.5 - 5 = 2.5. A screen without area yields the origin instead of a division by zero.
eng::Vec2 TouchController::ScreenToWorld(eng::Vec2 pointerPixels, float width, float height) {
    if (width <= 0 || height <= 0) return {};
    return {width / height * ((pointerPixels.x / width - 0.5f) * kViewHeight),
            pointerPixels.y * kViewHeight / height - kViewHeight * 0.5f};
}

void TouchController::Awake() {
    if (!instance) instance = this;
    // Read once here; the conversions and the blocking tests keep using these numbers afterwards.
    screenWidth = float(eng::Input::screenWidth());
    screenHeight = float(eng::Input::screenHeight());
}

void TouchController::OnDestroy() {
    // A second controller never took the slot, so its destruction must not clear the first one's.
    if (instance == this) instance = nullptr;
}

void TouchController::Update() {
    // isTouching keeps its value during the pause. A touch still held afterwards carries on, and
    // its first delta spans all the movement made meanwhile.
    if (IsBlockedByOtherTouch) return;
    const eng::Vec2 pointer = eng::Input::pointerPosition();
    if (eng::Input::GetPointerDown()) {
        BeginTouch(pointer);
    } else if (isTouching && eng::Input::GetPointer()) {
        MoveTouch(pointer);
    } else if (isTouching) {
        // Released this frame, or released while the touch handling was paused: the touch is over.
        EndTouch();
    }
}

void TouchController::BeginTouch(eng::Vec2 pointerPixels) {
    const eng::Vec2 world = ScreenToWorld(pointerPixels, screenWidth, screenHeight);
    intialTouchPos = world;
    // The position is updated before the blocking test, so it follows a blocked press too;
    // isTouching is what tells whether a touch counts.
    SetPosition(world);
    deltaVector = {};
    isTouching = false;
    if (IsBlocked(pointerPixels)) return;
    isTouching = true;
    // Subscribers already see the new position and isTouching, but touchPosList holds the previous
    // touch's points until the clear below.
    StartTouching.Invoke();
    touchPosList.clear();
    touchPosList.push_back(eng::Vec3(world, 0));
    if (auto* hand = onHairHand.get()) hand->SetActive(false);
}

void TouchController::MoveTouch(eng::Vec2 pointerPixels) {
    const eng::Vec2 world = ScreenToWorld(pointerPixels, screenWidth, screenHeight);
    // The old position must be saved and subtracted before SetPosition overwrites it.
    intialTouchPos = currentTouchPos;
    deltaVector = world - currentTouchPos;
    SetPosition(world);
    AddTrailPoint();
}

void TouchController::EndTouch() {
    // Cleared before the event, so subscribers to StopTouching see the touch as over.
    isTouching = false;
    StopTouching.Invoke();
    if (GameDataState::currentScene == SceneType::DRAW_N_CUT_SCENE)
        if (auto* line = drawLineRenderer.get()) line->SetPositionCount(0);
}

void TouchController::AddTrailPoint() {
    if (!GameDataState::instance || !TrailTool(GameDataState::instance->CurrentPickedTool)) return;
    // With 10 points stored, 10 > 9 drops the oldest and the push brings the count back to 10. A
    // point is added each frame even when the pointer rests, so after ten still frames the trail
    // has shrunk to one spot.
    if (int(touchPosList.size()) > kMaxTrailPoints - 1) touchPosList.erase(touchPosList.begin());
    touchPosList.push_back(eng::Vec3(currentTouchPos, 0));
    if (auto* line = drawLineRenderer.get()) line->SetPositions(touchPosList);
}

void TouchController::SetPosition(eng::Vec2 world) {
    currentTouchPos = world;
    currentPosX = world.x;
    currentPosY = world.y;
}

bool TouchController::IsBlocked(eng::Vec2 pointerPixels) const {
    // The boxes are compared in world units and the rectangles in pixels, hence the two forms of
    // the same point.
    return InsideBlockBox(ScreenToWorld(pointerPixels, screenWidth, screenHeight)) || InsideBlockRect(pointerPixels);
}

bool TouchController::InsideBlockBox(eng::Vec2 world) const {
    for (const auto& ref : listBlockBoxCollider) {
        const eng::BoxCollider2D* box = ref.get();
        if (!box) continue;
        const eng::Transform* t = box->transform();
        const eng::Vec2 centre = t->TransformPoint(eng::Vec3(box->offset, 0)).xy();
        const eng::Vec3 scale = t->lossyScale();
        // The absolute scale keeps a mirrored object (negative scale) blocking. A width of 2 at
        // scale -1.5 reaches 1.5 units to each side, edge included.
        if (std::fabs(world.x - centre.x) <= box->size.x * 0.5f * std::fabs(scale.x) &&
            std::fabs(world.y - centre.y) <= box->size.y * 0.5f * std::fabs(scale.y))
            return true;
    }
    return false;
}

bool TouchController::InsideBlockRect(eng::Vec2 pointerPixels) const {
    for (const auto& ref : listBlockTransform) {
        const eng::RectTransform* rect = ref.get();
        if (!rect || !rect->gameObject()->activeInHierarchy()) continue;
        // The rectangle on the screen, in pixels: through its canvas when it has one (a camera canvas maps
        // its world at H / 10 pixels per unit, an overlay canvas is in pixels already), else through the view.
        const eng::Canvas* canvas = rect->gameObject()->GetComponentInParent<eng::Canvas>();
        // A nested canvas is measured through the mapping of its outermost one.
        if (canvas) canvas = canvas->rootCanvas();
        // The inverted infinite bounds let the first corner set both ends. The result is the
        // upright box around the four corners, so a rotated rectangle blocks its whole bounding
        // box.
        eng::Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
        for (const eng::Vec3& corner : rect->GetWorldCorners()) {
            eng::Vec2 p = canvas ? canvas->WorldToScreen(corner.xy())
                                 : eng::Vec2{screenWidth * 0.5f + corner.x * screenHeight / kViewHeight,
                                             screenHeight * 0.5f + corner.y * screenHeight / kViewHeight};
            lo = {std::fmin(lo.x, p.x), std::fmin(lo.y, p.y)};
            hi = {std::fmax(hi.x, p.x), std::fmax(hi.y, p.y)};
        }
        if (pointerPixels.x >= lo.x && pointerPixels.x <= hi.x && pointerPixels.y >= lo.y && pointerPixels.y <= hi.y)
            return true;
    }
    return false;
}

} // namespace game
