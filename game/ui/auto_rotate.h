#pragma once
// AutoRotate: spins its object about the view axis at a steady speed (loading spinners, sparkles).
#include "engine/scene/behaviour.h"

namespace game {

class AutoRotate : public eng::Behaviour {
public:
    /// Degrees per second, counter-clockwise.
    float rotateSpeed = 90;

protected:
    void Update() override;
};

} // namespace game
