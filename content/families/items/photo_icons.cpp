// Icons of the photo studio's poses and background effects, 192 x 192: a round badge with a picture. A pose
// icon shows a small child in the pose (chup_anh/1 ... /9 in order); an effect icon shows the effect's kind
// (Music, Bubble, Firework, Snow, Petal, Yellow, FireFly, Heart, Halloween, Christmas, NewYear).
#include <vector>

#include "content/families/items/item_art.h"
#include "content/families/items/photo_art.h"

namespace content::items {
namespace {

namespace p = palette;
using eng::Color;

// Draws the pose and effect icons in a fixed 192-unit square centred on C, picking each by its
// index in a table. DrawPoseIcon passes one row of joint positions to DrawKid, which builds the
// same child from it each time; DrawEffectIcon calls the function stored in its row. Both put a
// Badge behind the motif and wrap the whole in one WithShadow. Row order decides which item gets
// which icon, and the table sizes are the design counts that callers check against.
constexpr double S = kThumbnailSize, C = S / 2;
// Radius of the badge. 96 - 84 leaves a margin of 12 units on each side, and the shadow, shifted
// down by 3, has to fit in it.
constexpr double kBadge = 84;

// ---- poses ---------------------------------------------------------------------------------------------------

struct Pt {
    double x = 0, y = 0;
};
struct Limb {
    Pt mid; ///< elbow or knee
    Pt end; ///< hand or foot
};
// Joint positions are absolute in the 192-unit square, before lift and tilt are applied, and L and
// R mean the left and right of the picture. The table fills the fields by position, so inserting
// one in the middle shifts the values of every row.
struct Pose {
    Limb armL, armR, legL, legR;
    double lift = 0; ///< the body raised (a jump)
    double tilt = 0; ///< the body leaned (radians)
    bool skirt = false;
    bool peace = false; ///< V fingers at the right hand
    bool wave = false;  ///< motion lines at the right hand
    Color badge;
    Color shirt;
};

// Limbs start at these fixed points, so a pose supplies only the elbow or knee and the hand or
// foot. The hips lie above the body's lower edge (132, or 140 with a skirt), which hides the tops
// of the legs.
const Pt kShoulderL{80, 88}, kShoulderR{112, 88}, kHipL{89, 126}, kHipR{103, 126};

// Both segments form one path, so the outline runs round the whole limb and does not cut across
// the elbow or knee.
void LimbStroke(cairo_t* cr, Pt a, const Limb& l, Color c, double width) {
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, l.mid.x, l.mid.y);
    cairo_line_to(cr, l.end.x, l.end.y);
    OutlinedStroke(cr, c, width, 4);
}

// Paints back to front: legs, shoes, body, head, hair, face, then arms. Arms come last so that
// hands raised to the cheeks lie over the face.
void DrawKid(cairo_t* cr, const Pose& pose) {
    const Color skin = p::SkinLight, hair = p::HairBrown, trousers = {0.3f, 0.45f, 0.75f, 1};
    cairo_save(cr);
    // Lift and tilt act about the point between the hips, (96, 126); a lift of 8 puts it at y 118.
    // A negative tilt turns the child anticlockwise: -0.18 moves the airplane pose's right hand
    // from (164, 80) to about (155, 69).
    cairo_translate(cr, C, 126 - pose.lift);
    cairo_rotate(cr, pose.tilt);
    cairo_translate(cr, -C, -126);
    if (!pose.skirt) {
        for (auto [hip, leg] : {std::pair{kHipL, pose.legL}, {kHipR, pose.legR}})
            LimbStroke(cr, hip, leg, trousers, 12);
    } else {
        for (auto [hip, leg] : {std::pair{kHipL, pose.legL}, {kHipR, pose.legR}})
            LimbStroke(cr, hip, leg, skin, 10);
    }
    for (const Limb& leg : {pose.legL, pose.legR}) {
        cairo_new_path(cr);
        // The shoe points outwards according to where the foot ends, not which leg it belongs to.
        // In the curtsy the legs cross, so the left leg's foot at x 106 gets its shoe shifted to
        // the right.
        EllipsePath(cr, leg.end.x + (leg.end.x < C ? -3 : 3), leg.end.y + 2, 9, 6);
        Paint(cr, p::Red, {.outline = 3.5, .shade = false, .highlight = false});
    }
    cairo_new_path(cr);
    if (pose.skirt)
        RoundedPolygonPath(cr, {80, 82, 112, 82, 136, 140, 56, 140}, 8);
    else
        RoundedPolygonPath(cr, {78, 82, 114, 82, 110, 132, 82, 132}, 10);
    Paint(cr, pose.shirt, {.outline = 4.5, .shade = true, .highlight = false});
    // Head with hair.
    cairo_new_path(cr);
    CirclePath(cr, C, 58, 24);
    Paint(cr, skin, {.outline = 4.5, .shade = false, .highlight = false});
    cairo_new_path(cr);
    // With y down, this arc runs from the left side over the top to the right, and the curve back
    // is the fringe. Radius 25 against the head's 24 lets the hair cover the edge of the head.
    cairo_arc(cr, C, 58, 25, M_PI * 1.02, M_PI * 1.98);
    cairo_curve_to(cr, C + 14, 44, C - 6, 40, C - 25, 56);
    cairo_close_path(cr);
    Paint(cr, hair, {.outline = 4.5, .shade = false, .highlight = true});
    CuteFace(cr, C, 62, 18);
    for (auto [shoulder, arm] : {std::pair{kShoulderL, pose.armL}, {kShoulderR, pose.armR}}) {
        LimbStroke(cr, shoulder, arm, skin, 10);
        cairo_new_path(cr);
        CirclePath(cr, arm.end.x, arm.end.y, 7);
        Paint(cr, skin, {.outline = 3.5, .shade = false, .highlight = false});
    }
    if (pose.peace) {
        const Pt h = pose.armR.end;
        for (double dx : {-5.0, 4.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, h.x, h.y - 2);
            cairo_line_to(cr, h.x + dx, h.y - 16);
            OutlinedStroke(cr, skin, 4, 3);
        }
    }
    cairo_restore(cr);
    // Drawn after cairo_restore, so the arcs are centred on the hand's position without lift and
    // tilt. That matches the drawn hand because the waving pose has 0 for both.
    if (pose.wave) {
        const Pt h = pose.armR.end;
        for (int k = 0; k < 2; ++k) {
            cairo_new_path(cr);
            cairo_arc(cr, h.x, h.y, 16 + k * 9, -M_PI * 0.35, M_PI * 0.15);
            Stroke(cr, p::White, 4);
        }
    }
}

// The table is built on the first call, which C++ guarantees happens once even with several
// threads, and is only read afterwards. Parallel icon jobs can therefore share it.
const std::vector<Pose>& Poses() {
    static const std::vector<Pose> poses = {
        // 1 wave
        {{{70, 110}, {68, 130}},
         {{134, 72}, {132, 40}},
         {{87, 150}, {86, 172}},
         {{105, 150}, {106, 172}},
         0,
         0,
         false,
         false,
         true,
         Lighter(p::Sky, 0.3f),
         p::Red},
        // 2 peace sign by the cheek
        {{{60, 108}, {80, 124}},
         {{132, 102}, {114, 68}},
         {{87, 150}, {86, 172}},
         {{105, 150}, {106, 172}},
         0,
         0,
         false,
         true,
         false,
         Lighter(p::Pink, 0.3f),
         p::Violet},
        // 3 ta-da
        {{{58, 104}, {36, 114}},
         {{134, 104}, {156, 114}},
         {{82, 150}, {76, 172}},
         {{110, 150}, {116, 172}},
         0,
         0,
         false,
         false,
         false,
         Lighter(p::Sun, 0.3f),
         p::Teal},
        // 4 hooray, jumping
        {{{64, 66}, {54, 36}},
         {{128, 66}, {138, 36}},
         {{78, 144}, {86, 164}},
         {{114, 144}, {106, 164}},
         8,
         0,
         false,
         false,
         false,
         Lighter(p::Lime, 0.3f),
         p::Orange},
        // 5 hands to the cheeks
        {{{58, 106}, {76, 70}},
         {{134, 106}, {116, 70}},
         {{90, 150}, {94, 172}},
         {{102, 150}, {98, 172}},
         0,
         0,
         false,
         false,
         false,
         Lighter(p::Coral, 0.35f),
         p::Blue},
        // 6 airplane
        {{{56, 90}, {28, 94}},
         {{136, 86}, {164, 80}},
         {{86, 150}, {82, 172}},
         {{112, 146}, {128, 162}},
         0,
         -0.18,
         false,
         false,
         false,
         Lighter(p::Teal, 0.35f),
         p::Sun},
        // 7 flamingo
        {{{62, 74}, {48, 56}},
         {{130, 74}, {144, 56}},
         {{89, 150}, {89, 174}},
         {{122, 138}, {98, 148}},
         0,
         0,
         false,
         false,
         false,
         Lighter(p::Rose, 0.4f),
         p::Pink},
        // 8 curtsy
        {{{66, 108}, {56, 126}},
         {{126, 108}, {136, 126}},
         {{94, 152}, {106, 172}},
         {{100, 152}, {84, 172}},
         0,
         0,
         true,
         false,
         false,
         Lighter(p::Violet, 0.4f),
         p::Rose},
        // 9 disco point
        {{{60, 108}, {80, 124}},
         {{130, 66}, {152, 36}},
         {{87, 150}, {84, 172}},
         {{114, 146}, {120, 172}},
         0,
         0.05,
         false,
         false,
         false,
         Lighter(p::Orange, 0.35f),
         p::Green},
    };
    return poses;
}

// ---- effects ---------------------------------------------------------------------------------------------------

const Look kMark{.outline = 4.5, .shade = true, .highlight = true};

// The stems start inside the slanted beam and end inside the note heads. The heads are painted
// last to cover the lower stem ends.
void MusicIcon(cairo_t* cr) {
    cairo_new_path(cr);
    PolygonPath(cr, {78, 52, 134, 40, 134, 58, 78, 70});
    Fill(cr, p::Outline);
    Line(cr, 80, 60, 80, 128, p::Outline, 8);
    Line(cr, 132, 48, 132, 116, p::Outline, 8);
    cairo_new_path(cr);
    EllipsePath(cr, 66, 130, 18, 14);
    Paint(cr, p::White, kMark);
    cairo_new_path(cr);
    EllipsePath(cr, 118, 118, 18, 14);
    Paint(cr, p::Sun, kMark);
}

void BubbleIcon(cairo_t* cr) {
    for (auto [x, y, r] :
         {std::tuple{80.0, 112.0, 34.0}, {128.0, 74.0, 22.0}, {126.0, 134.0, 14.0}, {70.0, 58.0, 10.0}}) {
        cairo_new_path(cr);
        CirclePath(cr, x, y, r);
        // The path is kept after the fill so that the same circle can be stroked as the rim.
        Fill(cr, p::White.WithAlpha(0.35f), true);
        Stroke(cr, p::White, 5);
        cairo_new_path(cr);
        // A glint at the upper left: with y down, 1.1 pi to 1.45 pi is 198 to 261 degrees.
        cairo_arc(cr, x, y, r * 0.65, M_PI * 1.1, M_PI * 1.45);
        Stroke(cr, p::White, 4);
    }
}

void FireworkIcon(cairo_t* cr) {
    const Color colours[] = {p::Sun, p::Pink, p::Sky, p::Lime};
    // Twelve rays stand 30 degrees apart, so the four colours go round three times. Ray 0 runs
    // from x 118 to 152 and its spark sits at 162, still well inside the badge's edge at 180.
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        const Color c = colours[k % 4];
        Line(cr, C + 22 * std::cos(a), C + 22 * std::sin(a), C + 56 * std::cos(a), C + 56 * std::sin(a), c, 7);
        CirclePath(cr, C + 66 * std::cos(a), C + 66 * std::sin(a), 5);
        Fill(cr, c);
    }
    cairo_new_path(cr);
    StarPath(cr, C, C, 14, 0.45);
    Fill(cr, p::White);
}

