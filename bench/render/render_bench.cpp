// Side-by-side: the same frame of 2,000 sprites from 20 images (round soft blobs 64 x 64 .. 128 x 128, each
// drawn at a random position and size, seeded) into a 1920 x 1080 off-screen target, drawn
//   - by the engine's batcher (engine/render/batcher.h), with its sprites made as the game makes them: the
//     20 images packed into one SpriteAtlas page, each sprite Tight (sprite_atlas.h, sprite_mesh.h), drawn
//     with the batcher's opaque pre-pass into a target with a depth buffer, and
//   - by SDL_Renderer's OpenGL ES 2 backend (SDL's own batching of consecutive copies) from the same atlas
//     page, each sprite a source rectangle of it, as any SDL program that packs its images would draw,
// and again with both sides given the 20 images as 20 separate textures (ours as full quads, no atlas), in
// one process on the same GL driver. Both draw the sprites in one shared random order (neither may regroup
// them by texture), with straight alpha blending and bilinear filtering, and end every frame with a 1-pixel
// read-back so the time includes the GPU's work. Before timing, every run draws one frame of each case on
// both sides and compares the pictures pixel by pixel: when they differ by more than rounding, the run
// says so and fails. Prints the frames per second of both, our draw calls and heap allocations per frame,
// our figures for the steps on the way (the atlas without the pre-pass), and last:
//     ratio sprites_vs_sdl_renderer VALUE goal 2.0             (one atlas on both sides)
//     ratio sprites_separate_vs_sdl_renderer VALUE goal 1.0    (20 separate textures on both sides)
// Those ratios come from rounds in which the two sides take turns, so that other work on the machine weighs
// on both alike. The frame is also drawn through the scene (2,000 SpriteRenderer objects, the RenderSystem)
// for the cost of the game's own path. A second set of runs draws the same frame with every sprite at a
// tenth of its size: with little to fill, it shows the cost of submitting the frame (vertices, state
// changes, draw calls) on each side. With --shots=DIR both sides' frames are written as PNG and compared
// pixel by pixel (largest channel difference and number of differing pixels are printed).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/window.h"
#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/png_codec.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"

// Counts heap allocations, to show that a warmed-up frame of ours allocates nothing.
static std::atomic<long> gAllocations{0};
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kTextures = 20, kSprites = 2000;
constexpr uint32_t kSeed = 20240611;

/// One sprite of the frame: which texture, where (pixels from the bottom-left) and how big.
struct Placement {
    int texture = 0;
    float x = 0, y = 0, w = 0, h = 0;
};

/// A round, soft-edged blob of one colour with a lighter centre, so blending does real work.
eng::Image MakeTextureImage(int size, std::mt19937& rng) {
    eng::Image image(size, size, eng::PixelFormat::RGBA32);
    std::uniform_int_distribution<int> channel(40, 255);
    uint8_t r = uint8_t(channel(rng)), g = uint8_t(channel(rng)), b = uint8_t(channel(rng));
    float c = (size - 1) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c)) / c;
            float a = eng::Mathf::Clamp01((1.0f - d) * 4.0f);
            float light = 1.0f - 0.4f * d;
            image.SetPixel32(x, y,
                             {uint8_t(r * light), uint8_t(g * light), uint8_t(b * light), uint8_t(a * 255.0f + 0.5f)});
        }
    }
    return image;
}

struct Frame {
    std::vector<eng::Image> images;
    std::vector<Placement> sprites;
};

/// The frame with sprite sizes scaled by percent / 100 (the same textures, places and order).
Frame MakeFrame(int percent) {
    {
        Frame f;
        std::mt19937 rng(kSeed);
        std::uniform_int_distribution<int> size(64, 128);
        for (int i = 0; i < kTextures; ++i)
            f.images.push_back(MakeTextureImage(size(rng), rng));
        std::uniform_int_distribution<int> which(0, kTextures - 1);
        std::uniform_real_distribution<float> scale(0.5f, 1.5f), px(-32.0f, kWidth - 32.0f),
            py(-32.0f, kHeight - 32.0f);
        for (int i = 0; i < kSprites; ++i) {
            Placement p;
            p.texture = which(rng);
            float s = scale(rng) * float(percent) / 100.0f;
            p.w = f.images[size_t(p.texture)].width() * s;
            p.h = f.images[size_t(p.texture)].height() * s;
            p.x = px(rng);
            p.y = py(rng);
            f.sprites.push_back(p);
        }
        return f;
    }
}

