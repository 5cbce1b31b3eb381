#pragma once
// EventSystem: sends pointer events to the objects under the pointer. Once a frame, after Input has read the
// frame's events, it asks every registered Raycaster (raycaster.h) what lies under the pointer, takes the
// front-most hit and calls the handler interfaces of event_handlers.h on it:
//
//   enter / exit   as the hovered object changes: every object of the hit's parent chain that the pointer
//                  came over gets OnPointerEnter, every one it left gets OnPointerExit. A finger hovers only
//                  while it is down; the mouse while it is inside the window.
//   down           the hit or its nearest ancestor with a down handler. That object (or, without one, the
//                  nearest with a click handler) becomes pointerPress.
//   up             pointerPress, at the release, wherever the pointer is then.
//   click          pointerPress, when the release is over an object whose nearest click handler is
//                  pointerPress and no drag began (a cancelled release never clicks).
//   drag           the nearest ancestor of the pressed hit with a drag handler becomes pointerDrag; once the
//                  pointer has moved more than pixelDragThreshold from the press position it gets
//                  OnBeginDrag, then OnDrag each frame the pointer moves, and OnEndDrag at the release. When
//                  the drag goes to another object than the press, the press object gets its OnPointerUp then.
//
// A scene load cancels the gesture under way. Only active and enabled components are called. An object destroyed or
// deactivated during a gesture drops out of it: it gets nothing more for that press (all targets are held as Ref).
//
//     Input::Install();
//     EventSystem::Install();                                  // the engine's instance, player loop order 10
//     if (EventSystem::IsPointerOverUI()) return;             // a world tap that the UI took
//
// It follows Input's single pointer (the mouse or the first finger); further fingers reach the game through
// Input::GetTouch only.
#include <memory>
#include <vector>

#include "engine/input/event_handlers.h"
#include "engine/input/pointer_event_data.h"
#include "engine/input/raycaster.h"

namespace eng {

class GameObject;
class Component;

class EventSystem {
public:
    /// Becomes `current` when there is none.
    EventSystem();
    /// Stops being `current`; sends nothing.
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// The EventSystem the player loop drives (nullptr before Install).
    static inline EventSystem* current = nullptr;

    /// Creates the engine's EventSystem when there is no current one, and adds Process to the player loop
    /// (EarlyUpdate, order 10, system name "eventsystem": after Input's order 0).
    static void Install();
    /// Removes the loop system and the engine's instance.
    static void Uninstall();

    /// One frame of event dispatch; the player loop calls it on `current`.
    void Process();

    /// The last raycast of the current EventSystem hit something of the UI (false when disabled).
    static bool IsPointerOverUI();

    bool enabled() const { return enabled_; }
    /// Ends the gesture under way as a cancel (as disabling does) and stays enabled. Every scene load does
    /// this, so a press begun in one scene never clicks anything in the next.
    void CancelGesture();
    /// Disabling ends the gesture under way as a cancel: up to the pressed object, end drag to the dragged
    /// one, exit to the hovered ones, no click.
    void SetEnabled(bool enabled);

    /// Pixels the pointer must move from the press position before a drag begins.
    float pixelDragThreshold = 10;

    /// The object that took the last press (or was set); nullptr when it is gone.
    GameObject* currentSelectedGameObject() const;
    void SetSelectedGameObject(GameObject* object);

    /// The pointer's gesture as the handlers see it.
    const PointerEventData& pointerEventData() const { return data_; }

    /// Every hit at a point, front-most first (the same sort as the events use). Valid during this frame.
    void RaycastAll(Vec2 screenPixels, std::vector<RaycastResult>& out) const;

private:
    template <class I> using Method = void (I::*)(PointerEventData&);

    void UpdateHover(GameObject* target);
    void Press(GameObject* hit);
    void Release(GameObject* hit, bool canceled);
    void Drag();
    void DropGoneTargets();
    void EndGesture();

    /// Calls `method` on every eligible handler component of `object`; false when there was none.
    template <class I> bool Execute(GameObject* object, Method<I> method);
    /// Execute on the nearest object from `object` up its parents that has a handler; returns that object.
    template <class I> GameObject* ExecuteHierarchy(GameObject* object, Method<I> method);

    bool enabled_ = true;
    bool overUI_ = false;
    PointerEventData data_{};
    std::vector<Ref<GameObject>> hovered_; // the hovered chain, the hit first
    Ref<GameObject> selected_;
    mutable std::vector<RaycastResult> results_;
    std::vector<GameObject*> chain_;
    // Handler lists per call depth: a handler may cause further events (disabling the EventSystem, say).
    std::vector<std::vector<Ref<Component>>> callLists_;
    size_t callDepth_ = 0;
};

} // namespace eng
