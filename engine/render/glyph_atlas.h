#pragma once
// GlyphAtlas: one texture that collects rasterised glyphs of one font at one pixel size, packed in shelves
// (rows of glyphs of similar height) with a one-pixel gap so bilinear filtering never bleeds between
// neighbours. Glyphs are added on demand; a CPU copy of their coverage (one byte a pixel: glyphs are white,
// only their alpha differs) is kept so the texture can grow (its height doubles, then its width, up to
// maxSize) without rasterising anything again. Growing changes every glyph's texture coordinates, so users
// compare version() with the version they built their mesh against and rebuild on a change.
//
//     GlyphAtlas atlas;
//     Rect pixels;
//     if (atlas.Add(glyphImage, pixels)) uv = atlas.UvRect(pixels);
//     batcher.SubmitQuad({.texture = atlas.texture().get()}, ...);
//
// The texture is created (or updated) lazily by texture(), so glyphs can be packed without a GL context.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace eng {

class GlyphAtlas {
public:
    explicit GlyphAtlas(int initialSize = 256, int maxSize = 2048);

    /// Copies a white RGBA32 block (a glyph: only its alpha is kept) into free space and returns where it
    /// went (pixels, x, y from the bottom-left). False when the block cannot fit even in an atlas of the
    /// largest size (or is not RGBA32).
    bool Add(const Image& block, Rect& outPixels);
    /// Pixel rectangle -> texture coordinates at the atlas's current size.
    Rect UvRect(const Rect& pixels) const;

    int width() const { return width_; }
    int height() const { return height_; }
    /// Grows by one every time the atlas is resized (texture coordinates of earlier glyphs change).
    uint32_t version() const { return version_; }
    /// The GPU texture with every glyph added so far (needs a current GL context; nullptr without one).
    const std::shared_ptr<Texture>& texture();
    /// The atlas as an RGBA32 picture (white, the glyphs' coverage as alpha; rows from the bottom).
    Image pixels() const { return Expand(0, height_); }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0; // next free column
    };
    bool Place(int w, int h, int& outX, int& outY);
    bool Grow();
    /// Rows [y0, y1) as white RGBA32 pixels with the coverage as alpha (what the texture holds).
    Image Expand(int y0, int y1) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> coverage_; // width_ x height_, rows from the bottom
    std::vector<Shelf> shelves_;
    int maxSize_ = 2048;
    uint32_t version_ = 1;
    std::shared_ptr<Texture> texture_;
    bool textureStale_ = true;
    // Rows [dirtyY0, dirtyY1) changed since the last upload (the whole image after growing).
    int dirtyY0_ = 0;
    int dirtyY1_ = 0;
};

} // namespace eng
