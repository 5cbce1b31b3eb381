/*
 * Packs named pictures into as few as one RGBA page and records where each one landed. Pictures
 * are added first; Pack then runs once, trimming transparent borders, placing the rectangles on a
 * skyline from the largest down, copying pixels and spreading colour into the transparent
 * surroundings. The text and PNG output is made from the pages and regions that Pack leaves
 * behind. Placement counts y from the top of a page while image rows count from the bottom, so the
 * copy flips between the two. Misuse and pictures that do not fit are reported by throwing.
 */
#include "content/core/atlas_packer.h"

#include <algorithm>
#include <stdexcept>

#include "content/core/content_writer.h"

namespace content {
namespace {

/// A skyline over a strip of fixed width: for each run of x, how far down (in pixels from the top) the
/// placed rectangles reach.
class Skyline {
public:
    // Starts as one segment at depth 0. From then on the segments stay sorted by x and cover the
    // width without gaps or overlaps, which both Find and Place rely on.
    Skyline(int width, int maxHeight) : width_(width), maxHeight_(maxHeight) { segments_.push_back({0, 0, width}); }

    /// The lowest (then leftmost) place for a w x h rectangle; false when it does not fit.
    bool Find(int w, int h, int& outX, int& outY) const {
        // Only the left edges of segments are tried, and a rectangle rests on the deepest segment
        // beneath it. With width 100 and segments (x 0, y 30, width 40) and (x 40, y 10, width
        // 60), a 50 x 20 rectangle would lie at y 30 from x 0 but at y 10 from x 40, so it gets
        // (40, 10).
        bool found = false;
        for (size_t i = 0; i < segments_.size(); ++i) {
            const int x = segments_[i].x;
            // Segments are sorted by x, so once one start is too far right the later ones are too.
            if (x + w > width_) break;
            int y = 0;
            for (size_t j = i; j < segments_.size() && segments_[j].x < x + w; ++j)
                y = std::max(y, segments_[j].y);
            if (y + h > maxHeight_) continue;
            if (!found || y < outY || (y == outY && x < outX)) outX = x, outY = y, found = true;
        }
        return found;
    }

    void Place(int x, int y, int w, int h) {
        // The new segment replaces what lies under it, and old ones sticking out on either side
        // are cut. Placing 50 x 20 at (40, 10) in the example above adds (40, 30, 50) and leaves
        // (90, 10, 10). Any room below a rectangle that bridges a dip is given up.
        std::vector<Segment> next{{x, y + h, w}};
        for (const Segment& s : segments_) {
            const int s0 = s.x, s1 = s.x + s.width;
            if (s1 <= x || s0 >= x + w) {
                next.push_back(s);
                continue;
            }
            if (s0 < x) next.push_back({s0, s.y, x - s0});
            if (s1 > x + w) next.push_back({x + w, s.y, s1 - (x + w)});
        }
        std::sort(next.begin(), next.end(), [](const Segment& a, const Segment& b) { return a.x < b.x; });
        segments_.clear();
        // Joins neighbours of equal depth, so Find has fewer starts to try: (0, 30, 40) and (40,
        // 30, 50) become (0, 30, 90).
        for (const Segment& s : next) {
            if (!segments_.empty() && segments_.back().y == s.y && segments_.back().x + segments_.back().width == s.x)
                segments_.back().width += s.width;
            else
                segments_.push_back(s);
        }
        used_ = std::max(used_, y + h);
    }

