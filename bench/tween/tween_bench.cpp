// Benchmarks of the tween update (see CMakeLists.txt for how to build and run them).
//
// `bench_tween --side-by-side FRAMES REPS` runs the work of tweenjs_bench.mjs: 10k Vec3 position tweens on
// 10k transforms over 2 s with OutQuad; after one untimed first update, FRAMES updates of 1/60 s are timed;
// the median of REPS runs (after a warm-up run) is printed as `ns_per_update VALUE`.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"

namespace {

using namespace eng;

constexpr int kCount = 10000;
constexpr double kFrame = 1.0 / 60;

// Places the transforms 0.001 apart on x, from 0 to 9.999. The scene is reset first, and callers
// use the returned raw pointers only until they reset it again.
std::vector<Transform*> MakeTransforms(int count) {
    SceneManager::Reset();
    std::vector<Transform*> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        Transform* t = GameObject::Create("t")->transform();
        t->SetLocalPosition({i * 0.001f, 0, 0});
        out.push_back(t);
    }
    return out;
}

// Time goes first, because TweenManager::Update() is given no step of its own.
void Frame() {
    Time::Advance(kFrame, kFrame);
    TweenManager::Update();
}

// The x target is relative to where the transform stands, while y and z are absolute: transform
// 2000 at x = 2 heads for (7, 3, 1). Positions must therefore be set before this is called.
void StartPositionTweens(const std::vector<Transform*>& ts, float duration) {
    for (Transform* t : ts) {
        Vec3 p = t->localPosition();
        Tweens::Move(t, {p.x + 5, 3, 1}, duration).SetEase(Ease::OutQuad);
    }
}

void BM_PositionTweens_OneUpdate(benchmark::State& state) {
    auto ts = MakeTransforms(kCount);
    // Clears whatever an earlier benchmark left running, so that just these kCount tweens are
    // updated.
    Tweens::KillAll();
    StartPositionTweens(ts, 1e7f); // never ends during the run
    // One untimed frame, so the work of a tween's first update stays out of the measurement.
    Frame();
    for (auto _ : state)
        Frame();
    // Counts tweens rather than frames, so the reported rate is per tween update.
    state.SetItemsProcessed(state.iterations() * kCount);
    // Tweens are killed before the scene, so none is left pointing at a transform that the reset
    // removes.
    Tweens::KillAll();
    SceneManager::Reset();
}
BENCHMARK(BM_PositionTweens_OneUpdate)
    ->Name("10k running tweens: one update (Vec3 position)")
    ->Unit(benchmark::kMicrosecond);

void BM_FloatTweens_OneUpdate(benchmark::State& state) {
    // The lambdas keep references to the elements, so the vector must not be resized while tweens
    // run, and the KillAll at the end has to come before it goes out of scope.
    std::vector<float> values(kCount, 0.0f);
    Tweens::KillAll();
    for (float& v : values)
        Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 10.0f, 1e7f);
    Frame();
    for (auto _ : state)
        Frame();
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * kCount);
    Tweens::KillAll();
}
BENCHMARK(BM_FloatTweens_OneUpdate)
    ->Name("10k running tweens: one update (float getter/setter)")
    ->Unit(benchmark::kMicrosecond);

// Same shape as the getter/setter case, but the start value is passed in and there is no getter.
// The setters again refer into the vector, so the tweens are killed before it is destroyed.
void BM_ValueTweens_OneUpdate(benchmark::State& state) {
    std::vector<float> values(kCount, 0.0f);
    Tweens::KillAll();
    for (float& v : values)
        Tweens::Value(0.0f, 10.0f, 1e7f, [&v](float x) { v = x; });
    Frame();
    for (auto _ : state)
        Frame();
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * kCount);
    Tweens::KillAll();
}
BENCHMARK(BM_ValueTweens_OneUpdate)
    ->Name("10k running tweens: one update (float value callback)")
    ->Unit(benchmark::kMicrosecond);

