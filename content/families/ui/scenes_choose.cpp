// The choosing scenes' art.
//   Scenes/ChooseChar/Backdrop 1920 x 1080, Stage 1600 x 300, Card_Girl_0..2 and Card_Boy_0..2 400 x 520
//   (each look of the child rigs drawn from the rig itself), Swap 200 x 200 (the next-look button)
//   Scenes/ChooseModel/Backdrop 1920 x 1080, Book 640 x 1040 (the item-list panel on the right),
//   WardrobeButton 200 x 200 (the shortcut to the wardrobe), CharShadow 400 x 100 (under the model), and
//   the garment tabs' icons Tab_<Kind>_Active / Tab_<Kind>_Inactive 120 x 120 for the seven garment kinds.
#include <cmath>

#include "content/core/skeleton_preview.h"
#include "content/families/child_rigs.h"
#include "content/families/ui/scene_art.h"
#include "content/families/ui/ui_icons.h"

namespace content::ui {

namespace {

namespace pal = content::palette;

// Strokes the current path and uses it up: cairo_stroke clears the path, so a shape needed again
// must be kept with a preserve call or a copy. The colour and line width stay set on the context
// afterwards.
void Stroke(cairo_t* cr, double width = kLine, Color c = pal::Outline) {
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Fills first and strokes second, so the inner half of the outline lies over the fill. The path is
// gone on return.
void FillStroke(cairo_t* cr, Color fill, double width = kLine) {
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    Stroke(cr, width);
}

// Lays the circle as a path and paints nothing; the caller fills or strokes it. Without the new
// path, cairo_arc would join the circle to a leftover current point with a straight line.
void Disc(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

// Path only, like Disc. Ten corners 36 degrees apart alternate between r and 0.45 r, starting at
// the top because y grows downwards: with angle 0, corner 0 is (x, y - r) and corner 1 is an inner
// one.
void Star(cairo_t* cr, double x, double y, double r, double angle = 0) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + angle + i * kPi / 5, rr = i % 2 ? r * 0.45 : r;
        i ? cairo_line_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr)
          : cairo_move_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr);
    }
    cairo_close_path(cr);
}

// Path only. It starts and ends at the lower tip, y + 0.9 s, and passes through the notch at y -
// 0.4 s, so s is roughly half the heart's width.
void Heart(cairo_t* cr, double x, double y, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + s * 0.9);
    cairo_curve_to(cr, x - s * 0.7, y + s * 0.4, x - s * 1.1, y - s * 0.1, x - s * 0.9, y - s * 0.5);
    cairo_curve_to(cr, x - s * 0.7, y - s * 1.0, x - s * 0.1, y - s * 0.9, x, y - s * 0.4);
    cairo_curve_to(cr, x + s * 0.1, y - s * 0.9, x + s * 0.7, y - s * 1.0, x + s * 0.9, y - s * 0.5);
    cairo_curve_to(cr, x + s * 1.1, y - s * 0.1, x + s * 0.7, y + s * 0.4, x, y + s * 0.9);
    cairo_close_path(cr);
}

/// Vertical shade on the current path (kept), from transparent at `from` to full at `to`.
void Gradient(cairo_t* cr, Color c, double from, double to, double a0, double a1) {
    // The clip holds the shade inside the shape, and the restore lifts it again. The path is not
    // part of what cairo saves and restores, so it is still there for the outline the callers
    // stroke next.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // The ends are canvas heights, not relative to the shape. Above the first the shade keeps
    // alpha a0 and below the second a1, as a linear pattern extends its end colours.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, from, 0, to);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, a0);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, a1);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // The context holds its own reference to the source pattern, so this only gives up the one
    // taken at creation.
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------------------------------------
// Choose character
// ---------------------------------------------------------------------------------------------------------

/// Stage curtains down one side (side -1 left, +1 right) with folds, tied at the middle.
void Curtain(cairo_t* cr, int side, double w, double h, Color cloth) {
    // The outer edge lies 10 px beyond the canvas, so its outline is out of sight. Offsets written
    // as "- side * n" point towards the middle on both sides: for the tie, edge - side * 130 gives
    // x 120 on the left and w - 120 on the right.
    const double edge = side < 0 ? -10 : w + 10, inner = side < 0 ? 250 : w - 250;
    cairo_new_path(cr);
    cairo_move_to(cr, edge, -10);
    cairo_line_to(cr, inner, -10);
    cairo_curve_to(cr, inner + side * -10, h * 0.25, inner - side * 120, h * 0.5, edge - side * 130, h * 0.62);
    cairo_curve_to(cr, edge - side * 100, h * 0.75, edge - side * 150, h * 0.9, edge - side * 120, h + 10);
    cairo_line_to(cr, edge, h + 10);
    cairo_close_path(cr);
    SetColor(cr, cloth);
    cairo_fill_preserve(cr);
    // The fold loop starts new paths, which drops the curtain's own, so a copy is kept for the
    // outline at the end.
    cairo_path_t* kept = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Folds: soft dark and light bands falling from the rail.
    for (int k = 0; k < 5; ++k) {
        // Folds start 48 px apart at the rail, 30 to 222 px from the edge, and draw together to
        // 100 to 124 px at the height of the tie. Even ones are light and odd ones dark.
        const double fx = edge - side * (30 + k * 48);
        cairo_new_path(cr);
        cairo_move_to(cr, fx, -10);
        cairo_curve_to(cr, fx, h * 0.3, fx - side * (k * 20 - 40), h * 0.5, edge - side * (100 + k * 6), h * 0.62);
        SetColor(cr, (k % 2 ? pal::Shade(cloth) : pal::Highlight(cloth)).WithAlpha(0.5f));
        cairo_set_line_width(cr, 16);
        cairo_stroke(cr);
    }
    // The clip has to go before the outline is stroked, or the outer half of the line would be cut
    // off.
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, kept);
    cairo_path_destroy(kept);
    Stroke(cr);
    // The tie is 68 x 36 and centred on the point where the curtain's two inner curves meet, so it
    // covers the corner between them.
    RoundRect(cr, edge - side * 130 - 34, h * 0.62 - 18, 68, 36, 16);
    FillStroke(cr, pal::Sun);
}

