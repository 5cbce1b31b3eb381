#pragma once
// A clean scene world on the shared GL context: no objects, the render system installed, and helpers that
// make cameras drawing into off-screen targets and sprite objects.
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/player_loop.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "tests/engine/render/gl_test_context.h"

namespace eng::testing {

class SceneRenderTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        SceneManager::Reset();
        RenderSystem::Install(*device);
    }
    void TearDown() override {
        SceneManager::Reset();
        RenderSystem::Uninstall();
    }

    /// A camera of `size` at (x, y) drawing into a new w x h target, clearing to black.
    Camera* MakeCamera(int w, int h, float size = 5.0f, Vec2 at = {}) {
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->targetTexture = RenderTarget::Create(w, h);
        camera->orthographicSize = size;
        camera->backgroundColor = Color::Black();
        camera->transform()->SetPosition({at.x, at.y, -10});
        return camera;
    }
    /// A 1 x 1 unit sprite object of one colour at `at`.
    SpriteRenderer* MakeSprite(const char* name, Color32 c, Vec2 at, Transform* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::Create(SolidTexture(c, 4, 4), {0.5f, 0.5f}, 4.0f);
        return r;
    }
    static Color32 Pixel(Camera& camera, int x, int y) {
        return camera.targetTexture->ReadPixels(x, y, 1, 1).GetPixel32(0, 0);
    }
};

} // namespace eng::testing
