#pragma once
// Grid and Pathfinding: the shop scene's path-finding components. Grid lays a NodeGrid of
// gridWorldSize over the floor, centred on its object, and marks every cell that a collider on the
// unwalkableMask layers overlaps as blocked; it is built once, when the scene starts (after every collider
// of the scene is in the physics world), and never changes afterwards. Pathfinding sits beside it and
// answers RequestPath for the walker (unit.h).
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/behaviour.h"
#include "game/shop/node_grid.h"

namespace game {

class Grid : public eng::Behaviour {
public:
    uint32_t unwalkableMask = 0xFFFFFFFFu;
    eng::Vec2 gridWorldSize{16, 10};
    float nodeRadius = 0.25f;
    bool displayGridGizmos = false; ///< an editing aid only

    /// The cells; built on first use if the scene has not started yet.
    NodeGrid& grid();
    int MaxSize() { return grid().MaxSize(); }
    Node& NodeFromWorldPoint(eng::Vec2 point) { return grid().NodeFromWorldPoint(point); }
    std::vector<Node*> GetNeighbours(const Node& node, int depth) { return grid().GetNeighbours(node, depth); }
    Node* ClosestWalkableNode(const Node& node) { return grid().ClosestWalkableNode(node); }

protected:
    void Start() override { grid(); }

private:
    std::unique_ptr<NodeGrid> grid_;
};

class Pathfinding : public eng::Behaviour {
public:
    /// The last created one.
    static inline Pathfinding* instance = nullptr;
    Grid* grid = nullptr;

    /// The waypoints from `from` to `to` (possibly empty) on the instance's grid; empty without one.
    static std::vector<eng::Vec2> RequestPath(eng::Vec2 from, eng::Vec2 to);

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace game
