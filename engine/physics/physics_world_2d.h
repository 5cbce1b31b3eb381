#pragma once
// PhysicsWorld2D: the one 2D physics world (Box2D inside; nothing of it shows here). Install adds it to the
// player loop's Physics phase, after LateUpdate and before rendering. Each frame it then:
//   1. syncs: new colliders and bodies enter the world, changed shapes are rebuilt, and every collider
//      whose transform the game moved is teleported there;
//   2. steps: Time::deltaTime is added to an accumulator and the world advances in fixed steps of
//      fixedDeltaTime (at most maxSubSteps a frame; a longer frame drops the rest, so a stall never
//      turns into a burst of steps);
//   3. writes dynamic and kinematic bodies' positions and rotations back to their transforms;
//   4. delivers the contact callbacks of those steps (contact_handlers_2d.h).
// Contacts begin and end only in steps (at 60 frames and 50 steps a second, one frame in six has none); ends
// the game causes itself (deactivating or destroying a touching collider) go out in the next Physics phase.
//
//     PhysicsWorld2D::Install();
//     PhysicsWorld2D::SetGravity({0, -9.81f});
//
// Bodies do not sleep, so a moved static trigger always finds what rests inside it. Contacts need at least
// one Dynamic body, except that trigger overlaps are also found between Kinematic bodies and static or
// Kinematic colliders; two static colliders never touch.
#include <cstdint>

#include "engine/base/math.h"

namespace eng {

class PhysicsWorld2D {
public:
    /// Adds the world's step to the player loop (Physics phase, system name "physics").
    static void Install();
    static void Uninstall();
    static bool installed();

    static Vec2 gravity();
    static void SetGravity(Vec2 g);
    /// Seconds per physics step.
    static inline float fixedDeltaTime = 1.0f / 50.0f;
    /// Most steps in one frame.
    static inline int maxSubSteps = 4;
    /// Solver iterations per step.
    static inline int velocityIterations = 8;
    static inline int positionIterations = 3;

    /// What the player loop runs once a frame: sync, step, write back, callbacks.
    static void Tick();
    /// One step of `seconds` at once, with its write-back and callbacks (tools and tests).
    static void Simulate(float seconds);
    /// Brings the world in line with the scene (step 1 above); queries call it themselves.
    static void SyncTransforms();

    /// Steps taken since start-up.
    static uint64_t stepCount();
    /// Bodies and fixtures in the world (for tests and leak checks).
    static int bodyCount();
    static int fixtureCount();
};

} // namespace eng
