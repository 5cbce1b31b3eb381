// Glyph atlases keep only their glyphs' coverage on the CPU: what they hand out (pixels(), the texture)
// is the white glyph with its alpha, before and after the atlas grows.
#include "engine/render/glyph_atlas.h"

#include "engine/render/render_target.h"
#include "tests/engine/render/gl_test_context.h"

namespace eng {
namespace {

using testing::GlTest;

/// A white block whose alpha encodes each pixel's place (so a misplaced copy shows).
Image Glyph(int w, int h, int seed) {
    Image block(w, h, PixelFormat::RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            block.SetPixel32(x, y, {255, 255, 255, uint8_t(seed * 37 + x * 7 + y * 13)});
    return block;
}

class GlyphAtlasTest : public GlTest {};

TEST_F(GlyphAtlasTest, GlyphsKeepTheirCoverageThroughGrowthOnTheCpuAndTheGpu) {
    GlyphAtlas atlas(16, 64);
    std::vector<Rect> places;
    for (int i = 0; i < 12; ++i) { // more than a 16 x 16 atlas holds: it grows
        Rect r;
        ASSERT_TRUE(atlas.Add(Glyph(9, 7, i), r)) << i;
        places.push_back(r);
    }
    EXPECT_GT(atlas.width() * atlas.height(), 16 * 16);
    EXPECT_GT(atlas.version(), 1u);
    const Image cpu = atlas.pixels();
    ASSERT_TRUE(atlas.texture());
    auto target = RenderTarget::Create(atlas.width(), atlas.height(), false);
    ASSERT_TRUE(target);
    BeginPixelPass(*target);
    batcher->SubmitQuad({.texture = atlas.texture().get()}, Affine2{},
                        {0, 0, float(atlas.width()), float(atlas.height())}, {0, 0, 1, 1}, {255, 255, 255, 255});
    batcher->EndPass();
    const Image gpu = target->ReadPixels(0, 0, atlas.width(), atlas.height());
    for (int i = 0; i < 12; ++i) {
        const Image want = Glyph(9, 7, i);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x) {
                const int ax = int(places[size_t(i)].x) + x, ay = int(places[size_t(i)].y) + y;
                ASSERT_EQ(cpu.GetPixel32(ax, ay), want.GetPixel32(x, y)) << "glyph " << i << " at " << x << "," << y;
                EXPECT_NEAR(gpu.GetPixel32(ax, ay).a, want.GetPixel32(x, y).a, 1) << "glyph " << i;
            }
    }
    Rect r;
    EXPECT_FALSE(atlas.Add(Image(3, 3, PixelFormat::RGB24), r)) << "only RGBA blocks";
    EXPECT_FALSE(atlas.Add(Glyph(80, 4, 0), r)) << "wider than the largest atlas";
}

} // namespace
} // namespace eng
