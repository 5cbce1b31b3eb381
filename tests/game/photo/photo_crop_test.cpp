// The photo's crop: its size on the screens players have (worked out in single precision) and CropTexture's
// placements and refusals.
#include "game/photo/photo_crop.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(PhotoCropTest, ThePhotoIsTheLargest920By680ShapeOnEachScreen) {
    struct Case {
        int width, height;
        CropSize photo;
    };
    for (const Case& c : {Case{1920, 1080, {1461, 1080}}, Case{1280, 720, {974, 720}}, Case{1600, 2560, {1600, 1182}},
                          Case{2048, 1536, {2047, 1513}}}) {
        const CropSize size = CaptureCropSize(c.width, c.height, 920, 680);
        EXPECT_EQ(size, c.photo) << c.width << " x " << c.height << " gives " << size.width << " x " << size.height;
    }
}

/// A 100 x 100 picture whose pixel (x, y) has red x and green y.
eng::Image Numbered() {
    eng::Image image(100, 100, eng::PixelFormat::RGB24);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            image.SetPixel32(x, y, {uint8_t(x), uint8_t(y), 7, 255});
    return image;
}

TEST(PhotoCropTest, EachOptionPlacesTheBlockAndABlockThatDoesNotFitGivesTheInputBack) {
    const eng::Image source = Numbered();
    struct Case {
        CropOptions option;
        float x, y;
        int left, bottom;
    };
    for (const Case& c : {Case{CropOptions::CENTER, 0, 0, 45, 45}, Case{CropOptions::BOTTOM_RIGHT, 0, 0, 90, 0},
                          Case{CropOptions::TOP_RIGHT, 0, 0, 90, 90}, Case{CropOptions::BOTTOM_LEFT, 0, 0, 0, 0},
                          Case{CropOptions::TOP_LEFT, 0, 0, 0, 90}, Case{CropOptions::CUSTOM, 20, 30, 70, 60}}) {
        SCOPED_TRACE(int(c.option));
        const eng::Image block = CropTexture(source, {10, 10}, c.option, c.x, c.y);
        ASSERT_EQ(block.width(), 10);
        ASSERT_EQ(block.height(), 10);
        EXPECT_EQ(block.format(), eng::PixelFormat::RGBA32);
        EXPECT_EQ(block.GetPixel32(0, 0), (eng::Color32{uint8_t(c.left), uint8_t(c.bottom), 7, 255}));
        EXPECT_EQ(block.GetPixel32(9, 9), (eng::Color32{uint8_t(c.left + 9), uint8_t(c.bottom + 9), 7, 255}));
    }

    EXPECT_EQ(CropTexture(source, {-1, 10}, CropOptions::CENTER, 0, 0), source);
    const eng::Image empty = CropTexture(source, {0, 12}, CropOptions::CENTER, 0, 0);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(CropTexture(source, {101, 10}, CropOptions::BOTTOM_LEFT, 0, 0), source);
    EXPECT_EQ(CropTexture(source, {10, 10}, CropOptions::CUSTOM, 95, 0), source); // left below 0
    EXPECT_EQ(CropTexture(source, {10, 10}, CropOptions::CUSTOM, -5, 0), source); // past the right edge
    // CUSTOM puts a left edge beyond the texture back at 0.
    const eng::Image wrapped = CropTexture(source, {10, 10}, CropOptions::CUSTOM, -200, 0);
    EXPECT_EQ(wrapped.GetPixel32(0, 0), (eng::Color32{0, 90, 7, 255}));
}

} // namespace
} // namespace game
