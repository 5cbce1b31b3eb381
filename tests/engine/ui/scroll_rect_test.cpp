#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include "../scene/scene_fixture.h"

namespace eng {
namespace {

// A 400 x 500 vertical scroll area over a 2000-unit-tall content (outside a canvas a unit is a pixel).
class ScrollRectTest : public testing::SceneTest {
protected:
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vec2> changes;

    void SetUp() override {
        SceneTest::SetUp();
        GameObject* go = GameObject::CreateUI("Scroll");
        go->rectTransform()->SetSizeDelta({400, 500});
        content = GameObject::CreateUI("Content", go->transform())->rectTransform();
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 2000});
        scroll = go->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->onValueChanged.Subscribe([this](Vec2 p) { changes.push_back(p); });
    }

    PointerEventData Pointer(Vec2 p) {
        PointerEventData e;
        e.position = p;
        return e;
    }
    void Drag(Vec2 from, Vec2 to, int frames = 1) {
        auto e = Pointer(from);
        scroll->OnInitializePotentialDrag(e);
        scroll->OnBeginDrag(e);
        for (int i = 1; i <= frames; ++i) {
            e.position = Vec2::LerpUnclamped(from, to, float(i) / float(frames));
            scroll->OnDrag(e);
            Frames(1);
        }
    }
    void Release() {
        auto e = Pointer({});
        scroll->OnEndDrag(e);
    }
    float y() const { return content->anchoredPosition().y; }
};

TEST_F(ScrollRectTest, DragFollowsThePointerAndEachMovementTypeHandlesTheEdge) {
    struct Case {
        ScrollMovementType type;
        float pull; // pointer movement down from the rest position (past the top edge)
        float minY, maxY;
    };
    const Case cases[] = {
        {ScrollMovementType::Unrestricted, 200, -200, -200},
        {ScrollMovementType::Clamped, 200, 0, 0},
        {ScrollMovementType::Elastic, 200, -150, -1},    // resisted: less than the pointer moved
        {ScrollMovementType::Elastic, 5000, -500, -200}, // never more than the view's height
    };
    scroll->inertia = false; // only the edges move the content after a release
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        scroll->movementType = c.type;
        content->SetAnchoredPosition({});
        Drag({200, 250}, {200, 550}); // up 300: inside the content, followed exactly
        EXPECT_FLOAT_EQ(y(), 300);
        Release();
        content->SetAnchoredPosition({});
        Drag({200, 250}, {200, 250 - c.pull}, 4);
        EXPECT_GE(y(), c.minY);
        EXPECT_LE(y(), c.maxY);
        Release();
        Frames(120);
        EXPECT_NEAR(y(), c.type == ScrollMovementType::Unrestricted ? c.minY : 0.0f, 1e-3f);
    }
}

TEST_F(ScrollRectTest, ElasticEdgeSpringsBackWithoutOvershooting) {
    Drag({200, 250}, {200, 50}, 3); // pulled past the top, still moving down at the release
    Release();
    ASSERT_LT(y(), -10);
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        EXPECT_LE(y(), 1e-3f) << "does not pass the edge";
    }
    EXPECT_NEAR(y(), 0, 0.5f) << "back within a second (elasticity 0.1 s)";
    Frames(30);
    EXPECT_NEAR(y(), 0, 1e-3f);
    EXPECT_EQ(scroll->velocity(), Vec2{});
    const size_t notified = changes.size();
    Frames(10);
    EXPECT_EQ(changes.size(), notified) << "at rest: no more change events";
}

TEST_F(ScrollRectTest, InertiaSlowsByTheDecelerationRatePerSecond) {
    scroll->SetVelocity({0, 600});
    Frames(60); // exactly one second of 1/60 s frames
    EXPECT_NEAR(scroll->velocity().y, 600 * 0.135f, 1.0f);
    const float travelled = y();
    // The integral of 600 * 0.135^t over one second, about 297 units.
    EXPECT_NEAR(travelled, 600 * (1 - 0.135f) / -std::log(0.135f), 8.0f);
    Frames(600);
    EXPECT_EQ(scroll->velocity(), Vec2{});

    scroll->inertia = false;
    content->SetAnchoredPosition({0, 100});
    scroll->SetVelocity({0, 600});
    Frames(1);
    EXPECT_EQ(y(), 100);

    // Clamped: sliding into the end stops there.
    scroll->inertia = true;
    scroll->movementType = ScrollMovementType::Clamped;
    scroll->SetVelocity({0, 20000});
    Frames(120);
    EXPECT_FLOAT_EQ(y(), 1500);
    EXPECT_EQ(scroll->velocity(), Vec2{});
}

TEST_F(ScrollRectTest, ReleaseKeepsTheDragSpeed) {
    Drag({200, 100}, {200, 400}, 30); // 300 units in half a second: 600 per second
    Release();
    EXPECT_NEAR(scroll->velocity().y, 600, 60);
    const float atRelease = y();
    Frames(10);
    EXPECT_GT(y(), atRelease + 50);
    // A press stops the slide.
    auto e = Pointer({200, 200});
    scroll->OnInitializePotentialDrag(e);
    EXPECT_EQ(scroll->velocity(), Vec2{});
}

TEST_F(ScrollRectTest, DraggingSwitchedOffIgnoresAndEndsDrags) {
    scroll->dragging = false;
    Drag({200, 100}, {200, 300});
    EXPECT_EQ(y(), 0);
    EXPECT_FALSE(scroll->isDragging());

    scroll->dragging = true;
    Drag({200, 100}, {200, 300});
    EXPECT_TRUE(scroll->isDragging());
    scroll->dragging = false; // mid-drag: stops following
    auto e = Pointer({200, 500});
    scroll->OnDrag(e);
    EXPECT_EQ(y(), 200);
    EXPECT_FALSE(scroll->isDragging());
    // Scrolling from code still works.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(y(), 1500);
}

TEST_F(ScrollRectTest, NormalizedPositionMapsTheHiddenPart) {
    struct Case {
        float normalized, y;
    };
    for (const auto& c : {Case{1, 0}, Case{0, 1500}, Case{0.5f, 750}, Case{0.25f, 1125}}) {
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_FLOAT_EQ(y(), c.y);
        EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), c.normalized);
    }
    ASSERT_FALSE(changes.empty());
    EXPECT_FLOAT_EQ(changes.back().y, 0.25f);
    // Content smaller than the view rests at the top and reads 1.
    content->SetSizeDelta({0, 300});
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(y(), 0);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

} // namespace
} // namespace eng
