#include "engine/render/texture_scale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace eng {
namespace {

class TextureScaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetSink([this](LogLevel, const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override { Log::SetSink(nullptr); }
    std::vector<std::string> logLines;
};

// 3 x 2 source. Red rises to the right and upwards, green falls, blue is constant, alpha rises upwards.
Image SmallSource(PixelFormat format) {
    Image image(3, 2, format);
    const uint8_t red[2][3] = {{0, 100, 200}, {50, 150, 250}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.SetPixel32(x, y, {red[y][x], uint8_t(255 - red[y][x]), 40, uint8_t(y == 0 ? 60 : 240)});
    return image;
}

TEST_F(TextureScaleTest, FollowsTheBilinearRule) {
    // 3 x 2 -> 4 x 3: ratioX = (3 - 1) / 4 = 0.5, ratioY = (2 - 1) / 3 = 1/3.
    Image image = SmallSource(PixelFormat::RGBA32);
    BilinearScale(image, 4, 3);
    ASSERT_EQ(image.width(), 4);
    ASSERT_EQ(image.height(), 3);
    EXPECT_EQ(image.format(), PixelFormat::RGBA32);
    struct Case {
        int x, y;
        Color32 expected;
    };
    const Case cases[] = {
        {0, 0, {0, 255, 40, 60}},   // exactly on source (0, 0)
        {1, 0, {50, 205, 40, 60}},  // fx = 0.5: halfway between 0 and 100
        {3, 0, {150, 105, 40, 60}}, // fx = 1.5: halfway between 100 and 200
        {2, 0, {100, 155, 40, 60}}, // fx = 1.0: source (1, 0)
        {0, 1, {17, 238, 40, 120}}, // fy = 1/3: 0 -> 50 and 60 -> 240 by a third
        {3, 2, {183, 72, 40, 180}}, // fx = 1.5, fy = 2/3: 150 -> 200 by two thirds
        {1, 2, {83, 172, 40, 180}}, // fx = 0.5, fy = 2/3: 50 -> 100 by two thirds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(image.GetPixel32(c.x, c.y), c.expected);
    }
    EXPECT_TRUE(logLines.empty());
}

TEST_F(TextureScaleTest, KeepsRgb24AndItsChannels) {
    Image image = SmallSource(PixelFormat::RGB24);
    BilinearScale(image, 4, 3);
    EXPECT_EQ(image.format(), PixelFormat::RGB24);
    EXPECT_EQ(image.bytes().size(), size_t(4 * 3 * 3));
    EXPECT_EQ(image.GetPixel32(3, 2), (Color32{183, 72, 40, 255}));
}

TEST_F(TextureScaleTest, ReadsPastTheEdgeClampToTheLastPixel) {
    // A single column or row has nothing to its right or above: the rule reads the last pixel instead.
    Image column(1, 2, PixelFormat::RGBA32);
    column.SetPixel32(0, 0, {10, 20, 30, 40});
    column.SetPixel32(0, 1, {110, 120, 130, 140});
    BilinearScale(column, 3, 2);
    // ratioY = 1 / 2: row 1 is halfway up.
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(column.GetPixel32(x, 0), (Color32{10, 20, 30, 40}));
        EXPECT_EQ(column.GetPixel32(x, 1), (Color32{60, 70, 80, 90}));
    }

    Image dot(1, 1, PixelFormat::RGBA32);
    dot.SetPixel32(0, 0, {1, 2, 3, 4});
    BilinearScale(dot, 5, 4);
    for (const Color32& c : dot.GetPixels32())
        ASSERT_EQ(c, (Color32{1, 2, 3, 4}));
}

TEST_F(TextureScaleTest, DownscaleSamplesTheSourceGrid) {
    // 9 x 9 -> 4 x 4: ratio 2, so target (x, y) is exactly source (2x, 2y).
    Image image(9, 9, PixelFormat::RGBA32);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            image.SetPixel32(x, y, {uint8_t(x * 20), uint8_t(y * 20), uint8_t(x + y), 255});
    BilinearScale(image, 4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(image.GetPixel32(x, y), (Color32{uint8_t(x * 40), uint8_t(y * 40), uint8_t(2 * x + 2 * y), 255}));
}

TEST_F(TextureScaleTest, RejectsBadSizes) {
    struct Case {
        int width, height;
    };
    for (const Case& c : {Case{0, 4}, Case{4, 0}, Case{-3, 2}, Case{2, -1}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        logLines.clear();
        Image image = SmallSource(PixelFormat::RGBA32);
        BilinearScale(image, c.width, c.height);
        EXPECT_EQ(image, SmallSource(PixelFormat::RGBA32));
        EXPECT_EQ(logLines.size(), 1u);
    }
    Image empty;
    logLines.clear();
    BilinearScale(empty, 4, 4);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(logLines.size(), 1u);
}

} // namespace
} // namespace eng
