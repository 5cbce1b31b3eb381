#pragma once
// Routines: work that spans frames, written as C++20 coroutines.
//
//     Routine FadeOut(Image* img) {
//         co_await Seconds(0.5f);       // scaled time
//         co_await NextFrame();         // after the next frame's Update
//         co_await EndOfFrame();        // after this frame is rendered
//         co_await op;                  // any std::shared_ptr<AsyncOperation-derived>
//         co_await Until([&] { return ready; });
//         co_await OtherRoutine();      // runs a sub-routine to its end
//     }
//     RoutineHandle h = behaviour->StartRoutine(FadeOut(img));   // runs to its first wait at once
//
// A started routine belongs to an owner object: it stops when the owner is destroyed, when it is stopped by
// handle, or with StopAll(owner). The RoutineRunner resumes waiting routines at two points of each frame
// (after Update, and at the end of the frame). Coroutine frames come from a small pool, so starting routines
// in steady state does not hit the heap.
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/async_operation.h"
#include "engine/base/ref.h"

namespace eng {

struct RoutineState;

class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        RoutineState* state = nullptr; // set for a started (top-level) routine

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        static void* operator new(size_t size);
        static void operator delete(void* p, size_t size);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Awaiting a routine inside another runs it as a sub-routine; the outer one continues when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() noexcept {}

    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

/// A started routine; reads as not running once it ended or was stopped.
struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const RoutineHandle&) const = default;
    explicit operator bool() const { return index != 0; }
};

enum class RoutineWait : uint8_t { None, NextFrame, Seconds, SecondsRealtime, EndOfFrame, Operation, Until };

struct RoutineState {
    Routine::Handle root;
    std::coroutine_handle<> resumePoint;
    RoutineWait wait = RoutineWait::None;
    float wakeTime = 0;
    uint64_t suspendFrame = 0;
    std::shared_ptr<AsyncOperation> operation;
    std::function<bool()> until;
    Ref<Object> owner;
    bool hasOwner = false;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
    uint32_t generation = 1;
    uint32_t index = 0;
    bool inUse = false;
    bool inActiveList = false;
};

class RoutineRunner {
public:
    /// The runner the player loop ticks.
    static RoutineRunner& Main();

    /// Runs `routine` until its first wait. With an owner, the routine stops when the owner dies.
    RoutineHandle Start(Object* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Object* owner);
    void StopEverything();
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const { return active_.size(); }

    /// Calls fn after `seconds` of scaled time (or real time), unless cancelled with Stop first.
    RoutineHandle After(Object* owner, float seconds, std::function<void()> fn, bool realtime = false);

    /// Resumes routines waiting for a frame, seconds, an operation or a condition (after Update).
    void TickUpdate();
    /// Resumes routines waiting for the end of the frame.
    void TickEndOfFrame();

    /// The state of the routine that is executing now (used by the awaiters).
    static RoutineState* Current() { return current_; }

private:
    RoutineState* Resolve(RoutineHandle handle) const;
    void Resume(RoutineState& state);
    void Finish(uint32_t index);
    void Compact();
    void Tick(bool endOfFrame);

    std::vector<std::unique_ptr<RoutineState>> states_{};
    std::vector<uint32_t> free_;
    std::vector<uint32_t> active_;
    static inline thread_local RoutineState* current_ = nullptr;
};

// ---- awaitables ----

struct WaitAwaiterBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

struct NextFrame : WaitAwaiterBase {
    void await_suspend(std::coroutine_handle<> h) const;
};
struct EndOfFrame : WaitAwaiterBase {
    void await_suspend(std::coroutine_handle<> h) const;
};
struct Seconds {
    float seconds = 0;
    explicit Seconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};
/// Seconds of real time, unaffected by Time::timeScale.
struct SecondsRealtime {
    float seconds = 0;
    explicit SecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};
struct Until {
    std::function<bool()> predicate;
    explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};

void SuspendOnOperation(std::coroutine_handle<> h, std::shared_ptr<AsyncOperation> op);

template <class T>
    requires std::derived_from<T, AsyncOperation>
struct OperationAwaiter {
    std::shared_ptr<T> op;
    bool await_ready() const noexcept { return !op || op->isDone(); }
    void await_suspend(std::coroutine_handle<> h) const { SuspendOnOperation(h, op); }
    std::shared_ptr<T> await_resume() const noexcept { return op; }
};

template <class T>
    requires std::derived_from<T, AsyncOperation>
OperationAwaiter<T> operator co_await(std::shared_ptr<T> op) {
    return {std::move(op)};
}

} // namespace eng
