/*
 * Turns the bytes of a TrueType file into cairo path segments. The constructor walks the table
 * directory once and keeps offsets into bytes_, which the const methods then read through U16 and
 * U32, throwing when a read would pass the end. To draw a line, AppendText decodes UTF-8 into code
 * points, GlyphIndex maps a code point to a glyph number, Contours collects that glyph's points in
 * font units, and AppendGlyph scales them and hands the curves to cairo. Outlines are not cached,
 * so a glyph is parsed again whenever it is drawn.
 */
#include "content/families/ui/outline_font.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/files.h"

namespace content::ui {

namespace {
constexpr const char* kBoldFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
}

// The static local is built on the first call and shared afterwards, with C++ keeping two threads
// from building it at once. If the lambda throws, the font stays unbuilt and the next call tries
// again.
const OutlineFont& OutlineFont::Bold() {
    static const OutlineFont font = [] {
        auto bytes = eng::Files::ReadAllBytes(kBoldFile);
        if (!bytes) throw std::runtime_error(std::string("missing font ") + kBoldFile);
        return OutlineFont(std::move(*bytes));
    }();
    return font;
}

// Joins two bytes with the high one first, whatever the machine's byte order: 0x01 0x02 gives 258.
// The last position accepted is size - 2.
uint16_t OutlineFont::U16(size_t at) const {
    if (at + 2 > bytes_.size()) throw std::runtime_error("font: read past the end of the file");
    return uint16_t(bytes_[at] << 8 | bytes_[at + 1]);
}

uint32_t OutlineFont::U32(size_t at) const {
    return uint32_t(U16(at)) << 16 | U16(at + 2);
}

// The order of steps matters: unitsPerEm_ must be known before the ascent and descent are divided
// by it, and loca_, glyf_, numGlyphs_ and cmap4_ must be set before 'H' can be looked up and
// measured at the end.
OutlineFont::OutlineFont(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {
    const int tables = U16(4);
    size_t head = 0, maxp = 0, hhea = 0, cmap = 0;
    for (int i = 0; i < tables; ++i) {
        // The directory starts after a 12-byte header and has 16 bytes per table, so table 2 is
        // described at byte 44, with its offset 8 bytes further on.
        const size_t record = 12 + size_t(i) * 16;
        if (record + 16 > bytes_.size()) throw std::runtime_error("font: truncated table directory");
        const std::string tag(reinterpret_cast<const char*>(&bytes_[record]), 4);
        const size_t offset = U32(record + 8);
        if (tag == "head") head = offset;
        if (tag == "maxp") maxp = offset;
        if (tag == "hhea") hhea = offset;
        if (tag == "hmtx") hmtx_ = offset;
        if (tag == "loca") loca_ = offset;
        if (tag == "glyf") glyf_ = offset;
        if (tag == "cmap") cmap = offset;
    }
    // Zero can mean "not found" because offset 0 is the file's own header, where no table can
    // start.
    if (!head || !maxp || !hhea || !hmtx_ || !loca_ || !glyf_ || !cmap)
        throw std::runtime_error("font: not a TrueType outline font (a table is missing)");
    unitsPerEm_ = U16(head + 18);
    if (unitsPerEm_ < 16) throw std::runtime_error("font: bad units per em");
    // Tells Contours how to read loca: 32-bit byte offsets when set, 16-bit halved offsets when
    // not.
    longLoca_ = S16(head + 50) != 0;
    numGlyphs_ = U16(maxp + 4);
    // unitsPerEm_ is a double, so these divisions keep their fractions. The file stores the
    // descent as a negative number: -250 at 1000 units per em becomes 0.25.
    ascent_ = S16(hhea + 4) / unitsPerEm_;
    descent_ = -S16(hhea + 6) / unitsPerEm_;
    numHMetrics_ = U16(hhea + 34);
    // Advance clamps to numHMetrics_ - 1, which would be a negative index if there were none.
    if (numHMetrics_ < 1) throw std::runtime_error("font: no horizontal metrics");
    // The Unicode BMP map (platform 3 encoding 1, or platform 0), format 4.
    const int subtables = U16(cmap + 2);
    // Stops at the first subtable that fits; one in another format is passed over and the search
    // goes on. Subtable offsets count from the start of cmap, not of the file.
    for (int i = 0; i < subtables && !cmap4_; ++i) {
        const size_t record = cmap + 4 + size_t(i) * 8;
        const int platform = U16(record), encoding = U16(record + 2);
        const size_t offset = cmap + U32(record + 4);
        if ((platform == 3 && encoding == 1) || platform == 0)
            if (U16(offset) == 4) cmap4_ = offset;
    }
    if (!cmap4_) throw std::runtime_error("font: no Unicode character map");
    std::vector<std::vector<Point>> contours;
    Contours(GlyphIndex('H'), contours, 0);
    double top = 0;
    for (const auto& c : contours)
        for (const Point& p : c)
            top = std::max(top, p.y);
    // An 'H' with no ink above the baseline leaves the default cap height in place.
    if (top > 0) capHeight_ = top / unitsPerEm_;
}

// Segments are sorted by their end code, so the first one ending at or after cp is the sole
// candidate; if it starts after cp, the code point lies in a gap and gets glyph 0. Code points
// beyond 16 bits cannot be expressed in format 4.
int OutlineFont::GlyphIndex(uint32_t cp) const {
    if (cp > 0xffff) return 0;
    const int segments = U16(cmap4_ + 6) / 2;
    // Four parallel arrays follow the header, with 2 bytes of padding between the end codes and
    // the start codes.
    const size_t ends = cmap4_ + 14, starts = ends + size_t(segments) * 2 + 2;
    const size_t deltas = starts + size_t(segments) * 2, ranges = deltas + size_t(segments) * 2;
    for (int s = 0; s < segments; ++s) {
        if (cp > U16(ends + size_t(s) * 2)) continue;
        const uint32_t start = U16(starts + size_t(s) * 2);
        if (cp < start) return 0;
        const uint16_t delta = U16(deltas + size_t(s) * 2);
        const size_t rangeAt = ranges + size_t(s) * 2;
        const uint16_t range = U16(rangeAt);
        // The sum wraps at 16 bits, which is how a negative delta works: cp 65 with delta 65507
        // gives 65572, which wraps to glyph 36.
        if (!range) return uint16_t(cp + delta);
        // The range value is a distance in bytes from its own position in the file, hence the sum
        // with rangeAt. A 0 found there means no glyph and must not have delta added.
        const uint16_t glyph = U16(rangeAt + range + (cp - start) * 2);
        return glyph ? uint16_t(glyph + delta) : 0;
    }
    return 0;
}

double OutlineFont::Advance(uint32_t cp) const {
    int g = GlyphIndex(cp);
    if (!g) g = GlyphIndex('?');
    // Glyphs past the last full metric share its advance: with 3 metrics, glyph 7 reads record 2.
    const int metric = std::min(g, numHMetrics_ - 1);
    return U16(hmtx_ + size_t(metric) * 4) / unitsPerEm_;
}

// Appends to out without clearing it. The depth limit ends composites that refer to themselves,
// and an out-of-range glyph adds nothing.
void OutlineFont::Contours(int glyph, std::vector<std::vector<Point>>& out, int depth) const {
    if (glyph < 0 || glyph >= numGlyphs_ || depth > 4) return;
    // A glyph's data runs from its own loca entry to the next one. Short entries hold half the
    // offset, so 150 means byte 300 of glyf.
    const size_t begin = longLoca_ ? U32(loca_ + size_t(glyph) * 4) : size_t(U16(loca_ + size_t(glyph) * 2)) * 2;
    const size_t end = longLoca_ ? U32(loca_ + size_t(glyph) * 4 + 4) : size_t(U16(loca_ + size_t(glyph) * 2 + 2)) * 2;
    if (end <= begin) return; // an empty glyph (space)
    const size_t at = glyf_ + begin;
    const int contours = S16(at);
    if (contours >= 0) {
        std::vector<int> endPoints(static_cast<size_t>(contours));
        for (int c = 0; c < contours; ++c)
            endPoints[size_t(c)] = U16(at + 10 + size_t(c) * 2);
        // End points are indices of the last point in a contour, so the final one plus 1 is the
        // point count.
        const int points = contours ? endPoints.back() + 1 : 0;
        size_t p = at + 10 + size_t(contours) * 2;
        p += 2 + U16(p); // instructions
        std::vector<uint8_t> flags;
        while (int(flags.size()) < points) {
            if (p >= bytes_.size()) throw std::runtime_error("font: truncated glyph");
            const uint8_t f = bytes_[p++];
            flags.push_back(f);
            // Bit 8 means the next byte says how many more times this flag repeats: a count of 3
            // covers four points in all. The cap on points keeps a long run from overfilling the
            // list.
            if (f & 8) {
                if (p >= bytes_.size()) throw std::runtime_error("font: truncated glyph");
                for (int r = bytes_[p++]; r > 0 && int(flags.size()) < points; --r)
                    flags.push_back(f);
            }
        }
        std::vector<Point> pts(static_cast<size_t>(points));
        // Coordinates are stored as steps from the previous point. With shortBit, one byte holds
        // the size and sameBit the sign, so byte 5 means +5 or -5; without it, sameBit means no
        // change and no bytes, and otherwise a signed 16-bit step follows.
        auto coords = [&](int shortBit, int sameBit, bool isX) {
            int v = 0;
            for (int i = 0; i < points; ++i) {
                const uint8_t f = flags[size_t(i)];
                if (f & shortBit) {
                    if (p >= bytes_.size()) throw std::runtime_error("font: truncated glyph");
                    const int d = bytes_[p++];
                    v += (f & sameBit) ? d : -d;
                } else if (!(f & sameBit)) {
                    v += S16(p);
                    p += 2;
                }
                (isX ? pts[size_t(i)].x : pts[size_t(i)].y) = v;
                pts[size_t(i)].onCurve = f & 1;
            }
        };
        // The x steps of the whole glyph come before the y steps, and both calls advance the same
        // p, so they cannot be swapped.
        coords(2, 16, true);
        coords(4, 32, false);
        int first = 0;
        for (int e : endPoints) {
            // Ends must rise and stay inside pts, or the slice below would be an invalid range.
            // Ends 3 and 7 give points 0-3 and 4-7.
            if (e < first || e >= points) throw std::runtime_error("font: bad contour");
            out.emplace_back(pts.begin() + first, pts.begin() + e + 1);
            first = e + 1;
        }
        return;
    }
    // A composite: parts placed by offsets (argument pairs as x, y) and an optional 2x2 transform.
    size_t p = at + 10;
    for (;;) {
        const uint16_t flags = U16(p);
        const int part = U16(p + 2);
        p += 4;
        double dx = 0, dy = 0;
        if (flags & 1) {
            dx = S16(p), dy = S16(p + 2);
            p += 4;
        } else {
            if (p + 2 > bytes_.size()) throw std::runtime_error("font: truncated glyph");
            dx = int8_t(bytes_[p]), dy = int8_t(bytes_[p + 1]);
            p += 2;
        }
        double a = 1, b = 0, c = 0, d = 1;
        // Signed fixed point with 14 fraction bits: 8192 reads as 0.5.
        auto f2dot14 = [&](size_t q) { return S16(q) / 16384.0; };
        if (flags & 8) {
            a = d = f2dot14(p);
            p += 2;
        } else if (flags & 0x40) {
            a = f2dot14(p), d = f2dot14(p + 2);
            p += 4;
        } else if (flags & 0x80) {
            a = f2dot14(p), b = f2dot14(p + 2), c = f2dot14(p + 4), d = f2dot14(p + 6);
            p += 8;
        }
        // A list of its own keeps the transform off contours already placed in out.
        std::vector<std::vector<Point>> parts;
        Contours(part, parts, depth + 1);
        for (auto& contour : parts) {
            for (Point& q : contour) {
                // The old x and y are copied first because q.x is overwritten before q.y is worked
                // out. The offset applies when bit 2 is set.
                const double x = q.x, y = q.y;
                q.x = a * x + c * y + ((flags & 2) ? dx : 0);
                q.y = b * x + d * y + ((flags & 2) ? dy : 0);
            }
            out.push_back(std::move(contour));
        }
        if (!(flags & 0x20)) break;
    }
}

// Adds to the current path and paints nothing, so glyphs pile up until the caller fills or strokes
// them. At size 48 and 1000 units per em, a point 700 units up lands 33.6 pixels above the
// baseline.
void OutlineFont::AppendGlyph(cairo_t* cr, uint32_t cp, double x, double baseline, double size) const {
    int g = GlyphIndex(cp);
    if (!g && cp != ' ') g = GlyphIndex('?');
    std::vector<std::vector<Point>> contours;
    Contours(g, contours, 0);
    const double s = size / unitsPerEm_;
    auto X = [&](double v) { return x + v * s; };
    auto Y = [&](double v) { return baseline - v * s; };
    for (const auto& contour : contours) {
        const size_t n = contour.size();
        if (n < 2) continue;
        // Start on an on-curve point (or the midpoint of two off-curve ones).
        size_t start = 0;
        while (start < n && !contour[start].onCurve)
            ++start;
        Point first;
        if (start == n) {
            first = {(contour[0].x + contour[1].x) / 2, (contour[0].y + contour[1].y) / 2, true};
            start = 0;
        } else {
            first = contour[start];
        }
        cairo_new_sub_path(cr);
        cairo_move_to(cr, X(first.x), Y(first.y));
        Point cur = first;
        Point control{};
        bool haveControl = false;
        // Control points lie two thirds of the way from each end to c: with ends at 0 and 6 and c
        // at 3, they fall at 2 and 4. It starts from cur and moves cur on to the new end.
        auto quad = [&](Point c, Point to) {
            // A quadratic Bezier as the equivalent cubic.
            const double c1x = cur.x + (c.x - cur.x) * 2 / 3, c1y = cur.y + (c.y - cur.y) * 2 / 3;
            const double c2x = to.x + (c.x - to.x) * 2 / 3, c2y = to.y + (c.y - to.y) * 2 / 3;
            cairo_curve_to(cr, X(c1x), Y(c1y), X(c2x), Y(c2y), X(to.x), Y(to.y));
            cur = to;
        };
        // Runs to n, not n - 1, so the last step comes back to the starting point and uses up a
        // waiting control point.
        for (size_t k = 1; k <= n; ++k) {
            const Point& q = k == n && contour[start].onCurve ? first : contour[(start + k) % n];
            if (q.onCurve) {
                if (haveControl)
                    quad(control, q);
                else {
                    cairo_line_to(cr, X(q.x), Y(q.y));
                    cur = q;
                }
                haveControl = false;
            } else {
                // Two off-curve points in a row imply an on-curve point halfway between them,
                // which ends one curve and starts the next.
                if (haveControl) quad(control, {(control.x + q.x) / 2, (control.y + q.y) / 2, true});
                control = q;
                haveControl = true;
            }
        }
        // Reached with a control point waiting when the contour has no on-curve point at all; this
        // curve returns to the midpoint it began from.
        if (haveControl) quad(control, first);
        cairo_close_path(cr);
    }
}

std::vector<uint32_t> OutlineFont::CodePoints(std::string_view s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        const uint8_t c = uint8_t(s[i]);
        // The lead byte's top bits give the number of bytes that follow, or -1 for a byte that
        // cannot lead.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + size_t(extra) >= s.size()) {
            out.push_back('?');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits: E2 82 AC gives 2, then 0x82, then 0x20AC,
        // the euro sign.
        uint32_t cp = extra ? c & (0x3f >> extra) : c;
        for (int k = 1; k <= extra; ++k)
            cp = cp << 6 | (uint8_t(s[i + size_t(k)]) & 0x3f);
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

// Tracking goes between letters, so four letters with tracking 2 gain 6 pixels, and an empty
// string is 0 wide.
double OutlineFont::TextWidth(std::string_view utf8, double size, double tracking) const {
    const auto cps = CodePoints(utf8);
    double w = 0;
    for (uint32_t cp : cps)
        w += Advance(cp) * size;
    return w + tracking * double(cps.size() > 1 ? cps.size() - 1 : 0);
}

double OutlineFont::AppendText(cairo_t* cr, std::string_view utf8, double x, double baseline, double size,
                               double tracking) const {
    for (uint32_t cp : CodePoints(utf8)) {
        AppendGlyph(cr, cp, x, baseline, size);
        x += Advance(cp) * size + tracking;
    }
    // Takes back the tracking added after the last letter, so for a non-empty line the pen moves
    // by exactly what TextWidth reports, rounding aside.
    return x - tracking;
}

} // namespace content::ui
