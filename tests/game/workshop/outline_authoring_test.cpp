// The outline authoring tool: stretches from the anchor chain, the path, the dashes and their turns, the
// mirroring of twin anchors, the outline check and the outline file.
#include <gtest/gtest.h>

#include <cmath>

#include "game/workshop/authoring/outline_file.h"
#include "game/workshop/authoring/setup_outline.h"
#include "game/workshop/authoring/silhouette_tracer.h"

namespace game::authoring {
namespace {

// Most tests here fill a SetupOutline by hand, let it group its anchors into stretches and lay
// dashes along them, then compare the result with numbers worked out from the input. The unit
// square below, with all four corners as step points and a spacing of 0.1, is the shared input
// wherever the exact shape does not matter. Its built outline also feeds the check and the JSON
// round trip. The tracer tests work from an alpha mask instead and look at the anchors it yields.
SetupOutline Square() {
    SetupOutline tool;
    tool.anchors = {{{0, 0}, true}, {{1, 0}, true}, {{1, 1}, true}, {{0, 1}, true}};
    tool.pointDistance = 0.1f;
    return tool;
}

TEST(SetupOutline, ASquareOfFourCornersGivesFourStraightStretchesBackToTheFirst) {
    SetupOutline tool = Square();
    tool.SetUpAnchorGroupList();
    ASSERT_EQ(tool.anchorGroupList.size(), 4u);
    // Neighbouring stretches share their step point: each ends on the anchor where the next
    // begins, and the last wraps round to anchor 0.
    const std::vector<int> expected[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(tool.anchorGroupList[i].AnchorPoints, expected[i]) << i;
    const OutlineData outline = tool.Build("Square");
    // Each side of length 1 at spacing 0.1: 10 dashes, the first at its corner, none at its end.
    ASSERT_EQ(outline.dashes.size(), 40u);
    for (size_t side = 0; side < 4; ++side) {
        EXPECT_EQ(tool.anchorGroupList[side].PointCount, 10);
        const eng::Vec2 corner = tool.anchors[side].position;
        // Indexing by side * 10 holds only because each side has exactly 10 dashes, which puts
        // dashes 0, 10, 20 and 30 on the corners.
        EXPECT_NEAR(eng::Vec2::Distance(outline.dashes[side * 10].position, corner), 0, 1e-5) << side;
    }
    // Dash 9 sits at 9 * 0.1 = 0.9; the corner at x = 1 belongs to the next stretch, so no corner
    // gets two dashes.
    EXPECT_NEAR(outline.dashes[9].position.x, 0.9f, 1e-5);
    ASSERT_EQ(outline.corners.size(), 4u);
    EXPECT_EQ(outline.corners[2], (eng::Vec2{1, 1}));
    EXPECT_EQ(outline.finalClothes, "Square");
}

TEST(SetupOutline, EveryDashPointsDownTowardsTheNextAndTheLastToTheFirst) {
    SetupOutline tool = Square();
    OutlineData outline = tool.Build("Square");
    const size_t n = outline.dashes.size();
    for (size_t i = 0; i < n; ++i) {
        const float a = outline.dashes[i].rotation * eng::Mathf::Deg2Rad;
        // (0, -1) turned by the dash's rotation.
        const eng::Vec2 down{std::sin(a), -std::cos(a)};
        // The modulo pairs dash 39 at (0, 0.1) with dash 0 at (0, 0), so the closing step is
        // checked as well.
        const eng::Vec2 to = (outline.dashes[(i + 1) % n].position - outline.dashes[i].position).Normalized();
        // Comparing directions rather than angles lets rotations a full turn apart count as equal.
        // On the bottom side the next dash lies along (1, 0), which needs 90 degrees: (sin 90,
        // -cos 90) = (1, 0).
        EXPECT_NEAR(eng::Vec2::Dot(down, to), 1, 1e-4) << i;
    }
}

TEST(SetupOutline, ACurvedStretchGetsEvenlySpacedDashesFromItsStart) {
    SetupOutline tool;
    // The two middle anchors are not step points, so they only bend the stretch from anchor 0 to
    // anchor 3 and start none of their own.
    tool.anchors = {{{0, 0}, true}, {{1, 2}, false}, {{3, 2}, false}, {{4, 0}, true}};
    tool.pointDistance = 0.25f;
    tool.SetUpAnchorGroupList();
    ASSERT_EQ(tool.anchorGroupList.size(), 2u);
    EXPECT_EQ(tool.anchorGroupList[0].AnchorPoints, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(tool.anchorGroupList[1].AnchorPoints, (std::vector<int>{3, 0}));
    tool.UpdateLineRenderer();
    ASSERT_EQ(tool.lineRenderer.size(), size_t(SetupOutline::kCurveSamples + 2));
    EXPECT_EQ(tool.lineRenderer.front(), (eng::Vec2{0, 0}));
    const std::vector<DashPoint> dashes = tool.GenPoint();
    const int curved = tool.anchorGroupList[0].PointCount;
    // Even a straight line from (0, 0) to (4, 0) has room for 4 / 0.25 = 16 dashes, so a smaller
    // count than this means the spacing went wrong.
    ASSERT_GT(curved, 10);
    EXPECT_EQ(dashes[0].position, (eng::Vec2{0, 0}));
    // Chords between neighbours are a shade shorter than the arc spacing, and all alike.
    const float first = eng::Vec2::Distance(dashes[0].position, dashes[1].position);
    // The last pair compared is curved - 2 and curved - 1; the gap from the curve to the closing
    // stretch is left out, as it need not match.
    for (int i = 1; i + 1 < curved; ++i)
        EXPECT_NEAR(eng::Vec2::Distance(dashes[size_t(i)].position, dashes[size_t(i + 1)].position), first, 0.02f) << i;
    // The closing straight stretch starts where the curve ended.
    EXPECT_NEAR(eng::Vec2::Distance(dashes[size_t(curved)].position, {4, 0}), 0, 1e-5);
}

TEST(SetupOutline, TwinAnchorsStayMirroredAndGoTogether) {
    SetupOutline tool;
    // Anchors 1 and 3 name each other by index as twins. The position (9, 9) is deliberately off,
    // to show that it gets overwritten from anchor 1 with x negated and y kept.
    tool.anchors = {{{0, 2}, true}, {{-1.5f, 0.5f}, false, 3, true, false}, {{0, -2}, true}, {{9, 9}, false, 1}};
    tool.ApplyMirrors();
    EXPECT_EQ(tool.anchors[3].position, (eng::Vec2{1.5f, 0.5f}));
    tool.SetStepPoint(1, true);
    EXPECT_TRUE(tool.anchors[1].isStepPoint);
    EXPECT_TRUE(tool.anchors[3].isStepPoint);
    // SetStepPoint regroups by itself: four step points now give four stretches with no call to
    // SetUpAnchorGroupList.
    EXPECT_EQ(tool.anchorGroupList.size(), 4u);
    // Removing one twin takes the other along, leaving the former anchors 0 and 2.
    tool.RemoveAnchor(3);
    ASSERT_EQ(tool.anchors.size(), 2u);
    EXPECT_EQ(tool.anchorGroupList.size(), 2u);
    EXPECT_EQ(tool.anchors[1].mirror, -1);
}

TEST(SetupOutline, TheCheckNamesAMissingSpriteAndWrongCounts) {
    SetupOutline tool = Square();
    const OutlineData outline = tool.Build("Shirt_0");
    EXPECT_TRUE(CheckOutline(outline, "Shirt_0", 4, 40).empty());
    // All three faults are reported in one pass, and the vectors compare in order, so both the
    // wording and the sequence of the messages are fixed here.
    const auto problems = CheckOutline(outline, "", 3, 41);
    EXPECT_EQ(problems, (std::vector<std::string>{"Shirt_0 null final clothes", "Shirt_0 sai step count",
                                                  "Shirt_0 sai dot count"}));
}

TEST(OutlineFile, RoundTripsAndRefusesDamagedFiles) {
    SetupOutline tool = Square();
    OutlineData outline = tool.Build("Pant_2");
    outline.textureWidth = 364, outline.textureHeight = 574;
    const auto back = OutlineFromJson(OutlineToJson(outline));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->dashes.size(), outline.dashes.size());
    // Corners must come back exactly equal, while for the dashes only the count is compared.
    EXPECT_EQ(back->corners, outline.corners);
    EXPECT_EQ(back->textureHeight, 574);
    struct Case {
        const char* what;
        nlohmann::json json;
    } cases[] = {
        {"not an object", nlohmann::json::array()},
        {"wrong version", {{"formatVersion", 9}, {"name", "x"}, {"dashes", {}}, {"corners", {}}}},
        {"short dash",
         {{"formatVersion", 1}, {"name", "x"}, {"dashes", {{1, 2}}}, {"corners", nlohmann::json::array()}}},
        {"text point",
         {{"formatVersion", 1}, {"name", "x"}, {"dashes", nlohmann::json::array()}, {"corners", {{"a", 2}}}}},
        {"no corners", {{"formatVersion", 1}, {"name", "x"}, {"dashes", nlohmann::json::array()}}},
    };
    for (const Case& c : cases) {
        // A fresh string per case keeps an earlier message from satisfying the check below.
        std::string error;
        EXPECT_FALSE(OutlineFromJson(c.json, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(SilhouetteTracer, ARectangleGivesItsFourCornersAndStraightSides) {
    AlphaMask mask{200, 100, std::vector<uint8_t>(200 * 100, 0)};
    for (int y = 20; y < 80; ++y)
        for (int x = 30; x < 170; ++x)
            mask.alpha[size_t(x + y * 200)] = 255;
    const std::vector<Anchor> anchors = TraceSilhouette(mask, {});
    ASSERT_EQ(anchors.size(), 4u);
    // The block covers x 30 to 169 and y 20 to 79. Measured from the centre (99.5, 49.5), its
    // outermost pixels lie 69.5 and 29.5 away, hence 0.695 and 0.295; a long side is twice 0.695,
    // or 1.39.
    for (const Anchor& a : anchors) {
        EXPECT_TRUE(a.isStepPoint);
        // Corners of the solid block, centred on the picture, at 100 pixels a unit (the smoothing rounds them).
        EXPECT_NEAR(std::fabs(a.position.x), 0.695f, 0.04f);
        EXPECT_NEAR(std::fabs(a.position.y), 0.295f, 0.04f);
    }
    // The chain starts on one of the long sides.
    EXPECT_NEAR(eng::Vec2::Distance(anchors[0].position, anchors[1].position), 1.39f, 0.08f);
    // A fully transparent picture yields an empty chain.
    EXPECT_TRUE(TraceSilhouette({4, 4, std::vector<uint8_t>(16, 0)}, {}).empty());
}

} // namespace
} // namespace game::authoring
