#pragma once
// Atlas: a texture atlas in the libGDX/Spine text format. A file lists pages (one image each, with its size,
// filter, wrap and premultiplied-alpha flag) and, under each page, named regions (where the packed pixels sit
// in the page, how much transparent margin was stripped, how far the pixels were turned when packed).
//
//     std::string error;
//     auto atlas = eng::Atlas::Load("rigs/girl.atlas", {}, &error);   // nullptr and one log line on failure
//     const eng::AtlasRegion* head = atlas->FindRegion("head");
//
// Loading the page images needs a GraphicsDevice (a GL context); each page then gets a Texture and a Material
// (the default sprite shader with the page as its main texture, premultiplied blending for "pma" pages).
// Skeleton attachments draw with their page's material, so swapping that material's main texture re-skins
// every attachment cut from the page. AtlasOptions::loadTextures = false reads only the text (tools, tests
// without GL). Pages are looked up beside the atlas file, and a page name never leaves that folder.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace eng {

/// One page image of an atlas.
struct AtlasPage {
    /// The image file's name, relative to the atlas's folder.
    std::string name;
    /// Size in pixels as the atlas states it (the loaded image's size when it was loaded).
    int width = 0;
    int height = 0;
    std::string format = "RGBA8888";
    FilterMode minFilter = FilterMode::Point;
    FilterMode magFilter = FilterMode::Point;
    WrapMode wrapU = WrapMode::Clamp;
    WrapMode wrapV = WrapMode::Clamp;
    /// The image's colours are premultiplied by alpha.
    bool pma = false;
    /// Set when the images were loaded (nullptr otherwise).
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Material> material;
};

/// One named picture on a page.
struct AtlasRegion {
    std::string name;
    std::shared_ptr<AtlasPage> page;
    /// Top-left corner of the packed pixels in the page, in pixels from the page's top-left.
    int x = 0;
    int y = 0;
    /// Size of the packed pixels as the picture stands (before it was turned for packing).
    int width = 0;
    int height = 0;
    /// Transparent margin stripped at the left and at the bottom, and the picture's size before stripping.
    int offsetX = 0;
    int offsetY = 0;
    int originalWidth = 0;
    int originalHeight = 0;
    /// How far the pixels were turned counter-clockwise when packed: 0, 90, 180 or 270.
    int degrees = 0;
    /// Frame index for numbered pictures (-1 for none).
    int index = -1;

    /// The texture coordinate (0..1, v up as the engine's textures) of a point of the packed picture given as
    /// s (0 = left edge, 1 = right edge) and t (0 = top edge, 1 = bottom edge), following the rotation.
    Vec2 PageUV(float s, float t) const;
};

/// How an atlas is read.
struct AtlasOptions {
    /// Load each page's PNG into a texture and make its material (needs a current GraphicsDevice).
    bool loadTextures = true;
    /// Limits against damaged or hostile files.
    size_t maxFileBytes = size_t(16) << 20;
    int maxPages = 64;
    int maxRegions = 100000;
    int maxPageSize = 16384;
};

class Atlas {
public:
    /// Reads an atlas file and (optionally) its page images. nullptr on failure, with *error set and one line
    /// logged.
    static std::shared_ptr<Atlas> Load(const std::string& path, const AtlasOptions& options = {},
                                       std::string* error = nullptr);
    /// Parses atlas text; page images are looked up in imageFolder (ignored without loadTextures).
    static std::shared_ptr<Atlas> Parse(std::string_view text, const std::string& imageFolder,
                                        const AtlasOptions& options = {}, std::string* error = nullptr);

    /// The region of that name (of lowest index when several frames share it), or nullptr.
    const AtlasRegion* FindRegion(std::string_view name) const;
    /// The same as a shared handle (keeps its page alive), or nullptr.
    std::shared_ptr<const AtlasRegion> FindRegionShared(std::string_view name) const;

    const std::vector<std::shared_ptr<AtlasPage>>& pages() const { return pages_; }
    const std::vector<std::shared_ptr<AtlasRegion>>& regions() const { return regions_; }

    /// Where it was loaded from ("" when parsed from text).
    std::string path;

private:
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<std::shared_ptr<AtlasPage>> pages_;
    std::vector<std::shared_ptr<AtlasRegion>> regions_;
    std::unordered_map<std::string, size_t, StringHash, std::equal_to<>> byName_;
};

} // namespace eng
