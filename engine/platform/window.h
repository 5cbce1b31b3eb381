#pragma once
// Window: the game's one SDL2 window with an OpenGL ES 3.0 context. The same code runs on a desktop and
// headless: with Options::headless (or SDL_VIDEODRIVER=offscreen in the environment) SDL's offscreen video
// driver creates an EGL pbuffer on Mesa's software rasteriser (llvmpipe), so tests and CI render real frames
// without a display. Nothing else is needed on Mesa; EGL_PLATFORM=surfaceless is set when headless and unset,
// so that EGL never tries to reach an X or Wayland server.
//
//     eng::Window::Options options;
//     options.headless = true;
//     auto window = eng::Window::Create(options);   // nullptr (and one log line) when no GLES 3 context
//     ... render into the default framebuffer, window->width() x window->height() pixels ...
//     window->Swap();
//
// Sizes are drawable pixels (a high-DPI screen has more pixels than window points); pointScale() converts
// SDL's mouse coordinates (points) into pixels.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace eng {

class Window {
public:
    /// Everything a window is created with.
    struct Options {
        std::string title = "Tailor";
        /// Size in window points (pixels on a normal screen).
        int width = 1280;
        int height = 720;
        /// No display: SDL's offscreen driver and an EGL pbuffer of width x height pixels.
        bool headless = false;
        /// Fullscreen at the desktop's resolution.
        bool fullscreen = false;
        /// Swap waits for the display's refresh.
        bool vsync = true;
        /// The user may resize the window (ignored when headless).
        bool resizable = true;
    };

    /// Opens the window and its GLES 3.0 context, made current. nullptr (with a log line) when SDL's video
    /// cannot start or the driver offers no OpenGL ES 3 context.
    static std::unique_ptr<Window> Create(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Drawable size in pixels (the default framebuffer's size).
    int width() const;
    int height() const;
    /// Pixels per window point (2 on a typical high-DPI screen, 1 headless).
    float pointScale() const;

    bool headless() const { return headless_; }
    bool fullscreen() const { return fullscreen_; }
    /// Switches fullscreen on or off; false (and a log line) if the video driver refuses.
    bool SetFullscreen(bool on);
    /// Turns vsync on or off; false if the driver cannot change it.
    bool SetVsync(bool on);
    bool vsync() const { return vsync_; }
    /// Changes the window size in points (a headless pbuffer keeps its size; see the header paragraph).
    void SetSize(int width, int height);
    void SetTitle(const std::string& title);
    /// Sets the icon the desktop shows for the window: width x height RGBA pixels, 4 bytes each, rows from
    /// the top. False (and a log line) for a wrong size or when SDL refuses.
    bool SetIcon(int width, int height, const uint8_t* rgbaTopDown, size_t byteCount);
    /// The window's size in points as the desktop has it (the windowed size while not fullscreen).
    void SizeInPoints(int& width, int& height) const;

    /// Presents the frame drawn into the default framebuffer.
    void Swap();
    /// Makes this window's context current again (after other code switched contexts).
    bool MakeCurrent();

    /// "OpenGL ES 3.2 Mesa ..." and "llvmpipe (...)" of the context.
    const std::string& glVersion() const { return glVersion_; }
    const std::string& glRenderer() const { return glRenderer_; }
    /// SDL's video driver in use ("x11", "wayland", "offscreen", ...).
    const std::string& videoDriver() const { return videoDriver_; }

    /// For the engine's platform code (input, the SDL renderer in benchmarks).
    SDL_Window* sdlWindow() const { return window_; }
    uint32_t windowId() const;

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool headless_ = false;
    bool fullscreen_ = false;
    bool vsync_ = false;
    std::string glVersion_;
    std::string glRenderer_;
    std::string videoDriver_;
};

/// A second GL context sharing a window's textures (and a hidden 1 x 1 window to be current on), for one
/// other thread: TextureUploader puts pictures on the GPU there. Create and destroy it on the main thread
/// (the window's own context stays current there); MakeCurrent and Release run on the other thread.
class SharedGlContext {
public:
    /// nullptr (with a log line) when the driver cannot share the window's context.
    static std::unique_ptr<SharedGlContext> Create(Window& window);
    ~SharedGlContext();
    SharedGlContext(const SharedGlContext&) = delete;
    SharedGlContext& operator=(const SharedGlContext&) = delete;

    /// Makes the context current on the calling thread; false (with a log line) when the driver refuses.
    bool MakeCurrent();
    /// Leaves the calling thread without a context.
    static void Release();

private:
    SharedGlContext() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace eng
