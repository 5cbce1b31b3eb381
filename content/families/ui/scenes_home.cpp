// The loading and home scenes' art: Scenes/Loading/Backdrop and Scenes/Home/Backdrop (1920 x 1080) and the
// game's title Scenes/Home/Title (1200 x 400, "Stitch Studio" in the game's font).
//
// Contents: the title (letters laid out one by one, the sticker layers, spool, thread and needle), the
// loading backdrop, the home backdrop's dress form and yarn basket, the home backdrop.
#include <cmath>

#include "content/families/ui/outline_font.h"
#include "content/families/ui/scene_art.h"

namespace content::ui {

namespace {

namespace pal = content::palette;

// ---------------------------------------------------------------------------------------------------------
// The title
// ---------------------------------------------------------------------------------------------------------

struct Letter {
    // One placed glyph. Word fills these in once and the title then draws the same list several
    // times, so the layers of a letter share one position and angle.
    uint32_t codepoint = 0;
    // x is the left pen position and baseline the y of the letter's foot, both before turning.
    // angle is in radians and positive is clockwise, since y grows downwards.
    double x = 0, baseline = 0, size = 0, angle = 0;
    Color colour;
};

// Appends the letter's outline to the current path and paints nothing. It does not clear the path,
// so callers start with cairo_new_path or the previous letter would be drawn again.
void LetterPath(cairo_t* cr, const Letter& l) {
    const OutlineFont& font = OutlineFont::Bold();
    // The pivot is half the advance across and half the cap height up, so a turned letter stays
    // centred on its place instead of swinging round its foot.
    const double cx = l.x + font.Advance(l.codepoint) * l.size / 2;
    const double cy = l.baseline - font.capHeight() * l.size / 2;
    cairo_save(cr);
    // Moves the pivot to the origin, turns, and moves back. Cairo stores path points already
    // transformed, so the outline stays turned after the restore.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, l.angle);
    cairo_translate(cr, -cx, -cy);
    font.AppendGlyph(cr, l.codepoint, l.x, l.baseline, l.size);
    cairo_restore(cr);
}

/// Lays a word out letter by letter, centred on cx, each letter turned and lifted a little.
void Word(std::vector<Letter>& out, const std::string& word, double cx, double baseline, double size, double tracking,
          const std::vector<Color>& colours, double tilt, double bounce) {
    // The width is measured with the same size and tracking that the loop steps by. If the two
    // differed, the word would drift off cx.
    const OutlineFont& font = OutlineFont::Bold();
    const auto cps = OutlineFont::CodePoints(word);
    double x = cx - font.TextWidth(word, size, tracking) / 2;
    for (size_t i = 0; i < cps.size(); ++i) {
        // Even letters rise by bounce and lean clockwise, odd ones drop and lean the other way.
        // With baseline 158 and bounce 6 the first letter stands at 152 and the second at 164.
        const double wave = i % 2 ? -1 : 1;
        // Colours repeat when the word is longer than the list. The list must not be empty, as the
        // index is taken modulo its size.
        out.push_back({cps[i], x, baseline - wave * bounce, size, wave * tilt, colours[i % colours.size()]});
        // Advance is a fraction of the letter size and is scaled by it, while tracking is already
        // in canvas units. The bounce and tilt do not affect the step.
        x += font.Advance(cps[i]) * size + tracking;
    }
}

/// A sewing needle from the eye at (x0, y0) to the point at (x1, y1).
void Needle(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    // The rest is drawn in a space where the eye is at the origin and the point at (len, 0), so
    // the shape needs only a length and a width.
    const double a = std::atan2(y1 - y0, x1 - x0), len = std::hypot(x1 - x0, y1 - y0);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, a);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -width / 2);
    // The shaft narrows only slightly up to three quarters of its length, from half of width to
    // 0.4 of it on each side, and then runs straight to the point.
    cairo_line_to(cr, len * 0.75, -width * 0.4);
    cairo_line_to(cr, len, 0);
    cairo_line_to(cr, len * 0.75, width * 0.4);
    cairo_line_to(cr, 0, width / 2);
    // With y down, going from a quarter turn to three quarters passes through the left, so this
    // rounds off the blunt end. It reaches width / 2 behind (x0, y0).
    cairo_arc(cr, 0, 0, width / 2, kPi / 2, 3 * kPi / 2);
    cairo_close_path(cr);
    const Color steel = Mix(pal::Grey, pal::White, 0.45f);
    SetColor(cr, steel);
    cairo_fill_preserve(cr);
    Stroke(cr, 5);
    // The eye is a slot from 0.1 to 1.2 widths along the shaft. Its corner radius is half its
    // height, which makes both ends fully round.
    RoundRect(cr, width * 0.1, -width * 0.17, width * 1.1, width * 0.34, width * 0.17);
    SetColor(cr, pal::Outline);
    cairo_fill(cr);
    cairo_new_path(cr);
    // The gloss starts at 1.8 widths, clear of the slot, and stops at 0.7 of the length, before
    // the taper at 0.75.
    cairo_move_to(cr, width * 1.8, -width * 0.22);
    cairo_line_to(cr, len * 0.7, -width * 0.18);
    SetColor(cr, pal::White.WithAlpha(0.85f));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Painted back to front: spool and thread, then the letters in complete passes from the widest
// border to the face, then the needle and ornaments on top.
eng::Image Title() {
    Canvas c(1200, 400);
    cairo_t* cr = c.cr();
    std::vector<Letter> letters;
    Word(letters, "Stitch", 560, 158, 150, 4, {pal::Rose, pal::Orange, pal::Coral, pal::Violet, pal::Teal, pal::Pink},
         0.07, 6);
    Word(letters, "Studio", 600, 336, 196, 6,
         {pal::Coral, pal::Sun, pal::Lime, pal::Sky, Mix(pal::Violet, pal::Pink, 0.3f), pal::Orange}, 0.06, 8);
    // Visible widths of the borders, counted outwards from the letter. A stroke is centred on its
    // contour, so each is drawn at twice the running sum: 46 for the edge, 38 for the band and 16
    // for the inner outline.
    const double inner = 8, band = 11, edge = 4;
    // Runs one pass over both words before the next begins. Drawing all layers of a letter at once
    // would let its wide border cover the face of the letter before it.
    auto all = [&](const std::function<void(const Letter&)>& f) {
        for (const Letter& l : letters)
            f(l);
    };
    // These strokes are up to 52 wide, and mitred joins at that width would throw long spikes from
    // the sharp corners of the letters.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A spool at the left; its thread runs in stitches under "Studio" to the needle.
    Spool(cr, 150, 390, 118, pal::Coral);
    cairo_new_path(cr);
    cairo_move_to(cr, 176, 318);
    cairo_curve_to(cr, 210, 330, 214, 376, 280, 378);
    // The end point lies about 13 units along the needle's axis, inside the eye slot that runs
    // from 2.6 to 31.2, so moving the needle means moving this point too.
    cairo_curve_to(cr, 520, 382, 760, 392, 960, 362);
    const double stitch[] = {26, 16};
    // Both strokes follow the same path with the same dash offset, so the coloured stitches sit
    // centred on the dark ones, leaving 3.5 of outline along each side.
    cairo_set_dash(cr, stitch, 2, 0);
    SetColor(cr, pal::Outline);
    cairo_set_line_width(cr, 13);
    cairo_stroke_preserve(cr);
    SetColor(cr, pal::Coral);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Dashes stay set on the context, so without this the letter borders below would be stitched
    // as well.
    cairo_set_dash(cr, nullptr, 0, 0);
    // Shadow, then the sticker edge, the white band, the inner outline and the letters' colours.
    cairo_save(cr);
    // The shadow is 3 wider than the sticker on each side and 12 lower. It therefore shows 15
    // below the letters, 3 beside them and nothing above.
    cairo_translate(cr, 0, 12);
    all([&](const Letter& l) {
        cairo_new_path(cr);
        LetterPath(cr, l);
        SetColor(cr, kShadow.WithAlpha(0.28f));
        cairo_set_line_width(cr, 2 * (inner + band + edge) + 6);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    });
    cairo_restore(cr);
    // Wide to narrow: the white pass covers all but the outer 4 units of the dark one. The fill in
    // each pass closes the inside of thick strokes that the stroke does not reach.
    for (auto [width, colour] :
         {std::pair{2 * (inner + band + edge), pal::Outline}, std::pair{2 * (inner + band), pal::White}}) {
        all([&](const Letter& l) {
            cairo_new_path(cr);
            LetterPath(cr, l);
            SetColor(cr, colour);
            cairo_set_line_width(cr, width);
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
        });
    }
    all([&](const Letter& l) {
        cairo_new_path(cr);
        LetterPath(cr, l);
        SetColor(cr, pal::Outline);
        cairo_set_line_width(cr, 2 * inner);
        // The outline goes down before the face. The fill then covers the half of the stroke that
        // lies inside the contour, so the letter keeps its full weight and 8 units of outline
        // remain outside.
        cairo_stroke_preserve(cr);
        SetColor(cr, l.colour);
        cairo_fill_preserve(cr);
        // Shade below, gloss above, inside the letter.
        cairo_save(cr);
        // The clip uses up the path and holds until the restore. Without the save and restore
        // pair, the next letter would be limited to its overlap with this one.
        cairo_clip(cr);
        const double top = l.baseline - OutlineFont::Bold().ascent() * l.size * 0.85;
        // The shade fills the lowest 0.3 of the letter size, which is 45 units at size 150. Past
        // its last stop a gradient keeps that colour, so anything below the baseline gets full
        // shade.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, l.baseline - l.size * 0.3, 0, l.baseline);
        const Color s = pal::Shade(l.colour);
        cairo_pattern_add_color_stop_rgba(g, 0, s.r, s.g, s.b, 0);
        cairo_pattern_add_color_stop_rgba(g, 1, s.r, s.g, s.b, 1);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        // The context holds its own reference to a pattern set as source, so ours can be dropped
        // as soon as the paint is done.
        cairo_pattern_destroy(g);
        // The gloss fades out at 0.4 of the size above the baseline and the shade begins at 0.3,
        // leaving a strip of the plain colour between them.
        g = cairo_pattern_create_linear(0, top, 0, l.baseline - l.size * 0.4);
        const Color h = pal::Highlight(l.colour);
        cairo_pattern_add_color_stop_rgba(g, 0, h.r, h.g, h.b, 0.9);
        cairo_pattern_add_color_stop_rgba(g, 1, h.r, h.g, h.b, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
    });
    // The needle through the end of the thread, buttons and sparkles around.
    Needle(cr, 948, 366, 1130, 300, 26);
    // Each button is given by centre, radius and colour, and its rim, holes and spacing are
    // fractions of the radius. Disc here only sets a path, which the following call fills or
    // strokes.
    for (auto [x, y, r, col] : {std::tuple{190.0, 120.0, 30.0, pal::Sky}, std::tuple{1000.0, 96.0, 26.0, pal::Pink},
                                std::tuple{1078.0, 176.0, 18.0, pal::Sun}}) {
        Disc(cr, x, y, r);
        PathShadow(cr, 5, 3, 0.25);
        SetColor(cr, col);
        cairo_fill_preserve(cr);
        Stroke(cr, 5);
        Disc(cr, x, y, r * 0.7);
        Stroke(cr, 3, pal::Shade(col));
        // Four thread holes on the diagonals. For a radius of 30 they lie 9 from the centre and
        // are 3.6 in radius.
        for (int i = 0; i < 4; ++i) {
            const double a = kPi / 4 + i * kPi / 2;
            Disc(cr, x + std::cos(a) * r * 0.3, y + std::sin(a) * r * 0.3, r * 0.12);
            SetColor(cr, pal::Outline);
            cairo_fill(cr);
        }
    }
    for (auto [x, y, r] :
         {std::tuple{120.0, 220.0, 18.0}, std::tuple{1110.0, 60.0, 14.0}, std::tuple{880.0, 40.0, 12.0}}) {
        cairo_new_path(cr);
        // Eight corners alternate between the full radius and 0.35 of it, starting straight up,
        // which gives a star of four points. The first corner opens the path and the rest extend
        // it.
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4 - kPi / 2, rr = i % 2 ? r * 0.35 : r;
            i ? cairo_line_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr)
              : cairo_move_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr);
        }
        cairo_close_path(cr);
        FillStroke(cr, pal::White, 4);
    }
    return c.ToImage();
}

