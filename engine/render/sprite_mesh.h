#pragma once
// SpriteMesh: the polygon a sprite is drawn with instead of its full rectangle, so the fully transparent
// parts of its pixels (round shapes, soft blobs, item thumbnails with empty corners) cost no fill.
// BuildTightSpriteMesh makes a convex polygon of at most maxVertices corners that holds every point where
// bilinear filtering reads a pixel with alpha > 0: the pixels themselves plus half a pixel around them
// (clipped to the sprite's rectangle). Drawing the polygon therefore gives the same picture as drawing the
// rectangle, under any blend mode in which a transparent pixel changes nothing (alpha, premultiplied,
// additive), wherever filtering at the rectangle's edge reads the sprite's own edge pixels (a clamped
// texture, an atlas page's padding); over an unpadded sheet it leaves out what would bleed in from the
// neighbours. Sprites build it once when they are made with SpriteMeshType::Tight (see sprite.h).
//
// The mesh also names the sprite's opaque core: the largest rectangle in which filtering reads only pixels
// with alpha 255, so whatever the sprite covers there is hidden once it is drawn untinted. The batcher's
// opaque pre-pass (batcher.h) draws these cores first, front to back, so the pixels they hide are never
// shaded.
//
//     eng::SpriteMesh mesh = eng::BuildTightSpriteMesh(image, {0, 0, 128, 128});
//     float saved = 1.0f - mesh.Area() / (128.0f * 128.0f);
#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/image.h"

namespace eng {

/// A convex polygon in the pixels of a sprite's rectangle ((0, 0) = its bottom-left corner, (w, h) its
/// top-right), counter-clockwise, with a triangle fan over it.
struct SpriteMesh {
    std::vector<Vec2> vertices;
    std::vector<uint16_t> indices;
    /// The opaque core in the same pixels (empty when there is none worth drawing: under 8 x 8 pixels).
    Rect opaqueRect{};

    bool empty() const { return vertices.empty(); }
    /// The polygon's area in square pixels.
    float Area() const;
    /// True if p lies inside or on the polygon (within `tolerance` pixels of it).
    bool Contains(Vec2 p, float tolerance = 1e-3f) const;
};

/// The tight polygon over the pixels of `rect` (whole pixels inside `image`). Empty when no pixel of the
/// rectangle has alpha > 0 (nothing to draw); the whole rectangle for an RGB24 image. maxVertices is
/// clamped to 4 .. 64; a polygon whose corners cannot be merged further without leaving the rectangle
/// keeps a few more. A rectangle that is not inside the image gives the polygon of the whole rectangle (and
/// a log line), which draws like a plain quad.
SpriteMesh BuildTightSpriteMesh(const Image& image, const Rect& rect, int maxVertices = 8);

} // namespace eng
