/*
 * Pins down how Image lays out its bytes and what it does at its edges. Most tests write through
 * one accessor and read through another, or look at the raw bytes, so a change of layout on one
 * side shows up. Two kinds of bad input are kept apart: coordinates outside the image are clipped
 * or ignored silently, while a pixel vector that is too short is refused as a whole and logged.
 * The fixture's log sink is what makes that difference visible.
 */
#include "engine/render/image.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace eng {
namespace {

// Collects log lines for the length of a test.
class ImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetSink([this](LogLevel, const std::string& line) { logLines.push_back(line); });
    }
    // The sink captures this fixture, so it has to go before the fixture does; a later log line
    // would otherwise write into a destroyed vector.
    void TearDown() override { Log::SetSink(nullptr); }
    std::vector<std::string> logLines;
};

TEST_F(ImageTest, NewImageIsZeroedWithTightRows) {
    struct Case {
        PixelFormat format;
        int bpp;
    };
    for (const Case& c : {Case{PixelFormat::RGB24, 3}, Case{PixelFormat::RGBA32, 4}}) {
        Image image(5, 3, c.format);
        EXPECT_EQ(image.width(), 5);
        EXPECT_EQ(image.height(), 3);
        // Rows have no padding: five RGB24 pixels take 15 bytes, not 16.
        EXPECT_EQ(image.stride(), size_t(5 * c.bpp));
        ASSERT_EQ(image.bytes().size(), size_t(5 * 3 * c.bpp));
        for (uint8_t b : image.bytes())
            EXPECT_EQ(b, 0);
    }
    EXPECT_TRUE(Image(-4, 3).empty());
    EXPECT_TRUE(Image(4, 0).bytes().empty());
}

TEST_F(ImageTest, RowsRunFromTheBottom) {
    Image image(4, 3, PixelFormat::RGBA32);
    image.SetPixel32(0, 0, {1, 2, 3, 4});
    image.SetPixel32(3, 2, {5, 6, 7, 8});
    image.SetPixel32(1, 1, {9, 10, 11, 12});
    // Index x + y * width, y = 0 at the bottom.
    const std::vector<uint8_t>& b = image.bytes();
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 4), (std::vector<uint8_t>{1, 2, 3, 4}));
    // (3, 2) is pixel 3 + 2 * 4 = 11, the last of the twelve, so it fills the final four bytes.
    EXPECT_EQ(std::vector<uint8_t>(b.end() - 4, b.end()), (std::vector<uint8_t>{5, 6, 7, 8}));
    EXPECT_EQ(b[(1 + 1 * 4) * 4], 9);
    EXPECT_EQ(image.Row(1), image.data() + image.stride());
    EXPECT_EQ(image.Row(3), nullptr);

    const std::vector<Color32> all = image.GetPixels32();
    EXPECT_EQ(all[0], (Color32{1, 2, 3, 4}));
    EXPECT_EQ(all[1 + 1 * 4], (Color32{9, 10, 11, 12}));
    EXPECT_EQ(all[3 + 2 * 4], (Color32{5, 6, 7, 8}));
}

TEST_F(ImageTest, Rgb24ReadsOpaqueAndDropsAlpha) {
    Image image(2, 2, PixelFormat::RGB24);
    image.SetPixel32(1, 0, {10, 20, 30, 40});
    EXPECT_EQ(image.GetPixel32(1, 0), (Color32{10, 20, 30, 255}));
    EXPECT_EQ(image.GetPixel32(0, 0), (Color32{0, 0, 0, 255}));
    // Pixel (1, 0) starts at byte 3, right after the three bytes of pixel (0, 0).
    EXPECT_EQ(image.bytes()[3], 10);
    EXPECT_EQ(image.bytes()[5], 30);

    // Alpha 0 is passed in on purpose: with nowhere to store it, reads must still give 255. The
    // fourth value lands at index 1 + 1 * 2 = 3.
    image.SetPixels32({{1, 1, 1, 0}, {2, 2, 2, 0}, {3, 3, 3, 0}, {4, 4, 4, 0}});
    EXPECT_EQ(image.GetPixel32(1, 1), (Color32{4, 4, 4, 255}));
    EXPECT_EQ(image.GetPixel(0, 1), Color::FromBytes(3, 3, 3, 255));
}

