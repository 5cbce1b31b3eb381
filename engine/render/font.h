#pragma once
// Font: a TrueType font read through SDL_ttf, shared by UI text (engine/ui/text.h) and world text
// (text_mesh.h). Layout works in em units (fractions of the font size) taken from one reference size, so
// a text wraps the same way at every screen size; glyphs are rasterised on demand at the pixel size a text
// is shown at and packed into one GlyphAtlas per pixel size, so text stays crisp at any canvas scale.
//
//     auto font = eng::Font::Default();                  // Quicksand Bold from the search list
//     auto medium = eng::Font::Find("Quicksand-Medium"); // by file name, without ".ttf"
//     auto own = eng::Font::Load("/path/to/file.ttf");   // nullptr (and one log line) on a bad file
//
// Where fonts are found, first match wins: Font::SetSearchOverride (the app's --font FILE or DIR), the
// environment variables TAILOR_FONT (a file, used for every request) and TAILOR_FONT_DIR (a folder), the
// fonts shipped with the game's content (Font::SetContentFolder), "fonts" beside the executable and in the working
// directory, then the system's font folders
// (/usr/share/fonts/truetype/quicksand, from Debian's fonts-quicksand). A font that is not found logs one
// line naming the folders searched; text then draws nothing.
//
// Fonts and their atlases belong to the main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/glyph_atlas.h"

struct _TTF_Font;

namespace eng {

/// A glyph rasterised at one pixel size: where it sits in its atlas and where its ink lies relative to the
/// pen position on the baseline, in pixels (y up). Spaces and missing glyphs have no ink (empty()).
struct RasterGlyph {
    Rect atlasPixels{};
    /// Bottom-left of the ink box relative to the pen on the baseline.
    Vec2 offset{};
    Vec2 size{};
    bool empty() const { return size.x <= 0 || size.y <= 0; }
};

class Font {
public:
    /// Reads a font file; nullptr (and one log line) when it is missing or not a font.
    static std::shared_ptr<Font> Load(const std::string& path);
    /// A font from bytes in memory (kept by the font); nullptr (and one log line) when not a font.
    static std::shared_ptr<Font> FromMemory(std::vector<uint8_t> bytes, std::string name);
    /// A font by file name without ".ttf" ("Quicksand-Bold"), found on the search list; loaded once and
    /// shared. nullptr (and one log line per name) when it is not found.
    static std::shared_ptr<Font> Find(const std::string& name);
    /// The game's text font (Quicksand Bold), or the TAILOR_FONT / override file when one is given.
    static std::shared_ptr<Font> Default();
    /// A font file or a folder searched before everything else (the app's --font); "" clears it. Fonts
    /// found earlier stay loaded.
    static void SetSearchOverride(const std::string& fileOrFolder);
    /// The folder of the fonts that come with the game's content ("<content>/builtin/Fonts"; "" = none),
    /// searched after the environment's and before the executable's and the system's.
    static void SetContentFolder(const std::string& folder);
    /// The folders searched, in order (for messages and tests).
    static std::vector<std::string> SearchFolders();
    /// Forgets the fonts Find and Default have cached (tests; atlases go with the last user).
    static void ClearCache();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return name_; }

    /// Metrics in em (multiply by the font size): ascent above the baseline, descent below it (positive),
    /// the distance between baselines.
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineHeight() const { return lineHeight_; }

    /// Horizontal advance of a code point in em; missing glyphs advance like '?'.
    float Advance(uint32_t codepoint);
    /// Kerning between two code points in em (usually 0 or negative).
    float Kerning(uint32_t left, uint32_t right);
    bool HasGlyph(uint32_t codepoint) const;

    /// The glyph at a pixel size (clamped to 1..kMaxPixelSize), rasterised and packed on first use; nullptr
    /// when it cannot be rasterised or the atlas is full (logged once per size).
    const RasterGlyph* GetGlyph(uint32_t codepoint, int pixelSize);
    /// The atlas of a pixel size (created empty on first use).
    GlyphAtlas& Atlas(int pixelSize);
    /// Pixel sizes above this are drawn from this size, scaled up.
    static constexpr int kMaxPixelSize = 160;
    static int ClampPixelSize(int pixelSize) { return Mathf::Clamp(pixelSize, 1, kMaxPixelSize); }

private:
    struct TtfCloser {
        void operator()(_TTF_Font* f) const;
    };
    using TtfPtr = std::unique_ptr<_TTF_Font, TtfCloser>;
    struct SizeCache {
        TtfPtr ttf;
        std::unique_ptr<GlyphAtlas> atlas;
        std::unordered_map<uint32_t, RasterGlyph> glyphs;
        bool loggedFull = false;
    };

    Font() = default;
    TtfPtr Open(int pixelSize) const;
    SizeCache& Size(int pixelSize);
    bool Rasterise(SizeCache& cache, uint32_t codepoint, RasterGlyph& out);

    std::string name_;
    std::vector<uint8_t> bytes_;
    bool ttfInit_ = false;
    TtfPtr reference_; // metrics size
    float ascent_ = 0.8f;
    float descent_ = 0.2f;
    float lineHeight_ = 1.0f;
    std::unordered_map<uint32_t, float> advances_;
    std::unordered_map<int, SizeCache> sizes_;
};

} // namespace eng
