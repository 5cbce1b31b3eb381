/*
 * Runs an endless scale punch that is found again by its shared id, since no handle to the tween
 * is kept.
 */
#include "game/ui/auto_anim_button.h"

#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

namespace game {

eng::Transform* AutoAnimButton::Target() const {
    if (auto* t = selfTransform.get()) return t;
    return transform();
}

void AutoAnimButton::DOPunch() {
    eng::Tweens::PunchScale(Target(), {0.1f, 0.1f, 0}, 1.0f, 2, 1.0f).SetLoops(-1).SetId(kPunchId);
}

void AutoAnimButton::OffDOPunch() {
    eng::Tweens::KillById(kPunchId);
    // The scale is set outright, whatever point of the swing the punch had reached.
    Target()->SetLocalScale({kRestScale, kRestScale, kRestScale});
}

} // namespace game
