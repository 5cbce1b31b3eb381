#include "engine/runtime/engine.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <future>
#include <optional>
#include <vector>

#include "engine/assets/asset_system.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/routine.h"
#include "engine/base/time.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/memory.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/safe_area.h"
#include "engine/platform/window.h"
#include "engine/render/font.h"
#include "engine/render/frame_pacer.h"
#include "engine/render/graphics_device.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/render/texture_uploader.h"
#include "engine/runtime/window_memory.h"
#include "engine/scene/player_loop.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace eng {

namespace {
constexpr double kHeadlessStep = 1.0 / 60.0;
// A long stall (a breakpoint, a dragged window) must not turn into one huge step for every animation.
constexpr double kMaxRealStep = 0.1;

/// The built-in picture `resource` as the window's icon (rows turned top-down for SDL).
void SetWindowIcon(Window& window, const std::string& resource) {
    std::optional<Image> image = Resources::LoadImage(resource);
    if (!image) return; // Resources logged what was missing
    if (image->format() != PixelFormat::RGBA32) {
        Log::Warning("window icon %s is not an RGBA picture", resource.c_str());
        return;
    }
    const size_t row = size_t(image->width()) * 4;
    std::vector<uint8_t> topDown(image->bytes().size());
    for (int y = 0; y < image->height(); ++y)
        std::copy_n(image->data() + size_t(y) * row, row, topDown.data() + size_t(image->height() - 1 - y) * row);
    window.SetIcon(image->width(), image->height(), topDown.data(), topDown.size());
}

} // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    // A headless run without a positive step gets one here, so its delta does not depend on the
    // machine's speed.
    if (options_.headless && options_.fixedDeltaTime <= 0) options_.fixedDeltaTime = kHeadlessStep;
}

Engine::~Engine() {
    if (initialised_) {
        Canvas::SetSafeAreaInsets({});
        SceneManager::Reset();
        PlayerLoop::RemoveSystem(AssetSystem::kLoopSystemName);
        AssetSystem::Shutdown(); // its textures go while the context is current
        Resources::ClearCache();
        Font::ClearCache();        // glyph atlases are textures of this context
        AudioSystem::Close();      // after the scenes, whose sources stop their sounds
        RenderSystem::Uninstall(); // GL objects go before the context does
        EventSystem::Uninstall();
        Prefs::Close();
    }
    Log::CloseFile();
    pacer_.reset(); // its fences belong to the context
    device_.reset();
    window_.reset();
    if (instance == this) instance = nullptr;
}

bool Engine::Init() {
    if (initialised_) return true;
    Time::Reset();
    Random::Seed(options_.seed);
    if (!options_.dataDir.empty() && !DataFolder::SetOverride(options_.dataDir)) {
        failure_ = DataFolder::OverrideProblem(options_.dataDir);
        return false; // SetOverride logged the reason
    }
    Log::OpenFile(DataFolder::Join(DataFolder::Path(), kLogFolderName));
    Prefs::Open(DataFolder::Path() + "prefs.sqlite");
    RestoreRememberedWindow(options_);

    if (!options_.contentRoot.empty()) {
        Resources::SetRoot(DataFolder::Join(options_.contentRoot, "builtin"));
        Font::SetContentFolder(DataFolder::Join(options_.contentRoot, "builtin/Fonts"));
    }
    Resources::Prefetch(options_.prefetchPictures); // on other cores while the context starts
    // The asset manifest too: reading it is a few milliseconds of JSON.
    std::function<std::optional<AssetManifest>()> readManifest;
    if (!options_.contentRoot.empty()) {
        auto reading = std::make_shared<std::future<std::optional<AssetManifest>>>(std::async(
            std::launch::async, AssetManifest::Load, DataFolder::Join(options_.contentRoot, "manifest.json")));
        readManifest = [reading] { return reading->get(); };
    }

    Window::Options w;
    w.title = options_.title;
    w.width = options_.width;
    w.height = options_.height;
    w.headless = options_.headless;
    w.fullscreen = options_.fullscreen;
    w.vsync = options_.vsync && !options_.headless;
    failure_ = "could not open the window or start the renderer (see the lines above)";
    window_ = Window::Create(w);
    if (!window_) return false;
    device_ = GraphicsDevice::Create();
    if (!device_) return false;
    failure_.clear();
    device_->SetScreenSize(window_->width(), window_->height());
    pacer_ = std::make_unique<FramePacer>();

    Input::Install();
    EventSystem::Install();
    Input::SetScreenSize(window_->width(), window_->height());
    Tweens::Install();
    PhysicsWorld2D::Install();
    RenderSystem::Install(*device_);
    AudioSystem::OpenOnFirstSound(); // the device opens at the first sound; without one the game runs silently
    AssetSystemOptions assets;
    assets.contentRoot = options_.contentRoot;
    assets.contentUrl = options_.contentUrl;
    assets.offline = options_.offline;
    // On a fixed step, loads complete at frames of their own, so a script replays exactly under any load.
    assets.lockstep = options_.fixedDeltaTime > 0;
    // In real time, pictures go up from a thread of their own, outside the frames.
    if (!assets.lockstep) assets.uploader = TextureUploader::Create(*window_);
    assets.downloadStallSeconds = options_.downloadStallSeconds;
    assets.readManifest = readManifest;
    AssetSystem::Configure(assets); // a missing manifest is logged; loads by address then complete with nothing
    PlayerLoop::AddSystem(
        LoopPhase::EarlyUpdate, AssetSystem::kLoopSystemName, [] { AssetSystem::Pump(); }, 100);
    SceneManager::sceneLoaded.Subscribe([this](Scene&, LoadSceneMode) { sceneChanged_ = true; });
    if (!options_.headless && !options_.iconResource.empty()) SetWindowIcon(*window_, options_.iconResource);

    instance = this;
    initialised_ = true;
    lastCounter_ = SDL_GetPerformanceCounter();
    Log::Info("engine up: %dx%d, %s on %s (%s)", window_->width(), window_->height(), window_->glVersion().c_str(),
              window_->glRenderer().c_str(), window_->videoDriver().c_str());
    return true;
}

