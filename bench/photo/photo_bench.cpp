// The photo studio's capture and accept, timed on the main thread (see CMakeLists.txt).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/game_bench.h"
#include "engine/assets/resources.h"
#include "engine/render/font.h"
#include "engine/runtime/app_config.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_manager.h"
#include "game/photo/photo_scene_script.h"
#include "game/photo/photo_store.h"

namespace {

// Takes kPhotos photos in a running studio scene and times three spans for each: the frame that
// captures, the accept calls, and the flush that follows them. Each photo must go through press,
// frame, preview, accept, flush and closing frames in that order, since each pass starts from the
// state the last one left. The first photo is kept out of the worst accept time and both medians.
constexpr double kAcceptBudgetMs = 8;
// Must be at least 2: the statistics skip element 0 and would otherwise have an empty range.
constexpr int kPhotos = 8;

double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

int main() {
    auto engine = bench::StartGame("photo");
    if (!engine) return 1;
    eng::SceneManager::LoadSceneNow(game::PhotoSceneScript::kSceneName);
    for (int i = 0; i < 10; ++i)
        engine->Step();
    game::PhotoSceneScript* studio = game::PhotoSceneScript::instance;
    if (!studio) return 1;
    studio->PlayBackgroundEffect(3);

    std::vector<double> accepts, captures, stored;
    for (int photo = 0; photo < kPhotos; ++photo) {
        // The capture runs at the end of the frame after the press: time that whole frame.
        studio->Screenshot(game::PhotoSceneScript::kPhotoWidth, game::PhotoSceneScript::kPhotoHeight);
        const auto captureStart = std::chrono::steady_clock::now();
        engine->Step();
        captures.push_back(Ms(std::chrono::steady_clock::now() - captureStart));
        // The preview gets at most 120 more frames to open; these are not part of the capture
        // time.
        for (int i = 0; i < 120 && !studio->previewOpen(); ++i)
            engine->Step();
        if (!studio->previewOpen()) return 1;

        const auto acceptStart = std::chrono::steady_clock::now();
        studio->SaveCapturePhotoAndGoToGallery();
        studio->ShowPopupGallery();
        studio->IsBtnCancelClicked();
        const auto acceptEnd = std::chrono::steady_clock::now();
        accepts.push_back(Ms(acceptEnd - acceptStart));
        // Flushing after acceptEnd is taken keeps this wait out of the accept figure, and finishes
        // one photo's files before the next capture is timed.
        game::PhotoStore::Flush();
        stored.push_back(Ms(std::chrono::steady_clock::now() - acceptEnd));
        for (int i = 0; i < 40; ++i)
            engine->Step(); // the preview closes
    }
    // The first photo warms the caches; the rest are what a player meets.
    const double worst = *std::max_element(accepts.begin() + 1, accepts.end());
    // Sorting from index 1 leaves the first photo at index 0, so with 8 photos the median is at 1
    // + 7 / 2 = 4, the middle of indices 1 to 7.
    std::sort(captures.begin() + 1, captures.end());
    std::sort(stored.begin() + 1, stored.end());
    std::printf("photo_accept_main_thread_ms:");
    for (double ms : accepts)
        std::printf(" %.3f", ms);
    std::printf("\nphoto_capture_frame_ms_median %.1f (render, read-back and crop of the 1461 x 1080 photo)\n",
                captures[1 + (captures.size() - 1) / 2]);
    std::printf("photo_files_on_disk_ms_median %.1f (encoding both PNGs and writing them, on the photo worker)\n",
                stored[1 + (stored.size() - 1) / 2]);
    std::printf("photos stored: %zu\n", game::PhotoStore::ListSmallNewestFirst().size());
    // A worst accept of 4 ms gives 8 / 4 = 2.00; above 8 ms the ratio falls below the goal of 1.
    std::printf("ratio photo_accept_budget %.2f goal 1\n", worst > 0 ? kAcceptBudgetMs / worst : 0.0);
    eng::SceneManager::Reset();
    eng::Font::ClearCache();
    eng::Resources::ClearCache();
    return 0;
}
