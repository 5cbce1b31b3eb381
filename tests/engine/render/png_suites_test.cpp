#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/png_codec.h"
#include "tests/engine/render/libpng_reference.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

struct SuiteFile {
    std::string name;
    std::vector<uint8_t> bytes;
};

// The .png files of tests/data/<suite>, sorted by name.
std::vector<SuiteFile> SuiteFiles(const std::string& suite) {
    std::vector<SuiteFile> files;
    for (const auto& entry : fs::directory_iterator(fs::path(TAILOR_SOURCE_DIR) / "tests/data" / suite)) {
        if (entry.path().extension() != ".png") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files.push_back({entry.path().filename().string(),
                         std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
    }
    std::sort(files.begin(), files.end(), [](const SuiteFile& a, const SuiteFile& b) { return a.name < b.name; });
    return files;
}

// Our decode as RGBA rows from the top, the layout libpng's reference decode has.
std::vector<uint8_t> TopDownRgba(const Image& image) {
    std::vector<uint8_t> rgba;
    rgba.reserve(size_t(image.width()) * image.height() * 4);
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const Color32 c = image.GetPixel32(x, y);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return rgba;
}

class PngSuitesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetSink([](LogLevel, const std::string&) {});
    }
    void TearDown() override { Log::SetSink(nullptr); }
};

// PngSuite: every image whose name does not start with "x" decodes to the pixels libpng decodes from it
// (gamma and colour chunks left out on both sides) and survives our encoder unchanged; every "x" image is
// damaged and refused. The counts guard against a copy of the suite that lost files.
TEST_F(PngSuitesTest, PngSuiteDecodesLikeLibpngAndRefusesTheCorruptImages) {
    const std::vector<SuiteFile> files = SuiteFiles("pngsuite");
    size_t valid = 0, corrupt = 0;
    for (const SuiteFile& file : files) {
        Image decoded;
        std::string error;
        const bool ok = DecodePng(file.bytes, decoded, &error);
        if (file.name[0] == 'x') {
            ++corrupt;
            EXPECT_FALSE(ok) << file.name << " is damaged and must be refused";
            EXPECT_TRUE(decoded.empty()) << file.name;
            continue;
        }
        ++valid;
        ASSERT_TRUE(ok) << file.name << ": " << error;
        int width = 0, height = 0;
        const std::vector<uint8_t> reference = LibpngReadRgbaNoColour(file.bytes, width, height);
        ASSERT_FALSE(reference.empty()) << file.name << ": libpng refused it";
        ASSERT_EQ(decoded.width(), width) << file.name;
        ASSERT_EQ(decoded.height(), height) << file.name;
        EXPECT_TRUE(TopDownRgba(decoded) == reference) << file.name << " decodes unlike libpng";

        Image again;
        ASSERT_TRUE(DecodePng(EncodePng(decoded), again, &error)) << file.name << ": " << error;
        EXPECT_TRUE(again == decoded) << file.name << " changed through our encoder";
    }
    EXPECT_EQ(valid, 161u);
    EXPECT_EQ(corrupt, 14u);
    std::printf("PngSuite: %zu valid decoded like libpng and round-tripped, %zu corrupt refused\n", valid, corrupt);
}

// The damaged files of libpng's own tests (its "crashers"): every one is refused without a crash. Among them
// empty_ancillary_chunks.png carries zero-length gAMA, tEXt, pHYs... chunks around intact image data; the
// decoder refuses it because it refuses any chunk libpng finds malformed (see png_codec.h).
TEST_F(PngSuitesTest, LibpngCrashersAreRefused) {
    const std::vector<SuiteFile> files = SuiteFiles("libpng-crashers");
    for (const SuiteFile& file : files) {
        Image decoded;
        EXPECT_FALSE(DecodePng(file.bytes, decoded)) << file.name << " must be refused";
        EXPECT_TRUE(decoded.empty()) << file.name;
    }
    EXPECT_EQ(files.size(), 23u);
    std::printf("libpng crashers: %zu refused\n", files.size());
}

} // namespace
} // namespace eng
