#pragma once
// SpriteRenderer: draws a Sprite at its object's world transform (position, rotation, scale; a negative
// scale flips it), tinted by `color`, with an optional material override. An object without a sprite draws
// nothing.
//
//     auto* r = go->AddComponent<SpriteRenderer>();
//     r->sprite = Sprite::Create(texture);
//     r->sortingOrder = 3;
//     go->transform()->SetLocalScale({-1, 1, 1});    // mirrored
#include <memory>

#include "engine/base/math.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace eng {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();

    void Draw(Batcher& batcher) override;
    /// The world-space bounding box of the drawn sprite (empty without a sprite).
    Rect bounds() const;
};

} // namespace eng
