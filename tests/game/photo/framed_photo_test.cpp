// The framed photo: where the photo sits on its frame, the blend rule at its ends, frames that are too small,
// and the caches that keep the scaled photo and the frame's pixels while they stay the same.
#include "game/photo/framed_photo.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

eng::Image Filled(int w, int h, eng::Color32 c, eng::PixelFormat format = eng::PixelFormat::RGBA32) {
    eng::Image image(w, h, format);
    image.Fill(c);
    return image;
}

TEST(FramedPhotoTest, PhotoIsCentredOnTheFrame) {
    EXPECT_EQ(FramedPhoto::Offset(1000, 800), std::make_pair(40, 60));
    EXPECT_EQ(FramedPhoto::Offset(1040, 800), std::make_pair(60, 60));
    EXPECT_EQ(FramedPhoto::Offset(921, 681), std::make_pair(0, 0)); // halves cut toward zero

    // A clear 1000 x 800 frame over a red photo: red exactly on (40..959, 60..739), clear around it.
    const eng::Image framed = FramedPhoto::MergeScaled(Filled(920, 680, {255, 0, 0, 255}, eng::PixelFormat::RGB24),
                                                       Filled(1000, 800, {0, 0, 0, 0}));
    ASSERT_EQ(framed.width(), 1000);
    ASSERT_EQ(framed.height(), 800);
    const eng::Color32 red{255, 0, 0, 255}, clear{0, 0, 0, 0};
    EXPECT_EQ(framed.GetPixel32(40, 60), red);
    EXPECT_EQ(framed.GetPixel32(959, 739), red);
    EXPECT_EQ(framed.GetPixel32(39, 60), clear);
    EXPECT_EQ(framed.GetPixel32(40, 59), clear);
    EXPECT_EQ(framed.GetPixel32(960, 739), clear);
    EXPECT_EQ(framed.GetPixel32(959, 740), clear);
}

TEST(FramedPhotoTest, BlendKeepsTheFrameWhereOpaqueAndThePhotoWhereClear) {
    const eng::Color32 photo{10, 200, 30, 255};
    struct Case {
        eng::Color32 frame, canvas, expected;
    } cases[] = {
        {{200, 100, 50, 255}, photo, {200, 100, 50, 255}}, // alpha 1: the frame pixel
        {{200, 100, 50, 0}, photo, photo},                 // alpha 0: the photo pixel
        {{200, 100, 50, 255}, {0, 0, 0, 0}, {200, 100, 50, 255}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        // Half alpha over an opaque photo: the photo's alpha is cut to a half, the colours add.
        {{255, 0, 0, 128}, {0, 0, 255, 255}, {128, 0, 127, 255}},
    };
    for (const Case& c : cases) {
        const eng::Color32 got = FramedPhoto::Blend(c.frame, c.canvas);
        EXPECT_EQ(got, c.expected) << int(got.r) << "," << int(got.g) << "," << int(got.b) << "," << int(got.a);
    }
}

TEST(FramedPhotoTest, PhotoIsScaledAndSmallFramesAreRefused) {
    const eng::Image photo = Filled(1461, 1080, {0, 0, 255, 255}, eng::PixelFormat::RGB24);
    auto framed = FramedPhoto::Merge(photo, Filled(1040, 800, {0, 0, 0, 0}));
    ASSERT_TRUE(framed);
    EXPECT_EQ(framed->GetPixel32(60, 60), (eng::Color32{0, 0, 255, 255}));
    EXPECT_EQ(framed->GetPixel32(979, 739), (eng::Color32{0, 0, 255, 255}));
    EXPECT_EQ(framed->GetPixel32(980, 739), (eng::Color32{0, 0, 0, 0}));

    for (auto [w, h] : {std::pair{919, 800}, std::pair{1040, 679}, std::pair{0, 0}}) {
        EXPECT_FALSE(FramedPhoto::FrameFits(w, h));
        EXPECT_FALSE(FramedPhoto::Merge(photo, Filled(w, h, {0, 0, 0, 0})));
    }
    EXPECT_TRUE(FramedPhoto::FrameFits(920, 680));
    EXPECT_FALSE(FramedPhoto::Merge(eng::Image(), Filled(1040, 800, {0, 0, 0, 0})));
}

TEST(FramedPhotoTest, CacheReadsEachFileOnlyWhenItsKeyChanges) {
    FramedPhotoCache cache;
    eng::Color32 photoColour{255, 0, 0, 255};
    auto photo = [&] { return std::optional(Filled(920, 680, photoColour, eng::PixelFormat::RGB24)); };
    auto clear = [] { return std::optional(Filled(1000, 800, {0, 0, 0, 0})); };
    auto opaque = [] { return std::optional(Filled(1000, 800, {0, 255, 0, 255})); };

    ASSERT_TRUE(cache.Make("a.png", photo, 3, clear));
    photoColour = {0, 0, 255, 255}; // a second read would see this
    auto again = cache.Make("a.png", photo, 3, opaque);
    ASSERT_TRUE(again);
    EXPECT_EQ(cache.photoReads(), 1);
    EXPECT_EQ(cache.frameReads(), 1);
    EXPECT_EQ(again->GetPixel32(500, 400), (eng::Color32{255, 0, 0, 255})); // both held

    auto other = cache.Make("b.png", photo, 4, opaque);
    ASSERT_TRUE(other);
    EXPECT_EQ(cache.photoReads(), 2);
    EXPECT_EQ(cache.frameReads(), 2);
    EXPECT_EQ(other->GetPixel32(500, 400), (eng::Color32{0, 255, 0, 255}));

    // A frame that is too small, or a photo that cannot be read, gives nothing and keeps what was held.
    EXPECT_FALSE(cache.Make("b.png", photo, 5, [] { return std::optional(Filled(100, 100, {0, 0, 0, 0})); }));
    EXPECT_FALSE(cache.Make(
        "c.png", [] { return std::optional<eng::Image>(); }, 4, opaque));
    EXPECT_TRUE(cache.Make("b.png", photo, 4, opaque));
    EXPECT_EQ(cache.frameReads(), 3);
}

} // namespace
} // namespace game::testing