/// The scalloped pelmet across the top of the stage.
void Valance(cairo_t* cr, double w, Color cloth) {
    const int scallops = 12;
    // At the backdrop's width of 1920 a scallop is 160 wide, so its half circle has radius 80 and
    // reaches from y 90 down to y 170.
    const double sw = w / scallops, top = -10, depth = 120;
    cairo_new_path(cr);
    cairo_move_to(cr, -10, top);
    cairo_line_to(cr, w + 10, top);
    cairo_line_to(cr, w + 10, depth - 30);
    // Right to left, because an arc from 0 to pi runs from its right end through the bottom to its
    // left end. Scallop 11 goes from x 1920 to 1760, where scallop 10 begins; counting upwards
    // would draw lines back across the cloth.
    for (int i = scallops - 1; i >= 0; --i)
        cairo_arc(cr, (i + 0.5) * sw, depth - 30, sw / 2, 0, kPi);
    cairo_line_to(cr, -10, depth - 30);
    cairo_close_path(cr);
    PathShadow(cr, 10, 8, 0.3);
    SetColor(cr, cloth);
    cairo_fill_preserve(cr);
    // Darkens the lower part of the cloth, from y 60 to y 140. Gradient keeps the path, which the
    // stroke after it needs.
    Gradient(cr, pal::Shade(cloth), depth - 60, depth + 20, 0, 0.9);
    Stroke(cr);
    cairo_rectangle(cr, -10, depth - 70, w + 20, 16);
    FillStroke(cr, pal::Sun, 4);
    for (int i = 0; i < scallops; ++i) {
        // One gold bead for each scallop, centred at y 174 for the 1920 wide backdrop, 4 px below
        // the scallop's lowest point.
        Disc(cr, (i + 0.5) * sw, depth + 4 + sw / 2 - 30, 10);
        FillStroke(cr, pal::Sun, 4);
    }
}

// Painted from back to front: wall and stars, floor, light, curtains, valance, lamps. The order
// matters, as the curtains hide the sides of the wall and floor, and the valance covers the tops
// of the curtains.
eng::Image ChooseCharBackdrop() {
    Canvas c(kBackdropWidth, kBackdropHeight);
    cairo_t* cr = c.cr();
    // The height where the striped wall ends and the boards begin; both calls take it, so they
    // meet without a gap.
    const double floor = 840;
    StripedWall(cr, 0, 0, kBackdropWidth, floor, Mix(pal::Violet, pal::White, 0.72f), 70);
    Scatter rnd(11);
    for (int i = 0; i < 26; ++i) {
        // The numbers are drawn from one sequence in the order written, x, y, r and then the tilt,
        // so one more draw anywhere in the loop shifts the stars that follow.
        const double x = rnd.Next(120, 1800), y = rnd.Next(150, 760), r = rnd.Next(10, 22);
        Star(cr, x, y, r, rnd.Next(-0.4, 0.4));
        SetColor(cr, pal::White.WithAlpha(0.65f));
        cairo_fill(cr);
    }
    WoodFloor(cr, floor, kBackdropWidth, kBackdropHeight, Mix(pal::Brown, pal::Cream, 0.4f));
    // Two spotlights onto the places of the two cards.
    LightBeam(cr, 760, 120, 560, 560, 60, 1000, 0.45);
    // The light falls at x 560 and x 1360. MockChooseChar puts its 400 px wide cards at x 360 and
    // 1160, which gives the same two centres, so beams and cards must move together.
    LightBeam(cr, 1160, 120, 1360, 560, 60, 1000, 0.45);
    for (double x : {560.0, 1360.0}) {
        cairo_save(cr);
        cairo_translate(cr, x, 900);
        // A unit circle under this scale becomes a pool of light 600 wide and 96 high. The path
        // keeps its shape after the restore, so the fill can follow it.
        cairo_scale(cr, 300, 48);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        SetColor(cr, pal::White.WithAlpha(0.22f));
        cairo_fill(cr);
    }
    const Color cloth = Mix(pal::Rose, pal::Red, 0.35f);
    Curtain(cr, -1, kBackdropWidth, kBackdropHeight, cloth);
    Curtain(cr, 1, kBackdropWidth, kBackdropHeight, cloth);
    // After both curtains, so that it covers their upper ends, and before the lamps, which hang in
    // front of it.
    Valance(cr, kBackdropWidth, cloth);
    // The spotlights themselves, hanging from the pelmet.
    for (auto [x, a] : {std::pair{760.0, 0.35}, std::pair{1160.0, -0.35}}) {
        cairo_save(cr);
        cairo_translate(cr, x, 92);
        // A positive angle turns clockwise on the canvas, which swings the lower end of the left
        // lamp to the left, towards x 560; the right lamp mirrors it.
        cairo_rotate(cr, a);
        RoundRect(cr, -34, -22, 68, 56, 16);
        FillStroke(cr, Mix(pal::Grey, pal::Outline, 0.35f));
        RoundRect(cr, -40, 26, 80, 18, 8);
        FillStroke(cr, pal::Sun);
        cairo_restore(cr);
    }
    return c.ToImage();
}

