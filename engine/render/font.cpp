/*
 * Finds, loads and measures fonts, and rasterises their glyphs on demand. Find and Default resolve
 * a request to a path, Load reads the bytes and FromMemory builds the font, with one process-wide
 * state holding the search settings and the loaded fonts. Measuring uses a single large reference
 * handle, while drawing opens one more handle and atlas for each pixel size, both reading the same
 * byte buffer. GetGlyph goes through Size to reach that pair and calls Rasterise for a glyph it
 * has not stored yet.
 */
#include "engine/render/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/base/log.h"

namespace eng {

namespace {

// Layout metrics come from one large size without hinting, so advances scale linearly with the font size.
constexpr int kReferenceSize = 256;
// Anything bigger than this is not a font we ship.
constexpr std::uintmax_t kMaxFontFileBytes = 64u << 20;
constexpr const char* kDefaultFontName = "Quicksand-Bold";

// Shared by all fonts. The cache owns what it holds, so a font stays loaded without other users
// until ClearCache. Both cache and reported take two kinds of key: plain font names from Find, and
// "file:" plus a path from Default.
struct SearchState {
    std::string override;
    std::string contentFolder;
    std::map<std::string, std::shared_ptr<Font>> cache;
    std::set<std::string> reported;
};
SearchState& Search() {
    static SearchState state;
    return state;
}

// The error_code overload makes a missing or unreadable path come back as false instead of
// throwing.
bool IsFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}
bool IsFolder(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_directory(p, ec);
}

// Folder order outranks extension order: an .otf in an earlier folder beats a .ttf in a later one.
// The empty extension lets a name carry its own. Returns an empty string when nothing matches.
std::string FindFile(const std::string& name) {
    for (const std::string& folder : Font::SearchFolders()) {
        for (const char* ext : {".ttf", ".otf", ""}) {
            std::filesystem::path p = std::filesystem::path(folder) / (name + ext);
            if (IsFile(p)) return p.string();
        }
    }
    return {};
}

} // namespace

void Font::TtfCloser::operator()(_TTF_Font* f) const {
    if (f) TTF_CloseFont(f);
}

