#pragma once
// A fresh folder per test under <build>/test-tmp/<prefix>-<test name>/ (removed afterwards), and the engine's
// log lines captured so tests can count them (thread-safe: background writers log from their worker).
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/log.h"

class TempFolderTest : public testing::Test {
protected:
    explicit TempFolderTest(std::string prefix) : prefix_(std::move(prefix)) {}

    void SetUp() override {
        namespace fs = std::filesystem;
        root = (fs::path(TAILOR_BINARY_DIR) / "test-tmp" /
                (prefix_ + "-" + testing::UnitTest::GetInstance()->current_test_info()->name()))
                   .string() +
               "/";
        fs::remove_all(root);
        fs::create_directories(root);
        eng::Log::SetSink([this](eng::LogLevel, const std::string& line) {
            std::lock_guard lock(logMutex);
            logged.push_back(line);
        });
    }
    void TearDown() override {
        eng::Log::SetSink(nullptr);
        std::filesystem::remove_all(root);
    }
    size_t LogCount() {
        std::lock_guard lock(logMutex);
        return logged.size();
    }
    void ClearLog() {
        std::lock_guard lock(logMutex);
        logged.clear();
    }

    std::string root;
    std::mutex logMutex;
    std::vector<std::string> logged;

private:
    std::string prefix_;
};