// Built in layers: the skirt, then the boards over its top edge, then the trim over the front edge
// of the boards. Each layer hides where the one before it ends.
eng::Image Stage() {
    Canvas c(1600, 300);
    cairo_t* cr = c.cr();
    const Color wood = Mix(pal::Brown, pal::Cream, 0.5f);
    const Color skirt = Mix(pal::Violet, pal::Pink, 0.45f);
    // The front: a draped skirt with scallops along its foot.
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 110);
    cairo_line_to(cr, 1560, 110);
    cairo_line_to(cr, 1560, 250);
    const int scallops = 16;
    // The skirt runs from x 40 to 1560, so a scallop is 95 wide. With radius 47.5 round y 250 the
    // foot reaches y 297.5, just inside the 300 px canvas.
    const double sw = 1520.0 / scallops;
    for (int i = scallops - 1; i >= 0; --i)
        cairo_arc(cr, 40 + (i + 0.5) * sw, 250, sw / 2, 0, kPi);
    cairo_close_path(cr);
    PathShadow(cr, 10, 8, 0.3);
    SetColor(cr, skirt);
    cairo_fill_preserve(cr);
    // Kept for the outline, since the fold lines below replace the current path.
    cairo_path_t* kept = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Each scallop gets a wide dark band down its middle and a narrow light one 26.6 px to the
    // left. The bands run to y 300 and the clip cuts them to the curve of the foot.
    for (int i = 0; i < scallops; ++i) {
        const double x = 40 + (i + 0.5) * sw;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 120);
        cairo_line_to(cr, x, 300);
        SetColor(cr, pal::Shade(skirt).WithAlpha(0.55f));
        cairo_set_line_width(cr, 18);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, x - sw * 0.28, 120);
        cairo_line_to(cr, x - sw * 0.28, 300);
        SetColor(cr, pal::Highlight(skirt).WithAlpha(0.45f));
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, kept);
    cairo_path_destroy(kept);
    Stroke(cr);
    // The boards on top.
    RoundRect(cr, 14, 26, 1572, 104, 40);
    PathShadow(cr, 8, 6, 0.25);
    SetColor(cr, wood);
    cairo_fill_preserve(cr);
    // Same pattern as for the skirt: copy the outline, draw the seams and the sheen under the
    // clip, lift the clip, then stroke the copy so that the line has its full width.
    cairo_path_t* keptTop = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (double y : {52.0, 78.0, 104.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 1600, y);
        Stroke(cr, 3, pal::Shade(wood).WithAlpha(0.6f));
    }
    cairo_rectangle(cr, 0, 30, 1600, 12);
    SetColor(cr, pal::White.WithAlpha(0.3f));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, keptTop);
    cairo_path_destroy(keptTop);
    Stroke(cr);
    // A gold trim with little lights along the front edge.
    RoundRect(cr, 30, 114, 1540, 26, 12);
    FillStroke(cr, pal::Sun, 5);
    for (int i = 0; i < 25; ++i) {
        // The 25 lights run from x 70 to 70 + 24 * 60.8 = 1529.2, about 40 px in from either end
        // of the trim, and y 127 is the middle of its height.
        const double x = 70 + i * 60.8;
        Disc(cr, x, 127, 7);
        SetColor(cr, i % 2 ? pal::White : Mix(pal::Sun, pal::White, 0.6f));
        cairo_fill_preserve(cr);
        Stroke(cr, 3);
    }
    return c.ToImage();
}

