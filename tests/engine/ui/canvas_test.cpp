// Canvases: where graphics land on screen under the scaler's fit rule at several screen shapes, the
// conversions between screen pixels and canvas units, draw order across canvases and nested override
// canvases, camera canvases, CanvasGroup fading, and that unchanged graphics are not rebuilt.
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng {
namespace {

using testing::Near;
using testing::UiTest;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

class CanvasTest : public UiTest {};

UIImage* AddImage(GameObject* go, Color c) {
    auto* image = go->AddComponent<UIImage>();
    image->SetColor(c);
    return image;
}

TEST_F(CanvasTest, ImagesLandWhereTheScalerRulePutsThem) {
    // One image 400 units right and 200 up of the centre (200 x 100), one in the top-right corner 20 units in.
    Canvas* canvas = MakeCanvas();
    AddImage(MakeUI("Centre", canvas, {400, 200}, {200, 100}), Color::Red());
    GameObject* corner = MakeUI("Corner", canvas, {-20, -20}, {100, 100});
    corner->rectTransform()->SetAnchors({1, 1}, {1, 1});
    corner->rectTransform()->SetPivot({1, 1});
    AddImage(corner, Color::Green());

    // The canvas fits 1920 x 1080 both ways: narrower shapes make it taller, wider ones wider.
    struct Case {
        int w, h;
        Vec2 units;
    } cases[] = {{1920, 1080, {1920, 1080}},
                 {1280, 720, {1920, 1080}},
                 {1024, 768, {1920, 1440}},
                 {1280, 800, {1920, 1200}},
                 {1680, 720, {2520, 1080}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Image shot = Render(c.w, c.h);
        float s = std::min(c.w / 1920.0f, c.h / 1080.0f); // pixels per canvas unit
        EXPECT_NEAR(canvas->size().x, c.units.x, 1e-3);
        EXPECT_NEAR(canvas->size().y, c.units.y, 1e-3);
        EXPECT_NEAR(CanvasScaler::ReferenceCanvasSize(c.w, c.h).x, c.units.x, 1e-3);
        // The red image spans centre + (300..500, 150..250) units.
        float x0 = c.w / 2.0f + 300 * s, x1 = c.w / 2.0f + 500 * s, y0 = c.h / 2.0f + 150 * s,
              y1 = c.h / 2.0f + 250 * s;
        EXPECT_TRUE(Near(shot.GetPixel32(int(x0) + 2, int(y0) + 2), kRed));
        EXPECT_TRUE(Near(shot.GetPixel32(int(x1) - 2, int(y1) - 2), kRed));
        EXPECT_TRUE(Near(shot.GetPixel32(int(x0) - 2, int(y0) + 5), kBlack));
        EXPECT_TRUE(Near(shot.GetPixel32(int(x1) + 2, int(y1) - 5), kBlack));
        EXPECT_TRUE(Near(shot.GetPixel32(int(x0) + 5, int(y1) + 2), kBlack));
        // The green square's top-right corner is 20 units in from the screen's top-right corner.
        int gx = int(std::lround(c.w - 20 * s)), gy = int(std::lround(c.h - 20 * s));
        EXPECT_TRUE(Near(shot.GetPixel32(gx - 2, gy - 2), kGreen));
        EXPECT_TRUE(Near(shot.GetPixel32(gx + 2, gy - 2), kBlack));
        EXPECT_TRUE(Near(shot.GetPixel32(gx - 2, gy + 2), kBlack));
        EXPECT_TRUE(Near(shot.GetPixel32(int(c.w - 123 * s), gy - 2), kBlack)); // left of its 100-unit width
        EXPECT_TRUE(Near(shot.GetPixel32(int(c.w - 117 * s), gy - 2), kGreen));
    }
}

TEST_F(CanvasTest, OverlaysLayOutOnTheSafeAreaAndTheScaleFitsIt) {
    // A corner image 20 units in from the top-right; a notch takes 100 px on the left, a bar 40 px on top.
    Canvas* canvas = MakeCanvas();
    GameObject* corner = MakeUI("Corner", canvas, {-20, -20}, {100, 100});
    corner->rectTransform()->SetAnchors({1, 1}, {1, 1});
    corner->rectTransform()->SetPivot({1, 1});
    AddImage(corner, Color::Green());
    Canvas::SetSafeAreaInsets({100, 0, 50, 40});
    const int w = 1280, h = 720;
    Image shot = Render(w, h);
    Canvas::SetSafeAreaInsets({});
    const float s = std::min((w - 150) / 1920.0f, (h - 40) / 1080.0f);
    EXPECT_NEAR(canvas->scaleFactor(), s, 1e-5);
    const int gx = int(std::lround(w - 50 - 20 * s)), gy = int(std::lround(h - 40 - 20 * s));
    EXPECT_TRUE(Near(shot.GetPixel32(gx - 2, gy - 2), kGreen));
    EXPECT_TRUE(Near(shot.GetPixel32(gx + 2, gy - 2), kBlack)) << "nothing of it under the right-hand bar";
    EXPECT_TRUE(Near(shot.GetPixel32(gx - 2, gy + 2), kBlack)) << "nor under the top bar";
    EXPECT_EQ(Canvas::SafeAreaOf(w, h), Rect(0, 0, float(w), float(h))) << "no insets: the whole screen";
}

TEST_F(CanvasTest, ScreenAndCanvasConversionsFollowTheRule) {
    Canvas* canvas = MakeCanvas();
    canvas->UpdateRootLayout(1280, 720);
    // At 16:9 canvas units are (px x 1920 / W - 960, py x 1080 / H - 540).
    struct Case {
        Vec2 screen, canvas;
    } cases[] = {{{640, 360}, {0, 0}}, {{0, 0}, {-960, -540}}, {{1280, 720}, {960, 540}}, {{100, 700}, {-810, 510}}};
    for (const Case& c : cases) {
        Vec2 p = canvas->ScreenToCanvas(c.screen);
        EXPECT_NEAR(p.x, c.canvas.x, 1e-3);
        EXPECT_NEAR(p.y, c.canvas.y, 1e-3);
        Vec2 back = canvas->CanvasToScreen(c.canvas);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3);
    }
    // Into a rotated, scaled child's own space.
    GameObject* child = MakeUI("Child", canvas, {100, 0}, {50, 50});
    child->transform()->SetLocalRotation(90);
    child->transform()->SetLocalScale({2, 2, 1});
    Vec2 local = canvas->ScreenToLocal(*child->rectTransform(), canvas->CanvasToScreen({100, 20}));
    EXPECT_NEAR(local.x, 10, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
}

TEST_F(CanvasTest, CanvasesDrawBySortingOrderAndOverrideCanvasesByTheirOwn) {
    // Back canvas (order 0) holds red, with a nested override canvas at order 10 holding blue; the front
    // canvas (order 5) holds green. All three overlap at the centre; the blue square is the smallest.
    Canvas* back = MakeCanvas("Back", 0);
    AddImage(MakeUI("Red", back, {0, 0}, {400, 400}), Color::Red());
    GameObject* nested = MakeUI("Nested", back, {0, 0}, {100, 100});
    auto* nestedCanvas = nested->AddComponent<Canvas>();
    nestedCanvas->SetOverrideSorting(true);
    nestedCanvas->sortingOrder = 10;
    AddImage(nested, Color::Blue());
    Canvas* front = MakeCanvas("Front", 5);
    AddImage(MakeUI("Green", front, {0, 0}, {200, 200}), Color::Green());

    Image shot = Render(1920, 1080);
    EXPECT_TRUE(Near(shot.GetPixel32(960, 540), kBlue));       // order 10 over order 5
    EXPECT_TRUE(Near(shot.GetPixel32(960 + 80, 540), kGreen)); // order 5 over order 0
    EXPECT_TRUE(Near(shot.GetPixel32(960 + 150, 540), kRed));

    // Without override the nested canvas draws in its parent's place: under the front canvas.
    nestedCanvas->SetOverrideSorting(false);
    shot = Render(1920, 1080);
    EXPECT_TRUE(Near(shot.GetPixel32(960, 540), kGreen));

    // A disabled canvas hides its tree, the nested canvas with it.
    nestedCanvas->SetOverrideSorting(true);
    back->SetEnabled(false);
    shot = Render(1920, 1080);
    EXPECT_TRUE(Near(shot.GetPixel32(960, 540), kGreen));
    EXPECT_TRUE(Near(shot.GetPixel32(960 + 150, 540), kBlack));
}

TEST_F(CanvasTest, HierarchyOrderIsDrawOrderAndSiblingIndexChangesIt) {
    Canvas* canvas = MakeCanvas();
    GameObject* a = MakeUI("A", canvas, {0, 0}, {200, 200});
    AddImage(a, Color::Red());
    AddImage(MakeUI("AChild", a, {0, 0}, {100, 100}), Color::Blue()); // children draw over their parent
    AddImage(MakeUI("B", canvas, {50, 0}, {200, 200}), Color::Green());
    Image shot = Render(1920, 1080);
    EXPECT_TRUE(Near(shot.GetPixel32(960 - 80, 540), kRed));
    EXPECT_TRUE(Near(shot.GetPixel32(960, 540), kGreen)); // B after A's whole subtree
    a->transform()->SetAsLastSibling();
    shot = Render(1920, 1080);
    EXPECT_TRUE(Near(shot.GetPixel32(960, 540), kBlue));
}

TEST_F(CanvasTest, CameraCanvasFillsTheCameraView) {
    // A camera 10 units tall at (3, 1): the canvas covers its view, so canvas point (0, 0) is the camera's
    // centre and canvasHeight units span 10 world units.
    GameObject* cameraObject = GameObject::Create("Camera");
    Canvas* canvas = MakeCanvas();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cameraObject->transform());
    AddImage(MakeUI("Square", canvas, {216, 0}, {108, 108}), Color::Red()); // 1 world unit at 1920 x 1080
    const int w = 1920, h = 1080;
    Affine2 vp = OrthographicProjection({3 - 5 * 16.0f / 9, 1 - 5, 10 * 16.0f / 9, 10});

    target = RenderTarget::Create(w, h);
    target->Bind();
    device->Clear(Color::Black());
    batcher->BeginFrame();
    CanvasRenderer::RenderOverlays(*batcher, w, h); // a camera canvas is not an overlay
    CanvasRenderer::RenderCameraCanvases(cameraObject->transform(), *batcher, vp, w, h);
    Image shot = target->ReadPixels(0, 0, w, h);

    Vec2 world = canvas->CanvasToWorld({216, 0});
    EXPECT_NEAR(world.x, 5, 1e-3);
    EXPECT_NEAR(world.y, 1, 1e-3);
    EXPECT_NEAR(canvas->WorldToCanvas({3, 6}).y, 540, 1e-2);
    // World (5, 1) is 2 units right of the view's centre: 216 pixels at 108 pixels per unit.
    EXPECT_TRUE(Near(shot.GetPixel32(960 + 216, 540), kRed));
    EXPECT_TRUE(Near(shot.GetPixel32(960 + 216 + 60, 540), kBlack));
    Vec2 s = canvas->CanvasToScreen({216, 0});
    EXPECT_NEAR(s.x, 960 + 216, 1e-2);
    EXPECT_NEAR(canvas->ScreenToCanvas({960, 540}).x, 0, 1e-3);
}

TEST_F(CanvasTest, CanvasGroupAlphaFadesItsSubtree) {
    Canvas* canvas = MakeCanvas();
    GameObject* panel = MakeUI("Panel", canvas, {0, 0}, {200, 200});
    auto* group = panel->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    AddImage(MakeUI("Child", panel, {0, 0}, {100, 100}), Color::White());
    Image shot = Render(1920, 1080);
    EXPECT_TRUE(Near(shot.GetPixel32(960, 540), {128, 128, 128, 255}, 3));
    group->SetAlpha(0);
    shot = Render(1920, 1080);
    EXPECT_TRUE(Near(shot.GetPixel32(960, 540), kBlack));
}

TEST_F(CanvasTest, MeshesAreRebuiltOnlyWhenSomethingChanged) {
    Canvas* canvas = MakeCanvas();
    GameObject* go = MakeUI("Image", canvas, {0, 0}, {100, 100});
    UIImage* image = AddImage(go, Color::Red());
    Render(640, 360);
    uint32_t built = image->rebuildCount();
    EXPECT_GE(built, 1u);
    Render(640, 360);
    image->SetColor(Color::Blue()); // tints are applied when drawing
    go->rectTransform()->SetAnchoredPosition({30, 0});
    Render(640, 360);
    EXPECT_EQ(image->rebuildCount(), built);
    go->rectTransform()->SetSizeDelta({120, 100});
    Render(640, 360);
    EXPECT_EQ(image->rebuildCount(), built + 1);
    image->SetFillAmount(0.5f); // a no-op while the type is Simple, but still a change of the mesh's inputs
    image->SetType(UIImage::Type::Filled);
    Render(640, 360);
    EXPECT_EQ(image->rebuildCount(), built + 2);
}

} // namespace
} // namespace eng
