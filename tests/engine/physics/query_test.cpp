// Physics2D queries against colliders as the scene places them: ray order, layer masks, triggers, and shapes
// that follow their transforms.
#include <algorithm>

#include "engine/scene/rect_transform.h"
#include "tests/engine/physics/physics_fixture.h"

namespace eng {
namespace {

using Names = std::vector<std::string>;

Names NamesOf(const std::vector<RaycastHit2D>& hits) {
    Names out;
    for (const RaycastHit2D& h : hits)
        out.push_back(h.collider->gameObject()->name);
    return out;
}
Names NamesOf(const std::vector<Collider2D*>& colliders) {
    Names out;
    for (const Collider2D* c : colliders)
        out.push_back(c->gameObject()->name);
    return out;
}

class QueryTest : public testing::PhysicsTest {};

TEST_F(QueryTest, RayHitsComeNearestFirst) {
    // Made out of order, on different layers; "Near" is a trigger.
    Box("Far", {8, 0}, {1, 1})->gameObject()->layer = 2;
    Box("Near", {2, 0}, {1, 1}, true)->gameObject()->layer = 1;
    Box("Mid", {5, 0}, {1, 1})->gameObject()->layer = 1;
    Box("Above", {5, 3}, {1, 1});

    std::vector<RaycastHit2D> hits = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(NamesOf(hits), (Names{"Near", "Mid", "Far"}));
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-3f);
    EXPECT_NEAR(hits[1].distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hits[2].point.x, 7.5f, 1e-3f);
    EXPECT_NEAR(hits[2].normal.x, -1.0f, 1e-3f);

    struct Case {
        const char* name;
        Vec2 origin, direction;
        float distance;
        uint32_t mask;
        bool hitTriggers;
        Names expected;
    };
    const Case cases[] = {
        {"cut short", {0, 0}, {2, 0}, 5.0f, Physics2D::AllLayers, true, {"Near", "Mid"}},
        {"layer 2 only", {0, 0}, {1, 0}, Physics2D::Infinity, 1u << 2, true, {"Far"}},
        {"without triggers", {0, 0}, {1, 0}, Physics2D::Infinity, Physics2D::AllLayers, false, {"Mid", "Far"}},
        {"backwards", {10, 0}, {-1, 0}, Physics2D::Infinity, Physics2D::AllLayers, true, {"Far", "Mid", "Near"}},
        {"from inside Mid", {5, 0}, {1, 0}, Physics2D::Infinity, Physics2D::AllLayers, true, {"Far"}},
        {"diagonal", {5, -1}, {0, 1}, Physics2D::Infinity, Physics2D::AllLayers, true, {"Mid", "Above"}},
        {"no direction", {0, 0}, {0, 0}, Physics2D::Infinity, Physics2D::AllLayers, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Physics2D::queriesHitTriggers = c.hitTriggers;
        EXPECT_EQ(NamesOf(Physics2D::RaycastAll(c.origin, c.direction, c.distance, c.mask)), c.expected);
        RaycastHit2D first = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask);
        EXPECT_EQ(first ? first.collider->gameObject()->name : "", c.expected.empty() ? "" : c.expected[0]);
    }
}

TEST_F(QueryTest, OverlapsSelectByLayerMask) {
    auto circle = [](const char* name, Vec2 at, int layer) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({at.x, at.y, 0});
        go->layer = layer;
        go->AddComponent<CircleCollider2D>()->radius = 1.0f;
    };
    circle("A", {0, 0}, 0);
    circle("B", {0.5f, 0}, 3);
    circle("C", {-0.8f, 0}, 5);
    circle("Away", {4, 0}, 3);

    struct Case {
        uint32_t mask;
        Names atPoint;  // OverlapPointAll({0.1, 0}): nearest object first
        Names inCircle; // OverlapCircleAll({3, 0}, 1.6)
    };
    const Case cases[] = {
        {Physics2D::AllLayers, {"A", "B", "C"}, {"Away", "B"}},
        {1u << 3, {"B"}, {"Away", "B"}},
        {(1u << 0) | (1u << 5), {"A", "C"}, {}},
        {1u << 7, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0.1f, 0}, c.mask)), c.atPoint);
        EXPECT_EQ(NamesOf(Physics2D::OverlapCircleAll({3, 0}, 1.6f, c.mask)), c.inCircle);
        Collider2D* one = Physics2D::OverlapPoint({0.1f, 0}, c.mask);
        EXPECT_EQ(one ? one->gameObject()->name : "", c.atPoint.empty() ? "" : c.atPoint[0]);
    }
    // Inactive objects and disabled colliders are not there.
    GameObject::Find("A")->SetActive(false);
    GameObject::Find("B")->GetComponent<CircleCollider2D>()->SetEnabled(false);
    EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({0.1f, 0})), (Names{"C"}));
}