/// A portrait card of one look: a card in the look's colours with the child drawn from its rig.
eng::Image Card(const child_rigs::RigContent& rig, const PictureSet& pictures, const child_rigs::Look& look,
                const char* pose) {
    // All that is painted between the save and the matching restore is clipped to the rounded
    // card, so the floor, the hearts or stars and the child can be drawn without minding the
    // corners.
    Canvas c(400, 520);
    cairo_t* cr = c.cr();
    const double x = 14, y = 10, w = 372, h = 490, r = 44;
    const Color back = Mix(look.topColor, pal::White, 0.62f);
    RoundRect(cr, x, y, w, h, r);
    PathShadow(cr, 8, 6, 0.3);
    SetColor(cr, back);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // A white glow behind the child, strongest within 20 px of its centre and gone at 260 px.
    cairo_pattern_t* g = cairo_pattern_create_radial(200, 210, 20, 200, 210, 260);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Little hearts for the girl, stars for the boy, in a loose ring round the child.
    Scatter rnd(look.girl ? 3 : 5);
    for (int i = 0; i < 12; ++i) {
        // The twelve marks sit 30 degrees apart with a jitter of up to 0.2 radians, about 11
        // degrees, so neighbours never swap places. The factors 0.95 and 1.2 below stretch the
        // ring upright to suit the card.
        const double a = i * 2 * kPi / 12 + rnd.Next(-0.2, 0.2), d = rnd.Next(150, 190);
        const double px = 200 + std::cos(a) * d * 0.95, py = 250 + std::sin(a) * d * 1.2, s = rnd.Next(9, 15);
        // Both calls only lay a path, which the fill below paints. The star draws one more number
        // for its tilt, so the two kinds of card use up the sequence at different rates.
        look.girl ? Heart(cr, px, py, s) : Star(cr, px, py, s * 1.3, rnd.Next(-0.4, 0.4));
        SetColor(cr, pal::White.WithAlpha(0.8f));
        cairo_fill(cr);
    }
    // The floor: a lighter band with the child's shadow.
    cairo_rectangle(cr, 0, 400, 400, 120);
    SetColor(cr, Mix(back, pal::White, 0.45f));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 400);
    cairo_line_to(cr, 400, 400);
    Stroke(cr, 4, pal::Shade(back).WithAlpha(0.6f));
    // Centred on (200, 456), the same point the child's transform uses, so that the shadow stays
    // under the child. Move both together.
    FloorShadow(cr, 200, 456, 120, 20, 0.35);
    SkeletonPreview child(rig.rig);
    // The skin and the pose are set before Draw, so that the picture shows this look in this pose.
    child.SetSkin(look.skin);
    child.Apply(pose, 1.5);
    const double s = 0.32;
    // The negative y scale turns the rig, whose y grows upwards, over to the canvas. A point 1000
    // units above the rig's origin lands at 456 - 320 = y 136.
    child.Draw(cr, pictures, spine::Transform{s, 0, 0, -s, 200, 456});
    // Lifts the clip, so the two edge lines below are not trimmed.
    cairo_restore(cr);
    // The card's edge: a white inner line and the outline.
    RoundRect(cr, x + 10, y + 10, w - 20, h - 20, r - 10);
    Stroke(cr, 5, pal::White.WithAlpha(0.85f));
    RoundRect(cr, x, y, w, h, r);
    Stroke(cr);
    return c.ToImage();
}

// ---------------------------------------------------------------------------------------------------------
// Choose model
// ---------------------------------------------------------------------------------------------------------

/// A hanger with a little garment on a rail.
void HangingGarment(cairo_t* cr, double x, double rail, Color cloth, int kind) {
    cairo_new_path(cr);
    // The hook goes from the left over the top of the rail and ends 36 degrees past the right
    // side, which leaves it open below.
    cairo_arc(cr, x, rail - 4, 12, kPi, 2.2 * kPi);
    Stroke(cr, 5);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 60, rail + 34);
    cairo_line_to(cr, x, rail + 8);
    cairo_line_to(cr, x + 60, rail + 34);
    Stroke(cr, 6);
    cairo_new_path(cr);
    // The branches only lay the outline, measured from the rail; closing, filling, shading and
    // stroking are shared below. A kind other than 0 or 1 gives trousers. The hanger is already
    // drawn, so the garment covers its lower part.
    if (kind == 0) { // a dress
        cairo_move_to(cr, x - 34, rail + 30);
        cairo_line_to(cr, x + 34, rail + 30);
        cairo_line_to(cr, x + 28, rail + 110);
        cairo_line_to(cr, x + 74, rail + 230);
        cairo_line_to(cr, x - 74, rail + 230);
        cairo_line_to(cr, x - 28, rail + 110);
    } else if (kind == 1) { // a shirt
        cairo_move_to(cr, x - 40, rail + 30);
        cairo_line_to(cr, x + 40, rail + 30);
        cairo_line_to(cr, x + 78, rail + 90);
        cairo_line_to(cr, x + 52, rail + 106);
        cairo_line_to(cr, x + 44, rail + 96);
        cairo_line_to(cr, x + 44, rail + 190);
        cairo_line_to(cr, x - 44, rail + 190);
        cairo_line_to(cr, x - 44, rail + 96);
        cairo_line_to(cr, x - 52, rail + 106);
        cairo_line_to(cr, x - 78, rail + 90);
    } else { // trousers hung by the waist
        cairo_move_to(cr, x - 38, rail + 36);
        cairo_line_to(cr, x + 38, rail + 36);
        cairo_line_to(cr, x + 46, rail + 230);
        cairo_line_to(cr, x + 10, rail + 230);
        cairo_line_to(cr, x, rail + 96);
        cairo_line_to(cr, x - 10, rail + 230);
        cairo_line_to(cr, x - 46, rail + 230);
    }
    cairo_close_path(cr);
    SetColor(cr, cloth);
    cairo_fill_preserve(cr);
    Gradient(cr, pal::Shade(cloth), rail + 100, rail + 240, 0, 0.8);
    Stroke(cr);
}

