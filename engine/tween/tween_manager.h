#pragma once
// TweenManager: owns every tween and advances them once a frame, in the player loop's Tweens phase (after
// Update and routines, before animation and LateUpdate). Game code goes through Tweens (tweens.h); this is
// the pool and the update loop behind it.
//
// Pool: tweens live in blocks of 1024 records that never move; ended tweens go back to a free list and are
// reused, so starting and ending tweens in steady state does not allocate (callbacks whose captures do not
// fit std::function's small buffer allocate in std::function itself, when the caller builds them).
//
// Safety: a tween killed while callbacks run (its own OnComplete included) is only marked dead; its slot is
// reused after the outermost update or kill call returns, so no running callback is freed under itself.
// Tweens created by callbacks during an update are first advanced on the next frame.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/tween/tween.h"
#include "engine/tween/tween_handle.h"

namespace eng {

class Object;

class TweenManager {
public:
    /// Registers the "tweens" system in LoopPhase::Tweens (idempotent). Creating a tween does it too.
    static void Install();
    /// Advances every playing tween by Time::deltaTime (or unscaledDeltaTime); the player loop calls it.
    static void Update();

    /// Tweens alive (playing, paused or delayed).
    static size_t ActiveCount();
    /// Records in the pool, used or free.
    static size_t Capacity();
    /// Grows the pool to at least `count` records up front.
    static void Reserve(size_t count);

    static int KillByTarget(Object* target, bool complete);
    static int KillById(int id, bool complete);
    static int KillById(std::string_view id, bool complete);
    static int KillAll(bool complete);
    static bool IsTweening(Object* target);

    // ---- used by Tweens and TweenHandle ----
    /// A new tween of `plug` and `kind` with end lanes `end` (4 floats); `driven` is the transform a
    /// transform plug writes to and becomes the target. Values not set here keep their defaults.
    static TweenHandle Create(TweenPlug plug, TweenValueKind kind, Object* driven, const float* end, float duration);
    static Tween* Find(const TweenHandle& handle);
    static TweenExtras* FindExtras(const TweenHandle& handle);
    static void Complete(const TweenHandle& handle);
    static void Kill(const TweenHandle& handle);
    static void Restart(const TweenHandle& handle, bool includeDelay);
    /// From(): start at `lanes` (or the current value plus `lanes`), end at the current value.
    static void From(const TweenHandle& handle, const float* lanes, bool relative);
};

} // namespace eng
