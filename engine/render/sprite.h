#pragma once
// Sprite: a rectangle of a texture (in pixels, x, y from the bottom-left) with a pivot and a scale. The
// pivot is normalised over the rectangle ((0.5, 0.5) = centre, (0, 0) = bottom-left) and is the point placed
// at the owner's position; pixelsPerUnit says how many texture pixels make one world unit (100 by default,
// so a 200 x 100 pixel sprite is 2 x 1 units). Sprites made at run time over scratch textures stay valid
// when the texture is re-uploaded or resized: texture coordinates are computed from the texture's current
// size.
//
// A sprite is drawn as its rectangle (SpriteMeshType::FullRect) or, when made Tight from the texture's
// pixels, as a convex polygon around its visible pixels (sprite_mesh.h), built once and kept with the
// sprite: round or irregular sprites then cost no fill in their empty corners and look the same. A Tight
// sprite also knows its opaque core, which the batcher's opaque pre-pass uses to skip what it hides. Both
// describe the pixels given at creation: do not make a scratch texture's sprite Tight if its pixels change.
// Sprites packed into shared page textures come from SpriteAtlas (sprite_atlas.h).
//
//     auto sprite = eng::Sprite::Create(texture);                       // whole texture, centred pivot
//     auto part = eng::Sprite::Create(atlas, {0, 64, 32, 32}, {0, 0});  // a block, pivot bottom-left
//     auto blob = eng::Sprite::Create(texture, {.meshType = eng::SpriteMeshType::Tight, .pixels = &image});
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/render/image.h"
#include "engine/render/sprite_mesh.h"
#include "engine/render/texture.h"

namespace eng {

/// What a sprite is drawn with.
enum class SpriteMeshType {
    /// Its whole rectangle (two triangles).
    FullRect,
    /// A convex polygon around its pixels with alpha > 0 (needs the pixels when the sprite is made).
    Tight,
};

/// How Sprite::Create(texture, options) makes a sprite.
struct SpriteOptions {
    /// The rectangle in texture pixels; an empty one means the whole texture.
    Rect rect{};
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    SpriteMeshType meshType = SpriteMeshType::FullRect;
    /// The texture's pixels (same size as the texture), read once to build a Tight mesh; not kept.
    const Image* pixels = nullptr;
    /// Corners of a Tight mesh at most (4 .. 64): more hugs the pixels closer, fewer means fewer triangles.
    int maxMeshVertices = 8;
};

class Sprite {
public:
    /// nullptr (and a log line) for a null texture, a rectangle outside it or pixelsPerUnit <= 0.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const Rect& rect, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f);
    /// Over the whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f);
    /// With options; also nullptr (and a log line) for a Tight sprite without pixels of the texture's size.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const SpriteOptions& options);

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

    SpriteMeshType meshType() const { return meshType_; }
    /// A Tight sprite's polygon in the pixels of its rectangle ((0, 0) = the rectangle's bottom-left); empty
    /// for a FullRect sprite, and for a Tight sprite without a visible pixel (which draws nothing).
    const SpriteMesh& mesh() const { return mesh_; }
    /// The mesh's area as a share of the rectangle's (1 without a mesh).
    float meshAreaShare() const { return meshAreaShare_; }
    /// A point of the mesh (rectangle pixels) in the sprite's own units, as bounds() places the rectangle.
    Vec2 MeshPointToLocal(Vec2 p) const {
        Vec2 s = size();
        return {p.x / pixelsPerUnit_ - pivot_.x * s.x, p.y / pixelsPerUnit_ - pivot_.y * s.y};
    }

    std::string name;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_{};
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    SpriteMeshType meshType_ = SpriteMeshType::FullRect;
    SpriteMesh mesh_;
    float meshAreaShare_ = 1.0f;
};

} // namespace eng