void SnowIcon(cairo_t* cr) {
    for (int k = 0; k < 6; ++k) {
        // Subtracting a quarter turn makes the first arm point straight up, with its tip at (96,
        // 36).
        const double a = k * M_PI / 3 - M_PI / 2, cx = std::cos(a), sy = std::sin(a);
        cairo_new_path(cr);
        cairo_move_to(cr, C, C);
        cairo_line_to(cr, C + 60 * cx, C + 60 * sy);
        for (int side : {-1, 1}) {
            const double bx = C + 36 * cx, by = C + 36 * sy, ba = a + side * 0.75;
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + 20 * std::cos(ba), by + 20 * std::sin(ba));
        }
        // The arm and its two side branches are stroked as one path, so the outline goes round
        // their joined shape without crossing the fork.
        OutlinedStroke(cr, p::White, 8, 3.5);
    }
}

void PetalIcon(cairo_t* cr) {
    const std::tuple<double, double, double, double> petals[] = {
        {70, 70, 0.4, 1.0}, {124, 62, -0.8, 0.8}, {118, 118, 1.6, 1.15}, {66, 128, 2.6, 0.85}};
    for (auto [x, y, a, s] : petals) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        cairo_scale(cr, s, s);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 26);
        cairo_curve_to(cr, -30, 6, -22, -24, -6, -24);
        cairo_line_to(cr, 0, -16);
        cairo_line_to(cr, 6, -24);
        cairo_curve_to(cr, 22, -24, 30, 6, 0, 26);
        cairo_close_path(cr);
        // Cairo transforms points as they are added, and restore leaves the path alone. Painting
        // after it keeps the outline 4.5 wide on each petal, whatever its scale s.
        cairo_restore(cr);
        Paint(cr, {1, 0.76f, 0.86f, 1}, kMark);
    }
}

