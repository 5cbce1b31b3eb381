// Garment content: the catalogue's authoring rules, and what the generator wrote into the build's content
// folder for the garment kinds: catalogues, templates at their addresses (through engine/assets, local and
// remote from the file:// remote folder), the flat canvas layout, samples, thumbnails, the tuck and proportion
// tables, and the manifest against the bundle files.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/core/item_catalogue.h"
#include "content/families/garment_counts.h"
#include "engine/assets/asset_manifest.h"
#include "engine/assets/asset_system.h"
#include "engine/assets/bundle.h"
#include "engine/assets/resources.h"
#include "engine/assets/sha256.h"
#include "engine/base/time.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "engine/render/png_codec.h"
#include "engine/scene/player_loop.h"
#include "engine/skeleton/atlas.h"
#include "game/workshop/authoring/setup_offset_script.h"
#include "tests/content/content_fixture.h"

namespace {

namespace cat = content::catalogue;
using nlohmann::json;

// Ends in a slash, so the tests append relative paths to it directly.
const std::string kContent = content_tests::ContentDir() + "/";

// ---- the authoring rules ------------------------------------------------------------------------------------

TEST(CatalogueRules, AddDataFromScriptShipsTheFirstThreeOfABatchAndAppendsOnlyNewIndices) {
    cat::ItemData master;
    cat::AddDataSettings s;
    s.newItemType = cat::ItemType::Pattern;
    // The end index belongs to the batch: 0 to 9 gives ten records.
    s.StartIndex = 0, s.EndIndex = 9;
    s.newItemCharacterList = {cat::CharacterType::babyGirl};
    cat::AddDataFromScript(master, s);
    // A reference into master, so the checks after the second batch see the appended records
    // without fetching the list again.
    const auto& list = master.List(cat::ItemType::Pattern);
    ASSERT_EQ(list.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[size_t(i)].itemName, "Pattern_" + std::to_string(i));
        EXPECT_EQ(list[size_t(i)].itemIndex, i);
        // The first three records of a batch ship with the game and the others are on the cloud;
        // the two flags are always opposites here.
        EXPECT_EQ(list[size_t(i)].IsDefaultItem, i < 3);
        EXPECT_EQ(list[size_t(i)].IsOnCloud, i >= 3);
        EXPECT_EQ(list[size_t(i)].EventName, "N");
    }

    // A second batch overlapping the list appends only the indices past its end, with its own defaults.
    s.StartIndex = 8, s.EndIndex = 14, s.newItemEventName = "Xmas";
    // Indices 8 and 9 exist already and are skipped, so 10 to 14 are added and the list grows from
    // 10 to 15. Record 9 keeps the event name of the first batch.
    cat::AddDataFromScript(master, s);
    ASSERT_EQ(list.size(), 15u);
    EXPECT_EQ(list[9].EventName, "N");
    EXPECT_EQ(list[10].EventName, "Xmas");
    EXPECT_TRUE(list[10].IsDefaultItem); // 10 < 8 + 3
    EXPECT_FALSE(list[10].IsOnCloud);
    // The limit counts from the batch's start index, not from the first record added: 8 + 3 = 11,
    // so only record 10 of the new ones is a default item.
    EXPECT_FALSE(list[11].IsDefaultItem);
    EXPECT_TRUE(list[11].IsOnCloud);

    // Kinds without a list give an empty one, without failing.
    EXPECT_TRUE(master.List(cat::ItemType::Boy_Shirt_Sample).empty());
    EXPECT_TRUE(master.List(cat::ItemType::None).empty());
}

// SetDataRef picks one character's records out of the master catalogue. Frames 0 and 1 are the
// boy's and 2 and 3 belong to both, so the girl's list holds 2 and 3 and the boy's holds all four.
// A record's place in such a list therefore cannot stand in for its itemIndex.
TEST(CatalogueRules, SetDataRefKeepsNamesAndIndicesButNotPositions) {
    cat::ItemData master;
    master.FilePathDictionary[cat::ItemType::Frame] = "Items/Frame/";
    cat::AddDataSettings s;
    s.newItemType = cat::ItemType::Frame;
    s.StartIndex = 0, s.EndIndex = 1;
    s.newItemCharacterList = {cat::CharacterType::babyBoy};
    cat::AddDataFromScript(master, s);
    s.StartIndex = 2, s.EndIndex = 3;
    s.newItemCharacterList = {cat::CharacterType::babyGirl, cat::CharacterType::babyBoy};
    cat::AddDataFromScript(master, s);

    const cat::ItemData girl = cat::SetDataRef(master, cat::CharacterType::babyGirl);
    const cat::ItemData boy = cat::SetDataRef(master, cat::CharacterType::babyBoy);
    EXPECT_EQ(girl.FilePathDictionary, master.FilePathDictionary);
    ASSERT_EQ(girl.List(cat::ItemType::Frame).size(), 2u);
    ASSERT_EQ(boy.List(cat::ItemType::Frame).size(), 4u);
    // Frame_2 is shared: position 0 for the girl, 2 for the boy, same name and index in both.
    EXPECT_EQ(girl.List(cat::ItemType::Frame)[0].itemName, "Frame_2");
    EXPECT_EQ(girl.List(cat::ItemType::Frame)[0].itemIndex, 2);
    EXPECT_EQ(boy.List(cat::ItemType::Frame)[2].itemName, "Frame_2");
}

