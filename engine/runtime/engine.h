#pragma once
// Engine: puts the modules together and runs the main loop. It opens the window (or the headless
// offscreen surface), sets up the data folder, its log file (logs/) and the preference store, installs
// input, tweens and rendering into the player loop, and steps frames:
//
//     eng::EngineOptions options;          // from the command line
//     eng::Engine engine(options);
//     if (!engine.Init()) return 1;
//     SceneManager::LoadSceneAsync(options.startScene);
//     return engine.Run();                 // until Quit() or the window closes
//
// One frame (Step): SDL events -> PlayerLoop::Step (input, scripts, routines, tweens, rendering into the
// window's framebuffer, destroys) -> frame hooks (the headless driver reads pixels here) -> swap -> frame
// pacing (a GL fence per frame, waited on two frames later: see engine/render/frame_pacer.h), in every
// mode, so the GPU never falls more than two frames behind and memory stays flat -> after a frame that loaded
// a scene, the freed heap goes back to the system (engine/platform/memory.h).
// Headless runs use a fixed time step (default 1/60 s) for every clock, and on a fixed step asset loads
// complete at frames of their own (AssetSystemOptions::lockstep), so a script replays exactly.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/event.h"

namespace eng {

class Window;
class GraphicsDevice;
class FramePacer;

struct EngineOptions {
    std::string title = "Tailor";
    bool headless = false;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Open the window at the size and fullscreen state the player left it in, and keep them when they change
    /// (window_memory.h). The command line turns this off when it sets --size or --fullscreen; headless runs
    /// never remember.
    bool rememberWindow = true;
    /// The window's icon: a built-in picture (resource path, "" = none). A missing picture is logged once and
    /// the window keeps the desktop's default icon.
    std::string iconResource = "App/Icon";
    bool vsync = true;
    /// Seconds per frame; 0 = real time in a window. Headless runs default to 1/60.
    double fixedDeltaTime = 0;
    /// Seed of eng::Random; the same seed replays the same game.
    uint64_t seed = 1;
    /// Data folder override (empty: the platform's preference path).
    std::string dataDir;
    /// Folder of the built-in content, local bundles and manifest (empty: <exe folder>/../content/).
    std::string contentRoot;
    /// Where remote bundles are fetched from (empty: the content's own remote/ folder as a file:// URL).
    std::string contentUrl;
    /// No downloads; the game reports no internet.
    bool offline = false;
    /// A download that receives nothing for this long fails (the server stalled).
    long downloadStallSeconds = 15;
    /// Built-in pictures (resource paths) the first scene shows, decoded while the window and the GL context
    /// start instead of after them.
    std::vector<std::string> prefetchPictures;
};

class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Folder of the log file below the data folder.
    static constexpr const char* kLogFolderName = "logs";

    /// Opens the window and sets every module up; false (with a log line) when that fails.
    bool Init();
    /// What made Init fail, in one line for the player ("" after a successful Init).
    const std::string& failure() const { return failure_; }
    /// Runs frames until Quit or the window closes; returns the exit code.
    int Run();
    /// One frame.
    void Step();
    /// Ends Run after the current frame.
    void Quit(int exitCode = 0);
    bool quitRequested() const { return quit_; }
    int exitCode() const { return exitCode_; }

    const EngineOptions& options() const { return options_; }
    Window* window() const { return window_.get(); }
    GraphicsDevice* device() const { return device_.get(); }
    /// Keeps at most two frames in flight on the GPU.
    const FramePacer* pacer() const { return pacer_.get(); }
    /// Drawable size in pixels.
    int screenWidth() const;
    int screenHeight() const;
    /// Seconds per frame that Step advances the clocks by (fixed or measured).
    double frameSeconds() const { return lastDelta_; }

    /// Runs after the frame is rendered, before it is presented (the framebuffer still holds the frame).
    Event<> afterRender;

    /// The running engine (set by Init, cleared by the destructor).
    static inline Engine* instance = nullptr;

private:
    void PollEvents();
    bool RemembersWindow() const;

    EngineOptions options_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<GraphicsDevice> device_;
    std::unique_ptr<FramePacer> pacer_;
    bool initialised_ = false;
    bool quit_ = false;
    int exitCode_ = 0;
    std::string failure_;
    double lastDelta_ = 0;
    bool sceneChanged_ = false;
    uint64_t lastCounter_ = 0;
};

} // namespace eng
