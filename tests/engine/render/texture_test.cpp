// GPU textures: upload orientation (rows from the bottom, RGBA and RGB), partial updates, resizing, and the
// refusal of sizes the GPU cannot hold.
#include "engine/render/texture.h"

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "tests/engine/render/gl_test_context.h"

namespace eng {
namespace {

using testing::GlTest;
using testing::Near;

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

class TextureTest : public GlTest {
protected:
    /// Draws the texture over the whole 32 x 32 target and reads it back.
    Image DrawWhole(const Texture& texture) {
        auto target = RenderTarget::Create(32, 32);
        BeginPixelPass(*target);
        // The white tint leaves the texture's colours unchanged, and coordinates from 0 to 1
        // stretch the whole texture over the target. A 2 x 2 texture thus shows each texel as a
        // block of 16 x 16 pixels.
        batcher->SubmitQuad({.texture = &texture}, Affine2{}, {0, 0, 32, 32}, {0, 0, 1, 1}, kWhite);
        batcher->EndPass();
        return target->ReadPixels(0, 0, 32, 32);
    }
};

TEST_F(TextureTest, ImageRowsFromTheBottomStayAtTheBottom) {
    // Two RGB24 pixels take 6 bytes, which is not a multiple of OpenGL's default 4-byte row
    // alignment. This size therefore also shows whether the second row of an RGB upload is read
    // from the right place.
    for (PixelFormat format : {PixelFormat::RGBA32, PixelFormat::RGB24}) {
        SCOPED_TRACE(format == PixelFormat::RGBA32 ? "RGBA32" : "RGB24");
        Image image(2, 2, format);
        image.SetPixel32(0, 0, kRed);
        image.SetPixel32(1, 0, kGreen);
        image.SetPixel32(0, 1, kBlue);
        image.SetPixel32(1, 1, kWhite);
        auto texture = Texture::FromImage(image);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->format(), format);
        texture->SetFilter(FilterMode::Point);
        Image shot = DrawWhole(*texture);
        SaveArtefact(format == PixelFormat::RGBA32 ? "texture_orientation_rgba" : "texture_orientation_rgb", shot);
        // Pixels 4 and 27 lie well inside the first and second 16-pixel blocks, away from the seam
        // between texels.
        EXPECT_TRUE(Near(shot.GetPixel32(4, 4), kRed));
        EXPECT_TRUE(Near(shot.GetPixel32(27, 4), kGreen));
        EXPECT_TRUE(Near(shot.GetPixel32(4, 27), kBlue));
        EXPECT_TRUE(Near(shot.GetPixel32(27, 27), kWhite));
    }
}

TEST_F(TextureTest, RegionUploadChangesOnlyThatBlock) {
    Image image(4, 4, PixelFormat::RGBA32);
    image.Fill(kRed);
    auto texture = Texture::FromImage(image);
    texture->SetFilter(FilterMode::Point);
    Image block(2, 2, PixelFormat::RGBA32);
    block.Fill(kBlue);
    // The block replaces texels 2 to 3 across and 0 to 1 up. At 8 screen pixels per texel that is
    // x 16 to 31 and y 0 to 15, so (24, 4) turns blue while (4, 4) and (24, 24) stay red.
    ASSERT_TRUE(texture->UploadRegion(2, 0, block)); // bottom-right quarter
    Image shot = DrawWhole(*texture);
    EXPECT_TRUE(Near(shot.GetPixel32(24, 4), kBlue));
    EXPECT_TRUE(Near(shot.GetPixel32(4, 4), kRed));
    EXPECT_TRUE(Near(shot.GetPixel32(24, 24), kRed));

    Log::SetEnabled(false);
    // Column 3 plus a width of 2 ends at 5, one texel past the 4-wide texture.
    EXPECT_FALSE(texture->UploadRegion(3, 0, block)) << "past the right edge";
    EXPECT_FALSE(texture->UploadRegion(-1, 0, block));
    EXPECT_FALSE(texture->UploadRegion(0, 0, Image(2, 2, PixelFormat::RGB24))) << "format differs";
    Log::SetEnabled(true);
}

TEST_F(TextureTest, UploadAndResizeKeepTheSameTextureObject) {
    auto texture = SolidTexture(kRed, 4, 4);
    texture->SetFilter(FilterMode::Point);
    texture->SetWrap(WrapMode::Repeat);
    Image bigger(16, 8, PixelFormat::RGB24);
    bigger.Fill(kGreen);
    // The image differs from the texture in both size and format, so the upload has to change the
    // texture's dimensions and format as well as its pixels.
    ASSERT_TRUE(texture->Upload(bigger));
    EXPECT_EQ(texture->width(), 16);
    EXPECT_EQ(texture->height(), 8);
    EXPECT_EQ(texture->format(), PixelFormat::RGB24);
    EXPECT_TRUE(Near(DrawWhole(*texture).GetPixel32(16, 16), kGreen));

    ASSERT_TRUE(texture->Resize(8, 8, PixelFormat::RGBA32));
    // Filter and wrap were set before the upload, so they have to survive both that and the
    // resize.
    EXPECT_EQ(texture->filter(), FilterMode::Point);
    EXPECT_EQ(texture->wrapU(), WrapMode::Repeat);
    EXPECT_TRUE(Near(DrawWhole(*texture).GetPixel32(16, 16), Color32{0, 0, 0, 0})) << "resized pixels are clear";
}

TEST_F(TextureTest, HostileSizesAreRefusedWithOneLogLine) {
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    // The limit comes from the device, so limit + 1 is one too many on whatever GPU runs the test.
    int limit = device->maxTextureSize();
    struct Case {
        int w, h;
    } cases[] = {{0, 4}, {4, 0}, {-1, 4}, {limit + 1, 1}, {1, 1 << 30}};
    for (const Case& c : cases) {
        lines.clear();
        EXPECT_EQ(Texture::Create(c.w, c.h), nullptr) << c.w << " x " << c.h;
        EXPECT_EQ(lines.size(), 1u);
    }
    EXPECT_EQ(Texture::FromImage(Image()), nullptr);
    // The texture starts 4 wide, and both refused calls below must leave it that way.
    auto texture = SolidTexture(kRed);
    EXPECT_FALSE(texture->Resize(0, 0));
    EXPECT_FALSE(texture->Upload(Image()));
    EXPECT_EQ(texture->width(), 4) << "a refused change leaves the texture as it was";
    // The sink writes to the local `lines` by reference, so it has to be removed before the test
    // returns.
    Log::SetSink(nullptr);
}

} // namespace
} // namespace eng
