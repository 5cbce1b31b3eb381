// Sprite atlases: every image placed once without overlap, its padding repeating its edge pixels, images too
// big for a page left out with a log line, and atlas sprites drawing the same pixels as separate textures
// (without the padding, filtering would pull in the neighbours).
#include "engine/render/sprite_atlas.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "tests/engine/render/gl_test_context.h"

namespace eng {
namespace {

using testing::GlTest;

/// Pixels that say which image and which pixel they are.
Image Pattern(int id, int w, int h) {
    Image image(w, h, PixelFormat::RGBA32);
    // Blue is the image's id, while red and green step by one per column and row, wrapping at 256,
    // so a pixel from the wrong image or the wrong place shows. Pixel 2,1 of image 3 is {113, 18,
    // 3, 131}, the green being 3 x 91 + 1 = 274 less 256.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.SetPixel32(x, y,
                             {uint8_t(id * 37 + x), uint8_t(id * 91 + y), uint8_t(id), uint8_t(128 + (x + y) % 128)});
    return image;
}

class SpriteAtlasTest : public GlTest {};

TEST_F(SpriteAtlasTest, EveryImageIsPlacedOnceWithItsEdgesRepeatedAround) {
    // The fixed seed repeats the same sizes on every run, so a failure can be reproduced.
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> side(1, 100);
    std::vector<Image> images;
    for (int i = 0; i < 40; ++i)
        images.push_back(Pattern(i, side(rng), side(rng)));
    images.push_back(Image(2, 2, PixelFormat::RGB24)); // converted to RGBA, alpha 255
    images.back().Fill({9, 8, 7, 255});
    // The entries point into the images vector. It has to be complete by now, since growing it
    // later would move the images and leave the pointers dangling.
    std::vector<SpriteAtlasEntry> entries;
    for (size_t i = 0; i < images.size(); ++i)
        entries.push_back({.name = "img" + std::to_string(i), .image = &images[i], .pivot = {0, 1}});

    // A random image averages about 2,550 pixels, so forty need roughly 102,000. That is more than
    // a 256 x 256 page holds (65,536) and well under a 512 x 512 one (262,144), which is why only
    // the small pages are expected to split.
    struct Case {
        const char* name;
        int maxPageSize, padding;
        bool onePage;
    } cases[] = {
        {"one page", 1024, 2, true},
        {"small pages", 256, 2, false},
        {"wide padding", 256, 5, false},
        {"no padding", 512, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The page images are asked for so that the packed pixels can be compared directly,
        // without drawing.
        auto atlas =
            SpriteAtlas::Create(entries, {.maxPageSize = c.maxPageSize, .padding = c.padding, .keepPageImages = true});
        ASSERT_TRUE(atlas);
        EXPECT_EQ(atlas->rejectedCount(), 0);
        EXPECT_EQ(atlas->pages().size() == 1, c.onePage) << atlas->pages().size() << " pages";
        // Page images are looked up below with the index of their texture, so the two lists have
        // to match one to one.
        ASSERT_EQ(atlas->pageImages().size(), atlas->pages().size());
        // Sprites are expected in the order of the entries, one for each; the name check below
        // confirms it.
        ASSERT_EQ(atlas->sprites().size(), images.size());
        for (size_t p = 0; p < atlas->pages().size(); ++p) {
            EXPECT_LE(atlas->pages()[p]->width(), c.maxPageSize);
            EXPECT_LE(atlas->pages()[p]->height(), c.maxPageSize);
        }
        // Starts empty for each atlas, as blocks of different atlases may well lie at the same
        // place.
        std::vector<std::pair<const Texture*, Rect>> blocks; // padded rectangles
        for (size_t i = 0; i < images.size(); ++i) {
            SCOPED_TRACE(entries[i].name);
            const auto& sprite = atlas->sprites()[i];
            ASSERT_TRUE(sprite);
            EXPECT_EQ(atlas->Find(entries[i].name), sprite);
            EXPECT_EQ(sprite->name, entries[i].name);
            EXPECT_EQ(sprite->pivot(), Vec2(0, 1));
            const Image& src = images[i];
            const Rect r = sprite->rect();
            EXPECT_EQ(r.size(), Vec2(float(src.width()), float(src.height())));
            // A texture that is in no page gives an index equal to the page count, which the
            // assertion catches before it is used.
            size_t page = size_t(std::find(atlas->pages().begin(), atlas->pages().end(), sprite->texture()) -
                                 atlas->pages().begin());
            ASSERT_LT(page, atlas->pages().size());
            const Image& pageImage = atlas->pageImages()[page];
            // The image itself, then the padding ring, which repeats the nearest edge pixel.
            bool same = true;
            // The loops run over the image and its ring together and stop at the first wrong
            // pixel, so a misplaced image gives one failure and not thousands.
            const int pad = c.padding;
            for (int y = -pad; y < src.height() + pad && same; ++y) {
                for (int x = -pad; x < src.width() + pad && same; ++x) {
                    // Clamping finds the nearest edge pixel. For a width of 10 and a padding of 2,
                    // x = -2 reads column 0 and x = 11 reads column 9, while points inside the
                    // image stay as they are.
                    Color32 want =
                        src.GetPixel32(std::clamp(x, 0, src.width() - 1), std::clamp(y, 0, src.height() - 1));
                    // RGB24 stores no alpha, but the page does, so the expected value is set
                    // explicitly.
                    if (src.format() == PixelFormat::RGB24) want.a = 255;
                    Color32 got = pageImage.GetPixel32(int(r.x) + x, int(r.y) + y);
                    same = got == want;
                    EXPECT_EQ(got, want) << "at " << x << "," << y;
                }
            }
            // Each image owns its ring, so the rings may not overlap either. A 10 x 10 image at
            // 2,2 with a padding of 2 takes 0,0 to 14,14.
            Rect padded(r.x - pad, r.y - pad, r.width + 2 * pad, r.height + 2 * pad);
            EXPECT_TRUE(padded.x >= 0 && padded.y >= 0 && padded.xMax() <= pageImage.width() &&
                        padded.yMax() <= pageImage.height());
            // Compares with the blocks placed earlier, so every pair is checked once. Blocks on
            // different pages can't collide.
            for (auto& [texture, other] : blocks)
                EXPECT_FALSE(texture == sprite->texture().get() && other.Overlaps(padded)) << "overlap";
            blocks.push_back({sprite->texture().get(), padded});
        }
    }
}

TEST_F(SpriteAtlasTest, ImagesThatCannotBePackedAreLeftOutWithALogLine) {
    // The last four each fail in their own way: wider than a page, too tall only once padding is
    // added, without pixels, and (in the list below) without an image at all.
    Image ok = Pattern(1, 30, 30), wide = Pattern(2, 300, 20), tall = Pattern(3, 10, 253), empty;
    std::vector<SpriteAtlasEntry> entries = {{.name = "ok", .image = &ok},
                                             {.name = "wide", .image = &wide},
                                             {.name = "tall", .image = &tall}, // 253 + 2 x 2 padding > 256
                                             {.name = "empty", .image = &empty},
                                             {.name = "missing"}};
    std::vector<std::string> lines;
    // The sink writes into a local vector, so it is taken off straight after Create, before an
    // assertion could leave the test and destroy that vector.
    Log::SetSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    auto atlas = SpriteAtlas::Create(entries, {.maxPageSize = 256});
    Log::SetSink(nullptr);
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->Find("ok"));
    // Rejected entries don't fail the atlas: it is still returned with the one image that fits.
    EXPECT_EQ(atlas->rejectedCount(), 4);
    ASSERT_EQ(lines.size(), 4u);
    for (const char* name : {"wide", "tall", "empty", "missing"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(atlas->Find(name), nullptr);
        // Exactly one line has to quote each name. With four lines for four names, there is no
        // room for other messages.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.find(std::string("'") + name + "'") != l.npos; }),
                  1);
    }
    EXPECT_EQ(atlas->pages().size(), 1u);
}

TEST_F(SpriteAtlasTest, AtlasSpritesDrawTheSamePixelsAsSeparateTextures) {
    // Opaque blocks of one colour each with a border of another, drawn enlarged between pixels, so bilinear
    // filtering reads right up to their edges.
    std::vector<Image> images;
    // Sizes run from 6 x 20 to 27 x 13, so the packer gets both tall and wide blocks.
    for (int i = 0; i < 8; ++i) {
        int w = 6 + i * 3, h = 20 - i;
        Image image(w, h, PixelFormat::RGBA32);
        image.Fill({uint8_t(40 + i * 25), uint8_t(230 - i * 20), uint8_t(i * 30), 255});
        for (int x = 0; x < w; ++x)
            image.SetPixel32(x, 0, {255, 255, 255, 255}), image.SetPixel32(x, h - 1, {0, 0, 0, 255});
        // Runs after the rows, so the corners take the column colours. The right column's alpha of
        // 160 brings blending into the comparison as well.
        for (int y = 0; y < h; ++y)
            image.SetPixel32(0, y, {255, 0, 255, 255}), image.SetPixel32(w - 1, y, {0, 255, 255, 160});
        images.push_back(std::move(image));
    }
    std::vector<SpriteAtlasEntry> entries;
    std::vector<std::shared_ptr<Sprite>> separate;
    for (size_t i = 0; i < images.size(); ++i) {
        entries.push_back({.name = std::to_string(i), .image = &images[i], .pixelsPerUnit = 1.0f});
        // The atlas entry leaves its pivot at the default, which has to agree with the centre
        // given here, or the two drawings would be shifted against each other.
        separate.push_back(Sprite::Create(Texture::FromImage(images[i]), {0.5f, 0.5f}, 1.0f));
    }
    auto target = RenderTarget::Create(256, 256);
    // Draws either set with identical transforms, leaving the texture and its coordinates as the
    // only difference between two shots.
    auto draw = [&](const std::vector<std::shared_ptr<Sprite>>& sprites) {
        BeginPixelPass(*target, Color(0.2f, 0.3f, 0.4f, 1));
        for (size_t i = 0; i < sprites.size(); ++i) {
            // Fractional positions, turns and scales make filtering sample between pixels. Sprite
            // 7 lands at 100.3,190.7 with a scale of 4.45, about 120 pixels wide in columns 80
            // apart, so sprites overlap and their draw order counts too.
            float scale = 1.3f + 0.45f * float(i);
            Vec2 at{20.3f + float(i % 3) * 80.0f, 30.7f + float(i / 3) * 80.0f};
            batcher->SubmitSprite({.texture = sprites[i]->texture().get()},
                                  Affine2::TRS(at, float(i) * 17.0f, {scale, scale * 1.1f}), *sprites[i],
                                  {255, 255, 255, 255});
        }
        batcher->EndPass();
        return target->ReadPixels(0, 0, 256, 256);
    };
    const Image reference = draw(separate);
    // Eight textures cost eight draw calls. The same sprites from one atlas page have to cost one.
    EXPECT_EQ(batcher->frameStats().drawCalls, int(images.size()));
    SaveArtefact("atlas_reference", reference);

    // At the edge of a sprite, bilinear filtering reaches at most half a pixel past it, so a ring
    // of one pixel is enough to hide the neighbours.
    struct Case {
        const char* name;
        int padding;
        bool same;
    } cases[] = {
        {"padded", 2, true},
        {"one pixel of padding is enough for bilinear", 1, true},
        {"without padding the neighbours bleed in", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto atlas = SpriteAtlas::Create(entries, {.padding = c.padding});
        ASSERT_TRUE(atlas);
        // A second page would bring a second texture, and the single draw call expected below
        // would no longer hold.
        ASSERT_EQ(atlas->pages().size(), 1u);
        Image shot = draw(atlas->sprites());
        EXPECT_EQ(batcher->frameStats().drawCalls, 1);
        int worst = 0, differing = 0;
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                Color32 a = shot.GetPixel32(x, y), b = reference.GetPixel32(x, y);
                // The largest difference in any channel. The 8-bit channels are promoted to int
                // before subtracting, so negative differences survive until abs.
                int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
                worst = std::max(worst, d);
                // A step of one is accepted as rounding.
                differing += d > 1;
            }
        }
        if (c.same) {
            EXPECT_LE(worst, 1);
            SaveArtefact("atlas_drawn", shot);
        } else {
            // Shows that the scene really does read past sprite edges. Without this case, the
            // padded ones could pass without testing anything.
            EXPECT_GT(differing, 50) << "worst " << worst;
        }
    }
}

} // namespace
} // namespace eng
