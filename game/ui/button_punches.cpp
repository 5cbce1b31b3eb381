/*
 * Starts up to three tweens on one transform; they can overlap, because each waits only for its
 * own delay and not for the one before. A null target plays nothing.
 */
#include "game/ui/button_punches.h"

#include "engine/tween/tweens.h"

namespace game {

void ButtonPunches::PlayPunches(eng::Transform* target) const {
    if (!target) return;
    if (UsePunchMove)
        eng::Tweens::PunchPosition(target, moveVector, moveDuration, moveVibrato, moveElasticity).SetDelay(moveDelay);
    if (UsePunchRotate)
        eng::Tweens::PunchRotation(target, rotateVector, rotateDuration, rotateVibrato, rotateElasticity)
            .SetDelay(rotateDelay);
    if (UsePunchScale)
        eng::Tweens::PunchScale(target, scaleVector, scaleDuration, scaleVibrato, scaleElasticity).SetDelay(scaleDelay);
}

} // namespace game
