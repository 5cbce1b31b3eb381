// Materials: values and defaults, independent clones, and the shared main texture that re-skins every draw
// made with the material.
#include "engine/render/material.h"

#include "engine/render/sprite.h"
#include "tests/engine/render/gl_test_context.h"

namespace eng {
namespace {

using testing::GlTest;
using testing::Near;

class MaterialTest : public GlTest {};

TEST_F(MaterialTest, ValuesFallBackToTheShaderDefaults) {
    auto material = device->CreateMaterial(BuiltinShader::Garment);
    // Nothing has been set yet, so these values come from the shader's own defaults.
    EXPECT_EQ(material->GetFloat("_ActiveForCapturing"), 0.0f);
    EXPECT_EQ(material->GetFloat("_EditAlpha"), 0.5f);
    EXPECT_EQ(material->color(), Color::White());
    material->SetFloat("_ActiveForCapturing", 1.0f);
    EXPECT_EQ(material->GetFloat("_ActiveForCapturing"), 1.0f);
    EXPECT_TRUE(material->HasProperty("_EditTint"));
    EXPECT_FALSE(material->HasProperty("_Nothing"));
    // A name the shader doesn't know is stored all the same, and from then on HasProperty reports
    // it.
    material->SetFloat("_Nothing", 2.0f);
    EXPECT_TRUE(material->HasProperty("_Nothing")) << "kept for a later shader";

    // Cloned while the value is 1. Writing 0 to the copy must not reach the original, though both
    // still point to the same shader.
    auto copy = material->Clone();
    copy->SetFloat("_ActiveForCapturing", 0.0f);
    EXPECT_EQ(material->GetFloat("_ActiveForCapturing"), 1.0f) << "a clone is a separate material";
    EXPECT_EQ(copy->shader(), material->shader());
}

TEST_F(MaterialTest, ChangingTheMainTextureReskinsEverythingDrawnWithIt) {
    auto red = SolidTexture({255, 0, 0, 255}), green = SolidTexture({0, 255, 0, 255});
    auto shared = device->CreateMaterial(BuiltinShader::Default);
    shared->SetMainTexture(red);
    auto target = RenderTarget::Create(32, 16);
    // The draw state names no texture, so the colour can only come from the material's main
    // texture. The quads fill the left and right halves of the 32-pixel target, and the samples at
    // x = 4 and x = 28 hit one each.
    auto drawTwo = [&] {
        BeginPixelPass(*target, Color::Black());
        for (float x : {0.0f, 16.0f})
            batcher->SubmitQuad({.material = shared.get()}, Affine2{}, {x, 0, 16, 16}, {0, 0, 1, 1},
                                {255, 255, 255, 255});
        batcher->EndPass();
        return target->ReadPixels(0, 0, 32, 16);
    };
    Image before = drawTwo();
    EXPECT_TRUE(Near(before.GetPixel32(4, 8), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(before.GetPixel32(28, 8), {255, 0, 0, 255}));
    // Two quads in a row with the same material must merge into a single draw call.
    EXPECT_EQ(batcher->lastPassDrawCalls(), 1);

    shared->SetMainTexture(green);
    Image after = drawTwo();
    SaveArtefact("material_reskin", after);
    EXPECT_TRUE(Near(after.GetPixel32(4, 8), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(after.GetPixel32(28, 8), {0, 255, 0, 255}));

    // Removing the texture must not leave the last one, green, in use.
    shared->SetMainTexture(nullptr);
    Image white = drawTwo();
    EXPECT_TRUE(Near(white.GetPixel32(4, 8), {255, 255, 255, 255})) << "no texture at all draws white";
}

TEST_F(MaterialTest, ColourTintMultipliesTheDraw) {
    auto material = device->CreateMaterial(BuiltinShader::Default);
    // With no texture and white vertices, the result is the tint itself: 0.5 * 255 is about 128,
    // and Near's tolerance absorbs the rounding.
    material->SetColor(Color(1, 0.5f, 0, 1));
    auto target = RenderTarget::Create(8, 8);
    BeginPixelPass(*target, Color::Black());
    batcher->SubmitQuad({.material = material.get()}, Affine2{}, {0, 0, 8, 8}, {0, 0, 1, 1}, {255, 255, 255, 255});
    batcher->EndPass();
    EXPECT_TRUE(Near(target->ReadPixels(4, 4, 1, 1).GetPixel32(0, 0), {255, 128, 0, 255}));
}

} // namespace
} // namespace eng
