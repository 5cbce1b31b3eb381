/*
 * Creates the world objects the mini-games share: sprite objects and a framed camera. A picture
 * that can't be loaded is replaced by a disc, so callers get something to draw either way.
 * AddWorldSprite also tints and scales that disc, whereas WorldSpriteOrDisc returns it plain and
 * leaves size and colour to the caller.
 */
#include "game/minigames/mini_game_world.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/minigames/mini_game_camera.h"
#include "game/ui/scene_widgets.h"

namespace game {
namespace {

/// The mini-game's camera draws after any camera of the scene below it.
constexpr float kCameraDepth = 10;

} // namespace

std::shared_ptr<eng::Sprite> WorldSpriteOrDisc(const std::string& path) {
    if (auto sprite = widgets::LoadSpriteOrNull(path)) return sprite;
    return widgets::DiscSprite();
}

eng::SpriteRenderer* AddWorldSprite(eng::Transform* parent, const std::string& name, const std::string& path,
                                    eng::Vec2 position, int order, eng::Color fallback, float fallbackSize) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition({position.x, position.y, 0});
    auto* renderer = go->AddComponent<eng::SpriteRenderer>();
    renderer->sortingOrder = order;
    // An empty path asks for the disc on purpose and skips the loading. A loaded picture keeps its
    // own size and colour; `fallback` and `fallbackSize` are not applied to it.
    if (auto sprite = path.empty() ? nullptr : widgets::LoadSpriteOrNull(path)) {
        renderer->sprite = std::move(sprite);
    } else {
        renderer->sprite = widgets::DiscSprite();
        renderer->color = fallback;
        // The disc's width in world units is its pixels divided by the pixels per unit. A disc 128
        // pixels wide at 100 per unit would be 1.28 units, so a `fallbackSize` of 2 needs a scale
        // of 2 / 1.28 = 1.5625.
        const float discUnits = renderer->sprite->rect().width / renderer->sprite->pixelsPerUnit();
        const float scale = fallbackSize / discUnits;
        go->transform()->SetLocalScale({scale, scale, 1});
    }
    return renderer;
}

eng::GameObject* AddMiniGameCamera(eng::Color background, float halfWidth, float halfHeight) {
    eng::GameObject* go = eng::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    auto* camera = go->AddComponent<eng::Camera>();
    camera->backgroundColor = background;
    camera->depth = kCameraDepth;
    // Works on the Camera added above, which it looks up on its own object; both must stay on the
    // same one.
    auto* frame = go->AddComponent<MiniGameCamera>();
    frame->halfWidth = halfWidth;
    frame->halfHeight = halfHeight;
    return go;
}

} // namespace game
