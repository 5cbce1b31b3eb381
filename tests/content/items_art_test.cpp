// Item pictures of the non-garment kinds, as the generator wrote them into the build's content folder: every
// catalogue item's picture at its address (local exactly when the catalogue ships it) with the size its scene
// shows it at, its list thumbnail among the built-in resources, cloths that repeat without a seam, frames
// with a clear window and an opaque band, decorations and stickers on a clear ground, the none-entry picture,
// and the same bytes from a second run of the generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_manifest.h"
#include "engine/assets/bundle.h"
#include "engine/platform/files.h"
#include "engine/render/png_codec.h"
#include "tests/content/content_fixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kContent = content_tests::ContentDir() + "/";

enum class Ground { Opaque, Clear, Any };

struct Kind {
    const char* name;
    int minItems;
    int exactItems; ///< 0: any number from minItems
    int width, height;
    int thumbWidth, thumbHeight;
    Ground ground;
    bool tiles;
};

// What each scene shows: cloths are tiles laid over the garment, decorations and stickers are placed and
// scaled, backdrops fill the 1920 x 1080 stage, frames go over the gallery's 920 x 680 photo, icons fill list
// cells, one per photo pose (chup_anh/1 ... /9) and per background effect (Music ... NewYear).
const std::vector<Kind> kKinds = {
    {"Pattern", 24, 0, 256, 256, 192, 192, Ground::Any, true},
    {"ClothesColor", 16, 0, 128, 128, 192, 192, Ground::Opaque, true},
    {"ClothesMaterial", 12, 0, 256, 256, 192, 192, Ground::Opaque, true},
    {"ClothesTexture", 12, 0, 256, 256, 192, 192, Ground::Opaque, true},
    {"DecorateItem_Vehicle", 12, 0, 200, 200, 192, 192, Ground::Clear, false},
    {"DecorateItem_Animal", 12, 0, 200, 200, 192, 192, Ground::Clear, false},
    {"DecorateItem_Face", 12, 0, 200, 200, 192, 192, Ground::Clear, false},
    {"DecorateItem_Flower", 12, 0, 200, 200, 192, 192, Ground::Clear, false},
    {"DecorateItem_Belt", 12, 0, 400, 96, 192, 192, Ground::Clear, false},
    {"DecorateItem_Lace", 12, 0, 400, 110, 192, 192, Ground::Clear, false},
    {"Background", 12, 0, 1920, 1080, 288, 162, Ground::Opaque, false},
    {"PhotoSticker", 24, 0, 256, 256, 192, 192, Ground::Clear, false},
    {"PoseAnim", 9, 9, 192, 192, 192, 192, Ground::Clear, false},
    {"ParticleEffect", 11, 11, 192, 192, 192, 192, Ground::Clear, false},
    {"Frame", 12, 0, 1040, 800, 275, 211, Ground::Any, false},
    {"GallerySticker", 12, 0, 256, 256, 192, 192, Ground::Clear, false},
    {"Needle", 6, 0, 192, 192, 192, 192, Ground::Clear, false},
    {"Clew", 12, 0, 192, 192, 192, 192, Ground::Clear, false},
};

std::optional<json> ReadJson(const std::string& path) {
    auto text = eng::Files::ReadAllText(path);
    if (!text) return std::nullopt;
    return json::parse(*text, nullptr, false);
}

uint8_t Alpha(const eng::Image& image, int x, int y) {
    return image.GetPixel32(x, y).a;
}

/// The mean difference (0-255, colour weighted by alpha) between pixel column a and column b, or rows when
/// `rows` is set.
double LineDifference(const eng::Image& image, int a, int b, bool rows) {
    const int n = rows ? image.width() : image.height();
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const eng::Color32 p = rows ? image.GetPixel32(i, a) : image.GetPixel32(a, i);
        const eng::Color32 q = rows ? image.GetPixel32(i, b) : image.GetPixel32(b, i);
        sum += (std::abs(p.r * p.a - q.r * q.a) + std::abs(p.g * p.a - q.g * q.a) + std::abs(p.b * p.a - q.b * q.a)) /
                   (3.0 * 255) +
               std::abs(p.a - q.a);
    }
    return sum / n;
}

/// Whether a tile repeats without a seam: the step from its last column into its first (and from its last row
/// into its first) is no bigger than the biggest step between two neighbouring columns (rows) inside it. A
/// seamless tile's wrap is just another pair of neighbours (a stripe may well start right at the edge); a tile
/// cut from a larger picture puts two unrelated columns side by side, a jump bigger than any inside.
bool Seamless(const eng::Image& tile, std::string* why) {
    for (bool rows : {false, true}) {
        const int n = rows ? tile.height() : tile.width();
        double inside = 0;
        for (int i = 0; i + 1 < n; ++i)
            inside = std::max(inside, LineDifference(tile, i, i + 1, rows));
        const double seam = LineDifference(tile, n - 1, 0, rows);
        if (seam > 1.2 * inside + 2) {
            *why = std::string(rows ? "top and bottom rows" : "left and right columns") + " jump by " +
                   std::to_string(seam) + ", neighbours inside by at most " + std::to_string(inside);
            return false;
        }
    }
    return true;
}

class ItemArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        master = ReadJson(kContent + "builtin/Catalogue/ResourceItemData.json").value_or(json());
        if (auto text = eng::Files::ReadAllText(kContent + "manifest.json"))
            manifest = eng::AssetManifest::Parse(*text, "manifest");
    }
    static void TearDownTestSuite() { bundles.clear(); }
    void SetUp() override {
        ASSERT_TRUE(master.is_object()) << "no catalogue in " << kContent;
        ASSERT_TRUE(manifest) << "no manifest in " << kContent;
    }

    static json Records(const std::string& kind) {
        for (auto& [field, list] : master.items())
            if (list.is_array() && !list.empty() && list[0]["itemType"] == kind) return list;
        return json::array();
    }

    /// The picture at `address` through the manifest and its bundle file; `remote` tells where it was.
    static std::optional<eng::Image> Picture(const std::string& address, bool* remote = nullptr) {
        const eng::AssetEntry* entry = manifest->FindAsset(address);
        if (!entry) return std::nullopt;
        const eng::BundleInfo* info = manifest->FindBundle(entry->bundle);
        if (!info) return std::nullopt;
        if (remote) *remote = info->location == eng::BundleLocation::Remote;
        auto it = bundles.find(info->name);
        if (it == bundles.end()) {
            const std::string folder = info->location == eng::BundleLocation::Local ? "bundles/" : "remote/";
            auto bytes = eng::Files::ReadAllBytes(kContent + folder + info->file);
            if (!bytes) return std::nullopt;
            auto bundle = eng::Bundle::Parse(std::move(*bytes), info->name);
            if (!bundle) return std::nullopt;
            it = bundles.emplace(info->name, std::move(*bundle)).first;
        }
        bool found = false;
        auto bytes = it->second.Find(entry->entry, &found);
        eng::Image image;
        if (!found || !eng::DecodePng(bytes.data(), bytes.size(), image)) return std::nullopt;
        return image;
    }

    static std::optional<eng::Image> Builtin(const std::string& path) {
        eng::Image image;
        if (!eng::LoadPng(content_tests::Builtin(path), image)) return std::nullopt;
        return image;
    }

    static inline json master;
    static inline std::optional<eng::AssetManifest> manifest;
    static inline std::map<std::string, eng::Bundle> bundles;
};

TEST_F(ItemArt, EveryItemHasItsPictureAtItsAddressAndAThumbnailOfTheListSize) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        const json records = Records(k.name);
        EXPECT_GE(int(records.size()), k.minItems);
        if (k.exactItems) EXPECT_EQ(int(records.size()), k.exactItems);
        for (const json& r : records) {
            const std::string name = r["itemName"];
            SCOPED_TRACE(name);
            bool remote = false;
            auto picture = Picture(name, &remote);
            ASSERT_TRUE(picture) << "no picture at the address";
            EXPECT_EQ(remote, r["IsOnCloud"].get<bool>());
            EXPECT_EQ(picture->width(), k.width);
            EXPECT_EQ(picture->height(), k.height);
            const int w = picture->width(), h = picture->height();
            if (k.ground == Ground::Opaque) {
                bool opaque = picture->format() == eng::PixelFormat::RGB24;
                for (int y = 0; !opaque && y < h; y += 7)
                    for (int x = 0; x < w; x += 7)
                        ASSERT_EQ(Alpha(*picture, x, y), 255) << x << "," << y;
            }
            if (k.ground == Ground::Clear) {
                // Clear corners, and something drawn in the middle.
                for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
                    EXPECT_EQ(Alpha(*picture, x, y), 0) << "corner " << x << "," << y;
                int drawn = 0;
                for (int y = h / 4; y < 3 * h / 4; y += 4)
                    for (int x = w / 4; x < 3 * w / 4; x += 4)
                        drawn += Alpha(*picture, x, y) == 255;
                EXPECT_GT(drawn, 0);
            }
            auto thumbnail = Builtin("Items/" + std::string(k.name) + "/Thumbnail/" + name + ".png");
            ASSERT_TRUE(thumbnail) << "no thumbnail";
            EXPECT_EQ(thumbnail->width(), k.thumbWidth);
            EXPECT_EQ(thumbnail->height(), k.thumbHeight);
        }
    }
}

