/*
 * Runs tweens from a pool of slots that handles address by index and generation. Once a frame
 * Update steps the live, unpaused slots: Step counts down the delay, StartPlay captures the
 * values, ValueAt computes and Write applies them, and Finish lands on the final value. User code
 * can run at many of these points and may kill, restart or create tweens, so a tween is checked
 * again by generation after such calls. Death only marks a slot; Compact recycles it once neither
 * Update nor user code is running.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/rounding.h"
#include "engine/base/time.h"
#include "engine/scene/player_loop.h"
#include "engine/tween/tween_plugs.h"

namespace eng {
namespace {

// A slot number splits into block and entry: slot 2500 is entry 452 of block 2. The size must stay
// a power of two for the shift and mask to work.
constexpr uint32_t kBlockShift = 10;
constexpr uint32_t kBlockSize = 1u << kBlockShift;
constexpr uint32_t kBlockMask = kBlockSize - 1;
constexpr const char* kSystemName = "tweens";
// Frame times do not add up exactly (60 x float(1/60) is not 1): a cycle or delay that is this close to its
// end counts as over, so a 0.5 s tween at 60 fps ends on frame 30, not 31.
constexpr float kTimeSlack = 1e-5f;

// hot holds what a step touches, cold the callbacks, accessors and strings of the same slot.
// Growth adds blocks and moves only the pointers to them, so a Tween& stays valid when a callback
// creates tweens. Between compactions, active.size() equals aliveCount + deadInActive.
struct State {
    std::vector<std::unique_ptr<Tween[]>> hot;
    std::vector<std::unique_ptr<TweenExtras[]>> cold;
    uint32_t capacity = 0;
    std::vector<uint32_t> active;  // slots in creation order; dead ones stay until Compact
    std::vector<uint32_t> free;    // slots ready for reuse
    std::vector<uint32_t> scratch; // Compact's list of slots to recycle
    size_t aliveCount = 0;
    size_t deadInActive = 0;
    int callbackDepth = 0; // > 0 while user code (callbacks, getters, setters, kill loops) runs
    bool updating = false;
    bool compacting = false;
};

State& S() {
    static State state;
    return state;
}

// The index must be below capacity; only Find checks this, for handles that come from outside.
Tween& Hot(State& s, uint32_t i) {
    return s.hot[i >> kBlockShift][i & kBlockMask];
}
TweenExtras& Cold(State& s, uint32_t i) {
    return s.cold[i >> kBlockShift][i & kBlockMask];
}

void Compact(State& s);

/// Marks user code as running: slots killed meanwhile are recycled only when the outermost scope ends.
struct CallbackScope {
    State& s;
    explicit CallbackScope(State& state) : s(state) { ++s.callbackDepth; }
    ~CallbackScope() {
        if (--s.callbackDepth == 0) Compact(s);
    }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;
};

void Grow(State& s) {
    s.hot.push_back(std::make_unique<Tween[]>(kBlockSize));
    s.cold.push_back(std::make_unique<TweenExtras[]>(kBlockSize));
    const uint32_t first = s.capacity;
    s.capacity += kBlockSize;
    // A slot is in active at most once, so with room for the full capacity the push in Create does
    // not reallocate.
    s.active.reserve(s.capacity);
    s.free.reserve(s.capacity);
    s.scratch.reserve(s.capacity);
    // Pushing i - 1 while i stays above first keeps the unsigned counter from wrapping when first
    // is 0.
    for (uint32_t i = s.capacity; i > first; --i)
        s.free.push_back(i - 1); // lowest slot is reused first
}

void Compact(State& s) {
    // Update and KillWhere walk active by index, and a running callback lives in its slot's cold
    // record, so neither may be disturbed. The compacting flag stops re-entry from the destructors
    // run below.
    if (s.updating || s.callbackDepth > 0 || s.compacting || s.deadInActive == 0) return;
    s.compacting = true;
    s.scratch.clear();
    size_t kept = 0;
    // Packs the live slots to the front in creation order: with 7 dead, active {4, 7, 2} becomes
    // {4, 2} and 7 goes to scratch.
    for (uint32_t idx : s.active) {
        if (Hot(s, idx).alive)
            s.active[kept++] = idx;
        else
            s.scratch.push_back(idx);
    }
    s.active.resize(kept);
    // Reset before the destructors run, so that tweens they kill are counted for the next Compact.
    s.deadInActive = 0;
    // Dropping the callbacks may run destructors of their captures, which may use tweens again: the slots
    // join the free list only once they are clean.
    for (uint32_t idx : s.scratch) {
        TweenExtras& x = Cold(s, idx);
        x.onStart = nullptr;
        x.onUpdate = nullptr;
        x.onComplete = nullptr;
        x.onKill = nullptr;
        x.customEase = nullptr;
        x.access = std::monostate{};
        x.stringId.clear(); // keeps its capacity
    }
    for (uint32_t idx : s.scratch)
        s.free.push_back(idx);
    s.scratch.clear();
    s.compacting = false;
}

// Relies on the order of the enum, as DrivesTransform does: a new plug must be placed in the range
// whose behaviour it needs.
bool IsPunch(TweenPlug p) {
    return p >= TweenPlug::PunchPosition;
}
bool DrivesTransform(TweenPlug p) {
    return p >= TweenPlug::Position;
}

/// The transform a tween writes to, or nullptr when it (or its target) is gone. `ok` is false when the tween
/// must die.
Object* Resolve(const Tween& t, bool& ok) {
    // Custom and Value tweens give nullptr with ok still true, so callers must test ok and not the
    // pointer.
    Object* driven = nullptr;
    ok = true;
    if (DrivesTransform(t.plug)) {
        driven = t.driven.get();
        if (!driven) {
            ok = false;
            return nullptr;
        }
        // The driven object was just found alive and is also the target, so a second lookup can be
        // skipped.
        if (t.hasTarget && t.target == t.driven) return driven;
    }
    if (t.hasTarget && !t.target.get()) ok = false;
    return driven;
}

// ---- reading and writing values as lanes ----

void Lanes(float v, float* l) {
    // Unused lanes are set to 0, since the maths runs over all four whatever the type.
    l[0] = v, l[1] = l[2] = l[3] = 0;
}
void Lanes(int v, float* l) {
    Lanes(float(v), l);
}
void Lanes(Vec2 v, float* l) {
    l[0] = v.x, l[1] = v.y, l[2] = l[3] = 0;
}
void Lanes(Vec3 v, float* l) {
    l[0] = v.x, l[1] = v.y, l[2] = v.z, l[3] = 0;
}
void Lanes(Color v, float* l) {
    l[0] = v.r, l[1] = v.g, l[2] = v.b, l[3] = v.a;
}
Vec2 AsVec2(const float* l) {
    return {l[0], l[1]};
}
Vec3 AsVec3(const float* l) {
    return {l[0], l[1], l[2]};
}

// Ints are interpolated as floats and rounded only here, so a lane of 2.9999 is set as 3.
template <class T> T FromLanes(const float* l) {
    if constexpr (std::is_same_v<T, float>)
        return l[0];
    else if constexpr (std::is_same_v<T, int>)
        return RoundToInt(l[0]);
    else if constexpr (std::is_same_v<T, Vec2>)
        return AsVec2(l);
    else if constexpr (std::is_same_v<T, Vec3>)
        return AsVec3(l);
    else
        return Color{l[0], l[1], l[2], l[3]};
}

void ReadAccess(State& s, const TweenExtras& x, float* out) {
    CallbackScope scope(s);
    std::visit(
        [out](const auto& a) {
            // Without a getter, out is left as it was, which is why Read fills it with zeros
            // first.
            if constexpr (!std::is_same_v<std::decay_t<decltype(a)>, std::monostate>)
                if (a.get) Lanes(a.get(), out);
        },
        x.access);
}

void WriteAccess(State& s, const TweenExtras& x, const float* v) {
    CallbackScope scope(s);
    std::visit(
        [v](const auto& a) {
            using A = std::decay_t<decltype(a)>;
            // monostate has neither get nor set, so the branch must be dropped at compile time. T
            // is the getter's return type, taken without calling it.
            if constexpr (!std::is_same_v<A, std::monostate>) {
                using T = std::decay_t<decltype(a.get())>;
                if (a.set) a.set(FromLanes<T>(v));
            }
        },
        x.access);
}

/// The current value of what the tween drives.
void Read(State& s, uint32_t idx, const Tween& t, Object* obj, float* out) {
    if (t.plug == TweenPlug::Custom) {
        Lanes(0.0f, out);
        ReadAccess(s, Cold(s, idx), out);
    } else if (t.plug == TweenPlug::Value) {
        // A Value tween has no source to read, so its stored start serves as the current value.
        for (int i = 0; i < 4; ++i)
            out[i] = t.start[i];
    } else {
        ReadTransformPlug(t.plug, obj, out);
    }
}

void Write(State& s, uint32_t idx, const Tween& t, Object* obj, const float* v) {
    if (t.plug == TweenPlug::Custom || t.plug == TweenPlug::Value)
        WriteAccess(s, Cold(s, idx), v);
    else
        WriteTransformPlug(t.plug, obj, v);
}

// ---- the timeline ----

/// The value at time fraction p of cycle `cycle`.
void ValueAt(State& s, uint32_t idx, const Tween& t, float p, int cycle, float* out) {
    // For a punch, end is the strength by which the curve is scaled, not a destination. Ease, loop
    // type and cycle play no part.
    if (IsPunch(t.plug)) {
        const float f = Easing::Punch(p, t.vibrato, t.elasticity);
        for (int i = 0; i < 4; ++i)
            out[i] = t.start[i] + t.end[i] * f;
        return;
    }
    const bool backward = t.loopType == LoopType::Yoyo && (cycle & 1);
    // Odd Yoyo cycles run the same curve backwards in time: a quarter into cycle 1, the curve is
    // read at 0.75.
    const float tp = backward ? 1.0f - p : p;
    float e;
    if (t.ease == Ease::Custom) {
        CallbackScope scope(s);
        const EaseFunction& curve = Cold(s, idx).customEase;
        e = curve ? curve(tp) : tp;
    } else {
        e = Easing::Evaluate(t.ease, tp);
    }
    // Each Incremental cycle starts where the last one ended: from 0 to 10, halfway through cycle
    // 2, k is 2.5 and the value 25.
    const float k = t.loopType == LoopType::Incremental ? float(cycle) + e : e;
    for (int i = 0; i < 4; ++i)
        out[i] = t.start[i] + (t.end[i] - t.start[i]) * k;
}

/// The value the tween lands on: the end of its last cycle, or of the current cycle when endless.
void FinalValue(const Tween& t, float* out) {
    if (IsPunch(t.plug)) {
        for (int i = 0; i < 4; ++i)
            out[i] = t.start[i];
        return;
    }
    // Two Yoyo cycles end with index 1, back at the start. Three Incremental cycles give k = 3, so
    // a tween from 0 to 10 lands on 30.
    const int last = t.loops < 0 ? t.cycle : t.loops - 1;
    const bool atStart = t.loopType == LoopType::Yoyo && (last & 1);
    const float k = t.loopType == LoopType::Incremental ? float(last + 1) : (atStart ? 0.0f : 1.0f);
    // With k at 1 the end is copied as it is, because start + (end - start) can miss it by a float
    // rounding error.
    for (int i = 0; i < 4; ++i)
        out[i] = k == 1.0f ? t.end[i] : t.start[i] + (t.end[i] - t.start[i]) * k;
}

// The generation is needed beside alive, since the slot may by now hold a newer tween.
bool Same(const Tween& t, uint32_t generation) {
    return t.alive && t.generation == generation;
}

/// Ends a tween: its handles read as dead at once; the slot is recycled by Compact.
void MarkDead(State& s, Tween& t) {
    // Call this once per live tween, or the counts go wrong. It runs no callback; EndTween adds
    // OnKill.
    t.alive = false;
    ++t.generation;
    // A wrapped counter skips 0, the generation of default handles.
    if (t.generation == 0) t.generation = 1;
    --s.aliveCount;
    ++s.deadInActive;
}

void EndTween(State& s, uint32_t idx, Tween& t) {
    const bool notify = t.callbacks & kTweenOnKill;
    // Marked dead before OnKill runs, so inside the callback the handle is inactive and another
    // Kill does nothing.
    MarkDead(s, t);
    if (notify) {
        CallbackScope scope(s);
        Cold(s, idx).onKill();
    }
}

void Invoke(State& s, const std::function<void()>& f) {
    // Without the scope, a callback that kills its own tween could have its std::function cleared
    // by Compact while it is still running.
    CallbackScope scope(s);
    f();
}

/// The delay is over: captures start and end values the first time, then OnStart. False when the tween died
/// meanwhile.
bool StartPlay(State& s, uint32_t idx, Tween& t, Object* obj) {
    const uint32_t gen = t.generation;
    t.started = true;
    // A restarted tween keeps its captured values and does not call OnStart again.
    if (t.captured) return true;
    // Set before the getter and OnStart run, so a From or SetDelay made inside them is ignored.
    t.captured = true;
    // From has already stored both start and end, and has dealt with the relative flag.
    if (!t.fromSet) {
        if (t.plug != TweenPlug::Value) {
            // Read into a local first, because the getter may kill the tween.
            float cur[4];
            Read(s, idx, t, obj, cur);
            if (!Same(t, gen)) return false;
            for (int i = 0; i < 4; ++i)
                t.start[i] = cur[i];
        }
        // With start 5 and a relative end of 2, the end becomes 7. A punch keeps its end as a
        // strength.
        if (t.relative && !IsPunch(t.plug))
            for (int i = 0; i < 4; ++i)
                t.end[i] += t.start[i];
    }
    // Equal start and end hold the first three lanes still, so only the fourth changes.
    if (t.alphaOnly)
        for (int i = 0; i < 3; ++i)
            t.end[i] = t.start[i];
    if (t.callbacks & kTweenOnStart) Invoke(s, Cold(s, idx).onStart);
    return Same(t, gen);
}

/// Lands on the final value and calls OnUpdate, OnComplete and OnKill, each only while the tween lives.
void Finish(State& s, uint32_t idx, Tween& t, Object* obj) {
    const uint32_t gen = t.generation;
    // While this is set, a nested Complete ends the tween at once and does not enter Finish again.
    // Restart clears it, which is how OnComplete can keep the tween alive.
    t.completing = true;
    float v[4];
    FinalValue(t, v);
    Write(s, idx, t, obj, v);
    if (!Same(t, gen)) return;
    if (t.callbacks & kTweenOnUpdate) {
        Invoke(s, Cold(s, idx).onUpdate);
        if (!Same(t, gen)) return;
    }
    if (t.callbacks & kTweenOnComplete) {
        Invoke(s, Cold(s, idx).onComplete);
        if (!Same(t, gen) || !t.completing) return; // killed, or restarted by its own OnComplete
    }
    EndTween(s, idx, t);
}

void Step(State& s, uint32_t idx, Tween& t, float dt) {
    const uint32_t gen = t.generation;
    bool ok = true;
    Object* obj = Resolve(t, ok);
    if (!ok) return MarkDead(s, t); // the target is gone: no value, no callback
    if (!t.started) {
        t.delayElapsed += dt;
        if (t.delayElapsed < t.delay - kTimeSlack) return;
        // The time beyond the delay goes into the first cycle: a delay of 0.5 reached at 0.52
        // leaves 0.02. Within the slack the difference can be negative, hence the max.
        dt = std::max(0.0f, t.delayElapsed - t.delay);
        t.delayElapsed = t.delay;
        // A restarted tween runs no getter or OnStart here, so obj is still good and needs no
        // second lookup.
        const bool first = !t.captured;
        if (!StartPlay(s, idx, t, obj)) return;
        if (first) { // a getter or OnStart may have destroyed the target at once
            obj = Resolve(t, ok);
            if (!ok) return MarkDead(s, t);
        }
    }
    t.cycleTime += dt;
    if (t.cycleTime >= t.duration - kTimeSlack) {
        // Handled apart to avoid dividing by zero. A finite tween ends at once, however many loops
        // it has.
        if (t.duration <= 0.0f) {
            if (t.loops >= 0) return Finish(s, idx, t, obj);
            t.cycleTime = 0.0f; // endless and instant: sits at the end of its cycle
        } else {
            // One long frame may cover several cycles: cycleTime 1.2 with duration 0.5 gives n = 2
            // and leaves 0.2. The ratio is capped before the cast, as converting a double outside
            // int's range is undefined.
            const double ratio = (double(t.cycleTime) + kTimeSlack) / double(t.duration);
            const int n = ratio > 1e9 ? 1000000000 : int(ratio);
            // Added in 64 bits, as cycle + n can exceed an int. With loops 3, cycle 1 and n 2 the
            // tween is finished.
            if (t.loops >= 0 && int64_t(t.cycle) + n >= t.loops) return Finish(s, idx, t, obj);
            t.cycle = int(std::min<int64_t>(int64_t(t.cycle) + n, 2000000000));
            // A cycle ended early by the slack would leave a small negative time, so it is raised
            // to 0.
            t.cycleTime = std::max(0.0f, float(double(t.cycleTime) - double(n) * t.duration));
        }
    }
    const float p = t.duration > 0.0f ? t.cycleTime / t.duration : 1.0f;
    float v[4];
    ValueAt(s, idx, t, p, t.cycle, v);
    Write(s, idx, t, obj, v);
    // The setter called by Write may have killed the tween.
    if ((t.callbacks & kTweenOnUpdate) && Same(t, gen)) Invoke(s, Cold(s, idx).onUpdate);
}

void CompleteSlot(State& s, uint32_t idx) {
    Tween& t = Hot(s, idx);
    if (!t.alive) return;
    if (t.completing) return EndTween(s, idx, t); // Complete from inside its own OnComplete
    const uint32_t gen = t.generation;
    bool ok = true;
    Object* obj = Resolve(t, ok);
    if (!ok) return MarkDead(s, t);
    // Completing during the first delay still captures the values and calls OnStart, without
    // waiting.
    if (!t.captured) {
        if (!StartPlay(s, idx, t, obj)) return;
        obj = Resolve(t, ok);
        if (!ok) return MarkDead(s, t);
    }
    if (Same(t, gen)) Finish(s, idx, t, obj);
}

void KillSlot(State& s, uint32_t idx, bool complete) {
    if (complete)
        CompleteSlot(s, idx);
    else if (Hot(s, idx).alive)
        EndTween(s, idx, Hot(s, idx));
}

template <class Match> int KillWhere(Match match, bool complete) {
    State& s = S();
    CallbackScope scope(s); // slots stay put until the loop is done
    int n = 0;
    // Fixed up front, so tweens created by callbacks during the loop are not killed. Indexing also
    // survives active being reallocated as the pool grows.
    const size_t count = s.active.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t idx = s.active[i];
        const Tween& t = Hot(s, idx);
        // A callback of an earlier match may have killed this one; dead slots stay listed until
        // the scope closes.
        if (!t.alive || !match(t, idx)) continue;
        ++n;
        KillSlot(s, idx, complete);
    }
    return n;
}

} // namespace

void TweenManager::Install() {
    if (!PlayerLoop::HasSystem(kSystemName)) PlayerLoop::AddSystem(LoopPhase::Tweens, kSystemName, [] { Update(); });
}

void TweenManager::Update() {
    State& s = S();
    // A callback that calls Update would otherwise step the tweens twice in one frame.
    if (s.updating) return;
    s.updating = true;
    const float dt = Time::deltaTime;
    const float unscaledDt = Time::unscaledDeltaTime;
    const size_t count = s.active.size(); // tweens made by callbacks wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        const uint32_t idx = s.active[i];
        Tween& t = Hot(s, idx);
        if (!t.alive || t.paused) continue;
        Step(s, idx, t, t.unscaled ? unscaledDt : dt);
    }
    // Must be cleared before Compact, which does nothing while it is set.
    s.updating = false;
    Compact(s);
}

size_t TweenManager::ActiveCount() {
    return S().aliveCount;
}
size_t TweenManager::Capacity() {
    return S().capacity;
}
void TweenManager::Reserve(size_t count) {
    State& s = S();
    // Capacity grows in whole blocks, so a request for 1500 gives 2048.
    while (s.capacity < count)
        Grow(s);
}

int TweenManager::KillByTarget(Object* target, bool complete) {
    if (!target) return 0;
    // Callbacks in the loop may destroy the target, so matching compares Refs and does not use the
    // raw pointer again.
    const Ref<Object> ref(target);
    return KillWhere([&](const Tween& t, uint32_t) { return t.hasTarget && t.target == ref; }, complete);
}

int TweenManager::KillById(int id, bool complete) {
    return KillWhere([&](const Tween& t, uint32_t) { return t.hasIntId && t.intId == id; }, complete);
}

int TweenManager::KillById(std::string_view id, bool complete) {
    State& s = S();
    return KillWhere([&](const Tween& t, uint32_t idx) { return t.hasStringId && Cold(s, idx).stringId == id; },
                     complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const Tween&, uint32_t) { return true; }, complete);
}

bool TweenManager::IsTweening(Object* target) {
    if (!target) return false;
    State& s = S();
    const Ref<Object> ref(target);
    for (uint32_t idx : s.active) {
        const Tween& t = Hot(s, idx);
        // Paused and delayed tweens count as well.
        if (t.alive && t.hasTarget && t.target == ref) return true;
    }
    return false;
}

TweenHandle TweenManager::Create(TweenPlug plug, TweenValueKind kind, Object* driven, const float* end,
                                 float duration) {
    State& s = S();
    if (s.aliveCount == 0) Install();
    if (s.free.empty()) Grow(s);
    const uint32_t idx = s.free.back();
    s.free.pop_back();
    Tween& t = Hot(s, idx);
    // The generation outlives the reset; otherwise handles to the slot's former tweens could match
    // again.
    const uint32_t gen = t.generation;
    t = Tween{};
    t.generation = gen;
    t.alive = true;
    t.plug = plug;
    t.kind = kind;
    // Negative and NaN durations become 0.
    t.duration = duration > 0.0f ? duration : 0.0f;
    for (int i = 0; i < 4; ++i)
        t.end[i] = end[i];
    if (driven) {
        t.driven = Ref<Object>(driven);
        t.target = t.driven;
        t.hasTarget = true;
    }
    ++s.aliveCount;
    s.active.push_back(idx);
    return TweenHandle(idx, gen);
}

Tween* TweenManager::Find(const TweenHandle& h) {
    State& s = S();
    // Also covers the time before the first Grow, when capacity is 0 and there is no block to
    // index.
    if (h.index_ >= s.capacity) return nullptr;
    Tween& t = Hot(s, h.index_);
    return Same(t, h.generation_) ? &t : nullptr;
}

TweenExtras* TweenManager::FindExtras(const TweenHandle& h) {
    return Find(h) ? &Cold(S(), h.index_) : nullptr;
}

void TweenManager::Complete(const TweenHandle& h) {
    if (!Find(h)) return;
    State& s = S();
    // Keeps the slot from being recycled between the callbacks that CompleteSlot runs in turn.
    CallbackScope scope(s);
    CompleteSlot(s, h.index_);
}

void TweenManager::Kill(const TweenHandle& h) {
    if (!Find(h)) return;
    State& s = S();
    // Killing a tween without OnKill opens no scope of its own, so closing this one is what
    // recycles the slot.
    CallbackScope scope(s);
    KillSlot(s, h.index_, false);
}

void TweenManager::Restart(const TweenHandle& h, bool includeDelay) {
    Tween* t = Find(h);
    if (!t) return;
    State& s = S();
    CallbackScope scope(s);
    t->cycle = 0;
    t->cycleTime = 0;
    t->paused = false;
    t->completing = false;
    t->started = false;
    // Starting at the full delay lets the next Step pass the wait at once, with its whole dt going
    // into the cycle.
    t->delayElapsed = includeDelay ? 0.0f : t->delay;
    if (!t->captured) return;
    bool ok = true;
    Object* obj = Resolve(*t, ok);
    if (!ok) return MarkDead(s, *t);
    float v[4];
    // The start value is applied right away, even if a delay follows.
    ValueAt(s, h.index_, *t, 0.0f, 0, v);
    Write(s, h.index_, *t, obj, v);
}

void TweenManager::From(const TweenHandle& h, const float* lanes, bool relative) {
    Tween* t = Find(h);
    if (!t) return;
    if (t->captured) {
        Log::Warning("Tween: From() after the tween started is ignored");
        return;
    }
    if (IsPunch(t->plug)) {
        Log::Warning("Tween: From() does not apply to punches");
        return;
    }
    State& s = S();
    CallbackScope scope(s);
    const uint32_t gen = t->generation;
    bool ok = true;
    Object* obj = Resolve(*t, ok);
    if (!ok) return;
    float cur[4];
    Read(s, h.index_, *t, obj, cur);
    if (!Same(*t, gen)) return;
    const bool value = t->plug == TweenPlug::Value;
    for (int i = 0; i < 4; ++i) {
        // With a current value of 5, From(3) runs from 3 to 5, and a relative From(3) from 8 to 5.
        // A Value tween keeps the end it was given.
        t->start[i] = relative ? cur[i] + lanes[i] : lanes[i];
        if (!value) t->end[i] = cur[i];
    }
    if (t->alphaOnly)
        for (int i = 0; i < 3; ++i)
            t->start[i] = cur[i];
    t->fromSet = true;
    // StartPlay leaves the end alone once fromSet is true, so the offset of a relative Value tween
    // is added here, to the new start.
    if (value && t->relative)
        for (int i = 0; i < 4; ++i)
            t->end[i] += t->start[i];
    Write(s, h.index_, *t, obj, t->start);
}

} // namespace eng
