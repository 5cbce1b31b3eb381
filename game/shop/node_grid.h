#pragma once
// NodeGrid: the cells of the path-finding grid laid over the shop floor, and the A* search over them.
// A cell is walkable when nothing that blocks overlaps the circle of radius nodeRadius around its centre
// (the Grid component asks the physics world; tests and benchmarks pass their own test). The search uses
// octile costs (10 straight, 14 diagonal), a binary heap sized to the whole grid and a closed set, and
// reduces the found cell chain to its turning points:
//
//     NodeGrid grid({24, 16}, 0.25f, {0, 0}, [&](Vec2 c, float r) { return IsBlocked(c, r); });
//     std::vector<Vec2> path = grid.FindPath(childPosition, tapPoint);   // empty: stay
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "game/shop/heap.h"

namespace game {

/// One cell of the grid. The fields a search touches come first, so one cell is one cache read.
struct Node {
    int gCost = 0; ///< cost from the start of the current search
    int hCost = 0; ///< estimated cost to the goal
    int HeapIndex = -1;
    uint32_t closedStamp = 0; ///< equal to the grid's search stamp once the cell is closed in that search
    uint32_t openStamp = 0;   ///< equal to the grid's search stamp once the cell joined that search's heap
    int gridX = 0, gridY = 0;
    bool walkable = true;
    Node* parent = nullptr;
    eng::Vec2 worldPosition{};

    int fCost() const { return gCost + hCost; }
    /// The rank in the open heap: lower fCost first, then lower hCost; equal otherwise.
    uint64_t HeapKey() const { return (uint64_t(uint32_t(fCost())) << 32) | uint32_t(hCost); }
    /// > 0 when this cell ranks higher than the other, < 0 when lower, 0 when equal.
    int CompareTo(const Node& other) const {
        const uint64_t a = HeapKey(), b = other.HeapKey();
        return a < b ? 1 : (a > b ? -1 : 0);
    }
};

class NodeGrid {
public:
    /// true when something blocks the circle (centre, radius).
    using BlockedTest = std::function<bool(eng::Vec2 centre, float radius)>;

    /// The grid of `worldSize` centred on `origin`, cells of side 2 x nodeRadius, built at once.
    NodeGrid(eng::Vec2 worldSize, float nodeRadius, eng::Vec2 origin, const BlockedTest& blocked);
    NodeGrid(const NodeGrid&) = delete;
    NodeGrid& operator=(const NodeGrid&) = delete;

    int gridSizeX() const { return sizeX_; }
    int gridSizeY() const { return sizeY_; }
    int MaxSize() const { return sizeX_ * sizeY_; }
    float nodeRadius() const { return nodeRadius_; }
    float nodeDiameter() const { return nodeRadius_ * 2; }
    eng::Vec2 gridWorldSize() const { return worldSize_; }

    Node& At(int x, int y) { return nodes_[size_t(x) * size_t(sizeY_) + size_t(y)]; }
    const Node& At(int x, int y) const { return nodes_[size_t(x) * size_t(sizeY_) + size_t(y)]; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < sizeX_ && y < sizeY_; }

    /// The cell under a world point; points outside the area map to the nearest border cell.
    Node& NodeFromWorldPoint(eng::Vec2 point);
    /// The cells within `depth` of a cell (not the cell itself), i outer and j inner, from -depth up.
    std::vector<Node*> GetNeighbours(const Node& node, int depth = 1);
    /// The first walkable cell on the square rings around a cell, nearest ring first; none when there is
    /// none (or the grid is too small to search: max(sizeX, sizeY) / 2 <= 1).
    Node* ClosestWalkableNode(const Node& node);
    /// Octile cost between two cells.
    static int GetDistance(const Node& a, const Node& b);

    /// The turning points of the cheapest walk from `from` to `to`, from the start side; empty when there
    /// is no walk, or the goal is the start or next to it. A blocked start or goal is replaced by the
    /// closest walkable cell. The goal cell itself is never a waypoint.
    std::vector<eng::Vec2> FindPath(eng::Vec2 from, eng::Vec2 to);
    /// The same search; gives the goal's cost (the walk's octile length x 10) or -1 when there is no walk,
    /// and optionally every cell of the walk from the cell after the start to the goal.
    int FindPathCost(eng::Vec2 from, eng::Vec2 to, std::vector<eng::Vec2>* waypoints = nullptr,
                     std::vector<const Node*>* cells = nullptr);

private:
    Node* Resolve(Node& node);
    bool Search(Node& start, Node& goal);
    Node* RingSearch(int cx, int cy, int r);

    eng::Vec2 worldSize_{};
    float nodeRadius_ = 0.5f;
    eng::Vec2 origin_{};
    int sizeX_ = 0, sizeY_ = 0;
    std::vector<Node> nodes_;
    Heap<Node> open_;
    // The closed set is the cells whose closedStamp equals the stamp of the running search.
    uint32_t searchStamp_ = 0;
};

} // namespace game