TEST_F(ItemArt, ClothsRepeatWithoutASeam) {
    std::string why;
    for (const Kind& k : kKinds) {
        if (!k.tiles) continue;
        SCOPED_TRACE(k.name);
        for (const json& r : Records(k.name)) {
            auto tile = Picture(r["itemName"]);
            ASSERT_TRUE(tile) << r["itemName"];
            EXPECT_TRUE(Seamless(*tile, &why)) << r["itemName"] << ": " << why;
        }
    }
    // The check itself catches a tile that does not repeat: a piece cut from the middle of a seamless pattern.
    for (const char* name : {"Pattern_0", "Pattern_14", "ClothesTexture_9", "ClothesTexture_15"}) {
        auto tile = Picture(name);
        ASSERT_TRUE(tile) << name;
        eng::Image cut(tile->width() * 5 / 8, tile->height() * 5 / 8);
        cut.SetPixels32(tile->GetPixels32(tile->width() / 5, tile->height() / 7, cut.width(), cut.height()));
        EXPECT_FALSE(Seamless(cut, &why)) << name << " cut to " << cut.width();
    }
}

TEST_F(ItemArt, FramesHaveAClearWindowOverThePhotoAndAnOpaqueBand) {
    const int photoW = 920, photoH = 680;
    for (const json& r : Records("Frame")) {
        const std::string name = r["itemName"];
        SCOPED_TRACE(name);
        auto frame = Picture(name);
        ASSERT_TRUE(frame);
        const int w = frame->width(), h = frame->height();
        ASSERT_GE(w, photoW);
        ASSERT_GE(h, photoH);
        // The middle of the photo shows through untouched.
        for (int y = h / 2 - 200; y <= h / 2 + 200; y += 5)
            for (int x = w / 2 - 300; x <= w / 2 + 300; x += 5)
                ASSERT_EQ(Alpha(*frame, x, y), 0) << x << "," << y;
        // Most of the photo shows: at least half of its area is clear.
        int clear = 0, total = 0;
        for (int y = (h - photoH) / 2; y < (h + photoH) / 2; y += 4)
            for (int x = (w - photoW) / 2; x < (w + photoW) / 2; x += 4, ++total)
                clear += Alpha(*frame, x, y) == 0;
        EXPECT_GT(clear * 2, total);
        // A ring 24 pixels in from the edge is solid all the way round.
        const int in = 24;
        for (int x = in; x < w - in; ++x) {
            ASSERT_EQ(Alpha(*frame, x, in), 255) << x;
            ASSERT_EQ(Alpha(*frame, x, h - 1 - in), 255) << x;
        }
        for (int y = in; y < h - in; ++y) {
            ASSERT_EQ(Alpha(*frame, in, y), 255) << y;
            ASSERT_EQ(Alpha(*frame, w - 1 - in, y), 255) << y;
        }
        // The thumbnail is the frame at the grid's small-photo scale, clear in the middle too.
        auto thumbnail = Builtin("Items/Frame/Thumbnail/" + name + ".png");
        ASSERT_TRUE(thumbnail);
        EXPECT_EQ(thumbnail->width(), int(std::lround(w * 243.0 / photoW)));
        EXPECT_EQ(Alpha(*thumbnail, thumbnail->width() / 2, thumbnail->height() / 2), 0);
        EXPECT_EQ(Alpha(*thumbnail, 6, thumbnail->height() / 2), 255);
    }
}

TEST_F(ItemArt, TheNoneEntryHasItsPicture) {
    auto none = Builtin("Items/None.png");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->width(), 192);
    EXPECT_EQ(none->height(), 192);
    EXPECT_EQ(Alpha(*none, 0, 0), 0);
    EXPECT_EQ(Alpha(*none, 96, 96), 255);
}

#ifdef TAILOR_CONTENT_EXE
// The families draw on several threads; a second run writes exactly the bytes the build's run wrote.
TEST_F(ItemArt, ASecondRunWritesTheSameBytes) {
    const fs::path out = fs::path(TAILOR_BINARY_DIR) / "artefacts" / "content" / "items-determinism";
    fs::remove_all(out);
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 \"") + TAILOR_CONTENT_EXE + "\" --out \"" +
                                out.string() + "\" --only items_decorations > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(out)) {
        if (!entry.is_regular_file()) continue;
        const std::string rel = fs::relative(entry.path(), out).generic_string();
        auto again = eng::Files::ReadAllBytes(entry.path().string());
        auto built = eng::Files::ReadAllBytes(kContent + rel);
        ASSERT_TRUE(built) << rel << " missing from the build's content";
        EXPECT_TRUE(*again == *built) << rel << " differs between runs";
        ++files;
    }
    EXPECT_GE(files, 90 * 2);
    fs::remove_all(out);
}
#endif

} // namespace
