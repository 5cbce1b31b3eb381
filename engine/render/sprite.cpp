/*
 * Checks the texture, scale and rectangle before a sprite is made, and derives its bounds and
 * texture coordinates. The two shorter Create forms work out a rectangle and hand over to the
 * first, which holds the range checks. The options form then replaces the mesh when a tight one is
 * asked for.
 */
#include "engine/render/sprite.h"

#include <cmath>

#include "engine/base/log.h"

namespace eng {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const Rect& rect, Vec2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) {
        Log::Error("Sprite: no texture");
        return nullptr;
    }
    // Written as a negation so that NaN is refused as well; the rectangle test below works the
    // same way.
    if (!(pixelsPerUnit > 0.0f)) {
        Log::Error("Sprite: pixelsPerUnit %g must be positive", double(pixelsPerUnit));
        return nullptr;
    }
    if (!(rect.width > 0 && rect.height > 0 && rect.x >= 0 && rect.y >= 0 && rect.xMax() <= texture->width() &&
          rect.yMax() <= texture->height())) {
        Log::Error("Sprite: rectangle %g,%g %gx%g outside its %dx%d texture", double(rect.x), double(rect.y),
                   double(rect.width), double(rect.height), texture->width(), texture->height());
        return nullptr;
    }
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vec2 pivot, float pixelsPerUnit) {
    if (!texture) {
        Log::Error("Sprite: no texture");
        return nullptr;
    }
    // Read before the move on the next line empties texture.
    Rect whole(0, 0, float(texture->width()), float(texture->height()));
    return Create(std::move(texture), whole, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const SpriteOptions& options) {
    if (!texture) {
        Log::Error("Sprite: no texture");
        return nullptr;
    }
    Rect rect = options.rect;
    // Only a size of zero both ways means the whole texture; a single zero is refused by the first
    // Create.
    if (rect.width == 0 && rect.height == 0) rect = {0, 0, float(texture->width()), float(texture->height())};
    const Image* pixels = options.pixels;
    // Checked while texture is still held, as the move below empties it.
    if (options.meshType == SpriteMeshType::Tight &&
        (!pixels || pixels->width() != texture->width() || pixels->height() != texture->height())) {
        Log::Error("Sprite: a tight mesh needs the %dx%d texture's pixels", texture->width(), texture->height());
        return nullptr;
    }
    auto sprite = Create(std::move(texture), rect, options.pivot, options.pixelsPerUnit);
    // A fractional rectangle isn't an error: the sprite is returned with its full-rectangle mesh.
    if (sprite && options.meshType == SpriteMeshType::Tight &&
        (rect.x != std::floor(rect.x) || rect.y != std::floor(rect.y) || rect.width != std::floor(rect.width) ||
         rect.height != std::floor(rect.height))) {
        Log::Warning("Sprite: a tight mesh needs a rectangle of whole pixels; drawing the full rectangle");
    } else if (sprite && options.meshType == SpriteMeshType::Tight) {
        sprite->meshType_ = SpriteMeshType::Tight;
        sprite->mesh_ = BuildTightSpriteMesh(*pixels, rect, options.maxMeshVertices);
        // The share of the rectangle the mesh covers: an area of 2000 in 100 x 50 gives 0.4.
        sprite->meshAreaShare_ = sprite->mesh_.Area() / (rect.width * rect.height);
    }
    return sprite;
}

Rect Sprite::bounds() const {
    Vec2 s = size();
    // The pivot is a fraction of the size and sits at the origin: pivot (0.5, 0) and size 2 x 4
    // give x -1, y 0.
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Rect Sprite::uvRect() const {
    // Without a texture the divisor is 1, which returns the rectangle unscaled. In a 128 x 64
    // texture, (64, 0, 32, 32) becomes (0.5, 0, 0.25, 0.5).
    float w = texture_ ? float(texture_->width()) : 1.0f;
    float h = texture_ ? float(texture_->height()) : 1.0f;
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

} // namespace eng
