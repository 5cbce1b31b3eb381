#pragma once
// PlayerLoop: one frame of the engine, in a fixed order. Engine modules plug their per-frame work into
// named phases; the scene layer runs the behaviour calls itself:
//
//   time advances -> queued scene loads -> [EarlyUpdate: SDL events, pointer, EventSystem] -> Start pending
//   -> Update -> routines (frames, seconds, operations) -> [Tweens] -> [Animation] -> LateUpdate
//   -> [Physics] -> [Render] -> routines waiting for the end of the frame -> deferred destroys -> [Present]
//
//     PlayerLoop::AddSystem(LoopPhase::Tweens, "tweens", [] { TweenManager::Update(); });
//     PlayerLoop::Step(1.0 / 60);  // one frame
#include <functional>
#include <string>

namespace eng {

enum class LoopPhase { EarlyUpdate, Tweens, Animation, Physics, Render, Present };

class PlayerLoop {
public:
    /// Adds (or replaces, by name) a system; systems of one phase run in ascending `order`.
    static void AddSystem(LoopPhase phase, const std::string& name, std::function<void()> tick, int order = 0);
    static void RemoveSystem(const std::string& name);
    static bool HasSystem(const std::string& name);

    /// Runs one frame of `deltaSeconds`; realtimeSinceStartup advances by `realtimeSeconds` (negative: the
    /// same as deltaSeconds, as in headless fixed-step runs).
    static void Step(double deltaSeconds, double realtimeSeconds = -1);
};

} // namespace eng
