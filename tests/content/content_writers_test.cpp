// The content families' shared writers, read back by the engine's own loaders: packed atlases give every
// picture back pixel for pixel, and skeleton files put parts where they were laid out.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "content/core/atlas_packer.h"
#include "content/core/skeleton_writer.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_json.h"

namespace {

using namespace content::spine;

/// A picture with a transparent border of the given widths around a w x h block of varied colours.
eng::Image Picture(int w, int h, int left, int bottom, int right, int top, uint8_t seed) {
    // The border is added on each side, so a 90 x 70 block with left 3, bottom 5, right 0 and top
    // 9 gives a 93 x 84 image. Row 0 is the bottom row, which is why the block starts at row
    // bottom.
    eng::Image img(left + w + right, bottom + h + top);
    // Colours wrap at 256, but alpha stays within 128 to 255. No block pixel is clear, so
    // stripping the border must leave exactly w x h.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.SetPixel32(
                left + x, bottom + y,
                {uint8_t(seed + x * 7), uint8_t(seed * 3 + y * 5), uint8_t(x ^ y), uint8_t(128 + (x + y) % 128)});
    return img;
}

// Packs the pictures, parses the packer's own atlas text with the engine, then uses the parsed
// regions to find each source pixel again on the packer's page images. Text and pixels therefore
// have to agree with each other, not just each look plausible.
TEST(AtlasPacker, EveryPictureComesBackFromItsPage) {
    struct Case {
        const char* name;
        int w, h, left, bottom, right, top;
        // With false the border is kept: "mesh" must come back as 5 + 50 + 7 = 62 by 6 + 40 + 8 =
        // 54 at offset 0, 0.
        bool strip = true;
    };
    const Case cases[] = {{"head", 90, 70, 3, 5, 0, 9},     {"clothes/shirt1", 40, 120, 0, 0, 0, 0},
                          {"tiny", 1, 1, 4, 4, 4, 4},       {"wide", 200, 20, 10, 0, 10, 2},
                          {"empty", 0, 0, 6, 6, 0, 0},      {"tall", 30, 180, 0, 12, 0, 0},
                          {"square", 200, 200, 1, 1, 1, 1}, {"mesh", 50, 40, 5, 6, 7, 8, false}};
    // A small page size forces more than one page.
    content::AtlasPacker packer({.maxPageSize = 256, .padding = 2});
    std::map<std::string, eng::Image> sources;
    uint8_t seed = 10;
    for (const Case& c : cases) {
        // Each picture gets its own seed, so a region that points at another picture's place shows
        // up as wrong colours. "head" gets 50, "square" 250, and "mesh" wraps from 290 to 34. The
        // case without a size becomes a 6 x 6 image with nothing drawn on it.
        eng::Image img = c.w ? Picture(c.w, c.h, c.left, c.bottom, c.right, c.top, seed += 40) : eng::Image(6, 6);
        packer.Add(c.name, img, c.strip);
        sources[c.name] = img;
    }
    packer.Pack("rig");
    ASSERT_GE(packer.pages().size(), 2u);

    std::string error;
    auto atlas = eng::Atlas::Parse(packer.AtlasText(), "", {.loadTextures = false}, &error);
    ASSERT_TRUE(atlas) << error;
    ASSERT_EQ(atlas->pages().size(), packer.pages().size());
    // The page order has to match too, because an index into the parsed pages is used below to
    // pick the packer's image.
    for (size_t i = 0; i < atlas->pages().size(); ++i) {
        EXPECT_EQ(atlas->pages()[i]->name, packer.pageNames()[i]);
        EXPECT_EQ(atlas->pages()[i]->width, packer.pages()[i].width());
        EXPECT_EQ(atlas->pages()[i]->height, packer.pages()[i].height());
    }
    for (const Case& c : cases) {
        const eng::AtlasRegion* r = atlas->FindRegion(c.name);
        ASSERT_TRUE(r) << c.name;
        const eng::Image& src = sources[c.name];
        EXPECT_EQ(r->originalWidth, src.width()) << c.name;
        EXPECT_EQ(r->originalHeight, src.height()) << c.name;
        // The picture with nothing drawn keeps its original size in the atlas, but has no pixels
        // to compare.
        if (!c.w) continue;
        EXPECT_EQ(r->width, c.strip ? c.w : src.width()) << c.name;
        EXPECT_EQ(r->height, c.strip ? c.h : src.height()) << c.name;
        EXPECT_EQ(r->offsetX, c.strip ? c.left : 0) << c.name;
        EXPECT_EQ(r->offsetY, c.strip ? c.bottom : 0) << c.name;
        // A region holds a pointer to its page, not a number, so the index is found by comparing
        // pointers.
        size_t pageIndex = 0;
        while (atlas->pages()[pageIndex] != r->page)
            ++pageIndex;
        const eng::Image& page = packer.pages()[pageIndex];
        // Walks the region from its bottom row up. On a page 256 high, a region at y 10 with
        // height 70 has its row y = 0 at image row 256 - 1 - (10 + 70 - 1) = 176 and its last row,
        // 69, at 245.
        for (int y = 0; y < r->height; ++y)
            for (int x = 0; x < r->width; ++x) {
                // Region rows count from the page's top; image rows from the bottom.
                const eng::Color32 got = page.GetPixel32(r->x + x, page.height() - 1 - (r->y + r->height - 1 - y));
                // The offsets lead from the stripped region back into the source: region pixel 0,
                // 0 of "head" is source pixel 3, 5.
                const eng::Color32 want = src.GetPixel32(r->offsetX + x, r->offsetY + y);
                // Clear pixels may take a neighbour's colour (bleeding); they stay clear.
                if (want.a == 0)
                    ASSERT_EQ(got.a, 0) << c.name << " at " << x << "," << y;
                else
                    ASSERT_EQ(got, want) << c.name << " at " << x << "," << y;
            }
    }
    // No two regions of a page overlap, padding included.
    for (const auto& a : packer.regions())
        for (const auto& b : packer.regions()) {
            // Regions on different pages may share coordinates.
            if (&a == &b || a.page != b.page) continue;
            // One free axis is enough. The 2 repeats the packer's padding option above and has to
            // change with it: a region at x 0 with width 40 needs its right neighbour at 42 or
            // beyond.
            const bool apart = a.x + a.width + 2 <= b.x || b.x + b.width + 2 <= a.x || a.y + a.height + 2 <= b.y ||
                               b.y + b.height + 2 <= a.y;
            EXPECT_TRUE(apart) << a.name << " and " << b.name;
        }
}