    int used() const { return used_; }

private:
    struct Segment {
        int x = 0, y = 0, width = 0;
    };
    int width_ = 0;
    int maxHeight_ = 0;
    int used_ = 0;
    std::vector<Segment> segments_;
};

// One picture on its way through Pack. Here x and y are the top-left of the kept pixels on the
// page, counted from the top and with the padding already added.
struct Piece {
    size_t input = 0;
    int srcX = 0, srcY = 0; // bottom-left of the kept pixels in the source (rows from the bottom)
    int width = 0, height = 0;
    int page = 0, x = 0, y = 0;
};

// Pack and Bleed read rows as four bytes a pixel with alpha last, so each picture is brought to
// that layout when it is added.
eng::Image ToRgba(const eng::Image& image) {
    if (image.format() == eng::PixelFormat::RGBA32) return image;
    eng::Image out(image.width(), image.height(), eng::PixelFormat::RGBA32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.SetPixel32(x, y, image.GetPixel32(x, y));
    return out;
}

/// Transparent pixels next to coloured ones take the mean colour of those neighbours, `passes` pixels deep.
void Bleed(eng::Image& page, int passes) {
    const int w = page.width(), h = page.height();
    std::vector<uint8_t> known(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            known[size_t(y) * size_t(w) + size_t(x)] = page.Row(y)[4 * x + 3] > 0;
    for (int pass = 0; pass < passes; ++pass) {
        // Pixels filled in this pass are marked in a copy, so they become sources only in the next
        // one. Otherwise colour would run on in the direction of the scan and a pass would reach
        // further than one pixel.
        std::vector<uint8_t> next = known;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (known[size_t(y) * size_t(w) + size_t(x)]) continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || !known[size_t(ny) * size_t(w) + size_t(nx)])
                            continue;
                        const uint8_t* p = page.Row(ny) + 4 * nx;
                        r += p[0], g += p[1], b += p[2], ++n;
                    }
                if (!n) continue;
                uint8_t* p = page.Row(y) + 4 * x;
                // Alpha is left at 0, so the pixel stays invisible and its colour only shows
                // through when filtering blends it with a neighbour. Red values of 200 and 101
                // give 301 / 2 = 150.
                p[0] = uint8_t(r / n), p[1] = uint8_t(g / n), p[2] = uint8_t(b / n);
                next[size_t(y) * size_t(w) + size_t(x)] = 1;
            }
        known.swap(next);
    }
}

} // namespace

AtlasPacker::AtlasPacker(AtlasPackerOptions options) : options_(std::move(options)) {}

void AtlasPacker::Add(const std::string& name, const eng::Image& image, bool strip) {
    if (packed_) throw std::runtime_error("atlas: picture '" + name + "' added after packing");
    // Names are written on a line of their own in the atlas text, so a newline would break the
    // entry in two.
    if (name.empty() || name.find('\n') != std::string::npos) throw std::runtime_error("atlas: bad picture name");
    if (Has(name)) throw std::runtime_error("atlas: picture '" + name + "' added twice");
    if (image.empty()) throw std::runtime_error("atlas: picture '" + name + "' is empty");
    inputs_.push_back({name, ToRgba(image), strip});
}

bool AtlasPacker::Has(const std::string& name) const {
    return std::any_of(inputs_.begin(), inputs_.end(), [&](const Input& i) { return i.name == name; });
}

