#pragma once
// GraphicsDevice: the renderer's entry point on a current OpenGL ES 3.0 context (made by eng::Window, in a
// window or headless on Mesa llvmpipe). It owns what every draw shares: the built-in shaders, a default
// material, a 1 x 1 white texture for untextured draws, and the screen's size; it binds the screen or
// clears and reads back the bound framebuffer. One device per context; GraphicsDevice::current() is the one
// alive (nullptr before Create and after it is destroyed).
//
//     auto window = eng::Window::Create({.headless = true});
//     auto device = eng::GraphicsDevice::Create();   // nullptr (and a log line) without a GLES 3 context
//     device->SetScreenSize(window->width(), window->height());
//     eng::Batcher batcher(*device);                  // see batcher.h
//
// Module index (engine/render): texture.h, render_target.h, shader.h, builtin_shaders.h, material.h,
// batcher.h (with its opaque pre-pass), sprite.h, sprite_mesh.h (tight meshes, opaque cores),
// sprite_atlas.h (packing images into shared pages); the scene side in camera.h, renderer.h,
// sprite_renderer.h, line_renderer.h and render_system.h (the frame, and the hooks the UI draws through); the
// CPU side in image.h, png_codec.h, texture_scale.h.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace eng {

class GraphicsDevice {
    struct Key {};

public:
    /// Needs the GLES 3 context current; compiles the built-in shaders.
    static std::unique_ptr<GraphicsDevice> Create();
    /// The live device, or nullptr.
    static GraphicsDevice* current();

    explicit GraphicsDevice(Key) {}
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    /// A built-in shader, compiled at its first use (Sprites/Default at Create); nullptr (and a log line)
    /// when it does not compile.
    const std::shared_ptr<Shader>& GetShader(BuiltinShader shader) const;
    /// A built-in or registered shader by name ("Sprites/Mask"), or nullptr.
    std::shared_ptr<Shader> FindShader(std::string_view name) const;
    /// Makes a game shader findable by its name.
    void RegisterShader(std::shared_ptr<Shader> shader);
    /// A new material on a built-in shader.
    std::shared_ptr<Material> CreateMaterial(BuiltinShader shader) const { return Material::Create(GetShader(shader)); }
    /// The material of draws that name none (Sprites/Default, alpha blending). Shared: do not change it.
    const std::shared_ptr<Material>& defaultMaterial() const { return defaultMaterial_; }
    const std::shared_ptr<Texture>& whiteTexture() const { return white_; }

    /// The default framebuffer's size in pixels (the engine sets it from the window every frame).
    void SetScreenSize(int width, int height);
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    /// Draw into the screen, viewport covering it.
    void BindScreen();
    /// Clears the bound framebuffer (the scissor is switched off first).
    void Clear(Color color, bool clearColor = true, bool clearDepth = true);
    /// Reads a rectangle of the screen (see RenderTarget::ReadPixels for the rules).
    bool ReadScreenPixels(int x, int y, int w, int h, Image& out);
    /// Waits until the GPU has finished every command (benchmarks, captures).
    void Finish();
    /// Forget cached GL state after other code used the context.
    void ResetState();

    const std::string& glVersion() const { return version_; }
    const std::string& glRenderer() const { return renderer_; }
    int maxTextureSize() const;

private:
    // Compiled on first use: a start-up compiles only what the first frame draws.
    mutable std::array<std::shared_ptr<Shader>, kBuiltinShaderCount> builtin_{};
    std::vector<std::shared_ptr<Shader>> registered_;
    std::shared_ptr<Material> defaultMaterial_;
    std::shared_ptr<Texture> white_;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    std::string version_;
    std::string renderer_;
};

} // namespace eng