TEST_F(ImageTest, OutOfRangeAccessIsHarmless) {
    Image image(3, 2, PixelFormat::RGBA32);
    // A non-zero fill makes sure that a clear result comes from the range check and not from a
    // neighbouring pixel.
    image.Fill({7, 7, 7, 7});
    const Image before = image;
    struct Case {
        int x, y;
    };
    // 3 and 2 are the first invalid column and row. The INT_MIN, INT_MAX pair would overflow an
    // int index computed before the range check.
    for (const Case& c : {Case{-1, 0}, Case{0, -1}, Case{3, 0}, Case{0, 2}, Case{INT_MIN, INT_MAX}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(image.GetPixel32(c.x, c.y), Color32{});
        image.SetPixel32(c.x, c.y, {1, 2, 3, 4});
        EXPECT_EQ(image, before);
    }
}

TEST_F(ImageTest, BlocksClipToTheImage) {
    Image image(4, 4, PixelFormat::RGBA32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            image.SetPixel32(x, y, {uint8_t(x), uint8_t(y), 0, 255});

    // A 3x2 block hanging over the top-right corner: inside pixels are read, outside ones are clear.
    const std::vector<Color32> block = image.GetPixels32(2, 3, 3, 2);
    ASSERT_EQ(block.size(), 6u);
    // The block starts at (2, 3), so its entries 0 and 1 are columns 2 and 3. Entry 2 would be
    // column 4, and entries 3 to 5 row 4, all outside.
    EXPECT_EQ(block[0], (Color32{2, 3, 0, 255}));
    EXPECT_EQ(block[1], (Color32{3, 3, 0, 255}));
    EXPECT_EQ(block[2], Color32{});
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(block[size_t(i)], Color32{});

    // Writing a block over the bottom-left corner writes only the inside part, block index x + y * width.
    image.SetPixels32(-1, -1, 2, 2, {{90, 0, 0, 0}, {91, 0, 0, 0}, {92, 0, 0, 0}, {93, 0, 0, 0}});
    // Only block entry 1 + 1 * 2 = 3 falls inside, at (0, 0). The neighbours checked next keep
    // their values, so nothing wrapped around to another row.
    EXPECT_EQ(image.GetPixel32(0, 0), (Color32{93, 0, 0, 0}));
    EXPECT_EQ(image.GetPixel32(1, 0), (Color32{1, 0, 0, 255}));
    EXPECT_EQ(image.GetPixel32(0, 1), (Color32{0, 1, 0, 255}));

    // Hostile coordinates do not overflow.
    EXPECT_EQ(image.GetPixels32(INT_MAX - 1, 0, 10, 1), std::vector<Color32>(10));
    image.SetPixels32(INT_MAX - 1, INT_MAX - 1, 4, 4, std::vector<Color32>(16, {1, 1, 1, 1}));
    EXPECT_TRUE(image.GetPixels32(0, 0, 0, 3).empty());
    // Clipping is normal use and leaves no log line, unlike the short vectors in the next test.
    EXPECT_TRUE(logLines.empty());
}

TEST_F(ImageTest, ShortPixelVectorIsRejected) {
    Image image(3, 3, PixelFormat::RGBA32);
    image.Fill({5, 5, 5, 5});
    const Image before = image;
    // Eight pixels for nine, then three for four: each call must change nothing, not even the
    // pixels it has data for, and log once.
    image.SetPixels32(std::vector<Color32>(8, {1, 1, 1, 1}));
    image.SetPixels32(0, 0, 2, 2, std::vector<Color32>(3, {1, 1, 1, 1}));
    EXPECT_EQ(image, before);
    EXPECT_EQ(logLines.size(), 2u);
}

TEST_F(ImageTest, ResizeZeroesAndKeepsStorage) {
    Image image(64, 64, PixelFormat::RGBA32);
    image.Fill({1, 2, 3, 4});
    const uint8_t* storage = image.data();
    image.Resize(8, 8);
    image.Resize(32, 16, PixelFormat::RGB24);
    image.Resize(64, 64, PixelFormat::RGBA32);
    // The sizes in between need 256 and 1536 bytes, well within the first 16384, so growing back
    // must reuse the same buffer. Callers that resize often depend on this to avoid allocating.
    EXPECT_EQ(image.data(), storage);
    // This pixel held {1, 2, 3, 4} in the same storage, so a zero here proves that Resize clears
    // what it reuses.
    EXPECT_EQ(image.GetPixel32(63, 63), Color32{});
    image.Resize(0, 10);
    EXPECT_TRUE(image.empty());
    EXPECT_EQ(image.width(), 0);
    EXPECT_EQ(image.height(), 0);
}

TEST_F(ImageTest, FillSetsEveryPixel) {
    for (PixelFormat format : {PixelFormat::RGB24, PixelFormat::RGBA32}) {
        Image image(7, 5, format);
        image.Fill({200, 100, 50, 25});
        // RGB24 has no alpha to store, so the 25 is lost and reads as 255.
        const Color32 expected{200, 100, 50, format == PixelFormat::RGBA32 ? uint8_t(25) : uint8_t(255)};
        for (const Color32& c : image.GetPixels32())
            ASSERT_EQ(c, expected);
    }
    Image empty;
    empty.Fill({1, 1, 1, 1});
    EXPECT_TRUE(empty.empty());
}

} // namespace
} // namespace eng
