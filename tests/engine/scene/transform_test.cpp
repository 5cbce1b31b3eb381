/*
 * Checks how positions, rotations, scales and rectangles combine through a hierarchy, and how
 * objects are made from prefabs and reused by a pool. Tests set local values on a parent or child
 * and read the world values back, often changing the parent afterwards to show that the child
 * follows. World results are compared within a small tolerance, because rotation by sine and
 * cosine leaves rounding errors in floats.
 */
#include "engine/scene/transform.h"

#include "engine/scene/game_object.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/prefab.h"
#include "engine/scene/rect_transform.h"
#include "scene_fixture.h"

namespace eng {
namespace {

class TransformTest : public testing::SceneTest {};

void ExpectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST_F(TransformTest, WorldFollowsParentsAndReparentKeepsWorldPlace) {
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetLocalPosition({2, 1, 0});
    parent->SetLocalRotation(90);
    parent->SetLocalScale({2, 2, 1});
    Transform* child = GameObject::Create("child", parent)->transform();
    child->SetLocalPosition({1, 0, 0});
    // The local point (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2), then moved by
    // (2, 1) to (2, 3).
    ExpectNear(child->position(), {2, 3, 0}, "rotated and scaled by the parent");
    EXPECT_NEAR(child->rotation(), 90, 1e-4f);

    parent->SetLocalPosition({0, 0, 0}); // children move with the parent (cache invalidated)
    ExpectNear(child->position(), {0, 2, 0}, "after parent moved");

    // Detaching rewrites the local values to match the world place, so the parent's scale of 2 now
    // appears in the child's own scale.
    child->SetParent(nullptr);
    ExpectNear(child->position(), {0, 2, 0}, "world place kept");
    EXPECT_NEAR(child->rotation(), 90, 1e-4f);
    ExpectNear(child->localScale(), {2, 2, 1}, "world scale kept");

    // With false the local values stay and the world place changes: local (0, 2) under this parent
    // now lies at world (-4, 0).
    child->SetParent(parent, false);
    ExpectNear(child->localPosition(), {0, 2, 0}, "local values kept");
    EXPECT_EQ(parent->childCount(), 1);
}

TEST_F(TransformTest, RotationReadsBackInZeroTo360AndNegativeScaleFlips) {
    Transform* t = GameObject::Create("t")->transform();
    t->SetLocalRotation(-90);
    EXPECT_NEAR(t->localEulerAngles().z, 270, 1e-4f);
    EXPECT_NEAR(t->rotation(), 270, 1e-4f);
    t->SetLocalRotation(0);
    t->SetLocalScale({-1, 1, 1});
    ExpectNear(t->TransformPoint({1, 0, 0}), {-1, 0, 0}, "flipped");
    ExpectNear(t->InverseTransformPoint({-1, 0, 0}), {1, 0, 0}, "inverse");
}

TEST_F(TransformTest, SiblingOrderAndCycleRefused) {
    Transform* root = GameObject::Create("root")->transform();
    Transform* a = GameObject::Create("a", root)->transform();
    Transform* b = GameObject::Create("b", root)->transform();
    Transform* c = GameObject::Create("c", root)->transform();
    // The order becomes c, a, b, which puts b at index 2.
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(b->GetSiblingIndex(), 2);
    // An index past the end is clamped to the last place, giving c, b, a.
    a->SetSiblingIndex(99);
    EXPECT_EQ(root->GetChild(2), a);
    root->SetParent(a); // would make a cycle
    EXPECT_EQ(root->parent(), nullptr);
}

TEST_F(TransformTest, RectTransformAnchorsPivotAndCorners) {
    GameObject* canvas = GameObject::CreateUI("canvas");
    auto* cr = canvas->rectTransform();
    cr->SetSizeDelta({1920, 1080});
    GameObject* panel = GameObject::CreateUI("panel", cr);
    auto* pr = panel->rectTransform();
    // The anchors span the parent's full width, so the size delta is added to it: 1920 - 20 =
    // 1900. Vertically they coincide, so the delta of 100 is the height itself. The pivot at half
    // the width puts the rectangle's left edge at -950.
    pr->SetAnchors({0, 0}, {1, 0}); // stretched along the bottom edge
    pr->SetPivot({0.5f, 0});
    pr->SetSizeDelta({-20, 100});
    pr->SetAnchoredPosition({0, 10});
    EXPECT_EQ(pr->rect(), Rect(-950, 0, 1900, 100));
    auto corners = pr->GetWorldCorners();
    // The canvas reaches from -540 to 540 vertically, so the panel's bottom, 10 above the lower
    // edge, is at -530 and its top at -430.
    ExpectNear(corners[0], {-950, -530, 0}, "bottom-left: canvas centre is its pivot");
    ExpectNear(corners[2], {950, -430, 0}, "top-right");

    cr->SetSizeDelta({1000, 1080}); // the parent shrinks: the stretched child follows
    EXPECT_FLOAT_EQ(pr->rect().width, 980);
    EXPECT_NEAR(pr->GetWorldCorners()[0].x, -490, 1e-3f);

    pr->SetLocalRotation(90);
    auto before = pr->GetWorldCorners();
    // Moving the pivot alone would shift the rectangle, so the position has to make up for it. The
    // 90-degree turn makes sure that correction goes through the rotation.
    pr->SetPivotKeepingPlace({1, 1});
    auto after = pr->GetWorldCorners();
    for (int i = 0; i < 4; ++i) ExpectNear(after[size_t(i)], before[size_t(i)], "pivot change keeps the place");
    EXPECT_EQ(pr->pivot(), Vec2(1, 1));
}

TEST_F(TransformTest, PrefabsAndObjectPool) {
    Prefabs::Register("Test/Ball", [](Transform* parent) { return GameObject::Create("Ball", parent); });
    Transform* holder = GameObject::Create("holder")->transform();
    ObjectPool pool([](Transform* parent) { return Prefabs::Instantiate("Test/Ball", parent); }, holder);
    GameObject* a = pool.Spawn({1, 2, 0});
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform()->parent(), holder);
    EXPECT_EQ(a->transform()->position(), Vec3(1, 2, 0));
    // Despawn switches the object off but keeps it, so the next Spawn returns the same pointer
    // instead of calling the factory.
    pool.Despawn(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool.Spawn({0, 0, 0}), a) << "reused";
    EXPECT_EQ(Prefabs::Instantiate("Test/Missing"), nullptr);
    // The fixture's teardown resets only the scenes, so the registered prefab has to be removed
    // here to stay out of other tests.
    Prefabs::Clear();
}

} // namespace
} // namespace eng
