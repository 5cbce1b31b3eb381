// Tight sprite meshes: the polygon holds every point where filtering reads a visible pixel, saves area on
// round shapes, and a tight sprite draws the same pixels as its full rectangle.
#include "engine/render/sprite_mesh.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/scene_render_fixture.h"

namespace eng {
namespace {

using testing::Near;
using testing::SceneRenderTest;

/// A soft round blob filling its square (alpha reaches 0 at the inscribed circle), as game sprites are.
Image Blob(int size, Color32 c = {200, 120, 60, 255}) {
    Image image(size, size, PixelFormat::RGBA32);
    // Measured in pixel indices: a size of 96 has its centre at 47.5, between the two middle
    // pixels. It is also the divisor for the distance below, so the size must be above 1.
    float centre = (size - 1) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float d = std::sqrt((x - centre) * (x - centre) + (y - centre) * (y - centre)) / centre;
            // Fully opaque up to three quarters of the radius, then fading to 0 at the rim. At d =
            // 0.9 this gives 0.4, stored as an alpha of 102.
            float a = Mathf::Clamp01((1.0f - d) * 4.0f);
            image.SetPixel32(x, y, {c.r, c.g, c.b, uint8_t(a * 255.0f + 0.5f)});
        }
    }
    return image;
}

Image Shape(int w, int h, const std::function<bool(int, int)>& visible) {
    Image image(w, h, PixelFormat::RGBA32);
    // Visible pixels get alphas from 1 to 255 and never 0, so even the faintest has to count as
    // visible. The others keep the clear value of a new image.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (visible(x, y)) image.SetPixel32(x, y, {255, 255, 255, uint8_t(1 + (x * 7 + y * 13) % 255)});
    return image;
}

/// Every point bilinear filtering can read a visible pixel from (the pixel widened by half a pixel,
/// clipped to the rectangle) must be inside the mesh: checked at the corners of those boxes.
::testing::AssertionResult CoversVisiblePixels(const SpriteMesh& mesh, const Image& image, const Rect& rect) {
    // Mesh points are relative to the rectangle's corner, so its offset is added only when reading
    // the image.
    const int x0 = int(rect.x), y0 = int(rect.y), w = int(rect.width), h = int(rect.height);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (image.GetPixel32(x0 + x, y0 + y).a == 0) continue;
            // In a rectangle 32 wide, pixel 5 spreads from 4.5 to 6.5, while pixel 31 starts at
            // 30.5 and is cut at 32.
            float left = std::max(0.0f, x - 0.5f), right = std::min(float(w), x + 1.5f);
            float bottom = std::max(0.0f, y - 0.5f), top = std::min(float(h), y + 1.5f);
            // For a convex outline, holding the four corners means holding the whole box. The
            // small tolerance allows for an outline running exactly through a corner.
            for (Vec2 p : {Vec2{left, bottom}, Vec2{right, bottom}, Vec2{right, top}, Vec2{left, top}})
                if (!mesh.Contains(p, 1e-3f))
                    return ::testing::AssertionFailure()
                           << "pixel " << x << "," << y << " cut at " << p.x << "," << p.y;
        }
    }
    return ::testing::AssertionSuccess();
}

