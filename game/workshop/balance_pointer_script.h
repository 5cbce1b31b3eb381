#pragma once
// BalancePointerScript: the needle of the scale's dial. Shaking() swings it as a weight lands on the scale:
// it turns clockwise at rotateSpeed degrees a second, turns back whenever it passes the upper or the lower
// edge of a band of kSwing degrees either side of targetAngle, and after reversedCount turns it goes on to
// targetAngle and stops there. Angles are measured clockwise from straight up, as the dial reads; the
// object's own rotation (counter-clockwise, 0..360) is then 360 - angle.
//
//     pointer->targetAngle = 120;   // where the needle comes to rest
//     pointer->Shaking();
#include "engine/scene/behaviour.h"

namespace game {

class BalancePointerScript : public eng::Behaviour {
public:
    /// Half the width of the band the needle swings in, degrees.
    static constexpr float kSwing = 20.0f;

    /// Where the needle comes to rest, degrees clockwise from up (scene setting; keep it within
    /// kSwing .. 360 - kSwing so the band does not wrap past straight up).
    float targetAngle = 90.0f;
    float upperAngle = 0.0f;
    float lowerAngle = 0.0f;
    /// Degrees a second; positive turns clockwise.
    float rotateSpeed = 180.0f;
    /// Turns before the needle settles.
    int reversedCount = 3;
    bool isShaking = false;
    /// The last turn is done: the needle is on its way to targetAngle.
    bool isStoppingShaking = false;

    /// Starts the swing from where the needle stands now.
    void Shaking();
    /// The needle's angle, degrees clockwise from up (0..360).
    float Angle() const;

protected:
    void Update() override;

private:
    int reversesLeft_ = 0;
};

} // namespace game
