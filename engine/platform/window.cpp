#include "engine/platform/window.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/base/log.h"

namespace eng {

namespace {

// The few GL entry points the window needs to check its context, fetched through SDL so that the platform
// library does not link the GL driver itself.
using GetStringFn = const unsigned char* (*)(unsigned int);
using GetIntegervFn = void (*)(unsigned int, int*);
constexpr unsigned int kGlVersion = 0x1F02;
constexpr unsigned int kGlRenderer = 0x1F01;
constexpr unsigned int kGlMajorVersion = 0x821B;

std::string GlString(GetStringFn getString, unsigned int name) {
    const unsigned char* s = getString ? getString(name) : nullptr;
    return s ? reinterpret_cast<const char*>(s) : "";
}

} // namespace

std::unique_ptr<Window> Window::Create(const Options& options) {
    if (options.width <= 0 || options.height <= 0 || options.width > 16384 || options.height > 16384) {
        Log::Error("Window: bad size %d x %d", options.width, options.height);
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    if (options.headless) {
        // Must be set before SDL's video starts and before EGL is first touched.
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        setenv("EGL_PLATFORM", "surfaceless", 0);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("Window: SDL video failed to start: %s", SDL_GetError());
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    w->videoDriver_ = driver ? driver : "";
    w->headless_ = options.headless || w->videoDriver_ == "offscreen";
    // The ES profile is chosen before the GL library loads: SDL picks the library by it, and without it loads
    // desktop OpenGL (libGL.so.1), which a machine with only the GLES and EGL libraries does not have.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // One extra reference on the GL driver that is never released: the driver stays loaded for the rest of
    // the process. Unloading Mesa's EGL when the last window closes would leave its allocations in unmapped
    // modules (reported as leaks nobody can attribute) and make the next window reload it.
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        Log::Error("Window: cannot load the GL driver (%s): %s", w->videoDriver_.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (w->headless_) flags |= SDL_WINDOW_HIDDEN;
    if (options.resizable && !w->headless_) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen && !w->headless_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    if (!w->window_) {
        Log::Error("Window: cannot create the window (%s): %s", w->videoDriver_.c_str(), SDL_GetError());
        return nullptr;
    }
    w->fullscreen_ = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        Log::Error("Window: no OpenGL ES 3.0 context (%s): %s", w->videoDriver_.c_str(), SDL_GetError());
        return nullptr;
    }
    auto getString = reinterpret_cast<GetStringFn>(SDL_GL_GetProcAddress("glGetString"));
    auto getIntegerv = reinterpret_cast<GetIntegervFn>(SDL_GL_GetProcAddress("glGetIntegerv"));
    w->glVersion_ = GlString(getString, kGlVersion);
    w->glRenderer_ = GlString(getString, kGlRenderer);
    int major = 0;
    if (getIntegerv) getIntegerv(kGlMajorVersion, &major);
    if (w->glVersion_.rfind("OpenGL ES", 0) != 0 || major < 3) {
        Log::Error("Window: the context is \"%s\", not OpenGL ES 3", w->glVersion_.c_str());
        return nullptr;
    }
    w->SetVsync(options.vsync && !w->headless_);
    return w;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    // SDL's video stays initialised (input and the next window use it) until the engine calls SDL_Quit;
    // together with the driver reference taken in Create this keeps Mesa loaded for the whole process.
}

int Window::width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

float Window::pointScale() const {
    int points = 0, h = 0;
    SDL_GetWindowSize(window_, &points, &h);
    return points > 0 ? float(width()) / float(points) : 1.0f;
}

bool Window::SetFullscreen(bool on) {
    if (on == fullscreen_) return true;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("Window: fullscreen %s refused: %s", on ? "on" : "off", SDL_GetError());
        return false;
    }
    fullscreen_ = on;
    return true;
}

bool Window::SetVsync(bool on) {
    // Adaptive vsync first (late frames tear instead of waiting a whole refresh), then plain vsync.
    bool ok = on ? (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0) : SDL_GL_SetSwapInterval(0) == 0;
    if (ok) vsync_ = on;
    return ok;
}

void Window::SetSize(int width, int height) {
    if (width > 0 && height > 0) SDL_SetWindowSize(window_, width, height);
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

bool Window::SetIcon(int width, int height, const uint8_t* rgbaTopDown, size_t byteCount) {
    if (width <= 0 || height <= 0 || width > 1024 || height > 1024 || byteCount != size_t(width) * height * 4) {
        Log::Warning("Window: icon of %dx%d with %zu bytes refused", width, height, byteCount);
        return false;
    }
    // SDL only reads the pixels while setting the icon, so the surface may borrow them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgbaTopDown), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Warning("Window: no surface for the icon (%s)", SDL_GetError());
        return false;
    }
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
    return true;
}

void Window::SizeInPoints(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_);
}

bool Window::MakeCurrent() {
    if (SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)) != 0) {
        Log::Error("Window: cannot make the GL context current: %s", SDL_GetError());
        return false;
    }
    return true;
}

std::unique_ptr<SharedGlContext> SharedGlContext::Create(Window& window) {
#ifdef __EMSCRIPTEN__
    // WebGL shares nothing between contexts, and the page has one canvas: pictures go up on the main thread.
    (void)window;
    return nullptr;
#endif
    std::unique_ptr<SharedGlContext> shared(new SharedGlContext());
    shared->window_ = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!shared->window_) {
        Log::Warning("SharedGlContext: no window for a second context: %s", SDL_GetError());
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    shared->context_ = SDL_GL_CreateContext(shared->window_); // current here now: switch back below
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    const bool made = shared->context_ != nullptr;
    if (!made) Log::Warning("SharedGlContext: no second context sharing the window's: %s", SDL_GetError());
    window.MakeCurrent();
    return made ? std::move(shared) : nullptr;
}

SharedGlContext::~SharedGlContext() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
}

bool SharedGlContext::MakeCurrent() {
    if (SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)) != 0) {
        Log::Warning("SharedGlContext: cannot make the context current: %s", SDL_GetError());
        return false;
    }
    return true;
}

void SharedGlContext::Release() {
    SDL_GL_MakeCurrent(nullptr, nullptr);
}

uint32_t Window::windowId() const {
    return SDL_GetWindowID(window_);
}

} // namespace eng
