#pragma once
// Small pieces the wardrobe's builders share: a square picture that is a button.
//
//     eng::Button* bin = wardrobe::AddIconButton(root, "TrashBin", "Scenes/WardRobe/Bin", {250, -100}, 190);
#include <string>

#include "engine/base/math.h"

namespace eng {
class Button;
class Transform;
} // namespace eng

namespace game::wardrobe {

/// A `size` x `size` picture of `sprite` at `position` that takes taps (a plain white square without it).
eng::Button* AddIconButton(eng::Transform* parent, const std::string& name, const std::string& sprite,
                           eng::Vec2 position, float size, eng::Vec2 anchor = {0.5f, 0.5f});

} // namespace game::wardrobe
