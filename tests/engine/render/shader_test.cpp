// Shaders: compile errors, property reflection, and what each built-in shader does to the pixels (mask,
// hole, garment editing/capturing look, grey and flash).
#include "engine/render/shader.h"

#include <string>

#include "engine/base/log.h"
#include "engine/render/builtin_shaders.h"
#include "tests/engine/render/gl_test_context.h"

namespace eng {
namespace {

using testing::GlTest;
using testing::Near;

// Draws quads with the built-in shaders into a 32 x 32 target and reads single pixels back, so a
// shader is judged by the colours it leaves. The pixel tests follow one path: set values on a
// material, submit a quad through the batcher between BeginPixelPass and EndPass, then probe the
// target. Values have to be set before the draw they are meant for, and probes come after the pass
// has ended. The remaining tests look at the shader object itself, its error log and its property
// table.
constexpr Color32 kWhite{255, 255, 255, 255};

class ShaderTest : public GlTest {
protected:
    // GL objects need a current context, so the base set-up runs before the target is created.
    void SetUp() override {
        GlTest::SetUp();
        target = RenderTarget::Create(32, 32);
    }
    // Reads one pixel back from the target, so it sees only passes that have already ended.
    Color32 At(int x, int y) { return target->ReadPixels(x, y, 1, 1).GetPixel32(0, 0); }
    /// One quad over the whole target with `material`.
    void DrawFull(const Material& material, const Texture* texture, Color background = Color::Black()) {
        BeginPixelPass(*target, background);
        // The texture may be null: the garment test puts its texture on the material and the hole
        // test draws without one. White vertices keep the quad's own colour from tinting the
        // result.
        batcher->SubmitQuad({.texture = texture, .material = &material}, Affine2{}, {0, 0, 32, 32}, {0, 0, 1, 1},
                            kWhite);
        batcher->EndPass();
    }