// ---------------------------------------------------------------------------------------------------------
// Backdrops
// ---------------------------------------------------------------------------------------------------------

/// Pale sewing things scattered over a soft gradient, with a glow in the middle for the spinner.
eng::Image LoadingBackdrop() {
    Canvas c(kBackdropWidth, kBackdropHeight);
    cairo_t* cr = c.cr();
    // Runs from corner to corner, pale blue at the top left to pale pink at the bottom right.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, kBackdropWidth, kBackdropHeight);
    const Color a = Mix(pal::Sky, pal::White, 0.55f), b = Mix(pal::Pink, pal::White, 0.5f);
    cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Constant 65% white within 60 units of the centre, fading to nothing at 620. Beyond that the
    // last stop carries on and adds nothing.
    g = cairo_pattern_create_radial(960, 540, 60, 960, 540, 620);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.65);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // A loose grid, jittered, of faint buttons, hearts and stars.
    // Drawn solid into a group and laid on at once, so overlapping strokes and fills keep one alpha.
    cairo_push_group(cr);
    Scatter rnd(7);
    // Counts grid cells, including skipped ones. Nine cells fit in a row, a multiple of three, so
    // each row starts with a button again and a column keeps one kind of shape.
    int k = 0;
    // Six rows from y = 70 to 970. Odd rows start at x = 150 instead of 60, so neighbouring rows
    // are offset.
    for (double y = 70; y < kBackdropHeight; y += 180)
        for (double x = (int(y / 180) % 2 ? 150 : 60); x < kBackdropWidth; x += 210, ++k) {
            // The four random values are drawn in a fixed order and before the skip below.
            // Changing the order, or drawing them only for cells that are kept, would move the
            // later shapes.
            const double px = x + rnd.Next(-40, 40), py = y + rnd.Next(-40, 40), s = rnd.Next(22, 40);
            const double angle = rnd.Next(-0.5, 0.5);
            // Keeps an ellipse round the centre empty, 420 to each side and 280 up and down
            // because the vertical distance counts 1.5 times. The test uses the jittered position.
            if (std::hypot(px - 960, (py - 540) * 1.5) < 420) continue;
            cairo_save(cr);
            cairo_translate(cr, px, py);
            cairo_rotate(cr, angle);
            SetColor(cr, pal::White);
            cairo_new_path(cr);
            switch (k % 3) {
            case 0: // a button
                cairo_arc(cr, 0, 0, s, 0, 2 * kPi);
                cairo_fill(cr);
                // Erases the holes from the group only, so the gradient shows through them.
                // Outside a group this would punch through the background itself.
                cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
                for (int i = 0; i < 4; ++i) {
                    const double h = kPi / 4 + i * kPi / 2;
                    Disc(cr, std::cos(h) * s * 0.32, std::sin(h) * s * 0.32, s * 0.13);
                    cairo_fill(cr);
                }
                cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
                break;
            case 1: // a heart
                Heart(cr, 0, 0, s);
                cairo_fill(cr);
                break;
            default: // a star, its points rounded
                Star(cr, 0, 0, s);
                cairo_set_line_width(cr, s * 0.3);
                cairo_stroke_preserve(cr);
                cairo_fill(cr);
            }
            cairo_restore(cr);
        }
    cairo_pop_group_to_source(cr);
    // The single alpha is applied to the finished group, so the shapes are at half strength
    // whether or not they overlap.
    cairo_paint_with_alpha(cr, 0.5);
    return c.ToImage();
}