void YellowIcon(cairo_t* cr) {
    for (auto [x, y, r] :
         {std::tuple{86.0, 100.0, 44.0}, {134.0, 60.0, 22.0}, {132.0, 132.0, 16.0}, {56.0, 56.0, 12.0}}) {
        cairo_new_path(cr);
        // Four tips and a small inner radius give a sparkle: for r 44 the waist is only about 14.
        StarPath(cr, x, y, r, 0.32, 4, -M_PI / 2, 0.15);
        Paint(cr, {1, 0.9f, 0.35f, 1}, kMark);
    }
}

void FireflyIcon(cairo_t* cr) {
    for (auto [x, y, r] : {std::tuple{70.0, 80.0, 12.0},
                           {124.0, 64.0, 9.0},
                           {110.0, 124.0, 14.0},
                           {62.0, 134.0, 8.0},
                           {140.0, 104.0, 7.0}}) {
        // Three translucent discs make the glow. For r 12 their radii are 33.6, 26.4 and 19.2, and
        // where they overlap the opacity builds from 0.18 to about 0.33 and 0.45 towards the
        // middle.
        for (int k = 3; k >= 1; --k) {
            CirclePath(cr, x, y, r * (1 + k * 0.6));
            Fill(cr, Color{1, 0.95f, 0.45f, 0.18f});
        }
        cairo_new_path(cr);
        CirclePath(cr, x, y, r);
        Paint(cr, {1, 0.96f, 0.6f, 1}, {.outline = 0, .shade = false, .highlight = true});
    }
}

