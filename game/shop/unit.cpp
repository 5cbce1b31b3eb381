/*
 * Splits walking into two routines: UpdatePath plans when the target has moved, and FollowPath
 * moves the object along the stored path, one step a frame. A new plan replaces both the path and
 * the routine that follows it.
 */
#include "game/shop/unit.h"

#include "engine/base/time.h"
#include "engine/scene/transform.h"
#include "game/shop/grid.h"

namespace game {

void Unit::Start() {
    StartRoutine(UpdatePath());
}

eng::Routine Unit::UpdatePath() {
    // One unit above the real target, so the first pass always plans.
    if (target) lastTarget_ = target->position() + eng::Vec3{0, 1, 0};
    for (;;) {
        if (target && target->position() != lastTarget_) {
            lastTarget_ = target->position();
            const eng::Vec3 p = transform()->position();
            path = Pathfinding::RequestPath({p.x, p.y}, {lastTarget_.x, lastTarget_.y});
            // The old follower ends first; otherwise two routines would move the same object.
            StopRoutine(follow_);
            follow_ = StartRoutine(FollowPath());
            if (body) {
                if (!path.empty())
                    body->Walk(target);
                else
                    body->Stop();
            }
        }
        co_await eng::Seconds(kReplanSeconds);
    }
}

eng::Routine Unit::FollowPath() {
    if (path.empty()) co_return;
    targetIndex = 0;
    eng::Vec2 waypoint = path[0];
    for (;;) {
        eng::Vec3 p = transform()->position();
        // The walk is planar: the depth (z) is not part of standing on a waypoint.
        if (p.x == waypoint.x && p.y == waypoint.y) {
            ++targetIndex;
            if (targetIndex >= int(path.size())) {
                if (body) body->Stop();
                co_return;
            }
            waypoint = path[size_t(targetIndex)];
        }
        if (body) body->CheckFace(waypoint);
        const eng::Vec2 here{p.x, p.y};
        // MoveTowards stops on the waypoint without passing it, which is why the exact comparison
        // above can succeed. At speed 10 and a 0.02 s frame the step is 0.2 units.
        const eng::Vec2 next = eng::Vec2::MoveTowards(here, waypoint, speed * eng::Time::deltaTime);
        transform()->SetPosition({next.x, next.y, next.y * 0.1f - 5.0f});
        co_await eng::NextFrame();
    }
}

} // namespace game
