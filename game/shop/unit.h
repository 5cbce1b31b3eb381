#pragma once
// Unit: walks the shop's customer to its target around the furniture. Every 0.25 s it checks whether the
// target moved; when it did, it asks Pathfinding for a new path and follows the waypoints at `speed` world
// units per second, turning the child to face each one and keeping its depth (z = y x 0.1 - 5) so that
// lower figures draw in front. The child's animation side (walk, stop, face) is the WalkerBody's.
#include <vector>

#include "engine/base/math.h"
#include "engine/base/routine.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Transform;
}

namespace game {

/// What the walker asks of the child it moves.
class WalkerBody {
public:
    virtual ~WalkerBody() = default;
    virtual void Walk(eng::Transform* target) = 0;
    virtual void Stop() = 0;
    virtual void CheckFace(eng::Vec2 point) = 0;
};

class Unit : public eng::Behaviour {
public:
    eng::Transform* target = nullptr;
    float speed = 10.0f;
    WalkerBody* body = nullptr;
    std::vector<eng::Vec2> path;
    int targetIndex = 0;

    static constexpr float kReplanSeconds = 0.25f;

protected:
    void Start() override;

private:
    eng::Routine UpdatePath();
    eng::Routine FollowPath();

    eng::Vec3 lastTarget_{};
    eng::RoutineHandle follow_{};
};

} // namespace game
