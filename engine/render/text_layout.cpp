/*
 * Places text in a rectangle and decodes UTF-8 into the code points it works on. Building a layout
 * picks a font size, breaks the text into lines, drops lines that do not fit if asked to, then
 * walks each line with a pen to emit glyphs. Line breaking and block height are shared by the size
 * search, the final layout and measuring, so the three agree. Y points up: lines go down from the
 * block's top.
 */
#include "engine/render/text_layout.h"

#include <limits>

namespace eng {

namespace {

constexpr float kFitSlack = 0.01f; // layout units: rounding must not push a text that fits off its line

struct Line {
    size_t begin = 0;
    size_t end = 0; // one past the last code point of the line (trailing spaces excluded from width)
    float width = 0;
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0xA0;
}

float Advance(Font& font, char32_t c, float size) {
    // Font metrics are per unit of font size, hence the multiplication. A tab is as wide as a
    // space.
    return font.Advance(c == U'\t' ? U' ' : c) * size;
}

/// Width of text[begin, end) without trailing spaces.
float SpanWidth(Font& font, std::u32string_view text, size_t begin, size_t end, float size) {
    while (end > begin && IsSpace(text[end - 1]))
        --end;
    float x = 0;
    char32_t prev = 0;
    for (size_t i = begin; i < end; ++i) {
        if (prev) x += font.Kerning(prev, text[i]) * size;
        x += Advance(font, text[i], size);
        prev = text[i];
    }
    return x;
}

/// Splits the text into lines at '\n' and, when wrapWidth > 0, at spaces (or between letters of a word
/// longer than a line).
void BreakLines(Font& font, std::u32string_view text, float size, float wrapWidth, std::vector<Line>& lines) {
    lines.clear();
    const bool wrap = wrapWidth > 0;
    size_t lineStart = 0;
    size_t lastSpace = std::string_view::npos; // a space on this line after which the line may break
    float x = 0;
    char32_t prev = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c == U'\n') {
            lines.push_back({lineStart, i, SpanWidth(font, text, lineStart, i, size)});
            lineStart = i + 1;
            lastSpace = std::string_view::npos;
            x = 0;
            prev = 0;
            continue;
        }
        float adv = Advance(font, c, size) + (prev ? font.Kerning(prev, c) * size : 0.0f);
        // Spaces never start a new line; they may hang past the edge. i > lineStart keeps at least
        // one character per line, however narrow the width. With unit advances, no kerning and
        // width 4, "aa bbb" overflows at the second b and breaks at the space into "aa" and "bbb".
        if (wrap && !IsSpace(c) && i > lineStart && x + adv > wrapWidth + kFitSlack) {
            if (lastSpace != std::string_view::npos && lastSpace >= lineStart) {
                lines.push_back({lineStart, lastSpace, SpanWidth(font, text, lineStart, lastSpace, size)});
                lineStart = lastSpace + 1;
            } else {
                lines.push_back({lineStart, i, SpanWidth(font, text, lineStart, i, size)});
                lineStart = i;
            }
            lastSpace = std::string_view::npos;
            // Measures what moved down with the break: the letters between the last space and i,
            // or nothing. There are no spaces among them, so the trimming in SpanWidth removes
            // nothing.
            x = SpanWidth(font, text, lineStart, i, size);
            // The spaces a break leaves at the start of the new line take no room.
            prev = i > lineStart ? text[i - 1] : 0;
            adv = Advance(font, c, size) + (prev ? font.Kerning(prev, c) * size : 0.0f);
        }
        x += adv;
        if (IsSpace(c)) lastSpace = i;
        prev = c;
    }
    // Runs even when nothing is left, so "a\n" gives two lines and an empty text gives one.
    lines.push_back({lineStart, text.size(), SpanWidth(font, text, lineStart, text.size(), size)});
}

float BlockHeight(Font& font, int lines, float size, float lineSpacing) {
    if (lines <= 0) return 0;
    return (font.ascent() + font.descent()) * size + float(lines - 1) * font.lineHeight() * size * lineSpacing;
}

bool Fits(Font& font, std::u32string_view text, float size, const TextLayoutSettings& s, const Rect& rect,
          std::vector<Line>& lines) {
    bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    // BreakLines takes a width of 0 as "do not wrap", so an empty rectangle needs a tiny positive
    // width instead.
    BreakLines(font, text, size, wrap ? std::max(rect.width, 1e-3f) : 0.0f, lines);
    if (BlockHeight(font, int(lines.size()), size, s.lineSpacing) > rect.height + kFitSlack) return false;
    for (const Line& l : lines)
        if (l.width > rect.width + kFitSlack) return false;
    return true;
}

} // namespace