TEST_F(QueryTest, CollidersFollowTheirTransforms) {
    // A 2 x 1 box on a child: what it covers as the parent and the child move, turn and scale.
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    auto* box = child->AddComponent<BoxCollider2D>();
    box->size = {2, 1};
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<Vec2> inside, outside;
    };
    const Case cases[] = {
        {"as made", [] {}, {{0.9f, 0.4f}, {-0.9f, -0.4f}}, {{1.1f, 0}, {0, 0.6f}}},
        {"parent moved",
         [&] {
             parent->transform()->SetPosition({3, 1, 0});
         },
         {{3.9f, 1.4f}},
         {{0, 0}, {4.1f, 1}}},
        {"parent turned", [&] { parent->transform()->SetRotation(90); }, {{3, 1.9f}, {3.4f, 0.1f}}, {{3.9f, 1}}},
        {"child scaled",
         [&] {
             child->transform()->SetLocalScale({2, 1, 1});
         },
         {{3, 2.9f}, {3, -0.9f}},
         {{3, 3.1f}, {3.6f, 1}}},
        {"mirrored",
         [&] {
             child->transform()->SetLocalScale({-2, 1, 1});
         },
         {{3, -0.9f}, {3, 2.9f}},
         {{3, 3.1f}}},
        // The offset is in the child's space, so the mirrored scale sends it the other way.
        {"offset",
         [&] {
             box->offset = {1, 0};
         },
         {{3, -2.9f}},
         {{3, 1.1f}}},
        {"resized",
         [&] {
             box->size = {2, 3};
         },
         {{1.6f, -1}, {4.4f, -2.9f}},
         {{1.4f, -1}}},
        // Set back and forth between two queries: the shape is where the transform ends up.
        {"child moved and back",
         [&] {
             child->transform()->SetLocalPosition({5, 0, 0});
             EXPECT_EQ(Physics2D::OverlapPoint({1.6f, -1}), nullptr);
             child->transform()->SetLocalPosition({0, 0, 0});
         },
         {{1.6f, -1}},
         {{1.6f, 1.1f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        for (Vec2 p : c.inside)
            EXPECT_EQ(Physics2D::OverlapPoint(p), box) << p.x << "," << p.y;
        for (Vec2 p : c.outside)
            EXPECT_EQ(Physics2D::OverlapPoint(p), nullptr) << p.x << "," << p.y;
    }
    // The world box follows too.
    Rect bounds = box->bounds();
    EXPECT_NEAR(bounds.xMin(), 1.5f, 0.02f);
    EXPECT_NEAR(bounds.yMin(), -3.0f, 0.02f);
    EXPECT_NEAR(bounds.yMax(), 1.0f, 0.02f);
}

TEST_F(QueryTest, BoxFitsARectTransform) {
    // A 200 x 100 rect with its pivot at the bottom-left, scaled to world units: (0, 0) .. (2, 1).
    GameObject* go = GameObject::CreateUI("Panel");
    RectTransform* rt = go->rectTransform();
    rt->SetSizeDelta({200, 100});
    rt->SetPivot({0, 0});
    rt->SetLocalScale({0.01f, 0.01f, 1});
    auto* box = go->AddComponent<BoxCollider2D>();
    box->fitRect = true;
    EXPECT_EQ(Physics2D::OverlapPoint({1.9f, 0.9f}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({-0.1f, 0.5f}), nullptr);
    // The layout moves and resizes it.
    rt->SetAnchoredPosition({-2, 0});
    rt->SetSizeDelta({100, 100});
    PlayerLoop::Step(1.0 / 60);
    EXPECT_EQ(Physics2D::OverlapPoint({-1.1f, 0.5f}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({-0.9f, 0.5f}), nullptr);
}

TEST_F(QueryTest, ConcavePolygonCoversOnlyItsOwnArea) {
    // An L: a 3 x 1 foot and a 1 x 3 upright on the left; the notch (1..3, 1..3) is empty.
    GameObject* go = GameObject::Create("L");
    auto* poly = go->AddComponent<PolygonCollider2D>();
    poly->points = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    for (Vec2 p : std::vector<Vec2>{{2.5f, 0.5f}, {0.5f, 2.5f}, {0.5f, 0.5f}, {0.9f, 1.1f}})
        EXPECT_EQ(Physics2D::OverlapPoint(p), poly) << p.x << "," << p.y;
    for (Vec2 p : std::vector<Vec2>{{2, 2}, {1.1f, 1.1f}, {3.5f, 0.5f}})
        EXPECT_EQ(Physics2D::OverlapPoint(p), nullptr) << p.x << "," << p.y;
    // A ray from inside it does not hit it, even across the inner edges of its pieces.
    EXPECT_FALSE(Physics2D::Raycast({0.5f, 0.5f}, {1, 0}));
    RaycastHit2D hit = Physics2D::Raycast({2, 2}, {-1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, 1.0f, 1e-3f);

    // Degenerate outlines give no shape and no crash; a clockwise one works as well.
    poly->points = {{0, 0}, {1, 1}, {2, 2}};
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}), nullptr);
    poly->points = {{0, 0}, {0, 0}};
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    poly->points = {{0, 0}, {0, 2}, {2, 2}, {2, 0}};
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}), poly);
    // More corners than one Box2D polygon takes: a 16-gon.
    poly->points.clear();
    for (int i = 0; i < 16; ++i) {
        float a = float(i) * 2 * Mathf::PI / 16;
        poly->points.push_back({2 * std::cos(a), 2 * std::sin(a)});
    }
    EXPECT_EQ(Physics2D::OverlapPoint({1.8f, 0.1f}), poly);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), poly);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);
}

} // namespace
} // namespace eng
