// Per-frame cost of the 2D physics world: the sync every frame pays (and every query, which syncs first), a
// full step with bodies piling up on a floor, and a point query.
#include <benchmark/benchmark.h>

#include "engine/base/time.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"

namespace {
using namespace eng;

/// `statics` static boxes in a grid and `dynamics` dynamic circles dropped into a walled bin on top.
void BuildScene(int statics, int dynamics) {
    SceneManager::Reset();
    for (int i = 0; i < statics; ++i) {
        GameObject* go = GameObject::Create("zone");
        go->transform()->SetPosition({float(i % 40) * 1.5f, -20.0f - float(i / 40) * 1.5f, 0});
        go->AddComponent<BoxCollider2D>()->isTrigger = (i % 2) == 0;
    }
    auto wall = [](Vec2 at, Vec2 size) {
        GameObject* go = GameObject::Create("wall");
        go->transform()->SetPosition({at.x, at.y, 0});
        go->AddComponent<BoxCollider2D>()->size = size;
    };
    wall({0, -1}, {22, 1});
    wall({-11, 10}, {1, 22});
    wall({11, 10}, {1, 22});
    for (int i = 0; i < dynamics; ++i) {
        GameObject* go = GameObject::Create("ball");
        go->transform()->SetPosition({-9.0f + float(i % 18), 1.0f + float(i / 18) * 1.1f, 0});
        go->AddComponent<CircleCollider2D>()->radius = 0.45f;
        go->AddComponent<Rigidbody2D>();
    }
    PhysicsWorld2D::SyncTransforms();
}

void BM_SyncUnchanged(benchmark::State& state) {
    BuildScene(int(state.range(0)), 0);
    for (auto _ : state)
        PhysicsWorld2D::SyncTransforms();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    SceneManager::Reset();
}
BENCHMARK(BM_SyncUnchanged)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithStep(benchmark::State& state) {
    BuildScene(200, int(state.range(0)));
    Time::Reset();
    Time::Advance(PhysicsWorld2D::fixedDeltaTime, PhysicsWorld2D::fixedDeltaTime); // one step per tick
    for (int i = 0; i < 100; ++i)
        PhysicsWorld2D::Tick(); // let the pile settle
    for (auto _ : state)
        PhysicsWorld2D::Tick();
    SceneManager::Reset();
}
BENCHMARK(BM_FrameWithStep)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_OverlapPoint(benchmark::State& state) {
    BuildScene(int(state.range(0)), 0);
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics2D::OverlapPoint({x, -20.0f}));
        x = x > 58 ? 0 : x + 0.37f;
    }
    SceneManager::Reset();
}
BENCHMARK(BM_OverlapPoint)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
