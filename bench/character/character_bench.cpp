// The clothes loader's work when a garment is put on with its template already loaded, on the boy rig:
//   FullGarmentChange  a shirt sample put on (alternating two): the boy's garments taken off, the shirt's four
//                      slots re-pointed at its atlases, the outfit cache, the remembered trousers put back,
//                      the tuck lookup and state, the proportions
//   ReapplyRememberedHalf  the remembered trousers re-applied (their slot re-pointed at their atlas)
//   SetCivil           the tuck state shown (shirt moved between its two slots, the mask switched)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/runtime/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "game/character/atlas_region_loader.h"
#include "game/character/char_scripts.h"
#include "game/core/game_data_state.h"
#include "game/core/game_manager.h"

namespace {

using game::AtlasRegionLoader;

/// A headless engine with the services and a dressed boy, made once for every benchmark.
struct World {
    std::unique_ptr<eng::Engine> engine;
    AtlasRegionLoader* loader = nullptr;
    bool ok = false;

    World() {
        const char* root = std::getenv("TAILOR_CONTENT_ROOT");
        eng::EngineOptions options;
        options.headless = true;
        options.width = 320;
        options.height = 240;
        options.contentRoot = root ? root : std::string(TAILOR_BINARY_DIR) + "/content";
        options.dataDir = (std::filesystem::temp_directory_path() / "tailor-bench-character").string();
        std::filesystem::create_directories(options.dataDir);
        engine = std::make_unique<eng::Engine>(options);
        if (!engine->Init()) return;
        eng::SceneManager::Register("Bench", [](eng::Scene&) {
            eng::Transform* services = eng::GameObject::Create("Services")->transform();
            eng::GameObject::Create("GameDataState", services)->AddComponent<game::GameDataState>();
            eng::GameObject::Create("GameManager", services)->AddComponent<game::GameManager>();
            eng::GameObject::Create("AtlasRegionLoader", services)->AddComponent<AtlasRegionLoader>();
            eng::GameObject::Create("CharScripts", services)->AddComponent<game::CharScripts>();
        });
        eng::SceneManager::LoadSceneNow("Bench");
        engine->Step();
        loader = AtlasRegionLoader::instance;
        if (!loader || !game::CharScripts::instance || !game::GameDataState::instance) return;
        game::GameDataState::instance->characterType = game::CharacterType::babyBoy;
        game::GameDataState::instance->SelectedCharacterIndex = 0;
        game::CharScripts::instance->CreateCharacter();
        // Load both shirt samples and a trouser sample once; the remembered trousers come back under the shirts.
        ok = loader->skeleton() && loader->ChangeClothes_Boy_Shirt_Sample(1) &&
             loader->ChangeClothes_Boy_Shirt_Sample(2) && loader->ChangeClothes_Boy_Trouser_Sample(3);
        engine->Step();
    }
    ~World() {
        eng::SceneManager::Reset();
        engine.reset();
    }
};

World& TheWorld() {
    static World world;
    return world;
}

void FullGarmentChange(benchmark::State& state) {
    World& w = TheWorld();
    if (!w.ok) return state.SkipWithError("no engine, content or rig");
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(w.loader->ChangeClothes_Boy_Shirt_Sample(1 + (i++ & 1)));
}
BENCHMARK(FullGarmentChange)->Unit(benchmark::kMicrosecond);

void ReapplyRememberedHalf(benchmark::State& state) {
    World& w = TheWorld();
    if (!w.ok) return state.SkipWithError("no engine, content or rig");
    for (auto _ : state)
        w.loader->ChangeCacheClothes_Boy_Pant();
}
BENCHMARK(ReapplyRememberedHalf)->Unit(benchmark::kMicrosecond);

void SetCivil(benchmark::State& state) {
    World& w = TheWorld();
    if (!w.ok) return state.SkipWithError("no engine, content or rig");
    bool tucked = false;
    for (auto _ : state)
        w.loader->SetCivil(tucked = !tucked);
}
BENCHMARK(SetCivil)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
