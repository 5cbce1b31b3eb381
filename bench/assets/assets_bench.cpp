// bench_assets: 100 item pictures (one remote bundle each) loaded by address at once, half of them already in
// the cache and half downloaded from a real HTTP server on 127.0.0.1. The pictures have the sizes the game's
// items really have: in every ten, four 256 x 256 thumbnails, three 444 x 612 garment pages, two 1024 x 768
// pictures and one full-screen 1920 x 1080 backdrop. Frames are paced at 60 per second as in the game, and
// every frame draws every picture loaded so far (scaled into a small target, so the drawing itself costs
// little but each texture is really used). Measures the time until the last picture is on the GPU and the
// longest main-thread work of one frame while they load (goal: under 2 ms, so loading never drops a frame),
// ending with `ratio item_loads_frame VALUE goal 1.0` where VALUE = 2 ms / that frame's main-thread CPU time.
// One textured frame is drawn before the runs, as the game has drawn frames before its lists load pictures.
// Real time, as the engine runs a window: the pictures go up from the texture uploader's thread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <time.h>

#include "engine/assets/asset_system.h"
#include "engine/assets/bundle.h"
#include "engine/assets/sha256.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "engine/render/batcher.h"
#include "engine/render/graphics_device.h"
#include "engine/render/png_codec.h"
#include "engine/render/render_target.h"
#include "engine/render/texture_uploader.h"
#include "engine/scene/player_loop.h"
#include "tests/engine/assets/http_server.h"

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kItems = 100;
constexpr int kDrawSide = 128;

/// The size of item i's picture (the mix described above).
std::pair<int, int> ItemSize(int item) {
    const int k = item % 10;
    if (k < 4) return {256, 256};
    if (k < 7) return {444, 612};
    if (k < 9) return {1024, 768};
    return {1920, 1080};
}
constexpr double kFrame = 1.0 / 60;
constexpr double kGoalMs = 2.0;

/// A soft-shaded rounded blob with an outline on a transparent background, coloured after the item.
std::vector<uint8_t> ItemPicture(int item) {
    const auto [w, h] = ItemSize(item);
    eng::Image image(w, h, eng::PixelFormat::RGBA32);
    const float hue = float(item) * 0.618f;
    const float r = 0.5f + 0.5f * std::sin(hue * 6.28f), g = 0.5f + 0.5f * std::sin(hue * 6.28f + 2.1f),
                b = 0.5f + 0.5f * std::sin(hue * 6.28f + 4.2f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (x - w / 2.0f) / (w * 0.4f), dy = (y - h / 2.0f) / (h * 0.35f);
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d > 1.02f) continue;
            const float shade = 0.75f + 0.25f * float(y) / float(h);
            const bool outline = d > 0.95f;
            const bool dot =
                ((x / 16 + y / 16) % 3 == 0) && ((x % 16 - 8) * (x % 16 - 8) + (y % 16 - 8) * (y % 16 - 8) < 12);
            const float k = outline ? 0.25f : shade * (dot ? 1.15f : 1.0f);
            image.SetPixel32(x, y,
                             eng::Color32{uint8_t(std::min(255.0f, r * k * 255)),
                                          uint8_t(std::min(255.0f, g * k * 255)),
                                          uint8_t(std::min(255.0f, b * k * 255)), 255});
        }
    return eng::EncodePng(image);
}

/// CPU time of the calling thread, in milliseconds (excludes time the thread was not running).
double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

struct Run {
    double totalMs = 0;
    double maxStallMs = 0;
    /// The same frame's work counted in main-thread CPU time: tells a slow frame from a preempted one.
    double maxStallCpuMs = 0;
    int frames = 0;
    int loaded = 0;
};

