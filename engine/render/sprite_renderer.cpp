/*
 * Hands a sprite to the batcher with its object's world transform and tint, and computes the world
 * box from that same transform.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/scene/transform.h"

namespace eng {

void SpriteRenderer::Draw(Batcher& batcher) {
    if (!sprite || !sprite->texture()) return;
    batcher.SubmitSprite(State(sprite->texture().get()), transform()->localToWorld(), *sprite, Color32::From(color));
}

Rect SpriteRenderer::bounds() const {
    if (!sprite) return {};
    const Affine2& m = transform()->localToWorld();
    Rect b = sprite->bounds();
    // All four corners are needed: after a rotation or flip, the local min and max need not be the
    // extremes.
    Vec2 c[4] = {m.Apply(b.min()), m.Apply({b.xMax(), b.yMin()}), m.Apply(b.max()), m.Apply({b.xMin(), b.yMax()})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& v : c) {
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

} // namespace eng
