/*
 * Paints one badge image back to front on a Canvas: the pill, the clock face over its left end,
 * then both hands in a single stroke.
 */
#include "content/families/minigames/minigames_pieces.h"

#include "content/core/canvas.h"

namespace content::minigames {

eng::Image ClockBadge(eng::Color colour) {
    Canvas c(280, 120);
    c.RoundedRect(8, 8, 264, 104, 52);
    c.Style(colour, {.outline = 6});
    c.Circle(62, 60, 34);
    c.Style(palette::White, {.outline = 5, .shadow = false, .shade = false});
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 62, 60);
    cairo_line_to(cr, 62, 36);
    // Returning to (62, 60) starts the second hand at the face's centre.
    cairo_move_to(cr, 62, 60);
    cairo_line_to(cr, 80, 66);
    c.Stroke(palette::Outline, 6);
    return c.ToImage();
}

} // namespace content::minigames
