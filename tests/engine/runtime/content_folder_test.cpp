// Where the executable finds the game's content: installed beside it, TAILOR_CONTENT_DIR, then the build
// tree; and the folder found must carry the executable's version.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../platform/temp_folder_test.h"
#include "engine/runtime/content_folder.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// The base supplies root, the test's temporary folder. Paths are built by plain concatenation such
// as root + "game/bin/", so root must end in a slash.
class ContentFolderTest : public TempFolderTest {
protected:
    ContentFolderTest() : TempFolderTest("content-folder") {}

    /// A content folder at `rel` below the test's root whose manifest holds `manifest`.
    std::string MakeContent(const std::string& rel, const std::string& manifest) {
        const fs::path dir = fs::path(root) / rel;
        fs::create_directories(dir);
        // The temporary stream closes at the end of this statement, so the manifest is written out
        // before a lookup reads it. Opening also truncates, which lets a second call for the same
        // folder replace the manifest.
        std::ofstream(dir / "manifest.json") << manifest;
        return (dir.lexically_normal().generic_string()) + "/";
    }
    std::string Versioned(const std::string& version) {
        return R"({"formatVersion": 1, "contentVersion": ")" + version + R"(", "bundles": {}, "assets": {}})";
    }
    // No test here creates this folder; only its name matters, from which the places under game/
    // are derived.
    std::string ExeFolder() { return root + "game/bin/"; }
};

TEST_F(ContentFolderTest, PlacesFollowTheExecutableAndTheEnvironment) {
    const auto places = ContentPlaces("/opt/game/bin/", "/srv/content");
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0].folder, "/opt/game/share/tailor/");
    EXPECT_EQ(places[0].source, "installed");
    EXPECT_EQ(places[1].folder, "/srv/content/");
    EXPECT_EQ(places[1].source, "TAILOR_CONTENT_DIR");
    EXPECT_EQ(places[2].folder, "/opt/game/content/");
    EXPECT_EQ(places[2].source, "build tree");
    // An unset variable keeps its entry with an empty folder, so the build tree stays at index 2
    // and the error text can still list the variable as unset.
    EXPECT_EQ(ContentPlaces("/opt/game/bin/", "")[1].folder, ""); // unset
}

TEST_F(ContentFolderTest, FirstPlaceHoldingAManifestWinsInOrder) {
    // All three hold the same accepted version, so only their order can decide the result.
    const std::string installed = MakeContent("game/share/tailor", Versioned("1.2.0"));
    const std::string chosen = MakeContent("chosen", Versioned("1.2.0"));
    const std::string build = MakeContent("game/content", Versioned("1.2.0"));

    ContentLookup found = FindContentFolder(ContentPlaces(ExeFolder(), chosen), "1.2.0");
    EXPECT_TRUE(found.ok()) << found.error;
    EXPECT_EQ(found.folder, installed);
    EXPECT_EQ(found.source, "installed");

    fs::remove(installed + "manifest.json"); // an empty share/tailor folder does not count
    found = FindContentFolder(ContentPlaces(ExeFolder(), chosen), "1.2.0");
    EXPECT_EQ(found.folder, chosen);
    EXPECT_EQ(found.source, "TAILOR_CONTENT_DIR");

    found = FindContentFolder(ContentPlaces(ExeFolder(), ""), "1.2.0");
    EXPECT_EQ(found.folder, build);
    EXPECT_EQ(found.source, "build tree");

    // A relative TAILOR_CONTENT_DIR is taken from the working directory.
    const fs::path cwd = fs::current_path();
    // The working directory belongs to the whole process, so it is put back before the check. The
    // result must be the full path under root, not the bare "chosen".
    fs::current_path(root);
    found = FindContentFolder(ContentPlaces(ExeFolder(), "chosen"), "1.2.0");
    fs::current_path(cwd);
    EXPECT_EQ(found.folder, chosen);
}

TEST_F(ContentFolderTest, NoContentAnywhereNamesEveryPlaceLooked) {
    const ContentLookup found = FindContentFolder(ContentPlaces(ExeFolder(), root + "nowhere"), "1.2.0");
    EXPECT_FALSE(found.ok());
    EXPECT_EQ(found.folder, "");
    // The last part needs its trailing "to": the bare variable name already occurs in the list of
    // places.
    for (const std::string& part : {root + "game/share/tailor/ (installed)", root + "nowhere/ (TAILOR_CONTENT_DIR)",
                                    root + "game/content/ (build tree)", std::string("TAILOR_CONTENT_DIR to")})
        EXPECT_NE(found.error.find(part), std::string::npos) << found.error;
    EXPECT_EQ(found.error.find('\n'), std::string::npos);
    EXPECT_NE(FindContentFolder(ContentPlaces(ExeFolder(), ""), "1").error.find("TAILOR_CONTENT_DIR (unset)"),
              std::string::npos);
}

TEST_F(ContentFolderTest, ContentOfAnotherVersionOrDamagedIsRefusedWithoutFallingThrough) {
    struct Case {
        const char* what;
        std::string manifest;
        const char* error;
    };
    // The rows with 1.2.0 in the wrong spot keep a plain text search for the version from passing:
    // the key must sit at the top level and its own value must be a string. The truncated row has
    // the right version before the break, so a match does not excuse a manifest that fails to
    // parse.
    const Case cases[] = {
        {"older", Versioned("1.1.0"), "is version 1.1.0 but this tailor is 1.2.0"},
        {"no version", R"({"formatVersion": 1, "bundles": {}, "assets": {}})", "carries no version"},
        {"number", R"({"contentVersion": 12})", "carries no version"},
        {"only inside another object", R"({"assets": {"contentVersion": "1.2.0"}})", "carries no version"},
        {"a string after the key's value", R"({"contentVersion": 12, "note": "1.2.0"})", "carries no version"},
        {"damaged", R"({"contentVersion": "1.2.0", )", "is damaged"},
        {"not an object", R"(["1.2.0"])", "is damaged"},
    };
    MakeContent("chosen", Versioned("1.2.0")); // a good folder later in the order is not used instead
    for (const Case& c : cases) {
        const std::string installed = MakeContent("game/share/tailor", c.manifest);
        const ContentLookup found = FindContentFolder(ContentPlaces(ExeFolder(), root + "chosen"), "1.2.0");
        EXPECT_FALSE(found.ok()) << c.what;
        // The refused folder is still reported, unlike the empty one when nothing is found, so
        // callers must test ok() and not whether folder is empty.
        EXPECT_EQ(found.folder, installed) << c.what;
        EXPECT_NE(found.error.find(installed), std::string::npos) << c.what << ": " << found.error;
        EXPECT_NE(found.error.find(c.error), std::string::npos) << c.what << ": " << found.error;
    }
}

} // namespace
} // namespace eng