const Frame& TheFrame(int percent) {
    static const Frame full = MakeFrame(100), small = MakeFrame(10);
    return percent == 100 ? full : small;
}

// ---- ours ----

struct Ours {
    std::unique_ptr<eng::Window> window;
    std::unique_ptr<eng::GraphicsDevice> device;
    std::unique_ptr<eng::Batcher> batcher;
    std::shared_ptr<eng::RenderTarget> target;
    // One per image, pivot bottom-left, 1 pixel = 1 unit: from one atlas page with tight meshes (the game's
    // way), and from 20 separate textures as full quads (for reference).
    std::shared_ptr<eng::SpriteAtlas> atlas;
    std::vector<std::shared_ptr<eng::Sprite>> sprites;
    std::vector<std::shared_ptr<eng::Sprite>> separateSprites;
    eng::Image pixel{1, 1, eng::PixelFormat::RGBA32};

    bool Init() {
        eng::Window::Options o;
        o.headless = true;
        o.width = 64;
        o.height = 64;
        o.title = "bench ours";
        window = eng::Window::Create(o);
        if (!window) return false;
        device = eng::GraphicsDevice::Create();
        if (!device) return false;
        batcher = std::make_unique<eng::Batcher>(*device);
        target = eng::RenderTarget::Create(kWidth, kHeight, true); // depth for the opaque pre-pass
        std::vector<eng::SpriteAtlasEntry> entries;
        for (const eng::Image& image : TheFrame(100).images) {
            separateSprites.push_back(eng::Sprite::Create(eng::Texture::FromImage(image), {0, 0}, 1.0f));
            entries.push_back({.name = "blob" + std::to_string(entries.size()),
                               .image = &image,
                               .pivot = {0, 0},
                               .pixelsPerUnit = 1.0f,
                               .meshType = eng::SpriteMeshType::Tight});
        }
        eng::SpriteAtlasOptions atlasOptions;
        atlasOptions.keepPageImages = true; // SDL's side gets the same page
        atlas = eng::SpriteAtlas::Create(entries, atlasOptions);
        if (!atlas || atlas->pages().size() != 1) return false;
        sprites = atlas->sprites();
        return target != nullptr;
    }

    void DrawFrame(const Frame& frame) { DrawFrame(frame, sprites, true); }
    void DrawFrame(const Frame& frame, const std::vector<std::shared_ptr<eng::Sprite>>& use, bool prepass) {
        batcher->SetOpaquePrepass(prepass);
        batcher->BeginFrame();
        target->Bind();
        device->Clear(eng::Color(0.2f, 0.3f, 0.4f, 1.0f));
        batcher->BeginPass(eng::OrthographicProjection({0, 0, float(kWidth), float(kHeight)}), 0, 0, kWidth, kHeight);
        for (const Placement& p : frame.sprites) {
            const eng::Sprite& s = *use[size_t(p.texture)];
            eng::Vec2 scale{p.w / s.rect().width, p.h / s.rect().height};
            batcher->SubmitSprite({.texture = s.texture().get()}, eng::Affine2::TRS({p.x, p.y}, 0.0f, scale), s,
                                  {255, 255, 255, 255});
        }
        batcher->EndPass();
        target->ReadPixels(kWidth / 2, kHeight / 2, 1, 1, pixel);
    }
};

Ours& TheOurs() {
    static Ours ours;
    return ours;
}

// ---- SDL_Renderer (OpenGL ES 2 backend) ----