eng::Image ChooseModelBackdrop() {
    Canvas c(kBackdropWidth, kBackdropHeight);
    cairo_t* cr = c.cr();
    const double floor = 900;
    StripedWall(cr, 0, 0, kBackdropWidth, floor, Mix(pal::Teal, pal::White, 0.72f), 60);
    WoodFloor(cr, floor, kBackdropWidth, kBackdropHeight, Mix(pal::Brown, pal::Cream, 0.45f));
    // The mirror behind the model (the model stands at x 640 with its feet near y 985).
    const double mx = 640, my = 520;
    cairo_save(cr);
    cairo_translate(cr, mx, my);
    cairo_scale(cr, 205, 300);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // Undone before stroking: the pen is shaped by the matrix in force at the stroke, so under the
    // scale of 205 x 300 the outline would become huge and uneven.
    cairo_restore(cr);
    PathShadow(cr, 10, 8, 0.25);
    FillStroke(cr, Mix(pal::Sun, pal::Orange, 0.3f));
    cairo_save(cr);
    cairo_translate(cr, mx, my);
    cairo_scale(cr, 172, 264);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    // Runs corner to corner across the glass in canvas coordinates, as the scale is already
    // undone, and ends slightly darker at the lower right.
    cairo_pattern_t* g = cairo_pattern_create_linear(mx - 172, my - 264, mx + 172, my + 264);
    const Color glass = Mix(pal::Sky, pal::White, 0.55f);
    cairo_pattern_add_color_stop_rgb(g, 0, glass.r, glass.g, glass.b);
    cairo_pattern_add_color_stop_rgb(g, 1, glass.r * 0.9, glass.g * 0.92, glass.b * 0.96);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Stroke(cr);
    for (auto [x0, w] : {std::pair{-120.0, 40.0}, std::pair{-60.0, 18.0}}) {
        cairo_save(cr);
        cairo_translate(cr, mx, my);
        cairo_rotate(cr, 0.5);
        // The glints are not clipped to the glass; their sizes keep them inside it. The tightest
        // corner, (-120, -220), turns to about (0, -251) from the centre, where the glass reaches
        // 264. Check the corners again if the angle or sizes change.
        cairo_rectangle(cr, x0, -220, w, 300);
        cairo_restore(cr);
        SetColor(cr, pal::White.WithAlpha(0.45f));
        cairo_fill(cr);
    }
    Star(cr, mx, my - 300, 30);
    FillStroke(cr, pal::Sun, 5);
    // A clothes rail on the left.
    const double rail = 210;
    for (double x : {40.0, 410.0}) {
        // A post runs from y 200 to y 910, 10 px past the floor line, and the foot drawn next
        // covers its lower end.
        RoundRect(cr, x - 8, rail - 10, 16, floor - rail + 20, 8);
        FillStroke(cr, Mix(pal::Grey, pal::White, 0.3f));
        RoundRect(cr, x - 34, floor - 6, 68, 16, 8);
        FillStroke(cr, Mix(pal::Grey, pal::Outline, 0.2f));
    }
    RoundRect(cr, 20, rail - 12, 410, 18, 9);
    FillStroke(cr, Mix(pal::Grey, pal::White, 0.3f));
    // The garments come after the rail, so their hooks pass in front of it.
    HangingGarment(cr, 100, rail, pal::Pink, 0);
    HangingGarment(cr, 222, rail, pal::Sun, 1);
    HangingGarment(cr, 340, rail, Mix(pal::Blue, pal::Sky, 0.3f), 2);
    // Frames on the wall to the right of the mirror, under where the book stands, and a potted plant.
    for (auto [x, y, col] : {std::tuple{1010.0, 260.0, pal::Coral}, std::tuple{1130.0, 400.0, pal::Lime}}) {
        RoundRect(cr, x - 60, y - 70, 120, 140, 14);
        PathShadow(cr, 6, 4, 0.2);
        FillStroke(cr, pal::Paper);
        SewingButton(cr, x, y, 34, col);
    }
    const double px = 1010, pot = 900;
    for (int i = 0; i < 5; ++i) {
        // Five leaves fan out 0.42 radians apart, from -0.84 to 0.84 either side of upright.
        // Adding a quarter turn below gives just that tilt, because the leaf is drawn pointing up.
        const double a = -kPi / 2 + (i - 2) * 0.42;
        cairo_save(cr);
        // The leaves grow from y 790, below the pot's top edge at y 770. The pot is painted later
        // and hides their bases.
        cairo_translate(cr, px, pot - 110);
        cairo_rotate(cr, a + kPi / 2);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -46, -60, -30, -150, 0, -190);
        cairo_curve_to(cr, 30, -150, 46, -60, 0, 0);
        cairo_restore(cr);
        SetColor(cr, i % 2 ? pal::Green : pal::Lime);
        cairo_fill_preserve(cr);
        Stroke(cr);
    }
    FloorShadow(cr, px, pot + 6, 110, 18, 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, px - 80, pot - 130);
    cairo_line_to(cr, px + 80, pot - 130);
    cairo_line_to(cr, px + 60, pot);
    cairo_line_to(cr, px - 60, pot);
    cairo_close_path(cr);
    FillStroke(cr, pal::Coral);
    RoundRect(cr, px - 92, pot - 146, 184, 34, 12);
    FillStroke(cr, Mix(pal::Coral, pal::White, 0.3f));
    Bunting(cr, -20, 30, 1320, 30, 40, 11, 3);
    // A round rug where the model stands.
    for (auto [rr, col] : {std::pair{1.0, pal::Violet}, std::pair{0.78, pal::Cream}, std::pair{0.56, pal::Pink}}) {
        cairo_save(cr);
        cairo_translate(cr, 640, 990);
        // The discs go from large to small, each leaving a ring of the one before it: 330 px half
        // width, then about 257, then 185. The centre (640, 990) is where MockChooseModel puts the
        // middle of CharShadow and the child's origin.
        cairo_scale(cr, 330 * rr, 56 * rr);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        SetColor(cr, col);
        cairo_fill_preserve(cr);
        // Comparing with 1.0 is exact here, since the value comes straight from the list. Only the
        // outermost disc gets the full outline.
        Stroke(cr, rr == 1.0 ? kLine : 4, rr == 1.0 ? pal::Outline : pal::Shade(col));
    }
    return c.ToImage();
}

