#pragma once
// ShopLayout: the tailor shop as the content describes it (builtin Scenes/Shop/layout.json): the pictures
// of the pieces with their pivots and collider outlines, the two interiors (a boy's and a girl's) with the
// placement and draw order of every piece and the two shop keepers, the draw-order bands by height, the
// customer's size and collider, the door, the floor, the path-finding grid, the speech bubble and the
// camera rule. The scene builder, the scene scripts and the path-finding benchmark read it from here;
// nothing of it is written back.
//
//     std::string error;
//     std::optional<ShopLayout> layout = ShopLayout::FromJson(json, &error);   // nullopt + error when bad
//     const ShopInterior& room = layout->Interior(CharacterType::babyGirl);
//
// Every field has the shop's own default, so a layout that leaves something out still gives a working
// shop. A damaged file (wrong types, hostile sizes) is refused as a whole with one error text.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/math.h"
#include "game/items/item_types.h"

namespace game {

/// The picture of one piece: its sprite path, pivot, size and the collider outlines in its local units.
struct ShopPieceArt {
    std::string sprite;
    eng::Vec2 pivot{0.5f, 0.5f};
    eng::Vec2 sizePixels{};
    /// Simple polygons with the pivot at the origin, in world units at scale 1.
    std::vector<std::vector<eng::Vec2>> colliders;
};

/// One piece placed in an interior.
struct ShopPiecePlacement {
    std::string name;  ///< the object's name ("Floor", "Counter", ...)
    std::string piece; ///< the key of its ShopPieceArt
    eng::Vec2 position{};
    eng::Vec2 scale{1, 1};
    int sortingOrder = 0;
    /// The furniture area the dragged child may not enter (world units); none for walls and decoration.
    std::optional<eng::Rect> box;
};

/// One shop keeper placed in an interior.
struct ShopKeeperPlacement {
    std::string name; ///< "Tailor" or "Cashier"
    std::string rig;  ///< the rig's builtin path ("CharacterPrefab/Tailor")
    eng::Vec2 position{};
    eng::Vec2 scale{0.32f, 0.32f};
    /// The keeper's collider in its local units (before scale).
    eng::Vec2 boxOffset{0, 6.7f};
    eng::Vec2 boxSize{3.6f, 13.4f};
    std::vector<std::string> tapAnimations;
    std::vector<std::string> idleAnimations;
};

/// The draw order of a figure by the height of its feet: five bands from the back wall to the front edge.
struct ShopSortingBands {
    float upper = 1.4f;
    float lower = -1.6f;
    float floor = -2.6f;
    float bottom = -4.2f;
    /// y > upper, lower < y <= upper, floor < y <= lower, bottom < y <= floor, y <= bottom.
    std::array<int, 5> orders{0, 3, 4, 10, 12};

    int OrderAt(float y) const;
};

struct ShopInterior {
    std::vector<ShopPiecePlacement> pieces;
    std::vector<ShopKeeperPlacement> keepers;
    ShopSortingBands sortingBands;
};

struct ShopLayout {
    float pixelsPerUnit = 100.0f;
    /// Piece pictures by key ("Counter", "Walls_Girl", "Bubble_Boy", ...).
    std::map<std::string, ShopPieceArt> pieces;
    ShopInterior boy{{}, {}, ShopSortingBands{0.7f, -1.0f, -2.55f, -4.2f, {1, 2, 4, 7, 11}}};
    ShopInterior girl;

    struct Bubble {
        /// The tappable area in the bubble's local units.
        eng::Vec2 boxOffset{0, 0.15f};
        eng::Vec2 boxSize{2.1f, 1.8f};
        eng::Vec2 iconPosition{0, 0.15f};
        eng::Vec2 iconSize{1.3f, 1.3f};
        /// Garment kind name ("Boy_Shirt") -> icon sprite path; a boy asks for the Boy_ kinds, a girl for the
        /// Girl_ kinds.
        std::map<std::string, std::string> icons;
        /// From the child's position: always [0]; [1] and a mirrored bubble near the right wall; [2] near the
        /// back wall; [3] is kept but never applied.
        std::array<eng::Vec3, 4> offset{eng::Vec3{2.0f, 3.85f, 0}, eng::Vec3{-4.0f, 0, 0}, eng::Vec3{0, -1.5f, 0},
                                        eng::Vec3{0, -0.5f, 0}};
        std::string boySprite = "Scenes/Shop/Bubble_Boy";
        std::string girlSprite = "Scenes/Shop/Bubble_Girl";
    } bubble;

    struct Camera {
        float sizeDefault = 6.0f;
        float heightDefault = 1080.0f;
        float widthDefault = 1920.0f;
        float maxSize = 7.0f;
    } camera;

    struct Customer {
        /// The child's collider in its local units (before scale).
        eng::Vec2 boxOffset{0, 5.4f};
        eng::Vec2 boxSize{4.2f, 10.8f};
        float scale = 0.32f;
        /// Where the arriving child stops: just inside the door.
        eng::Vec2 start{-8.0f, -1.2f};
    } customer;

    struct Door {
        eng::Vec2 inside{-8.0f, -1.2f};
        eng::Vec2 outside{-12.0f, -1.29f};
        /// Where a customer who was sent away stands, disappointed, before leaving.
        eng::Vec2 sadPlace{-6.0f, -1.29f};
    } door;

    struct Floor {
        /// The highest the feet of a dragged figure may go (the foot of the back wall).
        float soleTop = 2.4f;
        /// Half the room's width at the floor's front and the floor's front edge below the centre: figures
        /// and walk targets stay within, whatever a wide screen shows beyond the walls.
        float halfWidth = 10.67f;
        float frontDepth = 6.0f;
    } floor;

    struct Grid {
        eng::Vec2 center{};
        eng::Vec2 gridWorldSize{22.0f, 14.0f};
        float nodeRadius = 0.25f;
    } grid;

    const ShopInterior& Interior(CharacterType kind) const { return kind == CharacterType::babyBoy ? boy : girl; }
    /// The art of a piece; nullptr when the layout has none of that key.
    const ShopPieceArt* Art(const std::string& key) const;

    /// The layout of a parsed layout.json; nullopt (and the reason in *error) when it is damaged.
    static std::optional<ShopLayout> FromJson(const nlohmann::json& json, std::string* error = nullptr);
    /// Reads and parses a layout file; nullopt (and the reason) when it is missing or damaged.
    static std::optional<ShopLayout> FromFile(const std::string& path, std::string* error = nullptr);

    /// Limits against hostile files.
    static constexpr size_t kMaxPieces = 512;
    static constexpr size_t kMaxPolygonPoints = 256;
    static constexpr size_t kMaxListLength = 64;
};

} // namespace game