void BM_PunchTweens_OneUpdate(benchmark::State& state) {
    auto ts = MakeTransforms(kCount);
    Tweens::KillAll();
    // A punch lasts 1 s, about 60 frames, so it needs endless loops to keep running through the
    // measurement.
    for (Transform* t : ts)
        Tweens::PunchScale(t, {0.2f, 0.2f, 0}, 1.0f, 4, 0.5f).SetLoops(-1);
    Frame();
    for (auto _ : state)
        Frame();
    state.SetItemsProcessed(state.iterations() * kCount);
    Tweens::KillAll();
    SceneManager::Reset();
}
BENCHMARK(BM_PunchTweens_OneUpdate)
    ->Name("10k running tweens: one update (endless scale punch)")
    ->Unit(benchmark::kMicrosecond);

// Starting 10k tweens with an OnComplete callback, one update, then completing them all.
void BM_StartAndComplete(benchmark::State& state) {
    auto ts = MakeTransforms(kCount);
    Tweens::KillAll();
    int completed = 0;
    // Starting the tweens is part of the timed work here. The 0.1 s delay is longer than the
    // single frame of 1/60 s, so the tweens are still waiting when CompleteAll finishes them. The
    // counter is captured by reference and outlives every pass.
    for (auto _ : state) {
        for (Transform* t : ts)
            Tweens::LocalMoveY(t, 2, 0.5f).SetDelay(0.1f).OnComplete([&completed] { ++completed; });
        Frame();
        Tweens::CompleteAll();
    }
    benchmark::DoNotOptimize(completed);
    state.SetItemsProcessed(state.iterations() * kCount);
    SceneManager::Reset();
}
BENCHMARK(BM_StartAndComplete)->Name("10k tweens: start, one update, complete")->Unit(benchmark::kMicrosecond);

// Needs frames and reps of at least 1, which main ensures: the time is divided by frames, and the
// median needs one run.
int SideBySide(int frames, int reps) {
    auto ts = MakeTransforms(kCount);
    std::vector<double> runs;
    for (int r = 0; r <= reps; ++r) { // run 0 warms up
        Tweens::KillAll();
        // Each run starts from the same positions, since the tweens of the run before have moved
        // the transforms.
        for (int i = 0; i < kCount; ++i)
            ts[size_t(i)]->SetLocalPosition({i * 0.001f, 0, 0});
        StartPositionTweens(ts, 2.0f);
        Frame(); // first update: start values captured
        const auto t0 = std::chrono::steady_clock::now();
        for (int f = 0; f < frames; ++f)
            Frame();
        const auto t1 = std::chrono::steady_clock::now();
        if (r > 0) runs.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count() / frames);
    }
    // The mean y of the last run, on its way from 0 to 3. It is read before the reset, while the
    // transforms still exist.
    float check = 0;
    for (Transform* t : ts)
        check += t->localPosition().y;
    std::sort(runs.begin(), runs.end());
    // With 15 runs this is index 7, the eighth smallest; an even number of runs takes the upper of
    // the two middle values.
    std::printf("ns_per_update %.0f\n", runs[runs.size() / 2]);
    std::printf("check %.3f\n", check / kCount); // where the tweens got to (same figure as the Node side)
    Tweens::KillAll();
    SceneManager::Reset();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--side-by-side") == 0) {
        // atoi gives 0 for text that is not a number, and max turns that into 1.
        const int frames = argc >= 3 ? std::max(1, std::atoi(argv[2])) : 100;
        const int reps = argc >= 4 ? std::max(1, std::atoi(argv[3])) : 15;
        // The untimed first update adds one step: 119 + 1 = 120 steps of 1/60 s make 2 s. A
        // request for 500 frames is cut to 119.
        return SideBySide(std::min(frames, 119), reps); // 119 frames stay inside the 2 s tweens
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