/// The item-list book: a ring-bound sketchbook with a light dotted page and a bookmark.
eng::Image Book() {
    Canvas c(640, 1040);
    cairo_t* cr = c.cr();
    const Color cover = Mix(pal::Teal, pal::Sky, 0.35f);
    // The bookmark hangs out at the bottom.
    cairo_new_path(cr);
    cairo_move_to(cr, 500, 980);
    cairo_line_to(cr, 548, 980);
    cairo_line_to(cr, 548, 1032);
    cairo_line_to(cr, 524, 1014);
    cairo_line_to(cr, 500, 1032);
    cairo_close_path(cr);
    FillStroke(cr, pal::Coral);
    RoundRect(cr, 20, 12, 610, 990, 40);
    PathShadow(cr, 10, 6, 0.3);
    SetColor(cr, cover);
    cairo_fill_preserve(cr);
    Gradient(cr, pal::Shade(cover), 700, 1002, 0, 0.6);
    Stroke(cr);
    RoundRect(cr, 48, 34, 560, 944, 26);
    PathShadow(cr, 5, 4, 0.25);
    SetColor(cr, pal::Paper);
    cairo_fill_preserve(cr);
    // Each dot below starts a new path, so the page's own is copied for its outline.
    cairo_path_t* kept = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (double y = 70; y < 980; y += 36)
        for (double x = 84; x < 600; x += 36) {
            // With a 36 px step the dots make 15 columns, x 84 to 588, and 26 rows, y 70 to 970,
            // all on the page.
            Disc(cr, x, y, 2.6);
            SetColor(cr, Mix(pal::Sky, pal::White, 0.4f).WithAlpha(0.6f));
            cairo_fill(cr);
        }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, kept);
    cairo_path_destroy(kept);
    Stroke(cr);
    // Binding rings down the left edge.
    for (int i = 0; i < 11; ++i) {
        // Eleven rings from y 90 to y 930, so the first and last stay within the height of the
        // page.
        const double y = 90 + i * 84;
        Disc(cr, 62, y, 9);
        SetColor(cr, pal::Outline);
        cairo_fill(cr);
        cairo_new_path(cr);
        // Sweeps from 0.55 pi to 1.95 pi, from the bottom round the left and over the top. It ends
        // near x 64, on top of the hole at x 62, so the ring seems to go through the page.
        cairo_arc(cr, 42, y, 22, kPi * 0.55, kPi * 1.45 + kPi * 0.5);
        SetColor(cr, pal::Outline);
        cairo_set_line_width(cr, 14);
        // The same path is stroked twice: 14 wide in the outline colour, then 7 wide in grey,
        // which leaves a border of 3.5 px on either side.
        cairo_stroke_preserve(cr);
        SetColor(cr, Mix(pal::Grey, pal::White, 0.5f));
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    }
    return c.ToImage();
}

eng::Image CharShadow() {
    Canvas c(400, 100);
    // The half sizes 190 and 44 leave 10 px at the sides and 6 px above and below within the 400 x
    // 100 picture.
    FloorShadow(c.cr(), 200, 50, 190, 44, 0.45);
    return c.ToImage();
}

