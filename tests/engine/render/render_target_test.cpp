// Render targets: read-back rectangles (format, clipping at the edges, bad rectangles), resizing and the
// depth attachment.
#include "engine/render/render_target.h"

#include "engine/base/log.h"
#include "tests/engine/render/gl_test_context.h"

namespace eng {
namespace {

using testing::GlTest;
using testing::Near;

class RenderTargetTest : public GlTest {};

TEST_F(RenderTargetTest, ReadPixelsKeepsTheImageFormatAndClipsToTheTarget) {
    auto target = RenderTarget::Create(16, 8, /*depth=*/true);
    ASSERT_TRUE(target);
    EXPECT_TRUE(target->hasDepth());
    BeginPixelPass(*target, Color::FromBytes(10, 20, 30, 40));
    batcher->SubmitQuad({}, Affine2{}, {0, 0, 4, 8}, {0, 0, 1, 1}, {200, 100, 50, 255}); // left quarter
    batcher->EndPass();

    // Starts as a 1 x 1 image to show that ReadPixels replaces the size but keeps the format the
    // caller chose.
    Image rgb(1, 1, PixelFormat::RGB24);
    ASSERT_TRUE(target->ReadPixels(2, 0, 4, 2, rgb));
    EXPECT_EQ(rgb.width(), 4);
    EXPECT_EQ(rgb.height(), 2);
    EXPECT_EQ(rgb.format(), PixelFormat::RGB24);
    // The rectangle starts at x = 2, so its columns 0 and 1 lie in the quad and 2 and 3 in the
    // background. The background was cleared with alpha 40, yet reads 255 here.
    EXPECT_TRUE(Near(rgb.GetPixel32(0, 1), {200, 100, 50, 255}));
    EXPECT_TRUE(Near(rgb.GetPixel32(3, 0), {10, 20, 30, 255})) << "RGB24 drops alpha";

    // A rectangle hanging over the bottom-left corner: the part outside reads transparent black.
    Image rgba = target->ReadPixels(-2, -2, 4, 4);
    ASSERT_EQ(rgba.width(), 4);
    // The rectangle starts at (-2, -2), so its pixel (2, 2) is target pixel (0, 0), while (1, 3)
    // is target (-1, 1) and still outside.
    EXPECT_EQ(rgba.GetPixel32(0, 0), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(rgba.GetPixel32(1, 3), (Color32{0, 0, 0, 0}));
    EXPECT_TRUE(Near(rgba.GetPixel32(2, 2), {200, 100, 50, 255}));

    Image untouched(3, 3, PixelFormat::RGBA32);
    Log::SetEnabled(false);
    // A zero width is refused outright, unlike a rectangle that is partly outside, and the
    // caller's image keeps its old size.
    EXPECT_FALSE(target->ReadPixels(0, 0, 0, 5, untouched));
    Log::SetEnabled(true);
    EXPECT_EQ(untouched.width(), 3);
}

TEST_F(RenderTargetTest, ResizeGivesAClearTargetOfTheNewSize) {
    auto target = RenderTarget::Create(8, 8);
    BeginPixelPass(*target, Color::Red());
    batcher->EndPass();
    ASSERT_TRUE(target->Resize(20, 10));
    EXPECT_EQ(target->colorTexture()->width(), 20);
    // Pixel (19, 9) is the last one of the new size and lies beyond the old 8 x 8 area. Drawing
    // blue there afterwards shows that passes cover the resized area too.
    EXPECT_EQ(target->ReadPixels(19, 9, 1, 1).GetPixel32(0, 0), (Color32{0, 0, 0, 0}));
    BeginPixelPass(*target, Color::Blue());
    batcher->EndPass();
    EXPECT_TRUE(Near(target->ReadPixels(19, 9, 1, 1).GetPixel32(0, 0), {0, 0, 255, 255}));
    Log::SetEnabled(false);
    // A refused resize must leave the target as it was, so the width checked below is still 20.
    EXPECT_FALSE(target->Resize(0, 10));
    EXPECT_EQ(RenderTarget::Create(-1, 10), nullptr);
    Log::SetEnabled(true);
    EXPECT_EQ(target->width(), 20);
}

TEST_F(RenderTargetTest, ATargetCanBeDrawnAsATexture) {
    auto first = RenderTarget::Create(8, 8);
    BeginPixelPass(*first, Color::Green());
    batcher->EndPass();
    auto second = RenderTarget::Create(8, 8);
    BeginPixelPass(*second, Color::Clear());
    // The quad carries a raw texture pointer, so the first target has to stay alive until the pass
    // has ended. White tint and a transparent clear leave the sampled texture as the only source
    // of green.
    batcher->SubmitQuad({.texture = first->colorTexture().get()}, Affine2{}, {0, 0, 8, 8}, {0, 0, 1, 1},
                        {255, 255, 255, 255});
    batcher->EndPass();
    EXPECT_TRUE(Near(second->ReadPixels(4, 4, 1, 1).GetPixel32(0, 0), {0, 255, 0, 255}));
}

} // namespace
} // namespace eng
