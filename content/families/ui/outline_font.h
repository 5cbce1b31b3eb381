#pragma once
// OutlineFont: the game's font as vector outlines, so pictures can carry text in the house style (a fill,
// a thick outline, a shadow) drawn by cairo like every other shape. It reads the glyph outlines of a
// TrueType file itself (cmap format 4, hmtx, loca, glyf with simple and composite glyphs), so the text
// is the same bytes on every machine whatever fonts the system has or how it hints them.
//
//     const OutlineFont& font = OutlineFont::Bold();        // Quicksand Bold, the file builtin/Fonts/ ships
//     font.AppendText(cr, "PLAY", x, baseline, 48);          // adds the outlines to cairo's current path
//     canvas.Fill(palette::White);
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <cairo.h>

namespace content::ui {

class OutlineFont {
public:
    /// Quicksand Bold from Debian's fonts-quicksand (the file the fonts family copies into builtin/Fonts/).
    /// Throws std::runtime_error when the file is missing or damaged, which fails the family.
    static const OutlineFont& Bold();

    /// Parses a TrueType file; throws std::runtime_error on a file it cannot read.
    explicit OutlineFont(std::vector<uint8_t> bytes);

    /// Ascent above and descent below the baseline (positive), in em.
    double ascent() const { return ascent_; }
    double descent() const { return descent_; }
    /// Height of a capital letter in em (from the ink of 'H').
    double capHeight() const { return capHeight_; }

    /// Horizontal advance of a code point in em; code points without a glyph advance like '?'.
    double Advance(uint32_t codepoint) const;
    /// Width of a line of text at `size` pixels, with `tracking` extra pixels between letters.
    double TextWidth(std::string_view utf8, double size, double tracking = 0) const;

    /// Adds one glyph's outline to the current path, its pen at (x, baseline) in cairo's y-down space.
    void AppendGlyph(cairo_t* cr, uint32_t codepoint, double x, double baseline, double size) const;
    /// Adds a line of text; returns the pen position after it.
    double AppendText(cairo_t* cr, std::string_view utf8, double x, double baseline, double size,
                      double tracking = 0) const;

    /// The code points of a UTF-8 string (invalid bytes read as '?').
    static std::vector<uint32_t> CodePoints(std::string_view utf8);

private:
    struct Point {
        double x = 0, y = 0;
        bool onCurve = true;
    };
    int GlyphIndex(uint32_t codepoint) const;
    /// The glyph's contours in font units (y up), composites resolved (depth-limited).
    void Contours(int glyph, std::vector<std::vector<Point>>& out, int depth) const;
    uint16_t U16(size_t at) const;
    int16_t S16(size_t at) const { return int16_t(U16(at)); }
    uint32_t U32(size_t at) const;

    std::vector<uint8_t> bytes_;
    size_t glyf_ = 0, loca_ = 0, hmtx_ = 0, cmap4_ = 0;
    bool longLoca_ = false;
    int numGlyphs_ = 0;
    int numHMetrics_ = 0;
    double unitsPerEm_ = 1000;
    double ascent_ = 0, descent_ = 0, capHeight_ = 0.7;
};

} // namespace content::ui
