#pragma once
// TweenHandle: what Tweens::... returns. A small copyable value (slot + generation, like Ref) that stays safe
// after its tween ended: every call on a handle whose tween completed or was killed does nothing, and the
// queries read as inactive. The setters return the handle, so options chain:
//
//     TweenHandle t = Tweens::Scale(panel, 1.0f, 0.25f).SetEase(Ease::OutBack).OnComplete([this] { Ready(); });
//     if (t.IsActive()) t.Kill();
//
// Options that shape the values (SetRelative, From, SetDelay) are read when the tween starts: set them in the
// same frame the tween is created. The rest (ease, loops, callbacks, pause) may change at any time.
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/base/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace eng {

class Object;

class TweenHandle {
public:
    TweenHandle() = default;

    /// Seconds before the tween starts (and captures its start value). Ignored once it has started.
    TweenHandle SetDelay(float seconds) const;
    /// The curve of each cycle; the default is Ease::OutQuad.
    TweenHandle SetEase(Ease ease) const;
    /// A curve function of your own (time fraction -> value fraction).
    TweenHandle SetEase(EaseFunction curve) const;
    /// Plays `count` cycles in all (1 = once, -1 = endlessly).
    TweenHandle SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// The end value is an offset from the start value (captured when the tween starts).
    TweenHandle SetRelative(bool relative = true) const;
    /// Ids for Tweens::KillById; an int and a string id are independent, a tween may have both.
    TweenHandle SetId(int id) const;
    TweenHandle SetId(std::string_view id) const;
    /// The object the tween belongs to: Tweens::Kill(target) finds it, and it dies (with no callback) as
    /// soon as the target is destroyed. Transform tweens start with their transform as the target.
    TweenHandle SetTarget(Object* target) const;
    /// unscaled = true: advance by Time::unscaledDeltaTime, so the tween runs while Time::timeScale is 0.
    TweenHandle SetUpdate(bool unscaled) const;

    /// Once, when the first delay is over and the start value has been captured.
    TweenHandle OnStart(std::function<void()> callback) const;
    /// After every frame's new value is applied (also the final one).
    TweenHandle OnUpdate(std::function<void()> callback) const;
    /// Once, when the last cycle ends or the tween is completed.
    TweenHandle OnComplete(std::function<void()> callback) const;
    /// Once, when the tween goes away: after OnComplete, or when killed. Not when its target died.
    TweenHandle OnKill(std::function<void()> callback) const;

    /// Runs from `value` to the value the target has now (the end value given at creation is dropped); the
    /// target is set to `value` at once. relative: `value` is an offset from the current value. The value
    /// must be of the tween's type (else a log line and nothing changes). On Tweens::Value tweens, From
    /// replaces the start value only. Not for punches.
    TweenHandle From(float value, bool relative = false) const;
    /// From(end value): runs from the end value given at creation (an offset when SetRelative was set)
    /// back to the current value, e.g. Tweens::Scale(popup, 0.0f, 0.25f).From() grows a popup from 0.
    TweenHandle From() const;
    TweenHandle From(int value, bool relative = false) const;
    TweenHandle From(Vec2 value, bool relative = false) const;
    TweenHandle From(Vec3 value, bool relative = false) const;
    TweenHandle From(Color value, bool relative = false) const;

    TweenHandle Pause() const;
    TweenHandle Play() const;
    /// Back to the start value and the beginning of the first cycle, playing; includeDelay waits the delay
    /// again. The start value captured the first time stays.
    TweenHandle Restart(bool includeDelay = true) const;
    /// Jumps to the final value (see Tweens::Complete), calls OnUpdate, OnComplete and OnKill; the tween ends.
    void Complete() const;
    /// Ends the tween where it is (complete = false, OnKill only) or as Complete() does.
    void Kill(bool complete = false) const;

    /// Not yet completed or killed (paused and delayed tweens are active).
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;
    /// Seconds played since the delay ended, all cycles counted; 0 while delayed or inactive.
    float Elapsed() const;
    /// Cycles completed so far.
    int CompletedLoops() const;

    bool operator==(const TweenHandle&) const = default;

private:
    friend class TweenManager;
    TweenHandle(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
    Tween* Get() const;
    TweenHandle FromLanes(TweenValueKind kind, const float* lanes, bool relative) const;

    uint32_t index_ = 0;
    uint32_t generation_ = 0; // tweens never have generation 0, so a default handle is always inactive
};

} // namespace eng
