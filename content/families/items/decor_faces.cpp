// Face decorations: round, glossy faces in a 200 x 200 box, each with its own feeling.
#include <vector>

#include "content/families/items/decor_art.h"
#include "content/families/items/item_art.h"

namespace content::items {
namespace {

namespace p = palette;
using eng::Color;

// Builds a face by painting layers in a fixed order: skin disc, blush, eyes or sunglasses, mouth,
// then extras, except that the angel's halo goes down first so the disc can overlap it. A table of
// Face rows picks the parts, and a row's position is the index that DrawFace takes. Eyes and mouth
// are placed relative to the shared centre (100, 106), which lies below the middle of the box and
// leaves 32 units above the disc for a halo or hat. The helpers pass shapes along through cairo's
// current path, so a leftover path would end up in the next fill.
constexpr double kX = 100, kY = 106, kR = 74;

enum class Eye { Dot, Happy, Wink, Heart, Star, Sunglasses, Round, Closed, Down, Big };
enum class Mouth { Smile, Open, Tongue, O, Small, Kiss, Side, Grin };

// The name is also a key: the drawing code compares it with "laugh", "sleepy", "angel", "party"
// and "shy", so renaming such a row silently drops its extra or its stronger blush.
struct Face {
    const char* name;
    Color skin;
    Eye left, right;
    Mouth mouth;
    bool blush = true;
};

// The pupil is 1.25 times as tall as it is wide, with a glint up and to the right. For r = 9 the
// radii are 9 and 11.25, and the glint of radius 3.6 sits at (+3.15, -4.05).
void DotEye(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    EllipsePath(cr, x, y, r, r * 1.25);
    Fill(cr, p::Outline);
    CirclePath(cr, x + r * 0.35, y - r * 0.45, r * 0.4);
    Fill(cr, p::White);
}

// Angles run clockwise on screen because y points down, so 1.15 to 1.85 pi passes over the top of
// the circle and 0.15 to 0.85 pi along its bottom. With the centre shifted by 6 and a radius of
// 12, the arch peaks at y - 6 and the closed lid bottoms out at y + 6.
void ArcEye(cairo_t* cr, double x, double y, bool up) {
    cairo_new_path(cr);
    if (up)
        cairo_arc(cr, x, y + 6, 12, M_PI * 1.15, M_PI * 1.85);
    else
        cairo_arc(cr, x, y - 6, 12, M_PI * 0.15, M_PI * 0.85);
    Stroke(cr, p::Outline, 6);
}

// `side` is -1 for the eye on the left of the picture and 1 for the one on the right.
void DrawEye(cairo_t* cr, Eye e, double x, double y, int side) {
    switch (e) {
    case Eye::Dot:
        DotEye(cr, x, y, 9);
        break;
    case Eye::Big:
        cairo_new_path(cr);
        CirclePath(cr, x, y, 19);
        Paint(cr, p::White, {.outline = 4, .shade = false, .highlight = false});
        DotEye(cr, x + 3, y + 2, 9);
        break;
    case Eye::Happy:
        ArcEye(cr, x, y, true);
        break;
    case Eye::Wink:
        cairo_new_path(cr);
        // For side 1 the points are (x - 12, y - 8), (x + 10, y), (x - 12, y + 8), a chevron with
        // its tip away from the nose; side -1 mirrors it.
        cairo_move_to(cr, x - 12 * side, y - 8);
        cairo_line_to(cr, x + 10 * side, y);
        cairo_line_to(cr, x - 12 * side, y + 8);
        Stroke(cr, p::Outline, 6);
        break;
    case Eye::Heart:
        cairo_new_path(cr);
        HeartPath(cr, x, y, 34);
        Paint(cr, p::Red, {.outline = 4, .shade = false, .highlight = true});
        break;
    case Eye::Star:
        cairo_new_path(cr);
        StarPath(cr, x, y, 19, 0.5);
        Paint(cr, p::Orange, {.outline = 4, .shade = false, .highlight = true});
        break;
    case Eye::Round:
        cairo_new_path(cr);
        CirclePath(cr, x, y, 12);
        Paint(cr, p::White, {.outline = 4, .shade = false, .highlight = false});
        CirclePath(cr, x, y + 1, 6);
        Fill(cr, p::Outline);
        Line(cr, x - 12, y - 24, x + 10, y - 28 + side * 2, p::Outline, 5);
        break;
    case Eye::Closed:
        ArcEye(cr, x, y, false);
        break;
    case Eye::Down:
        cairo_new_path(cr);
        EllipsePath(cr, x, y + 4, 8, 7);
        Fill(cr, p::Outline);
        break;
    // Nothing to draw per eye: one pair spans both, so DrawFaceDesign calls Sunglasses instead of
    // calling this function twice.
    case Eye::Sunglasses:
        break;
    }
}

// The lower lip is a cubic with both control points 1.3 h down. Such a curve reaches three
// quarters of that depth, so the mouth is about h deep: h = 26 gives 25.35.
void OpenMouth(cairo_t* cr, double y, double w, double h, bool tongue, bool teeth) {
    auto shape = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, kX - w, y);
        cairo_curve_to(cr, kX - w, y + h * 1.3, kX + w, y + h * 1.3, kX + w, y);
        cairo_close_path(cr);
    };
    shape();
    // Passing true keeps the path, which cairo_clip needs next. The clip then uses it up, so the
    // shape is built again for the outline.
    Fill(cr, {0.55f, 0.18f, 0.22f, 1}, true);
    cairo_save(cr);
    cairo_clip(cr);
    if (tongue) {
        // The ellipse reaches down to 1.55 h, well past the lip, and relies on the clip to trim
        // it.
        EllipsePath(cr, kX, y + h * 1.05, w * 0.55, h * 0.5);
        Fill(cr, p::Pink);
    }
    if (teeth) {
        cairo_rectangle(cr, kX - w, y, 2 * w, h * 0.28);
        Fill(cr, p::White);
    }
    cairo_restore(cr);
    shape();
    // Stroked after the restore, so the clip does not cut off the outer half of the line and the
    // line hides the trimmed edges.
    Stroke(cr, p::Outline, 5);
}

