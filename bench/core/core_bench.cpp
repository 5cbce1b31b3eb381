// Per-frame cost of the scene core: 10k behaviours' Update and 10k routines waiting a frame each frame.
#include <benchmark/benchmark.h>

#include "engine/base/routine.h"
#include "engine/base/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/player_loop.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"

namespace {
using namespace eng;

constexpr int kCount = 10000;

class Spinner : public Behaviour {
public:
    float angle = 0;
    void Update() override {
        // Scaled by the frame time: at a deltaTime of 1/60 each Update adds 1.5 to the angle.
        angle += 90.0f * Time::deltaTime;
        transform()->SetLocalRotation(angle);
    }
};

void BM_UpdateBehaviours(benchmark::State& state) {
    SceneManager::Reset();
    for (int i = 0; i < kCount; ++i) GameObject::Create("spinner")->AddComponent<Spinner>();
    PlayerLoop::Step(1.0 / 60); // Start
    // Calls the update pass directly instead of PlayerLoop::Step, so the rest of a frame is not
    // timed.
    for (auto _ : state) Lifecycle::RunUpdates();
    // Counts one item per behaviour, so the reported rate is single Update calls, not passes over
    // all 10000.
    state.SetItemsProcessed(state.iterations() * kCount);
    SceneManager::Reset();
}
BENCHMARK(BM_UpdateBehaviours)->Unit(benchmark::kMicrosecond);

// Never finishes by itself. It keeps a reference to ticks, so that int must outlive every
// resumption; BM_Routines resumes it only while its local is in scope.
Routine Ticker(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}

void BM_Routines(benchmark::State& state) {
    SceneManager::Reset();
    struct Host : Behaviour {};
    Behaviour* host = GameObject::Create("host")->AddComponent<Host>();
    int ticks = 0;
    for (int i = 0; i < kCount; ++i) host->StartRoutine(Ticker(ticks));
    for (auto _ : state) {
        // No PlayerLoop::Step runs in this loop, so the frame counter is advanced by hand before
        // the waiting routines are ticked.
        ++Time::frameCount;
        RoutineRunner::Main().TickUpdate();
    }
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(state.iterations() * kCount);
    SceneManager::Reset();
}
BENCHMARK(BM_Routines)->Unit(benchmark::kMicrosecond);

// Suspends once and ends at its first resumption, so one tick in the next frame is enough to
// finish it.
Routine ShortLived() { co_await NextFrame(); }

void BM_StartAndFinishRoutines(benchmark::State& state) {
    SceneManager::Reset();
    struct Host : Behaviour {};
    Behaviour* host = GameObject::Create("host")->AddComponent<Host>();
    for (auto _ : state) {
        // Starting is inside the timed loop on purpose: an item here is a routine's whole life,
        // from creation through one wait to its end.
        for (int i = 0; i < kCount; ++i) host->StartRoutine(ShortLived());
        ++Time::frameCount;
        RoutineRunner::Main().TickUpdate();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
    SceneManager::Reset();
}
BENCHMARK(BM_StartAndFinishRoutines)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
