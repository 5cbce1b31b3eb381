/*
 * Packs glyph coverage into shelves in a CPU byte array and copies it to a texture when one is
 * asked for. Add() tries Place(), calling Grow() until the block fits or the size limit is
 * reached, then widens the dirty row band. texture() later sends either that band or, after a
 * resize, the whole array through Expand() and clears the marks.
 */
#include "engine/render/glyph_atlas.h"

#include <cstring>

#include "engine/render/graphics_device.h"

namespace eng {

namespace {
constexpr int kGap = 1;
}

GlyphAtlas::GlyphAtlas(int initialSize, int maxSize) : maxSize_(std::max(16, maxSize)) {
    int size = Mathf::Clamp(initialSize, 16, maxSize_);
    width_ = height_ = size;
    coverage_.assign(size_t(size) * size_t(size), 0);
}

bool GlyphAtlas::Place(int w, int h, int& outX, int& outY) {
    // The first shelf that is tall enough (but not much taller) with room left on its row.
    for (Shelf& s : shelves_) {
        // A shelf of height 20 takes blocks 14 to 20 tall (14 * 4 = 56 = 20 * 3 - 4); shorter ones
        // would waste its space.
        if (h <= s.height && h * 4 >= s.height * 3 - 4 && s.x + w + kGap <= width_) {
            outX = s.x;
            outY = s.y;
            s.x += w + kGap;
            return true;
        }
    }
    int top = shelves_.empty() ? kGap : shelves_.back().y + shelves_.back().height + kGap;
    // Nothing has changed yet when this fails, so Add() can grow the atlas and try again.
    if (top + h + kGap > height_ || kGap + w + kGap > width_) return false;
    shelves_.push_back({top, h, kGap + w + kGap});
    outX = kGap;
    outY = top;
    return true;
}

bool GlyphAtlas::Grow() {
    int w = width_, h = height_;
    int nw = w, nh = h;
    if (h < maxSize_ && h <= w)
        nh = std::min(maxSize_, h * 2);
    else if (w < maxSize_)
        nw = std::min(maxSize_, w * 2);
    else
        return false;
    std::vector<uint8_t> grown(size_t(nw) * size_t(nh), 0);
    // Copied row by row because a wider atlas moves where each row starts. Pixel positions stay
    // the same, so the shelves and the rectangles already handed out remain valid.
    for (int y = 0; y < h; ++y)
        std::memcpy(grown.data() + size_t(y) * size_t(nw), coverage_.data() + size_t(y) * size_t(w), size_t(w));
    coverage_ = std::move(grown);
    width_ = nw;
    height_ = nh;
    ++version_;
    textureStale_ = true;
    return true;
}

bool GlyphAtlas::Add(const Image& block, Rect& outPixels) {
    if (block.format() != PixelFormat::RGBA32 || block.empty()) return false;
    // Rejected before the loop, so a block that could never fit does not make the atlas grow.
    if (block.width() + 2 * kGap > maxSize_ || block.height() + 2 * kGap > maxSize_) return false;
    int x = 0, y = 0;
    while (!Place(block.width(), block.height(), x, y)) {
        if (!Grow()) return false;
    }
    for (int row = 0; row < block.height(); ++row) {
        const uint8_t* src = block.Row(row);
        uint8_t* dst = coverage_.data() + size_t(y + row) * size_t(width_) + size_t(x);
        for (int i = 0; i < block.width(); ++i)
            dst[i] = src[i * 4 + 3];
    }
    // Equal bounds mean an empty band; merging with it would stretch the upload down to row 0.
    if (dirtyY0_ == dirtyY1_) {
        dirtyY0_ = y;
        dirtyY1_ = y + block.height();
    } else {
        dirtyY0_ = std::min(dirtyY0_, y);
        dirtyY1_ = std::max(dirtyY1_, y + block.height());
    }
    outPixels = {float(x), float(y), float(block.width()), float(block.height())};
    return true;
}

Rect GlyphAtlas::UvRect(const Rect& p) const {
    float w = float(width_), h = float(height_);
    return {p.x / w, p.y / h, p.width / w, p.height / h};
}

const std::shared_ptr<Texture>& GlyphAtlas::texture() {
    // Without a device the stale flag and dirty band are kept, so a later call with one uploads
    // what was added meanwhile.
    if (!GraphicsDevice::current()) return texture_;
    if (!texture_ || textureStale_) {
        const Image whole = Expand(0, height_);
        if (!texture_) {
            texture_ = Texture::FromImage(whole);
            if (texture_) texture_->name = "GlyphAtlas";
        } else {
            texture_->Upload(whole);
        }
        textureStale_ = false;
        dirtyY0_ = dirtyY1_ = 0;
    } else if (dirtyY1_ > dirtyY0_) {
        // Only the band of rows that changed.
        texture_->UploadRegion(0, dirtyY0_, Expand(dirtyY0_, dirtyY1_));
        dirtyY0_ = dirtyY1_ = 0;
    }
    return texture_;
}

Image GlyphAtlas::Expand(int y0, int y1) const {
    Image rgba(width_, y1 - y0, PixelFormat::RGBA32);
    for (int y = y0; y < y1; ++y) {
        const uint8_t* src = coverage_.data() + size_t(y) * size_t(width_);
        uint8_t* dst = rgba.Row(y - y0);
        // Colour stays 255 even where coverage is 0, so filtering at a glyph's edge changes only
        // alpha.
        for (int x = 0; x < width_; ++x, dst += 4)
            dst[0] = dst[1] = dst[2] = 255, dst[3] = src[x];
    }
    return rgba;
}

} // namespace eng