// A repeated name and an image without a size are refused by Add itself. A picture too large for
// the page, 100 wide against 64, is taken by Add and refused by Pack.
TEST(AtlasPacker, RejectsWhatCannotBePacked) {
    content::AtlasPacker packer({.maxPageSize = 64});
    packer.Add("a", eng::Image(8, 8));
    EXPECT_THROW(packer.Add("a", eng::Image(8, 8)), std::runtime_error);
    EXPECT_THROW(packer.Add("empty", eng::Image()), std::runtime_error);
    packer.Add("huge", Picture(100, 10, 0, 0, 0, 0, 1));
    EXPECT_THROW(packer.Pack("p"), std::runtime_error);
}

/// A rig with a turned, scaled bone chain, a region laid out in skeleton space and a weighted grid mesh.
SkeletonWriter SmallRig() {
    SkeletonWriter rig("small");
    rig.AddBone({.name = "root"});
    rig.AddBone({.name = "arm", .parent = "root", .x = 20, .y = 40, .rotation = 30, .scaleX = 2, .scaleY = 2});
    // Turns add up along the chain: the hand stands at 30 - 75 = -45 degrees in skeleton space, at
    // the arm's scale of 2. A part laid out upright there has to be turned back and halved in the
    // hand's own space, which is what the rig is meant to exercise.
    rig.AddBone({.name = "hand", .parent = "arm", .x = 50, .rotation = -75});
    rig.AddSlot({.name = "sleeve", .bone = "hand", .attachment = "sleeve"});
    rig.AddSlot({.name = "cloth", .bone = "root", .attachment = "cloth"});
    rig.GetSkin("default").Set("sleeve", "sleeve", rig.RegionAt("hand", 100, 120, 40, 30, "pic"));
    // Three columns by four rows give 12 vertices. The weights sum to 1 at each x: the hand alone
    // at 0, half and half at 50, the arm alone at 100.
    rig.GetSkin("default").Set(
        "cloth", "cloth",
        GridMesh(
            rig, {0, 50, 100}, {0, 30, 60, 90},
            [](double x, double) {
                return std::vector<std::pair<std::string, double>>{{"arm", x / 100}, {"hand", 1 - x / 100}};
            },
            "pic"));
    auto& anim = rig.AddAnimation("move");
    // Translation keys are relative to the setup pose, so the arm's x runs from 20 to 120 over two
    // seconds along the eased curve.
    anim.bones["arm"].translate = {{0, {0, 0}, Curve::Ease()}, {2, {100, -40}}};
    anim.slots["sleeve"].attachment = {{0, "sleeve"}, {1, std::nullopt}};
    return rig;
}

