// The batcher's opaque pre-pass and untinted default shader: a frame of overlapping tight sprites looks the
// same with the pre-pass as without it (tints, translucency, turns, other shaders, clips, materials changed
// after submission), only opaque untinted cores become occluders, and a pass without depth or with a foreign
// shader draws as before.
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/sprite_atlas.h"
#include "tests/engine/render/gl_test_context.h"

namespace eng {
namespace {

using testing::GlTest;
using testing::Near;

constexpr int kSize = 192;

/// A soft blob: opaque inside three quarters of its radius, fading to clear at the inscribed circle.
Image Blob(int size, Color32 c) {
    Image image(size, size, PixelFormat::RGBA32);
    // Measured between pixel centres, so the blob is symmetrical: a size of 24 gives 11.5, and the
    // outermost pixels of the middle rows lie at a distance of about 1.
    float centre = (size - 1) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float d = std::sqrt((x - centre) * (x - centre) + (y - centre) * (y - centre)) / centre;
            // Up to d = 0.75 the product is at least 1 and the pixel is opaque. At d = 0.9 it is
            // 0.4, an alpha of 102, and from d = 1 outwards it is clamped to clear. Each sprite
            // thus has an opaque core to occlude with and a soft rim that must still blend.
            float a = Mathf::Clamp01((1.0f - d) * 4.0f);
            image.SetPixel32(x, y, {c.r, c.g, c.b, uint8_t(a * 255.0f + 0.5f)});
        }
    }
    return image;
}

// The largest difference found in a single channel, and how many pixels differ at all. Both are
// needed: a faint change over a wide area and a strong one in a few pixels are different failures.
struct Difference {
    int worst = 0;
    int pixels = 0;
};

// Walks the size of `a` and reads `b` at the same places, so the two images must have equal
// dimensions.
Difference Compare(const Image& a, const Image& b) {
    Difference d;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            Color32 p = a.GetPixel32(x, y), q = b.GetPixel32(x, y);
            int m = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
            d.worst = std::max(d.worst, m);
            d.pixels += m > 0;
        }
    }
    return d;
}

class OpaquePrepassTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        for (int i = 0; i < 4; ++i)
            images.push_back(
                Blob(24 + i * 10, {uint8_t(60 + i * 50), uint8_t(200 - i * 40), uint8_t(90 + i * 30), 255}));
        // The entries point into `images`, so that vector has to be complete first; a later
        // push_back could move the images and leave the pointers dangling.
        std::vector<SpriteAtlasEntry> entries;
        for (const Image& image : images)
            entries.push_back(
                {.name = "blob", .image = &image, .pixelsPerUnit = 1.0f, .meshType = SpriteMeshType::Tight});
        atlas = SpriteAtlas::Create(entries);
        // The two targets differ only in having a depth buffer, which the pre-pass needs.
        withDepth = RenderTarget::Create(kSize, kSize, true);
        withoutDepth = RenderTarget::Create(kSize, kSize, false);
    }
    // The batcher is shared by every test in the binary, so the setting would otherwise carry over
    // into the next one.
    void TearDown() override { batcher->SetOpaquePrepass(false); }

    /// 60 overlapping sprites in a fixed random layout; every 7th tinted translucent, every 5th turned,
    /// every 11th clipped, and the ones named in `special` drawn with `material`.
    Image Draw(RenderTarget& target, bool prepass, const Material* material = nullptr,
               const std::function<void()>& beforeEnd = {}) {
        batcher->SetOpaquePrepass(prepass);
        BeginPixelPass(target, Color(0.1f, 0.2f, 0.3f, 1));
        // Seeded afresh on each call, so all frames have the same layout and can be compared pixel
        // by pixel. Adding, removing or reordering the random draws below changes the layout of
        // every frame.
        std::mt19937 rng(5);
        std::uniform_real_distribution<float> pos(-10.0f, kSize - 20.0f), scale(0.6f, 2.2f);
        for (int i = 0; i < 60; ++i) {
            const Sprite& s = *atlas->sprites()[size_t(rng() % 4)];
            Vec2 at{pos(rng), pos(rng)};
            float k = scale(rng);
            Color32 color = i % 7 == 3 ? Color32{255, 200, 200, 150} : Color32{255, 255, 255, 255};
            // With a material given, sprites 4, 13, 22 and so on up to 58 use it, seven in all,
            // scattered among sprites without one. An occluder and a draw with a different
            // material therefore meet in both orders.
            DrawState state{.texture = s.texture().get(), .material = i % 9 == 4 ? material : nullptr};
            if (i % 11 == 6) state.clip = true, state.clipRect = {at.x, at.y, 30, 30};
            batcher->SubmitSprite(state, Affine2::TRS(at, i % 5 == 2 ? 30.0f : 0.0f, {k, k}), s, color);
        }
        // Runs when everything is submitted but the pass is still open, so a test can change a
        // material that queued sprites already refer to.
        if (beforeEnd) beforeEnd();
        batcher->EndPass();
        return target.ReadPixels(0, 0, kSize, kSize);
    }

    std::vector<Image> images;
    std::shared_ptr<SpriteAtlas> atlas;
    std::shared_ptr<RenderTarget> withDepth, withoutDepth;
};