/// A dress form on its stand, its feet on the floor at `floor`: neck, sloping shoulders, a narrow waist and
/// round hips, a tape measure hanging round its neck and a pin cushion on one shoulder.
void DressForm(cairo_t* cr, double cx, double floor) {
    // Heights are measured up from floor and widths out from cx, so the whole figure moves with
    // these two arguments. Parts are painted from back to front.
    const Color wood = Mix(pal::Brown, pal::Orange, 0.25f);
    const Color linen = Mix(pal::Cream, pal::Coral, 0.2f);
    FloorShadow(cr, cx, floor + 4, 130, 22, 0.35);
    // The middle leg comes last and ends 8 below the floor line, so it overlaps the other two and
    // looks nearest.
    for (double fx : {-95.0, 95.0, 0.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, floor - 110);
        cairo_line_to(cr, cx + fx, floor - (fx == 0 ? -8 : 0));
        SetColor(cr, pal::Outline);
        cairo_set_line_width(cr, 16 + 2 * kLine);
        cairo_stroke_preserve(cr);
        SetColor(cr, wood);
        cairo_set_line_width(cr, 16);
        cairo_stroke(cr);
    }
    // The pole reaches 360 above the floor, well above the torso's hem at about 250, so the torso
    // painted later hides its upper end.
    RoundRect(cr, cx - 11, floor - 360, 22, 260, 8);
    FillStroke(cr, wood);
    RoundRect(cr, cx - 40, floor - 130, 80, 26, 10);
    FillStroke(cr, pal::Shade(wood));
    const double top = floor - 640; // base of the neck
    // The neck with its cap and knob.
    RoundRect(cr, cx - 30, top - 52, 60, 64, 12);
    // The neck runs 12 below its base line, and the torso covers that overlap so no gap shows
    // between them.
    FillStroke(cr, linen);
    cairo_save(cr);
    cairo_translate(cr, cx, top - 52);
    // A unit circle under this scale gives an ellipse 80 wide and 24 high. The restore comes
    // before the stroke, which would otherwise be stretched in the same way.
    cairo_scale(cr, 40, 12);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    FillStroke(cr, wood);
    Disc(cr, cx, top - 70, 14);
    FillStroke(cr, pal::Shade(wood));
    // The torso.
    cairo_new_path(cr);
    // Down the left side, across the hem and up the right. The right side repeats the left points
    // in reverse with the sign of x changed, so a change to the figure must be made on both sides.
    cairo_move_to(cr, cx - 30, top);
    cairo_curve_to(cr, cx - 60, top + 6, cx - 100, top + 16, cx - 112, top + 40);
    cairo_curve_to(cr, cx - 124, top + 62, cx - 112, top + 96, cx - 104, top + 122);
    cairo_curve_to(cr, cx - 100, top + 170, cx - 108, top + 196, cx - 86, top + 260);
    cairo_curve_to(cr, cx - 76, top + 296, cx - 122, top + 330, cx - 118, top + 380);
    cairo_curve_to(cr, cx - 60, top + 396, cx + 60, top + 396, cx + 118, top + 380);
    cairo_curve_to(cr, cx + 122, top + 330, cx + 76, top + 296, cx + 86, top + 260);
    cairo_curve_to(cr, cx + 108, top + 196, cx + 100, top + 170, cx + 104, top + 122);
    cairo_curve_to(cr, cx + 112, top + 96, cx + 124, top + 62, cx + 112, top + 40);
    cairo_curve_to(cr, cx + 100, top + 16, cx + 60, top + 6, cx + 30, top);
    cairo_close_path(cr);
    PathShadow(cr, 8, 6, 0.2);
    SetColor(cr, linen);
    cairo_fill_preserve(cr);
    // Save and restore do not cover the current path, and the drawing inside the clip replaces it.
    // The copy lets the outline be stroked at the end, over the shading.
    cairo_path_t* kept = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Runs from left to right only. The first stop at 0.6 of the 240 units is cx + 24, so the
    // shade lies on the right and deepens towards that edge.
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - 120, 0, cx + 120, 0);
    const Color s = pal::Shade(linen);
    cairo_pattern_add_color_stop_rgba(g, 0.6, s.r, s.g, s.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, s.r, s.g, s.b, 0.9);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_new_path(cr);
    cairo_arc(cr, cx - 46, top + 60, 22, 0, 2 * kPi);
    SetColor(cr, pal::White.WithAlpha(0.4f));
    cairo_fill(cr);
    // Seams: one down the front, one round the waist.
    const double dash[] = {12, 10};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, top + 10);
    // The hem curve sags to top + 392 at its middle, and the front seam ends exactly there.
    cairo_line_to(cr, cx, top + 392);
    cairo_move_to(cr, cx - 100, top + 262);
    cairo_curve_to(cr, cx - 40, top + 276, cx + 40, top + 276, cx + 100, top + 262);
    Stroke(cr, 3.5, pal::Shade(linen));
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_restore(cr);
    cairo_new_path(cr);
    // Stroked after the clip is gone, since inside it the outer half of the line would be cut
    // away. The copied path belongs to this function and must be destroyed.
    cairo_append_path(cr, kept);
    cairo_path_destroy(kept);
    Stroke(cr);
    // The tape measure: round the back of the neck, both ends hanging down the front.
    const Color tape = pal::Sun;
    // Each half starts 4 past the centre on the other side, so the two overlap behind the neck.
    // The left end hangs 50 lower than the right.
    for (int side : {-1, 1}) {
        const double end = side < 0 ? top + 250 : top + 200;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - side * 4, top - 6);
        cairo_curve_to(cr, cx + side * 34, top + 2, cx + side * 46, top + 30, cx + side * 46, top + 70);
        cairo_line_to(cr, cx + side * (side < 0 ? 40 : 52), end);
        SetColor(cr, pal::Outline);
        cairo_set_line_width(cr, 22 + 2 * 5);
        cairo_stroke_preserve(cr);
        SetColor(cr, tape);
        cairo_set_line_width(cr, 22);
        cairo_stroke_preserve(cr);
        const double ticks[] = {3, 13};
        cairo_set_dash(cr, ticks, 2, 0);
        SetColor(cr, pal::Outline.WithAlpha(0.7f));
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        RoundRect(cr, cx + side * (side < 0 ? 40 : 52) - 14, end - 4, 28, 16, 4);
        FillStroke(cr, Mix(pal::Grey, pal::White, 0.4f), 4);
    }
    // A tomato pin cushion on the shoulder.
    const double px = cx - 84, py = top + 8;
    // The pins are painted before the cushion and start inside its radius of 28, so their lower
    // ends look stuck into it.
    for (auto [dx, dy, col] :
         {std::tuple{-16.0, -44.0, pal::Sky}, std::tuple{6.0, -50.0, pal::Sun}, std::tuple{24.0, -36.0, pal::Pink}}) {
        cairo_new_path(cr);
        cairo_move_to(cr, px + dx * 0.3, py - 10);
        cairo_line_to(cr, px + dx, py + dy);
        Stroke(cr, 3);
        Disc(cr, px + dx, py + dy, 7);
        FillStroke(cr, col, 3);
    }
    Disc(cr, px, py, 28);
    SetColor(cr, pal::Red);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // A disc of the same size moved 24 down, clipped to the cushion, shades it from just above the
    // middle to the bottom.
    Disc(cr, px, py + 24, 28);
    SetColor(cr, pal::Shade(pal::Red));
    cairo_fill(cr);
    cairo_restore(cr);
    Stroke(cr, 5);
    cairo_new_path(cr);
    cairo_move_to(cr, px - 12, py - 24);
    cairo_line_to(cr, px, py - 32);
    cairo_line_to(cr, px + 12, py - 24);
    cairo_line_to(cr, px, py - 18);
    cairo_close_path(cr);
    FillStroke(cr, pal::Green, 4);
}

