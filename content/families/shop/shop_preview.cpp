// Mock previews of the shop (preview/shop_<interior>_mock.png: the wide-screen view a player sees, with both
// keepers, a customer and the request bubble; preview/shop_<interior>_colliders.png: the whole world with
// every collider, the path-finding cells they block, the door, the keepers' places and the camera frames),
// every piece on its own (preview/shop_pieces.png) and a sheet of the keepers' animations
// (preview/shop_keepers.png).
#include <algorithm>
#include <cmath>
#include <functional>

#include "content/core/content_writer.h"
#include "content/core/skeleton_preview.h"
#include "content/families/child_rigs.h"
#include "content/families/shop/mock_canvas.h"
#include "content/families/shop/shop_art.h"

namespace content::shop {

using scene_art::Box;
using scene_art::MockCanvas;

namespace {

// Takes the name without its folder and returns the first match by reference into `pieces`, so the
// vector must outlive the result. A name that matches nothing throws instead of leaving a gap in
// the picture.
const Piece& Find(const std::vector<Piece>& pieces, const std::string& name) {
    for (const Piece& p : pieces)
        if (p.path == "Scenes/Shop/" + name) return p;
    throw std::runtime_error("shop preview: no piece " + name);
}

/// Whether a circle overlaps a polygon (centre inside, or an edge closer than the radius).
bool CircleHitsPolygon(eng::Vec2 c, float r, const Polygon& poly) {
    // Even-odd test: each edge crossed by a ray going right from the centre flips `inside`, so the
    // polygon's winding doesn't matter. An empty polygon never enters the loop and gives false.
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const eng::Vec2 a = poly[i], b = poly[j];
        // The first condition is false for a horizontal edge, so the division by `b.y - a.y` never
        // sees zero. Counting only one end as above also keeps a ray through a shared corner from
        // being counted twice.
        if ((a.y > c.y) != (b.y > c.y) && c.x < (b.x - a.x) * (c.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        const eng::Vec2 ab = b - a;
        // `t` is the nearest point along the edge, clamped to its ends. The tiny minimum keeps a
        // zero-length edge from dividing by zero; it then acts as the single point `a`.
        const float t = std::clamp(
            ((c.x - a.x) * ab.x + (c.y - a.y) * ab.y) / std::max(1e-9f, ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
        const float dx = a.x + ab.x * t - c.x, dy = a.y + ab.y * t - c.y;
        // Strictly closer than the radius, so a circle that just touches an edge from outside
        // doesn't hit.
        if (dx * dx + dy * dy < r * r) return true;
    }
    return inside;
}

/// The colliders of an interior in world units.
std::vector<Polygon> WorldColliders(const std::vector<Piece>& pieces, const Interior& in) {
    std::vector<Polygon> out;
    for (const Placement& pl : in.placements)
        for (const Polygon& poly : Find(pieces, pl.piece).colliders) {
            Polygon w;
            // Scaled about the pivot first, then moved. A negative `scaleX`, as on the boy's front
            // plant, mirrors the shape and reverses its winding, which the even-odd test
            // tolerates.
            for (eng::Vec2 v : poly)
                w.push_back({float(pl.x + v.x * pl.scaleX), float(pl.y + v.y * pl.scaleY)});
            out.push_back(w);
        }
    return out;
}

// Borrowed pointers: Compose dereferences them without a null check, so whoever fills this must
// set them and keep the rigs alive during the call.
struct Actors {
    const child_rigs::RigContent* child = nullptr;
    const KeeperRig* tailor = nullptr;
    const KeeperRig* cashier = nullptr;
};

// Gathers pieces, keepers and customer as deferred draws, sorts them by sorting order and only
// then paints, so later items cover earlier ones. The bubble skips the sort and goes on last.
void Compose(MockCanvas& mock, const std::vector<Piece>& pieces, const Interior& in, const Actors& actors,
             const PictureSet& childPictures, const PictureSet& tailorPictures, const PictureSet& cashierPictures,
             double customerX, double customerY) {
    struct Item {
        int order;
        int index;
        std::function<void()> draw;
    };
    std::vector<Item> items;
    for (const Placement& pl : in.placements) {
        const Piece& p = Find(pieces, pl.piece);
        // The draw runs after this loop has ended, so the placement is captured by value and the
        // piece through a pointer into `pieces`.
        items.push_back({pl.sortingOrder, int(items.size()), [&, pl, pp = &p]() {
                             mock.Picture(pp->image, pp->Pivot(), pl.x, pl.y, pl.scaleX, pl.scaleY);
                         }});
    }
    const Bands bands = BandsOf(in.girl);
    for (const Spot& s : in.keepers) {
        const bool tailor = s.name == "Tailor";
        const KeeperRig& k = tailor ? *actors.tailor : *actors.cashier;
        // The order comes from the height of the soles. In the boy's shop the tailor at y = -1.75
        // gets 4 and covers the sewing table (3), while the cashier at -0.55 gets 2 and stands
        // behind the counter (3).
        items.push_back({bands.OrderAt(s.y), int(items.size()), [&, s, tailor, kk = &k]() {
                             SkeletonPreview pose(kk->rig);
                             pose.SetSkin("");
                             pose.Apply(tailor ? "chu_quan/girl0/1" : "chu_quan/idle", tailor ? 0.9 : 1.2);
                             mock.Rig(pose, tailor ? tailorPictures : cashierPictures, s.x, s.y,
                                      kCharacterScale * s.facing, kCharacterScale);
                         }});
    }
    items.push_back({bands.OrderAt(customerY), int(items.size()), [&]() {
                         SkeletonPreview pose(actors.child->rig);
                         pose.SetSkin(in.girl ? "girl2" : "boy1");
                         pose.Apply("idle", 0.6);
                         mock.Rig(pose, childPictures, customerX, customerY, kCharacterScale, kCharacterScale);
                     }});
    // Stability settles ties by insertion: pieces, then keepers, then the customer. With the
    // customer at y = 1.2 in the girl's shop, both that child and the tailor have order 3, and the
    // child is drawn on top.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
    for (const Item& item : items)
        item.draw();
    // The request bubble over everything, placed as the scene places it.
    const Piece& bubble = Find(pieces, in.girl ? "Bubble_Girl" : "Bubble_Boy");
    const Piece& icon = Find(pieces, in.girl ? "Request_Girl_Dress" : "Request_Boy_Suit");
    double bx = customerX + kBubbleOffset[0][0], by = customerY + kBubbleOffset[0][1], sx = 1;
    // The two shifts add up. A customer at (7.6, 1.2) gets both, one at (-6.3, -3.3) neither. Near
    // the right side `sx` mirrors the bubble and the icon's x offset, but the icon picture itself
    // is never flipped.
    if (customerX >= 7) bx += kBubbleOffset[1][0], by += kBubbleOffset[1][1], sx = -1;
    if (customerY >= 0.6) bx += kBubbleOffset[2][0], by += kBubbleOffset[2][1];
    mock.Picture(bubble.image, bubble.Pivot(), bx, by, sx, 1);
    mock.Picture(icon.image, icon.Pivot(), bx + sx * kIconX, by + kIconY);
}

} // namespace

// `pieces` must also hold the bubbles and request icons that Compose looks up, not just the placed
// furniture, or the lookup throws.
void WriteShopPreviews(ContentWriter& out, const std::vector<Piece>& pieces, const std::vector<Interior>& interiors,
                       const KeeperRig& tailor, const KeeperRig& cashier) {
    PictureSet tailorPictures, cashierPictures;
    for (const KeeperPicture& p : tailor.pictures)
        tailorPictures.Add(p.name, p.image);
    for (const KeeperPicture& p : cashier.pictures)
        cashierPictures.Add(p.name, p.image);

    for (const Interior& in : interiors) {
        const child_rigs::RigContent child = child_rigs::MakeRig(in.girl);
        PictureSet childPictures;
        for (const child_rigs::Picture& p : child.pictures)
            childPictures.Add(p.name, p.image);
        const Actors actors{&child, &tailor, &cashier};

        // What a player sees on a 16:9 screen: the camera is 12 units tall there.
        const double halfW = 6.0 * 16 / 9;
        MockCanvas mock({-halfW, -6, halfW, 6}, 75);
        Compose(mock, pieces, in, actors, childPictures, tailorPictures, cashierPictures, -6.3, -3.3);
        out.WritePreview("shop_" + in.name + "_mock", mock.Image());

        // The whole world with colliders, blocked cells, the door, the places and the camera frames.
        MockCanvas map({-kWorldWidth / 2, -kWorldHeight / 2, kWorldWidth / 2, kWorldHeight / 2}, 55);
        // This customer place differs from the mock's on purpose of coverage: it triggers both
        // bubble shifts.
        Compose(map, pieces, in, actors, childPictures, tailorPictures, cashierPictures, 7.6, 1.2);
        const std::vector<Polygon> colliders = WorldColliders(pieces, in);
        // Half a path-finding cell; it has to match `nodeRadius` in LayoutJson, or the red cells
        // won't show what the grid blocks. Centres start one radius in from the world's edge and
        // step by a whole cell.
        const float r = 0.25f;
        for (float y = -kWorldHeight / 2 + r; y < kWorldHeight / 2; y += 2 * r)
            for (float x = -kWorldWidth / 2 + r; x < kWorldWidth / 2; x += 2 * r) {
                bool blocked = false;
                for (const Polygon& poly : colliders)
                    blocked = blocked || CircleHitsPolygon({x, y}, r, poly);
                // The 0.03 inset on each side leaves a gap between neighbouring cells, so they can
                // be counted.
                if (blocked)
                    map.Rect(x - r + 0.03, y - r + 0.03, x + r - 0.03, y + r - 0.03,
                             eng::Color(0.85f, 0.1f, 0.1f, 0.35f), 2);
            }
        for (const Polygon& poly : colliders)
            map.Outline(poly, eng::Color(0.9f, 0.05f, 0.1f, 1), 3, eng::Color(1, 0.2f, 0.2f, 0.18f));
        map.Outline(
            {{float(SideWallX(kDoorBottomY)), float(kDoorBottomY)}, {float(SideWallX(kDoorTopY)), float(kDoorTopY)}},
            eng::Color(0.1f, 0.6f, 0.2f, 1), 6);
        // These two dots repeat the door's `inside` and `sadPlace` points from LayoutJson as
        // literals, so a change there must be made here too.
        map.Dot(-8, -1.2, 8, palette::Lime);
        map.Dot(-6, -1.29, 6, palette::Sun);
        for (const Spot& s : in.keepers)
            map.Dot(s.x, s.y, 8, palette::Sky);
        // Half-widths of the camera frames: size 6 at 16:9 gives 10.67, and the layout's `maxSize`
        // of 7 at 4:3 gives 9.33.
        const double wide = 6.0 * 16 / 9, square = 7.0 * 4 / 3;
        map.Rect(-wide, -6, wide, 6, eng::Color(0.1f, 0.3f, 0.9f, 1), 3);
        map.Rect(-square, -7, square, 7, eng::Color(0.5f, 0.1f, 0.8f, 1), 3);
        map.Rect(-kWorldWidth / 2, -kWorldHeight / 2, kWorldWidth / 2, kFloorTop, eng::Color(0.1f, 0.6f, 0.2f, 0.8f),
                 2);
        out.WritePreview("shop_" + in.name + "_colliders", map.Image());
    }

    // Every piece but the rooms on its own, at its size.
    std::vector<eng::Image> cells;
    // Rooms are recognised by their `what` text alone, so rewording it would put them on the
    // sheet.
    for (const Piece& p : pieces)
        if (p.what != "walls" && p.what != "floor") cells.push_back(p.image);
    out.WritePreview("shop_pieces", ContactSheet(cells, 400, 7));

    // The keepers' animations, a few frames each, with their tap boxes.
    struct Shot {
        const char* animation;
        double time;
    };
    // The times land on telling moments of the animations: 0.3 is the bow's key, 0.45 and 0.55 are
    // the tops of the hop and the jump, and 0.7 in idle2 is a blink. Adding a shot widens the
    // sheet by itself.
    const Shot shots[] = {{"chu_quan/idle", 1.2},     {"chu_quan/idle2", 0.7},    {"chu_quan/girl0/1", 0.3},
                          {"chu_quan/girl0/1", 1.0},  {"chu_quan/girl0/2", 0.45}, {"chu_quan/girl0/3", 0.6},
                          {"chu_quan/girl00/1", 0.4}, {"chu_quan/girl00/2", 0.55}};
    constexpr double cellW = 8.4, cellH = 16.4;
    MockCanvas sheet({0, 0, cellW * std::size(shots), cellH * 2}, 30);
    int row = 0;
    for (const KeeperRig* k : {&tailor, &cashier}) {
        for (size_t i = 0; i < std::size(shots); ++i) {
            SkeletonPreview pose(k->rig);
            pose.SetSkin("");
            pose.Apply(shots[i].animation, shots[i].time);
            // y points up, so row 0 (the tailor) stands at 16.8 in the upper half and row 1 (the
            // cashier) at 0.4. `row` also picks the picture set below, so it must follow the order
            // of the rig list.
            const double x = cellW * (i + 0.5), y = cellH * (1 - row) + 0.4;
            sheet.Outline({{float(x - 3), float(y - 0.1)},
                           {float(x + 3), float(y - 0.1)},
                           {float(x + 3), float(y + 0.1)},
                           {float(x - 3), float(y + 0.1)}},
                          palette::Outline.WithAlpha(0.2f), 1, palette::Outline.WithAlpha(0.1f));
            sheet.Rig(pose, row ? cashierPictures : tailorPictures, x, y, 1, 1);
            // The box is centre x, centre y, width, height in hundredths of a unit, hence the
            // halves and the division by 100. The rigs are drawn at scale 1 here, so it needs no
            // character scale.
            const double* b = kKeeperBox;
            sheet.Rect(x + (b[0] - b[2] / 2) / 100, y + (b[1] - b[3] / 2) / 100, x + (b[0] + b[2] / 2) / 100,
                       y + (b[1] + b[3] / 2) / 100, eng::Color(0.2f, 0.5f, 0.9f, 0.5f), 1.5);
        }
        ++row;
    }
    out.WritePreview("shop_keepers", sheet.Image());
}

} // namespace content::shop
