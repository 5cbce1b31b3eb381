// The item lists on the real engine (headless), the generated content and the standard list panel:
//   BuildAndLayout500   a list of 500 entries built from a catalogue (entries, thumbnails, use counts), split
//                       into rows of three and laid out in the recycling list (two kinds in turn, so every
//                       iteration rebuilds)
//   Layout500           the same 500 entries split into rows and laid out again (ResetListItem of the kind
//                       already listed)
//   ScrollStep          one frame of a fast fling through the 500 entries (100 units a frame, a row comes in or
//                       goes every two or three frames): the list's work (rows recycled and filled, cells
//                       re-pointed at their entries)
//   ScrollFrame         the same step plus one whole engine frame (input, updates, tweens, the canvas rebuilt
//                       and drawn by Mesa's software renderer at 320 x 240)
//   StillFrame          an engine frame of the same scene without scrolling: what ScrollFrame costs beyond the
//                       list (its allocations are the renderer's own)
// Every benchmark reports allocs_per_iteration: heap allocations made per iteration once the list's rows exist
// (the goal: scrolling adds none to a frame). ScrollStep runs no frames in between, so the engine's lifecycle
// lists are never compacted and now and then grow: a few allocations in a thousand steps. `bench_lists --one-frame`
// runs a single scroll frame of each kind and prints its allocations.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "engine/render/camera.h"
#include "engine/runtime/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/scroll_list.h"
#include "game/core/game_data_state.h"
#include "game/items/item_list_panel.h"
#include "game/items/item_scroller.h"
#include "game/items/list_test_scene_script.h"
#include "game/items/resource_item_data.h"
#include "game/items/scene_script_with_item_list.h"
#include "game/ui/scene_widgets.h"

namespace {
std::atomic<long> allocations{0};
}
void* operator new(size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}

namespace {

using game::ResourceItemType;
constexpr int kEntries = 500;
constexpr float kFlingStep = 100;

class BenchListScript : public game::SceneScriptWithItemList {
protected:
    void LoadCacheStateDict() override {}
};

/// A catalogue whose pattern and colour lists hold 500 records each, cycling through the real thumbnails.
std::shared_ptr<game::ResourceItemData> LongCatalogue() {
    auto catalogue =
        std::make_shared<game::ResourceItemData>(*game::ResourceItemData::ForCharacter(game::CharacterType::babyGirl));
    for (ResourceItemType kind : {ResourceItemType::Pattern, ResourceItemType::ClothesColor}) {
        auto& list = catalogue->GetListItemByResourceItemType(kind);
        const std::vector<game::ResourceItemProperty> real = list;
        if (real.empty()) return nullptr;
        list.clear();
        for (int i = 0; i < kEntries; ++i) {
            game::ResourceItemProperty record = real[size_t(i) % real.size()];
            record.itemIndex = i; // the name (and so the thumbnail) repeats, the index does not
            list.push_back(record);
        }
    }
    return catalogue;
}

/// A headless engine with the list services and a panel owned by BenchListScript, made once.
struct World {
    std::unique_ptr<eng::Engine> engine;
    BenchListScript* script = nullptr;
    eng::ScrollList* list = nullptr;
    bool ok = false;

    World() {
        const char* root = std::getenv("TAILOR_CONTENT_ROOT");
        eng::EngineOptions options;
        options.headless = true;
        options.width = 320;
        options.height = 240;
        options.contentRoot = root ? root : std::string(TAILOR_BINARY_DIR) + "/content";
        options.dataDir = (std::filesystem::temp_directory_path() / "tailor-bench-lists").string();
        std::filesystem::create_directories(options.dataDir);
        engine = std::make_unique<eng::Engine>(options);
        if (!engine->Init()) return;
        eng::SceneManager::Register("Bench", [](eng::Scene&) {
            game::EnsureListTestServices();
            eng::GameObject* camera = eng::GameObject::Create("Main Camera");
            camera->tag = "MainCamera";
            camera->AddComponent<eng::Camera>();
            eng::GameObject* canvas = game::widgets::CreateCanvas("Canvas");
            auto* s = eng::GameObject::Create("BenchListScript")->AddComponent<BenchListScript>();
            game::ItemListPanelOptions panel;
            panel.hiddenPosition = {0, 0}; // on screen, so every frame draws the list
            game::BuildItemListPanel(canvas->transform(), s, panel);
        });
        eng::SceneManager::LoadSceneNow("Bench");
        engine->Step();
        eng::GameObject* go = eng::GameObject::Find("BenchListScript");
        script = go ? go->GetComponent<BenchListScript>() : nullptr;
        auto catalogue = LongCatalogue();
        if (!script || !catalogue) return;
        script->resourceItemDataDict[game::CharacterType::babyGirl] = catalogue;
        script->ResetListItem(ResourceItemType::Pattern);
        list = script->itemScroller->listMemberScroller.get();
        ok = list && int(script->itemDataList.size()) == kEntries;
        // Scroll end to end once, so every pool and buffer has its working size.
        for (int pass = 0; ok && pass < 2; ++pass)
            for (float at = 0; at <= list->contentSize(); at += kFlingStep) {
                list->SetScrollPosition(at);
                engine->Step();
            }
    }
    ~World() {
        eng::SceneManager::Reset();
        engine.reset();
    }