/// A wicker basket of yarn balls standing on the floor.
void YarnBasket(cairo_t* cr, double cx, double floor) {
    const Color wicker = Mix(pal::Orange, pal::Brown, 0.35f);
    FloorShadow(cr, cx, floor, 170, 24, 0.35);
    // The balls go first and the basket front then hides their lower parts. The middle ball is
    // painted last, so it lies in front of the other two.
    YarnBall(cr, cx - 70, floor - 150, 58, pal::Sky);
    YarnBall(cr, cx + 60, floor - 160, 62, pal::Pink);
    YarnBall(cr, cx - 5, floor - 190, 56, pal::Lime);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 150, floor - 140);
    cairo_line_to(cr, cx + 150, floor - 140);
    cairo_line_to(cr, cx + 124, floor - 6);
    cairo_line_to(cr, cx - 124, floor - 6);
    cairo_close_path(cr);
    SetColor(cr, wicker);
    cairo_fill_preserve(cr);
    // As with the torso, the path is kept so the outline can be drawn unclipped after the weave.
    cairo_path_t* kept = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Four bands, at 118, 88, 58 and 28 above the floor. They overshoot the sides and the clip
    // trims them to the slanted shape.
    for (double y = floor - 118; y < floor; y += 30) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 160, y);
        cairo_line_to(cr, cx + 160, y);
        Stroke(cr, 4, pal::Shade(wicker));
    }
    for (double x = cx - 150; x < cx + 160; x += 36) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, floor - 140);
        // Each upright leans a tenth of its distance towards the middle, following the taper: the
        // one at 150 left of cx ends at 135.
        cairo_line_to(cr, x + (x - cx) * -0.1, floor);
        Stroke(cr, 3, pal::Shade(wicker).WithAlpha(0.6f));
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, kept);
    cairo_path_destroy(kept);
    Stroke(cr);
    // The rim spans the top edge of the basket front and hides the line where it meets the yarn.
    RoundRect(cr, cx - 160, floor - 156, 320, 30, 14);
    FillStroke(cr, Mix(wicker, pal::Cream, 0.2f));
}