// ---- generated content ------------------------------------------------------------------------------------

/// The garment kinds as the clothes loader names them: region prefixes of a catalogue garment and of a sample
/// (the girl's dress samples use the suit's names).
struct KindNames {
    // The kind is used to build the catalogue list name, the sample folders and the lookup in the
    // garment counts, so its spelling must match all of them.
    const char* kind;
    // A prefix is completed with a number counted from 1: item 0 of Boy_Shirt has the region
    // "shirt1".
    const char* body;
    const char* left; // "" for one-piece kinds
    const char* right;
    const char* sampleBody;
    const char* sampleLeft;
    const char* sampleRight;
    // Every slot listed here gets the same body attachment, and the order is the one the sample
    // files must follow.
    std::vector<const char*> bodySlots;
};
// The layout check takes its deliberately moved example from the first entry, so that kind needs
// at least one catalogue record.
const std::vector<KindNames> kKinds = {
    {"Boy_Shirt", "shirt", "L_arm", "R_arm", "shirt", "L_arm", "R_arm", {"shirt", "shirt2"}},
    {"Boy_Trouser", "pant", "", "", "pant", "", "", {"pant"}},
    {"Boy_Suit", "suit", "L_arm_suit", "R_arm_suit", "suit", "L_arm_suit", "R_arm_suit", {"clothes/suit"}},
    {"Girl_Dress", "dress", "dress_L_arm", "dress_R_arm", "suit", "L_arm_suit", "R_arm_suit", {"dress"}},
    {"Girl_Trouser", "pant", "", "", "pant", "", "", {"pant"}},
    {"Girl_Shirt", "shirt", "L_arm", "R_arm", "shirt", "L_arm", "R_arm", {"shirt", "shirt2"}},
    {"Girl_Skirt", "skirt", "", "", "skirt", "", "", {"skirt"}},
};

// Throws for an unknown kind, so a misspelt name fails the test instead of comparing against a
// wrong count.
const content::GarmentCount& CountFor(const std::string& kind) {
    for (const auto& c : content::kGarmentCounts)
        if (kind == c.name) return c;
    throw std::runtime_error("no count for " + kind);
}

// A missing file gives nullopt, while text that is not valid JSON gives a discarded value, because
// exceptions are switched off. A caller's value_or covers only the first case; checking is_object
// afterwards catches both.
std::optional<json> ReadJson(const std::string& path) {
    auto text = eng::Files::ReadAllText(path);
    if (!text) return std::nullopt;
    return json::parse(*text, nullptr, false);
}

/// An atlas file's text read as the skeleton runtime reads it (without loading its pages).
std::shared_ptr<eng::Atlas> ParseAtlas(const std::string& text) {
    eng::AtlasOptions options;
    options.loadTextures = false;
    return eng::Atlas::Parse(text, "", options);
}

// Keeps the trailing slash, so a file name can be appended: "a/b/c.png" gives "a/b/", and a bare
// name gives an empty string.
std::string Folder(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

class GarmentContent : public ::testing::Test {
protected:
    // Reads the two large files once per suite. Nothing is asserted here; a failed read leaves a
    // value that is not an object, and SetUp reports it for each test.
    static void SetUpTestSuite() {
        master = ReadJson(kContent + "builtin/Catalogue/ResourceItemData.json").value_or(json());
        manifestJson = ReadJson(kContent + "manifest.json").value_or(json());
    }
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can index both
        // documents without checking them again.
        ASSERT_TRUE(master.is_object()) << "no catalogue in " << kContent;
        ASSERT_TRUE(manifestJson.is_object());
    }
    // Returns a copy, which a range-for keeps alive for the whole loop. A kind missing from the
    // catalogue gives a null value of size 0, so a loop over it does nothing.
    static json Records(const std::string& kind) { return master["ListItem_" + kind]; }

    static inline json master;
    static inline json manifestJson;
};

