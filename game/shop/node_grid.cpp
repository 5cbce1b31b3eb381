#include "game/shop/node_grid.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/rounding.h"

namespace game {

NodeGrid::NodeGrid(eng::Vec2 worldSize, float nodeRadius, eng::Vec2 origin, const BlockedTest& blocked)
    : worldSize_(worldSize), nodeRadius_(nodeRadius), origin_(origin), open_(0) {
    const float diameter = nodeRadius * 2;
    if (diameter > 0) {
        sizeX_ = std::max(0, eng::RoundToInt(worldSize.x / diameter));
        sizeY_ = std::max(0, eng::RoundToInt(worldSize.y / diameter));
    }
    nodes_.resize(size_t(sizeX_) * size_t(sizeY_));
    closed_.assign(nodes_.size(), 0);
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
    if (++searchStamp_ == 0) { // the stamps wrapped: forget every old mark once
        std::fill(closed_.begin(), closed_.end(), 0);
        searchStamp_ = 1;
    }
    open_.Clear();
    start.gCost = 0;
    start.hCost = GetDistance(start, goal);
    start.parent = nullptr;
    open_.Add(&start);
    while (!open_.Empty()) {
        Node* current = open_.RemoveFirst();
        closed_[size_t(current->gridX) * size_t(sizeY_) + size_t(current->gridY)] = searchStamp_;
        if (current == &goal) return true;
        // The 8 neighbours in the grid's order ((-1,-1), (-1,0), (-1,1), (0,-1), ...), without a list.
        for (int i = -1; i <= 1; ++i) {
            const int x = current->gridX + i;
            if (x < 0 || x >= sizeX_) continue;
            for (int j = -1; j <= 1; ++j) {
                const int y = current->gridY + j;
                if ((i == 0 && j == 0) || y < 0 || y >= sizeY_) continue;
                Node& neighbour = At(x, y);
                if (!neighbour.walkable || closed_[size_t(x) * size_t(sizeY_) + size_t(y)] == searchStamp_)
                    continue;
                const int newCost = current->gCost + (i != 0 && j != 0 ? 14 : 10);
                const bool open = open_.Contains(&neighbour);
                if (newCost < neighbour.gCost || !open) {
                    neighbour.gCost = newCost;
                    neighbour.hCost = GetDistance(neighbour, goal);
                    neighbour.parent = current;
                    if (!open)
                        open_.Add(&neighbour);
                    else
                        open_.UpdateItem(&neighbour);
                }
            }
        }
    }
    return false;
}

int NodeGrid::FindPathCost(eng::Vec2 from, eng::Vec2 to, std::vector<eng::Vec2>* waypoints) {
    if (waypoints) waypoints->clear();
    if (MaxSize() == 0) return -1;
    Node* start = Resolve(NodeFromWorldPoint(from));
    Node* goal = Resolve(NodeFromWorldPoint(to));
    if (!start || !goal || !Search(*start, *goal)) return -1;
    if (waypoints) {
        // Goal back to the cell after the start; a waypoint wherever the direction changes.
        std::vector<const Node*> chain;
        for (const Node* n = goal; n != start; n = n->parent) chain.push_back(n);
        int previousX = 0, previousY = 0;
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

std::vector<eng::Vec2> NodeGrid::FindPath(eng::Vec2 from, eng::Vec2 to) {
    std::vector<eng::Vec2> path;
    FindPathCost(from, to, &path);
    return path;
}

} // namespace game