    std::shared_ptr<RenderTarget> target;
};

TEST_F(ShaderTest, CompileAndLinkErrorsComeBackAsALog) {
    const char* vertex = "#version 300 es\nin vec2 a_position;\nvoid main() { gl_Position = vec4(a_position, 0, 1); }";
    // The undeclared name doubles as a marker: finding "oops" in the log shows that the compiler's
    // own message reached the caller.
    const char* brokenFragment = "#version 300 es\nprecision highp float;\nout vec4 c;\nvoid main() { c = oops; }";
    std::string log;
    // The errors are expected, so they are kept out of the test output. The switch is shared by
    // the whole process, and the checks below are EXPECTs, which carry on after a failure and so
    // reach the line that turns it on again.
    Log::SetEnabled(false);
    EXPECT_EQ(Shader::Create("Broken", vertex, brokenFragment, &log), nullptr);
    EXPECT_NE(log.find("oops"), std::string::npos) << log;
    // Emptied so that the first failure's text can't satisfy the next check.
    log.clear();
    EXPECT_EQ(Shader::Create("Broken", "not glsl", brokenFragment, &log), nullptr);
    EXPECT_FALSE(log.empty());
    Log::SetEnabled(true);
}

TEST_F(ShaderTest, PropertiesAreReflectedWithTextureUnits) {
    const Shader& mask = *device->GetShader(BuiltinShader::Mask);
    EXPECT_EQ(mask.name(), "Sprites/Mask");
    // Compares addresses: looking a shader up by name gives the same object as looking it up by
    // its enum value.
    EXPECT_EQ(device->FindShader("Sprites/Mask").get(), &mask);
    int mainTex = mask.FindProperty("_MainTex"), maskTex = mask.FindProperty("_MaskTex");
    // FindProperty returns an index, negative when there is no such property, so both are asserted
    // before they index properties().
    ASSERT_GE(mainTex, 0);
    ASSERT_GE(maskTex, 0);
    EXPECT_EQ(mask.properties()[size_t(mainTex)].unit, 0);
    EXPECT_EQ(mask.properties()[size_t(maskTex)].unit, 1);
    EXPECT_EQ(mask.properties()[size_t(mask.FindProperty("_MaskRect"))].type, PropertyType::Vector);
    // The view-projection matrix isn't offered as a material property.
    EXPECT_FALSE(mask.HasProperty("u_viewProjection"));
    EXPECT_TRUE(device->GetShader(BuiltinShader::Garment)->HasProperty("_ActiveForCapturing"));
}

TEST_F(ShaderTest, MaskKeepsTheGraphicInsideTheMaskAlpha) {
    // The mask: left half opaque, right half clear, laid over pixels 8..24 x 8..24.
    Image maskImage(2, 1, PixelFormat::RGBA32);
    maskImage.SetPixel32(0, 0, kWhite);
    maskImage.SetPixel32(1, 0, {255, 255, 255, 0});
    auto maskTexture = Texture::FromImage(maskImage);
    // Each mask texel covers 8 pixels. Point sampling makes alpha jump at x = 16, while bilinear
    // filtering would fade it between the texel centres at 12 and 20 and spoil the probes at 15
    // and 17.
    maskTexture->SetFilter(FilterMode::Point);
    auto red = SolidTexture({255, 0, 0, 255});
    auto material = device->CreateMaterial(BuiltinShader::Mask);
    material->SetTexture("_MaskTex", maskTexture);
    material->SetVector("_MaskRect", {8, 8, 16, 16});
    DrawFull(*material, red.get());
    SaveArtefact("shader_mask", target->ReadPixels(0, 0, 32, 32));
    // The first two probes lie in the opaque half, the second of them in its last column and the
    // rectangle's last row. The third is inside the rectangle but under the clear half, and the
    // other three are left of, below and above the rectangle.
    struct Case {
        int x, y;
        bool shown;
    } cases[] = {{9, 9, true}, {15, 23, true}, {17, 12, false}, {4, 12, false}, {12, 4, false}, {12, 27, false}};
    for (const Case& c : cases)
        EXPECT_TRUE(Near(At(c.x, c.y), c.shown ? Color32{255, 0, 0, 255} : Color32{0, 0, 0, 255})) << c.x << "," << c.y;

    // A rectangle of zero size turns masking off. Pixel 28,28 lies outside the earlier rectangle,
    // so red there can't come from the old setting.
    material->SetVector("_MaskRect", {0, 0, 0, 0});
    DrawFull(*material, red.get());
    EXPECT_TRUE(Near(At(28, 28), {255, 0, 0, 255})) << "no rectangle, no masking";
}

TEST_F(ShaderTest, HoleDrawsEverythingButTheRectangle) {
    auto material = device->CreateMaterial(BuiltinShader::Hole);
    // Position and size: the hole takes columns 10 to 21 and rows 6 to 25. The probes sit on its
    // corner pixels and just past each side.
    material->SetVector("_HoleRect", {10, 6, 12, 20});
    DrawFull(*material, nullptr, Color::Blue());
    SaveArtefact("shader_hole", target->ReadPixels(0, 0, 32, 32));
    struct Case {
        int x, y;
        bool covered;
    } cases[] = {{10, 6, false}, {21, 25, false}, {9, 10, true}, {22, 10, true}, {15, 5, true}, {15, 26, true}};
    for (const Case& c : cases)
        EXPECT_TRUE(Near(At(c.x, c.y), c.covered ? kWhite : Color32{0, 0, 255, 255})) << c.x << "," << c.y;
}

TEST_F(ShaderTest, ActiveForCapturingSwitchesTheGarmentLook) {
    auto cloth = SolidTexture({200, 100, 0, 255});
    auto garment = device->CreateMaterial(BuiltinShader::Garment);
    garment->SetMainTexture(cloth);

    garment->SetFloat("_ActiveForCapturing", 1.0f);
    DrawFull(*garment, nullptr);
    Color32 capturing = At(16, 16);
    EXPECT_TRUE(Near(capturing, {200, 100, 0, 255})) << "capturing draws the texture as it is";

    // Half transparent over black halves each channel: 200 becomes 100 and 100 becomes 50.
    garment->SetFloat("_ActiveForCapturing", 0.0f);
    DrawFull(*garment, nullptr);
    Color32 editing = At(16, 16);
    EXPECT_TRUE(Near(editing, {100, 50, 0, 255})) << "editing draws it half transparent";

    // The cloth has no blue, so multiplying by this tint would give black. The expected 128 is
    // half of 255, so the tint stands in for the cloth's colour and the half transparency still
    // applies.
    garment->SetColor("_EditTint", Color(0, 0, 1, 1));
    DrawFull(*garment, nullptr);
    EXPECT_TRUE(Near(At(16, 16), {0, 0, 128, 255})) << "and tinted when a tint is set";
}

TEST_F(ShaderTest, FlashMixesTowardGreyAndTowardTheFlashColour) {
    auto texture = SolidTexture({255, 0, 0, 255});
    auto flash = device->CreateMaterial(BuiltinShader::Flash);
    // Pure red has a grey level of 0.299 x 255 = 76. Half grey lies midway between the two: red
    // (255 + 76) / 2 = 166, green and blue 76 / 2 = 38. The flash mixes the same way, so half blue
    // over red gives 128, 0, 128.
    struct Case {
        const char* name;
        float grey, amount;
        Color flashColor;
        Color32 expected;
    } cases[] = {
        {"untouched", 0, 0, Color::White(), {255, 0, 0, 255}},
        {"grey", 1, 0, Color::White(), {76, 76, 76, 255}},
        {"half grey", 0.5f, 0, Color::White(), {166, 38, 38, 255}},
        {"white flash", 0, 1, Color::White(), {255, 255, 255, 255}},
        {"half blue flash", 0, 0.5f, Color::Blue(), {128, 0, 128, 255}},
    };
    // One material serves all cases and keeps its values, so each case sets all three properties.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        flash->SetFloat("_GreyAmount", c.grey);
        flash->SetFloat("_FlashAmount", c.amount);
        flash->SetColor("_FlashColor", c.flashColor);
        DrawFull(*flash, texture.get());
        EXPECT_TRUE(Near(At(16, 16), c.expected));
    }
}

TEST_F(ShaderTest, MaterialsOnOneShaderDoNotShareValues) {
    auto texture = SolidTexture(kWhite);
    auto grey = device->CreateMaterial(BuiltinShader::Flash), plain = device->CreateMaterial(BuiltinShader::Flash);
    grey->SetFloat("_GreyAmount", 1.0f);
    // Tinting white to red before greying gives 76. Greying first would leave white, and the tint
    // would then turn it pure red.
    grey->SetColor(Color(1, 0, 0, 1));
    BeginPixelPass(*target, Color::Black());
    batcher->SubmitQuad({.texture = texture.get(), .material = grey.get()}, Affine2{}, {0, 0, 16, 32}, {0, 0, 1, 1},
                        kWhite);
    // Same shader and texture in the same pass, with only the material changed. If the first
    // material's grey amount stayed in the shader, this half would not come out white.
    batcher->SubmitQuad({.texture = texture.get(), .material = plain.get()}, Affine2{}, {16, 0, 16, 32}, {0, 0, 1, 1},
                        kWhite);
    batcher->EndPass();
    EXPECT_TRUE(Near(At(8, 8), {76, 76, 76, 255}));
    EXPECT_TRUE(Near(At(24, 8), kWhite)) << "the second material takes the shader's defaults";
}

} // namespace
} // namespace eng