std::shared_ptr<Font> Font::FromMemory(std::vector<uint8_t> bytes, std::string name) {
    if (bytes.empty()) {
        Log::Error("Font: %s is empty", name.c_str());
        return nullptr;
    }
    if (TTF_Init() != 0) {
        Log::Error("Font: SDL_ttf cannot start: %s", TTF_GetError());
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    // Set before anything can fail, so the destructor pairs this TTF_Init with a TTF_Quit even
    // when the font turns out unreadable. SDL_ttf counts these calls, so other fonts keep the
    // library running.
    font->ttfInit_ = true;
    font->name_ = std::move(name);
    // The bytes must be in place before Open, which reads from the member without copying it.
    font->bytes_ = std::move(bytes);
    font->reference_ = font->Open(kReferenceSize);
    if (!font->reference_) {
        Log::Error("Font: %s is not a readable font: %s", font->name_.c_str(), TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font->reference_.get(), TTF_HINTING_NONE);
    float s = 1.0f / kReferenceSize;
    font->ascent_ = float(TTF_FontAscent(font->reference_.get())) * s;
    // SDL_ttf reports descent as a negative number; the sign is flipped here, so -64 at size 256
    // becomes 0.25 em.
    font->descent_ = float(-TTF_FontDescent(font->reference_.get())) * s;
    font->lineHeight_ = float(TTF_FontLineSkip(font->reference_.get())) * s;
    if (font->lineHeight_ <= 0) font->lineHeight_ = font->ascent_ + font->descent_;
    return font;
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    // Checked before the buffer is allocated, so an odd file cannot ask for a huge block of
    // memory.
    if (ec || size == 0 || size > kMaxFontFileBytes) {
        Log::Error("Font: cannot read %s (%s)", path.c_str(), ec ? ec.message().c_str() : "bad size");
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes(size);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) {
        Log::Error("Font: cannot read %s", path.c_str());
        return nullptr;
    }
    return FromMemory(std::move(bytes), std::filesystem::path(path).stem().string());
}

std::vector<std::string> Font::SearchFolders() {
    std::vector<std::string> folders;
    const std::string& override = Search().override;
    // An override that names a file adds no folder here; Default picks it up instead.
    if (!override.empty() && IsFolder(override)) folders.push_back(override);
    if (const char* dir = std::getenv("TAILOR_FONT_DIR"); dir && *dir) folders.push_back(dir);
    if (!Search().contentFolder.empty()) folders.push_back(Search().contentFolder);
    if (char* base = SDL_GetBasePath()) {
        folders.push_back((std::filesystem::path(base) / "fonts").string());
        // SDL allocates the base path and leaves the caller to free it.
        SDL_free(base);
    }
    folders.push_back("fonts");
    for (const char* system : {"/usr/share/fonts/truetype/quicksand", "/usr/share/fonts/opentype/quicksand",
                               "/usr/local/share/fonts", "/usr/share/fonts/truetype"})
        folders.push_back(system);
    return folders;
}

void Font::SetSearchOverride(const std::string& fileOrFolder) {
    Search().override = fileOrFolder;
}

void Font::SetContentFolder(const std::string& folder) {
    Search().contentFolder = folder;
}

void Font::ClearCache() {
    Search().cache.clear();
    // Forgetting the reports too means a missing font is logged again and a bad file is tried
    // again.
    Search().reported.clear();
}

std::shared_ptr<Font> Font::Find(const std::string& name) {
    SearchState& s = Search();
    if (auto it = s.cache.find(name); it != s.cache.end()) return it->second;
    std::string path = FindFile(name);
    if (path.empty()) {
        // The insert succeeds only the first time for a name, which limits the log to one line.
        // The miss itself is not cached, so a later call searches again and can find a font added
        // since.
        if (s.reported.insert(name).second) {
            std::string folders;
            for (const std::string& f : SearchFolders())
                folders += (folders.empty() ? "" : ", ") + f;
            Log::Error("Font: %s.ttf not found (searched %s); install fonts-quicksand or pass --font FILE",
                       name.c_str(), folders.c_str());
        }
        return nullptr;
    }
    auto font = Load(path);
    if (font) s.cache[name] = font;
    return font;
}

std::shared_ptr<Font> Font::Default() {
    SearchState& s = Search();
    std::string file;
    // An override file wins over TAILOR_FONT; an override folder does not count here and falls
    // through to the environment, then to the default name.
    if (!s.override.empty() && IsFile(s.override))
        file = s.override;
    else if (const char* env = std::getenv("TAILOR_FONT"); env && *env)
        file = env;
    if (file.empty()) return Find(kDefaultFontName);
    std::string key = "file:" + file;
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    if (s.reported.count(key)) return Find(kDefaultFontName); // a bad file is reported once
    auto font = Load(file);
    if (!font) {
        s.reported.insert(key);
        return Find(kDefaultFontName);
    }
    s.cache[key] = font;
    return font;
}

Font::~Font() {
    // Every handle must be closed before TTF_Quit. The byte buffer they read from is a member, so
    // it outlives this body.
    sizes_.clear();
    reference_.reset();
    if (ttfInit_) TTF_Quit();
}

// Each call opens a separate handle over the shared bytes. The argument 1 hands the stream to
// SDL_ttf, which closes it along with the font.
Font::TtfPtr Font::Open(int pixelSize) const {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), int(bytes_.size()));
    if (!rw) return nullptr;
    return TtfPtr(TTF_OpenFontRW(rw, 1, pixelSize));
}

bool Font::HasGlyph(uint32_t codepoint) const {
    return reference_ && TTF_GlyphIsProvided32(reference_.get(), codepoint) != 0;
}

// Stored under the requested code point even when '?' was measured in its place. An advance of 128
// at the reference size is 0.5 em, or 12 pixels at font size 24.
float Font::Advance(uint32_t codepoint) {
    if (auto it = advances_.find(codepoint); it != advances_.end()) return it->second;
    uint32_t cp = HasGlyph(codepoint) ? codepoint : uint32_t('?');
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    float value = 0;
    if (TTF_GlyphMetrics32(reference_.get(), cp, &minx, &maxx, &miny, &maxy, &advance) == 0)
        value = float(advance) / kReferenceSize;
    advances_.emplace(codepoint, value);
    return value;
}

float Font::Kerning(uint32_t left, uint32_t right) {
    int k = TTF_GetFontKerningSizeGlyphs32(reference_.get(), left, right);
    return float(k) / kReferenceSize;
}

// Expects an already clamped size. If the font cannot be opened the entry stays with a null
// handle, which Rasterise checks. References into an unordered_map survive later insertions, so
// callers may hold the result.
Font::SizeCache& Font::Size(int pixelSize) {
    auto [it, added] = sizes_.try_emplace(pixelSize);
    if (added) {
        it->second.ttf = Open(pixelSize);
        it->second.atlas = std::make_unique<GlyphAtlas>(pixelSize > 48 ? 512 : 256, 2048);
    }
    return it->second;
}

GlyphAtlas& Font::Atlas(int pixelSize) {
    return *Size(ClampPixelSize(pixelSize)).atlas;
}

