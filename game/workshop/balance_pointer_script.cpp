/*
 * Turns the needle frame by frame: Shaking sets the band and the count, and Update swings, counts
 * the reversals, then settles.
 */
#include "game/workshop/balance_pointer_script.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/scene/transform.h"

namespace game {

void BalancePointerScript::Shaking() {
    upperAngle = targetAngle + kSwing;
    lowerAngle = targetAngle - kSwing;
    // An earlier swing may have left the speed negative; each new one starts clockwise.
    rotateSpeed = std::abs(rotateSpeed);
    reversesLeft_ = reversedCount;
    isStoppingShaking = reversesLeft_ <= 0;
    isShaking = true;
}

float BalancePointerScript::Angle() const {
    const float z = transform()->localEulerAngles().z;
    return z == 0 ? 0 : 360 - z;
}

void BalancePointerScript::Update() {
    if (!isShaking) return;
    eng::Transform* t = transform();
    t->SetLocalRotation(t->localEulerAngles().z - rotateSpeed * eng::Time::deltaTime);
    const float z = t->localEulerAngles().z;
    if (isStoppingShaking) {
        const float rest = 360 - targetAngle;
        if ((rotateSpeed > 0 && z <= rest) || (rotateSpeed < 0 && z >= rest)) {
            t->SetLocalRotation(rest);
            isShaking = false;
            isStoppingShaking = false;
        }
        return;
    }
    // With targetAngle 90 the reversals come below z 250, above 290 and below 250 again; the
    // needle then rises to 270 and stops.
    const bool pastEdge = rotateSpeed > 0 ? z < 360 - upperAngle : z > 360 - lowerAngle;
    if (!pastEdge) return;
    rotateSpeed = -rotateSpeed;
    if (--reversesLeft_ <= 0) isStoppingShaking = true;
}

} // namespace game
