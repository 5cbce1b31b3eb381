/*
 * Turns atlas text into pages and regions by walking it line by line, with the open page and the
 * open region as the only state carried between lines. Load reads the file and hands its text to
 * Parse, which passes each "key: value" line to a Parser that fills in fields and keeps the error
 * message. A region is checked and stored only when the next name, a blank line or the end of the
 * text closes it, since its fields may come in any order. Page images are loaded after the text,
 * and the name index is built last. A failure at any step returns nullptr, so callers get a whole
 * atlas or none.
 */
#include "engine/skeleton/atlas.h"

#include <charconv>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/render/graphics_device.h"
#include "engine/render/png_codec.h"

namespace eng {

namespace {

// Removing '\r' as well lets files with Windows line endings parse like the others. The result is
// a view into the same text, so it lives no longer than that text.
std::string_view Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r'))
        --e;
    return s.substr(b, e - b);
}

/// Splits "a, b, c" into at most `max` trimmed parts; returns their number.
int SplitValues(std::string_view v, std::string_view* out, int max) {
    // An empty value still gives one empty part. Splitting stops once `max` parts are filled, and
    // any text after them is dropped.
    int n = 0;
    while (n < max) {
        size_t comma = v.find(',');
        out[n++] = Trim(v.substr(0, comma));
        if (comma == std::string_view::npos) break;
        v.remove_prefix(comma + 1);
    }
    return n;
}

// The whole string must be a number: "12px", an empty string and a value too large for int all
// fail.
bool ParseInt(std::string_view s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Every name but "Nearest" becomes bilinear, mipmap filter names included.
FilterMode ParseFilter(std::string_view s) {
    return s == "Nearest" ? FilterMode::Point : FilterMode::Bilinear;
}

/// A page name must stay inside the atlas's folder.
bool SafeRelativeName(std::string_view name) {
    // Backslashes are refused on every platform, so a name means the same everywhere. The loop
    // compares whole path components: "a/../b.png" is refused, while "a..b.png" passes.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    std::filesystem::path p{std::string(name)};
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// Field readers for one Parse call. Parse advances `line` so that messages can name it; `options`
// is a reference and must outlive the parser.
struct Parser {
    const AtlasOptions& options;
    std::string error;
    int line = 0;

    // Returns false so that a reader can record the error and give up in one statement.
    bool Fail(const std::string& what) {
        error = "line " + std::to_string(line) + ": " + what;
        return false;
    }
    // Reads exactly `count` integers, at most 4. Splitting into up to four parts lets a surplus
    // show: "1, 2, 3" for a two-number key gives 3 parts and fails. The limit of maxPageSize
    // either way also keeps later sums such as x + width far from overflow (16384 + 16384 with the
    // defaults). Negative values pass here, so callers that cannot take them check for themselves.
    bool Ints(std::string_view key, std::string_view value, int* out, int count) {
        std::string_view parts[4];
        if (SplitValues(value, parts, 4) != count)
            return Fail("'" + std::string(key) + "' needs " + std::to_string(count) + " numbers");
        for (int i = 0; i < count; ++i)
            if (!ParseInt(parts[i], out[i]) || out[i] < -options.maxPageSize || out[i] > options.maxPageSize)
                return Fail("'" + std::string(key) + "' has a bad number '" + std::string(parts[i]) + "'");
        return true;
    }
    bool PageField(AtlasPage& page, std::string_view key, std::string_view value) {
        if (key == "size") {
            int v[2];
            if (!Ints(key, value, v, 2)) return false;
            // Zero is let through: it means the size is not stated, and the loaded image supplies
            // it later.
            if (v[0] < 0 || v[1] < 0) return Fail("negative page size");
            page.width = v[0], page.height = v[1];
        } else if (key == "format") {
            page.format = std::string(value);
        } else if (key == "filter") {
            std::string_view parts[2];
            if (SplitValues(value, parts, 2) != 2) return Fail("'filter' needs two values");
            page.minFilter = ParseFilter(parts[0]);
            page.magFilter = ParseFilter(parts[1]);
        } else if (key == "repeat") {
            // The value is searched for letters, so "x", "y" and "xy" each work, and "none" clamps
            // both ways.
            page.wrapU = value.find('x') != std::string_view::npos ? WrapMode::Repeat : WrapMode::Clamp;
            page.wrapV = value.find('y') != std::string_view::npos ? WrapMode::Repeat : WrapMode::Clamp;
        } else if (key == "pma") {
            page.pma = value == "true";
        }
        return true; // other keys (scale, ...) do not change how the runtime draws
    }
    // Accepts both spellings of the layout: "bounds" and "offsets" with four numbers, or "xy",
    // "size", "offset" and "orig" with two. hasOriginal records that the unstripped size was
    // given, so CheckRegion does not replace it.
    bool RegionField(AtlasRegion& r, std::string_view key, std::string_view value, bool& hasOriginal) {
        int v[4];
        if (key == "bounds") {
            if (!Ints(key, value, v, 4)) return false;
            r.x = v[0], r.y = v[1], r.width = v[2], r.height = v[3];
        } else if (key == "xy") {
            if (!Ints(key, value, v, 2)) return false;
            r.x = v[0], r.y = v[1];
        } else if (key == "size") {
            if (!Ints(key, value, v, 2)) return false;
            r.width = v[0], r.height = v[1];
        } else if (key == "offsets") {
            if (!Ints(key, value, v, 4)) return false;
            r.offsetX = v[0], r.offsetY = v[1], r.originalWidth = v[2], r.originalHeight = v[3];
            hasOriginal = true;
        } else if (key == "offset") {
            if (!Ints(key, value, v, 2)) return false;
            r.offsetX = v[0], r.offsetY = v[1];
        } else if (key == "orig") {
            if (!Ints(key, value, v, 2)) return false;
            r.originalWidth = v[0], r.originalHeight = v[1];
            hasOriginal = true;
        } else if (key == "rotate") {
            if (value == "true") {
                r.degrees = 90;
            } else if (value == "false") {
                // ParseInt writes straight into r.degrees, and the comparisons after it then test
                // that value. The order of the conditions matters.
                r.degrees = 0;
            } else if (!ParseInt(value, r.degrees) ||
                       (r.degrees != 0 && r.degrees != 90 && r.degrees != 180 && r.degrees != 270)) {
                return Fail("'rotate' must be true, false, 0, 90, 180 or 270");
            }
        } else if (key == "index") {
            if (!ParseInt(value, r.index)) return Fail("bad 'index'");
        }
        return true; // split, pad and custom values do not matter to skeletons
    }
    // Runs once all fields of a region are in, because bounds, rotation and original size depend
    // on each other but not on their order in the text. r.page must already be set.
    bool CheckRegion(AtlasRegion& r, bool hasOriginal) {
        if (r.width < 0 || r.height < 0 || r.x < 0 || r.y < 0) return Fail("region '" + r.name + "' has bad bounds");
        // Without a stated original size nothing was stripped, so the packed size stands in for
        // it.
        if (!hasOriginal) r.originalWidth = r.width, r.originalHeight = r.height;
        if (r.originalWidth < 0 || r.originalHeight < 0) return Fail("region '" + r.name + "' has bad offsets");
        const AtlasPage& p = *r.page;
        // Width and height describe the upright picture, so a quarter turn swaps them on the page:
        // a 100 x 40 region turned by 90 covers 40 x 100 pixels there.
        bool turned = r.degrees == 90 || r.degrees == 270;
        int w = turned ? r.height : r.width, h = turned ? r.width : r.height;
        // A page without a stated size cannot be tested at this point, so the check is skipped for
        // it.
        if (p.width > 0 && p.height > 0 && (r.x + w > p.width || r.y + h > p.height))
            return Fail("region '" + r.name + "' lies outside its page");
        return true;
    }
};

} // namespace

// Works in pixels with y down from the page's top-left, and flips v only at the end. Example: a
// 100 x 40 region at (10, 20), turned 90, on a 200 x 200 page. Its top-left corner (s = 0, t = 0)
// gives ax = 0, ay = 100, so u = 10 / 200 = 0.05 and v = 1 - 120 / 200 = 0.4. s and t are not
// clamped, so points outside the packed pixels map outside the region's rectangle.
Vec2 AtlasRegion::PageUV(float s, float t) const {
    // Also guards the divisions below against a page whose size is unknown.
    if (!page || page->width <= 0 || page->height <= 0) return {};
    float px = s * float(width), py = t * float(height);
    float ax = px, ay = py;
    switch (degrees) {
    case 90:
        ax = py, ay = float(width) - px;
        break;
    case 180:
        ax = float(width) - px, ay = float(height) - py;
        break;
    case 270:
        ax = float(height) - py, ay = px;
        break;
    default:
        break;
    }
    return {(float(x) + ax) / float(page->width), 1.0f - (float(y) + ay) / float(page->height)};
}

std::shared_ptr<Atlas> Atlas::Load(const std::string& path, const AtlasOptions& options, std::string* error) {
    auto text = Files::ReadAllText(path, options.maxFileBytes);
    if (!text) {
        std::string message = "cannot read atlas file (missing, unreadable or larger than " +
                              std::to_string(options.maxFileBytes) + " bytes)";
        Log::Error("Atlas %s: %s", path.c_str(), message.c_str());
        if (error) *error = message;
        return nullptr;
    }
    std::string folder = std::filesystem::path(path).parent_path().string();
    std::string parseError;
    auto atlas = Parse(*text, folder, options, &parseError);
    // Parse has already logged this failure, so the message is only passed on.
    if (!atlas) {
        if (error) *error = parseError;
        return nullptr;
    }
    atlas->path = path;
    return atlas;
}

std::shared_ptr<Atlas> Atlas::Parse(std::string_view text, const std::string& imageFolder, const AtlasOptions& options,
                                    std::string* error) {
    auto atlas = std::make_shared<Atlas>();
    Parser parser{options, {}, 0};
    // parser.error must be filled in before this is called.
    auto fail = [&]() -> std::shared_ptr<Atlas> {
        Log::Error("Atlas: %s", parser.error.c_str());
        if (error) *error = parser.error;
        return nullptr;
    };

    std::shared_ptr<AtlasPage> page;
    std::shared_ptr<AtlasRegion> region;
    bool hasOriginal = false;
    // Closes the open region, if there is one. An invalid region is never added to regions_.
    auto finishRegion = [&]() {
        if (!region) return true;
        if (!parser.CheckRegion(*region, hasOriginal)) return false;
        atlas->regions_.push_back(std::move(region));
        region.reset();
        return true;
    };

    size_t pos = 0;
    // `<=` gives text that ends in a newline, or is empty, one last empty line, which takes the
    // blank-line branch.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        // Blank lines count too, so the number in a message matches what an editor shows.
        ++parser.line;
        std::string_view lineText = Trim(raw);
        if (lineText.empty()) { // a blank line ends the page
            if (!finishRegion()) return fail();
            page.reset();
            if (end == text.size()) break;
            continue;
        }
        size_t colon = lineText.find(':');
        // The first non-blank line after a blank one is a page name, even if it contains a colon.
        if (!page) {
            if (int(atlas->pages_.size()) >= options.maxPages) {
                parser.Fail("more than " + std::to_string(options.maxPages) + " pages");
                return fail();
            }
            if (!SafeRelativeName(lineText)) {
                parser.Fail("page name '" + std::string(lineText) + "' leaves the atlas's folder");
                return fail();
            }
            page = std::make_shared<AtlasPage>();
            page->name = std::string(lineText);
            atlas->pages_.push_back(page);
            continue;
        }
        // Only the colon tells a field from a region name. The previous region is stored before
        // the limit is tested, so exactly maxRegions regions are allowed.
        if (colon == std::string_view::npos) { // a region name
            if (!finishRegion()) return fail();
            if (int(atlas->regions_.size()) >= options.maxRegions) {
                parser.Fail("more than " + std::to_string(options.maxRegions) + " regions");
                return fail();
            }
            region = std::make_shared<AtlasRegion>();
            region->name = std::string(lineText);
            region->page = page;
            hasOriginal = false;
            continue;
        }
        std::string_view key = Trim(lineText.substr(0, colon)), value = Trim(lineText.substr(colon + 1));
        // Fields belong to the page until its first region name, and to the open region after
        // that.
        bool ok = region ? parser.RegionField(*region, key, value, hasOriginal) : parser.PageField(*page, key, value);
        if (!ok) return fail();
        if (end == text.size()) break;
    }
    // The last region has no following name or blank line to close it when the text ends right
    // after its fields.
    if (!finishRegion()) return fail();
    if (atlas->pages_.empty()) {
        // Set directly instead of through Fail, as no single line is to blame.
        parser.error = "no pages";
        return fail();
    }

    if (options.loadTextures) {
        GraphicsDevice* device = GraphicsDevice::current();
        if (!device) {
            parser.error = "page images need a graphics device (load with loadTextures = false without one)";
            return fail();
        }
        for (auto& p : atlas->pages_) {
            std::string file = (std::filesystem::path(imageFolder) / p->name).string();
            Image image;
            std::string pngError;
            if (!LoadPng(file, image, &pngError)) {
                parser.error = "page image " + p->name + ": " + pngError;
                return fail();
            }
            p->texture = Texture::FromImage(image);
            if (!p->texture) {
                parser.error = "page image " + p->name + " cannot be made a texture";
                return fail();
            }
            // A stated size is kept even if the image differs, because the region coordinates are
            // in the stated size and PageUV divides by it.
            if (p->width == 0 || p->height == 0) p->width = image.width(), p->height = image.height();
            p->texture->name = p->name;
            p->texture->SetFilter(p->magFilter);
            p->texture->SetWrap(p->wrapU, p->wrapV);
            // Each page gets its own clone, so its texture and blend mode do not end up in the
            // device's default material.
            p->material = device->defaultMaterial()->Clone();
            p->material->name = p->name;
            p->material->SetMainTexture(p->texture);
            if (p->pma) p->material->SetBlendMode(BlendMode::Premultiplied);
        }
    }

    for (size_t i = 0; i < atlas->regions_.size(); ++i) {
        const AtlasRegion& r = *atlas->regions_[i];
        // Maps each name to a position in regions_. The first region of a name wins unless a later
        // one has a lower index of 0 or more: for indices 2, 0, 1 the entry moves to 0 and stays
        // there. A first region with index -1 is never replaced.
        auto [it, added] = atlas->byName_.try_emplace(r.name, i);
        if (!added && r.index >= 0 && r.index < atlas->regions_[it->second]->index) it->second = i;
    }
    return atlas;
}

// The pointer is borrowed from the atlas; use FindRegionShared to keep a region beyond the atlas's
// life.
const AtlasRegion* Atlas::FindRegion(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : regions_[it->second].get();
}

std::shared_ptr<const AtlasRegion> Atlas::FindRegionShared(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : regions_[it->second];
}

} // namespace eng
