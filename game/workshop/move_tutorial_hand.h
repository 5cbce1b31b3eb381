#pragma once
// MoveTutorialHand: the hint hand of the workshop scenes that shows where to draw: it glides from one point to
// another in a second and starts over, until hidden. Points are local positions in the hand's parent; the
// hand sits at point + offsetPosition (its fingertip on the point).
//
//     hand->ShowHint(firstCorner, secondCorner);
//     hand->HideHint();                       // the player started
//     hand->ShowNextHint(from, to);           // another stretch (the running glide stops first)
#include "engine/base/math.h"
#include "engine/scene/behaviour.h"

namespace game {

class MoveTutorialHand : public eng::Behaviour {
public:
    /// Seconds of one glide.
    static constexpr float kGlideSeconds = 1.0f;

    /// From the point to the hand's origin (scene setting).
    eng::Vec3 offsetPosition{};

    void ShowHint(eng::Vec3 start, eng::Vec3 end);
    void ShowNextHint(eng::Vec3 start, eng::Vec3 end);
    void HideHint();
};

} // namespace game
