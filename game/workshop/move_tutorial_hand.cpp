/*
 * Glides the hand between two offset points with an endless tween; ShowNextHint clears the old one
 * before handing over to ShowHint.
 */
#include "game/workshop/move_tutorial_hand.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

namespace game {

void MoveTutorialHand::ShowHint(eng::Vec3 start, eng::Vec3 end) {
    gameObject()->SetActive(true);
    eng::Transform* t = transform();
    t->SetLocalPosition(start + offsetPosition);
    eng::Tweens::LocalMove(t, end + offsetPosition, kGlideSeconds)
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(-1, eng::LoopType::Restart)
        .SetTarget(this);
}

void MoveTutorialHand::ShowNextHint(eng::Vec3 start, eng::Vec3 end) {
    // Finds the glide through the target ShowHint gave it; otherwise two endless moves would fight
    // over one transform.
    eng::Tweens::Kill(this);
    ShowHint(start, end);
}

void MoveTutorialHand::HideHint() {
    gameObject()->SetActive(false);
}

} // namespace game
