// The engine log's file: warnings and errors always reach it (and the output), info lines only while the
// debug chatter is on, and the file rotates at its size cap, keeping a fixed number of older files.
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace eng {
namespace {

namespace fs = std::filesystem;

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::path(TAILOR_BINARY_DIR) / "test-tmp" /
                 ("log-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())) / "logs";
        fs::remove_all(folder.parent_path());
        Log::SetSink([this](LogLevel level, const std::string& line) { output.push_back({level, line}); });
        ASSERT_TRUE(Log::OpenFile(folder.string())); // the folder is made
    }
    void TearDown() override {
        Log::CloseFile();
        Log::SetSink(nullptr);
        Log::SetEnabled(true);
        fs::remove_all(folder.parent_path());
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path folder;
    std::vector<std::pair<LogLevel, std::string>> output;
};

TEST_F(LogFileTest, WarningsAndErrorsAlwaysReachTheFileInfoOnlyWhileTheChatterIsOn) {
    EXPECT_EQ(Log::FilePath(), (folder / Log::kFileName).string());
    Log::Info("engine up");
    Log::SetEnabled(false);
    Log::Info("sceneName: HomeScene");
    Log::Warning("Files: cannot write %s (rename): %s", "/data/FrameData.txt", "Is a directory");
    Log::Error("Prefs: cannot open %s", "/data/prefs.sqlite");
    const std::string file = Read(folder / Log::kFileName);
    EXPECT_NE(file.find("[info] engine up\n"), std::string::npos) << file;
    EXPECT_EQ(file.find("sceneName"), std::string::npos) << file;
    EXPECT_NE(file.find("[warning] Files: cannot write /data/FrameData.txt (rename): Is a directory\n"),
              std::string::npos);
    EXPECT_NE(file.find("[error] Prefs: cannot open /data/prefs.sqlite\n"), std::string::npos);
    ASSERT_EQ(output.size(), 3u); // the output gets the same lines
    EXPECT_EQ(output[1].first, LogLevel::Warning);
    EXPECT_EQ(output[2].first, LogLevel::Error);

    // A later run appends to the same file.
    Log::CloseFile();
    ASSERT_TRUE(Log::OpenFile(folder.string()));
    Log::Warning("second run");
    EXPECT_NE(Read(folder / Log::kFileName).find("Prefs: cannot open"), std::string::npos);
}

TEST_F(LogFileTest, TheFileRotatesAtItsCapAndKeepsAFixedNumberOfOlderFiles) {
    const std::string line(1000, 'w');
    const size_t lines = (Log::kKeptFiles + 2) * Log::kMaxFileBytes / line.size();
    for (size_t i = 0; i < lines; ++i)
        Log::Warning("%zu %s", i, line.c_str());
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        ++files;
        EXPECT_LE(entry.file_size(), Log::kMaxFileBytes + 1100) << entry.path();
    }
    EXPECT_EQ(files, size_t(Log::kKeptFiles) + 1);
    for (int n = 1; n <= Log::kKeptFiles; ++n)
        EXPECT_TRUE(fs::exists(folder / (std::string(Log::kFileName) + "." + std::to_string(n)))) << n;
    // The newest line is in the current file, the oldest ones are gone.
    EXPECT_NE(Read(folder / Log::kFileName).find(std::to_string(lines - 1) + " w"), std::string::npos);
    std::string all;
    for (const auto& entry : fs::directory_iterator(folder))
        all += Read(entry.path());
    EXPECT_EQ(all.find("] 0 w"), std::string::npos);
}

} // namespace
} // namespace eng