void HeartIcon(cairo_t* cr) {
    cairo_new_path(cr);
    HeartPath(cr, 86, 104, 84);
    Paint(cr, p::Red, kMark);
    cairo_new_path(cr);
    HeartPath(cr, 132, 64, 44);
    Paint(cr, p::White, kMark);
    cairo_new_path(cr);
    HeartPath(cr, 136, 130, 30);
    Paint(cr, p::Pink, kMark);
}

void HalloweenIcon(cairo_t* cr) {
    cairo_new_path(cr);
    RoundRectPath(cr, C - 8, 42, 16, 26, 5);
    Paint(cr, p::Green, kMark);
    cairo_new_path(cr);
    // The side lobes share one path and overlap between x 80 and 112. The middle lobe, painted
    // next, hides their crossing outlines and leaves the pumpkin's ribs. The stalk came first, so
    // its foot at y 68 disappears behind the lobes.
    EllipsePath(cr, C - 24, 110, 40, 46);
    EllipsePath(cr, C + 24, 110, 40, 46);
    Paint(cr, p::Orange, kMark);
    cairo_new_path(cr);
    EllipsePath(cr, C, 110, 38, 48);
    Paint(cr, p::Orange, kMark);
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        PolygonPath(cr, {C + side * 10, 100, C + side * 34, 100, C + side * 22, 82});
        Fill(cr, p::Outline);
    }
    cairo_new_path(cr);
    // The upper edge dips to y 130 at x 78 and 102, so two orange teeth hang into the dark mouth.
    PolygonPath(cr,
                {C - 30, 122, C - 18, 130, C - 6, 122, C + 6, 130, C + 18, 122, C + 30, 122, C + 20, 140, C - 20, 140});
    Fill(cr, p::Outline);
}

