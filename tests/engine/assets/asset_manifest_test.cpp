/*
 * Feeds manifest text to AssetManifest::Parse and checks both outcomes: a good manifest whose
 * bundles and assets can be looked up by name, and broken ones that give nothing back. The good
 * text is written out in full; the broken ones mostly come from a small template in which one
 * field is swapped. A fixture collects the log lines, because a refusal must be reported as well
 * as returned.
 */
#include "engine/assets/asset_manifest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace {

// Sixty-four lower-case hex digits have the form of a SHA-256 digest. No bundle is opened here, so
// the value needn't match any data.
const std::string kHash(64, 'a');

// Both field lists are pasted in as raw JSON, so a case can pass fields that break the rules. The
// names are fixed: one bundle "b" and one asset "Frame_3".
std::string Manifest(const std::string& bundleFields, const std::string& assetFields, int version = 1) {
    return R"({"formatVersion": )" + std::to_string(version) + R"(, "bundles": {"b": {)" + bundleFields +
           R"(}}, "assets": {"Frame_3": {)" + assetFields + "}}}";
}
// Built from kHash, so it must stay below it: globals in one source file are initialised from top
// to bottom. bundleWith relies on the comma, space and quote between fields.
const std::string kBundle = R"("file": "b.tbun", "size": 10, "sha256": ")" + kHash + R"(", "location": "remote")";
const std::string kAsset = R"("bundle": "b", "entry": "Frame_3.png")";

// The sink captures this fixture, so TearDown must remove it before the fixture is destroyed;
// otherwise a later log line would be written into a dead vector.
class AssetManifestTest : public testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetSink([this](eng::LogLevel, const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override { eng::Log::SetSink(nullptr); }
    std::vector<std::string> logged;
};

// The kind follows from the entry's extension, whatever its case: "s.WAV" is read as plain bytes.
// An unlisted name finds nothing and logs nothing.
TEST_F(AssetManifestTest, ReadsBundlesAndAssets) {
    const std::string text = R"({"formatVersion": 1,
        "bundles": {"remote1": {"file": "r/remote1.tbun", "size": 48213, "sha256": ")" +
                             kHash + R"(", "location": "remote"},
                    "builtin": {"file": "builtin.tbun", "size": 12, "sha256": ")" +
                             kHash + R"(", "location": "local"}},
        "assets": {"Frame_3": {"bundle": "remote1", "entry": "Frame_3.png", "pivot": [0, 1], "pixelsPerUnit": 50},
                   "Catalogue": {"bundle": "builtin", "entry": "catalogue.json"},
                   "Sound_1": {"bundle": "builtin", "entry": "s.WAV"}}})";
    auto manifest = eng::AssetManifest::Parse(text, "m");
    ASSERT_TRUE(manifest);
    const eng::AssetEntry* frame = manifest->FindAsset("Frame_3");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->kind, eng::AssetKind::Picture);
    EXPECT_EQ(frame->entry, "Frame_3.png");
    EXPECT_EQ(frame->pivot.y, 1.0f);
    EXPECT_EQ(frame->pixelsPerUnit, 50.0f);
    const eng::BundleInfo* remote = manifest->FindBundle(frame->bundle);
    ASSERT_TRUE(remote);
    EXPECT_EQ(remote->location, eng::BundleLocation::Remote);
    EXPECT_EQ(remote->size, 48213u);
    EXPECT_EQ(remote->file, "r/remote1.tbun");
    EXPECT_EQ(manifest->FindAsset("Catalogue")->kind, eng::AssetKind::Json);
    EXPECT_EQ(manifest->FindAsset("Sound_1")->kind, eng::AssetKind::Bytes);
    EXPECT_EQ(manifest->FindBundle("builtin")->location, eng::BundleLocation::Local);
    EXPECT_FALSE(manifest->FindAsset("Frame_4"));
    EXPECT_TRUE(logged.empty());
}

TEST_F(AssetManifestTest, HostileManifestsAreRejected) {
    // Replaces one field of kBundle and keeps the rest. For "size" and "-5" the cut runs from
    // "size" up to the comma before "sha256", giving "size": -5 between the untouched neighbours.
    // "location" is last, so no comma follows and nothing is appended. The field must already be
    // in kBundle.
    auto bundleWith = [](const std::string& field, const std::string& value) {
        std::string b = kBundle;
        const size_t at = b.find("\"" + field + "\"");
        const size_t end = b.find(", \"", at);
        return b.substr(0, at) + "\"" + field + "\": " + value + (end == std::string::npos ? "" : b.substr(end));
    };
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"not JSON", "{\"formatVersion\": 1,"},
        {"not an object", "[1, 2]"},
        {"newer format version", Manifest(kBundle, kAsset, 2)},
        {"no format version", R"({"bundles": {}, "assets": {}})"},
        {"bundle file leaves its folder", Manifest(bundleWith("file", "\"../../prefs.sqlite\""), kAsset)},
        {"absolute bundle file", Manifest(bundleWith("file", "\"/etc/passwd\""), kAsset)},
        {"negative size", Manifest(bundleWith("size", "-5"), kAsset)},
        {"size as text", Manifest(bundleWith("size", "\"10\""), kAsset)},
        {"short hash", Manifest(bundleWith("sha256", "\"abc\""), kAsset)},
        {"upper-case hash", Manifest(bundleWith("sha256", "\"" + std::string(64, 'A') + "\""), kAsset)},
        {"unknown location", Manifest(bundleWith("location", "\"cloud\""), kAsset)},
        {"asset of an unlisted bundle", Manifest(kBundle, R"("bundle": "other", "entry": "Frame_3.png")")},
        {"entry leaves the bundle", Manifest(kBundle, R"("bundle": "b", "entry": "../Frame_3.png")")},
        {"zero pixels per unit", Manifest(kBundle, kAsset + R"(, "pixelsPerUnit": 0)")},
        {"nested too deep", "{\"formatVersion\": 1, \"x\": " + std::string(100, '[') + std::string(100, ']') + "}"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the count below belongs to this manifest alone: one line per
        // refusal, neither silence nor a cascade of messages.
        logged.clear();
        EXPECT_FALSE(eng::AssetManifest::Parse(c.text, "hostile")) << c.what;
        EXPECT_EQ(logged.size(), 1u) << c.what;
    }
}

} // namespace
