#pragma once
// A clean scene with the physics world in the player loop, frames of 1/60 s, and helpers that make boxes
// and a handler that logs every contact callback as "Object.Event:Other".
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/time.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/player_loop.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"

namespace eng::testing {

/// Logs its object's contact callbacks; optional hooks run inside them.
class ContactLog : public Behaviour, public ITriggerHandler2D, public ICollisionHandler2D {
public:
    std::vector<std::string>* log = nullptr;
    std::function<void(ContactLog&, Collider2D&)> onEnter;
    Collision2D lastCollision{};
    std::vector<uint64_t> enterFrames, exitFrames;

    void OnTriggerEnter2D(Collider2D& other) override {
        Note("Enter", &other);
        enterFrames.push_back(Time::frameCount);
        if (onEnter) onEnter(*this, other); // may destroy this object: nothing of `this` after it
    }
    void OnTriggerExit2D(Collider2D* other) override {
        Note("Exit", other);
        exitFrames.push_back(Time::frameCount);
    }
    void OnCollisionEnter2D(Collision2D& c) override {
        Note("Hit", c.collider);
        lastCollision = c;
        enterFrames.push_back(Time::frameCount);
    }
    void OnCollisionExit2D(Collision2D& c) override { Note("Leave", c.collider); }

private:
    void Note(const char* what, Collider2D* other) {
        if (log) log->push_back(gameObject()->name + "." + what + ":" + (other ? other->gameObject()->name : "gone"));
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Reset();
        Time::Reset();
        PhysicsWorld2D::SetGravity({0, -9.81f});
        PhysicsWorld2D::Install();
    }
    void TearDown() override {
        SceneManager::Reset();
        PhysicsWorld2D::Uninstall();
        Physics2D::queriesHitTriggers = true;
        // Every body and fixture went with its object.
        EXPECT_EQ(PhysicsWorld2D::bodyCount(), 0);
    }

    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            PlayerLoop::Step(1.0 / 60);
    }

    /// A box of `size` at `at`; with a body type, a Rigidbody2D of that type.
    static BoxCollider2D* Box(const std::string& name, Vec2 at, Vec2 size, bool trigger = false,
                              const RigidbodyType2D* type = nullptr) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* box = go->AddComponent<BoxCollider2D>();
        box->size = size;
        box->isTrigger = trigger;
        if (type) go->AddComponent<Rigidbody2D>()->bodyType = *type;
        return box;
    }
    static BoxCollider2D* Box(const std::string& name, Vec2 at, Vec2 size, bool trigger, RigidbodyType2D type) {
        return Box(name, at, size, trigger, &type);
    }
    ContactLog* Log(Component* c) {
        auto* l = c->gameObject()->AddComponent<ContactLog>();
        l->log = &log;
        return l;
    }

    std::vector<std::string> log; // outlives the objects
};

} // namespace eng::testing