class AssetsBench {
public:
    AssetsBench() {
        root = (fs::temp_directory_path() / ("tailor-bench-assets-" + std::to_string(getpid()))).string() + "/";
        fs::remove_all(root);
        contentRoot = root + "content/";
        fs::create_directories(contentRoot + "remote");
        nlohmann::json manifest = {
            {"formatVersion", 1}, {"bundles", nlohmann::json::object()}, {"assets", nlohmann::json::object()}};
        for (int i = 0; i < kItems; ++i) {
            const std::string address = "Frame_" + std::to_string(i);
            bundles.push_back(eng::Bundle::Write({{address + ".png", ItemPicture(i)}}));
            eng::Files::WriteAllBytes(contentRoot + "remote/" + address + ".tbun", bundles.back());
            manifest["bundles"][address] = {{"file", address + ".tbun"},
                                            {"size", bundles.back().size()},
                                            {"sha256", eng::Sha256::HexOf(bundles.back())},
                                            {"location", "remote"}};
            manifest["assets"][address] = {{"bundle", address}, {"entry", address + ".png"}};
        }
        eng::Files::WriteAllText(contentRoot + "manifest.json", manifest.dump());
        eng::DataFolder::SetOverride(root + "data");
        cacheFolder = eng::DataFolder::Path() + "cache/";
        eng::Window::Options window;
        window.headless = true;
        window.width = 64;
        window.height = 64;
        window_ = eng::Window::Create(window);
        if (window_) device_ = eng::GraphicsDevice::Create();
        if (device_) {
            batcher_ = std::make_unique<eng::Batcher>(*device_);
            target_ = eng::RenderTarget::Create(kDrawSide, kDrawSide, false);
            uploader_ = eng::TextureUploader::Create(*window_);
        }
        ok = target_ && server.Start(contentRoot + "remote", root + "server.log");
        if (ok) WarmUp();
        eng::PlayerLoop::AddSystem(eng::LoopPhase::EarlyUpdate, eng::AssetSystem::kLoopSystemName,
                                   [] { eng::AssetSystem::Pump(); });
    }
    ~AssetsBench() {
        eng::AssetSystem::Shutdown();
        server.Stop();
        fs::remove_all(root);
        target_.reset();
        uploader_.reset();
        batcher_.reset();
        device_.release(); // with the window, below
        window_.release(); // the GL driver's exit handlers free it; destroying it here races their teardown
    }

    /// One cold start: even items in the cache, odd items on the server only.
    Run LoadAll() {
        fs::remove_all(cacheFolder);
        fs::create_directories(cacheFolder);
        for (int i = 0; i < kItems; i += 2)
            eng::Files::WriteAllBytes(cacheFolder + "Frame_" + std::to_string(i) + ".tbun", bundles[size_t(i)]);
        eng::AssetSystemOptions options;
        options.uploader = uploader_; // as the engine sets the system up in real time
        options.contentRoot = contentRoot;
        options.contentUrl = server.url();
        eng::AssetSystem::Configure(options);

        Run run;
        const auto start = Clock::now();
        std::vector<std::shared_ptr<eng::AssetOperation>> ops;
        auto allDone = [&] { return std::all_of(ops.begin(), ops.end(), [](auto& op) { return op->isDone(); }); };
        auto frameStart = start;
        while ((ops.empty() || !allDone()) && Clock::now() - start < std::chrono::seconds(30)) {
            const auto t0 = Clock::now();
            const double cpu0 = ThreadCpuMs();
            eng::PlayerLoop::Step(kFrame);
            if (ops.empty()) // the game asks for every picture in one frame (a list being filled)
                for (int i = 0; i < kItems; ++i)
                    ops.push_back(eng::AssetSystem::LoadAsync("Frame_" + std::to_string(i)));
            DrawLoaded(ops);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            run.maxStallMs = std::max(run.maxStallMs, ms);
            run.maxStallCpuMs = std::max(run.maxStallCpuMs, ThreadCpuMs() - cpu0);
            ++run.frames;
            frameStart += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
            std::this_thread::sleep_until(frameStart);
        }
        run.totalMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        for (auto& op : ops)
            if (op->sprite()) {
                ++run.loaded;
                eng::AssetSystem::Release(op->address());
            }
        ops.clear();
        eng::AssetSystem::Shutdown();
        return run;
    }

