// The two shop interiors (the boy's and the girl's) and the layout file that places the pictures.
//
// The scene sorts characters by the height of their soles in five bands (the table below, one per child
// kind), so a piece on the floor can only be drawn correctly against the characters if its footprint
// reaches across one of those bands' edges: characters behind it (above the footprint) are then in a band
// drawn before it and characters in front of it in a band drawn after it, and its sorting order lies
// between the two. Pieces against the back wall are behind every place a character can stand. That is why
// the two interiors differ: each puts its free-standing pieces across the edges of its own bands.
#include <cmath>

#include "content/families/shop/shop_art.h"

namespace content::shop {

namespace {

constexpr int kFloorOrder = -20, kWallOrder = -19, kRugOrder = -15, kDecorOrder = -12, kBackOrder = -2;
/// Where back-wall pieces stand: their footprints reach from here to the skirting board.
constexpr double kBackY = 2.3;

nlohmann::json Point(double x, double y) {
    return {std::round(x * 1e4) / 1e4, std::round(y * 1e4) / 1e4};
}

} // namespace

int Bands::OrderAt(double y) const {
    if (y > upper) return orders[0];
    if (y > lower) return orders[1];
    if (y > floor) return orders[2];
    if (y > bottom) return orders[3];
    return orders[4];
}

Bands BandsOf(bool girl) {
    if (girl) return {1.4, -1.6, -2.6, -4.2, {0, 3, 4, 10, 12}};
    return {0.7, -1.0, -2.55, -4.2, {1, 2, 4, 7, 11}};
}

std::vector<Interior> Interiors() {
    Interior boy{"boy", false, {}, {}};
    boy.placements = {
        {"Floor", "Floor_Boy", 0, 0, 1, 1, kFloorOrder},
        {"Walls", "Walls_Boy", 0, 0, 1, 1, kWallOrder},
        {"Rug", "Rug", 0.8, -2.7, 1, 1, kRugOrder},
        {"Clock", "Clock", -1.05, 4.75, 1, 1, kDecorOrder},
        {"Sign", "Sign", 5.75, 4.75, 1, 1, kDecorOrder},
        {"PlantTall_Back", "PlantTall", -6.3, kBackY, 1, 1, kBackOrder},
        {"FabricShelf", "FabricShelf", -3.9, kBackY, 1, 1, kBackOrder},
        {"ClothesRack", "ClothesRack", 1.2, kBackY, 1, 1, kBackOrder},
        {"Mirror", "Mirror", 3.75, kBackY, 1, 1, kBackOrder},
        // Across y = -1 (orders 2 | 4).
        {"Counter", "Counter", 5.3, -1.45, 1, 1, 3},
        {"SewingTable", "SewingTable", -3.9, -1.4, 1, 1, 3},
        {"Mannequin", "Mannequin", -1.5, -1.25, 1, 1, 3},
        // Across y = -2.55 (orders 4 | 7).
        {"Chair", "Chair", 8.3, -2.9, 1, 1, 5},
        {"Basket", "Basket", -3.0, -2.8, 1, 1, 5},
        // Across y = -4.2 (orders 7 | 11).
        {"PlantSmall", "PlantSmall", -9.3, -4.35, 1, 1, 9},
        {"PlantTall_Front", "PlantTall", 9.35, -4.4, -1, 1, 9},
    };
    boy.keepers = {{"Tailor", 0.1, -1.75, 1}, {"Cashier", 5.3, -0.55, -1}};

    Interior girl{"girl", true, {}, {}};
    girl.placements = {
        {"Floor", "Floor_Girl", 0, 0, 1, 1, kFloorOrder},
        {"Walls", "Walls_Girl", 0, 0, 1, 1, kWallOrder},
        {"Rug", "Rug", 0.9, -0.9, 1, 1, kRugOrder},
        {"Sign", "Sign", -5.95, 5.0, 1, 1, kDecorOrder},
        {"ThreadRack", "ThreadRack", -1.9, 4.4, 1, 1, kDecorOrder},
        {"Clock", "Clock", 2.55, 4.75, 1, 1, kDecorOrder},
        {"PlantTall_Back", "PlantTall", -6.3, kBackY, 1, 1, kBackOrder},
        {"Mirror", "Mirror", -3.9, kBackY, 1, 1, kBackOrder},
        {"ClothesRack", "ClothesRack", 0.6, kBackY, 1, 1, kBackOrder},
        {"FabricShelf", "FabricShelf", 5.0, kBackY, 1, 1, kBackOrder},
        // Across y = 1.4 (orders 0 | 3).
        {"SewingTable", "SewingTable", -4.5, 1.0, 1, 1, 2},
        {"Mannequin", "Mannequin", -1.5, 1.2, 1, 1, 1},
        // Across y = -2.6 (orders 4 | 10).
        {"Counter", "Counter", 5.0, -3.0, 1, 1, 6},
        {"Chair", "Chair", -6.3, -3.0, 1, 1, 6},
        {"Basket", "Basket", 1.2, -2.9, 1, 1, 7},
        // Across y = -4.2 (orders 10 | 12).
        {"PlantSmall", "PlantSmall", 9.2, -4.35, 1, 1, 11},
        {"PlantTall_Front", "PlantTall", -9.3, -4.4, 1, 1, 11},
    };
    girl.keepers = {{"Tailor", -2.6, 0.4, 1}, {"Cashier", 5.0, -2.15, -1}};
    return {boy, girl};
}

nlohmann::json LayoutJson(const std::vector<Piece>& pieces, const std::vector<Interior>& interiors) {
    using nlohmann::json;
    json out;
    out["formatVersion"] = 1;
    out["units"] = "world units, y up; piece colliders in the piece's local units (its pivot at the origin), so "
                   "they go unchanged into a PolygonCollider2D on the piece's object";
    out["pixelsPerUnit"] = kPixelsPerUnit;
    out["world"] = {{"size", Point(kWorldWidth, kWorldHeight)}, {"center", Point(0, 0)}};
    out["camera"] = {{"sizeDefault", 6}, {"heightDefault", 1080}, {"widthDefault", 1920}, {"maxSize", 7}};
    out["grid"] = {{"center", Point(0, 0)}, {"gridWorldSize", Point(kWorldWidth, kWorldHeight)}, {"nodeRadius", 0.25}};
    out["floor"] = {
        {"wallLine", kWallLine},
        {"soleTop", kFloorTop},
        {"walkable", json::array({Point(SideWallX(-kWorldHeight / 2), -kWorldHeight / 2),
                                  Point(-SideWallX(-kWorldHeight / 2), -kWorldHeight / 2),
                                  Point(-SideWallX(2.85), 2.85), Point(SideWallX(2.85), 2.85)})},
    };
    out["door"] = {
        {"floorEdge",
         json::array({Point(SideWallX(kDoorBottomY), kDoorBottomY), Point(SideWallX(kDoorTopY), kDoorTopY)})},
        {"outside", Point(-12, -1.29)},
        {"inside", Point(-8, -1.2)},
        {"sadPlace", Point(-6, -1.29)},
    };
    out["customer"] = {
        {"scale", kCharacterScale},
        {"start", Point(-8, -1.2)},
        {"box", {{"size", Point(4.2, 10.8)}, {"offset", Point(0, 5.4)}}},
    };
    out["bubble"] = {
        {"sprites",
         {{"boy", "Scenes/Shop/Bubble_Boy"}, {"girl", "Scenes/Shop/Bubble_Girl"}, {"plain", "Scenes/Shop/Bubble"}}},
        {"icon", {{"position", Point(kIconX, kIconY)}, {"size", Point(kIconSize, kIconSize)}}},
        {"offset", json::array({json{kBubbleOffset[0][0], kBubbleOffset[0][1], 0}, json{kBubbleOffset[1][0], 0, 0},
                                json{0, kBubbleOffset[2][1], 0}, json{0, -0.5, 0}})},
        {"box", {{"size", Point(2.1, 1.8)}, {"offset", Point(kIconX, kIconY)}}},
        {"icons", json::object()},
    };
    for (const RequestKind& k : kRequestKinds)
        out["bubble"]["icons"][k.kind] = std::string("Scenes/Shop/Request_") + k.kind;

    json& jp = out["pieces"];
    jp = json::object();
    for (const Piece& p : pieces) {
        const std::string name = p.path.substr(p.path.rfind('/') + 1);
        json colliders = json::array();
        for (const Polygon& poly : p.colliders) {
            json c = json::array();
            for (eng::Vec2 v : poly)
                c.push_back(Point(v.x, v.y));
            colliders.push_back(c);
        }
        const eng::Vec2 pivot = p.Pivot();
        jp[name] = {{"sprite", p.path},
                    {"what", p.what},
                    {"sizePixels", {p.image.width(), p.image.height()}},
                    {"pivot", Point(pivot.x, pivot.y)},
                    {"colliders", colliders}};
    }

    json& ji = out["interiors"];
    for (const Interior& in : interiors) {
        const Bands b = BandsOf(in.girl);
        json items = json::array();
        for (const Placement& pl : in.placements) {
            json item = {{"name", pl.name},
                         {"piece", pl.piece},
                         {"position", Point(pl.x, pl.y)},
                         {"scale", Point(pl.scaleX, pl.scaleY)},
                         {"sortingOrder", pl.sortingOrder}};
            // The world box around the piece's footprint, for keeping a dragged child out of the furniture.
            for (const Piece& p : pieces)
                if (p.path == "Scenes/Shop/" + pl.piece && !p.colliders.empty() && p.what != "walls") {
                    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
                    for (const Polygon& poly : p.colliders)
                        for (eng::Vec2 v : poly) {
                            const double x = pl.x + v.x * pl.scaleX, y = pl.y + v.y * pl.scaleY;
                            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                        }
                    item["box"] = {{"center", Point((x0 + x1) / 2, (y0 + y1) / 2)}, {"size", Point(x1 - x0, y1 - y0)}};
                }
            items.push_back(item);
        }
        json keepers = json::array();
        for (const Spot& s : in.keepers) {
            const bool tailor = s.name == "Tailor";
            keepers.push_back(
                {{"name", s.name},
                 {"rig", "CharacterPrefab/" + s.name},
                 {"position", Point(s.x, s.y)},
                 {"scale", Point(kCharacterScale * s.facing, kCharacterScale)},
                 {"box",
                  {{"size", Point(kKeeperBox[2] / 100, kKeeperBox[3] / 100)},
                   {"offset", Point(kKeeperBox[0] / 100, kKeeperBox[1] / 100)}}},
                 {"tapAnimations", tailor ? json{"chu_quan/girl0/1", "chu_quan/girl0/2", "chu_quan/girl0/3"}
                                          : json{"chu_quan/girl00/1", "chu_quan/girl00/2"}},
                 {"idleAnimations", {"chu_quan/idle", "chu_quan/idle2"}}});
        }
        ji[in.name] = {{"pieces", items},
                       {"keepers", keepers},
                       {"sortingBands",
                        {{"upper", b.upper},
                         {"lower", b.lower},
                         {"floor", b.floor},
                         {"bottom", b.bottom},
                         {"orders", {b.orders[0], b.orders[1], b.orders[2], b.orders[3], b.orders[4]}}}}};
    }
    return out;
}

} // namespace content::shop