TEST(SkeletonWriter, TheEnginePutsPartsWhereTheyWereLaidOut) {
    const SkeletonWriter rig = SmallRig();
    std::string error;
    // No atlas is passed, so the region "pic" cannot be resolved and must not be required.
    auto data = eng::SkeletonJson::Parse(rig.ToText(), {}, {.requireRegions = false}, &error);
    ASSERT_TRUE(data) << error;
    eng::Skeleton skeleton(data);
    // Attachments are read from the slots and vertices from the bones' world transforms, so both
    // are brought up to date before anything is measured.
    skeleton.SetSlotsToSetupPose();
    skeleton.UpdateWorldTransform();

    // The region's corners are its box around (100, 120) in skeleton space, upright.
    auto* region = static_cast<const eng::RegionAttachment*>(skeleton.FindSlot("sleeve")->attachment().get());
    ASSERT_TRUE(region);
    float corners[8];
    region->ComputeWorldVertices(*skeleton.FindBone("hand"), corners);
    // Taking the distance from the centre leaves the corner order open: x must be 80 or 120 and y
    // 105 or 135. A part left turned with its bone would miss these.
    for (int i = 0; i < 8; i += 2) {
        EXPECT_NEAR(std::fabs(corners[i] - 100), 20, 0.01) << i;
        EXPECT_NEAR(std::fabs(corners[i + 1] - 120), 15, 0.01) << i;
    }
    // Each grid vertex is where it was given, whatever its weights.
    const eng::Slot& cloth = *skeleton.FindSlot("cloth");
    const auto* mesh = static_cast<const eng::MeshAttachment*>(cloth.attachment().get());
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->worldVerticesLength(), 24);
    std::vector<float> world(24);
    mesh->ComputeWorldVertices(skeleton, cloth, 0, 24, world.data());
    for (int v = 0; v < 12; ++v) {
        // Texture v runs downwards while y runs upwards, hence 1 - t: the row at y = 30 has t =
        // 2/3, and (1 - 2/3) * 90 gives 30 again.
        const float u = mesh->topology->regionUVs[size_t(2 * v)], t = mesh->topology->regionUVs[size_t(2 * v + 1)];
        EXPECT_NEAR(world[size_t(2 * v)], u * 100, 0.02) << v;
        EXPECT_NEAR(world[size_t(2 * v + 1)], (1 - t) * 90, 0.02) << v;
    }
    // Of the 12 grid points 2 lie inside, leaving 10 on the outline. The length counts
    // coordinates, two for each point.
    EXPECT_EQ(mesh->topology->hullLength, 10 * 2);

    // The eased key: halfway in time is halfway in value, a quarter in is behind a straight line.
    eng::AnimationState state(std::make_shared<eng::AnimationStateData>(data));
    state.SetAnimation(0, "move", false);
    state.Update(0.5f);
    state.Apply(skeleton);
    // At 0.5 s of 2 s a straight line would have moved the arm by 25. The setup x of 20 is taken
    // off to get the movement alone.
    const float quarter = skeleton.FindBone("arm")->x - 20;
    EXPECT_GT(quarter, 1);
    EXPECT_LT(quarter, 25);
    state.Update(0.5f);
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.FindBone("arm")->x, 20 + 50, 0.5);
    EXPECT_EQ(skeleton.FindSlot("sleeve")->attachment(), nullptr); // emptied at 1 s
}

// Faults in keys, skins and setup attachments are accepted while the rig is being built and
// reported by ToText. An unknown parent or slot bone is reported at once by AddBone and AddSlot.
TEST(SkeletonWriter, RejectsBrokenReferences) {
    struct Case {
        const char* what;
        std::function<void(SkeletonWriter&)> breakIt;
    };
    const Case cases[] = {
        {"keyed attachment",
         [](SkeletonWriter& r) {
             r.AddAnimation("x").slots["sleeve"].attachment = {{0, "none"}};
         }},
        {"keyed bone",
         [](SkeletonWriter& r) {
             r.AddAnimation("x").bones["leg"].rotate = {{0, {1, 0}}};
         }},
        {"keys out of order",
         [](SkeletonWriter& r) {
             // Key times must rise; here 0.5 follows 1.
             r.AddAnimation("x").bones["arm"].rotate = {{1, {1, 0}}, {0.5, {2, 0}}};
         }},
        {"linked mesh parent",
         [](SkeletonWriter& r) { r.GetSkin("default").Set("cloth", "copy", LinkedMesh{.parent = "missing"}); }},
        {"clipping end",
         [](SkeletonWriter& r) {
             r.GetSkin("default").Set("cloth", "mask", Clipping{.end = "none", .vertices = {0, 0, 1, 0, 1, 1}});
         }},
        {"setup attachment",
         [](SkeletonWriter& r) { r.AddSlot({.name = "extra", .bone = "root", .attachment = "x"}); }},
        {"skin slot", [](SkeletonWriter& r) { r.GetSkin("girl1").Set("nope", "a", Region{.width = 1, .height = 1}); }},
    };
    for (const Case& c : cases) {
        // A fresh rig for each case, so that the fault just made is the one that ToText meets.
        SkeletonWriter rig = SmallRig();
        c.breakIt(rig);
        EXPECT_THROW(rig.ToText(), std::runtime_error) << c.what;
    }
    SkeletonWriter rig("r");
    rig.AddBone({.name = "root"});
    EXPECT_THROW(rig.AddBone({.name = "b", .parent = "later"}), std::runtime_error);
    EXPECT_THROW(rig.AddSlot({.name = "s", .bone = "none"}), std::runtime_error);
}

} // namespace