void AtlasPacker::Pack(const std::string& pageBaseName) {
    if (packed_) throw std::runtime_error("atlas: packed twice");
    // Set before any work, so a Pack that throws cannot be called again.
    packed_ = true;
    const int pad = std::max(0, options_.padding);
    const int maxSize = options_.maxPageSize;

    std::vector<Piece> pieces;
    for (size_t i = 0; i < inputs_.size(); ++i) {
        const eng::Image& img = inputs_[i].image;
        Piece p;
        p.input = i;
        p.width = img.width(), p.height = img.height();
        if (options_.stripWhitespace && inputs_[i].strip) {
            // Starts as an inside-out box that the first visible pixel turns into a real one; x1
            // still at -1 afterwards means none was found. The bounds are inclusive, hence the + 1
            // in the sizes below.
            int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
            for (int y = 0; y < img.height(); ++y) {
                const uint8_t* row = img.Row(y);
                for (int x = 0; x < img.width(); ++x)
                    if (row[4 * x + 3]) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = y;
            }
            if (x1 < 0) x0 = y0 = 0, x1 = y1 = 0; // nothing visible: keep one transparent pixel
            p.srcX = x0, p.srcY = y0, p.width = x1 - x0 + 1, p.height = y1 - y0 + 1;
        }
        // A picture needs padding on both sides. What passes here is certain to fit on an empty
        // page of full size, and the several-page branch below counts on that.
        if (p.width + 2 * pad > maxSize || p.height + 2 * pad > maxSize)
            throw std::runtime_error("atlas: picture '" + inputs_[i].name + "' is larger than a page");
        pieces.push_back(p);
    }
    // Tall pieces first keeps the skyline even. Names are unique, so the last comparison settles
    // all ties and the layout does not depend on the order of Add calls.
    std::sort(pieces.begin(), pieces.end(), [&](const Piece& a, const Piece& b) {
        if (a.height != b.height) return a.height > b.height;
        if (a.width != b.width) return a.width > b.width;
        return inputs_[a.input].name < inputs_[b.input].name;
    });

    // The narrowest page that holds everything (no taller than wide, except at the largest width).
    auto tryStrip = [&](int width, int maxHeight, int& usedHeight) {
        // Each piece takes its padding on the left and top, and the strip is short by one padding
        // for the right and bottom edges. With padding 2 and width 256 the strip is 254 wide; a 10
        // pixel piece takes 12 and covers x 2 to 11.
        Skyline sky(width - pad, maxHeight - pad);
        for (Piece& p : pieces) {
            int x = 0, y = 0;
            // A failed try leaves some pieces with positions, which do no harm: the next try or
            // the several-page branch sets them all again.
            if (!sky.Find(p.width + pad, p.height + pad, x, y)) return false;
            sky.Place(x, y, p.width + pad, p.height + pad);
            p.page = 0, p.x = x + pad, p.y = y + pad;
        }
        usedHeight = sky.used() + pad;
        return true;
    };
    std::vector<std::pair<int, int>> pageSizes;
    bool single = false;
    // Doubles up to the limit: with a maximum of 1500 the widths tried are 256, 512, 1024 and
    // 1500.
    for (int width = 256;; width = std::min(width * 2, maxSize)) {
        int used = 0;
        if (tryStrip(width, width, used)) {
            pageSizes.push_back({width, used});
            single = true;
            break;
        }
        if (width >= maxSize) break;
    }
    if (!single) {
        // Several full-size pages, filled in order.
        std::vector<Skyline> skies;
        for (Piece& p : pieces) {
            bool placed = false;
            // Earlier pages are tried first, so small pieces late in the order can still fill gaps
            // there.
            for (size_t s = 0; s < skies.size() && !placed; ++s) {
                int x = 0, y = 0;
                if (skies[s].Find(p.width + pad, p.height + pad, x, y)) {
                    skies[s].Place(x, y, p.width + pad, p.height + pad);
                    p.page = int(s), p.x = x + pad, p.y = y + pad, placed = true;
                }
            }
            if (!placed) {
                skies.emplace_back(maxSize - pad, maxSize - pad);
                int x = 0, y = 0;
                // The result needs no check: the size test above ensures width + pad <= maxSize -
                // pad, and likewise for the height.
                skies.back().Find(p.width + pad, p.height + pad, x, y);
                skies.back().Place(x, y, p.width + pad, p.height + pad);
                p.page = int(skies.size() - 1), p.x = x + pad, p.y = y + pad;
            }
        }
        for (const Skyline& s : skies)
            pageSizes.push_back({maxSize, s.used() + pad});
    }

    for (size_t i = 0; i < pageSizes.size(); ++i) {
        // Rounds the height up to a multiple of 4, within the limit: 301 becomes (301 + 3) / 4 * 4
        // = 304.
        const int h = std::min(maxSize, (pageSizes[i].second + 3) / 4 * 4);
        pages_.emplace_back(pageSizes[i].first, h, eng::PixelFormat::RGBA32);
        // The first page has no number and the second is numbered 2: base.png, base_2.png,
        // base_3.png.
        pageNames_.push_back(pageBaseName + (i == 0 ? std::string() : "_" + std::to_string(i + 1)) + ".png");
    }
    for (const Piece& p : pieces) {
        const eng::Image& src = inputs_[p.input].image;
        eng::Image& page = pages_[size_t(p.page)];
        for (int r = 0; r < p.height; ++r) {
            // r counts rows from the top of the piece, and both images are addressed from the
            // bottom. On a page 256 high with y = 2, r = 0 writes row 253, the third from the top.
            const uint8_t* from = src.Row(p.srcY + p.height - 1 - r) + 4 * p.srcX;
            uint8_t* to = page.Row(page.height() - 1 - (p.y + r)) + 4 * p.x;
            std::copy(from, from + 4 * p.width, to);
        }
        PackedRegion region;
        region.name = inputs_[p.input].name;
        region.page = p.page;
        region.x = p.x, region.y = p.y, region.width = p.width, region.height = p.height;
        // The offsets are measured from the bottom-left of the source picture, unlike x and y,
        // which are from the top-left of the page.
        region.offsetX = p.srcX, region.offsetY = p.srcY;
        region.originalWidth = src.width(), region.originalHeight = src.height();
        regions_.push_back(region);
    }
    // Done after all pieces are copied, so it sees finished pages. Even without padding one pass
    // runs, for the transparent pixels inside and around the pictures.
    if (options_.bleed)
        for (eng::Image& page : pages_)
            Bleed(page, std::max(1, pad));
    std::sort(regions_.begin(), regions_.end(), [](const PackedRegion& a, const PackedRegion& b) {
        return a.page != b.page ? a.page < b.page : a.name < b.name;
    });
}

