// Garment shapes. Every outline is built as two half outlines, one per side (s = +1 right, -1 left), from a
// centre point at the top to a centre point at the bottom; the left half is traced backwards, so the
// closed path runs round the garment once. Halves are built separately so one-shoulder cuts and single
// sleeves stay simple.
//
// [SECTION] half outlines      [SECTION] tops (shirts, suits, dress bodices)
// [SECTION] skirts             [SECTION] trousers       [SECTION] sleeves
// [SECTION] layout and images
#include "content/families/garments/garment_drawing.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "content/core/canvas.h"
#include "content/families/child_rig_layout.h"

namespace content::garments {
namespace {

namespace p = palette;

constexpr double kMargin = 10; // outline and anti-aliasing stay inside the texture

// ---- [SECTION] half outlines ----

struct Seg {
    // One cubic Bezier piece in absolute coordinates: two control points, then the end point. The
    // start is not stored, because it is the end of the piece before it or the half's own start.
    // Outline depends on that when it walks a half backwards.
    double c1x, c1y, c2x, c2y, x, y;
};

// One side of a garment's outline, collected as data so that it can be walked in either direction.
// (x, y) stays equal to the end of the last segment, or to the start while there is none; the side
// builders read it to continue from where the previous step stopped.
struct Half {
    double sx = 0, sy = 0; // start
    double x = 0, y = 0;   // current point
    std::vector<Seg> segs;