/// A garment kind's tab icon, in colour when its tab is chosen and faded when not.
eng::Image GarmentIcon(const std::string& kind, bool active) {
    Canvas c(120, 120);
    cairo_t* cr = c.cr();
    // Moves the origin near the middle of the icon, so the shapes below use coordinates either
    // side of 0. The heights given to Gradient count from here too.
    cairo_translate(cr, 60, 58);
    const bool girl = kind.rfind("Girl_", 0) == 0;
    // Paints the current path and uses it up, so details come after it with paths of their own.
    // The inactive icon has the same shapes; cream is mixed into the colours and the shadow is
    // weaker.
    auto fill = [&](Color col) {
        const Color f = active ? col : Mix(col, pal::Cream, 0.62f);
        PathShadow(cr, 4, 3, active ? 0.3 : 0.15);
        SetColor(cr, f);
        cairo_fill_preserve(cr);
        Gradient(cr, pal::Shade(f), 10, 48, 0, 0.8);
        Stroke(cr, 5, active ? pal::Outline : Mix(pal::Outline, pal::Cream, 0.45f));
    };
    // Strokes an open or closed detail with the same fading; like fill, it leaves no path behind.
    auto line = [&](Color col, double w) { Stroke(cr, w, active ? col : Mix(col, pal::Cream, 0.5f)); };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Kinds are matched by their full name, and a name that matches none of the tests ends up as
    // the skirt, so a new kind needs a branch of its own.
    if (kind == "Boy_Shirt" || kind == "Girl_Shirt") {
        cairo_new_path(cr);
        cairo_move_to(cr, -16, -40);
        cairo_curve_to(cr, -8, -32, 8, -32, 16, -40);
        cairo_line_to(cr, 34, -34);
        cairo_line_to(cr, 50, -6);
        cairo_line_to(cr, 34, 2);
        cairo_line_to(cr, 30, -6);
        cairo_line_to(cr, 30, 44);
        cairo_line_to(cr, -30, 44);
        cairo_line_to(cr, -30, -6);
        cairo_line_to(cr, -34, 2);
        cairo_line_to(cr, -50, -6);
        cairo_line_to(cr, -34, -34);
        cairo_close_path(cr);
        fill(girl ? pal::Pink : pal::Sky);
        if (girl) {
            Heart(cr, 0, 6, 11);
            SetColor(cr, active ? pal::White : pal::Paper);
            cairo_fill(cr);
        } else {
            Star(cr, 0, 8, 14);
            SetColor(cr, active ? pal::White : pal::Paper);
            cairo_fill(cr);
        }
    } else if (kind == "Boy_Trouser" || kind == "Girl_Trouser") {
        cairo_new_path(cr);
        cairo_move_to(cr, -30, -44);
        cairo_line_to(cr, 30, -44);
        cairo_line_to(cr, 36, 46);
        cairo_line_to(cr, 8, 46);
        cairo_line_to(cr, 0, -6);
        cairo_line_to(cr, -8, 46);
        cairo_line_to(cr, -36, 46);
        cairo_close_path(cr);
        fill(girl ? pal::Violet : Mix(pal::Blue, pal::Sky, 0.3f));
        cairo_new_path(cr);
        // At y -32 the sides of the trousers are 30.8 px from the middle, so a line to 31 on both
        // sides makes the waistband meet the outline.
        cairo_move_to(cr, -31, -32);
        cairo_line_to(cr, 31, -32);
        line(pal::Outline, 4);
    } else if (kind == "Boy_Suit") {
        cairo_new_path(cr);
        cairo_move_to(cr, -18, -42);
        cairo_line_to(cr, 18, -42);
        cairo_line_to(cr, 40, -32);
        cairo_line_to(cr, 48, 30);
        cairo_line_to(cr, 32, 32);
        cairo_line_to(cr, 30, 46);
        cairo_line_to(cr, -30, 46);
        cairo_line_to(cr, -32, 32);
        cairo_line_to(cr, -48, 30);
        cairo_line_to(cr, -40, -32);
        cairo_close_path(cr);
        fill(Mix(pal::Blue, pal::Outline, 0.25f));
        cairo_new_path(cr);
        // The layers of the suit build on one another: jacket, then the pale shirt front as a V
        // down to y 10, then the tie inside it, and last the button below its point.
        cairo_move_to(cr, -18, -42);
        cairo_line_to(cr, 0, 10);
        cairo_line_to(cr, 18, -42);
        cairo_close_path(cr);
        SetColor(cr, active ? pal::White : pal::Paper);
        cairo_fill_preserve(cr);
        line(pal::Outline, 4);
        cairo_new_path(cr);
        cairo_move_to(cr, -5, -38);
        cairo_line_to(cr, 5, -38);
        cairo_line_to(cr, 7, -8);
        cairo_line_to(cr, 0, 2);
        cairo_line_to(cr, -7, -8);
        cairo_close_path(cr);
        SetColor(cr, active ? pal::Red : Mix(pal::Red, pal::Cream, 0.6f));
        cairo_fill_preserve(cr);
        line(pal::Outline, 3);
        Disc(cr, 0, 26, 4);
        SetColor(cr, active ? pal::Sun : pal::Cream);
        cairo_fill(cr);
    } else if (kind == "Girl_Dress") {
        cairo_new_path(cr);
        cairo_move_to(cr, -14, -44);
        cairo_curve_to(cr, -6, -36, 6, -36, 14, -44);
        cairo_line_to(cr, 24, -40);
        cairo_line_to(cr, 20, -8);
        cairo_line_to(cr, 48, 44);
        cairo_curve_to(cr, 16, 52, -16, 52, -48, 44);
        cairo_line_to(cr, -20, -8);
        cairo_line_to(cr, -24, -40);
        cairo_close_path(cr);
        fill(pal::Rose);
        cairo_new_path(cr);
        // The belt ends at 21 on both sides because the dress is about 21 px wide from the middle
        // at y -6, just below the waist.
        cairo_move_to(cr, -21, -6);
        cairo_line_to(cr, 21, -6);
        line(pal::Sun, 7);
    } else { // Girl_Skirt
        cairo_new_path(cr);
        cairo_move_to(cr, -28, -32);
        cairo_line_to(cr, 28, -32);
        cairo_line_to(cr, 50, 40);
        cairo_curve_to(cr, 20, 48, -20, 48, -50, 40);
        cairo_close_path(cr);
        fill(pal::Coral);
        for (double x : {-24.0, 0.0, 24.0}) {
            cairo_new_path(cr);
            // The pleats spread towards the hem: the outer ones go from 12 px beside the middle at
            // the top to 24 px at y 40.
            cairo_move_to(cr, x * 0.5, -22);
            cairo_line_to(cr, x, 40);
            line(pal::Shade(pal::Coral), 3);
        }
        // Painted last, from y -42 to y -28, so that it hides the upper edge of the skirt at y
        // -32.
        RoundRect(cr, -32, -42, 64, 14, 6);
        fill(pal::Sun);
    }
    return c.ToImage();
}

} // namespace