const PackedRegion* AtlasPacker::Find(const std::string& name) const {
    // Gives null for an unknown name, and for every name before Pack, when there are no regions
    // yet.
    for (const PackedRegion& r : regions_)
        if (r.name == name) return &r;
    return nullptr;
}

std::string AtlasPacker::AtlasText() const {
    std::string text;
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (i) text += "\n";
        text += pageNames_[i] + "\n";
        text += "size:" + std::to_string(pages_[i].width()) + "," + std::to_string(pages_[i].height()) + "\n";
        text += "filter:" + options_.filter + "," + options_.filter + "\n";
        for (const PackedRegion& r : regions_) {
            if (r.page != int(i)) continue;
            text += r.name + "\n";
            text += "bounds:" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
                    std::to_string(r.height) + "\n";
            // Written only for trimmed pictures. One of 64 x 64 with 60 x 50 pixels kept from (2,
            // 4) gets offsets:2,4,64,64.
            if (r.offsetX || r.offsetY || r.width != r.originalWidth || r.height != r.originalHeight)
                text += "offsets:" + std::to_string(r.offsetX) + "," + std::to_string(r.offsetY) + "," +
                        std::to_string(r.originalWidth) + "," + std::to_string(r.originalHeight) + "\n";
        }
    }
    return text;
}

void AtlasPacker::Write(ContentWriter& out, const std::string& path) const {
    if (!packed_) throw std::runtime_error("atlas: written before packing");
    out.WriteBuiltinText(path + ".atlas", AtlasText());
    const size_t slash = path.rfind('/');
    // Page names carry no folder of their own from path, so the PNGs are put beside the text:
    // "ui/icons" writes "ui/icons.atlas" and pages under "ui/". Both use pageNames_, so the names
    // in the text match the files.
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    for (size_t i = 0; i < pages_.size(); ++i)
        out.WriteBuiltinPng(folder + pageNames_[i], pages_[i]);
}

} // namespace content
