#pragma once
// A fresh data folder and preference store per test, the platform clock faked (2024-01-01 00:00 local
// unless a test moves it), and the engine's log lines captured (thread-safe: the background writer logs from
// its worker). No engine: saved data, the item-use log and the catalogue's JSON need none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/fake_platform_services.h"
#include "engine/platform/preference_store.h"
#include "game/core/game_data_state.h"
#include "game/core/save_and_load_data.h"

namespace game::testing {

class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::string(TAILOR_BINARY_DIR) + "/test-tmp/game-data/" + info->test_suite_name() + "-" + info->name();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(eng::DataFolder::SetOverride(dir));
        eng::Prefs::Open(dir + "/prefs.sqlite");
        clock = std::make_shared<eng::FakePlatformServices>();
        eng::PlatformServices::Set(clock);
        eng::Log::SetSink([this](eng::LogLevel, const std::string& line) {
            std::lock_guard lock(logMutex);
            logged.push_back(line);
        });
        GameDataState::ResetClassState();
    }
    void TearDown() override {
        SaveAndLoadData::Flush();
        GameDataState::ResetClassState();
        eng::Log::SetSink(nullptr);
        eng::PlatformServices::Set(nullptr);
        eng::Prefs::Close();
        eng::DataFolder::ClearOverride();
        std::filesystem::remove_all(dir);
    }

    /// The data folder path of a file, and its bytes ("" when missing).
    std::string PathOf(const std::string& name) const { return dir + "/" + name; }
    std::string FileText(const std::string& name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void WriteFile(const std::string& name, const std::string& text) const {
        std::ofstream(PathOf(name), std::ios::binary) << text;
    }
    /// Every entry of the data folder, hidden ones included, sorted.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    /// Log lines that contain `text`.
    size_t LogLinesWith(const std::string& text) {
        std::lock_guard lock(logMutex);
        size_t n = 0;
        for (const auto& line : logged)
            n += line.find(text) != std::string::npos;
        return n;
    }
    size_t LogCount() {
        std::lock_guard lock(logMutex);
        return logged.size();
    }
    void ClearLog() {
        std::lock_guard lock(logMutex);
        logged.clear();
    }

    std::string dir;
    std::shared_ptr<eng::FakePlatformServices> clock;
    std::mutex logMutex;
    std::vector<std::string> logged;
};

} // namespace game::testing
