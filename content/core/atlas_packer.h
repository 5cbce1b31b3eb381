#pragma once
// AtlasPacker: packs named pictures into page images and writes them as a texture atlas in the libGDX/Spine
// text format (what engine/skeleton/atlas.h reads, and what the standard skeletal animation editor exports),
// so rigs and garment templates made by the generator load like editor exports.
//
//     content::AtlasPacker packer;                       // options: page size, padding, stripping, bleeding
//     packer.Add("head", headImage);                     // eng::Image, rows from the bottom as everywhere
//     packer.Add("shirt0", shirtImage);
//     packer.Pack("CharGirl");                           // pages CharGirl.png, CharGirl_2.png, ...
//     packer.Write(out, "CharacterPrefab/CharGirl");     // builtin/CharacterPrefab/CharGirl.atlas + pages
//
// Packing is deterministic: pictures are placed largest first (height, then width, then name) by a skyline
// packer, each at the lowest, then leftmost place it fits, `padding` transparent pixels apart. A page is
// the narrowest of 256, 512, ... maxPageSize wide that holds everything no taller than it is wide (the last
// width may be taller, up to maxPageSize), and is cut down to the height it uses (a multiple of 4). When
// even that is not enough, further pages follow. Fully transparent borders are stripped and kept as the
// region's offsets (original size and the margin at the left and at the bottom), so attachments sized to
// the original picture still line up. Transparent pixels next to coloured ones take their neighbours'
// colour (alpha stays 0), so bilinear filtering of straight-alpha pages does not draw dark fringes.
//
// Pictures that a mesh covers edge to edge must keep their borders (Add with strip = false): a mesh's texture
// coordinates span the original picture, so after stripping its outer vertices would sample the pictures
// packed next to it.
//
// Errors (a duplicate name, an empty picture, a picture larger than a page, packing twice) throw
// std::runtime_error: the generator's runner reports them with the family's name.
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace content {

class ContentWriter;

struct AtlasPackerOptions {
    /// Largest page side in pixels.
    int maxPageSize = 2048;
    /// Transparent pixels between pictures and at the page's edges.
    int padding = 2;
    /// Cut fully transparent borders (kept as offsets).
    bool stripWhitespace = true;
    /// Colour the transparent pixels next to coloured ones (straight alpha).
    bool bleed = true;
    /// The page's "filter" line: "Linear" or "Nearest".
    std::string filter = "Linear";
};

/// Where one picture ended up. x, y are the packed pixels' top-left corner in the page, in pixels from the
/// page's top-left, as the atlas format counts them.
struct PackedRegion {
    std::string name;
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;
    /// Margin stripped at the left and at the bottom, and the picture's size before stripping.
    int offsetX = 0, offsetY = 0, originalWidth = 0, originalHeight = 0;
};

class AtlasPacker {
public:
    explicit AtlasPacker(AtlasPackerOptions options = {});

    /// Adds a picture (RGBA32 or RGB24). Names are unique; they may contain "/". strip = false keeps its
    /// transparent borders even when the options strip them (pictures for meshes).
    void Add(const std::string& name, const eng::Image& image, bool strip = true);
    bool Has(const std::string& name) const;

    /// Places every picture; page files are named pageBaseName + ".png", then pageBaseName + "_2.png", ...
    void Pack(const std::string& pageBaseName);

    const std::vector<eng::Image>& pages() const { return pages_; }
    const std::vector<std::string>& pageNames() const { return pageNames_; }
    /// Regions in the order they appear in the atlas text (by page, then by name).
    const std::vector<PackedRegion>& regions() const { return regions_; }
    /// nullptr when there is no such picture (or before Pack).
    const PackedRegion* Find(const std::string& name) const;

    /// The atlas file's text.
    std::string AtlasText() const;
    /// Writes builtin/<path>.atlas and its pages beside it (page names as given to Pack).
    void Write(ContentWriter& out, const std::string& path) const;

private:
    struct Input {
        std::string name;
        eng::Image image;
        bool strip = true;
    };
    AtlasPackerOptions options_;
    std::vector<Input> inputs_;
    std::vector<eng::Image> pages_;
    std::vector<std::string> pageNames_;
    std::vector<PackedRegion> regions_;
    bool packed_ = false;
};

} // namespace content