    /// One frame with a square and an odd-sized texture before any load is timed: the game has drawn frames
    /// before a list asks for its pictures, so the GL driver's first-use work (its shaders for the two kinds
    /// of texture) is not a loading frame's.
    void WarmUp() {
        auto square = eng::Texture::FromImage(eng::Image(4, 4, eng::PixelFormat::RGBA32));
        auto odd = eng::Texture::FromImage(eng::Image(5, 3, eng::PixelFormat::RGBA32));
        batcher_->BeginFrame();
        target_->Bind();
        device_->Clear(eng::Color(0, 0, 0, 1));
        batcher_->BeginPass(eng::OrthographicProjection({0, 0, float(kDrawSide), float(kDrawSide)}), 0, 0, kDrawSide,
                            kDrawSide);
        for (const auto& texture : {square, odd})
            batcher_->SubmitQuad({.texture = texture.get()}, eng::Affine2{}, {0, 0, kDrawSide, kDrawSide}, {0, 0, 1, 1},
                                 {255, 255, 255, 255});
        batcher_->EndPass();
        target_->ReadPixels(0, 0, 1, 1, pixel_);
    }

    /// Draws every picture loaded so far into the small target, and waits for the GPU (as a frame would).
    void DrawLoaded(const std::vector<std::shared_ptr<eng::AssetOperation>>& ops) {
        batcher_->BeginFrame();
        target_->Bind();
        device_->Clear(eng::Color(0, 0, 0, 1));
        batcher_->BeginPass(eng::OrthographicProjection({0, 0, float(kDrawSide), float(kDrawSide)}), 0, 0, kDrawSide,
                            kDrawSide);
        for (const auto& op : ops) {
            const auto& sprite = op->isDone() ? op->sprite() : nullptr;
            if (!sprite) continue;
            batcher_->SubmitQuad({.texture = sprite->texture().get()}, eng::Affine2{}, {0, 0, kDrawSide, kDrawSide},
                                 sprite->uvRect(), {255, 255, 255, 255});
        }
        batcher_->EndPass();
        target_->ReadPixels(0, 0, 1, 1, pixel_);
    }

    bool ok = false;
    std::string root, contentRoot, cacheFolder;
    std::vector<std::vector<uint8_t>> bundles;
    eng::testing::HttpServer server;
    std::unique_ptr<eng::Window> window_;
    std::unique_ptr<eng::GraphicsDevice> device_;
    std::unique_ptr<eng::Batcher> batcher_;
    std::shared_ptr<eng::RenderTarget> target_;
    std::shared_ptr<eng::TextureUploader> uploader_;
    eng::Image pixel_{1, 1, eng::PixelFormat::RGBA32};
};

AssetsBench& Bench() {
    static AssetsBench bench;
    return bench;
}

Run worst; // over every run, for the summary line

void BM_Load100ItemPictures(benchmark::State& state) {
    AssetsBench& bench = Bench();
    if (!bench.ok) {
        state.SkipWithError("no GL context or no HTTP server");
        return;
    }
    double total = 0, stall = 0;
    int runs = 0;
    for (auto _ : state) {
        Run run = bench.LoadAll();
        if (run.loaded != kItems) {
            state.SkipWithError("not every picture loaded");
            return;
        }
        state.SetIterationTime(run.totalMs / 1000);
        total += run.totalMs;
        stall = std::max(stall, run.maxStallMs);
        worst.totalMs = std::max(worst.totalMs, run.totalMs);
        worst.maxStallMs = std::max(worst.maxStallMs, run.maxStallMs);
        worst.maxStallCpuMs = std::max(worst.maxStallCpuMs, run.maxStallCpuMs);
        worst.frames = std::max(worst.frames, run.frames);
        ++runs;
    }
    state.counters["total_ms"] = total / runs;
    state.counters["max_stall_ms"] = stall;
    state.counters["max_stall_cpu_ms"] = worst.maxStallCpuMs;
    state.counters["frames"] = worst.frames;
}
BENCHMARK(BM_Load100ItemPictures)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    eng::Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("assets: %d item pictures of real sizes up to 1920x1080, drawn (half cached, half over HTTP): "
                "slowest load %.1f ms over %d frames; "
                "longest main-thread frame %.2f ms wall, %.2f ms CPU (goal < %.1f ms)\n",
                kItems, worst.totalMs, worst.frames, worst.maxStallMs, worst.maxStallCpuMs, kGoalMs);
    // The frame's own work (CPU time of the main thread): wall time on a shared machine also counts the
    // moments the thread was not running at all.
    std::printf("ratio item_loads_frame %.2f goal 1.0\n",
                worst.maxStallCpuMs > 0 ? kGoalMs / worst.maxStallCpuMs : 0.0);
    return 0;
}
