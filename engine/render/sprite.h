#pragma once
// Sprite: a rectangle of a texture (in pixels, x, y from the bottom-left) with a pivot and a scale. The
// pivot is normalised over the rectangle ((0.5, 0.5) = centre, (0, 0) = bottom-left) and is the point placed
// at the owner's position; pixelsPerUnit says how many texture pixels make one world unit (100 by default,
// so a 200 x 100 pixel sprite is 2 x 1 units). Sprites made at run time over scratch textures stay valid
// when the texture is re-uploaded or resized: texture coordinates are computed from the texture's current
// size.
//
//     auto sprite = eng::Sprite::Create(texture);                       // whole texture, centred pivot
//     auto part = eng::Sprite::Create(atlas, {0, 64, 32, 32}, {0, 0});  // a block, pivot bottom-left
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace eng {

class Sprite {
public:
    /// nullptr (and a log line) for a null texture, a rectangle outside it or pixelsPerUnit <= 0.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const Rect& rect, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f);
    /// Over the whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f);

    Sprite(std::shared_ptr<Texture> texture, const Rect& rect, Vec2 pivot, float pixelsPerUnit)
        : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    /// The rectangle in texture pixels.
    const Rect& rect() const { return rect_; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    /// Size in world units (rect size / pixelsPerUnit).
    Vec2 size() const { return rect_.size() / pixelsPerUnit_; }
    /// The sprite's rectangle in its own units, the pivot at the origin.
    Rect bounds() const;
    /// The rectangle in texture coordinates (0..1, from the bottom-left).
    Rect uvRect() const;

    std::string name;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_{};
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
};

} // namespace eng
