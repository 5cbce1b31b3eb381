#pragma once
// GlyphAtlas: one texture that collects rasterised glyphs of one font at one pixel size, packed in shelves
// (rows of glyphs of similar height) with a one-pixel gap so bilinear filtering never bleeds between
// neighbours. Glyphs are added on demand; the CPU copy is kept so the texture can grow (its height doubles,
// then its width, up to maxSize) without rasterising anything again. Growing changes every glyph's texture
// coordinates, so users compare version() with the version they built their mesh against and rebuild on a
// change.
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

    /// Copies an RGBA32 block into free space and returns where it went (pixels, x, y from the bottom-left).
    /// False when the block cannot fit even in an atlas of the largest size (or is not RGBA32).
    bool Add(const Image& block, Rect& outPixels);
    /// Pixel rectangle -> texture coordinates at the atlas's current size.
    Rect UvRect(const Rect& pixels) const;

    int width() const { return pixels_.width(); }
    int height() const { return pixels_.height(); }
    /// Grows by one every time the atlas is resized (texture coordinates of earlier glyphs change).
    uint32_t version() const { return version_; }
    /// The GPU texture with every glyph added so far (needs a current GL context; nullptr without one).
    const std::shared_ptr<Texture>& texture();
    /// The CPU copy (rows from the bottom).
    const Image& pixels() const { return pixels_; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0; // next free column
    };
    bool Place(int w, int h, int& outX, int& outY);
    bool Grow();

    Image pixels_;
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
