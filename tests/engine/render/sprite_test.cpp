// Sprites: size from pixels per unit, pivot placement, texture coordinates of a block of an atlas, and the
// refusal of bad sprites.
#include "engine/render/sprite.h"

#include "engine/base/log.h"
#include "tests/engine/render/gl_test_context.h"

namespace eng {
namespace {

using testing::GlTest;
using testing::Near;

class SpriteTest : public GlTest {};

// A sprite's bounds are its pixel size divided by pixels per unit, shifted so that the pivot lands
// on the origin. In the third case 200 x 100 pixels at 50 per unit give 4 x 2 units, and pivot (1,
// 1) puts the lower left corner at (-4, -2). The fourth case shows that the block's offset in the
// texture, (56, 28), has no effect on its bounds.
TEST_F(SpriteTest, PivotAndPixelsPerUnitPlaceTheRectangle) {
    auto texture = Texture::Create(256, 128);
    struct Case {
        Rect rect;
        Vec2 pivot;
        float ppu;
        Rect bounds;
    } cases[] = {
        {{0, 0, 200, 100}, {0.5f, 0.5f}, 100, {-1, -0.5f, 2, 1}},
        {{0, 0, 200, 100}, {0, 0}, 100, {0, 0, 2, 1}},
        {{0, 0, 200, 100}, {1, 1}, 50, {-4, -2, 4, 2}},
        {{56, 28, 100, 100}, {0.25f, 0.75f}, 100, {-0.25f, -0.75f, 1, 1}},
    };
    for (const Case& c : cases) {
        auto sprite = Sprite::Create(texture, c.rect, c.pivot, c.ppu);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->bounds(), c.bounds);
    }
    auto whole = Sprite::Create(texture);
    EXPECT_EQ(whole->size(), Vec2(2.56f, 1.28f));
    EXPECT_EQ(whole->pixelsPerUnit(), 100.0f);
    EXPECT_EQ(whole->uvRect(), Rect(0, 0, 1, 1));
    // The block's pixels divided by the texture's size: 64 / 256 and 32 / 128 for the corner, 128
    // / 256 and 64 / 128 for the extent.
    EXPECT_EQ(Sprite::Create(texture, {64, 32, 128, 64})->uvRect(), Rect(0.25f, 0.25f, 0.5f, 0.5f));
}

TEST_F(SpriteTest, ABlockOfAnAtlasDrawsOnlyThatBlock) {
    // A 2 x 2 atlas of colours; the sprite is its top-right cell.
    Image atlas(2, 2, PixelFormat::RGBA32);
    atlas.Fill({255, 0, 0, 255});
    atlas.SetPixel32(1, 1, {0, 0, 255, 255});
    auto texture = Texture::FromImage(atlas);
    // Point filtering keeps the red neighbours from blending into the edges of the one-pixel
    // block.
    texture->SetFilter(FilterMode::Point);
    auto sprite = Sprite::Create(texture, {1, 1, 1, 1}, {0, 0}, 1.0f / 16.0f); // one pixel = 16 units
    auto target = RenderTarget::Create(32, 32);
    BeginPixelPass(*target, Color::Black());
    // The 16-unit quad moved by 8 covers pixels 8 to 23 on both axes, so the reads at 7 and 24
    // fall just outside it.
    batcher->SubmitQuad({.texture = sprite->texture().get()}, Affine2::Translation({8, 8}), sprite->bounds(),
                        sprite->uvRect(), {255, 255, 255, 255});
    batcher->EndPass();
    Image shot = target->ReadPixels(0, 0, 32, 32);
    EXPECT_TRUE(Near(shot.GetPixel32(8, 8), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(shot.GetPixel32(23, 23), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(shot.GetPixel32(24, 24), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(shot.GetPixel32(7, 7), {0, 0, 0, 255}));
}

TEST_F(SpriteTest, UvFollowsAResizedTexture) {
    auto texture = Texture::Create(100, 100);
    auto sprite = Sprite::Create(texture, {0, 0, 50, 50});
    // Texture coordinates follow the texture's current size while the pixel block stays: 50 / 200
    // = 0.25 across and 50 / 100 = 0.5 up.
    texture->Resize(200, 100);
    EXPECT_EQ(sprite->uvRect(), Rect(0, 0, 0.25f, 0.5f));
}

TEST_F(SpriteTest, BadSpritesAreRefused) {
    auto texture = Texture::Create(64, 64);
    Log::SetEnabled(false);
    EXPECT_EQ(Sprite::Create(nullptr), nullptr);
    EXPECT_EQ(Sprite::Create(texture, {0, 0, 65, 10}), nullptr);
    EXPECT_EQ(Sprite::Create(texture, {-1, 0, 10, 10}), nullptr);
    EXPECT_EQ(Sprite::Create(texture, {0, 0, 0, 10}), nullptr);
    EXPECT_EQ(Sprite::Create(texture, {0, 0, 10, 10}, {0.5f, 0.5f}, 0.0f), nullptr);
    Log::SetEnabled(true);
}

} // namespace
} // namespace eng