const RasterGlyph* Font::GetGlyph(uint32_t codepoint, int pixelSize) {
    SizeCache& cache = Size(ClampPixelSize(pixelSize));
    if (auto it = cache.glyphs.find(codepoint); it != cache.glyphs.end()) return &it->second;
    RasterGlyph glyph;
    // A failure is not stored, so the next request tries again. Stored glyphs keep their address
    // as others are added, until the font is destroyed.
    if (!Rasterise(cache, codepoint, glyph)) return nullptr;
    return &cache.glyphs.emplace(codepoint, glyph).first->second;
}

// True means the result may be stored, including an empty glyph with no ink; false is left for a
// missing handle or a full atlas.
bool Font::Rasterise(SizeCache& cache, uint32_t codepoint, RasterGlyph& out) {
    if (!cache.ttf) return false;
    out = {};
    // The same '?' substitution as in Advance, so the drawn glyph matches the width laid out for
    // it.
    uint32_t cp = HasGlyph(codepoint) ? codepoint : uint32_t('?');
    if (cp == ' ' || cp == '\t' || cp == 0xA0) return true;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(cache.ttf.get(), cp, &minx, &maxx, &miny, &maxy, &advance) != 0) return true;
    SDL_Surface* raw = TTF_RenderGlyph32_Blended(cache.ttf.get(), cp, SDL_Color{255, 255, 255, 255});
    if (!raw) return true; // no ink (a space-like glyph)
    // alphaAt takes alpha from the top byte of a 32-bit pixel, so any other format is converted
    // first.
    SDL_Surface* surface = raw->format->format == SDL_PIXELFORMAT_ARGB8888
                               ? raw
                               : SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    // Freed before the null check, so a failed conversion does not leak the original.
    if (surface != raw) SDL_FreeSurface(raw);
    if (!surface) return true;
    SDL_LockSurface(surface);
    auto alphaAt = [&](int x, int y) -> uint8_t {
        // Rows are stepped by pitch in bytes, since a row may be padded beyond its width.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            size_t(y) * size_t(surface->pitch));
        return uint8_t(row[x] >> 24);
    };
    // The ink's bounding box in surface pixels (rows from the top).
    int x0 = surface->w, x1 = -1, y0 = surface->h, y1 = -1;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (alphaAt(x, y)) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    bool ok = true;
    // Without ink the bounds keep their starting values, x1 = -1 below x0, and the glyph stays
    // empty.
    if (x1 >= x0) {
        // One transparent pixel around the ink, so quad edges filter to clear.
        int bx = x0 - 1, by = y0 - 1, w = x1 - x0 + 3, h = y1 - y0 + 3;
        // Ink in columns 3 to 10 gives bx = 2 and w = 10, covering columns 2 to 11.
        Image block(w, h, PixelFormat::RGBA32);
        for (int j = 0; j < h; ++j) {
            // Surface rows run downward and block rows upward: with by = 4 and h = 10, j = 0 reads
            // row 13 and j = 9 reads row 4.
            int sy = by + h - 1 - j;
            if (sy < 0 || sy >= surface->h) continue;
            uint8_t* dst = block.Row(j);
            for (int i = 0; i < w; ++i) {
                int sx = bx + i;
                uint8_t a = (sx >= 0 && sx < surface->w) ? alphaAt(sx, sy) : 0;
                // White everywhere with coverage in alpha, so a tint colours the glyph and
                // filtering at the edges brings in no dark fringe.
                dst[i * 4 + 0] = 255, dst[i * 4 + 1] = 255, dst[i * 4 + 2] = 255, dst[i * 4 + 3] = a;
            }
        }
        // The surface's column 0 is the pen position, or -minx columns left of it for glyphs that reach
        // behind the pen; its row `ascent` is the first row below the baseline.
        int originX = minx < 0 ? -minx : 0;
        int ascent = TTF_FontAscent(cache.ttf.get());
        // The offset includes the clear border. With ascent 20 and ink in rows 8 to 19, by + h is
        // 21 and the box starts at y = -1, one pixel under the baseline.
        out.offset = {float(bx - originX), float(ascent - (by + h))};
        out.size = {float(w), float(h)};
        if (!cache.atlas->Add(block, out.atlasPixels)) {
            if (!cache.loggedFull)
                Log::Warning("Font: the %s atlas at %d px is full; further glyphs are not drawn", name_.c_str(),
                             TTF_FontHeight(cache.ttf.get()));
            cache.loggedFull = true;
            // Recorded rather than returned at once, so the surface is still unlocked and freed
            // below.
            ok = false;
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace eng