// Checks the master catalogue record by record and rebuilds both character catalogues from it on
// the way. The generated files must equal these rebuilt lists, which covers the content of their
// records as well as the order.
TEST_F(GarmentContent, CataloguesHoldEveryKindAndFieldByTheAuthoringRules) {
    const auto& fields = cat::ListFields();
    // Pins the number of item kinds; adding or removing one means changing this number too.
    ASSERT_EQ(fields.size(), 25u);
    const json girl = ReadJson(kContent + "builtin/Catalogue/ResourceItemData_babyGirl.json").value_or(json());
    const json boy = ReadJson(kContent + "builtin/Catalogue/ResourceItemData_babyBoy.json").value_or(json());
    for (const cat::ListField& f : fields) {
        SCOPED_TRACE(f.field);
        const std::string kind(cat::ItemTypeName(f.type));
        ASSERT_TRUE(master[f.field].is_array());
        EXPECT_FALSE(master[f.field].empty());
        EXPECT_TRUE(master["FilePathDictionary"][kind].is_string());
        std::vector<json> forGirl, forBoy;
        for (size_t i = 0; i < master[f.field].size(); ++i) {
            const json& r = master[f.field][i];
            // The types are asserted first, so that a malformed record stops the test with its own
            // text printed instead of failing in the comparisons below.
            ASSERT_TRUE(r["itemName"].is_string() && r["itemIndex"].is_number_integer() && r["itemType"].is_string() &&
                        r["IsDefaultItem"].is_boolean() && r["EventName"].is_string() && r["IsOnCloud"].is_boolean() &&
                        r["CharacterList"].is_array() && r["isRemoved"].is_boolean())
                << r.dump();
            // In the master list a record's position is its index, so record 4 of Boy_Shirt must
            // be named "Boy_Shirt_4". The character lists do not keep this rule.
            EXPECT_EQ(r["itemName"], kind + "_" + std::to_string(i));
            EXPECT_EQ(r["itemIndex"], int(i));
            EXPECT_EQ(r["itemType"], kind);
            EXPECT_EQ(r["IsDefaultItem"], i < 3);
            EXPECT_EQ(r["IsOnCloud"], i >= 3);
            // A record made for both characters goes into both lists. Any name other than
            // "babyGirl" counts as the boy.
            for (const json& c : r["CharacterList"])
                (c == "babyGirl" ? forGirl : forBoy).push_back(r);
        }
        EXPECT_EQ(girl[f.field], json(forGirl));
        EXPECT_EQ(boy[f.field], json(forBoy));
    }
    EXPECT_EQ(girl["FilePathDictionary"], master["FilePathDictionary"]);
    // The garment kinds: the shared counts, at least 12 of each, 18 dresses and 24 girl's trousers.
    for (const KindNames& k : kKinds) {
        // The exact count comes from the table shared with the generator; the lower bounds also
        // catch that table being cut down.
        SCOPED_TRACE(k.kind);
        EXPECT_EQ(int(Records(k.kind).size()), CountFor(k.kind).models);
        EXPECT_GE(Records(k.kind).size(), 12u);
    }
    EXPECT_GE(Records("Girl_Dress").size(), 18u);
    EXPECT_GE(Records("Girl_Trouser").size(), 24u);
}

// Goes from the files up: first each bundle's size and hash, then each asset's entry within its
// bundle, and last each catalogue record's address. The parsed bundles are kept in a map so that
// the second pass need not read them again.
TEST_F(GarmentContent, ManifestSizesAndHashesMatchTheBundleFiles) {
    auto manifest = eng::AssetManifest::Parse(manifestJson.dump(), "manifest");
    ASSERT_TRUE(manifest);
    std::map<std::string, eng::Bundle> bundles;
    for (const auto& [name, info] : manifest->bundles()) {
        SCOPED_TRACE(name);
        // The location decides the folder as well: local bundles lie in bundles/, the others in
        // remote/.
        const std::string folder = info.location == eng::BundleLocation::Local ? "bundles/" : "remote/";
        auto bytes = eng::Files::ReadAllBytes(kContent + folder + info.file);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(bytes->size(), info.size);
        EXPECT_EQ(eng::Sha256::HexOf(*bytes), info.sha256);
        // Parse takes the bytes over, so the size and the hash have to be checked before this
        // line.
        auto bundle = eng::Bundle::Parse(std::move(*bytes), name);
        ASSERT_TRUE(bundle);
        bundles.emplace(name, std::move(*bundle));
    }
    // An asset that names a bundle the manifest does not list makes at() throw, which fails the
    // test too.
    for (const auto& [address, entry] : manifest->assets())
        EXPECT_TRUE(bundles.at(entry.bundle).Contains(entry.entry)) << address;
    // Every garment model has its address, local exactly when the catalogue ships it.
    for (const KindNames& k : kKinds)
        for (const json& r : Records(k.kind)) {
            // A garment's item name is its address. The bundle behind it must be remote exactly
            // when the record is on the cloud; otherwise a garment meant to ship would need a
            // download, or the other way round.
            const eng::AssetEntry* entry = manifest->FindAsset(r["itemName"]);
            ASSERT_TRUE(entry) << r["itemName"];
            EXPECT_EQ(manifest->FindBundle(entry->bundle)->location == eng::BundleLocation::Remote,
                      r["IsOnCloud"].get<bool>())
                << r["itemName"];
        }
}

