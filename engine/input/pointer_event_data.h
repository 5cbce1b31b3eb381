#pragma once
// PointerEventData: what the EventSystem knows about the pointer's gesture, handed to every handler call.
// Handlers may read all of it and may change useDragThreshold (in OnInitializePotentialDrag).
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/input/raycaster.h"

namespace eng {

class GameObject;

enum class PointerButton : uint8_t { Left, Right, Middle };

struct PointerEventData {
    /// -1 for the mouse, else the Touch::id of the finger.
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    /// Pixels from the bottom-left of the screen.
    Vec2 position{};
    /// Movement since the previous frame.
    Vec2 delta{};
    /// Where the current press went down.
    Vec2 pressPosition{};

    /// The front-most hit of this frame (its plain pointers are valid in this frame only).
    RaycastResult pointerCurrentRaycast{};
    /// The object under the pointer (the hit itself, not the handler above it).
    Ref<GameObject> pointerEnter;
    /// The object that received the press (the handler of pointer down, or of click).
    Ref<GameObject> pointerPress;
    /// The object that was hit when the press went down.
    Ref<GameObject> rawPointerPress;
    /// The object that receives drag events for this press.
    Ref<GameObject> pointerDrag;
    /// The object of the previous press (for click counting).
    Ref<GameObject> lastPress;

    /// A drag began during this press.
    bool dragging = false;
    /// The release would be a click (cleared when a drag begins).
    bool eligibleForClick = false;
    /// Whether the drag waits for EventSystem::pixelDragThreshold (reset to true at each press).
    bool useDragThreshold = true;
    /// Presses of the same object less than 0.3 s apart count up: 1 single, 2 double click, ...
    int clickCount = 0;
    /// Unscaled time of the last press.
    float clickTime = 0;
};

} // namespace eng