eng::Image HomeBackdrop() {
    Canvas c(kBackdropWidth, kBackdropHeight);
    cairo_t* cr = c.cr();
    // Where the wall meets the floor. Things standing in the room have their feet lower than this,
    // which makes them look nearer.
    const double floor = 860;
    StripedWall(cr, 0, 0, kBackdropWidth, floor, Mix(pal::Cream, pal::Pink, 0.3f), 64);
    // A soft light in the middle of the wall where the title and the play button stand.
    cairo_pattern_t* g = cairo_pattern_create_radial(960, 420, 80, 960, 420, 760);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.96, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.96, 0);
    // The light reaches down to y = 1180, so the rectangle confines it to the wall.
    cairo_rectangle(cr, 0, 0, kBackdropWidth, floor);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    WoodFloor(cr, floor, kBackdropWidth, kBackdropHeight, Mix(pal::Brown, pal::Cream, 0.42f));
    // A round rug in the middle.
    FloorShadow(cr, 960, 985, 560, 70, 0.25);
    // Filled ellipses from large to small, each covering the middle of the one before so that only
    // a ring of it remains.
    for (auto [r, col] : {std::pair{1.0, pal::Teal}, std::pair{0.8, pal::Cream}, std::pair{0.62, pal::Coral},
                          std::pair{0.42, pal::Sun}}) {
        cairo_save(cr);
        cairo_translate(cr, 960, 972);
        cairo_scale(cr, 520 * r, 76 * r);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        SetColor(cr, col);
        cairo_fill_preserve(cr);
        // Comparing with 1.0 is exact here because the value comes straight from the list. Only
        // the outer ring gets the dark outline, the others a thin line in their own shade.
        Stroke(cr, r == 1.0 ? kLine : 4, r == 1.0 ? pal::Outline : pal::Shade(col));
    }
    ArchWindow(cr, 70, 200, 320, 440, Mix(pal::Sky, pal::Blue, 0.2f));
    // Shelves on the right: cloth rolls, spools and folded cloth.
    Shelf(cr, 1420, 1830, 330);
    // The rolls are 92 apart with a radius of 44, leaving 4 between them, and their centres are 46
    // above the shelf at 330.
    const Color rolls[] = {pal::Coral, pal::Teal, pal::Sun, pal::Violet};
    for (int i = 0; i < 4; ++i)
        ClothRoll(cr, 1490 + i * 92, 330 - 46, 44, rolls[i]);
    Shelf(cr, 1420, 1830, 560);
    const Color threads[] = {pal::Red, pal::Green, pal::Sky, pal::Pink, pal::Orange};
    for (int i = 0; i < 5; ++i)
        Spool(cr, 1480 + i * 72, 560, 96 - (i % 2) * 14, threads[i]);
    Shelf(cr, 1420, 1830, 760);
    const Color folds[] = {pal::Pink, pal::Lime, pal::Sky};
    for (int i = 0; i < 3; ++i) {
        // Each cloth is 34 high on a step of 36 and is shifted 6 to the right, so the pile grows
        // upwards from just above the shelf at 760.
        RoundRect(cr, 1460 + i * 6, 760 - 36 * (i + 1), 200, 34, 10);
        FillStroke(cr, folds[i]);
    }
    SewingButton(cr, 1760, 726, 32, pal::Sun);
    // The ends lie 20 outside the picture on both sides, so the string seems to run on past the
    // edges.
    Bunting(cr, -20, 40, 1940, 40, 60, 16, 0);
    DressForm(cr, 350, 1004);
    YarnBasket(cr, 1600, 1010);
    return c.ToImage();
}

} // namespace

// Renders the three pictures anew on each call and keeps no copy. The names are the asset paths,
// so changing one changes where the game has to look for it.
std::vector<ScenePicture> HomeScenePictures() {
    std::vector<ScenePicture> out;
    out.push_back({"Scenes/Loading/Backdrop", LoadingBackdrop()});
    out.push_back({"Scenes/Home/Backdrop", HomeBackdrop()});
    out.push_back({"Scenes/Home/Title", Title()});
    return out;
}

} // namespace content::ui
