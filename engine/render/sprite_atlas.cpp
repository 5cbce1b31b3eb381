/*
 * Turns a list of images into shared page textures and one sprite per image. The work runs in
 * stages: filter and sort the entries, find a spot for each padded block, then make the pages,
 * copy the pixels in, upload, and cut the sprites out. Placement touches no pixels, because a
 * page's final size is known only once the last block is placed. A skyline, a page image and a
 * texture with the same index belong to the same page.
 */
#include "engine/render/sprite_atlas.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>

#include "engine/base/log.h"
#include "engine/render/gl_state.h"

namespace eng {

namespace {

/// The skyline of one page: the top edge of what is packed so far, as segments from left to right.
class Skyline {
public:
    // Starts as one floor segment over the full width. From then on the segments cover [0, size)
    // in order of x without gaps or overlaps, which Fits and Raise rely on.
    explicit Skyline(int size) : size_(size) { segments_.push_back({0, 0, size}); }

    /// Places a w x h block at the lowest spot it fits (ties: the narrowest gap, then leftmost); false if
    /// it fits nowhere.
    bool Place(int w, int h, int& outX, int& outY) {
        int bestTop = std::numeric_limits<int>::max(), bestWaste = std::numeric_limits<int>::max();
        size_t best = segments_.size();
        int bestY = 0;
        for (size_t i = 0; i < segments_.size(); ++i) {
            int y = 0;
            if (!Fits(i, w, h, y)) continue;
            int waste = segments_[i].width - w;
            if (y + h < bestTop || (y + h == bestTop && waste < bestWaste)) {
                bestTop = y + h, bestWaste = waste, best = i, bestY = y;
            }
        }
        // Nothing has changed yet: a failed call leaves the page and both outputs as they were, so
        // the caller can try another page.
        if (best == segments_.size()) return false;
        outX = segments_[best].x;
        outY = bestY;
        Raise(best, w, bestY + h);
        usedWidth_ = std::max(usedWidth_, outX + w);
        usedHeight_ = std::max(usedHeight_, bestY + h);
        return true;
    }

    int usedWidth() const { return usedWidth_; }
    int usedHeight() const { return usedHeight_; }

private:
    struct Segment {
        int x = 0, y = 0, width = 0;
    };

    /// The height a block of width w would rest at when its left edge is at segment i.
    bool Fits(size_t i, int w, int h, int& y) const {
        int x = segments_[i].x;
        if (x + w > size_) return false;
        y = 0;
        // The block may span several segments and rests on the highest; the space under it is
        // lost. With height 3 over [0, 4) and 0 over [4, 10), a block 6 wide at x = 0 rests at 3.
        for (size_t j = i; j < segments_.size() && segments_[j].x < x + w; ++j)
            y = std::max(y, segments_[j].y);
        return y + h <= size_;
    }

    /// Puts a segment [x, x + w) at height top where segment i starts, cutting the ones under it.
    void Raise(size_t i, int w, int top) {
        int x = segments_[i].x, right = x + w;
        // The new segment goes in first, so the ones it covers start at i + 1. On an empty page 10
        // wide, a 4 x 3 block gives {0, 3, 4} and cuts the floor to {4, 0, 6}.
        segments_.insert(segments_.begin() + long(i), {x, top, w});
        size_t j = i + 1;
        while (j < segments_.size() && segments_[j].x < right) {
            int end = segments_[j].x + segments_[j].width;
            if (end <= right) {
                segments_.erase(segments_.begin() + long(j));
            } else {
                segments_[j].width = end - right;
                segments_[j].x = right;
                break;
            }
        }
        // A flat stretch must stay one segment, or Place would compare widths smaller than the
        // real gap. k stays put after a merge because the next neighbour may match too.
        for (size_t k = 0; k + 1 < segments_.size();) { // merge neighbours of equal height
            if (segments_[k].y == segments_[k + 1].y) {
                segments_[k].width += segments_[k + 1].width;
                segments_.erase(segments_.begin() + long(k + 1));
            } else {
                ++k;
            }
        }
    }

