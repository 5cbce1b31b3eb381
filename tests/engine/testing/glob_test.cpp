// expect-file's glob patterns: *, ? and ** against data-folder paths, and the file walk that skips files
// being written.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/files.h"
#include "engine/testing/glob.h"

namespace eng {
namespace {

TEST(Glob, PatternsMatchWithinAndAcrossFolders) {
    struct Case {
        const char* pattern;
        const char* path;
        bool match;
    };
    // The pairs differ in one point at a time: "*" and "?" stop at "/", "**" crosses it. "**" also
    // works without a slash after it, so "**.png" reaches "a/b/c.png". At the empty path "*"
    // matches and "?" does not, because it needs exactly one character.
    const Case cases[] = {
        {"prefs.sqlite", "prefs.sqlite", true},
        {"prefs.sqlite", "prefs.sqlite2", false},
        {"*.txt", "FrameData.txt", true},
        {"*.txt", "Normal/FrameData.txt", false}, // * stays inside one folder name
        {"Normal/?_1.png", "Normal/3_1.png", true},
        {"Normal/?_1.png", "Normal/13_1.png", false},
        {"Normal?3_1.png", "Normal/3_1.png", false},                       // ? never matches "/"
        {"SaveClothes/**/*_Icon_*.png", "SaveClothes/3_Icon_5.png", true}, // ** = zero folders
        {"SaveClothes/**/*_Icon_*.png", "SaveClothes/Shirt/1/3_Icon_5.png", true},
        {"SaveClothes/**/*_Icon_*.png", "SaveIcons/Shirt/3_Icon_5.png", false},
        {"**", "a/b/c.png", true},
        {"**.png", "a/b/c.png", true},
        {"a/**", "a/b/c", true},
        {"a/**", "b/c", false},
        {"*", "", true},
        {"?", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GlobMatch(c.pattern, c.path), c.match) << c.pattern << " vs " << c.path;
}

TEST(Glob, FilesBelowAFolderSkipHiddenWritesInProgress) {
    // Removes what an earlier run left, since the checks below compare whole result lists and one
    // extra file would fail them. The closing slash matters: the paths are made by plain joining.
    const std::string root = std::string(TAILOR_BINARY_DIR) + "/tmp/glob_test/";
    std::filesystem::remove_all(root);
    ASSERT_TRUE(Files::CreateDirectories(root + "SaveIcons/Shirt"));
    ASSERT_TRUE(Files::CreateDirectories(root + ".cache"));
    ASSERT_TRUE(Files::WriteAllText(root + "SaveIcons/Shirt/1_Icon_9.png", "x"));
    // By its text this name fits "*_Icon_*" ("*" can stand for ".1"), so only the skipping of dot
    // names keeps it out of the result. The file in .cache tests the same for a hidden folder.
    ASSERT_TRUE(Files::WriteAllText(root + "SaveIcons/Shirt/.1_Icon_9.png.tmp-1", "x"));
    ASSERT_TRUE(Files::WriteAllText(root + ".cache/2_Icon_9.png", "x"));
    ASSERT_TRUE(Files::WriteAllText(root + "FrameData.txt", "{}"));

    // Results are relative to the root, with "/" between folders.
    EXPECT_EQ(GlobFiles(root, "**/*_Icon_*"), std::vector<std::string>{"SaveIcons/Shirt/1_Icon_9.png"});
    EXPECT_EQ(GlobFiles(root, "*.txt"), std::vector<std::string>{"FrameData.txt"});
    EXPECT_TRUE(GlobFiles(root, "SaveIcons/*").empty()); // Shirt is a folder, not a file
    EXPECT_TRUE(GlobFiles(root + "missing", "**").empty());
}

} // namespace
} // namespace eng