void Engine::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            Quit(0);
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat && window_->SetFullscreen(!window_->fullscreen()) &&
                RemembersWindow())
                RememberFullscreen(window_->fullscreen());
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
                device_->SetScreenSize(window_->width(), window_->height());
                Input::SetScreenSize(window_->width(), window_->height());
            }
            // Only the player's own resizes of a window are kept, not the desktop size of fullscreen.
            if (e.window.event == SDL_WINDOWEVENT_RESIZED && !window_->fullscreen() && RemembersWindow()) {
                int width = 0, height = 0;
                window_->SizeInPoints(width, height);
                RememberWindowSize(width, height);
            }
            break;
        default:
            break;
        }
        SdlInput::HandleEvent(e, window_->width(), window_->height());
    }
}

void Engine::Step() {
    if (!initialised_) return;
    PollEvents();
    // The UI keeps clear of notches and bars: overlay canvases lay out on the safe area.
    if (const Rect safe = SafeArea::Get(window_.get()); safe.width > 0 && safe.height > 0)
        Canvas::SetSafeAreaInsets(
            {safe.xMin(), safe.yMin(), float(window_->width()) - safe.xMax(), float(window_->height()) - safe.yMax()});
    double delta = options_.fixedDeltaTime;
    uint64_t now = SDL_GetPerformanceCounter();
    double real = double(now - lastCounter_) / double(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    if (delta <= 0) delta = std::min(real, kMaxRealStep);
    lastDelta_ = delta;
    // Headless runs advance real time by the fixed step too, so every clock replays exactly.
    PlayerLoop::Step(delta, options_.headless ? delta : real);
    afterRender.Invoke();
    window_->Swap();
    pacer_->End();
    if (sceneChanged_) {
        // The scene before it is gone: give its memory back (the fade hides the few milliseconds).
        sceneChanged_ = false;
        Memory::ReleaseFreed();
    }
}

int Engine::Run() {
    if (!initialised_) return 1;
    while (!quit_)
        Step();
    return exitCode_;
}

void Engine::Quit(int exitCode) {
    // Only records the request: a Step in progress runs to its end and Run stops before the next
    // one. A later call replaces the exit code.
    quit_ = true;
    exitCode_ = exitCode;
}

bool Engine::RemembersWindow() const {
    return options_.rememberWindow && !options_.headless;
}

int Engine::screenWidth() const {
    return window_ ? window_->width() : 0;
}
int Engine::screenHeight() const {
    return window_ ? window_->height() : 0;
}

} // namespace eng
