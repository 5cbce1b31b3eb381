#pragma once
// ShopObstacles: the outlines that block walking in one interior of the shop (its walls and furniture
// colliders in world units) and the overlap test the path-finding grid makes with them, without a physics
// world. The shop scene puts the same outlines into PolygonCollider2Ds, from which its Grid marks the
// blocked cells; this class gives the same cells to code that runs without a scene (the path-finding
// benchmark, checks of the layout):
//
//     ShopObstacles walls(layout, CharacterType::babyGirl);
//     std::unique_ptr<NodeGrid> grid = walls.MakeGrid(layout.grid);
//
// The physics world gives every polygon a thin skin (kShapeSkin), so a circle counts as overlapping when it
// comes that close to an outline; the test here does the same.
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "game/items/item_types.h"
#include "game/shop/node_grid.h"
#include "game/shop/shop_layout.h"

namespace game {

class ShopObstacles {
public:
    /// The skin the physics world adds around a polygon, in world units.
    static constexpr float kShapeSkin = 0.01f;

    ShopObstacles(const ShopLayout& layout, CharacterType kind);

    /// Every collider outline of the interior's pieces, in world units.
    const std::vector<std::vector<eng::Vec2>>& polygons() const { return polygons_; }
    /// Whether the circle overlaps any outline (inside it, or nearer than radius + kShapeSkin to an edge).
    bool Blocks(eng::Vec2 centre, float radius) const;
    /// The path-finding grid of the layout's size and cells over these outlines.
    std::unique_ptr<NodeGrid> MakeGrid(const ShopLayout::Grid& grid) const;

private:
    struct Outline {
        std::vector<eng::Vec2> points;
        eng::Rect bounds{};
    };
    std::vector<std::vector<eng::Vec2>> polygons_;
    std::vector<Outline> outlines_;
};

} // namespace game
