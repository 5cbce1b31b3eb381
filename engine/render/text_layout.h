#pragma once
// TextLayout: places the glyphs of a text inside a rectangle: UTF-8 decoding, line breaks at '\n', word wrap
// at spaces (a word wider than the line breaks between letters), alignment to one of nine anchors, line
// spacing, vertical truncation, and best fit (the largest whole font size in a range at which the whole
// text fits the rectangle). Works in the caller's layout units (canvas units for UI text, world units for
// text meshes) with metrics from Font in em, so the same text lays out the same way at every screen size.
//
//     TextLayoutSettings s;
//     s.fontSize = 40;
//     s.alignment = TextAnchor::MiddleCenter;
//     TextLayoutResult r;
//     TextLayout::Build(font, U"Hello world", s, rect, r);   // r.glyphs: pen positions on the baselines
//
// Text (engine/ui/text.h) and TextMesh (text_mesh.h) turn the result into quads from the font's atlas.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/font.h"

namespace eng {

/// Where a text block sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Lines longer than the rectangle: wrapped onto new lines, or left running past its edge.
enum class HorizontalWrapMode { Wrap, Overflow };
/// Lines below the rectangle: dropped (a line is shown only if it fits whole), or drawn past its edge.
enum class VerticalWrapMode { Truncate, Overflow };

struct TextLayoutSettings {
    /// Em size in layout units.
    float fontSize = 32;
    /// Multiplies the font's distance between baselines.
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    /// Choose the largest whole size in [minSize, maxSize] at which every line fits the rectangle (minSize
    /// when none does); fontSize is then ignored.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
};

/// One glyph placed: its code point, its pen position on the baseline (layout units) and its line.
struct LaidOutGlyph {
    uint32_t codepoint = 0;
    Vec2 pen{};
    int line = 0;
};

struct TextLayoutResult {
    /// Visible glyphs of the lines shown (spaces and line breaks are left out).
    std::vector<LaidOutGlyph> glyphs;
    /// Lines shown, and lines the text has at that size before truncation.
    int lineCount = 0;
    int totalLineCount = 0;
    /// The size used (best fit's choice, or settings.fontSize).
    float fontSize = 0;
    /// The box around the lines shown: widest line by the block's height.
    Rect bounds{};
    /// Some lines were dropped by vertical truncation.
    bool truncated = false;
};

class TextLayout {
public:
    /// Lays out `text` in `rect` (layout units; rect.width is the wrap width).
    static void Build(Font& font, std::u32string_view text, const TextLayoutSettings& settings, const Rect& rect,
                      TextLayoutResult& out);
    /// The size a text needs: its widest line and its block height, wrapped at wrapWidth (<= 0: no wrap).
    static Vec2 Measure(Font& font, std::u32string_view text, float fontSize, float lineSpacing = 1,
                        float wrapWidth = 0);
    /// UTF-8 -> code points; a malformed sequence becomes U+FFFD and decoding goes on.
    static void DecodeUtf8(std::string_view utf8, std::u32string& out);
    static std::u32string DecodeUtf8(std::string_view utf8) {
        std::u32string out;
        DecodeUtf8(utf8, out);
        return out;
    }
};

} // namespace eng