void ChristmasIcon(cairo_t* cr) {
    cairo_new_path(cr);
    RoundRectPath(cr, C - 10, 140, 20, 22, 4);
    Paint(cr, p::Brown, kMark);
    // Tiers start at y 44, 72 and 100 and are 52 high, so each overlaps the one above by 24 and is
    // painted over its lower edge. The last ends at 152, leaving 10 units of the trunk showing.
    for (int tier = 0; tier < 3; ++tier) {
        const double top = 44 + tier * 28, half = 28 + tier * 14;
        cairo_new_path(cr);
        RoundedPolygonPath(cr, {C, top, C + half, top + 52, C - half, top + 52}, 8);
        Paint(cr, p::Green, kMark);
    }
    for (auto [x, y, c] :
         {std::tuple{80.0, 96.0, p::Red}, {114.0, 110.0, p::Sky}, {84.0, 134.0, p::Sun}, {120.0, 138.0, p::Pink}}) {
        CirclePath(cr, x, y, 6);
        Fill(cr, c);
    }
    cairo_new_path(cr);
    StarPath(cr, C, 40, 16, 0.45);
    Paint(cr, p::Sun, kMark);
}

void NewYearIcon(cairo_t* cr) {
    // A party popper with confetti and streamers.
    cairo_new_path(cr);
    RoundedPolygonPath(cr, {46, 150, 96, 80, 116, 100}, 6);
    // The cone's path is kept to serve as the clip for the stripes. Clipping consumes it, so it is
    // built again for the outline, which is stroked after the clip is lifted to keep its full
    // width.
    Fill(cr, p::Violet, true);
    cairo_save(cr);
    cairo_clip(cr);
    for (int k = 0; k < 4; ++k)
        Line(cr, 30 + k * 20, 120 + k * 6, 90 + k * 20, 150 + k * 6, p::Sun, 6);
    cairo_restore(cr);
    cairo_new_path(cr);
    RoundedPolygonPath(cr, {46, 150, 96, 80, 116, 100}, 6);
    Stroke(cr, p::Outline, 4.5);
    const Color colours[] = {p::Sun, p::Sky, p::Pink, p::Lime, p::White};
    Rng rng(21);
    for (int k = 0; k < 10; ++k) {
        // Confetti fans out round the cone's own axis, up and to the right at 45 degrees. The
        // angle goes from about -86 degrees at k 0 to -4 at k 9, while the distance cycles through
        // 34, 48 and 62 so the pieces do not form one arc.
        const double a = -M_PI * 0.25 + (k - 4.5) * 0.16, d = 34 + (k % 3) * 14;
        const double x = 112 + d * std::cos(a), y = 90 + d * std::sin(a);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, k * 0.9);
        RoundRectPath(cr, -9, -5, 18, 10, 3);
        cairo_restore(cr);
        Paint(cr, colours[k % 5], {.outline = 2.5, .shade = false, .highlight = false});
    }
    for (int k = 0; k < 2; ++k) {
        cairo_new_path(cr);
        cairo_move_to(cr, 112, 84);
        // Both streamers leave the cone's mouth at (112, 84); the first ends at (156, 52), the
        // second at (136, 44).
        cairo_curve_to(cr, 130, 60 - k * 10, 150, 80 - k * 20, 156 - k * 20, 52 - k * 8);
        Stroke(cr, k ? p::Pink : p::Sun, 5);
    }
}

