// The batcher: what reaches the pixels (tint, blending, scissor, meshes) and how many draw calls a pass
// costs (a batch breaks on texture, material, blend or clip changes, never on anything else).
#include "engine/render/batcher.h"

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "tests/engine/render/gl_test_context.h"

namespace eng {
namespace {

using testing::GlTest;
using testing::Near;

constexpr Color32 kWhite{255, 255, 255, 255};

// Gives each test a 32 x 32 target. Pixels are read back after EndPass, when the collected quads
// have been drawn.
class BatcherTest : public GlTest {
protected:
    void SetUp() override {
        // The base goes first, because a render target can only be created once there is a GL
        // context.
        GlTest::SetUp();
        target = RenderTarget::Create(32, 32);
    }
    Color32 At(int x, int y) { return target->ReadPixels(x, y, 1, 1).GetPixel32(0, 0); }
    // The default transform leaves the rectangle in the units of the pass, and the texture
    // coordinates span the whole texture.
    void Quad(const DrawState& s, Rect r, Color32 c = kWhite) { batcher->SubmitQuad(s, Affine2{}, r, {0, 0, 1, 1}, c); }

    std::shared_ptr<RenderTarget> target;
};

TEST_F(BatcherTest, VertexColourTintsTheTexture) {
    auto texture = SolidTexture({255, 128, 0, 255});
    BeginPixelPass(*target, Color::Black());
    Quad({.texture = texture.get()}, {0, 0, 16, 32}, {255, 255, 255, 255});
    // Each channel is texture times vertex colour: red 255 x 0 / 255 gives 0, while green stays at
    // 128.
    Quad({.texture = texture.get()}, {16, 0, 16, 32}, {0, 255, 255, 255}); // removes red
    batcher->EndPass();
    SaveArtefact("batcher_tint", target->ReadPixels(0, 0, 32, 32));
    EXPECT_TRUE(Near(At(8, 16), {255, 128, 0, 255}));
    EXPECT_TRUE(Near(At(24, 16), {0, 128, 0, 255}));
}

TEST_F(BatcherTest, BlendModesCombineWithTheTarget) {
    // A source alpha of 128 is about one half. Alpha gives red 255 x 0.5 = 128 and blue 200 x 0.5
    // = 100. Premultiplied reaches the same with a red that is already halved. Additive adds the
    // 128 but keeps blue at 200. Opaque replaces everything, including the target's alpha.
    struct Case {
        const char* name;
        BlendMode blend;
        Color32 source;
        Color32 expected; // over an opaque (0, 0, 200) background
    } cases[] = {
        {"alpha", BlendMode::Alpha, {255, 0, 0, 128}, {128, 0, 100, 255}},
        {"premultiplied", BlendMode::Premultiplied, {128, 0, 0, 128}, {128, 0, 100, 255}},
        {"additive", BlendMode::Additive, {255, 0, 0, 128}, {128, 0, 200, 255}},
        {"opaque", BlendMode::Opaque, {255, 0, 0, 128}, {255, 0, 0, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case clears to the background again, so none blends over the result of the one
        // before.
        BeginPixelPass(*target, Color::FromBytes(0, 0, 200, 255));
        Quad({.blend = c.blend}, {0, 0, 32, 32}, c.source);
        batcher->EndPass();
        EXPECT_TRUE(Near(At(16, 16), c.expected));
    }
}

TEST_F(BatcherTest, AlphaBlendIntoAClearTargetKeepsCoverage) {
    // Captures render into transparent targets: two half-transparent layers must add up to 75 % coverage.
    BeginPixelPass(*target, Color::Clear());
    Quad({}, {0, 0, 32, 32}, {255, 0, 0, 128});
    Quad({}, {0, 0, 32, 32}, {255, 0, 0, 128});
    batcher->EndPass();
    // The first layer leaves 0.502; the second adds 0.502 x 0.498, giving 0.752 or about 192. If
    // the source alpha were also multiplied by itself, the result would be only about 96.
    EXPECT_NEAR(At(16, 16).a, 192, 2);
}

TEST_F(BatcherTest, ClipRectangleLimitsDrawingToItsPixels) {
    BeginPixelPass(*target, Color::Black());
    // The clip covers x 8 to 15 and y 4 to 23, with the far edges left out. The cases sample two
    // opposite corners inside and one pixel just beyond each of the four sides.
    Quad({.clip = true, .clipRect = {8, 4, 8, 20}}, {0, 0, 32, 32}, {0, 255, 0, 255});
    batcher->EndPass();
    SaveArtefact("batcher_clip", target->ReadPixels(0, 0, 32, 32));
    struct Case {
        int x, y;
        bool inside;
    } cases[] = {{8, 4, true}, {15, 23, true}, {7, 10, false}, {16, 10, false}, {10, 3, false}, {10, 24, false}};
    for (const Case& c : cases)
        EXPECT_TRUE(Near(At(c.x, c.y), c.inside ? Color32{0, 255, 0, 255} : Color32{0, 0, 0, 255}))
            << c.x << "," << c.y;
}

TEST_F(BatcherTest, ClipRectangleIsInVertexSpace) {
    // The pass shows 0..4 x 0..4 units over 32 x 32 pixels: unit (1, 1)-(2, 3) is pixels 8..16 x 8..24.
    target->Bind();
    device->Clear(Color::Black());
    // One unit is 32 / 4 = 8 pixels, so the clip must go through the projection like the vertices.
    // Taken as pixels, it would leave only x 1 and y 1 to 2 green.
    batcher->BeginPass(OrthographicProjection({0, 0, 4, 4}), 0, 0, 32, 32);
    Quad({.clip = true, .clipRect = {1, 1, 1, 2}}, {0, 0, 4, 4}, {0, 255, 0, 255});
    batcher->EndPass();
    EXPECT_TRUE(Near(At(8, 8), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(15, 23), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(16, 8), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(At(8, 24), {0, 0, 0, 255}));
}

TEST_F(BatcherTest, BatchesBreakOnlyOnTextureMaterialBlendOrClip) {
    // Both textures look alike and both materials use the same shader, so a break between them
    // shows that batches compare objects, not contents.
    auto texA = SolidTexture(kWhite), texB = SolidTexture(kWhite);
    auto matA = device->CreateMaterial(BuiltinShader::Default), matB = device->CreateMaterial(BuiltinShader::Default);
    const DrawState a{.texture = texA.get(), .material = matA.get()};
    // Each copy differs from the base state in one respect, so that a break has a single cause.
    // The two clipped states differ from each other only in rectangle width.
    DrawState otherTexture = a, otherMaterial = a, otherBlend = a, clipped = a, otherClip = a;
    otherTexture.texture = texB.get();
    otherMaterial.material = matB.get();
    otherBlend.blend = BlendMode::Additive;
    clipped.clip = true;
    clipped.clipRect = {0, 0, 10, 10};
    otherClip.clip = true;
    otherClip.clipRect = {0, 0, 12, 10};
    DrawState materialsOwnTexture{.material = matA.get()};
    // The state holds a pointer to the material, so a texture set now still counts for it. With no
    // texture of its own the draw uses this one, and must match the explicit texA.
    matA->SetMainTexture(texA);

    struct Case {
        const char* name;
        std::vector<DrawState> draws;
        // Draws keep their submission order: going to another texture and back costs 3 calls,
        // since the two equal states are not brought together.
        int drawCalls;
    } cases[] = {
        {"same state, any colours and places", {a, a, a, a}, 1},
        {"texture change", {a, otherTexture}, 2},
        {"material change", {a, otherMaterial}, 2},
        {"blend change", {a, otherBlend}, 2},
        {"clip on", {a, clipped}, 2},
        {"clip rectangle change", {clipped, otherClip}, 2},
        {"same clip", {clipped, clipped}, 1},
        {"back and forth", {a, otherTexture, a}, 3},
        {"material main texture equals the explicit one", {a, materialsOwnTexture}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeginPixelPass(*target);
        for (size_t i = 0; i < c.draws.size(); ++i)
            Quad(c.draws[i], {float(i), float(i), 5, 5}, Color32{uint8_t(40 * i), 255, 0, 255});
        batcher->EndPass();
        EXPECT_EQ(batcher->lastPassDrawCalls(), c.drawCalls);
    }
}

TEST_F(BatcherTest, FrameStatsAddUpOverPasses) {
    auto other = RenderTarget::Create(8, 8);
    // Starts the counters at zero. Two passes with two quads each, of different blend modes, then
    // give 2 x 2 = 4 draw calls.
    batcher->BeginFrame();
    for (RenderTarget* t : {target.get(), other.get()}) {
        // Each target is bound before its pass, and the viewport takes that target's own size.
        t->Bind();
        batcher->BeginPass(OrthographicProjection({0, 0, 8, 8}), 0, 0, t->width(), t->height());
        Quad({}, {0, 0, 4, 4});
        Quad({.blend = BlendMode::Additive}, {0, 0, 4, 4});
        batcher->EndPass();
    }
    EXPECT_EQ(batcher->frameStats().drawCalls, 4);
    EXPECT_EQ(batcher->frameStats().passes, 2);
    EXPECT_EQ(batcher->frameStats().quads, 4);
    batcher->BeginFrame();
    EXPECT_EQ(batcher->frameStats().drawCalls, 0);
}

TEST_F(BatcherTest, IndexedMeshesDrawTheirTriangles) {
    // A square as two triangles sharing two vertices, red at the bottom, blue at the top.
    const Vertex v[4] = {{{0, 0}, {0, 0}, {255, 0, 0, 255}},
                         {{32, 0}, {1, 0}, {255, 0, 0, 255}},
                         {{32, 32}, {1, 1}, {0, 0, 255, 255}},
                         {{0, 32}, {0, 1}, {0, 0, 255, 255}}};
    const uint16_t lowerTriangle[3] = {0, 1, 2};
    BeginPixelPass(*target, Color::Black());
    // Indices 0, 1, 2 are the corners (0, 0), (32, 0) and (32, 32), so only the half below the
    // diagonal is drawn. Colours are interpolated: near y = 2 about 8 % is blue, leaving red at
    // roughly 235.
    batcher->SubmitMesh({}, v, lowerTriangle);
    batcher->EndPass();
    SaveArtefact("batcher_mesh", target->ReadPixels(0, 0, 32, 32));
    Color32 belowDiagonal = At(28, 2), aboveDiagonal = At(2, 28);
    EXPECT_GT(belowDiagonal.r, 200);
    EXPECT_TRUE(Near(aboveDiagonal, {0, 0, 0, 255}));

    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    // Index 9 lies beyond the four vertices. The whole mesh is dropped, including its valid first
    // triangle, hence no draw calls and a black pixel where that triangle would be.
    const uint16_t broken[6] = {0, 1, 2, 2, 3, 9};
    BeginPixelPass(*target, Color::Black());
    batcher->SubmitMesh({}, v, broken);
    // Submitted a second time to see that the repeat adds no second log line.
    batcher->SubmitMesh({}, v, broken);
    batcher->EndPass();
    // The sink holds a reference to the local list, so it is removed before the list goes out of
    // scope.
    Log::SetSink(nullptr);
    EXPECT_EQ(batcher->lastPassDrawCalls(), 0);
    EXPECT_LE(lines.size(), 1u) << "logged at most once, not every frame";
    EXPECT_TRUE(Near(At(28, 2), {0, 0, 0, 255}));
}

} // namespace
} // namespace eng