struct SdlSide {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;
    std::vector<SDL_Texture*> textures;
    // Our atlas page as one SDL texture, and each image's block of it in SDL's coordinates (y down).
    SDL_Texture* atlasPage = nullptr;
    std::vector<SDL_Rect> atlasRects;

    /// A texture of `image` (rows bottom-up, as the engine keeps them) in SDL's top-down row order.
    SDL_Texture* Upload(const eng::Image& image) {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, image.width(),
                                           image.height());
        if (!t) return nullptr;
        std::vector<uint8_t> rows(image.stride() * size_t(image.height()));
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(rows.data() + size_t(y) * image.stride(), image.Row(image.height() - 1 - y), image.stride());
        SDL_UpdateTexture(t, nullptr, rows.data(), int(image.stride()));
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    }

    bool Init() {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1"); // bilinear, as ours
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        window = SDL_CreateWindow("bench sdl", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window) return false;
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer) return false;
        SDL_RendererInfo info;
        SDL_GetRendererInfo(renderer, &info);
        std::printf("SDL renderer: %s\n", info.name);
        target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
        if (!target) return false;
        for (const eng::Image& image : TheFrame(100).images) {
            SDL_Texture* t = Upload(image);
            if (!t) return false;
            textures.push_back(t);
        }
        const Ours& ours = TheOurs();
        if (ours.atlas->pageImages().size() != 1) return false;
        const eng::Image& page = ours.atlas->pageImages()[0];
        atlasPage = Upload(page);
        if (!atlasPage) return false;
        for (const auto& sprite : ours.sprites) {
            const eng::Rect& r = sprite->rect();
            atlasRects.push_back({int(r.x), page.height() - int(r.y + r.height), int(r.width), int(r.height)});
        }
        return true;
    }

    void DrawFrame(const Frame& frame, bool fromAtlas = true) {
        SDL_SetRenderTarget(renderer, target);
        SDL_SetRenderDrawColor(renderer, 51, 77, 102, 255);
        SDL_RenderClear(renderer);
        for (const Placement& p : frame.sprites) {
            // SDL's y runs down from the top.
            SDL_FRect dst{p.x, float(kHeight) - p.y - p.h, p.w, p.h};
            if (fromAtlas)
                SDL_RenderCopyF(renderer, atlasPage, &atlasRects[size_t(p.texture)], &dst);
            else
                SDL_RenderCopyF(renderer, textures[size_t(p.texture)], nullptr, &dst);
        }
        SDL_Rect one{kWidth / 2, kHeight / 2, 1, 1};
        uint32_t pixel = 0;
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
    }

    ~SdlSide() {
        for (SDL_Texture* t : textures)
            SDL_DestroyTexture(t);
        if (atlasPage) SDL_DestroyTexture(atlasPage);
        if (target) SDL_DestroyTexture(target);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

SdlSide& TheSdl() {
    static SdlSide sdl;
    return sdl;
}

void BM_SpritesOurBatcher(benchmark::State& state) {
    Ours& ours = TheOurs();
    const Frame& frame = TheFrame(int(state.range(0)));
    ours.window->MakeCurrent();
    ours.device->ResetState();
    for (int i = 0; i < 3; ++i)
        ours.DrawFrame(frame); // warm up buffers and shader variants
    long allocationsBefore = gAllocations.load();
    long frames = 0;
    for (auto _ : state) {
        ours.DrawFrame(frame);
        ++frames;
    }
    state.counters["occluders"] = ours.batcher->frameStats().occluders;
    state.counters["draw_calls"] = ours.batcher->frameStats().drawCalls;
    state.counters["allocs_per_frame"] = frames ? double(gAllocations.load() - allocationsBefore) / frames : 0.0;
    state.counters["fps"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SpritesOurBatcher)
    ->ArgName("size_percent")
    ->Arg(100)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// The steps on the way, for reference: step 0 is our batcher as before atlases (20 separate textures, full
// quads, so as many texture changes as SDL_Renderer has), step 1 the atlas without the opaque pre-pass.
void BM_SpritesOurBatcherSteps(benchmark::State& state) {
    Ours& ours = TheOurs();
    const Frame& frame = TheFrame(100);
    const auto& use = state.range(0) == 0 ? ours.separateSprites : ours.sprites;
    ours.window->MakeCurrent();
    ours.device->ResetState();
    for (int i = 0; i < 3; ++i)
        ours.DrawFrame(frame, use, false);
    long frames = 0;
    for (auto _ : state) {
        ours.DrawFrame(frame, use, false);
        ++frames;
    }
    state.counters["draw_calls"] = ours.batcher->frameStats().drawCalls;
    state.counters["fps"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SpritesOurBatcherSteps)
    ->ArgName("step")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// The same frame through the scene: 2,000 objects with SpriteRenderers (sorting order = draw order) seen by
// a camera whose units are the target's pixels, drawn by the RenderSystem as in the game.
void BM_SpritesSceneRenderers(benchmark::State& state) {
    Ours& ours = TheOurs();
    ours.window->MakeCurrent();
    ours.device->ResetState();
    eng::SceneManager::Reset();
    eng::RenderSystem::Install(*ours.device);
    eng::RenderSystem::batcher()->SetOpaquePrepass(true);
    auto* camera = eng::GameObject::Create("Camera")->AddComponent<eng::Camera>();
    camera->targetTexture = ours.target;
    camera->orthographicSize = kHeight / 2.0f;
    camera->backgroundColor = eng::Color(0.2f, 0.3f, 0.4f, 1.0f);
    camera->transform()->SetPosition({kWidth / 2.0f, kHeight / 2.0f, -10});
    const Frame& frame = TheFrame(int(state.range(0)));
    for (size_t i = 0; i < frame.sprites.size(); ++i) {
        const Placement& p = frame.sprites[i];
        auto* go = eng::GameObject::Create("Sprite");
        auto* r = go->AddComponent<eng::SpriteRenderer>();
        r->sprite = ours.sprites[size_t(p.texture)];
        r->sortingOrder = int(i);
        go->transform()->SetPosition({p.x, p.y, 0});
        go->transform()->SetLocalScale({p.w / r->sprite->rect().width, p.h / r->sprite->rect().height, 1});
    }
    auto frameOnce = [&] {
        eng::RenderSystem::RenderFrame();
        ours.target->ReadPixels(kWidth / 2, kHeight / 2, 1, 1, ours.pixel);
    };
    for (int i = 0; i < 3; ++i)
        frameOnce();
    long allocationsBefore = gAllocations.load();
    long frames = 0;
    for (auto _ : state) {
        frameOnce();
        ++frames;
    }
    state.counters["draw_calls"] = eng::RenderSystem::lastFrameStats().drawCalls;
    state.counters["allocs_per_frame"] = frames ? double(gAllocations.load() - allocationsBefore) / frames : 0.0;
    state.counters["fps"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    eng::SceneManager::Reset();
    eng::RenderSystem::Uninstall();
}
BENCHMARK(BM_SpritesSceneRenderers)
    ->ArgName("size_percent")
    ->Arg(100)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

void BM_SpritesSdlRenderer(benchmark::State& state) {
    SdlSide& sdl = TheSdl();
    const Frame& frame = TheFrame(int(state.range(0)));
    const bool atlas = state.range(1) != 0;
    for (int i = 0; i < 3; ++i)
        sdl.DrawFrame(frame, atlas);
    long frames = 0;
    for (auto _ : state) {
        sdl.DrawFrame(frame, atlas);
        ++frames;
    }
    state.counters["fps"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SpritesSdlRenderer)
    ->ArgNames({"size_percent", "atlas"})
    ->Args({100, 1})
    ->Args({10, 1})
    ->Args({100, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;
    std::map<std::string, double> drawCalls;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
            auto it = run.counters.find("draw_calls");
            if (it != run.counters.end()) drawCalls[run.benchmark_name()] = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

/// Largest channel difference and number of pixels that differ at all between two frames of one size.
struct Difference {
    int maxChannel = 0;
    long pixels = 0;
};
Difference Compare(const eng::Image& a, const eng::Image& b) {
    Difference d;
    const uint8_t *pa = a.data(), *pb = b.data();
    for (size_t i = 0, n = size_t(a.width()) * a.height(); i < n; ++i, pa += 4, pb += 4) {
        int worst = 0;
        for (int c = 0; c < 4; ++c)
            worst = std::max(worst, std::abs(int(pa[c]) - int(pb[c])));
        d.maxChannel = std::max(d.maxChannel, worst);
        d.pixels += worst > 0;
    }
    return d;
}

/// SDL's whole target, in the engine's bottom-up row order.
eng::Image ReadSdlFrame(SdlSide& sdl) {
    eng::Image shot(kWidth, kHeight, eng::PixelFormat::RGBA32);
    std::vector<uint8_t> rows(size_t(kWidth) * kHeight * 4);
    SDL_RenderReadPixels(sdl.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, rows.data(), kWidth * 4);
    for (int y = 0; y < kHeight; ++y) // SDL's rows run from the top
        std::memcpy(shot.data() + size_t(kHeight - 1 - y) * kWidth * 4, rows.data() + size_t(y) * kWidth * 4,
                    size_t(kWidth) * 4);
    return shot;
}

/// Draws one full frame of each case on both sides and compares the pictures; with `dir`, writes them as
/// PNG there too. The two renderers may round a blended channel differently (a step or two, at a small
/// share of the pixels); anything more means they did not draw the same picture. False then.
bool CheckPictures(const std::string& dir) {
    constexpr int kMaxChannelDifference = 4;
    constexpr double kMaxDifferingShare = 0.05;
    Ours& ours = TheOurs();
    SdlSide& sdl = TheSdl();
    const Frame& frame = TheFrame(100);
    bool same = true;
    for (bool atlas : {true, false}) {
        ours.window->MakeCurrent();
        ours.device->ResetState();
        if (atlas)
            ours.DrawFrame(frame);
        else
            ours.DrawFrame(frame, ours.separateSprites, false);
        eng::Image mine = ours.target->ReadPixels(0, 0, kWidth, kHeight);
        sdl.DrawFrame(frame, atlas);
        eng::Image theirs = ReadSdlFrame(sdl);
        const char* what = atlas ? "atlas" : "separate";
        if (!dir.empty()) {
            eng::SavePng(dir + "/render_bench_ours_" + what + ".png", mine);
            eng::SavePng(dir + "/render_bench_sdl_" + what + ".png", theirs);
        }
        const long total = long(kWidth) * kHeight;
        Difference d = Compare(mine, theirs);
        const bool ok = d.maxChannel <= kMaxChannelDifference && double(d.pixels) <= kMaxDifferingShare * total;
        std::printf("pictures, %s: ours vs SDL_Renderer: max channel difference %d, %ld of %ld pixels differ: %s\n",
                    what, d.maxChannel, d.pixels, total, ok ? "the same picture" : "DIFFERENT PICTURES");
        same = same && ok;
    }
    return same;
}

/// Both sides draw the full frame in alternating rounds (a fraction of a second each), so a change in the
/// machine's load (other builds, other benchmarks) hits both alike; the ratio is the median of the rounds'
/// ratios. Prints both sides' median frame rates.
double InterleavedRatio(int rounds, const char* what, bool atlas) {
    using Clock = std::chrono::steady_clock;
    auto msPerFrame = [](auto&& draw) {
        draw(); // the first frame after the other side ran settles caches and contexts
        long frames = 0;
        Clock::time_point start = Clock::now();
        do {
            draw();
            ++frames;
        } while (Clock::now() - start < std::chrono::milliseconds(400));
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / double(frames);
    };
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    Ours& ours = TheOurs();
    SdlSide& sdl = TheSdl();
    const Frame& frame = TheFrame(100);
    std::vector<double> oursMs, sdlMs, ratios;
    for (int r = 0; r < rounds; ++r) {
        ours.window->MakeCurrent();
        ours.device->ResetState();
        double o = msPerFrame([&] {
            if (atlas)
                ours.DrawFrame(frame);
            else
                ours.DrawFrame(frame, ours.separateSprites, false);
        });
        double q = msPerFrame([&] { sdl.DrawFrame(frame, atlas); });
        oursMs.push_back(o);
        sdlMs.push_back(q);
        ratios.push_back(q / o);
    }
    double ratio = median(ratios);
    std::printf("interleaved, %s, %d rounds: ours %.1f fps, SDL_Renderer opengles2 %.1f fps (medians), ours/SDL %.2f "
                "(median of the rounds; lowest %.2f, highest %.2f)\n",
                what, rounds, 1000.0 / median(oursMs), 1000.0 / median(sdlMs), ratio,
                *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
    return ratio;
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::string shots;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--shots=", 0) == 0) {
            shots = arg.substr(8);
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            --i;
        }
    }
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (!TheOurs().Init()) {
        std::fprintf(stderr, "render bench: no GLES 3 context for the engine\n");
        return 1;
    }
    std::printf("GL: %s | %s\n", TheOurs().device->glVersion().c_str(), TheOurs().device->glRenderer().c_str());
    if (!TheSdl().Init()) {
        std::fprintf(stderr, "render bench: SDL_Renderer (opengles2) failed: %s\n", SDL_GetError());
        return 1;
    }
    const bool samePictures = CheckPictures(shots);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto find = [&](const std::map<std::string, double>& values, const std::string& name) {
        for (auto& [key, value] : values)
            if (key.rfind(name + "/", 0) == 0) return value;
        return 0.0;
    };
    auto fps = [](double ms) { return ms > 0 ? 1000.0 / ms : 0.0; };
    auto report = [&](const char* what, int percent) {
        std::string arg = "size_percent:" + std::to_string(percent);
        std::string ourName = "BM_SpritesOurBatcher/" + arg, sdlName = "BM_SpritesSdlRenderer/" + arg + "/atlas:1";
        double ours = find(reporter.times, ourName), sdl = find(reporter.times, sdlName);
        std::printf("%s: %d sprites from %d images, %dx%d: ours %.1f fps (%.0f draw calls per frame), "
                    "SDL_Renderer opengles2 %.1f fps, ours/SDL %.2f\n",
                    what, kSprites, kTextures, kWidth, kHeight, fps(ours), find(reporter.drawCalls, ourName), fps(sdl),
                    ours > 0 ? sdl / ours : 0.0);
        return ours > 0 ? sdl / ours : 0.0;
    };
    for (int percent : {10, 100}) {
        std::string name = "BM_SpritesSceneRenderers/size_percent:" + std::to_string(percent);
        std::printf("through the scene (%d%% size): %.1f fps\n", percent, fps(find(reporter.times, name)));
    }
    const char* steps[] = {"20 separate textures, full quads (before atlases)", "one atlas page, no opaque pre-pass"};
    for (int step = 0; step < 2; ++step) {
        std::string name = "BM_SpritesOurBatcherSteps/step:" + std::to_string(step);
        std::printf("ours, %s: %.1f fps (%.0f draw calls per frame)\n", steps[step], fps(find(reporter.times, name)),
                    find(reporter.drawCalls, name));
    }
    report("submission-bound (sprites at a tenth of their size)", 10);
    report("the frame", 100);
    double ratio = InterleavedRatio(12, "one atlas on both sides", true);
    double separate = InterleavedRatio(8, "20 separate textures on both sides", false);
    if (!samePictures) {
        std::printf("the two sides drew different pictures: their ratios do not count\n");
        ratio = separate = 0;
    }
    std::printf("ratio sprites_vs_sdl_renderer %.2f goal 2.0\n", ratio);
    std::printf("ratio sprites_separate_vs_sdl_renderer %.2f goal 1.0\n", separate);
    return samePictures ? 0 : 1;
}
