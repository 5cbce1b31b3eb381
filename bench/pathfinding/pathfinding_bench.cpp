// A* on the shop's own grid (the girl's interior of the generated layout, 44 x 28 cells) and on a 200 x 200
// grid with random obstacles (a quarter of the cells blocked). The start/goal pairs are drawn from fixed
// seeds, and the grids are written out, so the side-by-side run on Node (compare.sh) searches exactly the
// same problems.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/shop/node_grid.h"
#include "game/shop/shop_layout.h"
#include "game/shop/shop_obstacles.h"

namespace {

struct Problem {
    std::string name;
    int w = 0, h = 0;
    std::vector<uint8_t> blocked;            // [y * w + x]
    std::vector<std::array<int, 4>> queries; // sx sy gx gy
};

/// The real shop floor: the girl's interior of the generated layout (its walls and furniture, the cells the
/// shop scene's Grid blocks, through ShopObstacles), one cell of the problem per grid cell.
Problem ShopProblem() {
    Problem p{"shop", 0, 0, {}, {}};
    std::string error;
    std::optional<game::ShopLayout> layout = game::ShopLayout::FromFile(TAILOR_SHOP_LAYOUT, &error);
    if (!layout) {
        std::fprintf(stderr, "bench_pathfinding: %s (build the content target first)\n", error.c_str());
        std::exit(1);
    }
    auto grid = game::ShopObstacles(*layout, game::CharacterType::babyGirl).MakeGrid(layout->grid);
    p.w = grid->gridSizeX();
    p.h = grid->gridSizeY();
    p.blocked.assign(size_t(p.w * p.h), 0);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x)
            p.blocked[size_t(y * p.w + x)] = grid->At(x, y).walkable ? 0 : 1;
    std::mt19937 rng(11);
    while (p.queries.size() < 100) {
        const int sx = int(rng() % uint32_t(p.w)), sy = int(rng() % uint32_t(p.h));
        const int gx = int(rng() % uint32_t(p.w)), gy = int(rng() % uint32_t(p.h));
        if (!p.blocked[size_t(sy * p.w + sx)] && !p.blocked[size_t(gy * p.w + gx)])
            p.queries.push_back({sx, sy, gx, gy});
    }
    return p;
}

Problem RandomProblem() {
    Problem p{"random200", 200, 200, {}, {}};
    std::mt19937 rng(5);
    p.blocked.resize(size_t(p.w * p.h));
    for (auto& b : p.blocked)
        b = (rng() % 100) < 25 ? 1 : 0;
    while (p.queries.size() < 40) {
        int sx = int(rng() % 200), sy = int(rng() % 200), gx = int(rng() % 200), gy = int(rng() % 200);
        if (!p.blocked[size_t(sy * p.w + sx)] && !p.blocked[size_t(gy * p.w + gx)] &&
            std::abs(sx - gx) + std::abs(sy - gy) > 100)
            p.queries.push_back({sx, sy, gx, gy});
    }
    return p;
}

std::unique_ptr<game::NodeGrid> MakeGrid(const Problem& p) {
    const float w = float(p.w), h = float(p.h);
    return std::make_unique<game::NodeGrid>(eng::Vec2{w, h}, 0.5f, eng::Vec2{0, 0}, [&](eng::Vec2 c, float) {
        const int x = int(c.x + w / 2), y = int(c.y + h / 2);
        return p.blocked[size_t(y * p.w + x)] != 0;
    });
}

eng::Vec2 Centre(const Problem& p, int x, int y) {
    return {-float(p.w) / 2 + float(x) + 0.5f, -float(p.h) / 2 + float(y) + 0.5f};
}

/// Euclidean length of the whole cell walk (start cell to goal cell), in cells; 0 when there is none.
double WalkLength(game::NodeGrid& grid, const Problem& p, const std::array<int, 4>& q) {
    std::vector<const game::Node*> cells;
    if (grid.FindPathCost(Centre(p, q[0], q[1]), Centre(p, q[2], q[3]), nullptr, &cells) < 0) return 0;
    double length = 0;
    int px = q[0], py = q[1];
    for (const game::Node* n : cells) {
        length += (n->gridX != px && n->gridY != py) ? std::sqrt(2.0) : 1.0;
        px = n->gridX, py = n->gridY;
    }
    return length;
}

void Search(benchmark::State& state, const Problem& p) {
    auto grid = MakeGrid(p);
    size_t i = 0;
    for (auto _ : state) {
        const auto& q = p.queries[i++ % p.queries.size()];
        benchmark::DoNotOptimize(grid->FindPath(Centre(p, q[0], q[1]), Centre(p, q[2], q[3])));
    }
    state.counters["us_per_search"] = benchmark::Counter(double(state.iterations()) * 1e-6,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_AStarShop(benchmark::State& state) {
    static const Problem p = ShopProblem();
    Search(state, p);
}
void BM_AStarRandom200(benchmark::State& state) {
    static const Problem p = RandomProblem();
    Search(state, p);
}
BENCHMARK(BM_AStarShop);
BENCHMARK(BM_AStarRandom200);

void Write(const Problem& p, const std::string& dir) {
    std::ofstream g(dir + "/grid_" + p.name + ".txt");
    g << p.w << " " << p.h << "\n";
    for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w; ++x)
            g << int(p.blocked[size_t(y * p.w + x)]);
        g << "\n";
    }
    std::ofstream q(dir + "/queries_" + p.name + ".txt");
    for (const auto& s : p.queries)
        q << s[0] << " " << s[1] << " " << s[2] << " " << s[3] << "\n";
}

/// Writes the problems, then prints per grid: ns per search (best of `reps` runs over every query), each
/// search building its walk (the waypoints the child follows) as the library's findPath returns its path,
/// and the walk lengths.
int SideBySide(const std::string& dir, int reps) {
    for (const Problem& p : {ShopProblem(), RandomProblem()}) {
        Write(p, dir);
        auto grid = MakeGrid(p);
        double best = 1e300;
        for (int r = 0; r < reps; ++r) {
            const auto t0 = std::chrono::steady_clock::now();
            size_t sink = 0;
            for (const auto& q : p.queries) // the whole walk is built, as the library's findPath builds its own
                sink += grid->FindPath(Centre(p, q[0], q[1]), Centre(p, q[2], q[3])).size();
            benchmark::DoNotOptimize(sink);
            const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
            best = std::min(best, ns / double(p.queries.size()));
        }
        std::printf("%s ns_per_search %.0f\n%s lengths", p.name.c_str(), best, p.name.c_str());
        for (const auto& q : p.queries)
            std::printf(" %.4f", WalkLength(*grid, p, q));
        std::printf("\n");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--side-by-side") == 0)
        return SideBySide(argv[2], argc >= 4 ? std::atoi(argv[3]) : 10);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
