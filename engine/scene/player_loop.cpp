/*
 * Runs one frame as a fixed sequence in which script callbacks and routines alternate with phases
 * of registered systems. The systems sit in one list sorted by phase and then order, which
 * RunPhase scans for the phase asked for. Time advances first so the rest of the frame works with
 * the new clock, and queued destroys wait until the Render phase and end-of-frame routines are
 * done.
 */
#include "engine/scene/player_loop.h"

#include <algorithm>
#include <vector>

#include "engine/base/routine.h"
#include "engine/base/time.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_manager.h"

namespace eng {
namespace {
struct System {
    LoopPhase phase = LoopPhase::EarlyUpdate;
    std::string name;
    std::function<void()> tick;
    int order = 0;
};
std::vector<System>& Systems() {
    static std::vector<System> systems;
    return systems;
}
void RunPhase(LoopPhase phase) {
    auto& systems = Systems();
    for (size_t i = 0; i < systems.size(); ++i) // by index: a system may add or remove systems
        if (systems[i].phase == phase) {
            auto tick = systems[i].tick; // survives the system removing itself
            tick();
        }
}
} // namespace

void PlayerLoop::AddSystem(LoopPhase phase, const std::string& name, std::function<void()> tick, int order) {
    // Names are unique: adding one again replaces the earlier system, even from another phase.
    RemoveSystem(name);
    auto& systems = Systems();
    systems.push_back({phase, name, std::move(tick), order});
    // Stable, so systems with equal phase and order run in the order they were added.
    std::stable_sort(systems.begin(), systems.end(), [](const System& a, const System& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
}

void PlayerLoop::RemoveSystem(const std::string& name) {
    std::erase_if(Systems(), [&](const System& s) { return s.name == name; });
}

bool PlayerLoop::HasSystem(const std::string& name) {
    auto& systems = Systems();
    return std::any_of(systems.begin(), systems.end(), [&](const System& s) { return s.name == name; });
}

void PlayerLoop::Step(double deltaSeconds, double realtimeSeconds) {
    Time::Advance(deltaSeconds, realtimeSeconds < 0 ? deltaSeconds : realtimeSeconds);
    SceneManager::ProcessPending();
    RunPhase(LoopPhase::EarlyUpdate);
    // Comes before RunUpdates, which skips behaviours that have not started.
    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    RoutineRunner::Main().TickUpdate();
    RunPhase(LoopPhase::Tweens);
    RunPhase(LoopPhase::Animation);
    Lifecycle::RunLateUpdates();
    RunPhase(LoopPhase::Physics);
    RunPhase(LoopPhase::Render);
    RoutineRunner::Main().TickEndOfFrame();
    Lifecycle::FlushDestroys();
    RunPhase(LoopPhase::Present);
}

} // namespace eng
