// Rigidbody2D: what each body type and setting does to an object, seen through its transform.
#include "tests/engine/physics/physics_fixture.h"

namespace eng {
namespace {

class RigidbodyTest : public testing::PhysicsTest {
protected:
    static Rigidbody2D* Body(const std::string& name, Vec2 at, RigidbodyType2D type) {
        return Box(name, at, {1, 1}, false, type)->GetComponent<Rigidbody2D>();
    }
};

TEST_F(RigidbodyTest, SettingsChangeHowTheBodyMoves) {
    struct Case {
        const char* name;
        RigidbodyType2D type;
        float gravityScale;
        bool simulated;
        Vec2 velocity;
        Vec2 expectedAfterOneSecond; // from (0, 0)
        float tolerance;
    };
    const Case cases[] = {
        // Semi-implicit Euler over 50 steps of 0.02 s: 9.81 * 0.02^2 * 50 * 51 / 2.
        {"dynamic falls", RigidbodyType2D::Dynamic, 1, true, {}, {0, -5.003f}, 0.01f},
        {"half gravity", RigidbodyType2D::Dynamic, 0.5f, true, {}, {0, -2.501f}, 0.01f},
        {"floats and glides", RigidbodyType2D::Dynamic, 0, true, {2, 0}, {2, 0}, 0.01f},
        {"kinematic keeps its velocity", RigidbodyType2D::Kinematic, 1, true, {0, 1}, {0, 1}, 0.01f},
        {"static stays", RigidbodyType2D::Static, 1, true, {3, 3}, {0, 0}, 0},
        {"not simulated", RigidbodyType2D::Dynamic, 1, false, {}, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneManager::Reset();
        Rigidbody2D* rb = Body("Body", {0, 0}, c.type);
        rb->gravityScale = c.gravityScale;
        rb->simulated = c.simulated;
        rb->SetVelocity(c.velocity); // before the body is in the world: it starts with it
        Frames(60);
        Vec3 p = rb->transform()->position();
        EXPECT_NEAR(p.x, c.expectedAfterOneSecond.x, c.tolerance);
        EXPECT_NEAR(p.y, c.expectedAfterOneSecond.y, c.tolerance);
    }
}

TEST_F(RigidbodyTest, BodiesOutOfTheSimulationAreNotFoundAndComeBackWhereTheyWere) {
    Rigidbody2D* rb = Body("Body", {0, 0}, RigidbodyType2D::Dynamic);
    rb->gravityScale = 0;
    Frames(1);
    rb->simulated = false;
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    rb->simulated = true;
    EXPECT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);
    // Disabling the Rigidbody2D leaves a static collider behind; enabling it again makes it a body again.
    rb->SetVelocity({1, 0});
    rb->SetEnabled(false);
    Frames(30);
    EXPECT_EQ(rb->transform()->position().x, 0.0f);
    EXPECT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);
    rb->SetEnabled(true);
    Frames(30);
    EXPECT_NEAR(rb->transform()->position().x, 0.5f, 0.02f); // it kept its velocity
}

TEST_F(RigidbodyTest, KinematicMovePositionPushesWhatIsInTheWay) {
    Rigidbody2D* pusher = Body("Pusher", {0, 0}, RigidbodyType2D::Kinematic);
    Rigidbody2D* crate = Body("Crate", {1.5f, 0}, RigidbodyType2D::Dynamic);
    crate->gravityScale = 0;
    for (int i = 1; i <= 30; ++i) {
        pusher->MovePosition({0.05f * float(i), 0});
        Frames(1);
    }
    // The pusher got where it was sent in the steps taken (25 of them in 30 frames) and stopped each time.
    EXPECT_NEAR(pusher->transform()->position().x, 1.5f, 0.06f);
    EXPECT_NEAR(pusher->velocity().x, 0.0f, 1e-4f);
    // The crate was shoved ahead of it instead of being overlapped.
    EXPECT_GT(crate->transform()->position().x, pusher->transform()->position().x + 0.95f);

    // MoveRotation turns the shortest way and lands on the angle.
    pusher->MoveRotation(350);
    Frames(2);
    EXPECT_NEAR(Mathf::DeltaAngle(pusher->transform()->rotation(), 350), 0.0f, 0.01f);
    EXPECT_NEAR(pusher->angularVelocity(), 0.0f, 1e-3f);
}

TEST_F(RigidbodyTest, SettingTheTransformTeleportsADynamicBody) {
    Rigidbody2D* rb = Body("Body", {0, 0}, RigidbodyType2D::Dynamic);
    Frames(30);
    const float speed = rb->velocity().y;
    EXPECT_LT(speed, -4.0f);
    rb->transform()->SetPosition({5, 10, 0});
    rb->transform()->SetRotation(45);
    Frames(2); // one step
    EXPECT_NEAR(rb->position().x, 5.0f, 1e-4f);
    EXPECT_LT(rb->position().y, 10.0f); // fell from the new place
    EXPECT_GT(rb->position().y, 9.8f);
    EXPECT_NEAR(rb->transform()->rotation(), 45.0f, 1e-3f);
    EXPECT_LT(rb->velocity().y, speed);   // and kept falling as fast
    EXPECT_NEAR(rb->mass(), 1.0f, 1e-4f); // a 1 x 1 box of density 1
}

} // namespace
} // namespace eng
