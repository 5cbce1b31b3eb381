#pragma once
// The fixture of the game's tests: a real headless engine per test (offscreen GL, dummy audio, the build's
// generated content) with its own empty data folder, and the game's class-wide state put back afterwards.
//
//     class HomeSceneTest : public game::testing::GameTest {};
//     TEST_F(HomeSceneTest, ...) { LoadScene("LoadingScene"); Frames(130); ... }
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/log.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/script_runner.h"
#include "engine/tween/tweens.h"
#include "game/core/game_data_state.h"

namespace game::testing {

class GameTest : public ::testing::Test {
protected:
    /// The folder of this test's files (data folder, screenshots), emptied first.
    std::string TestDir() const {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::string(TAILOR_BINARY_DIR) + "/artefacts/game/" + info->test_suite_name() + "/" + info->name();
    }
    std::string DataDir() const { return TestDir() + "/data"; }

    /// Options of the engine; override to change the size or go offline before it starts.
    virtual void Configure(eng::EngineOptions& options) { (void)options; }

    void SetUp() override {
        std::filesystem::remove_all(TestDir());
        std::filesystem::create_directories(DataDir());
        eng::EngineOptions options;
        options.headless = true;
        options.width = 1280;
        options.height = 720;
        options.dataDir = DataDir();
        options.contentRoot = std::string(TAILOR_BINARY_DIR) + "/content";
        Configure(options);
        engine = std::make_unique<eng::Engine>(options);
        ASSERT_TRUE(engine->Init());
    }

    void TearDown() override {
        eng::SceneManager::Reset();
        eng::Tweens::KillAll();
        engine.reset();
        GameDataState::ResetClassState();
        eng::Log::SetEnabled(true); // the home scene switches the log off for the rest of a run
    }

    /// Loads a scene now (replacing the others) and runs one frame so its Start calls have run.
    void LoadScene(const std::string& name) {
        eng::SceneManager::LoadSceneNow(name);
        engine->Step();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Step();
    }
    /// Runs a script (docs/AUTOMATION.md) on the running engine; fails the test on a failed line.
    void Script(const std::string& text) {
        eng::ScriptResult r = eng::RunScript(*engine, text, {});
        ASSERT_EQ(r.exitCode, 0) << "line " << r.line << ": " << r.message;
    }

    std::unique_ptr<eng::Engine> engine;
};

} // namespace game::testing
