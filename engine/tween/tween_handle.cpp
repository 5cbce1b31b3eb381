/*
 * Turns calls on a handle into changes of the tween it names. A lookup by slot and generation
 * comes first, so a stale or default handle finds nothing and the call has no effect. Options are
 * written straight into the Tween record, or into its TweenExtras for callbacks, curves and string
 * ids, while From, restart, completion and killing go to TweenManager, which may run user code on
 * the way.
 */
#include "engine/tween/tween_handle.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/tween/tween_manager.h"

namespace eng {
namespace {
// Keeps the bit in callbacks equal to whether the stored function is non-empty. The manager tests
// only the bit before it calls OnStart, OnUpdate, OnComplete or OnKill, so a bit left set over an
// empty function would throw std::bad_function_call.
void SetCallback(TweenExtras* x, Tween* t, std::function<void()> TweenExtras::*field, uint8_t bit,
                 std::function<void()>&& f) {
    // Both pointers come from the same handle, so a null x means that t is null too.
    if (!x) return;
    if (f)
        t->callbacks |= bit;
    else
        t->callbacks &= uint8_t(~bit);
    x->*field = std::move(f);
}
} // namespace

Tween* TweenHandle::Get() const {
    return TweenManager::Find(*this);
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    // Negative and NaN delays fail the comparison and become 0.
    if (Tween* t = Get(); t && !t->captured) t->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (Tween* t = Get()) {
        if (ease == Ease::Custom && !TweenManager::FindExtras(*this)->customEase) {
            Log::Warning("Tween: Ease::Custom needs a curve function; keeping %s", Easing::Name(t->ease));
            return *this;
        }
        t->ease = ease;
    }
    return *this;
}

TweenHandle TweenHandle::SetEase(EaseFunction curve) const {
    Tween* t = Get();
    if (!t) return *this;
    if (!curve) {
        Log::Warning("Tween: empty ease function ignored");
        return *this;
    }
    TweenManager::FindExtras(*this)->customEase = std::move(curve);
    t->ease = Ease::Custom;
    return *this;
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
    if (Tween* t = Get()) {
        // A negative count becomes -1 and 0 becomes 1, so -5 plays endlessly, 0 plays once and 3
        // plays three cycles. FinalValue relies on this when it takes loops - 1 as the last cycle.
        t->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        t->loopType = type;
    }
    return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
    // StartPlay turns a relative end into an absolute one at capture, so a later change of the
    // flag would no longer match the stored end.
    if (Tween* t = Get(); t && !t->captured) t->relative = relative;
    return *this;
}

TweenHandle TweenHandle::SetId(int id) const {
    if (Tween* t = Get()) {
        t->intId = id;
        t->hasIntId = true;
    }
    return *this;
}

TweenHandle TweenHandle::SetId(std::string_view id) const {
    if (Tween* t = Get()) {
        TweenManager::FindExtras(*this)->stringId.assign(id);
        t->hasStringId = true;
    }
    return *this;
}

TweenHandle TweenHandle::SetTarget(Object* target) const {
    if (Tween* t = Get()) {
        // Null drops the link to a target, but a transform tween still ends when the object it
        // drives is gone.
        t->target = Ref<Object>(target);
        t->hasTarget = target != nullptr;
    }
    return *this;
}

TweenHandle TweenHandle::SetUpdate(bool unscaled) const {
    if (Tween* t = Get()) t->unscaled = unscaled;
    return *this;
}

TweenHandle TweenHandle::OnStart(std::function<void()> callback) const {
    SetCallback(TweenManager::FindExtras(*this), Get(), &TweenExtras::onStart, kTweenOnStart, std::move(callback));
    return *this;
}
TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) const {
    SetCallback(TweenManager::FindExtras(*this), Get(), &TweenExtras::onUpdate, kTweenOnUpdate, std::move(callback));
    return *this;
}
TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
    SetCallback(TweenManager::FindExtras(*this), Get(), &TweenExtras::onComplete, kTweenOnComplete,
                std::move(callback));
    return *this;
}
TweenHandle TweenHandle::OnKill(std::function<void()> callback) const {
    SetCallback(TweenManager::FindExtras(*this), Get(), &TweenExtras::onKill, kTweenOnKill, std::move(callback));
    return *this;
}

TweenHandle TweenHandle::FromLanes(TweenValueKind kind, const float* lanes, bool relative) const {
    Tween* t = Get();
    if (!t) return *this;
    if (t->kind != kind) {
        Log::Warning("Tween: From() value of another type than the tween's is ignored");
        return *this;
    }
    TweenManager::From(*this, lanes, relative);
    return *this;
}

TweenHandle TweenHandle::From() const {
    Tween* t = Get();
    if (!t) return *this;
    // Copied, because TweenManager::From overwrites end while it reads the lanes. For a scale
    // tween with end 0 and a current value of 1, the result runs from 0 to 1.
    float lanes[4] = {t->end[0], t->end[1], t->end[2], t->end[3]};
    return FromLanes(t->kind, lanes, t->relative);
}
TweenHandle TweenHandle::From(float value, bool relative) const {
    const float l[4] = {value, 0, 0, 0};
    return FromLanes(TweenValueKind::Float, l, relative);
}
TweenHandle TweenHandle::From(int value, bool relative) const {
    // Exact for magnitudes up to 16777216; larger ints may be rounded in the float lane.
    const float l[4] = {float(value), 0, 0, 0};
    return FromLanes(TweenValueKind::Int, l, relative);
}
TweenHandle TweenHandle::From(Vec2 value, bool relative) const {
    const float l[4] = {value.x, value.y, 0, 0};
    return FromLanes(TweenValueKind::Vec2, l, relative);
}
TweenHandle TweenHandle::From(Vec3 value, bool relative) const {
    const float l[4] = {value.x, value.y, value.z, 0};
    return FromLanes(TweenValueKind::Vec3, l, relative);
}
TweenHandle TweenHandle::From(Color value, bool relative) const {
    const float l[4] = {value.r, value.g, value.b, value.a};
    return FromLanes(TweenValueKind::Color, l, relative);
}

TweenHandle TweenHandle::Pause() const {
    if (Tween* t = Get()) t->paused = true;
    return *this;
}
TweenHandle TweenHandle::Play() const {
    if (Tween* t = Get()) t->paused = false;
    return *this;
}
TweenHandle TweenHandle::Restart(bool includeDelay) const {
    TweenManager::Restart(*this, includeDelay);
    return *this;
}
void TweenHandle::Complete() const {
    TweenManager::Complete(*this);
}
void TweenHandle::Kill(bool complete) const {
    if (complete)
        TweenManager::Complete(*this);
    else
        TweenManager::Kill(*this);
}

bool TweenHandle::IsActive() const {
    return Get() != nullptr;
}
bool TweenHandle::IsPlaying() const {
    const Tween* t = Get();
    return t && !t->paused;
}
float TweenHandle::Elapsed() const {
    const Tween* t = Get();
    // With a duration of 0.5, cycle 2 and cycleTime 0.1 this gives 1.1. Restart clears started, so
    // a repeated delay reads as 0 again.
    return t && t->started ? float(t->cycle) * t->duration + t->cycleTime : 0.0f;
}
int TweenHandle::CompletedLoops() const {
    const Tween* t = Get();
    return t ? t->cycle : 0;
}

} // namespace eng
