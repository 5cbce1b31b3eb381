// Sprite renderers: drawn with the world transform (flip by negative scale), tint and material override,
// draw order by sorting layer, order and hierarchy, and batching across renderers.
#include "engine/render/sprite_renderer.h"

#include <vector>

#include "tests/engine/render/scene_render_fixture.h"

namespace eng {
namespace {

using testing::Near;
using testing::SceneRenderTest;

// Builds small scenes from a camera and a few sprites, renders whole frames and checks the pixels
// the camera ends up with. Changes to a renderer, its object or its material show in the next
// RenderFrame, so a frame is rendered between each change and its probe. Where the order itself is
// the subject, CollectRenderers gives the draw list directly, and the frame statistics show how
// well renderers were batched. The colours are opaque, so the front sprite hides those behind it,
// and black is what shows where nothing was drawn.
constexpr Color32 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};

class SpriteRendererTest : public SceneRenderTest {};

TEST_F(SpriteRendererTest, WorldTransformPlacesTurnsAndFlipsTheSprite) {
    // A 2 x 1 pixel texture, red on the left and blue on the right; 1 pixel = 1 unit.
    Image image(2, 1, PixelFormat::RGBA32);
    image.SetPixel32(0, 0, kRed);
    image.SetPixel32(1, 0, kBlue);
    auto texture = Texture::FromImage(image);
    // Keeps a hard edge between the halves, where bilinear filtering would blend red into blue.
    texture->SetFilter(FilterMode::Point);
    Camera* camera = MakeCamera(100, 100); // 10 x 10 units, 10 pixels per unit
    auto* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({1, 1, 0});
    auto* go = GameObject::Create("sprite", parent->transform());
    // Added to the parent's position, this puts the sprite at 2,2 in the world. With its centred
    // pivot it covers x from 1 to 3 and y from 1.5 to 2.5.
    go->transform()->SetLocalPosition({1, 1, 0});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Create(texture, {0.5f, 0.5f}, 1.0f);

    // A quarter turn to the left carries the red half from the left to the bottom, so its probe
    // moves to y = 1.5. Stretching widens the sprite to x from 0 to 4, and the probes at 0.2 and
    // 3.8 would miss it at normal size.
    struct Case {
        const char* name;
        Vec3 scale;
        float rotation;
        Vec2 probeA, probeB; // world points
        Color32 a, b;
    } cases[] = {
        {"plain", {1, 1, 1}, 0, {1.5f, 2}, {2.5f, 2}, kRed, kBlue},
        {"mirrored by negative x scale", {-1, 1, 1}, 0, {1.5f, 2}, {2.5f, 2}, kBlue, kRed},
        {"turned a quarter left", {1, 1, 1}, 90, {2, 1.5f}, {2, 2.5f}, kRed, kBlue},
        {"stretched", {2, 1, 1}, 0, {0.2f, 2}, {3.8f, 2}, kRed, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        go->transform()->SetLocalScale(c.scale);
        go->transform()->SetLocalRotation(c.rotation);
        RenderSystem::RenderFrame();
        Vec3 a = camera->WorldToScreenPoint({c.probeA.x, c.probeA.y, 0});
        Vec3 b = camera->WorldToScreenPoint({c.probeB.x, c.probeB.y, 0});
        EXPECT_TRUE(Near(Pixel(*camera, int(a.x), int(a.y)), c.a));
        EXPECT_TRUE(Near(Pixel(*camera, int(b.x), int(b.y)), c.b));
    }
}

TEST_F(SpriteRendererTest, ColourTintsAndAMaterialOverrideChangesTheLook) {
    Camera* camera = MakeCamera(40, 40);
    SpriteRenderer* r = MakeSprite("s", {255, 255, 255, 255}, {0, 0});
    // White times 0.5 rounds to 128 in the green channel.
    r->color = Color(1, 0.5f, 0, 1);
    RenderSystem::RenderFrame();
    EXPECT_TRUE(Near(Pixel(*camera, 20, 20), {255, 128, 0, 255}));

    r->material = device->CreateMaterial(BuiltinShader::Flash);
    // The tint is applied before the grey: 0.299 x 255 + 0.587 x 127.5 is about 151. Greying the
    // white texture first would leave the tint's orange.
    r->material->SetFloat("_GreyAmount", 1.0f);
    RenderSystem::RenderFrame();
    EXPECT_TRUE(Near(Pixel(*camera, 20, 20), {151, 151, 151, 255}));

    // Colour and material stay set, so the missing sprite alone is what stops the drawing.
    r->sprite = nullptr;
    RenderSystem::RenderFrame();
    EXPECT_TRUE(Near(Pixel(*camera, 20, 20), kBlack)) << "no sprite, nothing drawn";
}

TEST_F(SpriteRendererTest, SortingLayerThenOrderThenHierarchyDecideWhoIsInFront) {
    Camera* camera = MakeCamera(40, 40);
    SpriteRenderer* red = MakeSprite("red", kRed, {0, 0});
    SpriteRenderer* green = MakeSprite("green", kGreen, {0, 0});
    SpriteRenderer* blue = MakeSprite("blue", kBlue, {0, 0});
    // The front colour belongs to the last entry of the expected order, because later renderers
    // paint over earlier ones. In the third case red has the lowest order, -10, but its layer 1
    // still puts it above blue's 9 in layer 0.
    struct Case {
        const char* name;
        int redLayer, redOrder, greenLayer, greenOrder, blueLayer, blueOrder;
        Color32 front;
        std::vector<SpriteRenderer*> order;
    } cases[] = {
        {"all equal: the last in the hierarchy", 0, 0, 0, 0, 0, 0, kBlue, {red, green, blue}},
        {"higher order in front", 0, 5, 0, 0, 0, 1, kRed, {green, blue, red}},
        {"layer beats order", 1, -10, 0, 5, 0, 9, kRed, {green, blue, red}},
        {"equal orders keep hierarchy order", 0, 2, 0, 2, 0, 1, kGreen, {blue, red, green}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The renderers live through all cases, so each case sets every layer and order anew.
        red->sortingLayer = c.redLayer, red->sortingOrder = c.redOrder;
        green->sortingLayer = c.greenLayer, green->sortingOrder = c.greenOrder;
        blue->sortingLayer = c.blueLayer, blue->sortingOrder = c.blueOrder;
        std::vector<Renderer*> drawn;
        RenderSystem::CollectRenderers(*camera, drawn);
        // CollectRenderers fills a list of base-class pointers, so the expected order is converted
        // to the same type before comparing.
        EXPECT_EQ(drawn, std::vector<Renderer*>(c.order.begin(), c.order.end()));
        RenderSystem::RenderFrame();
        EXPECT_TRUE(Near(Pixel(*camera, 20, 20), c.front));
    }
    // Hierarchy order is depth first: a child of the first object draws before the later siblings.
    red->sortingOrder = green->sortingOrder = blue->sortingOrder = 0;
    red->sortingLayer = green->sortingLayer = blue->sortingLayer = 0;
    // Created last, yet expected second, so creation order plays no part. Its sorting values are
    // left at their defaults, equal to those just reset on the others.
    SpriteRenderer* child = MakeSprite("child", kGreen, {0, 0}, red->transform());
    std::vector<Renderer*> drawn;
    RenderSystem::CollectRenderers(*camera, drawn);
    EXPECT_EQ(drawn, (std::vector<Renderer*>{red, child, green, blue}));
}

TEST_F(SpriteRendererTest, InactiveObjectsAndDisabledRenderersAreNotDrawn) {
    Camera* camera = MakeCamera(40, 40);
    SpriteRenderer* r = MakeSprite("s", kRed, {0, 0});
    // Switches off only the component, while SetActive below switches off the whole object. Each
    // is undone before the next step, so every black result has a single cause.
    r->SetEnabled(false);
    RenderSystem::RenderFrame();
    EXPECT_TRUE(Near(Pixel(*camera, 20, 20), kBlack));
    r->SetEnabled(true);
    r->gameObject()->SetActive(false);
    RenderSystem::RenderFrame();
    EXPECT_TRUE(Near(Pixel(*camera, 20, 20), kBlack));
    // Red returning shows that both switches can be reversed, and that the black frames weren't
    // due to a scene that never drew.
    r->gameObject()->SetActive(true);
    RenderSystem::RenderFrame();
    EXPECT_TRUE(Near(Pixel(*camera, 20, 20), kRed));
}

TEST_F(SpriteRendererTest, RenderersSharingATextureShareADrawCall) {
    MakeCamera(100, 100);
    auto texture = SolidTexture({255, 255, 255, 255});
    // The same pixels in a second texture object: batches depend on which texture is bound, not on
    // what it contains.
    auto other = SolidTexture({255, 255, 255, 255});
    for (int i = 0; i < 10; ++i) {
        SpriteRenderer* r = MakeSprite("s", kRed, {float(i) - 5, 0});
        // Each renderer has its own sprite object, so sharing the texture is enough to batch. The
        // odd one comes last in the hierarchy, so the texture changes only once.
        r->sprite = Sprite::Create(i == 9 ? other : texture);
        // A different tint for each renderer must not split the batch.
        r->color = Color(float(i) / 10, 1, 1, 1);
    }
    RenderSystem::RenderFrame();
    EXPECT_EQ(RenderSystem::lastFrameStats().drawCalls, 2) << "nine on one texture, one on another";
    // Ten quads in two calls show that the low count comes from merging and not from sprites being
    // skipped.
    EXPECT_EQ(RenderSystem::lastFrameStats().quads, 10);
}

} // namespace
} // namespace eng
