/*
 * Hands a script's enable changes to Lifecycle and its routines to the shared RoutineRunner, with
 * the behaviour as owner so StopAll can find them; after teardown sets destroyed_, StartRoutine
 * and Invoke return an empty handle and start nothing.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/lifecycle.h"

namespace eng {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Lifecycle::Refresh(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (destroyed_) return {};
    return RoutineRunner::Main().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle& handle) {
    RoutineRunner::Main().Stop(handle);
    handle = {};
}

void Behaviour::StopAllRoutines() { RoutineRunner::Main().StopAll(this); }

RoutineHandle Behaviour::Invoke(float seconds, std::function<void()> fn, bool realtime) {
    if (destroyed_) return {};
    return RoutineRunner::Main().After(this, seconds, std::move(fn), realtime);
}

} // namespace eng