    Half(double startX, double startY) : sx(startX), sy(startY), x(startX), y(startY) {}
    // A straight line is stored as a cubic with its control points at one and two thirds of the
    // way, so Outline has one kind of segment to reverse. From (0, 0) to (30, 60) the control
    // points are (10, 20) and (20, 40).
    void Line(double tx, double ty) {
        segs.push_back({x + (tx - x) / 3, y + (ty - y) / 3, x + 2 * (tx - x) / 3, y + 2 * (ty - y) / 3, tx, ty});
        x = tx, y = ty;
    }
    // The points are absolute, not relative to the current point, and the first control point
    // belongs to the end already reached.
    void Curve(double ax, double ay, double bx, double by, double tx, double ty) {
        segs.push_back({ax, ay, bx, by, tx, ty});
        x = tx, y = ty;
    }
};

/// The closed outline: the right half forwards, the left half backwards.
void Outline(cairo_t* cr, const Half& right, const Half& left) {
    // Both halves must start at the same point, since the path opens at the right half's start and
    // finishes at the left half's start.
    cairo_move_to(cr, right.sx, right.sy);
    for (const Seg& s : right.segs)
        cairo_curve_to(cr, s.c1x, s.c1y, s.c2x, s.c2y, s.x, s.y);
    // The halves normally both end at the bottom centre. Where the end points differ, even by
    // rounding, a short line joins them so that the contour stays in one piece.
    if (left.x != right.x || left.y != right.y) cairo_line_to(cr, left.x, left.y);
    // Counting down with i-- > 0 visits index 0 and then stops without the unsigned index wrapping
    // into the body. A left half without segments skips the loop.
    for (size_t i = left.segs.size(); i-- > 0;) {
        const Seg& s = left.segs[i];
        // A segment walked backwards ends where it began: at the end of the segment before it, or
        // at the half's start for the first one.
        const double px = i ? left.segs[i - 1].x : left.sx, py = i ? left.segs[i - 1].y : left.sy;
        // Reversing a cubic also swaps its control points, so the second is given first. In the
        // stored order the left side would bend differently from its mirror image on the right.
        cairo_curve_to(cr, s.c2x, s.c2y, s.c1x, s.c1y, px, py);
    }
    cairo_close_path(cr);
}

/// A hem from the side point (x0, y) to the centre (cx, yc) with `teeth` zigzags (amp > 0) or waves.
void HemTo(Half& h, double cx, double yc, int teeth, double amp, bool waves) {
    // The start is copied first because Line and Curve move h.x and h.y, while every tooth below
    // is measured from the original corner.
    const double x0 = h.x, y0 = h.y;
    // Without teeth the hem is one smooth curve. Its last control point lies at the height of the
    // end point, so the curve arrives level and meets the mirrored half without a corner at the
    // centre.
    if (teeth <= 0) {
        h.Curve(x0 + (cx - x0) * 0.3, y0 + (yc - y0) * 0.9, x0 + (cx - x0) * 0.7, yc, cx, yc);
        return;
    }
    for (int i = 1; i <= teeth; ++i) {
        // Teeth divide the way to the centre evenly. With x0 = 300, cx = 200 and 4 teeth they end
        // at x = 275, 250, 225 and 200. The count is per half, so the whole hem shows twice as
        // many.
        const double t = double(i) / teeth;
        const double tx = x0 + (cx - x0) * t, ty = y0 + (yc - y0) * t;
        if (waves) {
            // The control points sit a quarter of a tooth either side of its middle: in the same
            // example the first tooth has its middle at 287.5 and the points at 293.75 and 281.25.
            // A cubic between level ends reaches three quarters of its control depth, so 1.3 * amp
            // gives a wave about 0.98 * amp deep.
            const double mx = x0 + (cx - x0) * (t - 0.5 / teeth);
            h.Curve(mx + (x0 - cx) * 0.25 / teeth, ty + amp * 1.3, mx - (x0 - cx) * 0.25 / teeth, ty + amp * 1.3, tx,
                    ty);
        } else {
            // A tooth is two straight lines: down by amp at its middle and back up to the hem
            // line. With y pointing down, a positive amp hangs below the hem.
            const double mx = x0 + (cx - x0) * (t - 0.5 / teeth);
            h.Line(mx, ty + amp);
            h.Line(tx, ty);
        }
    }
}

// ---- [SECTION] tops (shirts, suits, dress bodices) ----

/// The measurements of a top, in body piece pixels (y down).
struct TopGeom {
    // H is the height that the vertical fractions refer to. MakeTopGeom replaces it with the
    // jacket's height for a suit, so it need not equal the body picture's height; W stays the full
    // picture width.
    double W = 0, H = 0, cx = 0, top = 0;
    double nw = 0, depth = 0;      ///< neck half width and depth
    double shoulder = 0, drop = 0; ///< shoulder half width and its drop below `top`
    double armpitY = 0, armpit = 0;
    // Width of a sleeveless shoulder, measured outwards from the neck edge: the strap's outer edge
    // lies at nw + strap from the centre.
    double strap = 0;
    // hemHalf is filled in for shirts and jackets only. A dress leaves it at zero and takes its
    // hem width from the SkirtGeom in its plan.
    double hemY = 0, hemHalf = 0;
    double waistY = 0, waistHalf = 0; ///< dresses and peplums
    bool printedOpening = false;      ///< suit lapels and waistcoats with a tie: the shirt is printed inside
    double openingDepth = 0;          ///< how far down the printed opening reaches below `top`
};

bool IsSuit(const GarmentKind& k) {
    return k.type == ItemType::Boy_Suit;
}
bool IsDress(const GarmentKind& k) {
    return k.type == ItemType::Girl_Dress;
}

// The kind fixes the frame first (shoulders, armpits, waist, hem), then the neck is sized from
// that frame. The order matters because a suit changes g.H to the jacket's height, and the neck
// depths are fractions of it.
TopGeom MakeTopGeom(const GarmentKind& k, const Design& d) {
    TopGeom g;
    g.W = k.bodyWidth, g.H = k.bodyHeight, g.cx = g.W / 2;
    const double W = g.W, H = g.H, m = kMargin;
    // The neckline starts 42 pixels down, which leaves room above it for the parts that rise over
    // the neck, such as collar points, a stand collar or a turtleneck.
    g.top = 42;
    g.strap = 34;
    if (IsSuit(k)) {
        // The jacket reaches from the shoulders to the hips (where the rigs' shirt frame ends); the trousers
        // below it are drawn first (SuitTrousers).
        const double jacket = (child_rig::kSuitFrame.y1 - child_rig::kShirtFrame.y0) * k.scale;
        g.H = jacket;
        g.shoulder = W / 2 - m - 2, g.drop = 26, g.armpitY = g.top + 0.27 * jacket, g.armpit = W / 2 - m - 16;
        // Length 0 is tested before the cut, so a cropped jacket ignores the longer hem of tails.
        // For a jacket 400 high the hem lies at 296 when cropped, at 512 with tails and at 390
        // otherwise; tails thus reach below g.H, over the trousers.
        g.hemY = d.length == 0 ? 0.74 * jacket : d.cut == Cut::Tails ? 1.28 * jacket : jacket - 10;
        g.hemHalf = d.cut == Cut::Band ? W / 2 - m - 30 : W / 2 - m - 18;
        g.strap = 52;
    } else if (IsDress(k)) {
        // The bodice is as wide as the rigs' shirt frame; the skirt takes the dress frame's whole width.
        const double bodice = child_rig::kShirtFrame.width() / 2 * k.scale;
        // bodice is half the shirt frame's width, a distance from the centre line like shoulder,
        // armpit and waistHalf. Taking these from W instead would make the bodice as broad as the
        // skirt.
        g.shoulder = bodice - 4, g.drop = 22, g.armpitY = g.top + 0.17 * H, g.armpit = bodice * 0.84;
        g.waistY = 0.36 * H, g.waistHalf = bodice * 0.66;
        g.hemY = d.length <= 1 ? 0.70 * H : d.length == 2 ? 0.84 * H : H - m - 4;
        g.strap = 30;
    } else {
        g.shoulder = W / 2 - m - 4, g.drop = 24, g.armpitY = g.top + 0.28 * H, g.armpit = W / 2 - m - 22;
        // With H = 400 the hem is at 264 for length 0, at 390 for length 3 and at 366 for the
        // lengths between, which share one hem.
        g.hemY = d.length == 0 ? 0.66 * H : d.length == 3 ? H - m : H - m - 24;
        g.hemHalf = d.cut == Cut::Peplum ? W / 2 - m - 6 : W / 2 - m - 30;
        g.waistY = 0.56 * H, g.waistHalf = W / 2 - m - 50;
    }
    const double Hn = g.H; // the top's own height (a suit's jacket)
    // Half widths are fractions of the picture width and depths fractions of the top's own height.
    // Square and sweetheart necks share their numbers and differ only in the path that
    // TopNeckAndShoulder draws. A lapel or shawl gets a shallow cut, because its deep opening is
    // painted on.
    switch (d.neck) {
    case Neck::Boat:
        g.nw = 0.26 * W, g.depth = 0.035 * Hn;
        break;
    case Neck::V:
        g.nw = 0.15 * W, g.depth = (IsSuit(k) ? 0.36 : 0.2) * Hn;
        break;
    case Neck::Square:
        g.nw = 0.19 * W, g.depth = 0.12 * Hn;
        break;
    case Neck::Sweetheart:
        g.nw = 0.19 * W, g.depth = 0.12 * Hn;
        break;
    case Neck::Turtle:
        g.nw = 0.13 * W, g.depth = 0.03 * Hn;
        break;
    case Neck::Sailor:
        g.nw = 0.15 * W, g.depth = 0.18 * Hn;
        break;
    case Neck::Lapel:
    case Neck::Shawl:
        g.nw = 0.14 * W, g.depth = 0.04 * Hn, g.printedOpening = true, g.openingDepth = 0.4 * Hn;
        break;
    default:
        g.nw = 0.16 * W, g.depth = 0.07 * Hn;
        break;
    }
    // The order of the assignments counts: openingDepth must take the V's depth before depth is
    // overwritten. For a jacket 400 high the V is 144 deep; afterwards the opening is 144 and the
    // real cut only 16.
    if (d.neck == Neck::V && (d.tie || d.bowTie)) // a waistcoat over a shirt: the V is printed, not cut
        g.printedOpening = true, g.openingDepth = g.depth, g.nw = 0.14 * W, g.depth = 0.04 * Hn;
    // W covers the whole skirt of a dress, so neck fractions of it are too wide for the narrower
    // bodice. A boat neck drops from 0.26 W to 0.17 W here.
    if (IsDress(k)) g.nw = std::min(g.nw, 0.17 * W);
    return g;
}

// How a side passes from neck to armpit: over a shoulder wide enough for a sleeve, over a narrow
// strap, or with no shoulder at all.
enum class ShoulderKind { Sleeve, Strap, Bare };

// s is -1 for the left side and +1 for the right. A sleeve is tested first, so on a one-shoulder
// top the side with a sleeve is the covered one and a side without a sleeve is bare.
ShoulderKind ShoulderOf(const GarmentKind& k, const Design& d, int s) {
    const bool sleeve = s < 0 ? d.leftSleeve : d.rightSleeve;
    if (sleeve) return ShoulderKind::Sleeve;
    if (d.neck == Neck::OneShoulder) return ShoulderKind::Bare;
    return ShoulderKind::Strap;
}

/// The neck centre point both halves of a top start from.
double NeckCentreY(const TopGeom& g, const Design& d) {
    // TopOutline starts both halves here, so the height must not depend on the side. A
    // one-shoulder neckline crosses the centre at a tenth of the height and ignores g.depth, since
    // it slopes on towards the bare armpit.
    return d.neck == Neck::OneShoulder ? g.top + 0.1 * g.H : g.top + g.depth;
}

// Expects h at the neck centre and leaves it at this side's armpit, (cx + s * armpit, armpitY), by
// whichever branch it takes. DressSide and TopHemSide continue from that point.
void TopNeckAndShoulder(Half& h, const GarmentKind& k, const Design& d, const TopGeom& g, int s) {
    const double cx = g.cx, top = g.top, nw = g.nw, dp = g.depth;
    const ShoulderKind sk = ShoulderOf(k, d, s);
    if (sk == ShoulderKind::Bare) { // the one-shoulder neckline runs down to this side's armpit
        h.Curve(cx + s * g.armpit * 0.4, h.y + 10, cx + s * g.armpit * 0.8, g.armpitY - 30, cx + s * g.armpit,
                g.armpitY);
        // The bare side has already reached the armpit, so the neck edge and shoulder steps below
        // must not run for it.
        return;
    }
    if (d.neck == Neck::OneShoulder) {
        h.Curve(cx + s * nw * 0.4, h.y - 10, cx + s * nw * 0.8, top + 10, cx + s * nw, top);
    } else {
        switch (d.neck) {
        case Neck::V:
            // With a printed opening the fabric gets only a shallow round neck and the V is
            // painted later by TopPrints and OpeningNeck. Otherwise the straight line from the
            // centre point to the neck edge is the V itself.
            if (g.printedOpening)
                h.Curve(cx + s * nw * 0.55, top + dp, cx + s * nw, top + dp * 0.6, cx + s * nw, top);
            else
                h.Line(cx + s * nw, top);
            break;
        case Neck::Sailor:
            h.Line(cx + s * nw, top);
            break;
        case Neck::Square:
            // The centre point is already at top + depth, so the first line runs level along the
            // bottom of the square and the second rises straight up its side.
            h.Line(cx + s * nw, top + dp);
            h.Line(cx + s * nw, top);
            break;
        case Neck::Sweetheart:
            // Each half arches higher than both of its ends. With a depth of 40 it starts at top +
            // 40, is near top + 12.5 halfway and ends at top + 18, so the two halves dip to a
            // point at the centre.
            h.Curve(cx + s * nw * 0.1, top + dp * 0.3, cx + s * nw * 0.6, top + dp * 0.05, cx + s * nw,
                    top + dp * 0.45);
            h.Line(cx + s * nw, top);
            break;
        default:
            h.Curve(cx + s * nw * 0.55, top + dp, cx + s * nw, top + dp * 0.6, cx + s * nw, top);
            break;
        }
    }
    if (sk == ShoulderKind::Sleeve) {
        h.Line(cx + s * g.shoulder, top + g.drop);
        // The first control point is straight below the shoulder and the last straight above the
        // armpit, so the armhole leaves and arrives vertically and runs on into the side without a
        // kink.
        h.Curve(cx + s * g.shoulder, top + g.drop + 30, cx + s * g.armpit, g.armpitY - 40, cx + s * g.armpit,
                g.armpitY);
    } else {
        const double sx = cx + s * (nw + g.strap);
        // The strap's top is level: its outer edge is at the same height as the neck edge. The
        // curve after it comes into the armpit horizontally, cutting the armhole out of the side.
        h.Line(sx, top);
        h.Curve(sx, top + (g.armpitY - top) * 0.55, cx + s * (g.armpit - 26), g.armpitY, cx + s * g.armpit, g.armpitY);
    }
}

// ---- [SECTION] skirts ----

struct SkirtGeom {
    // Shared by skirts and the lower part of dresses. Both half widths are distances from cx;
    // tiers counts only for the tiered cut.
    double cx = 0, waistY = 0, waistHalf = 0, hemY = 0, hemHalf = 0;
    Cut cut = Cut::ALine;
    int tiers = 0;
};

// The fractions stay below one half so that the widest hem still fits in the picture. For W = 400
// a tutu reaches 190 from the centre and leaves 10 pixels at each side.
double SkirtHemHalf(Cut cut, double W) {
    switch (cut) {
    case Cut::Circle:
        return 0.47 * W;
    case Cut::Tiered:
        return 0.465 * W;
    case Cut::Tutu:
        return 0.475 * W;
    case Cut::Pencil:
        return 0.32 * W;
    case Cut::Bubble:
        return 0.38 * W;
    case Cut::Shift:
        return 0.37 * W;
    case Cut::Pleated:
        return 0.42 * W;
    default:
        return 0.43 * W;
    }
}

/// One side of a skirt, from the waist corner down to the hem centre.
void SkirtSide(Half& h, const SkirtGeom& g, int s) {
    // h must already stand at the waist corner. len is measured from g.waistY, which for a
    // separate skirt is the top of the waistband and for a dress the waist seam.
    const double cx = g.cx, len = g.hemY - g.waistY;
    switch (g.cut) {
    case Cut::Pencil:
        h.Curve(cx + s * (g.waistHalf + 18), g.waistY + len * 0.2, cx + s * g.hemHalf, g.waistY + len * 0.4,
                cx + s * g.hemHalf, g.hemY - 6);
        HemTo(h, cx, g.hemY, 0, 0, false);
        break;
    case Cut::Bubble:
        // Both control points lie 40 pixels beyond the hem, which swells the side before it draws
        // in again. For a 400 wide skirt, with the side starting 128 from the centre and the hem
        // at 152, the curve is about 179 out at its middle.
        h.Curve(cx + s * (g.hemHalf + 40), g.waistY + len * 0.35, cx + s * (g.hemHalf + 40), g.hemY - len * 0.1,
                cx + s * g.hemHalf, g.hemY - 8);
        HemTo(h, cx, g.hemY, 0, 0, false);
        break;
    case Cut::Tiered: {
        // A tiered skirt gets at least two tiers, also when the design leaves the count at zero.
        // SkirtDetails applies the same minimum; if the two differ, the seams no longer meet the
        // steps in the side.
        const int t = std::max(2, g.tiers);
        for (int i = 1; i <= t; ++i) {
            const double yi = g.waistY + len * i / t;
            const double wi = g.waistHalf + (g.hemHalf - g.waistHalf) * i / t;
            // The side widens evenly and steps 6 pixels in and 4 down after each tier but the
            // last. From a half waist of 100 to a half hem of 180 with two tiers, the tiers end at
            // 140 and 180 from the centre.
            h.Line(cx + s * wi, yi - 6);
            if (i < t) h.Line(cx + s * (wi - 6), yi - 6 + 4);
        }
        HemTo(h, cx, g.hemY, 4, 10, true);
        break;
    }
    default: {
        h.Curve(cx + s * (g.waistHalf + 10), g.waistY + len * 0.25, cx + s * (g.hemHalf - 10), g.hemY - len * 0.35,
                cx + s * g.hemHalf, g.hemY - 10);
        // Cuts that share the flared side are told apart by their hems. The counts are per half,
        // so a tutu has ten points across and a circle skirt six waves.
        if (g.cut == Cut::Circle)
            HemTo(h, cx, g.hemY, 3, 12, true);
        else if (g.cut == Cut::Pleated)
            HemTo(h, cx, g.hemY, 4, 9, false);
        else if (g.cut == Cut::Tutu)
            HemTo(h, cx, g.hemY, 5, 18, false);
        else
            HemTo(h, cx, g.hemY, 0, 0, false);
        break;
    }
    }
}

/// Pleats, tiers, layers and the wrap's edge, inside a skirt (clipped to it).
void SkirtDetails(GarmentPainter& gp, const SkirtGeom& g) {
    // The lines are placed by simple proportions and may run past the skirt's edge, so the caller
    // must have the skirt's shape in force as a clip while this runs.
    cairo_t* cr = gp.cr();
    const double len = g.hemY - g.waistY;
    switch (g.cut) {
    case Cut::Pleated:
        for (int i = -3; i <= 3; ++i) {
            // The centre is left out, which gives three pleats on each side and keeps the middle
            // free for buttons or a motif.
            if (!i) continue;
            const double xt = g.cx + i * g.waistHalf / 3.5, xb = g.cx + i * g.hemHalf / 4;
            gp.Fold([&] {
                cairo_move_to(cr, xt, g.waistY + 10);
                cairo_line_to(cr, xb, g.hemY);
            });
        }
        break;
    case Cut::Circle:
        for (int i = -2; i <= 2; ++i) {
            if (!i) continue;
            const double xt = g.cx + i * g.waistHalf / 3, xb = g.cx + i * g.hemHalf / 2.6;
            gp.Fold([&] {
                cairo_move_to(cr, xt, g.waistY + len * 0.3);
                cairo_curve_to(cr, xt, g.waistY + len * 0.6, xb, g.hemY - len * 0.2, xb, g.hemY);
            });
        }
        break;
    case Cut::Tiered: {
        const int t = std::max(2, g.tiers);
        for (int i = 1; i < t; ++i) {
            // This is the height of the step that SkirtSide leaves in the edge: yi - 6 + 4 there
            // is yi - 2 here. With the same SkirtGeom, as in a dress, each seam runs from step to
            // step.
            const double yi = g.waistY + len * i / t - 2;
            const double wi = g.waistHalf + (g.hemHalf - g.waistHalf) * i / t;
            gp.Line([&] {
                cairo_move_to(cr, g.cx - wi, yi);
                for (int k = 1; k <= 8; ++k) {
                    const double x0 = g.cx - wi + 2 * wi * (k - 1) / 8, x1 = g.cx - wi + 2 * wi * k / 8;
                    // Eight scallops cross each seam. Their control points hang 14 pixels below
                    // it, so the curves themselves reach 10.5 pixels down.
                    cairo_curve_to(cr, x0 + (x1 - x0) * 0.25, yi + 14, x0 + (x1 - x0) * 0.75, yi + 14, x1, yi);
                }
            });
        }
        break;
    }
    case Cut::Tutu:
        for (int layer = 1; layer <= 2; ++layer) {
            // The two layers lie at 30 and 60 percent of the length, but their width is taken at
            // 40 and 70 percent of the flare. The zigzag is therefore meant to reach the sides,
            // and the clip trims what sticks out.
            const double y = g.waistY + len * (0.3 * layer);
            const double w = g.waistHalf + (g.hemHalf - g.waistHalf) * (0.3 * layer + 0.1);
            gp.Fold([&] {
                cairo_move_to(cr, g.cx - w, y);
                for (int k = 1; k <= 10; ++k)
                    cairo_line_to(cr, g.cx - w + 2 * w * k / 10, y + (k % 2 ? 14 : 0));
            });
        }
        break;
    case Cut::Wrap:
        gp.Line([&] {
            // The overlap starts at 0.7 of the half waist on the right, where DrawSkirt also puts
            // a wrap skirt's bow, and ends 2 pixels past the hem so that no gap shows there.
            cairo_move_to(cr, g.cx + g.waistHalf * 0.7, g.waistY);
            cairo_curve_to(cr, g.cx + g.waistHalf * 0.4, g.waistY + len * 0.5, g.cx - g.hemHalf * 0.1,
                           g.hemY - len * 0.2, g.cx - g.hemHalf * 0.25, g.hemY + 2);
        });
        break;
    case Cut::Bubble:
        for (int i = -3; i <= 3; ++i)
            gp.Fold([&] {
                const double x = g.cx + i * g.hemHalf / 4;
                cairo_move_to(cr, x, g.hemY - 4);
                cairo_line_to(cr, x * 0.98 + g.cx * 0.02, g.hemY - 28);
            });
        break;
    default:
        break;
    }
}

/// A scalloped white trim along a hem from (x0, y) to (x1, y).
void LaceTrim(GarmentPainter& gp, double x0, double x1, double y) {
    cairo_t* cr = gp.cr();
    // The number of scallops follows from a pitch of about 26 pixels, with at least three. A hem
    // of 270 pixels gets 10 circles, 27 apart with a radius of 14.85; a radius above half the
    // pitch makes neighbours overlap.
    const int n = std::max(3, int((x1 - x0) / 26));
    for (int i = 0; i < n; ++i) {
        const double x = x0 + (x1 - x0) * (i + 0.5) / n;
        gp.Part([&] { cairo_arc(cr, x, y, (x1 - x0) / n * 0.55, 0, 2 * M_PI); }, p::White, false);
    }
}

// ---- [SECTION] trousers ----

struct TrouserGeom {
    // The half widths, and the outer and inner positions at knee and hem, are distances from the
    // centre line cx. One set of numbers therefore describes both legs, and TrouserSide mirrors it
    // with s.
    double W = 0, H = 0, cx = 0, waistY = 0, waistHalf = 0, band = 0, hipY = 0, hipHalf = 0, crotchY = 0, legY = 0;
    double kneeY = 0, outerKnee = 0, innerKnee = 0, outerHem = 0, innerHem = 0, cuff = 0;
};

// Leg widths are written for a picture 400 wide and scaled by sx, while heights are mostly
// fractions of H. The same cuts therefore work for a suit's trousers, which have a smaller frame
// of their own.
TrouserGeom MakeTrouserGeom(const GarmentKind& k, const Design& d) {
    TrouserGeom g;
    g.W = k.bodyWidth, g.H = k.bodyHeight, g.cx = g.W / 2;
    const double W = g.W, H = g.H, m = kMargin, sx = W / 400.0;
    g.waistY = m + 4, g.waistHalf = W / 2 - m - 22 * sx, g.band = 0.065 * H;
    g.hipY = 0.2 * H, g.hipHalf = W / 2 - m - 2;
    // The crotch below is set from this leg end and kept at least 0.09 H above it. At the shortest
    // length that limit is 0.44 H - 0.09 H = 0.35 H, so the usual 0.34 H still applies.
    g.legY = d.length == 0 ? 0.44 * H : d.length == 1 ? 0.64 * H : d.length == 2 ? 0.8 * H : H - m;
    // The crotch where the rigs' trouser mesh passes from the hip to the legs.
    g.crotchY = std::min(0.34 * H, g.legY - 0.09 * H);
    // The knee is simply halfway between crotch and leg end. With H = 500 and shorts, the crotch
    // is at 170, the leg end at 220 and the knee at 195; details that need a real knee test the
    // remaining length first.
    g.kneeY = g.crotchY + (g.legY - g.crotchY) * 0.5;
    switch (d.cut) {
    case Cut::Slim:
        g.outerHem = 150 * sx, g.innerHem = 30 * sx;
        break;
    case Cut::Jogger:
        g.outerHem = 148 * sx, g.innerHem = 34 * sx, g.cuff = 0.055 * H;
        break;
    case Cut::Wide:
        g.outerHem = g.hipHalf + 2, g.innerHem = 8 * sx;
        break;
    case Cut::Flare:
        g.outerHem = g.hipHalf + 2, g.innerHem = 6 * sx;
        break;
    default:
        g.outerHem = 178 * sx, g.innerHem = 18 * sx;
        break;
    }
    // Shorts hang from the hip without tapering, whatever the cut. This has to follow the switch,
    // because it corrects the hem numbers chosen there, and precede the knee widths, which are
    // worked out from them.
    if (d.length == 0) g.outerHem = std::max(g.outerHem, g.hipHalf), g.innerHem = std::min(g.innerHem, 12 * sx);
    // A flare is pinched at the knee: at W = 400 it is 158 out there against 188 at the hip and
    // 190 at the hem. Other cuts pass halfway between hip and hem, so a regular leg is 183 out at
    // the knee.
    g.outerKnee = d.cut == Cut::Flare ? 158 * sx : (g.hipHalf + g.outerHem) / 2;
    g.innerKnee = d.cut == Cut::Flare ? 30 * sx : (g.innerHem + 10 * sx) / 2 + g.innerHem / 2;
    return g;
}

// Walks from the waist centre out to the waist corner, down over hip and knee to the hem, across
// the leg opening and back up the inner leg. It ends at the crotch on the centre line, where the
// two halves meet.
void TrouserSide(Half& h, const TrouserGeom& g, int s) {
    const double cx = g.cx;
    h.Line(cx + s * g.waistHalf, g.waistY);
    h.Curve(cx + s * (g.waistHalf + 12), g.waistY + 30, cx + s * g.hipHalf, g.hipY - 40, cx + s * g.hipHalf, g.hipY);
    h.Curve(cx + s * g.hipHalf, g.hipY + (g.kneeY - g.hipY) * 0.6, cx + s * g.outerKnee, g.kneeY - 20,
            cx + s * g.outerKnee, g.kneeY);
    h.Curve(cx + s * g.outerKnee, g.kneeY + 20, cx + s * g.outerHem, g.legY - (g.legY - g.kneeY) * 0.4,
            cx + s * g.outerHem, g.legY);
    // The control points lie 6 pixels below the leg end, at a third and two thirds of the opening,
    // so the hem sags by about 4.5 pixels instead of being dead straight.
    h.Curve(cx + s * (g.outerHem * 0.66 + g.innerHem * 0.34), g.legY + 6,
            cx + s * (g.outerHem * 0.34 + g.innerHem * 0.66), g.legY + 6, cx + s * g.innerHem, g.legY);
    // The inner leg stops short of the centre, 12 pixels out and 14 below the crotch. The next
    // curve rounds the last bit and arrives level, so the crotch is an arch and not a spike.
    h.Curve(cx + s * g.innerKnee, g.kneeY + 30, cx + s * g.innerKnee, g.kneeY, cx + s * 12, g.crotchY + 14);
    h.Curve(cx + s * 6, g.crotchY + 4, cx + s * 2, g.crotchY, cx, g.crotchY);
}

// Colours that belong to the cloth are painted inside Shape; seams, belt parts, pockets and trims
// go on top of it afterwards. SuitTrousers calls this too, with a kind and design adapted to the
// legs.
void DrawTrousers(cairo_t* cr, const GarmentKind& k, const Design& d, const Look& look) {
    GarmentPainter gp(cr, d, look);
    const TrouserGeom g = MakeTrouserGeom(k, d);
    auto path = [&] {
        Half r(g.cx, g.waistY), l(g.cx, g.waistY);
        TrouserSide(r, g, 1), TrouserSide(l, g, -1);
        Outline(cr, r, l);
    };
    const double bandBottom = g.waistY + g.band;
    gp.Shape(path, [&] {
        // waistband
        gp.SetColor(gp.Tone(d.belt ? p::Brown : p::Shade(d.main)).WithAlpha(d.belt ? 1.0f : 0.55f));
        cairo_rectangle(cr, 0, 0, g.W, bandBottom);
        cairo_fill(cr);
        if (d.sideStripe) {
            gp.SetColor(gp.Accent());
            cairo_set_line_width(cr, 22);
            for (int s : {-1, 1}) {
                // The stripe follows the outer edge at a constant inset. For a regular leg at W =
                // 400 the inset is 0.35 * (178 - 18) = 56, so the stripe passes the hip 132 from
                // the centre.
                const double in = 0.35 * (g.outerHem - g.innerHem); // a third of the leg in from its outer edge
                cairo_move_to(cr, g.cx + s * (g.hipHalf - in), bandBottom);
                cairo_curve_to(cr, g.cx + s * (g.hipHalf - in), g.kneeY, g.cx + s * (g.outerKnee - in), g.kneeY,
                               g.cx + s * (g.outerHem - in), g.legY);
                cairo_stroke(cr);
            }
        }
        if (g.cuff > 0 || d.cuffs) {
            // A jogger's gathered cuff takes precedence over turn-ups and is drawn in the shade of
            // the main colour; turn-ups take the accent. The rectangle goes 10 pixels below the
            // leg end because the hem curve sags there.
            const double c = g.cuff > 0 ? g.cuff : 0.05 * g.H;
            gp.SetColor(gp.Tone(g.cuff > 0 ? p::Shade(d.main) : d.accent).WithAlpha(g.cuff > 0 ? 0.6f : 1.0f));
            cairo_rectangle(cr, 0, g.legY - c, g.W, c + 10);
            cairo_fill(cr);
        }
    });
    // belt line, loops and buckle
    gp.Line([&] {
        cairo_move_to(cr, g.cx - g.waistHalf - 4, bandBottom);
        cairo_line_to(cr, g.cx + g.waistHalf + 4, bandBottom);
    });
    // Belt, elastic and waist button exclude one another in this order, and a drawstring also
    // suppresses the button. The drawstring itself is drawn separately below, so it can accompany
    // a belt or elastic.
    if (d.belt) {
        for (int s : {-1, 1})
            for (double f : {0.45, 0.9})
                gp.Part([&] { cairo_rectangle(cr, g.cx + s * g.waistHalf * f - 7, g.waistY - 4, 14, g.band + 8); },
                        d.main, false);
        // The buckle is a yellow plate with a smaller brown one on it. The inner one repeats the
        // belt's colour and so reads as the buckle's opening.
        gp.Part([&] { cairo_rectangle(cr, g.cx - 24, g.waistY + 2, 48, g.band - 4); }, p::Sun, false);
        gp.Part([&] { cairo_rectangle(cr, g.cx - 10, g.waistY + 10, 20, g.band - 20); }, p::Brown, false);
    } else if (d.elastic) {
        for (double x = g.cx - g.waistHalf + 14; x < g.cx + g.waistHalf - 8; x += 18)
            gp.Fold([&] {
                cairo_move_to(cr, x, g.waistY + 8);
                cairo_line_to(cr, x, bandBottom - 8);
            });
    } else if (!d.drawstring) {
        gp.Button(g.cx, g.waistY + g.band / 2, 9);
    }
    if (d.drawstring)
        for (int s : {-1, 1})
            gp.Line(
                [&] {
                    cairo_move_to(cr, g.cx + s * 10, g.waistY + g.band * 0.6);
                    cairo_curve_to(cr, g.cx + s * 20, bandBottom + 20, g.cx + s * 6, bandBottom + 40, g.cx + s * 16,
                                   bandBottom + 60);
                },
                gp.detail() * 1.2);
    // fly seam
    if (!d.elastic && !d.drawstring && g.legY - g.crotchY > 40)
        gp.Fold([&] {
            // The seam is drawn only when there is more than 40 pixels of leg below the crotch and
            // the waist is neither elastic nor drawn by a string. It ends 26 pixels above the
            // crotch.
            cairo_move_to(cr, g.cx + 4, bandBottom + 4);
            cairo_curve_to(cr, g.cx + 4, g.crotchY - 60, g.cx + 30, g.crotchY - 50, g.cx + 26, g.crotchY - 26);
        });
    // pockets
    if (d.pockets >= 2)
        for (int s : {-1, 1})
            gp.Line([&] {
                cairo_move_to(cr, g.cx + s * g.waistHalf * 0.55, bandBottom);
                cairo_curve_to(cr, g.cx + s * g.waistHalf * 0.6, bandBottom + 50, g.cx + s * g.hipHalf * 0.85,
                               g.hipY + 10, g.cx + s * g.hipHalf, g.hipY + 20);
            });
    if (d.pockets >= 3)
        for (int s : {-1, 1}) {
            // The third pocket count adds a cargo pocket on each leg. The flap is painted after
            // the pouch so that it covers its top edge: it spans y - 36 to y - 10, and the button
            // at y - 23 is its middle.
            const double x = g.cx + s * (g.outerKnee - 48), y = g.kneeY - 40;
            gp.Part([&] { RoundRect(cr, x - 34, y - 30, 68, 78, 12); }, p::Shade(d.main), false);
            gp.Part([&] { RoundRect(cr, x - 38, y - 36, 76, 26, 8); }, d.main, false);
            gp.Button(x, y - 23, 6);
        }
    if (d.patches)
        for (int s : {-1, 1}) {
            const double x = g.cx + s * (g.outerKnee + g.innerKnee) / 2, y = g.kneeY;
            gp.Part(
                [&] {
                    // The ellipse is a unit circle under a scaled matrix. Restoring before the
                    // part is painted keeps the finished path, which cairo does not save with the
                    // state, but returns the pen to its normal shape; otherwise the outline would
                    // be stretched as well.
                    cairo_save(cr);
                    cairo_translate(cr, x, y);
                    cairo_scale(cr, 40, 32);
                    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                    cairo_restore(cr);
                },
                d.accent);
        }
    if (d.bow) gp.Bow(g.cx + g.waistHalf * 0.55, g.waistY + g.band / 2, 34, d.accent);
    if (d.motif != Motif::None) gp.Motif(d.motif, g.cx - (g.outerKnee + g.innerKnee) / 2, g.hipY + 40, 30);
    // knee folds
    if (g.legY - g.kneeY > 60)
        for (int s : {-1, 1})
            gp.Fold([&] {
                // Folds need more than 60 pixels below the knee, so they are left out on shorts.
                // They sit slightly nearer the inner edge than the middle of the leg.
                const double x = g.cx + s * (g.outerKnee * 0.45 + g.innerKnee * 0.55);
                cairo_move_to(cr, x - 20, g.kneeY + 40);
                cairo_curve_to(cr, x - 6, g.kneeY + 30, x + 6, g.kneeY + 30, x + 20, g.kneeY + 40);
            });
    // The two calls are one statement joined by a comma, so both depend on the test. Each leg is
    // trimmed separately, which keeps the scallops out of the space between the legs.
    if (d.lace)
        LaceTrim(gp, g.cx - g.outerHem, g.cx - g.innerHem, g.legY),
            LaceTrim(gp, g.cx + g.innerHem, g.cx + g.outerHem, g.legY);
}

// ---- tops: the body pieces of shirts, suits and dresses ----

void Collar(GarmentPainter& gp, const TopGeom& g, const Design& d, eng::Color c, bool round) {
    cairo_t* cr = gp.cr();
    for (int s : {-1, 1})
        gp.Part(
            [&] {
                // Each wing starts 4 pixels from the centre at the bottom of the neckline and
                // rises 16 above the shoulder line. The pair is mirrored by s and leaves a small
                // gap in front where the collar opens.
                const double x = g.cx, y = g.top + g.depth;
                cairo_move_to(cr, x + s * 4, y);
                cairo_line_to(cr, x + s * g.nw * 1.05, g.top - 16);
                if (round) {
                    cairo_curve_to(cr, x + s * (g.nw + 40), g.top, x + s * (g.nw + 20), y + 44, x + s * 10, y + 26);
                } else {
                    cairo_line_to(cr, x + s * (g.nw + 22), g.top + 8);
                    cairo_line_to(cr, x + s * 18, y + 40);
                }
                cairo_close_path(cr);
            },
            c);
}

/// A suit's trousers, in the part of the suit frame that the rigs' trouser frame covers.
void SuitTrousers(cairo_t* cr, const GarmentKind& k, const Design& d, const Look& look) {
    namespace r = child_rig;
    // The trousers are drawn as a garment of their own, so they get a copy of the kind with the
    // trouser frame's width and the height left below the offset. The caller's kind is not
    // changed.
    GarmentKind legs = k;
    legs.bodyWidth = int(std::lround(r::kPantFrame.width() * k.scale));
    // Rig frames have y pointing up, so y1 is a frame's upper edge, and the difference of the two
    // edges is how far below the suit picture's top the trousers begin.
    const double top = (r::kSuitFrame.y1 - r::kPantFrame.y1) * k.scale;
    legs.bodyHeight = int(std::lround(k.bodyHeight - top));
    Design t = d;
    // DrawTrousers reads cut and length, which in a suit's design describe the jacket, so the leg
    // fields are moved into their place. A yoke belongs to the shoulders and becomes a flat fill.
    // The trims are switched off because they are the jacket's and would otherwise appear a second
    // time on the legs.
    t.cut = d.legCut, t.length = d.legLength, t.fill = d.fill == Fill::Yoke ? Fill::Flat : d.fill;
    t.belt = t.bow = t.drawstring = t.elastic = t.cuffs = t.lace = t.sideStripe = false;
    t.patches = false, t.pockets = 2, t.motif = Motif::None;
    cairo_save(cr);
    cairo_translate(cr, (k.bodyWidth - legs.bodyWidth) / 2.0, top);
    DrawTrousers(cr, legs, t, look);
    cairo_restore(cr);
}

/// What every part of a top is drawn from: its kind, its design and its measures, worked out once.
struct TopPlan {
    // k and d are references, so a plan must not outlive the kind and design it was made from. In
    // DrawTop it lives only for the one drawing.
    const GarmentKind& k;
    const Design& d;
    TopGeom g;
    SkirtGeom sg;
    bool dress = false, suit = false;
    double neckY = 0;      ///< the centre of the neckline
    double placketTop = 0; ///< where the front opening starts
};

// The measures come first, since the skirt, neck and front opening are all derived from them. The
// skirt part is filled in for every top but used only by dresses.
TopPlan MakeTopPlan(const GarmentKind& k, const Design& d) {
    TopPlan t{k, d, MakeTopGeom(k, d), SkirtGeom{}, IsDress(k), IsSuit(k), 0, 0};
    const TopGeom& g = t.g;
    t.sg.cx = g.cx, t.sg.waistY = g.waistY, t.sg.waistHalf = g.waistHalf, t.sg.hemY = g.hemY, t.sg.cut = d.cut,
    t.sg.tiers = d.tiers;
    t.sg.hemHalf = SkirtHemHalf(d.cut, g.W);
    t.neckY = NeckCentreY(g, d);
    // With a printed opening, the front starts at the tip of the painted V and not at the shallow
    // real neckline. A lapel on a jacket 400 high has its tip at 42 + 160 = 202, and the buttons
    // are placed below that.
    t.placketTop = g.printedOpening ? g.top + g.openingDepth : t.neckY;
    return t;
}

/// A dress's side below the armpit: straight down as a shift, else in to the waist and out into its skirt.
void DressSide(Half& h, const TopPlan& t, int s) {
    const TopGeom& g = t.g;
    const double cx = g.cx;
    if (t.d.cut == Cut::Shift) {
        SkirtGeom shift = t.sg;
        shift.waistY = h.y, shift.waistHalf = g.armpit;
        // A shift has no waist: one curve leads from the armpit to just above the hem, then a
        // smooth hem to the centre.
        h.Curve(cx + s * g.armpit, g.armpitY + 60, cx + s * (shift.hemHalf - 10), g.hemY - 120, cx + s * shift.hemHalf,
                g.hemY - 10);
        HemTo(h, cx, g.hemY, 0, 0, false);
    } else {
        // Leaves h at the waist corner, the point from which SkirtSide starts. The curve reaches
        // it vertically, so the seam drawn there sits on the narrowest place.
        h.Curve(cx + s * g.armpit, g.armpitY + 40, cx + s * g.waistHalf, g.waistY - 40, cx + s * g.waistHalf, g.waistY);
        SkirtSide(h, t.sg, s);
    }
}

/// A shirt's or jacket's side below the armpit, ending at the centre of its cut's hem.
void TopHemSide(Half& h, const TopPlan& t, int s) {
    // Continues from the armpit. Every branch ends on the centre line at a height that does not
    // depend on s, so the two halves close without a step.
    const TopGeom& g = t.g;
    const double cx = g.cx;
    switch (t.d.cut) {
    case Cut::Peplum:
        h.Curve(cx + s * g.armpit, g.armpitY + 50, cx + s * g.waistHalf, g.waistY - 50, cx + s * g.waistHalf, g.waistY);
        h.Curve(cx + s * (g.waistHalf + 20), g.waistY + 30, cx + s * g.hemHalf, g.hemY - 50, cx + s * g.hemHalf,
                g.hemY - 12);
        HemTo(h, cx, g.hemY, 3, 10, true);
        break;
    case Cut::Curved:
        h.Line(cx + s * g.hemHalf, g.hemY - 30);
        h.Curve(cx + s * g.hemHalf * 0.9, g.hemY - 4, cx + s * g.hemHalf * 0.4, g.hemY, cx, g.hemY);
        break;
    case Cut::Pointed:
        // The lowest points are at 0.45 of the hem's half width and the centre is 34 pixels
        // higher. TopFastenings uses the same 34 to end the front line, so the two numbers must
        // change together.
        h.Line(cx + s * g.hemHalf, g.hemY - 50);
        h.Line(cx + s * g.hemHalf * 0.45, g.hemY);
        h.Line(cx + s * 6, g.hemY - 34);
        h.Line(cx, g.hemY - 34);
        break;
    case Cut::Tails:
        h.Line(cx + s * g.hemHalf, g.hemY);
        h.Line(cx + s * g.hemHalf * 0.6, g.hemY);
        // The front is cut away to 120 pixels above the tails' ends. TopFastenings repeats this
        // 120 for the front edge, so the two must stay equal or the button line leaves the cloth.
        h.Curve(cx + s * g.hemHalf * 0.4, g.hemY - 70, cx + s * 40, g.hemY - 110, cx + s * 6, g.hemY - 120);
        h.Line(cx, g.hemY - 120);
        break;
    default:
        h.Line(cx + s * g.hemHalf, g.hemY);
        h.Line(cx, g.hemY);
        break;
    }
}

/// One side of a top from the neck centre down to the hem centre.
void TopSide(Half& h, const TopPlan& t, int s) {
    TopNeckAndShoulder(h, t.k, t.d, t.g, s);
    if (t.dress)
        DressSide(h, t, s);
    else
        TopHemSide(h, t, s);
}

/// The top's closed outline: neck, shoulders, sides and hem.
void TopOutline(cairo_t* cr, const TopPlan& t) {
    // Builds the path from the plan alone and keeps no state, so it can be replayed: DrawTop uses
    // it as the garment's shape and DressSkirt as a clip.
    Half r(t.g.cx, t.neckY), l(t.g.cx, t.neckY);
    TopSide(r, t, 1);
    TopSide(l, t, -1);
    Outline(cr, r, l);
}

/// What is printed inside the outline: a yoke, a hem band, a dress's belt, the shirt inside a suit's opening.
void TopPrints(GarmentPainter& gp, const TopPlan& t) {
    // The layers are painted in order and later ones cover earlier ones: the yoke lies lowest and
    // the shirt in the opening on top. The rectangles span the full width and rely on the outline
    // to give them their edges.
    cairo_t* cr = gp.cr();
    const TopGeom& g = t.g;
    const Design& d = t.d;
    if (d.fill == Fill::Yoke) {
        gp.SetColor(gp.Accent());
        cairo_rectangle(cr, 0, 0, g.W, g.top + 0.2 * g.H);
        cairo_fill(cr);
    }
    if (d.cut == Cut::Band) {
        gp.SetColor(gp.Tone(p::Shade(d.main)).WithAlpha(0.7f));
        cairo_rectangle(cr, 0, g.hemY - 30, g.W, 40);
        cairo_fill(cr);
    }
    if (t.dress && d.belt) {
        gp.SetColor(gp.Accent());
        cairo_rectangle(cr, 0, g.waistY - 16, g.W, 30);
        cairo_fill(cr);
    }
    if (g.printedOpening) {
        // the shirt inside the opening
        const double vy = t.placketTop;
        gp.SetColor(gp.Tone(p::White));
        // The triangle begins 10 pixels above the neckline and 6 beyond its edges, so no strip of
        // jacket colour is left between shirt and neck. Its tip is placketTop, where the lapels
        // drawn later meet.
        cairo_move_to(cr, g.cx - g.nw - 6, g.top - 10);
        cairo_line_to(cr, g.cx + g.nw + 6, g.top - 10);
        cairo_line_to(cr, g.cx, vy);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

/// A printed opening (lapels, shawl collar or a V): the tie or bow tie in it, then the lapels or the V's line.
void OpeningNeck(GarmentPainter& gp, const TopPlan& t) {
    cairo_t* cr = gp.cr();
    const TopGeom& g = t.g;
    const Design& d = t.d;
    const double vy = t.placketTop;
    if (d.tie)
        gp.Part(
            [&] {
                // The tie is painted before the lapels so that they overlap its sides. Its point
                // stops 6 pixels above the tip of the opening.
                cairo_move_to(cr, g.cx - 10, g.top + 8);
                cairo_line_to(cr, g.cx + 10, g.top + 8);
                cairo_line_to(cr, g.cx + 18, vy - 30);
                cairo_line_to(cr, g.cx, vy - 6);
                cairo_line_to(cr, g.cx - 18, vy - 30);
                cairo_close_path(cr);
            },
            d.accent);
    if (d.bowTie) gp.Bow(g.cx, g.top + 18, 22, d.accent);
    if (d.neck != Neck::V)
        for (int s : {-1, 1})
            gp.Part(
                [&] {
                    // Both lapels run from beside the neck to the tip of the opening and back
                    // along an inner edge. A shawl does this in one curve, while a lapel gets its
                    // notch from the two points at top + 70 and top + 86.
                    cairo_move_to(cr, g.cx + s * (g.nw + 6), g.top - 8);
                    if (d.neck == Neck::Shawl) {
                        cairo_curve_to(cr, g.cx + s * (g.nw + 40), g.top + 60, g.cx + s * 30, vy - 60, g.cx, vy);
                    } else {
                        cairo_line_to(cr, g.cx + s * (g.nw + 30), g.top + 70);
                        cairo_line_to(cr, g.cx + s * (g.nw + 10), g.top + 86);
                        cairo_line_to(cr, g.cx, vy);
                    }
                    cairo_line_to(cr, g.cx + s * 4, vy - 10);
                    cairo_line_to(cr, g.cx + s * (g.nw - 4), g.top - 6);
                    cairo_close_path(cr);
                },
                p::Shade(d.main));
    else
        gp.Line([&] {
            cairo_move_to(cr, g.cx - g.nw - 6, g.top - 8);
            cairo_line_to(cr, g.cx, vy);
            cairo_line_to(cr, g.cx + g.nw + 6, g.top - 8);
        });
}

/// Collars and necklines.
void TopNeckline(GarmentPainter& gp, const TopPlan& t) {
    cairo_t* cr = gp.cr();
    const TopGeom& g = t.g;
    const Design& d = t.d;
    switch (d.neck) {
    case Neck::Collar:
        Collar(gp, g, d, d.main, false);
        break;
    case Neck::Polo:
        Collar(gp, g, d, d.accent, false);
        break;
    case Neck::PeterPan:
        Collar(gp, g, d, d.accent, true);
        break;
    case Neck::Turtle:
        // The tube reaches from y = 12 to y = 58, that is from just inside the margin to 16 pixels
        // below the neckline, so it hides the neck cut of the outline completely.
        gp.Part([&] { RoundRect(cr, g.cx - g.nw - 6, kMargin + 2, 2 * g.nw + 12, g.top - kMargin + 14, 12); }, d.main);
        for (double x = g.cx - g.nw + 8; x < g.cx + g.nw; x += 16)
            gp.Fold([&] {
                cairo_move_to(cr, x, kMargin + 12);
                cairo_line_to(cr, x, g.top + 6);
            });
        break;
    case Neck::Stand:
        gp.Part([&] { RoundRect(cr, g.cx - g.nw - 4, g.top - 22, 2 * g.nw + 8, g.depth + 36, 10); }, d.main);
        break;
    case Neck::Sailor:
        for (int s : {-1, 1})
            gp.Part(
                [&] {
                    cairo_move_to(cr, g.cx, g.top + g.depth);
                    cairo_line_to(cr, g.cx + s * g.nw, g.top - 4);
                    cairo_line_to(cr, g.cx + s * (g.nw + 40), g.top + 4);
                    cairo_line_to(cr, g.cx + s * (g.nw + 30), g.top + 70);
                    cairo_close_path(cr);
                },
                d.accent);
        break;
    case Neck::Lapel:
    case Neck::Shawl:
    case Neck::V:
        // A V that is really cut needs nothing more, because the outline already shows it. Only
        // the painted kind has a shirt, a tie or an edge line to add.
        if (g.printedOpening) OpeningNeck(gp, t);
        break;
    default:
        break;
    }
}

/// The front opening, the zip and the buttons.
void TopFastenings(GarmentPainter& gp, const TopPlan& t) {
    cairo_t* cr = gp.cr();
    const TopGeom& g = t.g;
    const Design& d = t.d;
    const double placketTop = t.placketTop;
    // The centre front of a pointed hem or of tails ends higher than hemY by the amounts that
    // TopHemSide cuts away.
    const double frontBottom = d.cut == Cut::Pointed ? g.hemY - 34 : d.cut == Cut::Tails ? g.hemY - 120 : g.hemY;
    if (t.suit && !d.zip)
        gp.Line([&] {
            cairo_move_to(cr, g.cx, placketTop);
            cairo_line_to(cr, g.cx, frontBottom);
        });
    if (d.zip) {
        gp.Line([&] {
            // The zip starts from the real neckline and not from placketTop, and runs down to the
            // hem line. The pull is drawn after the teeth so that it covers them.
            cairo_move_to(cr, g.cx, g.top + g.depth - 4);
            cairo_line_to(cr, g.cx, g.hemY);
        });
        for (double y = g.top + g.depth + 8; y < g.hemY - 8; y += 14)
            gp.Fold([&] {
                cairo_move_to(cr, g.cx - 6, y);
                cairo_line_to(cr, g.cx + 6, y);
            });
        gp.Part([&] { RoundRect(cr, g.cx - 7, g.top + g.depth + 10, 14, 30, 5); }, p::Sun, false);
    }
    if (d.buttons > 0) {
        double y0 = placketTop + 24, y1 = (t.dress ? g.waistY : frontBottom) - 30;
        // Henley and polo necks open only part of the way, with 40 pixels allowed per button.
        // Three buttons fill at most 120 pixels, which puts them 60 apart, since the first and
        // last sit on the ends.
        if (d.neck == Neck::Henley || d.neck == Neck::Polo) y1 = std::min(y1, y0 + 40.0 * d.buttons);
        // A single-breasted lapel jacket closes right below the lapels, so its first button moves
        // up from 24 to 10 pixels under the tip. The last button keeps its place because y1 is
        // already fixed.
        if (t.suit && !d.doubleBreasted && d.neck == Neck::Lapel) y0 = placketTop + 10;
        // Double-breasted buttons come in pairs, and an odd count is rounded up: five buttons
        // become three rows, six drawn.
        const int rows = d.doubleBreasted ? (d.buttons + 1) / 2 : d.buttons;
        if (!t.suit && d.neck != Neck::Henley)
            gp.Fold([&] {
                cairo_move_to(cr, g.cx - 12, placketTop);
                cairo_line_to(cr, g.cx - 12, y1 + 20);
            });
        for (int i = 0; i < rows; ++i) {
            // A single row stays at the top; the test also avoids dividing by rows - 1 when that
            // is zero.
            const double y = rows == 1 ? y0 : y0 + (y1 - y0) * i / (rows - 1);
            if (d.doubleBreasted) {
                gp.Button(g.cx - 30, y, 10);
                gp.Button(g.cx + 30, y, 10);
            } else {
                // A suit's buttons sit 12 pixels to the right of the centre because its front edge
                // is drawn on the centre line. Other tops have their placket edge 12 to the left,
                // and the buttons stay central.
                gp.Button(g.cx + (t.suit ? 12 : 0), y, t.suit ? 10 : 8);
            }
        }
    }
}

/// The chest line of a top's pockets.
double ChestY(const TopGeom& g) {
    // Just above the armpits. Shirt pockets, the jacket's upper pockets and the shirt motif all
    // refer to this height, so moving it moves them together.
    return g.armpitY - 6;
}

/// A patch pocket w x h with its top edge centred at (x, y): a flap over it, or a fold line across it.
void PatchPocket(GarmentPainter& gp, const Design& d, double x, double y, double w, double h, bool flap) {
    cairo_t* cr = gp.cr();
    gp.Part([&] { RoundRect(cr, x - w / 2, y, w, h, 10); }, d.main);
    if (flap)
        gp.Part([&] { RoundRect(cr, x - w / 2 - 4, y - 6, w + 8, 24, 8); }, p::Shade(d.main), false);
    else
        gp.Fold([&] {
            cairo_move_to(cr, x - w / 2 + 6, y + 12);
            cairo_line_to(cr, x + w / 2 - 6, y + 12);
        });
}

/// A suit jacket's pockets (flapped, welted or slanted), its breast pocket square and its belt.
void SuitPockets(GarmentPainter& gp, const TopPlan& t) {
    cairo_t* cr = gp.cr();
    const TopGeom& g = t.g;
    const Design& d = t.d;
    const double chestY = ChestY(g);
    // The lower pockets stay at least 90 pixels above the hem. For a jacket 400 high they are at
    // 300, limited by the hem at 390; with tails the hem is far lower and the armpit rule gives
    // 330.
    const double hipY = std::min(g.hemY - 90, g.armpitY + 0.45 * g.H);
    // Exactly four pockets means flapped patch pockets at chest and hip. Two or three give welts
    // on a jacket of normal length and slanted lines on a cropped one, and three adds the breast
    // pocket below.
    if (d.pockets == 4) {
        PatchPocket(gp, d, g.cx - 0.24 * g.W, chestY - 20, 70, 70, true);
        PatchPocket(gp, d, g.cx + 0.24 * g.W, chestY - 20, 70, 70, true);
        PatchPocket(gp, d, g.cx - 0.25 * g.W, hipY - 20, 84, 84, true);
        PatchPocket(gp, d, g.cx + 0.25 * g.W, hipY - 20, 84, 84, true);
    } else if (d.pockets >= 2 && d.length > 0) {
        for (int s : {-1, 1})
            gp.Part([&] { RoundRect(cr, g.cx + s * 0.25 * g.W - 42, hipY, 84, 22, 6); }, p::Shade(d.main), false);
    } else if (d.pockets >= 2) {
        for (int s : {-1, 1})
            gp.Line([&] {
                cairo_move_to(cr, g.cx + s * 0.2 * g.W, g.hemY - 120);
                cairo_line_to(cr, g.cx + s * 0.3 * g.W, g.hemY - 60);
            });
    }
    if (d.pockets == 3) {
        gp.Part(
            [&] {
                // The folded cloth is drawn first and the welt over its lower edge, so it seems to
                // stick out of the pocket.
                cairo_move_to(cr, g.cx + 0.2 * g.W, chestY);
                cairo_line_to(cr, g.cx + 0.24 * g.W, chestY - 22);
                cairo_line_to(cr, g.cx + 0.28 * g.W, chestY - 8);
                cairo_line_to(cr, g.cx + 0.31 * g.W, chestY);
                cairo_close_path(cr);
            },
            d.accent, false);
        gp.Part([&] { cairo_rectangle(cr, g.cx + 0.18 * g.W, chestY, 0.15 * g.W, 14); }, p::Shade(d.main), false);
    }
    if (d.belt) {
        const double y = g.armpitY + 0.3 * g.H;
        gp.Part([&] { cairo_rectangle(cr, g.cx - g.hemHalf + 2, y, 2 * g.hemHalf - 4, 26); }, p::Shade(d.main), false);
        gp.Part([&] { cairo_rectangle(cr, g.cx - 18, y - 4, 36, 34); }, p::Sun, false);
    }
}

/// Pockets: on the chest of a shirt, the suit's own, on the skirt of a dress.
void TopPockets(GarmentPainter& gp, const TopPlan& t) {
    const TopGeom& g = t.g;
    const Design& d = t.d;
    if (!t.suit && !t.dress) {
        if (d.pockets >= 1) PatchPocket(gp, d, g.cx - 0.22 * g.W, ChestY(g), 62, 66, false);
        if (d.pockets >= 2) PatchPocket(gp, d, g.cx + 0.22 * g.W, ChestY(g), 62, 66, false);
    } else if (t.suit) {
        SuitPockets(gp, t);
    } else if (d.pockets >= 2) {
        // Dress pockets lie 35 percent of the way from waist to hem and are drawn only as a pair.
        const double y = g.waistY + (g.hemY - g.waistY) * 0.35;
        PatchPocket(gp, d, g.cx - 0.2 * g.W, y, 64, 60, false);
        PatchPocket(gp, d, g.cx + 0.2 * g.W, y, 64, 60, false);
    }
}

/// A dress's waist seam and skirt details (clipped to the outline), its belt's bow and its lace hem.
void DressSkirt(GarmentPainter& gp, const TopPlan& t) {
    cairo_t* cr = gp.cr();
    const TopGeom& g = t.g;
    const Design& d = t.d;
    if (d.cut != Cut::Shift) {
        gp.Line([&] {
            cairo_move_to(cr, g.cx - g.waistHalf, g.waistY);
            cairo_line_to(cr, g.cx + g.waistHalf, g.waistY);
        });
        // The skirt's inner lines are clipped to the whole dress. cairo_clip also consumes the
        // path, so it does not leak into the next drawing, and the restore lifts the clip before
        // the bow and lace, which may overhang the outline.
        cairo_save(cr);
        TopOutline(cr, t);
        cairo_clip(cr);
        SkirtDetails(gp, t.sg);
        cairo_restore(cr);
    }
    if (d.belt) gp.Bow(g.cx + g.waistHalf * 0.6, g.waistY, 36, d.accent);
    if (d.lace) LaceTrim(gp, g.cx - t.sg.hemHalf + 20, g.cx + t.sg.hemHalf - 20, g.hemY - 6);
}

/// The trims drawn last: the neck bow, the hood's drawstrings and the motif.
void TopTrims(GarmentPainter& gp, const TopPlan& t) {
    cairo_t* cr = gp.cr();
    const TopGeom& g = t.g;
    const Design& d = t.d;
    if (d.bow) gp.Bow(g.cx, t.neckY + 6, 30, d.neck == Neck::Sailor ? p::Red : d.accent);
    if (d.drawstring)
        for (int s : {-1, 1})
            gp.Line(
                [&] {
                    cairo_move_to(cr, g.cx + s * 14, t.neckY);
                    cairo_line_to(cr, g.cx + s * 18, t.neckY + 70);
                },
                gp.detail() * 1.2);
    if (d.motif != Motif::None) {
        // The motif takes the middle of the chest, at the larger size, only when no buttons, zip
        // or printed opening run through it. Otherwise it moves to the left side and shrinks from
        // 44 to 28.
        const bool centre = d.buttons == 0 && !g.printedOpening && !d.zip;
        gp.Motif(d.motif, centre ? g.cx : g.cx - 0.2 * g.W, (t.dress ? g.armpitY + 20 : ChestY(g) + 60),
                 centre ? 44 : 28);
    }
}

// The painting order is the layering: trousers, then the cloth of the top with its prints, then
// collar, fastenings and pockets, and the loose trims last. Every step after the plan reads the
// same plan, so their positions agree.
void DrawTop(cairo_t* cr, const GarmentKind& k, const Design& d, const Look& look) {
    if (IsSuit(k)) SuitTrousers(cr, k, d, look);
    GarmentPainter gp(cr, d, look);
    const TopPlan t = MakeTopPlan(k, d);
    gp.Shape([&] { TopOutline(cr, t); }, [&] { TopPrints(gp, t); });
    TopNeckline(gp, t);
    TopFastenings(gp, t);
    TopPockets(gp, t);
    if (t.dress) DressSkirt(gp, t);
    TopTrims(gp, t);
}

void DrawSkirt(cairo_t* cr, const GarmentKind& k, const Design& d, const Look& look) {
    GarmentPainter gp(cr, d, look);
    const double W = k.bodyWidth, H = k.bodyHeight;
    SkirtGeom g;
    g.cx = W / 2, g.waistY = kMargin + 4, g.waistHalf = 0.31 * W, g.cut = d.cut, g.tiers = d.tiers;
    // Lengths 1 and 2 share one hem at 0.86 H. The longest skirt stops 4 pixels before the margin
    // because wavy hems hang below hemY.
    g.hemY = d.length == 0 ? 0.62 * H : d.length == 3 ? H - kMargin - 4 : 0.86 * H;
    g.hemHalf = SkirtHemHalf(d.cut, W);
    const double band = 34;
    auto path = [&] {
        Half r(g.cx, g.waistY), l(g.cx, g.waistY);
        // Both halves are built by the same steps, with s mirroring them. The waistband flares by
        // 4 pixels, and SkirtSide goes on from its lower corner.
        for (auto [h, s] : {std::pair<Half*, int>{&r, 1}, {&l, -1}}) {
            h->Line(g.cx + s * g.waistHalf, g.waistY);
            h->Line(g.cx + s * (g.waistHalf + 4), g.waistY + band);
            SkirtSide(*h, g, s);
        }
        Outline(cr, r, l);
    };
    gp.Shape(path, [&] {
        gp.SetColor(gp.Tone(d.belt ? d.accent : p::Shade(d.main)).WithAlpha(d.belt ? 1.0f : 0.55f));
        cairo_rectangle(cr, 0, 0, W, g.waistY + band);
        cairo_fill(cr);
        if (d.sideStripe) {
            gp.SetColor(gp.Accent());
            cairo_rectangle(cr, 0, g.hemY - 56, W, 24);
            cairo_fill(cr);
        }
        // Pleats, tiers and layers are laid out from below the waistband, so they do not run
        // across it. The outline itself still uses the measures of g.
        SkirtGeom inner = g;
        inner.waistY += band;
        SkirtDetails(gp, inner);
    });
    gp.Line([&] {
        cairo_move_to(cr, g.cx - g.waistHalf - 3, g.waistY + band);
        cairo_line_to(cr, g.cx + g.waistHalf + 3, g.waistY + band);
    });
    if (d.elastic)
        for (double x = g.cx - g.waistHalf + 14; x < g.cx + g.waistHalf - 8; x += 18)
            gp.Fold([&] {
                cairo_move_to(cr, x, g.waistY + 8);
                cairo_line_to(cr, x, g.waistY + band - 8);
            });
    // The first button sits 26 pixels below the band and the last 70 above the hem. With the
    // band's bottom at 48 and the hem at 430 they run from 74 to 360. The divisor is held at one
    // or more, so a single button stays at the top.
    if (d.buttons > 0)
        for (int i = 0; i < d.buttons; ++i)
            gp.Button(g.cx, g.waistY + band + 26 + (g.hemY - g.waistY - band - 96) * i / std::max(1, d.buttons - 1), 9);
    if (d.cut == Cut::Pencil)
        gp.Line([&] {
            cairo_move_to(cr, g.cx, g.hemY);
            cairo_line_to(cr, g.cx, g.hemY - 50);
        });
    if (d.pockets >= 2)
        for (int s : {-1, 1})
            gp.Line([&] {
                cairo_move_to(cr, g.cx + s * g.waistHalf * 0.5, g.waistY + band);
                const double side = g.waistHalf + (g.cut == Cut::Pencil ? 8 : 30); // the side seam at that height
                cairo_curve_to(cr, g.cx + s * g.waistHalf * 0.55, g.waistY + band + 40, g.cx + s * g.waistHalf,
                               g.waistY + band + 60, g.cx + s * side, g.waistY + band + 64);
            });
    if (d.belt) gp.Part([&] { cairo_rectangle(cr, g.cx - 20, g.waistY + 2, 40, band - 4); }, p::Sun, false);
    // On a wrap skirt the bow moves to where the overlap's edge meets the waist; other skirts wear
    // it in the centre.
    if (d.bow) gp.Bow(g.cx + (d.cut == Cut::Wrap ? g.waistHalf * 0.7 : 0), g.waistY + band / 2, 36, d.accent);
    if (d.lace) LaceTrim(gp, g.cx - g.hemHalf + 16, g.cx + g.hemHalf - 16, g.hemY - 6);
    if (d.motif != Motif::None) gp.Motif(d.motif, g.cx - g.hemHalf * 0.4, (g.waistY + g.hemY) / 2 + 20, 30);
}

// ---- [SECTION] sleeves ----

/// A left sleeve (outer side on the left, body side on the right); the right sleeve is its mirror image.
void DrawSleeve(cairo_t* cr, const GarmentKind& k, const Design& d, const Look& look) {
    // On a yoke garment the sleeves take the yoke's accent colour. The design is copied and
    // changed before the painter is made from it, and d keeps the original colours for the band
    // painted at the hem.
    Design sd = d;
    if (d.fill == Fill::Yoke) sd.main = d.accent, sd.fill = Fill::Flat;
    GarmentPainter gp(cr, sd, look);
    const double W = k.sleeveWidth, H = k.sleeveHeight, m = kMargin;
    double len = H - m;
    switch (d.sleeve) {
    case SleeveLen::Short:
        len = 0.32 * H;
        break;
    case SleeveLen::Elbow:
        len = 0.56 * H;
        break;
    case SleeveLen::Puff:
        len = 0.28 * H;
        break;
    case SleeveLen::Flutter:
        len = 0.32 * H;
        break;
    case SleeveLen::Long:
        break;
    }
    // Long and elbow sleeves taper towards the wrist, while the short ones stay wide. At W = 200
    // the hem of a long sleeve runs from 38 to 158 and that of a short one from 18 to 180.
    const bool longish = d.sleeve == SleeveLen::Long || d.sleeve == SleeveLen::Elbow;
    const double innerTopY = m + 12, outerTopY = m + 0.1 * W + 28;
    const double outerHem = d.sleeve == SleeveLen::Flutter ? m : longish ? m + 0.14 * W : m + 0.04 * W;
    const double innerHem = d.sleeve == SleeveLen::Flutter ? W - m - 0.04 * W
                            : longish                      ? W - m - 0.16 * W
                                                           : W - m - 0.05 * W;
    auto path = [&] {
        cairo_move_to(cr, W - m, innerTopY);
        cairo_curve_to(cr, W - m - 10, m - 2, m + 24, m, m + 2, outerTopY);
        if (d.sleeve == SleeveLen::Puff) {
            cairo_curve_to(cr, m - 2, len * 0.55, m + 4, len * 0.8, m + 0.16 * W, len);
            cairo_line_to(cr, W - m - 0.14 * W, len);
            cairo_curve_to(cr, W - m + 2, len * 0.8, W - m, len * 0.5, W - m, innerTopY);
        } else {
            cairo_line_to(cr, outerHem, len);
            if (d.sleeve == SleeveLen::Flutter) {
                for (int i = 1; i <= 3; ++i) {
                    const double x0 = outerHem + (innerHem - outerHem) * (i - 1) / 3,
                                 x1 = outerHem + (innerHem - outerHem) * i / 3;
                    // Three waves form the flutter hem. Their control points are 16 pixels below
                    // len, so the cloth hangs about 12 pixels lower.
                    cairo_curve_to(cr, x0 + (x1 - x0) * 0.25, len + 16, x0 + (x1 - x0) * 0.75, len + 16, x1, len);
                }
            } else {
                cairo_curve_to(cr, outerHem + (innerHem - outerHem) * 0.3, len + 6,
                               outerHem + (innerHem - outerHem) * 0.7, len + 6, innerHem, len);
            }
            cairo_line_to(cr, W - m, innerTopY);
        }
        cairo_close_path(cr);
    };
    // A puff sleeve has its gathered band whether or not the design asks for cuffs. For other
    // lengths the band appears only with cuffs.
    const bool band = d.cuffs || d.sleeve == SleeveLen::Puff;
    const double bandHeight = d.sleeve == SleeveLen::Puff ? 22 : 30;
    gp.Shape(path, [&] {
        if (band) {
            gp.SetColor(gp.Tone(d.sleeve == SleeveLen::Puff ? d.accent : p::Shade(sd.main)).WithAlpha(0.8f));
            cairo_rectangle(cr, 0, len - bandHeight, W, bandHeight + 12);
            cairo_fill(cr);
            gp.Line([&] {
                cairo_move_to(cr, 0, len - bandHeight);
                cairo_line_to(cr, W, len - bandHeight);
            });
        }
        if (d.fill == Fill::Yoke) {
            // Closes the yoke sleeve with a strip of the garment's main colour. It is painted
            // after the cuff band and covers most of it when both are present.
            gp.SetColor(gp.Tone(d.main));
            cairo_rectangle(cr, 0, len - 24, W, 40);
            cairo_fill(cr);
        }
    });
    if (d.patches && longish)
        gp.Part(
            [&] {
                cairo_save(cr);
                cairo_translate(cr, W * 0.48, len * 0.62);
                cairo_scale(cr, 24, 34);
                cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                cairo_restore(cr);
            },
            d.accent);
    if (IsSuit(k) && longish)
        for (int i = 0; i < 2; ++i)
            gp.Button(W * 0.34 + i * 20, len - bandHeight - 16, 6);
    if (d.sleeve == SleeveLen::Puff)
        for (double x = m + 20; x < W - m - 10; x += 22)
            gp.Fold([&] {
                cairo_move_to(cr, x, len - 26);
                cairo_line_to(cr, x + 2, len - 40);
            });
    if (d.sleeve == SleeveLen::Long)
        gp.Fold([&] {
            cairo_move_to(cr, W * 0.35, H * 0.55);
            cairo_curve_to(cr, W * 0.45, H * 0.52, W * 0.55, H * 0.52, W * 0.65, H * 0.56);
        });
}

} // namespace

// ---- [SECTION] layout and images ----

namespace {

/// The x range, on the line y = yy, of a w x h rectangle centred on the origin and turned by `degrees`
/// (counter-clockwise, y up). False when the line misses it.
bool TurnedRowRange(double w, double h, double degrees, double yy, double& x0, double& x1) {
    // Turns the four corners, then intersects the line with each edge and keeps the smallest and
    // largest x. A 2 x 2 square turned by 45 degrees gives -1.41 to 1.41 on the line through its
    // centre.
    const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
    const double cx[4] = {-w / 2, w / 2, w / 2, -w / 2}, cy[4] = {-h / 2, -h / 2, h / 2, h / 2};
    double px[4], py[4];
    for (int i = 0; i < 4; ++i)
        px[i] = c * cx[i] - s * cy[i], py[i] = s * cx[i] + c * cy[i];
    bool any = false;
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const double ya = py[i], yb = py[j];
        if ((yy < std::min(ya, yb)) || (yy > std::max(ya, yb))) continue;
        // An edge lying on the line has no single crossing and would divide by zero. Its first
        // corner is taken here and its second just below, so the whole edge counts.
        const double x = ya == yb ? px[i] : px[i] + (px[j] - px[i]) * (yy - ya) / (yb - ya);
        x0 = any ? std::min(x0, x) : x, x1 = any ? std::max(x1, x) : x, any = true;
        if (ya == yb) x0 = std::min(x0, px[j]), x1 = std::max(x1, px[j]);
    }
    // On false x0 and x1 have not been written, so callers must not use them.
    return any;
}

} // namespace

// Works out two arrangements of the same pieces: as worn, for the base size, and spread flat, for
// the border. Offsets are from the centre with y up. The flat one is fitted to the drawn pixels,
// which is why the body picture is needed.
Layout ComputeLayout(const GarmentKind& kind, const Design& d, const eng::Image& body) {
    Layout L;
    L.bodyWidth = kind.bodyWidth, L.bodyHeight = kind.bodyHeight;
    // The scan below reads the picture with the kind's width and height, so a picture of another
    // size would be read out of bounds or measured wrongly.
    if (body.width() != L.bodyWidth || body.height() != L.bodyHeight)
        throw std::runtime_error(std::string(kind.name) + ": body picture of the wrong size");
    if (kind.sleeved) {
        L.left = d.leftSleeve, L.right = d.rightSleeve;
        L.sleeveWidth = kind.sleeveWidth, L.sleeveHeight = kind.sleeveHeight;
    }
    const int bw = L.bodyWidth, bh = L.bodyHeight, sw = L.sleeveWidth, sh = L.sleeveHeight;
    // Extents are half sizes around the centre and start from the body alone, so a garment without
    // sleeves keeps them as they are.
    double extentX = bw / 2.0, extentY = bh / 2.0;
    double wornExtentX = bw / 2.0, wornExtentY = bh / 2.0;
    if (L.left || L.right) {
        // As worn: where the rigs' sleeve frame sits beside their body frame.
        const int wx = -kind.sleeveOffsetX, wy = kind.sleeveOffsetY;
        wornExtentX = std::max(wornExtentX, double(wx + sw / 2));
        wornExtentY = std::max(wornExtentY, double(std::abs(wy) + sh / 2));

        // Laid flat: turned 30 degrees away from the body, raised to the top of the capture window (where the
        // body is narrowest, so the sleeves can come closest), and as close to the body's pixels as the gap
        // allows. Rows of the body are y-up canvas rows; a row's pixels reach from minX to maxX.
        const double a = 30 * M_PI / 180;
        // Half the size of the upright box around a turned sleeve. A sleeve of 100 x 300 gives hw
        // = (86.6 + 150) / 2 = 118.3 and hh = (50 + 259.8) / 2 = 154.9.
        const double hw = (sw * std::cos(a) + sh * std::sin(a)) / 2, hh = (sw * std::sin(a) + sh * std::cos(a)) / 2;
        const int gap = 14, edge = 12;
        // Places the turned sleeve's upper end 12 pixels below the window's top edge. Rounding
        // down can only move it further inside.
        const int fy = int(std::floor(kCaptureHeight / 2.0 - edge - hh));
        // The start values have the minimum above the maximum. A row without any drawn pixel keeps
        // them, and this is how it is recognised and skipped later.
        std::vector<double> rowMin(size_t(bh), 1e9), rowMax(size_t(bh), -1e9);
        for (int j = 0; j < bh; ++j) {
            const uint8_t* row = body.Row(j);
            for (int i = 0; i < bw; ++i)
                if (row[4 * i + 3]) {
                    // Pixel i covers half a pixel to each side of its centre. In a body 4 wide,
                    // pixel 0 is centred at -1.5 and reaches from -2 to -1; any pixel with some
                    // alpha counts, soft edges included.
                    rowMin[size_t(j)] = std::min(rowMin[size_t(j)], i - (bw - 1) / 2.0 - 0.5);
                    rowMax[size_t(j)] = std::max(rowMax[size_t(j)], i - (bw - 1) / 2.0 + 0.5);
                }
        }
        double leftX = 1e9, rightX = -1e9;
        for (int j = 0; j < bh; ++j) {
            if (rowMin[size_t(j)] > rowMax[size_t(j)]) continue;
            const double y = j - (bh - 1) / 2.0;
            // Each body row is compared with all sleeve rows up to the gap above and below it, not
            // only with the one at its own height, so the distance is kept vertically too. yy - fy
            // turns the height into the sleeve's own coordinates.
            for (double yy = y - gap - 0.5; yy <= y + gap + 0.5; yy += 1) {
                double x0 = 0, x1 = 0;
                if (TurnedRowRange(sw, sh, kLeftSpreadAngle, yy - fy, x0, x1))
                    leftX = std::min(leftX, rowMin[size_t(j)] - gap - x1);
                // The right sleeve's left edge must stay the gap beyond the body's right edge, so
                // its centre has to be at least rowMax + gap - x0. The strictest row wins, hence
                // the maximum here and the minimum for the left sleeve.
                if (TurnedRowRange(sw, sh, kRightSpreadAngle, yy - fy, x0, x1))
                    rightX = std::max(rightX, rowMax[size_t(j)] + gap - x0);
            }
        }
        // If no body row comes within reach of the sleeve, the start value is still there, and the
        // sleeve is set beside the body's full width instead. Rounding goes outwards on both sides
        // so that the gap does not shrink.
        const int fxLeft = leftX > 1e8 ? -int(std::ceil(bw / 2.0 + gap + hw)) : int(std::floor(leftX));
        const int fxRight = rightX < -1e8 ? int(std::ceil(bw / 2.0 + gap + hw)) : int(std::ceil(rightX));
        if (L.left) {
            L.leftOffset = {-wx, wy}, L.leftSpread = {fxLeft, fy}, L.leftAngle = kLeftSpreadAngle;
            // Only sleeves that exist widen the layout, though both positions are computed.
            extentX = std::max(extentX, -fxLeft + hw);
        }
        if (L.right) {
            L.rightOffset = {wx, wy}, L.rightSpread = {fxRight, fy}, L.rightAngle = kRightSpreadAngle;
            extentX = std::max(extentX, fxRight + hw);
        }
        extentY = std::max(extentY, std::abs(fy) + hh);
    }
    const int ex = int(std::ceil(extentX)), ey = int(std::ceil(extentY));
    // The border wants 24 pixels of air but settles for half of what the window has left: with 40
    // pixels to spare across, the margin is 20. A negative result means that the pieces themselves
    // do not fit, and it throws.
    const int marginX = std::min(24, (kCaptureWidth - 2 * ex) / 2),
              marginY = std::min(24, (kCaptureHeight - 2 * ey) / 2);
    if (marginX < 0 || marginY < 0)
        throw std::runtime_error(std::string(kind.name) + ": the flat layout does not fit the capture window");
    L.border = {2 * (ex + marginX), 2 * (ey + marginY)};
    // Rounding the half extent up before doubling makes the size even, so the centre falls between
    // pixels in the same way on both sides. With one sleeve the empty side is just as wide, which
    // keeps the body centred.
    L.baseWidth = 2 * int(std::ceil(wornExtentX));
    L.baseHeight = 2 * int(std::ceil(wornExtentY));
    return L;
}

// Draws the body only to measure it. A caller that already has the body picture should pass it to
// the other overload and save the drawing.
Layout ComputeLayout(const GarmentKind& kind, const Design& design) {
    return ComputeLayout(kind, design, PieceImage(kind, design, Piece::Body));
}

void DrawPiece(cairo_t* cr, const GarmentKind& kind, const Design& design, Piece piece, const Look& look) {
    cairo_save(cr);
    // Join and cap are set inside the save, so a piece drawn into a larger picture does not change
    // the caller's pen.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (piece == Piece::Body) {
        // Kinds with sleeves are the tops: shirts, suits and dresses. Of the rest, the skirt is
        // picked by its type and anything else is drawn as trousers, so a new kind without sleeves
        // would end up there.
        if (kind.sleeved)
            DrawTop(cr, kind, design, look);
        else if (kind.type == ItemType::Girl_Skirt)
            DrawSkirt(cr, kind, design, look);
        else
            DrawTrousers(cr, kind, design, look);
    } else {
        if (piece == Piece::RightHand) {
            // The translation comes before the flip, so x becomes sleeveWidth - x and the mirrored
            // sleeve stays inside its own picture. Flipping alone would put it at negative x.
            cairo_translate(cr, kind.sleeveWidth, 0);
            cairo_scale(cr, -1, 1);
        }
        DrawSleeve(cr, kind, design, look);
    }
    cairo_restore(cr);
}

void DrawWorn(cairo_t* cr, const GarmentKind& kind, const Design& design, const Layout& L, const Look& look) {
    const double cx = L.baseWidth / 2.0, cy = L.baseHeight / 2.0;
    auto at = [&](IntVec offset, int w, int h, Piece piece) {
        cairo_save(cr);
        // Turns an offset between centres, with y up, into a top left corner with y down. On a 400
        // x 600 base, a 100 x 200 piece at (-150, 50) starts at x = 200 - 150 - 50 = 0 and y = 300
        // - 50 - 100 = 150.
        cairo_translate(cr, cx + offset.x - w / 2.0, cy - offset.y - h / 2.0);
        DrawPiece(cr, kind, design, piece, look);
        cairo_restore(cr);
    };
    // Sleeves first: the body's shoulders lie over the sleeve tops.
    if (L.left) at(L.leftOffset, L.sleeveWidth, L.sleeveHeight, Piece::LeftHand);
    if (L.right) at(L.rightOffset, L.sleeveWidth, L.sleeveHeight, Piece::RightHand);
    at(L.bodyOffset, L.bodyWidth, L.bodyHeight, Piece::Body);
}

namespace {

eng::Image Render(int w, int h, const std::function<void(cairo_t*)>& draw) {
    // The canvas lives only for this call and the picture is taken from it after draw returns, so
    // the callback must not keep the context.
    Canvas canvas(w, h);
    draw(canvas.cr());
    return canvas.ToImage();
}

} // namespace

// The picture has exactly the size of the piece's frame, which ComputeLayout demands of a body.
// The frame is fixed per kind, so a short design simply leaves the rest transparent.
eng::Image PieceImage(const GarmentKind& kind, const Design& design, Piece piece, const Look& look) {
    const int w = piece == Piece::Body ? kind.bodyWidth : kind.sleeveWidth;
    const int h = piece == Piece::Body ? kind.bodyHeight : kind.sleeveHeight;
    return Render(w, h, [&](cairo_t* cr) { DrawPiece(cr, kind, design, piece, look); });
}

eng::Image WornImage(const GarmentKind& kind, const Design& design, const Layout& L, const Look& look, double scale) {
    const int w = int(std::lround(L.baseWidth * scale)), h = int(std::lround(L.baseHeight * scale));
    return Render(w, h, [&](cairo_t* cr) {
        cairo_scale(cr, scale, scale);
        DrawWorn(cr, kind, design, L, look);
    });
}

eng::Image ThumbnailImage(const GarmentKind& kind, const Design& design, const Layout& L, int size) {
    // The longer side fills 86 percent of the square. For size 100 and a base of 400 x 500 the
    // scale is 0.172, and the garment becomes 68.8 x 86; the rest is room for outline and shadow.
    const double scale = size * 0.86 / std::max(L.baseWidth, L.baseHeight);
    return Render(size, size, [&](cairo_t* cr) {
        Look look;
        // The width is given in garment units and shrinks with the scale, so dividing by the scale
        // makes it 4 pixels in the finished thumbnail.
        look.outline = 4.0 / scale; // a thumbnail keeps a bold outline at its small size
        auto draw = [&] {
            cairo_save(cr);
            cairo_translate(cr, (size - L.baseWidth * scale) / 2, (size - L.baseHeight * scale) / 2 - size * 0.01);
            cairo_scale(cr, scale, scale);
            DrawWorn(cr, kind, design, L, look);
            cairo_restore(cr);
        };
        // Soft shadow: the garment's silhouette, offset down.
        cairo_push_group(cr);
        draw();
        // The group holds the garment drawn once, and it serves both as the shadow's mask and as
        // the picture itself. The pattern is owned here from now on and has to be destroyed after
        // the last use.
        cairo_pattern_t* silhouette = cairo_pop_group(cr);
        for (int i = 0; i < 3; ++i) {
            cairo_save(cr);
            cairo_translate(cr, 0, 3 + i * 1.5);
            cairo_set_source_rgba(cr, 0.2, 0.12, 0.08, 0.08);
            // Masking uses only the group's alpha, so the garment's colours do not show in the
            // shadow. Three faint copies at offsets of 3, 4.5 and 6 pixels add up to a soft lower
            // edge.
            cairo_mask(cr, silhouette);
            cairo_restore(cr);
        }
        // The garment goes on last, over its own shadow.
        cairo_set_source(cr, silhouette);
        cairo_paint(cr);
        cairo_pattern_destroy(silhouette);
    });
}

eng::Image FlatLayoutImage(const GarmentKind& kind, const Design& design, const Layout& L, double scale) {
    const int w = int(kCaptureWidth * scale), h = int(kCaptureHeight * scale);
    return Render(w, h, [&](cairo_t* cr) {
        cairo_scale(cr, scale, scale);
        const double cx = kCaptureWidth / 2.0, cy = kCaptureHeight / 2.0;
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_paint(cr);
        // The border is centred on the window like the pieces and is drawn beneath them.
        cairo_rectangle(cr, cx - L.border.x / 2.0, cy - L.border.y / 2.0, L.border.x, L.border.y);
        cairo_set_source_rgba(cr, 0.45, 0.75, 0.96, 1);
        const double dash[] = {14, 10};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // The dash pattern would otherwise stay in force for the garment's lines, because
        // DrawPiece sets only joins and caps and inherits the rest.
        cairo_set_dash(cr, nullptr, 0, 0);
        auto at = [&](IntVec offset, double angle, int pw, int ph, Piece piece) {
            cairo_save(cr);
            // The transforms act on the piece in reverse order: it is first centred on the origin,
            // then turned, then moved to its place. The turn is thus about the piece's own centre,
            // as ComputeLayout assumed when it kept the gap.
            cairo_translate(cr, cx + offset.x, cy - offset.y);
            cairo_rotate(cr, -angle * M_PI / 180); // y points down here: a turn counter-clockwise is negative
            cairo_translate(cr, -pw / 2.0, -ph / 2.0);
            DrawPiece(cr, kind, design, piece, {});
            cairo_restore(cr);
        };
        at(L.bodyOffset, 0, L.bodyWidth, L.bodyHeight, Piece::Body);
        if (L.left) at(L.leftSpread, L.leftAngle, L.sleeveWidth, L.sleeveHeight, Piece::LeftHand);
        if (L.right) at(L.rightSpread, L.rightAngle, L.sleeveWidth, L.sleeveHeight, Piece::RightHand);
    });
}

} // namespace content::garments