/// Filtering anywhere in the opaque core may read only pixels of the rectangle with alpha 255: the texels
/// around every point of it.
::testing::AssertionResult CoreIsOpaque(const Rect& core, const Image& image, const Rect& rect) {
    const int x0 = int(rect.x), y0 = int(rect.y), w = int(rect.width), h = int(rect.height);
    // Texel centres lie at half pixels, so a sample at p reads texel floor(p - 0.5) and the next
    // one. Floor matters below 0.5: for p = 0.25 it gives -1, a read past the edge, where a plain
    // cast would give 0 and hide it.
    int first[2] = {int(std::floor(core.xMin() - 0.5f)), int(std::floor(core.yMin() - 0.5f))};
    int last[2] = {int(std::floor(core.xMax() - 0.5f)) + 1, int(std::floor(core.yMax() - 0.5f)) + 1};
    for (int y = first[1]; y <= last[1]; ++y) {
        for (int x = first[0]; x <= last[0]; ++x) {
            // Leaving the rectangle fails even where the image goes on, since a neighbour's pixels
            // say nothing about this sprite.
            if (x < 0 || y < 0 || x >= w || y >= h)
                return ::testing::AssertionFailure() << "reads past the rectangle at " << x << "," << y;
            Color32 c = image.GetPixel32(x0 + x, y0 + y);
            if (c.a != 255) return ::testing::AssertionFailure() << "pixel " << x << "," << y << " alpha " << int(c.a);
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(SpriteMeshTest, TheTightPolygonCoversEveryVisiblePixelAndSavesAreaOnRoundShapes) {
    // Fixed seed for repeatable shapes. The generator is shared by the random blobs, so adding one
    // ahead of the others changes those after it.
    std::mt19937 rng(7);
    auto randomBlob = [&](int w, int h) {
        // A random convex-ish blob off centre plus a few stray visible pixels.
        std::uniform_real_distribution<float> u(0.2f, 0.8f);
        // The radii come to 6 to 24 percent of the sides. For a width of 70, that is 4.2 to 16.8
        // pixels.
        float cx = w * u(rng), cy = h * u(rng), rx = w * 0.3f * u(rng), ry = h * 0.3f * u(rng);
        std::vector<std::pair<int, int>> strays;
        // A few far-off pixels can stretch the outline over nearly the whole rectangle, so the
        // random cases set no area limit below 1.
        for (int i = 0; i < 3; ++i)
            strays.push_back({int(rng() % unsigned(w)), int(rng() % unsigned(h))});
        return Shape(w, h, [=](int x, int y) {
            for (auto [sx, sy] : strays)
                if (x == sx && y == sy) return true;
            float dx = (x - cx) / rx, dy = (y - cy) / ry;
            return dx * dx + dy * dy <= 1.0f;
        });
    };
    // A circle fills 0.785 of its square, an octagon around it 0.828 and a twelve-sided polygon
    // 0.804, so the limits of 0.86 and 0.83 leave a little room for the half-pixel widening. The
    // largest square inside the opaque part, at 0.75 of the radius, takes 0.28, hence the core
    // limit of 0.25.
    struct Case {
        const char* name;
        Image image;
        Rect rect;
        int maxVertices;
        float maxAreaShare;     // of the rectangle
        float minCoreShare = 0; // the opaque core's area, of the rectangle
    } cases[] = {
        {"soft blob", Blob(96), {0, 0, 96, 96}, 8, 0.86f, 0.25f},
        {"soft blob, 12 corners", Blob(96), {0, 0, 96, 96}, 12, 0.83f, 0.25f},
        {"odd-sized blob", Blob(65), {0, 0, 65, 65}, 8, 0.87f, 0.2f},
        {"one pixel in a corner",
         Shape(32, 32, [](int x, int y) { return x == 31 && y == 0; }),
         {0, 0, 32, 32},
         8,
         0.01f},
        {"diagonal line", Shape(40, 40, [](int x, int y) { return x == y; }), {0, 0, 40, 40}, 8, 0.2f},
        {"triangle", Shape(50, 30, [](int x, int y) { return y * 50 <= x * 30; }), {0, 0, 50, 30}, 8, 0.56f},
        {"fully visible", Shape(20, 10, [](int, int) { return true; }), {0, 0, 20, 10}, 8, 1.0f},
        {"random blob 1", randomBlob(70, 50), {0, 0, 70, 50}, 8, 1.0f},
        {"random blob 2", randomBlob(33, 90), {0, 0, 33, 90}, 6, 1.0f},
        {"random blob 3", randomBlob(128, 128), {0, 0, 128, 128}, 10, 1.0f},
        // A block of a bigger image whose neighbours are visible: only the block's own pixels count.
        {"block of an atlas",
         Shape(64, 64, [](int x, int y) { return x < 16 || y < 16 || (x - 40) * (x - 40) + (y - 40) * (y - 40) < 64; }),
         {16, 16, 48, 48},
         8,
         0.15f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteMesh mesh = BuildTightSpriteMesh(c.image, c.rect, c.maxVertices);
        ASSERT_GE(mesh.vertices.size(), 3u);
        EXPECT_LE(mesh.vertices.size(), size_t(c.maxVertices) + 2) << "a few more only when corners cannot merge";
        // An outline of n corners splits into n - 2 triangles: 8 corners give 6 triangles and 18
        // indices.
        EXPECT_EQ(mesh.indices.size(), (mesh.vertices.size() - 2) * 3);
        EXPECT_TRUE(CoversVisiblePixels(mesh, c.image, c.rect));
        // A corner outside the rectangle would draw pixels that belong to something else in the
        // texture.
        for (Vec2 v : mesh.vertices)
            EXPECT_TRUE(v.x >= 0 && v.y >= 0 && v.x <= c.rect.width && v.y <= c.rect.height) << v.x << "," << v.y;
        float rectArea = c.rect.width * c.rect.height;
        EXPECT_LE(mesh.Area(), rectArea * c.maxAreaShare + 1e-3f);
        EXPECT_GT(mesh.Area(), 0.0f);
        const Rect& core = mesh.opaqueRect;
        // A core of zero width means that no opaque part was found, as with a single pixel, so
        // there is nothing to examine.
        if (core.width > 0) {
            EXPECT_TRUE(CoreIsOpaque(core, c.image, c.rect));
            EXPECT_TRUE(core.xMin() >= 0 && core.yMin() >= 0 && core.xMax() <= c.rect.width &&
                        core.yMax() <= c.rect.height);
        }
        // Cases that give no minimum compare with 0 and pass with or without a core.
        EXPECT_GE(core.width * core.height, rectArea * c.minCoreShare);
    }
    // An opaque block: the core stays three quarters of a pixel inside its edges, where filtering may read
    // whatever lies past the rectangle.
    Image opaque(20, 12, PixelFormat::RGBA32);
    opaque.Fill({10, 20, 30, 255});
    // Three quarters of a pixel comes off both sides: 20 - 1.5 = 18.5 and 12 - 1.5 = 10.5. The
    // values are exact in binary, so plain equality works.
    EXPECT_EQ(BuildTightSpriteMesh(opaque, {0, 0, 20, 12}).opaqueRect, Rect(0.75f, 0.75f, 18.5f, 10.5f));
}

TEST(SpriteMeshTest, NothingVisibleMeansNoMeshAndOpaqueFormatsKeepTheRectangle) {
    Image clear(16, 16, PixelFormat::RGBA32);
    // An empty mesh is a result of its own here, distinct from the full rectangle used as a
    // fallback below.
    EXPECT_TRUE(BuildTightSpriteMesh(clear, {0, 0, 16, 16}).empty());
    Image rgb(16, 8, PixelFormat::RGB24);
    // Without an alpha channel every pixel counts as visible, so the area is the whole 16 x 8.
    EXPECT_FLOAT_EQ(BuildTightSpriteMesh(rgb, {0, 0, 16, 8}).Area(), 128.0f);
    Log::SetEnabled(false);
    // The rectangle reaches to 24 in an image of 16. The image is clear, so an area of 16 x 16
    // shows that the bounds are handled before visibility.
    EXPECT_FLOAT_EQ(BuildTightSpriteMesh(clear, {8, 8, 16, 16}).Area(), 256.0f) << "outside the image: plain quad";
    Log::SetEnabled(true);
}

class TightSpriteRenderTest : public SceneRenderTest {};

TEST_F(TightSpriteRenderTest, SpriteCreationNeedsThePixelsForATightMesh) {
    Image blob = Blob(32);
    auto texture = Texture::FromImage(blob);
    // The outline is built from the image passed here, as the texture alone is not enough for it.
    auto tight = Sprite::Create(texture, {.meshType = SpriteMeshType::Tight, .pixels = &blob});
    ASSERT_TRUE(tight);
    EXPECT_EQ(tight->meshType(), SpriteMeshType::Tight);
    EXPECT_LT(tight->mesh().Area(), 32.0f * 32.0f * 0.9f);
    // The tight mesh changes only what is drawn; the sprite still reports its full rectangle.
    EXPECT_EQ(tight->rect(), Rect(0, 0, 32, 32));
    EXPECT_TRUE(Sprite::Create(texture, SpriteOptions{})->mesh().empty()) << "full rect by default";

    Image small = Blob(16);
    Log::SetEnabled(false);
    EXPECT_EQ(Sprite::Create(texture, {.meshType = SpriteMeshType::Tight}), nullptr);
    // The image is 16 x 16 and the texture 32 x 32. An outline from pixels of another size would
    // not fit, so creation fails, just as it does without pixels.
    EXPECT_EQ(Sprite::Create(texture, {.meshType = SpriteMeshType::Tight, .pixels = &small}), nullptr);
    Log::SetEnabled(true);
}

TEST_F(TightSpriteRenderTest, ATightSpriteDrawsTheSamePixelsAsItsFullRectangle) {
    Image blob = Blob(48, {230, 90, 40, 255});
    auto texture = Texture::FromImage(blob);
    // At 10 pixels per unit, the 48-pixel blob is 4.8 units wide and covers 48 screen pixels at
    // scale 1, which suits this camera.
    auto full = Sprite::Create(texture, {.pixelsPerUnit = 10.0f});
    auto tight = Sprite::Create(texture, {.pixelsPerUnit = 10.0f, .meshType = SpriteMeshType::Tight, .pixels = &blob});
    auto opaque = device->CreateMaterial(BuiltinShader::Default);
    opaque->SetBlendMode(BlendMode::Opaque);

    Camera* camera = MakeCamera(160, 120, 6.0f); // 12 units tall, 10 pixels per unit
    camera->backgroundColor = Color(0.1f, 0.5f, 0.2f, 1.0f);
    // A back sprite under the tested one, so blending over colour is compared too.
    SpriteRenderer* back = MakeSprite("back", {40, 60, 220, 255}, {0.3f, -0.4f});
    back->gameObject()->transform()->SetLocalScale({5, 3, 1});
    auto* go = GameObject::Create("tested");
    auto* r = go->AddComponent<SpriteRenderer>();
    // Puts the tested sprite above the back one, which stays at the default order.
    r->sortingOrder = 1;
    // The blob's mesh saves about a sixth of its square: draw it as a mesh whatever it saves.
    RenderSystem::batcher()->SetTightMeshMinSaving(0.0f);

    struct Case {
        const char* name;
        Vec2 position;
        float rotation;
        Vec2 scale;
        Color tint;
        // Opaque blending writes transparent pixels over what lies below, and a tight mesh would
        // leave those out. Such sprites have to be drawn as the full quad to look the same.
        bool opaqueBlend;
    } cases[] = {
        {"at a pixel", {0, 0}, 0, {1, 1}, Color::White(), false},
        {"between pixels, enlarged", {0.37f, -0.21f}, 0, {2.3f, 1.7f}, Color::White(), false},
        {"turned and shrunk", {-1.13f, 0.52f}, 33, {0.6f, 0.8f}, Color(1, 1, 1, 0.7f), false},
        {"mirrored, tinted", {1.5f, 1.05f}, -71, {-1.4f, 1.1f}, Color(0.5f, 1, 0.8f, 1), false},
        {"opaque blend writes its transparent corners", {0.25f, 0.25f}, 10, {1.2f, 1.2f}, Color::White(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        go->transform()->SetPosition({c.position.x, c.position.y, 0});
        go->transform()->SetLocalRotation(c.rotation);
        go->transform()->SetLocalScale({c.scale.x, c.scale.y, 1});
        r->color = c.tint;
        // Set in every case, so that the opaque material can't carry over to a later one.
        r->material = c.opaqueBlend ? opaque : nullptr;
        Image shots[2];
        // The first shot uses the full sprite and the second the tight one, with everything else
        // unchanged. Each is read back before the next frame overwrites the target.
        for (int i = 0; i < 2; ++i) {
            r->sprite = i == 0 ? full : tight;
            RenderSystem::RenderFrame();
            shots[i] = camera->targetTexture->ReadPixels(0, 0, 160, 120);
            // Without this check, a renderer that ignored tight meshes would pass the pixel
            // comparison. Only the tight sprite with normal blending counts as a mesh.
            EXPECT_EQ(RenderSystem::lastFrameStats().meshes, i == 1 && !c.opaqueBlend ? 1 : 0);
        }
        int differing = 0, worst = 0;
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 160; ++x) {
                Color32 a = shots[0].GetPixel32(x, y), b = shots[1].GetPixel32(x, y);
                int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
                // Counts even a difference of one. The two meshes may round their interpolated
                // values differently, so up to 20 pixels may be off, by one step at most.
                differing += d > 0;
                worst = std::max(worst, d);
            }
        }
        EXPECT_LE(worst, 1) << differing << " pixels differ";
        EXPECT_LE(differing, 20);
    }
}

} // namespace
} // namespace eng
