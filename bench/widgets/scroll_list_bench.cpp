/*
 * Times a ScrollList of 1000 rows of uneven size in three uses: small scroll steps, long jumps and
 * full reloads. Each benchmark builds its own Fixture, which resets the scene, creates the list,
 * registers the row factory, and only then sets the data source and loads. From there the list
 * asks Rows for counts, sizes and views.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/scroll_list.h"

namespace eng {
namespace {

class Rows : public ScrollListDataSource {
public:
    std::vector<float> sizes;
    Rows() {
        // Sizes run from 40 to 139 in a scattered order; row 3 gets 40 + 111 % 100 = 51.
        for (int i = 0; i < 1000; ++i) sizes.push_back(40.0f + float((i * 37) % 100));
    }
    int GetNumberOfRows() override { return int(sizes.size()); }
    float GetRowSize(int row) override { return sizes[size_t(row)]; }
    GameObject* GetRowView(ScrollList& list, int) override { return list.DequeueRowView("row"); }
};

struct Fixture {
    Rows rows;
    ScrollList* list = nullptr;
    Fixture() {
        SceneManager::Reset();
        GameObject* go = GameObject::CreateUI("List");
        go->rectTransform()->SetSizeDelta({400, 1000});
        list = go->AddComponent<ScrollList>();
        list->spacing = 10;
        list->RegisterRowView("row", [](Transform* parent) { return GameObject::CreateUI("Row", parent); });
        list->SetDataSource(&rows);
        list->ReloadData(0);
    }
    // Runs before the members are destroyed, so the scene is reset while rows, which the list was
    // given by pointer, still exists.
    ~Fixture() { SceneManager::Reset(); }
};

// One frame of a fast fling: 37 units a step, so a row enters or leaves every few steps.
void BM_ScrollStep(benchmark::State& state) {
    Fixture f;
    const float end = f.list->contentSize() - f.list->viewSize();
    float s = 0, step = 37;
    for (auto _ : state) {
        s += step;
        // Turns round at either end. Adding the reversed step twice cancels the overshoot and
        // takes one step back: from end + 10, step becomes -37 and s becomes end - 64.
        if (s > end || s < 0) {
            step = -step;
            s += 2 * step;
        }
        f.list->SetScrollPosition(s);
    }
    benchmark::DoNotOptimize(f.list->firstVisibleRow());
}
BENCHMARK(BM_ScrollStep);

// Jumping across the list: every live row is replaced.
void BM_JumpToRow(benchmark::State& state) {
    Fixture f;
    int row = 0;
    for (auto _ : state) {
        // 397 and 1000 share no factor, so all the rows are visited before one repeats: 397, 794,
        // 191 and so on.
        row = (row + 397) % 1000;
        f.list->JumpToRow(row);
    }
}
BENCHMARK(BM_JumpToRow);

// Re-reading 1000 row sizes and refilling the view.
void BM_ReloadData(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) f.list->ReloadData(0.5f);
}
BENCHMARK(BM_ReloadData);

} // namespace
} // namespace eng

BENCHMARK_MAIN();