/// The asset system on the build's content, with a fresh cache, and a headless GL context for the pictures.
class GarmentAssets : public GarmentContent {
protected:
    // The static window is made once and its GL context serves all tests of this fixture. The
    // folder is emptied first, so nothing cached by an earlier run can stand in for a real load.
    // The data folder override is set before the asset system is configured, and Pump is hooked
    // into the player loop because LoadAll waits by stepping that loop.
    void SetUp() override {
        GarmentContent::SetUp();
        static std::unique_ptr<eng::Window> window = [] {
            eng::Window::Options o;
            o.headless = true, o.width = 16, o.height = 16;
            return eng::Window::Create(o);
        }();
        ASSERT_TRUE(window);
        folder = std::string(TAILOR_BINARY_DIR) + "/test-tmp/garment-assets/";
        std::filesystem::remove_all(folder);
        ASSERT_TRUE(eng::DataFolder::SetOverride(folder + "data"));
        eng::Time::Reset();
        eng::PlayerLoop::AddSystem(eng::LoopPhase::EarlyUpdate, eng::AssetSystem::kLoopSystemName,
                                   [] { eng::AssetSystem::Pump(); });
        eng::AssetSystemOptions options;
        options.contentRoot = kContent;
        options.cacheFolder = folder + "cache/";
        options.uploadBudgetMs = 50;
        options.workerThreads = 4;
        ASSERT_TRUE(eng::AssetSystem::Configure(options));
    }
    // Googletest calls this even after a failed SetUp. The asset system is shut down before its
    // loop hook, data folder and cache files are taken away.
    void TearDown() override {
        eng::AssetSystem::Shutdown();
        eng::PlayerLoop::RemoveSystem(eng::AssetSystem::kLoopSystemName);
        eng::DataFolder::ClearOverride();
        std::filesystem::remove_all(folder);
    }
    /// Loads every address and waits; the operations in the same order.
    std::vector<std::shared_ptr<eng::AssetOperation>> LoadAll(const std::vector<std::string>& addresses) {
        // All loads are started before the first wait, so they can run side by side.
        std::vector<std::shared_ptr<eng::AssetOperation>> ops;
        for (const auto& a : addresses)
            ops.push_back(eng::AssetSystem::LoadAsync(a));
        auto done = [&] {
            for (auto& op : ops)
                if (!op->isDone()) return false;
            return true;
        };
        // The limit ends a stuck load with a failure instead of a hang. The short sleep gives the
        // workers time while loads are pending; over all 20000 steps it adds up to at least 4
        // seconds.
        for (int i = 0; i < 20000 && !done(); ++i) {
            eng::PlayerLoop::Step(1.0 / 60);
            if (eng::AssetSystem::PendingLoads()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be
        // used in a function that returns one. The caller checks the single operations.
        EXPECT_TRUE(done());
        return ops;
    }
    std::string folder;
};

// Loads each garment as the game would: first the template at its address, then the files the
// template names. The remote case is included, since only records 0 to 2 of a kind are local; the
// cache file looked for at the end belongs to Girl_Trouser_23, the last of the 24 trousers the
// catalogue must at least have.
TEST_F(GarmentAssets, EveryTemplateResolvesWithItsAtlasesTexturesAndMaterials) {
    for (const KindNames& k : kKinds) {
        SCOPED_TRACE(k.kind);
        std::vector<std::string> addresses;
        for (const json& r : Records(k.kind))
            addresses.push_back(r["itemName"]);
        const auto holders = LoadAll(addresses);
        for (size_t i = 0; i < holders.size(); ++i) {
            SCOPED_TRACE(addresses[i]);
            ASSERT_TRUE(holders[i]->json());
            const json& h = *holders[i]->json();
            // Addresses count from 0 and regions from 1: "Boy_Shirt_0" holds the region "shirt1".
            const std::string n = std::to_string(i + 1);
            EXPECT_EQ(h["bodyOffset"], json::array({0, 0}));
            struct Piece {
                const char* atlas;
                const char* material;
                const char* texture;
                std::string region;
            };
            // Each row ties the three template fields of one piece to the region its atlas must
            // contain. A null atlas field means that the garment lacks this piece.
            const Piece pieces[] = {{"atlasMainAsset", "bodyMaterial", "bodyTexture", k.body + n},
                                    {"atlasLeftHandAsset", "leftHandMaterial", "leftHandTexture", k.left + n},
                                    {"atlasRightHandAsset", "rightHandMaterial", "rightHandTexture", k.right + n}};
            std::vector<std::string> files;
            for (const Piece& p : pieces) {
                // Comparing with a std::string compares the text; two char pointers would compare
                // addresses.
                const bool body = p.atlas == std::string("atlasMainAsset");
                if (body) {
                    ASSERT_FALSE(h[p.atlas].is_null());
                }
                // A kind without a left prefix is in one piece, so neither sleeve may name an
                // atlas. A kind with sleeves may still leave one out.
                if (!body && !*k.left) {
                    EXPECT_TRUE(h[p.atlas].is_null()) << "a one-piece kind names a sleeve atlas";
                }
                if (h[p.atlas].is_null()) {
                    // No sleeve on that side: no material and no texture either.
                    EXPECT_TRUE(h[p.material].is_null() && h[p.texture].is_null());
                    continue;
                }
                // Three files for each piece present, in the order atlas, material, texture. The
                // loop after the load reads them back in this order, so the two must change
                // together.
                files.insert(files.end(), {h[p.atlas], h[p.material], h[p.texture]});
            }
            // Added last, which is why it is read back with back() whatever the number of sleeves.
            files.push_back(h["baseTexture"]);
            const auto loaded = LoadAll(files);
            for (const auto& op : loaded)
                ASSERT_TRUE(op->succeeded()) << op->address();
            // Steps through the loaded files three at a time. A garment with both sleeves has 10
            // files, with pieces at 0, 3 and 6 and the base texture at 9; a one-piece garment has
            // 4.
            size_t f = 0;
            for (const Piece& p : pieces) {
                // Skips the same pieces as the collecting loop and leaves f alone, or the later
                // pieces would be paired with the wrong files.
                if (h[p.atlas].is_null()) continue;
                const auto& bytes = *loaded[f]->bytes();
                const auto atlas = ParseAtlas(std::string(bytes.begin(), bytes.end()));
                const json& material = *loaded[f + 1]->json();
                const auto& texture = loaded[f + 2]->texture();
                f += 3;
                ASSERT_TRUE(atlas && texture);
                // One page, the piece's own texture, and one region covering all of it, named for garment n.
                ASSERT_EQ(atlas->pages().size(), 1u);
                const eng::AtlasPage& page = *atlas->pages()[0];
                // The atlas and the material name their picture relative to their own folder. With
                // that folder in front, both must give the very address the template lists as the
                // texture.
                EXPECT_EQ(Folder(h[p.atlas]) + page.name, h[p.texture]);
                EXPECT_EQ(Folder(h[p.material]) + material["mainTexture"].get<std::string>(), h[p.texture]);
                EXPECT_EQ(page.width, texture->width());
                EXPECT_EQ(page.height, texture->height());
                ASSERT_EQ(atlas->regions().size(), 1u);
                const eng::AtlasRegion* region = atlas->FindRegion(p.region);
                ASSERT_TRUE(region) << p.region;
                EXPECT_EQ((std::array<int, 4>{region->x, region->y, region->width, region->height}),
                          (std::array<int, 4>{0, 0, texture->width(), texture->height()}));
                // The region must not be stored turned, so its width and height are those of the
                // picture.
                EXPECT_EQ(region->degrees, 0);
            }
            ASSERT_TRUE(loaded.back()->texture());
            EXPECT_EQ(h["regions"]["body"], k.body + n);
            // One release for each load, garment by garment, so the files of a whole kind are not
            // held at the same time.
            for (auto& op : loaded)
                eng::AssetSystem::Release(op->address());
        }
        for (auto& op : holders)
            eng::AssetSystem::Release(op->address());
    }
    // Remote templates came through the file:// remote folder into the cache.
    EXPECT_TRUE(eng::Files::Exists(folder + "cache/garment_Girl_Trouser_23.tbun"));
}

/// Decoded pieces of a template straight from its bundle (CPU pixels for the layout check).
struct Pieces {
    // The template itself; a null texture field in it leaves the matching image empty.
    json holder;
    eng::Image body, left, right;
};

// Reads the bundle file directly, so the layout tests need neither a GL context nor the asset
// system. The address must be in the manifest, since the lookups are used without a check.
Pieces ReadPieces(const eng::AssetManifest& manifest, const std::string& address) {
    Pieces out;
    const eng::AssetEntry* e = manifest.FindAsset(address);
    const eng::BundleInfo* info = manifest.FindBundle(e->bundle);
    auto bytes = eng::Files::ReadAllBytes(
        kContent + (info->location == eng::BundleLocation::Local ? "bundles/" : "remote/") + info->file);
    auto bundle = eng::Bundle::Parse(std::move(*bytes), e->bundle);
    auto entry = bundle->Find(e->entry);
    out.holder = json::parse(entry.begin(), entry.end());
    // The textures are looked up in the template's own bundle, under the names the template gives.
    // The ASSERT inside leaves only this lambda; the test goes on and the failure is still
    // recorded.
    auto decode = [&](const char* field, eng::Image& image) {
        if (out.holder[field].is_null()) return;
        auto png = bundle->Find(out.holder[field].get<std::string>());
        ASSERT_TRUE(eng::DecodePng(png.data(), png.size(), image));
    };
    decode("bodyTexture", out.body);
    decode("leftHandTexture", out.left);
    decode("rightHandTexture", out.right);
    return out;
}

// The canvas captures the flat layout at scale 1 in a 990 x 856 window and cuts each piece back out with its
// offset and angle. Every sleeve pixel must come from inside the window (no clamping) and from a place where
// the body has no pixel, or the saved pieces would repeat edges or carry the body's colours.
TEST_F(GarmentContent, FlatLayoutFitsTheCaptureWindowWithoutOverlap) {
    // The window size in pixels; it has to match the capture described above, because both centres
    // below are worked out from it.
    constexpr int W = 990, H = 856;
    auto manifest = eng::AssetManifest::Parse(manifestJson.dump(), "manifest");
    ASSERT_TRUE(manifest);
    for (const KindNames& k : kKinds)
        for (const json& r : Records(k.kind)) {
            SCOPED_TRACE(r["itemName"].get<std::string>());
            const Pieces p = ReadPieces(*manifest, r["itemName"]);
            const json& h = p.holder;
            EXPECT_LE(h["borderSizeDelta"][0].get<int>(), W);
            EXPECT_LE(h["borderSizeDelta"][1].get<int>(), H);
            // The body lies centred: dx = nearest((W - w) / 2), dy likewise, as the body extraction reads it.
            std::vector<uint8_t> bodyAt(size_t(W) * H, 0);
            // nearbyint rounds halves to the even number by default: a body 501 wide has 244.5
            // left on each side and starts at 244, while one 503 wide has 243.5 and starts at 244
            // too.
            const int dx = int(std::nearbyint((W - p.body.width()) * 0.5)),
                      dy = int(std::nearbyint((H - p.body.height()) * 0.5));
            // Has to stop the test: a body larger than the window would give a negative start and
            // write outside the mask.
            ASSERT_GE(dx, 0);
            ASSERT_GE(dy, 0);
            // Marks each window pixel that the body covers; even the faintest alpha counts.
            for (int j = 0; j < p.body.height(); ++j)
                for (int i = 0; i < p.body.width(); ++i)
                    if (p.body.GetPixel32(i, j).a) bodyAt[size_t(dx + i) + size_t(dy + j) * W] = 1;
            struct Sleeve {
                const eng::Image* image;
                const char* offset;
                const char* angle;
                double expectedAngle;
            };
            // The two sleeves are turned by the same angle in opposite directions, and the
            // templates must hold exactly these values.
            for (const Sleeve& s : {Sleeve{&p.left, "leftHandOffset_Spread", "leftHandRotateAngle", -30},
                                    Sleeve{&p.right, "rightHandOffset_Spread", "rightHandRotateAngle", 30}}) {
                // A garment without this sleeve has no picture here and nothing to place.
                if (s.image->empty()) continue;
                EXPECT_EQ(h[s.angle].get<double>(), s.expectedAngle);
                const double ox = h[s.offset][0], oy = h[s.offset][1];
                const double a = h[s.angle].get<double>() * 3.1415927 / 180, sn = std::sin(a), cs = std::cos(a);
                const int w = s.image->width(), hh = s.image->height();
                int outside = 0, onBody = 0;
                for (int j = 0; j < hh; ++j)
                    for (int i = 0; i < w; ++i) {
                        if (!s.image->GetPixel32(i, j).a) continue;
                        // The pixel's place measured from the middle of the sleeve picture, so
                        // that the turn below goes round that middle.
                        const double u = i - (w - 1) * 0.5, v = j - (hh - 1) * 0.5;
                        // Turns the pixel and moves it from the window's middle, (494.5, 427.5),
                        // by the sleeve's offset. With no offset and -30 degrees, a pixel at u =
                        // 81, v = 0 lands at 494.5 + 70.1, rounded to 565, and at 427.5 - 40.5 =
                        // 387.
                        const int X = int(std::nearbyint((W - 1) * 0.5 + ox + (cs * u - sn * v)));
                        const int Y = int(std::nearbyint((H - 1) * 0.5 + oy + (sn * u + cs * v)));
                        // A pixel outside is only counted, because looking it up in the mask would
                        // read past its end. Counting instead of asserting gives one message with
                        // the total for each sleeve, not one for each pixel.
                        if (X < 0 || X >= W || Y < 0 || Y >= H)
                            ++outside;
                        else
                            onBody += bodyAt[size_t(X) + size_t(Y) * W];
                    }
                EXPECT_EQ(outside, 0) << s.offset;
                EXPECT_EQ(onBody, 0) << s.offset;
            }
        }
}

// Every template, catalogue and sample, passes the authoring check of its canvas layout; a body moved off the
// middle is reported on each axis.
TEST_F(GarmentContent, EveryLayoutPassesTheOffsetCheck) {
    auto manifest = eng::AssetManifest::Parse(manifestJson.dump(), "manifest");
    ASSERT_TRUE(manifest);
    // The samples are plain resource files below this root, while the catalogue templates come out
    // of their bundles.
    eng::Resources::SetRoot(kContent + "builtin");
    for (const KindNames& k : kKinds) {
        for (const json& r : Records(k.kind)) {
            const json holder = ReadPieces(*manifest, r["itemName"]).holder;
            // Check returns its complaints as a list. Comparing it with an empty one prints them
            // when the test fails.
            EXPECT_EQ(game::SetupOffsetScript::Check(holder), std::vector<std::string>{}) << r["itemName"];
        }
        for (int i = 0; i < CountFor(k.kind).samples; ++i) {
            const std::string path = std::string("SampleClothes/") + k.kind + "/" + k.kind + std::to_string(i);
            auto h = eng::Resources::LoadJson(path);
            ASSERT_TRUE(h) << path;
            EXPECT_EQ(game::SetupOffsetScript::Check(*h), std::vector<std::string>{}) << path;
        }
    }
    // Starts from a template that has just passed, so the two expected messages can come only from
    // the moved body. They are compared as a list, which also fixes their order: x first, then y.
    json moved = ReadPieces(*manifest, Records(kKinds[0].kind).front()["itemName"]).holder;
    moved["bodyOffset"] = json::array({2, -1});
    EXPECT_EQ(
        game::SetupOffsetScript::Check(moved),
        (std::vector<std::string>{game::SetupOffsetScript::kOffsetXError, game::SetupOffsetScript::kOffsetYError}));
}

// Follows a sample from its template to its pictures. The template must name the right attachment
// for each slot, and the atlases beside it must hold regions of the same names, because an
// attachment without its region would have nothing to draw.
TEST_F(GarmentContent, SamplesLieAtTheirPathsWithTheSampleNames) {
    eng::Resources::SetRoot(kContent + "builtin");
    for (const KindNames& k : kKinds) {
        const int samples = CountFor(k.kind).samples;
        EXPECT_GE(samples, 4);
        for (int i = 0; i < samples; ++i) {
            // A sample's name has no underscore before its number, unlike a catalogue item:
            // "Boy_Shirt0" here, "Boy_Shirt_0" there.
            const std::string path = std::string("SampleClothes/") + k.kind + "/" + k.kind + std::to_string(i);
            SCOPED_TRACE(path);
            auto h = eng::Resources::LoadJson(path);
            ASSERT_TRUE(h);
            // Files count from 0 and attachments from 1, as in the catalogue.
            const std::string n = std::to_string(i + 1);
            // The attachments the loader puts into the slots, in the slot list's order.
            std::vector<std::pair<std::string, std::string>> expected;
            // Sample 0 of Boy_Shirt puts "clothes/macdinh/shirt1" into both "shirt" and "shirt2".
            for (const char* slot : k.bodySlots)
                expected.push_back({slot, "clothes/macdinh/" + (k.sampleBody + n)});
            // A kind with sleeves always lists both arm slots. Where the sample has no sleeve the
            // slot gets "clothes/nothing", while one-piece kinds do not mention the arms at all.
            if (*k.left) {
                for (auto [slot, field, prefix] : {std::tuple{"clothes/L_arm", "atlasLeftHandAsset", k.sampleLeft},
                                                   std::tuple{"clothes/R_arm", "atlasRightHandAsset", k.sampleRight}})
                    expected.push_back(
                        {slot, (*h)[field].is_null() ? "clothes/nothing" : "clothes/macdinh/" + (prefix + n)});
            }
            // The size is asserted first, so the loop below cannot index past the end of the list.
            ASSERT_EQ((*h)["attachments"].size(), expected.size());
            for (size_t a = 0; a < expected.size(); ++a) {
                EXPECT_EQ((*h)["attachments"][a]["slot"], expected[a].first);
                EXPECT_EQ((*h)["attachments"][a]["attachment"], expected[a].second);
            }
            // Its atlases, in the sample's folder, hold the region named like the attachment without the folders.
            const std::string folder = Folder(path);
            // Uses the sample prefixes and not the catalogue's: for Girl_Dress the first sample
            // must contain "suit1" and not "dress1".
            for (auto [atlasField, textureField, prefix] :
                 {std::tuple{"atlasMainAsset", "bodyTexture", k.sampleBody},
                  std::tuple{"atlasLeftHandAsset", "leftHandTexture", k.sampleLeft},
                  std::tuple{"atlasRightHandAsset", "rightHandTexture", k.sampleRight}}) {
                if ((*h)[atlasField].is_null()) continue;
                auto text = eng::Resources::LoadText(folder + (*h)[atlasField].get<std::string>());
                ASSERT_TRUE(text);
                const auto atlas = ParseAtlas(*text);
                ASSERT_TRUE(atlas);
                EXPECT_TRUE(atlas->FindRegion(prefix + n)) << prefix + n;
                auto image = eng::Resources::LoadImage(folder + (*h)[textureField].get<std::string>());
                ASSERT_TRUE(image);
                // The page name is relative to the atlas, and both fields are relative to the
                // sample's folder, so the two ways to the picture must meet in one path.
                EXPECT_EQ(folder + Folder((*h)[atlasField]) + atlas->pages()[0]->name,
                          folder + (*h)[textureField].get<std::string>());
                EXPECT_EQ(atlas->pages()[0]->width, image->width());
            }
            EXPECT_TRUE(eng::Resources::LoadImage(folder + (*h)["baseTexture"].get<std::string>()));
        }
    }
    // The root is shared by the whole process, so it is set back for the tests that follow.
    eng::Resources::SetRoot("");
}

TEST_F(GarmentContent, EveryGarmentItemHasItsThumbnailAndShadedBase) {
    // Boy's and girl's trousers share the name "Pant", and both shirts share "Shirt"; the folder
    // of the kind keeps their files apart.
    const std::map<std::string, std::string> shadowNames = {
        {"Boy_Shirt", "Shirt"},   {"Boy_Trouser", "Pant"}, {"Boy_Suit", "Suit"},   {"Girl_Dress", "Dress"},
        {"Girl_Trouser", "Pant"}, {"Girl_Shirt", "Shirt"}, {"Girl_Skirt", "Skirt"}};
    for (const KindNames& k : kKinds) {
        const std::string folder = master["FilePathDictionary"][k.kind];
        // The thumbnail is named after the item, the shaded base after the short name and the
        // index: Boy_Trouser_4 needs "Boy_Trouser_4.png" in one folder and "Pant_4.png" in the
        // other.
        for (const json& r : Records(k.kind)) {
            const std::string name = r["itemName"];
            EXPECT_TRUE(eng::Files::Exists(kContent + "builtin/" + folder + "Thumbnail/" + name + ".png")) << name;
            EXPECT_TRUE(eng::Files::Exists(kContent + "builtin/Clothes/" + k.kind + "/Base_Shadow/" +
                                           shadowNames.at(k.kind) + "_" + std::to_string(r["itemIndex"].get<int>()) +
                                           ".png"))
                << name;
        }
    }
}

// The tuck and proportion tables: "top kind,top index,bottom kind,bottom index" + "_" + value. Every outfit of
// catalogue garments has a proportion entry (an outfit without one and with a bottom outside the default
// table would set both legs to 1), and the leg values agree with the default leg table for its bottoms.
TEST_F(GarmentContent, FitTablesCoverEveryOutfitWithWellFormedEntries) {
    // Splits both tables into maps keyed by outfit, checking the form of each entry on the way,
    // and then looks up every combination of a top and a bottom. A few known entries at the end
    // pin actual values.
    const json data = ReadJson(kContent + "builtin/Catalogue/DataScaleCivil.json").value_or(json());
    ASSERT_TRUE(data["dataCivil"].is_array() && data["dataScaleBone"].is_array());
    std::map<std::string, std::string> civil, scale;
    for (const json& e : data["dataCivil"]) {
        const std::string s = e;
        // The key holds only numbers and commas, so the first underscore ends it: "1,1,2,0_True"
        // gives the key "1,1,2,0" and the value "True".
        const size_t us = s.find('_');
        ASSERT_NE(us, std::string::npos) << s;
        // emplace keeps the first entry and reports false for a second one with the same key,
        // which exposes duplicates.
        EXPECT_TRUE(civil.emplace(s.substr(0, us), s.substr(us + 1)).second) << "twice: " << s;
    }
    for (const json& e : data["dataScaleBone"]) {
        const std::string s = e;
        const size_t us = s.find('_');
        ASSERT_NE(us, std::string::npos) << s;
        std::vector<std::string> f;
        std::istringstream in(s.substr(us + 1));
        for (std::string part; std::getline(in, part, ',');)
            f.push_back(part);
        ASSERT_EQ(f.size(), 5u) << s;
        // Five fields, of which the second and the fourth are flags, each followed by its number,
        // as in "1,True,-0.4,True,0.43".
        EXPECT_TRUE((f[1] == "True" || f[1] == "False") && (f[3] == "True" || f[3] == "False")) << s;
        EXPECT_TRUE(scale.emplace(s.substr(0, us), s.substr(us + 1)).second) << "twice: " << s;
    }
    struct Outfit {
        int top, bottom;
    };
    // The pairs are item type numbers, turned into kind names below to find their lists. Every top
    // is combined with every bottom, so a new garment needs an entry for each partner it can be
    // worn with.
    for (Outfit o : {Outfit{1, 2}, Outfit{6, 5}, Outfit{6, 7}}) {
        const std::string topKind(cat::ItemTypeName(cat::ItemType(o.top)));
        const std::string bottomKind(cat::ItemTypeName(cat::ItemType(o.bottom)));
        for (size_t t = 0; t < Records(topKind).size(); ++t)
            for (size_t b = 0; b < Records(bottomKind).size(); ++b) {
                const std::string key = std::to_string(o.top) + "," + std::to_string(t) + "," +
                                        std::to_string(o.bottom) + "," + std::to_string(b);
                // count leaves the map as it is, whereas the index operator would add an empty
                // entry for a missing key.
                EXPECT_TRUE(scale.count(key)) << key;
                EXPECT_TRUE(civil.count(key)) << key;
            }
    }
    // Boy's trousers 0 and 5 are the regular cut, 7 the slim one, as the default leg table has them.
    EXPECT_EQ(scale["1,0,2,0"], "1,True,-0.4843885,True,0.4861729");
    // Cut at the first comma, so the leading value is left open here and only the leg values are
    // compared.
    EXPECT_EQ(scale["1,3,2,5"].substr(scale["1,3,2,5"].find(',')), ",True,-0.4843885,True,0.4861729");
    EXPECT_EQ(scale["1,2,2,7"], "1,True,-0.4,True,0.43");
    EXPECT_EQ(scale["6,0,5,22"].substr(scale["6,0,5,22"].find(',')), ",True,-0.3615495,True,0.3935509");
    // A shirt made to be tucked goes into trousers with a belt, not into joggers.
    EXPECT_EQ(civil["1,1,2,0"], "True");
    // Shirt 1 with two different trousers gives two answers, so the tuck flag belongs to the
    // outfit and not to the shirt alone. The next line holds the trousers fixed and changes the
    // shirt.
    EXPECT_EQ(civil["1,1,2,2"], "False");
    EXPECT_EQ(civil["1,0,2,0"], "False");
}

} // namespace
