// The background effects' cost on a 1920 x 1080 stage frame (see CMakeLists.txt). Each effect is measured
// between two measurements of the frame without it, against the faster of those two, and the whole sweep runs
// a few rounds keeping each effect's least disturbed figure: on a machine shared with other work, the load
// changes over seconds, and only neighbouring measurements see the same load.
//
// The time taken is the main thread's CPU time per frame, with Mesa's software rasteriser on that thread too
// (LP_NUM_THREADS=0 unless set): all of a frame's work, the GPU's included, is then the main thread's, and
// its CPU time does not count the waits for the cores other processes hold. That is the frame time of an idle
// single core, an upper bound of what the threaded rasteriser takes on an idle machine. Wall times are printed
// beside it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/game_bench.h"
#include "engine/assets/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/render/font.h"
#include "engine/render/render_system.h"
#include "engine/runtime/app_config.h"
#include "engine/runtime/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "game/photo/background_effects.h"
#include "game/photo/effects_test_scene.h"

namespace {

constexpr double kBudgetMs = 2;
/// Frames to let an effect reach its steady state, and frames measured.
constexpr int kWarmFrames = 150;
constexpr int kMeasuredFrames = 150;
constexpr int kBaseFrames = 60;
constexpr int kRounds = 3;

struct Measure {
    double medianMs = 0;
    double wallMs = 0;
    int particles = 0;
    int drawCalls = 0;
};

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

double Median(std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

/// Median main-thread CPU time (and wall time) of `frames` engine frames, each finished on the GPU.
Measure Frames(eng::Engine& engine, int frames, const game::EffectsTestSceneScript& scene) {
    std::vector<double> cpu, wall;
    cpu.reserve(size_t(frames));
    wall.reserve(size_t(frames));
    Measure m;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const double startCpu = ThreadCpuMs();
        engine.Step();
        eng::RenderSystem::device()->Finish();
        cpu.push_back(ThreadCpuMs() - startCpu);
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    m.medianMs = Median(cpu);
    m.wallMs = Median(wall);
    m.drawCalls = eng::RenderSystem::lastFrameStats().drawCalls;
    for (eng::GameObject* effect : scene.effects)
        if (effect->activeSelf()) m.particles += effect->GetComponent<eng::ParticleSystem>()->aliveCount();
    return m;
}

void HideAll(game::EffectsTestSceneScript& scene) {
    for (eng::GameObject* effect : scene.effects)
        effect->SetActive(false);
}

} // namespace

int main() {
    setenv("LP_NUM_THREADS", "0", 0);
    auto engine = bench::StartGame("particles");
    if (!engine) return 1;
    game::RegisterEffectsTestScene();
    eng::SceneManager::LoadSceneNow(game::kEffectsTestSceneName);
    for (int i = 0; i < 30; ++i)
        engine->Step(); // the backdrop loads
    eng::GameObject* holder = eng::GameObject::Find("EffectsTestSceneScript");
    auto* scene = holder ? holder->GetComponent<game::EffectsTestSceneScript>() : nullptr;
    if (!scene || scene->effects.size() != game::AllBackgroundEffects().size()) return 1;

    const size_t count = scene->effects.size();
    std::vector<double> added(count, 1e9);
    std::vector<Measure> effects(count);
    double base = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        for (size_t i = 0; i < count; ++i) {
            HideAll(*scene);
            const Measure before = Frames(*engine, kBaseFrames, *scene);
            scene->Show(int(i));
            Frames(*engine, kWarmFrames, *scene);
            const Measure with = Frames(*engine, kMeasuredFrames, *scene);
            HideAll(*scene);
            const Measure after = Frames(*engine, kBaseFrames, *scene);
            const double without = std::min(before.medianMs, after.medianMs);
            base = std::min(base, without);
            if (with.medianMs - without < added[i]) {
                added[i] = with.medianMs - without;
                effects[i] = with;
            }
        }
    }

    std::printf("stage frame without an effect: %.2f ms main-thread median at best, 1 draw call\n", base);
    double worst = 0;
    for (size_t i = 0; i < count; ++i) {
        const double a = std::max(0.0, added[i]);
        worst = std::max(worst, a);
        std::printf("particles_added_ms %-10s %.2f (frame %.2f ms, wall %.2f ms, %d particles, %d draw calls)\n",
                    game::BackgroundEffectKindName(game::AllBackgroundEffects()[i]), a, effects[i].medianMs,
                    effects[i].wallMs, effects[i].particles, effects[i].drawCalls);
    }
    std::printf("particles_worst_added_ms %.2f (goal under %.0f)\n", worst, kBudgetMs);
    std::printf("ratio particles_frame_budget %.2f goal 1\n", kBudgetMs / std::max(worst, 0.01));
    eng::SceneManager::Reset();
    eng::Font::ClearCache();
    eng::Resources::ClearCache();
    return 0;
}