// Makes one rig for the girl and one for the boy and draws the cards and the standing child from
// it. Generate runs this alongside the home and choose-model pictures, so take care with shared
// state that either side changes.
std::vector<ScenePicture> ChooseCharPictures() {
    std::vector<ScenePicture> out;
    out.push_back({"Scenes/ChooseChar/Backdrop", ChooseCharBackdrop()});
    out.push_back({"Scenes/ChooseChar/Stage", Stage()});
    for (bool girl : {true, false}) {
        const child_rigs::RigContent rig = child_rigs::MakeRig(girl);
        // Filled once per rig and used for its cards and its standing child alike; the names tie
        // the images to the rig.
        PictureSet pictures;
        for (const child_rigs::Picture& p : rig.pictures)
            pictures.Add(p.name, p.image);
        // Each look in one of the rig's photo poses, held at its end: a wave, a peace sign, ta-da, hands
        // to the cheeks.
        const char* poses[2][3] = {{"chup_anh/1", "chup_anh/2", "chup_anh/5"},
                                   {"chup_anh/1", "chup_anh/3", "chup_anh/2"}};
        // The index of a look numbers its card and also picks its pose. A row of poses holds three
        // names, so a rig can have three looks at most unless the table grows with it.
        const auto& looks = child_rigs::Looks(girl);
        for (size_t i = 0; i < looks.size(); ++i)
            out.push_back({std::string("Scenes/ChooseChar/Card_") + (girl ? "Girl_" : "Boy_") + std::to_string(i),
                           Card(rig, pictures, looks[i], poses[girl ? 0 : 1][i])});
        // For the mock of the choose-model scene: the first look standing at the size that scene shows it.
        SkeletonPreview child(rig.rig);
        // Needs at least one look. Unlike the cards, no pose is applied here.
        child.SetSkin(looks[0].skin);
        Canvas canvas(420, 700);
        const double s = 0.6;
        // The origin is at (210, 690) near the foot of the canvas. MockChooseModel paints the
        // girl's picture at (430, 300), which puts it at (640, 990), the centre of the rug.
        child.Draw(canvas.cr(), pictures, spine::Transform{s, 0, 0, -s, 210, 690});
        // The last value marks the picture as preview only: Generate writes no file for it, but
        // the mock can still find it by its path.
        out.push_back({std::string("Preview/Child_") + (girl ? "Girl" : "Boy"), canvas.ToImage(), true});
    }
    const IconSpec& swap = SceneButton("Swap");
    out.push_back({"Scenes/ChooseChar/Swap", RoundButton(200, swap.face, swap.symbol)});
    return out;
}

// The paths given here are also keys: the mock scene looks its pictures up by them and throws if
// one is absent, and Generate picks out the tab icons by "/Tab_". Rename in both places.
std::vector<ScenePicture> ChooseModelPictures() {
    std::vector<ScenePicture> out;
    out.push_back({"Scenes/ChooseModel/Backdrop", ChooseModelBackdrop()});
    out.push_back({"Scenes/ChooseModel/Book", Book()});
    const IconSpec& wardrobe = SceneButton("Wardrobe");
    out.push_back({"Scenes/ChooseModel/WardrobeButton", RoundButton(200, wardrobe.face, wardrobe.symbol)});
    out.push_back({"Scenes/ChooseModel/CharShadow", CharShadow()});
    // Each kind gives its active icon and then its inactive one. Generate relies on this when it
    // lays out the sheet, with i / 2 as the column and i % 2 as the row: icons 0 and 1 are the two
    // states of Boy_Shirt. Seven kinds fill its seven columns.
    for (const char* kind :
         {"Boy_Shirt", "Boy_Trouser", "Boy_Suit", "Girl_Dress", "Girl_Shirt", "Girl_Skirt", "Girl_Trouser"})
        for (bool active : {true, false})
            out.push_back({std::string("Scenes/ChooseModel/Tab_") + kind + (active ? "_Active" : "_Inactive"),
                           GarmentIcon(kind, active)});
    return out;
}

} // namespace content::ui
