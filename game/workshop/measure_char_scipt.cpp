/*
 * Places and dresses the walking skeleton, then drives animation and movement separately: the
 * track loops while a tween moves x. Setup comes first because the walk starts from the position
 * it sets.
 */
#include "game/workshop/measure_char_scipt.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tweens.h"

namespace game {

void MeasureCharScipt::Awake() {
    if (!cha34) cha34 = gameObject()->GetComponent<eng::SkeletonAnimation>();
}

void MeasureCharScipt::Setup(eng::Vec3 start, const std::string& skin) {
    transform()->SetPosition(start);
    eng::SkeletonAnimation* anim = cha34.get();
    if (!anim || !anim->valid()) return;
    // A missing skin is only logged, and the pose is still reset.
    if (!anim->skeleton()->SetSkin(skin)) eng::Log::Warning("measure: the walking child has no skin %s", skin.c_str());
    anim->skeleton()->SetSlotsToSetupPose();
    anim->skeleton()->UpdateWorldTransform();
}

void MeasureCharScipt::PlayAnim(const std::string& name, bool loop, float timeScale) {
    eng::SkeletonAnimation* anim = cha34.get();
    if (!anim || !anim->valid()) return;
    // currentAnim changes only when the track returns an entry.
    if (eng::TrackEntry* entry = anim->state()->SetAnimation(0, name, loop)) {
        entry->timeScale = timeScale;
        currentAnim = name;
    }
}

void MeasureCharScipt::WalkTo(float endX, float seconds) {
    PlayAnim(kWalkAnimation, true, kWalkTimeScale);
    // The earlier walk ends first, so two tweens do not pull x at once.
    walk_.Kill();
    walk_ = eng::Tweens::MoveX(transform(), endX, seconds).SetEase(eng::Ease::Linear).SetTarget(this);
}

} // namespace game
