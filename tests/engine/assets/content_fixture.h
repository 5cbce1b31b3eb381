#pragma once
// Test content for the asset tests: a content root built in a temporary folder (manifest, local bundles,
// remote bundles), small generated pictures, a headless GL context for the uploads, and a fixture that
// wires the asset system's pump into the player loop and captures log lines.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_system.h"
#include "engine/assets/bundle.h"
#include "engine/assets/sha256.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/reachability.h"
#include "engine/platform/window.h"
#include "engine/render/png_codec.h"
#include "engine/scene/player_loop.h"

namespace eng::testing {

/// One headless GLES context per test binary, kept until the process exits (see the render tests).
/// The tests' one headless window (made on first use, never destroyed); nullptr when GL is missing.
inline Window* TestWindow() {
    static Window* window = [] {
        Window::Options options;
        options.headless = true;
        options.width = 16;
        options.height = 16;
        return Window::Create(options).release();
    }();
    return window;
}
inline bool EnsureGl() {
    return TestWindow() != nullptr;
}

/// A w x h picture whose every pixel depends on its position and `seed`, as PNG bytes.
inline std::vector<uint8_t> TestPng(int w, int h, int seed) {
    Image image(w, h, PixelFormat::RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.SetPixel32(x, y, Color32{uint8_t(x * 16 + seed), uint8_t(y * 16), uint8_t(seed * 40), 255});
    return EncodePng(image);
}

inline std::vector<uint8_t> Text(const std::string& s) {
    return {s.begin(), s.end()};
}

/// Writes a content root: bundles into bundles/ (local) or remote/ (remote) and the manifest listing them.
struct ContentBuilder {
    std::string root; // with a trailing "/"
    nlohmann::json manifest = {
        {"formatVersion", 1}, {"bundles", nlohmann::json::object()}, {"assets", nlohmann::json::object()}};

    /// Writes the bundle file and lists it with its true size and hash; returns the file's bytes.
    std::vector<uint8_t> AddBundle(const std::string& name, bool remote, const std::vector<Bundle::Source>& entries) {
        std::vector<uint8_t> bytes = Bundle::Write(entries);
        WriteFile(std::string(remote ? "remote/" : "bundles/") + name + ".tbun", bytes);
        manifest["bundles"][name] = {{"file", name + ".tbun"},
                                     {"size", bytes.size()},
                                     {"sha256", Sha256::HexOf(bytes)},
                                     {"location", remote ? "remote" : "local"}};
        return bytes;
    }
    void AddAsset(const std::string& address, const std::string& bundle, const std::string& entry) {
        manifest["assets"][address] = {{"bundle", bundle}, {"entry", entry}};
    }
    void WriteFile(const std::string& relative, const std::vector<uint8_t>& bytes) {
        const std::string path = root + relative;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(Files::WriteAllBytes(path, bytes)) << path;
    }
    void WriteManifest() { WriteFile("manifest.json", Text(manifest.dump(2))); }
};

/// A clean asset system per test: its own folder, data folder and log capture, the pump in the player loop.
class AssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        folder = (std::filesystem::path(TAILOR_BINARY_DIR) / "test-tmp" / ("assets-" + name)).string() + "/";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        content.root = folder + "content/";
        ASSERT_TRUE(DataFolder::SetOverride(folder + "data"));
        Log::SetSink([this](LogLevel, const std::string& line) {
            std::lock_guard lock(logMutex);
            logged.push_back(line);
        });
        Time::Reset();
        Reachability::Reset();
        PlayerLoop::AddSystem(LoopPhase::EarlyUpdate, AssetSystem::kLoopSystemName, [] { AssetSystem::Pump(); });
    }
    void TearDown() override {
        AssetSystem::Shutdown();
        PlayerLoop::RemoveSystem(AssetSystem::kLoopSystemName);
        Reachability::Reset();
        Log::SetSink(nullptr);
        DataFolder::ClearOverride();
        std::filesystem::remove_all(folder);
    }

    /// Steps frames (with a short real pause, the workers run in real time) until `done` or ~20 s.
    static bool FramesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 4000 && !done(); ++i) {
            PlayerLoop::Step(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    /// Loads `address` and steps frames until the load completes.
    static std::shared_ptr<AssetOperation> Load(const std::string& address) {
        auto op = AssetSystem::LoadAsync(address);
        EXPECT_TRUE(FramesUntil([&] { return op->isDone(); })) << address;
        return op;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            PlayerLoop::Step(1.0 / 60);
    }
    /// Log lines containing `text`.
    size_t Logged(const std::string& text) {
        std::lock_guard lock(logMutex);
        size_t n = 0;
        for (auto& line : logged)
            n += line.find(text) != std::string::npos;
        return n;
    }
    std::string AllLogged() {
        std::lock_guard lock(logMutex);
        std::string all;
        for (auto& line : logged)
            all += line + "\n";
        return all;
    }
    std::string CacheFile(const std::string& bundle) { return DataFolder::Path() + "cache/" + bundle + ".tbun"; }

    std::string folder;
    ContentBuilder content;
    std::mutex logMutex;
    std::vector<std::string> logged;
};

} // namespace eng::testing
