#pragma once
// Behaviour: a script component with the engine's lifecycle. The engine calls, in this order:
//   Awake      once, when its object is first active in the hierarchy (for a loaded scene: all Awake calls of
//              the scene before any Start)
//   OnEnable   each time it becomes active and enabled
//   Start      once, before its first Update
//   Update / LateUpdate   every frame while active and enabled
//   OnDisable  each time it stops being active and enabled (also before it is destroyed)
//   OnDestroy  once, when it or its object is destroyed (only if Awake ran)
// Routines started by a behaviour stop when it is destroyed or its object is deactivated.
#include <functional>

#include "engine/base/routine.h"
#include "engine/scene/component.h"

namespace eng {

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabledState_; }

    /// Runs a routine owned by this behaviour (at once, up to its first wait).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    /// Calls fn after `seconds` (scaled time unless realtime); cancel with CancelInvoke.
    RoutineHandle Invoke(float seconds, std::function<void()> fn, bool realtime = false);
    void CancelInvoke(RoutineHandle& handle) { StopRoutine(handle); }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { updateUnused_ = true; }
    virtual void LateUpdate() { lateUpdateUnused_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Lifecycle;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;
    bool destroyed_ = false;
    bool queuedForStart_ = false;
    // A behaviour that does not override Update (or LateUpdate) leaves the per-frame list after one call.
    bool updateUnused_ = false;
    bool lateUpdateUnused_ = false;
    int updateSlot_ = -1;
    int lateUpdateSlot_ = -1;
};

} // namespace eng
