// Contact callbacks through the player loop: when they fire, to whom, and what happens when handlers or the
// game take objects away.
#include <cmath>

#include "tests/engine/physics/physics_fixture.h"

namespace eng {
namespace {

using testing::ContactLog;
using Names = std::vector<std::string>;

class ContactTest : public testing::PhysicsTest {
protected:
    /// A 0.5 x 0.5 dynamic trigger dropped from y = 5 onto a 2 x 0.5 kinematic trigger basket at the origin.
    void DropItemIntoBasket() {
        basket = Box("Basket", {0, 0}, {2, 0.5f}, true, RigidbodyType2D::Kinematic);
        item = Box("Item", {0, 5}, {0.5f, 0.5f}, true, RigidbodyType2D::Dynamic);
        basketLog = Log(basket);
        itemLog = Log(item);
    }
    /// The frame in which a body falling from rest covers `drop` units, with a tolerance of a few frames
    /// for the fixed step and the shapes' contact skin.
    static double FallFrame(double drop) { return std::sqrt(2 * drop / 9.81) * 60; }

    BoxCollider2D* basket = nullptr;
    BoxCollider2D* item = nullptr;
    ContactLog* basketLog = nullptr;
    ContactLog* itemLog = nullptr;
};

TEST_F(ContactTest, FallingTriggerEntersTheBasketOnceAndExitsWhenItFallsThrough) {
    DropItemIntoBasket();
    // The item's bottom (y - 0.25) reaches the basket's top (0.25) after falling 4.5 units.
    const double enterFrame = FallFrame(4.5);
    Frames(int(enterFrame) - 4);
    EXPECT_EQ(log, Names{});
    EXPECT_LT(item->transform()->position().y, 1.5f); // the fall reaches the transform
    Frames(8);
    EXPECT_EQ(log, (Names{"Basket.Enter:Item", "Item.Enter:Basket"}));
    ASSERT_EQ(itemLog->enterFrames.size(), 1u);
    EXPECT_NEAR(double(itemLog->enterFrames[0]), enterFrame, 3.0);
    EXPECT_EQ(basketLog->enterFrames, itemLog->enterFrames);

    // Its top (y + 0.25) leaves the basket's bottom (-0.25) after 5.5 units.
    Frames(30);
    EXPECT_EQ(log, (Names{"Basket.Enter:Item", "Item.Enter:Basket", "Basket.Exit:Item", "Item.Exit:Basket"}));
    ASSERT_EQ(itemLog->exitFrames.size(), 1u);
    EXPECT_NEAR(double(itemLog->exitFrames[0]), FallFrame(5.5), 3.0);
}

TEST_F(ContactTest, SolidBoxLandsOnStaticGroundWithOneCollision) {
    BoxCollider2D* ground = Box("Ground", {0, -1}, {10, 1}); // no Rigidbody2D: static
    BoxCollider2D* crate = Box("Crate", {0, 2}, {1, 1}, false, RigidbodyType2D::Dynamic);
    ContactLog* crateLog = Log(crate);
    Log(ground);
    Frames(120);
    EXPECT_EQ(log, (Names{"Ground.Hit:Crate", "Crate.Hit:Ground"})); // the one enabled first hears first
    // It rests on the ground's top (-0.5) and its transform says so.
    EXPECT_NEAR(crate->transform()->position().y, 0.0f, 0.02f);
    EXPECT_NEAR(crate->attachedRigidbody()->velocity().y, 0.0f, 0.01f);
    EXPECT_EQ(crateLog->lastCollision.collider, ground);
    EXPECT_EQ(crateLog->lastCollision.otherCollider, crate);
    EXPECT_NEAR(crateLog->lastCollision.normal.y, -1.0f, 1e-3f); // from the crate towards the ground
    EXPECT_GT(crateLog->lastCollision.relativeVelocity.y, 5.0f); // the ground came up at it, fast
}

TEST_F(ContactTest, DeactivatingAnObjectStopsItsCallbacks) {
    struct Case {
        const char* name;
        int framesBefore; // when to deactivate
        bool deactivateBasket;
        Names expected;
    };
    const double inside = FallFrame(4.8); // overlapping, not yet through
    const Case cases[] = {
        {"basket off before the item arrives", 10, true, {}},
        {"item off before it arrives", 10, false, {}},
        // The side that stays gets the exit; the side that went away gets nothing more.
        {"item off while inside", int(inside), false, {"Basket.Enter:Item", "Item.Enter:Basket", "Basket.Exit:Item"}},
        {"basket off while inside", int(inside), true, {"Basket.Enter:Item", "Item.Enter:Basket", "Item.Exit:Basket"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneManager::Reset();
        log.clear();
        DropItemIntoBasket();
        Frames(c.framesBefore);
        (c.deactivateBasket ? basket : item)->gameObject()->SetActive(false);
        Frames(60);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(ContactTest, DestroyingInsideACallbackIsSafe) {
    struct Case {
        const char* name;
        std::function<void(ContactLog&, Collider2D&)> onItemEnter, onBasketEnter;
        Names expected;
    };
    const Case cases[] = {
        {"item destroys itself (deferred)",
         [](ContactLog& self, Collider2D&) { Destroy(self.gameObject()); },
         nullptr,
         {"Basket.Enter:Item", "Item.Enter:Basket", "Basket.Exit:gone"}},
        {"item destroys itself at once",
         [](ContactLog& self, Collider2D&) { DestroyImmediate(self.gameObject()); },
         nullptr,
         {"Basket.Enter:Item", "Item.Enter:Basket", "Basket.Exit:gone"}},
        // The basket is told first, so the item it destroys at once never hears of the contact.
        {"basket destroys the item at once",
         nullptr,
         [](ContactLog&, Collider2D& other) { DestroyImmediate(other.gameObject()); },
         {"Basket.Enter:Item", "Basket.Exit:gone"}},
        {"basket destroys itself at once",
         nullptr,
         [](ContactLog& self, Collider2D&) { DestroyImmediate(self.gameObject()); },
         {"Basket.Enter:Item"}}, // the item never heard of the basket, so no exit either
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneManager::Reset();
        log.clear();
        DropItemIntoBasket();
        itemLog->onEnter = c.onItemEnter;
        basketLog->onEnter = c.onBasketEnter;
        Frames(90);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(PhysicsWorld2D::bodyCount(), 1); // what is left: one of the two
    }
}

TEST_F(ContactTest, KinematicItemDraggedOverAStaticZone) {
    // A dragged item moves by its transform; Box2D alone would never pair it with a static collider.
    BoxCollider2D* zone = Box("Zone", {3, 0}, {1, 1}, true);
    BoxCollider2D* item = Box("Item", {0, 0}, {0.5f, 0.5f}, false, RigidbodyType2D::Kinematic);
    Log(zone);
    Log(item);
    for (float x : {1.0f, 2.0f, 3.0f, 3.2f}) {
        item->transform()->SetPosition({x, 0, 0});
        Frames(2);
    }
    EXPECT_EQ(log, (Names{"Zone.Enter:Item", "Item.Enter:Zone"}));
    item->transform()->SetPosition({5, 0, 0});
    Frames(2);
    EXPECT_EQ(log, (Names{"Zone.Enter:Item", "Item.Enter:Zone", "Zone.Exit:Item", "Item.Exit:Zone"}));
}

TEST_F(ContactTest, ReshapingAColliderKeepsItsContactsUnlessTheyEnd) {
    // The basket breathes (scale and shape changes rebuild its shape) while the item floats inside it.
    DropItemIntoBasket();
    item->gameObject()->GetComponent<Rigidbody2D>()->gravityScale = 0;
    item->transform()->SetPosition({0.5f, 0, 0});
    Frames(3);
    ASSERT_EQ(log, (Names{"Basket.Enter:Item", "Item.Enter:Basket"}));
    for (int i = 0; i < 30; ++i) {
        basket->transform()->SetLocalScale({1.0f + 0.02f * float(i % 5), 1.0f, 1});
        basket->size = {2.0f + 0.01f * float(i % 3), 0.5f};
        Frames(1);
    }
    EXPECT_EQ(log.size(), 2u);
    // Shrunk so that the item is outside: that ends it.
    basket->transform()->SetLocalScale({0.2f, 1, 1});
    Frames(3);
    EXPECT_EQ(log, (Names{"Basket.Enter:Item", "Item.Enter:Basket", "Basket.Exit:Item", "Item.Exit:Basket"}));
}

} // namespace
} // namespace eng
