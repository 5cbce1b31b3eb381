/*
 * Packs RGBA32 blocks into a CPU image and brings a GPU texture up to date when it is asked for.
 * Add looks for a place, grows the image until one is found or the limit is reached, copies the
 * block in and widens the range of dirty rows. texture() then uploads everything after a resize,
 * or just the dirty band. Shelves hold pixel positions, which growing leaves unchanged.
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
    pixels_.Resize(size, size, PixelFormat::RGBA32);
}

bool GlyphAtlas::Place(int w, int h, int& outX, int& outY) {
    // The first shelf that is tall enough (but not much taller) with room left on its row.
    for (Shelf& s : shelves_) {
        // The lower height limit keeps small blocks from wasting tall shelves. A shelf 20 high
        // takes heights 14 to 20, as 14 * 4 = 56 reaches 20 * 3 - 4 = 56.
        if (h <= s.height && h * 4 >= s.height * 3 - 4 && s.x + w + kGap <= pixels_.width()) {
            outX = s.x;
            outY = s.y;
            s.x += w + kGap;
            return true;
        }
    }
    int top = shelves_.empty() ? kGap : shelves_.back().y + shelves_.back().height + kGap;
    if (top + h + kGap > pixels_.height() || kGap + w + kGap > pixels_.width()) return false;
    shelves_.push_back({top, h, kGap + w + kGap});
    outX = kGap;
    outY = top;
    return true;
}

// Doubles the height while it is no larger than the width, otherwise the width: 256x256 becomes
// 256x512, then 512x512.
bool GlyphAtlas::Grow() {
    int w = pixels_.width(), h = pixels_.height();
    int nw = w, nh = h;
    if (h < maxSize_ && h <= w)
        nh = std::min(maxSize_, h * 2);
    else if (w < maxSize_)
        nw = std::min(maxSize_, w * 2);
    else
        return false;
    Image grown(nw, nh, PixelFormat::RGBA32);
    for (int y = 0; y < h; ++y)
        std::memcpy(grown.Row(y), pixels_.Row(y), pixels_.stride());
    pixels_ = std::move(grown);
    ++version_;
    textureStale_ = true;
    return true;
}

bool GlyphAtlas::Add(const Image& block, Rect& outPixels) {
    if (block.format() != PixelFormat::RGBA32 || block.empty()) return false;
    // Checked up front, or an oversized block would grow the atlas to its limit before failing.
    if (block.width() + 2 * kGap > maxSize_ || block.height() + 2 * kGap > maxSize_) return false;
    int x = 0, y = 0;
    while (!Place(block.width(), block.height(), x, y)) {
        if (!Grow()) return false;
    }
    for (int row = 0; row < block.height(); ++row)
        std::memcpy(pixels_.Row(y + row) + size_t(x) * 4, block.Row(row), block.stride());
    // Equal bounds mean nothing is dirty. Otherwise the ranges merge: rows 1 to 21 and 30 to 40
    // become 1 to 40, including the clean rows between.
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
    float w = float(pixels_.width()), h = float(pixels_.height());
    return {p.x / w, p.y / h, p.width / w, p.height / h};
}

const std::shared_ptr<Texture>& GlyphAtlas::texture() {
    if (!GraphicsDevice::current()) return texture_;
    if (!texture_ || textureStale_) {
        if (!texture_) {
            texture_ = Texture::FromImage(pixels_);
            if (texture_) texture_->name = "GlyphAtlas";
        } else {
            texture_->Upload(pixels_);
        }
        // If creation failed, texture_ is still null, so the next call tries again despite the
        // cleared flag.
        textureStale_ = false;
        dirtyY0_ = dirtyY1_ = 0;
    } else if (dirtyY1_ > dirtyY0_) {
        // Only the band of rows that changed.
        Image band(pixels_.width(), dirtyY1_ - dirtyY0_, PixelFormat::RGBA32);
        std::memcpy(band.data(), pixels_.Row(dirtyY0_), band.bytes().size());
        texture_->UploadRegion(0, dirtyY0_, band);
        dirtyY0_ = dirtyY1_ = 0;
    }
    return texture_;
}

} // namespace eng
