/*
 * Checks the GL context, builds the objects that draws share and publishes the device through one
 * process-wide pointer. Create() sets that pointer last, once the default shader, default material
 * and white texture exist; the destructor clears it. Other built-in shaders are compiled when
 * GetShader() or FindShader() first asks for them. The screen size is only stored, for
 * BindScreen() and ReadScreenPixels() to use.
 */
#include "engine/render/graphics_device.h"

#include "engine/base/log.h"
#include "engine/render/gl_state.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"

namespace eng {

namespace {
GraphicsDevice* gCurrent = nullptr;
}

std::unique_ptr<GraphicsDevice> GraphicsDevice::Create() {
    // Without a current context glGetString returns null; an older context does not know
    // GL_MAJOR_VERSION and leaves major at 0.
    const GLubyte* version = glGetString(GL_VERSION);
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (!version || major < 3) {
        Log::Error("GraphicsDevice: no current OpenGL ES 3 context");
        return nullptr;
    }
    if (gCurrent) Log::Warning("GraphicsDevice: a second device replaces the current one");
    // The cache may still describe another context, and would then skip calls that this one needs.
    gl::InvalidateState();
    auto device = std::make_unique<GraphicsDevice>(Key{});
    device->version_ = reinterpret_cast<const char*>(version);
    const GLubyte* renderer = glGetString(GL_RENDERER);
    device->renderer_ = renderer ? reinterpret_cast<const char*>(renderer) : "";
    if (!device->GetShader(BuiltinShader::Default)) return nullptr;
    device->defaultMaterial_ = Material::Create(device->builtin_[size_t(BuiltinShader::Default)]);
    device->defaultMaterial_->name = "Default";
    Image white(1, 1, PixelFormat::RGBA32);
    white.Fill({255, 255, 255, 255});
    device->white_ = Texture::FromImage(white);
    if (!device->white_) return nullptr;
    device->white_->name = "White";
    // The viewport gives a starting size until SetScreenSize() is called; entries 2 and 3 are
    // width and height.
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    device->screenWidth_ = viewport[2];
    device->screenHeight_ = viewport[3];
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    gCurrent = device.get();
    return device;
}

GraphicsDevice* GraphicsDevice::current() {
    return gCurrent;
}

GraphicsDevice::~GraphicsDevice() {
    // The render system's buffers belong to this device's context: free them while it is still current.
    if (RenderSystem::device() == this) RenderSystem::Uninstall();
    // A newer device may already have taken the pointer, which must then stay.
    if (gCurrent == this) gCurrent = nullptr;
}

const std::shared_ptr<Shader>& GraphicsDevice::GetShader(BuiltinShader shader) const {
    std::shared_ptr<Shader>& slot = builtin_[size_t(shader)];
    // A failed compile leaves the slot null, so the next request tries again.
    if (!slot) slot = CreateBuiltinShader(shader);
    return slot;
}

std::shared_ptr<Shader> GraphicsDevice::FindShader(std::string_view name) const {
    // Built-ins are searched first, so a registered shader that shares a built-in's name is not
    // found here.
    for (int i = 0; i < kBuiltinShaderCount; ++i)
        if (BuiltinShaderName(BuiltinShader(i)) == name) return GetShader(BuiltinShader(i));
    for (const auto& s : registered_)
        if (s->name() == name) return s;
    return nullptr;
}

void GraphicsDevice::RegisterShader(std::shared_ptr<Shader> shader) {
    if (!shader) return;
    for (auto& s : registered_) {
        if (s->name() == shader->name()) {
            // Materials that hold the replaced shader keep it through their own shared_ptr.
            s = std::move(shader);
            return;
        }
    }
    registered_.push_back(std::move(shader));
}

void GraphicsDevice::SetScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

void GraphicsDevice::BindScreen() {
    gl::BindFramebuffer(0);
    gl::SetViewport(0, 0, screenWidth_, screenHeight_);
}

void GraphicsDevice::Clear(Color color, bool clearColor, bool clearDepth) {
    GLbitfield bits = 0;
    if (clearColor) bits |= GL_COLOR_BUFFER_BIT;
    if (clearDepth) bits |= GL_DEPTH_BUFFER_BIT;
    if (bits == 0) return;
    // glClear obeys the scissor box, so a leftover one would clear only part of the framebuffer.
    gl::SetScissor(false, 0, 0, 0, 0);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(bits);
}

bool GraphicsDevice::ReadScreenPixels(int x, int y, int w, int h, Image& out) {
    GLuint previous = gl::BoundFramebuffer();
    gl::BindFramebuffer(0);
    bool ok = ReadFramebufferPixels(screenWidth_, screenHeight_, x, y, w, h, out);
    // Rebound on failure too, so the caller's framebuffer stays the current one.
    gl::BindFramebuffer(previous);
    return ok;
}

void GraphicsDevice::Finish() {
    glFinish();
}

void GraphicsDevice::ResetState() {
    gl::InvalidateState();
}

int GraphicsDevice::maxTextureSize() const {
    return gl::MaxTextureSize();
}

} // namespace eng
