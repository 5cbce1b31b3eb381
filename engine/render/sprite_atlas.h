#pragma once
// SpriteAtlas: packs many images into a few page textures and hands out one Sprite per image, pointing at
// its block of a page. Sprites that share a page share a texture, so the batcher draws them in one call
// whatever order they come in (UI sprites, item thumbnails, world sprites of one scene). Images are placed
// by a skyline packer (largest first, each at the lowest place it fits), each surrounded by `padding`
// pixels that repeat its edge pixels, so bilinear filtering at the edge of a sprite reads its own colours
// and never a neighbour's. A page is at most maxPageSize square (and never more than the GPU allows) and
// is cut down to the part it uses; sizes need not be powers of two. An image too big for a page, or empty,
// is left out with a log line and its sprite is nullptr; the others are packed as usual.
//
//     std::vector<eng::SpriteAtlasEntry> entries = {{.name = "button", .image = &buttonImage},
//                                                   {.name = "coin", .image = &coinImage,
//                                                    .meshType = eng::SpriteMeshType::Tight}};
//     auto atlas = eng::SpriteAtlas::Create(entries);          // needs the GL context
//     std::shared_ptr<eng::Sprite> coin = atlas->Find("coin");
//
// The images are read during Create only. Pages are uploaded once and not changed afterwards.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace eng {

/// One image to pack and the sprite to make of it.
struct SpriteAtlasEntry {
    std::string name;
    /// Read during SpriteAtlas::Create only (RGBA32 or RGB24).
    const Image* image = nullptr;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    SpriteMeshType meshType = SpriteMeshType::FullRect;
};

struct SpriteAtlasOptions {
    /// The largest page side in pixels (lowered to the GPU's limit).
    int maxPageSize = 2048;
    /// Pixels around every image that repeat its edge (0 .. 16).
    int padding = 2;
    FilterMode filter = FilterMode::Bilinear;
    /// Corners of a tight mesh at most (see SpriteOptions).
    int maxMeshVertices = 8;
    /// Keep the CPU copy of every page (pageImages()), for tools and tests.
    bool keepPageImages = false;
};

class SpriteAtlas {
    struct Key {};

public:
    /// Packs and uploads; nullptr (and a log line) only when a page texture cannot be made.
    static std::shared_ptr<SpriteAtlas> Create(std::span<const SpriteAtlasEntry> entries,
                                               const SpriteAtlasOptions& options = {});

    explicit SpriteAtlas(Key) {}

    /// One per entry, in the entries' order; nullptr for an entry that was left out.
    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return sprites_; }
    /// The sprite of the first entry with this name, or nullptr.
    std::shared_ptr<Sprite> Find(std::string_view name) const;
    const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_; }
    /// The pages' pixels when made with keepPageImages (else empty).
    const std::vector<Image>& pageImages() const { return pageImages_; }
    /// Entries left out (empty, too big).
    int rejectedCount() const { return rejected_; }

private:
    std::vector<std::string> names_;
    std::vector<std::shared_ptr<Sprite>> sprites_;
    std::vector<std::shared_ptr<Texture>> pages_;
    std::vector<Image> pageImages_;
    int rejected_ = 0;
};

} // namespace eng
