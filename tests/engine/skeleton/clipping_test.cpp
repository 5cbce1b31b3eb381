#include "engine/skeleton/skeleton_clipping.h"

#include <gtest/gtest.h>

#include "engine/skeleton/skeleton_mesh.h"
#include "tests/engine/skeleton/skeleton_fixture.h"

namespace eng::testing {
namespace {

bool InsideTriangle(Vec2 p, const float* t) {
    auto side = [&](int i, int j) {
        return (t[j * 2] - t[i * 2]) * (p.y - t[i * 2 + 1]) - (t[j * 2 + 1] - t[i * 2 + 1]) * (p.x - t[i * 2]);
    };
    float a = side(0, 1), b = side(1, 2), c = side(2, 0);
    return (a >= -1e-3f && b >= -1e-3f && c >= -1e-3f) || (a <= 1e-3f && b <= 1e-3f && c <= 1e-3f);
}

bool InsidePolygon(Vec2 p, const std::vector<float>& poly) {
    bool in = false;
    size_t n = poly.size() / 2;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        float xi = poly[i * 2], yi = poly[i * 2 + 1], xj = poly[j * 2], yj = poly[j * 2 + 1];
        if ((yi > p.y) != (yj > p.y) && p.x < (xj - xi) * (p.y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

/// Points of a grid that the clipped triangles cover.
bool Covered(Vec2 p, const SkeletonClipping& c) {
    const auto& v = c.clippedVertices();
    const auto& t = c.clippedTriangles();
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        float tri[6] = {v[t[i] * 2],         v[t[i] * 2 + 1], v[t[i + 1] * 2],
                        v[t[i + 1] * 2 + 1], v[t[i + 2] * 2], v[t[i + 2] * 2 + 1]};
        float area = (tri[2] - tri[0]) * (tri[5] - tri[1]) - (tri[3] - tri[1]) * (tri[4] - tri[0]);
        if (std::fabs(area) > 1e-6f && InsideTriangle(p, tri)) return true;
    }
    return false;
}

TEST(SkeletonClipping, ConcavePolygonCutsTrianglesToExactlyItsInside) {
    // A "U" (concave), given clockwise: the clipper takes either winding.
    const std::vector<float> u = {0, 0, 0, 10, 3, 10, 3, 3, 7, 3, 7, 10, 10, 10, 10, 0};
    SkeletonClipping clipper;
    clipper.ClipStart(u.data(), 8);
    ASSERT_TRUE(clipper.isClipping());
    EXPECT_EQ(clipper.convexPieces().size() / 6, 6u); // an 8-gon makes 6 triangles

    // A quad over the whole U and beyond, with texture coordinates equal to its positions / 20.
    const float quad[8] = {-5, -5, 15, -5, 15, 15, -5, 15};
    const float uvs[8] = {-0.25f, -0.25f, 0.75f, -0.25f, 0.75f, 0.75f, -0.25f, 0.75f};
    const uint16_t tris[6] = {0, 1, 2, 2, 3, 0};
    clipper.ClipTriangles(quad, tris, 6, uvs);
    const auto& v = clipper.clippedVertices();
    ASSERT_FALSE(v.empty());
    for (size_t i = 0; i < v.size(); i += 2) {
        EXPECT_NEAR(clipper.clippedUVs()[i], v[i] / 20.0f, 1e-5); // interpolated inside the source triangle
        EXPECT_NEAR(clipper.clippedUVs()[i + 1], v[i + 1] / 20.0f, 1e-5);
    }
    // Sampled over a grid (off the edges): covered exactly where the U is.
    for (float y = -4.5f; y < 15; y += 0.5f)
        for (float x = -4.5f; x < 15; x += 0.5f) {
            Vec2 p{x + 0.13f, y + 0.07f};
            EXPECT_EQ(Covered(p, clipper), InsidePolygon(p, u)) << p.x << "," << p.y;
        }
    // Front-facing triangles stay front-facing.
    const auto& t = clipper.clippedTriangles();
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        float area = (v[t[i + 1] * 2] - v[t[i] * 2]) * (v[t[i + 2] * 2 + 1] - v[t[i] * 2 + 1]) -
                     (v[t[i + 1] * 2 + 1] - v[t[i] * 2 + 1]) * (v[t[i + 2] * 2] - v[t[i] * 2]);
        EXPECT_GE(area, -1e-4f);
    }
    clipper.ClipEnd();
    EXPECT_FALSE(clipper.isClipping());
}

TEST(SkeletonClipping, TheTuckedShirtStaysInsideItsMask) {
    FixtureRig rig = LoadFixture();
    ASSERT_TRUE(rig.data);
    Skeleton skeleton(rig.data);
    skeleton.SetSkin("girl1");
    skeleton.SetSlotsToSetupPose();
    skeleton.UpdateWorldTransform();
    for (Slot& slot : skeleton.slots()) // only the mask and the shirt
        if (slot.data().name != "shirt" && slot.data().name != "mask_shirt") slot.SetAttachment(nullptr);

    // The mesh builder clips the shirt (the slot after "mask_shirt", which is also the mask's end slot).
    SkeletonMeshBuilder builder;
    builder.Build(skeleton);
    const Slot* maskSlot = skeleton.FindSlot("mask_shirt");
    const auto& mask = static_cast<const ClippingAttachment&>(*maskSlot->attachment());
    std::vector<float> polygon(size_t(mask.worldVerticesLength()));
    mask.ComputeWorldVertices(skeleton, *maskSlot, 0, int(polygon.size()), polygon.data());

    // None of the shirt's vertices lies outside the mask, and the
    // shirt's lower part (inside the trousers) and the V at the neck are cut away.
    int shirtVertices = 0;
    for (const Vertex& v : builder.vertices()) {
        ++shirtVertices;
        Vec2 inward = v.position + (Vec2{0, 62} - v.position) * 1e-3f; // nudged off the mask's edge
        EXPECT_TRUE(InsidePolygon(inward, polygon)) << v.position.x << "," << v.position.y;
        EXPECT_GE(v.position.y, 48 - 1e-3f); // the waistband
        EXPECT_FALSE(std::fabs(v.position.x) < 1 && v.position.y > 70);
    }
    EXPECT_GT(shirtVertices, 8);

    // Without the mask the whole shirt is drawn (down to y 36).
    skeleton.SetAttachment("mask_shirt", "nothing");
    builder.Build(skeleton);
    float lowest = 1e9f;
    for (const Vertex& v : builder.vertices())
        lowest = std::min(lowest, v.position.y);
    EXPECT_NEAR(lowest, 36, 1e-3);
}

} // namespace
} // namespace eng::testing
