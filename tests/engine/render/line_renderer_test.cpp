// Line renderers: the strip covers the points at its width, colours blend along it, corners are closed,
// local-space points follow the object, and degenerate lines draw nothing.
#include "engine/render/line_renderer.h"

#include "tests/engine/render/scene_render_fixture.h"

namespace eng {
namespace {

using testing::Near;
using testing::SceneRenderTest;

constexpr Color32 kBlack{0, 0, 0, 255};

class LineRendererTest : public SceneRenderTest {
protected:
    void SetUp() override {
        SceneRenderTest::SetUp();
        camera = MakeCamera(100, 100); // 10 pixels per unit, origin at pixel (50, 50)
        line = GameObject::Create("line")->AddComponent<LineRenderer>();
    }
    Color32 At(Vec2 world) {
        Vec3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
        return Pixel(*camera, int(s.x), int(s.y));
    }
    Camera* camera = nullptr;
    LineRenderer* line = nullptr;
};

TEST_F(LineRendererTest, AStraightLineCoversItsWidthAndBlendsItsColours) {
    line->SetPositions({{-4, 0, 0}, {4, 0, 0}});
    line->SetWidth(1.0f);
    line->startColor = Color::Red();
    line->endColor = Color::Blue();
    RenderSystem::RenderFrame();
    SaveArtefact("line_straight", camera->targetTexture->ReadPixels(0, 0, 100, 100));
    EXPECT_GT(At({-3.9f, 0.4f}).r, 240);
    EXPECT_GT(At({3.9f, -0.4f}).b, 240);
    Color32 middle = At({0.05f, 0});
    EXPECT_NEAR(middle.r, 128, 8);
    EXPECT_NEAR(middle.b, 128, 8);
    EXPECT_TRUE(Near(At({0, 0.6f}), kBlack));
    EXPECT_TRUE(Near(At({0, -0.6f}), kBlack));
    EXPECT_TRUE(Near(At({4.2f, 0}), kBlack));
}

TEST_F(LineRendererTest, CornersAreClosedAndLoopsJoinUp) {
    // An L: right along y = 0, then up along x = 3. The outer corner (3.4, -0.4) lies inside the mitre.
    line->SetPositions({{-3, 0, 0}, {3, 0, 0}, {3, 3, 0}});
    line->SetWidth(1.0f);
    RenderSystem::RenderFrame();
    SaveArtefact("line_corner", camera->targetTexture->ReadPixels(0, 0, 100, 100));
    EXPECT_TRUE(Near(At({3.4f, -0.4f}), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(At({3.0f, 2.9f}), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(At({2.0f, 1.5f}), kBlack));

    line->loop = true; // the closing side runs from (3, 3) back to (-3, 0)
    RenderSystem::RenderFrame();
    EXPECT_TRUE(Near(At({0.0f, 1.5f}), {255, 255, 255, 255}));
}

TEST_F(LineRendererTest, LocalSpacePointsFollowTheObject) {
    line->useWorldSpace = false;
    line->SetPositions({{0, 0, 0}, {2, 0, 0}});
    line->SetWidth(0.6f);
    line->transform()->SetPosition({-2, 3, 0});
    RenderSystem::RenderFrame();
    EXPECT_TRUE(Near(At({-1, 3}), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(At({1, 0}), kBlack));
}

TEST_F(LineRendererTest, DegenerateLinesDrawNothing) {
    struct Case {
        const char* name;
        std::vector<Vec3> points;
    } cases[] = {{"no points", {}}, {"one point", {{0, 0, 0}}}, {"one point repeated", {{1, 1, 0}, {1, 1, 0}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        line->SetPositions(c.points);
        RenderSystem::RenderFrame();
        EXPECT_EQ(RenderSystem::lastFrameStats().drawCalls, 0);
    }
    line->SetPositionCount(3);
    line->SetPosition(7, {9, 9, 9}); // out of range: ignored
    EXPECT_EQ(line->GetPosition(7), Vec3());
    EXPECT_EQ(line->positionCount(), 3);
}

} // namespace
} // namespace eng