    int size_ = 0;
    int usedWidth_ = 0;
    int usedHeight_ = 0;
    std::vector<Segment> segments_;
};

struct Placed {
    size_t entry = 0;
    size_t page = 0;
    int x = 0, y = 0; // the block's bottom-left, padding included
};

/// Copies the image into the page with its bottom-left pixel at (x, y) and repeats its edge pixels
/// `padding` times outwards (corners take the corner pixel).
void Blit(const Image& image, Image& page, int x, int y, int padding) {
    const int w = image.width(), h = image.height();
    std::vector<uint8_t> row(size_t(w) * 4);
    for (int py = -padding; py < h + padding; ++py) {
        // Rows outside the image reuse its first or last row, so the side copies below fill the
        // corners as well.
        int sy = std::clamp(py, 0, h - 1);
        const uint8_t* src = image.Row(sy);
        if (image.format() == PixelFormat::RGBA32) {
            std::memcpy(row.data(), src, row.size());
        } else {
            for (int i = 0; i < w; ++i)
                row[size_t(i) * 4 + 0] = src[i * 3 + 0], row[size_t(i) * 4 + 1] = src[i * 3 + 1],
                                    row[size_t(i) * 4 + 2] = src[i * 3 + 2], row[size_t(i) * 4 + 3] = 255;
        }
        // x and y already include the padding, so stepping back `padding` pixels left or down
        // stays inside the page.
        uint8_t* dst = page.Row(y + py) + size_t(x) * 4;
        std::memcpy(dst, row.data(), row.size());
        for (int i = 1; i <= padding; ++i) {
            std::memcpy(dst - size_t(i) * 4, row.data(), 4);
            std::memcpy(dst + size_t(w + i - 1) * 4, row.data() + size_t(w - 1) * 4, 4);
        }
    }
}

} // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Create(std::span<const SpriteAtlasEntry> entries,
                                                 const SpriteAtlasOptions& options) {
    const int padding = std::clamp(options.padding, 0, 16);
    const int pageSize = std::max(1, std::min(options.maxPageSize, gl::MaxTextureSize()));
    auto atlas = std::make_shared<SpriteAtlas>(Key{});
    // Every slot starts as nullptr, and an entry dropped at any later stage keeps it, so indices
    // match the input.
    atlas->sprites_.resize(entries.size());
    atlas->names_.reserve(entries.size());
    for (const SpriteAtlasEntry& e : entries)
        atlas->names_.push_back(e.name);

    // Largest first (by height, then width) packs tightest; the entries' order breaks ties.
    std::vector<size_t> order;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Image* image = entries[i].image;
        if (!image || image->empty()) {
            Log::Error("SpriteAtlas: '%s' has no pixels; left out", entries[i].name.c_str());
            ++atlas->rejected_;
        } else if (image->width() + 2 * padding > pageSize || image->height() + 2 * padding > pageSize) {
            Log::Error("SpriteAtlas: '%s' (%dx%d) does not fit a %d pixel page; left out", entries[i].name.c_str(),
                       image->width(), image->height(), pageSize);
            ++atlas->rejected_;
        } else {
            order.push_back(i);
        }
    }
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Image &ia = *entries[a].image, &ib = *entries[b].image;
        return ia.height() != ib.height() ? ia.height() > ib.height() : ia.width() > ib.width();
    });

    std::vector<Skyline> skylines;
    std::vector<Placed> placed;
    placed.reserve(order.size());
    for (size_t i : order) {
        const int w = entries[i].image->width() + 2 * padding, h = entries[i].image->height() + 2 * padding;
        Placed p{i, 0, 0, 0};
        bool done = false;
        // Pages are tried oldest first, so a small late block can still land on an early page. The
        // page index left by a failed try is overwritten when a new page is opened.
        for (size_t page = 0; page < skylines.size() && !done; ++page) {
            done = skylines[page].Place(w, h, p.x, p.y);
            p.page = page;
        }
        if (!done) {
            skylines.emplace_back(pageSize);
            p.page = skylines.size() - 1;
            skylines.back().Place(w, h, p.x, p.y); // fits: checked above
        }
        placed.push_back(p);
    }

    std::vector<Image> images;
    images.reserve(skylines.size());
    for (const Skyline& s : skylines)
        images.emplace_back(s.usedWidth(), s.usedHeight(), PixelFormat::RGBA32);
    for (const Placed& p : placed)
        Blit(*entries[p.entry].image, images[p.page], p.x + padding, p.y + padding, padding);

    for (size_t page = 0; page < images.size(); ++page) {
        auto texture = Texture::FromImage(images[page]);
        if (!texture) {
            Log::Error("SpriteAtlas: page %zu (%dx%d) could not be made", page, images[page].width(),
                       images[page].height());
            return nullptr;
        }
        texture->SetFilter(options.filter);
        texture->name = "atlas page " + std::to_string(page);
        atlas->pages_.push_back(std::move(texture));
    }
    for (const Placed& p : placed) {
        const SpriteAtlasEntry& e = entries[p.entry];
        SpriteOptions so;
        // The padding stays outside the sprite: with padding 2 a 32 x 16 image takes a 36 x 20
        // block, and at block corner (0, 0) its rectangle is (2, 2, 32, 16).
        so.rect = Rect(float(p.x + padding), float(p.y + padding), float(e.image->width()), float(e.image->height()));
        so.pivot = e.pivot;
        so.pixelsPerUnit = e.pixelsPerUnit;
        so.meshType = e.meshType;
        // The rectangle is in page coordinates, so a Tight mesh must read the page image, not the
        // entry's own.
        so.pixels = &images[p.page];
        so.maxMeshVertices = options.maxMeshVertices;
        auto sprite = Sprite::Create(atlas->pages_[p.page], so);
        if (!sprite) {
            ++atlas->rejected_; // a bad pivot or pixelsPerUnit: Sprite::Create logged it
            continue;
        }
        sprite->name = e.name;
        atlas->sprites_[p.entry] = std::move(sprite);
    }
    // Must come after the loop above, which hands out pointers into these images.
    if (options.keepPageImages) atlas->pageImages_ = std::move(images);
    return atlas;
}

// Linear search in which the first match decides: if that entry was left out the result is
// nullptr, even when a later entry shares the name.
std::shared_ptr<Sprite> SpriteAtlas::Find(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return sprites_[i];
    return nullptr;
}

} // namespace eng
