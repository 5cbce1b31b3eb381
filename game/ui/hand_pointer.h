#pragma once
// HandPointer: the pointing hand of the guided first visit (the art UI/HandPointer, 200 x 200 with the
// fingertip at its top-left corner). Create places it so that the fingertip touches `fingertip` (anchored
// position in the parent), hidden and taking no pointer hits, and bobs it gently towards the point it shows.
//
//     button->tutorialHand = HandPointer::Create(bar->transform(), "ChalkHand", {30, 40});
#include <string>

#include "engine/base/math.h"

namespace eng {
class Transform;
}

namespace game {

class HandPointer {
public:
    static constexpr const char* kArt = "UI/HandPointer";
    static constexpr float kSize = 200.0f;
    /// The bob: units towards the fingertip's direction and seconds each way.
    static constexpr float kBobDistance = 20.0f;
    static constexpr float kBobTime = 0.5f;

    /// A hidden hand under `parent`; returns its transform.
    static eng::Transform* Create(eng::Transform* parent, const std::string& name, eng::Vec2 fingertip);
};

} // namespace game
