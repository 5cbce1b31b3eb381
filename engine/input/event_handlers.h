#pragma once
// Pointer event handlers: a component (normally a Behaviour) implements the ones it wants. The EventSystem
// calls them only while the component is active and enabled; every handling component of the chosen object is
// called, in component order.
//
//     class StickerDrag : public Behaviour, public IBeginDragHandler, public IDragHandler {
//         void OnBeginDrag(PointerEventData& e) override { ... }
//         void OnDrag(PointerEventData& e) override { transform()->Translate(Vec3(e.delta)); }
//     };
#include "engine/input/pointer_event_data.h"

namespace eng {

/// The pointer came over the object or one of its children.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

/// The pointer left the object and all its children (a finger lifting leaves too).
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

/// A press on the object, or on a child without a down handler of its own.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

/// The release of a press this object received (wherever the pointer is then).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

/// Press and release on the same object, without a drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

/// A press that may become a drag of this object (called at the press; may clear useDragThreshold).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

/// The pointer moved past the drag threshold while pressed on this object.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

/// Each frame the pointer moves during the drag (also the frame the drag begins).
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

/// The drag ended (the pointer was released or cancelled).
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

} // namespace eng