void TextLayout::Build(Font& font, std::u32string_view text, const TextLayoutSettings& s, const Rect& rect,
                       TextLayoutResult& out) {
    out.glyphs.clear();
    out.lineCount = out.totalLineCount = 0;
    out.truncated = false;
    out.bounds = {rect.x, rect.yMax(), 0, 0};
    std::vector<Line> lines;

    float size = std::max(0.0f, s.fontSize);
    if (s.bestFit) {
        int lo = std::max(1, std::min(s.minSize, s.maxSize)), hi = std::max(1, std::max(s.minSize, s.maxSize));
        // Stays the answer when no size fits, so the text may then still overflow.
        int best = lo;
        if (Fits(font, text, float(hi), s, rect, lines)) {
            best = hi;
        } else {
            // Largest size that fits, assuming that a smaller size never needs more room.
            int a = lo, b = hi - 1;
            // With sizes 10 .. 40 and 23 the largest that fits: 40 fails, then 24 fails, 16, 20,
            // 22 and 23 fit, and the search ends with best = 23.
            while (a <= b) {
                int mid = a + (b - a) / 2;
                if (Fits(font, text, float(mid), s, rect, lines)) {
                    best = mid;
                    a = mid + 1;
                } else {
                    b = mid - 1;
                }
            }
        }
        size = float(best);
    }
    out.fontSize = size;
    if (text.empty() || size <= 0) return;

    bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    // Breaks again because `lines` may hold the result of the last size tried, not of the chosen
    // one.
    BreakLines(font, text, size, wrap ? std::max(rect.width, 1e-3f) : 0.0f, lines);
    out.totalLineCount = int(lines.size());

    int shown = int(lines.size());
    if (s.verticalOverflow == VerticalWrapMode::Truncate) {
        // Drops lines from the bottom. If not even one fits, shown reaches 0 and no glyph is made.
        while (shown > 0 && BlockHeight(font, shown, size, s.lineSpacing) > rect.height + kFitSlack)
            --shown;
    }
    out.truncated = shown < int(lines.size());
    out.lineCount = shown;
    if (shown == 0) return;

    // Relies on the enum running row by row from the upper left: 5 gives column 2 and row 1,
    // middle right.
    const int column = int(s.alignment) % 3; // 0 left, 1 centre, 2 right
    const int row = int(s.alignment) / 3;    // 0 upper, 1 middle, 2 lower
    float blockHeight = BlockHeight(font, shown, size, s.lineSpacing);
    float top = row == 0 ? rect.yMax() : row == 1 ? rect.center().y + blockHeight * 0.5f : rect.yMin() + blockHeight;
    float step = font.lineHeight() * size * s.lineSpacing;
    float widest = 0;
    float left = std::numeric_limits<float>::max();

    for (int li = 0; li < shown; ++li) {
        const Line& line = lines[size_t(li)];
        float x = column == 0   ? rect.xMin()
                  : column == 1 ? rect.center().x - line.width * 0.5f
                                : rect.xMax() - line.width;
        float baseline = top - font.ascent() * size - float(li) * step;
        widest = std::max(widest, line.width);
        left = std::min(left, x);
        char32_t prev = 0;
        // Takes the same steps as SpanWidth, so the visible end of the line lands at line.width.
        // Spaces move the pen but emit no glyph.
        for (size_t i = line.begin; i < line.end; ++i) {
            char32_t c = text[i];
            if (prev) x += font.Kerning(prev, c) * size;
            if (!IsSpace(c)) out.glyphs.push_back({uint32_t(c), {x, baseline}, li});
            x += Advance(font, c, size);
            prev = c;
        }
    }
    out.bounds = {left, top - blockHeight, widest, blockHeight};
}

Vec2 TextLayout::Measure(Font& font, std::u32string_view text, float fontSize, float lineSpacing, float wrapWidth) {
    std::vector<Line> lines;
    BreakLines(font, text, fontSize, wrapWidth, lines);
    float widest = 0;
    for (const Line& l : lines)
        widest = std::max(widest, l.width);
    return {widest, BlockHeight(font, int(lines.size()), fontSize, lineSpacing)};
}

void TextLayout::DecodeUtf8(std::string_view s, std::u32string& out) {
    // The output is replaced, not appended to.
    out.clear();
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        uint8_t c = uint8_t(s[i]);
        char32_t cp = 0;
        int extra = 0;
        if (c < 0x80)
            cp = c;
        else if ((c & 0xE0) == 0xC0)
            cp = c & 0x1F, extra = 1;
        else if ((c & 0xF0) == 0xE0)
            cp = c & 0x0F, extra = 2;
        else if ((c & 0xF8) == 0xF0)
            cp = c & 0x07, extra = 3;
        else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Checks that the whole sequence is there before reading it; one cut off by the end of the
        // input is malformed.
        bool ok = i + size_t(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            uint8_t cc = uint8_t(s[i + size_t(k)]);
            if ((cc & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed too.
        static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
        if (ok && (cp < kMin[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)) ok = false;
        if (!ok) {
            // A broken sequence becomes one U+FFFD, and decoding resumes at the next byte that is
            // not a continuation: E2 82 41 gives U+FFFD, then 'A'.
            out.push_back(0xFFFD);
            ++i;
            while (i < s.size() && (uint8_t(s[i]) & 0xC0) == 0x80)
                ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
}

} // namespace eng
