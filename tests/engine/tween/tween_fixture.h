#pragma once
#include <gtest/gtest.h>

#include "engine/base/math.h"
#include "engine/base/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/player_loop.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

namespace eng::testing {

/// No tweens, no objects, time at zero; frames of 1/60 s through the real player loop.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    static void Clean() {
        Tweens::KillAll();
        SceneManager::Reset();
        Time::Reset();
    }
    static void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i)
            PlayerLoop::Step(dt);
    }
    /// Frames until `seconds` of scaled time have passed (rounded to whole frames).
    static void Seconds(double seconds) { Frames(int(seconds * 60 + 0.5)); }
    static Transform* MakeTransform(const char* name = "t", Vec3 position = {}) {
        Transform* t = GameObject::Create(name)->transform();
        t->SetLocalPosition(position);
        return t;
    }
};

inline void ExpectNear(Vec3 a, Vec3 b, float eps, const char* what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}
inline void ExpectNear(Vec2 a, Vec2 b, float eps, const char* what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
}

} // namespace eng::testing