TEST_F(OpaquePrepassTest, TheFrameLooksTheSameWithThePrepass) {
    auto tinted = device->CreateMaterial(BuiltinShader::Default);
    // Tinting changes the colour but not the coverage, so what lies behind an opaque core stays
    // hidden.
    tinted->SetColor(Color(1, 0.6f, 0.6f, 1)); // opaque tint: still an occluder
    auto translucent = device->CreateMaterial(BuiltinShader::Default);
    auto flash = device->CreateMaterial(BuiltinShader::Flash);
    flash->SetFloat("_GreyAmount", 1.0f);
    struct Case {
        const char* name;
        const Material* material;
        std::function<void()> beforeEnd;
    } cases[] = {
        {"default material", nullptr, {}},
        {"an opaque tint", tinted.get(), {}},
        {"a material made translucent after its sprites were submitted", translucent.get(),
         [&] { translucent->SetColor(Color(1, 1, 1, 0.5f)); }},
        {"another built-in shader", flash.get(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hook of the previous draw left this colour at half alpha. It is reset before both
        // draws so that the sprites are submitted while the material is still opaque and only turn
        // translucent afterwards.
        translucent->SetColor(Color::White());
        Image plain = Draw(*withDepth, false, c.material, c.beforeEnd);
        // Copied now, because the next Draw replaces the statistics.
        const int plainCalls = batcher->frameStats().drawCalls;
        EXPECT_EQ(batcher->frameStats().occluders, 0);
        translucent->SetColor(Color::White());
        Image fast = Draw(*withDepth, true, c.material, c.beforeEnd);
        // Nine of the 60 sprites have a translucent vertex colour and can't occlude, which leaves
        // at most 51. The bound is loose, but it rules out a pre-pass that matches the plain frame
        // merely by doing nothing.
        EXPECT_GT(batcher->frameStats().occluders, 20);
        EXPECT_GT(batcher->frameStats().drawCalls, plainCalls) << "the pre-pass adds its own draw calls";
        Difference d = Compare(plain, fast);
        // The frames needn't be identical to the bit: up to 40 of the 36,864 pixels may differ,
        // each by a single level per channel.
        EXPECT_LE(d.worst, 1) << d.pixels << " pixels differ";
        EXPECT_LE(d.pixels, 40);
        if (c.material == nullptr) SaveArtefact("opaque_prepass", fast);
    }
}

TEST_F(OpaquePrepassTest, OnlyUntintedOpaqueCoresOnDepthTargetsOcclude) {
    // Drawn with a depth buffer but no pre-pass, as the picture that the depthless target has to
    // match further down.
    Image reference = Draw(*withDepth, false);
    struct Case {
        const char* name;
        std::function<void()> draw;
        int occluders; // -1: some
    } cases[] = {
        {"plain", [&] { Draw(*withDepth, true); }, -1},
        {"no depth buffer", [&] { Draw(*withoutDepth, true); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.draw();
        if (c.occluders < 0)
            EXPECT_GT(batcher->frameStats().occluders, 0);
        else
            EXPECT_EQ(batcher->frameStats().occluders, c.occluders);
    }
    // Asking for the pre-pass without a depth buffer must still give the full picture, not just a
    // count of zero.
    EXPECT_LE(Compare(reference, Draw(*withoutDepth, true)).worst, 1);

    // Submissions that cannot hide anything: translucent vertex colour, an opaque-blend draw (full quad),
    // a full-rect sprite, a foreign shader somewhere in the pass.
    const Sprite& tight = *atlas->sprites()[3];
    // Cut from the same texture and rectangle as the tight sprite, so only the mesh differs
    // between those two cases.
    auto full = Sprite::Create(tight.texture(), tight.rect(), {0.5f, 0.5f}, 1.0f);
    // This vertex shader puts every vertex at depth 0 whatever its place in the draw order, so
    // testing it against the occluders' depth would say nothing about what is in front.
    auto foreign = Shader::Create(
        "Test/Plain",
        "#version 300 es\nin vec2 a_position;\nin vec2 a_uv;\nin vec4 a_color;\nuniform mat3 u_viewProjection;\n"
        "out vec2 v_uv;\nvoid main() { v_uv = a_uv; gl_Position = vec4((u_viewProjection * vec3(a_position, 1.0)).xy,"
        " 0.0, 1.0); }",
        "#version 300 es\nprecision highp float;\nin vec2 v_uv;\nuniform sampler2D _MainTex;\nout vec4 c;\n"
        "void main() { c = texture(_MainTex, v_uv); }");
    // Stops here if the shader fails to compile, before a material is made from it.
    ASSERT_TRUE(foreign);
    auto foreignMaterial = Material::Create(foreign);
    // The first case occludes and each later one changes a single thing about it, so a wrong count
    // points to its cause. An alpha of 254 is the closest value to opaque that must still be
    // refused.
    struct Submit {
        const char* name;
        DrawState state;
        const Sprite* sprite;
        Color32 color;
        int occluders;
    } submits[] = {
        {"untinted tight sprite", {.texture = tight.texture().get()}, &tight, {255, 255, 255, 255}, 1},
        {"translucent tint", {.texture = tight.texture().get()}, &tight, {255, 255, 255, 254}, 0},
        {"opaque blend",
         {.texture = tight.texture().get(), .blend = BlendMode::Opaque},
         &tight,
         {255, 255, 255, 255},
         0},
        {"additive blend",
         {.texture = tight.texture().get(), .blend = BlendMode::Additive},
         &tight,
         {255, 255, 255, 255},
         0},
        {"full rect sprite", {.texture = tight.texture().get()}, full.get(), {255, 255, 255, 255}, 0},
    };
    for (const Submit& s : submits) {
        SCOPED_TRACE(s.name);
        batcher->SetOpaquePrepass(true);
        // A new frame begins for each case, so the count covers this one sprite, placed in the
        // middle of the 192-pixel target.
        BeginPixelPass(*withDepth);
        batcher->SubmitSprite(s.state, Affine2::Translation({96, 96}), *s.sprite, s.color);
        batcher->EndPass();
        EXPECT_EQ(batcher->frameStats().occluders, s.occluders);
    }
    // The sprite submitted first counts as one occluder when alone. The foreign quad comes after
    // it and still brings the count to 0, so the choice must hold for the whole pass and can't be
    // settled sprite by sprite at submission.
    BeginPixelPass(*withDepth);
    batcher->SubmitSprite({.texture = tight.texture().get()}, Affine2::Translation({96, 96}), tight,
                          {255, 255, 255, 255});
    batcher->SubmitQuad({.texture = tight.texture().get(), .material = foreignMaterial.get()}, Affine2{},
                        {0, 0, 10, 10}, {0, 0, 1, 1}, {255, 255, 255, 255});
    batcher->EndPass();
    EXPECT_EQ(batcher->frameStats().occluders, 0) << "a shader that does not place depth turns the pre-pass off";
}

TEST_F(OpaquePrepassTest, TheDefaultMaterialColourStillTintsWhenItIsNotWhite) {
    auto texture = SolidTexture({200, 200, 200, 255});
    auto material = device->CreateMaterial(BuiltinShader::Default);
    auto target = RenderTarget::Create(8, 8);
    // White stands between two tints, so one material goes from tinted to untinted and back; a
    // choice of shader remembered from an earlier pass would show as a wrong colour.
    for (Color tint : {Color(1, 0.5f, 0.25f, 1), Color::White(), Color(0.5f, 1, 1, 1)}) {
        material->SetColor(tint);
        BeginPixelPass(*target, Color::Black());
        batcher->SubmitQuad({.texture = texture.get(), .material = material.get()}, Affine2{}, {0, 0, 8, 8},
                            {0, 0, 1, 1}, {255, 255, 255, 255});
        batcher->EndPass();
        // The texture's 200 is scaled by each tint channel: the first tint gives (200, 100, 50),
        // and white leaves the grey as it is.
        Color32 want = Color32::From(Color(200 / 255.0f * tint.r, 200 / 255.0f * tint.g, 200 / 255.0f * tint.b, 1));
        EXPECT_TRUE(Near(target->ReadPixels(4, 4, 1, 1).GetPixel32(0, 0), want));
    }
}

} // namespace
} // namespace eng
