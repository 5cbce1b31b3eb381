// The generator makes the same bytes on every run: two runs of the child rig family into fresh folders
// give identical files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/platform/files.h"

namespace {

namespace fs = std::filesystem;

// Reads each regular file below root into a map keyed by its path relative to root with forward
// slashes, so trees from two different folders can be compared key by key.
std::map<std::string, std::vector<uint8_t>> Files(const fs::path& root) {
    std::map<std::string, std::vector<uint8_t>> out;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            out[fs::relative(entry.path(), root).generic_string()] = *eng::Files::ReadAllBytes(entry.path().string());
    return out;
}

#ifdef TAILOR_CONTENT_EXE
TEST(ContentDeterminism, TwoRunsWriteTheSameBytes) {
    const fs::path base = fs::path(TAILOR_BINARY_DIR) / "artefacts" / "content" / "determinism";
    std::map<std::string, std::vector<uint8_t>> runs[2];
    for (int run = 0; run < 2; ++run) {
        const fs::path out = base / ("run" + std::to_string(run));
        // Without this, a file left by an earlier test run would count as output of the current
        // one.
        fs::remove_all(out);
        const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 \"") + TAILOR_CONTENT_EXE + "\" --out \"" +
                                    out.string() + "\" --only child_rigs > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        runs[run] = Files(out);
    }
    // Two empty folders would also compare equal, so a minimum number of files is asked for first.
    ASSERT_GE(runs[0].size(), 6u);
    for (const auto& [name, bytes] : runs[0]) {
        ASSERT_TRUE(runs[1].count(name)) << name << " only in the first run";
        EXPECT_TRUE(runs[1][name] == bytes) << name << " differs between runs";
    }
    // The loop walks the names of the first run; equal counts then rule out extra files in the
    // second.
    EXPECT_EQ(runs[0].size(), runs[1].size());
}
#endif

} // namespace
