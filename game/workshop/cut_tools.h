#pragma once
// The chalk and the scissors of the draw-and-cut scene, as the tools that follow the outline in the world (the
// pictures at the screen's edge are UI images of the scene). Each is a picture whose tip is at its object's
// origin; the scene moves it onto the dash reached last, and parks it far out of view when its work is done.
//
//     chalk->MoveTo(dash->transform()->position());
//     scissors->MoveTo(dash->transform()->position(), dashTurn - 90);
#include "engine/base/math.h"
#include "engine/scene/behaviour.h"

namespace game {

/// Where a tool waits out of view.
inline constexpr eng::Vec3 kToolOutOfView{-2000, 0, 0};

class ChalkUIScript : public eng::Behaviour {
public:
    void MoveTo(eng::Vec3 world);
    void MoveOutOfView();
};

class ScissorsUIScript : public eng::Behaviour {
public:
    /// On the point, turned about the view axis (degrees).
    void MoveTo(eng::Vec3 world, float turn);
    void MoveOutOfView();
};

} // namespace game
