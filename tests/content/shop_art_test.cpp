// The tailor shop's and the measuring scene's art as the scenes will use it: every picture the two layout
// files name exists at its size; colliders lie on the floor their pieces are drawn on; each piece sorts
// between the characters' height bands; the floor joins the door, the keepers and the middle on the path
// grid; the bubble stays on screen; the keeper rigs load and play their animations in the engine's runtime;
// the height gauge rests on every child's head; the pointer turns about its hub; the notebook's places fit
// on its page; and a second run of both families writes the same bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include "engine/render/png_codec.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/attachment.h"
#include "engine/skeleton/skeleton.h"
#include "tests/content/content_fixture.h"

namespace content_tests {
namespace {

using eng::Vec2;
using nlohmann::json;
using Polygon = std::vector<Vec2>;

// An unreadable file gives a JSON null and malformed text gives a discarded value, since parsing
// runs with exceptions turned off. Neither one passes is_object(), which the first test asserts
// before it looks anything up.
json LoadLayout(const std::string& path) {
    const auto text = eng::Files::ReadAllText(Builtin(path));
    if (!text) return nullptr;
    return json::parse(*text, nullptr, false);
}

// The layout is parsed on the first call and then shared by the tests in this process, so
// references to its parts stay valid. It is const, so operator[] cannot add a missing key: a key
// must exist before it is read, which is why optional ones are tested with contains() first.
const json& Shop() {
    static const json layout = LoadLayout("Scenes/Shop/layout.json");
    return layout;
}

const json& Measure() {
    static const json layout = LoadLayout("Scenes/Measure/layout.json");
    return layout;
}

// A load failure is recorded with EXPECT, because gtest's ASSERT macros cannot be used in a
// function that returns a value. The test therefore runs on after a failure, and callers that need
// the pixels assert that the image is not empty.
eng::Image Picture(const std::string& sprite) {
    eng::Image image;
    EXPECT_TRUE(eng::LoadPng(Builtin(sprite + ".png"), image)) << sprite;
    return image;
}

/// Alpha at a pixel (x from the left, y from the bottom); 0 outside the picture.
int Alpha(const eng::Image& image, double x, double y) {
    // The coordinates are floored rather than cast, because a cast rounds towards zero: x = -0.3
    // would become column 0 and count as inside the picture, while floor gives -1 and is rejected
    // below.
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    if (ix < 0 || iy < 0 || ix >= image.width() || iy >= image.height()) return 0;
    return image.GetPixel32(ix, iy).a;
}

Vec2 ToVec(const json& p) {
    return {p[0].get<float>(), p[1].get<float>()};
}

Polygon ToPolygon(const json& points) {
    Polygon out;
    for (const json& p : points)
        out.push_back(ToVec(p));
    return out;
}

// Even-odd test: a ray from c towards larger x flips the answer at each edge it crosses, so
// winding does not matter and concave outlines work. For the unit square and c = (0.5, 0.5) only
// the edge at x = 1 lies to the right, one flip, so the point is inside. An empty polygon gives
// false.
bool Inside(Vec2 c, const Polygon& poly) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2 a = poly[i], b = poly[j];
        // One comparison is strict for both ends, so a corner exactly at the ray's height is not
        // counted twice. It also rules out horizontal edges before the division by b.y - a.y.
        if ((a.y > c.y) != (b.y > c.y) && c.x < (b.x - a.x) * (c.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

/// What the path grid's overlap test asks: does the circle touch the polygon?
bool CircleHits(Vec2 c, float r, const Polygon& poly) {
    // The edge distances below cannot settle this case: a small circle deep inside a large polygon
    // is far from all of its edges.
    if (Inside(c, poly)) return true;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vec2 a = poly[j], ab = poly[i] - poly[j];
        // t is the nearest point's place along the edge, clamped to its two ends. With a = (0, 0),
        // ab = (2, 0) and c = (3, 1) the raw value is 6 / 4 = 1.5, clamped to 1, so the distance
        // is measured to the corner (2, 0). Successive corners must differ, as the squared edge
        // length is the divisor.
        const float t = std::clamp(((c.x - a.x) * ab.x + (c.y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
        const float dx = a.x + ab.x * t - c.x, dy = a.y + ab.y * t - c.y;
        // Squared lengths avoid a root. The comparison is strict, so a circle that only just
        // reaches the edge, at a distance of exactly r, does not count as a hit.
        if (dx * dx + dy * dy < r * r) return true;
    }
    return false;
}

/// A piece's colliders in world units at a placement.
std::vector<Polygon> WorldColliders(const json& piece, const json& placement) {
    // Corners are scaled about the piece's origin and then moved, without rotation. A corner (1,
    // 0.5) at position (3, -2) with scale (-1, 1) lands on (2, -1.5). A negative scale reverses
    // the winding, which neither Inside nor CircleHits depends on.
    const Vec2 at = ToVec(placement["position"]), scale = ToVec(placement["scale"]);
    std::vector<Polygon> out;
    for (const json& c : piece["colliders"]) {
        Polygon poly = ToPolygon(c);
        for (Vec2& v : poly)
            v = {at.x + v.x * scale.x, at.y + v.y * scale.y};
        out.push_back(poly);
    }
    return out;
}

// ---- pictures and colliders ----

TEST(ShopArt, EveryPictureTheLayoutsNameExistsAtItsSize) {
    ASSERT_TRUE(Shop().is_object() && Measure().is_object()) << "a layout file is missing or not JSON";
    int checked = 0;
    // The two maps are visited by address because an initializer list cannot hold references. The
    // pointers stay good, as both layouts live in function statics.
    for (const json* pictures : {&Shop()["pieces"], &Measure()["pictures"]})
        for (const auto& [name, p] : pictures->items()) {
            const eng::Image image = Picture(p["sprite"]);
            ASSERT_FALSE(image.empty()) << name;
            EXPECT_EQ(image.format(), eng::PixelFormat::RGBA32) << name;
            EXPECT_EQ(image.width(), p["sizePixels"][0].get<int>()) << name;
            EXPECT_EQ(image.height(), p["sizePixels"][1].get<int>()) << name;
            // The pivot is a fraction of the picture's size on each axis, from 0 at the left or
            // bottom to 1 at the right or top. Later tests multiply it by width and height to find
            // its pixel.
            for (int i = 0; i < 2; ++i)
                EXPECT_TRUE(p["pivot"][i] >= 0 && p["pivot"][i] <= 1) << name << " pivot outside the picture";
            ++checked;
        }
    // Without a minimum, layouts with empty picture lists would pass, since the loops above would
    // check nothing.
    EXPECT_GE(checked, 30);
    // Other tests look up a placement's piece by this name in the const layout, where the key has
    // to exist.
    for (const auto& [name, interior] : Shop()["interiors"].items())
        for (const json& pl : interior["pieces"])
            EXPECT_TRUE(Shop()["pieces"].contains(pl["piece"])) << name << ": " << pl["piece"];
    // The world section mixes plain numbers such as floorY with objects, and some objects have no
    // picture, so both conditions are tested before the name is looked up.
    for (const auto& [name, p] : Measure()["world"].items())
        if (p.is_object() && p.contains("picture")) {
            EXPECT_TRUE(Measure()["pictures"].contains(p["picture"])) << name;
        }

    // The bubbles, and one icon per garment kind a customer may ask for, each a big clear picture.
    for (const auto& [who, sprite] : Shop()["bubble"]["sprites"].items())
        EXPECT_FALSE(Picture(sprite).empty()) << who;
    const std::set<std::string> kinds = {"Boy_Shirt",    "Boy_Trouser", "Boy_Suit",  "Girl_Dress",
                                         "Girl_Trouser", "Girl_Shirt",  "Girl_Skirt"};
    std::set<std::string> listed;
    // Holds the raw pixel bytes, so two icons count as one only when they are identical in all
    // pixels. A single differing pixel makes them distinct.
    std::set<std::vector<uint8_t>> distinct;
    for (const auto& [kind, sprite] : Shop()["bubble"]["icons"].items()) {
        listed.insert(kind);
        EXPECT_EQ(sprite.get<std::string>(), "Scenes/Shop/Request_" + kind);
        const eng::Image icon = Picture(sprite);
        ASSERT_FALSE(icon.empty()) << kind;
        int opaque = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                opaque += icon.GetPixel32(x, y).a > 128;
        // More than a quarter of the pixels must be over half opaque: a 200 x 200 icon would need
        // more than 10000 of them.
        EXPECT_GT(opaque, icon.width() * icon.height() / 4) << kind << " is too faint to read";
        EXPECT_EQ(Alpha(icon, 1, 1), 0) << kind << " should sit on the bubble without a box";
        distinct.insert(icon.bytes());
    }
    // Set equality works both ways: a kind without an icon fails, and so does an icon for a kind
    // not in the list.
    EXPECT_EQ(listed, kinds);
    EXPECT_EQ(distinct.size(), kinds.size()) << "two kinds share an icon";
}

TEST(ShopArt, CollidersLieOnTheFloorTheirPiecesAreDrawnOn) {
    const double ppu = Shop()["pixelsPerUnit"];
    int pieces = 0;
    for (const auto& [name, p] : Shop()["pieces"].items()) {
        // Pieces without colliders have no footprint to compare, and they do not count towards the
        // minimum at the end.
        if (p["colliders"].empty()) continue;
        const eng::Image image = Picture(p["sprite"]);
        ASSERT_FALSE(image.empty()) << name;
        const Vec2 pivot = ToVec(p["pivot"]);
        // Collider corners are in units from the pivot with y up, the same direction as the
        // picture's rows. For a 200 x 100 picture with pivot (0.5, 0.2) at 100 pixels per unit,
        // the corner (0.4, 0.3) maps to pixel (100 + 40, 20 + 30) = (140, 50).
        auto toPixels = [&](Vec2 v) {
            return Vec2{float(pivot.x * image.width() + v.x * ppu), float(pivot.y * image.height() + v.y * ppu)};
        };
        // The opaque pixels' box.
        int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
        // The box starts inside out, with the minimums at the picture's size and the maximums at
        // -1, so the first opaque pixel sets all four sides.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.GetPixel32(x, y).a > 128)
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        const float margin = 4;
        for (const json& c : p["colliders"]) {
            const Polygon poly = ToPolygon(c);
            ASSERT_GE(poly.size(), 3u) << name;
            for (Vec2 v : poly) {
                const Vec2 px = toPixels(v);
                // x1 and y1 are indexes of the last opaque column and row, whose far edges lie one
                // pixel further on. That is why 1 is added before the margin.
                EXPECT_TRUE(px.x >= x0 - margin && px.x <= x1 + 1 + margin && px.y >= y0 - margin &&
                            px.y <= y1 + 1 + margin)
                    << name << ": collider corner (" << v.x << ", " << v.y << ") off the drawing";
            }
            // Nearly all of the collider's area is drawn: it is the piece's footprint, not empty floor.
            float bx0 = 1e9f, by0 = 1e9f, bx1 = -1e9f, by1 = -1e9f;
            for (Vec2 v : poly)
                bx0 = std::min(bx0, v.x), by0 = std::min(by0, v.y), bx1 = std::max(bx1, v.x), by1 = std::max(by1, v.y);
            // The footprint is sampled on a grid of 0.02 units over its bounding box, and Inside
            // drops the samples that belong to the box but not to the polygon.
            int inside = 0, drawn = 0;
            for (float y = by0; y <= by1; y += 0.02f)
                for (float x = bx0; x <= bx1; x += 0.02f)
                    if (Inside({x, y}, poly)) {
                        ++inside;
                        const Vec2 px = toPixels({x, y});
                        drawn += Alpha(image, px.x, px.y) > 128;
                    }
            // A collider too thin to catch a sample would otherwise pass the next check as 0 out
            // of 0.
            ASSERT_GT(inside, 0) << name;
            // Integer arithmetic rounds the limit down: 1000 samples need 900 drawn, and 15 need
            // 13.
            EXPECT_GE(drawn, inside * 9 / 10) << name << ": " << drawn << " of " << inside << " collider samples drawn";
        }
        ++pieces;
    }
    EXPECT_GE(pieces, 10);
}

// ---- the interiors ----

struct Bands {
    // The edges must run from high to low, since At stops at the first one below y. Four edges cut
    // the height into five bands, hence the five orders.
    double edges[4]; // upper, lower, floor, bottom
    int orders[5];
    // A height exactly on an edge belongs to the band beneath it. With the girl's numbers y = -2
    // is not above 1.4 or -1.6 but is above -2.6, so the order is orders[2] = 4. Characters lower
    // on the screen get larger orders and are drawn in front.
    int At(double y) const {
        for (int i = 0; i < 4; ++i)
            if (y > edges[i]) return orders[i];
        return orders[4];
    }
};

/// The scene's draw order by height for each child kind.
Bands BandsOf(const std::string& interior) {
    // Any name but "girl" gets the boy's numbers. The next test compares the edges with the layout
    // but takes the orders as given, so a change to the edges has to be made in both places.
    if (interior == "girl") return {{1.4, -1.6, -2.6, -4.2}, {0, 3, 4, 10, 12}};
    return {{0.7, -1.0, -2.55, -4.2}, {1, 2, 4, 7, 11}};
}

TEST(ShopArt, EachPieceSortsBetweenTheCharactersInFrontAndBehind) {
    const double soleTop = Shop()["floor"]["soleTop"];
    for (const std::string interior : {"boy", "girl"}) {
        const json& in = Shop()["interiors"][interior];
        const Bands bands = BandsOf(interior);
        for (int i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(in["sortingBands"][i == 0   ? "upper"
                                                : i == 1 ? "lower"
                                                : i == 2 ? "floor"
                                                         : "bottom"],
                             bands.edges[i])
                << interior;
        // The smallest order a character can have in this interior is 0 for the girl and 1 for the
        // boy. A piece that must stay behind all characters has to be strictly below it.
        const int lowest = *std::min_element(bands.orders, bands.orders + 5);
        for (const json& pl : in["pieces"]) {
            const json& piece = Shop()["pieces"][pl["piece"].get<std::string>()];
            const int order = pl["sortingOrder"];
            const std::string what = interior + " " + pl["name"].get<std::string>();
            if (piece["colliders"].empty() || piece["what"] == "walls") {
                // Floor, walls, rug and wall decorations are behind every character.
                EXPECT_LT(order, lowest) << what;
                continue;
            }
            // The lowest and highest corner of all the piece's colliders together, after
            // placement. A piece with several colliders is sorted as a whole, because it has one
            // sorting order.
            float y0 = 1e9f, y1 = -1e9f;
            for (const Polygon& poly : WorldColliders(piece, pl))
                for (Vec2 v : poly)
                    y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
            if (y1 >= soleTop) {
                // Against the back wall: no character gets behind it.
                EXPECT_LT(order, lowest) << what;
                continue;
            }
            // A character's order changes only at a band edge. If no edge ran through the
            // footprint, someone just behind and someone just in front would share an order, and
            // no value could lie strictly between the two.
            bool straddles = false;
            for (double edge : bands.edges)
                straddles = straddles || (y0 < edge && edge < y1);
            EXPECT_TRUE(straddles) << what << ": its footprint " << y0 << " .. " << y1 << " crosses no band edge";
            // The step of 0.01 puts the character just past the footprint. For the girl, a
            // footprint from -2.8 to -2.3 gives At(-2.29) = 4 behind and At(-2.81) = 10 in front,
            // so the piece may use 5 to 9.
            EXPECT_LT(bands.At(y1 + 0.01), order) << what << " is drawn over a character behind it";
            EXPECT_GT(bands.At(y0 - 0.01), order) << what << " is drawn over a character in front of it";
        }
    }
}

TEST(ShopArt, TheFloorJoinsTheDoorTheKeepersAndTheMiddle) {
    // The grid is centred on the world's origin, so its lower left corner is at minus half this
    // size. Dividing by the cell width, twice the node radius, gives the number of cells along
    // each axis.
    const Vec2 size = ToVec(Shop()["grid"]["gridWorldSize"]);
    const float r = Shop()["grid"]["nodeRadius"], d = 2 * r;
    const int nx = int(std::nearbyint(size.x / d)), ny = int(std::nearbyint(size.y / d));
    for (const std::string interior : {"boy", "girl"}) {
        const json& in = Shop()["interiors"][interior];
        std::vector<Polygon> colliders;
        // The loop keeps the returned vector alive until it ends, so its polygons can be moved out
        // instead of copied.
        for (const json& pl : in["pieces"])
            for (Polygon& poly : WorldColliders(Shop()["pieces"][pl["piece"].get<std::string>()], pl))
                colliders.push_back(std::move(poly));
        // Cells are stored column by column at x * ny + y. The flood and the counts below must use
        // the same formula. Char elements hold 0 or 1.
        std::vector<char> walkable(size_t(nx * ny));
        // With a grid 20 wide, 12 high and a node radius of 0.25, cell (0, 0) is centred at
        // (-9.75, -5.75).
        auto centre = [&](int x, int y) { return Vec2{-size.x / 2 + x * d + r, -size.y / 2 + y * d + r}; };
        for (int x = 0; x < nx; ++x)
            for (int y = 0; y < ny; ++y) {
                // A cell is walkable only if a circle of the full node radius at its centre
                // touches none of the colliders.
                bool free = true;
                for (const Polygon& poly : colliders)
                    free = free && !CircleHits(centre(x, y), r, poly);
                walkable[size_t(x * ny + y)] = free;
            }
        // Maps a world point to its cell, and clamps points beyond the grid to the border cells,
        // so a place off the grid is judged by the nearest cell. For a width of 20 and 40 columns,
        // x = -9.75 gives 39 * 0.0125 = 0.49, which rounds to column 0.
        auto cell = [&](Vec2 p) {
            const float fx = std::clamp((p.x + size.x / 2) / size.x, 0.0f, 1.0f);
            const float fy = std::clamp((p.y + size.y / 2) / size.y, 0.0f, 1.0f);
            return std::pair<int, int>{int(std::nearbyint((nx - 1) * fx)), int(std::nearbyint((ny - 1) * fy))};
        };
        // Everything reachable from where a customer comes in.
        const auto [sx, sy] = cell(ToVec(Shop()["door"]["inside"]));
        // The flood marks its first cell without testing it, so a blocked start would let it
        // spread from inside a piece.
        ASSERT_TRUE(walkable[size_t(sx * ny + sy)]) << interior << ": the way in is blocked";
        std::vector<char> reached(walkable.size());
        std::deque<std::pair<int, int>> open{{sx, sy}};
        // Cells are marked when they are queued, not when they are taken out, so a cell with
        // several reached neighbours enters the queue once.
        reached[size_t(sx * ny + sy)] = 1;
        while (!open.empty()) {
            // The pair is copied before pop_front removes the element it came from.
            const auto [x, y] = open.front();
            open.pop_front();
            // All eight neighbours are tried, and a diagonal step is taken even if the two cells
            // beside it are blocked. The step (0, 0) does nothing, as that cell is already marked.
            for (int i = -1; i <= 1; ++i)
                for (int j = -1; j <= 1; ++j) {
                    const int X = x + i, Y = y + j;
                    if (X < 0 || Y < 0 || X >= nx || Y >= ny) continue;
                    const size_t k = size_t(X * ny + Y);
                    if (walkable[k] && !reached[k]) reached[k] = 1, open.push_back({X, Y});
                }
        }
        std::vector<std::pair<std::string, Vec2>> places = {{"outside the door", ToVec(Shop()["door"]["outside"])},
                                                            {"the sad place", ToVec(Shop()["door"]["sadPlace"])},
                                                            {"the middle", {0, -3}},
                                                            {"the front", {0, -5.5f}}};
        // The spot tested for reach is 1.5 units below the keeper, where a customer would stand.
        // The keeper's own position need not be walkable, only outside the pieces' polygons.
        for (const json& k : in["keepers"]) {
            const Vec2 at = ToVec(k["position"]);
            places.push_back({"in front of the " + k["name"].get<std::string>(), {at.x, at.y - 1.5f}});
            for (const Polygon& poly : colliders)
                EXPECT_FALSE(Inside(at, poly)) << interior << ": " << k["name"] << " stands in a piece";
        }
        for (const auto& [what, p] : places) {
            const auto [x, y] = cell(p);
            EXPECT_TRUE(reached[size_t(x * ny + y)]) << interior << ": " << what << " cannot be reached from the door";
        }
        // No big pockets of floor that the door does not reach.
        int floor = 0, joined = 0;
        // Cells centred above soleTop are left out, because they are wall rather than floor. Of
        // 1000 walkable cells at least 970 must be joined to the door.
        for (int x = 0; x < nx; ++x)
            for (int y = 0; y < ny; ++y)
                if (walkable[size_t(x * ny + y)] && centre(x, y).y <= Shop()["floor"]["soleTop"].get<float>())
                    ++floor, joined += reached[size_t(x * ny + y)];
        EXPECT_GE(joined, floor * 97 / 100) << interior;
        // Keeps the check above from passing on a shop whose colliders leave next to no floor.
        EXPECT_GT(floor, nx * ny / 3) << interior << ": too little floor to walk on";
    }
}

TEST(ShopArt, TheBubbleStaysOnAWideScreenWhereverTheCustomerStands) {
    const json& b = Shop()["bubble"];
    const eng::Image bubble = Picture(b["sprites"]["girl"]);
    const Vec2 pivot = ToVec(Shop()["pieces"]["Bubble_Girl"]["pivot"]);
    // The bubble's size in world units, at 100 pixels per unit.
    const float w = bubble.width() / 100.0f, h = bubble.height() / 100.0f;
    // The first offset applies at all positions. The second is added near the right side, together
    // with mirroring, and the third high up on the screen, so both can apply at once.
    const Vec2 o0 = ToVec(b["offset"][0]), o1 = ToVec(b["offset"][1]), o2 = ToVec(b["offset"][2]);
    const float halfW = 6.0f * 16 / 9, halfH = 6.0f; // the shop camera on a 16:9 screen
    // Sweeps the customer over the whole range of positions in small steps, which also samples
    // both sides of the limits x = 7 and y = 0.6 where the offsets change.
    for (float y = -6; y <= 2.4f; y += 0.2f)
        for (float x = -10; x <= 10; x += 0.25f) {
            Vec2 at{x + o0.x, y + o0.y};
            float sx = 1;
            if (x >= 7) at = at + o1, sx = -1;
            if (y >= 0.6f) at = at + o2;
            // Mirroring turns the picture about its pivot, so the part that was right of the pivot
            // now lies left of it. With w = 4, a pivot of 0.25 and at.x = 8, the left edge is 7 as
            // drawn and 5 when mirrored.
            const float left = sx > 0 ? at.x - pivot.x * w : at.x - (1 - pivot.x) * w;
            ASSERT_TRUE(left >= -halfW && left + w <= halfW && at.y - pivot.y * h >= -halfH &&
                        at.y + (1 - pivot.y) * h <= halfH)
                << "the bubble leaves the screen for a customer at (" << x << ", " << y << ")";
            // The bubble never covers the customer's head (0.75 units either side, 2.0 .. 3.5 up).
            const bool overHead = left < x + 0.75f && left + w > x - 0.75f && at.y - pivot.y * h < y + 3.5f &&
                                  at.y + (1 - pivot.y) * h > y + 2.0f;
            ASSERT_FALSE(overHead) << "the bubble covers the head of a customer at (" << x << ", " << y << ")";
        }
}

// ---- the keepers ----

TEST(ShopArt, KeeperRigsPlayTheirShopAnimations) {
    // Idle is added by hand so that it is tested even if no list names it. The set drops names
    // that several keepers share.
    std::set<std::string> names = {"idle"};
    for (const auto& [interior, in] : Shop()["interiors"].items())
        for (const json& k : in["keepers"])
            for (const char* list : {"tapAnimations", "idleAnimations"})
                for (const json& n : k[list])
                    names.insert(n);
    EXPECT_GE(names.size(), 8u);
    EXPECT_TRUE(names.count("chu_quan/girl0/3") && names.count("chu_quan/girl00/2") && names.count("chu_quan/idle2"));
    // The child rig is the yardstick for height: a keeper must be between 1.15 and 1.5 times as
    // tall.
    const Rig child = LoadRig("CharGirl");
    ASSERT_TRUE(child.data) << child.error;
    for (const std::string keeper : {"Tailor", "Cashier"}) {
        const Rig rig = LoadRig(keeper);
        ASSERT_TRUE(rig.data) << keeper << ": " << rig.error;
        // Grown-ups beside the children.
        EXPECT_GT(rig.data->height, child.data->height * 1.15f) << keeper;
        EXPECT_LT(rig.data->height, child.data->height * 1.5f) << keeper;
        for (const std::string& name : names) {
            const eng::Animation* animation = rig.data->FindAnimation(name);
            ASSERT_TRUE(animation) << keeper << " has no " << name;
            // Created before the skeleton and the state, so that messages from setting them up
            // would be caught as well as those from playback.
            LogCapture log;
            eng::Skeleton skeleton(rig.data);
            skeleton.SetSlotsToSetupPose();
            eng::AnimationState state(std::make_shared<eng::AnimationStateData>(rig.data));
            int completes = 0;
            state.OnComplete.Subscribe([&](eng::TrackEntry&) { ++completes; });
            // The animation does not loop, so a single completion is expected later on.
            ASSERT_TRUE(state.SetAnimation(0, name, false));
            std::vector<float> start;
            // Runs 0.2 seconds past the end so that the completion is seen although the steps of
            // 1/30 do not land on the duration. The pose is applied before the time moves on,
            // which makes the first sample the pose at time 0.
            for (float t = 0; t < animation->duration + 0.2f; t += 1.0f / 30) {
                state.Apply(skeleton);
                skeleton.UpdateWorldTransform();
                for (const char* foot : {"foot_L", "foot_R"})
                    ASSERT_GE(skeleton.FindBone(foot)->worldY, 0.5f) << keeper << " " << name << " at " << t;
                // The eyes slot must hold a picture at each sampled moment, so an animation that
                // swaps eye pictures may not leave a gap.
                ASSERT_TRUE(skeleton.FindSlot("eyes")->attachment()) << keeper << " " << name;
                std::vector<float> pose;
                // Four numbers per bone: its place and two terms of its matrix. The comparison
                // after the loop walks the bones and these numbers in the same order, so the two
                // lists must be changed together.
                for (const eng::Bone& b : skeleton.bones())
                    pose.insert(pose.end(), {b.worldX, b.worldY, b.a, b.d});
                if (start.empty()) start = pose;
                state.Update(1.0f / 30);
            }
            EXPECT_EQ(completes, 1) << keeper << " " << name;
            // gtest evaluates the message only when the check fails, so front() is not reached
            // with an empty list.
            EXPECT_TRUE(log.lines.empty()) << keeper << " " << name << ": " << log.lines.front();
            // Every animation ends in the pose it starts from, so idles loop and taps flow into the idle.
            eng::Skeleton end(rig.data);
            // A second skeleton and state jump to the exact duration in one update, since the
            // stepped run above passes over that moment.
            eng::AnimationState last(std::make_shared<eng::AnimationStateData>(rig.data));
            last.SetAnimation(0, name, false);
            last.Update(animation->duration);
            last.Apply(end);
            end.UpdateWorldTransform();
            float worst = 0;
            size_t i = 0;
            // The index i runs through the stored start pose in step with the bones. This works
            // because both skeletons are built from the same rig data and so have the same bones
            // in the same order.
            for (const eng::Bone& b : end.bones())
                for (float v : {b.worldX, b.worldY, b.a, b.d})
                    worst = std::max(worst, std::fabs(v - start[i++]));
            EXPECT_LT(worst, 0.01f) << keeper << " " << name << " does not end where it starts";
        }
        // The tap box holds the figure at rest.
        eng::Skeleton rest(rig.data);
        rest.SetSlotsToSetupPose();
        rest.UpdateWorldTransform();
        // Both rigs are held against this one box, taken from the boy shop's first keeper. The
        // check uses bone origins, not the pictures hung on them.
        const json& box = Shop()["interiors"]["boy"]["keepers"][0]["box"];
        const Vec2 bs = ToVec(box["size"]), bo = ToVec(box["offset"]);
        for (const eng::Bone& b : rest.bones())
            EXPECT_TRUE(std::fabs(b.worldX - bo.x) <= bs.x / 2 + 0.01f &&
                        std::fabs(b.worldY - bo.y) <= bs.y / 2 + 0.01f)
                << keeper << ": " << b.data().name << " outside the tap box";
    }
}

// ---- the measuring scene ----

/// The highest opaque point of the head and hair pictures (skeleton world units) in the pose.
float HeadTop(eng::Skeleton& skeleton, const eng::Image& page) {
    // Stays at -1e9 if nothing opaque is found, which the caller's maximum then ignores. The
    // skeleton's world transforms must be up to date, as the corners are computed from the bones.
    float top = -1e9f;
    for (const char* slotName : {"hair_back", "hair_front", "head"}) {
        const eng::Slot* slot = skeleton.FindSlot(slotName);
        // The cast on the next line is valid only for region attachments, so empty slots and other
        // types are skipped first.
        if (!slot || !slot->attachment() || slot->attachment()->type() != eng::AttachmentType::Region) continue;
        const auto& a = static_cast<const eng::RegionAttachment&>(*slot->attachment());
        // The scan takes a row of the page as a row of the picture, which holds only for regions
        // packed without rotation.
        if (!a.region || a.region->degrees != 0) continue;
        float v[8];
        a.ComputeWorldVertices(slot->bone(), v);
        // Corners: bottom-left, top-left, top-right, bottom-right; rows of the packed pixels from the top.
        const eng::AtlasRegion& r = *a.region;
        for (int row = 0; row < r.height; ++row) {
            bool any = false;
            // Region rows count from the top of the page but GetPixel32 counts from the bottom,
            // hence the flip. On a page 1024 high, a region at y = 10 has its top row at 1013.
            for (int x = 0; x < r.width && !any; ++x)
                any = page.GetPixel32(r.x + x, page.height() - 1 - (r.y + row)).a > 128;
            if (!any) continue;
            // Goes from a pixel row to a height between the picture's top and bottom edges, using
            // the row's centre. For 100 rows, row 10 gives t = 0.105, and with edges at 5 and 3
            // the height is 4.79. Each edge's height is the mean of its two corners, so a tilted
            // picture is measured along its middle.
            const float t = (row + 0.5f) / float(r.height);
            const float topY = (v[3] + v[5]) / 2, bottomY = (v[1] + v[7]) / 2;
            top = std::max(top, topY + (bottomY - topY) * t);
            // Rows are scanned from the top down, so the first one with an opaque pixel is the
            // highest and the rest need no look.
            break;
        }
    }
    return top;
}

TEST(MeasureArt, TheGaugeRestsOnEveryChildsHead) {
    const json& w = Measure()["world"];
    const json& gauge = w["gauge"];
    const Vec2 model = ToVec(w["model"]["position"]);
    const float modelScale = w["model"]["scale"];
    const float rootY = gauge["root"]["position"][1], rootScale = gauge["root"]["scale"];
    // The gauge must stand on the model's vertical line, so only heights need comparing below.
    EXPECT_FLOAT_EQ(gauge["root"]["position"][0].get<float>(), model.x);
    const json& marks = gauge["marks"];
    for (const std::string name : {"CharGirl", "CharBoy"}) {
        const Rig rig = LoadRig(name);
        ASSERT_TRUE(rig.data) << rig.error;
        eng::Image page;
        // HeadTop reads its pixels from this first page, so the head and hair regions have to be
        // packed there.
        ASSERT_TRUE(eng::LoadPng(Builtin("CharacterPrefab/" + rig.atlas->pages()[0]->name), page));
        const std::vector<std::string> skins = Skins(rig.girl);
        const json& rests = gauge["ruler"]["restY"][rig.girl ? "girl" : "boy"];
        // Rest heights are matched to skins by position in the list, so the counts must agree
        // before rests[i] is read.
        ASSERT_EQ(rests.size(), skins.size());
        const float duration = rig.data->AnimationDuration("lencan/idle_chieucao");
        for (size_t i = 0; i < skins.size(); ++i) {
            eng::Skeleton skeleton(rig.data);
            ASSERT_TRUE(skeleton.SetSkin(skins[i]));
            skeleton.SetSlotsToSetupPose();
            eng::AnimationState state(std::make_shared<eng::AnimationStateData>(rig.data));
            state.SetAnimation(0, "lencan/idle_chieucao", true);
            // The head moves during the animation, so the highest point over one whole cycle
            // counts, sampled every 0.1 seconds.
            float top = -1e9f;
            for (float t = 0; t <= duration; t += 0.1f) {
                state.Apply(skeleton);
                skeleton.UpdateWorldTransform();
                top = std::max(top, HeadTop(skeleton, page));
                state.Update(0.1f);
            }
            // Both heights are brought into world units: the head through the model's place and
            // scale, the ruler's rest through the gauge root's.
            const float head = model.y + modelScale * top;
            const float rest = rootY + rootScale * rests[i].get<float>();
            // The rest may be at most 0.06 above and 0.18 below the highest point. For a head at
            // 2.00 it must lie between 1.82 and 2.06.
            EXPECT_LE(rest - head, 0.06f) << skins[i] << ": the headpiece floats above the head";
            EXPECT_GE(rest - head, -0.18f) << skins[i] << ": the headpiece sinks into the head";
            // At rest it reads a height in the children's range on the marks.
            const float cm = (rest - marks["zeroCmY"].get<float>()) / marks["unitsPerCm"].get<float>();
            EXPECT_TRUE(cm >= 100 && cm <= 130) << skins[i] << " reads " << cm << " cm";
            // limitTop is compared with the unscaled rest, so both are in the gauge root's own
            // units.
            EXPECT_GT(gauge["ruler"]["limitTop"].get<float>(), rests[i].get<float>()) << skins[i];
        }
    }
    // The marks must cover the whole range of readings accepted above, from 100 to 130 cm.
    EXPECT_LE(marks["fromCm"].get<int>(), 100);
    EXPECT_GE(marks["toCm"].get<int>(), 130);
}

TEST(MeasureArt, ThePointerTurnsAboutItsHubOnTheDial) {
    const json& w = Measure()["world"];
    const json& pp = Measure()["pictures"]["Pointer"];
    const eng::Image pointer = Picture(pp["sprite"]);
    ASSERT_FALSE(pointer.empty());
    const Vec2 pivot = ToVec(pp["pivot"]);
    const float px = pivot.x * pointer.width(), py = pivot.y * pointer.height();
    EXPECT_GT(Alpha(pointer, px, py), 200) << "the pivot is not on the hub";
    double sumX = 0;
    int count = 0, topRow = -1, bottomRow = pointer.height();
    // Collects the mean column of the opaque pixels and their top and bottom rows. Half a pixel is
    // added because a pixel's centre lies in the middle of its column. A needle off the pivot's
    // line would swing unevenly when turned.
    for (int y = 0; y < pointer.height(); ++y)
        for (int x = 0; x < pointer.width(); ++x)
            if (pointer.GetPixel32(x, y).a > 128)
                sumX += x + 0.5, ++count, topRow = std::max(topRow, y), bottomRow = std::min(bottomRow, y);
    ASSERT_GT(count, 0);
    EXPECT_NEAR(sumX / count, px, 1.0) << "the needle is not centred on the pivot";
    // The dial's radius in pixels, at 100 per unit. The tip must reach beyond 70 percent of it
    // above the hub, and the tail must stay within 35 percent below.
    const float radius = w["pointer"]["dialRadius"].get<float>() * 100;
    EXPECT_GT(topRow - py, radius * 0.7f) << "the needle does not point up far enough";
    EXPECT_LT(py - bottomRow, radius * 0.35f);

    // Placed at the dial's centre: the scale's picture shows the dial face all round it.
    const eng::Image scale = Picture(Measure()["pictures"]["Scale"]["sprite"]);
    const Vec2 sp = ToVec(Measure()["pictures"]["Scale"]["pivot"]);
    // The pointer's offset from the scale in world units. Times 100 and added to the scale's pivot
    // pixel, it gives the dial's centre in the scale's picture.
    const Vec2 at = ToVec(w["pointer"]["position"]) - ToVec(w["scale"]["position"]);
    const float cx = sp.x * scale.width() + at.x * 100, cy = sp.y * scale.height() + at.y * 100;
    // Eight points 45 degrees apart at 0.6 of the radius must be fully opaque, which a misplaced
    // centre or too large a radius would miss.
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * 3.14159265f / 4;
        EXPECT_EQ(Alpha(scale, cx + std::cos(a) * radius * 0.6f, cy + std::sin(a) * radius * 0.6f), 255);
    }
    // The children's weights keep the needle off the kilogram display at the bottom of the dial.
    for (const auto& [kg, angle] : w["pointer"]["targetAngles"].items()) {
        // The keys are weights written as text, and each stored angle must equal weight times
        // degreesPerKg, so changing one means changing the other.
        EXPECT_NEAR(angle.get<double>(), std::stod(kg) * w["pointer"]["degreesPerKg"].get<double>(), 1e-9);
        // 180 degrees is straight down, so angles from 135 to 225 are refused. At 3.6 degrees per
        // kilogram, 30 kg gives 108, which is 72 away and passes.
        EXPECT_GT(std::fabs(angle.get<double>() - 180), 45) << kg << " kg points at the display";
    }
}

TEST(MeasureArt, DisplaysAndLampsSitOnTheScale) {
    const json& w = Measure()["world"];
    const eng::Image scale = Picture(Measure()["pictures"]["Scale"]["sprite"]);
    const Vec2 sp = ToVec(Measure()["pictures"]["Scale"]["pivot"]);
    const Vec2 origin = ToVec(w["scale"]["position"]);
    EXPECT_EQ(origin.x, ToVec(w["model"]["position"]).x);
    EXPECT_EQ(origin.y, ToVec(w["model"]["position"]).y) << "the model does not stand on the platform";
    for (const char* item : {"weightText", "heightText", "lightWeight", "lightHeight"}) {
        // Positions become offsets from the scale's origin, which its pivot pixel stands for, so
        // the same conversion at 100 pixels per unit works for all four items.
        const Vec2 at = ToVec(w[item]["position"]) - origin;
        EXPECT_EQ(Alpha(scale, sp.x * scale.width() + at.x * 100, sp.y * scale.height() + at.y * 100), 255) << item;
    }
    // The floor beside the scale is where a model standing next to it has its soles: hidden by the platform.
    EXPECT_NEAR(w["floorY"].get<float>(), origin.y - 0.24f, 1e-4);
    // Comes to about -24 pixels, that is below the pivot. The two checks sample the platform there
    // and 22 pixels higher, just under the pivot's own height.
    const float below = (w["floorY"].get<float>() - origin.y) * 100;
    EXPECT_EQ(Alpha(scale, sp.x * scale.width(), sp.y * scale.height() + below), 255);
    EXPECT_EQ(Alpha(scale, sp.x * scale.width(), sp.y * scale.height() + below + 22), 255);
}

TEST(MeasureArt, TheNotebooksPlacesFitOnItsPage) {
    const json& ui = Measure()["ui"];
    const eng::Image book = Picture(Measure()["pictures"]["Notebook"]["sprite"]);
    ASSERT_FALSE(book.empty());
    const Vec2 size = ToVec(ui["notebook"]["size"]);
    // The notebook's size in the layout equals its picture's size in pixels, so places on the page
    // can be looked up in the picture without scaling.
    EXPECT_EQ(book.width(), int(size.x));
    EXPECT_EQ(book.height(), int(size.y));
    struct Box {
        std::string name;
        float x0, y0, x1, y1;
    };
    std::vector<Box> boxes;
    // Turns a centre and size into edges. Centres are measured from the middle of the page, which
    // is why half the page's size is added before a pixel is read.
    auto add = [&](const std::string& name, const json& rect) {
        const Vec2 c = ToVec(rect["center"]), s = ToVec(rect["size"]);
        boxes.push_back({name, c.x - s.x / 2, c.y - s.y / 2, c.x + s.x / 2, c.y + s.y / 2});
    };
    for (const char* row : {"weight", "height"}) {
        add(std::string(row) + " question", ui["rows"][row]["question"]);
        add(std::string(row) + " answer", ui["rows"][row]["answer"]);
    }
    for (size_t i = 0; i < ui["answerButtons"].size(); ++i)
        add("button " + std::to_string(i), ui["answerButtons"][i]);
    EXPECT_EQ(ui["answerButtons"].size(), 3u);
    // The corners are taken 2 pixels inwards, so a place may end right at the paper's edge.
    for (const Box& b : boxes) {
        // On the paper: every corner of the place is drawn.
        for (float x : {b.x0 + 2, b.x1 - 2})
            for (float y : {b.y0 + 2, b.y1 - 2})
                EXPECT_EQ(Alpha(book, x + size.x / 2, y + size.y / 2), 255) << b.name << " leaves the page";
        // A box is told from the others by its address, so two places with equal numbers still
        // count as overlapping. Edges that only touch are allowed, as the comparisons are strict.
        for (const Box& o : boxes)
            if (&o != &b) {
                EXPECT_FALSE(b.x0 < o.x1 && o.x0 < b.x1 && b.y0 < o.y1 && o.y0 < b.y1)
                    << b.name << " overlaps " << o.name;
            }
    }
    // The answer button picture fits its place; the pen's pivot is its nib, the lowest-left point it draws.
    const eng::Image button = Picture(Measure()["pictures"]["AnswerButton"]["sprite"]);
    // All three buttons share one picture, and its width is compared with the first button's.
    EXPECT_EQ(button.width(), int(ui["answerButtons"][0]["size"][0].get<float>()));
    const eng::Image pen = Picture(Measure()["pictures"]["Pen"]["sprite"]);
    const Vec2 nib = ToVec(Measure()["pictures"]["Pen"]["pivot"]);
    const float nx = nib.x * pen.width(), ny = nib.y * pen.height();
    // Looks 2 pixels up and to the right of the pivot, since the pen's body extends that way from
    // the nib.
    EXPECT_GT(Alpha(pen, nx + 2, ny + 2), 128) << "the pen's pivot is not at its nib";
    for (int y = 0; y < pen.height(); ++y)
        for (int x = 0; x < pen.width(); ++x)
            if (pen.GetPixel32(x, y).a > 128) {
                // x + y shrinks towards the lower left, so it ranks pixels along that diagonal.
                // With the nib at (10, 8) the sum is 18, and no opaque pixel may have a sum below
                // 6.
                ASSERT_GE(x + y, nx + ny - 12) << "the pen draws beyond its nib";
            }
    // The success burst leaves the middle clear, where the child is.
    const eng::Image effect = Picture(Measure()["pictures"]["Effect"]["sprite"]);
    // Covers the middle fifth on both axes, pixels 200 to 299 of a side of 500, where the alpha
    // must be exactly 0.
    for (int y = effect.height() * 2 / 5; y < effect.height() * 3 / 5; ++y)
        for (int x = effect.width() * 2 / 5; x < effect.width() * 3 / 5; ++x)
            ASSERT_EQ(effect.GetPixel32(x, y).a, 0) << "the burst covers the child";
}

#ifdef TAILOR_CONTENT_EXE
// The build's content was made by one run of the generator; a second run of the two families into a fresh
// folder writes the same bytes.
TEST(ShopArt, ASecondRunWritesTheSameBytes) {
    namespace fs = std::filesystem;
    const fs::path out = fs::path(TAILOR_BINARY_DIR) / "artefacts" / "content" / "shop_determinism";
    // Files left from an earlier run would otherwise be compared as if this run had written them.
    fs::remove_all(out);
    for (const char* family : {"shop", "measure"}) {
        // The variable set in front of the program and the redirection need a POSIX shell. The
        // quotes keep paths with spaces in one piece.
        const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 \"") + TAILOR_CONTENT_EXE + "\" --out \"" +
                                    out.string() + "\" --only " + family + " > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    int compared = 0;
    // The walk goes through the second run's files and looks up the file of the same relative path
    // in the build's content, so a path missing there fails.
    for (const auto& entry : fs::recursive_directory_iterator(out / "builtin")) {
        if (!entry.is_regular_file()) continue;
        const std::string rel = fs::relative(entry.path(), out / "builtin").generic_string();
        const auto fresh = eng::Files::ReadAllBytes(entry.path().string());
        const auto built = eng::Files::ReadAllBytes(Builtin(rel));
        ASSERT_TRUE(fresh && built) << rel;
        EXPECT_TRUE(*fresh == *built) << rel << " differs between runs";
        ++compared;
    }
    // Guards against a run that succeeds but writes few files or none, for which the loop would
    // find nothing to object to.
    EXPECT_GE(compared, 45);
}
#endif

} // namespace
} // namespace content_tests