struct Effect {
    const char* kind;
    void (*draw)(cairo_t*);
    Color badge;
};

const std::vector<Effect>& Effects() {
    static const std::vector<Effect> effects = {
        {"Music", MusicIcon, p::Violet},
        {"Buble", BubbleIcon, p::Sky},
        {"Firework", FireworkIcon, {0.22f, 0.24f, 0.5f, 1}},
        {"Snow", SnowIcon, p::Blue},
        {"Petal", PetalIcon, {0.62f, 0.84f, 0.56f, 1}},
        {"Yellow", YellowIcon, p::Orange},
        {"FireFly", FireflyIcon, {0.2f, 0.38f, 0.36f, 1}},
        {"Heart", HeartIcon, p::Pink},
        {"Halloween", HalloweenIcon, {0.42f, 0.3f, 0.58f, 1}},
        {"Christmas", ChristmasIcon, p::Red},
        {"NewYear", NewYearIcon, p::Teal},
    };
    return effects;
}

} // namespace

int PoseDesigns() {
    return int(Poses().size());
}
int EffectDesigns() {
    return int(Effects().size());
}

void DrawPoseIcon(cairo_t* cr, int index) {
    // at() throws std::out_of_range for an index beyond the table, and for a negative one too,
    // since the cast turns it into a huge value.
    const Pose& pose = Poses().at(size_t(index));
    WithShadow(cr, 3, [&] {
        Badge(cr, C, C, kBadge, pose.badge);
        cairo_save(cr);
        // The clip is 4 units smaller than the badge, so the child cannot paint over the badge's
        // rim. The save and restore around it keep the clip from outlasting the child.
        cairo_new_path(cr);
        CirclePath(cr, C, C, kBadge - 4);
        cairo_clip(cr);
        // A little smaller than drawn, so raised hands and feet stay inside the badge.
        cairo_translate(cr, C, C);
        cairo_scale(cr, 0.86, 0.86);
        // The extra 4 is applied before the scale, so it moves the child down by 3.44. A foot at y
        // 172 lands at 96 + 0.86 * (172 - 92) = 164.8.
        cairo_translate(cr, -C, -C + 4);
        DrawKid(cr, pose);
        cairo_restore(cr);
    });
}

void DrawEffectIcon(cairo_t* cr, int index) {
    const Effect& e = Effects().at(size_t(index));
    WithShadow(cr, 3, [&] {
        Badge(cr, C, C, kBadge, e.badge);
        // Effect functions draw in plain icon units with no clip or scaling, so each must keep its
        // own shapes inside the badge.
        e.draw(cr);
    });
}

} // namespace content::items
