// Path finding over small grids drawn as text ('#' blocked, '.' free, top row first), with answers worked
// out by hand, and the shop components over real colliders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "game/shop/grid.h"
#include "game/shop/unit.h"
#include "tests/game/game_fixture.h"

namespace game {
namespace {

using eng::Vec2;

/// A grid of 1-unit cells from a text map, centred on the origin.
struct TextGrid {
    std::vector<std::string> rows;
    NodeGrid grid;

    explicit TextGrid(std::vector<std::string> map)
        : rows(std::move(map)), grid(Vec2{float(rows[0].size()), float(rows.size())}, 0.5f, {0, 0},
                                     [this](Vec2 c, float) { return Cell(c) == '#'; }) {}
    char Cell(Vec2 centre) const {
        const int x = int(centre.x + float(rows[0].size()) / 2);
        const int y = int(centre.y + float(rows.size()) / 2);
        return rows[rows.size() - 1 - size_t(y)][size_t(x)];
    }
    /// The world centre of cell (x, y), y counted from the bottom.
    Vec2 At(int x, int y) const { return grid.At(x, y).worldPosition; }
};

std::vector<std::pair<int, int>> Cells(TextGrid& g, const std::vector<Vec2>& points) {
    std::vector<std::pair<int, int>> out;
    for (Vec2 p : points) {
        const Node& n = g.grid.NodeFromWorldPoint(p);
        out.push_back({n.gridX, n.gridY});
    }
    return out;
}

TEST(NodeGrid, BuildsCellsAndMapsWorldPoints) {
    TextGrid g({".....", ".#...", "....."});
    EXPECT_EQ(g.grid.gridSizeX(), 5);
    EXPECT_EQ(g.grid.gridSizeY(), 3);
    EXPECT_FALSE(g.grid.At(1, 1).walkable);
    EXPECT_TRUE(g.grid.At(1, 0).walkable);
    EXPECT_EQ(g.At(0, 0), (Vec2{-2.0f, -1.0f}));
    struct Case {
        Vec2 point;
        int x, y;
    } cases[] = {{{-2, -1}, 0, 0}, {{2, 1}, 4, 2}, {{99, -99}, 4, 0}, {{0, 0}, 2, 1}, {{-0.6f, 0.2f}, 2, 1}};
    for (const Case& c : cases) {
        const Node& n = g.grid.NodeFromWorldPoint(c.point);
        EXPECT_EQ(n.gridX, c.x) << c.point.x << "," << c.point.y;
        EXPECT_EQ(n.gridY, c.y) << c.point.x << "," << c.point.y;
    }
    // Neighbours in their fixed order, clipped at the border.
    auto n = g.grid.GetNeighbours(g.grid.At(0, 0), 1);
    ASSERT_EQ(n.size(), 3u);
    EXPECT_EQ(std::make_pair(n[0]->gridX, n[0]->gridY), std::make_pair(0, 1));
    EXPECT_EQ(std::make_pair(n[2]->gridX, n[2]->gridY), std::make_pair(1, 1));
}

TEST(NodeGrid, PathsEndOnTheTurningPointBeforeTheGoal) {
    TextGrid open({"........", "........", "........"});
    // Five cells to the right: one waypoint, the cell next to the goal.
    EXPECT_EQ(Cells(open, open.grid.FindPath(open.At(0, 1), open.At(5, 1))),
              (std::vector<std::pair<int, int>>{{4, 1}}));
    // The goal next to the start, or the start itself: no walk.
    EXPECT_TRUE(open.grid.FindPath(open.At(2, 1), open.At(3, 2)).empty());
    EXPECT_TRUE(open.grid.FindPath(open.At(2, 1), open.At(2, 1)).empty());

    // Around a wall: up through the gap, then down to the goal; the cost is the octile length x 10.
    TextGrid wall({"......", "..#...", "..#...", "..#..."});
    std::vector<Vec2> path;
    const int cost = wall.grid.FindPathCost(wall.At(0, 0), wall.At(4, 0), &path);
    EXPECT_EQ(cost, 2 * (2 * 14 + 10)); // (0,0) -> (2,3) -> (4,0): two diagonals and one straight step each
    EXPECT_FALSE(path.empty());
    for (Vec2 p : path) EXPECT_TRUE(wall.grid.NodeFromWorldPoint(p).walkable);
}

TEST(NodeGrid, BlockedEndsMoveToTheClosestWalkableCell) {
    // Goal on a blocked block: the ring search looks at the top row of the ring first, lowest x first.
    TextGrid g({".........", "...###...", "...###...", "...###...", "........."});
    Node* closest = g.grid.ClosestWalkableNode(g.grid.At(4, 2));
    ASSERT_NE(closest, nullptr);
    EXPECT_EQ(std::make_pair(closest->gridX, closest->gridY), std::make_pair(2, 4)); // ring 1 is all blocked; ring 2, i = -2, top row
    Node* near = g.grid.ClosestWalkableNode(g.grid.At(3, 2));
    ASSERT_NE(near, nullptr);
    EXPECT_EQ(std::make_pair(near->gridX, near->gridY), std::make_pair(2, 3)); // r = 1, i = -1, top row

    // A 3 x 3 grid (m = 1) never searches: a blocked start gives no path.
    TextGrid tiny({"...", ".#.", "..."});
    EXPECT_EQ(tiny.grid.ClosestWalkableNode(tiny.grid.At(1, 1)), nullptr);
    EXPECT_TRUE(tiny.grid.FindPath(tiny.At(1, 1), tiny.At(0, 0)).empty());

    // No connection at all.
    TextGrid cut({"...#....", "...#....", "...#...."});
    EXPECT_EQ(cut.grid.FindPathCost(cut.At(0, 1), cut.At(6, 1)), -1);
}

TEST(NodeGrid, HeapRanksByFCostThenHCost) {
    std::vector<Node> nodes(200);
    std::mt19937 rng(7);
    for (auto& n : nodes) {
        n.gCost = int(rng() % 50);
        n.hCost = int(rng() % 50);
    }
    Heap<Node> heap(int(nodes.size()));
    for (auto& n : nodes) heap.Add(&n);
    // Improve a few and re-sort them.
    for (int i = 0; i < 20; ++i) {
        nodes[size_t(i * 7)].gCost = 0;
        heap.UpdateItem(&nodes[size_t(i * 7)]);
    }
    for (auto& n : nodes) EXPECT_TRUE(heap.Contains(&n));
    const Node* previous = nullptr;
    while (heap.Count()) {
        Node* n = heap.RemoveFirst();
        EXPECT_FALSE(heap.Contains(n));
        if (previous) {
            EXPECT_GE(previous->CompareTo(*n), 0) << "out of order";
        }
        previous = n;
    }
    // Equal fCost: the lower hCost ranks higher.
    Node a, b;
    a.gCost = 10, a.hCost = 20, b.gCost = 20, b.hCost = 10;
    EXPECT_GT(b.CompareTo(a), 0);
}

TEST(NodeGrid, RepeatedSearchesDoNotDependOnEarlierOnes) {
    TextGrid g({"..........", "....##....", "....##....", ".........."});
    const int first = g.grid.FindPathCost(g.At(0, 0), g.At(9, 3));
    g.grid.FindPathCost(g.At(9, 0), g.At(0, 3));
    g.grid.FindPathCost(g.At(3, 3), g.At(6, 0));
    EXPECT_EQ(g.grid.FindPathCost(g.At(0, 0), g.At(9, 3)), first);
}

// The components on a real physics world: a box collider blocks its cells, and the walker walks around it.
class ShopPathTest : public testing::GameTest {};

struct RecordingBody : WalkerBody {
    int walks = 0, stops = 0;
    void Walk(eng::Transform*) override { ++walks; }
    void Stop() override { ++stops; }
    void CheckFace(Vec2) override {}
};

TEST_F(ShopPathTest, WalkerGoesAroundAColliderAndStops) {
    eng::SceneManager::Register("PathTestScene", [](eng::Scene&) {
        auto* wall = eng::GameObject::Create("Wall");
        wall->transform()->SetPosition({0, 0, 0});
        wall->AddComponent<eng::BoxCollider2D>()->size = {1, 4};
        auto* floor = eng::GameObject::Create("Floor");
        auto* grid = floor->AddComponent<Grid>();
        grid->gridWorldSize = {10, 8};
        grid->nodeRadius = 0.25f;
        floor->AddComponent<Pathfinding>();
        auto* target = eng::GameObject::Create("Target");
        target->transform()->SetPosition({3, 0, 0});
        auto* child = eng::GameObject::Create("Child");
        child->transform()->SetPosition({-3, 0, 0});
        auto* unit = child->AddComponent<Unit>();
        unit->target = target->transform();
        unit->speed = 4;
    });
    LoadScene("PathTestScene");
    auto* grid = eng::GameObject::Find("Floor")->GetComponent<Grid>();
    EXPECT_FALSE(grid->NodeFromWorldPoint({0, 0}).walkable);
    EXPECT_FALSE(grid->NodeFromWorldPoint({0, 1.8f}).walkable);
    EXPECT_TRUE(grid->NodeFromWorldPoint({0, 3}).walkable);

    RecordingBody body;
    auto* child = eng::GameObject::Find("Child");
    child->GetComponent<Unit>()->body = &body;
    // The first pass has already planned (at Start, before the body was set): move the target to replan.
    eng::GameObject::Find("Target")->transform()->SetPosition({3, 0.5f, 0});
    float highest = 0;
    for (int i = 0; i < 240; ++i) {
        engine->Step();
        highest = std::max(highest, std::abs(child->transform()->position().y));
    }
    EXPECT_EQ(body.walks, 1);
    EXPECT_EQ(body.stops, 1);
    const eng::Vec3 p = child->transform()->position();
    // It stands on a cell next to the goal's cell, straight or diagonal.
    const Vec2 goal = grid->NodeFromWorldPoint({3, 0.5f}).worldPosition;
    EXPECT_LE(std::hypot(p.x - goal.x, p.y - goal.y), 0.75f);
    EXPECT_GE(std::hypot(p.x - goal.x, p.y - goal.y), 0.5f);
    EXPECT_GT(highest, 2.0f);       // it went round the wall
    EXPECT_FLOAT_EQ(p.z, p.y * 0.1f - 5.0f);
}

} // namespace
} // namespace game
