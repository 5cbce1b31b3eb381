#pragma once
// ButtonPunches: the press feedback settings that buttons share (a position, a rotation and a scale punch,
// each switched on separately with its own delay, duration, vibrato, elasticity and vector), and playing
// them on a transform. Buttons inherit it so the settings read as the button's own fields:
//
//     class UIButton_Quill : public eng::Behaviour, public ButtonPunches { ... };
//     button->UsePunchScale = true;
//     button->scaleVector = {-0.2f, -0.2f, 0};
//     PlayPunches(transform());
#include "engine/base/math.h"

namespace eng {
class Transform;
}

namespace game {

struct ButtonPunches {
    bool UsePunchMove = false;
    float moveDelay = 0.0f;
    float moveDuration = 0.3f;
    int moveVibrato = 10;
    float moveElasticity = 1.0f;
    eng::Vec3 moveVector{};

    bool UsePunchScale = false;
    float scaleDelay = 0.0f;
    float scaleDuration = 0.3f;
    int scaleVibrato = 10;
    float scaleElasticity = 1.0f;
    eng::Vec3 scaleVector{};

    bool UsePunchRotate = false;
    float rotateDelay = 0.0f;
    float rotateDuration = 0.3f;
    int rotateVibrato = 10;
    float rotateElasticity = 1.0f;
    eng::Vec3 rotateVector{};

    /// Starts the punches that are switched on, in the order position, rotation, scale, each after its delay.
    void PlayPunches(eng::Transform* target) const;
};

} // namespace game
