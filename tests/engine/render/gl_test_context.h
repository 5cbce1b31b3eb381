#pragma once
// One headless GLES 3 context per test binary (SDL offscreen + EGL + Mesa llvmpipe), made on first use and
// kept until the process exits, plus helpers to draw in pixel coordinates and keep what a test rendered as
// a PNG in <build>/artefacts/render/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/window.h"
#include "engine/render/batcher.h"
#include "engine/render/graphics_device.h"
#include "engine/render/image.h"
#include "engine/render/png_codec.h"
#include "engine/render/render_target.h"

namespace eng::testing {

struct GlContext {
    std::unique_ptr<Window> window;
    std::unique_ptr<GraphicsDevice> device;
    std::unique_ptr<Batcher> batcher;

    /// Made on first use and deliberately never destroyed: tearing GL objects down during static
    /// destruction would reach other modules' statics (the player loop, the render system) after theirs
    /// are gone. The process exit frees it.
    static GlContext& Get() {
        static GlContext* context = [] {
            auto* c = new GlContext();
            Window::Options options;
            options.headless = true;
            options.width = 64;
            options.height = 64;
            c->window = Window::Create(options);
            if (c->window) c->device = GraphicsDevice::Create();
            if (c->device) c->batcher = std::make_unique<Batcher>(*c->device);
            return c;
        }();
        return *context;
    }
};

/// A fixture with the shared context; the test fails (not crashes) when no context can be made.
class GlTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlContext& c = GlContext::Get();
        ASSERT_TRUE(c.device) << "no headless GLES 3 context";
        device = c.device.get();
        batcher = c.batcher.get();
        device->ResetState();
    }

    /// Binds `target`, clears it and starts a pass whose vertex space is the target's pixels.
    void BeginPixelPass(RenderTarget& target, Color clear = Color::Clear()) {
        target.Bind();
        device->Clear(clear);
        batcher->BeginFrame();
        batcher->BeginPass(OrthographicProjection({0, 0, float(target.width()), float(target.height())}), 0, 0,
                           target.width(), target.height());
    }

    static std::shared_ptr<Texture> SolidTexture(Color32 c, int w = 4, int h = 4) {
        Image image(w, h, PixelFormat::RGBA32);
        image.Fill(c);
        return Texture::FromImage(image);
    }

    /// Writes the image as <build>/artefacts/render/<name>.png for a person to look at.
    static void SaveArtefact(const std::string& name, const Image& image) {
        std::filesystem::path dir = std::filesystem::path(TAILOR_BINARY_DIR) / "artefacts" / "render";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        SavePng((dir / (name + ".png")).string(), image);
    }

    GraphicsDevice* device = nullptr;
    Batcher* batcher = nullptr;
};

/// Channel-wise comparison with a tolerance, for readable failures.
inline ::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 2) {
    auto d = [](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)); };
    if (d(actual.r, expected.r) <= tolerance && d(actual.g, expected.g) <= tolerance &&
        d(actual.b, expected.b) <= tolerance && d(actual.a, expected.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
                                         << "," << int(actual.a) << ") expected (" << int(expected.r) << ","
                                         << int(expected.g) << "," << int(expected.b) << "," << int(expected.a) << ")";
}

} // namespace eng::testing
