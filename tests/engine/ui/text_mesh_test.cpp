// World text and camera canvases drawn by the render system: TextMesh placed by its anchor and sorted with
// sprites, and a ScreenSpaceCamera canvas drawn over its camera's world objects.
#include "engine/render/text_mesh.h"

#include "engine/input/event_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/render/scene_render_fixture.h"

namespace eng {
namespace {

using testing::Near;

struct Ink {
    int count = 0;
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    Vec2 centre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
};
Ink WhiteInk(const Image& shot) {
    Ink ink;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            Color32 c = shot.GetPixel32(x, y);
            if (c.r > 128 && c.g > 128 && c.b > 128) {
                ++ink.count;
                ink.x0 = std::min(ink.x0, x), ink.x1 = std::max(ink.x1, x);
                ink.y0 = std::min(ink.y0, y), ink.y1 = std::max(ink.y1, y);
            }
        }
    return ink;
}

// A 960 x 540 target showing 10 world units of height: 54 pixels per unit, origin at pixel (480, 270).
class TextMeshTest : public testing::SceneRenderTest {
protected:
    void SetUp() override {
        SceneRenderTest::SetUp();
        ASSERT_TRUE(Font::Default()) << "Quicksand not found: install fonts-quicksand";
        camera = MakeCamera(960, 540);
    }
    Image Shot() {
        RenderSystem::RenderFrame();
        return camera->targetTexture->ReadPixels(0, 0, 960, 540);
    }
    Camera* camera = nullptr;
};

TEST_F(TextMeshTest, AnchorPlacesTheTextAtTheObject) {
    auto* label = GameObject::Create("Weight")->AddComponent<TextMesh>();
    label->SetText("250");
    label->SetFontSize(1.0f);
    label->transform()->SetPosition({2, 1, 0});
    struct Case {
        TextAnchor anchor;
        int column, row; // which side of the text block the origin (pixel 588, 324) is on
    } cases[] = {{TextAnchor::MiddleCenter, 0, 0}, {TextAnchor::UpperLeft, -1, 1}, {TextAnchor::LowerRight, 1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.anchor));
        label->SetAnchor(c.anchor);
        Ink ink = WhiteInk(Shot());
        ASSERT_GT(ink.count, 200);
        const float ox = 480 + 2 * 54, oy = 270 + 54;
        if (c.column == 0) EXPECT_NEAR(ink.centre().x, ox, 3);
        if (c.column < 0) EXPECT_NEAR(ink.x0, ox, 6);
        if (c.column > 0) EXPECT_NEAR(ink.x1, ox, 6);
        if (c.row == 0) EXPECT_NEAR(ink.centre().y, oy, 8);
        if (c.row > 0) EXPECT_LT(ink.y1, oy);
        if (c.row < 0) EXPECT_GT(ink.y0, oy);
        // Digits are about 0.7 em tall: 1 unit = 54 pixels.
        EXPECT_NEAR(ink.y1 - ink.y0, 0.7f * 54, 8);
    }
    Rect b = label->bounds();
    EXPECT_NEAR(b.xMax(), 0, 1e-4); // LowerRight: the block ends at the origin
    EXPECT_NEAR(b.yMin(), 0, 1e-4);
    EXPECT_EQ(label->lineCount(), 1);
}

TEST_F(TextMeshTest, SortsWithSpritesByOrder) {
    auto* label = GameObject::Create("Label")->AddComponent<TextMesh>();
    label->SetText("OOO");
    label->SetFontSize(2.0f);
    SpriteRenderer* cover = MakeSprite("Cover", {255, 0, 0, 255}, {0, 0});
    cover->transform()->SetLocalScale({8, 4, 1});
    cover->sortingOrder = 1;
    EXPECT_EQ(WhiteInk(Shot()).count, 0); // under the red sprite
    label->sortingOrder = 2;
    EXPECT_GT(WhiteInk(Shot()).count, 500);
    label->color = Color(1, 1, 1, 0);
    EXPECT_EQ(WhiteInk(Shot()).count, 0);
}

TEST_F(TextMeshTest, CameraCanvasSortsWithItsCamerasWorld) {
    // A red sprite at the centre (order 100); a camera canvas with a white 200-unit square at canvas (0, 0).
    // The canvas is 1920 x 1080 units over the 960 x 540 target: the square is 100 pixels wide.
    SpriteRenderer* sprite = MakeSprite("World", {255, 0, 0, 255}, {0, 0});
    sprite->sortingOrder = 100;
    GameObject* root = GameObject::CreateUI("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    GameObject* square = GameObject::CreateUI("Square", root->transform());
    square->rectTransform()->SetSizeDelta({200, 200});
    square->AddComponent<UIImage>();

    Image shot = Shot();
    EXPECT_TRUE(Near(shot.GetPixel32(480, 270), {255, 0, 0, 255})); // the sprite is in front (100 > 0)
    EXPECT_TRUE(Near(shot.GetPixel32(480 + 45, 270), {255, 255, 255, 255}));
    canvas->sortingOrder = 200;
    shot = Shot();
    EXPECT_TRUE(Near(shot.GetPixel32(480, 270), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(shot.GetPixel32(480 + 45, 270), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(shot.GetPixel32(480 + 52, 270), {0, 0, 0, 255}));
    // Conversions follow the camera: world (0.5, 0) is 27 pixels right of the centre = 54 canvas units.
    EXPECT_NEAR(canvas->WorldToCanvas({0.5f, 0}).x, 54, 1e-2);
    EXPECT_NEAR(canvas->ScreenToCanvas({480 + 27, 270}).x, 54, 1e-2);

    // Hits follow the camera as it is now, also before it draws again: the square stays at the view's centre.
    root->AddComponent<GraphicRaycaster>();
    camera->transform()->SetPosition({3, 0, -10});
    EventSystem events;
    std::vector<RaycastResult> hits;
    events.RaycastAll({480, 270}, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object, square);
    EXPECT_NEAR(canvas->ScreenToWorld({480, 270}).x, 3, 1e-3);
    events.RaycastAll({480 + 60, 270}, hits);
    EXPECT_TRUE(hits.empty());
    camera->transform()->SetPosition({0, 0, -10});

    canvas->SetWorldCamera(nullptr); // without a camera it is drawn as an overlay (of the screen, not here)
    shot = Shot();
    EXPECT_TRUE(Near(shot.GetPixel32(480, 270), {255, 0, 0, 255}));
}

} // namespace
} // namespace eng
