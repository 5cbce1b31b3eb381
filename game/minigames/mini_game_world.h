#pragma once
// Small builders for the mini-games' world pictures: a sprite object from the content (a tinted disc of the
// given world size when the picture is missing), and the scene's camera framed by MiniGameCamera.
//
//     eng::SpriteRenderer* basket = AddWorldSprite(nullptr, "basket", "Scenes/SkeinCatching/Basket", {0, -3.8f}, 10);
#include <memory>
#include <string>

#include "engine/base/math.h"

namespace eng {
class GameObject;
class Sprite;
class SpriteRenderer;
class Transform;
} // namespace eng

namespace game {

/// The picture at `path`; a white disc when it is missing.
std::shared_ptr<eng::Sprite> WorldSpriteOrDisc(const std::string& path);

/// A world object named `name` at `position` drawing `path` at `order`; without the picture a disc of
/// `fallbackSize` world units tinted `fallback`.
eng::SpriteRenderer* AddWorldSprite(eng::Transform* parent, const std::string& name, const std::string& path,
                                    eng::Vec2 position, int order, eng::Color fallback = {1, 1, 1, 1},
                                    float fallbackSize = 1);

/// The scene's main camera ("Main Camera", tagged MainCamera) drawn above the scenes under it, showing at
/// least `halfWidth` x `halfHeight` world units around the origin.
eng::GameObject* AddMiniGameCamera(eng::Color background, float halfWidth, float halfHeight);

} // namespace game
