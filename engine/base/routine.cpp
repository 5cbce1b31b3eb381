/*
 * Runs coroutines across frames from a table of reusable states. Start takes over the coroutine,
 * gives it a state and resumes it to its first wait; an awaiter then records in the current state
 * what to wait for and which coroutine to continue. The two ticks of a frame test those conditions
 * and call Resume, which hands finished or stopped routines to Finish. Finish frees the state and
 * destroys the root frame, while the index stays in the active list until Compact. Small frames
 * are recycled through per-thread lists grouped by size.
 */
#include "engine/base/routine.h"

#include <algorithm>
#include <exception>

#include "engine/base/log.h"
#include "engine/base/time.h"

namespace eng {

// ---- coroutine frame pool ----
namespace {
constexpr size_t kClassBytes = 64;
constexpr size_t kClasses = 32; // frames up to 2 KiB are pooled

struct FramePool {
    std::vector<void*> free[kClasses];
    ~FramePool() {
        for (auto& list : free)
            for (void* p : list) ::operator delete(p);
    }
};
FramePool& Pool() {
    static thread_local FramePool pool;
    return pool;
}
// Rounds up to a 64-byte class: 1 to 64 bytes give 0, 65 gives 1, 2048 gives 31, and 2049 gives
// 32, which is past the pool.
size_t ClassOf(size_t size) { return (size + kClassBytes - 1) / kClassBytes - 1; }
} // namespace

void* Routine::promise_type::operator new(size_t size) {
    size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    auto& list = Pool().free[c];
    if (!list.empty()) {
        void* p = list.back();
        list.pop_back();
        return p;
    }
    // A new block takes the full size of its class, since a later frame of another size in that
    // class may reuse it.
    return ::operator new((c + 1) * kClassBytes);
}

void Routine::promise_type::operator delete(void* p, size_t size) {
    size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(p);
        return;
    }
    Pool().free[c].push_back(p);
}

// A sub-routine passes control straight to its awaiting parent. A root just sets finished and
// returns to Resume, which destroys the frame after resume() is back, when nothing is executing in
// it.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& promise = h.promise();
    if (promise.continuation) return promise.continuation;
    if (promise.state) promise.state->finished = true;
    return std::noop_coroutine();
}

// Once this returns the coroutine goes on to its final suspend, so a failed sub-routine looks to
// its parent like one that ended normally.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine ended by an exception: %s", e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

// ---- runner ----

RoutineRunner& RoutineRunner::Main() {
    static RoutineRunner runner;
    return runner;
}

RoutineHandle RoutineRunner::Start(Object* owner, Routine routine) {
    Routine::Handle root = routine.Release();
    if (!root) return {};
    uint32_t index;
    if (free_.empty()) {
        if (states_.empty()) states_.push_back(std::make_unique<RoutineState>()); // index 0 stays unused
        index = uint32_t(states_.size());
        states_.push_back(std::make_unique<RoutineState>());
    } else {
        index = free_.back();
        free_.pop_back();
    }
    RoutineState& s = *states_[index];
    s.index = index;
    s.root = root;
    s.resumePoint = root;
    s.wait = RoutineWait::None;
    s.owner = Ref<Object>(owner);
    s.hasOwner = owner != nullptr;
    s.inUse = true;
    s.finished = s.stopRequested = s.running = false;
    root.promise().state = &s;
    RoutineHandle handle{index, s.generation};
    // A slot freed and reused before Compact is still listed in active_; adding it again would
    // have Tick visit it twice.
    if (!s.inActiveList) {
        s.inActiveList = true;
        active_.push_back(index);
    }
    Resume(s);
    return IsRunning(handle) ? handle : RoutineHandle{};
}

RoutineState* RoutineRunner::Resolve(RoutineHandle handle) const {
    if (handle.index == 0 || handle.index >= states_.size()) return nullptr;
    RoutineState* s = states_[handle.index].get();
    return s->inUse && s->generation == handle.generation ? s : nullptr;
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    RoutineState* s = Resolve(handle);
    return s && !s->finished && !s->stopRequested;
}

void RoutineRunner::Resume(RoutineState& s) {
    // A routine may start another while it runs, so the outer one must be current again
    // afterwards.
    RoutineState* previous = current_;
    current_ = &s;
    s.running = true;
    s.wait = RoutineWait::None;
    s.resumePoint.resume();
    s.running = false;
    current_ = previous;
    if (s.finished || s.stopRequested) Finish(s.index);
}

void RoutineRunner::Finish(uint32_t index) {
    RoutineState& s = *states_[index];
    if (!s.inUse) return;
    if (s.running) {
        s.stopRequested = true; // destroyed once it suspends
        return;
    }
    // The slot is released in full before the frame is destroyed, because destructors in that
    // frame may call back into the runner, even to start a routine in this same slot.
    s.inUse = false;
    ++s.generation;
    Routine::Handle root = std::exchange(s.root, {});
    s.resumePoint = {};
    s.operation.reset();
    s.until = nullptr;
    s.owner.Reset();
    free_.push_back(index);
    if (root) root.destroy(); // may run destructors that stop other routines
}

