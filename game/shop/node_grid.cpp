/*
 * Divides a rectangle into square cells, tests each one for blocking once, and finds the cheapest
 * walks between cells with A*. FindPathCost drives a request: it maps both points to cells, swaps
 * blocked ones for walkable ones, runs Search and then follows the parent links back from the
 * goal. Costs, links and marks live in the cells themselves, so each search overwrites the
 * previous result and one grid can serve only one search at a time.
 */
#include "game/shop/node_grid.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/rounding.h"

namespace game {

NodeGrid::NodeGrid(eng::Vec2 worldSize, float nodeRadius, eng::Vec2 origin, const BlockedTest& blocked)
    : worldSize_(worldSize), nodeRadius_(nodeRadius), origin_(origin), open_(0) {
    const float diameter = nodeRadius * 2;
    // A radius of zero leaves both sizes at 0, and FindPathCost then answers -1. An area of 16 x
    // 10 with radius 0.25 gives 32 x 20 = 640 cells.
    if (diameter > 0) {
        sizeX_ = std::max(0, eng::RoundToInt(worldSize.x / diameter));
        sizeY_ = std::max(0, eng::RoundToInt(worldSize.y / diameter));
    }
    nodes_.resize(size_t(sizeX_) * size_t(sizeY_));
    // The sizes are known only here, so the heap made in the initialiser list is replaced. A cell
    // joins the heap at most once per search, so one slot per cell is enough.
    open_ = Heap<Node>(MaxSize());
    const eng::Vec2 corner = origin - eng::Vec2{worldSize.x / 2, worldSize.y / 2};
    for (int x = 0; x < sizeX_; ++x) {
        for (int y = 0; y < sizeY_; ++y) {
            Node& n = At(x, y);
            n.gridX = x;
            n.gridY = y;
            n.worldPosition = corner + eng::Vec2{x * diameter + nodeRadius, y * diameter + nodeRadius};
            n.walkable = !(blocked && blocked(n.worldPosition, nodeRadius));
        }
    }
}

// Turns the point into a fraction of the area and rounds it to an index: with 32 columns over a
// width of 16 centred on 0, x = 4 gives 0.75 x 31 = 23.25, so column 23. The grid must have at
// least one cell.
Node& NodeGrid::NodeFromWorldPoint(eng::Vec2 point) {
    const float fx = std::clamp((point.x - origin_.x + worldSize_.x / 2) / worldSize_.x, 0.0f, 1.0f);
    const float fy = std::clamp((point.y - origin_.y + worldSize_.y / 2) / worldSize_.y, 0.0f, 1.0f);
    const int x = std::clamp(eng::RoundToInt(float(sizeX_ - 1) * fx), 0, std::max(0, sizeX_ - 1));
    const int y = std::clamp(eng::RoundToInt(float(sizeY_ - 1) * fy), 0, std::max(0, sizeY_ - 1));
    return At(x, y);
}

std::vector<Node*> NodeGrid::GetNeighbours(const Node& node, int depth) {
    std::vector<Node*> out;
    for (int i = -depth; i <= depth; ++i)
        for (int j = -depth; j <= depth; ++j) {
            if (i == 0 && j == 0) continue;
            if (Inside(node.gridX + i, node.gridY + j)) out.push_back(&At(node.gridX + i, node.gridY + j));
        }
    return out;
}

// Walks all four sides of the square ring at once, starting from its corners, and returns the
// first walkable cell met, which need not be the nearest of that ring by distance.
Node* NodeGrid::RingSearch(int cx, int cy, int r) {
    for (int i = -r; i <= r; ++i) {
        const int candidates[4][2] = {{cx + i, cy + r}, {cx + i, cy - r}, {cx + r, cy + i}, {cx - r, cy + i}};
        for (const auto& c : candidates)
            if (Inside(c[0], c[1]) && At(c[0], c[1]).walkable) return &At(c[0], c[1]);
    }
    return nullptr;
}

Node* NodeGrid::ClosestWalkableNode(const Node& node) {
    const int m = std::max(sizeX_, sizeY_) / 2;
    for (int r = 1; r < m; ++r)
        if (Node* found = RingSearch(node.gridX, node.gridY, r)) return found;
    return nullptr;
}

// Takes as many diagonal steps as the shorter side allows and goes straight for the rest: 5 by 2
// cells cost 14 x 2 + 10 x 3 = 58.
int NodeGrid::GetDistance(const Node& a, const Node& b) {
    const int dx = std::abs(a.gridX - b.gridX);
    const int dy = std::abs(a.gridY - b.gridY);
    return 14 * std::min(dx, dy) + 10 * (std::max(dx, dy) - std::min(dx, dy));
}

Node* NodeGrid::Resolve(Node& node) {
    if (node.walkable) return &node;
    Node* replacement = ClosestWalkableNode(node);
    return replacement && replacement->walkable ? replacement : nullptr;
}

bool NodeGrid::Search(Node& start, Node& goal) {
    // A new stamp makes every mark of earlier searches stale without touching the cells. 0 is the
    // mark of a cell never visited, so it must not serve as a live stamp.
    if (++searchStamp_ == 0) { // the stamps wrapped: forget every old mark once
        for (Node& n : nodes_) n.closedStamp = n.openStamp = 0;
        searchStamp_ = 1;
    }
    const uint32_t stamp = searchStamp_;
    const int goalX = goal.gridX, goalY = goal.gridY;
    // The cost of the walk if nothing blocked it. It never exceeds the real cost, so a closed cell
    // already has its cheapest cost and is not opened again.
    const auto heuristic = [goalX, goalY](int x, int y) {
        const int dx = std::abs(x - goalX), dy = std::abs(y - goalY);
        return dx < dy ? 14 * dx + 10 * (dy - dx) : 14 * dy + 10 * (dx - dy);
    };
    Node* const cells = nodes_.data();
    open_.Clear();
    start.gCost = 0;
    start.hCost = heuristic(start.gridX, start.gridY);
    start.parent = nullptr;
    start.openStamp = stamp;
    open_.Add(&start);
    while (!open_.Empty()) {
        Node* current = open_.RemoveFirst();
        current->closedStamp = stamp;
        // Tested on leaving the heap, not on being reached, because a cheaper way to the goal may
        // still turn up while it waits there.
        if (current == &goal) return true;
        const int cx = current->gridX, cy = current->gridY;
        // The 8 neighbours in the grid's order ((-1,-1), (-1,0), (-1,1), (0,-1), ...), by index: cell (x, y)
        // is nodes_[x * sizeY + y].
        const int xFrom = cx > 0 ? -1 : 0, xTo = cx < sizeX_ - 1 ? 1 : 0;
        const int yFrom = cy > 0 ? -1 : 0, yTo = cy < sizeY_ - 1 ? 1 : 0;
        for (int i = xFrom; i <= xTo; ++i) {
            Node* column = cells + size_t(cx + i) * size_t(sizeY_) + size_t(cy);
            for (int j = yFrom; j <= yTo; ++j) {
                if (i == 0 && j == 0) continue;
                Node& neighbour = column[j];
                if (!neighbour.walkable || neighbour.closedStamp == stamp) continue;
                const int newCost = current->gCost + (i != 0 && j != 0 ? 14 : 10);
                // Not closed, so it is in the heap exactly when it joined it in this search.
                const bool open = neighbour.openStamp == stamp;
                // The gCost of a cell not yet open is left over from an earlier search, so it
                // counts only when the cell is open.
                if (newCost < neighbour.gCost || !open) {
                    neighbour.gCost = newCost;
                    neighbour.hCost = heuristic(cx + i, cy + j);
                    neighbour.parent = current;
                    if (!open) {
                        neighbour.openStamp = stamp;
                        open_.Add(&neighbour);
                    } else {
                        // The cost only fell and the estimate is unchanged, so the cell can only
                        // move up, as UpdateItem requires.
                        open_.UpdateItem(&neighbour);
                    }
                }
            }
        }
    }
    return false;
}

int NodeGrid::FindPathCost(eng::Vec2 from, eng::Vec2 to, std::vector<eng::Vec2>* waypoints,
                           std::vector<const Node*>* cells) {
    if (waypoints) waypoints->clear();
    if (cells) cells->clear();
    if (MaxSize() == 0) return -1;
    Node* start = Resolve(NodeFromWorldPoint(from));
    Node* goal = Resolve(NodeFromWorldPoint(to));
    if (!start || !goal || !Search(*start, *goal)) return -1;
    if (cells) {
        // Leaves out the start; when start and goal are the same cell the list stays empty and the
        // cost is 0.
        for (const Node* n = goal; n != start; n = n->parent) cells->push_back(n);
        std::reverse(cells->begin(), cells->end());
    }
    if (waypoints) {
        // Goal back to the cell after the start; a waypoint wherever the direction changes.
        std::vector<const Node*> chain;
        for (const Node* n = goal; n != start; n = n->parent) chain.push_back(n);
        int previousX = 0, previousY = 0;
        // The previous direction starts as (0, 0), which no step has, so the cell before the goal
        // is always added when the chain has two cells or more. Going from (0,0) straight to
        // (3,0), the chain is (3,0), (2,0), (1,0) and the only waypoint is (2,0).
        for (size_t i = 1; i < chain.size(); ++i) {
            const int dx = chain[i - 1]->gridX - chain[i]->gridX;
            const int dy = chain[i - 1]->gridY - chain[i]->gridY;
            if (dx != previousX || dy != previousY) waypoints->push_back(chain[i]->worldPosition);
            previousX = dx;
            previousY = dy;
        }
        std::reverse(waypoints->begin(), waypoints->end());
    }
    return goal->gCost;
}

// Drops the cost, so an empty path does not tell a missing walk from a goal beside the start.
std::vector<eng::Vec2> NodeGrid::FindPath(eng::Vec2 from, eng::Vec2 to) {
    std::vector<eng::Vec2> path;
    FindPathCost(from, to, &path);
    return path;
}

} // namespace game