    /// The next position of a fling that bounces between the ends.
    float NextScroll() {
        const float end = list->contentSize() - list->viewSize();
        at_ += step_;
        if (at_ > end || at_ < 0) {
            step_ = -step_;
            at_ += 2 * step_;
        }
        return at_;
    }

private:
    float at_ = 0;
    float step_ = kFlingStep;
};

World& TheWorld() {
    static World world;
    return world;
}

void ReportAllocations(benchmark::State& state, long before) {
    state.counters["allocs_per_iteration"] =
        benchmark::Counter(double(allocations.load() - before) / double(std::max<int64_t>(1, state.iterations())));
}

void BuildAndLayout500(benchmark::State& state) {
    World& w = TheWorld();
    if (!w.ok) return state.SkipWithError("no engine or content");
    bool colours = false;
    const long before = allocations.load();
    for (auto _ : state) {
        colours = !colours;
        w.script->ResetListItem(colours ? ResourceItemType::ClothesColor : ResourceItemType::Pattern);
        benchmark::DoNotOptimize(w.script->itemDataList.data());
    }
    ReportAllocations(state, before);
    w.script->ResetListItem(ResourceItemType::Pattern);
}
BENCHMARK(BuildAndLayout500)->Unit(benchmark::kMillisecond);

void Layout500(benchmark::State& state) {
    World& w = TheWorld();
    if (!w.ok) return state.SkipWithError("no engine or content");
    const long before = allocations.load();
    for (auto _ : state)
        w.script->ResetListItem(w.script->lastListItemType);
    ReportAllocations(state, before);
}
BENCHMARK(Layout500)->Unit(benchmark::kMicrosecond);

void ScrollStep(benchmark::State& state) {
    World& w = TheWorld();
    if (!w.ok) return state.SkipWithError("no engine or content");
    const long before = allocations.load();
    for (auto _ : state)
        w.list->SetScrollPosition(w.NextScroll());
    ReportAllocations(state, before);
}
BENCHMARK(ScrollStep)->Unit(benchmark::kMicrosecond);

void ScrollFrame(benchmark::State& state) {
    World& w = TheWorld();
    if (!w.ok) return state.SkipWithError("no engine or content");
    const long before = allocations.load();
    for (auto _ : state) {
        w.list->SetScrollPosition(w.NextScroll());
        w.engine->Step();
    }
    ReportAllocations(state, before);
}
BENCHMARK(ScrollFrame)->Unit(benchmark::kMicrosecond);

void StillFrame(benchmark::State& state) {
    World& w = TheWorld();
    if (!w.ok) return state.SkipWithError("no engine or content");
    const long before = allocations.load();
    for (auto _ : state)
        w.engine->Step();
    ReportAllocations(state, before);
}
BENCHMARK(StillFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--one-frame") == 0) {
        World& w = TheWorld();
        if (!w.ok) {
            std::fprintf(stderr, "no engine or content\n");
            return 1;
        }
        for (int kind = 0; kind < 3; ++kind) {
            long worst = 0, total = 0;
            const int frames = 200;
            for (int i = 0; i < frames; ++i) {
                const long before = allocations.load();
                if (kind < 2) w.list->SetScrollPosition(w.NextScroll());
                if (kind > 0) w.engine->Step();
                const long made = allocations.load() - before;
                worst = std::max(worst, made);
                total += made;
            }
            std::printf("%s: %d frames, %ld heap allocations (at most %ld in one frame)\n",
                        kind == 0   ? "scroll step"
                        : kind == 1 ? "scroll frame"
                                    : "still frame (no scrolling)",
                        frames, total, worst);
        }
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