void RoutineRunner::Stop(RoutineHandle handle) {
    if (Resolve(handle)) Finish(handle.index);
}

void RoutineRunner::StopAll(Object* owner) {
    Ref<Object> target(owner);
    for (uint32_t i = 1; i < states_.size(); ++i) {
        RoutineState& s = *states_[i];
        // hasOwner keeps ownerless routines out of this: with a null owner the target equals their
        // empty Ref.
        if (s.inUse && s.hasOwner && s.owner == target) Finish(i);
    }
}

void RoutineRunner::StopEverything() {
    for (uint32_t i = 1; i < states_.size(); ++i)
        if (states_[i]->inUse) Finish(i);
    Compact();
}

void RoutineRunner::TickUpdate() { Tick(false); }
void RoutineRunner::TickEndOfFrame() { Tick(true); }

void RoutineRunner::Tick(bool endOfFrame) {
    const uint64_t frame = Time::frameCount;
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        uint32_t index = active_[i];
        RoutineState& s = *states_[index];
        if (!s.inUse || s.running) continue;
        // An empty owner alone can't tell a routine started without one from one whose owner died;
        // hasOwner can.
        if (s.hasOwner && !s.owner) {
            Finish(index);
            continue;
        }
        bool ready = false;
        switch (s.wait) {
        case RoutineWait::None: break;
        // A wait begun in frame 10 is met in frame 11 at the earliest, even when Update began it
        // before this tick.
        case RoutineWait::NextFrame: ready = !endOfFrame && frame > s.suspendFrame; break;
        case RoutineWait::Seconds: ready = !endOfFrame && frame > s.suspendFrame && Time::time >= s.wakeTime; break;
        case RoutineWait::SecondsRealtime:
            ready = !endOfFrame && frame > s.suspendFrame && Time::realtimeSinceStartup >= s.wakeTime;
            break;
        case RoutineWait::EndOfFrame: ready = endOfFrame; break;
        case RoutineWait::Operation: ready = !endOfFrame && (!s.operation || s.operation->isDone()); break;
        case RoutineWait::Until: ready = !endOfFrame && (!s.until || s.until()); break;
        }
        if (!ready) continue;
        // Cleared before resuming, since the routine may store its next operation or predicate
        // during Resume.
        s.operation.reset();
        s.until = nullptr;
        Resume(s);
    }
    Compact();
}

void RoutineRunner::Compact() {
    std::erase_if(active_, [this](uint32_t index) {
        RoutineState& s = *states_[index];
        if (s.inUse) return false;
        s.inActiveList = false;
        return true;
    });
}

namespace {
Routine DelayedCall(float seconds, bool realtime, std::function<void()> fn) {
    if (realtime)
        co_await SecondsRealtime(seconds);
    else
        co_await Seconds(seconds);
    fn();
}

RoutineState& CurrentOrDie(const char* what) {
    RoutineState* s = RoutineRunner::Current();
    if (!s) {
        Log::Error("%s awaited outside a started routine", what);
        std::terminate();
    }
    return *s;
}

void Suspend(std::coroutine_handle<> h, RoutineWait wait, const char* what) {
    RoutineState& s = CurrentOrDie(what);
    // h may belong to a nested sub-routine. Resuming continues there, while root stays the frame
    // to destroy, which takes its awaited children with it.
    s.resumePoint = h;
    s.wait = wait;
    s.suspendFrame = Time::frameCount;
}
} // namespace

RoutineHandle RoutineRunner::After(Object* owner, float seconds, std::function<void()> fn, bool realtime) {
    return Start(owner, DelayedCall(seconds, realtime, std::move(fn)));
}

void NextFrame::await_suspend(std::coroutine_handle<> h) const { Suspend(h, RoutineWait::NextFrame, "NextFrame"); }
void EndOfFrame::await_suspend(std::coroutine_handle<> h) const { Suspend(h, RoutineWait::EndOfFrame, "EndOfFrame"); }
void Seconds::await_suspend(std::coroutine_handle<> h) const {
    Suspend(h, RoutineWait::Seconds, "Seconds");
    // Set after Suspend, which has checked that a current routine exists. Waiting 0.5 s at time
    // 2.0 is met by the first update tick at 2.5 or later.
    RoutineRunner::Current()->wakeTime = Time::time + seconds;
}
void SecondsRealtime::await_suspend(std::coroutine_handle<> h) const {
    Suspend(h, RoutineWait::SecondsRealtime, "SecondsRealtime");
    RoutineRunner::Current()->wakeTime = Time::realtimeSinceStartup + seconds;
}
void Until::await_suspend(std::coroutine_handle<> h) {
    Suspend(h, RoutineWait::Until, "Until");
    RoutineRunner::Current()->until = std::move(predicate);
}
void SuspendOnOperation(std::coroutine_handle<> h, std::shared_ptr<AsyncOperation> op) {
    Suspend(h, RoutineWait::Operation, "an operation");
    RoutineRunner::Current()->operation = std::move(op);
}

} // namespace eng
