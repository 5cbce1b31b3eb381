/*
 * Checks the atlas reader on three kinds of input: a fixture file on disk, inline text in an older
 * layout, and damaged text that must be refused. Every load sets loadTextures to false, so pages
 * carry names, sizes and modes but no texture. Regions are looked up by name and point back to
 * their page, which is what ties the two halves of the parsed result together.
 */
#include "engine/skeleton/atlas.h"

#include <gtest/gtest.h>

#include "tests/engine/skeleton/skeleton_fixture.h"

namespace eng::testing {
namespace {

TEST(Atlas, ReadsPagesAndRegionsOfTheFixture) {
    auto atlas = Atlas::Load(FixturePath("rig.atlas"), {.loadTextures = false});
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->pages().size(), 1u);
    const AtlasPage& page = *atlas->pages()[0];
    EXPECT_EQ(page.name, "rig.png");
    EXPECT_EQ(page.width, 128);
    EXPECT_EQ(page.magFilter, FilterMode::Point);
    EXPECT_EQ(page.wrapU, WrapMode::Clamp);
    EXPECT_FALSE(page.texture); // text only

    // Width and height are the picture's size before turning: 32 x 12 here, although the turned
    // picture takes up 12 x 32 on the page.
    const AtlasRegion* arm = atlas->FindRegion("arm");
    ASSERT_TRUE(arm);
    EXPECT_EQ(arm->x, 96);
    EXPECT_EQ(arm->y, 32);
    EXPECT_EQ(arm->width, 32);
    EXPECT_EQ(arm->height, 12);
    EXPECT_EQ(arm->degrees, 90);
    EXPECT_EQ(arm->offsetX, 2);
    EXPECT_EQ(arm->originalWidth, 36);
    EXPECT_EQ(arm->page.get(), &page);
    EXPECT_EQ(atlas->FindRegion("nope"), nullptr);

    // A picture turned 90 degrees counter-clockwise: its top-left corner lies at the bottom-left of the
    // packed area (12 wide, 32 tall), its top-right at the area's top-left.
    Vec2 topLeft = arm->PageUV(0, 0), topRight = arm->PageUV(1, 0);
    EXPECT_FLOAT_EQ(topLeft.x, 96.0f / 128);
    // V runs upwards while the atlas's y runs downwards, hence the 1 - y. The packed area spans y
    // 32 to 64, so its bottom edge gives 1 - 64/128 = 0.5 and its top edge 0.75.
    EXPECT_FLOAT_EQ(topLeft.y, 1 - 64.0f / 128);
    EXPECT_FLOAT_EQ(topRight.x, 96.0f / 128);
    EXPECT_FLOAT_EQ(topRight.y, 1 - 32.0f / 128);
    Vec2 unturned = atlas->FindRegion("head_a")->PageUV(1, 1); // bottom-right of a 32 x 32 at the origin
    EXPECT_FLOAT_EQ(unturned.x, 32.0f / 128);
    EXPECT_FLOAT_EQ(unturned.y, 1 - 32.0f / 128);
}

TEST(Atlas, ReadsTheOlderLayoutAndSeveralPages) {
    // The leading newline must be skipped, and the blank line before two.png ends the first page,
    // so b belongs to the second one. The first region spells out xy and size separately, while b
    // uses the combined bounds.
    const char* text = "\none.png\nsize: 64,32\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: xy\npma: true\n"
                       "a\n  rotate: true\n  xy: 2, 4\n  size: 10, 20\n  orig: 12, 22\n  offset: 1, 1\n  index: -1\n"
                       "\ntwo.png\nsize: 16,16\nb\n  bounds: 0,0,16,16\n";
    auto atlas = Atlas::Parse(text, "", {.loadTextures = false});
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->pages().size(), 2u);
    EXPECT_TRUE(atlas->pages()[0]->pma);
    EXPECT_EQ(atlas->pages()[0]->wrapV, WrapMode::Repeat);
    EXPECT_EQ(atlas->pages()[0]->minFilter, FilterMode::Bilinear);
    const AtlasRegion* a = atlas->FindRegion("a");
    ASSERT_TRUE(a);
    // "rotate: true" is read as a quarter turn, the same value as an explicit 90.
    EXPECT_EQ(a->degrees, 90);
    EXPECT_EQ(a->x, 2);
    EXPECT_EQ(a->height, 20);
    EXPECT_EQ(a->originalHeight, 22);
    EXPECT_EQ(atlas->FindRegion("b")->page->name, "two.png");
}

TEST(Atlas, DamagedTextIsRefusedWithAReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Each reason is a fragment of the expected message. For example, a region 20 wide cannot fit
    // a page 10 wide, and 99999999999 is beyond a 32-bit int, so it counts as a bad number instead
    // of wrapping.
    const Case cases[] = {
        {"", "no pages"},
        {"p.png\nsize: 10,10\nr\n  bounds: 0,0,20,5\n", "outside its page"},
        {"p.png\nsize: 10,10\nr\n  bounds: 0,0,x,5\n", "bad number"},
        {"p.png\nsize: 10,10\nr\n  bounds: 0,0,5\n", "needs 4 numbers"},
        {"p.png\nsize: 10,10\nr\n  bounds: 0,0,99999999999,5\n", "bad number"},
        {"p.png\nsize: 10,10\nr\n  rotate: 45\n", "rotate"},
        {"../secret.png\nsize: 10,10\n", "leaves the atlas's folder"},
        {"/etc/passwd\n", "leaves the atlas's folder"},
        {"p.png\nsize: -4,10\n", "negative page size"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so the count below covers one refusal: exactly one log line.
        LogCapture log;
        std::string error;
        EXPECT_FALSE(Atlas::Parse(c.text, "", {.loadTextures = false}, &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
        EXPECT_EQ(log.lines.size(), 1u);
    }
    LogCapture log;
    std::string error;
    EXPECT_FALSE(Atlas::Load(FixturePath("missing.atlas"), {.loadTextures = false}, &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
    // With a limit of one region, a is accepted and b is what triggers the refusal.
    AtlasOptions few{.loadTextures = false, .maxRegions = 1};
    EXPECT_FALSE(Atlas::Parse("p.png\na\n  bounds: 0,0,1,1\nb\n  bounds: 0,0,1,1\n", "", few, &error));
    EXPECT_NE(error.find("more than 1 regions"), std::string::npos);
}

} // namespace
} // namespace eng::testing