void DrawMouth(cairo_t* cr, Mouth m) {
    const double y = kY + 26;
    switch (m) {
    case Mouth::Smile:
        cairo_new_path(cr);
        cairo_arc(cr, kX, y - 16, 26, M_PI * 0.22, M_PI * 0.78);
        Stroke(cr, p::Outline, 6);
        break;
    case Mouth::Small:
        cairo_new_path(cr);
        cairo_arc(cr, kX, y - 6, 12, M_PI * 0.2, M_PI * 0.8);
        Stroke(cr, p::Outline, 5);
        break;
    case Mouth::Open:
        OpenMouth(cr, y - 4, 30, 26, true, false);
        break;
    case Mouth::Grin:
        OpenMouth(cr, y - 6, 36, 28, true, true);
        break;
    case Mouth::Tongue: {
        cairo_new_path(cr);
        cairo_arc(cr, kX, y - 16, 26, M_PI * 0.2, M_PI * 0.8);
        Stroke(cr, p::Outline, 6);
        cairo_new_path(cr);
        RoundRectPath(cr, kX - 2, y + 2, 22, 26, 11);
        Paint(cr, p::Pink, {.outline = 4, .shade = false, .highlight = false});
        // The tongue runs from kX - 2 to kX + 20, so its crease belongs at the middle, kX + 9.
        Line(cr, kX + 9, y + 6, kX + 9, y + 16, p::Rose, 3);
        break;
    }
    case Mouth::O:
        cairo_new_path(cr);
        EllipsePath(cr, kX, y + 4, 13, 16);
        Paint(cr, {0.55f, 0.18f, 0.22f, 1}, {.outline = 5, .shade = false, .highlight = false});
        break;
    case Mouth::Kiss:
        cairo_new_path(cr);
        cairo_move_to(cr, kX - 6, y - 8);
        cairo_curve_to(cr, kX + 10, y - 8, kX + 10, y + 2, kX - 2, y + 2);
        cairo_curve_to(cr, kX + 12, y + 2, kX + 12, y + 14, kX - 6, y + 14);
        Stroke(cr, p::Outline, 5);
        cairo_new_path(cr);
        // The heart at (144, 130) lands on the right cheek's blush at (146, 124), which works
        // because the mouth is painted later.
        HeartPath(cr, kX + 44, y - 2, 24);
        Paint(cr, p::Red, {.outline = 3, .shade = false, .highlight = true});
        break;
    case Mouth::Side:
        cairo_new_path(cr);
        cairo_move_to(cr, kX - 28, y - 4);
        cairo_curve_to(cr, kX - 10, y + 10, kX + 14, y + 8, kX + 28, y - 8);
        Stroke(cr, p::Outline, 6);
        cairo_new_path(cr);
        RoundRectPath(cr, kX + 4, y, 20, 24, 10);
        Paint(cr, p::Pink, {.outline = 4, .shade = false, .highlight = false});
        break;
    }
}

