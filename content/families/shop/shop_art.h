#pragma once
// Internal pieces of the tailor shop family: the pictures (shop_room.cpp: walls and floors; shop_furniture.cpp:
// furniture and wall decorations; shop_request.cpp: the speech bubble and the request icons), the two
// interiors' layouts (shop_layout.cpp), the keeper rigs (shop_keepers.cpp, shop_keepers_anim.cpp) and the
// mock previews (shop_preview.cpp). shop_family.cpp writes them all.
//
// Units: pictures are drawn at kPixelsPerUnit (100, the engine's default for sprites) in their own local
// units with y up; each picture's local origin is its pivot, placed at the layout position. For a piece that
// stands on the floor the origin is the middle of the front edge of its footprint (where it touches the
// floor nearest the viewer). Colliders are polygons in those local units, so they go straight into a
// PolygonCollider2D on the sprite's object and scale and mirror with it.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/core/skeleton_writer.h"
#include "content/families/shop/scene_painter.h"
#include "engine/base/math.h"
#include "engine/render/image.h"

namespace content::shop {

inline constexpr double kPixelsPerUnit = 100;
/// The shop's world: x -11 .. 11, y -7 .. 7 covers every screen shape the shop camera shows.
inline constexpr double kWorldWidth = 22, kWorldHeight = 14;
/// Where the back wall meets the floor, and the highest point the customer's soles may reach.
inline constexpr double kWallLine = 2.9, kFloorTop = 2.4;
/// The side walls' floor edges run from (±kCornerX, kWallLine) to (±kWorldWidth / 2, -kWorldHeight / 2).
inline constexpr double kCornerX = 7.0;

/// x of the left side wall's floor edge at height y (the right one is its mirror).
inline double SideWallX(double y) {
    return -kCornerX - (kWallLine - y) * (kWorldWidth / 2 - kCornerX) / (kWallLine + kWorldHeight / 2);
}

/// The door in the left side wall, between these heights on the wall's floor edge.
inline constexpr double kDoorBottomY = -2.25, kDoorTopY = -0.3;

using Polygon = std::vector<eng::Vec2>;

/// One built-in picture: resource path (without ".png"), its frame in local units (the origin is the pivot),
/// the picture and its colliders (local units).
struct Piece {
    std::string path;
    scene_art::Box frame;
    eng::Image image;
    std::vector<Polygon> colliders;
    /// What it is, for the layout file.
    std::string what;

    /// The pivot normalised over the picture, as eng::Resources::LoadSprite takes it.
    eng::Vec2 Pivot() const;
};

/// Walls and floors of both interiors: "Scenes/Shop/Walls_Boy", "Floor_Boy", "Walls_Girl", "Floor_Girl".
std::vector<Piece> DrawRooms();
/// The furniture and the wall decorations, "Scenes/Shop/<Name>".
std::vector<Piece> DrawFurniture();
/// "Scenes/Shop/Bubble", "Bubble_Boy", "Bubble_Girl" and "Scenes/Shop/Request_<Kind>" for the seven kinds.
std::vector<Piece> DrawRequests();

/// Garment kinds a customer may ask for: boys first, then girls.
struct RequestKind {
    const char* kind;
    bool girl;
};
inline constexpr RequestKind kRequestKinds[] = {{"Boy_Shirt", false}, {"Boy_Trouser", false}, {"Boy_Suit", false},
                                                {"Girl_Dress", true}, {"Girl_Trouser", true}, {"Girl_Shirt", true},
                                                {"Girl_Skirt", true}};

/// The bubble's offsets from the customer's position: always the first, the second (with the bubble mirrored)
/// when the customer's x is at least 7, the third when its y is at least 0.6.
inline constexpr double kBubbleOffset[3][2] = {{2.0, 3.85}, {-4.0, 0}, {0, -1.5}};
/// Where the icon sits inside the bubble (local units of the bubble) and the icon's size in units.
inline constexpr double kIconX = 0, kIconY = 0.15, kIconSize = 1.3;

// ---- layout ----

/// Sorting bands of the characters by height (the scene's draw order table): y above `upper` sorts as
/// orders[0], (lower, upper] as orders[1], (floor, lower] as orders[2], (bottom, floor] as orders[3], below
/// `bottom` as orders[4].
struct Bands {
    double upper = 0, lower = 0, floor = 0, bottom = -4.2;
    int orders[5] = {0, 0, 0, 0, 0};
    int OrderAt(double y) const;
};
Bands BandsOf(bool girl);

struct Placement {
    std::string name;
    std::string piece;
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    int sortingOrder = 0;
};

struct Spot {
    std::string name;
    double x = 0, y = 0;
    /// 1 faces right, -1 faces left (the object's scale x sign).
    int facing = 1;
};

struct Interior {
    std::string name; ///< "boy" or "girl"
    bool girl = false;
    std::vector<Placement> placements;
    std::vector<Spot> keepers;
};

/// The two interiors (boy first, as the scene's shop list has them).
std::vector<Interior> Interiors();
/// The layout file for all pieces and both interiors.
nlohmann::json LayoutJson(const std::vector<Piece>& pieces, const std::vector<Interior>& interiors);

/// Scale of the customer child and of the keepers in the shop, and the keepers' tap boxes (rig world units
/// at scale 1: rig units x 0.01).
inline constexpr double kCharacterScale = 0.32;
/// The keepers' tap box in rig units (centre x, y, width, height): the figure from the floor to the top of
/// the hair with the arms at rest.
inline constexpr double kKeeperBox[4] = {0, 710, 520, 1420};

// ---- keepers ----

struct KeeperPicture {
    std::string name;
    eng::Image image;
};

struct KeeperRig {
    spine::SkeletonWriter rig;
    std::vector<KeeperPicture> pictures;
};

/// "Tailor" or "Cashier".
KeeperRig MakeKeeper(bool tailor);
/// Every keeper animation: "chu_quan/idle", "chu_quan/idle2", "chu_quan/girl0/1".."3", "chu_quan/girl00/1",
/// "/2" and "idle".
void AddKeeperAnimations(spine::SkeletonWriter& rig, bool tailor);
std::vector<std::string> KeeperAnimationNames();

} // namespace content::shop

namespace content {
class ContentWriter;
}

namespace content::shop {

/// preview/shop_boy_mock.png, shop_girl_mock.png, shop_boy_colliders.png, shop_girl_colliders.png and
/// shop_keepers.png.
void WriteShopPreviews(ContentWriter& out, const std::vector<Piece>& pieces, const std::vector<Interior>& interiors,
                       const KeeperRig& tailor, const KeeperRig& cashier);

} // namespace content::shop
