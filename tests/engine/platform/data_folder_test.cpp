/*
 * Checks how relative file names are judged and joined, and which folder the program writes its
 * data to. The name tests are tables over string functions. The DataFolderTest cases make real
 * folders below the build directory and switch the override, which belongs to the process and not
 * to an object. The fixture therefore drops the override after each test, while a test that
 * changes the environment or the working directory puts that back itself.
 */
#include "engine/platform/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class DataFolderTest : public testing::Test {
protected:
    void SetUp() override {
        root = fs::path(TAILOR_BINARY_DIR) / "test-tmp" /
               ("data_folder-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A folder left by an aborted run would let the is_directory checks pass although nothing
        // was created.
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        // The override outlives the test object, so it goes before the folder it may point to is
        // removed.
        eng::DataFolder::ClearOverride();
        fs::remove_all(root);
    }
    fs::path root;
};

TEST(SafeRelativePath, AcceptsPlainNamesOnly) {
    struct Case {
        std::string path;
        bool safe;
    };
    // Two dots count only as a whole component: "..hidden..name" passes, "Normal/.." does not. The
    // last entry gives its length, 5 + 1 + 8 = 14, because a plain literal would end at the NUL
    // and test just "a.png".
    const Case cases[] = {
        {"FrameData.txt", true},
        {"SaveClothes/1/3_Body_638000.png", true},
        {"..hidden..name", true},
        {"", false},
        {"..", false},
        {"../prefs.sqlite", false},
        {"Normal/../../etc", false},
        {"Normal/..", false},
        {".", false},
        {"./a.png", false},
        {"/etc/passwd", false},
        {"a//b", false},
        {"Normal/", false},
        {"..\\prefs.sqlite", false},
        {"a\\b", false},
        {std::string("a.png\0/../../x", 14), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::IsSafeRelativePath(c.path), c.safe) << "'" << c.path << "'";
}

TEST(DataFolderJoin, PutsExactlyOneSlashBetween) {
    struct Case {
        std::string base, name, joined;
    };
    const Case cases[] = {
        {"/data/", "a.txt", "/data/a.txt"},
        {"/data", "a.txt", "/data/a.txt"},
        {"/data/", "/a.txt", "/data/a.txt"},
        {"/data", "/a.txt", "/data/a.txt"},
        {"", "a.txt", "a.txt"},
        {"/data/", "", "/data/"},
        {"/data/", "Normal/1_2.png", "/data/Normal/1_2.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::DataFolder::Join(c.base, c.name), c.joined) << c.base << " + " << c.name;
}

TEST_F(DataFolderTest, DefaultIsSdlPreferencePathAndOverrideReplacesIt) {
    // SDL derives the per-user folder from XDG_DATA_HOME; point it here so the test leaves $HOME alone.
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer from getenv; later oldXdg is only compared
    // with null.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", root.c_str(), 1);
    eng::DataFolder::ClearOverride();
    const std::string defaultPath = eng::DataFolder::Path();
    EXPECT_EQ(defaultPath, (root / "tailor-team" / "tailor").string() + "/");
    EXPECT_TRUE(fs::is_directory(defaultPath));

    const fs::path custom = root / "custom" / "nested";
    ASSERT_TRUE(eng::DataFolder::SetOverride(custom.string() + "/"));
    EXPECT_TRUE(fs::is_directory(custom));
    EXPECT_EQ(eng::DataFolder::Path(), custom.string() + "/");

    eng::DataFolder::ClearOverride();
    // XDG_DATA_HOME must still point at root here, or the default would differ from defaultPath.
    EXPECT_EQ(eng::DataFolder::Path(), defaultPath);
    if (oldXdg)
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST_F(DataFolderTest, RelativeOverrideBecomesAbsolute) {
    const fs::path saved = fs::current_path();
    fs::current_path(root);
    const bool ok = eng::DataFolder::SetOverride("rel/data");
    // Going back before the assertion keeps a failure from leaving later tests in root, and shows
    // that the path was made absolute during SetOverride, not when Path() is read.
    fs::current_path(saved);
    ASSERT_TRUE(ok);
    EXPECT_EQ(eng::DataFolder::Path(), (root / "rel" / "data").string() + "/");
    EXPECT_TRUE(fs::is_directory(root / "rel" / "data"));
}

TEST_F(DataFolderTest, OverrideThatCannotBeCreatedKeepsCurrentFolder) {
    ASSERT_TRUE(eng::DataFolder::SetOverride(root.string()));
    std::ofstream(root / "file") << "x";
    EXPECT_FALSE(eng::DataFolder::SetOverride((root / "file").string()));
    EXPECT_FALSE(eng::DataFolder::SetOverride((root / "file" / "below").string()));
    EXPECT_FALSE(eng::DataFolder::SetOverride(""));
    // A file at the path, a file as its parent and an empty name were each refused, and root
    // stayed in force.
    EXPECT_EQ(eng::DataFolder::Path(), root.string() + "/");
    // The reason names the folder and what is wrong with it.
    EXPECT_EQ(eng::DataFolder::OverrideProblem((root / "file").string()),
              "the data folder " + (root / "file").string() + " is not a folder: a file of that name is there");
    EXPECT_NE(
        eng::DataFolder::OverrideProblem((root / "file" / "below").string()).find("cannot create the data folder"),
        std::string::npos);
    EXPECT_EQ(eng::DataFolder::OverrideProblem(root.string()), "");
}

} // namespace