// Built on the first call and kept for the rest of the program. Reordering rows changes which
// picture an index gives. "grin" and "party" share eyes and mouth, and just the name, through
// Extras, tells them apart.
const std::vector<Face>& Faces() {
    static const std::vector<Face> faces = {
        {"smile", p::Sun, Eye::Dot, Eye::Dot, Mouth::Smile},
        {"grin", p::Sun, Eye::Happy, Eye::Happy, Mouth::Grin},
        {"wink", p::Sun, Eye::Dot, Eye::Wink, Mouth::Smile},
        {"love", p::Sun, Eye::Heart, Eye::Heart, Mouth::Open},
        {"starry", p::Sun, Eye::Star, Eye::Star, Mouth::Open},
        {"cool", p::Sun, Eye::Sunglasses, Eye::Sunglasses, Mouth::Side, false},
        {"tongue", p::Sun, Eye::Dot, Eye::Dot, Mouth::Tongue},
        {"laugh", p::Sun, Eye::Happy, Eye::Happy, Mouth::Open},
        {"wow", p::Sun, Eye::Round, Eye::Round, Mouth::O, false},
        {"sleepy", {0.72f, 0.84f, 1.0f, 1}, Eye::Closed, Eye::Closed, Mouth::Small},
        {"kiss", p::Sun, Eye::Dot, Eye::Wink, Mouth::Kiss},
        {"shy", {1.0f, 0.8f, 0.74f, 1}, Eye::Down, Eye::Down, Mouth::Small},
        {"silly", p::Lime, Eye::Big, Eye::Dot, Mouth::Side},
        {"angel", p::Sun, Eye::Closed, Eye::Closed, Mouth::Smile},
        {"party", p::Sun, Eye::Happy, Eye::Happy, Mouth::Grin},
    };
    return faces;
}

void Sunglasses(cairo_t* cr) {
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        RoundedPolygonPath(
            cr, {kX + side * 6, kY - 22, kX + side * 58, kY - 22, kX + side * 52, kY + 4, kX + side * 12, kY + 4}, 10);
        Paint(cr, {0.22f, 0.2f, 0.28f, 1}, {.outline = 4, .shade = false, .highlight = false});
        Line(cr, kX + side * 22, kY - 14, kX + side * 30, kY - 6, p::White.WithAlpha(0.8f), 4);
    }
    // The bridge runs from 92 to 108 and so overlaps the lenses' inner corners at 94 and 106.
    Line(cr, kX - 8, kY - 18, kX + 8, kY - 18, p::Outline, 6);
}

