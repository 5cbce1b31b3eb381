// One save of the garment canvas, timed frame by frame (see CMakeLists.txt). Run a few times; the figures
// are from the last run, after the first has warmed the caches.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/game_bench.h"
#include "engine/assets/resources.h"
#include "engine/render/font.h"
#include "engine/runtime/app_config.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_manager.h"
#include "game/core/game_data_state.h"
#include "game/workshop/clothes_mask.h"
#include "game/workshop/pattern_scene_script.h"

namespace {

// The longest a single frame of a save may take on the main thread; the ratio printed at the end
// is measured against it.
constexpr double kFrameBudgetMs = 8;
constexpr int kRuns = 3;

double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

int main() {
    auto engine = bench::StartGame("workshop");
    if (!engine) return 1;
    game::GameDataState::SelectGarment(game::ResourceItemType::Boy_Shirt, 0);
    eng::SceneManager::LoadSceneNow(game::PatternSceneScript::kSceneName);
    // Gives the loaded scene a few frames to run before its instance pointers are read; if either
    // is still null, the program exits with 1.
    for (int i = 0; i < 5; ++i)
        engine->Step();
    game::ClothesMask* canvas = game::ClothesMask::instance;
    game::PatternSceneScript* scene = game::PatternSceneScript::instance;
    if (!canvas || !scene) return 1;
    scene->SetMaterial(eng::Resources::LoadSprite("Items/ClothesMaterial/Thumbnail/ClothesMaterial_1"));
    scene->SetPattern(eng::Resources::LoadSprite("Items/Pattern/Thumbnail/Pattern_1"), game::ClothesMaskType::Pattern);
    scene->AddPatternToList();
    engine->Step();

    double worst = 0, total = 0;
    int frames = 0;
    for (int run = 0; run < kRuns; ++run) {
        // Covers the SaveClothes call and every engine step until saving() turns false, so it is
        // wall time for the whole save, not the sum of the per-frame figures.
        const auto start = std::chrono::steady_clock::now();
        canvas->SaveClothes();
        frames = 0;
        // The cap of 2000 frames ends the wait even if the save never reports that it is done.
        while (canvas->saving() && frames < 2000) {
            engine->Step();
            ++frames;
        }
        total = Ms(std::chrono::steady_clock::now() - start);
        const auto& perFrame = canvas->lastSaveFrameMs();
        // An empty list has no maximum to dereference, so it counts as 0. Like total and frames,
        // worst is overwritten by each run, which leaves the last run's figures for the summary.
        worst = perFrame.empty() ? 0 : *std::max_element(perFrame.begin(), perFrame.end());
        if (run + 1 == kRuns) {
            std::printf("save frames, main-thread ms beyond the GL render:");
            for (double ms : perFrame)
                std::printf(" %.2f", ms);
            std::printf("\nsave frames, GL render of the capture (target, draw, queued read) ms:");
            for (double ms : canvas->lastSaveRenderMs())
                std::printf(" %.2f", ms);
            std::printf("\n");
        }
    }
    std::printf("save_clothes_total_ms %.1f (%d engine frames until the files were on disk, %d failed writes)\n", total,
                frames, canvas->failedWrites());
    std::printf("save_clothes_worst_frame_ms %.2f\n", worst);
    // Above 1 means the worst frame fits the budget: 4 ms gives 2.00, 10 ms gives 0.80. With no
    // frame measured it prints 0 instead of dividing by zero.
    std::printf("ratio save_frame_budget %.2f goal 1\n", worst > 0 ? kFrameBudgetMs / worst : 0.0);
    // The scene and the caches are emptied while the engine is still in scope.
    eng::SceneManager::Reset();
    eng::Font::ClearCache();
    eng::Resources::ClearCache();
    return 0;
}
