#pragma once
// A clean scene plus the shared headless GL context for UI tests: canvases are built in code, rendered into
// a render target of a chosen screen size, and read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/time.h"
#include "engine/render/png_codec.h"
#include "engine/render/render_target.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "tests/engine/render/gl_test_context.h"

namespace eng::testing {

class UiTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        SceneManager::Reset();
        Time::Reset();
    }
    void TearDown() override { SceneManager::Reset(); }

    /// A root canvas with the 1920-wide scaler and a raycaster.
    static Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        GameObject* go = GameObject::CreateUI(name);
        auto* canvas = go->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        go->AddComponent<CanvasScaler>();
        go->AddComponent<GraphicRaycaster>();
        return canvas;
    }

    /// A UI object centred on its parent's centre at `position` (canvas units) with `size`.
    static GameObject* MakeUI(const std::string& name, Component* parent, Vec2 position, Vec2 size) {
        GameObject* go = GameObject::CreateUI(name, parent->transform());
        go->rectTransform()->SetAnchoredPosition(position);
        go->rectTransform()->SetSizeDelta(size);
        return go;
    }
    static GameObject* MakeUI(const std::string& name, GameObject* parent, Vec2 position, Vec2 size) {
        return MakeUI(name, parent->transform(), position, size);
    }

    /// Renders every overlay canvas into a w x h target cleared to `clear` and reads it back.
    Image Render(int w, int h, Color clear = Color::Black()) {
        if (!target || target->width() != w || target->height() != h) target = RenderTarget::Create(w, h);
        target->Bind();
        device->Clear(clear);
        batcher->BeginFrame();
        CanvasRenderer::RenderOverlays(*batcher, w, h);
        return target->ReadPixels(0, 0, w, h);
    }

    /// A texture whose left half is `left` and right half `right` (w x h pixels).
    static std::shared_ptr<Texture> HalvesTexture(Color32 left, Color32 right, int w = 64, int h = 64) {
        Image image(w, h, PixelFormat::RGBA32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.SetPixel32(x, y, x < w / 2 ? left : right);
        auto texture = Texture::FromImage(image);
        texture->SetFilter(FilterMode::Point);
        return texture;
    }

    /// Writes <build>/artefacts/ui/<name>.png for a person to look at.
    static void SaveUiArtefact(const std::string& name, const Image& image) {
        std::filesystem::path dir = std::filesystem::path(TAILOR_BINARY_DIR) / "artefacts" / "ui";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        SavePng((dir / (name + ".png")).string(), image);
    }

    std::shared_ptr<RenderTarget> target;
};

} // namespace eng::testing