void Extras(cairo_t* cr, const std::string& name) {
    if (name == "laugh") {
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            const double x = kX + side * 50, y = kY + 2;
            cairo_move_to(cr, x, y - 10);
            cairo_curve_to(cr, x + 6, y, x + 9, y + 4, x + 9, y + 9);
            // The half circle starts where the right flank ends, at (x + 9, y + 9), and passes
            // underneath to the left flank, so the tear is one closed outline.
            cairo_arc(cr, x, y + 9, 9, 0, M_PI);
            cairo_curve_to(cr, x - 9, y + 4, x - 6, y, x, y - 10);
            cairo_close_path(cr);
            Paint(cr, p::Sky, {.outline = 3, .shade = false, .highlight = true});
        }
    }
    if (name == "sleepy") {
        auto Z = [&](double x, double y, double s) {
            cairo_new_path(cr);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + s, y);
            cairo_line_to(cr, x, y + s);
            cairo_line_to(cr, x + s, y + s);
            OutlinedStroke(cr, p::White, 4, 3);
        };
        Z(150, 30, 22);
        Z(176, 10, 14);
    }
    if (name == "angel") {
        cairo_new_path(cr);
        EllipsePath(cr, kX, 22, 46, 12);
        // Starts the inner ellipse as a separate subpath; even-odd filling then leaves it open and
        // turns the pair into a ring.
        cairo_new_sub_path(cr);
        EllipsePath(cr, kX, 22, 34, 6);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        Paint(cr, {1, 0.88f, 0.4f, 1}, {.outline = 4, .shade = false, .highlight = false});
        // The fill rule is lasting cairo state, so it is put back for the shapes that follow.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    }
    if (name == "party") {
        auto hat = [&] {
            cairo_new_path(cr);
            RoundedPolygonPath(cr, {118, 42, 150, 2, 162, 58}, 4);
        };
        hat();
        Fill(cr, p::Violet, true);
        cairo_save(cr);
        cairo_clip(cr);
        for (int k = 0; k < 4; ++k)
            Line(cr, 110, 60 - k * 14, 170, 30 - k * 14, p::Sun, 6);
        cairo_restore(cr);
        hat();
        Stroke(cr, p::Outline, 4);
        cairo_new_path(cr);
        CirclePath(cr, 150, 4, 8);
        Paint(cr, p::Pink, {.outline = 3, .shade = false, .highlight = false});
        const std::pair<double, double> bits[] = {{28, 24}, {44, 8}, {18, 54}, {180, 86}};
        for (size_t i = 0; i < 4; ++i) {
            cairo_new_path(cr);
            RoundRectPath(cr, bits[i].first, bits[i].second, 10, 6, 2);
            // Takes entries 0, 3, 6 and 9, so p::Cycle needs at least ten colours.
            Fill(cr, p::Cycle[i * 3]);
        }
    }
}

void DrawFaceDesign(cairo_t* cr, const Face& f) {
    // A std::string makes the comparisons below compare text; on the raw pointers == would compare
    // addresses.
    const std::string name = f.name;
    // The halo spans y 10 to 34 and the disc starts at 32, so drawing the halo first tucks its
    // lower edge behind the head.
    if (name == "angel") Extras(cr, name);
    cairo_new_path(cr);
    CirclePath(cr, kX, kY, kR);
    Paint(cr, f.skin);
    if (f.blush) {
        for (int side : {-1, 1}) {
            EllipsePath(cr, kX + side * 46, kY + 18, name == "shy" ? 17 : 12, name == "shy" ? 10 : 7);
            Fill(cr, p::Rose.WithAlpha(name == "shy" ? 0.6f : 0.45f));
        }
    }
    // Tests the left eye alone: a row wanting sunglasses must name them there, and its right eye
    // is then ignored.
    if (f.left == Eye::Sunglasses) {
        Sunglasses(cr);
    } else {
        DrawEye(cr, f.left, kX - 28, kY - 12, -1);
        DrawEye(cr, f.right, kX + 28, kY - 12, 1);
    }
    DrawMouth(cr, f.mouth);
    if (name != "angel") Extras(cr, name);
}

} // namespace

int FaceDesigns() {
    return int(Faces().size());
}
// A negative index turns into a huge size_t, so at() throws std::out_of_range for it just as for
// one past the end.
void DrawFace(cairo_t* cr, int index) {
    DrawFaceDesign(cr, Faces().at(size_t(index)));
}

} // namespace content::items
