/*
 * Builds the cell grid on first request and answers path requests through the registered
 * Pathfinding, which finds its Grid on its own object in Awake.
 */
#include "game/shop/grid.h"

#include "engine/physics/physics_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace game {

NodeGrid& Grid::grid() {
    // Later changes to the size, radius, mask or position do not reach a grid already built.
    if (!grid_) {
        const eng::Vec3 p = transform()->position();
        const uint32_t mask = unwalkableMask;
        grid_ = std::make_unique<NodeGrid>(gridWorldSize, nodeRadius, eng::Vec2{p.x, p.y},
                                           [mask](eng::Vec2 centre, float radius) {
                                               return eng::Physics2D::OverlapCircle(centre, radius, mask) != nullptr;
                                           });
    }
    return *grid_;
}

void Pathfinding::Awake() {
    instance = this;
    grid = GetComponent<Grid>();
}

void Pathfinding::OnDestroy() {
    // If a newer instance has registered since, it stays.
    if (instance == this) instance = nullptr;
}

std::vector<eng::Vec2> Pathfinding::RequestPath(eng::Vec2 from, eng::Vec2 to) {
    if (!instance || !instance->grid) return {};
    return instance->grid->grid().FindPath(from, to);
}

} // namespace game
